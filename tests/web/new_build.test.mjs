// A new build of the page replaces the offline copy whole. Apart from the other browser tests,
// which run meanwhile: most of its time is spent waiting on Chromium's own update of the worker.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launch, openGame, pageFolder, phone, serve, waitInPage } from './harness.mjs';

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

test('a new build replaces the offline copy whole, and the old one goes', async () => {
  // A copy of the page whose next build differs in one file.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'matchstick-page-'));
  fs.cpSync(pageFolder, folder, { recursive: true });
  const own = await serve(folder);
  try {
    const context = await browser.newContext(phone);
    const page = await openGame(context, own.url);
    // (The page registers its worker once the game has settled: slow on a loaded machine.)
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 120000 });
    const first = await page.evaluate(() => caches.keys());
    assert.equal(first.length, 1);
    // As a build does: its name in the worker's cache and in the page's file names changes.
    const build = /matchstick-([0-9a-f]+)/.exec(fs.readFileSync(path.join(folder, 'sw.js'), 'utf8'))[1];
    for (const name of ['sw.js', 'index.html']) {
      const text = fs.readFileSync(path.join(folder, name), 'utf8');
      fs.writeFileSync(path.join(folder, name), text.replaceAll(build, 'nextbuild'));
    }
    fs.appendFileSync(path.join(folder, 'shell.js'), '\nwindow.nextBuild = true;\n');
    // The next visit still plays from the old copy, and the browser finds the new build's worker
    // (as it looks on every visit). The new build has taken over once only its copy is left and
    // its worker, its activation done, controls the page (the old one's state is "redundant").
    await page.reload();
    assert.equal(await page.evaluate(() => window.matchstick.started), 'playing');
    // (Chromium here starts no update of a worker until about a minute after it was registered.)
    await waitInPage(page, async () => (await caches.keys()).join() === 'matchstick-nextbuild' &&
                                       navigator.serviceWorker.controller?.state === 'activated', null, 120000);
    // The visit after it runs the new build.
    await page.reload();
    assert.equal(await page.evaluate(() => window.matchstick.started), 'playing');
    // On failure, where the page's scripts came from (a worker's answer has a workerStart).
    const scripts = await page.evaluate(() => JSON.stringify(performance.getEntriesByType('resource')
      .filter(e => e.initiatorType === 'script').map(e => [e.name, e.workerStart, e.transferSize])));
    assert.equal(await page.evaluate(() => window.nextBuild), true, scripts);
    await context.close();
  } finally {
    own.stop();
  }
});
