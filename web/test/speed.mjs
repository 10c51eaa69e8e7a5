// The page's load times, builds against each other: node web/test/speed.mjs [--runs N] SITE...
// Serves each built site (web/serve.js) and loads it cold in headless Chromium, the sites in
// turn within every round, so that a machine busy with other work slows each alike; prints the
// median, min and max of each measure per site, and the load average before and after.
// Measures: the classic first prompt and a #eq= link's answer card as a phone on "slow 4G" with
// the CPU 4x slower (as the report of web/test/site.mjs), and unthrottled the first prompt and
// the first solution. A benchmark: it asserts nothing.
import { spawn } from 'node:child_process';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const args = process.argv.slice(2);
let runs = 5;
const sites = [];
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--runs') runs = Number(args[++i]);
  else sites.push(path.resolve(args[i]));
}
if (sites.length === 0) {
  console.error('usage: node web/test/speed.mjs [--runs N] SITE...');
  process.exit(2);
}
const here = path.dirname(new URL(import.meta.url).pathname);

function serve(dir) {
  return new Promise((resolve) => {
    const server = spawn(process.execPath, [path.join(here, '..', 'serve.js'), dir, '0'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.once('data', (data) => resolve({ server, url: String(data).trim() }));
  });
}

const kLink = `#eq=${encodeURIComponent('6x^2 + 24xy - y^2 + 24x + 98y - 61 = 0')}`;
const kSolution = `#eq=${encodeURIComponent('5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0')}`;
const kMeasures = [
  { name: 'slow 4G, CPU 4x: first prompt (goal 2500)', hash: '', mark: 'firstPrompt', slow: true },
  { name: 'slow 4G, CPU 4x: #eq= answer card (goal 3000)', hash: kLink, mark: 'answerCard', slow: true },
  { name: 'first prompt (goal 150)', hash: '', mark: 'firstPrompt', slow: false },
  { name: 'first solution (goal 300)', hash: kSolution, mark: 'firstSolution', slow: false },
];

async function measure(browser, url, { hash, mark, slow }) {
  const context = await browser.newContext(slow
    ? { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, locale: 'ru-RU' }
    : { viewport: { width: 1280, height: 800 }, locale: 'ru-RU' });
  const page = await context.newPage();
  if (slow) {
    // DevTools' "Slow 4G": 1.6 Mbit/s down, 750 kbit/s up, 562.5 ms of latency.
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 562.5, downloadThroughput: 1.6e6 / 8 * 0.9, uploadThroughput: 750e3 / 8 * 0.9,
    });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  }
  await page.goto(url + hash, { timeout: 120000 });
  await page.waitForFunction((m) => window.conicSite && window.conicSite.timings[m] !== undefined, mark,
                             { timeout: 120000 });
  const ms = await page.evaluate((m) => window.conicSite.timings[m], mark);
  await context.close();
  return ms;
}

const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const load = () => os.loadavg().map((x) => x.toFixed(1)).join(' ');
const loadBefore = load();
const servers = await Promise.all(sites.map(serve));
const browser = await chromium.launch({ executablePath: process.env.CONIC_CHROMIUM || '/usr/bin/chromium' });
const times = sites.map(() => kMeasures.map(() => []));
for (let round = 0; round < runs; ++round) {
  for (let m = 0; m < kMeasures.length; ++m) {
    for (let s = 0; s < sites.length; ++s) {
      times[s][m].push(await measure(browser, servers[s].url, kMeasures[m]));
    }
  }
}
await browser.close();
for (const { server } of servers) server.kill();
console.log(`load average ${loadBefore} before, ${load()} after, on ${os.cpus().length} cores; ${runs} runs`);
for (let m = 0; m < kMeasures.length; ++m) {
  console.log(kMeasures[m].name);
  for (let s = 0; s < sites.length; ++s) {
    const t = times[s][m];
    console.log(`  ${median(t).toFixed(0).padStart(6)} ms median (${Math.min(...t).toFixed(0)}-${Math.max(...t).toFixed(0)})  ${sites[s]}`);
  }
}
