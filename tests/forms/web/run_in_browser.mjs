// Runs a test program of the DOM back end in Debian's Chromium, headless, as a native test program
// runs: `node run_in_browser.mjs SITE_DIR PROGRAM.js [arguments...]` prints what the program
// prints and exits with its result, so that CTest lists and runs its cases as any other's (each
// case a page load of its own). The page has the site's style and faces; the program asks the
// runner, through functions the page is given, for real mouse and key input over the DevTools
// protocol, and waits for it to be dispatched.
import { mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join, resolve } from 'node:path';
import { serve } from '../../../web/static_server.mjs';
import { launchBrowser } from '../../web/support/browser.mjs';

const [siteDir, program, ...args] = process.argv.slice(2);
const name = basename(program, '.js');
const limitMs = Number(process.env.IKT_BROWSER_TEST_TIMEOUT_MS ?? 60000);

// A folder of its own for the page: the program and the site's style and faces, linked.
const root = mkdtempSync(join(tmpdir(), 'ikt-browser-test-'));
for (const [link, target] of [
  [`${name}.js`, resolve(program)],
  [`${name}.wasm`, join(dirname(resolve(program)), `${name}.wasm`)],
  ['site.css', join(siteDir, 'site.css')],
  ['fonts', join(siteDir, 'fonts')],
]) {
  symlinkSync(target, join(root, link));
}
// The program sees the IKT_ variables of the runner's environment, as a native one would.
const environment = Object.fromEntries(Object.entries(process.env).filter(([key]) => key.startsWith('IKT_')));
const json = (value) => JSON.stringify(value).replace(/</g, '\\u003c');
writeFileSync(
  join(root, 'index.html'),
  `<!DOCTYPE html>
<html lang="hu"><head><meta charset="utf-8"><title>${name}</title>
<link rel="icon" href="data:,"><link rel="stylesheet" href="site.css">
<script>var Module = { arguments: ${json(args)}, iktEnvironment: ${json(environment)} };</script>
<script src="${name}.js"></script></head>
<body><main id="kviz"></main></body></html>
`,
);

// Keys as the program names them: "Shift Tab" is Tab with Shift held.
async function press(keyboard, stroke) {
  const keys = stroke.split(' ');
  const key = keys.pop();
  for (const held of keys) await keyboard.down(held);
  await keyboard.press(key);
  for (const held of keys.reverse()) await keyboard.up(held);
}

let result = 1;
const { server, url } = await serve(root);
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 1000 });
  const finished = new Promise((done, failed) => {
    page.exposeFunction('iktDone', done);
    page.on('pageerror', (error) => failed(new Error(`uncaught in the page: ${error.message}`)));
    setTimeout(() => failed(new Error(`no result within ${limitMs} ms`)), limitMs).unref();
  });
  // "click X Y" in the page's pixels, or "key [Shift] NAME".
  await page.exposeFunction('iktInput', async (action) => {
    const [kind, ...rest] = action.split(' ');
    if (kind === 'click') await page.mouse.click(Number(rest[0]), Number(rest[1]));
    else await press(page.keyboard, rest.join(' '));
  });
  page.on('console', (message) => {
    const text = message.text();
    if (['error', 'warn'].includes(message.type())) process.stderr.write(`${text}\n`);
    else process.stdout.write(`${text}\n`);
  });
  await page.goto(url, { waitUntil: 'load' });
  result = await finished;
} catch (error) {
  process.stderr.write(`${error.message}\n`);
} finally {
  await browser.close();
  server.close();
  server.closeAllConnections();
  rmSync(root, { recursive: true, force: true });
}
process.exit(result);
