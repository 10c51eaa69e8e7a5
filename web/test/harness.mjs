// What the page tests share: the command line, the static server, the browser, the native
// program's run of an equation, and a page opened on the site with every failed or outside
// request collected.
import { before, after } from 'node:test';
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
export const conicBinary = path.resolve(option('--conic', 'build/conic'));
export const siteDir = path.resolve(option('--site', 'build/web/site'));
const chromiumPath = option('--chromium', '/usr/bin/chromium');
const here = path.dirname(new URL(import.meta.url).pathname);
const serverScript = path.join(here, '..', 'serve.js');
export const modulesDir = path.join(here, '..', 'node_modules');
export const workDir = fs.mkdtempSync(path.join(os.tmpdir(), 'conic-page-'));

export const kKeyPrompt = 'Нажмите клавишу для построения графика.';

// --- The native program ------------------------------------------------------------------
// Through a pipe the native program shows neither the clear sequence nor the typed answers; the
// page's terminal echoes each answer behind its prompt, so the expected text puts them there.
export function nativeRun(answers, name) {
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

// --- The server and the browser ----------------------------------------------------------
let servers = [];
export let baseUrl;
export let browser;

// Serves a folder on a free port of its own and returns its address.
export async function serve(dir) {
  const server = spawn(process.execPath, [serverScript, dir, '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  servers.push(server);
  return new Promise((resolve, reject) => {
    server.stdout.once('data', (data) => resolve(String(data).trim()));
    server.once('exit', (code) => reject(new Error(`static server exited with ${code}`)));
  });
}

before(async () => {
  baseUrl = await serve(siteDir);
  browser = await chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox'] });
});

after(async () => {
  if (browser) await browser.close();
  for (const server of servers) server.kill();
  servers = [];
  fs.rmSync(workDir, { recursive: true, force: true });
});

// Collects what must not happen on a page: script errors, failed requests, answers of 400 and
// above (a missing favicon among them), requests that leave the site.
export function watch(page, site = baseUrl) {
  const failures = [];
  page.on('pageerror', (error) => failures.push(error));
  // A request the browser cuts off itself (net::ERR_ABORTED: the test went on to the next address
  // while KaTeX or a view's scripts, which come after the first answer, were on their way) is no
  // failure of the page's; a file that is missing still answers 404, which fails below.
  page.on('requestfailed', (request) => {
    if (request.failure()?.errorText === 'net::ERR_ABORTED') return;
    failures.push(new Error(`request failed: ${request.url()}`));
  });
  page.on('response', (response) => {
    if (response.status() >= 400) failures.push(new Error(`${response.status()}: ${response.url()}`));
  });
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(site) && !url.startsWith(`blob:${site}`) && !url.startsWith('data:')) {
      failures.push(new Error(`outside request: ${url}`));
    }
  });
  return failures;
}

// A new browser context on the terminal view, its first prompt shown and the terminal focused.
export async function openPage(contextOptions = {}, address = baseUrl) {
  const context = await browser.newContext({
    viewport: { width: 1400, height: 1100 }, acceptDownloads: true, locale: 'ru-RU',
    ...contextOptions,
  });
  const page = await context.newPage();
  const failures = watch(page);
  await page.goto(address);
  await waitForPrompt(page);
  await page.focus('.xterm-helper-textarea');
  return { page, context, failures };
}

export async function waitForPrompt(page) {
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForFunction(() => window.conic.terminalText().includes('Введите A:'));
}

export const terminalText = (page) => page.evaluate(() => window.conic.terminalText());

export async function typeAnswer(page, answer) {
  await page.keyboard.type(String(answer));
  await page.keyboard.press('Enter');
}

export async function waitForText(page, fragment) {
  await page.waitForFunction((f) => window.conic.terminalText().includes(f), fragment);
}

export async function canvasRgba(page) {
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

export function assertSamePixels(actual, pngFile, label) {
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

export async function assertRunEnded(page, status) {
  await page.waitForSelector('#again:not([hidden])');
  assert.equal(await page.getAttribute('body', 'data-exit-status'), String(status));
  assert.ok(await page.locator('#graph-screen').isHidden());
}

// Elements drawn past the left or right edge of the viewport, or a page wider than it (which a
// phone lets the user scroll to only sideways, if at all). Invisible helpers do not count.
export async function overflowingElements(page) {
  return page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const found = [];
    if (document.documentElement.scrollWidth > width) {
      found.push(`the page is ${document.documentElement.scrollWidth} px wide in ${width}`);
    }
    // Inside a box that scrolls or clips sideways, and lies inside the viewport itself, an
    // element shows only within that box (a wide formula scrolls inside its paper).
    const clippedInside = (element) => {
      for (let up = element.parentElement; up && up !== document.body; up = up.parentElement) {
        if (getComputedStyle(up).overflowX === 'visible') continue;
        const box = up.getBoundingClientRect();
        if (box.left >= -0.5 && box.right <= width + 0.5) return true;
      }
      return false;
    };
    for (const element of document.body.querySelectorAll('*')) {
      const box = element.getBoundingClientRect();
      const style = getComputedStyle(element);
      if (box.width === 0 || box.height === 0 || style.visibility === 'hidden' ||
          style.opacity === '0' || element.closest('[hidden]') || clippedInside(element)) continue;
      if (box.left < -0.5 || box.right > width + 0.5) {
        found.push(`${element.tagName.toLowerCase()}#${element.id}.${element.className} ` +
                   `spans ${box.left.toFixed(1)}..${box.right.toFixed(1)} in ${width}`);
      }
    }
    return found;
  });
}
