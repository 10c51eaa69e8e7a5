// The solution and teacher views in headless Chromium against the native commands: for
// equations of every kind the page's LaTeX, JSON and SVG are conic solve's and conic figure's
// bytes, KaTeX typesets every formula, links #eq=... open on their solution (or its message),
// the teacher's sheet is conic generate's for the same seed, and the views fit, print, work
// offline and pass axe-core.
//   node web/test/views.mjs --conic build/conic --site build/web/site [--chromium PATH]
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { decodePng } from './png.mjs';
import {
  baseUrl, browser, conicBinary, modulesDir, overflowingElements, watch, workDir,
} from './harness.mjs';

function native(args) {
  const run = spawnSync(conicBinary, args, { encoding: 'utf8', maxBuffer: 64 << 20 });
  return { status: run.status, stdout: run.stdout, stderr: run.stderr };
}

function nativeFigure(input, lang) {
  const file = path.join(workDir, `figure-${Math.random().toString(36).slice(2)}.svg`);
  const run = native(['figure', '--lang', lang, '-o', file, '--', input]);
  assert.equal(run.status, 0, `conic figure ${input}: ${run.stderr}`);
  return fs.readFileSync(file, 'utf8');
}

async function newPage(options = {}) {
  const context = await browser.newContext({
    viewport: { width: 1280, height: 800 }, locale: 'ru-RU', acceptDownloads: true, ...options,
  });
  const page = await context.newPage();
  const failures = watch(page);
  return { context, page, failures };
}

const linkTo = (input) => `${baseUrl}#eq=${encodeURIComponent(input)}`;

async function waitForSolution(page) {
  await page.waitForSelector('body[data-solved]');
  return page.evaluate(() => window.conicSolution.shown);
}

// Formulas KaTeX could not typeset, and LaTeX left over in the text around them.
async function typesettingFaults(page, selector) {
  return page.evaluate((sel) => {
    const root = document.querySelector(sel);
    const faults = [...root.querySelectorAll('.katex-error')].map((e) => `katex: ${e.title || e.textContent}`);
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.parentElement.closest('.katex')) continue;
      if (/[\\$]/.test(node.textContent)) faults.push(`text: ${node.textContent}`);
    }
    if (root.querySelectorAll('.katex').length === 0) faults.push('no formula at all');
    return faults;
  }, selector);
}

// Every kind of curve, in the forms of input the parser takes.
const kEquations = [
  ['ellipse, rotated and shifted', '5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0'],
  ['circle', 'x^2 + y^2 - 4x + 6y - 12 = 0'],
  ['imaginary ellipse', 'x^2 + 2y^2 + 1 = 0'],
  ['point', '2 1 2 -3 -3 3'],
  ['hyperbola', 'xy = 1'],
  ['hyperbola, rotated', '6x^2 + 24xy - y^2 + 24x + 98y - 61 = 0'],
  // Nested radicals everywhere: displays broken into aligned lines, points set one a line.
  ['hyperbola, irrational rotation', 'x^2 + 3xy - 2y^2 + 7x - y - 5 = 0'],
  ['intersecting lines', 'x^2 - 4y^2 = 0'],
  ['parabola, rotated', '16x^2 - 24xy + 9y^2 + 68x - 176y + 16 = 0'],
  ['parabola with fractions', 'y = x^2/4 - 0.5x + 1'],
  ['parallel lines', '(x + y)^2 = 4'],
  ['coincident lines', 'x^2 - 2xy + y^2 = 0'],
  ['imaginary parallel lines', 'x^2 + 9 = 0'],
  ['six numbers and a comment', '1 0 -1 0 0 -1 # the unit hyperbola'],
];

