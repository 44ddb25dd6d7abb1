// The page on a phone and at a desktop as its box is laid out: readable text,
// the cursor in view, the keyboard's focus after a tap, and no box that grows
// while the page opens.
'use strict';
const path = require('path');
const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openSite } = require('./browser_session');
const { site, root } = require('./paths');
const { TIMEOUT, SCHOOL_SCREENS, rows, waitForRow, waitForPrompt, waitForTitle, press } = require('./screen');
const { runsOf } = require(path.join(root, 'web', 'page', 'steps-panel.js'));

const phone = (width, height) => ({ width, height, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
const PORTRAIT = phone(390, 844);
const LANDSCAPE = phone(844, 390);
const DESKTOP = { width: 1000, height: 720 };
// The windows a class meets, phones upright and on their side to projectors.
const WINDOWS = [
  ['a small phone upright', phone(360, 640)],
  ['a phone upright', PORTRAIT],
  ['a large phone upright', phone(412, 915)],
  ['a phone on its side', LANDSCAPE],
  ['a tablet upright', { width: 768, height: 1024, deviceScaleFactor: 2, hasTouch: true, isMobile: true }],
  ['a laptop', { width: 1366, height: 768 }],
  ['a projector', { width: 1920, height: 1080 }],
];

// Where things stand: the font, the screen against its box, the cursor's
// cell and the typed division's (row 1, columns 1-24) against the box's
// shown part and the window's, the keys.
function measure() {
  const box = document.getElementById('terminal');
  const frame = box.getBoundingClientRect();
  const screen = box.querySelector('.xterm-screen').getBoundingClientRect();
  const buffer = window.longdivTest.term.buffer.active;
  const cellWidth = screen.width / window.longdivTest.term.cols;
  const cellHeight = screen.height / window.longdivTest.term.rows;
  const inner = { left: frame.left + box.clientLeft, top: frame.top + box.clientTop };
  const view = window.visualViewport;
  const cellLeft = screen.left + buffer.cursorX * cellWidth;
  const cellTop = screen.top + buffer.cursorY * cellHeight;
  const inBox = (r) =>
    r.left >= inner.left - 0.5 &&
    r.right <= inner.left + box.clientWidth + 0.5 &&
    r.top >= inner.top - 0.5 &&
    r.bottom <= inner.top + box.clientHeight + 0.5;
  const inView = (r) =>
    r.left >= view.offsetLeft - 0.5 &&
    r.right <= view.offsetLeft + view.width + 0.5 &&
    r.top >= view.offsetTop - 0.5 &&
    r.bottom <= view.offsetTop + view.height + 0.5;
  const start = { left: screen.left, right: screen.left + 24 * cellWidth, top: screen.top, bottom: screen.top + cellHeight };
  const keys = document.getElementById('keys').getBoundingClientRect();
  return {
    division: window.longdivTest.stepsPanel.count() > 0,
    startInBox: inBox(start),
    startInView: inView(start),
    keysUnderBox: keys.top >= frame.bottom,
    font: window.longdivTest.term.options.fontSize,
    size: [window.longdivTest.term.cols, window.longdivTest.term.rows],
    // The screen's edges in the box's scrolled content.
    screen: {
      left: screen.left + box.scrollLeft - inner.left,
      top: screen.top + box.scrollTop - inner.top,
      right: screen.right + box.scrollLeft - inner.left,
      bottom: screen.bottom + box.scrollTop - inner.top,
    },
    content: { width: box.scrollWidth, height: box.scrollHeight },
    cursorInBox:
      cellLeft >= inner.left &&
      cellLeft + cellWidth <= inner.left + box.clientWidth + 0.5 &&
      cellTop >= inner.top &&
      cellTop + cellHeight <= inner.top + box.clientHeight + 0.5,
    cursorInView:
      cellLeft >= view.offsetLeft &&
      cellLeft + cellWidth <= view.offsetLeft + view.width + 0.5 &&
      cellTop >= view.offsetTop &&
      cellTop + cellHeight <= view.offsetTop + view.height + 0.5,
    boxSides: [frame.left, frame.right],
    keySides: Array.from(document.querySelectorAll('#keys button'), (b) => {
      const r = b.getBoundingClientRect();
      return [r.left, r.right];
    }),
    width: window.innerWidth,
    pageWidth: document.documentElement.scrollWidth,
  };
}

const layout = (page) => page.evaluate(measure);

function assertReadable(where, got) {
  assert.ok(got.font >= 12, `${where}: font ${got.font}`);
  assert.deepEqual(got.size, [80, 25], where);
  // All of the screen lies in what the box can be scrolled to.
  assert.ok(got.screen.left >= 0 && got.screen.top >= 0, `${where}: screen cut off ${JSON.stringify(got.screen)}`);
  assert.ok(
    got.screen.right <= got.content.width + 0.5 && got.screen.bottom <= got.content.height + 0.5,
    `${where}: screen ${JSON.stringify(got.screen)} beyond the box's ${JSON.stringify(got.content)}`,
  );
  if (got.division) {
    assert.ok(got.startInBox, `${where}: the typed division is outside the box's shown part`);
    assert.ok(got.startInView, `${where}: the typed division is outside the window`);
  } else {
    assert.ok(got.cursorInBox, `${where}: the cursor is outside the box's shown part`);
    assert.ok(got.cursorInView, `${where}: the cursor is outside the window`);
  }
  for (const [left, right] of [got.boxSides, ...got.keySides]) {
    assert.ok(left >= 0 && right <= got.width + 0.5, `${where}: ${left}..${right} outside ${got.width}`);
  }
  assert.ok(got.pageWidth <= got.width, `${where}: the page is ${got.pageWidth} wide`);
}

async function toPrompt(page) {
  await waitForTitle(page);
  await page.keyboard.press('Enter');
  await waitForPrompt(page);
}

for (const [name, viewport] of [
  ['portrait', PORTRAIT],
  ['landscape', LANDSCAPE],
]) {
  test(`a phone in ${name}: every school screen readable, the cursor in view`, async (t) => {
    const { browser, close } = await launch();
    t.after(close);
    const { page, problems } = await openSite(browser, viewport);
    await toPrompt(page);
    for (const screen of SCHOOL_SCREENS) {
      await press(page, screen.keys);
      await screen.wait(page);
      assertReadable(screen.name, await layout(page));
      await press(page, screen.leave);
      await waitForPrompt(page);
    }
    // The soft keyboard takes half the window as a division is typed; the
    // page is told to shrink.
    await press(page, ['172:19']);
    await page.setViewport({ ...viewport, height: Math.round(viewport.height / 2) });
    try {
      await page.waitForFunction(`window.innerHeight < 440 && (${measure})().cursorInBox && (${measure})().cursorInView`, {
        timeout: TIMEOUT,
      });
    } catch (error) {
      error.message += `: the typed row is hidden: ${JSON.stringify(await layout(page))}`;
      throw error;
    }
    assert.deepEqual(problems, []);
  });
}

// Where the 80x25 screen does not fit, a finished division is shown from its
// start, not from the closing line the cursor waits on; a phone with its
// soft keyboard up keeps the upright layout.
test('a finished division is seen from its start on every small screen', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  for (const [where, viewport] of [
    ['a small phone upright', phone(360, 640)],
    ['a phone upright', PORTRAIT],
    ['a large phone upright', phone(412, 915)],
    ['a small phone with its soft keyboard up', phone(360, 340)],
    ['a phone upright at 200 % zoom', { ...phone(195, 422), deviceScaleFactor: 6 }],
  ]) {
    const { page, problems } = await openSite(browser, viewport);
    await toPrompt(page);
    await press(page, SCHOOL_SCREENS[1].keys);
    await SCHOOL_SCREENS[1].wait(page);
    const got = await layout(page);
    assert.ok(got.startInBox && got.startInView, `${where}: ${JSON.stringify(got)}`);
    assert.ok(got.keysUnderBox, `${where}: the keys are beside the box`);
    // The next key goes on, and the box follows the cursor again.
    await page.keyboard.press('x');
    await waitForPrompt(page);
    await page.keyboard.type('1');
    await waitForPrompt(page, '1');
    assert.ok((await layout(page)).cursorInBox, `${where}: the prompt's cursor is outside the box`);
    assert.deepEqual(problems, [], where);
    await page.close();
  }
});

// Every step of 172:19 that marks cells, chosen with the caption's buttons:
// its sentence and all its marks in what the window shows.
test('on every window a chosen step\'s sentence and marks are seen together', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  for (const [where, viewport] of WINDOWS) {
    const { page, problems } = await openSite(browser, viewport);
    await toPrompt(page);
    await press(page, SCHOOL_SCREENS[1].keys);
    await SCHOOL_SCREENS[1].wait(page);
    const texts = await page.$$eval('#steps li button', (buttons) => buttons.map((b) => b.textContent));
    const next = await page.$('#step-caption button:last-child');
    let marking = 0;
    for (let i = 0; i < texts.length; i++) {
      if (viewport.hasTouch) await next.tap();
      else await next.click();
      const cells = await page.evaluate(() => window.longdivTest.stepsPanel.marked());
      assert.equal(await page.$eval('.caption-sentence', (e) => e.lastChild.textContent), texts[i], `${where}: step ${i + 1}`);
      if (cells.length === 0) continue;
      marking++;
      await page.waitForFunction((runs) => document.querySelectorAll('.step-mark').length === runs, { timeout: TIMEOUT }, runsOf(cells).length);
      const outside = await page.evaluate(() => {
        const view = window.visualViewport;
        const box = document.getElementById('terminal');
        const frame = box.getBoundingClientRect();
        const inner = { left: frame.left + box.clientLeft, top: frame.top + box.clientTop };
        const within = (r, left, top, width, height) =>
          r.left >= left - 0.5 && r.top >= top - 0.5 && r.right <= left + width + 0.5 && r.bottom <= top + height + 0.5;
        const sentence = document.querySelector('.caption-sentence').getBoundingClientRect();
        const marks = Array.from(document.querySelectorAll('.step-mark'), (mark) => mark.getBoundingClientRect());
        return [sentence, ...marks]
          .filter(
            (r, i) =>
              !within(r, view.offsetLeft, view.offsetTop, view.width, view.height) ||
              (i > 0 && !within(r, inner.left, inner.top, box.clientWidth, box.clientHeight)),
          )
          .map((r) => [r.left, r.top, r.right, r.bottom].map(Math.round));
      });
      assert.deepEqual(outside, [], `${where}: step ${i + 1}: the sentence or marks out of sight`);
    }
    assert.ok(marking > 25, `${where}: only ${marking} steps marked cells`);
    assert.deepEqual(problems, [], where);
    await page.close();
  }
});

