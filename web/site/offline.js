// After the first visit the site works offline: the service worker keeps every file of it. Storing
// them is a second download of the whole site, so the worker is registered only once the program's
// first window has been painted (the form layer's `ikt-window-shown`), not while it starts.
if ('serviceWorker' in navigator) {
  addEventListener(
    'ikt-window-shown',
    () => requestAnimationFrame(() => setTimeout(() => navigator.serviceWorker.register('service-worker.js'))),
    { once: true },
  );
}