for (const [name, input] of kEquations) {
  test(`${name}: the LaTeX, JSON and SVG of the native commands, every formula typeset`, async () => {
    const { context, page, failures } = await newPage();
    await page.goto(linkTo(input));
    let shown = await waitForSolution(page);
    for (const lang of ['ru', 'en']) {
      if (lang === 'en') {
        await page.click('#language');
        await page.waitForFunction(() => window.conicSolution.shown &&
          window.conicSolution.shown.latex.includes('Second-order curves'));
        shown = await page.evaluate(() => window.conicSolution.shown);
      }
      assert.equal(shown.input, input);
      const latex = native(['solve', '--format', 'latex', '--lang', lang, '--', input]);
      assert.equal(latex.status, 0, latex.stderr);
      assert.equal(shown.latex, latex.stdout, `${name} (${lang}): LaTeX`);
      const json = native(['solve', '--format', 'json', '--lang', lang, '--', input]);
      assert.equal(shown.json, json.stdout, `${name} (${lang}): JSON`);
      // conic figure takes no comment: the page draws what conic solve solved.
      assert.equal(shown.svg, nativeFigure(input.replace(/#.*/, ''), lang), `${name} (${lang}): SVG`);
      assert.deepEqual(await typesettingFaults(page, '#solution-text'), [], `${name} (${lang})`);
      // The figure is in the page itself, as SVG, with its title for screen readers.
      const title = await page.locator('#figure-svg svg title').textContent();
      assert.equal(title, shown.svg.match(/<title>([^<]*)<\/title>/)[1]);
    }
    assert.deepEqual(failures, []);
    await context.close();
  });
}

test('the input line solves, keeps the equation in the address, and a link opens on it', async () => {
  const { context, page, failures } = await newPage({ viewport: { width: 390, height: 844 },
                                                       hasTouch: true, isMobile: true });
  await page.goto(baseUrl);
  await page.locator('#tab-solution').tap();
  assert.equal(await page.evaluate(() => document.activeElement.id), 'equation',
               'the input line has the focus (the soft keyboard opens)');
  const input = '9x^2 - 16y^2 - 144 = 0';
  await page.keyboard.type(input);
  await page.keyboard.press('Enter');
  const shown = await waitForSolution(page);
  assert.equal(shown.latex, native(['solve', '--format', 'latex', '--', input]).stdout);
  const address = page.url();
  assert.equal(new URL(address).hash, `#eq=${encodeURIComponent(input)}`);
  assert.deepEqual(await overflowingElements(page), [], 'the solution fits the phone');

  const other = await context.newPage();
  await other.goto(address);
  const reopened = await waitForSolution(other);
  assert.equal(reopened.latex, shown.latex);
  assert.equal(await other.inputValue('#equation'), input);
  assert.deepEqual(failures, []);
  await context.close();
});

test('a malformed link shows the message of conic solve', async () => {
  const { context, page, failures } = await newPage();
  for (const [input, lang] of [['x^2 + = 0', 'ru'], ['x^2 + y^2 = 1 = 2', 'ru'], ['1 2 3', 'ru'],
                               ['x^3 = 1', 'en'], ['', 'ru']]) {
    const run = native(['solve', '--lang', lang, '--', input]);
    assert.equal(run.status, 1, `conic solve rejects '${input}'`);
    const expected = run.stderr.trim().replace(/^conic solve: /, '');
    await page.goto('about:blank');
    await page.goto(linkTo(input));
    if (lang === 'en') {
      await page.evaluate(() => window.conicSite.setLanguage('en'));
    }
    await page.waitForFunction((text) =>
      document.getElementById('solution-message').textContent === text, expected);
    assert.ok(await page.locator('#solution-message').isVisible());
    assert.ok(await page.locator('#solution').isHidden());
    await page.evaluate(() => window.conicSite.setLanguage('ru'));
  }
  // A control character, a NUL among them, is refused with the parser's message for it, not cut
  // off (the native command reads a NUL from a file).
  const nulFile = path.join(workDir, 'nul.txt');
  fs.writeFileSync(nulFile, 'x^2 + y^2\0 = 1\n');
  for (const [link, expected] of [
    ['x^2 + y^2\u0001 = 1', native(['solve', '--lang', 'ru', '--', 'x^2 + y^2\u0001 = 1']).stderr],
    ['x^2 + y^2\0 = 1', native(['solve', '--lang', 'ru', nulFile]).stderr]]) {
    const text = expected.trim().split('\n')[0].replace(/^conic solve: /, '').replace(/^строка 1: /, '');
    assert.match(text, /'\ufffd'/, `the native message shows the character: ${JSON.stringify(text)}`);
    await page.goto('about:blank');
    await page.goto(linkTo(link));
    await page.waitForFunction((t) =>
      document.getElementById('solution-message').textContent === t, text);
  }
  // Broken escapes are read as they stand; the parser says what is wrong with them.
  await page.goto('about:blank');
  await page.goto(`${baseUrl}#eq=x%5E2%2`);
  const message = native(['solve', '--lang', 'ru', '--', 'x%5E2%2']).stderr.trim().replace(/^conic solve: /, '');
  await page.waitForFunction((text) =>
    document.getElementById('solution-message').textContent === text, message);
  assert.deepEqual(failures, []);
  await context.close();
});

test('Solve twice is one step back; the title names the equation; Share copies the link', async () => {
  const { context, page, failures } = await newPage();
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: baseUrl });
  await page.goto(`${baseUrl}#solution`);
  const input = 'x^2/9 + y^2/4 = 1';
  await page.fill('#equation', input);
  const steps = await page.evaluate(() => history.length);
  for (let i = 0; i < 3; ++i) {
    await page.click('#solve-form button[type="submit"]');
    await page.waitForSelector('body[data-solved="true"]');
  }
  assert.equal(await page.evaluate(() => history.length), steps + 1, 'one history entry for one equation');
  assert.equal(await page.title(), `${input} — conic — линии второго порядка`);
  await page.evaluate(() => window.conicSite.setLanguage('en'));
  assert.equal(await page.title(), `${input} — conic — second-order curves`);
  // The solution is made again in English: Share is pressed once it stands still (KaTeX's fonts,
  // which swap in when they come, move the page under a click).
  await page.waitForSelector('body[data-solved="true"]');
  await page.evaluate(() => document.fonts.ready);
  // Headless Chromium has no share sheet: the link goes to the clipboard.
  await page.evaluate(() => { delete Navigator.prototype.share; });
  await page.click('#share');
  await page.waitForFunction(() => document.getElementById('solution-status').textContent !== '');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), linkTo(input));
  await page.click('#tab-teacher');
  assert.equal(await page.title(), 'conic — second-order curves', 'another view, the page\'s own title');
  assert.deepEqual(failures, []);
  await context.close();
});

