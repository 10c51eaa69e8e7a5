// The site around the classic program in headless Chromium: the page on a phone, half a laptop
// screen and a laptop; touch and keys on the graph; the page's language; accessibility (axe-core);
// offline use and a new version; and a benchmark-style report of the site's size and load times.
//   node web/test/site.mjs --conic build/conic --site build/web/site [--chromium PATH]
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  assertRunEnded, assertSamePixels, baseUrl, browser, canvasRgba, kKeyPrompt, modulesDir,
  nativeRun, openPage, overflowingElements, serve, siteDir, terminalText, typeAnswer,
  waitForPrompt, waitForText, watch, workDir,
} from './harness.mjs';

// Its widest report lines are 80 columns; the curve is rotated, so the graph has both frames.
const kEllipse = [5, 4, 5, 0, 0, -9];

const kScreens = [
  { name: 'phone 390x844', viewport: { width: 390, height: 844 }, touch: true },
  { name: 'half laptop 683x768', viewport: { width: 683, height: 768 }, touch: false },
  { name: 'laptop 1280x800', viewport: { width: 1280, height: 800 }, touch: false },
  // Held sideways, the graph has the screen's height: the heading steps aside for it.
  { name: 'phone sideways 844x390', viewport: { width: 844, height: 390 }, touch: true, sideways: true },
];

function contextFor(screen) {
  return screen.touch
    ? { viewport: screen.viewport, hasTouch: true, isMobile: true, deviceScaleFactor: 2 }
    : { viewport: screen.viewport };
}

async function assertInsideViewport(page, selector, label) {
  const box = await page.locator(selector).boundingBox();
  const viewport = page.viewportSize();
  assert.ok(box, `${label}: ${selector} is shown`);
  assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width + 0.5 &&
            box.y + box.height <= viewport.height + 0.5,
            `${label}: ${selector} at ${JSON.stringify(box)} lies inside ${JSON.stringify(viewport)}`);
  return box;
}

async function assertNothingOverflows(page, label) {
  assert.deepEqual(await overflowingElements(page), [], `${label}: nothing past the viewport`);
}

async function graphShown(page) {
  return page.locator('#graph-screen').isVisible();
}

