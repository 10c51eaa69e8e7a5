// The page as a phone (390x844, touch) and a laptop (1366x768) user has it, with the keyboard
// alone and with a screen reader: each case runs on both screens. Tab leaves the terminal, the
// skip link keeps the view, the dialogue is announced, a tap closing the graph does not land on
// the terminal, the report's end stays in sight, nothing is cut off, the answer comes first on a
// phone, and axe-core finds nothing serious.
//   node web/test/access.mjs --conic build/conic --site build/web/site [--chromium PATH]
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import {
  assertRunEnded, baseUrl, browser, conicBinary, kKeyPrompt, modulesDir, nativeRun, overflowingElements,
  typeAnswer, waitForPrompt, waitForText, watch,
} from './harness.mjs';

const kScreens = [
  { name: 'phone 390x844', touch: true,
    options: { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 } },
  { name: 'laptop 1366x768', touch: false, options: { viewport: { width: 1366, height: 768 } } },
];

const kHyperbola = '6x^2 + 24xy - y^2 + 24x + 98y - 61 = 0';
const linkTo = (input) => `${baseUrl}#eq=${encodeURIComponent(input)}`;

async function open(screen, address = baseUrl, locale = 'ru-RU') {
  const context = await browser.newContext({ locale, acceptDownloads: true, ...screen.options });
  const page = await context.newPage();
  const failures = watch(page);
  await page.goto(address);
  return { context, page, failures };
}

const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e ? (e.id || e.className || e.tagName) : null;
});
const inTerminal = (page) => page.evaluate(() =>
  document.activeElement !== null && document.activeElement.classList.contains('xterm-helper-textarea'));

async function seriousViolations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) {
    await page.addScriptTag({ path: path.join(modulesDir, 'axe-core', 'axe.min.js') });
  }
  const results = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return results.violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// Formulas and papers cut off without a sign: a box narrower than its content that neither
// scrolls nor is marked as scrolling (the fade and the scroll bar of .scrolls).
async function clippedFormulas(page) {
  return page.evaluate(() => {
    const found = [];
    for (const box of document.querySelectorAll('.paper, .formula.display')) {
      if (box.closest('[hidden]') || box.clientWidth === 0) continue;
      if (box.scrollWidth <= box.clientWidth + 1) continue;
      const style = getComputedStyle(box);
      const scrolls = style.overflowX === 'auto' || style.overflowX === 'scroll';
      if (!scrolls || !box.classList.contains('scrolls') || box.tabIndex < 0) {
        found.push(`${box.className}: ${box.scrollWidth} px in ${box.clientWidth}`);
      }
    }
    return found;
  });
}