test('a seed the command refuses gets its message in the page\'s language', async () => {
  const { context, page, failures } = await newPage();
  await page.goto(`${baseUrl}#teacher`);
  for (const lang of ['ru', 'en']) {
    await page.evaluate((l) => window.conicSite.setLanguage(l), lang);
    await page.fill('#seed', '99999999999999999999');
    await page.click('#generate-form button[type="submit"]');
    const expected = native(['generate', '--lang', lang, '--seed', '99999999999999999999']).stderr
      .split('\n')[0].replace(/^conic generate: /, '');
    await page.waitForFunction((t) => document.getElementById('sheet-message').textContent === t, expected);
    assert.ok(await page.locator('#sheet').isHidden());
  }
  assert.deepEqual(failures, []);
  await context.close();
});

test('the buttons: LaTeX copied, SVG, JSON and PNG downloaded, named after the equation', async () => {
  const { context, page, failures } = await newPage();
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: baseUrl });
  const input = 'x^2/9 + y^2/4 = 1';
  await page.goto(linkTo(input));
  const shown = await waitForSolution(page);
  await page.click('#copy-latex');
  await page.waitForFunction(() => document.getElementById('solution-status').textContent !== '');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), shown.latex);

  const downloaded = async (button) => {
    const [download] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
    const file = path.join(workDir, download.suggestedFilename());
    await download.saveAs(file);
    return { name: download.suggestedFilename(), bytes: fs.readFileSync(file) };
  };
  const svg = await downloaded('#download-svg');
  assert.equal(svg.name, 'x^2_9+y^2_4=1.svg');
  assert.equal(svg.bytes.toString('utf8'), nativeFigure(input, 'ru'));
  const json = await downloaded('#download-json');
  assert.equal(json.bytes.toString('utf8'), native(['solve', '--format', 'json', '--', input]).stdout);
  const png = await downloaded('#download-png');
  assert.equal(png.name, 'x^2_9+y^2_4=1.png');
  const image = decodePng(png.bytes);
  assert.deepEqual([image.width, image.height], [1600, 1200]);
  // The curve is drawn in red (#c62828) on white: both are in the picture.
  let red = 0, white = 0;
  for (let i = 0; i < image.rgba.length; i += 4) {
    const [r, g, b] = [image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]];
    if (r > 180 && g < 80 && b < 80) ++red;
    if (r === 255 && g === 255 && b === 255) ++white;
  }
  assert.ok(red > 1000 && white > image.width * image.height / 2, `red ${red}, white ${white}`);
  assert.deepEqual(failures, []);
  await context.close();
});

