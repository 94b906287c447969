// Keeps every file of the game so it plays with no network. Each build has
// its own cache, filled whole before it is used; the caches of older builds
// are deleted once the new one has taken over.
const CACHE = 'matchstick-@BUILD@';
// Every file of the page, the Web Worker's and the icons (stage_page.cmake lists them).
const FILES = ['@FILES@'];

// Every file from the server itself, not the browser's HTTP cache, which may
// still hold the older build's copy of a file.
self.addEventListener('install', event => {
  const fresh = FILES.map(name => new Request(name, {cache: 'reload'}));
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
