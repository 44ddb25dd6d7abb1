// Reading aloud: the words a text is heard as, its sentences, and practice's
// rows in node; then the page in Chromium with a stand-in for the browser's
// speech synthesis, which records what it is asked to say.
'use strict';
const path = require('path');
const test = require('node:test');
const assert = require('node:assert/strict');
const { root } = require('./paths');

const { wordsOf, sentencesOf, stepText, practiceText } = require(path.join(root, 'web', 'page', 'speech.js'));

test('a sign between two numbers is heard as a word, and only there', () => {
  for (const [text, heard] of [
    ['172:19=9,052631578947368', '172 osztva 19 egyenlő 9,052631578947368'],
    ['Feladat: 172/19. Becslés: a 19 helyett 20-szal', 'Feladat: 172 osztva 19. Becslés: a 19 helyett 20-szal'],
    ['172\\19', '172 osztva 19'],
    ['Ellenőrzés: 0,5 × 3 + 0,1 = 1,6.', 'Ellenőrzés: 0,5 szorozva 3 meg 0,1 egyenlő 1,6.'],
    ['mennyi 172 - 171?', 'mennyi 172 mínusz 171?'],
    ['74-46=28', '74 mínusz 46 egyenlő 28'],
    // A minus before a number is the number's own.
    ['Feladat: -5:3.', 'Feladat: -5 osztva 3.'],
    ['5:-3', '5 osztva -3'],
    ['7 - -3', '7 mínusz -3'],
    // A suffix's hyphen, and a colon that ends a clause, even after a number.
    ['9-szer 19 az 171, 172-ig 1', '9-szer 19 az 171, 172-ig 1'],
    ['az első részosztandó a 17: ebben 3 megvan', 'az első részosztandó a 17: ebben 3 megvan'],
    ['3. lépés a 37-ből: Ellenőrzés: 9 × 19 + 1 = 172.', '3. lépés a 37-ből: Ellenőrzés: 9 szorozva 19 meg 1 egyenlő 172.'],
    // Signs beside words stay for the voice to read as it reads them.
    ['mert 1 egész = 10 tized', 'mert 1 egész = 10 tized'],
  ]) {
    assert.equal(wordsOf(text), heard, text);
  }
});

test('a text is cut into sentences, but not at an ordinal or a cut quotient', () => {
  for (const [text, sentences] of [
    ['Jó. Az 1-ben a 3 nincs meg.', ['Jó.', 'Az 1-ben a 3 nincs meg.']],
    ['Kész! 5 lépésből 4 sikerült elsőre. Nyomj meg egy billentyűt!', ['Kész!', '5 lépésből 4 sikerült elsőre.', 'Nyomj meg egy billentyűt!']],
    ['Hányszor van meg a 19 a 172-ben? Írd be!', ['Hányszor van meg a 19 a 172-ben?', 'Írd be!']],
    ['3. lépés a 37-ből: a hányados 2. jegye 0.', ['3. lépés a 37-ből: a hányados 2. jegye 0.']],
    ['Eredmény: 1:3=0,33... (2 tizedesjegyig, kerekítés nélkül).', ['Eredmény: 1:3=0,33... (2 tizedesjegyig, kerekítés nélkül).']],
    ['172:19 = 9 (maradék: 1).\nEllenőrzés: 9 × 19 + 1 = 172.\n', ['172:19 = 9 (maradék: 1).', 'Ellenőrzés: 9 × 19 + 1 = 172.']],
  ]) {
    assert.deepEqual(sentencesOf(text), sentences, text);
  }
});

