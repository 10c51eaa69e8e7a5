import { spawn } from 'node:child_process';
import { chromium } from 'playwright-core';
const [site, hash, mark] = process.argv.slice(2);
const server = spawn(process.execPath, ['/work/wt/phone/web/serve.js', site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((r) => server.stdout.once('data', (d) => r(String(d).trim())));
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, locale: 'ru-RU' });
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
await cdp.send('Network.enable');
await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 562.5, downloadThroughput: 1.6e6 / 8 * 0.9, uploadThroughput: 750e3 / 8 * 0.9 });
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
await cdp.send('Profiler.start');
await page.goto(url + (hash || ''));
await page.waitForFunction((m) => window.conicSite && window.conicSite.timings[m] !== undefined, mark, { timeout: 120000 });
const { profile } = await cdp.send('Profiler.stop');
console.log(JSON.stringify(await page.evaluate(() => window.conicSite.timings)));
const byId = new Map(profile.nodes.map((n) => [n.id, n]));
const self = new Map();
const dt = profile.timeDeltas; 
profile.samples.forEach((id, i) => { self.set(id, (self.get(id) || 0) + (dt[i] || 0)); });
const agg = new Map();
for (const [id, us] of self) {
  const n = byId.get(id); const f = n.callFrame;
  const key = `${f.functionName || '(anon)'} ${f.url.replace(/.*\//, '').replace(/\?.*/, '')}:${f.lineNumber}`;
  agg.set(key, (agg.get(key) || 0) + us);
}
const byUrl = new Map();
for (const [id, us] of self) { const f = byId.get(id).callFrame; const u = f.url.replace(/.*\//, '').replace(/\?.*/, '') || f.functionName; byUrl.set(u, (byUrl.get(u) || 0) + us); }
console.log([...byUrl].sort((a, b) => b[1] - a[1]).slice(0, 10).map(([k, v]) => `${(v / 1000).toFixed(0)}ms ${k}`).join('\n'));
console.log('--');
console.log([...agg].sort((a, b) => b[1] - a[1]).slice(0, 25).map(([k, v]) => `${(v / 1000).toFixed(1)}ms ${k}`).join('\n'));
await browser.close(); server.kill();
