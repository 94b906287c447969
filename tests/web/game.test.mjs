// The browser build played in Chromium as a phone player would: real touches, a reload, the
// network gone, a second tab, the page at rest, and the same screens as the desktop draws (a new
// build's offline copy: new_build.test.mjs).
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { buttons, desktopGame, launch, openGame, parseButtons, phone, playPastedCode, root, run, savedPlayer, serve,
         stagetool, touchButton, touchLogical, waitForButton, waitInPage } from './harness.mjs';

let server, browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

// Home, Play, level 1, stage 1, all by touch; then the opening is played out.
async function openStageOneOne(page) {
  await touchButton(page, 'PlayButton');
  await touchButton(page, '1', b => b.y === 197);  // level 1
  await waitForButton(page, 'StageBackButton');
  await touchButton(page, '1', b => b.y !== 197);  // its stage 1
  await waitForButton(page, 'HintButton');
  assert.equal(await run(page, 'scene'), 'Game\n');
  await run(page, 'wait 3.5');
}

test('a new player solves 1-1 by touch, and a reload keeps the star and the hints', async () => {
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url);
  assert.equal(page.state, 'playing');
  const before = await savedPlayer(page);
  assert.ok(before.stars[0] <= 0, 'a new player has not cleared 1-1');
  await openStageOneOne(page);
  // 8 + 0 = 8 in two moves: the match lifted, then put down where it belongs.
  await touchLogical(page, 100, 790);
  await run(page, 'wait 1');
  await touchLogical(page, 288, 640);
  await waitForButton(page, 'ClearNextButton');
  const cleared = await savedPlayer(page);
  assert.ok(cleared.stars[0] >= 1, `1-1 has a star: ${cleared.stars[0]}`);

  await page.reload();
  assert.equal(await page.evaluate(() => window.matchstick.started), 'playing');
  assert.equal(await run(page, 'scene'), 'Index\n');
  const reloaded = await savedPlayer(page);
  assert.equal(reloaded.stars[0], cleared.stars[0]);
  assert.equal(reloaded.hints, cleared.hints);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('after the first load the game plays with the network off', async () => {
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url);
  // The offline copy is whole once its worker controls the page.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  await page.reload();
  assert.equal(await page.evaluate(() => window.matchstick.started), 'playing');
  assert.equal(await run(page, 'scene'), 'Index\n');
  await openStageOneOne(page);
  await context.close();
});

// The solve after each load and the puzzle of the day are made in the page's Web Worker; their
// answers reach the screens: the home screen's button, and on 2-35 (two solutions) the clear
// dialog's button that shows the other one.
test('the Web Worker counts the solutions and makes the puzzle of the day', async () => {
  const context = await browser.newContext(phone);
  const home = await openGame(context, server.url);
  await waitForButton(home, 'DailyPuzzleButton');
  await home.close();
  const page = await openGame(context, `${server.url}?stage=2-35`);
  await run(page, 'wait 3.5');  // the stage's opening
  await touchButton(page, 'HintButton');
  await waitForButton(page, 'ClearSolutionsButton');
  const jobs = await page.evaluate(() => Module.workerJobs.map(j => `${j.kind} ${j.ok}`));
  assert.deepEqual(jobs, ['solve true']);
  assert.deepEqual([...home.errors, ...page.errors], []);
  await context.close();
});

