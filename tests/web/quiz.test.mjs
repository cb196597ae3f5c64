// The quiz in the browser, end to end, as a learner uses it: real mouse clicks and key presses
// through the DevTools protocol, what is drawn read from the page, what a screen reader is told
// from the browser's own accessibility tree, and time from the browser's virtual clock.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { assertAccessible } from './support/accessibility.mjs';
import { launchBrowser, openPage } from './support/browser.mjs';
import { startServer } from './support/site.mjs';

const LIME = 'rgb(0, 255, 0)';
const RED = 'rgb(255, 0, 0)';
const WHITE = 'rgb(255, 255, 255)';
const ANSWERS = ['AvalaszM', 'BvalaszM', 'CvalaszM', 'DvalaszM'];
const TOPICS = [1, 2, 3, 4, 5, 6, 9].map((n) => `RadioButton${n}`);

// The main window's table of controls, from its source: name, on the panel, left, top, width,
// height.
const layoutSource = readFileSync(new URL('../../ui/main_window_layout.cpp', import.meta.url), 'utf8');
const layout = [...layoutSource.matchAll(/\{&F::\w+, "(\w+)", (true|false), (\d+), (\d+), (\d+), (\d+),/g)].map(
  ([, name, onPanel, ...rect]) => ({ name, onPanel: onPanel === 'true', rect: rect.map(Number) }),
);

// Whether each answer of the bank's first question is a right one, as the bank exports it.
function firstQuestionFlags() {
  const exporter = process.env.IKT_BANK_EXPORT;
  const line = execFileSync(process.execPath, ['--no-experimental-fetch', exporter], { encoding: 'utf8' })
    .split('\n')[0]
    .split('\t');
  return line.slice(7, 11).map((flag) => flag === 'True');
}

let site;
let browser;
before(async () => {
  site = await startServer();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await site?.stop();
});

// A control of the main window, or of the notice while it is up.
const control = (name) => `.ikt-stage > .ikt-form:not([hidden]) [data-name="${name}"]`;
const notice = (name) => `dialog[open] [data-name="${name}"]`;

async function openQuiz(viewport = { width: 1000, height: 700 }) {
  const { page, faults } = await openPage(browser);
  await page.setViewport(viewport);
  await page.goto(site.url, { waitUntil: 'load' });
  await page.waitForSelector('dialog[open] [data-name=Memo1]');
  return { page, faults };
}

// The centre of an element, in the page's pixels.
async function centreOf(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

// A left click at the centre of a control, through the browser's input.
async function click(page, name, where = control) {
  await page.mouse.click(...(await centreOf(page, where(name))));
}

// Waits until the program has taken every event queued so far.
const settled = (page) =>
  page.waitForFunction(() => new Promise((done) => setTimeout(() => done(true), 0)));

async function dismissNotice(page) {
  await click(page, 'Button1', notice);
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  await page.waitForSelector(`${control('KerdesM')}:focus`);
}

const look = (page, name, read) => page.$eval(control(name), read);
const checked = (page, name) => look(page, name, (label) => label.querySelector('input').checked);
const focusedName = (page) =>
  page.evaluate(() => document.activeElement?.closest('[data-name]')?.dataset.name ?? '');

function findAll(node, test, found = []) {
  if (test(node)) found.push(node);
  for (const child of node.children ?? []) findAll(child, test, found);
  return found;
}

test('the notice comes first, alone and modal; OK brings up the main window', async () => {
  const { page, faults } = await openQuiz();
  const tree = await page.accessibility.snapshot();
  assert.deepEqual(
    tree.children.map((node) => [node.role, node.name, node.modal]),
    [['dialog', 'Készítette: az ikt-kviz fejlesztőcsapata', true]],
  );
  assert.equal(await page.$$eval('.ikt-stage .ikt-form:not([hidden])', (forms) => forms.length), 0);
  await assertAccessible(page);
  // Escape is the close box's: it closes the notice too, as its OK does.
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  assert.equal(await page.$$eval('.ikt-stage .ikt-form:not([hidden])', (forms) => forms.length), 1);
  assert.deepEqual(faults, []);
  await page.close();
});

test('each control stands at its rectangle of the layout', async () => {
  const { page } = await openQuiz();
  await dismissNotice(page);
  assert.ok(layout.length > 30, 'the layout table was not read');
  for (const { name, rect } of layout) {
    const seen = await look(page, name, (element) =>
      element.style.display === 'none'
        ? null
        : [element.offsetLeft, element.offsetTop, element.offsetWidth, element.offsetHeight],
    );
    if (seen === null) continue;
    // A label's width is its text's.
    const expected = name.startsWith('Label') ? [rect[0], rect[1], seen[2], rect[3]] : rect;
    assert.deepEqual(seen, expected, name);
  }
  await page.close();
});

test('an evaluation colours the answers by the bank: lime where the tick is right, red where not', async () => {
  const flags = firstQuestionFlags();
  const { page } = await openQuiz();
  await dismissNotice(page);
  await click(page, 'Button4');
  await page.waitForFunction((memo) => document.querySelector(memo).value.trim() !== '', {}, control('KerdesM'));
  await click(page, 'CheckA');
  await click(page, 'Button1');
  await page.waitForFunction((button) => document.querySelector(button).style.display === 'none', {}, control('Button1'));
  const ticks = [true, false, false, false];
  for (const [column, name] of ANSWERS.entries()) {
    const colour = await look(page, name, (memo) => getComputedStyle(memo).backgroundColor);
    assert.equal(colour, ticks[column] === flags[column] ? LIME : RED, name);
  }
  assert.equal(await look(page, 'KerdesM', (memo) => getComputedStyle(memo).backgroundColor), WHITE);
  await assertAccessible(page);
  await page.close();
});

test('on a small touch screen the windows are scaled whole to fit, and taps work them', async () => {
  const { page, faults } = await openQuiz({ width: 600, height: 400, hasTouch: true, isMobile: true });
  // The whole window inside the screen, at its designed proportions.
  const fits = async (selector, width, height) => {
    const box = await (await page.$(selector)).boundingBox();
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= 600 && box.y + box.height <= 400,
      `${selector} at ${JSON.stringify(box)}`);
    assert.ok(Math.abs(box.width / box.height - width / height) < 0.02, `${selector} keeps its shape`);
    return box;
  };
  const tap = async (where) => page.touchscreen.tap(...(await centreOf(page, where)));
  await fits('dialog[open] .ikt-client', 440, 144);
  await tap(notice('Button1'));
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  const main = await fits('.ikt-stage > .ikt-form:not([hidden]) .ikt-client', 853, 541);
  assert.ok(main.width < 853, 'the main window was not scaled down');
  await tap(control('Button4'));
  await page.waitForFunction((memo) => document.querySelector(memo).value.trim() !== '', {}, control('KerdesM'));
  await tap(control('CheckB'));
  await settled(page);
  assert.equal(await checked(page, 'CheckB'), true);
  assert.equal(await look(page, 'Label4', (label) => label.textContent), '1');
  assert.deepEqual(faults, []);
  await page.close();
});

// How many pixels of an element are dark, as the browser draws it.
async function ink(page, selector) {
  const png = await (await page.$(selector)).screenshot({ encoding: 'base64' });
  return page.evaluate(async (data) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let dark = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      dark += 0.299 * pixels[i] + 0.587 * pixels[i + 1] + 0.114 * pixels[i + 2] < 128 ? 1 : 0;
    }
    return dark;
  }, png);
}

