// The web version end to end in headless Chromium, driven through its remote protocol (over a
// pipe, so nothing but Node and Chromium is needed): the page loads and the game starts in level
// 1; touches on the on-screen buttons (two fingers at once) move the hero and make it jump; keys
// play on to the end-of-level panel; the page is reloaded and the saved level and coins are
// still there; a last visit fetches a remote configuration over HTTP. Screenshots go to OUT. Run by scripts/test-web:
//   node tests/web/play.mjs BUILD_DIR OUT_DIR
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const [root, out] = [path.resolve(process.argv[2] || 'build/web'), path.resolve(process.argv[3] || 'build/web-test')];
fs.mkdirSync(out, { recursive: true });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const log = (...a) => console.log('test-web:', ...a);
let failures = 0;
function check(ok, what, detail = '') {
  log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ` (${detail})` : ''}`);
  if (!ok) failures++;
  return ok;
}

// ---- the page, from a local server of our own
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://localhost');
  // A remote configuration of our own, fetched by the game through the browser.
  if (url.pathname === '/remote-config.json') {
    res.writeHead(200, { 'Content-Type': 'application/json' });
    return res.end(JSON.stringify({ inter_ad_capping_time: 30, open_ad_capping_time: 30, open_ad_on_off: true,
      level_show_rate: 9, offline_play_on_off: true }));
  }
  const file = path.join(root, url.pathname === '/' ? 'index.html' : path.normalize(decodeURIComponent(url.pathname)));
  if (!file.startsWith(root)) return res.writeHead(403).end();
  fs.readFile(file, (err, data) => {
    if (err) return res.writeHead(404).end();
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
    res.end(data);
  });
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const base = `http://127.0.0.1:${server.address().port}/`;

