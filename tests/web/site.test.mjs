// The site as built: every file served with its type, the page loading without a fault in
// Hungarian with both faces, and the page as axe-core's WCAG AA checks see it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { assertAccessible, checkAccessibility } from './support/accessibility.mjs';
import { launchBrowser, openPage, serviceWorkerActivated } from './support/browser.mjs';
import { digestOf, filesOf, siteDir, startServer } from './support/site.mjs';

// The type each kind of file of the site must come with; a file of another kind fails the test
// until it is added here and to the server.
const expectedTypes = {
  html: 'text/html; charset=utf-8',
  js: 'text/javascript; charset=utf-8',
  css: 'text/css; charset=utf-8',
  wasm: 'application/wasm',
  woff2: 'font/woff2',
  svg: 'image/svg+xml',
  png: 'image/png',
  txt: 'text/plain; charset=utf-8',
};

let site, browser;
before(async () => {
  site = await startServer();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await site?.stop();
});

test('every file of the site is served whole with its type', async () => {
  const { createHash } = await import('node:crypto');
  for (const file of filesOf()) {
    const kind = file.split('.').pop();
    assert.ok(kind in expectedTypes, `no type is expected for ${file}`);
    const response = await fetch(new URL(file, site.url));
    assert.equal(response.status, 200, file);
    assert.equal(response.headers.get('content-type'), expectedTypes[kind], file);
    const body = Buffer.from(await response.arrayBuffer());
    assert.equal(createHash('sha256').update(body).digest('hex'), digestOf(siteDir, file), file);
  }
});

test('the page loads without a fault, in Hungarian, with both Tahoma faces', async () => {
  const { page, faults } = await openPage(browser);
  await page.goto(site.url, { waitUntil: 'load' });
  // Both faces are asked for and come from the site: the bold one is used only later, by the
  // captions.
  const faces = await page.evaluate(async () => {
    await Promise.all([document.fonts.load('13px Tahoma'), document.fonts.load('bold 13px Tahoma')]);
    const named = (face) => `${face.family.replaceAll('"', '')} ${face.weight} ${face.status}`;
    return [...document.fonts].map(named).sort();
  });
  assert.deepEqual(faces, ['Tahoma 400 loaded', 'Tahoma 700 loaded']);
  await serviceWorkerActivated(page);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'hu');
  assert.equal(await page.title(), 'ZELK IKT alapismeretek');
  // The loading text is gone once the program runs: its first window is up.
  await page.waitForSelector('dialog[open] [data-name=Memo1]');
  assert.equal(await page.$('#betoltes'), null);
  assert.deepEqual(faults, []);
  await page.close();
});

test('the page has no WCAG AA violation that axe-core finds', async () => {
  const { page } = await openPage(browser);
  await page.goto(site.url, { waitUntil: 'load' });
  await assertAccessible(page);
  await page.close();
});

test('the accessibility check names a violation in its element', async () => {
  // The check itself, on a page with an unnamed button and an image with no text.
  const { page } = await openPage(browser);
  await page.setContent('<html lang="hu"><title>hiba</title><main><button id="b"></button>' +
    '<img id="i" src="data:image/gif;base64,R0lGODlhAQABAAAAACw="></main></html>');
  const { violations } = await checkAccessibility(page);
  const found = violations.map((rule) => `${rule.id} ${rule.targets.join(' ')}`).sort();
  assert.deepEqual(found, ['button-name #b', 'image-alt #i']);
  await assert.rejects(assertAccessible(page), /button-name \(critical\)/);
  await page.close();
});
