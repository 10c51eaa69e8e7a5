// The solution view: one line of input, the equation as a problem book prints it or the six
// numbers; the exact solution of `conic solve` typeset beside the figure of `conic figure`, both
// from the solver module, so their LaTeX, JSON and SVG are the commands' own bytes. The input is
// kept in the address as #eq=..., so a link opens on its solution.
'use strict';

(() => {
  const site = window.conicSite;
  const form = document.getElementById('solve-form');
  const input = document.getElementById('equation');
  const message = document.getElementById('solution-message');
  const result = document.getElementById('solution');
  const text = document.getElementById('solution-text');
  const figure = document.getElementById('figure-svg');
  const status = document.getElementById('solution-status');

  // What is shown: the input and the three outputs, or nothing.
  let shown = null;
  let pending = Promise.resolve();

  // The equation of an address #eq=...; a link whose escapes are broken is taken as it stands,
  // and the parser then says what is wrong with it.
  function equationOf(hash) {
    if (!hash.startsWith('#eq=')) return null;
    const raw = hash.slice('#eq='.length);
    try {
      return decodeURIComponent(raw);
    } catch (error) {
      return raw;
    }
  }

  async function show(equation) {
    const solver = await site.solver();
    const latex = solver.solve(equation, 'latex');
    status.textContent = '';
    if (!latex.ok) {
      shown = { input: equation, error: latex.text };
      result.hidden = true;
      message.textContent = latex.text;
      message.hidden = false;
      document.body.dataset.solved = 'error';
      return;
    }
    const json = solver.solve(equation, 'json').text;
    const svg = solver.figure(equation).text;
    shown = { input: equation, latex: latex.text, json, svg };
    message.hidden = true;
    window.conicLatex.render(latex.text, text, { headingLevel: 2 });
    // The SVG as conic figure writes it; the XML declaration has no place inside HTML.
    figure.innerHTML = svg.replace(/^<\?xml[^>]*\?>\s*/, '');
    const picture = figure.querySelector('svg');
    if (picture) {
      picture.setAttribute('role', 'img');
      const title = picture.querySelector('title');
      if (title) {
        title.id = 'figure-title';
        picture.setAttribute('aria-labelledby', 'figure-title');
      }
    }
    result.hidden = false;
    document.body.dataset.solved = 'true';
    site.mark('firstSolution');
  }

  // Solves one after another, in the order asked.
  function solve(equation) {
    pending = pending.then(() => show(equation)).catch((error) => {
      message.textContent = site.text('loadFailed');
      message.hidden = false;
      document.body.dataset.solved = 'error';
      throw error;
    });
    return pending;
  }

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const equation = input.value.trim();
    if (equation === '') {
      input.focus();
      return;
    }
    history.pushState(null, '', `#eq=${encodeURIComponent(equation)}`);
    solve(equation);
  });

  site.onView('solution', (hash) => {
    const equation = equationOf(hash);
    if (equation !== null && !(shown && shown.input === equation)) {
      input.value = equation;
      solve(equation);
    }
    if (equation === null) input.focus();
    else site.solver();  // loading starts now for the next equation
  });
  // The solution speaks the page's language, so it is made again in the other.
  site.onLanguage(() => {
    if (shown) solve(shown.input);
  });

  // --- Its buttons -----------------------------------------------------------------------
  function say(key) {
    status.textContent = site.text(key);
  }

  document.getElementById('copy-latex').addEventListener('click', async () => {
    if (!shown || !shown.latex) return;
    try {
      await navigator.clipboard.writeText(shown.latex);
      say('copied');
    } catch (error) {
      say('copyFailed');
    }
  });

  document.getElementById('download-svg').addEventListener('click', () => {
    if (!shown || !shown.svg) return;
    site.download(new Blob([shown.svg], { type: 'image/svg+xml' }), `${site.fileStem(shown.input)}.svg`);
  });

  document.getElementById('download-json').addEventListener('click', () => {
    if (!shown || !shown.json) return;
    site.download(new Blob([shown.json], { type: 'application/json' }),
                  `${site.fileStem(shown.input)}.json`);
  });

  // The figure at twice its size in pixels, so that it stays sharp when printed or zoomed.
  document.getElementById('download-png').addEventListener('click', async () => {
    if (!shown || !shown.svg) return;
    const url = URL.createObjectURL(new Blob([shown.svg], { type: 'image/svg+xml' }));
    try {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = 2 * image.naturalWidth;
      canvas.height = 2 * image.naturalHeight;
      const context = canvas.getContext('2d');
      context.fillStyle = '#fff';
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.drawImage(image, 0, 0, canvas.width, canvas.height);
      const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
      site.download(blob, `${site.fileStem(shown.input)}.png`);
    } finally {
      URL.revokeObjectURL(url);
    }
  });

  document.getElementById('print-solution').addEventListener('click', () => window.print());

  window.conicSolution = { get shown() { return shown; } };
})();