// One finger from one point to another, in steps, through the DevTools protocol (Playwright has
// taps but no swipes).
async function touchPath(page, paths) {
  const cdp = await page.context().newCDPSession(page);
  const steps = 8;
  const at = (k) => paths.map(([from, to], id) => ({
    x: from.x + (to.x - from.x) * k / steps, y: from.y + (to.y - from.y) * k / steps, id,
  }));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  for (let k = 1; k <= steps; ++k) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(k) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

for (const screen of kScreens) {
  test(`${screen.name}: the page fits, the dialogue and the graph complete`, async () => {
    const { page, context, failures } = await openPage(contextFor(screen));
    await assertNothingOverflows(page, `${screen.name}, first prompt`);
    const native = nativeRun(kEllipse, `fit-${screen.viewport.width}`);
    if (screen.touch) {
      // A tap on the terminal gives the focus to its input, which opens the soft keyboard.
      await page.evaluate(() => document.activeElement.blur());
      await page.locator('#terminal').tap();
      assert.ok(await page.evaluate(() =>
        document.activeElement.classList.contains('xterm-helper-textarea')), 'the terminal has the focus');
    }
    const fontSize = await page.evaluate(() => window.conic.terminal.options.fontSize);
    assert.ok(fontSize >= 12, `a readable font, got ${fontSize}px`);
    const columns = await page.evaluate(() => window.conic.terminal.cols);
    if (screen.viewport.width >= 1000) assert.equal(columns, 80, 'all 80 columns on a wide screen');

    for (const answer of kEllipse) await typeAnswer(page, answer);
    await waitForText(page, kKeyPrompt);
    assert.equal(await terminalText(page), native.text, `${screen.name}: terminal text`);
    await assertNothingOverflows(page, `${screen.name}, the report`);

    await page.keyboard.press('Space');
    await page.waitForSelector('#graph-screen:not([hidden])');
    await assertNothingOverflows(page, `${screen.name}, the graph`);
    const box = await assertInsideViewport(page, '#screen', screen.name);
    await assertInsideViewport(page, '#save-png', screen.name);
    const scale = box.width / 640;
    assert.ok(scale >= 1 ? Number.isInteger(scale) : scale > 0.5,
              `whole-number scaling where 1x fits, shrunk below: ${scale}`);
    assert.ok(Math.abs(box.height - 480 * scale) < 1, 'the canvas keeps its proportions');
    if (screen.sideways) {
      assert.ok(await page.locator('header').isHidden(), 'the heading gives the graph its room');
      assert.ok(box.height >= 0.75 * screen.viewport.height,
                `the graph is ${box.height} px of the screen's ${screen.viewport.height}`);
    }
    assertSamePixels(await canvasRgba(page), native.png, screen.name);

    const centre = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    if (screen.touch) {
      await touchPath(page, [[centre, { x: centre.x + 120, y: centre.y + 20 }]]);
      assert.ok(await graphShown(page), 'a swipe does not close the graph');
      await page.touchscreen.tap(centre.x, centre.y);
    } else {
      await page.mouse.move(centre.x, centre.y);
      await page.mouse.down();
      await page.mouse.move(centre.x + 150, centre.y + 40, { steps: 5 });
      await page.mouse.up();
      assert.ok(await graphShown(page), 'a drag does not close the graph');
      await page.mouse.click(centre.x, centre.y);
    }
    await assertRunEnded(page, 0);
    await assertNothingOverflows(page, `${screen.name}, the end of the run`);
    await assertInsideViewport(page, '#restart', screen.name);

    if (screen.touch) {
      // A pinch zooms the page (the graph is small on a phone), so it comes last: the tap above
      // would no longer land where the test computes it.
      await page.locator('#restart').tap();
      await waitForPrompt(page);
      for (const answer of kEllipse) await typeAnswer(page, answer);
      await waitForText(page, kKeyPrompt);
      await page.keyboard.press('Enter');
      await page.waitForSelector('#graph-screen:not([hidden])');
      await touchPath(page, [[{ x: centre.x - 20, y: centre.y }, { x: centre.x - 90, y: centre.y }],
                             [{ x: centre.x + 20, y: centre.y }, { x: centre.x + 90, y: centre.y }]]);
      assert.ok(await graphShown(page), 'a pinch does not close the graph');
      await page.keyboard.press('Enter');
      await assertRunEnded(page, 0);
    }
    assert.deepEqual(failures, []);
    await context.close();
  });
}

test('keys of the browser keep their action on the graph; any other key closes it', async () => {
  const { page, context, failures } = await openPage({ viewport: { width: 1280, height: 800 } });
  for (const answer of kEllipse) await typeAnswer(page, answer);
  await waitForText(page, kKeyPrompt);
  await page.keyboard.press('Enter');
  await page.waitForSelector('#graph-screen:not([hidden])');
  await page.evaluate(() => {
    window.seenKeys = [];
    window.addEventListener('keydown', (e) => window.seenKeys.push([e.key, e.defaultPrevented]));
  });
  const kept = ['Control+Equal', 'Control+c', 'Control+Shift+I', 'Alt+ArrowLeft', 'F11', 'F5',
                'PrintScreen', 'Shift', 'Control', 'Alt', 'CapsLock'];
  for (const key of kept) {
    await page.keyboard.press(key);
    assert.ok(await graphShown(page), `${key} does not close the graph`);
  }
  const prevented = (await page.evaluate(() => window.seenKeys)).filter(([, p]) => p);
  assert.deepEqual(prevented, [], 'the browser keeps its default action for these keys');

  // Tab reaches the button, Enter on it saves, and the graph is still there.
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'save-png');
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
  assert.equal(download.suggestedFilename(), '5x^2+8xy+5y^2-9=0.png');
  assert.ok(await graphShown(page), 'pressing the button by its key does not close the graph');

  await page.keyboard.press('q');
  await assertRunEnded(page, 0);
  assert.deepEqual(failures, []);
  await context.close();
});

test('the end of a run says so in words and offers the next equation', async () => {
  const { page, context, failures } = await openPage();
  await typeAnswer(page, '5');
  await typeAnswer(page, 'abc');
  await assertRunEnded(page, 106);
  assert.equal(await page.locator('#status').textContent(), 'Программа завершила работу.');
  assert.ok(!(await page.locator('body').innerText()).includes('Код завершения'));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'restart');
  await page.keyboard.press('Enter');
  await waitForPrompt(page);
  assert.ok(await page.locator('#again').isHidden());
  assert.deepEqual(failures, []);
  await context.close();
});

