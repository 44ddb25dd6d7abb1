// The page in a real browser, opened from disk: what a person sees and does.
'use strict';
const fs = require('fs');
const path = require('path');
const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openSite } = require('./browser_session');
const {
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
} = require('./screen');
const { root } = require('./paths');

const HEARD = '172:19=9,052631578947368\nA folytatáshoz nyomj meg 1 billentyut!';

// Pixels brighter than the background within a part of the page: decoded in
// a page of its own, so that the page under test is left as it is.
async function brightPixels(browser, png) {
  const scratch = await browser.newPage();
  try {
    return await scratch.evaluate(async (data) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      let bright = 0;
      for (let i = 0; i < pixels.length; i += 4) {
        if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 300) bright++;
      }
      return { bright, total: image.width * image.height };
    }, png.toString('base64'));
  } finally {
    await scratch.close();
  }
}

test('the page from file:// runs the calculator as a person uses it', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const { page, problems } = await openSite(browser);

  await t.test('the title is drawn, and the terminal has the focus', async () => {
    await waitForTitle(page);
    assert.ok((await rows(page)).some((row) => row.includes('Ardenvostil')));
    assert.ok(await page.evaluate(() => document.getElementById('terminal').contains(document.activeElement)));
    // A correct buffer on a blank page would pass the rest: look at the pixels.
    const screen = await page.$('#terminal .xterm-screen');
    const box = await screen.boundingBox();
    const png = await page.screenshot({ clip: { x: box.x, y: box.y, width: box.width, height: (box.height * 9) / 25 } });
    const { bright, total } = await brightPixels(browser, png);
    assert.ok(bright > total / 100, `only ${bright} of ${total} pixels drawn in the title's box`);
  });

  await t.test('172:19 typed and Enter: the division, then a key brings the prompt', async () => {
    await waitForPrompt(page);
    await page.keyboard.type('172:19');
    await page.keyboard.press('Enter');
    await waitForRow(page, 24, 'ends', 'A folytatáshoz nyomj meg 1 billentyut!');
    const screen = await rows(page);
    assert.equal(screen[0], '172:19=9,052631578947368');
    assert.equal(screen[22], ' '.repeat(33) + 'Kész vagyok!');
    // A screen reader hears the result first and that a key goes on, not
    // the rows and the steps, which are there to walk: the rows in a list.
    await page.waitForFunction((want) => document.getElementById('reader').textContent === want, { timeout: TIMEOUT }, HEARD);
    const listed = await page.$$eval('#screen-rows li', (items) => items.map((item) => item.textContent));
    assert.deepEqual(listed, screen.filter((row) => row !== ''));
    if (process.env.LONGDIV_WEB_SCREENSHOT) {
      await page.screenshot({ path: process.env.LONGDIV_WEB_SCREENSHOT });
    }
    await page.keyboard.press('x');
    await waitForPrompt(page);
  });

  await t.test('the steps panel: the batch sentences; a chosen step marks its cells and is read out', async () => {
    for (const line of ['t', '2', '172:19']) {
      await page.keyboard.type(line);
      await page.keyboard.press('Enter');
    }
    await waitForRow(page, 24, 'ends', 'A folytatáshoz nyomj meg 1 billentyut!');
    // The same sentences as `longdiv --lepesek` prints for it.
    const batch = fs.readFileSync(path.join(root, 'tests/program/fixtures/steps.out'), 'utf8');
    const told = batch
      .split('\n\n')[1]
      .split('\n')
      .map((line) => line.replace(/^\d+\. /, ''));
    const listed = () => page.$$eval('#steps li button', (buttons) => buttons.map((b) => b.textContent));
    assert.deepEqual(await listed(), told);
    assert.ok(await page.$eval('#steps details', (d) => d.open));

    // How the first digit is found: its partial dividend where the line has
    // it, and the digit.
    await page.click('#steps li:nth-child(3) button');
    const caption = () => page.$eval('.caption-sentence', (e) => e.lastChild.textContent);
    assert.equal(await caption(), told[2]);
    assert.deepEqual(await page.evaluate(() => window.longdivTest.stepsPanel.marked()), [
      { column: 1, row: 1 },
      { column: 2, row: 1 },
      { column: 3, row: 1 },
      { column: 8, row: 1 },
    ]);
    // Spoken once: by the pressed button's own name, not the live region too.
    const heard = () => page.$eval('#reader', (e) => e.textContent);
    assert.equal(await heard(), '172:19=9,05\nA folytatáshoz nyomj meg 1 billentyut!');
    // Drawn over the cells: one mark for 172, one for 9.
    await page.waitForFunction(() => document.querySelectorAll('.step-mark').length === 2, { timeout: TIMEOUT });
    const places = await page.evaluate(() => {
      const screen = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
      const cell = { width: screen.width / 80, height: screen.height / 25 };
      return Array.from(document.querySelectorAll('.step-mark'), (mark) => {
        const box = mark.getBoundingClientRect();
        return [(box.left - screen.left) / cell.width, (box.top - screen.top) / cell.height, box.width / cell.width].map(
          (n) => Math.round(n * 10) / 10,
        );
      }).sort((a, b) => a[1] - b[1] || a[0] - b[0]);
    });
    assert.deepEqual(places, [
      [0, 0, 3],
      [7, 0, 1],
    ]);
    // The keyboard walks on from the focused step: the multiplication back
    // marks the remainder, the division with remainder nothing, the comma's
    // sentence the comma and the 0 beside the remainder.
    await page.focus('#steps li:nth-child(3) button');
    await page.keyboard.press('ArrowDown');
    assert.deepEqual(await page.evaluate(() => window.longdivTest.stepsPanel.marked()), [{ column: 3, row: 2 }]);
    assert.equal(await caption(), told[3]);
    await page.keyboard.press('ArrowDown');
    assert.deepEqual(await page.evaluate(() => window.longdivTest.stepsPanel.marked()), []);
    assert.equal(await caption(), told[4]);
    await page.keyboard.press('ArrowDown');
    assert.deepEqual(await page.evaluate(() => window.longdivTest.stepsPanel.marked()), [
      { column: 9, row: 1 },
      { column: 4, row: 2 },
    ]);
    assert.equal(await caption(), told[5]);
    // The caption's buttons, where no step's button has the focus: spoken,
    // with the step's place; past either end, that it is the end.
    const before = '#step-caption button:first-child';
    const after = '#step-caption button:last-child';
    await page.click(after);
    assert.deepEqual([await caption(), await heard()], [told[6], `7. lépés a 13-ból: ${told[6]}`]);
    await page.click(before);
    assert.deepEqual([await caption(), await heard()], [told[5], `6. lépés a 13-ból: ${told[5]}`]);
    await page.click('#steps li:nth-child(13) button');
    await page.click(after);
    assert.deepEqual([await caption(), await heard()], [told[12], 'Ez az utolsó lépés.']);
    await page.click('#steps li:nth-child(1) button');
    await page.click(before);
    assert.deepEqual([await caption(), await heard()], [told[0], 'Ez az első lépés.']);
    await page.click(after);
    assert.equal(await heard(), `2. lépés a 13-ból: ${told[1]}`);
    await assertAccessible(page, 'a chosen step');
    assert.equal((await rows(page))[0], '172:19=9,05', 'the program\'s screen is left as it was');

    // Closed, and remembered so.
    const remembered = (want) =>
      page.waitForFunction((w) => localStorage.getItem('longdiv.steps.open') === w, { timeout: TIMEOUT }, want);
    await page.click('#steps summary');
    await remembered('closed');
    await page.click('#steps summary');
    await remembered('open');

    // The next key takes the division and its steps away.
    await page.evaluate(() => window.longdivTest.term.focus());
    await page.keyboard.press('x');
    await waitForPrompt(page);
    assert.deepEqual(await listed(), []);
    assert.deepEqual(await page.evaluate(() => window.longdivTest.stepsPanel.marked()), []);
  });

  await t.test('Tab takes the keyboard from the terminal to the steps, and the division stays', async () => {
    await page.keyboard.type('172:19');
    await page.keyboard.press('Enter');
    await waitForRow(page, 24, 'ends', 'A folytatáshoz nyomj meg 1 billentyut!');
    const first = await page.$eval('#steps li button', (button) => button.textContent);
    const focused = () => page.evaluate(() => document.activeElement.textContent);
    for (let tabs = 0; tabs < 20 && (await focused()) !== first; tabs++) await page.keyboard.press('Tab');
    assert.equal(await focused(), first);
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    assert.ok((await page.evaluate(() => window.longdivTest.stepsPanel.marked())).length > 0);
    await waitForRow(page, 24, 'ends', 'A folytatáshoz nyomj meg 1 billentyut!');
    await page.evaluate(() => window.longdivTest.term.focus());
    await page.keyboard.press('x');
    await waitForPrompt(page);
  });

  await t.test('away from the terminal, a typed character goes to the program and Esc gives it the keys', async () => {
    await press(page, ['172:19', 'Enter']);
    await waitForRow(page, 24, 'ends', 'A folytatáshoz nyomj meg 1 billentyut!');
    const inTerminal = () => page.evaluate(() => document.getElementById('terminal').contains(document.activeElement));
    for (const [where, selector, key, after] of [
      ['a step', '#steps li:nth-child(3) button', 'Escape', () => waitForRow(page, 24, 'ends', 'billentyut!')],
      ['the caption', '#step-caption button:last-child', 'Escape', () => waitForRow(page, 24, 'ends', 'billentyut!')],
      ['a step', '#steps li:nth-child(3) button', 'x', () => waitForPrompt(page)],
      ['an on-page key', '#keys button', '5', () => waitForPrompt(page, '5')],
      ['the end line\'s neighbour, the Ctrl-C key', '#quit', ':', () => waitForPrompt(page, '5:')],
    ]) {
      await page.focus(selector);
      assert.ok(!(await inTerminal()), `${where}: ${selector} took no focus`);
      await page.keyboard.press(key);
      assert.ok(await inTerminal(), `${where}: ${key} left the focus away from the terminal`);
      await after();
    }
    await press(page, ['Escape']);
    await waitForPrompt(page);
  });

  await t.test('printed: the division\'s rows and the steps, dark on white, nothing to press, one A4 page', async () => {
    await press(page, ['172:19', 'Enter']);
    await waitForRow(page, 24, 'ends', 'A folytatáshoz nyomj meg 1 billentyut!');
    const pdf = Buffer.from(await page.pdf({ format: 'A4' })).toString('latin1');
    assert.equal(pdf.match(/\/Type\s*\/Page\b(?!s)/g).length, 1);
    await page.emulateMediaType('print');
    try {
      const printed = await page.evaluate(() => {
        const shown = (selector) => Array.from(document.querySelectorAll(selector)).filter((e) => e.getClientRects().length > 0).length;
        const colour = (selector) => getComputedStyle(document.querySelector(selector)).color;
        return {
          controls: shown('#terminal, #keys button, #quit, #focus-hint, #step-caption, #share button, #update'),
          rows: Array.from(document.querySelectorAll('#screen-rows li'), (li) => (li.getClientRects().length ? li.textContent : null)),
          steps: shown('#steps li button'),
          colours: [colour('#screen-rows'), colour('#steps li button'), getComputedStyle(document.body).backgroundColor],
        };
      });
      assert.equal(printed.controls, 0);
      // Not the rows that ask for a key: on paper there is none to press.
      const screen = await rows(page);
      assert.deepEqual(screen.slice(22, 24).map((row) => row.trim()), ['Kész vagyok!', 'A folytatáshoz nyomj meg 1 billentyut!']);
      assert.deepEqual(
        printed.rows.filter((row) => row !== null),
        screen.slice(0, 22).filter((row) => row !== ''),
      );
      assert.equal(printed.steps, 52);
      assert.deepEqual(printed.colours, ['rgb(0, 0, 0)', 'rgb(0, 0, 0)', 'rgb(255, 255, 255)']);
    } finally {
      await page.emulateMediaType(null);
    }
    await page.keyboard.press('x');
    await waitForPrompt(page);
  });

  await t.test('a divisor that is no number: the warning in light red, its tone, then the prompt', async () => {
    await page.keyboard.type('abc');
    await page.keyboard.press('Enter');
    // The keys typed woke the page's audio; the tone fades in, then out.
    const sounding = (on) =>
      page.waitForFunction(
        (want) => {
          const sound = window.longdivTest.sound;
          const gain = sound.gain ? sound.gain.gain.value : 0;
          if (!want) return sound.hertz === 0 && gain < 0.001;
          return sound.context.state === 'running' && sound.oscillator.frequency.value === 500 && gain > 0.05;
        },
        { timeout: TIMEOUT, polling: 5 },
        on,
      );
    await sounding(true);
    await sounding(false);
    await waitForRow(page, 10, 'trimmed', WARNING);
    // Heard at once, alone.
    assert.equal(await page.$eval('#alert', (e) => e.textContent), WARNING);
    const colour = await page.evaluate(() => {
      const cell = window.longdivTest.term.buffer.active.getLine(9).getCell(24);
      return cell.isFgPalette() ? cell.getFgColor() : -1;
    });
    assert.equal(colour, 9);
    await waitForPrompt(page);
    assert.equal((await rows(page))[9], '');
  });

  await t.test('a paste is typed as its keys', async () => {
    await page.evaluate(() => {
      const data = new DataTransfer();
      data.setData('text/plain', '1:8\n');
      const paste = new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true });
      document.querySelector('#terminal textarea').dispatchEvent(paste);
    });
    await waitForRow(page, 24, 'ends', 'A folytatáshoz nyomj meg 1 billentyut!');
    assert.equal((await rows(page))[0], '1:8=0,125');
    await page.keyboard.press('Enter');
    await waitForPrompt(page);
  });

  await t.test('Esc erases the line at once', async () => {
    await page.keyboard.type('12');
    await waitForPrompt(page, '12');
    await page.keyboard.press('Escape');
    await waitForPrompt(page);
    await page.keyboard.type('3');
    await waitForPrompt(page, '3');
    await page.keyboard.press('Backspace');
    await waitForPrompt(page);
  });

  await t.test('every screen a class meets keeps to the accessibility rules', async () => {
    await waitForPrompt(page);
    for (const screen of SCHOOL_SCREENS) {
      await press(page, screen.keys);
      await screen.wait(page);
      await assertAccessible(page, screen.name);
      await press(page, screen.leave);
      await waitForPrompt(page);
    }
  });

  await t.test('a screen reader is told in Hungarian where it is', async () => {
    const named = async (selector) => {
      const node = await page.accessibility.snapshot({ root: await page.$(selector), interestingOnly: false });
      return [node.role, node.name];
    };
    assert.deepEqual(await named('#terminal textarea'), ['textbox', 'A program bemenete: ide gépeljen']);
    assert.deepEqual(await named('main'), ['main', 'Írásbeli osztás']);
    assert.deepEqual(await named('#terminal'), ['region', 'A program képernyője']);
    assert.deepEqual(await named('#keys button:nth-child(3)'), ['button', 'Törlés']);
    assert.deepEqual(await named('#quit'), ['button', 'Kilépés (Ctrl-C)']);
    assert.equal(await page.$eval('h1', (e) => e.textContent), 'Írásbeli osztás');
  });

  await t.test('the terminal follows the window and stays 80x25', async () => {
    const size = () =>
      page.evaluate(() => {
        const box = document.getElementById('terminal').getBoundingClientRect();
        return { cols: window.longdivTest.term.cols, rows: window.longdivTest.term.rows, width: box.right, font: window.longdivTest.term.options.fontSize };
      });
    const before = await size();
    // Too small for the smallest font: the box keeps in the window and pans.
    await page.setViewport({ width: 480, height: 400 });
    await page.waitForFunction(() => window.longdivTest.term.options.fontSize === 12, { timeout: TIMEOUT });
    const small = await size();
    assert.deepEqual([small.cols, small.rows], [80, 25]);
    assert.ok(small.width <= 480, `the box reaches ${small.width} px in a window of 480`);
    await page.setViewport({ width: 1000, height: 720 });
    await page.waitForFunction((font) => window.longdivTest.term.options.fontSize === font, { timeout: TIMEOUT }, before.font);
  });

  await t.test('a click elsewhere gives the terminal its focus back', async () => {
    await page.evaluate(() => document.activeElement.blur());
    assert.ok(await page.evaluate(() => document.body.classList.contains('unfocused')));
    await page.mouse.click(5, 700);
    await page.waitForFunction(() => document.getElementById('terminal').contains(document.activeElement), { timeout: TIMEOUT });
    assert.ok(!(await page.evaluate(() => document.body.classList.contains('unfocused'))));
  });

  await t.test('an empty line ends the program; Enter starts it again from the title', async () => {
    await page.keyboard.press('Enter');
    await page.waitForSelector('#ended:not([hidden])', { timeout: TIMEOUT });
    assert.match(await page.$eval('#ended', (e) => e.textContent), /A program véget ért/);
    await page.waitForFunction(() => document.getElementById('reader').textContent.startsWith('A program véget ért'), {
      timeout: TIMEOUT,
    });
    assert.equal((await rows(page))[2], PROMPT_ROW3);
    await page.keyboard.press('Enter');
    await waitForTitle(page);
    assert.ok(await page.$eval('#ended', (e) => e.hidden));
    await waitForPrompt(page);
  });

  await t.test('the on-page Ctrl-C key ends the program with ^C; the button restarts it', async () => {
    await page.click('#quit');
    await page.waitForSelector('#ended:not([hidden])', { timeout: TIMEOUT });
    assert.equal((await rows(page))[2], PROMPT_ROW3 + '^C');
    await page.click('#restart');
    await waitForTitle(page);
  });

  await t.test('nothing went wrong on the way, and nothing left the machine', () => {
    assert.deepEqual(problems, []);
  });
});

test('Ctrl, Shift or Esc as the first keys leave the audio alone; a typed key starts it', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const { page, problems } = await openSite(browser);
  const warnings = [];
  page.on('console', (message) => {
    if (message.type() === 'warning') warnings.push(message.text());
  });
  // Before anything else reaches the page: the test's own scripts count as
  // the user's activation.
  for (const key of ['Control', 'Shift', 'Escape']) await page.keyboard.press(key);
  await waitForTitle(page);
  assert.deepEqual(
    warnings.filter((text) => /AudioContext/.test(text)),
    [],
  );
  assert.equal(await page.evaluate(() => window.longdivTest.sound.context), null);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.longdivTest.sound.context && window.longdivTest.sound.context.state === 'running', {
    timeout: TIMEOUT,
  });
  assert.deepEqual(problems, []);
});
