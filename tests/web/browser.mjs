// The browser build in headless Chromium, as a player on a phone meets it:
// a landscape phone screen (844 x 390 at 3 device pixels per CSS pixel)
// with touch. Boot, menu, the card strip and level 1 by taps; FIRE held
// with one finger while another drags the stick; in the bus, one thumb
// steers while the other fires; a gamepad's stick walks the robot as the up
// key does, and a pad that goes lets go; the screen kept awake in a level
// only; a form button; held upright mid-level the
// game stops and draws nothing until turned back and resumed; the sound
// switched off; then a reload and a browser restart that keep the unlocked
// level and the sound setting; a second tab's saves reach the first; portrait shows the
// turn-your-phone overlay; the menu and level 1 at each graphics quality (level
// 1 reached by paging the card strip back, as a player after a win would); a full or
// refused storage is said once on screen; the console stays quiet; offline, the
// service worker starts the game again. On three screens (844 x 390 at 3, 667 x 375
// at 2, a 1024 x 768 tablet) the level's controls and texts, measured from the game's
// own layout, are thumb-sized, readable and pinned to their edges, and the render
// resolution is capped.
//
//   node tests/web/browser.mjs STATIC_DIR OUT_DIR
// Screenshots go to OUT_DIR. Needs Debian's chromium (CHROMIUM overrides).
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const [builtDir, outDir] = process.argv.slice(2);
assert.ok(builtDir && outDir, 'usage: browser.mjs STATIC_DIR OUT_DIR');
fs.mkdirSync(outDir, { recursive: true });
// The host's copy of the folder.
const staticDir = fs.mkdtempSync(path.join(os.tmpdir(), 'torvane-host-'));
fs.cpSync(builtDir, staticDir, { recursive: true });

const PHONE = { width: 844, height: 390 };
const CANVAS = { width: 1280, height: 720 };
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain' };

// A static server for the folder, as any web host would serve it.
function serve(dir) {
  const server = http.createServer((req, res) => {
    let name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(dir, path.normalize(name).replace(/^(\.\.[/\\])+/, ''));
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache' });
      res.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const server = await serve(staticDir);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'torvane-profile-'));
const launchOptions = {
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--autoplay-policy=no-user-gesture-required', '--no-sandbox'],
  viewport: PHONE, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
};

let context, page, cdp;
let startPosition;  // where the robot starts level 1
const errors = [];
const chatter = [];  // console lines that are not warnings or errors
function listen(p) {
  p.on('pageerror', (e) => errors.push(e.message));
  // The browser's own note on the install offer the page holds for its
  // button is not the game's.
  p.on('console', (m) => {
    if (!['warning', 'error'].includes(m.type()) && !m.text().startsWith('Banner not shown'))
      chatter.push(m.text());
  });
}
async function open() {
  context = await chromium.launchPersistentContext(profile, launchOptions);
  page = context.pages()[0] || await context.newPage();
  listen(page);
  cdp = await context.newCDPSession(page);
}
async function close() { if (context) await context.close(); context = null; }

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const dump = async (what) => {
  const text = await page.evaluate((w) => window.torvane.dump(w), what);
  assert.ok(text, 'the page gives no ' + what);
  return what === 'scene' ? JSON.parse(text) : text;
};
const object = (scene, p) => scene.objects.find((o) => o.path === p);
const named = (scene, name) => scene.objects.find((o) => o.name === name && o.activeInHierarchy);
async function waitScene(name, timeout = 60000) {
  await page.waitForFunction((n) => window.torvane && window.torvane.scene === n, name, { timeout });
}
async function waitFor(check, what, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const scene = await dump('scene');
    if (check(scene)) return scene;
    if (Date.now() > end) {
      const shot = path.join(outDir, 'timeout-' + what.replace(/\W+/g, '-') + '.png');
      await page.screenshot({ path: shot });
      const log = await page.evaluate(() => window.torvane.log.slice(-8).join(' | '));
      assert.fail(`timed out waiting for ${what} in scene ${scene.scene} (${shot}; log: ${log})`);
    }
    await sleep(200);
  }
}

// A canvas point (1280 x 720, origin bottom-left) on the page, in CSS
// pixels: the canvas is fitted into the viewport and centred.
function toPage(x, y) {
  const vp = page.viewportSize();
  const scale = Math.min(vp.width / CANVAS.width, vp.height / CANVAS.height);
  const ox = (vp.width - CANVAS.width * scale) / 2, oy = (vp.height - CANVAS.height * scale) / 2;
  return { x: ox + x * scale, y: vp.height - (oy + y * scale) };
}
// Taps an element once it has come to rest (screens slide their buttons in).
async function tap(name) {
  let o = null;
  for (let tries = 0; ; ++tries) {
    const now = named(await dump('scene'), name);
    if (now && o && now.position[0] === o.position[0] && now.position[1] === o.position[1]) break;
    if (tries > 50) assert.fail(now ? `${name} never came to rest` : `no active element ${name}`);
    o = now;
    await sleep(150);
  }
  const at = toPage(o.position[0], o.position[1]);
  await page.touchscreen.tap(at.x, at.y);
  return at;
}
// The card strip's cards that are shown, and whether the strip rests with
// one of them in view (the tween's last step lands exactly on it).
const CARD = /^\/Canvas\/Levels\/Level\d+$/;
const cardInView = (s, level) => {
  const c = object(s, `/Canvas/Levels/Level${level}`);
  return c && c.activeInHierarchy && c.position[0] === CANVAS.width / 2;
};
const stripRests = (s) => s.objects.some((o) => CARD.test(o.path) && o.activeInHierarchy &&
                                                 o.position[0] === CANVAS.width / 2);
