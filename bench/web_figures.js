// The page's figures, each beside the terminal program's where it has one:
// the site's size (and gzipped), the time from opening the page to the
// title's first frame against a bare page of the same xterm.js and font on
// the DOM renderer (bench/bare.html), the two renderers on
// an 80x25 screen, Lighthouse's scores, and the time from a key event to its
// echo in the terminal's buffer. Run by make bench after make web.
//   node bench/web_figures.js BUILD_DIR   (the native build, for the peers)
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const os = require('os');
const { execFileSync } = require('child_process');
const { pathToFileURL } = require('url');
const { site, parts, webRequire } = require('../tests/web/paths');
const { launch, openSite } = require('../tests/web/browser_session');
const { serve } = require('../tests/web/static_server');

const build = path.resolve(process.argv[2] || 'build');
const STARTS = 7;
// The opening may take at most this many times the bare page's; on a CPU
// throttled THROTTLE times, as a slow phone's, at most THROTTLED_BOUND.
const OPENING_BOUND = 1.2;
const THROTTLE = 4;
const THROTTLED_BOUND = 1.1;
// A throttled opening varies more from one to the next (some 15 % either
// way on the shared machine), so more of them make its median.
const THROTTLED_STARTS = 15;
const DRAWS = 40;
const ROUNDS = 10;
const KEYS_PER_ROUND = 20;

function median(samples) {
  const sorted = [...samples].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

function files(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(dir, entry.name);
    return entry.isDirectory() ? files(full) : [full];
  });
}

// Bytes as they lie, and gzipped file by file as a web server sends them.
function sizes(paths) {
  let plain = 0;
  let gzipped = 0;
  for (const file of paths) {
    const bytes = fs.readFileSync(file);
    plain += bytes.length;
    gzipped += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { plain: plain / 1024, gzipped: gzipped / 1024 };
}

// The terminal program's own figure, as longdiv_figures prints it.
function terminalFigure(measure, unit) {
  const out = execFileSync(path.join(build, 'bench', 'longdiv_figures'), [measure], { encoding: 'utf8' });
  const match = out.match(new RegExp(`longdiv ([0-9.]+) ${unit}`));
  if (!match) throw new Error(`longdiv_figures ${measure} printed no figure:\n${out}`);
  return Number(match[1]);
}

// Each page opened in a fresh browser context (nothing cached from the run
// before), the pages taking turns, until its first frame has been parsed;
// with throttle, on a CPU that many times slower, as a slow phone's.
async function openingTimes(browser, urls, throttle = 1, starts = STARTS) {
  const samples = urls.map(() => []);
  for (let run = 0; run < starts; run++) {
    for (const [i, url] of urls.entries()) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 1000, height: 720 });
      if (throttle !== 1) {
        const cdp = await page.createCDPSession();
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
      }
      await page.goto(url, { waitUntil: 'load' });
      await page.waitForFunction(() => window.longdivTest && window.longdivTest.times.firstFrame !== null, {
        timeout: 10000,
      });
      samples[i].push(await page.evaluate(() => window.longdivTest.times.firstFrame));
      await context.close();
    }
  }
  return samples.map(median);
}

// The bare page with each renderer: the time to open the terminal, and the
// main-thread time of a frame that draws a whole new screen.
async function rendererTimes(browser, url) {
  const figures = {};
  for (const renderer of ['dom', 'webgl']) {
    const opened = [];
    let draws = [];
    for (let run = 0; run < STARTS; run++) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(`${url}?renderer=${renderer}`, { waitUntil: 'load' });
      await page.waitForFunction(() => window.longdivTest.times.firstFrame !== null, { timeout: 10000 });
      opened.push(await page.evaluate(() => window.longdivTest.times.opened));
      if (run === 0) draws = await page.evaluate((count) => window.drawTimes(count), DRAWS);
      await context.close();
    }
    figures[renderer] = { opened: median(opened), draw: median(draws) };
  }
  return figures;
}

// Lighthouse's mobile run with its default (simulated) throttling, in the
// same browser, against the served site.
async function lighthouseScores(browser, url) {
  const { default: lighthouse } = await import(pathToFileURL(webRequire.resolve('lighthouse')).href);
  const version = JSON.parse(fs.readFileSync(webRequire.resolve('lighthouse/package.json'))).version;
  const port = Number(new URL(browser.wsEndpoint()).port);
  const { lhr } = await lighthouse(url, {
    port,
    logLevel: 'error',
    output: 'json',
    onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo'],
  });
  // The whole report, to see what the scores come from.
  if (process.env.LONGDIV_LIGHTHOUSE_REPORT) fs.writeFileSync(process.env.LONGDIV_LIGHTHOUSE_REPORT, JSON.stringify(lhr));
  const score = (name) => Math.round(lhr.categories[name].score * 100);
  const audit = (name) => lhr.audits[name].numericValue;
  return {
    version,
    performance: score('performance'),
    accessibility: score('accessibility'),
    bestPractices: score('best-practices'),
    seo: score('seo'),
    fcp: audit('first-contentful-paint') / 1000,
    lcp: audit('largest-contentful-paint') / 1000,
    tbt: audit('total-blocking-time'),
    cls: audit('cumulative-layout-shift'),
  };
}

