// The calculator's WebAssembly module in node, on @xterm/headless: the same
// screens as at a terminal, from the keys that xterm.js hands over.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { HeadlessSession } = require('./headless_session');

const PROMPT = [
  'Addja meg a kiszámítandó osztást! pl. "172:19"',
  'Kiléphet ha nem ír be semmit!',
  'Osztás>>',
];
const WARNING = 'A nullával való osztás értelmetlen!';
const DONE = ' '.repeat(33) + 'Kész vagyok!';
const PRESS_KEY = ' '.repeat(20) + 'A folytatáshoz nyomj meg 1 billentyut!';
const ESC = '\x1b';

function assertPrompt(session, typed = '', sign = ':') {
  const first = PROMPT[0].replace('172:19', `172${sign}19`);
  assert.deepEqual(session.screen().slice(0, 3), [first, PROMPT[1], PROMPT[2] + typed]);
  assert.deepEqual(session.cursor(), { column: 9 + typed.length, row: 3 });
}

function assertBlankFrom(session, first) {
  assert.deepEqual(session.screen().slice(first - 1), new Array(26 - first).fill(''));
}

test('the title stands for its pause, then the prompt, without the keys typed meanwhile', async () => {
  const session = await HeadlessSession.start({ typedInPauses: [['9', ':', '3', '\r']] });
  const title = session.screensAtPauses[0];
  assert.match(title[0], /^╔═+╗$/);
  assert.ok(title.some((row) => row.includes('Ardenvostil')), title.join('\n'));
  assert.deepEqual(session.calls[0], ['pause', 3000]);
  assertPrompt(session);
  assertBlankFrom(session, 4);
  assert.deepEqual(session.foregrounds(1, 1, PROMPT[0].length), ['default']);
});

test('172:19 is worked out, and any key brings the prompt back', async () => {
  const session = await HeadlessSession.start();
  await session.type('1', '7', '2', ':', '1', '9', '\r');
  assert.equal(session.row(1), '172:19=9,052631578947368');
  assert.equal(session.row(2), '  10');
  assert.equal(session.row(17), ' '.repeat(26) + '8');
  assert.equal(session.row(23), DONE);
  assert.equal(session.row(24), PRESS_KEY);
  await session.type('x');
  assertPrompt(session);
  assertBlankFrom(session, 4);
});

test('Alt with any key, or Esc and it, ends the wait for a key', async () => {
  for (const chunk of [`${ESC}-`, `${ESC}/`, `${ESC} `, `${ESC}é`, `${ESC}${ESC}[A`]) {
    const session = await HeadlessSession.start();
    await session.type('1:8\r');
    assert.equal(session.row(24), PRESS_KEY);
    await session.type(chunk);
    assert.deepEqual(session.screen().slice(0, 2), PROMPT.slice(0, 2), JSON.stringify(chunk));
  }
});

test('a divisor that is no number brings the red warning, the tone, then the prompt', async () => {
  const session = await HeadlessSession.start();
  session.calls = [];
  await session.type('a', 'b', 'c', '\r');
  assert.deepEqual(session.calls, [
    ['tone', 500],
    ['pause', 500],
    ['tone', 0],
    ['pause', 1000],
  ]);
  const warned = session.screensAtPauses[1];
  assert.equal(warned[9], ' '.repeat(24) + WARNING);
  assert.equal(warned[2], 'Osztás>>abc');
  assertPrompt(session);
  assert.equal(session.row(10), '');
  // The warning sets light grey back: the terminal's own foreground.
  assert.deepEqual(session.foregrounds(1, 1, PROMPT[0].length), ['default']);
});

test('the warning shows in light red', async () => {
  const session = await HeadlessSession.start();
  // Stop in the warning's first pause, with its cells on screen.
  let colours = null;
  const pause = session.pause.bind(session);
  session.pause = async (ms) => {
    await pause(ms);
    if (ms === 500) colours = session.foregrounds(25, 10, WARNING.length);
  };
  await session.type('1', ':', '0', '\r');
  assert.deepEqual(colours, [9]);
});

