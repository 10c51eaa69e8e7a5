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
  // In the other language the message is the command's in that one.
  await page.click('#language');
  assert.equal(`conic solve: ${await page.textContent('#task-message')}\n`,
               native(['solve', '--lang', 'en', '--', 'x^2 +']).stderr);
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

// conic check's text view, item by item: the field's name on its mark line and the words of the
// indented lines under it, joined; and its last line, the score.
function textView(text) {
  const items = [];
  for (const line of text.split('\n')) {
    const mark = /^[✓≈✗?] (.*?): /.exec(line);
    if (mark) items.push({ name: mark[1], words: [] });
    else if (line.startsWith('    ') && items.length > 0) items[items.length - 1].words.push(line.trim());
  }
  const lines = text.trim().split('\n');
  return { items: items.map(({ name, words }) => ({ name, words: words.join(' ') })), score: lines[lines.length - 1] };
}

// What the view shows of its last check: each field's label, mark and words, the status line and
// the history's summary.
const shownCheck = (page) => page.evaluate(() => ({
  line: document.body.dataset.checked,
  rows: Object.fromEntries([...document.querySelectorAll('.answer-row')].map((row) => [
    row.dataset.field, {
      label: row.querySelector('label').textContent,
      mark: row.querySelector('.verdict').textContent,
      words: row.querySelector('.verdict-words').textContent,
    }])),
  score: document.getElementById('check-score').textContent,
  progress: document.getElementById('progress-summary').textContent,
  stored: localStorage.getItem('conic.practice'),
  hint: document.getElementById('hint-box').hidden ? null : document.getElementById('hint-box').textContent,
}));

// The typical slips, each made by hand on its task; `notes` are the notes conic check gives them.
// One task follows another (the same link again would not open anew).
const kParabola = 'y^2 - 4y - 8x + 20 = 0';  // (y − 2)² = 8(x − 2): p = 4, O′ = (2; 2)
const kSlips = [
  // X²/9 + Y²/4 = 1, cos φ = 2/√5, sin φ = −1/√5, O′ = (2; 3) with (√5/5; 8√5/5) in x′, y′,
  // c = √5, e = √5/3, the foci (4; 2) and (0; 4).
  { task: kTextbook,
    fields: { kind: 'ellipse', canonical: 'X^2/4 + Y^2/9 = 1', cos: '2/√5', sin: '√5/5',
              origin: '(√5/5; 8√5/5)', a: '2', c: '√13', eccentricity: '3/√5', foci: '(√5; 0); (−√5; 0)' },
    notes: { canonical: ['axes_swapped'], sin: ['angle_sign'], origin: ['origin_in_rotated_frame'],
             a: ['axes_swapped'], c: ['c_formula'], eccentricity: ['eccentricity_inverted'],
             foci: ['canonical_frame_coordinates'] },
    hint: 'c' },
  // D and E taken whole: (y − 4)² = 16x − 4, so O′ = (1/4; 4) and 2p = 16.
  { task: kParabola, fields: { kind: 'parabola', origin: '(1/4; 4)', p: '8' },
    notes: { origin: ['DE_not_halved'], p: ['DE_not_halved', 'p_doubled'] } },
  // The kind, the equation left as it was, B taken whole, one focus of two.
  { task: kTextbook,
    fields: { kind: 'hyperbola', canonical: '5X² + 4XY + 8Y² − 32X − 56Y + 80 = 0', foci: '(4; 2)',
              eigenvalues: '(13 + √73)/2; (13 − √73)/2' },
    notes: { kind: ['wrong_kind'], canonical: ['not_canonical'], foci: ['incomplete'],
             eigenvalues: ['B_not_halved'] } },
  { task: kParabola, fields: { kind: 'parabola', canonical: 'X^2 = 8Y', p: '2' },
    notes: { canonical: ['axes_swapped'], p: ['p_halved'] }, hint: 'p' },
];

