// Sharing a division: the link's form in node, then in Chromium links opened
// to their worked screens, the Megosztás link that opens the same screen
// again, and the Másolás text, with the clipboard allowed and refused.
'use strict';
const path = require('path');
const test = require('node:test');
const assert = require('node:assert/strict');
const { pathToFileURL } = require('url');
const { root, page: sitePage } = require('./paths');
const { launch } = require('./browser_session');
const { rows, waitForRow, waitForPrompt, waitForTitle, TIMEOUT } = require('./screen');
const { parseLink, refusalOf, linkFor, keysFor } = require(path.join(root, 'web', 'page', 'link.js'));
const { textOf } = require(path.join(root, 'web', 'page', 'share.js'));

const PAGE = pathToFileURL(sitePage).href;

test('a link names the line and the places; the keys are those a pupil types', () => {
  const cases = [
    { hash: '#172:19', line: '172:19', sign: ':', places: 15, keys: '172:19\r' },
    { hash: '#172:19&t=2', line: '172:19', sign: ':', places: 2, keys: 't\r2\r172:19\r' },
    { hash: '#12,6:7&t=3', line: '12,6:7', sign: ':', places: 3, keys: 't\r3\r12,6:7\r' },
    { hash: '#172/19', line: '172/19', sign: '/', places: 15, keys: ':\r/172/19\r' },
    { hash: '#1:2%5C3', line: '1:2\\3', sign: '\\', places: 15, keys: ':\r\\1:2\\3\r' },
    { hash: '#%C3%A1%20%26=5:3&t=1', line: 'á &=5:3', sign: ':', places: 1, keys: 't\r1\rá &=5:3\r' },
    // 15 places is the program's own; a t the dialog refuses is left out.
    { hash: '#172:19&t=15', line: '172:19', sign: ':', places: 15, keys: '172:19\r' },
    { hash: '#172:19&t=16', line: '172:19', sign: ':', places: 15, keys: '172:19\r' },
  ];
  for (const { hash, keys, ...division } of cases) {
    const parsed = parseLink(hash);
    assert.deepEqual(parsed, division, hash);
    assert.equal(keysFor(parsed), keys, hash);
    assert.deepEqual(parseLink(linkFor(parsed)), parsed, `${hash} made again`);
  }
  assert.equal(linkFor({ line: '172/19', places: 2 }), '#172/19&t=2');
  assert.equal(linkFor({ line: 'a&b 1:2', places: 15 }), '#a%26b%201:2');
  // No division the prompt would take, or keys that would do more than one.
  const refused = ['', '#', '#172', '#:5', '#t:5', '#T5:3', '#%ZZ:3', '#172:19%0D', '#1%0A:3', '#' + '1'.repeat(70) + ':19'];
  for (const hash of refused) assert.equal(parseLink(hash), null, hash);
  // The longest line that the prompt's row shows whole.
  assert.equal(parseLink('#' + '1'.repeat(69) + ':19').line.length, 72);
});

test('a link of no division is named in its notice; a link of one, or none, has none', () => {
  const none = 'A hivatkozásban nincs kiszámítható osztás: ';
  const long = (length) => `A hivatkozásban túl hosszú az osztás: ${length} karakter, a sorba legfeljebb 72 fér.`;
  for (const [hash, want] of [
    ['#abc', none + 'abc'],
    ['#%FF', none + '%FF'],
    ['#:7', none + ':7'],
    ['#t', none + 't'],
    ['#172:19%0D', none + '172:19?'],
    ['#&t=2', none + '&t=2'],
    ['#' + 'x'.repeat(50), none + 'x'.repeat(40) + '…'],
    ['#' + '1'.repeat(5000) + ':19', long(5003)],
    ['#' + '1'.repeat(119) + ':19', long(122)],
    ['#%C3%A1' + '1'.repeat(70) + ':3', long(73)],
    ['', null],
    ['#', null],
    ['#172:19&t=2', null],
  ]) {
    assert.equal(refusalOf(hash), want, hash.slice(0, 20));
  }
});

test('the copied text: the rows in use, trailing blanks cut, then the steps numbered', () => {
  const steps = [{ text: 'Első.' }, { text: 'Második.' }];
  assert.equal(textOf(['172:19=9  ', ' 12', '', '', ''], steps), '172:19=9\n 12\n\n1. Első.\n2. Második.\n');
});

async function open(browser, hash) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 720 });
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  await page.goto(PAGE + hash, { waitUntil: 'load' });
  return { page, problems };
}

async function finished(page) {
  await waitForRow(page, 24, 'ends', 'A folytatáshoz nyomj meg 1 billentyut!');
  return (await rows(page))[0];
}

