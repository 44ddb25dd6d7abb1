// The font the page works out for its box, before the terminal opens, is
// the one that trying every size on the drawn screen finds: the largest
// whose 80x25 screen fits, on windows and pixel ratios of phones, tablets,
// laptops and projectors.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openSite } = require('./browser_session');
const { waitForTitle } = require('./screen');

const WINDOWS = [
  { width: 1000, height: 720, deviceScaleFactor: 1 },
  { width: 390, height: 844, deviceScaleFactor: 3 },
  { width: 844, height: 390, deviceScaleFactor: 3 },
  { width: 768, height: 1024, deviceScaleFactor: 2 },
  { width: 1366, height: 768, deviceScaleFactor: 1 },
  { width: 1280, height: 800, deviceScaleFactor: 1.25 },
  { width: 1500, height: 900, deviceScaleFactor: 1.5 },
  { width: 1920, height: 1080, deviceScaleFactor: 1 },
];

test('the font worked out is the largest that fits, as trying each size finds', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const { page, problems } = await openSite(browser);
  await waitForTitle(page);
  for (const viewport of WINDOWS) {
    await page.setViewport(viewport);
    // The page fits again on the resize; then every size is tried.
    const found = await page.evaluate(async () => {
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
      const box = document.getElementById('terminal');
      const screen = box.querySelector('.xterm-screen');
      const style = getComputedStyle(box);
      const width = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      const height = box.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
      const chosen = window.longdivTest.term.options.fontSize;
      let largest = 12;
      for (let size = 12; size <= 40; size++) {
        window.longdivTest.term.options.fontSize = size;
        if (screen.offsetWidth <= width && screen.offsetHeight <= height) largest = size;
      }
      window.longdivTest.term.options.fontSize = chosen;
      return { chosen, largest };
    });
    assert.equal(found.chosen, found.largest, `${viewport.width}x${viewport.height} at ${viewport.deviceScaleFactor}`);
  }
  assert.deepEqual(problems, []);
});
