// Reading aloud: the words a text is heard as, its sentences, and practice's
// rows.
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
    ['Kész! 5 lépésből 4 elsőre sikerült. Nyomjon meg egy billentyűt!', ['Kész!', '5 lépésből 4 elsőre sikerült.', 'Nyomjon meg egy billentyűt!']],
    ['Hányszor van meg a 19 a 172-ben? Írja be!', ['Hányszor van meg a 19 a 172-ben?', 'Írja be!']],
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
const ASK_DIGIT = 'Írja be a hányados következő jegyét!';
const ASK_REMAINDER = 'Írja be a maradékot, és nyomja meg az Entert!';
const HINT = ['Nem jó. Visszaszorzunk: 9-szer 19 az 171; mennyi', '172 - 171?'];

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
      practice(['Kész! 2 lépésből 1 elsőre sikerült.', '172:19 = 9 (maradék: 1).', 'Ellenőrzés: 9 × 19 + 1 = 172.']),
      cursorRow,
      'Kész! 2 lépésből 1 elsőre sikerült.\n172:19 = 9 (maradék: 1). Ellenőrzés: 9 × 19 + 1 = 172.',
    ]),
    ['the prompt after it: nothing', practice(['Kész!']), practice([], 'Gyakorlás: Ön végzi el az osztást'), 3, ''],
  ]) {
    assert.equal(practiceText(before, rows, cursorRow), heard, name);
  }
});