// bound: what the ratio is held to, or null where it is only shown.
function ratioLine(what, page, bare, bound = OPENING_BOUND) {
  const ratio = page / bare;
  const verdict = bound === null ? '(no bound)' : `(at most ${bound.toFixed(2)}x) ${ratio <= bound ? 'ok' : 'SLOW'}`;
  return `  ${what}: the page ${page.toFixed(1)} ms, the bare page ${bare.toFixed(1)} ms: ` +
    `${ratio.toFixed(2)}x ${verdict}`;
}

// From the keydown that xterm.js turns into a chunk until the write that
// echoes it has been parsed into the terminal's buffer, in the page's own
// clock. (xterm.js's onWriteParsed fires once a frame: too coarse for this.)
async function echoTimes(browser) {
  const { page } = await openSite(browser);
  const row = (want) =>
    `window.longdivTest.term.buffer.active.getLine(2).translateToString(true).trimEnd() === ${JSON.stringify(want)}`;
  await page.waitForFunction(row('Osztás>>'), { timeout: 10000 });
  await page.evaluate(() => {
    window.longdivKeyDown = 0;
    document.addEventListener('keydown', () => (window.longdivKeyDown = performance.now()), true);
  });
  const samples = [];
  for (let round = 0; round < ROUNDS; round++) {
    let line = 'Osztás>>';
    for (let key = 1; key <= KEYS_PER_ROUND; key++) {
      line += String(key % 10);
      await page.keyboard.press(String(key % 10));
      await page.waitForFunction(row(line), { timeout: 5000, polling: 1 });
      samples.push(await page.evaluate(() => window.longdivTest.times.lastParsed - window.longdivKeyDown));
    }
    await page.keyboard.press('Escape');
    await page.waitForFunction(row('Osztás>>'), { timeout: 5000 });
  }
  return samples;
}

function line(text) {
  process.stdout.write(text + '\n');
}

