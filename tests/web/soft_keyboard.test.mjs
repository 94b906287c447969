// Typing on a phone: a field of the game that opens gives the page's hidden text box the focus
// within the tap, so the phone's keyboard comes up; what is typed there reaches the field, and
// the box lets the focus go once the field closes.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { openGame, phone, root, run, servedInChromium, stagetool, touchButton, waitInPage } from './harness.mjs';

const held = servedInChromium({ before, after });

const focusedId = page => page.evaluate(() => document.activeElement && document.activeElement.id);

test('a code typed on the phone keyboard opens its puzzle; the keyboard goes with the field', async () => {
  const code = execFileSync(stagetool, ['code', path.join(root, 'resources/stages/2_35')], { encoding: 'utf8' }).trim();
  const context = await held.browser.newContext(phone);
  const page = await openGame(context, held.server.url);
  assert.equal(page.state, 'playing');
  assert.notEqual(await focusedId(page), 'typing', 'the home screen wants no keyboard');
  // What has the focus when the tap's own event is over: a phone shows its keyboard for a focus
  // given within the tap only.
  await page.evaluate(() => {
    window.focusAfterTouch = [];
    addEventListener('touchend', () => window.focusAfterTouch.push(document.activeElement.id));
  });

  await touchButton(page, 'PlayCodeButton');
  assert.equal(await focusedId(page), 'typing');
  assert.deepEqual(await page.evaluate(() => window.focusAfterTouch), ['typing']);
  assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.offsetTop, document.body.scrollTop]),
                   [0, 0, 0, 0], 'focusing the box scrolls nothing');
  if (process.env.MATCHSTICK_SHOTS) await page.screenshot({ path: path.join(process.env.MATCHSTICK_SHOTS, 'soft-keyboard-field.png') });

  // A phone keyboard's text arrives as input events on the box, a desktop's as key events; a
  // character that came both ways would spoil the code.
  await page.keyboard.insertText(code.slice(0, -1));
  await page.keyboard.type(code.slice(-1) + 'Q');
  await page.keyboard.press('Backspace');
  assert.equal(await page.evaluate(() => document.getElementById('typing').value), '', 'the box keeps nothing');
  await page.keyboard.press('Enter');
  await waitInPage(page, () => window.matchstick.run('scene') === 'Game\n');
  assert.notEqual(await focusedId(page), 'typing', 'the field closed with the puzzle opening');
  assert.equal(await page.evaluate(() => scrollY), 0);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('cancelling the code dialog puts the keyboard away', async () => {
  const context = await held.browser.newContext(phone);
  const page = await openGame(context, held.server.url);
  await touchButton(page, 'PlayCodeButton');
  assert.equal(await focusedId(page), 'typing');
  await run(page, 'wait 0.5');  // the dialog has come in
  await touchButton(page, 'PlayCodeCancel');
  await waitInPage(page, () => document.activeElement.id !== 'typing');
  await touchButton(page, 'MakeButton');
  await waitInPage(page, () => document.activeElement.id === 'typing');  // the maker's equation field
  assert.deepEqual(page.errors, []);
  await context.close();
});