test('printing gives the solution and the figure alone, on A4', async () => {
  const { context, page, failures } = await newPage();
  await page.goto(linkTo('5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0'));
  await waitForSolution(page);
  await page.emulateMedia({ media: 'print' });
  for (const hidden of ['header', '.actions', '#solve-form']) {
    assert.ok(await page.locator(hidden).first().isHidden(), `${hidden} is not printed`);
  }
  assert.ok(await page.locator('#solution-text').isVisible());
  assert.ok(await page.locator('#figure-svg svg').isVisible());
  const pdf = await page.pdf({ preferCSSPageSize: true });
  // A4 is 595 x 842 points.
  const box = pdf.toString('latin1').match(/\/MediaBox \[0 0 ([\d.]+) ([\d.]+)\]/);
  assert.ok(box, 'the PDF has a page');
  assert.ok(Math.abs(box[1] - 595) < 1.5 && Math.abs(box[2] - 842) < 1.5, `A4, not ${box[0]}`);
  assert.deepEqual(failures, []);
  await context.close();
});

// --- The teacher's view ------------------------------------------------------------------
const kSheets = [
  { kinds: [], count: 5, variants: 1, level: 'medium', seed: '42', answers: 'separate' },
  { kinds: ['ellipse', 'parabola'], count: 3, variants: 2, level: 'hard', seed: '4294967295',
    answers: 'inline' },
  { kinds: ['hyperbola', 'point', 'coincident_lines'], count: 4, variants: 3, level: 'easy',
    seed: '7', answers: 'only' },
];

test('the teacher\'s view makes the sheet of conic generate for the same seed', async () => {
  const { context, page, failures } = await newPage();
  await page.goto(`${baseUrl}#teacher`);
  const drawn = await page.inputValue('#seed');
  assert.match(drawn, /^\d+$/, 'a seed is drawn for a start');
  for (const sheet of kSheets) {
    for (const box of await page.locator('input[name="kind"]').all()) await box.uncheck();
    for (const kind of sheet.kinds) await page.check(`input[name="kind"][value="${kind}"]`);
    await page.fill('input[name="count"]', String(sheet.count));
    await page.fill('input[name="variants"]', String(sheet.variants));
    await page.selectOption('select[name="level"]', sheet.level);
    await page.selectOption('select[name="answers"]', sheet.answers);
    await page.fill('#seed', sheet.seed);
    await page.click('#generate-form button[type="submit"]');
    await page.waitForFunction((seed) => window.conicSheet.made &&
      window.conicSheet.made.options.seed === seed, sheet.seed);
    const made = await page.evaluate(() => window.conicSheet.made);
    const args = ['generate', '--count', String(sheet.count), '--variants', String(sheet.variants),
                  '--level', sheet.level, '--seed', sheet.seed, '--answers', sheet.answers,
                  '--format', 'latex', '--lang', 'ru'];
    if (sheet.kinds.length > 0) args.push('--kind', sheet.kinds.join(','));
    const run = native(args);
    assert.equal(run.status, 0, run.stderr);
    assert.equal(made.latex, run.stdout, `the sheet of ${JSON.stringify(sheet)}`);
    assert.equal(await page.locator('#shown-seed').textContent(), sheet.seed);
    assert.deepEqual(await typesettingFaults(page, '#sheet-text'), []);
  }
  assert.deepEqual(failures, []);
  await context.close();
});