test('a shared link opens the page with its division worked out after the title', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const cases = [
    { hash: '#172:19', first: '172:19=9,052631578947368' },
    { hash: '#172:19&t=2', first: '172:19=9,05' },
    { hash: '#12,6:7&t=3', starts: '12,6:7=' },
    { hash: '#172%2F19&t=1', first: '172/19=9,0' },
    { hash: '#1000%5C7', first: '1000\\7=142,857142857142857' },
  ];
  await Promise.all(
    cases.map(async ({ hash, first, starts }) => {
      const { page, problems } = await open(browser, hash);
      await waitForTitle(page);
      const row = await finished(page);
      if (first) assert.equal(row, first, hash);
      else assert.ok(row.startsWith(starts), `${hash}: ${row}`);
      // Then the page goes on as ever.
      await page.keyboard.press('x');
      await waitForPrompt(page);
      assert.deepEqual(problems, [], hash);
    }),
  );

  await t.test('a link of no division opens the prompt with a notice that names it, heard once', async () => {
    await Promise.all(
      ['#172:19%0D%0D', '#abc', '#' + '1'.repeat(119) + ':19'].map(async (hash) => {
        const { page, problems } = await open(browser, hash);
        const notice = refusalOf(hash);
        await waitForPrompt(page);
        await page.waitForFunction((want) => document.getElementById('reader').textContent.startsWith(want), { timeout: TIMEOUT }, notice);
        const heard = await page.$eval('#reader', (e) => e.textContent);
        assert.equal(heard.split(notice).length, 2, heard);
        assert.match(heard, /Osztás>>$/);
        assert.equal(await page.$eval('#share .link-notice', (e) => e.textContent), notice);
        // The keys would have come with the prompt's first wait.
        await new Promise((resolve) => setTimeout(resolve, 300));
        await waitForPrompt(page);
        // A division shown: the notice has done its work.
        await page.keyboard.type('1:8');
        await page.keyboard.press('Enter');
        await finished(page);
        assert.equal(await page.$eval('#share .link-notice', (e) => e.textContent), '');
        assert.deepEqual(problems, [], hash.slice(0, 20));
        await page.close();
      }),
    );
  });
});

// The clipboard as the test sets it: 'allowed' records the text, 'refused'
// rejects, and the copy command copies or not.
async function clipboard(page, api, command) {
  await page.evaluate(
    (allowed, copies) => {
      window.copied = [];
      Object.defineProperty(navigator, 'clipboard', {
        configurable: true,
        value: {
          writeText: (text) => (allowed ? (window.copied.push(text), Promise.resolve()) : Promise.reject(new Error('no'))),
        },
      });
      document.execCommand = (name) => {
        if (copies) window.copied.push(document.activeElement.value);
        return copies && name === 'copy';
      };
    },
    api === 'allowed',
    command,
  );
}

test('Megosztás and Másolás, with the clipboard allowed and refused', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const { page, problems } = await open(browser, '');
  await waitForPrompt(page);
  const disabled = () => page.$$eval('#share button', (buttons) => buttons.map((b) => b.disabled));
  assert.deepEqual(await disabled(), [true, true]);
  // The sign / and 2 places, chosen through the dialogs.
  await page.keyboard.type(':');
  await page.keyboard.press('Enter');
  await page.keyboard.type('/');
  for (const line of ['t', '2', '172/19']) {
    await page.keyboard.type(line);
    await page.keyboard.press('Enter');
  }
  assert.equal(await finished(page), '172/19=9,05');
  assert.deepEqual(await disabled(), [false, false]);

  let link;
  await t.test('Megosztás copies the link, which opens the same division', async () => {
    await clipboard(page, 'allowed', false);
    await page.click('#share ::-p-text(Megosztás)');
    await page.waitForFunction(() => window.copied.length === 1, { timeout: TIMEOUT });
    [link] = await page.evaluate(() => window.copied);
    assert.equal(link, PAGE + '#172/19&t=2');
    assert.equal(await page.$eval('#share [role=status]', (e) => e.textContent), 'A hivatkozás a vágólapra került.');
    const opened = await open(browser, new URL(link).hash);
    assert.equal(await finished(opened.page), '172/19=9,05');
    assert.deepEqual(opened.problems, []);
    await opened.page.close();
    // A page behind another draws no frames.
    await page.bringToFront();
  });

  await t.test('Másolás copies the rows and the steps, also where only the copy command works', async () => {
    const screen = (await rows(page)).slice(0, 24).join('\n');
    const steps = await page.$$eval('#steps li button', (buttons) => buttons.map((b) => b.textContent));
    for (const api of ['allowed', 'refused']) {
      await clipboard(page, api, true);
      await page.click('#share ::-p-text(Másolás)');
      await page.waitForFunction(() => window.copied.length === 1, { timeout: TIMEOUT });
      const [text] = await page.evaluate(() => window.copied);
      assert.equal(text, screen + '\n\n' + steps.map((s, i) => `${i + 1}. ${s}`).join('\n') + '\n', api);
      // The keyboard is the terminal's again.
      assert.ok(await page.evaluate(() => document.getElementById('terminal').contains(document.activeElement)));
    }
  });

  await t.test('where the browser copies nothing, the text is shown selected to copy by hand', async () => {
    await clipboard(page, 'refused', false);
    await page.click('#share ::-p-text(Megosztás)');
    await page.waitForSelector('#share textarea:not([hidden])', { timeout: TIMEOUT });
    const shown = await page.$eval('#share textarea', (area) => ({
      value: area.value,
      selected: area.value.slice(area.selectionStart, area.selectionEnd),
      focused: document.activeElement === area,
    }));
    assert.deepEqual(shown, { value: link, selected: link, focused: true });
    assert.match(await page.$eval('#share [role=status]', (e) => e.textContent), /nem engedi a vágólapot/);
  });

  await t.test('a key takes the division off the screen, and the buttons with it', async () => {
    await page.focus('#terminal textarea');
    await page.keyboard.press('x');
    await waitForPrompt(page);
    assert.deepEqual(await disabled(), [true, true]);
    assert.ok(await page.$eval('#share textarea', (area) => area.hidden));
  });

  await t.test('nothing went wrong on the way', () => {
    assert.deepEqual(problems, []);
  });
});
