// Served over http(s), the site is an installable web app that opens offline
// after the first visit: its manifest, and a service worker that keeps its
// files. From file:// neither applies (browsers allow no service worker there),
// and the page carried in one file leaves this script out.
'use strict';
(function () {
  if (!/^https?:$/.test(location.protocol) || !('serviceWorker' in navigator)) return;
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.json';
  document.head.appendChild(manifest);
  // After the first frame's work: the worker fetches the whole site once.
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch(() => null);
  });
})();
