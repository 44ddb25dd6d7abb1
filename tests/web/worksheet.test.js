// The worksheet through the program's module, as the page asks for it: the
// same tasks and the same text as the native program gives for a number.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { site, root } = require('./paths');

const { createHost } = require(path.join(root, 'web', 'page', 'host.js'));
const createLongdiv = require(path.join(site, 'longdiv.js'));
const fixtures = path.join(root, 'tests', 'program', 'fixtures');

// The sheet the module hands over, and its exit code.
function worksheet(args) {
  return new Promise((resolve) => {
    let sheet = null;
    const host = createHost({
      write() {},
      sleep: () => Promise.resolve(),
      tone() {},
      worksheet: (given) => {
        sheet = given;
      },
      ended: (code) => resolve({ sheet, code }),
    });
    createLongdiv({ host, arguments: args });
  });
}

test('grade 5, sheet 4817: the tasks every platform gives', async () => {
  const { sheet, code } = await worksheet(['--feladatlap=5', '--sorszam=4817']);
  assert.equal(code, 0);
  const expected = fs.readFileSync(path.join(fixtures, 'worksheet_5_4817.txt'), 'utf8');
  assert.deepEqual(
    sheet.tasks.map((task) => task.line),
    expected.trimEnd().split('\n'),
  );
  assert.equal(sheet.work, 'A maradékot is írd le!');
});

test('the text and the key entries are those of the native program', async () => {
  const { sheet } = await worksheet(['--feladatlap=4', '--sorszam=1', '--db=3']);
  const native = fs.readFileSync(path.join(fixtures, 'worksheet_4_1_3.out'), 'utf8');
  assert.equal(sheet.text, native);
  assert.deepEqual(sheet.tasks[0], {
    line: '9784:4',
    result: '9784:4 = 2446.',
    check: 'Ellenőrzés: 2446 × 4 = 9784.',
    staircase: ['9784:4=2446', '17', ' 18', '  24', '   0'],
    steps: [],
  });
});

test('steps on request, a number drawn where none is given, a bad argument refused', async () => {
  const withSteps = await worksheet(['--feladatlap=6', '--db=2', '--lepesek']);
  assert.equal(withSteps.code, 0);
  assert.ok(withSteps.sheet.number >= 1 && withSteps.sheet.number <= 99999);
  assert.match(withSteps.sheet.tasks[0].steps[0], /^Feladat: /);
  assert.equal((await worksheet(['--feladatlap=7'])).code, 2);
  assert.equal((await worksheet(['--feladatlap=5', '--db=31'])).code, 2);
});