test('the page speaks Russian, English for an English browser, and remembers a choice', async () => {
  for (const locale of ['ru-RU', 'de-DE']) {
    const russian = await openPage({ locale });
    assert.equal(await russian.page.getAttribute('html', 'lang'), 'ru', locale);
    assert.equal(await russian.page.title(), 'conic — линии второго порядка');
    assert.match(await russian.page.locator('h1').innerText(), /линии второго порядка/);
    await russian.context.close();
  }

  const { page, context, failures } = await openPage({ locale: 'en-US' });
  assert.equal(await page.getAttribute('html', 'lang'), 'en');
  assert.equal(await page.title(), 'conic — second-order curves');
  assert.match(await page.getAttribute('meta[name="description"]', 'content'), /canonical form/);
  assert.equal(await page.getAttribute('#terminal', 'aria-label'),
               'The program\'s terminal: type a coefficient and press Enter');
  assert.equal(await page.locator('#language').innerText(), 'Русский');
  assert.equal(await page.getAttribute('.xterm-helper-textarea', 'aria-label'), 'Terminal input');
  await page.click('#language');
  assert.equal(await page.getAttribute('html', 'lang'), 'ru');
  assert.equal(await page.locator('#language').innerText(), 'English');
  await page.reload();
  await waitForPrompt(page);
  assert.equal(await page.getAttribute('html', 'lang'), 'ru', 'the choice is remembered');
  assert.equal(await page.title(), 'conic — линии второго порядка');
  assert.equal(await page.getAttribute('.xterm-helper-textarea', 'aria-label'), 'Ввод в терминал');
  // The dialogue is the program's own and stays as it is in either language.
  assert.match(await terminalText(page), /Введите A:/);
  assert.deepEqual(failures, []);
  await context.close();
});

// Before the page's scripts come (held back here until the check is done), the page already
// speaks its language and shows the view of its address with that view's hint.
const kFirstPaints = [
  { locale: 'en-US', hash: '#solution', view: 'solution', lang: 'en', hint: /^Type the equation as a problem book/ },
  { locale: 'en-US', hash: '#eq=x%5E2%20%2B%20y%5E2%20%3D%201', view: 'solution', lang: 'en', hint: /^Type the equation as a problem book/ },
  { locale: 'ru-RU', hash: '#teacher', view: 'teacher', lang: 'ru', hint: /^Составьте варианты/ },
  { locale: 'en-US', hash: '', view: 'terminal', lang: 'en', hint: /^Type the six whole coefficients/ },
];

test('the first paint: the language and the view of the address, before the scripts', async () => {
  for (const { locale, hash, view, lang, hint } of kFirstPaints) {
    const context = await browser.newContext({ locale, viewport: { width: 390, height: 844 } });
    const page = await context.newPage();
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route(/\/page\.js\?/, async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(`${baseUrl}${hash}`, { waitUntil: 'commit' });
    await page.waitForFunction(() => document.body && document.body.dataset.view !== undefined);
    const seen = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      scripts: window.conicSite !== undefined,
      hint: document.getElementById('hint').textContent,
      shown: [...document.querySelectorAll('.view')].filter((v) => !v.hidden).map((v) => v.id),
      title: document.title,
      tab: document.querySelector('[aria-current="page"]').dataset.view,
    }));
    const label = `${locale} ${hash || '/'}`;
    assert.equal(seen.scripts, false, `${label}: the page's scripts are still held`);
    assert.equal(seen.lang, lang, label);
    assert.match(seen.hint, hint, label);
    assert.deepEqual(seen.shown, [`view-${view}`], label);
    assert.equal(seen.tab, view, label);
    assert.equal(/[а-яё]/i.test(seen.title), lang === 'ru', `${label}: the title ${seen.title}`);
    release();
    await page.waitForFunction(() => window.conicSite !== undefined);
    await context.close();
  }
});

