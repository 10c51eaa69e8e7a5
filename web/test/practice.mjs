// The practice view in headless Chromium against the native commands: its task is conic
// generate's for the seed of its link, a right answer built from conic solve's key in several
// faces is all right, a slip made by hand gets its note, the verdicts are conic check's bytes,
// and the link, the progress, the phone layout and axe-core hold.
//   node web/test/practice.mjs --conic build/conic --site build/web/site [--chromium PATH]
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { baseUrl, browser, conicBinary, modulesDir, overflowingElements, watch } from './harness.mjs';

function native(args, input = '') {
  const run = spawnSync(conicBinary, args, { input, encoding: 'utf8', maxBuffer: 64 << 20 });
  return { status: run.status, stdout: run.stdout, stderr: run.stderr };
}

// The first task of conic generate for a seed, and its key (conic solve's JSON of it).
function generatedTask(seed, level, kind) {
  const run = native(['generate', '--seed', seed, '--level', level, '--kind', kind, '--count', '1',
                      '--format', 'json']);
  assert.equal(run.status, 0, run.stderr);
  const first = JSON.parse(run.stdout.split('\n')[0]);
  return { equation: first.equation, key: first.solution };
}

async function newPage(options = {}) {
  const context = await browser.newContext({
    viewport: { width: 1366, height: 768 }, locale: 'ru-RU', ...options,
  });
  const page = await context.newPage();
  const failures = watch(page);
  return { context, page, failures };
}

async function openTask(page, address) {
  // The task shown before (a link on the same page only changes the address's hash) must go.
  await page.evaluate(() => document.body && document.body.removeAttribute('data-task'));
  await page.goto(`${baseUrl}${address}`);
  await page.waitForSelector('body[data-task]');
  return page.evaluate(() => document.body.dataset.task);
}