test('with no Web Worker the page does the same work itself', async () => {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => { delete window.Worker; });
  const page = await openGame(context, `${server.url}?stage=2-35`);
  await run(page, 'wait 3.5');  // the stage's opening
  await touchButton(page, 'HintButton');
  await waitForButton(page, 'ClearSolutionsButton');
  assert.equal(await page.evaluate(() => Module.workerJobs), undefined);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The share code of a stage file, as the content tool writes it.
function shareCode(stageFile) {
  return execFileSync(stagetool, ['code', path.join(root, 'resources/stages', stageFile)], { encoding: 'utf8' }).trim();
}

// The player's shelf in the save file: [{ code, received, solved, ... }].
function savedShelf(page) {
  return page.evaluate(() => {
    const file = FS.readdir('/data').find(n => n.endsWith('savedata.json'));
    const save = JSON.parse(new TextDecoder().decode(FS.readFile('/data/' + file)));
    const at = save.keys.indexOf('shelf');
    return at < 0 ? [] : JSON.parse(save.values[at]).puzzles;
  });
}

// "Play a code" proves what is pasted in the Web Worker, so the page never waits on the solver.
test('"Play a code" proves a pasted code in the Web Worker and plays it', async () => {
  const code = shareCode('2_35');
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url);
  await playPastedCode(page, code);
  assert.equal(await run(page, 'scene'), 'Game\n');
  const jobs = await page.evaluate(() => Module.workerJobs.map(j => `${j.kind} ${j.ok}`));
  assert.ok(jobs.includes('proof true'), jobs.join(', '));
  assert.deepEqual((await savedShelf(page)).map(p => [p.code, p.received]), [[code, true]]);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a link #p=CODE opens its puzzle; its clear goes to the shelf, not the stars; the shelf shares the link', async () => {
  const code = shareCode('2_35');  // 6 / 9 = 1: one match moves
  const context = await browser.newContext(phone);
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(server.url).origin });
  const page = await openGame(context, `${server.url}#p=${code}`);
  assert.equal(page.state, 'playing');
  assert.equal(await run(page, 'scene'), 'Game\n');
  // Read once: a reload opens the home screen, and the same link works again.
  assert.equal(await page.evaluate(() => location.hash), '');
  const before = await savedPlayer(page);
  await run(page, 'wait 3.5');
  // The 6's lower left match up to its upper right: 9 / 9 = 1.
  await touchLogical(page, 74, 400);
  await run(page, 'wait 1');
  await touchLogical(page, 178, 297);
  await waitForButton(page, 'ClearHomeButton');
  assert.deepEqual((await savedShelf(page)).map(p => [p.code, p.received, p.solved]), [[code, true, true]]);
  const after = await savedPlayer(page);
  assert.deepEqual(after.stars, before.stars);

  await touchButton(page, 'ClearHomeButton');
  await touchButton(page, 'ShelfButton');
  await touchButton(page, 'ShelfShare0');
  await waitInPage(page, want => navigator.clipboard.readText().then(t => t === want), `${code} ${server.url}#p=${code}`);

  // A link followed while the game runs opens its puzzle too.
  const other = shareCode('1_2');
  await page.evaluate(c => { location.hash = `#p=${c}`; }, other);
  await page.waitForFunction(() => location.hash === '' && window.matchstick.run('scene') === 'Game\n');
  await page.waitForFunction(c => {
    const file = FS.readdir('/data').find(n => n.endsWith('savedata.json'));
    const save = JSON.parse(new TextDecoder().decode(FS.readFile('/data/' + file)));
    return JSON.parse(save.values[save.keys.indexOf('shelf')]).puzzles.some(p => p.code === c);
  }, other);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a link with a bad code says what the desktop says, and opens the home screen', async () => {
  const context = await browser.newContext(phone);
  const page = await openGame(context, `${server.url}#p=XYZ12`);
  assert.equal(page.state, 'playing');
  assert.equal(await run(page, 'scene'), 'Index\n');
  // The desktop told the same, headless: its script never runs, the game quits at the code.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'matchstick-web-'));
  fs.writeFileSync(path.join(dir, 'quit.txt'), 'quit\n');
  const desktop = spawnSync(desktopGame, ['--data-dir', path.join(dir, 'data'), '--play', 'XYZ12', '--script', path.join(dir, 'quit.txt')],
                            { encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  const told = await page.evaluate(() => window.matchstick.messages);
  assert.equal(told.length, 1);
  assert.ok(desktop.stderr.includes(told[0]), `the desktop says: ${desktop.stderr}; the page: ${told[0]}`);
  await context.close();
});

test('a browser that refuses storage is told so, and the game plays', async () => {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {
    IDBFactory.prototype.open = () => { throw new DOMException('storage is off', 'SecurityError'); };
  });
  const page = await openGame(context, server.url);
  assert.equal(page.state, 'playing');
  assert.match((await page.evaluate(() => window.matchstick.messages)).join('\n'), /cannot be kept/);
  await page.tap('#message button');
  await openStageOneOne(page);
  await context.close();
});

// With Web Locks, and where a browser has none, by asking the other tabs on a BroadcastChannel.
for (const locks of [true, false]) {
  test(`a second tab is refused and leaves the first one its save (${locks ? 'Web Locks' : 'BroadcastChannel'})`, async () => {
    const context = await browser.newContext(phone);
    if (!locks) await context.addInitScript(() => { delete Navigator.prototype.locks; });
    const first = await openGame(context, server.url);
    assert.equal(await first.evaluate(() => 'locks' in navigator), locks);
    await openStageOneOne(first);
    const saved = await savedPlayer(first);
    const second = await openGame(context, server.url);
    assert.equal(second.state, 'refused');
    assert.match((await second.evaluate(() => window.matchstick.messages)).join('\n'), /already running/);
    assert.deepEqual(await savedPlayer(first), saved);
    assert.equal(await run(first, 'scene'), 'Game\n');
    // Once the first tab is gone, a new one plays.
    await first.close();
    await second.close();
    const third = await openGame(context, server.url);
    assert.equal(third.state, 'playing');
    await context.close();
  });
}

// 1-1 teaches a new player with a hand that keeps moving; 1-2 has nothing that moves by itself.
test('at rest on a stage the page asks for no animation frame', async () => {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {
    const ask = window.requestAnimationFrame.bind(window);
    window.framesAsked = 0;
    window.requestAnimationFrame = callback => { window.framesAsked += 1; return ask(callback); };
  });
  const page = await openGame(context, `${server.url}?stage=1-2`);
  assert.equal(await run(page, 'scene'), 'Game\n');
  await run(page, 'wait 5');
  // The frames the scripted wait asked for are drawn, then the page sleeps.
  await page.waitForFunction(() => {
    const seen = window.framesAsked;
    return new Promise(resolve => setTimeout(() => resolve(window.framesAsked === seen), 500));
  });
  const before = await page.evaluate(() => window.framesAsked);
  await page.waitForTimeout(5000);
  assert.equal(await page.evaluate(() => window.framesAsked), before);
  await context.close();
});