// --- Accessibility -----------------------------------------------------------------------
async function seriousViolations(page) {
  await page.addScriptTag({ path: path.join(modulesDir, 'axe-core', 'axe.min.js') });
  const results = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return results.violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// A link's answer card needs the solver's module alone: with KaTeX held back it is there, its
// formulas as text; when KaTeX comes they are typeset and the steps set.
test('a link\'s answer card comes before KaTeX, and is typeset when it comes', async () => {
  const context = await browser.newContext({ locale: 'ru-RU', viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  const failures = watch(page);
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  let katexAsked = false;
  await page.route(/\/katex\.min\.js\?/, async (route) => {
    katexAsked = true;
    await held;
    await route.continue();
  });
  await page.goto(`${baseUrl}#eq=${encodeURIComponent('6x^2 + 24xy - y^2 + 24x + 98y - 61 = 0')}`);
  await page.waitForFunction(() => window.conicSite && window.conicSite.timings.answerCard !== undefined);
  const before = await page.evaluate(() => ({
    card: document.getElementById('answer-list').innerText,
    typeset: document.querySelectorAll('#answer .katex').length,
    steps: document.getElementById('solution-text').textContent,
  }));
  assert.ok(katexAsked, 'KaTeX is asked for once the module has come');
  assert.equal(before.typeset, 0);
  for (const words of ['гипербола', 'X²/4 − Y²/6 = 1', '(−4; 1)', '(4√10 − 20)/5', 'e = √10/2']) {
    assert.ok(before.card.includes(words), `the card says ${words}:\n${before.card}`);
  }
  assert.equal(before.steps, '', 'no steps before KaTeX');
  release();
  await page.waitForSelector('body[data-solved="true"]');
  const after = await page.evaluate(() => ({
    typeset: document.querySelectorAll('#answer-list .formula .katex').length,
    formulas: document.querySelectorAll('#answer-list .formula').length,
    steps: document.querySelectorAll('#solution-text .katex').length,
  }));
  assert.ok(after.formulas >= 5 && after.typeset === after.formulas, JSON.stringify(after));
  assert.ok(after.steps > 10, 'the steps are typeset');
  assert.deepEqual(failures, []);
  await context.close();
});

// Each view's script comes with it: from the classic view, a tab to each of the others works.
test('from the classic view each other view comes with its scripts and works', async () => {
  const { page, context, failures } = await openPage({ viewport: { width: 390, height: 844 } });
  for (const [tab, ready, check] of [
    ['#tab-solution', '#equation:focus', async () => {
      await page.keyboard.type('x^2 + 4y^2 = 4');
      await page.keyboard.press('Enter');
      await page.waitForSelector('body[data-solved="true"]');
      assert.match(await page.locator('#answer-list').innerText(), /эллипс/);
    }],
    ['#tab-teacher', '#generate-form', async () => {
      await page.click('#generate-form button[type="submit"]');
      await page.waitForFunction(() => window.conicSheet && window.conicSheet.made);
    }],
    ['#tab-practice', '#no-rotation', async () => {
      // Its form is built by its script; a task of the command's comes with the solver.
      await page.click('#new-task');
      await page.waitForSelector('body[data-task]', { state: 'attached' });
    }],
    ['#tab-terminal', '.xterm-helper-textarea:focus', async () => {}],
  ]) {
    await page.click(tab);
    await page.waitForSelector(ready, { state: 'attached' });
    await check();
  }
  assert.deepEqual(failures, []);
  await context.close();
});

test('axe-core finds no serious or critical violations on the views', async () => {
  for (const locale of ['ru-RU', 'en-US']) {
    const { page, context, failures } = await openPage({ locale });
    assert.deepEqual(await seriousViolations(page), [], `${locale}: the terminal at the first prompt`);
    for (const answer of kEllipse) await typeAnswer(page, answer);
    await waitForText(page, kKeyPrompt);
    await page.keyboard.press('Enter');
    await page.waitForSelector('#graph-screen:not([hidden])');
    assert.deepEqual(await seriousViolations(page), [], `${locale}: the graph`);
    await page.keyboard.press('Enter');
    await assertRunEnded(page, 0);
    assert.deepEqual(await seriousViolations(page), [], `${locale}: the end of the run`);
    assert.deepEqual(failures, []);
    await context.close();
  }
});

// --- Offline and installable -------------------------------------------------------------
async function waitForServiceWorker(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    }
  });
}

test('the manifest and its icons are served, and the site lists them', async () => {
  const { page, context, failures } = await openPage();
  const href = await page.getAttribute('link[rel="manifest"]', 'href');
  const manifest = await (await page.request.get(new URL(href, baseUrl).href)).json();
  assert.equal(manifest.start_url, './');
  assert.equal(manifest.display, 'standalone');
  const sizes = [];
  for (const icon of manifest.icons) {
    const response = await page.request.get(new URL(icon.src, baseUrl).href);
    assert.equal(response.status(), 200, icon.src);
    assert.equal(response.headers()['content-type'].split(';')[0], icon.type);
    sizes.push(icon.sizes);
  }
  assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), 'the icons an install needs');
  assert.deepEqual(failures, []);
  await context.close();
});

