// The offline cache: every file of one build under a name with the build's version. A new
// build installs beside the old one, takes over at once and removes older caches; the page
// running now keeps what it loaded, and the next visit is served from the new cache.
const CACHE = "trigon-@VERSION@";
const FILES = @FILES@;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, {cache: "reload"}))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("trigon-") && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, {ignoreSearch: true}).then((hit) => {
        if (hit) return hit;
        if (request.mode === "navigate") return cache.match("./").then((page) => page || fetch(request));
        return fetch(request);
      })));
});
