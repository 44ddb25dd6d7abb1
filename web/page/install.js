// Served over http(s), the site is an installable web app that opens offline
// after the first visit: its manifest, and a service worker that keeps its
// files. From file:// neither applies (browsers allow no service worker there),
// and the page carried in one file leaves this script out.
'use strict';
(function () {
  if (!/^https?:$/.test(location.protocol) || !('serviceWorker' in navigator)) return;
  // The manifest and the worker come while the title stands: made as this
  // script ran, the manifest's request took its turn from the title's.
  function addManifest() {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.json';
    document.head.appendChild(manifest);
  }

  // A new version kept in the background takes over the worker; the page
  // says so in its region (index.html), under the keys, and leaves the reload to
  // the one using it, who may be in the middle of a division. (The first
  // worker taking over a first visit is no new version.)
  const news = document.getElementById('update');
  function announce() {
    const text = document.createElement('p');
    text.textContent = 'Új változat érhető el: töltse be újra az oldalt.';
    const reload = document.createElement('button');
    reload.type = 'button';
    reload.textContent = 'Újratöltés';
    reload.addEventListener('click', () => location.reload());
    const later = document.createElement('button');
    later.type = 'button';
    later.textContent = 'Később';
    later.addEventListener('click', () => news.replaceChildren());
    news.replaceChildren(text, reload, later);
  }
  let kept = navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (kept) announce();
    kept = navigator.serviceWorker.controller;
  });

  // The worker keeps what the page fetched. Registered while the title
  // stands (it shows for 3 s), not while it is drawn: its install, though
  // it downloads nothing again, would take its turns from the opening.
  const TITLE_SHOWN = 3000;
  window.addEventListener('load', () => {
    setTimeout(() => {
      addManifest();
      navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch(() => null);
    }, TITLE_SHOWN);
  });
})();
