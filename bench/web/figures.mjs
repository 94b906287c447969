// Figures of the browser build (not a test): what a phone downloads on first load, how soon the
// home screen is drawn, the main thread's time per frame while things move, and the frames the
// page asks for at rest. Build first (scripts/web.sh --build-only), then:
//   node bench/web/figures.mjs
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { execFileSync } from 'node:child_process';
import { launch, openGame, pageFolder, phone, playPastedCode, root, run, serve, stagetool, touchLogical }
  from '../../tests/web/harness.mjs';

// The files of a first load (the page's, its Web Worker's, and the offline copy's icons),
// compressed as a static host would send them.
const files = ['index.html', 'shell.js', 'matchstick.js', 'matchstick.wasm', 'matchstick.data', 'matchstick_worker.js',
               'matchstick_worker.wasm', 'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png', 'sw.js'];
let raw = 0, gzip = 0, brotli = 0;
for (const name of files) {
  const bytes = fs.readFileSync(path.join(pageFolder, name));
  raw += bytes.length;
  gzip += zlib.gzipSync(bytes, { level: 9 }).length;
  brotli += zlib.brotliCompressSync(bytes).length;
}
const mb = n => (n / 1e6).toFixed(2) + ' MB';
console.log(`first load: ${mb(raw)} as built, ${mb(gzip)} gzip -9, ${mb(brotli)} brotli (limit 6 MB)`);

const server = await serve(pageFolder, { log: true });
const browser = await launch();

// What the server sends on a first visit, until the offline copy is made: every file once (a
// file asked for again is counted; a 304 sends no body).
{
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.waitForTimeout(500);
  const bodies = server.answered.filter(r => r.status === 200);
  const names = bodies.map(r => r.path.split('?')[0]);
  const twice = [...new Set(names.filter((n, i) => names.indexOf(n) !== i))];
  console.log(`first visit as served here (no compression): ${mb(bodies.reduce((n, r) => n + r.bytes, 0))} in ` +
              `${bodies.length} answers, ${server.answered.length - bodies.length} not modified; ` +
              `sent twice: ${twice.length ? twice.join(', ') : 'none'}`);
  await context.close();
}

// Per frame drawn over a stretch of seconds: the game's own time in its frames (stepping and
// handing the picture to WebGL) and the page's whole main thread (Chromium's TaskDuration, which
// in headless Chromium includes waiting on its software rasteriser).
async function cpuPerFrame(page, seconds, during = async () => {}) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const metric = async () => (await cdp.send('Performance.getMetrics')).metrics.find(m => m.name === 'TaskDuration').value;
  const game = () => page.evaluate(() => [Module.framesDrawn, Module.frameMs]);
  const [cpu0, [frames0, ms0]] = [await metric(), await game()];
  await during();
  await page.waitForTimeout(seconds * 1000);
  const [cpu1, [frames1, ms1]] = [await metric(), await game()];
  const frames = frames1 - frames0;
  const each = v => (frames ? v / frames : 0).toFixed(2);
  return `${each(ms1 - ms0)} ms of the game's frames, ${each((cpu1 - cpu0) * 1000)} ms of the page's main thread, ` +
         `a frame over ${frames} frames`;
}

{
  const times = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.newContext(phone);
    const page = await openGame(context, server.url);
    await page.waitForFunction(() => Module.firstFrameMs > 0);
    times.push(await page.evaluate(() => Module.firstFrameMs));
    await context.close();
  }
  times.sort((a, b) => a - b);
  console.log(`navigation start to the first home frame: median ${times[2].toFixed(0)} ms ` +
              `(of 5 fresh loads: ${times.map(t => t.toFixed(0)).join(', ')}; limit 1500 ms)`);
}

{
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url);
  console.log(`home screen (falling title matches): ${await cpuPerFrame(page, 3)}`);
  console.log(`longest frame since the page opened: ${(await page.evaluate(() => Module.longestFrameMs)).toFixed(1)} ms ` +
              '(the first two: building the screen, painting its texts and pictures)');
  await context.close();
}

// The work the Web Worker takes off the page's frames: each job's time in the worker, which the
// frame that took its result spent itself when it ran on the main thread.
{
  const context = await browser.newContext(phone);
  const jobs = [];
  for (const stage of ['1-1', '3-40', '5-35', '6-43', '6-47']) {
    const page = await openGame(context, `${server.url}?stage=${stage}`);
    await page.waitForFunction(() => (Module.workerJobs || []).length > 0);
    jobs.push(`${stage} ${(await page.evaluate(() => Module.workerJobs[0].ms)).toFixed(1)} ms`);
    await page.close();
  }
  const home = await openGame(context, server.url);
  await home.waitForFunction(() => (Module.workerJobs || []).some(j => j.kind === 'daily'));
  const daily = await home.evaluate(() => Module.workerJobs.find(j => j.kind === 'daily').ms);
  console.log(`in the Web Worker, not in a frame: the solve after loading ${jobs.join(', ')}; ` +
              `the puzzle of the day ${daily.toFixed(1)} ms`);
  await context.close();
}

// A share code pasted into "Play a code": its proof (read, solved again) in the Web Worker.
{
  const context = await browser.newContext(phone);
  const proofs = [];
  for (const stage of ['1_1', '5_35', '6_43', '6_47']) {
    const code = execFileSync(stagetool, ['code', path.join(root, 'resources/stages', stage)], { encoding: 'utf8' }).trim();
    const page = await openGame(context, server.url);
    await playPastedCode(page, code);
    proofs.push(`${stage.replace('_', '-')} ${(await page.evaluate(() => Module.workerJobs.find(j => j.kind === 'proof').ms)).toFixed(1)} ms`);
    await page.close();
  }
  console.log(`in the Web Worker, not in a frame: the proof of a pasted code of ${proofs.join(', ')}`);
  await context.close();
}

{
  const context = await browser.newContext(phone);
  const page = await openGame(context, `${server.url}?stage=1-1`);
  await run(page, 'wait 3.5');
  // The spare match picked from the tray flies to its slot (1-1's hand goes on teaching meanwhile).
  await touchLogical(page, 100, 790);
  await page.waitForTimeout(500);
  console.log(`a match flying on 1-1: ${await cpuPerFrame(page, 1, () => touchLogical(page, 288, 640))}`);
  await context.close();
}

{
  const context = await browser.newContext(phone);
  const page = await openGame(context, `${server.url}?stage=1-2`);
  await run(page, 'wait 5');
  await page.waitForTimeout(1000);
  const f0 = await page.evaluate(() => Module.framesDrawn);
  await page.waitForTimeout(5000);
  console.log(`at rest on 1-2: ${(await page.evaluate(() => Module.framesDrawn)) - f0} frames drawn in 5 s`);
  await context.close();
}

await browser.close();
server.stop();
