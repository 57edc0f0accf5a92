// The browser build's frames in Debian's headless Chromium (software WebGL
// through SwiftShader) on a phone-sized landscape page (844 x 390 CSS
// pixels at the given pixel ratio), with the processor slowed down as a
// phone's would be (CDP Emulation.setCPUThrottlingRate: 1x this machine,
// 4x a mid-range phone, 6x a low-end one).
//
// For each build folder, each level and each slow-down: a fresh page
// started straight in the main level (the program's own --set and --scene,
// passed as Module.arguments; no taps through the menus), FIRE held from
// the first frame it can be touched, 3 s to settle, then --seconds of
// animation frames:
//   work_ms   the game's whole animation-frame callback (logic, render
//             preparation and every WebGL call), median and 95th percentile
//   fps       the frames the page showed a second (median gap)
//   gl        WebGL calls per frame (median), counted in the level's frames
//   memory    the tab's renderer process (resident set, MB) at the end, and
//             whether Module.wasmBinary is still held
//   bullets   player bullets alive at the end
// and, when --native and --node name the headless programs, the same
// level with fire held run for --seconds of 1/60 s frames: the time per
// frame (the run less a run of 1 s, so start-up is left out).
//
// With --profile, the timed frames of each page are also sampled by the
// browser's profiler: the share of the WebAssembly code, the JavaScript
// around the WebGL calls, the browser's own work and idle time, and the
// functions that took the most time.
//
//   node bench/web_frames.mjs [--build DIR]... [--levels 1,50] [--throttle 1,4,6]
//        [--seconds 15] [--ratio 1] [--native BIN]... [--node BIN]... [--profile 1]
//        [--quality 0,1,2,3]  (the graphics quality: 0 automatic, the default; 1 low,
//                              2 medium, 3 high)
//        [--pages 0]  (only the headless programs, no browser pages)
// DIR defaults to build/web; several --build give "before" and "after"
// side by side in one run, alternating build by build at each setting.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const opts = { build: [], native: [], node: [], levels: '1,50', throttle: '1,4,6', seconds: '15',
  ratio: '1', profile: '', quality: '0', pages: '1' };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i += 2) {
  const key = argv[i].replace(/^--/, '');
  if (!(key in opts)) throw new Error(`unknown option ${argv[i]}`);
  if (Array.isArray(opts[key])) opts[key].push(argv[i + 1]); else opts[key] = argv[i + 1];
}
if (!opts.build.length) opts.build.push('build/web');
const levels = opts.levels.split(',').map(Number);
const rates = opts.throttle.split(',').map(Number);
const seconds = Number(opts.seconds);
const ratio = Number(opts.ratio);
const qualities = opts.quality.split(',').map(Number);
const QUALITY = { 0: 'auto', 1: 'low', 2: 'medium', 3: 'high' };
const W = 844, H = 390;
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

// One server per build folder.
async function serve(dir) {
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
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

const levelArgs = (level, quality) => ['--set', `CurrentLevel=${level}`,
  '--set', 'TotalLevelsUnlocked=50', '--set', 'PlayerHealth=1000000',
  '--set', `GraphicsQuality=${quality}`, '--scene', 'MainLevel'];

// Installed before the page's own script: hands the game its arguments,
// times every animation-frame callback and counts WebGL calls.
function probe(args) {
  const state = window.__bench = { work: [], gl: [], calls: 0, on: false };
  let held;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get() { return held; },
    set(m) { if (m && !m.arguments) m.arguments = args; held = m; },
  });
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((t) => {
    if (!state.on || cb.__mine) return cb(t);
    const before = state.calls, t0 = performance.now();
    try { return cb(t); } finally {
      state.work.push(performance.now() - t0);
      state.gl.push(state.calls - before);
    }
  });
  const proto = WebGL2RenderingContext.prototype;
  for (const name of Object.getOwnPropertyNames(proto)) {
    const d = Object.getOwnPropertyDescriptor(proto, name);
    if (!d || typeof d.value !== 'function' || name === 'constructor') continue;
    const f = d.value;
    proto[name] = function () { ++state.calls; return f.apply(this, arguments); };
  }
}

