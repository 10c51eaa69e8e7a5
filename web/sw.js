// The offline copy of the site. Each build names its files with its version (a hash of the
// built files, filled in by web/build.sh), so a new build is a new cache: the page itself is
// asked from the network first and the rest comes from the cache of the version it names.
'use strict';

const kVersion = '@VERSION@';
const kCache = `conic-${kVersion}`;
const kFiles = [@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('conic-') && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The page from the network while there is one, so the next visit after a new build gets
    // it; from the cache without.
    event.respondWith(fetch(request)
      .catch(() => caches.match('./', { cacheName: kCache })
        .then((cached) => cached || caches.match('./'))));
    return;
  }
  // A font the offline copy does not hold yet is kept once it has been fetched.
  event.respondWith(caches.match(request, { cacheName: kCache })
    .then((cached) => cached || fetch(request).then((response) => {
      if (response.ok && /\/fonts\/[^/]+\.woff2$/.test(new URL(request.url).pathname)) {
        const copy = response.clone();
        caches.open(kCache).then((cache) => cache.put(request, copy));
      }
      return response;
    })));
});