// With the strip open, pages back with "<" (a tap each, waiting for the
// strip to rest) until `level`'s card is in view, then taps it.
async function tapCard(level) {
  let s = await waitFor(stripRests, 'the card strip at rest');
  for (let pages = 0; !cardInView(s, level); ++pages) {
    assert.ok(pages < 15, `level ${level}'s card never came into view`);
    const x = object(s, '/Canvas/Levels').localPosition[0];
    await tap('PrevArrow');
    s = await waitFor((n) => stripRests(n) && object(n, '/Canvas/Levels').localPosition[0] !== x,
      'the card strip paged back');
  }
  return tap(`Level${level}`);
}
// Raw touches through the DevTools protocol: several fingers at once.
async function touches(type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

// Statistics of a screenshot, taken in the page itself from the PNG.
async function look(file, boxes = {}) {
  const png = await page.screenshot({ path: path.join(outDir, file) });
  return page.evaluate(async ({ b64, boxes, ratio }) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const all = g.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    let sum = 0, sum2 = 0;
    for (let i = 0; i < all.length; i += 4 * 7) {
      colours.add((all[i] >> 3) << 10 | (all[i + 1] >> 3) << 5 | (all[i + 2] >> 3));
      const l = (all[i] + all[i + 1] + all[i + 2]) / 3;
      sum += l; sum2 += l * l;
    }
    const n = all.length / 28;
    const out = { colours: colours.size, spread: Math.sqrt(sum2 / n - (sum / n) ** 2), boxes: {} };
    for (const [name, b] of Object.entries(boxes)) {
      const d = g.getImageData(Math.round((b.x - b.r) * ratio), Math.round((b.y - b.r) * ratio),
        Math.round(2 * b.r * ratio), Math.round(2 * b.r * ratio)).data;
      let red = 0;
      for (let i = 0; i < d.length; i += 4) if (d[i] > 150 && d[i + 1] < 90 && d[i + 2] < 90) ++red;
      out.boxes[name] = red / (d.length / 4);
    }
    return out;
  }, { b64: png.toString('base64'), boxes, ratio: launchOptions.deviceScaleFactor });
}
// The level's layout as the game placed it (CSS pixels, origin top-left).
async function layout(p = page) {
  const text = await p.evaluate(() => window.torvane.dump('layout'));
  assert.ok(text, 'the page gives no layout');
  return JSON.parse(text);
}
const inHud = (e) => e.path.startsWith('/HUD/');
const WHEEL = '/HUD/Mobile_UI/SteeringSet/Wheel';
const shown = (sc, p) => { const o = object(sc, p); return o && o.activeInHierarchy; };
const busReady = (sc) => shown(sc, WHEEL) && shown(sc, '/HUD/CommonUI') && shown(sc, '/Player/Bus');
const flightReady = (sc) => shown(sc, '/HUD/Up') && shown(sc, '/HUD/CommonUI') &&
                            shown(sc, '/Player/Aircroftcontroller');
const overlap = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
// Checks one form's controls and texts on one screen; returns table rows.
function checkLayout(l, what) {
  const rows = [];
  const [W, H] = l.window;
  const [sl, st, sw, sh] = l.safe;
  const controls = l.elements.filter((e) => inHud(e) && e.reach && !e.hidden);
  assert.ok(controls.length > 3, `${what}: only ${controls.length} controls`);
  for (const c of controls) {
    rows.push(`${c.name.padEnd(12)} drawn ${c.rect[2].toFixed(0)}x${c.rect[3].toFixed(0)}` +
              `  reach ${c.reach[2].toFixed(0)}x${c.reach[3].toFixed(0)}`);
    // A control sized to exactly 48 px may come out a few hundredths under
    // it when the page lowers the 3D resolution (whole pixels): 0.05 px.
    assert.ok(c.reach[2] >= 48 - 0.05 && c.reach[3] >= 48 - 0.05, `${what}: ${c.name} is reached only ` +
              `${c.reach[2].toFixed(1)} x ${c.reach[3].toFixed(1)} CSS px`);
    if (c.name === 'DragArea') continue;
    const [x, y, w, h] = c.rect;
    assert.ok(x >= sl - 0.5 && y >= st - 0.5 && x + w <= sl + sw + 0.5 && y + h <= st + sh + 0.5,
              `${what}: ${c.name} [${c.rect.map((v) => v.toFixed(0))}] is not on the safe screen [${l.safe}]`);
    for (const d of controls)
      if (d !== c && d.name !== 'DragArea' && d.path < c.path)
        assert.ok(!overlap(c.rect, d.rect), `${what}: ${c.name} covers ${d.name}`);
  }
  const texts = l.elements.filter((e) => inHud(e) && e.font);
  for (const t of texts)
    assert.ok(t.font >= 12 - 1e-3, `${what}: "${t.text}" (${t.path}) is ${t.font.toFixed(1)} CSS px`);
  const smallest = texts.reduce((a, t) => (t.font < a.font ? t : a), texts[0]);
  rows.push(`smallest text ${smallest.font.toFixed(1)} px ("${smallest.text}")`);
  // Thumb controls keep to their edges: no strip of dead screen beside them.
  const near = (name, edges) => {
    const e = controls.find((c) => c.name === name);
    if (!e) return;
    const [x, y, w, h] = e.rect;
    const gap = { left: x - sl, right: sl + sw - (x + w), top: y - st, bottom: st + sh - (y + h) };
    for (const edge of edges) {
      assert.ok(gap[edge] <= 70, `${what}: ${name} stands ${gap[edge].toFixed(0)} px from the ${edge} edge`);
      rows.push(`${name} ${edge} gap ${gap[edge].toFixed(0)} px`);
    }
  };
  near('Stick', ['left', 'bottom']);
  near('Wheel', ['left', 'bottom']);
  near('FireBtn', ['right', 'bottom']);
  near('PauseButton', ['right', 'top']);
  near('RobotBtn', ['right']);
  assert.ok(W > 0 && H > 0);
  return rows;
}

