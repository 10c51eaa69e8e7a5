// The page's own words in each of its languages (the program's dialogue stays as the program
// writes it). Elements name their text with data-text="key" (their content) or
// data-text-ATTRIBUTE="key" (an attribute); site.js fills them in for the chosen language.
'use strict';

window.conicText = {
  ru: {
    title: 'conic — линии второго порядка',
    description: 'Приведение общего уравнения линии второго порядка к каноническому виду: ' +
      'эллипс, гипербола, парабола и их вырожденные случаи, с графиком.',
    skip: 'К содержимому',
    heading: 'conic: линии второго порядка',
    switchLanguage: 'English',
    switchLanguageLang: 'en',
    switchLanguageLabel: 'Switch the page to English',
    intro: 'Приводит уравнение Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F = 0 к каноническому виду ' +
      'и строит линию.',
    hintTerminal: 'Введите шесть целых коэффициентов A, B, C, D, E, F, каждый с новой строки, ' +
      'нажимая Enter.',
    viewsLabel: 'Вид',
    viewTerminal: 'Классический терминал',
    terminalLabel: 'Терминал программы: введите коэффициент и нажмите Enter',
    restart: 'Новое уравнение',
    savePng: 'Сохранить PNG',
    graphRegion: 'График',
    graphLabel: 'График линии, построенный программой',
    graphHint: 'Нажмите клавишу или коснитесь графика, чтобы закрыть его.',
    runEnded: 'Программа завершила работу.',
    loadFailed: 'Не удалось загрузить программу. Обновите страницу.',
  },
  en: {
    title: 'conic — second-order curves',
    description: 'Reduces the general equation of a second-order plane curve to canonical ' +
      'form: ellipse, hyperbola, parabola and their degenerate cases, with the graph.',
    skip: 'Skip to content',
    heading: 'conic: second-order curves',
    switchLanguage: 'Русский',
    switchLanguageLang: 'ru',
    switchLanguageLabel: 'Переключить страницу на русский язык',
    intro: 'Reduces the equation Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F = 0 to canonical form and ' +
      'draws the curve.',
    hintTerminal: 'Type the six whole coefficients A, B, C, D, E, F, one per line, each ' +
      'followed by Enter. The classic program talks in Russian.',
    viewsLabel: 'View',
    viewTerminal: 'Classic terminal',
    terminalLabel: 'The program\'s terminal: type a coefficient and press Enter',
    restart: 'New equation',
    savePng: 'Save PNG',
    graphRegion: 'Graph',
    graphLabel: 'The graph of the curve drawn by the program',
    graphHint: 'Press a key or tap the graph to close it.',
    runEnded: 'The program has finished.',
    loadFailed: 'The program could not be loaded. Reload the page.',
  },
};