test('bold captions are visibly bolder than the same text in the regular face', async () => {
  const { page } = await openQuiz();
  await dismissNotice(page);
  for (const name of ['Label7', 'Label8', 'Button4']) {
    // The same element as the regular face draws it, beside it in the same window.
    await page.$eval(control(name), (element) => {
      const regular = element.cloneNode(true);
      regular.removeAttribute('data-name');
      regular.id = 'regular';
      regular.style.fontWeight = '400';
      regular.style.textShadow = 'none';
      regular.style.top = '300px';
      element.after(regular);
    });
    const bold = await ink(page, control(name));
    const regular = await ink(page, '#regular');
    assert.ok(bold >= (regular * 13) / 10, `${name}: ${bold} dark pixels bold, ${regular} regular`);
    await page.$eval('#regular', (element) => element.remove());
  }
  await page.close();
});

test('the two radio groups are each exclusive and independent of each other', async () => {
  const { page } = await openQuiz();
  await dismissNotice(page);
  const state = async () =>
    Object.fromEntries(
      await Promise.all(
        [...TOPICS, 'RadioButton7', 'RadioButton8'].map(async (name) => [name, await checked(page, name)]),
      ),
    );
  await click(page, 'RadioButton4');
  await settled(page);
  let now = await state();
  assert.deepEqual(TOPICS.filter((name) => now[name]), ['RadioButton4']);
  assert.ok(now.RadioButton8 && !now.RadioButton7, 'the order group was touched');
  await click(page, 'RadioButton7');
  await settled(page);
  now = await state();
  assert.deepEqual(TOPICS.filter((name) => now[name]), ['RadioButton4'], 'the topic group was touched');
  assert.ok(now.RadioButton7 && !now.RadioButton8);
  await page.close();
});