// What a finger presses on a phone: the keys, the panel's summary, the
// steps and the caption's buttons.
test('on a phone every target is at least 48 px high', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  for (const viewport of [PORTRAIT, LANDSCAPE]) {
    const { page } = await openSite(browser, viewport);
    await toPrompt(page);
    await press(page, SCHOOL_SCREENS[1].keys);
    await SCHOOL_SCREENS[1].wait(page);
    const low = await page.$$eval('#keys button, #quit, #steps summary, #steps li button, #step-caption button', (all) =>
      all.map((e) => [e.textContent.slice(0, 20), e.getBoundingClientRect().height]).filter(([, height]) => height < 48),
    );
    assert.deepEqual(low, [], `${viewport.width}x${viewport.height}`);
    await page.close();
  }
});

test('a phone: the box pans with a finger to what it cannot show', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const { page } = await openSite(browser, PORTRAIT);
  await toPrompt(page);
  const box = await (await page.$('#terminal')).boundingBox();
  const y = box.y + box.height / 2;
  await page.touchscreen.touchStart(box.x + box.width - 20, y);
  for (let x = box.x + box.width - 40; x > box.x + 20; x -= 20) await page.touchscreen.touchMove(x, y);
  await page.touchscreen.touchEnd();
  await page.waitForFunction(() => document.getElementById('terminal').scrollLeft > 100, { timeout: TIMEOUT });
});