// The screen against conic check --lang LANGUAGE run natively on the same answer: every checked
// field's label, mark and words, and the score line.
function assertSaidAs(shown, task, answer, language, label) {
  const view = textView(native(['check', '--lang', language, '--', task], `${answer}\n`).stdout);
  const items = JSON.parse(shown.line).items;
  assert.equal(items.length, view.items.length, label);
  items.forEach((item, i) => {
    const row = shown.rows[item.field];
    assert.equal(row.label.toLowerCase(), view.items[i].name.toLowerCase(), `${label}: ${item.field}`);
    assert.equal(row.words, view.items[i].words, `${label}: ${item.field}`);
    assert.equal(row.mark, { correct: '✓', approximate: '≈', incorrect: '✗', unreadable: '?' }[item.verdict]);
  });
  assert.ok(shown.score.startsWith(view.score), `${label}: ${shown.score}`);
}

// The heading of section N of conic solve's text in a language.
function sectionHeading(task, number, language) {
  const latex = native(['solve', '--lang', language, '--format', 'latex', '--', task]).stdout;
  return new RegExp(`\\\\subsection\\*\\{(${number}\\. [^}]*)\\}`).exec(latex)[1];
}

test('each typical slip gets its hint in the page\'s language, and another language checks again', async () => {
  const { context, page, failures } = await newPage();
  let language = 'ru';
  for (const [i, slip] of kSlips.entries()) {
    await openTask(page, `#task=${encodeURIComponent(slip.task)}`);
    const checked = await answer(page, slip.fields);
    const label = `slips ${i}`;
    const notes = Object.fromEntries(JSON.parse(checked.line).items.filter((item) => item.notes.length > 0)
      .map((item) => [item.field, item.notes]));
    assert.deepEqual(notes, slip.notes, label);
    for (const field of Object.keys(slip.notes)) assert.equal(checked.rows[field].mark, '✗', `${label}: ${field}`);
    // The line checked equals the command's own verdicts (the JSON does not depend on the language).
    assert.equal(`${checked.line}\n`, native(['check', '--format', 'json', '--', slip.task], `${checked.answer}\n`).stdout);
    if (slip.hint) await page.click(`[data-field="${slip.hint}"] .hint-button`);
    const before = await shownCheck(page);
    assertSaidAs(before, slip.task, checked.answer, language, `${label} in ${language}`);
    if (slip.hint) assert.ok(before.hint.startsWith(sectionHeading(slip.task, 6, language)), before.hint);

    // The other language: the same verdicts, said in it; the hint and the history in it too,
    // and the check on the switch is not counted as another one.
    await page.click('#language');
    language = language === 'ru' ? 'en' : 'ru';
    await page.waitForFunction((lang) => document.documentElement.lang === lang, language);
    const after = await shownCheck(page);
    assert.equal(after.line, before.line, label);
    assertSaidAs(after, slip.task, checked.answer, language, `${label} in ${language}`);
    assert.match(after.score, language === 'en' ? /Wrong: / : /Неверно: /);
    assert.match(after.progress, language === 'en' ? /^Tasks solved: 0 of \d+/ : /^Решено задач: 0 из \d+/);
    assert.equal(after.stored, before.stored, label);
    if (slip.hint) assert.ok(after.hint.startsWith(sectionHeading(slip.task, 6, language)), after.hint);
    else assert.equal(after.hint, null);
  }
  assert.deepEqual(failures, []);
  await context.close();
});

// The element with the focus, as the keyboard test names it: a field's hint by its field, the
// keypad as one, the task form's choices by their names; "(hidden)" after one not on the screen.
const focusedStop = (page) => page.evaluate(() => {
  const e = document.activeElement;
  if (!e || e === document.body) return 'body';
  const row = e.closest('[data-field]');
  let name = e.id || e.tagName.toLowerCase();
  if (row && e.classList.contains('hint-button')) name = `hint:${row.dataset.field}`;
  else if (e.closest('.keypad')) name = 'keypad';
  else if (e.tagName === 'SUMMARY') name = 'steps';
  else if (e.closest('#task-form') && e.name) name = `task:${e.name}`;
  else if (e.classList.contains('skip')) name = 'skip';
  const box = e.getBoundingClientRect();
  return box.width > 0 && box.height > 0 && !e.closest('[hidden]') ? name : `${name} (hidden)`;
});

