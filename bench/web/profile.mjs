// Where the web build's start-up goes: one load after another in a fresh browser context, each
// with the times (ms from navigation) of the page's own steps as the browser saw them: each file's
// request and its last byte, the module's compile and instantiation, main, the faces, the first
// and last element made, the notice shown and painted. Medians of RUNS loads.
// Usage: node bench/web/profile.mjs [SITE_DIR] [RUNS]
import { resolve } from 'node:path';
import { serve } from '../../web/static_server.mjs';
import { launchBrowser } from '../../tests/web/support/browser.mjs';
import { loadFresh, median } from './fresh_load.mjs';

const siteDir = resolve(process.argv[2] ?? 'build/web/site');
const runs = Number(process.argv[3] ?? 15);

// In the page before anything else: wrappers that note when each step starts and ends.
const probe = () => {
  const steps = {};
  window.iktSteps = steps;
  const note = (name) => {
    if (!(name in steps)) steps[name] = performance.now();
  };
  const wrap = (holder, method, name) => {
    const original = holder[method];
    if (!original) return;
    holder[method] = function (...args) {
      note(`${name} start`);
      const result = original.apply(this, args);
      if (result && result.then) result.then(() => note(`${name} end`));
      else note(`${name} end`);
      return result;
    };
  };
  wrap(WebAssembly, 'instantiateStreaming', 'wasm streaming compile+instantiate');
  wrap(WebAssembly, 'instantiate', 'wasm compile+instantiate');
  wrap(WebAssembly, 'compileStreaming', 'wasm streaming compile');
  let dom;
  Object.defineProperty(window, 'IktDom', {
    configurable: true,
    get: () => dom,
    set(value) {
      if (dom === value) return;
      dom = value;
      note('dom.js run');
      wrap(dom, 'loadFonts', 'faces');
      wrap(dom, 'show', 'show');
      const make = dom.make;
      dom.make = function (...args) {
        note('first element made');
        steps['last element made'] = performance.now();
        return make.apply(this, args);
      };
    },
  });
  window.Module = {
    preRun: [() => note('runtime ready (preRun)')],
    onRuntimeInitialized: () => note('main called'),
  };
  window.iktPainted = new Promise((done) => {
    const seen = () => {
      if (!document.querySelector('dialog[open]')) return false;
      note('dialog open');
      requestAnimationFrame(() =>
        requestAnimationFrame(() => {
          note('painted');
          done(performance.now());
        }),
      );
      return true;
    };
    const watch = new MutationObserver(() => seen() && watch.disconnect());
    watch.observe(document, { childList: true, subtree: true, attributes: true });
  });
};

// The times of the page's steps in one load.
const once = (browser, url) =>
  loadFresh(browser, url, probe, async (page) => {
    await page.evaluate(() => window.iktPainted);
    return page.evaluate(() => {
      const all = Object.assign({}, window.iktSteps);
      const [navigation] = performance.getEntriesByType('navigation');
      all['page: last byte'] = navigation.responseEnd;
      all['page: DOMContentLoaded'] = navigation.domContentLoadedEventStart;
      for (const entry of performance.getEntriesByType('resource')) {
        const name = entry.name.split('/').pop();
        all[`${name}: requested`] = entry.startTime;
        all[`${name}: last byte`] = entry.responseEnd;
      }
      return all;
    });
  });

const site = await serve(siteDir);
const browser = await launchBrowser();
const all = [];
try {
  await once(browser, site.url); // the browser's own first start is not counted
  for (let i = 0; i < runs; ++i) all.push(await once(browser, site.url));
} finally {
  await browser.close();
  site.server.close();
  site.server.closeAllConnections();
}
const names = [...new Set(all.flatMap((steps) => Object.keys(steps)))];
const rows = names
  .map((name) => [name, median(all.filter((steps) => name in steps).map((steps) => steps[name]))])
  .sort((a, b) => a[1] - b[1]);
console.log(`median of ${runs} loads, ms from navigation:`);
for (const [name, ms] of rows) console.log(`${ms.toFixed(1).padStart(8)}  ${name}`);
