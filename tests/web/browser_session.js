// Headless Chromium (Debian's chromium) driven by puppeteer-core, with the
// page opened from file:// and everything it asks of the network recorded.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { site, page: sitePage, webRequire } = require('./paths');

const puppeteer = webRequire('puppeteer-core');

function findChromium() {
  if (process.env.LONGDIV_CHROMIUM) return process.env.LONGDIV_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('chromium was not found on PATH; set LONGDIV_CHROMIUM to its path');
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'longdiv-chromium-'));
  const args = [
    '--headless',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--enable-unsafe-swiftshader',
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args,
    // The profile is ours: puppeteer must not add one of its own.
    userDataDir: profile,
  });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page with the site open and a record of errors and requests beyond the
// site's own files; prepare(page), if given, runs before it opens.
async function openSite(browser, viewport = { width: 1000, height: 720 }, prepare = null) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  if (prepare) await prepare(page);
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('requestfailed', (request) => problems.push(`failed request: ${request.url()}`));
  const url = 'file://' + sitePage;
  // The one-file page may not even read a file beside it.
  const allowed = sitePage.startsWith(site + path.sep) ? /^(file|data):/ : /^data:/;
  page.on('request', (request) => {
    if (request.url() !== url && !allowed.test(request.url())) problems.push(`network request: ${request.url()}`);
  });
  await page.goto(url, { waitUntil: 'load' });
  return { page, problems };
}

module.exports = { launch, openSite };