// The key's answer, in the syntax of conic solve's JSON or in a student's other faces: roots
// as √(…), the lists in the other order, lines doubled, points with a comma, the canonical
// equation with everything on the left, and a central curve's frame turned through 180°.
function answerOf(key, other) {
  const number = (value) => (other ? value.exact.replace(/sqrt\(/g, '√(') : value.exact);
  const point = ([x, y]) => (other ? `(${number(x)}, ${number(y)})` : `(${number(x)}; ${number(y)})`);
  const line = ([a, b, c]) => (other ? `2*(${number(a)})*x + 2*(${number(b)})*y + 2*(${number(c)}) = 0`
                                      : `(${number(a)})*x + (${number(b)})*y + (${number(c)}) = 0`);
  const list = (items, each) => (other ? [...items].reverse() : items).map(each).join('; ');
  const [lhs, rhs] = key.canonical.split(' = ');
  const turn = other && key.kind !== 'parabola';
  const fields = {
    kind: key.circle ? 'circle' : key.kind.replace(/_/g, ' '),
    canonical: other ? `${lhs} - (${rhs}) = 0` : key.canonical,
    cos: turn ? `-(${number(key.rotation.cos)})` : number(key.rotation.cos),
    sin: turn ? `-(${number(key.rotation.sin)})` : number(key.rotation.sin),
    origin: point(key.origin),
  };
  for (const name of ['a', 'b', 'c', 'eccentricity', 'p']) {
    if (key[name] && !(key.kind === 'parabola' && name === 'eccentricity')) fields[name] = number(key[name]);
  }
  if (key.foci) fields.foci = list(key.foci, point);
  if (key.directrices && !key.circle) fields.directrices = list(key.directrices, line);
  if (key.asymptotes) fields.asymptotes = list(key.asymptotes, line);
  if (key.lines) fields.lines = list(key.lines, line);
  return fields;
}

// Fills the form (the kind first: it shows the kind's fields) and presses Enter in the last field.
async function answer(page, fields) {
  if (fields.kind) await page.selectOption('#answer-kind', fields.kind);
  let last = null;
  for (const [field, value] of Object.entries(fields)) {
    if (field === 'kind') continue;
    const steps = page.locator('#step-fields-box');
    if (await steps.locator(`#answer-${field}`).count() > 0 &&
        await steps.getAttribute('open') === null) await steps.locator('summary').click();
    await page.fill(`#answer-${field}`, value);
    last = field;
  }
  await page.evaluate(() => document.body.removeAttribute('data-checked'));
  if (last) await page.press(`#answer-${last}`, 'Enter');
  else await page.click('#check-answer');
  await page.waitForSelector('body[data-checked]');
  return page.evaluate(() => ({
    line: document.body.dataset.checked,
    answer: window.conicPractice.answer,
    rows: Object.fromEntries([...document.querySelectorAll('.answer-row')].map((row) => [
      row.dataset.field,
      { mark: row.querySelector('.verdict').textContent, words: row.querySelector('.verdict-words').textContent },
    ])),
  }));
}

const kTasks = [
  ['1', 'easy', 'ellipse'],
  ['7', 'easy', 'hyperbola'],
  ['3', 'medium', 'parabola'],
  ['3', 'easy', 'intersecting_lines'],
  ['5', 'hard', 'ellipse'],
  // A circle and a point, which the generator does not draw, as equations of a link.
  ['x^2 + y^2 - 4x + 6y - 12 = 0'],
  ['x^2 + 2y^2 - 2x + 1 = 0'],
];

// The task of a kTasks entry: a seed's, or an equation with conic solve's JSON as its key.
function taskOfEntry([seed, level, kind]) {
  if (level) return { address: `#task=${seed},${level},${kind}`, seed, ...generatedTask(seed, level, kind) };
  const run = native(['solve', '--format', 'json', '--', seed]);
  assert.equal(run.status, 0, run.stderr);
  return { address: `#task=${encodeURIComponent(seed)}`, equation: seed, key: JSON.parse(run.stdout) };
}

test('the task of a link is conic generate\'s; the key answered in two faces is all right', async () => {
  const { context, page, failures } = await newPage();
  for (const entry of kTasks) {
    const { address, seed, equation, key } = taskOfEntry(entry);
    assert.equal(await openTask(page, address), equation);
    if (seed) assert.equal(await page.textContent('#task-seed'), seed);
    else assert.ok(await page.locator('#task-seed-line').isHidden());
    for (const other of [false, true]) {
      const fields = answerOf(key, other);
      const shown = await answer(page, fields);
      const report = JSON.parse(shown.line);
      const label = `${equation} (${other ? 'other faces' : 'the key'})`;
      assert.deepEqual(report.items.filter((item) => item.verdict !== 'correct'), [], label);
      assert.deepEqual(report.missing, [], label);
      assert.equal(report.verdict, 'correct', label);
      for (const field of Object.keys(fields)) assert.equal(shown.rows[field].mark, '✓', `${label}: ${field}`);
    }
  }
  assert.deepEqual(failures, []);
  await context.close();
});

// 5x² + 4xy + 8y² − 32x − 56y + 80 = 0 with the xy coefficient 4 taken whole as B: I₂ = 5·8 − 4²
// = 24, so λ² − 13λ + 24 = 0 and λ = (13 ± √73)/2. With no rotation the equation after it is the
// task's own in x′, y′: right from the student's frame, though the frame is wrong.
const kTextbook = '5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0';

test('a slip made by hand gets its note and hint; a step after a wrong one follows through', async () => {
  const { context, page, failures } = await newPage();
  await openTask(page, `#task=${encodeURIComponent(kTextbook)}`);
  const slip = await answer(page, { eigenvalues: '(13 + √73)/2; (13 − √73)/2' });
  assert.deepEqual(JSON.parse(slip.line).items[0].notes, ['B_not_halved']);
  assert.equal(slip.rows.eigenvalues.mark, '✗');
  assert.match(slip.rows.eigenvalues.words, /коэффициент при xy/);

  await page.fill('#answer-eigenvalues', '');
  await page.check('#no-rotation');
  const through = await answer(page, { rotated: "5x'^2 + 4x'y' + 8y'^2 - 32x' - 56y' + 80 = 0" });
  const items = Object.fromEntries(JSON.parse(through.line).items.map((item) => [item.field, item]));
  assert.equal(items.cos.verdict, 'incorrect');
  assert.deepEqual(items.rotated.notes, ['follow_through']);
  assert.equal(through.rows.rotated.mark, '✓');
  assert.deepEqual(failures, []);
  await context.close();
});

test('the verdicts and the words are conic check\'s for the same task and answer', async () => {
  const { context, page, failures } = await newPage();
  const { equation, key } = generatedTask('7', 'easy', 'hyperbola');
  await openTask(page, '#task=7,easy,hyperbola');
  const fields = answerOf(key, false);
  // Right, wrong, swapped, decimal and unreadable fields at once.
  // An ellipse's form has no asymptotes.
  Object.assign(fields, { kind: 'ellipse', a: fields.b, c: '3.873', foci: '(1; 2', eccentricity: '2,5' });
  delete fields.asymptotes;
  const shown = await answer(page, fields);
  const json = native(['check', '--format', 'json', '--', equation], `${shown.answer}\n`);
  assert.equal(`${shown.line}\n`, json.stdout);
  // The words under each field are the text view's lines of its item.
  const text = native(['check', '--lang', 'ru', '--', equation], `${shown.answer}\n`).stdout;
  for (const item of JSON.parse(shown.line).items) {
    const words = shown.rows[item.field].words;
    if (words) assert.ok(text.includes(words.split('. ')[0]), `${item.field}: ${words}`);
  }
  assert.ok(JSON.parse(shown.line).items.some((item) => item.verdict === 'unreadable'));
  // The field that cannot be read says so as it is typed.
  assert.match(await page.textContent('[data-field="foci"] .reading'), /не читается/);
  assert.ok(await page.locator('[data-field="cos"] .reading .katex').count() > 0);
  assert.deepEqual(failures, []);
  await context.close();
});

test('one field checks alone, the signs go in at the cursor, a hint shows its step', async () => {
  const { context, page, failures } = await newPage();
  await openTask(page, `#task=${encodeURIComponent(kTextbook)}`);
  await page.click('#answer-cos');
  await page.keyboard.type('2/');
  await page.click('.keypad button[data-insert="√("]');
  await page.keyboard.type('5)');
  assert.equal(await page.inputValue('#answer-cos'), '2/√(5)');
  await page.press('#answer-cos', 'Enter');
  await page.waitForSelector('body[data-checked]');
  const report = JSON.parse(await page.evaluate(() => document.body.dataset.checked));
  assert.deepEqual(report.items.map((item) => [item.field, item.verdict]), [['cos', 'correct']]);
  await page.click('[data-field="cos"] .hint-button');
  assert.match(await page.textContent('#hint-box'), /^4\. Поворот осей/);
  await page.selectOption('#answer-kind', 'ellipse');
  await page.click('[data-field="foci"] .hint-button');
  assert.match(await page.textContent('#hint-box'), /^6\. Свойства кривой/);
  await page.click('#show-solution');
  await page.waitForSelector('body[data-solved]');
  assert.equal(decodeURIComponent(new URL(page.url()).hash.slice('#eq='.length)), kTextbook);
  assert.deepEqual(failures, []);
  await context.close();
});

test('a new task is kept in the address and the progress survives a reload until reset', async () => {
  const { context, page, failures } = await newPage();
  await page.goto(`${baseUrl}#practice`);
  await page.waitForSelector('#view-practice:not([hidden])');
  await page.selectOption('#task-form select[name="kind"]', 'parabola');
  await page.click('#new-task');
  await page.waitForSelector('body[data-task]');
  const address = new URL(page.url()).hash;
  const [, seed, level, kind] = /^#task=(\d+),(easy),(parabola)$/.exec(address);
  const { equation, key } = generatedTask(seed, level, kind);
  assert.equal(await page.evaluate(() => document.body.dataset.task), equation);
  await answer(page, answerOf(key, false));

  await page.reload();
  await page.waitForSelector('body[data-task]');
  assert.equal(await page.evaluate(() => document.body.dataset.task), equation);
  assert.match(await page.textContent('#progress-summary'), /Решено задач: 1 из 1/);
  assert.equal(await page.getAttribute('#progress-list a', 'href'), address);
  await page.click('#progress-reset');
  await page.reload();
  await page.waitForSelector('body[data-task]');
  assert.equal(await page.locator('#progress-list li').count(), 0);
  assert.deepEqual(failures, []);
  await context.close();
});

test('offline after one visit a #task= link opens its task and checks it', async () => {
  const { context, page, failures } = await newPage();
  await openTask(page, '#task=5,hard,ellipse');
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    }
  });
  await context.setOffline(true);
  const { equation, key } = generatedTask('3', 'easy', 'intersecting_lines');
  assert.equal(await openTask(page, '#task=3,easy,intersecting_lines'), equation);
  await page.reload();
  await page.waitForSelector('body[data-task]');
  assert.equal(await page.evaluate(() => document.body.dataset.task), equation);
  assert.equal(JSON.parse((await answer(page, answerOf(key, true))).line).verdict, 'correct');
  assert.deepEqual(failures, []);
  await context.close();
});

