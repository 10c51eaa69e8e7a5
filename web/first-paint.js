// What the page shows before the rest of its scripts have come: the language it speaks and the
// view the address names, its skeleton (the form, the empty terminal) and its hint. web/build.sh
// sets this and the words (page-text.js) inline in the page, so that on a slow network neither
// the wrong language nor the wrong view is ever on the screen; site.js goes on with the same
// functions.
'use strict';

window.conicFirstPaint = (() => {
  const kLanguages = ['ru', 'en'];
  const kStoredLanguage = 'conic.language';
  const texts = window.conicText;

  function initialLanguage() {
    try {
      const stored = localStorage.getItem(kStoredLanguage);
      if (kLanguages.includes(stored)) return stored;
    } catch (error) {
      // Storage can be switched off; the page then follows the browser each time.
    }
    // Russian unless the browser asks for English first.
    const preferred = (navigator.languages || [navigator.language || 'ru'])[0] || 'ru';
    return preferred.toLowerCase().startsWith('en') ? 'en' : 'ru';
  }

  function text(language, key) {
    const value = texts[language][key];
    return value === undefined ? texts.ru[key] : value;
  }

  // Every element's words (data-text="key") and worded attributes (data-text-ATTRIBUTE="key").
  function applyTexts(language) {
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll('[data-text]')) {
      element.textContent = text(language, element.dataset.text);
    }
    for (const element of document.querySelectorAll('*')) {
      for (const name of element.getAttributeNames()) {
        if (!name.startsWith('data-text-')) continue;
        element.setAttribute(name.slice('data-text-'.length), text(language, element.getAttribute(name)));
      }
    }
    document.querySelector('meta[name="description"]').content = text(language, 'description');
    document.getElementById('language').setAttribute('aria-label', text(language, 'switchLanguageLabel'));
  }

  // The view an address names: #eq=... is a solution, #task=... a task to practise on,
  // #solution, #teacher and #practice their views, and anything else the classic terminal.
  function viewOf(hash) {
    if (hash.startsWith('#eq=') || hash === '#solution') return 'solution';
    if (hash === '#teacher') return 'teacher';
    if (hash === '#practice' || hash.startsWith('#task=')) return 'practice';
    return 'terminal';
  }

  // Shows one view's section, marks its tab and says its hint.
  function showSection(name, language) {
    for (const view of document.querySelectorAll('.view')) {
      view.hidden = view.id !== `view-${name}`;
    }
    for (const tab of document.querySelectorAll('#view-tabs [data-view]')) {
      if (tab.dataset.view === name) tab.setAttribute('aria-current', 'page');
      else tab.removeAttribute('aria-current');
    }
    document.body.dataset.view = name;
    const hint = document.getElementById('hint');
    hint.dataset.text = `hint${name[0].toUpperCase()}${name.slice(1)}`;
    hint.textContent = text(language, hint.dataset.text);
  }

  return {
    kStoredLanguage,
    initialLanguage,
    text,
    applyTexts,
    viewOf,
    showSection,
    // Run by the page as soon as its body has been parsed.
    paint() {
      const language = initialLanguage();
      applyTexts(language);
      showSection(viewOf(location.hash), language);
    },
  };
})();
