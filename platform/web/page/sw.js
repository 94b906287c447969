// Keeps every file of the game so it plays with no network. Each build has
// its own cache, filled whole before it is used; the caches of older builds
// are deleted once the new one has taken over.
const CACHE = 'matchstick-@BUILD@';
// Every file of the page, the Web Worker's and the icons (stage_page.cmake lists them).
const FILES = ['@FILES@'];

// A file under its build's name is that build's wherever it comes from, so
// it may come from the browser's HTTP cache, where the page's first load has
// just put it; the page's address is asked of the server again.
self.addEventListener('install', event => {
  const fresh = FILES.map(name => new Request(name, {cache: name.includes('?build=') ? 'default' : 'no-cache'}));
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k.startsWith('matchstick-') && k !== CACHE).map(k => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then(cache => cache.match(event.request, {ignoreSearch: true}))
    .then(hit => hit || fetch(event.request)));
});