test('the page fills phones from 320 x 568 to 430 x 932 and a desktop window, with nothing to scroll', async () => {
  for (const [width, height, dpr] of [[320, 568, 2], [360, 640, 3], [390, 844, 3], [430, 932, 3], [1280, 720, 1]]) {
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: dpr, hasTouch: true });
    const page = await openGame(context, server.url);
    const shown = await page.evaluate(() => {
      const canvas = document.getElementById('game');
      const box = canvas.getBoundingClientRect();
      const scroller = document.scrollingElement;
      return { box: [box.left, box.top, box.width, box.height], pixels: [canvas.width, canvas.height],
               scroll: [scroller.scrollWidth - innerWidth, scroller.scrollHeight - innerHeight] };
    });
    assert.deepEqual(shown.box, [0, 0, width, height], `${width} x ${height}`);
    assert.deepEqual(shown.pixels, [width * dpr, height * dpr], `${width} x ${height} at ${dpr}`);
    assert.deepEqual(shown.scroll, [0, 0], `${width} x ${height}`);
    // The Play button is where the letterboxed picture puts it, at every size.
    await touchButton(page, 'PlayButton');
    await waitForButton(page, 'LevelBackButton');
    await context.close();
  }
});

// The desktop's picture and buttons of a screen, at 540 x 960.
function desktopScreen(args, seconds) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'matchstick-web-'));
  const script = path.join(dir, 'look.txt');
  fs.writeFileSync(script, `wait ${seconds}\nbuttons\nshot ${path.join(dir, 'shot.png')}\n`);
  const out = execFileSync(desktopGame, ['--data-dir', path.join(dir, 'data'), '--seed', '7', '--script', script, ...args],
                           { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  return { buttons: parseButtons(out), png: fs.readFileSync(path.join(dir, 'shot.png')) };
}

// The share of pixels of one picture that no pixel of the other, in the same place or one pixel
// away, matches within 64 in every channel (the two renderers may place an edge a pixel apart),
// compared in the page.
function differingShare(page, pngA, pngB) {
  return page.evaluate(async ([a, b]) => {
    const pixels = async base64 => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + base64;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const ctx = canvas.getContext('2d');
      ctx.drawImage(image, 0, 0);
      return ctx.getImageData(0, 0, image.width, image.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return 1;
    const close = (i, j) => Math.max(Math.abs(x.data[i] - y.data[j]), Math.abs(x.data[i + 1] - y.data[j + 1]),
                                     Math.abs(x.data[i + 2] - y.data[j + 2])) <= 64;
    let differing = 0;
    for (let r = 0; r < x.height; ++r) {
      for (let c = 0; c < x.width; ++c) {
        const i = (r * x.width + c) * 4;
        let matched = false;
        for (let dr = -1; dr <= 1 && !matched; ++dr) {
          for (let dc = -1; dc <= 1 && !matched; ++dc) {
            const rr = r + dr, cc = c + dc;
            if (rr >= 0 && rr < x.height && cc >= 0 && cc < x.width) matched = close(i, (rr * x.width + cc) * 4);
          }
        }
        if (!matched) differing++;
      }
    }
    return differing / (x.width * x.height);
  }, [pngA.toString('base64'), pngB.toString('base64')]);
}

for (const [name, query, args] of [['the home screen', '', []], ['6-43', '&stage=6-43', ['--stage', '6-43']]]) {
  test(`${name} looks as on the desktop: same buttons, close pictures`, async t => {
    const desktop = desktopScreen(args, 8);
    const context = await browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 });
    const page = await openGame(context, `${server.url}?seed=7${query}`);
    // The desktop's thread makes the puzzle of the day during its wait; the page's worker answers
    // only between the page's tasks.
    if (!query) await waitForButton(page, 'DailyPuzzleButton');
    await run(page, 'wait 8');
    const web = await buttons(page);
    assert.deepEqual(web.map(b => b.name), desktop.buttons.map(b => b.name));
    web.forEach((b, i) => {
      assert.ok(Math.abs(b.x - desktop.buttons[i].x) <= 2 && Math.abs(b.y - desktop.buttons[i].y) <= 2,
                `${b.name} at ${b.x},${b.y}; on the desktop ${desktop.buttons[i].x},${desktop.buttons[i].y}`);
    });
    const shot = await page.locator('#game').screenshot();
    const share = await differingShare(page, shot, desktop.png);
    t.diagnostic(`${(share * 100).toFixed(2)}% of the pixels differ`);
    assert.ok(share < 0.03, `${(share * 100).toFixed(2)}% of the pixels differ`);
    await context.close();
  });
}