test('offline after one visit: a reload still runs the dialogue and the graph', async () => {
  const { page, context, failures } = await openPage();
  await waitForServiceWorker(page);
  await context.setOffline(true);
  await page.reload();
  await waitForPrompt(page);
  await page.focus('.xterm-helper-textarea');
  const answers = [1, 0, -1, 0, 0, -1];
  const native = nativeRun(answers, 'offline');
  for (const answer of answers) await typeAnswer(page, answer);
  await waitForText(page, kKeyPrompt);
  assert.equal(await terminalText(page), native.text);
  await page.keyboard.press('Enter');
  await page.waitForSelector('#graph-screen:not([hidden])');
  assertSamePixels(await canvasRgba(page), native.png, 'offline');
  await page.keyboard.press('Enter');
  await assertRunEnded(page, 0);
  assert.deepEqual(failures, []);
  await context.close();
});

test('a new build is picked up on the next visit, and is then the offline copy', async () => {
  // A copy of the site, so that it can be "rebuilt" under the page.
  const copy = path.join(workDir, 'site-copy');
  fs.cpSync(siteDir, copy, { recursive: true });
  const address = await serve(copy);
  const context = await browser.newContext({ locale: 'ru-RU' });
  const page = await context.newPage();
  const failures = watch(page, address);
  await page.goto(address);
  await waitForPrompt(page);
  await waitForServiceWorker(page);

  const version = await page.evaluate(() => window.conicVersion);
  const next = 'f'.repeat(version.length);
  for (const file of ['index.html', 'sw.js']) {
    const at = path.join(copy, file);
    fs.writeFileSync(at, fs.readFileSync(at, 'utf8').replaceAll(version, next));
  }
  // The page's words are set in the page itself.
  const pageFile = path.join(copy, 'index.html');
  fs.writeFileSync(pageFile, fs.readFileSync(pageFile, 'utf8')
    .replace("title: 'conic — линии второго порядка'", "title: 'conic — новая сборка'"));
  // The compressed copies of the old build would be served in their place.
  for (const file of ['index.html', 'sw.js']) {
    for (const ext of ['.br', '.gz']) fs.rmSync(path.join(copy, file + ext), { force: true });
  }

  await page.reload();
  await waitForPrompt(page);
  assert.equal(await page.evaluate(() => window.conicVersion), next);
  assert.equal(await page.title(), 'conic — новая сборка');
  // The new worker replaces the old one and its cache.
  const cacheNames = () => page.evaluate(() => caches.keys());
  for (let i = 0; i < 300 && (await cacheNames()).join() !== `conic-${next}`; ++i) {
    await page.waitForTimeout(100);
  }
  assert.deepEqual(await cacheNames(), [`conic-${next}`]);
  await context.setOffline(true);
  await page.reload();
  await waitForPrompt(page);
  assert.equal(await page.title(), 'conic — новая сборка');
  assert.deepEqual(failures, []);
  await context.close();
});

// --- Size and speed (a report, not an assertion) -------------------------------------------
function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

