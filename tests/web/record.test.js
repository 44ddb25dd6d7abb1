// The pupil's record on the page: kept in localStorage through the host,
// there after a reload; and the host's storage calls on their own.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const { launch, openSite } = require('./browser_session');
const { rows, waitForRow, waitForPrompt } = require('./screen');

const { createHost } = require(path.join(__dirname, '..', '..', 'web', 'page', 'host.js'));

const bytes = (text) => new TextEncoder().encode(text);
const text = (array) => new TextDecoder().decode(array);

test('the host keeps the record under its own keys, and says why a write failed', () => {
  const items = new Map();
  const storage = {
    getItem: (key) => (items.has(key) ? items.get(key) : null),
    setItem: (key, value) => items.set(key, value),
    removeItem: (key) => items.delete(key),
  };
  const host = createHost({ storage });
  assert.equal(host.recordFetch(bytes('gyakorlas.tsv')), -1);
  assert.equal(host.recordWrite(bytes('gyakorlas.tsv'), bytes('longdiv-gyakorlas 1\ná\n')), 0);
  assert.deepEqual([...items.keys()], ['longdiv:gyakorlas.tsv']);
  assert.equal(host.recordFetch(bytes('gyakorlas.tsv')), 23);
  assert.equal(text(host.recordFetched()), 'longdiv-gyakorlas 1\ná\n');
  host.recordRemove(bytes('gyakorlas.tsv'));
  assert.equal(items.size, 0);

  const full = createHost({
    storage: {
      getItem: () => null,
      setItem: () => {
        throw Object.assign(new Error('full'), { name: 'QuotaExceededError' });
      },
      removeItem: () => {},
    },
  });
  assert.equal(full.recordWrite(bytes('gyakorlas.tsv'), bytes('x')), 1);
  const refusing = createHost({
    storage: {
      getItem: () => {
        throw new Error('SecurityError');
      },
      setItem: () => {
        throw new Error('SecurityError');
      },
      removeItem: () => {},
    },
  });
  assert.equal(refusing.recordFetch(bytes('gyakorlas.tsv')), -1);
  assert.equal(refusing.recordWrite(bytes('gyakorlas.tsv'), bytes('x')), 2);
  assert.equal(createHost({ storage: null }).recordWrite(bytes('gyakorlas.tsv'), bytes('x')), 3);
});

test('a task done on the page is in localStorage, and counted after a reload', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const { page, problems } = await openSite(browser);
  await waitForPrompt(page);
  await page.evaluate(() => localStorage.clear());

  await page.click('#mode');
  await waitForRow(page, 4, 'is', 'Feladat>>');
  assert.equal((await rows(page))[5], '"u": 1. szint, egyjegyű osztó. Ez lesz az első feladatod.');
  await page.keyboard.type('172:19');
  await page.keyboard.press('Enter');
  await waitForRow(page, 1, 'is', '172:19=');
  await page.keyboard.type('9');
  await page.keyboard.type('1');
  await page.keyboard.press('Enter');
  await waitForRow(page, 23, 'starts', 'Kész!');
  const record = await page.evaluate(() => localStorage.getItem('longdiv:gyakorlas.tsv'));
  assert.match(
    record,
    /^longdiv-gyakorlas 1\nmikor\tfeladat\tszint\tlepesek\telsore\tsegitseg\thibak\tvege\n\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\t172:19\t-\t2\t2\t0\t\tkész\n$/,
  );
  await page.keyboard.type('x');
  await waitForRow(page, 6, 'is', '"u": 1. szint, egyjegyű osztó. Eddig 1 feladat, ebből 1 hibátlan.');

  await page.reload();
  await waitForPrompt(page);
  await page.click('#mode');
  await waitForRow(page, 6, 'is', '"u": 1. szint, egyjegyű osztó. Eddig 1 feladat, ebből 1 hibátlan.');
  assert.deepEqual(problems, []);
});