test('a step is told with its place, its count with the right article and ending', () => {
  for (const [index, count, heard] of [
    [2, 37, '3. lépés a 37-ből: X'],
    [0, 3, '1. lépés a 3-ból: X'],
    [0, 5, '1. lépés az 5-ből: X'],
    [0, 1, '1. lépés az 1-ből: X'],
    [9, 10, '10. lépés a 10-ből: X'],
    [0, 20, '1. lépés a 20-ból: X'],
    [0, 50, '1. lépés az 50-ből: X'],
    [0, 100, '1. lépés a 100-ból: X'],
    [0, 1000, '1. lépés az 1000-ből: X'],
    [0, 16, '1. lépés a 16-ból: X'],
  ]) {
    assert.equal(stepText(index, count, 'X'), heard);
  }
});

// A practice screen from its own rows: [row 23, row 24, row 25].
const practice = (own, top = '172:19=9') =>
  Array.from({ length: 25 }, (_, y) => (y === 0 ? top : y >= 22 ? own[y - 22] || '' : ''));
const ASK_DIGIT = 'Hányszor van meg a 19 a 172-ben? Írd be a hányados első jegyét!';
const ASK_REMAINDER = 'Szorozz vissza, vonj ki, írd be a maradékot, és nyomj Entert!';
const HINT = ['Nem jó. Szorozz vissza: 9 × 19 = 171; mennyi', '172 - 171?'];

test('practice is heard by its question, its hint and its end, each once', () => {
  for (const [name, before, rows, cursorRow, heard] of [
    ['the first question', practice([], '172:19='), practice([ASK_DIGIT], '172:19='), 0, ASK_DIGIT],
    ['a hint under the same question, its two rows as one', practice([ASK_REMAINDER]), practice([ASK_REMAINDER, ...HINT]), 1, HINT.join(' ')],
    ['a digit typed, nothing of practice new', practice([ASK_REMAINDER, ...HINT]), practice([ASK_REMAINDER, ...HINT], '172:19=9 1'), 1, ''],
    ['the hint cleared: not news', practice([ASK_REMAINDER, ...HINT]), practice([ASK_REMAINDER]), 1, ''],
    ['what the answer got, then the next question', practice([ASK_DIGIT]), practice([ASK_REMAINDER, 'Jó!']), 1, `Jó!\n${ASK_REMAINDER}`],
    ...[22, 24].map((cursorRow) => [
      `the end, in its order, as the cursor waits on row ${cursorRow + 1}`,
      practice([ASK_REMAINDER]),
      practice(['Kész! 2 lépésből 1 sikerült elsőre.', '172:19 = 9 (maradék: 1).', 'Ellenőrzés: 9 × 19 + 1 = 172.']),
      cursorRow,
      'Kész! 2 lépésből 1 sikerült elsőre.\n172:19 = 9 (maradék: 1). Ellenőrzés: 9 × 19 + 1 = 172.',
    ]),
    ['the prompt after it: nothing', practice(['Kész!']), practice([], 'Gyakorlás: Ön végzi el az osztást'), 3, ''],
  ]) {
    assert.equal(practiceText(before, rows, cursorRow), heard, name);
  }
});

const { launch, openSite } = require('./browser_session');
const { TIMEOUT, waitForRow, waitForPrompt, assertAccessible } = require('./screen');

const HUNGARIAN = { name: 'Magyar', lang: 'hu-HU', default: false };
const ENGLISH = { name: 'English', lang: 'en-US', default: true };

// The browser's speech synthesis replaced before the page's scripts run: it
// has the voices given, sends voiceschanged only if told to, and logs each
// cancel() and each utterance's text, language and voice.
function standIn(voices, voicesChanged) {
  return (page) =>
    page.evaluateOnNewDocument(
      (list, changed) => {
        const log = [];
        window.speechLog = log;
        const listeners = [];
        const synth = {
          getVoices: () => list.map((voice) => ({ ...voice })),
          speak: (utterance) => log.push({ text: utterance.text, lang: utterance.lang, voice: utterance.voice && utterance.voice.name }),
          cancel: () => log.push('cancel'),
          addEventListener: (type, listener) => type === 'voiceschanged' && listeners.push(listener),
          removeEventListener() {},
        };
        Object.defineProperty(window, 'speechSynthesis', { value: synth, configurable: true });
        window.SpeechSynthesisUtterance = class {
          constructor(text) {
            this.text = text;
            this.lang = '';
            this.voice = null;
          }
        };
        if (changed) setTimeout(() => listeners.forEach((listener) => listener(new Event('voiceschanged'))), 100);
      },
      voices,
      voicesChanged,
    );
}

