// conic generate away from the page: a set of 40 variants of 50 hard tasks takes seconds to make,
// and the page must keep answering (and its Cancel must work) meanwhile. The page sends the
// solver's compiled module, the options and the language, and gets the LaTeX or the message;
// it ends the worker when it is done or cancelled.
'use strict';

self.onmessage = ({ data }) => {
  const { version, module, options: o, language } = data;
  importScripts(`conic-solver.js?v=${version}`);
  createConicSolver({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module));
      return {};
    },
  }).then((solver) => {
    const text = solver.ccall('conic_generate', 'string',
      ['string', 'number', 'number', 'string', 'string', 'string', 'string', 'string'],
      [o.kinds, o.count, o.variants, o.level, o.seed, o.format, o.answers, language]);
    self.postMessage({ ok: solver.ccall('conic_status', 'number', [], []) === 0, text });
  }, (error) => self.postMessage({ ok: false, failed: String(error) }));
};
