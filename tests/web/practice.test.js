// Practice on the page: the Gyakorlás button starts it afresh, the touch
// keys answer, Segítség helps, a miss is read out, what was missed is
// shown, and Számológép goes back.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openSite } = require('./browser_session');
const { rows, waitForRow, waitForPrompt, assertAccessible } = require('./screen');

test('the Gyakorlás button starts practice, and Számológép goes back', async (t) => {
  const { browser, close } = await launch();
  t.after(close);
  const { page, problems } = await openSite(browser);
  await waitForPrompt(page);

  await page.click('#mode');
  assert.equal(await page.$eval('#mode', (e) => e.textContent), 'Számológép');
  await waitForRow(page, 4, 'is', 'Feladat>>');
  assert.equal((await rows(page))[0], 'Gyakorlás: te végzed el az osztást, a program ellenőrzi.');
  await page.keyboard.type('1,6:3');
  await page.click('#keys button:first-child'); // Enter
  await waitForRow(page, 23, 'is', 'Hányszor van meg a 3 az 1-ben? Írd be a hányados első jegyét!');

  await page.keyboard.type('0');
  await waitForRow(page, 24, 'is', 'Jó!');
  await page.keyboard.type('0');
  await page.keyboard.press('Enter');
  await waitForRow(page, 24, 'is', 'Nem jó. Szorozz vissza: 0 × 3 = 0; mennyi 1 - 0?');
  // The screen reader hears the check first, then the screen.
  const readerStarts = (text) =>
    page.waitForFunction((want) => document.getElementById('reader').textContent.startsWith(want), {}, text);
  await readerStarts('Nem jó. Szorozz vissza');
  // Once: said by the check, not again as the rows that show it.
  const heard = await page.$eval('#reader', (e) => e.textContent);
  assert.equal(heard.split('Szorozz vissza').length, 2, heard);
  await page.keyboard.type('1');
  await page.keyboard.press('Enter');
  // Then the step that answer finished, which the panel lists too.
  await readerStarts('Jó.\nAz 1 egészben a 3 nincs meg: a hányadosba 0 egész kerül, a maradék 1.');
  const listed = () => page.$$eval('#steps li button', (items) => items.map((item) => item.textContent));
  assert.equal((await listed()).at(-1), 'Az 1 egészben a 3 nincs meg: a hányadosba 0 egész kerül, a maradék 1.');
  // The comma from the touch keys, then help from the Segítség button.
  await page.click('#keys button[data-key=","]');
  await waitForRow(page, 23, 'starts', 'Hányszor van meg a 3 a 16-ban?');
  await page.click('#keys button[data-key="?"]');
  await waitForRow(page, 24, 'starts', 'Gondolj a szorzótáblára: melyik az a legnagyobb szám, amelyet 3-mal');
  await page.keyboard.type('51');
  await page.keyboard.press('Enter');
  await waitForRow(page, 23, 'starts', 'Kész! 5 lépésből 3 sikerült elsőre.');
  // The steps end where practice stops, as the screen does.
  assert.equal((await listed()).at(-1), 'Eredmény: 1,6:3=0,5, a maradék 0,1.');
  const screen = await rows(page);
  assert.deepEqual(screen.slice(0, 3), ['1,6:3=0,5', '16', ' 1']);
  assert.equal(screen[23], '1,6:3 = 0,5 (maradék: 0,1).');
  assert.equal(screen[24], 'Ellenőrzés: 0,5 × 3 + 0,1 = 1,6.');
  // The end heard once: the check and the result as the end rows tell them,
  // not again as the steps' sentences.
  await page.waitForFunction(() => document.getElementById('reader').textContent.includes('Kész!'));
  const end = await page.$eval('#reader', (e) => e.textContent);
  assert.equal(end.split('Ellenőrzés').length, 2, end);
  assert.ok(end.endsWith('1,6:3 = 0,5 (maradék: 0,1).\nEllenőrzés: 0,5 × 3 + 0,1 = 1,6.'), end);
  assert.ok(!end.includes('Eredmény'), end);
  await assertAccessible(page, 'the end of a practice task');

  // What was missed, after a key.
  await page.keyboard.type('x');
  await waitForRow(page, 1, 'is', 'Amit most nem találtál el elsőre:');
  assert.deepEqual((await rows(page)).slice(1, 3), [
    'Az 1. maradék 1, te 0-t írtál: rossz maradék.',
    'A hányados 1. tizedesjegye 5: segítséget kértél.',
  ]);

  await page.click('#mode');
  assert.equal(await page.$eval('#mode', (e) => e.textContent), 'Gyakorlás');
  await waitForPrompt(page);
  assert.deepEqual(problems, []);
});
