// Serving the browser build and driving it in Debian's Chromium, for the tests and the figures.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const pageFolder = process.env.MATCHSTICK_WEB_DIR || path.join(root, 'build/web');
export const desktopGame = path.join(root, 'build/default/platform/sdl/matchstick');
export const stagetool = path.join(root, 'build/default/tools/stagetool/stagetool');

// The 540 x 960 logical screen of the play scripts.
export const logical = { w: 540, h: 960 };

// Serve the page (or folder) on a free port of 127.0.0.1; resolves to { url, stop, answered }, where
// answered lists the requests served ({ path, status, bytes }) when logging.
export function serve(folder = pageFolder, { log = false } = {}) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'platform/web/serve.py'), folder, '0', ...(log ? ['--log'] : [])],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    const answered = [];
    let url = null;
    server.stdout.on('data', chunk => {
      for (const line of String(chunk).split('\n')) {
        const request = /^"GET (\S+) [^"]*" (\d+) (\d+)$/.exec(line);
        if (request) answered.push({ path: request[1], status: Number(request[2]), bytes: Number(request[3]), at: Date.now() });
        const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(line);
        if (found && !url) {
          url = found[0];
          resolve({ url, stop: () => server.kill(), answered });
        }
      }
    });
  });
}

// Chromium with no network of its own and a fresh profile; no sandbox only as root.
export function launch() {
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--no-first-run', '--disable-quic'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args });
}

export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// Open the game; resolves once it settled ('playing', 'refused' or 'failed').
export async function openGame(context, url) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', e => page.errors.push(e.message));
  await page.goto(url);
  page.state = await page.evaluate(() => window.matchstick.started);
  return page;
}

export function run(page, line) {
  return page.evaluate(l => window.matchstick.run(l), line);
}

// The buttons a script can press now: [{ name, x, y, caption, covered }] in logical pixels.
export function parseButtons(text) {
  return text.split('\n').filter(Boolean).map(line => {
    const m = /^(\S+) (-?\d+) (-?\d+) "(.*)"( \(covered\))?$/.exec(line);
    return { name: m[1], x: Number(m[2]), y: Number(m[3]), caption: m[4], covered: !!m[5] };
  });
}

export async function buttons(page) {
  return parseButtons(await run(page, 'buttons'));
}

// Wait until an uncovered button named name (and chosen by pick) is on screen; the game runs in
// real time meanwhile. Looking does not step the game.
export async function waitForButton(page, name, pick = () => true, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const found = (await buttons(page)).find(b => b.name === name && !b.covered && pick(b));
    if (found) return found;
    if (Date.now() > end) throw new Error(`no button ${name} came: ${await run(page, 'buttons')}`);
    await page.waitForTimeout(50);
  }
}

// Wait until fn(arg), run in the page, gives a true value; fn may be async (the page's
// waitForFunction would take its promise for a true value).
export async function waitInPage(page, fn, arg, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  while (!(await page.evaluate(fn, arg))) {
    if (Date.now() > end) throw new Error(`the page never came to: ${fn}`);
    await page.waitForTimeout(50);
  }
}

// A real touch at a point of the logical screen, where it is on the page's canvas.
export async function touchLogical(page, x, y) {
  const at = await page.evaluate(([lx, ly, w, h]) => {
    const box = document.getElementById('game').getBoundingClientRect();
    const scale = Math.min(box.width / w, box.height / h);
    return { x: box.left + (box.width - w * scale) / 2 + lx * scale, y: box.top + (box.height - h * scale) / 2 + ly * scale };
  }, [x, y, logical.w, logical.h]);
  await page.touchscreen.tap(at.x, at.y);
}

export async function touchButton(page, name, pick) {
  const b = await waitForButton(page, name, pick);
  await touchLogical(page, b.x, b.y);
}

// "Play a code" on the home screen: the code pasted into its field (as the browser hands a
// paste to the page), then Play, and the game screen waited for.
export async function playPastedCode(page, code) {
  await touchButton(page, 'PlayCodeButton');
  await run(page, 'wait 0.5');  // the dialog's opening: taps before it ends are not its own
  await page.evaluate(c => {
    const data = new DataTransfer();
    data.setData('text/plain', c);
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data }));
  }, code);
  await touchButton(page, 'PlayCodePaste');
  await touchButton(page, 'PlayCodePlay');
  await waitForButton(page, 'HintButton');
}

// The player's record in the save file, as the game last wrote it.
export function savedPlayer(page) {
  return page.evaluate(() => {
    const file = FS.readdir('/data').find(n => n.endsWith('savedata.json'));
    const save = JSON.parse(new TextDecoder().decode(FS.readFile('/data/' + file)));
    return JSON.parse(save.values[save.keys.indexOf('player')]);
  });
}

// For a test file: the page served and Chromium open before its tests, both closed after them.
// Returns { server, browser }, filled once the tests start.
export function servedInChromium({ before, after }) {
  const held = { server: null, browser: null };
  before(async () => {
    held.server = await serve();
    held.browser = await launch();
  });
  after(async () => {
    await held.browser?.close();
    held.server?.stop();
  });
  return held;
}
