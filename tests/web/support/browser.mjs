// Debian's Chromium, headless, driven over the DevTools protocol by puppeteer-core, which brings
// no browser of its own. As root Chromium runs only without its sandbox.
import { npmPackage } from './packages.mjs';

export const chromium = process.env.IKT_CHROMIUM ?? '/usr/bin/chromium';

export async function launchBrowser() {
  const { default: puppeteer } = await npmPackage('puppeteer-core');
  const root = process.getuid?.() === 0;
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: root ? ['--no-sandbox'] : [],
  });
}

// A new page that keeps, as lines of text, everything that would show as a fault in its
// console: errors and warnings logged, uncaught exceptions, failed requests, error responses.
export async function openPage(browser) {
  const page = await browser.newPage();
  const faults = [];
  page.on('console', (message) => {
    if (['error', 'warn'].includes(message.type())) {
      faults.push(`console.${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => faults.push(`uncaught: ${error.message}`));
  page.on('requestfailed', (request) =>
    faults.push(`request failed: ${request.url()} (${request.failure()?.errorText})`),
  );
  page.on('response', (response) => {
    if (response.status() >= 400) faults.push(`${response.status()}: ${response.url()}`);
  });
  return { page, faults };
}

// Resolves once the page's service worker is activated: it has stored every file by then.
export function serviceWorkerActivated(page) {
  return page.evaluate(async () => {
    const worker = (await navigator.serviceWorker.ready).active;
    if (worker.state !== 'activated') {
      await new Promise((done) =>
        worker.addEventListener('statechange', () => worker.state === 'activated' && done()),
      );
    }
    return worker.scriptURL;
  });
}

// The SHA-256 of each file as the page fetches it, by address: what the page gets, from the
// service worker or the network.
export function digestsFetched(page, files) {
  return page.evaluate(async (names) => {
    const hex = (buffer) =>
      [...new Uint8Array(buffer)].map((byte) => byte.toString(16).padStart(2, '0')).join('');
    const digests = {};
    for (const name of names) {
      const response = await fetch(name).catch((error) => error);
      if (response instanceof Error) digests[name] = `not fetched: ${response.message}`;
      else if (!response.ok) digests[name] = `HTTP ${response.status}`;
      else digests[name] = hex(await crypto.subtle.digest('SHA-256', await response.arrayBuffer()));
    }
    return digests;
  }, files);
}