// Presses KEY until the focus is on STOP; the stops passed on the way, STOP last.
async function keyTo(page, stop, key = 'Tab', most = 80) {
  const passed = [];
  for (let i = 0; i < most; ++i) {
    await page.keyboard.press(key);
    passed.push(await focusedStop(page));
    if (passed[passed.length - 1] === stop) return passed;
  }
  assert.fail(`${key} never reaches ${stop}: ${passed.join(', ')}`);
}

// Chooses the option of VALUE in the focused choice with the arrow keys.
async function chooseByKeys(page, value) {
  for (let i = 0; i < 12 && await page.evaluate(() => document.activeElement.value) !== value; ++i) {
    await page.keyboard.press('ArrowDown');
  }
  assert.equal(await page.evaluate(() => document.activeElement.value), value);
}

test('the whole loop with the keyboard alone: a task, the answer, Check, a hint, the solution', async () => {
  const { context, page, failures } = await newPage();
  await page.goto(`${baseUrl}#practice`);
  await page.waitForSelector('#view-practice:not([hidden])');
  await keyTo(page, 'task:kind');
  await chooseByKeys(page, 'parabola');
  assert.deepEqual(await keyTo(page, 'new-task'), ['task:level', 'new-task']);
  await page.keyboard.press('Enter');
  await page.waitForSelector('body[data-task]');
  assert.equal(await focusedStop(page), 'new-task');
  const [, seed] = /^#task=(\d+),easy,parabola$/.exec(new URL(page.url()).hash);
  const { key } = generatedTask(seed, 'easy', 'parabola');

  // The answer in a solution's order, each field with its hint, the keypad one stop after them;
  // on past the page's end the focus comes round to its start, and Shift+Tab goes back the same way.
  const round = await keyTo(page, 'skip');
  assert.deepEqual(round.slice(0, round.indexOf('show-solution') + 1), [
    'task-link', 'answer-kind', 'hint:kind', 'answer-canonical', 'hint:canonical', 'no-rotation',
    'answer-cos', 'hint:cos', 'answer-sin', 'hint:sin', 'answer-origin', 'hint:origin', 'keypad',
    'steps', 'check-answer', 'show-solution']);
  assert.deepEqual(round.filter((stop) => stop.endsWith('(hidden)')), []);
  assert.equal(new Set(round).size, round.length, round.join(', '));
  await keyTo(page, 'new-task');
  await keyTo(page, 'answer-kind');
  const back = await keyTo(page, 'new-task', 'Shift+Tab');
  assert.deepEqual(back, ['task-link', 'new-task']);

  // The kind by the arrows shows its fields; each is typed into as Tab comes to it.
  await keyTo(page, 'answer-kind');
  await chooseByKeys(page, 'parabola');
  // Enter in the choice checks the kind alone and leaves the focus on it.
  await page.evaluate(() => document.body.removeAttribute('data-checked'));
  await page.keyboard.press('Enter');
  await page.waitForSelector('body[data-checked]');
  assert.deepEqual(JSON.parse(await page.evaluate(() => document.body.dataset.checked)).items
    .map((item) => [item.field, item.verdict]), [['kind', 'correct']]);
  assert.equal(await focusedStop(page), 'answer-kind');
  const fields = answerOf(key, false);
  const unturned = fields.cos === '1' && fields.sin === '0';
  const typed = [];
  for (let stop = ''; stop !== 'keypad';) {
    await page.keyboard.press('Tab');
    stop = await focusedStop(page);
    const field = stop.startsWith('answer-') ? stop.slice('answer-'.length) : null;
    if (stop === 'no-rotation' && unturned) await page.keyboard.press('Space');
    if (field && field !== 'p') await page.keyboard.type(fields[field]);  // p: below
    if (field) typed.push(field);
  }
  assert.deepEqual(typed, ['canonical', ...(unturned ? [] : ['cos', 'sin']), 'origin', 'p', 'foci', 'directrices']);
  // Back to p, and on to the keypad past the fields after it: its "(" goes into p, the field
  // typed in last.
  await keyTo(page, 'answer-p', 'Shift+Tab');
  await page.keyboard.type('2*');
  await keyTo(page, 'keypad');
  for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Space');
  assert.equal(await focusedStop(page), 'answer-p');
  await page.keyboard.type(`${fields.p})`);
  assert.equal(await page.inputValue('#answer-p'), `2*(${fields.p})`);

  // Enter in the field checks and leaves the focus there; p is twice what it is.
  await page.evaluate(() => document.body.removeAttribute('data-checked'));
  await page.keyboard.press('Enter');
  await page.waitForSelector('body[data-checked]');
  assert.equal(await focusedStop(page), 'answer-p');
  let shown = await shownCheck(page);
  assert.deepEqual(JSON.parse(shown.line).items.filter((item) => item.verdict !== 'correct').map((item) => item.field), ['p']);
  assert.match(shown.score, /Неверно: p\.$/);
  assert.equal(await page.getAttribute('#check-score', 'role'), 'status');
  assert.match(await page.textContent('#answer-p-said'), /^неверно/);

  // The Check button sends the focus to the first wrong field, with Space as with Enter.
  await keyTo(page, 'check-answer');
  await page.evaluate(() => document.body.removeAttribute('data-checked'));
  await page.keyboard.press('Space');
  await page.waitForSelector('body[data-checked]');
  assert.equal(await focusedStop(page), 'answer-p');
  await page.keyboard.press('Control+A');
  await page.keyboard.type(fields.p);
  await page.evaluate(() => document.body.removeAttribute('data-checked'));
  await page.keyboard.press('Enter');
  await page.waitForSelector('body[data-checked]');
  shown = await shownCheck(page);
  assert.equal(JSON.parse(shown.line).verdict, 'correct', shown.line);

  // p's hint: its step, in focus; Escape gives the focus back to its button.
  assert.deepEqual(await keyTo(page, 'hint:p'), ['hint:p']);
  await page.keyboard.press('Enter');
  assert.equal(await focusedStop(page), 'hint-box');
  assert.match(await page.textContent('#hint-box'), /^6\. Свойства кривой/);
  await page.keyboard.press('Escape');
  assert.equal(await focusedStop(page), 'hint:p');
  assert.ok(await page.locator('#hint-box').isHidden());

  // The whole solution: its view takes the focus, its answer card once it is solved.
  await keyTo(page, 'show-solution');
  await page.keyboard.press('Enter');
  await page.waitForSelector('body[data-solved="true"]');
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'answer');
  assert.equal(await page.evaluate(() => document.body.dataset.view), 'solution');
  assert.equal(decodeURIComponent(new URL(page.url()).hash.slice('#eq='.length)),
               await page.evaluate(() => window.conicPractice.task.equation));
  assert.deepEqual(failures, []);
  await context.close();
});