test('a link to a task that cannot be made or solved says why, as the commands do', async () => {
  const { context, page, failures } = await newPage();
  for (const [address, said] of [['#task=7,easy,banana', /banana/], ['#task=x%5E2%20%2B', /^(?!conic)/]]) {
    await page.evaluate(() => document.getElementById('task-message')?.setAttribute('hidden', ''));
    await page.goto(`${baseUrl}${address}`);
    await page.waitForSelector('#task-message:not([hidden])');
    assert.match(await page.textContent('#task-message'), said, address);
    assert.ok(await page.locator('#practice').isHidden(), address);
  }
  const solved = native(['solve', '--lang', 'ru', '--', 'x^2 +']);
  assert.notEqual(solved.status, 0);
  assert.equal(`conic solve: ${await page.textContent('#task-message')}\n`, solved.stderr);
  assert.deepEqual(failures, []);
  await context.close();
});

test('a phone with its keyboard open has nothing wider than the screen', async () => {
  const { context, page, failures } = await newPage({ viewport: { width: 390, height: 500 },
                                                      isMobile: true, hasTouch: true });
  const { key } = generatedTask('7', 'easy', 'hyperbola');
  await openTask(page, '#task=7,easy,hyperbola');
  await answer(page, { ...answerOf(key, false), c: 'sqrt(', reduced: '4X^2 - 2Y^2 = 20' });
  assert.deepEqual(await overflowingElements(page), []);
  assert.deepEqual(failures, []);
  await context.close();
});

test('axe-core finds no serious violation in the view, in either language', async () => {
  const { context, page, failures } = await newPage();
  const { key } = generatedTask('7', 'easy', 'hyperbola');
  await openTask(page, '#task=7,easy,hyperbola');
  await answer(page, { ...answerOf(key, false), a: '2' });
  await page.click('[data-field="a"] .hint-button');
  await page.addScriptTag({ path: path.join(modulesDir, 'axe-core', 'axe.min.js') });
  for (const language of ['ru', 'en']) {
    if (language === 'en') await page.click('#language');
    const violations = await page.evaluate(async () => {
      const result = await window.axe.run(document.getElementById('view-practice'));
      return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    assert.deepEqual(violations, [], language);
  }
  assert.deepEqual(failures, []);
  await context.close();
});