test('a pasted line is a run of keys', async () => {
  const session = await HeadlessSession.start();
  await session.type('1:8\r');
  assert.equal(session.row(1), '1:8=0,125');
  assert.equal(session.row(24), PRESS_KEY);
});

const lineCases = [
  { name: 'Esc alone in its chunk erases the line at once', chunks: ['1', '2', ESC, '3'], line: '3' },
  { name: 'an arrow key in one chunk leaves nothing behind', chunks: ['1', `${ESC}[D`, '2'], line: '12' },
  { name: 'Esc in a paste starts a sequence, as at a terminal', chunks: [`1${ESC}[C2`], line: '12' },
  { name: 'Alt with punctuation or a cursor key types nothing', chunks: ['1', `${ESC}-`, `${ESC}[`, `${ESC}${ESC}[A`, '2'], line: '12' },
  { name: 'Esc and a key with no Alt code erases the line, then types the key', chunks: ['1', `${ESC}:`], line: ':' },
  { name: 'Backspace (DEL) erases a character', chunks: ['1', '2', '\x7f'], line: '1' },
  { name: 'Ctrl-D brings back one erased character', chunks: ['a', 'b', 'c', '\x7f', '\x7f', '\x04'], line: 'ab' },
  { name: 'Ctrl-F brings back all erased characters', chunks: ['a', 'b', 'c', ESC, '\x06'], line: 'abc' },
  { name: 'a character outside code page 852 is ignored', chunks: ['1', '€', 'é'], line: '1é' },
];
for (const { name, chunks, line } of lineCases) {
  test(`at the prompt: ${name}`, async () => {
    const session = await HeadlessSession.start();
    await session.type(...chunks);
    assertPrompt(session, line);
  });
}

test('Ctrl-F brings back the rest of the line entered last', async () => {
  const session = await HeadlessSession.start();
  await session.type('7:7\r', 'x', '\x06');
  assertPrompt(session, '7:7');
});

test('the decimal-places dialog sets the places of the next division', async () => {
  const session = await HeadlessSession.start();
  await session.type('t', '\r');
  assert.deepEqual(session.screen().slice(0, 3), [
    'Addja meg, hogy hány tizedesjegyig számoljak!',
    'Jelenleg 15 tizedes jegyig számolok!',
    '1..15>>',
  ]);
  await session.type('2', '\r');
  assertPrompt(session);
  await session.type('172:19\r');
  assert.equal(session.row(1), '172:19=9,05');
});

test('the sign dialog takes one key, and the division follows the new sign', async () => {
  const session = await HeadlessSession.start();
  await session.type(':', '\r');
  assert.deepEqual(session.screen().slice(0, 4), [
    'Addja meg, azt a karaktert amely a számolásnál az osztás jel lesz!',
    'Lehet: " : / \\ "',
    'Jelenleg a(z) ":" van beállítva.',
    '>>',
  ]);
  await session.type('/');
  assertPrompt(session, '', '/');
  await session.type('1/8\r');
  assert.equal(session.row(1), '1/8=0,125');
});

test('Ctrl-C is Ctrl-Break: ^C, the tone off, and the program ends with 255', async () => {
  const session = await HeadlessSession.start();
  await session.type('1', '2', '\x03');
  assert.equal(session.endCode, 255);
  assert.equal(session.row(3), 'Osztás>>12^C');
  assert.deepEqual(session.calls.at(-1), ['tone', 0]);
});

test('Ctrl-C behind more typed-ahead lines than the queue holds ends the program at once', async () => {
  const session = await HeadlessSession.start();
  const pausesBefore = session.calls.filter(([kind]) => kind === 'pause').length;
  await session.type('1:0\r'.repeat(300) + '\x03');
  assert.equal(session.endCode, 255);
  // No warning waits out its pause first.
  assert.equal(session.calls.filter(([kind]) => kind === 'pause').length, pausesBefore);
});

test('an empty line ends the program with 0, and the screen stays', async () => {
  const session = await HeadlessSession.start();
  await session.type('\r');
  assert.equal(session.endCode, 0);
  assert.deepEqual(session.screen().slice(0, 3), PROMPT);
});
