// A surface in the page's solution view, in headless Chromium against the native commands: the
// solver module gives conic solve's and conic figure's bytes for surfaces of many kinds; a
// surface entered on the page shows that solution, its answer card and conic figure's picture,
// which turns under the mouse, a finger and the arrow keys by the documented rule (the points
// drawn are the exported 3D points turned by a rotation this test computes itself, dashed where
// the surface hides them) and comes back byte for byte with Reset; the view fits a phone and
// passes axe-core.
//   node web/test/surface.mjs --conic build/conic --site build/web/site [--chromium PATH]
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {
  baseUrl, browser, conicBinary, modulesDir, overflowingElements, watch, workDir,
} from './harness.mjs';

function native(args) {
  const run = spawnSync(conicBinary, args, { encoding: 'utf8', maxBuffer: 64 << 20 });
  assert.equal(run.status, 0, `conic ${args.join(' ')}: ${run.stderr}`);
  return run.stdout;
}

function nativeFigure(input, lang, width, height, minFont = 0) {
  const file = path.join(workDir, `surface-${Math.random().toString(36).slice(2)}.svg`);
  const floor = minFont > 0 ? ['--min-font', String(minFont)] : [];
  native(['figure', '--lang', lang, '--size', `${width}x${height}`, ...floor, '-o', file, '--', input]);
  return fs.readFileSync(file, 'utf8');
}

const linkTo = (input) => `${baseUrl}#eq=${encodeURIComponent(input)}`;

async function newPage(options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, locale: 'ru-RU', ...options });
  const page = await context.newPage();
  return { context, page, failures: watch(page) };
}

async function waitForSolution(page) {
  await page.waitForSelector('body[data-solved]');
  return page.evaluate(() => window.conicSolution.shown);
}

// Surfaces of many kinds: exact roots with surds, none rational (approximate frame), a saddle,
// a pair of planes, a cylinder, the imaginary kinds, decimals.
const kSurfaces = [
  'x^2 + 2y^2 + 3z^2 + 2xy + 2yz - 4x - 6z = 3',
  'x² − 2y² + z² + 4xy − 8xz − 4yz − 14x − 4y + 14z + 16 = 0',
  'x^2 + 4y^2 - z^2 - 2x + 8y = 1',
  '4xy + 2x + 4y - 6z - 3 = 0',
  '(x + y - z)(x - y + 2z - 1) = 0',
  '(x - z)^2 + 2y^2 = 4',
  'x^2 + y^2 = 2z + 1',
  'x^2 + 2y^2 + z^2 + 5 = 0',
  'x^2 + y^2 + z^2 = 0',
  'x^2 + 2y^2 + 3z^2 + 1.5xy - 0.7yz = 2',
  '1 2 3 0 0 1 -1 0 2 -4',
];

test('the solver module gives conic solve\'s and conic figure\'s bytes for surfaces', async () => {
  const { context, page, failures } = await newPage();
  await page.goto(`${baseUrl}#solution`);
  await page.evaluate(() => window.conicSite.solver());
  for (const lang of ['ru', 'en']) {
    if (lang === 'en') {
      await page.click('#language');
      await page.waitForFunction(() => window.conicSite.language === 'en');
    }
    for (const input of kSurfaces) {
      for (const format of ['text', 'latex', 'json']) {
        const made = await page.evaluate(([i, f]) => window.conicSite.solver().then((s) => s.solve(i, f)),
                                         [input, format]);
        assert.ok(made.ok, `${input}: ${made.text}`);
        assert.equal(made.text, native(['solve', '--format', format, '--lang', lang, '--', input]),
                     `${input} (${lang}, ${format})`);
      }
      for (const [width, height] of [[800, 600], [374, 281]]) {
        const made = await page.evaluate(([i, w, h]) => window.conicSite.solver().then((s) => s.figure(i, w, h, 12)),
                                         [input, width, height]);
        assert.ok(made.ok, `${input}: ${made.text}`);
        assert.equal(made.text, nativeFigure(input, lang, width, height, 12), `${input} (${lang}, ${width}x${height})`);
      }
    }
  }
  // A bad surface gives the parser's message, as conic solve does.
  const bad = await page.evaluate(() => window.conicSite.solver().then((s) => s.solve('x^2 + z^3 = 1', 'text')));
  assert.equal(bad.ok, false);
  const run = spawnSync(conicBinary, ['solve', '--lang', 'en', '--', 'x^2 + z^3 = 1'], { encoding: 'utf8' });
  assert.equal(`conic solve: ${bad.text}\n`, run.stderr);
  assert.deepEqual(failures, []);
  await context.close();
});

