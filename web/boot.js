// Loaded before xterm.js: the program's WebAssembly compiles while the
// browser parses xterm.js, and the font is decoded meanwhile. The compiled
// program waits to run until the page hands it its host (startLongdiv), so
// the title's pause starts only once the terminal shows it.
'use strict';
(function () {
  document.fonts.load('16px "DejaVu Sans Mono"').catch(() => null);

  let held = false;
  let released = false;
  const module = {
    preRun: [
      () => {
        if (released) return;
        held = true;
        module.addRunDependency('terminal');
      },
    ],
  };
  let early = { module, promise: createLongdiv(module) };
  // A failure shows when the page starts the program.
  early.promise.catch(() => null);

  // The first start takes the program compiled above, a restart a fresh one.
  window.startLongdiv = function (host) {
    if (!early) return createLongdiv({ host });
    const { promise } = early;
    early = null;
    module.host = host;
    released = true;
    if (held) module.removeRunDependency('terminal');
    return promise;
  };
})();
