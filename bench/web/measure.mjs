// The web build's start-up and size: time from navigation to the notice painted, for the site
// and for a bare page with the same elements and faces (the floor), in turn, each in a fresh
// browser context (no cache, no service worker); and the site's files compressed with gzip -9.
// Usage: node bench/web/measure.mjs SITE_DIR [RUNS]
import { mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve } from '../../web/static_server.mjs';
import { launchBrowser } from '../../tests/web/support/browser.mjs';
import { loadFresh, median } from './fresh_load.mjs';

const siteDir = resolve(process.argv[2] ?? 'build/web/site');
const runs = Number(process.argv[3] ?? 15);

// The floor: the notice's own elements as the program made them (its caption, its memo with
// its three lines, its button, at their places, in their fonts and colours), copied from the
// site's page once it has opened them, and shown as soon as the faces are loaded.
const bare = mkdtempSync(join(tmpdir(), 'ikt-bench-'));
symlinkSync(join(siteDir, 'site.css'), join(bare, 'site.css'));
symlinkSync(join(siteDir, 'fonts'), join(bare, 'fonts'));
const writeFloor = (notice) =>
  writeFileSync(
    join(bare, 'index.html'),
    `<!DOCTYPE html><html lang="hu"><head><meta charset="utf-8"><title>Alap</title>
<link rel="icon" href="data:,"><link rel="stylesheet" href="site.css"></head><body><main id="kviz"></main>
<script>
document.fonts.load('700 13px Tahoma').then(() => document.fonts.load('400 11px Tahoma')).then(() => {
  const holder = document.createElement('div');
  holder.innerHTML = ${JSON.stringify(notice)};
  const dialog = holder.firstElementChild;
  document.body.append(dialog);
  dialog.showModal();
  // The program's notice opens with its memo focused.
  dialog.querySelector('textarea').focus();
});
</script></body></html>`,
  );
const noticeOf = (page) =>
  page.evaluate(() => {
    const dialog = document.querySelector('dialog[open]');
    const copy = dialog.cloneNode(true);
    copy.removeAttribute('open');
    // A memo's lines are its value, which the markup does not carry: they go in as its text.
    const memos = dialog.querySelectorAll('textarea');
    copy.querySelectorAll('textarea').forEach((memo, i) => (memo.textContent = memos[i].value));
    return copy.outerHTML;
  });

// Milliseconds from navigation to the first frame after a modal dialog is open.
const probe = () => {
  window.iktPainted = new Promise((done) => {
    const seen = () => {
      if (!document.querySelector('dialog[open]')) return false;
      requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now())));
      return true;
    };
    const watch = new MutationObserver(() => seen() && watch.disconnect());
    watch.observe(document, { childList: true, subtree: true, attributes: true });
  });
};

// Milliseconds to the notice painted; then(page) runs on the page before it is closed.
const once = (browser, url, then = () => {}) =>
  loadFresh(browser, url, probe, async (page) => {
    const ms = await page.evaluate(() => window.iktPainted);
    await then(page);
    return ms;
  });

const site = await serve(siteDir);
const floor = await serve(bare);
const browser = await launchBrowser();
const times = { site: [], floor: [] };
try {
  // The browser's own first start is not counted; the notice is taken from it for the floor.
  await once(browser, site.url, async (page) => writeFloor(await noticeOf(page)));
  await once(browser, floor.url);
  for (let i = 0; i < runs; ++i) {
    times.site.push(await once(browser, site.url));
    times.floor.push(await once(browser, floor.url));
  }
} finally {
  await browser.close();
  for (const { server } of [site, floor]) {
    server.close();
    server.closeAllConnections();
  }
  rmSync(bare, { recursive: true, force: true });
}

const filesOf = (folder) =>
  readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? filesOf(join(folder, entry.name)) : [join(folder, entry.name)],
  );
let raw = 0;
let compressed = 0;
for (const file of filesOf(siteDir)) {
  const bytes = readFileSync(file);
  raw += bytes.length;
  compressed += gzipSync(bytes, { level: 9 }).length;
}
const site_ms = median(times.site);
const floor_ms = median(times.floor);
console.log(`notice painted, median of ${runs} alternating runs: site ${site_ms.toFixed(1)} ms, ` +
  `bare page ${floor_ms.toFixed(1)} ms, ratio ${(site_ms / floor_ms).toFixed(2)} (target at most 1.10)`);
console.log(`site: ${(raw / 1024).toFixed(0)} kB, ${(compressed / 1024).toFixed(0)} kB compressed ` +
  `with gzip -9 (target under 400 kB)`);