// ---- Chromium, headless, software WebGL
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'stickrun-chromium-'));
const browser = spawn(process.env.CHROMIUM || 'chromium', [
  '--headless=new', '--no-sandbox', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
  '--window-size=1280,720', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
  '--no-first-run', '--no-default-browser-check', '--disable-background-timer-throttling',
  '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows', 'about:blank',
], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
let browserLog = '';
browser.stderr.on('data', (d) => { browserLog += d; });
const toBrowser = browser.stdio[3];
const fromBrowser = browser.stdio[4];
let nextId = 1;
const waiting = new Map();
const listeners = [];
let pending = '';
fromBrowser.on('data', (chunk) => {
  pending += chunk.toString();
  let end;
  while ((end = pending.indexOf('\0')) >= 0) {
    const message = JSON.parse(pending.slice(0, end));
    pending = pending.slice(end + 1);
    if (message.id && waiting.has(message.id)) {
      const { resolve, reject } = waiting.get(message.id);
      waiting.delete(message.id);
      message.error ? reject(new Error(JSON.stringify(message.error))) : resolve(message.result);
    } else if (message.method) {
      for (const l of listeners) l(message);
    }
  }
});
function send(method, params = {}, sessionId) {
  const id = nextId++;
  toBrowser.write(JSON.stringify({ id, method, params, sessionId }) + '\0');
  return new Promise((resolve, reject) => waiting.set(id, { resolve, reject }));
}

let session;
const page = (method, params) => send(method, params, session);
async function evaluate(expression) {
  const r = await page('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
  if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
  return r.result.value;
}
async function state(sections = 'scene,level,coins,hero,prefs,active,frame') {
  const text = await evaluate(`(typeof Module !== 'undefined' && Module.calledRun && typeof Module.ccall === 'function')
    ? Module.ccall('stickrun_state', 'string', ['string'], [${JSON.stringify(sections)}]) : ''`);
  return text ? JSON.parse(text) : null;
}
async function waitFor(what, test, seconds) {
  const until = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < until) {
    try {
      last = await state();
      if (last && test(last)) {
        check(true, what);
        return last;
      }
    } catch (e) { /* the page is loading */ }
    await sleep(100);
  }
  check(false, what, `not within ${seconds} s; last state ${JSON.stringify(last)?.slice(0, 400)}`);
  return null;
}
async function screenshot(name) {
  const { data } = await page('Page.captureScreenshot', { format: 'png' });
  fs.writeFileSync(path.join(out, name), Buffer.from(data, 'base64'));
  log(`screenshot ${path.join(out, name)}`);
}
const keys = {
  d: { key: 'd', code: 'KeyD', windowsVirtualKeyCode: 68 },
  space: { key: ' ', code: 'Space', windowsVirtualKeyCode: 32 },
  j: { key: 'j', code: 'KeyJ', windowsVirtualKeyCode: 74 },
};
const key = (type, k) => page('Input.dispatchKeyEvent', { type, ...keys[k], nativeVirtualKeyCode: keys[k].windowsVirtualKeyCode });
async function tap(k, ms = 80) { await key('keyDown', k); await sleep(ms); await key('keyUp', k); }
const touch = (type, points) => page('Input.dispatchTouchEvent', { type, touchPoints: points });
async function centre(objectPath) {
  const text = await evaluate(`Module.ccall('stickrun_screen_centre', 'string', ['string'], [${JSON.stringify(objectPath)}])`);
  if (!text) return null;
  const [x, y] = text.split(' ').map(Number);
  return { x, y };
}

let status = 1;
try {
  await send('Target.setDiscoverTargets', { discover: true });
  const { targetInfos } = await send('Target.getTargets');
  const target = targetInfos.find((t) => t.type === 'page');
  ({ sessionId: session } = await send('Target.attachToTarget', { targetId: target.targetId, flatten: true }));
  await page('Page.enable');
  await page('Runtime.enable');
  const consoleLines = [];
  listeners.push((m) => {
    if (m.method === 'Runtime.consoleAPICalled') consoleLines.push(m.params.args.map((a) => a.value).join(' '));
    if (m.method === 'Runtime.exceptionThrown') log('page exception:', m.params.exceptionDetails?.exception?.description);
    if (m.method === 'Runtime.consoleAPICalled' && process.env.STICKRUN_WEB_CONSOLE)
      log('console:', m.params.args.map((a) => a.value).join(' '));
  });
  await page('Emulation.setDeviceMetricsOverride', { width: 1280, height: 720, deviceScaleFactor: 1, mobile: false });
  await page('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });

  // ---- 1. the page loads and the game starts inside level 1
  const started = Date.now();
  await page('Page.navigate', { url: base });
  const running = await waitFor('the program starts', (s) => s.frame > 0, 60);
  const loadSeconds = (Date.now() - started) / 1000;
  log(`page loaded and running after ${loadSeconds.toFixed(2)} s`);
  let s = await waitFor('level 1 is on screen with the hero', (x) => x.scene === '0' && x.hero, 30);
  if (!running || !s) throw new Error('the game did not start');
  check(s.level === 0, 'a fresh browser starts at level 1', `level ${s.level}`);
  const coinsBefore = s.coins;
  await sleep(2500);  // the start-up screen's bar
  // Frames per second while the level runs.
  const f0 = (await state('frame')).frame;
  const t0 = Date.now();
  await sleep(3000);
  const fps = ((await state('frame')).frame - f0) / ((Date.now() - t0) / 1000);
  log(`${fps.toFixed(1)} frames per second in level 1`);
  await screenshot('1-level-1.png');

  // ---- 2. touch: one finger holds the right button, a second finger taps jump
  const audioBefore = await evaluate('Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"');
  const right = await centre('GameController/Canvas/Controller/BtnRight');
  check(right, 'the on-screen move button is shown', JSON.stringify(right));
  s = await state();
  const x0 = s.hero.position[0];
  await touch('touchStart', [{ x: right.x, y: right.y, id: 1 }]);
  s = await waitFor('a finger on the right button runs the hero right', (x) => x.hero.position[0] > x0 + 1, 10);
  // The first lesson stops the hero before the gap until it jumps; a second finger jumps while
  // the first still holds.
  // (the jump button shows with the lesson)
  let jump = null;
  for (let i = 0; i < 60 && !jump; i++) { await sleep(100); jump = await centre('GameController/Canvas/Controller/BtnJump'); }
  check(jump, 'the on-screen jump button is shown', JSON.stringify(jump));
  await sleep(800);
  s = await state();
  const y0 = s.hero.position[1];
  await touch('touchStart', [{ x: right.x, y: right.y, id: 1 }, { x: jump.x, y: jump.y, id: 2 }]);
  s = await waitFor('a second finger on jump makes the hero jump', (x) => x.hero.state === 'Jump' || x.hero.position[1] > y0 + 0.5, 5);
  await sleep(100);
  await touch('touchEnd', [{ x: right.x, y: right.y, id: 1 }]);
  await touch('touchEnd', []);
  await sleep(500);

  // Sound: the browser lets SDL's audio start once the page was touched.
  const audioState = () => evaluate('Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"');
  check((await audioState()) === 'running', 'the sound runs after the first touch',
    `before: ${audioBefore}, the page was touched: ${await evaluate('navigator.userActivation.hasBeenActive')}`);
  // A hidden page holds the sound; shown again, it goes on.
  const setVisibility = (state) => evaluate(`Object.defineProperty(document, 'visibilityState', { value: '${state}', configurable: true });
    Object.defineProperty(document, 'hidden', { value: ${state === 'hidden'}, configurable: true });
    document.dispatchEvent(new Event('visibilitychange')); true`);
  await setVisibility('hidden');
  await sleep(300);
  check((await audioState()) === 'suspended', 'the sound is held while the page is hidden');
  await setVisibility('visible');
  await sleep(300);
  check((await audioState()) === 'running', 'the sound goes on when the page shows again');

  // ---- 3. keys: play on to the end-of-level panel. Right is held; when the hero stops, the
  // next of these is tried: Right pressed again (a lesson ended), a jump, a strike.
  await key('keyDown', 'd');
  const atDoor = Date.now() + 300000;  // a slow, shared machine needs some lives to learn the gaps
  let lastX = -1e9;
  let stuckSince = Date.now();
  let action = 0;
  let jumped = false;
  const jumpAt = [];
  const used = new Set();
  let fallX = null;
  let ended = null;
  while (Date.now() < atDoor) {
    s = await state();
    if (!s) { await sleep(100); continue; }
    if (s.level !== 0 || (s.active || []).some((p) => p.endsWith('/EndGame'))) { ended = s; break; }
    const x = s.hero ? s.hero.position[0] : 0;
    if (process.env.STICKRUN_WEB_TRACE) log(JSON.stringify({ scene: s.scene, level: s.level, hero: s.hero && [s.hero.state, s.hero.position], active: s.active }));
    if (x > lastX + 0.05) { lastX = x; stuckSince = Date.now(); }
    // Gaps are learnt: where the hero fell in, the next life jumps a little before.
    const y = s.hero ? s.hero.position[1] : 0;
    if (s.hero && s.hero.state === 'Dead') {
      if (fallX !== null && !jumpAt.some((p) => Math.abs(p - (fallX - 1.2)) < 0.3)) jumpAt.push(fallX - 1.2);
      fallX = null;
      used.clear();
    } else if (y < -0.4 && fallX === null) {
      fallX = x;
    }
    for (const p of jumpAt) {
      if (!used.has(p) && x > p - 0.3 && x < p + 0.6 && s.hero.state === 'Move') {
        used.add(p);
        await tap('space');
        jumped = true;
      }
    }
    if (Date.now() - stuckSince > 600) {
      const which = action++ % 3;
      if (which === 0) { await key('keyUp', 'd'); await sleep(50); await key('keyDown', 'd'); }
      if (which === 1) await tap('space');
      if (which === 2) await tap('j');
      stuckSince = Date.now();
    }
    await sleep(60);
  }
  if (ended) {
    // The game shows an interstitial (a house ad) as the panel comes up: it is closed as a
    // player would, with its button once the countdown allows it, to show the panel itself.
    for (let i = 0; i < 80; i++) {
      const texts = (await state('texts'))?.texts || {};
      const close = Object.keys(texts).find((k) => texts[k] === 'CLOSE');
      if (close) {
        const at = await centre(close.replace(/^\//, '').replace(/\/[^/]*$/, ''));
        if (at) {
          await touch('touchStart', [{ x: at.x, y: at.y, id: 3 }]);
          await sleep(100);
          await touch('touchEnd', []);
          await sleep(1000);
          break;
        }
      }
      await sleep(100);
    }
    await screenshot('2-end-panel.png');
  }
  await key('keyUp', 'd');
  check(jumped, 'keys steer the hero (held D runs, Space jumps the gap)');
  if (!check(ended !== null, 'the hero reaches the door and the end-of-level panel shows')) throw new Error('level 1 not finished');
  const end = await waitFor('the next level and the coins are saved', (x) => x.prefs && x.prefs.level === 1, 10);
  const savedCoins = end ? end.prefs['total-coin'] : undefined;
  check(end && end.coins > coinsBefore, 'level 1 paid coins', `${coinsBefore} -> ${end?.coins}`);
  // The copy to the browser's storage after the commit.
  const persisted = await evaluate('Module.stickrunPersisted');
  await sleep(1500);
  check((await evaluate('Module.stickrunPersisted')) >= 1 && persisted >= 1, 'the saved files were copied to the browser\'s storage');

  // ---- 4. reload: the page starts again from the browser's storage
  await page('Page.reload', { ignoreCache: true });
  await sleep(500);
  s = await waitFor('after the reload the game starts in the next level', (x) => x.frame > 0 && x.scene === '1' && x.hero, 60);
  check(s && s.level === 1, 'the saved level survived the reload', `level ${s?.level}`);
  check(s && s.coins === savedCoins && s.prefs['total-coin'] === savedCoins, 'the saved coins survived the reload',
    `${savedCoins} -> ${s?.coins}`);
  await sleep(2500);
  await screenshot('3-after-reload.png');
  // ---- 5. the remote configuration through the browser's fetch, from an address given to the page
  consoleLines.length = 0;
  const configUrl = `${base}remote-config.json`;
  await page('Page.navigate', { url: `${base}?arg=--remote-config&arg=${encodeURIComponent(configUrl)}` });
  const until = Date.now() + 20000;
  while (Date.now() < until && !consoleLines.some((l) => l.includes('level_show_rate: 9'))) await sleep(200);
  check(consoleLines.some((l) => l.includes('level_show_rate: 9')), 'the remote configuration is fetched over HTTP',
    consoleLines.filter((l) => /remote|level_show_rate/i.test(l)).join(' | '));
  s = await state();
  check(s && s.prefs && s.prefs.level === 1, 'the saves are still there on the next visit');
  fs.writeFileSync(path.join(out, 'figures.txt'),
    `load_seconds ${loadSeconds.toFixed(2)}\nframes_per_second ${fps.toFixed(1)}\n`);
  status = failures ? 1 : 0;
} catch (e) {
  log('FAIL', e.message);
  try { await screenshot('failure.png'); } catch { /* no page */ }
  status = 1;
} finally {
  browser.kill();
  server.close();
  await new Promise((r) => (browser.exitCode !== null ? r() : browser.once('exit', r)));
  try { fs.rmSync(profile, { recursive: true, force: true }); } catch { /* left in the temporary folder */ }
}
log(status === 0 ? 'passed' : `failed${failures ? ` (${failures} checks)` : ''}`);
if (status !== 0 && browserLog) fs.writeFileSync(path.join(out, 'chromium.log'), browserLog);
process.exit(status);