// Level 1 on a fresh phone of its own, in `browser`: `play(p)` runs with
// the helpers pointed at that page.
async function inLevelOne(browser, screen, query, play) {
  const ctx = await browser.newContext({ viewport: { width: screen.width, height: screen.height },
    deviceScaleFactor: screen.dpr, hasTouch: true, isMobile: true });
  const p = await ctx.newPage();
  listen(p);
  const saved = page;
  page = p;
  try {
    await p.goto(url + query);
    await waitScene('Menu');
    await tap('PlayButton');
    await tap('Level1');
    await waitScene('MainLevel');
    await waitFor((s) => named(s, 'FireBtn'), 'the level HUD');
    await play(p);
  } finally {
    page = saved;
    await ctx.close();
  }
}

function assertPicture(stats, what) {
  assert.ok(stats.colours > 40 && stats.spread > 10, `${what} looks blank: ${JSON.stringify(stats)}`);
}

test('the browser build on a phone', { timeout: 600000 }, async (t) => {
  t.after(async () => {
    await close();
    server.close();
    for (const dir of [profile, staticDir]) fs.rmSync(dir, { recursive: true, force: true });
  });
  await open();

  await t.test('boot, menu, the card strip and level 1 by taps', async () => {
    await page.goto(url);
    await waitScene('Menu');
    const times = await page.evaluate(() => window.torvane.scenes);
    console.log(`# first menu frame ${Math.round(times.Menu)} ms after navigation`);
    assert.equal(await page.evaluate(() => document.getElementById('loading').style.display), 'none');
    assertPicture(await look('menu.png'), 'the menu');
    // The screen is kept awake in a level only, not on the menus.
    assert.equal(await page.evaluate(() => window.torvane.awake()), false, 'the menu keeps the screen awake');
    await tap('PlayButton');
    await tap('Level1');
    await waitScene('MainLevel');
    await waitFor((s) => named(s, 'FireBtn'), 'the level HUD');
    await page.waitForFunction(() => window.torvane.awake(), null, { timeout: 10000 });
  });

  await t.test('FIRE held with one finger while another drags the stick', async () => {
    const start = object(await dump('scene'), '/Player/WalkingRobot').position;
    startPosition = start;
    const s = await dump('scene');
    const fire = toPage(...named(s, 'FireBtn').position);
    const stick = toPage(...named(s, 'Stick').position);
    const audioClock = () => page.evaluate(() => Module.tvAudio.context.currentTime);
    await touches('touchStart', [{ ...fire, id: 1 }]);
    const heardFrom = await audioClock();
    await sleep(150);
    await touches('touchStart', [{ ...fire, id: 1 }, { ...stick, id: 2 }]);
    for (let i = 1; i <= 10; ++i) {
      await touches('touchMove', [{ ...fire, id: 1 }, { x: stick.x, y: stick.y - 5 * i, id: 2 }]);
      await sleep(40);
    }
    await sleep(700);
    const during = await dump('scene');
    const heardTo = await audioClock();
    const bullets = during.objects.filter((o) => o.name === 'PlayerBullet' && o.activeInHierarchy);
    await touches('touchEnd', [{ ...fire, id: 1 }]);  // the stick's finger lifts
    await touches('touchEnd', []);  // and FIRE's, whatever the checks below find
    const moved = object(during, '/Player/WalkingRobot').position;
    const distance = Math.hypot(moved[0] - start[0], moved[2] - start[2]);
    assert.ok(distance > 0.5, `the robot moved only ${distance.toFixed(2)} (${start} -> ${moved})`);
    assert.ok(bullets.length > 0, 'no bullets while FIRE was held');
    // What a player heard while FIRE was held: the share of that time the
    // queued blocks cover (a hole between two is silence). One look at the
    // queue said little: on a loaded machine the page's frames come a
    // quarter second apart, and just before each the queue is near empty
    // whether or not the sound goes on.
    const audio = await page.evaluate(([from, to]) => {
      const a = Module.tvAudio;
      let heard = 0;
      for (const [start, end] of a.blocks) heard += Math.max(0, Math.min(end, to) - Math.max(start, from));
      return { state: a.context.state, peak: a.peak, heard: heard / (to - from), seconds: to - from,
        frameGap: a.slow, firstBlock: a.blocks.length ? a.blocks[0][0] : null };
    }, [heardFrom, heardTo]);
    assert.equal(audio.state, 'running', 'the sound did not start on the taps');
    assert.ok(audio.firstBlock !== null && audio.firstBlock <= heardFrom, `no sound queued: ${JSON.stringify(audio)}`);
    assert.ok(audio.heard > 0.8, `the sound stopped while FIRE was held: ${JSON.stringify(audio)}`);
    console.log(`# sound heard ${(100 * audio.heard).toFixed(1)}% of ${audio.seconds.toFixed(2)} s, ` +
      `frames up to ${Math.round(1000 * audio.frameGap)} ms apart`);
    // The guns are heard whenever the game's volume is up.
    if (during.volume > 0) assert.ok(audio.peak > 0.05, `the guns were not heard: ${JSON.stringify(audio)}`);
    console.log(`# game volume ${during.volume}, loudest sample ${audio.peak.toFixed(3)}`);
    const fireBox = toPage(named(during, 'FireBtn').position[0], named(during, 'FireBtn').position[1] - 50);
    const stats = await look('level.png', { fire: { ...fireBox, r: 12 } });
    assertPicture(stats, 'the level');
    assert.ok(stats.boxes.fire > 0.3, `no FIRE button on screen: ${JSON.stringify(stats.boxes)}`);
  });

  await t.test('the play so far, recorded in the page, replays natively to the same state', async (t2) => {
    const native = process.env.TORVANE_NATIVE;
    if (!native) { t2.skip('TORVANE_NATIVE names no desktop build'); return; }
    // One call, so no frame runs between the recording and the dumps.
    const [recording, store, scene, log] = await page.evaluate(() =>
      [window.torvane.dump('recording'), window.torvane.dump('store'), window.torvane.dump('scene'),
       window.torvane.log.slice()]);
    assert.match(recording, /^f \d+ d /m, 'the recording holds no touches');
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'torvane-replay-'));
    try {
      fs.writeFileSync(path.join(dir, 'page.rec'), recording);
      const out = execFileSync(native, ['--headless', '--replay', path.join(dir, 'page.rec'),
        '--log', path.join(dir, 'log.txt'), '--dump-store', '--dump-scene', path.join(dir, 'scene.json')],
      { env: { ...process.env, TORVANE_CONTENT: path.resolve('content') } }).toString();
      assert.equal(out, store, 'the native replay ends with another store');
      // The same objects, flags, texts and values; each build's maths library
      // moves colliding bodies apart by millimetres, so transforms are left out.
      const mine = JSON.parse(fs.readFileSync(path.join(dir, 'scene.json'), 'utf8'));
      const theirs = JSON.parse(scene);
      delete theirs.render;  // what the page's renderer drew; a headless replay draws nothing
      const skip = new Set(['position', 'rotation', 'localPosition', 'localScale']);
      const same = (a, b, where) => {
        if (typeof a === 'number' && typeof b === 'number') {
          assert.ok(Math.abs(a - b) <= 1e-4 * Math.max(1, Math.abs(a)), `${where}: ${a} against ${b}`);
        } else if (a && typeof a === 'object') {
          assert.deepEqual(Object.keys(a), Object.keys(b), `${where}: keys`);
          for (const k of Object.keys(a)) if (!skip.has(k)) same(a[k], b[k], `${where}.${k}`);
        } else {
          assert.equal(a, b, where);
        }
      };
      same(mine, theirs, 'scene');
      let apart = 0;
      mine.objects.forEach((o, i) => {
        for (let k = 0; k < 3; ++k) apart = Math.max(apart, Math.abs(o.position[k] - theirs.objects[i].position[k]));
      });
      console.log(`# the native replay's positions are at most ${apart.toExponential(2)} from the page's`);
      // The game's own log lines (the page's and the window's own aside).
      const game = (lines) => lines.filter((l) => !l.startsWith('engine: window: ') && !l.startsWith('page: '));
      if (log.length < 1000) {
        const replayed = fs.readFileSync(path.join(dir, 'log.txt'), 'utf8').split('\n').filter((l) => l);
        assert.deepEqual(game(replayed), game(log), 'the native replay logs otherwise');
      }
      console.log(`# recording of ${recording.split('\n').length} lines, ${recording.length} bytes`);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  await t.test('in the bus, one thumb steers while the other fires', async () => {
    await tap('BusBtn');
    const s = await waitFor(busReady, 'the bus controls');
    const wheel = object(s, WHEEL).position, fireAt = toPage(...named(s, 'FireBtn').position);
    const round = (deg) => toPage(wheel[0] + 70 * Math.sin(deg * Math.PI / 180),
                                  wheel[1] + 70 * Math.cos(deg * Math.PI / 180));
    // The left thumb takes the wheel at the top and turns it right; the
    // right thumb holds FIRE meanwhile.
    await touches('touchStart', [{ ...round(0), id: 4 }]);
    await touches('touchStart', [{ ...round(0), id: 4 }, { ...fireAt, id: 5 }]);
    for (let deg = 10; deg <= 80; deg += 10) {
      await touches('touchMove', [{ ...round(deg), id: 4 }, { ...fireAt, id: 5 }]);
      await sleep(40);
    }
    await sleep(500);
    const during = await dump('scene');
    const turned = object(during, '/HUD/Mobile_UI/SteeringSet/Wheel').rotation[2];
    const bullets = during.objects.filter((o) => o.name === 'PlayerBullet' && o.activeInHierarchy);
    await touches('touchEnd', []);
    assert.ok(Math.abs(turned) > 30, `the wheel turned only ${turned} degrees`);
    assert.ok(bullets.length > 0, 'no bullets while the other thumb held FIRE');
    await tap('RobotBtn');
    await waitFor((sc) => object(sc, '/Player/WalkingRobot').activeInHierarchy, 'the robot again');
  });

  await t.test('a gamepad\'s left stick pushed up walks the robot where the up key does', async () => {
    // The browser's standard pad says -1 for a stick pushed up.
    const where = async () => object(await dump('scene'), '/Player/WalkingRobot').position;
    const walk = async (go, stop) => {
      const a = await where();
      await go();
      await sleep(1000);
      const b = await where();
      await stop();
      await sleep(500);
      return [b[0] - a[0], b[2] - a[2]];
    };
    const keys = await walk(() => page.keyboard.down('KeyW'), () => page.keyboard.up('KeyW'));
    const pad = await walk(() => page.evaluate(() => {
      const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
      const pad = { id: 'a test pad', index: 0, connected: true, mapping: 'standard', timestamp: 1,
                    axes: [0, -1, 0, 0], buttons };
      navigator.getGamepads = () => [pad];
    }), () => page.evaluate(() => { navigator.getGamepads = () => []; }));
    // With the pad gone (unplugged), the robot stands.
    const gone = await walk(async () => {}, async () => {});
    const length = (v) => Math.hypot(v[0], v[1]);
    assert.ok(length(gone) < 0.2, `the robot walked ${length(gone).toFixed(2)} on after the pad was gone`);
    assert.ok(length(keys) > 0.5, `the up key walked the robot only ${length(keys).toFixed(2)}`);
    assert.ok(length(pad) > 0.5, `the pad walked the robot only ${length(pad).toFixed(2)}`);
    const along = (keys[0] * pad[0] + keys[1] * pad[1]) / (length(keys) * length(pad));
    assert.ok(along > 0.7, `the pad walked the robot [${pad.map((v) => v.toFixed(2))}], ` +
              `the up key [${keys.map((v) => v.toFixed(2))}]`);
  });

  await t.test('driving to the guard post and fighting it on foot wins the level, which unlocks level 2', async () => {
    // From the start again (the pause panel's Retry).
    await tap('PauseButton');
    await waitFor((sc) => sc.timeScale === 0 && named(sc, 'Retry'), 'the pause panel');
    await tap('Retry');
    await waitFor((sc) => {
      const robot = object(sc, '/Player/WalkingRobot');
      return sc.timeScale === 1 && robot && robot.activeInHierarchy &&
             Math.hypot(robot.position[0] - startPosition[0], robot.position[2] - startPosition[2]) < 0.3;
    }, 'the level to start again');
    // The bus up the road to the guard post, some 240 units on.
    await tap('BusBtn');
    let s = await waitFor(busReady, 'the bus controls');
    const go = toPage(...named(s, 'Accelerate').position);
    await touches('touchStart', [{ ...go, id: 3 }]);
    await waitFor((sc) => sc.scene !== 'MainLevel' || object(sc, '/Player/Bus').position[2] < -60,
                  'the guard post', 90000);
    await touches('touchEnd', []);
    await tap('RobotBtn');
    s = await waitFor((sc) => shown(sc, '/Player/WalkingRobot') && named(sc, 'Stick'), 'the robot');
    // On foot with FIRE held: a short push of the stick toward the nearest
    // enemy on the ground turns the robot to it (the stick's right is the
    // world's -x, its up the world's -z while the view looks up the road),
    // and the aim assist does the rest; then the next, until the level is won.
    const fire = toPage(...named(s, 'FireBtn').position);
    const stick = toPage(...named(s, 'Stick').position);
    const hold = (dx, dy) => touches('touchMove', [{ ...fire, id: 1 }, { x: stick.x + dx, y: stick.y + dy, id: 2 }]);
    const audioClock = () => page.evaluate(() => Module.tvAudio.context.currentTime);
    await touches('touchStart', [{ ...fire, id: 1 }]);
    const heardFrom = await audioClock();
    await sleep(150);
    await touches('touchStart', [{ ...fire, id: 1 }, { ...stick, id: 2 }]);
    for (let i = 0; i < 90; ++i) {
      const sc = await dump('scene');
      if (sc.scene !== 'MainLevel') break;
      const me = object(sc, '/Player/WalkingRobot').position;
      const foes = sc.objects.filter((o) => (o.tag === 'enemy' || o.tag === 'armoured') &&
                                            o.activeInHierarchy && o.position[1] < 5);
      foes.sort((a, b) => Math.hypot(a.position[0] - me[0], a.position[2] - me[2]) -
                          Math.hypot(b.position[0] - me[0], b.position[2] - me[2]));
      if (foes.length) {
        const dx = foes[0].position[0] - me[0], dz = foes[0].position[2] - me[2];
        const far = Math.hypot(dx, dz);
        await hold(-60 * dx / far, 60 * dz / far);
        await sleep(far > 55 ? 600 : 200);
      }
      await hold(0, 0);
      await sleep(700);
    }
    await waitScene('Complete', 30000);
    await touches('touchEnd', []);
    await page.waitForFunction(() => !window.torvane.awake(), null, { timeout: 10000 });
    assert.match(await dump('store'), /^TotalLevelsUnlocked=2$/m);
    await sleep(1500);  // the completion screen takes taps once it has faded in
    await tap('Retry');  // PLAY AGAIN
    await waitFor((sc) => sc.scene === 'MainLevel' && named(sc, 'BusBtn'), 'level 1 again');
  });

  await t.test('a form button transforms the robot into the bus', async () => {
    await tap('BusBtn');
    const s = await waitFor((sc) => object(sc, '/Player/Bus').activeInHierarchy &&
                                    !object(sc, '/Player/WalkingRobot').activeInHierarchy,
                            'the bus form');
    assert.ok(object(s, '/HUD/Mobile_UI').activeInHierarchy, 'the bus controls are hidden');
    assertPicture(await look('bus.png'), 'the bus');
  });

  await t.test('held upright mid-level the game stops, draws nothing, and waits for RESUME', async () => {
    const before = await dump('scene');
    assert.equal(before.timeScale, 1, 'the level is not running');
    await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
    const paused = await waitFor((sc) => sc.timeScale === 0 &&
                                         object(sc, '/HUD/PausePanel').activeInHierarchy, 'the upright pause');
    const drawn = await page.evaluate(() => Module.tvFramesDrawn);
    await sleep(1000);
    const later = await dump('scene');
    assert.equal(later.time, paused.time, 'game time went on while upright');
    assert.equal(await page.evaluate(() => Module.tvFramesDrawn), drawn, 'the scene was drawn upright');
    await page.setViewportSize(PHONE);
    await sleep(800);
    const back = await dump('scene');
    assert.equal(back.timeScale, 0, 'turned back, the level ran on without RESUME');
    assert.ok(await page.evaluate(() => Module.tvFramesDrawn) > drawn, 'turned back, nothing is drawn');
    await tap('Resume');
    await waitFor((sc) => sc.timeScale === 1, 'the level to resume');
  });

  await t.test('leaving the page or the back gesture pauses the level', async () => {
    const paused = (sc) => sc.timeScale === 0 && object(sc, '/HUD/PausePanel').activeInHierarchy;
    assert.ok(!paused(await dump('scene')), 'paused before anything happened');
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    // Paused at once, before the page could draw another frame.
    assert.ok(paused(await dump('scene')), 'a hidden page did not pause the level');
    await page.evaluate(() => {
      delete document.hidden;
      delete document.visibilityState;
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await tap('Resume');
    await waitFor((sc) => sc.timeScale === 1, 'the level to resume');
    const address = page.url();
    await page.goBack();
    await waitFor(paused, 'the back gesture to pause the level');
    assert.equal(page.url(), address, 'the back gesture left the game');
    assert.equal(await page.evaluate(() => window.torvane.scene), 'MainLevel');
    await tap('Resume');
    await waitFor((sc) => sc.timeScale === 1, 'the level to resume');
  });

  await t.test('the sound switched off on the menu', async () => {
    await page.goto(url);  // the game started again, as from the home screen icon
    await waitScene('Menu');
    await sleep(500);
    const before = await dump('store');
    await tap('SoundButton');
    await page.waitForFunction((b) => window.torvane.dump('store') !== b, before, { timeout: 10000 });
    const after = await dump('store');
    assert.notEqual(after, before);
    page.savedStore = after;
  });

  await t.test('a reload and a browser restart keep the unlocked level and the sound', async () => {
    const saved = page.savedStore;
    const keys = (text) => Object.fromEntries(text.trim().split('\n').map((l) => l.split('=')));
    const want = keys(saved);
    await page.reload();
    await waitScene('Menu');
    let have = keys(await dump('store'));
    for (const k of ['TotalLevelsUnlocked', 'Sound', 'SoundValue'].filter((k) => k in want))
      assert.equal(have[k], want[k], `after a reload ${k}`);
    await close();
    await open();
    await page.goto(url);
    await waitScene('Menu');
    have = keys(await dump('store'));
    assert.equal(have.TotalLevelsUnlocked, '2');
    for (const k of ['Sound', 'SoundValue'].filter((k) => k in want))
      assert.equal(have[k], want[k], `after a restart ${k}`);
  });

  await t.test('a second tab sees what the first one saved', async () => {
    // Two tabs of the game on one storage: the older one reads the newer
    // one's unlock instead of keeping (and later writing back) its own.
    const second = await context.newPage();
    await second.goto(url);
    await second.waitForFunction(() => window.torvane && window.torvane.scene === 'Menu', null, { timeout: 60000 });
    assert.match(await dump('store'), /^TotalLevelsUnlocked=2$/m);
    await second.evaluate(() => localStorage.setItem('torvane/TotalLevelsUnlocked', 'i:9'));
    await page.waitForFunction(() => /^TotalLevelsUnlocked=9$/m.test(window.torvane.dump('store')), null,
      { timeout: 10000 });
    await second.evaluate(() => localStorage.setItem('torvane/TotalLevelsUnlocked', 'i:2'));
    await page.waitForFunction(() => /^TotalLevelsUnlocked=2$/m.test(window.torvane.dump('store')), null,
      { timeout: 10000 });
    // Storage the other tab clears (its event names no key) is read again
    // too; then every entry is put back.
    const kept = await second.evaluate(() => {
      const all = Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)]));
      localStorage.clear();
      return all;
    });
    await page.waitForFunction(() => !/^TotalLevelsUnlocked=/m.test(window.torvane.dump('store')), null,
      { timeout: 10000 });
    await second.evaluate((all) => { for (const [k, v] of Object.entries(all)) localStorage.setItem(k, v); }, kept);
    await page.waitForFunction(() => /^TotalLevelsUnlocked=2$/m.test(window.torvane.dump('store')), null,
      { timeout: 10000 });
    await second.close();
  });

  await t.test('portrait shows the turn-your-phone overlay', async () => {
    await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
    await page.waitForFunction(() => getComputedStyle(document.getElementById('turn')).display === 'flex');
    await look('portrait.png');
    await page.setViewportSize(PHONE);
    await page.waitForFunction(() => getComputedStyle(document.getElementById('turn')).display === 'none');
  });

  await t.test('a full or refused browser storage is logged and the game goes on', async () => {
    const browser = await chromium.launch({ executablePath: launchOptions.executablePath,
      headless: true, args: launchOptions.args });
    const cases = [
      { what: 'full', breakIt: () => {
          Storage.prototype.setItem = function () {
            throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
          };
        },
        line: /^engine: cannot save key "\w+" to the browser's storage \(QuotaExceededError: The quota has been exceeded\.\); keeping it in memory for this run$/ },
      { what: 'refused', breakIt: () => {
          Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } });
        },
        line: /^engine: cannot open the browser's storage \(SecurityError: denied\); keeping preferences in memory for this run$/ },
    ];
    try {
      for (const c of cases) {
        const ctx = await browser.newContext({ viewport: PHONE, hasTouch: true, isMobile: true });
        await ctx.addInitScript(c.breakIt);
        const p = await ctx.newPage();
        await p.goto(url);
        await p.waitForFunction(() => window.torvane && window.torvane.scene === 'Menu', null, { timeout: 60000 });
        const log = await p.evaluate(() => window.torvane.log);
        assert.ok(log.some((l) => c.line.test(l)), `${c.what}: no log line like ${c.line}: ${log.filter((l) => l.startsWith('engine')).join(' | ')}`);
        // The player is told, once, in words of a player.
        await p.waitForFunction(() => getComputedStyle(document.getElementById('notice')).display === 'block');
        assert.match(await p.textContent('#notice'), /Progress cannot be saved in this browser/);
        await p.screenshot({ path: path.join(outDir, `storage-${c.what}.png`) });
        await p.touchscreen.tap(PHONE.width / 2, PHONE.height / 2);  // more saves fail meanwhile
        await sleep(500);
        const told = await p.evaluate(() => [window.torvane.storageProblems, window.torvane.storageNotices]);
        assert.equal(told[1], 1, `${c.what}: said ${told[1]} times for ${told[0]} problems`);
        // The first run's keys are there all the same, in memory.
        assert.match(await p.evaluate(() => window.torvane.dump('store')), /^isFirstTime=1$/m, c.what);
        if (c.what === 'full') {
          // Another tab's save of a key this one never wrote (a named write
          // passes by the refused setItem) is read, and what this tab could
          // not save stays in memory.
          const other = await ctx.newPage();
          await other.goto(url + 'sw.js');
          await other.evaluate(() => { localStorage['torvane/BestTime9'] = 'i:42'; });
          await p.waitForFunction(() => /^BestTime9=42$/m.test(window.torvane.dump('store')), null,
            { timeout: 10000 });
          assert.match(await p.evaluate(() => window.torvane.dump('store')), /^isFirstTime=1$/m,
                       'a value this tab could not save was lost when another tab saved');
          await other.close();
        }
        await ctx.close();
      }
    } finally {
      await browser.close();
    }
  });

  await t.test('each graphics quality draws the menu and level 1', async () => {
    const names = { 1: 'low', 2: 'medium', 3: 'high' };
    try {
      for (const q of [1, 2, 3]) {
        await page.evaluate((v) => localStorage.setItem('torvane/GraphicsQuality', 'i:' + v), q);
        await page.reload();
        await waitScene('Menu');
        assertPicture(await look(`quality-${q}-menu.png`), `the menu at ${names[q]}`);
        await tap('PlayButton');
        // Level 1 is won by now: the strip opens on level 2's card.
        await tapCard(1);
        await waitScene('MainLevel');
        await waitFor((s) => named(s, 'FireBtn'), 'the level HUD');
        assertPicture(await look(`quality-${q}-level1.png`), `level 1 at ${names[q]}`);
        const log = await page.evaluate(() => window.torvane.log);
        assert.ok(log.includes(`engine: window: graphics quality ${names[q]}, asked`),
          `not drawn at ${names[q]}: ${log.filter((l) => l.includes('quality')).join(' | ')}`);
        const bad = log.filter((l) => /^engine: window:.*(refused|cannot|error|does not)/.test(l));
        assert.deepEqual(bad, [], `graphics ${names[q]}`);
        const scene = await dump('scene');
        assert.equal(scene.render.quality, q);
        assert.equal(scene.render.shadowSize, q === 1 ? 0 : q === 2 ? 1024 : 2048);
      }
    } finally {
      await page.evaluate(() => localStorage.removeItem('torvane/GraphicsQuality'));
    }
  });

  await t.test('on every screen the controls are thumb-sized, pinned and readable', async () => {
    const browser = await chromium.launch({ executablePath: launchOptions.executablePath,
      headless: true, args: launchOptions.args });
    const screens = [{ width: 844, height: 390, dpr: 3 }, { width: 667, height: 375, dpr: 2 },
                     { width: 1024, height: 768, dpr: 2 }];
    try {
      for (const sc of screens) {
        const name = `${sc.width}x${sc.height}`;
        await inLevelOne(browser, sc, '', async (p) => {
          await sleep(1500);
          const render = await p.evaluate(() => Module.tvRender);
          const ratio = Math.min(sc.dpr, 2);
          assert.equal(render.ratio, ratio, `${name}: drawn at ${render.ratio} pixels a point`);
          assert.equal(render.width, Math.round(sc.width * ratio), `${name}: canvas ${render.width} wide`);
          const rows = [`# ${name} at DPR ${sc.dpr}: canvas ${render.width}x${render.height}, ` +
                        `3D ${render.sceneWidth}x${render.sceneHeight}`];
          const forms = [['robot', null], ['bus', 'BusBtn'], ['flight', 'FlyBtn']];
          for (const [form, button] of forms) {
            if (button) {
              await tap(button);
              await waitFor(form === 'bus' ? busReady : flightReady, `the ${form} controls`);
              await sleep(400);
            }
            const l = await layout(p);
            rows.push(`#  ${form}:`, ...checkLayout(l, `${name} ${form}`).map((r) => '#    ' + r));
            await p.screenshot({ path: path.join(outDir, `screen-${name}-${form}.png`) });
          }
          if (sc.width === 844) {
            // A notch on the left and a gesture bar below: the controls step inside.
            await p.addStyleTag({ content: '#safe { padding: 0 0 21px 47px !important; }' });
            await p.evaluate(() => window.dispatchEvent(new Event('resize')));
            // The game takes the safe area at its next frame, which on a
            // loaded machine may be a second away: wait for it, then for
            // two more frames so that every anchor has followed.
            const taken = (l) => Math.abs(l.safe[0] - 47) < 0.5 && Math.abs(l.safe[3] - (390 - 21)) < 0.5;
            let l = await layout(p);
            for (const end = Date.now() + 20000; !taken(l) && Date.now() < end; l = await layout(p))
              await sleep(100);
            assert.ok(taken(l), `the safe area was not taken: ${l.safe}`);
            const drawn = await p.evaluate(() => Module.tvFramesDrawn);
            await p.waitForFunction((n) => Module.tvFramesDrawn >= n + 2, drawn, { timeout: 20000 });
            l = await layout(p);
            rows.push('#  flight, notch 47 px left, bar 21 px below:',
                      ...checkLayout(l, `${name} with a notch`).map((r) => '#    ' + r));
            await p.screenshot({ path: path.join(outDir, `screen-${name}-notch.png`) });
          }
          console.log(rows.join('\n'));
        });
      }
    } finally {
      await browser.close();
    }
  });

  await t.test('frames at DPR 3, drawn at the full pixel ratio and capped', async () => {
    const browser = await chromium.launch({ executablePath: launchOptions.executablePath,
      headless: true, args: launchOptions.args });
    try {
      for (const query of ['?render=native', '']) {
        await inLevelOne(browser, { ...PHONE, dpr: 3 }, query, async (p) => {
          await sleep(2000);
          const count = () => p.evaluate(() => [Module.tvFramesDrawn, performance.now()]);
          const [f0, t0] = await count();
          await sleep(4000);
          const [f1, t1] = await count();
          const render = await p.evaluate(() => Module.tvRender);
          const ms = (t1 - t0) / Math.max(1, f1 - f0);
          console.log(`# ${query || 'capped'}: canvas ${render.width}x${render.height}, 3D ` +
                      `${render.sceneWidth}x${render.sceneHeight}: ${(1000 / ms).toFixed(1)} frames a second, ${ms.toFixed(1)} ms a frame`);
          assert.equal(render.width, query ? 2532 : 1688, `${query || 'capped'}: canvas ${render.width} wide`);
        });
      }
    } finally {
      await browser.close();
    }
  });

  await t.test('offline, the service worker starts the game again', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => !!navigator.serviceWorker.controller);
    await context.setOffline(true);
    server.closeAllConnections();
    await page.reload();
    await waitScene('Menu');
    assertPicture(await look('offline-menu.png'), 'the menu offline');
    await context.setOffline(false);
  });

  assert.deepEqual(errors, []);
  // The game's log stays in the page's ring, out of the console.
  assert.deepEqual(chatter, [], 'the console got more than warnings and errors');
});
