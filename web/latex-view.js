// Shows a LaTeX document of conic solve or conic generate as HTML: its sections and subsections
// as headings, its paragraphs as text, enumerate as a numbered list, \\ as a line break,
// \newpage as a page break in print, and every formula ($...$, \[...\]) typeset by KaTeX, with
// MathML beside it for screen readers. Those documents use nothing else outside formulas.
'use strict';

window.conicLatex = (() => {
  // The body of the document, without the preamble.
  function body(latex) {
    const begin = latex.indexOf('\\begin{document}');
    const end = latex.lastIndexOf('\\end{document}');
    return latex.slice(begin < 0 ? 0 : begin + '\\begin{document}'.length, end < 0 ? undefined : end);
  }

  // On a narrow screen a display formula is set in display style but as KaTeX sets an inline
  // formula, which breaks its line after a relation or an operator of the top level (=, +, a
  // comma of \allowbreak); what cannot break scrolls in its box.
  const narrow = window.matchMedia('(max-width: 720px)');
  function mathElement(tex, display) {
    const holder = document.createElement(display ? 'div' : 'span');
    holder.className = display ? 'formula display' : 'formula';
    const wrap = display && narrow.matches;
    if (wrap) holder.classList.add('wraps');
    window.katex.render(wrap ? `\\displaystyle ${tex}` : tex, holder, {
      displayMode: display && !wrap, throwOnError: false, output: 'htmlAndMathml', strict: 'ignore',
    });
    return holder;
  }

  // Text with inline formulas into `parent`. Outside formulas the documents use only \\ (a new
  // line) and "~" (a space that does not break).
  function appendInline(parent, text) {
    const parts = text.split(/(\$[^$]*\$|\\\\)/);
    for (const part of parts) {
      if (part === '') continue;
      if (part === '\\\\') {
        parent.appendChild(document.createElement('br'));
      } else if (part.startsWith('$') && part.endsWith('$') && part.length > 1) {
        parent.appendChild(mathElement(part.slice(1, -1), false));
      } else {
        parent.appendChild(document.createTextNode(part.replace(/~/g, '\u00a0')));
      }
    }
  }

  // Splits a line "\command{argument}" (balanced braces).
  function command(line, name) {
    const prefix = `\\${name}{`;
    if (!line.startsWith(prefix)) return null;
    let depth = 1;
    for (let i = prefix.length; i < line.length; ++i) {
      if (line[i] === '{') ++depth;
      else if (line[i] === '}' && --depth === 0) return line.slice(prefix.length, i);
    }
    return null;
  }

  // With `fold`, each subsection is a <details> under its heading, open when `open` is. Yields
  // the part of the lines done after each line it sets, so that a long document can be set a
  // slice at a time (renderInSlices).
  function* render(latex, container, { headingLevel = 2, fold = false, open = true } = {}) {
    container.textContent = '';
    const lines = body(latex).split('\n');
    let paragraph = null;
    let list = null;
    let item = null;
    let section = null;
    const box = () => section || container;
    const target = () => item || box();
    const closeParagraph = () => { paragraph = null; };

    for (let i = 0; i < lines.length; ++i) {
      yield i / lines.length;
      const line = lines[i].trim();
      if (line === '') {
        closeParagraph();
        continue;
      }
      let heading;
      if ((heading = command(line, 'section*')) !== null ||
          (heading = command(line, 'subsection*')) !== null) {
        closeParagraph();
        const sub = !line.startsWith('\\section');
        const level = sub ? headingLevel + 1 : headingLevel;
        const element = document.createElement(`h${Math.min(6, level)}`);
        appendInline(element, heading);
        if (fold && sub) {
          section = document.createElement('details');
          section.open = open;
          const summary = document.createElement('summary');
          summary.appendChild(element);
          section.appendChild(summary);
          container.appendChild(section);
        } else {
          section = null;
          container.appendChild(element);
        }
        continue;
      }
      if (line === '\\newpage') {
        closeParagraph();
        const brk = document.createElement('div');
        brk.className = 'page-break';
        box().appendChild(brk);
        continue;
      }
      if (line === '\\begin{enumerate}') {
        closeParagraph();
        list = document.createElement('ol');
        box().appendChild(list);
        continue;
      }
      if (line === '\\end{enumerate}') {
        closeParagraph();
        list = null;
        item = null;
        continue;
      }
      if (line.startsWith('\\item') && list) {
        closeParagraph();
        item = document.createElement('li');
        list.appendChild(item);
        appendInline(item, line.slice('\\item'.length).trimStart());
        continue;
      }
      if (line.startsWith('\\[')) {
        closeParagraph();
        // A display formula, maybe over several lines.
        let tex = line.slice(2);
        while (!tex.trimEnd().endsWith('\\]') && i + 1 < lines.length) tex += `\n${lines[++i]}`;
        tex = tex.trimEnd();
        target().appendChild(mathElement(tex.endsWith('\\]') ? tex.slice(0, -2) : tex, true));
        continue;
      }
      if (item) {
        appendInline(item, ` ${line}`);
        continue;
      }
      if (!paragraph) {
        paragraph = document.createElement('p');
        box().appendChild(paragraph);
      } else {
        paragraph.appendChild(document.createTextNode(' '));
      }
      appendInline(paragraph, line);
    }
  }

  // A box whose content is wider than it scrolls sideways; such a box can be reached by the
  // keyboard (to scroll it with the arrows) and says what it is. The paper scrolls only when
  // something in it other than a display formula is too wide.
  const text = (key) => (window.conicSite ? window.conicSite.text(key) : key);
  function markScrolling(container) {
    const boxes = [[container, 'paperScroll'],
      ...[...container.querySelectorAll('.formula.display')].map((box) => [box, 'formulaScroll'])];
    for (const [box, label] of boxes) {
      const scrolls = box.scrollWidth > box.clientWidth + 1;
      box.classList.toggle('scrolls', scrolls);
      if (scrolls) {
        box.tabIndex = 0;
        if (box !== container) box.setAttribute('role', 'group');
        box.setAttribute('aria-label', text(label));
      } else if (box.hasAttribute('tabindex')) {
        box.removeAttribute('tabindex');
        box.removeAttribute('aria-label');
        if (box !== container) box.removeAttribute('role');
      }
    }
  }
  const watched = new WeakSet();
  const resized = new ResizeObserver((entries) => {
    for (const entry of entries) markScrolling(entry.target);
  });
  function watchScrolling(container) {
    markScrolling(container);
    if (!watched.has(container)) {
      watched.add(container);
      resized.observe(container);
    }
  }

  // Sets the document in slices of about 40 ms, each in a task of its own, so that the page keeps
  // answering while a long problem set is typeset; `progress` hears the part done. Resolves to
  // false, leaving the container empty, when `signal` aborts it.
  async function renderInSlices(latex, container, options, { progress, signal } = {}) {
    const steps = render(latex, container, options);
    for (;;) {
      const until = performance.now() + 40;
      let step;
      do step = steps.next(); while (!step.done && performance.now() < until);
      if (step.done) break;
      if (progress) progress(step.value);
      await new Promise((resolve) => setTimeout(resolve, 0));
      if (signal && signal.aborted) {
        container.textContent = '';
        return false;
      }
    }
    watchScrolling(container);
    return true;
  }

  return {
    render(latex, container, options) {
      for (const step of render(latex, container, options)) void step;
      watchScrolling(container);
    },
    renderInSlices,
  };
})();