async function main() {
  const web = sizes(files(site));
  const binary = process.env.LONGDIV || path.join(build, 'longdiv');
  const program = sizes([binary]);
  // As installed from a package: without its debugging information.
  const stripped = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'longdiv-')), 'longdiv');
  execFileSync('strip', ['-o', stripped, binary]);
  const bare = sizes([stripped]);
  fs.rmSync(path.dirname(stripped), { recursive: true, force: true });
  const wasm = sizes([path.join(site, 'longdiv.js')]);
  line('Size, all files, and gzipped file by file:');
  line(`  the page: site ${web.plain.toFixed(1)} KiB (gzip ${web.gzipped.toFixed(1)} KiB), ` +
    `of it the program's longdiv.js ${wasm.plain.toFixed(1)} KiB (gzip ${wasm.gzipped.toFixed(1)} KiB)`);
  line(`  the terminal program: longdiv ${program.plain.toFixed(1)} KiB (gzip ${program.gzipped.toFixed(1)} KiB), ` +
    `stripped ${bare.plain.toFixed(1)} KiB (gzip ${bare.gzipped.toFixed(1)} KiB)`);

  const onePage = path.join(path.dirname(site), 'longdiv.html');
  const one = sizes([onePage]);
  line(`  the page in one file: longdiv.html ${one.plain.toFixed(1)} KiB (gzip ${one.gzipped.toFixed(1)} KiB)`);

  // The bare page beside a copy of the site, so both load the same xterm.js
  // and font; the WebGL addon only for the renderers' figures.
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'longdiv-bench-'));
  const served = path.join(scratch, 'site');
  fs.cpSync(site, served, { recursive: true });
  fs.copyFileSync(path.join(__dirname, 'bare.html'), path.join(served, 'bare.html'));
  // The page carries the font inside its script; the bare page loads it alone.
  fs.copyFileSync(path.join(parts, 'font.js'), path.join(served, 'font.js'));
  // The page carries xterm.js's style sheet inside it; the bare page links it.
  fs.copyFileSync(webRequire.resolve('@xterm/xterm/css/xterm.css'), path.join(served, 'xterm.css'));
  fs.copyFileSync(webRequire.resolve('@xterm/addon-webgl/lib/addon-webgl.js'), path.join(served, 'addon-webgl.js'));
  fs.copyFileSync(onePage, path.join(served, 'longdiv.html'));
  // As the bare page loaded the font before the page had font.js: the same
  // font from a style sheet, shown beside the bound for comparison.
  const fontBase64 = fs.readFileSync(path.join(parts, 'font.js'), 'utf8').match(/const base64 = '([^']+)'/)[1];
  fs.writeFileSync(
    path.join(served, 'font.css'),
    `@font-face { font-family: "DejaVu Sans Mono"; src: url(data:font/ttf;base64,${fontBase64}) format("truetype"); font-display: block; }\n`,
  );
  const bareHtml = fs.readFileSync(path.join(__dirname, 'bare.html'), 'utf8');
  fs.writeFileSync(
    path.join(served, 'bare-font-css.html'),
    bareHtml.replace('<script src="font.js"></script>\n', '').replace('</head>', '<link rel="stylesheet" href="font.css">\n</head>'),
  );
  const server = await serve(served);
  const { browser, close } = await launch();
  try {
    const local = pathToFileURL(served).href + '/';
    const [page, bare, single, bareFontCss] = await openingTimes(browser, [
      local + 'index.html',
      local + 'bare.html',
      local + 'longdiv.html',
      local + 'bare-font-css.html',
    ]);
    const [servedPage, servedBare] = await openingTimes(browser, [server.url, server.url + 'bare.html']);
    const [slowPage, slowBare] = await openingTimes(
      browser,
      [local + 'index.html', local + 'bare.html'],
      THROTTLE,
      THROTTLED_STARTS,
    );
    const [slowServedPage, slowServedBare] = await openingTimes(
      browser,
      [server.url, server.url + 'bare.html'],
      THROTTLE,
      THROTTLED_STARTS,
    );
    const terminalStart = terminalFigure('startup', 'ms');
    line(`Opening to the title's first frame, median of ${STARTS} runs, taking turns with a bare page ` +
      '(the same xterm.js and font on the DOM renderer, one line written):');
    line(ratioLine('from file://', page, bare));
    // The one-file page carries its scripts inline, and a browser compiles
    // those on its main thread as it parses them, xterm.js among them.
    line(ratioLine('one file, from file://', single, bare, null));
    line(ratioLine('from file://, the bare page with its font from a style sheet', page, bareFontCss, null));
    line(ratioLine('served over http (gzip)', servedPage, servedBare));
    line(ratioLine(`from file://, the CPU throttled ${THROTTLE}x (median of ${THROTTLED_STARTS})`, slowPage, slowBare,
      THROTTLED_BOUND));
    line(ratioLine(`served over http (gzip), the CPU throttled ${THROTTLE}x (median of ${THROTTLED_STARTS})`,
      slowServedPage, slowServedBare, THROTTLED_BOUND));
    line(`  the terminal program ${terminalStart.toFixed(1)} ms`);

    const renderers = await rendererTimes(browser, server.url + 'bare.html');
    line(`The renderers on an 80x25 screen, median of ${STARTS} openings and of ${DRAWS} whole screens drawn:`);
    for (const [name, figure] of Object.entries({ 'DOM': renderers.dom, 'WebGL': renderers.webgl })) {
      line(`  ${name}: opening the terminal ${figure.opened.toFixed(1)} ms, a frame that draws a screen ` +
        `${figure.draw.toFixed(1)} ms`);
    }

    const lh = await lighthouseScores(browser, server.url);
    line(`Lighthouse ${lh.version}, mobile with its default throttling, the site over http (gzip, caching):`);
    line(`  performance ${lh.performance}, accessibility ${lh.accessibility}, best practices ${lh.bestPractices}, ` +
      `SEO ${lh.seo}; first contentful paint ${lh.fcp.toFixed(1)} s, largest contentful paint ` +
      `${lh.lcp.toFixed(1)} s, total blocking time ${lh.tbt.toFixed(0)} ms, cumulative layout shift ` +
      `${lh.cls.toFixed(3)}`);
    const echoes = await echoTimes(browser);
    const terminalEcho = terminalFigure('latency', 'us');
    line(`Key event to its echo in the terminal's buffer, median of ${echoes.length} keys:`);
    line(`  the page ${(median(echoes) * 1000).toFixed(0)} us (90th percentile ` +
      `${(echoes.sort((a, b) => a - b)[Math.floor(echoes.length * 0.9)] * 1000).toFixed(0)} us); ` +
      `the terminal program ${terminalEcho.toFixed(1)} us (pty round trip)`);
  } finally {
    await close();
    await server.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`web_figures: ${error.message}`);
  process.exit(2);
});