const spoken = (page) => page.evaluate(() => window.speechLog.slice());
const forget = (page) => page.evaluate(() => window.speechLog.splice(0));
// What was said since the log was last emptied, once it has come.
async function heard(page, count) {
  await page.waitForFunction((n) => window.speechLog.filter((entry) => entry !== 'cancel').length >= n, { timeout: TIMEOUT }, count);
  return spoken(page);
}
const onPrompt = () => window.longdivTest.term.buffer.active.getLine(3).translateToString(true).startsWith('Feladat>>');
const sentences = (log) => log.filter((entry) => entry !== 'cancel').map((entry) => entry.text);
const switchState = (page) =>
  page.$eval('#speech-switch', (control) => ({
    checked: control.checked,
    disabled: control.disabled,
    note: document.getElementById('speech-note').textContent,
  }));

test('Felolvasás reads the chosen step and practice aloud in a Hungarian voice', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const { page, problems } = await openSite(browser, undefined, standIn([ENGLISH, HUNGARIAN], true));
  await waitForPrompt(page);

  await t.test('off at first: a chosen step is not spoken', async () => {
    assert.deepEqual(await switchState(page), { checked: false, disabled: false, note: '' });
    await page.keyboard.type('172:19');
    await page.keyboard.press('Enter');
    await waitForRow(page, 24, 'ends', 'A folytatáshoz nyomj meg 1 billentyut!');
    await page.click('#steps li:nth-child(1) button');
    assert.deepEqual(await spoken(page), []);
  });

  await t.test('on: it says so, then each chosen step with its place, sentence by sentence, a new one cutting the old', async () => {
    await page.click('#speech-switch');
    assert.deepEqual(await spoken(page), ['cancel', { text: 'Felolvasás bekapcsolva.', lang: 'hu-HU', voice: 'Magyar' }]);
    await forget(page);
    await page.click('#steps li:nth-child(3) button');
    const log = await heard(page, 4);
    assert.equal(log[0], 'cancel');
    assert.deepEqual(sentences(log), [
      '3. lépés az 52-ből: Hányszor van meg a 19 a 172-ben?',
      'Becslés: a 19 helyett 20-szal számolunk, és a 172-ben a 20 megvan 8-szor.',
      'Próba: 8 szorozva 19 egyenlő 152, 172 mínusz 152 egyenlő 20, ez nem kisebb a 19-nél: eggyel nagyobb jegy kell.',
      'A hányados első jegye 9.',
    ]);
    assert.deepEqual(new Set(log.slice(1).map((entry) => `${entry.lang} ${entry.voice}`)), new Set(['hu-HU Magyar']));

    await forget(page);
    await page.click('#step-caption button:last-child'); // Következő
    const next = await heard(page, 2);
    assert.equal(next[0], 'cancel');
    assert.deepEqual(sentences(next), [
      '4. lépés az 52-ből: Visszaszorzunk: 9-szer 9 az 81, 82-ig 1, marad 8; 9-szer 1 az 9, meg 8 az 17, 17-ig 0.',
      'A maradék 1.',
    ]);
    await assertAccessible(page, 'the Felolvasás switch on');
  });

  await t.test('the switch is kept across a reload', async () => {
    await page.reload({ waitUntil: 'load' });
    await waitForPrompt(page);
    assert.deepEqual(await switchState(page), { checked: true, disabled: false, note: '' });
  });

  await t.test('practice: the question, the hint and the end, none of the screen besides', async () => {
    await page.click('#mode');
    await waitForRow(page, 4, 'is', 'Feladat>>');
    await forget(page);
    await page.keyboard.type('1,6:3');
    await page.keyboard.press('Enter');
    assert.deepEqual(sentences(await heard(page, 2)), ['Hányszor van meg a 3 az 1-ben?', 'Írd be a hányados első jegyét!']);
    await forget(page);
    // A right digit: the praise, then the next question.
    await page.keyboard.type('0');
    assert.deepEqual(sentences(await heard(page, 2)), ['Jó!', 'Szorozz vissza, vonj ki, írd be a maradékot, és nyomj Entert!']);
    await forget(page);
    // A digit of a remainder typed is nothing of practice's; a wrong one, its hint.
    await page.keyboard.type('2');
    await waitForRow(page, 2, 'is', '2');
    assert.deepEqual(await spoken(page), []);
    await page.keyboard.press('Enter');
    await waitForRow(page, 24, 'starts', 'A maradék nem lehet');
    const hint = await heard(page, 1);
    assert.equal(hint[0], 'cancel');
    assert.deepEqual(sentences(hint), ['A maradék nem lehet nagyobb a részosztandónál, az 1-nél!']);
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    await page.click('#keys button[data-key=","]');
    await forget(page);
    await page.keyboard.type('5');
    // The praise stands on its row from the comma on: only the question is new.
    assert.deepEqual(sentences(await heard(page, 1)), ['Szorozz vissza, vonj ki, írd be a maradékot, és nyomj Entert!']);
    await forget(page);
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    await waitForRow(page, 23, 'starts', 'Kész!');
    const end = sentences(await heard(page, 4));
    assert.deepEqual(end.slice(0, 2), ['Kész!', '5 lépésből 4 sikerült elsőre.']);
    assert.deepEqual(end.slice(-2), ['1,6 osztva 3 egyenlő 0,5 (maradék: 0,1).', 'Ellenőrzés: 0,5 szorozva 3 meg 0,1 egyenlő 1,6.']);
  });

  await t.test('switched off: what is being spoken stops, and nothing more is', async () => {
    await forget(page);
    await page.click('#speech-switch');
    assert.deepEqual(await spoken(page), ['cancel']);
    // The end's key, and one for what was missed if it is shown: the prompt.
    // (A character: the focus is on the switch, which takes Enter.)
    for (let key = 0; key < 2 && !(await page.evaluate(onPrompt)); key++) {
      await page.keyboard.type('x');
      await page.waitForFunction(() => window.longdivTest.term.buffer.active.getLine(22).translateToString(true) === '', { timeout: TIMEOUT });
    }
    await waitForRow(page, 4, 'is', 'Feladat>>');
    await page.keyboard.type('7:2');
    await page.keyboard.press('Enter');
    await waitForRow(page, 23, 'starts', 'Hányszor van meg');
    assert.deepEqual(await spoken(page), ['cancel']);
  });
  assert.deepEqual(problems, []);
});

test('where the browser has no Hungarian voice, the switch is disabled and says why', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  // Switched on before, on a device that had one.
  const { page, problems } = await openSite(browser, undefined, (page) =>
    standIn([ENGLISH], false)(page).then(() => page.evaluateOnNewDocument(() => localStorage.setItem('longdiv.speech', 'on'))),
  );
  await waitForPrompt(page);
  await page.waitForFunction(() => document.getElementById('speech-switch').disabled, { timeout: TIMEOUT });
  assert.deepEqual(await switchState(page), { checked: false, disabled: true, note: 'Ezen az eszközön nincs magyar hang.' });
  await page.keyboard.type('172:19');
  await page.keyboard.press('Enter');
  await waitForRow(page, 24, 'ends', 'A folytatáshoz nyomj meg 1 billentyut!');
  await page.click('#steps li:nth-child(2) button');
  assert.deepEqual(sentences(await spoken(page)), []);
  await assertAccessible(page, 'the Felolvasás switch without a voice');
  assert.deepEqual(problems, []);
});
