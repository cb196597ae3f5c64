// After the first visit the site works offline: the service worker keeps every file of it.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service-worker.js');
}
