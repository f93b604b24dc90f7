// Keeps the game's files after the first visit, so the game starts with no network. The cache's
// name changes with every build (the packaging puts the build's fingerprint in), which makes the
// browser install the new worker, fetch the new files and drop the old cache.
const CACHE = "turf-tycoon-@TT_PAGE_FINGERPRINT@";
const FILES = [@TT_PAGE_FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("turf-tycoon-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)));
});