// A large set is made away from the page and typeset a slice at a time: the page answers while
// it is made (each sample below needs the page's own thread) and the bar moves on; Cancel stops it
// while the tasks are made and while they are set, and nothing of that set comes afterwards;
// made to the end, it is conic generate's sheet, byte for byte.
test('a large problem set: the bar moves, the page answers, Cancel stops it, the sheet is the command\'s', async () => {
  const { context, page, failures } = await newPage();
  await page.goto(`${baseUrl}#teacher`);
  await page.fill('input[name="count"]', '50');
  await page.fill('input[name="variants"]', '40');
  await page.selectOption('select[name="level"]', 'hard');
  await page.fill('#seed', '2026');
  const state = () => page.evaluate(() => ({
    shown: !document.getElementById('sheet-progress').hidden,
    part: document.getElementById('sheet-bar').hasAttribute('value') ? document.getElementById('sheet-bar').value : null,
    said: document.getElementById('sheet-progress-text').textContent,
    sheet: document.body.dataset.sheet || null,
  }));

  for (const phase of ['making', 'setting']) {
    await page.click('#generate-form button[type="submit"]');
    await page.waitForFunction((p) => {
      const bar = document.getElementById('sheet-bar');
      return !document.getElementById('sheet-progress').hidden &&
        (p === 'making' ? !bar.hasAttribute('value') : bar.hasAttribute('value') && bar.value > 0.05);
    }, phase, { timeout: 120000 });
    assert.match((await state()).said, phase === 'making' ? /Составляю/ : /Набираю задачи: \d+ %/);
    await page.click('#cancel-sheet');
    assert.equal((await state()).said, 'Составление отменено.', phase);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Составить');
    await page.waitForTimeout(phase === 'making' ? 4000 : 1000);  // longer than the worker takes
    const after = await state();
    assert.equal(after.sheet, 'cancelled', `${phase}: nothing came after Cancel`);
    assert.ok(await page.locator('#sheet').isHidden());
    assert.equal(await page.evaluate(() => window.conicSheet.made), null);
  }

  await page.click('#generate-form button[type="submit"]');
  const parts = [];
  for (;;) {
    const now = await state();
    if (now.sheet === 'true') break;
    if (now.part !== null && parts[parts.length - 1] !== now.part) parts.push(now.part);
  }
  assert.ok(parts.length >= 3 && parts.every((part, i) => i === 0 || part > parts[i - 1]),
            `the bar moved on while the page answered: ${parts.join(', ')}`);
  assert.ok(await page.locator('#sheet-progress').isHidden(), 'the bar goes when the sheet is there');
  const made = await page.evaluate(() => window.conicSheet.made);
  const run = native(['generate', '--count', '50', '--variants', '40', '--level', 'hard', '--seed', '2026',
                      '--format', 'latex', '--lang', 'ru']);
  assert.equal(run.status, 0, run.stderr);
  assert.ok(made.latex === run.stdout, 'the sheet is conic generate\'s');
  assert.equal(await page.locator('#sheet-text li').count(), 2 * 40 * 50, 'every task and every answer');
  assert.deepEqual(failures, []);
  await context.close();
});

// The solver's wasm does not come: each view says so in its message when it is asked for its
// output, in the page's language, and shows nothing made.
const kLoadFailures = [
  { view: 'solution', open: () => linkTo('x^2 + y^2 = 1'), ask: null, message: '#solution-message',
    shown: '#solution', done: 'body[data-solved="error"]' },
  { view: 'teacher', open: () => `${baseUrl}#teacher`, ask: '#generate-form button[type="submit"]',
    message: '#sheet-message', shown: '#sheet', done: 'body[data-sheet="error"]' },
];

