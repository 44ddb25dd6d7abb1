// The program started before the terminal is open: its calls are kept and
// handed to the page's hooks in order once they are attached, its pause
// starting only then; later calls go straight to the hooks.
'use strict';
const path = require('path');
const test = require('node:test');
const assert = require('node:assert/strict');
const { root } = require('./paths');
const { startEarly } = require(path.join(root, 'web', 'page', 'early-start.js'));

// A host that hands the hooks straight to the program, as createLongdivHost
// does for these calls, and a program that writes, waits, and writes again.
const createHost = (hooks) => hooks;
function program({ host }) {
  host.write('title');
  host.waiting('pause');
  host.sleep(3000).then(() => host.write('prompt'));
}

function recorder() {
  const calls = [];
  const hooks = {};
  for (const name of ['write', 'tone', 'ended', 'waiting', 'steps', 'division', 'say']) {
    hooks[name] = (...args) => calls.push([name, ...args]);
  }
  let wake = null;
  hooks.sleep = (milliseconds) => {
    calls.push(['sleep', milliseconds]);
    return new Promise((resolve) => (wake = resolve));
  };
  return { calls, hooks, wake: () => wake() };
}

test('what the program did before the hooks came is handed over in order, its pause begun only then', async () => {
  const early = startEarly(program, createHost);
  assert.equal(early.failed, false);
  const page = recorder();
  early.attach(page.hooks);
  assert.deepEqual(page.calls, [['write', 'title'], ['waiting', 'pause'], ['sleep', 3000]]);
  page.wake();
  await new Promise((resolve) => setImmediate(resolve));
  assert.deepEqual(page.calls.at(-1), ['write', 'prompt']);
});

test('a program that fails to start is marked so, for the page to start its own', () => {
  const early = startEarly(() => {
    throw new Error('no WebAssembly');
  }, createHost);
  assert.equal(early.failed, true);
});
