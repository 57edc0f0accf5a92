// The service worker: keeps this version's files in a cache of its own,
// so that after one visit the game starts with no network. A new version
// installs beside the old one (each file checked with the host, so what
// the page has just downloaded is not downloaded again), takes over when
// the page asks (before a game runs) or once no page of the old version
// is open, and then deletes the old caches: a page is always served by
// one version.
'use strict';
const VERSION = '__VERSION__';
const CACHE = 'torvane-' + VERSION;
const FILES = __FILES__;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((f) => new Request(f, {cache: 'no-cache'})))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((n) => n.startsWith('torvane-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // Exact addresses only: a file of another version is never served.
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request)
    .then((hit) => hit || (request.mode === 'navigate' ? cache.match('./') : undefined))
    .then((hit) => hit || fetch(request))));
});
