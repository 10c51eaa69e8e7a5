// The practice view: one task of `conic generate` (or any equation of a link), the student's
// answer typed field by field and checked by `conic check` in the solver module, so that the
// verdicts, notes and hints are the command's own. The address keeps the task (#task=SEED,LEVEL,
// KIND or #task=EQUATION); the progress stays in this browser (localStorage) and nowhere else.
'use strict';

(() => {
  const site = window.conicSite;
  const taskForm = document.getElementById('task-form');
  const practice = document.getElementById('practice');
  const taskMessage = document.getElementById('task-message');
  const answerForm = document.getElementById('answer-form');
  const answerFields = document.getElementById('answer-fields');
  const stepFields = document.getElementById('step-fields');
  const score = document.getElementById('check-score');
  const hintBox = document.getElementById('hint-box');

  // The kinds as the choice offers them: the value is a name conic check reads in either
  // language, the words the page's own; the fields each asks for, in a solution's order.
  const kKinds = [
    ['ellipse', 'kindEllipse', ['a', 'b', 'c', 'eccentricity', 'foci', 'directrices']],
    ['circle', 'kindCircle', ['a', 'b', 'c', 'eccentricity', 'foci']],
    ['hyperbola', 'kindHyperbola', ['a', 'b', 'c', 'eccentricity', 'foci', 'directrices', 'asymptotes']],
    ['parabola', 'kindParabola', ['p', 'foci', 'directrices']],
    ['point', 'kindPoint', []],
    ['intersecting lines', 'kindIntersecting', ['lines']],
    ['parallel lines', 'kindParallel', ['lines']],
    ['coincident lines', 'kindCoincident', ['lines']],
    ['imaginary ellipse', 'kindImaginaryEllipse', []],
    ['imaginary parallel lines', 'kindImaginaryParallel', []],
  ];
  const kFrame = ['canonical', 'cos', 'sin', 'origin'];
  const kSteps = ['invariants', 'eigenvalues', 'rotated', 'reduced'];
  // The subsection of conic solve's text that produces each field (they are numbered 1 to 6).
  const kStepOf = {
    invariants: 1, kind: 2, eigenvalues: 3, cos: 4, sin: 4, rotated: 4, origin: 5, reduced: 5,
    canonical: 5,
  };
  const kStored = 'conic.practice';

  let task = null;  // { equation, seed, level, kind, address }
  let solver = null;
  const rows = new Map();  // field -> { row, input, preview, verdict, words }

  // --- The task ------------------------------------------------------------------------------
  const kSeedTask = /^(\d{1,20}),(easy|medium|hard),([a-z_]+)$/;
  function taskOf(hash) {
    if (!hash.startsWith('#task=')) return null;
    let raw = hash.slice('#task='.length);
    try {
      raw = decodeURIComponent(raw);
    } catch (error) {
      // Taken as it stands; the solver says what is wrong with it.
    }
    const seeded = kSeedTask.exec(raw);
    if (seeded) return { seed: seeded[1], level: seeded[2], kind: seeded[3] };
    return raw.trim() ? { equation: raw } : null;
  }

  // The first task of conic generate --seed SEED --level LEVEL --kind KIND --count 1.
  function generated(wanted) {
    const made = solver.generate({ kinds: wanted.kind, count: 1, variants: 1, level: wanted.level,
                                   seed: wanted.seed, format: 'json', answers: 'separate' });
    if (!made.ok) return { message: made.text };
    return { equation: JSON.parse(made.text.split('\n')[0]).equation };
  }

  function addressOf(wanted) {
    return wanted.seed ? `#task=${wanted.seed},${wanted.level},${wanted.kind}`
                       : `#task=${encodeURIComponent(wanted.equation)}`;
  }

  function openTask(wanted) {
    const made = wanted.seed ? generated(wanted) : { equation: wanted.equation };
    if (made.message) {
      practice.hidden = true;
      taskMessage.textContent = made.message;
      taskMessage.hidden = false;
      return;
    }
    // A task that does not solve cannot be checked: the solver's message says why.
    const solved = solver.solve(made.equation, 'json');
    if (!solved.ok) {
      practice.hidden = true;
      taskMessage.textContent = solved.text;
      taskMessage.hidden = false;
      return;
    }
    taskMessage.hidden = true;
    task = { ...wanted, equation: made.equation, address: addressOf(wanted) };
    if (location.hash !== task.address) history.replaceState(null, '', task.address);
    document.getElementById('task-seed-line').hidden = !task.seed;
    document.getElementById('task-seed').textContent = task.seed || '';
    document.getElementById('task-link').href = task.address;
    showEquation();
    for (const { input, preview, verdict, said, words } of rows.values()) {
      input.value = '';
      preview.textContent = '';
      verdict.textContent = '';
      delete verdict.dataset.verdict;
      said.textContent = '';
      words.textContent = '';
    }
    document.getElementById('no-rotation').checked = false;
    setRotationFields();
    showKindFields();
    score.textContent = '';
    lastReport = null;
    lastAnswer = null;
    hintBox.hidden = true;
    practice.hidden = false;
    document.body.dataset.task = task.equation;
    site.mark('firstTask');
  }

  function showEquation() {
    const box = document.getElementById('task-equation');
    window.katex.render(texOfTyped(task.equation), box, { displayMode: true, throwOnError: false });
  }

  taskForm.addEventListener('submit', async (event) => {
    event.preventDefault();
    if (!(await ready())) return;
    const seed = String(crypto.getRandomValues(new Uint32Array(1))[0]);
    const wanted = { seed, level: taskForm.level.value, kind: taskForm.kind.value };
    history.pushState(null, '', addressOf(wanted));
    openTask(wanted);
  });

  // --- The form --------------------------------------------------------------------------------
  // A typed value as TeX, for the reading shown under its field: √ and sqrt( as roots, ^ and ²
  // as powers, * as a dot; the rest as it stands.
  function texOfTyped(typed) {
    let out = '';
    for (let i = 0; i < typed.length; ++i) {
      const rest = typed.slice(i);
      const root = /^(sqrt\s*|√\s*)/.exec(rest);
      if (root) {
        i += root[0].length;
        if (typed[i] === '(') {
          let depth = 1;
          let j = i + 1;
          for (; j < typed.length && depth > 0; ++j) {
            if (typed[j] === '(') ++depth;
            else if (typed[j] === ')') --depth;
          }
          out += `\\sqrt{${texOfTyped(typed.slice(i + 1, depth === 0 ? j - 1 : j))}}`;
          i = j - 1;
        } else {
          const digits = /^[0-9.,]*[a-zA-Z]?/.exec(typed.slice(i))[0];
          out += `\\sqrt{${digits}}`;
          i += digits.length - 1;
        }
        continue;
      }
      const c = typed[i];
      if (c === '^') {
        const power = /^\^\s*(\d+|\(.*?\)|.)/.exec(rest);
        out += `^{${power ? power[1].replace(/^\((.*)\)$/, '$1') : ''}}`;
        i += power ? power[0].length - 1 : 0;
      } else if (c === '²') out += '^{2}';
      else if (c === '*') out += '\\cdot ';
      else if (c === '\\' || c === '{' || c === '}' || c === '#' || c === '%' || c === '&' ||
               c === '$' || c === '_' || c === '~') out += `\\${c === '\\' ? 'backslash ' : c}`;
      else if (c === '′' || c === "'") out += "'";
      else if (c === 'φ') out += '\\varphi ';
      else if (c === 'λ') out += '\\lambda ';
      else out += c;
    }
    return out;
  }

  function makeRow(field, parent) {
    const row = document.createElement('div');
    row.className = 'answer-row';
    row.dataset.field = field;
    const id = `answer-${field}`;
    const label = document.createElement('label');
    label.htmlFor = id;
    const input = field === 'kind' ? document.createElement('select') : document.createElement('input');
    input.id = id;
    input.name = field;
    if (field === 'kind') {
      input.appendChild(new Option('', ''));
      for (const [value] of kKinds) input.appendChild(new Option('', value));
      input.addEventListener('change', showKindFields);
    } else {
      input.type = 'text';
      input.autocomplete = 'off';
      input.autocapitalize = 'off';
      input.spellcheck = false;
      input.setAttribute('autocorrect', 'off');
      input.enterKeyHint = 'done';
      input.addEventListener('input', () => showReading(field));
    }
    const preview = document.createElement('div');
    preview.className = 'reading';
    preview.id = `${id}-reading`;
    // The field's description: its verdict in words, its reading and the checker's note.
    input.setAttribute('aria-describedby', `${id}-said ${id}-reading ${id}-words`);
    const verdict = document.createElement('span');
    verdict.className = 'verdict';
    verdict.setAttribute('aria-hidden', 'true');
    const said = document.createElement('span');
    said.className = 'visually-hidden';
    said.id = `${id}-said`;
    const words = document.createElement('div');
    words.className = 'verdict-words';
    words.id = `${id}-words`;
    const hint = document.createElement('button');
    hint.type = 'button';
    hint.className = 'hint-button';
    hint.dataset.text = 'hint';
    hint.addEventListener('click', () => showHint(field));
    const line = document.createElement('div');
    line.className = 'answer-line';
    line.append(input, verdict, said, hint);
    row.append(label, line, preview, words);
    parent.appendChild(row);
    rows.set(field, { row, label, input, preview, verdict, said, words, hint });
  }

  function buildForm() {
    makeRow('kind', answerFields);
    for (const field of kFrame) {
      makeRow(field, answerFields);
      if (field === 'canonical') {
        const box = document.createElement('label');
        box.className = 'no-rotation';
        box.innerHTML = '<input type="checkbox" id="no-rotation"> <span data-text="noRotation"></span>';
        answerFields.appendChild(box);
      }
    }
    // Every kind's fields in one order that keeps each kind's own: p before the focus.
    const order = ['a', 'b', 'c', 'eccentricity', 'p', 'foci', 'directrices', 'asymptotes', 'lines'];
    for (const field of order) makeRow(field, answerFields);
    for (const field of kSteps) makeRow(field, stepFields);
    document.getElementById('no-rotation').addEventListener('change', setRotationFields);
  }

  // "No rotation" is cos φ = 1 and sin φ = 0, given as such.
  function setRotationFields() {
    const none = document.getElementById('no-rotation').checked;
    for (const field of ['cos', 'sin']) {
      const { row, input } = rows.get(field);
      row.hidden = none;
      input.disabled = none;
    }
  }

  // The fields of the kind chosen; with no kind chosen, only those every kind has.
  function showKindFields() {
    const chosen = kKinds.find(([value]) => value === rows.get('kind').input.value);
    const wanted = new Set(chosen ? chosen[2] : []);
    for (const [field, { row }] of rows) {
      if (field === 'kind' || kFrame.includes(field) || kSteps.includes(field)) continue;
      row.hidden = !wanted.has(field);
    }
    setRotationFields();
  }

  // conic check names a field as a sentence goes on ("каноническое уравнение"); a label starts
  // with a capital, except for a symbol (a, O′, cos φ).
  function asLabel(name) {
    const word = /^\p{L}+/u.exec(name);
    if (!word || word[0].length < 3 || ['cos', 'sin', 'tg', 'tan'].includes(word[0])) return name;
    return name[0].toUpperCase() + name.slice(1);
  }

  function applyWords() {
    for (const [field, { label, input, hint }] of rows) {
      label.textContent = asLabel(solver ? solver.checkLabel(field) : field);
      // Each hint button says which field it is for, to a screen reader.
      hint.setAttribute('aria-label', `${site.text('hint')}: ${label.textContent}`);
      if (field === 'kind') {
        input.options[0].textContent = site.text('kindNotChosen');
        kKinds.forEach(([, key], i) => { input.options[i + 1].textContent = site.text(key); });
      }
    }
    for (const element of answerForm.querySelectorAll('[data-text]')) {
      element.textContent = site.text(element.dataset.text);
    }
  }

  // Inserts a sign at the cursor of the field last typed in or touched (the buttons take the
  // focus away). The keypad is one stop of Tab, a toolbar below the fields: the arrows, Home and
  // End move along it, Enter or Space puts its sign in and gives the focus back to that field,
  // which Tab on the way to the keypad only passed through.
  let lastInput = null;
  const isText = (element) => element.tagName === 'INPUT' && element.type === 'text';
  for (const kind of ['input', 'pointerdown']) {
    answerForm.addEventListener(kind, (event) => {
      if (isText(event.target)) lastInput = event.target;
    });
  }
  const keys = [...answerForm.querySelectorAll('.keypad button')];
  keys.forEach((key, i) => { key.tabIndex = i === 0 ? 0 : -1; });
  for (const key of keys) {
    key.addEventListener('mousedown', (event) => event.preventDefault());  // keeps the focus
    key.addEventListener('click', () => {
      for (const other of keys) other.tabIndex = other === key ? 0 : -1;
      const input = lastInput;
      if (!input || input.disabled || input.closest('[hidden]')) return;
      const start = input.selectionStart ?? input.value.length;
      const end = input.selectionEnd ?? start;
      input.setRangeText(key.dataset.insert, start, end, 'end');
      input.focus();
      input.dispatchEvent(new Event('input'));
    });
  }
  answerForm.querySelector('.keypad').addEventListener('keydown', (event) => {
    const at = keys.indexOf(event.target);
    if (at < 0) return;
    const to = { ArrowRight: at + 1, ArrowDown: at + 1, ArrowLeft: at - 1, ArrowUp: at - 1,
                 Home: 0, End: keys.length - 1 }[event.key];
    if (to === undefined) return;
    event.preventDefault();
    const next = keys[(to + keys.length) % keys.length];
    for (const key of keys) key.tabIndex = key === next ? 0 : -1;
    next.focus();
  });

  // The answer as conic check reads it: a line "field: value" for each field given.
  function answerLines() {
    const lines = [];
    for (const [field, { row, input }] of rows) {
      if (row.hidden && !(field === 'cos' || field === 'sin')) continue;
      let value = input.value.trim();
      if (field === 'cos' || field === 'sin') {
        if (document.getElementById('no-rotation').checked) value = field === 'cos' ? '1' : '0';
      }
      if (value) lines.push(`${field}: ${value}`);
    }
    return lines.join('\n');
  }

  // The text view's words of each item: its mark line and the indented lines after it, in the
  // order of the items.
  function itemWords(text) {
    const blocks = [];
    for (const line of text.split('\n')) {
      if (line.startsWith('    ') && blocks.length > 0) blocks[blocks.length - 1].push(line.trim());
      else if (/^[✓≈✗?] /.test(line)) blocks.push([]);
    }
    return blocks.map((block) => block.join(' '));
  }

  // What the field was read as, or that the checker cannot read it, as it is typed.
  function showReading(field) {
    const { input, preview } = rows.get(field);
    const value = input.value.trim();
    preview.textContent = '';
    delete preview.dataset.unreadable;
    if (!value || !solver || !task) return;
    const checked = solver.check(task.equation, `${field}: ${value}`);
    if (!checked.ok) return;
    const item = checked.json.items[0];
    if (item && item.verdict === 'unreadable') {
      preview.dataset.unreadable = 'true';
      preview.textContent = `${site.text('unreadable')}: ${itemWords(checked.text)[0] || ''}`;
      return;
    }
    const label = document.createElement('span');
    label.className = 'visually-hidden';
    label.textContent = `${site.text('readAs')} `;
    const math = document.createElement('span');
    window.katex.render(texOfTyped(value), math, { throwOnError: false, output: 'htmlAndMathml' });
    preview.append(label, math);
  }

  const kMarks = { correct: '✓', approximate: '≈', incorrect: '✗', unreadable: '?' };
  const kSaid = { correct: 'verdictCorrect', approximate: 'verdictApproximate',
                  incorrect: 'verdictIncorrect', unreadable: 'unreadable' };
  let lastReport = null;
  let lastAnswer = null;  // the lines last checked, as conic check reads them

  // Checks the lines and shows the verdicts: each field's mark, its words and the score line,
  // which the status region announces with the fields that are wrong. Returns the report.
  function showVerdicts(lines) {
    const checked = solver.check(task.equation, lines);
    if (!checked.ok) {
      score.textContent = checked.text;
      return null;
    }
    const words = itemWords(checked.text);
    for (const { verdict, said, words: shown } of rows.values()) {
      verdict.textContent = '';
      delete verdict.dataset.verdict;
      said.textContent = '';
      shown.textContent = '';
    }
    const wrong = [];
    checked.json.items.forEach((item, i) => {
      const row = rows.get(item.field);
      if (!row) return;
      row.verdict.textContent = kMarks[item.verdict];
      row.verdict.dataset.verdict = item.verdict;
      row.said.textContent = `${site.text(kSaid[item.verdict])}.`;
      row.words.textContent = words[i] || '';
      if (item.verdict === 'incorrect' || item.verdict === 'unreadable') wrong.push(row.label.textContent);
    });
    // The score line of the text view.
    const told = checked.text.trim().split('\n');
    const summary = told[told.length - 1];
    score.textContent = wrong.length === 0 ? summary
      : `${summary} ${site.text('wrongFields').replace('{0}', wrong.join(', '))}`;
    lastReport = checked.json;
    document.body.dataset.checked = checked.line;
    return checked.json;
  }

  function check() {
    if (!task || !solver) return null;
    const started = performance.now();
    lastAnswer = answerLines();
    const report = showVerdicts(lastAnswer);
    if (!report) return null;
    site.timings.lastCheck = performance.now() - started;
    remember(report);
    return report;
  }

  // The first field marked ✗ or ?, in the form's order, shown (a step's box opened for it).
  function firstWrong() {
    for (const { row, input, verdict } of rows.values()) {
      const marked = verdict.dataset.verdict;
      if (marked !== 'incorrect' && marked !== 'unreadable') continue;
      if (row.hidden) continue;
      const box = row.closest('details');
      if (box) box.open = true;
      return input;
    }
    return null;
  }

  // Enter in any field checks the answer: in a text field that is the form's own submit; a
  // choice and the box of "no rotation" have none. Typing on, the student keeps the field;
  // the Check button sends the focus to the first wrong field (with none, it stays on the
  // button), and the status region says the score either way.
  const checkButton = document.getElementById('check-answer');
  answerForm.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.isComposing) return;
    const target = event.target;
    if (target.tagName === 'SELECT' || (target.tagName === 'INPUT' && target.type === 'checkbox')) {
      event.preventDefault();
      answerForm.requestSubmit(checkButton);
    }
  });
  answerForm.addEventListener('submit', (event) => {
    event.preventDefault();
    const fromButton = document.activeElement === checkButton;
    const report = check();
    if (!report || !fromButton) return;
    const wrong = firstWrong();
    if (wrong) wrong.focus();
  });

  // --- The steps of the solution ---------------------------------------------------------------
  // The hint takes the focus (a screen reader reads it); Escape in it goes back to its button.
  function showHint(field, { focus = true } = {}) {
    if (!task || !solver) return;
    const number = kStepOf[field] || 6;
    const latex = solver.solve(task.equation, 'latex');
    if (!latex.ok) return;
    const lines = window.conicLatex ? latex.text.split('\n') : [];
    // The first subsection numbered `number` or more; a solution that ends sooner (a degenerate
    // curve has no properties' section) gives its last one.
    const headings = [];
    lines.forEach((line, i) => {
      const heading = /^\\subsection\*\{(\d+)\./.exec(line);
      if (heading) headings.push([Number(heading[1]), i]);
    });
    if (headings.length === 0) return;
    const at = headings.findIndex(([n]) => n >= number);
    const chosen = at < 0 ? headings.length - 1 : at;
    const from = headings[chosen][1];
    const to = chosen + 1 < headings.length ? headings[chosen + 1][1] : lines.length;
    const end = lines.findIndex((line) => line === '\\end{document}');
    window.conicLatex.render(lines.slice(from, Math.min(to, end < 0 ? to : end)).join('\n'), hintText,
                             { headingLevel: 3 });
    hintBox.hidden = false;
    hintBox.dataset.field = field;
    hintBox.setAttribute('aria-label', `${site.text('hint')}: ${rows.get(field).label.textContent}`);
    if (focus) hintBox.focus();
  }
  // The step is set in a box of its own: the box that scrolls a wide one is marked as such, and
  // the hint keeps its name and its place for the focus.
  const hintText = document.createElement('div');
  hintText.className = 'hint-text';
  hintBox.appendChild(hintText);
  hintBox.setAttribute('role', 'region');
  hintBox.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || hintBox.hidden) return;
    event.preventDefault();
    const row = rows.get(hintBox.dataset.field);
    hintBox.hidden = true;
    if (row) row.hint.focus();
  });

  // The solution view takes the focus at once, and its answer card once it is there.
  document.getElementById('show-solution').addEventListener('click', () => {
    if (!task) return;
    const address = `#eq=${encodeURIComponent(task.equation)}`;
    window.addEventListener('hashchange', () => {
      const view = document.getElementById('view-solution');
      view.focus();
      const card = document.getElementById('answer');
      const watcher = new MutationObserver(() => {
        if (document.body.dataset.solved !== 'true') return;
        watcher.disconnect();
        if (document.activeElement === view && !card.closest('[hidden]')) card.focus();
      });
      watcher.observe(document.body, { attributes: true, attributeFilter: ['data-solved'] });
      setTimeout(() => watcher.disconnect(), 10000);
    }, { once: true });
    location.hash = address;
  });

  // --- Progress --------------------------------------------------------------------------------
  function stored() {
    try {
      const value = JSON.parse(localStorage.getItem(kStored));
      if (value && Array.isArray(value.tasks)) return value;
    } catch (error) {
      // Unreadable or switched off: start again.
    }
    return { tasks: [] };
  }

  // The best check of each task: its address, and the asked fields right of those asked.
  function remember(report) {
    const progress = stored();
    let entry = progress.tasks.find((t) => t.address === task.address);
    if (!entry) {
      entry = { address: task.address, equation: task.equation, right: 0, scored: 0, done: false };
      progress.tasks.unshift(entry);
    }
    const right = report.items.filter((item) => item.verdict === 'correct' ||
                                                item.verdict === 'approximate').length;
    entry.right = Math.max(entry.right, right);
    entry.done = entry.done || report.verdict === 'correct';
    progress.tasks = progress.tasks.slice(0, 50);
    try {
      localStorage.setItem(kStored, JSON.stringify(progress));
    } catch (error) {
      // Not kept, still shown.
    }
    showProgress(progress);
  }

  function showProgress(progress = stored()) {
    const summary = document.getElementById('progress-summary');
    const list = document.getElementById('progress-list');
    list.textContent = '';
    if (progress.tasks.length === 0) {
      summary.textContent = site.text('progressEmpty');
      return;
    }
    const done = progress.tasks.filter((t) => t.done).length;
    const right = progress.tasks.reduce((sum, t) => sum + t.right, 0);
    summary.textContent = site.text('progressSummary').replace('{0}', String(done))
      .replace('{1}', String(progress.tasks.length)).replace('{2}', String(right));
    for (const entry of progress.tasks.slice(0, 10)) {
      const item = document.createElement('li');
      const link = document.createElement('a');
      link.href = entry.address;
      link.textContent = entry.equation;
      item.append(link, ` ${entry.done ? '✓' : ''}`);
      list.appendChild(item);
    }
  }

  document.getElementById('progress-reset').addEventListener('click', () => {
    try {
      localStorage.removeItem(kStored);
    } catch (error) {
      // Nothing was kept.
    }
    showProgress({ tasks: [] });
  });

  // --- The view --------------------------------------------------------------------------------
  let readying = null;
  function ready() {
    if (!readying) {
      readying = site.solver().then((made) => {
        solver = made;
        applyWords();
        return true;
      }, () => {
        taskMessage.textContent = site.text('loadFailed');
        taskMessage.hidden = false;
        return false;
      });
    }
    return readying;
  }

  buildForm();
  showKindFields();
  // A new task is said, politely, where it appears.
  document.getElementById('task-equation').setAttribute('aria-live', 'polite');
  site.onView('practice', async (hash) => {
    showProgress();
    if (!(await ready())) return;
    const wanted = taskOf(hash);
    if (wanted && (!task || addressOf(wanted) !== task.address)) openTask(wanted);
  });
  // Another language: the labels, the readings, the verdicts of the answer last checked (checked
  // again, not counted again), an open hint and the history say it in that one.
  site.onLanguage(() => {
    if (!solver) return;
    applyWords();
    showProgress();
    if (!taskMessage.hidden) {
      const wanted = taskOf(location.hash);
      if (wanted) openTask(wanted);
      return;
    }
    if (!task) return;
    for (const field of rows.keys()) showReading(field);
    if (lastReport && lastAnswer !== null) showVerdicts(lastAnswer);
    if (!hintBox.hidden && hintBox.dataset.field) showHint(hintBox.dataset.field, { focus: false });
  });

  window.conicPractice = {
    get task() { return task; },
    get report() { return lastReport; },
    get answer() { return lastAnswer; },
    check,
  };
})();
