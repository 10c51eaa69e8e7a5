// The web page end to end in headless Chromium: types equations into the terminal, checks the
// terminal text against the native program's output, the canvas against its --png image, and the
// key, click, Backspace, error and restart paths.
//   node web/test/page.mjs --conic build/conic --site build/web/site [--chromium PATH]
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { decodePng } from './png.mjs';
import {
  assertRunEnded, assertSamePixels, canvasRgba, kKeyPrompt, nativeRun, openPage, terminalText,
  typeAnswer, waitForText, workDir,
} from './harness.mjs';

async function assertGraphShown(page) {
  await page.waitForSelector('#graph-screen:not([hidden])');
  const box = await page.locator('#screen').boundingBox();
  const scale = box.width / 640;
  assert.ok(Number.isInteger(scale) && scale >= 1, `canvas scaled by a whole number, got ${scale}`);
  assert.equal(box.height, 480 * scale);
}

// Types the equation, checks the text, the graph and the end, as a user goes through them.
async function runEquation(page, name, answers, { endWithClick = false } = {}) {
  const native = nativeRun(answers, name);
  assert.equal(native.status, 0, `native run of ${name}`);
  for (const answer of answers) await typeAnswer(page, answer);
  await waitForText(page, kKeyPrompt);
  assert.equal(await terminalText(page), native.text, `${name}: terminal text`);

  await page.keyboard.press('Space');
  await assertGraphShown(page);
  assertSamePixels(await canvasRgba(page), native.png, name);
  if (endWithClick) await page.locator('#screen').click();
  else await page.keyboard.press('x');
  await assertRunEnded(page, 0);
  assert.equal(await terminalText(page), native.text, `${name}: the key is not echoed`);
  return native;
}

const kEquations = [
  ['ellipse, rotated', [5, 4, 5, 0, 0, -9]],
  ['ellipse, translated', [5, 2, 8, -16, -28, 80]],
  ['hyperbola x', [1, 0, -1, 0, 0, -1]],
  ['hyperbola y', [0, 1, 0, 0, 0, -1]],
  ['parabola, rotated', [9, -12, 16, -10, -70, 5]],
  ['intersecting lines', [1, 0, -4, 0, 0, 0]],
  ['parallel lines', [1, 0, 0, 0, 0, -4]],
  ['imaginary parallel lines', [1, 0, 0, 0, 0, 4]],
  ['point under the rotated axes', [2, 1, 2, 0, 0, 0]],
  ['imaginary ellipse', [1, 0, 1, 0, 0, 1]],
];

for (const [name, answers] of kEquations) {
  test(`${name}: the same text and pixels as the native program`, async () => {
    const { page, context, failures } = await openPage();
    await runEquation(page, name, answers);
    assert.deepEqual(failures, []);
    await context.close();
  });
}

test('a click ends the graph, and the page starts again with a new equation', async () => {
  const { page, context, failures } = await openPage();
  await runEquation(page, 'circle', [1, 0, 1, 0, 0, -1], { endWithClick: true });
  await page.click('#restart');
  await page.waitForFunction(() => window.conic.terminalText().startsWith('Приведение'));
  await page.waitForFunction(() => window.conic.terminalText().includes('Введите A:'));
  assert.ok(!(await terminalText(page)).includes('Эллипс'), 'the new run starts on a clear screen');
  await runEquation(page, 'parabola', [1, 0, 0, 0, -2, 0]);
  assert.deepEqual(failures, []);
  await context.close();
});

test('Save PNG writes the image of conic --png', async () => {
  const { page, context, failures } = await openPage();
  const answers = [5, 4, 5, 0, 0, -9];
  const native = nativeRun(answers, 'save');
  for (const answer of answers) await typeAnswer(page, answer);
  await waitForText(page, kKeyPrompt);
  await page.keyboard.press('Enter');
  await assertGraphShown(page);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-png')]);
  const saved = path.join(workDir, 'saved.png');
  await download.saveAs(saved);
  // Named after the equation, as a problem book prints it.
  assert.equal(download.suggestedFilename(), '5x^2+8xy+5y^2-9=0.png');
  assertSamePixels(decodePng(fs.readFileSync(saved)).rgba, native.png, 'saved PNG');
  assert.ok(await page.locator('#graph-screen').isVisible(), 'the button does not end the graph');
  await page.keyboard.press('Escape');
  await assertRunEnded(page, 0);
  assert.deepEqual(failures, []);
  await context.close();
});

test('letters as an answer show the runtime error line and end the run with 106', async () => {
  const { page, context, failures } = await openPage();
  const native = nativeRun(['5', 'abc'], 'letters');
  assert.equal(native.status, 106);
  assert.match(native.text, /Runtime error 106 at .*\.$/);
  await typeAnswer(page, '5');
  await typeAnswer(page, 'abc');
  await assertRunEnded(page, 106);
  assert.equal(await terminalText(page), native.text);
  assert.deepEqual(failures, []);
  await context.close();
});

test('Backspace edits the answer before Enter', async () => {
  const { page, context, failures } = await openPage();
  const native = nativeRun([15, 0, -4, 0, 0, 0], 'backspace');
  // "129" erased to "1", then "5": the program reads 15, and the screen shows what is left.
  await page.keyboard.type('129');
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Backspace');
  await page.keyboard.type('5');
  await page.keyboard.press('Enter');
  // Backspace on an empty answer erases nothing of the prompt.
  await page.keyboard.press('Backspace');
  await page.keyboard.type('7');
  await page.keyboard.press('Backspace');
  await typeAnswer(page, '0');
  for (const answer of [-4, 0, 0, 0]) await typeAnswer(page, answer);
  await waitForText(page, kKeyPrompt);
  assert.equal(await terminalText(page), native.text);
  await page.keyboard.press('Space');
  await assertGraphShown(page);
  assertSamePixels(await canvasRgba(page), native.png, 'after Backspace');
  await page.keyboard.press('Space');
  await assertRunEnded(page, 0);
  assert.deepEqual(failures, []);
  await context.close();
});

test('Ctrl-D on an empty answer ends the input: the error line of 100, as at the end of a pipe', async () => {
  const { page, context, failures } = await openPage();
  const native = nativeRun(['5'], 'end-of-input');
  assert.equal(native.status, 100);
  await typeAnswer(page, '5');
  await page.keyboard.press('Control+D');
  await assertRunEnded(page, 100);
  assert.equal(await terminalText(page), native.text);
  assert.deepEqual(failures, []);
  await context.close();
});