// --- The turning figure, checked by an independent rotation ------------------------------
const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
// Rodrigues' formula: v turned by `angle` about the unit `axis`, right-handed.
function rotate(v, axis, angle) {
  const c = Math.cos(angle), s = Math.sin(angle), k = cross(axis, v), along = dot(axis, v) * (1 - c);
  return [0, 1, 2].map((i) => v[i] * c + k[i] * s + axis[i] * along);
}
const toWorld = (data, p) => [0, 1, 2].map((i) =>
  data.frame.origin[i] + p[0] * data.frame.axes[0][i] + p[1] * data.frame.axes[1][i] + p[2] * data.frame.axes[2][i]);

// Where the page must draw each point of the figure's polylines (the outline is made again per
// view, so it is left out) after the surface has turned by `turns` ([axis, angle] in the order
// done, each axis one of the picture's as it was first drawn): the point turned about O′ and
// projected as the first picture was. And whether a viewer then sees it: on a closed convex
// surface, where its outer normal points toward the viewer.
function expectedPoints(data, turns) {
  const { right, up, toward, scale, tx, ty } = data.projection;
  const o = data.frame.origin;
  // Turning the object by R is seeing it from Rᵀ·toward.
  let eye = toward;
  for (let i = turns.length - 1; i >= 0; --i) eye = rotate(eye, turns[i][0], -turns[i][1]);
  const eyeCanonical = data.frame.axes.map((axis) => dot(axis, eye));
  const points = [];
  for (const line of data.lines) {
    if (line.stroke === 'outline') continue;
    for (const p of line.points) {
      let w = toWorld(data, p).map((v, i) => v - o[i]);
      for (const [axis, angle] of turns) w = rotate(w, axis, angle);
      w = w.map((v, i) => v + o[i]);
      const lambda = data.quadric.lambda;
      const facing = p[0] * lambda[0] * eyeCanonical[0] + p[1] * lambda[1] * eyeCanonical[1] +
                     p[2] * lambda[2] * eyeCanonical[2];
      points.push({ x: scale * dot(right, w) + tx, y: -scale * dot(up, w) + ty, facing });
    }
  }
  return points;
}

// The paths of the surface as drawn now: their points and whether each is dashed.
const drawnPaths = (page) => page.evaluate(() => [...document.querySelectorAll('#figure-svg g.surface path')]
  .map((path) => ({ outline: path.classList.contains('outline'), hidden: path.classList.contains('hidden'),
                    points: path.getAttribute('d').slice(1).split(' L').map((p) => p.split(',').map(Number)) })));
const serialised = (page) => page.evaluate(() => new XMLSerializer().serializeToString(
  document.querySelector('#figure-svg svg')));

// The drawn figure is the expected one: every expected point drawn (to the 0.01 px of the SVG),
// every drawn point of a section expected, a dashed segment only between points the surface
// hides, a solid one never between two it hides.
function assertTurnedTo(paths, expected, label) {
  const near = (p, q) => Math.abs(p[0] - q.x) <= 0.006 && Math.abs(p[1] - q.y) <= 0.006;
  const drawn = paths.filter((path) => !path.outline).flatMap((path) => path.points);
  for (const point of [...drawn, ...paths.flatMap((path) => path.points)]) {
    assert.ok(Number.isFinite(point[0]) && Number.isFinite(point[1]), `${label}: a point is ${point}`);
  }
  let missing = 0;
  for (const q of expected) if (!drawn.some((p) => near(p, q))) ++missing;
  assert.equal(missing, 0, `${label}: ${missing} of ${expected.length} turned points are not drawn`);
  let unexpected = 0;
  for (const p of drawn) if (!expected.some((q) => near(p, q))) ++unexpected;
  assert.equal(unexpected, 0, `${label}: ${unexpected} drawn points are not turned points`);
  // A point with no doubt about its side (one not within 2% of the outline).
  const facing = (p) => {
    const matches = expected.filter((q) => near(p, q));
    if (matches.length === 0) return 0;
    const f = matches[0].facing;
    return matches.every((q) => Math.sign(q.facing) === Math.sign(f)) ? f : 0;
  };
  const margin = 0.02 * Math.max(...expected.map((q) => Math.abs(q.facing)));
  let dashed = 0;
  for (const path of paths.filter((item) => !item.outline)) {
    for (let i = 0; i + 1 < path.points.length; ++i) {
      const [f0, f1] = [facing(path.points[i]), facing(path.points[i + 1])];
      if (path.hidden) {
        ++dashed;
        assert.ok(f0 < margin && f1 < margin, `${label}: a dashed segment faces the viewer`);
      } else {
        assert.ok(!(f0 < -margin && f1 < -margin), `${label}: a solid segment faces away`);
      }
    }
  }
  assert.ok(dashed > 0, `${label}: the far side is dashed`);
}

