// The browser build's figures, measured in Debian's headless Chromium
// (software WebGL through SwiftShader) on a phone-sized landscape page:
//   transfer   the gzip size of everything a first visit downloads
//   menu       navigation to the first frame of the menu, median of 3 loads
//   frames     level 1 with FIRE held: after 3 s, 20 s of animation frames: median_fps,
//              worst300_fps (the slowest 300 frames in a row), p99_ms
//
//   node bench/web_frames.mjs [STATIC_DIR] [--ratio N]
// STATIC_DIR defaults to build/web; --ratio is the device pixel ratio
// (default 1: an 844 x 390 canvas; 2 draws 1688 x 780).
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const args = process.argv.slice(2);
const ratioAt = args.indexOf('--ratio');
const ratio = ratioAt >= 0 ? Number(args.splice(ratioAt, 2)[1]) : 1;
const dir = args[0] || 'build/web';
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

const first = ['index.html', 'page.js', 'torvane.js', 'torvane.wasm', 'torvane.data',
  'manifest.webmanifest', 'icon-192.png', 'sw.js'];
let gz = 0, raw = 0;
for (const f of first) {
  const body = fs.readFileSync(path.join(dir, f));
  raw += body.length;
  gz += zlib.gzipSync(body, { level: 9 }).length;
}
console.log(`transfer: ${(gz / 1048576).toFixed(2)} MB gzip (${(raw / 1048576).toFixed(2)} MB raw) for ${first.join(' ')}`);

const server = http.createServer((req, res) => {
  let name = new URL(req.url, 'http://x').pathname;
  if (name.endsWith('/')) name += 'index.html';
  fs.readFile(path.join(dir, name), (err, body) => {
    if (err) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(name)] || 'application/octet-stream' });
    res.end(body);
  });
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
});
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const menus = [];
for (let i = 0; i < 3; ++i) {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 },
    deviceScaleFactor: ratio, hasTouch: true, isMobile: true, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.torvane && window.torvane.scene === 'Menu', null, { timeout: 60000 });
  menus.push(await page.evaluate(() => window.torvane.scenes.Menu));
  await context.close();
}
menus.sort((a, b) => a - b);
console.log(`menu: first menu frame ${Math.round(menus[1])} ms after navigation (of ${menus.map(Math.round).join(', ')})`);

const context = await browser.newContext({ viewport: { width: 844, height: 390 },
  deviceScaleFactor: ratio, hasTouch: true, isMobile: true, serviceWorkers: 'block' });
await context.addInitScript(() => {
  localStorage.setItem('torvane/TotalLevelsUnlocked', 'i:50');
  localStorage.setItem('torvane/PlayerHealth', 'i:1000');
});
const page = await context.newPage();
await page.goto(url);
await page.waitForFunction(() => window.torvane && window.torvane.scene === 'Menu', null, { timeout: 60000 });
const scene = async () => JSON.parse(await page.evaluate(() => window.torvane.dump('scene')));
async function tap(name) {
  for (let i = 0; i < 100; ++i) {
    const o = (await scene()).objects.find((x) => x.name === name && x.activeInHierarchy);
    if (o) {
      const s = Math.min(844 / 1280, 390 / 720), ox = (844 - 1280 * s) / 2;
      await page.touchscreen.tap(ox + o.position[0] * s, 390 - o.position[1] * s);
      return { x: ox + o.position[0] * s, y: 390 - o.position[1] * s };
    }
    await sleep(100);
  }
  throw new Error('no ' + name);
}
await sleep(2500);  // the menu's buttons slide in
await tap('PlayButton');
await sleep(1500);  // the card strip slides in
await tap('Level1');
await page.waitForFunction(() => window.torvane.scene === 'MainLevel', null, { timeout: 60000 });
await sleep(1000);
const fire = await tap('FireBtn');
const cdp = await context.newCDPSession(page);
await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: fire.x, y: fire.y, id: 1 }] });
const times = await page.evaluate(() => new Promise((resolve) => {
  const stamps = [];
  const start = performance.now();
  function tick(t) {
    if (t - start > 3000) stamps.push(t);
    if (t - start < 23000) requestAnimationFrame(tick); else resolve(stamps);
  }
  requestAnimationFrame(tick);
}));
await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
const bullets = (await scene()).objects.filter((o) => o.name === 'PlayerBullet' && o.activeInHierarchy).length;
const gaps = times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b);
const median = gaps[Math.floor(gaps.length / 2)];
const p99 = gaps[Math.floor(gaps.length * 0.99)];
let worst = Infinity;
for (let i = 0; i + 300 < times.length; ++i) worst = Math.min(worst, 300000 / (times[i + 300] - times[i]));
console.log(`frames: level 1, FIRE held, ${844 * ratio} x ${390 * ratio}: median_fps ${(1000 / median).toFixed(1)}, ` +
  `worst300_fps ${worst.toFixed(1)}, p99_ms ${p99.toFixed(1)}, ${times.length} frames in 20 s, ${bullets} player bullets alive, ` +
  `scene ${await page.evaluate(() => window.torvane.scene)}`);
await browser.close();
server.close();
