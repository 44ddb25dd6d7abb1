// The title that the build recorded for the page to show before the program
// starts (title.js), against the program's own title at its pause: cell for
// cell, colours and attributes included, and the cursor; and on the page,
// shown alone first, then the same under the program's, heard once.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const { site, parts, page: sitePage, webRequire } = require('./paths');
const { HeadlessSession } = require('./headless_session');
const { launch } = require('./browser_session');
const { TIMEOUT } = require('./screen');

const { Terminal } = webRequire('@xterm/headless');

// The cells of a terminal, with what decides their look (also run inside
// the page, so only the terminal's own interface).
function cells(term) {
  const buffer = term.buffer.active;
  const rows = [];
  for (let y = 0; y < term.rows; y++) {
    const line = buffer.getLine(y);
    const row = [];
    for (let x = 0; x < term.cols; x++) {
      const cell = line.getCell(x);
      row.push(
        [
          cell.getChars() || ' ',
          cell.getFgColorMode(),
          cell.getFgColor(),
          cell.getBgColorMode(),
          cell.getBgColor(),
          cell.isBold(),
          cell.isInverse(),
          cell.isUnderline(),
          cell.isBlink(),
          cell.isDim(),
        ].join('|'),
      );
    }
    rows.push(row);
  }
  return { rows, cursor: [buffer.cursorX, buffer.cursorY] };
}

const written = (term, bytes) => new Promise((resolve) => term.write(bytes, resolve));

test("the recorded title is the program's own at its pause, cell for cell", async () => {
  const context = { self: {} };
  vm.runInNewContext(fs.readFileSync(path.join(parts, 'title.js'), 'utf8'), context);
  const recorded = context.self.longdivTitle;
  assert.equal(typeof recorded, 'string');
  const shown = new Terminal({ cols: 80, rows: 25, scrollback: 0, allowProposedApi: true });
  await written(shown, recorded);

  let atPause = null;
  const session = new HeadlessSession();
  const pause = session.pause.bind(session);
  session.pause = async (ms) => {
    await session.parsed();
    if (!atPause) atPause = cells(session.term);
    return pause(ms);
  };
  const idle = session.nextIdle();
  require(path.join(site, 'longdiv.js'))({ host: session.host });
  await idle;

  assert.ok(atPause, 'the program paused');
  assert.ok(atPause.rows.flat().some((cell) => !cell.startsWith(' ')), 'the title is not blank');
  assert.deepEqual(cells(shown), atPause);
});

// The page with its program held back: what it shows then is the recorded
// title alone; released, the program's title over it is the same, and the
// live region says it once.
test('the page shows the title before the program starts, the same as the program draws it', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 720 });
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.evaluateOnNewDocument(() => {
    let create = null;
    let held = null;
    window.releaseProgram = () => held && held();
    Object.defineProperty(window, 'createLongdiv', {
      set: (real) => (create = real),
      get: () => (module) => {
        held = () => create(module);
      },
    });
  });
  await page.goto('file://' + sitePage, { waitUntil: 'load' });
  const shown = async () => ({
    ...(await page.evaluate(`(${cells})(window.longdivTest.term)`)),
    heard: await page.$eval('#reader', (reader) => reader.textContent),
  });
  await page.waitForFunction(() => window.longdivTest.times.firstFrame !== null, { timeout: TIMEOUT });
  const before = await shown();
  assert.ok(before.rows[0][0].startsWith('╔'), 'the title is shown');
  assert.equal(before.heard, '', 'the recorded title is not announced');

  await page.evaluate(() => {
    window.releaseProgram();
  });
  await page.waitForFunction(() => document.getElementById('reader').textContent.includes('Ardenvostil'), {
    timeout: TIMEOUT,
  });
  const after = await shown();
  assert.deepEqual(after.rows, before.rows);
  assert.deepEqual(after.cursor, before.cursor);
  assert.equal(after.heard.split('Ardenvostil').length, 2, after.heard);
  assert.deepEqual(problems, []);
});