test('Tab, Shift+Tab, the arrows, Space and Enter work the window', async () => {
  const { page } = await openQuiz();
  await dismissNotice(page);
  assert.equal(await focusedName(page), 'KerdesM');
  await page.keyboard.press('Tab');
  await settled(page);
  assert.equal(await focusedName(page), 'AvalaszM');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  await settled(page);
  assert.equal(await focusedName(page), 'KerdesM');
  // Only the checked radio button of a group is a tab stop, and "mind" comes late in the tab
  // order: from the last answer Tab goes past the topics.
  for (let i = 0; i < 5; ++i) await page.keyboard.press('Tab');
  await settled(page);
  assert.equal(await focusedName(page), 'CheckA');
  await click(page, 'RadioButton1');
  await settled(page);
  await page.keyboard.press('ArrowUp');
  await settled(page);
  assert.equal(await focusedName(page), 'RadioButton9', 'the arrow goes round within the group');
  assert.ok((await checked(page, 'RadioButton9')) && !(await checked(page, 'RadioButton1')));
  await page.keyboard.press('ArrowDown');
  await settled(page);
  assert.equal(await focusedName(page), 'RadioButton1');
  assert.ok(await checked(page, 'RadioButton1'));
  assert.ok(await checked(page, 'RadioButton8'), 'the arrows reached the order group');
  await page.keyboard.press('Tab');
  await settled(page);
  assert.equal(await focusedName(page), 'CheckA');
  await page.keyboard.press('Space');
  await settled(page);
  assert.ok(await checked(page, 'CheckA'), 'Space did not tick the box');
  await page.keyboard.press('Enter');
  await settled(page);
  assert.ok(await checked(page, 'CheckA'), 'Enter worked the tick box');
  // On to START, which Enter presses: the first question comes up.
  for (let i = 0; i < 8 && (await focusedName(page)) !== 'Button4'; ++i) {
    await page.keyboard.press('Tab');
    await settled(page);
  }
  assert.equal(await focusedName(page), 'Button4');
  await page.keyboard.press('Enter');
  await page.waitForFunction((memo) => document.querySelector(memo).value.trim() !== '', {}, control('KerdesM'));
  await page.close();
});

test('keys typed faster than the program takes them work in order, each where the focus is by then', async () => {
  const { page } = await openQuiz();
  // The notice: Tab to its OK, Space presses it.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'), { timeout: 5000 });
  await page.waitForSelector(`${control('KerdesM')}:focus`);
  // The main window: nine Tabs to START, Space; three Shift+Tabs back to "Értékel", Space.
  for (let i = 0; i < 9; ++i) await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  await page.keyboard.down('Shift');
  for (let i = 0; i < 3; ++i) await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  await page.keyboard.press('Space');
  await page.waitForFunction((button) => document.querySelector(button).style.display === 'none', { timeout: 5000 },
    control('Button1'));
  assert.equal(await look(page, 'Button4', (button) => button.textContent), 'Nulláz');
  assert.equal(await look(page, 'Label4', (label) => label.textContent), '1');
  await page.close();
});

test('the accessibility tree names the groups, the controls and their states', async () => {
  const { page } = await openQuiz();
  await dismissNotice(page);
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const groups = findAll(tree, (node) => node.role === 'radiogroup');
  assert.deepEqual(
    groups.map((group) => [group.name, findAll(group, (node) => node.role === 'radio').length]),
    [
      ['Témakör', 7],
      ['Sorrend', 2],
    ],
  );
  const radios = findAll(groups[0], (node) => node.role === 'radio');
  assert.deepEqual(
    radios.filter((node) => node.checked).map((node) => node.name),
    ['mind'],
  );
  const textboxes = findAll(tree, (node) => node.role === 'textbox');
  assert.equal(textboxes.length, 5);
  assert.ok(textboxes.every((node) => node.name && node.readonly), JSON.stringify(textboxes));
  const boxes = findAll(tree, (node) => node.role === 'checkbox');
  assert.equal(boxes.length, 4);
  assert.ok(boxes.every((node) => node.name && node.checked === false));
  const buttons = Object.fromEntries(findAll(tree, (node) => node.role === 'button').map((node) => [node.name, node]));
  assert.ok(buttons.START && !buttons.START.disabled);
  assert.equal(buttons.Vissza.disabled, true);
  await assertAccessible(page);
  await page.close();
});

// The browser's virtual time: timers fire and the clock reads as if `ms` had passed. Time stands
// still between the steps, so the program's events are run by a short step after each input.
async function advance(page, ms) {
  const cdp = await page.createCDPSession();
  const expired = new Promise((done) => cdp.once('Emulation.virtualTimeBudgetExpired', done));
  await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'advance', budget: ms });
  await expired;
  await cdp.detach();
}

test('the notice comes back every ten minutes and the clock stops at 45 minutes', async () => {
  const { page } = await openQuiz();
  await dismissNotice(page);
  await click(page, 'Button4');
  await settled(page);
  const text = (name) => look(page, name, (label) => label.textContent);
  await advance(page, 9 * 60_000 + 30_000);
  assert.equal(await page.$('dialog[open]'), null, 'the notice came back early');
  assert.equal(await text('Label10'), '9');
  await advance(page, 60_000);
  assert.ok(await page.$(notice('Memo1')), 'the notice did not come back');
  await click(page, 'Button1', notice);
  await advance(page, 100);
  assert.equal(await page.$('dialog[open]'), null, 'OK did not close the notice');
  for (let minute = 11; minute <= 46; minute += 5) {
    await advance(page, 5 * 60_000);
    if (await page.$('dialog[open]')) {
      await click(page, 'Button1', notice);
      await advance(page, 100);
    }
  }
  const caption = await look(page, 'Label8', (label) => [label.textContent, getComputedStyle(label).backgroundColor]);
  assert.match(caption[0], /Letelt/);
  assert.equal(caption[1], RED);
  const stopped = [await text('Label10'), await text('Label6')];
  await advance(page, 120_000);
  assert.deepEqual([await text('Label10'), await text('Label6')], stopped, 'the clock went on');
  await page.close();
});
