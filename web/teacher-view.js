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

  // A set is made by a worker (generate-worker.js) and typeset a slice at a time, so that a large
  // one leaves the page answering; the bar shows how far it is, and Cancel stops it at any point.
  const progress = document.getElementById('sheet-progress');
  const bar = document.getElementById('sheet-bar');
  const progressText = document.getElementById('sheet-progress-text');
  const cancel = document.getElementById('cancel-sheet');
  let running = null;  // { worker, abort } of the set being made

  function showProgress(part) {
    progress.hidden = false;
    bar.hidden = false;
    cancel.hidden = false;
    if (part === null) {
      bar.removeAttribute('value');  // making the tasks: no part to show yet
      progressText.textContent = site.text('sheetMaking');
    } else {
      bar.value = part;
      progressText.textContent = site.text('sheetSetting').replace('{0}', String(Math.floor(100 * part)));
    }
  }
  function stop() {
    if (!running) return;
    if (running.worker) running.worker.terminate();
    running.abort.abort();
    running = null;
  }
  cancel.addEventListener('click', () => {
    stop();
    made = null;
    sheet.hidden = true;
    output.textContent = '';
    bar.hidden = true;
    cancel.hidden = true;
    progressText.textContent = site.text('sheetCancelled');
    document.body.dataset.sheet = 'cancelled';
    form.querySelector('button[type="submit"]').focus();
  });

  // The sheet's LaTeX from a worker of its own, or null when cancelled.
  function generateAway(job, solver, chosen) {
    return new Promise((resolve) => {
      const worker = new Worker(`generate-worker.js?v=${window.conicVersion}`);
      job.worker = worker;
      worker.onmessage = ({ data }) => resolve(data);
      worker.onerror = (event) => {
        event.preventDefault();
        resolve({ ok: false, failed: event.message });
      };
      job.abort.signal.addEventListener('abort', () => resolve(null));
      worker.postMessage({ version: window.conicVersion, module: solver.module, options: chosen,
                           language: site.language });
    });
  }

  function showMessage(textOf) {
    made = null;
    sheet.hidden = true;
    progress.hidden = true;
    message.textContent = textOf;
    message.hidden = false;
  }

  async function make() {
    if (!form.reportValidity()) return;
    stop();
    const job = { worker: null, abort: new AbortController() };
    running = job;
    status.textContent = '';
    showProgress(null);
    let solver;
    try {
      solver = await site.solver();
    } catch (error) {
      if (running !== job) return;
      running = null;
      showMessage(site.text('loadFailed'));
      document.body.dataset.sheet = 'error';
      return;
    }
    if (running !== job) return;
    const chosen = options();
    const latex = await generateAway(job, solver, chosen);
    if (job.worker) job.worker.terminate();
    if (running !== job || latex === null) return;
    if (latex.failed !== undefined) {
      running = null;
      showMessage(site.text('loadFailed'));
      document.body.dataset.sheet = 'error';
      return;
    }
    if (!latex.ok) {
      running = null;
      showMessage(latex.text);
      return;
    }
    message.hidden = true;
    made = null;
    sheet.hidden = true;
    showProgress(0);
    const done = await window.conicLatex.renderInSlices(latex.text, output, { headingLevel: 2 },
                                                        { progress: showProgress, signal: job.abort.signal });
    if (!done || running !== job) return;
    running = null;
    progress.hidden = true;
    made = { options: chosen, latex: latex.text };
    document.getElementById('shown-seed').textContent = chosen.seed;
    sheet.hidden = false;
    document.body.dataset.sheet = 'true';
  }

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    make();
  });
  site.onLanguage(() => {
    if (made || running) make();  // a set being made is made again in the new language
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