test('report: the size of the site, the time to the first prompt, solution and task, and of a check', async () => {
  const files = [];
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const at = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(at);
      else files.push([path.relative(siteDir, at), fs.statSync(at).size]);
    }
  };
  walk(siteDir);
  // The .br and .gz beside the large files are what a server sends in their place.
  const compressed = files.filter(([name]) => /\.(br|gz)$/.test(name));
  files.splice(0, files.length, ...files.filter(([name]) => !/\.(br|gz)$/.test(name)));
  const total = files.reduce((sum, [, size]) => sum + size, 0);
  const brotli = files.reduce((sum, [name, size]) => {
    const br = compressed.find(([other]) => other === `${name}.br`);
    return sum + (br ? br[1] : size);
  }, 0);
  // Cold loads, each in a new context (no cache, no service worker yet). performance.now()
  // counts from the start of the navigation.
  // With `again`, the time of the visit after that, served by the service worker (and with
  // the scripts the browser compiled the first time).
  // With `slow`, as a phone on a slow network: DevTools' "Slow 4G" (1.6 Mbit/s down, 750 kbit/s
  // up, 562.5 ms of latency) and the CPU 4x slower, at 390x844.
  const measure = async (address, mark, again = false, slow = false, runs = 7) => {
    const times = [];
    for (let i = 0; i < runs; ++i) {
      const context = await browser.newContext(slow
        ? { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, locale: 'ru-RU' }
        : { viewport: { width: 1280, height: 800 }, locale: 'ru-RU' });
      const page = await context.newPage();
      if (slow) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', {
          offline: false, latency: 562.5, downloadThroughput: 1.6e6 / 8 * 0.9,
          uploadThroughput: 750e3 / 8 * 0.9,
        });
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      }
      await page.goto(address, { timeout: 120000 });
      await page.waitForFunction((m) => window.conicSite.timings[m] !== undefined, mark,
                                 { timeout: 120000 });
      if (again) {
        await page.evaluate(async () => {
          await navigator.serviceWorker.ready;
          if (!navigator.serviceWorker.controller) {
            await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
          }
        });
        await page.goto('about:blank');
        await page.goto(address);
        await page.waitForFunction((m) => window.conicSite.timings[m] !== undefined, mark);
      }
      // What the browser had fetched by then (the service worker fetches the rest later).
      times.push(await page.evaluate((m) => ({
        ms: window.conicSite.timings[m],
        bytes: performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
          .filter((e) => e.responseEnd <= window.conicSite.timings[m])
          .reduce((sum, e) => sum + e.encodedBodySize, 0),
      }), mark));
      await context.close();
    }
    return times;
  };
  const prompt = await measure(baseUrl, 'firstPrompt');
  const solution = await measure(`${baseUrl}#eq=${encodeURIComponent('5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0')}`,
                                 'firstSolution');
  const promptAgain = await measure(baseUrl, 'firstPrompt', true);
  const slowPrompt = await measure(baseUrl, 'firstPrompt', false, true, 3);
  const slowAnswer = await measure(`${baseUrl}#eq=${encodeURIComponent('6x^2 + 24xy - y^2 + 24x + 98y - 61 = 0')}`,
                                   'answerCard', false, true, 3);
  const task = await measure(`${baseUrl}#task=7,medium,any`, 'firstTask');
  // Warm: Check pressed again and again on the same filled answer, to the next frame after the
  // verdicts are on the screen.
  const checks = [];
  {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, locale: 'ru-RU' });
    const page = await context.newPage();
    await page.goto(`${baseUrl}#task=${encodeURIComponent('5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0')}`);
    await page.waitForSelector('body[data-task]');
    await page.selectOption('#answer-kind', 'ellipse');
    for (const [field, value] of [['canonical', 'X^2/9 + Y^2/4 = 1'], ['cos', '2/√5'], ['sin', '-1/√5'],
      ['origin', '(2; 3)'], ['a', '3'], ['b', '2'], ['c', '√5'], ['eccentricity', '√5/3'],
      ['foci', '(2 + 2/√5·2; 3 + √5/5); (0; 2)'], ['directrices', '2x - y - 1 + 9/√5 = 0']]) {
      await page.fill(`#answer-${field}`, value);
    }
    for (let i = 0; i < 21; ++i) {
      checks.push({
        ms: await page.evaluate(() => new Promise((resolve) => {
          document.body.removeAttribute('data-checked');
          const start = performance.now();
          document.getElementById('check-answer').click();
          requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
        })),
        bytes: 0,
      });
    }
    await context.close();
  }
  assert.equal(prompt.length + solution.length + promptAgain.length + task.length, 28);
  assert.equal(checks.length, 21);
  assert.equal(slowPrompt.length + slowAnswer.length, 6);
  const row = (label, times) => {
    const ms = times.map((t) => t.ms);
    return `${label.padEnd(48)}${median(ms).toFixed(1).padStart(9)}${Math.min(...ms).toFixed(1).padStart(9)}` +
           `${Math.max(...ms).toFixed(1).padStart(9)}${String(ms.length).padStart(6)}` +
           `${String(median(times.map((t) => t.bytes))).padStart(10)}`;
  };
  const lines = [
    `${'benchmark (cold load, ms)'.padEnd(48)}   median      min      max  runs     bytes`,
    row('page: navigation -> first prompt', prompt),
    row('page: navigation (#eq=) -> first solution', solution),
    row('page: next visit -> first prompt', promptAgain),
    row('page: navigation (#task=) -> first task', task),
    row('practice: Check -> verdicts shown, warm (goal 50)', checks.slice(1)),
    row('slow 4G, CPU 4x: first prompt (goal 2500)', slowPrompt),
    row('slow 4G, CPU 4x: #eq= answer card (goal 3000)', slowAnswer),
    `${'goals, unthrottled: first prompt 150, first solution 300'}`,
    `site: ${files.length} files, ${total} bytes in all, ${brotli} as served with brotli`,
    ...files.sort((a, b) => b[1] - a[1]).slice(0, 12)
      .map(([name, size]) => `  ${String(size).padStart(9)}  ${name}`),
  ];
  console.log(lines.map((line) => `# ${line}`).join('\n'));
});