// After a division the box follows the cursor to the bottom right, far from
// the first steps' cells: a tapped step must bring its marks into view.
test('a phone: a tapped step shows its marked cells in the box', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const { page } = await openSite(browser, PORTRAIT);
  await toPrompt(page);
  await press(page, ['172:19', 'Enter']);
  await SCHOOL_SCREENS[1].wait(page);
  const count = await page.$$eval('#steps li button', (buttons) => buttons.length);
  // The first step that takes a digit, and the last (the three after it, the
  // stop, the check and the result, mark nothing).
  for (const n of [3, count - 3]) {
    await (await page.$(`#steps li:nth-child(${n}) button`)).tap();
    await page.waitForFunction(() => document.querySelectorAll('.step-mark').length > 0, { timeout: TIMEOUT });
    const outside = await page.evaluate(() => {
      const box = document.getElementById('terminal');
      const frame = box.getBoundingClientRect();
      const left = frame.left + box.clientLeft;
      const top = frame.top + box.clientTop;
      return Array.from(document.querySelectorAll('.step-mark'), (mark) => mark.getBoundingClientRect())
        .filter((r) => r.left < left - 0.5 || r.top < top - 0.5 || r.right > left + box.clientWidth + 0.5 || r.bottom > top + box.clientHeight + 0.5)
        .map((r) => [r.left, r.top, r.right, r.bottom]);
    });
    assert.deepEqual(outside, [], `step ${n}: marks outside the box's shown part`);
  }
});

