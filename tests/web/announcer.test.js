// What a screen reader is told as the program waits, in node: only what is
// new, a finished division by its result, a warning at once.
'use strict';
const path = require('path');
const test = require('node:test');
const assert = require('node:assert/strict');
const { root } = require('./paths');

const { speechFor } = require(path.join(root, 'web', 'page', 'announcer.js'));

// A screen of 25 rows from a few: {row from 0: text}.
const screen = (rows) => Array.from({ length: 25 }, (_, y) => rows[y] || '');
const PROMPT = screen({
  0: 'Addja meg a kiszámítandó osztást! pl. "172:19"',
  1: 'Kiléphet ha nem ír be semmit!',
  2: 'Osztás>>',
});
const TYPED = screen({ ...PROMPT, 2: 'Osztás>>172:19' });
const DIVISION = screen({
  0: '172:19=9,052631578947368',
  1: '  10',
  22: ' '.repeat(33) + 'Kész vagyok!',
  23: ' '.repeat(20) + 'A folytatáshoz nyomj meg 1 billentyut!',
});
const WARNED = screen({ ...TYPED, 2: 'Osztás>>7:0', 9: '          A nullával való osztás értelmetlen!' });

test('what is said as the program waits', () => {
  for (const [name, before, rows, cursorRows, how, want] of [
    ['the first prompt: all of it', [], PROMPT, [-1, 2], {}, { text: PROMPT.slice(0, 3).join('\n'), urgent: false }],
    ['a line being typed: its echo is enough', PROMPT, TYPED, [2, 2], {}, null],
    [
      'a finished division: the result, and that a key goes on',
      TYPED,
      DIVISION,
      [2, 23],
      { division: true },
      { text: '172:19=9,052631578947368\nA folytatáshoz nyomj meg 1 billentyut!', urgent: false },
    ],
    [
      'a warning: it alone, at once',
      screen({ ...TYPED, 2: 'Osztás>>7:0' }),
      WARNED,
      [2, 9],
      { warning: true },
      { text: 'A nullával való osztás értelmetlen!', urgent: true },
    ],
    ['the same screen again', DIVISION, DIVISION, [23, 23], { division: true }, null],
    [
      'the title: its words, not its frame',
      [],
      screen({ 0: '╔════╗', 1: '║  Írásbeli  osztás ║', 2: '╚════╝' }),
      [-1, 24],
      {},
      { text: 'Írásbeli osztás', urgent: false },
    ],
  ]) {
    assert.deepEqual(speechFor(before, rows, cursorRows, how), want, name);
  }
});

// Practice: the hint, the help and the end are said by the program and also
// written on rows 23-25; each is heard once.
const TASK = screen({ 0: '1,6:3=', 22: 'Írja be a hányados következő jegyét!' });
const HINT = 'Túl nagy: 2-szer 3 az 6, az több, mint 1, és ez egy hosszú mondat, amely a következő sorba is átér.';
const SENTENCE = 'Az 1-ben a 3 nincs meg, így a hányados első jegye 0, a maradék 1.';
const CHECK = 'Ellenőrzés: 0,5 × 3 + 0,1 = 1,6.';

test('practice: each hint, help and end heard once', () => {
  for (const [name, before, rows, said, want] of [
    [
      'a hint, wrapped over two rows',
      TASK,
      screen({ ...TASK, 23: HINT.slice(0, 79), 24: HINT.slice(79) }),
      [HINT],
      [HINT],
    ],
    [
      'the help at a second miss, said by the check and by the steps',
      TASK,
      screen({ ...TASK, 0: '1,6:3=0', 22: 'Írja be a maradékot, és nyomja meg az Entert!', 23: SENTENCE }),
      [SENTENCE, SENTENCE],
      [SENTENCE, '1,6:3=0', 'Írja be a maradékot, és nyomja meg az Entert!'],
    ],
    [
      'the end: the last step, then the end rows; the result and check once',
      TASK,
      screen({ 0: '1,6:3=0,5', 22: 'Kész! 5 lépésből 4 elsőre sikerült.', 23: '1,6:3 = 0,5, maradék 0,1.', 24: CHECK }),
      ['Jó.', 'Megvan a kért tizedesjegy: itt megállunk.', CHECK, 'Eredmény: 1,6:3=0,5.'],
      ['Jó.', 'Megvan a kért tizedesjegy: itt megállunk.', '1,6:3=0,5', 'Kész! 5 lépésből 4 elsőre sikerült.', '1,6:3 = 0,5, maradék 0,1.', CHECK],
    ],
    [
      'a digit of the division that a hint also names is no repeat',
      screen({ 0: '16:3=', 22: 'Írja be a maradékot!' }),
      screen({ 0: '16:3=5', 1: '1', 22: 'Írja be a maradékot!', 23: 'Jó.' }),
      ['Jó. 1'],
      ['Jó. 1', '16:3=5', '1'],
    ],
    ['said with nothing new on the screen', TASK, TASK, ['Jó.', 'Jó.'], ['Jó.']],
  ]) {
    const got = speechFor(before, rows, [22, 22], { said });
    assert.deepEqual(got && got.text.split('\n'), want, name);
  }
});
