// Run before xterm.js: the program's WebAssembly is compiled first, while
// the main thread is free (behind xterm.js's parsing it would wait some 100
// ms for its turns), then the scripts named in data-then run, in order, from
// what the head preloaded. The compiled program waits to run until the page
// hands it its host (startLongdiv), so the title's pause starts only once the
// terminal shows it. In the one-file page those scripts follow inline.
'use strict';
(function () {
  const then = (document.currentScript.dataset.then || '').split(/\s+/).filter(Boolean);

  // The font's style sheet (the font inside it, 39 KiB) has no part in the
  // first paint: the head only preloads it, and it is applied here. Where the
  // page carries it in itself, it is there already. The terminal opens once
  // the font is ready (longdivFont).
  const preloaded = document.querySelector('link[rel="preload"][as="style"]');
  let sheet = Promise.resolve();
  if (preloaded) {
    const link = document.createElement('link');
    link.rel = 'stylesheet';
    link.href = preloaded.href;
    sheet = new Promise((resolve) => {
      link.onload = resolve;
      link.onerror = resolve;
    });
    document.head.appendChild(link);
  }
  window.longdivFont = sheet.then(() => document.fonts.load('16px "DejaVu Sans Mono"')).catch(() => null);

  function runTheRest() {
    for (const name of then.splice(0)) {
      const script = document.createElement('script');
      script.src = name;
      script.async = false;
      document.body.appendChild(script);
    }
  }

  let held = false;
  let released = false;
  const module = {
    preRun: [
      () => {
        runTheRest();
        if (released) return;
        held = true;
        module.addRunDependency('terminal');
      },
    ],
  };
  let early = { module, promise: createLongdiv(module) };
  // A failure shows when the page starts the program.
  early.promise.catch(runTheRest);

  // The first start takes the program compiled above, a restart a fresh one,
  // as does a start with arguments (practice), which a module reads as it is
  // made.
  window.startLongdiv = function (host, args) {
    if (!early || args) return createLongdiv({ host, arguments: args || [] });
    const { promise } = early;
    early = null;
    module.host = host;
    released = true;
    if (held) module.removeRunDependency('terminal');
    return promise;
  };
})();
