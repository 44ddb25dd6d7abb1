// The page's figures, each beside the terminal program's where it has one:
// the site's size (and gzipped), the time from opening the page to the
// title's first frame, and the time from a key event to its echo in the
// terminal's buffer. Run by make bench after make web.
//   node bench/web_figures.js BUILD_DIR   (the native build, for the peers)
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const os = require('os');
const { execFileSync } = require('child_process');
const { site } = require('../tests/web/paths');
const { launch, openSite } = require('../tests/web/browser_session');

const build = path.resolve(process.argv[2] || 'build');
const STARTS = 7;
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

async function startTimes(browser) {
  const samples = [];
  for (let run = 0; run < STARTS; run++) {
    // A context of its own each time: nothing cached from the run before.
    const context = await browser.createBrowserContext();
    const { page } = await openSite(context);
    await page.waitForFunction(() => window.longdivTimes.firstFrame !== null, { timeout: 10000 });
    samples.push(await page.evaluate(() => window.longdivTimes.firstFrame));
    await context.close();
  }
  return samples;
}

// From the keydown that xterm.js turns into a chunk until the write that
// echoes it has been parsed into the terminal's buffer, in the page's own
// clock. (xterm.js's onWriteParsed fires once a frame: too coarse for this.)
async function echoTimes(browser) {
  const { page } = await openSite(browser);
  const row = (want) =>
    `window.term.buffer.active.getLine(2).translateToString(true).trimEnd() === ${JSON.stringify(want)}`;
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
      samples.push(await page.evaluate(() => window.longdivTimes.lastParsed - window.longdivKeyDown));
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
  const binary = path.join(build, 'longdiv');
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

  const { browser, close } = await launch();
  try {
    const starts = await startTimes(browser);
    const terminalStart = terminalFigure('startup', 'ms');
    line(`Opening to the title's first frame, median of ${STARTS} runs:`);
    line(`  the page from file:// ${median(starts).toFixed(1)} ms; the terminal program ${terminalStart.toFixed(1)} ms`);
    const echoes = await echoTimes(browser);
    const terminalEcho = terminalFigure('latency', 'us');
    line(`Key event to its echo in the terminal's buffer, median of ${echoes.length} keys:`);
    line(`  the page ${(median(echoes) * 1000).toFixed(0)} us (90th percentile ` +
      `${(echoes.sort((a, b) => a - b)[Math.floor(echoes.length * 0.9)] * 1000).toFixed(0)} us); ` +
      `the terminal program ${terminalEcho.toFixed(1)} us (pty round trip)`);
  } finally {
    await close();
  }
}

main().catch((error) => {
  console.error(`web_figures: ${error.message}`);
  process.exit(2);
});