// A laptop and a wide screen: the answer's rows, each with its label, field, mark and words, lie
// inside the form and show all they hold, each mark can be seen; the task and its hint stand
// beside the form, which on the wide screen fits in the window whole before it is checked.
// axe-core finds nothing serious there.
const kScreens = [
  { width: 1920, height: 1080, wholeForm: true },
  { width: 1366, height: 768, wholeForm: false },
];
for (const screen of kScreens) {
  test(`at ${screen.width}x${screen.height} the form and its verdicts are in sight, nothing cut off`, async () => {
    const { context, page, failures } = await newPage({ viewport: { width: screen.width, height: screen.height } });
    await openTask(page, `#task=${encodeURIComponent(kTextbook)}`);
    if (screen.wholeForm) {
      // An ellipse's form, the most fields of any kind, is in one window with its Check button.
      await page.selectOption('#answer-kind', 'ellipse');
      const [top, bottom] = await page.evaluate(() => {
        document.getElementById('answer-form').scrollIntoView({ block: 'start' });
        const form = document.getElementById('answer-form').getBoundingClientRect();
        return [form.top, document.getElementById('check-score').getBoundingClientRect().bottom];
      });
      assert.ok(top >= 0 && bottom <= screen.height, `the form spans ${top}..${bottom}`);
    }
    // Every field of the ellipse filled, nine of them wrong with a note each.
    const checked = await answer(page, { ...kSlips[0].fields, directrices: 'x = 100', b: '2' });
    assert.equal(JSON.parse(checked.line).items.length, 11);
    await page.click('[data-field="c"] .hint-button');
    assert.deepEqual(await overflowingElements(page), []);
    const layout = await page.evaluate(() => {
      const box = (element) => element.getBoundingClientRect();
      let form = box(document.getElementById('answer-form'));
      const problems = [];
      for (const row of document.querySelectorAll('#answer-fields .answer-row:not([hidden])')) {
        const field = row.dataset.field;
        for (const part of row.querySelectorAll('label, input, select, .verdict, .verdict-words, .hint-button')) {
          if (part.matches('.verdict-words') && part.textContent === '') continue;
          const b = box(part);
          const name = `${field} ${part.className || part.tagName.toLowerCase()}`;
          if (b.width === 0 || b.height === 0) problems.push(`${name} is empty`);
          if (b.left < form.left || b.right > form.right) problems.push(`${name} leaves the form`);
          // Words wrap rather than run out of their box.
          if (!part.matches('input, select') && (part.scrollWidth > part.clientWidth + 1 ||
                                                  part.scrollHeight > part.clientHeight + 1)) {
            problems.push(`${name} shows ${part.clientWidth}x${part.clientHeight} of ${part.scrollWidth}x${part.scrollHeight}`);
          }
          if (part.matches('input, select') && b.width < 200) problems.push(`${name} is ${b.width} px wide`);
        }
      }
      // Each mark, scrolled to, is drawn, not hidden under anything else.
      for (const mark of document.querySelectorAll('#answer-fields .answer-row:not([hidden]) .verdict')) {
        mark.scrollIntoView({ block: 'center' });
        const at = box(mark);
        const top = document.elementFromPoint(at.left + at.width / 2, at.top + at.height / 2);
        if (top !== mark && !mark.contains(top)) {
          problems.push(`${mark.closest('[data-field]').dataset.field}'s mark is under ${top && top.outerHTML.slice(0, 60)}`);
        }
      }
      document.getElementById('answer-form').scrollIntoView({ block: 'start' });
      form = box(document.getElementById('answer-form'));
      const hint = box(document.getElementById('hint-box'));
      const task = box(document.querySelector('#practice > section'));
      return { problems, form: { top: form.top, bottom: form.bottom, left: form.left },
               hint: { right: hint.right, top: hint.top }, task: { right: task.right, bottom: task.bottom },
               height: window.innerHeight };
    });
    assert.deepEqual(layout.problems, []);
    // Beside the answer: the task, and the hint under it.
    assert.ok(layout.task.right <= layout.form.left && layout.hint.right <= layout.form.left, JSON.stringify(layout));
    assert.ok(layout.hint.top >= layout.task.bottom, JSON.stringify(layout));
    await page.addScriptTag({ path: path.join(modulesDir, 'axe-core', 'axe.min.js') });
    const violations = await page.evaluate(async () => {
      const result = await window.axe.run(document.getElementById('view-practice'));
      return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    assert.deepEqual(violations, []);
    assert.deepEqual(failures, []);
    await context.close();
  });
}