function rendererRss(browser) {
  // The largest renderer process of this browser: the one page open.
  const root = browser.process && browser.process() ? browser.process().pid : 0;
  let best = 0;
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!cmd.includes('--type=renderer')) continue;
      const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
      const ppid = Number(/PPid:\s+(\d+)/.exec(status)[1]);
      if (root && ppid !== root && !isDescendant(ppid, root)) continue;
      best = Math.max(best, Number(/VmRSS:\s+(\d+)/.exec(status)[1]));
    } catch { /* gone meanwhile */ }
  }
  return best / 1024;
}
function isDescendant(pid, root) {
  for (let i = 0; i < 8 && pid > 1; ++i) {
    if (pid === root) return true;
    pid = Number(/PPid:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]);
  }
  return pid === root;
}

const pct = (xs, p) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.floor(p * s.length))] : NaN;
};

async function measure(browser, url, level, rate, quality) {
  const context = await browser.newContext({ viewport: { width: W, height: H },
    deviceScaleFactor: ratio, hasTouch: true, isMobile: true, serviceWorkers: 'block' });
  await context.addInitScript(probe, levelArgs(level, quality));
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await page.goto(url);
  await page.waitForFunction(() => window.torvane && window.torvane.scene === 'MainLevel', null,
    { timeout: 120000 });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  // FIRE, from the scene's own button position (reference canvas pixels).
  let fire = null;
  for (let i = 0; i < 100 && !fire; ++i) {
    const scene = JSON.parse(await page.evaluate(() => window.torvane.dump('scene')));
    const o = scene.objects.find((x) => x.name === 'FireBtn' && x.activeInHierarchy);
    if (o) {
      const s = Math.min(W / 1280, H / 720), ox = (W - 1280 * s) / 2;
      fire = { x: ox + o.position[0] * s, y: H - o.position[1] * s };
    } else await new Promise((r) => setTimeout(r, 100));
  }
  if (!fire) throw new Error('no FireBtn');
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart',
    touchPoints: [{ x: fire.x, y: fire.y, id: 1 }] });
  if (opts.profile) {
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
    await cdp.send('Profiler.start');
  }
  const stamps = await page.evaluate((ms) => new Promise((resolve) => {
    const got = [];
    const start = performance.now();
    const tick = (t) => {
      if (t - start > 3000) { window.__bench.on = true; got.push(t); }
      if (t - start < 3000 + ms) requestAnimationFrame(tick); else resolve(got);
    };
    tick.__mine = true;
    requestAnimationFrame(tick);
  }), seconds * 1000);
  const profile = opts.profile ? (await cdp.send('Profiler.stop')).profile : null;
  const b = await page.evaluate(() => {
    window.__bench.on = false;
    return { work: window.__bench.work, gl: window.__bench.gl,
      wasmBinary: !!(window.Module && window.Module.wasmBinary),
      heap: window.Module && window.Module.HEAP8 ? window.Module.HEAP8.length : 0 };
  });
  const rss = rendererRss(browser);
  const dump = JSON.parse(await page.evaluate(() => window.torvane.dump('scene')));
  const bullets = dump.objects.filter((o) => o.name === 'PlayerBullet' && o.activeInHierarchy).length;
  const gaps = stamps.slice(1).map((t, i) => t - stamps[i]);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await context.close();
  return { work50: pct(b.work, 0.5), work95: pct(b.work, 0.95), fps: 1000 / pct(gaps, 0.5),
    gl: pct(b.gl, 0.5), rss, heap: b.heap / 1048576, wasmBinary: b.wasmBinary, bullets,
    scene: dump.scene, profile };
}

