// What the web benches share: one load of a page in a fresh browser context (no cache, no
// service worker) with a probe run in it before anything else, and the median of a series.

// Loads url with probe in a context of its own and returns what read(page) gives, once the
// document is parsed; the context is closed after.
export async function loadFresh(browser, url, probe, read) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.evaluateOnNewDocument(probe);
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    return await read(page);
  } finally {
    await context.close();
  }
}

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
