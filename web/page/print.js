// On paper the steps come whole, even where the panel was closed.
'use strict';
(function (root) {
  // ready(): makes the steps panel, should it not be there yet.
  function createPrint(panel, ready) {
    let closedForScreen = false;
    window.addEventListener('beforeprint', () => {
      ready();
      closedForScreen = !panel.open;
      panel.open = true;
    });
    window.addEventListener('afterprint', () => {
      if (closedForScreen) panel.open = false;
    });
  }

  root.createLongdivPrint = createPrint;
})(this);
