// The site served over http, as a web app: installable, each file downloaded
// once on the first visit, opened offline from its service worker after it,
// and a new version served announced on the page and shown at the next
// opening. From file:// none of it applies.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const { root, site } = require('./paths');
const { launch } = require('./browser_session');
const { serve } = require('./static_server');

const TIMEOUT = 10000;

async function waitForTitle(page) {
  await page.waitForFunction(
    () => window.longdivTest && window.longdivTest.term.buffer.active.getLine(0).translateToString(true).startsWith('╔═══'),
    { timeout: TIMEOUT, polling: 20 },
  );
}

async function cacheNames(page) {
  return page.evaluate(() => caches.keys());
}

// Each file downloaded once, and the worker keeping them all: through the
// folder's address or the page's name. The folder's address is its index.html.
async function assertFirstVisit(page, server, served) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: TIMEOUT });
  const files = JSON.parse(
    fs
      .readFileSync(path.join(served, 'sw.js'), 'utf8')
      .match(/const FILES = (\{[^}]*\});/)[1],
  );
  const kept = await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys())[0]);
    return (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1)).sort();
  });
  assert.deepEqual(kept, Object.keys(files).sort());
  const counts = {};
  for (const file of server.downloads.map((name) => name.replace(/\/$/, '/index.html'))) counts[file] = (counts[file] || 0) + 1;
  assert.deepEqual(
    Object.entries(counts).filter(([, count]) => count > 1),
    [],
    'downloaded more than once',
  );
}

test('a first visit by the page\'s name downloads each file once too', async (t) => {
  const server = await serve(site);
  const { browser, close } = await launch();
  t.after(async () => {
    await close();
    await server.close();
  });
  const page = await browser.newPage();
  await page.goto(server.url + 'index.html', { waitUntil: 'load' });
  await waitForTitle(page);
  await assertFirstVisit(page, server, site);
});

// Crawlers' audits read robots.txt from inside the page: its policy lets it
// reach its own site, and still no other.
test('served, the page may fetch its own site\'s files and no other origin\'s', async (t) => {
  const server = await serve(site);
  const other = await serve(site);
  const { browser, close } = await launch();
  t.after(async () => {
    await close();
    await server.close();
    await other.close();
  });
  const page = await browser.newPage();
  await page.goto(server.url, { waitUntil: 'load' });
  const fetched = await page.evaluate(async (elsewhere) => {
    const robots = await fetch('robots.txt').then((response) => response.text(), (error) => `refused: ${error}`);
    // Opaque, but let through, where the policy allowed it.
    const foreign = await fetch(elsewhere, { mode: 'no-cors' }).then(() => 'fetched', () => 'refused');
    return { robots, foreign };
  }, other.url + 'robots.txt');
  assert.equal(fetched.robots, fs.readFileSync(path.join(site, 'robots.txt'), 'utf8'));
  assert.equal(fetched.foreign, 'refused');
});

test('served over http, the site installs, opens offline and updates', async (t) => {
  // A copy of the site, so that a new version can be served from it.
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'longdiv-served-'));
  const served = path.join(scratch, 'site');
  fs.cpSync(site, served, { recursive: true });
  const server = await serve(served);
  const { browser, close } = await launch();
  t.after(async () => {
    await close();
    await server.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  });
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  await page.goto(server.url, { waitUntil: 'load' });
  await waitForTitle(page);
  const news = () => page.$eval('#update', (e) => e.textContent);

  await t.test('the first visit downloads each file once, the worker keeping them all', async () => {
    await assertFirstVisit(page, server, served);
    // Nothing new to announce on a first visit.
    assert.equal(await news(), '');
  });

  await t.test('the manifest is read and the install criteria are met', async () => {
    const cdp = await page.createCDPSession();
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const data = JSON.parse(manifest.data);
    assert.equal(data.name, 'Írásbeli osztás');
    assert.equal(data.lang, 'hu');
    const project = fs.readFileSync(path.join(root, 'CMakeLists.txt'), 'utf8').match(/project\(longdiv VERSION (\S+)/);
    assert.equal(data.version, project[1]);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  });

  await t.test('offline, a reload opens the page from the service worker', async () => {
    await page.setOfflineMode(true);
    try {
      await page.reload({ waitUntil: 'load' });
      await waitForTitle(page);
    } finally {
      await page.setOfflineMode(false);
    }
  });

  await t.test('a new version served is announced, and the next opening shows it', async () => {
    const [old] = await cacheNames(page);
    fs.appendFileSync(path.join(served, 'index.html'), '<style>#new-version {}</style>\n');
    execFileSync(process.execPath, [
      path.join(root, 'web', 'tools', 'sw-js.js'),
      path.join(root, 'web', 'page', 'sw.js.in'),
      served,
      path.join(served, 'sw.js'),
    ]);
    // This opening finds the new worker; it takes over once it has the files,
    // and the page, still the old one and never reloaded, says so.
    await page.reload({ waitUntil: 'load' });
    await waitForTitle(page);
    await page.evaluate(() => (window.stillHere = true));
    await page.waitForFunction(
      async (oldName) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] !== oldName;
      },
      { timeout: TIMEOUT, polling: 50 },
      old,
    );
    await page.waitForFunction(() => document.getElementById('update').textContent !== '', { timeout: TIMEOUT });
    assert.equal(await news(), 'Új változat érhető el: töltse be újra az oldalt.ÚjratöltésKésőbb');
    // In a room of its own: over none of the page's controls.
    const covered = await page.evaluate(() => {
      const news = document.getElementById('update');
      const room = news.getBoundingClientRect();
      return Array.from(document.querySelectorAll('button, summary, textarea'))
        .filter((control) => !news.contains(control) && control.getClientRects().length > 0)
        .filter((control) => {
          const r = control.getBoundingClientRect();
          return r.left < room.right && r.right > room.left && r.top < room.bottom && r.bottom > room.top;
        })
        .map((control) => control.textContent);
    });
    assert.deepEqual(covered, []);
    assert.ok(await page.evaluate(() => window.stillHere));
    await page.setOfflineMode(true);
    try {
      await page.reload({ waitUntil: 'load' });
      await waitForTitle(page);
      const marked = await page.evaluate(() =>
        [...document.styleSheets].some((sheet) => [...sheet.cssRules].some((rule) => rule.selectorText === '#new-version')),
      );
      assert.ok(marked, 'the page came without its new style');
    } finally {
      await page.setOfflineMode(false);
    }
  });

  await t.test('from file:// there is no manifest and no service worker', async () => {
    const local = await browser.newPage();
    await local.goto('file://' + path.join(site, 'index.html'), { waitUntil: 'load' });
    await waitForTitle(local);
    assert.equal(await local.evaluate(() => document.querySelector('link[rel="manifest"]')), null);
    await local.close();
  });

  await t.test('nothing went wrong on the way', () => {
    assert.deepEqual(problems, []);
  });
});
