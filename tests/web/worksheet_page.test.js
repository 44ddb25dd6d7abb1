// The page's worksheet in Chromium: the link opens the sheet of the shared
// vector as a list of tasks, the button asks and makes one, and the print
// of 12 tasks is two A4 pages, without the buttons.
'use strict';
const fs = require('fs');
const path = require('path');
const test = require('node:test');
const assert = require('node:assert/strict');
const { pathToFileURL } = require('url');
const { root, page: sitePage, webRequire } = require('./paths');
const { launch } = require('./browser_session');
const { parseSheetLink, sheetLink, argumentsFor } = require(path.join(root, 'web', 'page', 'worksheet.js'));

const PAGE = pathToFileURL(sitePage).href;
const VECTOR = fs
  .readFileSync(path.join(root, 'tests', 'program', 'fixtures', 'worksheet_5_4817.txt'), 'utf8')
  .trimEnd()
  .split('\n');
const TIMEOUT = 20000;

test('a sheet link names the grade, the number and the count', () => {
  const cases = [
    { hash: '#feladatlap=5-4817', sheet: { grade: 5, number: 4817, count: 12 } },
    { hash: '#feladatlap=4-1&db=3', sheet: { grade: 4, number: 1, count: 3 } },
    { hash: '#feladatlap=6-99999&db=30', sheet: { grade: 6, number: 99999, count: 30 } },
  ];
  for (const { hash, sheet } of cases) {
    assert.deepEqual(parseSheetLink(hash), sheet, hash);
    assert.equal(sheetLink(sheet), hash);
  }
  for (const hash of ['#feladatlap=7-1', '#feladatlap=5-0', '#feladatlap=5-123456', '#feladatlap=5-1&db=31', '#feladatlap=5-1&db=0', '#172:19']) {
    assert.equal(parseSheetLink(hash), null, hash);
  }
  assert.deepEqual(argumentsFor({ grade: 5, number: 0, count: 12 }), ['--feladatlap=5', '--db=12']);
});

async function taskTexts(page) {
  await page.waitForSelector('#worksheet-view .ws-tasks li', { timeout: TIMEOUT });
  return page.$$eval('#worksheet-view .ws-tasks li', (items) => items.map((item) => item.textContent));
}

// Pages of the PDF: each page object of its tree.
function pdfPages(pdf) {
  return (pdf.toString('latin1').match(/\/Type\s*\/Page[^s]/g) || []).length;
}

test('the link opens the shared sheet, printed on two A4 pages', async () => {
  const { browser, close } = await launch();
  try {
    const page = await browser.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(`${PAGE}#feladatlap=5-4817`, { waitUntil: 'load' });
    assert.deepEqual(await taskTexts(page), VECTOR.map((line) => `${line}=`));
    assert.equal(await page.$eval('#worksheet-view h2', (heading) => heading.textContent), 'Írásbeli osztás – 5. osztály – 4817. számú feladatlap');
    assert.equal(await page.$$eval('.ws-entries > li', (items) => items.length), 12);
    await page.emulateMediaType('print');
    // Nothing of the buttons takes room on paper.
    const room = await page.$$eval('#worksheet-view button', (buttons) => buttons.map((button) => button.getClientRects().length));
    assert.deepEqual(room, [0, 0]);
    const pdf = await page.pdf({ preferCSSPageSize: true, printBackground: true });
    assert.equal(pdfPages(Buffer.from(pdf)), 2);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('the button asks the grade and the count, and Vissza goes back', async () => {
  const { browser, close } = await launch();
  try {
    const page = await browser.newPage();
    await page.goto(PAGE, { waitUntil: 'load' });
    await page.click('#worksheet-open');
    await page.select('#worksheet-view select[name=grade]', '4');
    await page.select('#worksheet-view select[name=count]', '3');
    await page.type('#worksheet-view input[name=number]', '1');
    await page.click('#worksheet-view button[type=submit]');
    assert.deepEqual(await taskTexts(page), ['9784:4=', '6333:4=', '2486:8=']);
    assert.equal(await page.evaluate(() => location.hash), '#feladatlap=4-1&db=3');
    await page.$$eval('#worksheet-view .ws-buttons button', (buttons) => buttons[1].click());
    assert.equal(await page.$('#worksheet-view'), null);
    assert.equal(await page.evaluate(() => location.hash), '');
    assert.equal(await page.$eval('#console', (box) => getComputedStyle(box).display !== 'none'), true);
  } finally {
    await close();
  }
});

test('on a phone the sheet pans within the page, its start and buttons in reach', async () => {
  const { browser, close } = await launch();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
    await page.goto(`${PAGE}#feladatlap=5-4817`, { waitUntil: 'load' });
    await taskTexts(page);
    const box = await page.evaluate(() => {
      const view = document.getElementById('worksheet-view').getBoundingClientRect();
      const sheet = document.querySelector('.ws-page').getBoundingClientRect();
      const print = document.querySelector('#worksheet-view button').getBoundingClientRect();
      return { viewLeft: view.left, viewRight: view.right, sheetLeft: sheet.left, printLeft: print.left, width: document.documentElement.clientWidth };
    });
    assert.ok(box.viewLeft >= 0 && box.viewRight <= box.width, JSON.stringify(box));
    assert.ok(box.sheetLeft >= 0 && box.printLeft >= 0, JSON.stringify(box));
  } finally {
    await close();
  }
});