test('a surface solved on the page: the native solution, its card, and a figure that turns', async () => {
  const input = kSurfaces[0];
  const { context, page, failures } = await newPage();
  await page.goto(linkTo(input));
  const shown = await waitForSolution(page);
  assert.equal(shown.latex, native(['solve', '--format', 'latex', '--', input]));
  assert.equal(shown.json, native(['solve', '--format', 'json', '--', input]));
  assert.equal(shown.svg, nativeFigure(input, 'ru', 800, 600));
  // The steps are conic solve's text, whole, with no LaTeX left in the page.
  assert.equal(await page.locator('#solution-text pre').textContent(), native(['solve', '--', input]));
  assert.equal(await page.locator('#solution-text .katex-error').count(), 0);
  const { width, height } = shown.drawn;
  assert.equal(shown.drawn.svg, nativeFigure(input, 'ru', width, height, shown.drawn.minFont),
               'the picture on the page');

  // The card: the kind in conic figure's words, the canonical equation, the centre, the semi-axes.
  const card = await page.evaluate(() => [...document.querySelectorAll('#answer-list dt')]
    .map((term) => [term.textContent, term.nextElementSibling.textContent]));
  assert.deepEqual(card.map(([term]) => term),
                   ['Поверхность', 'Каноническое уравнение', 'Центр', 'Полуоси']);
  assert.equal(card[0][1], shown.svg.match(/<title>([^:]*):/)[1]);
  assert.equal((await page.$$('#answer-list .katex')).length, 1 + 1 + 3);

  // Drawn as conic figure draws it, with Reset, the hint and no zoom buttons.
  const before = await serialised(page);
  assert.ok(await page.locator('#turn-reset').isVisible());
  assert.ok(await page.locator('#turn-reset').isDisabled());
  assert.ok(await page.locator('#turn-hint').isVisible());
  assert.ok(await page.locator('#zoom-in').isHidden());
  const data = JSON.parse(shown.view3d);
  const start = await drawnPaths(page);
  assertTurnedTo(start, expectedPoints(data, []), 'as first drawn');

  // A mouse drag 120 px to the right turns it by 120·π/360 about the picture's up axis.
  const box = await page.locator('#figure-svg svg').boundingBox();
  const centre = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  await page.mouse.move(centre.x, centre.y);
  await page.mouse.down();
  for (let k = 1; k <= 6; ++k) await page.mouse.move(centre.x + 20 * k, centre.y);
  await page.mouse.up();
  const turns = [[data.projection.up, 120 * Math.PI / 360]];
  assertTurnedTo(await drawnPaths(page), expectedPoints(data, turns), 'after a mouse drag');
  assert.notDeepEqual(await drawnPaths(page), start);
  assert.ok(!(await page.locator('#turn-reset').isDisabled()));
  // The projection it records is the turned one: O′ stays where it was.
  const projection = (await page.getAttribute('#figure-svg svg', 'data-projection')).split(' ').map(Number);
  const o = data.frame.origin;
  const { scale, tx, ty, right, up } = data.projection;
  assert.ok(Math.abs(projection[0] * o[0] + projection[1] * o[1] + projection[2] * o[2] + projection[3] -
                     (scale * dot(right, o) + tx)) < 1e-9);
  assert.ok(Math.abs(projection[4] * o[0] + projection[5] * o[1] + projection[6] * o[2] + projection[7] -
                     (-scale * dot(up, o) + ty)) < 1e-9);

  // An arrow key turns it by 15° more about the picture's up axis as it is now, which a turn
  // about the first up axis leaves where it was.
  await page.focus('#figure-svg');
  await page.keyboard.press('ArrowRight');
  turns.push([data.projection.up, Math.PI / 12]);
  assertTurnedTo(await drawnPaths(page), expectedPoints(data, turns), 'after an arrow key');

  // Reset: conic figure's own picture again, byte for byte.
  await page.click('#turn-reset');
  assert.equal(await serialised(page), before);
  assert.ok(await page.locator('#turn-reset').isDisabled());
  // The keyboard turns it down, then Home puts it back.
  await page.focus('#figure-svg');
  await page.keyboard.press('ArrowDown');
  assertTurnedTo(await drawnPaths(page), expectedPoints(data, [[data.projection.right, Math.PI / 12]]),
                 'after the down arrow');
  await page.keyboard.press('Home');
  assert.equal(await serialised(page), before);
  assert.deepEqual(failures, []);
  await context.close();
});

