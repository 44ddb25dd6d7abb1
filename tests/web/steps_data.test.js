// The pure parts of the page's steps, in node: the program's lines of steps
// read into sentences and cells, and a step's cells drawn as runs.
'use strict';
const path = require('path');
const test = require('node:test');
const assert = require('node:assert/strict');
const { root } = require('./paths');

const { parseSteps } = require(path.join(root, 'web', 'page', 'host.js'));
const { runsOf } = require(path.join(root, 'web', 'page', 'steps-panel.js'));

const bytes = (text) => new TextEncoder().encode(text);

test('the program\'s lines of steps: cells, a tab, the sentence', () => {
  for (const [name, text, want] of [
    ['nothing', '', []],
    ['a sentence with no cells', '\tFeladat: 172:19.\n', [{ text: 'Feladat: 172:19.', cells: [] }]],
    [
      'cells, and UTF-8 in the sentence',
      '8,1 3,2\tA 24-ben a 7 megvan 3-szor, így a hányados következő jegye 3.\n',
      [
        {
          text: 'A 24-ben a 7 megvan 3-szor, így a hányados következő jegye 3.',
          cells: [{ column: 8, row: 1 }, { column: 3, row: 2 }],
        },
      ],
    ],
    [
      'two lines, the last without its line end; doubled blanks and empty lines left out',
      '10,24  11,24\tEgy.\n\n\tKét ő\u0151',
      [
        { text: 'Egy.', cells: [{ column: 10, row: 24 }, { column: 11, row: 24 }] },
        { text: 'Két ő\u0151', cells: [] },
      ],
    ],
    ['a tab inside the sentence stays in it', '\tA\tB\n', [{ text: 'A\tB', cells: [] }]],
  ]) {
    assert.deepEqual(parseSteps(bytes(text)), want, name);
  }
});

test('a step\'s cells as runs of neighbours in a row', () => {
  const cells = (...pairs) => pairs.map(([column, row]) => ({ column, row }));
  for (const [name, given, want] of [
    ['none', [], []],
    ['one cell', cells([5, 3]), [{ column: 5, row: 3, width: 1 }]],
    ['neighbours', cells([5, 3], [6, 3], [7, 3]), [{ column: 5, row: 3, width: 3 }]],
    [
      'a gap splits a row',
      cells([5, 3], [7, 3]),
      [
        { column: 5, row: 3, width: 1 },
        { column: 7, row: 3, width: 1 },
      ],
    ],
    [
      'the same column in two rows',
      cells([8, 1], [8, 2]),
      [
        { column: 8, row: 1, width: 1 },
        { column: 8, row: 2, width: 1 },
      ],
    ],
    [
      'in any order, rows first',
      cells([4, 2], [9, 1], [3, 2], [8, 1]),
      [
        { column: 8, row: 1, width: 2 },
        { column: 3, row: 2, width: 2 },
      ],
    ],
    ['a cell given twice is one', cells([5, 3], [5, 3], [6, 3]), [{ column: 5, row: 3, width: 2 }]],
  ]) {
    assert.deepEqual(runsOf(given), want, name);
  }
});