test('a solver that cannot be loaded is said so by the solution and the teacher\'s view', async () => {
  for (const { view, open, ask, message, shown, done } of kLoadFailures) {
    const { context, page } = await newPage({ serviceWorkers: 'block' });
    await page.route(/conic-solver\.wasm/, (route) => route.abort());
    await page.goto(open());
    if (ask) await page.click(ask);
    await page.waitForSelector(done);
    assert.equal(await page.locator(message).textContent(),
                 'Не удалось загрузить программу. Обновите страницу.', view);
    assert.ok(await page.locator(message).isVisible(), `${view}: the message is shown`);
    assert.ok(await page.locator(shown).isHidden(), `${view}: nothing made is shown`);
    assert.match(await page.evaluate(() => document.body.dataset.loadError), /./, view);
    await context.close();
  }
});

// --- Screens, offline, accessibility -------------------------------------------------------
const kScreens = [
  { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true },
  { viewport: { width: 683, height: 768 } },
  { viewport: { width: 1280, height: 800 } },
];

test('the views fit every screen', async () => {
  for (const screen of kScreens) {
    const label = `${screen.viewport.width}x${screen.viewport.height}`;
    const { context, page, failures } = await newPage(screen);
    await page.goto(linkTo('6x^2 + 24xy - y^2 + 24x + 98y - 61 = 0'));
    await waitForSolution(page);
    assert.deepEqual(await overflowingElements(page), [], `${label}: the solution`);
    const figure = await page.locator('#figure-svg svg').boundingBox();
    assert.ok(figure.x >= 0 && figure.x + figure.width <= screen.viewport.width,
              `${label}: the whole width of the figure is on the screen`);
    await page.goto(`${baseUrl}#teacher`);
    await page.click('#generate-form button[type="submit"]');
    await page.waitForFunction(() => window.conicSheet.made);
    assert.deepEqual(await overflowingElements(page), [], `${label}: the sheet`);
    assert.deepEqual(failures, []);
    await context.close();
  }
});

test('offline after one visit: a link to a solution and the teacher\'s view still work', async () => {
  const { context, page, failures } = await newPage();
  await page.goto(baseUrl);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    }
  });
  await context.setOffline(true);
  const input = '16x^2 - 24xy + 9y^2 + 68x - 176y + 16 = 0';
  await page.goto(linkTo(input));
  const shown = await waitForSolution(page);
  assert.equal(shown.latex, native(['solve', '--format', 'latex', '--', input]).stdout);
  assert.deepEqual(await typesettingFaults(page, '#solution-text'), [], 'KaTeX and its fonts offline');
  await page.goto(`${baseUrl}#teacher`);
  await page.fill('#seed', '99');
  await page.click('#generate-form button[type="submit"]');
  await page.waitForFunction(() => window.conicSheet.made);
  assert.equal((await page.evaluate(() => window.conicSheet.made)).latex,
               native(['generate', '--seed', '99', '--format', 'latex']).stdout);
  assert.deepEqual(failures, []);
  await context.close();
});

async function seriousViolations(page) {
  await page.addScriptTag({ path: path.join(modulesDir, 'axe-core', 'axe.min.js') });
  const results = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return results.violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('axe-core finds no serious or critical violations on the solution and the teacher\'s view', async () => {
  for (const locale of ['ru-RU', 'en-US']) {
    const { context, page, failures } = await newPage({ locale });
    await page.goto(`${baseUrl}#solution`);
    assert.deepEqual(await seriousViolations(page), [], `${locale}: the empty solution view`);
    await page.goto(linkTo('5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0'));
    await waitForSolution(page);
    assert.deepEqual(await seriousViolations(page), [], `${locale}: a solution`);
    await page.goto(linkTo('x^2 + = 0'));
    await page.waitForSelector('#solution-message:not([hidden])');
    assert.deepEqual(await seriousViolations(page), [], `${locale}: a message`);
    await page.goto(`${baseUrl}#teacher`);
    await page.click('#generate-form button[type="submit"]');
    await page.waitForFunction(() => window.conicSheet.made);
    assert.deepEqual(await seriousViolations(page), [], `${locale}: a sheet`);
    assert.deepEqual(failures, []);
    await context.close();
  }
});