for (const screen of kScreens) {
  test(`${screen.name}: Tab, Shift+Tab and Escape leave the terminal; its description says so`, async () => {
    const { context, page, failures } = await open(screen);
    await waitForPrompt(page);
    const description = await page.evaluate(() => {
      const input = document.querySelector('.xterm-helper-textarea');
      return document.getElementById(input.getAttribute('aria-describedby')).textContent;
    });
    assert.match(description, /Tab.*Escape/);
    for (const key of ['Tab', 'Shift+Tab', 'Escape']) {
      await page.focus('.xterm-helper-textarea');
      await page.keyboard.type('12');
      await page.keyboard.press(key);
      assert.ok(!(await inTerminal(page)), `${key} moves the focus out, now on ${await focused(page)}`);
      await page.focus('.xterm-helper-textarea');
      await page.keyboard.press('Backspace');
      await page.keyboard.press('Backspace');
    }
    // No tab went into the answer: each 12 was erased, so A is 5 alone.
    await typeAnswer(page, '5');
    await waitForText(page, 'Введите B:');
    assert.match(await page.evaluate(() => window.conic.terminalText()), /Введите A:5\n/);
    assert.deepEqual(failures, []);
    await context.close();
  });

  for (const [view, hash] of [['terminal', ''], ['solution', '#solution'],
    ['solution', `#eq=${encodeURIComponent(kHyperbola)}`], ['teacher', '#teacher']]) {
    test(`${screen.name}: the skip link on ${hash.slice(0, 12) || '/'} keeps the ${view} view`, async () => {
      const { context, page, failures } = await open(screen, `${baseUrl}${hash}`);
      await page.waitForFunction((v) => document.body.dataset.view === v, view);
      if (view === 'terminal') await waitForPrompt(page);
      await page.focus('.skip');
      await page.keyboard.press('Enter');
      assert.equal(await page.evaluate(() => document.body.dataset.view), view);
      assert.equal(await page.evaluate(() => location.hash), hash, 'the address stays');
      assert.ok(await page.evaluate((v) => document.getElementById(`view-${v}`)
        .contains(document.activeElement), view), `the focus is in the view: ${await focused(page)}`);
      assert.deepEqual(failures, []);
      await context.close();
    });
  }

  test(`${screen.name}: the dialogue and the report are announced; after the graph the focus is not on the terminal`, async () => {
    const { context, page, failures } = await open(screen);
    await waitForPrompt(page);
    await page.focus('.xterm-helper-textarea');
    const answers = [5, 4, 5, 0, 0, -9];
    const native = nativeRun(answers, `announce-${screen.options.viewport.width}`);
    const log = page.locator('#terminal-log');
    assert.match(await log.ariaSnapshot(), /Введите A:/, 'the first prompt is in the live region');
    for (const answer of answers) await typeAnswer(page, answer);
    await waitForText(page, kKeyPrompt);
    await page.keyboard.press('Enter');
    await page.waitForSelector('#graph-screen:not([hidden])');
    const box = await page.locator('#screen').boundingBox();
    if (screen.touch) await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    else await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    await assertRunEnded(page, 0);
    await page.waitForTimeout(300);  // the mouse events a tap makes come after it
    assert.equal(await focused(page), 'restart', 'the focus is on New equation');
    assert.ok(await page.locator('#again').isVisible(), 'no second run was started by the tap');

    const reportLines = native.text.split('\n').map((line) => line.trim())
      .filter((line) => line !== '' && !line.startsWith('Введите'));
    // The rows shrank for the bar at the end; the report's last line is still among them.
    // The report ends with the kind and the canonical equation (the key's prompt follows).
    const lastLine = reportLines.filter((line) => / = 1$/.test(line)).pop();
    assert.ok(lastLine, 'the report has its canonical equation');
    const seen = await page.evaluate(() => {
      const buffer = window.conic.terminal.buffer.active;
      const rows = [];
      for (let i = buffer.viewportY; i < buffer.viewportY + window.conic.terminal.rows; ++i) {
        const line = buffer.getLine(i);
        if (line) rows.push(line.translateToString(true));
      }
      return rows.join('\n');
    });
    assert.ok(seen.replace(/\n/g, '').includes(lastLine),
              `the last report line "${lastLine}" is on the screen:\n${seen}`);
    assert.ok(await page.locator('#terminal').evaluate((box) =>
      box.getBoundingClientRect().bottom <= window.innerHeight + 0.5), 'the terminal box is in sight');

    // The live region is in the accessibility tree, with every line of the report.
    const snapshot = await log.ariaSnapshot();
    assert.match(snapshot, /- log/);
    for (const line of reportLines) assert.ok(snapshot.includes(line), `announced: ${line}`);
    assert.deepEqual(failures, []);
    await context.close();
  });

  test(`${screen.name}: the answer comes first, and Solve gives it the focus`, async () => {
    const { context, page, failures } = await open(screen, `${baseUrl}#solution`);
    await page.fill('#equation', kHyperbola);
    await page.click('#solve-form button[type="submit"]');
    await page.waitForSelector('body[data-solved="true"]');
    await page.waitForFunction(() => document.activeElement.id === 'answer');
    const card = await page.locator('#answer').boundingBox();
    const viewport = page.viewportSize();
    assert.ok(card.y >= -1 && card.y + card.height <= viewport.height,
              `the whole card is in the first screen: ${JSON.stringify(card)}`);
    const answer = await page.locator('#answer').innerText();
    for (const part of ['гипербола', 'Каноническое уравнение', 'Центр', 'Фокусы', 'Эксцентриситет']) {
      assert.ok(answer.includes(part), `the card names ${part}: ${answer}`);
    }
    // The steps are folded on a phone and open on a wide screen.
    const folds = await page.evaluate(() =>
      [...document.querySelectorAll('#solution-text details')].map((d) => d.open));
    assert.ok(folds.length >= 5, 'the steps come by section');
    assert.ok(folds.every((o) => o === !screen.touch), `open only on the wide screen: ${folds}`);
    assert.deepEqual(failures, []);
    await context.close();
  });

  test(`${screen.name}: a 10,000-digit number in a link does not widen the page`, async () => {
    const { context, page, failures } = await open(screen, linkTo(`${'9'.repeat(10000)}x^2 + y^2 = 1`));
    await page.waitForSelector('body[data-solved]');
    assert.deepEqual(await overflowingElements(page), []);
    assert.deepEqual(failures, []);
    await context.close();
  });

  test(`${screen.name}: axe-core is clean with a hyperbola solved and with an answer key shown`, async () => {
    const { context, page, failures } = await open(screen, linkTo(kHyperbola));
    await page.waitForSelector('body[data-solved="true"]');
    assert.deepEqual(await seriousViolations(page), [], 'the hyperbola');
    assert.deepEqual(await clippedFormulas(page), [], 'the hyperbola: nothing cut off');
    assert.deepEqual(await overflowingElements(page), [], 'the hyperbola: nothing past the edge');
    await page.goto(`${baseUrl}#teacher`);
    await page.selectOption('select[name="level"]', 'hard');
    await page.fill('input[name="count"]', '6');
    await page.fill('#seed', '26');
    await page.click('#generate-form button[type="submit"]');
    await page.waitForFunction(() => window.conicSheet.made);
    assert.deepEqual(await seriousViolations(page), [], 'a sheet and its key');
    assert.deepEqual(await clippedFormulas(page), [], 'the sheet: nothing cut off');
    // The key's foci, two surds over a denominator each, break between their formulas and
    // inside them: the sheet's paper never has to scroll.
    assert.ok(await page.locator('#sheet-text').evaluate((paper) =>
      paper.scrollWidth <= paper.clientWidth + 1 && /F_1\(\\frac/.test(window.conicSheet.made.latex)),
              'the key wraps');
    assert.deepEqual(await overflowingElements(page), [], 'the sheet: nothing past the edge');
    assert.deepEqual(failures, []);
    await context.close();
  });
}

// The figure's labels as the screen shows them (CSS px), and the scale the page says it is at.
const figureState = (page) => page.evaluate(() => {
  const svg = document.querySelector('#figure-svg svg');
  const perUnit = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
  // Every text drawn, shrunk ones and the ticks too; not a label kept hidden for want of room.
  const shown = [...svg.querySelectorAll('text')].filter((t) => t.getAttribute('display') !== 'none');
  const px = (t) => parseFloat(getComputedStyle(t).fontSize) * perUnit;
  return {
    labelPx: shown.filter((t) => t.matches('.labels text.label')).map(px),
    textPx: shown.map(px),
    scale: Number(document.getElementById('figure-svg').dataset.scale),
    viewBox: svg.getAttribute('viewBox'),
  };
});

// Two fingers from `a` to `b` spread apart (CSS px of the page), through the touch screen.
async function pinch(page, centre, from, to) {
  const cdp = await page.context().newCDPSession(page);
  const points = (d) => [{ x: centre.x - d, y: centre.y, id: 1 }, { x: centre.x + d, y: centre.y, id: 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(from) });
  for (let i = 1; i <= 8; ++i) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points(from + (to - from) * i / 8) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

test('phone 390x844: a crowded figure keeps 12 px, and a label it had no room for shows on a tap', async () => {
  // Its marks bunched in a phone's width: some labels find no free place at 12 px.
  const { page, context, failures } = await open(kScreens[0], linkTo('3 -2 -5 9 -1 2'));
  await page.waitForSelector('body[data-solved="true"]');
  const state = await figureState(page);
  assert.ok(state.textPx.every((px) => px >= 12 - 0.01), `text of ${state.textPx.join(', ')} px`);
  const hidden = page.locator('#figure-svg .labels text.label[display="none"]');
  assert.ok(await hidden.count() > 0, 'a label was left out');
  const words = await hidden.first().textContent();
  // Its mark: the circle at its x and y, in the picture's pixels.
  await page.locator('#figure-svg svg').scrollIntoViewIfNeeded();
  const at = await page.evaluate((label) => {
    const svg = document.querySelector('#figure-svg svg');
    const text = [...svg.querySelectorAll('.labels text.label')].find((t) => t.textContent === label);
    const p = new DOMPoint(Number(text.getAttribute('x')), Number(text.getAttribute('y')))
      .matrixTransform(svg.getScreenCTM());
    return { x: p.x, y: p.y };
  }, words);
  await page.touchscreen.tap(at.x + 2, at.y - 2);
  const tip = page.locator('#figure-tip');
  await tip.waitFor({ state: 'visible' });
  assert.ok((await tip.textContent()).includes(words), `"${await tip.textContent()}" names ${words}`);
  // The page's small picture is conic figure --min-font 12's, byte for byte.
  const made = await page.evaluate(async () => (await window.conicSite.solver()).figure('3 -2 -5 9 -1 2', 350, 262, 12));
  const native = spawnSync(conicBinary, ['figure', '--lang', 'ru', '--size', '350x262', '--min-font', '12', '--',
                                         '3', '-2', '-5', '9', '-1', '2'], { encoding: 'utf8' });
  assert.equal(native.status, 0, native.stderr);
  assert.ok(made.ok);
  assert.equal(made.text, native.stdout);
  assert.deepEqual(failures, []);
  await context.close();
});

for (const screen of kScreens) {
  test(`${screen.name}: the figure's labels are 12 px at least; it zooms, pans and resets; a tap names a mark`, async () => {
    const { context, page, failures } = await open(screen, linkTo(kHyperbola));
    await page.waitForSelector('body[data-solved="true"]');
    const first = await figureState(page);
    assert.ok(first.labelPx.length >= 3, 'the foci and the centre are labelled');
    assert.ok(first.textPx.every((px) => px >= 12 - 0.01), `text of ${first.textPx.join(', ')} px`);
    assert.equal(first.scale, 1);

    await page.locator('#figure-svg svg').scrollIntoViewIfNeeded();
    const box = await page.locator('#figure-svg svg').boundingBox();
    const centre = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    if (screen.touch) {
      await pinch(page, centre, 30, 90);  // three times as far apart
    } else {
      await page.mouse.move(centre.x, centre.y);
      await page.keyboard.down('Control');
      await page.mouse.wheel(0, -220);
      await page.keyboard.up('Control');
    }
    const zoomed = await figureState(page);
    assert.ok(zoomed.scale > 2, `zoomed to ${zoomed.scale}`);
    assert.ok(zoomed.textPx.every((px) => px >= 24), 'the text grows with it');
    // Zoomed, one finger or the mouse drags the picture.
    if (screen.touch) {
      const cdp = await context.newCDPSession(page);
      for (const [type, x] of [['touchStart', 0], ['touchMove', 40], ['touchMove', 80]]) {
        await cdp.send('Input.dispatchTouchEvent', {
          type, touchPoints: [{ x: centre.x + x, y: centre.y, id: 3 }] });
      }
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    } else {
      await page.mouse.move(centre.x, centre.y);
      await page.mouse.down();
      await page.mouse.move(centre.x + 80, centre.y, { steps: 4 });
      await page.mouse.up();
    }
    const panned = await figureState(page);
    assert.ok(Number(panned.viewBox.split(' ')[0]) < Number(zoomed.viewBox.split(' ')[0]),
              `dragged right, the view moves left: ${zoomed.viewBox} -> ${panned.viewBox}`);
    assert.equal(panned.scale, zoomed.scale, 'a drag does not zoom');
    await page.click('#zoom-reset');
    assert.deepEqual(await figureState(page), first, 'reset gives the whole figure back');

    // A tap beside (not on) a focus names it, with its coordinates: the JSON's, to 4 digits.
    const focus = await page.locator('#figure-svg circle.focus').first().boundingBox();
    const at = { x: focus.x + focus.width / 2 + 6, y: focus.y + focus.height / 2 - 5 };
    if (screen.touch) await page.touchscreen.tap(at.x, at.y);
    else await page.mouse.click(at.x, at.y);
    const tip = page.locator('#figure-tip');
    await tip.waitFor({ state: 'visible' });
    const said = await tip.textContent();
    // The tip ends with the mark's decimal coordinates; they are a focus of the JSON's.
    const foci = await page.evaluate(() => JSON.parse(window.conicSolution.shown.json).foci);
    assert.match(said, /^Фокус F[₁₂]/);
    const [, x, y] = said.replace(/−/g, '-').match(/≈ \((-?[\d.]+); (-?[\d.]+)\)$/);
    assert.ok(foci.some(([fx, fy]) => Math.abs(fx.value - x) < 0.01 && Math.abs(fy.value - y) < 0.01),
              `the tip "${said}" gives a focus of ${JSON.stringify(foci)}`);
    const tipBox = await tip.boundingBox();
    assert.ok(tipBox.x >= 0 && tipBox.x + tipBox.width <= page.viewportSize().width, 'the tip is on the screen');
    // A tap far from every mark takes the tip away.
    const corner = await page.locator('#figure-svg svg').boundingBox();
    if (screen.touch) await page.touchscreen.tap(corner.x + corner.width - 3, corner.y + 3);
    else await page.mouse.click(corner.x + corner.width - 3, corner.y + 3);
    assert.ok(await tip.isHidden(), `the tip is gone: ${await tip.textContent()}`);
    assert.deepEqual(failures, []);
    await context.close();
  });
}
