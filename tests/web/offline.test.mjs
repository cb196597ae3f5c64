// The site after its first visit: with the server gone, a reload gets every file from the service
// worker's cache; a changed site is a new cache, which replaces the old one at the next load.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';
import { digestsFetched, launchBrowser, openPage, serviceWorkerActivated } from './support/browser.mjs';
import { digestOf, filesOf, siteDir, startServer } from './support/site.mjs';

const sourceDir = fileURLToPath(new URL('../../', import.meta.url));

// Every file but the worker itself, which the browser keeps apart from the caches.
function cachedFiles(root) {
  return filesOf(root).filter((file) => file !== 'service-worker.js');
}

function digestsOnDisk(root) {
  return Object.fromEntries(cachedFiles(root).map((file) => [file, digestOf(root, file)]));
}

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());

test('after the first visit, a reload with the server gone gets every file from the cache', async () => {
  const site = await startServer();
  const { page, faults } = await openPage(browser);
  try {
    await page.goto(site.url, { waitUntil: 'load' });
    await serviceWorkerActivated(page);
    await site.stop();

    const responses = [];
    page.on('response', (response) => responses.push(response));
    await page.reload({ waitUntil: 'load' });
    assert.ok(responses.length > 0);
    for (const response of responses) {
      assert.equal(response.status(), 200, response.url());
      assert.ok(response.fromServiceWorker(), `${response.url()} came from the network`);
    }
    assert.match(await page.title(), /IKT/);
    assert.deepEqual(await digestsFetched(page, cachedFiles(siteDir)), digestsOnDisk(siteDir));
    assert.deepEqual(faults, []);
  } finally {
    await page.close();
    await site.stop();
  }
});

test('a changed site replaces the cache of the earlier one at the next load', async () => {
  // A copy of the site, its worker written anew after a change as the build writes it.
  const root = join(mkdtempSync(join(tmpdir(), 'ikt-site-')), 'site');
  cpSync(siteDir, root, { recursive: true });
  const writeWorker = () =>
    execFileSync(process.env.IKT_CMAKE ?? 'cmake', [
      `-DSITE_DIR=${root}`,
      `-DSERVICE_WORKER_TEMPLATE=${join(sourceDir, 'web/site/service-worker.js.in')}`,
      '-DVERSION=0.0.0',
      '-P',
      join(sourceDir, 'web/write_service_worker.cmake'),
    ]);
  writeWorker();
  const site = await startServer(root);
  const { page, faults } = await openPage(browser);
  const cacheNames = () => page.evaluate(() => caches.keys());
  try {
    await page.goto(site.url, { waitUntil: 'load' });
    await serviceWorkerActivated(page);
    const [first] = await cacheNames();
    assert.match(first, /^ikt-kviz-0\.0\.0-[0-9a-f]{16}$/);

    appendFileSync(join(root, 'site.css'), '\n/* changed */\n');
    writeWorker();
    await page.reload({ waitUntil: 'load' });
    // The new worker installs, takes over and drops the old cache, in its own time.
    await page.waitForFunction(
      async (old) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] !== old && navigator.serviceWorker.controller;
      },
      { polling: 50, timeout: 20000 },
      first,
    );
    const [second] = await cacheNames();
    assert.match(second, /^ikt-kviz-0\.0\.0-[0-9a-f]{16}$/);

    await site.stop();
    await page.reload({ waitUntil: 'load' });
    assert.deepEqual(await digestsFetched(page, cachedFiles(root)), digestsOnDisk(root));
    assert.deepEqual(faults, []);
  } finally {
    await page.close();
    await site.stop();
    rmSync(join(root, '..'), { recursive: true, force: true });
  }
});