test('a tap or a click anywhere gives the terminal the keys, none lost', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  for (const [viewport, places] of [
    [
      PORTRAIT,
      (hint) => [
        ['the background', 195, 800],
        ['the hint line', hint.x + hint.width / 2, hint.y + hint.height / 2],
        ['the margin', 2, 300],
      ],
    ],
    // Where a phone on its side takes the focus to nothing with no click.
    [LANDSCAPE, () => [['the margin under the box', 422, 385]]],
  ]) {
    const { page } = await openSite(browser, viewport);
    await toPrompt(page);
    // A tap has settled with its click, or with the focus given back after
    // the browser took it.
    await page.evaluate(() => {
      window.settled = 0;
      document.addEventListener('click', () => window.settled++, true);
      document.addEventListener('focusout', (event) => (window.lost = !event.relatedTarget), true);
      document.addEventListener(
        'focusin',
        () => {
          if (!window.lost) return;
          window.lost = false;
          window.settled++;
        },
        true,
      );
    });
    const hint = await (await page.$('#focus-hint')).boundingBox();
    let typed = '';
    for (const [where, x, y] of places(hint)) {
      const before = await page.evaluate(() => {
        document.activeElement.blur();
        window.lost = false;
        return window.settled;
      });
      await page.touchscreen.tap(x, y);
      try {
        await page.waitForFunction((n) => window.settled > n, { timeout: TIMEOUT }, before);
      } catch (error) {
        error.message += `: a tap on ${where} left the focus on ${await page.evaluate(() => document.activeElement.tagName)}`;
        throw error;
      }
      assert.ok(
        await page.evaluate(() => document.getElementById('terminal').contains(document.activeElement)),
        `a tap on ${where} left the focus on ${await page.evaluate(() => document.activeElement.tagName)}`,
      );
      typed += '1';
      await page.keyboard.type('1');
      await waitForPrompt(page, typed);
    }
    await page.close();
  }
});

test('a click elsewhere: the keys right after it reach the program', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const { page } = await openSite(browser, PORTRAIT);
  await toPrompt(page);
  // With no time for a timer between the click and the keys.
  await page.evaluate(() => document.activeElement.blur());
  await page.mouse.click(195, 800);
  await page.keyboard.type('23');
  await waitForPrompt(page, '23');
});

// A step or a caption button tapped with the soft keyboard up: the terminal
// keeps the focus, and with it the keyboard; the screen is not dimmed.
test('a phone: a tapped step or caption button leaves the keys with the terminal', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const { page } = await openSite(browser, PORTRAIT);
  await toPrompt(page);
  await press(page, SCHOOL_SCREENS[1].keys);
  await SCHOOL_SCREENS[1].wait(page);
  for (const selector of ['#steps li:nth-child(3) button', '#step-caption button:last-child', '#steps summary']) {
    await (await page.$(selector)).tap();
    assert.ok(
      await page.evaluate(() => document.getElementById('terminal').contains(document.activeElement)),
      `${selector}: the focus went to ${await page.evaluate(() => document.activeElement.tagName)}`,
    );
  }
  // Where the focus went elsewhere all the same, a shown step keeps its contrast.
  await page.evaluate(() => document.activeElement.blur());
  assert.equal(await page.$eval('#terminal', (e) => getComputedStyle(e).opacity), '1');
});

// The box's size and the keys' place on every frame from the start to the
// title's first frame, and the font, for two openings at the same size.
async function framesToTitle(browser, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(() => {
    window.frames_ = [];
    const record = () => {
      const box = document.getElementById('terminal');
      const keys = document.getElementById('keys');
      if (box && keys) {
        const b = box.getBoundingClientRect();
        window.frames_.push(`${b.width}x${b.height}, keys at ${keys.getBoundingClientRect().top}`);
      }
      const times = window.longdivTest && window.longdivTest.times;
      if (!times || times.firstFrame === null) requestAnimationFrame(record);
      else requestAnimationFrame(() => window.frames_.push('title'));
    };
    requestAnimationFrame(record);
  });
  await page.goto('file://' + path.join(site, 'index.html'), { waitUntil: 'load' });
  await page.waitForFunction(() => window.frames_.at(-1) === 'title', { timeout: TIMEOUT });
  const frames = await page.evaluate(() => window.frames_);
  const font = await page.evaluate(() => window.longdivTest.term.options.fontSize);
  await page.close();
  return { frames: frames.slice(0, -1), font };
}

