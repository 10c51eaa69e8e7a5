// The page around the views: its language (Russian unless the browser prefers English; a
// choice is remembered), the views chosen from the address (#terminal, #eq=...), the
// one instance of the program, the timings the tests read, and the offline cache.
'use strict';

(() => {
  const paint = window.conicFirstPaint;
  const timings = {};

  let language = paint.initialLanguage();
  const languageListeners = [];

  const text = (key) => paint.text(language, key);

  function applyLanguage() {
    paint.applyTexts(language);
    applyTitle();
    for (const listener of languageListeners) listener(language);
  }

  function setLanguage(next) {
    language = next;
    try {
      localStorage.setItem(paint.kStoredLanguage, next);
    } catch (error) {
      // Not remembered, but switched.
    }
    applyLanguage();
  }
  document.getElementById('language').addEventListener('click', () => {
    setLanguage(language === 'ru' ? 'en' : 'ru');
  });

  // The title names what is shown, an equation for one (setTitle), after the page's name.
  let titleSubject = null;
  function applyTitle() {
    document.title = titleSubject ? `${titleSubject} — ${text('title')}` : text('title');
  }
  function setTitle(subject) {
    titleSubject = subject;
    applyTitle();
  }

  // --- Views ---------------------------------------------------------------------------------
  const viewListeners = new Map();
  let currentView = null;

  // A script or module of the page that could not be had: said over the views.
  function loadFailed(error) {
    document.body.dataset.loadError = String(error);
    const status = document.getElementById('load-error');
    if (status) status.hidden = false;
  }

  function showView(name) {
    if (!document.getElementById(`view-${name}`)) name = 'terminal';
    // Its script (and what it needs) comes with the view, the first time it is shown; the view
    // is shown to it when it has come (onView).
    if (name === 'terminal') window.conicTerminalScripts().catch(loadFailed);
    else if (name === 'solution') window.conicSolverScripts().catch(loadFailed);
    else window.conicTeachingScripts().catch(loadFailed);
    paint.showSection(name, language);
    // The input line takes the focus at once, in the tap that showed the view (a phone opens its
    // keyboard only so), though the view's script may still be on its way.
    if (name === 'solution' && !location.hash.startsWith('#eq=')) document.getElementById('equation').focus();
    currentView = name;
    setTitle(null);
    for (const listener of viewListeners.get(name) || []) listener(location.hash);
  }
  window.addEventListener('hashchange', () => showView(paint.viewOf(location.hash)));

  // The skip link goes to the content of the view that is shown, whichever it is: a view may
  // name the element itself (onSkip); otherwise its section takes the focus.
  const skipTargets = new Map();
  document.querySelector('.skip').addEventListener('click', (event) => {
    event.preventDefault();
    const own = skipTargets.get(currentView);
    if (own && own()) return;
    const section = document.getElementById(`view-${currentView}`);
    section.focus();
    section.scrollIntoView({ block: 'start' });
  });

  // --- The program -------------------------------------------------------------------------
  // One instance per page, made when a view first needs it, from the response the head of the
  // page asked for.
  let programPromise = null;
  function program() {
    if (!programPromise) {
      programPromise = window.conicTerminalScripts().then(() => createConic({
        instantiateWasm(imports, receive) {
          // A server that does not send application/wasm defeats streaming; the bytes still do.
          const fromBytes = () => fetch(`conic.wasm?v=${window.conicVersion}`)
            .then((response) => response.arrayBuffer())
            .then((bytes) => WebAssembly.instantiate(bytes, imports));
          window.conicWasmResponse
            .then((response) => WebAssembly.instantiateStreaming(response, imports))
            .catch(fromBytes)
            .then((made) => {
              mark('instantiated');
              receive(made.instance, made.module);
            })
            .catch(loadFailed);
          return {};
        },
      }));
    }
    return programPromise;
  }

  // The solver of the other views (conic solve, figure, generate, check), also made once, when first
  // needed; KaTeX after it (solver), asked for once the module has come, so that on a slow network
  // it does not share the line with the module: a link's answer card needs the module alone
  // (solverModule).
  let solverPromise = null;
  let modulePromise = null;
  let solverModule = null;
  function solver() {
    if (!solverPromise) {
      solverPromise = madeSolver().then((made) => Promise.all([
        window.conicLoad('katex.min.js'),
        new Promise((resolve, reject) => {
          const style = document.createElement('link');
          style.rel = 'stylesheet';
          style.href = `katex.css?v=${window.conicVersion}`;
          style.onload = resolve;
          style.onerror = () => reject(new Error('katex.css could not be loaded'));
          document.head.appendChild(style);
        }),
      ]).then(() => made));
    }
    return solverPromise;
  }
  function madeSolver() {
    if (!modulePromise) {
      // A wasm that cannot be had rejects the solver, as a script that cannot be loaded does:
      // the module itself would wait for it for ever.
      modulePromise = window.conicSolverScripts().then(() => new Promise((resolve, reject) => {
        createConicSolver({
          locateFile: (file) => `${file}?v=${window.conicVersion}`,
          instantiateWasm(imports, receive) {
            const fromBytes = () => fetch(`conic-solver.wasm?v=${window.conicVersion}`)
              .then((response) => response.arrayBuffer())
              .then((bytes) => WebAssembly.instantiate(bytes, imports));
            window.conicSolverWasm
              .then((response) => WebAssembly.instantiateStreaming(response, imports))
              .catch(fromBytes)
              .then((made) => {
                solverModule = made.module;  // for the worker of the problem sets
                receive(made.instance, made.module);
              })
              .catch((error) => {
                document.body.dataset.loadError = String(error);
                reject(error);
              });
            return {};
          },
        }).then(resolve, reject);
      })).then((module) => {
        // Each function returns the command's output, or (status 1) the message of a bad input.
        const call = (name, types, args) => {
          const text = module.ccall(name, 'string', types, args);
          return { ok: module.ccall('conic_status', 'number', [], []) === 0, text };
        };
        // The input goes as its UTF-8 bytes and their number: a NUL in a link is a character
        // the parser names, not the end of the text.
        const utf8 = new TextEncoder();
        return {
          solve: (input, format) => {
            const bytes = utf8.encode(input);
            return call('conic_solve', ['array', 'number', 'string', 'string'],
                        [bytes, bytes.length, format, language]);
          },
          // The least size of any text (px), as conic figure --min-font; 0: the command's
          // default, none.
          figure: (input, width = 800, height = 600, minFont = 0) => {
            const bytes = utf8.encode(input);
            return call('conic_figure', ['array', 'number', 'string', 'number', 'number', 'number'],
                        [bytes, bytes.length, language, width, height, minFont]);
          },
          // The 3D data of a surface's figure of that size, to turn it (status 1 for a curve).
          view3d: (input, width, height, minFont = 0) => {
            const bytes = utf8.encode(input);
            return call('conic_figure3d_view', ['array', 'number', 'string', 'number', 'number', 'number'],
                        [bytes, bytes.length, language, width, height, minFont]);
          },
          // conic check --format json's line and then its text view, of the answer lines.
          check: (task, answer) => {
            const taskBytes = utf8.encode(task);
            const answerBytes = utf8.encode(answer);
            const made = call('conic_check', ['array', 'number', 'array', 'number', 'string'],
                              [taskBytes, taskBytes.length, answerBytes, answerBytes.length, language]);
            if (!made.ok) return made;
            const end = made.text.indexOf('\n');
            const line = made.text.slice(0, end);
            return { ok: true, line, json: JSON.parse(line), text: made.text.slice(end + 1) };
          },
          checkLabel: (field) => call('conic_check_label', ['string', 'string'], [field, language]).text,
          // The compiled module, which a worker instantiates again without fetching it.
          module: solverModule,
          generate: (o) => call('conic_generate',
            ['string', 'number', 'number', 'string', 'string', 'string', 'string', 'string'],
            [o.kinds, o.count, o.variants, o.level, o.seed, o.format, o.answers, language]),
        };
      });
    }
    return modulePromise;
  }

  function mark(name) {
    if (!(name in timings)) timings[name] = performance.now();
    if (name === 'firstPrompt' || name === 'firstSolution') setTimeout(registerWorker, 0);
  }

  window.conicSite = {
    get language() { return language; },
    get view() { return currentView; },
    text,
    setLanguage,
    setTitle,
    onLanguage(listener) { languageListeners.push(listener); },
    onSkip(name, focus) { skipTargets.set(name, focus); },
    // A view's script that comes after its view was shown is shown it then.
    onView(name, listener) {
      if (!viewListeners.has(name)) viewListeners.set(name, []);
      viewListeners.get(name).push(listener);
      if (currentView === name) listener(location.hash);
    },
    program,
    solver,
    solverModule: madeSolver,
    mark,
    timings,
  };

  // The views' scripts that came before this one waited for it (web/build.sh); any later one
  // runs at once.
  const waiting = window.conicAfterSite || [];
  window.conicAfterSite = { push: (run) => run() };
  for (const run of waiting) run();

  // The scripts that have come by the time the page has been parsed have registered their
  // views; only then is the first view shown.
  document.addEventListener('DOMContentLoaded', () => {
    mark('parsed');
    applyLanguage();
    showView(paint.viewOf(location.hash));
  });

  // Offline: the service worker keeps this version's files (sw.js). Not on file:// or where the
  // browser has none. It fetches the whole site, so it starts once the first prompt or solution
  // is on the screen (or a few seconds after the load), not in their way.
  let workerAsked = false;
  function registerWorker() {
    if (workerAsked || !('serviceWorker' in navigator) || location.protocol === 'file:') return;
    workerAsked = true;
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without it the page still works while online.
    });
  }
  window.addEventListener('load', () => setTimeout(registerWorker, 3000));
})();
