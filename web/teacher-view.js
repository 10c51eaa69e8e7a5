// The teacher's view: the options of `conic generate` as a form; the sheet and its answer key
// from the solver module (the command's own LaTeX for the same options and seed), typeset and
// printable, the seed shown so that the same set can be made again.
'use strict';

(() => {
  const site = window.conicSite;
  const save = window.conicSave;
  const form = document.getElementById('generate-form');
  const sheet = document.getElementById('sheet');
  const output = document.getElementById('sheet-text');
  const message = document.getElementById('sheet-message');
  const seedInput = document.getElementById('seed');
  const status = document.getElementById('sheet-status');
  let made = null;

  // A fresh seed as the command draws one: 32 bits, short to copy.
  function newSeed() {
    seedInput.value = String(crypto.getRandomValues(new Uint32Array(1))[0]);
  }
  document.getElementById('new-seed').addEventListener('click', newSeed);

  function options() {
    const kinds = [...form.querySelectorAll('input[name="kind"]:checked')].map((box) => box.value);
    return {
      kinds: kinds.length > 0 ? kinds.join(',') : 'any',
      count: Number(form.count.value),
      variants: Number(form.variants.value),
      level: form.level.value,
      seed: seedInput.value.trim(),
      answers: form.answers.value,
      format: 'latex',
    };
  }

  async function make() {
    if (!form.reportValidity()) return;
    let solver;
    try {
      solver = await site.solver();
    } catch (error) {
      made = null;
      sheet.hidden = true;
      message.textContent = site.text('loadFailed');
      message.hidden = false;
      document.body.dataset.sheet = 'error';
      return;
    }
    const chosen = options();
    const latex = solver.generate(chosen);
    status.textContent = '';
    if (!latex.ok) {
      made = null;
      sheet.hidden = true;
      message.textContent = latex.text;
      message.hidden = false;
      return;
    }
    made = { options: chosen, latex: latex.text };
    message.hidden = true;
    window.conicLatex.render(latex.text, output, { headingLevel: 2 });
    document.getElementById('shown-seed').textContent = chosen.seed;
    sheet.hidden = false;
    document.body.dataset.sheet = 'true';
  }

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    make();
  });
  site.onLanguage(() => {
    if (made) make();
  });

  let opened = false;
  site.onView('teacher', () => {
    if (!opened) {
      opened = true;
      if (!seedInput.value) newSeed();
      site.solver().catch(() => {});  // a failure is shown when a sheet is asked for
    }
  });

  document.getElementById('copy-sheet').addEventListener('click', async () => {
    if (!made) return;
    status.textContent = site.text(await save.copy(made.latex) ? 'copied' : 'copyFailed');
  });
  document.getElementById('download-sheet').addEventListener('click', () => {
    if (!made) return;
    // The seed is digits and the level a word (the form checks both), so the rule keeps them.
    save.download(new Blob([made.latex], { type: 'application/x-tex' }),
                  save.fileName(`conic-${made.options.level}-${made.options.seed}`, 'tex'));
  });
  document.getElementById('print-sheet').addEventListener('click', () => window.print());

  window.conicSheet = { get made() { return made; } };
})();
