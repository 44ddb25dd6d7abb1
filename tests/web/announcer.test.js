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