test('on a phone one finger on the figure turns it, elsewhere it scrolls the page', async () => {
  const input = kSurfaces[0];
  const { context, page, failures } = await newPage({ viewport: { width: 390, height: 844 }, hasTouch: true,
                                                       isMobile: true });
  await page.goto(linkTo(input));
  const shown = await waitForSolution(page);
  assert.equal(shown.drawn.svg, nativeFigure(input, 'ru', shown.drawn.width, shown.drawn.height,
                                             shown.drawn.minFont));
  // A phone's picture keeps every text at 12 px at least, as a curve's does.
  assert.ok(shown.drawn.minFont === 12 && [...shown.drawn.svg.matchAll(/font-size="([\d.]+)"/g)]
    .every(([, size]) => Number(size) >= 12), 'the phone\'s labels are 12 px at least');
  assert.deepEqual(await overflowingElements(page), [], 'the surface\'s solution fits the phone');
  const before = await serialised(page);
  const data = JSON.parse(shown.view3d);

  const cdp = await context.newCDPSession(page);
  const swipe = async (from, dy) => {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...from, id: 1 }] });
    for (let k = 1; k <= 8; ++k) {
      await cdp.send('Input.dispatchTouchEvent', {
        type: 'touchMove', touchPoints: [{ x: from.x, y: from.y + dy * k / 8, id: 1 }] });
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  await page.locator('#figure-svg').scrollIntoViewIfNeeded();
  let scrolled = await page.evaluate(() => window.scrollY);
  const box = await page.locator('#figure-svg svg').boundingBox();
  // 80 px down turns it by 80·π/360 about the picture's right axis, its front down.
  await swipe({ x: box.x + box.width / 2, y: box.y + box.height / 2 }, 80);
  assert.equal(await page.evaluate(() => window.scrollY), scrolled, 'the page stays put');
  assertTurnedTo(await drawnPaths(page), expectedPoints(data, [[data.projection.right, 80 * Math.PI / 360]]),
                 'after a touch drag');
  assert.deepEqual(await overflowingElements(page), [], 'the turned figure fits the phone');
  // Chromium takes a tap soon after a drag for part of that gesture (for longer on a loaded
  // machine): a moment between them, and the tap again until one counts.
  for (let tries = 0; tries < 5; ++tries) {
    await page.waitForTimeout(400);
    await page.locator('#turn-reset').tap();
    if (await page.evaluate(() => !document.getElementById('figure-svg').dataset.turned)) break;
  }
  await page.waitForFunction(() => !document.getElementById('figure-svg').dataset.turned);
  assert.equal(await serialised(page), before);

  // A swipe up on the card scrolls the page.
  await page.evaluate(() => window.scrollTo(0, 0));
  const card = await page.locator('#answer-list').boundingBox();
  scrolled = await page.evaluate(() => window.scrollY);
  await swipe({ x: card.x + card.width / 2, y: card.y + card.height / 2 }, -200);
  await page.waitForFunction((y) => window.scrollY !== y, scrolled);
  assert.equal(await serialised(page), before, 'the figure did not turn');
  await cdp.detach();
  assert.deepEqual(failures, []);
  await context.close();
});

async function seriousViolations(page) {
  await page.addScriptTag({ path: path.join(modulesDir, 'axe-core', 'axe.min.js') });
  const results = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return results.violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('axe-core finds no serious violation on a surface\'s solution, turned or not', async () => {
  for (const locale of ['ru-RU', 'en-US']) {
    const { context, page, failures } = await newPage({ locale });
    await page.goto(linkTo(kSurfaces[1]));
    await waitForSolution(page);
    // The card names the kind as conic solve does, without its article in English.
    const kind = await page.locator('#answer-list dd').first().textContent();
    assert.equal(kind, locale === 'ru-RU' ? 'конус, поверхность вращения'
                                          : 'cone, a surface of revolution');
    assert.deepEqual(await seriousViolations(page), [], `${locale}: a surface`);
    await page.focus('#figure-svg');
    await page.keyboard.press('ArrowLeft');
    assert.deepEqual(await seriousViolations(page), [], `${locale}: turned`);
    assert.deepEqual(failures, []);
    await context.close();
  }
});
