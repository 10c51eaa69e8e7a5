// The solution view: one line of input, the equation as a problem book prints it or the six
// numbers (a surface: in x, y, z, or ten numbers); the exact solution of `conic solve` typeset
// beside the figure of `conic figure`, both from the solver module, so their LaTeX, JSON and SVG
// are the commands' own bytes. The input is kept in the address as #eq=..., so a link opens on
// its solution.
'use strict';

(() => {
  const site = window.conicSite;
  const save = window.conicSave;
  const form = document.getElementById('solve-form');
  const input = document.getElementById('equation');
  const message = document.getElementById('solution-message');
  const result = document.getElementById('solution');
  const text = document.getElementById('solution-text');
  const figure = document.getElementById('figure-svg');
  const status = document.getElementById('solution-status');
  const card = document.getElementById('answer');
  const answerList = document.getElementById('answer-list');
  const figureBox = document.getElementById('solution-figure');
  const wide = window.matchMedia('(min-width: 721px)');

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

  // The exact numbers of the JSON ("(4*sqrt(10) - 20)/5", "X^2/4 - Y^2/6 = 1") as TeX.
  function texOf(exact) {
    const tokens = [];
    let at = 0;
    const peek = () => tokens[at];
    const next = () => tokens[at++];
    // A factor, and whether it was a bracket (dropped as a numerator or denominator).
    function factor() {
      const token = next();
      if (token === 'sqrt(') {
        const inner = sum();
        next();
        return { tex: `\\sqrt{${inner}}`, bracket: false };
      }
      if (token === '(') {
        const inner = sum();
        next();
        return { tex: `\\left(${inner}\\right)`, inner, bracket: true };
      }
      let tex = token === undefined ? '' : token;
      if (peek() === '^') {
        next();
        tex += `^{${next()}}`;
      }
      return { tex, bracket: false, number: /^\d/.test(tex) };
    }
    function product() {
      const minus = peek() === '-' ? next() : '';
      let left = factor();
      while (peek() === '*' || peek() === '/') {
        const op = next();
        const right = factor();
        if (op === '/') {
          const top = left.bracket ? left.inner : left.tex;
          const bottom = right.bracket ? right.inner : right.tex;
          left = { tex: `\\frac{${top}}{${bottom}}`, bracket: false };
        } else {
          const dot = left.number && right.number ? ' \\cdot ' : ' ';
          left = { tex: `${left.tex}${dot}${right.tex}`, bracket: false, number: left.number };
        }
      }
      return `${minus}${left.tex}`;
    }
    function sum() {
      let tex = product();
      while (peek() === '+' || peek() === '-') tex += ` ${next()} ${product()}`;
      return tex;
    }
    return exact.split(' = ').map((side) => {
      tokens.length = 0;
      tokens.push(...(side.match(/sqrt\(|\d+(?:\.\d+)?(?:e[+-]?\d+)?|[A-Za-z_]\w*|\S/g) || []));
      at = 0;
      return sum();
    }).join(' = ');
  }

  // The short answer above the solution: the kind, the canonical equation, the centre or the
  // vertex, the foci and e, from the JSON of conic solve.
  const kKindKeys = {
    ellipse: 'kindEllipse', hyperbola: 'kindHyperbola', parabola: 'kindParabola', point: 'kindPoint',
    intersecting_lines: 'kindIntersecting', parallel_lines: 'kindParallel',
    coincident_lines: 'kindCoincident', imaginary_ellipse: 'kindImaginaryEllipse',
    imaginary_parallel_lines: 'kindImaginaryParallel',
  };
  const pointTex = ([x, y]) => `\\left(${texOf(x.exact)},\\ ${texOf(y.exact)}\\right)`;
  // The same as plain text, for the card before KaTeX has come: "(4√10 − 20)/5", "X²/4 − Y²/6 = 1".
  const plainOf = (exact) => exact.replace(/sqrt\((\d+)\)/g, '√$1').replace(/sqrt\(/g, '√(')
    .replace(/\*/g, '').replace(/\^2/g, '²').replace(/-/g, '−');
  const pointPlain = ([x, y]) => `(${plainOf(x.exact)}; ${plainOf(y.exact)})`;
  // A surface's numbers may be approximate ({"exact": null, "value": ...}): then the decimal.
  const numberTex = (n) => (n.exact === null ? String(n.value) : texOf(n.exact));
  const numberPlain = (n) => (n.exact === null ? String(n.value) : plainOf(n.exact));
  const point3Tex = (point) => `\\left(${point.map(numberTex).join(',\\ ')}\\right)`;
  const point3Plain = (point) => `(${point.map(numberPlain).join('; ')})`;
  function showAnswer(json, kindName) {
    const answer = JSON.parse(json);
    answerList.textContent = '';
    const row = (key, content) => {
      const term = document.createElement('dt');
      term.textContent = site.text(key);
      const value = document.createElement('dd');
      for (const [i, part] of content.entries()) {
        if (typeof part === 'string') {
          value.appendChild(document.createTextNode(part));
          continue;
        }
        const math = document.createElement('span');
        math.className = 'formula';
        // Typeset once KaTeX has come; until then (a link opened on a slow network) as text.
        if (window.katex) window.katex.render(part.tex, math, { throwOnError: false, output: 'htmlAndMathml' });
        else math.textContent = part.plain;
        value.appendChild(math);
        if (i + 1 < content.length && typeof content[i + 1] !== 'string') {
          value.appendChild(document.createTextNode('; '));
        }
      }
      answerList.append(term, value);
    };
    if (answer.dimension === 3) {
      // The kind in conic solve's own words (the solver's), and whether it is one of revolution.
      const extra = answer.sphere ? 'answerSphere' : answer.revolution ? 'answerRevolution' : null;
      // conic solve's English names come with their article ("an ellipsoid").
      const name = kindName.replace(/^an? /, '');
      row('answerSurface', [extra ? `${name}, ${site.text(extra)}` : name]);
      const point3 = (p) => ({ tex: point3Tex(p), plain: point3Plain(p) });
      const named = (name) => ({
        tex: `${name} = ${numberTex(answer[name])}`, plain: `${name} = ${numberPlain(answer[name])}`,
      });
      if (answer.canonical) row('answerCanonical', [{ tex: texOf(answer.canonical), plain: plainOf(answer.canonical) }]);
      if (answer.centre) row('answerCentre', [point3(answer.centre)]);
      if (answer.vertex) row('answerVertex', [point3(answer.vertex)]);
      const axes = ['a', 'b', 'c'].filter((name) => answer[name]);
      if (axes.length > 0) row('answerSemiAxes', axes.map(named));
      const parameters = ['p', 'q'].filter((name) => answer[name]);
      if (parameters.length > 0) row('answerParameters', parameters.map(named));
      return;
    }
    const kind = site.text(answer.circle ? 'kindCircle' : kKindKeys[answer.kind] || answer.kind);
    row('answerKind', [kind]);
    const point = (p) => ({ tex: pointTex(p), plain: pointPlain(p) });
    if (answer.canonical) row('answerCanonical', [{ tex: texOf(answer.canonical), plain: plainOf(answer.canonical) }]);
    if (answer.centre) row('answerCentre', [point(answer.centre)]);
    if (answer.vertex) row('answerVertex', [point(answer.vertex)]);
    if (answer.foci && answer.foci.length > 0) {
      row(answer.foci.length > 1 ? 'answerFoci' : 'answerFocus', answer.foci.map(point));
    }
    if (answer.eccentricity) {
      const e = answer.eccentricity.exact;
      row('answerEccentricity', [{ tex: `e = ${texOf(e)}`, plain: `e = ${plainOf(e)}` }]);
    }
  }

  // The figure on the page is drawn for the width it has, its labels at least 12 CSS px (the
  // picture is shown at its own size); the one downloaded is conic figure's own 800x600.
  const kLabelPx = 12;
  const zoom = window.conicFigureZoom.attach({
    holder: figure,
    tip: document.getElementById('figure-tip'),
    zoomIn: document.getElementById('zoom-in'),
    zoomOut: document.getElementById('zoom-out'),
    reset: document.getElementById('zoom-reset'),
    text: site.text,
  });
  // A surface's figure turns instead (surface-turn.js): its zoom buttons give way to Reset.
  const zoomGroup = document.querySelector('#solution-figure .figure-zoom');
  const turner = window.conicSurfaceTurn.attach({ holder: figure, after: zoomGroup, text: site.text });
  function decorate(picture) {
    if (!picture) return;
    picture.setAttribute('role', 'img');
    const title = picture.querySelector('title');
    if (title) {
      title.id = 'figure-title';
      picture.setAttribute('aria-labelledby', 'figure-title');
    }
  }
  turner.onShow = decorate;
  let drawnWidth = 0;
  function drawFigure(solver) {
    if (!shown || !shown.latex) return;
    const width = Math.floor(figureBox.clientWidth - 8);
    let svg = null;
    let size = [800, 600];
    let minFont = kLabelPx;
    if (width >= 100 && width < 800) {
      size = [width, Math.round(width * 3 / 4)];
      const made = solver.figure(shown.input, size[0], size[1], minFont);
      if (made.ok) svg = made.text;
    }
    if (svg === null) {
      svg = shown.svg;
      size = [800, 600];
      minFont = 0;
    }
    drawnWidth = width;
    shown.drawn = { svg, width: size[0], height: size[1], minFont };
    figure.innerHTML = svg.replace(/^<\?xml[^>]*\?>\s*/, '');
    const picture = figure.querySelector('svg');
    decorate(picture);
    const view = shown.surface ? solver.view3d(shown.input, size[0], size[1], minFont) : null;
    if (view && view.ok) {
      shown.view3d = view.text;
      zoom.show(null);
      zoomGroup.hidden = true;
      turner.show(picture, svg, JSON.parse(view.text));
    } else {
      turner.show(null, '', null);
      zoomGroup.hidden = false;
      zoom.show(picture);
    }
  }
  let redraw = 0;
  window.addEventListener('resize', () => {
    clearTimeout(redraw);
    redraw = setTimeout(async () => {
      if (!shown || !shown.latex || result.hidden) return;
      if (Math.abs(Math.floor(figureBox.clientWidth - 8) - drawnWidth) > 24) drawFigure(await site.solver());
    }, 200);
  });

  async function show(equation) {
    // The module alone makes the answer card; KaTeX, which comes after it, sets the steps.
    const solver = await site.solverModule();
    // The JSON makes the card; the LaTeX, whose steps take longer to write, comes after it.
    const made = solver.solve(equation, 'json');
    status.textContent = '';
    if (!made.ok) {
      shown = { input: equation, error: made.text };
      result.hidden = true;
      message.textContent = made.text;
      message.hidden = false;
      document.body.dataset.solved = 'error';
      site.setTitle(null);
      return;
    }
    const json = made.text;
    const surface = JSON.parse(json).dimension === 3;
    // A surface's kind in conic solve's own words, which the figure's 3D data carries.
    const kindName = surface ? JSON.parse(solver.view3d(equation, 800, 600).text).kind_name : null;
    // conic figure's own 800x600 picture is made when it is first asked for (the download, or a
    // screen as wide as it): a phone draws its own.
    let svg = null;
    shown = {
      input: equation, latex: null, json, surface,
      get svg() {
        if (svg === null) svg = solver.figure(equation).text;
        return svg;
      },
    };
    message.hidden = true;
    showAnswer(json, kindName);
    text.textContent = '';
    figure.textContent = '';
    result.hidden = false;
    site.setTitle(equation);
    // The answer is on the screen before the steps and the figure are set.
    await new Promise((resolve) => requestAnimationFrame(() => {
      site.mark('answerCard');
      setTimeout(resolve, 0);
    }));
    const latex = solver.solve(equation, 'latex').text;
    shown.latex = latex;
    // The SVG as conic figure writes it; the XML declaration has no place inside HTML.
    drawFigure(solver);
    if (!window.katex) {
      await site.solver();
      showAnswer(json, kindName);
    }
    if (surface) {
      // A surface's steps are conic solve's own text: its LaTeX is a document of prose that the
      // typesetting of the curves' displays does not read. It scrolls sideways in its box.
      const steps = document.createElement('pre');
      steps.className = 'surface-steps';
      steps.tabIndex = 0;
      steps.setAttribute('aria-label', site.text('surfaceSteps'));
      steps.textContent = solver.solve(equation, 'text').text;
      text.append(steps);
    } else {
      // The steps by section, open on a wide screen and folded on a phone.
      window.conicLatex.render(latex, text, { headingLevel: 2, fold: true, open: wide.matches });
    }
    document.body.dataset.solved = 'true';
    site.mark('firstSolution');
  }

  // Solves one after another, in the order asked. The body's data-solved ("true" or "error") is
  // set when the last one asked has been shown, and is not there while one is on its way.
  function solve(equation) {
    delete document.body.dataset.solved;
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
    // The same equation again is no new step in the history.
    const address = `#eq=${encodeURIComponent(equation)}`;
    if (location.hash !== address) history.pushState(null, '', address);
    // The answer takes the focus (which closes a phone's keyboard) and comes into view.
    input.blur();
    solve(equation).then(() => {
      const target = result.hidden ? message : card;
      target.focus();
      target.scrollIntoView({ block: 'start' });
    }, () => {});
  });
  // Printed, every section is open and the figure whole.
  window.addEventListener('beforeprint', () => {
    for (const section of text.querySelectorAll('details')) section.open = true;
    zoom.whole();
  });

  site.onView('solution', (hash) => {
    const equation = equationOf(hash);
    if (equation !== null && !(shown && shown.input === equation)) {
      input.value = equation;
      solve(equation);
    }
    if (equation === null) input.focus();
    // Loading starts as the view is shown, for the first equation; a failure is shown by solve.
    site.solver().catch(() => {});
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
    say(await save.copy(shown.latex) ? 'copied' : 'copyFailed');
  });

  document.getElementById('download-svg').addEventListener('click', () => {
    if (!shown || !shown.svg) return;
    save.download(new Blob([shown.svg], { type: 'image/svg+xml' }), save.fileName(shown.input, 'svg'));
  });

  document.getElementById('download-json').addEventListener('click', () => {
    if (!shown || !shown.json) return;
    save.download(new Blob([shown.json], { type: 'application/json' }),
                  save.fileName(shown.input, 'json'));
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
      save.download(blob, save.fileName(shown.input, 'png'));
    } finally {
      URL.revokeObjectURL(url);
    }
  });

  document.getElementById('print-solution').addEventListener('click', () => window.print());

  // The link to this solution: the system's share sheet where there is one, else the clipboard.
  document.getElementById('share').addEventListener('click', async () => {
    // The link is the address, there as soon as an equation is shown: also while its solution is
    // made again (Solve pressed again, the language switched).
    if (!shown || shown.error) return;
    const url = location.href;
    if (navigator.share) {
      try {
        await navigator.share({ title: document.title, url });
        return;
      } catch (error) {
        if (error && error.name === 'AbortError') return;
      }
    }
    say(await save.copy(url) ? 'linkCopied' : 'copyFailed');
  });

  window.conicSolution = { get shown() { return shown; } };
})();
