// Reading the page's terminal in the browser tests: its rows, waits for what
// a row shows, and an accessibility check of the page as it stands.
'use strict';
const fs = require('fs');
const assert = require('node:assert/strict');
const { webRequire } = require('./paths');

const TIMEOUT = 10000;
const PROMPT_ROW3 = 'Osztás>>';
const WARNING = 'A nullával való osztás értelmetlen!';

async function rows(page) {
  return page.evaluate(() =>
    Array.from({ length: 25 }, (_, i) =>
      window.longdivTest.term.buffer.active.getLine(i).translateToString(true).trimEnd(),
    ),
  );
}

// Waits until row n (from 1) of the page's terminal matches: 'is' the text,
// 'starts' or 'ends' with it, or holds it 'trimmed'. A time-out shows the screen.
async function waitForRow(page, n, how, text) {
  try {
    await page.waitForFunction(
      (row, mode, want) => {
        const got = window.longdivTest.term.buffer.active.getLine(row - 1).translateToString(true).trimEnd();
        if (mode === 'is') return got === want;
        if (mode === 'starts') return got.startsWith(want);
        if (mode === 'ends') return got.endsWith(want);
        return got.trim() === want;
      },
      { timeout: TIMEOUT, polling: 20 },
      n,
      how,
      text,
    );
  } catch (error) {
    error.message += `\nrow ${n} ${how} ${JSON.stringify(text)}; the screen:\n${(await rows(page)).join('\n')}`;
    throw error;
  }
}

async function waitForPrompt(page, typed = '') {
  await waitForRow(page, 3, 'is', PROMPT_ROW3 + typed);
  await waitForRow(page, 1, 'starts', 'Addja meg a kiszámítandó osztást!');
}

async function waitForTitle(page) {
  await waitForRow(page, 1, 'starts', '╔═══');
}

async function waitForDivision(page, first) {
  await waitForRow(page, 24, 'ends', 'A folytatáshoz nyomj meg 1 billentyut!');
  assert.equal((await rows(page))[0], first);
}

// The screens a class meets, in the order a pupil meets them, each reached
// from the prompt with the keys given and left for the prompt again.
const SCHOOL_SCREENS = [
  { name: 'the prompt', keys: [], wait: (page) => waitForPrompt(page), leave: [] },
  {
    name: '172:19 worked out',
    keys: ['172:19', 'Enter'],
    wait: (page) => waitForDivision(page, '172:19=9,052631578947368'),
    leave: ['x'],
  },
  {
    name: 'the decimal-places dialog',
    keys: ['t', 'Enter'],
    wait: (page) => waitForRow(page, 3, 'is', '1..15>>'),
    leave: ['2', 'Enter'],
  },
  {
    name: '1234:56 to 2 places',
    keys: ['1234:56', 'Enter'],
    wait: (page) => waitForDivision(page, '1234:56=22,03'),
    leave: ['x'],
  },
  {
    name: 'the sign dialog',
    keys: [':', 'Enter'],
    wait: (page) => waitForRow(page, 4, 'is', '>>'),
    leave: [':'],
  },
  {
    name: 'the warning',
    keys: ['7:0', 'Enter'],
    wait: (page) => waitForRow(page, 10, 'trimmed', WARNING),
    leave: [],
  },
];

async function press(page, keys) {
  for (const key of keys) {
    if (key.length > 1 && /^[A-Z]/.test(key)) await page.keyboard.press(key);
    else await page.keyboard.type(key);
  }
}

// axe-core's rules on the page as it is now: none may be broken. Its script
// goes in through the debugging protocol, which the page's policy allows.
const axeSource = fs.readFileSync(webRequire.resolve('axe-core/axe.min.js'), 'utf8');
async function assertAccessible(page, where) {
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.evaluate(axeSource);
  const violations = await page.evaluate(async () => {
    // Without preload: axe would fetch the style sheets, which the page forbids.
    const result = await window.axe.run(document, { preload: false });
    return result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
  });
  assert.deepEqual(violations, [], `axe on ${where}`);
}

module.exports = {
  TIMEOUT,
  PROMPT_ROW3,
  WARNING,
  SCHOOL_SCREENS,
  rows,
  waitForRow,
  waitForPrompt,
  waitForTitle,
  press,
  assertAccessible,
};