test('the box has its final size before the first frame, the same each time', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  for (const viewport of [PORTRAIT, LANDSCAPE, DESKTOP]) {
    const where = `${viewport.width}x${viewport.height}`;
    const first = await framesToTitle(browser, viewport);
    assert.ok(first.frames.length > 0, where);
    assert.deepEqual(new Set(first.frames).size, 1, `${where}: ${first.frames.join('; ')}`);
    const second = await framesToTitle(browser, viewport);
    assert.deepEqual([second.font, second.frames[0]], [first.font, first.frames[0]], where);
  }
});

// Nothing moves as the page opens, up to the prompt; the seven keys stand in
// one row on a narrow phone; the sharing buttons stay where they were, under
// the steps, when a division comes.
test('the layout holds: no shift while opening, the keys in a row, the sharing buttons in place', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  for (const [where, viewport] of [
    ['a laptop', { width: 1280, height: 800 }],
    ['a projector', { width: 1920, height: 1080 }],
    ['a small phone upright', phone(360, 640)],
    ['a phone upright', PORTRAIT],
    ['a small phone on its side', phone(640, 360)],
  ]) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(() => {
      window.shifts = [];
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
          window.shifts.push(entry.sources.map((s) => `${s.node && s.node.id} ${s.previousRect.y}->${s.currentRect.y}`).join(', '));
        }
      }).observe({ type: 'layout-shift', buffered: true });
    });
    await page.goto('file://' + path.join(site, 'index.html'), { waitUntil: 'load' });
    await waitForPrompt(page);
    assert.deepEqual(await page.evaluate(() => window.shifts), [], `${where}: moved while opening`);
    const keyRows = await page.$$eval('#keys button', (keys) => new Set(keys.map((key) => key.getBoundingClientRect().top)).size);
    if (viewport.width < 560) assert.equal(keyRows, 1, `${where}: the keys in ${keyRows} rows`);
    const share = () =>
      page.evaluate(() => {
        const box = document.getElementById('share').getBoundingClientRect();
        const steps = document.getElementById('steps').getBoundingClientRect();
        return [box.left, box.width, box.top - steps.bottom].map(Math.round);
      });
    const before = await share();
    await press(page, SCHOOL_SCREENS[1].keys);
    await SCHOOL_SCREENS[1].wait(page);
    assert.deepEqual(await share(), before, `${where}: the sharing buttons moved`);
    await page.close();
  }
});

// Practice on a small screen: what rows 23-25 say (a hint, the end) in view
// in full, under the box, while the box keeps the division's cursor.
test('practice on a small screen: the hint and the end rows in view, the division in the box', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  for (const [where, viewport] of [
    ['a small phone upright', phone(360, 640)],
    ['a phone upright', PORTRAIT],
    ['a small phone on its side', phone(640, 360)],
  ]) {
    const { page, problems } = await openSite(browser, viewport);
    await toPrompt(page);
    await (await page.$('#mode')).tap();
    await waitForRow(page, 4, 'is', 'Feladat>>');
    const seen = async (what) => {
      const got = await page.evaluate(() => {
        const words = document.getElementById('practice-words');
        const r = words.getBoundingClientRect();
        const view = window.visualViewport;
        return {
          shown: !words.hidden,
          lines: Array.from(words.children, (line) => line.textContent),
          inView: r.top >= view.offsetTop - 0.5 && r.bottom <= view.offsetTop + view.height + 0.5 && r.right <= view.width + 0.5,
        };
      });
      const own = (await rows(page)).slice(22).map((row) => row.trim()).filter((row) => row !== '');
      assert.deepEqual(got, { shown: true, lines: own, inView: true }, `${where}: ${what}`);
      assert.ok((await layout(page)).cursorInBox, `${where}: ${what}: the cursor is outside the box`);
    };
    const hidden = () => page.$eval('#practice-words', (e) => e.hidden);
    await press(page, ['1,6:3', 'Enter']);
    await waitForRow(page, 23, 'is', 'Hányszor van meg a 3 az 1-ben? Írd be a hányados első jegyét!');
    assert.ok(await hidden(), `${where}: the words with nothing but a question`);
    await press(page, ['2']);
    await waitForRow(page, 24, 'starts', 'Túl nagy');
    await seen('a hint');
    await press(page, ['0']);
    await waitForRow(page, 23, 'starts', 'Szorozz vissza');
    await waitForRow(page, 24, 'is', 'Jó!');
    await seen('the praise');
    await press(page, ['1', 'Enter', ',', '5', '1', 'Enter']);
    await waitForRow(page, 23, 'starts', 'Kész!');
    await seen('the end');
    assert.deepEqual(problems, [], where);
    await page.close();
  }
});
