// The browser's part of scripts/screenshots: the same learner session as on the desktop, by the
// same keys and clicks at the same designed pixels, in headless Chromium on the site served from
// this machine; each picture is the form's client area alone, at one device pixel per pixel.
//
//     node scripts/screenshots-web.mjs SITE_DIR OUT_DIR
//
// writes notice.png, question.png and evaluated.png into OUT_DIR.
import { launchBrowser } from '../tests/web/support/browser.mjs';
import { serve } from '../web/static_server.mjs';

const [siteDir, outDir] = process.argv.slice(2);
if (!siteDir || !outDir) {
  console.error('usage: node scripts/screenshots-web.mjs SITE_DIR OUT_DIR');
  process.exit(2);
}

// The main window's controls the session works, at the centres of their rectangles in
// ui/main_window_layout.cpp, in its client area.
const START = [765, 129];
const TICK_A = [29, 148];
const TICK_C = [27, 310];
const EVALUATE = [802, 515];

const mainClient = '.ikt-stage > .ikt-form:not([hidden]) > .ikt-client';
const noticeClient = 'dialog[open] .ikt-client';

const { server, url } = await serve(siteDir);
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.error(`page: ${error.message}`));
  await page.setViewport({ width: 1280, height: 1024, deviceScaleFactor: 1 });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector('dialog[open] [data-name=Memo1]:focus');
  await page.evaluate(() => document.fonts.ready);

  const client = await page.$(noticeClient);
  await client.screenshot({ path: `${outDir}/notice.png` });
  // Tab is queued for the program, which moves the focus; Space is the browser's own and goes to
  // whatever has the focus when it comes, so it waits for the move.
  await page.keyboard.press('Tab');
  await page.waitForSelector('dialog[open] [data-name=Button1]:focus');
  await page.keyboard.press('Space');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));

  const main = await page.waitForSelector(mainClient);
  const origin = await main.boundingBox();
  const click = async ([x, y]) => {
    await page.mouse.click(origin.x + x, origin.y + y);
    // Off the window, so that no hover shows in the picture.
    await page.mouse.move(1270, 1010);
  };
  await click(START);
  await page.waitForFunction(
    (memo) => document.querySelector(memo).value.trim() !== '',
    {},
    `${mainClient} [data-name=KerdesM]`,
  );
  await main.screenshot({ path: `${outDir}/question.png` });

  await click(TICK_A);
  await page.waitForSelector(`${mainClient} [data-name=CheckA] input:checked`);
  await click(TICK_C);
  await page.waitForSelector(`${mainClient} [data-name=CheckC] input:checked`);
  await click(EVALUATE);
  await page.waitForFunction(
    (button) => document.querySelector(button).style.display === 'none',
    {},
    `${mainClient} [data-name=Button1]`,
  );
  await main.screenshot({ path: `${outDir}/evaluated.png` });
} finally {
  await browser.close();
  server.close();
  server.closeAllConnections();
}