// Self time by function, and by kind: WebAssembly, JavaScript, the
// browser's own work (program, garbage collection) and idle.
function summarise(profile) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const self = new Map();
  const gaps = profile.timeDeltas;
  profile.samples.forEach((id, i) => {
    const n = byId.get(id);
    self.set(n, (self.get(n) || 0) + (gaps[i] || 0));
  });
  const byName = new Map(), kinds = { wasm: 0, js: 0, browser: 0, idle: 0 };
  let total = 0;
  for (const [n, us] of self) {
    const f = n.callFrame;
    const name = f.functionName || '(anonymous)';
    const kind = name === '(idle)' ? 'idle'
      : name.startsWith('(') ? 'browser'
      : f.url.includes('wasm') || name.startsWith('$') || /^wasm-function/.test(name) ? 'wasm' : 'js';
    kinds[kind] += us;
    total += us;
    const key = `${kind} ${name}`;
    byName.set(key, (byName.get(key) || 0) + us);
  }
  const share = (us) => `${(100 * us / total).toFixed(1)}%`;
  const top = [...byName].sort((a, b) => b[1] - a[1]).slice(0, 12)
    .map(([k, us]) => `${k} ${share(us)}`).join('; ');
  return `wasm ${share(kinds.wasm)}, js ${share(kinds.js)}, browser ${share(kinds.browser)}, ` +
    `idle ${share(kinds.idle)}; top: ${top}`;
}

// A headless program's time per 1/60 s frame, level with fire held.
function headless(bin, level) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'torvane-webbench-'));
  const script = path.join(dir, 'fire.txt');
  fs.writeFileSync(script, '0.5 down FireBtn\n');
  const run = (s) => {
    const t0 = process.hrtime.bigint();
    execFileSync(bin, ['--headless', '--seconds', String(s), '--store', path.join(dir, `s${s}.json`),
      '--script', script, ...levelArgs(level, 0), '--log', path.join(dir, 'log.txt')], { stdio: 'ignore' });
    return Number(process.hrtime.bigint() - t0) / 1e6;
  };
  const runs = [];
  for (let i = 0; i < 3; ++i) runs.push((run(1 + seconds) - run(1)) / (seconds * 60));
  fs.rmSync(dir, { recursive: true, force: true });
  return pct(runs, 0.5);
}

if (opts.pages !== '0') {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
  });
  const servers = [];
  for (const dir of opts.build) servers.push({ dir, ...(await serve(dir)) });
  console.log(`page ${W} x ${H} at pixel ratio ${ratio} (${W * ratio} x ${H * ratio} drawn), ` +
    `${seconds} s timed after 3 s, FIRE held`);
  console.log('| build | level | quality | CPU | work median ms | work p95 ms | fps | GL calls/frame | ' +
    'tab MB | wasm heap MB | wasmBinary kept | bullets |');
  console.log('|---|---|---|---|---|---|---|---|---|---|---|---|');
  for (const level of levels) {
    for (const rate of rates) {
      for (const quality of qualities) for (const s of servers) {
        const r = await measure(browser, s.url, level, rate, quality);
        if (r.scene !== 'MainLevel') console.log(`(${s.dir}: ended in ${r.scene})`);
        console.log(`| ${s.dir} | ${level} | ${QUALITY[quality]} | ${rate}x | ${r.work50.toFixed(2)} | ${r.work95.toFixed(2)} | ` +
          `${r.fps.toFixed(1)} | ${r.gl} | ${r.rss.toFixed(0)} | ${r.heap.toFixed(0)} | ` +
          `${r.wasmBinary ? 'yes' : 'no'} | ${r.bullets} |`);
        if (r.profile) console.log(`  profile ${s.dir}, level ${level}, ${rate}x: ${summarise(r.profile)}`);
      }
    }
  }
  await browser.close();
  for (const s of servers) s.server.close();
}
for (const level of levels) {
  for (const bin of [...opts.native, ...opts.node])
    console.log(`headless ${bin}, level ${level}, fire held: ${headless(bin, level).toFixed(3)} ms a frame`);
}
