// The page's opening: its first frame holds the screen's box with the
// title alone, the rest of the page and the program's module come after
// it; a browser without scripts shows the whole page.
'use strict';
const path = require('path');
const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openSite } = require('./browser_session');
const { TIMEOUT, waitForPrompt } = require('./screen');
const { site, page: sitePage } = require('./paths');

const AROUND = ['#side', '#steps', '#share', '#version'];
const shown = (page) =>
  page.evaluate(
    (selectors) => selectors.filter((selector) => getComputedStyle(document.querySelector(selector)).display !== 'none'),
    AROUND,
  );

test('the rest of the page and the program come after the title is in the open terminal', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const { page, problems } = await openSite(browser, undefined, (page) =>
    // When the page around the box is shown, and when the module is asked for.
    page.evaluateOnNewDocument(() => {
      window.openingTimes = { shown: null, program: null };
      new MutationObserver(() => {
        const times = window.openingTimes;
        if (times.shown === null && document.body && !document.body.classList.contains('opening')) {
          times.shown = performance.now();
        }
        if (times.program === null && document.querySelector('script[src="longdiv.js"]')) times.program = performance.now();
      }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['class'] });
    }),
  );
  await waitForPrompt(page);
  const { firstFrame, shownAt, programAt } = await page.evaluate(() => ({
    firstFrame: window.longdivTest.times.firstFrame,
    shownAt: window.openingTimes.shown,
    programAt: window.openingTimes.program,
  }));
  assert.ok(firstFrame !== null, 'the title was in the open terminal');
  assert.ok(shownAt > firstFrame, `the page around the box came at ${shownAt} ms, the title at ${firstFrame}`);
  if (sitePage.startsWith(site + path.sep)) {
    assert.ok(programAt > firstFrame, `the module was asked for at ${programAt} ms, the title at ${firstFrame}`);
  } else {
    assert.equal(programAt, null, 'the page in one file carries its module');
  }
  assert.deepEqual(await shown(page), AROUND);
  assert.deepEqual(problems, []);
});

test('without scripts nothing of the page is hidden', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const page = await browser.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto('file://' + sitePage, { waitUntil: 'load', timeout: TIMEOUT });
  assert.equal(await page.evaluate(() => document.body.className), 'opening');
  assert.deepEqual(await shown(page), AROUND);
});
