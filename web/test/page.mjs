// The web page end to end in headless Chromium: types equations into the terminal, checks the
// terminal text against the native program's output, the canvas against its --png image, and the
// key, click, Backspace, error and restart paths.
//   node web/test/page.mjs --conic build/conic --site build/web/site [--chromium PATH]
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { decodePng } from './png.mjs';

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
}
const conicBinary = path.resolve(option('--conic', 'build/conic'));
const siteDir = path.resolve(option('--site', 'build/web/site'));
const chromiumPath = option('--chromium', '/usr/bin/chromium');
const serverScript = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'serve.js');
const workDir = fs.mkdtempSync(path.join(os.tmpdir(), 'conic-page-'));

const kKeyPrompt = 'Нажмите клавишу для построения графика.';

// --- The native program ------------------------------------------------------------------
// Through a pipe the native program shows neither the clear sequence nor the typed answers; the
// page's terminal echoes each answer behind its prompt, so the expected text puts them there.
function nativeRun(answers, name) {
  const png = path.join(workDir, `${name}.png`);
  const run = spawnSync(conicBinary, ['--png', png], {
    input: answers.map((a) => `${a}\n`).join('') + '\n',
    encoding: 'utf8',
  });
  let text = run.stdout;
  let at = 0;
  for (const answer of answers) {
    const prompt = text.indexOf('Введите ', at);
    assert.ok(prompt >= 0, `native output has a prompt for ${answer}`);
    const end = text.indexOf(':', prompt) + 1;
    text = `${text.slice(0, end)}${answer}\n${text.slice(end)}`;
    at = end;
  }
  text += run.stderr;
  const lines = text.split('\n').map((line) => line.replace(/\s+$/, ''));
  while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  return { status: run.status, text: lines.join('\n'), png: fs.existsSync(png) ? png : null };
}

// --- The page ----------------------------------------------------------------------------
let server;
let baseUrl;
let browser;

before(async () => {
  server = spawn(process.execPath, [serverScript, siteDir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  baseUrl = await new Promise((resolve, reject) => {
    server.stdout.once('data', (data) => resolve(String(data).trim()));
    server.once('exit', (code) => reject(new Error(`static server exited with ${code}`)));
  });
  browser = await chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox'] });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  fs.rmSync(workDir, { recursive: true, force: true });
});

async function openPage() {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1100 }, acceptDownloads: true });
  const page = await context.newPage();
  const failures = [];
  page.on('pageerror', (error) => failures.push(error));
  page.on('requestfailed', (request) => failures.push(new Error(`request failed: ${request.url()}`)));
  // No request leaves the machine: the page works from its own files alone.
  page.on('request', (request) => {
    if (!request.url().startsWith(baseUrl)) failures.push(new Error(`outside request: ${request.url()}`));
  });
  await page.goto(baseUrl);
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForFunction(() => window.conic.terminalText().includes('Введите A:'));
  await page.focus('.xterm-helper-textarea');
  return { page, context, failures };
}

const terminalText = (page) => page.evaluate(() => window.conic.terminalText());

async function typeAnswer(page, answer) {
  await page.keyboard.type(String(answer));
  await page.keyboard.press('Enter');
}

async function waitForText(page, fragment) {
  await page.waitForFunction((f) => window.conic.terminalText().includes(f), fragment);
}

async function canvasRgba(page) {
  const base64 = await page.evaluate(() => {
    const data = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return btoa(binary);
  });
  return new Uint8Array(Buffer.from(base64, 'base64'));
}

function assertSamePixels(actual, pngFile, label) {
  const expected = decodePng(fs.readFileSync(pngFile));
  assert.equal(expected.width, 640);
  assert.equal(expected.height, 480);
  let wrong = 0;
  let first = -1;
  for (let i = 0; i < expected.rgba.length; i += 4) {
    for (let c = 0; c < 4; ++c) {
      if (actual[i + c] !== expected.rgba[i + c]) {
        if (first < 0) first = i / 4;
        ++wrong;
        break;
      }
    }
  }
  assert.equal(wrong, 0, `${label}: ${wrong} pixels differ from --png, the first at ` +
    `(${first % 640}, ${Math.floor(first / 640)})`);
}

async function assertGraphShown(page) {
  await page.waitForSelector('#graph-screen:not([hidden])');
  const box = await page.locator('#screen').boundingBox();
  const scale = box.width / 640;
  assert.ok(Number.isInteger(scale) && scale >= 1, `canvas scaled by a whole number, got ${scale}`);
  assert.equal(box.height, 480 * scale);
}

async function assertRunEnded(page, status) {
  await page.waitForSelector('#again:not([hidden])');
  assert.equal(await page.getAttribute('body', 'data-exit-status'), String(status));
  assert.ok(await page.locator('#graph-screen').isHidden());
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
  assert.equal(download.suggestedFilename(), 'conic.png');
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
