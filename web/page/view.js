// Where the screen is larger than its box, the box is scrolled to keep the
// cursor's cell in view, with a little of what surrounds it; a finished
// division is shown from its start, the typed division and the result, not
// the closing line the cursor waits on. And while the terminal has the keys,
// the page is scrolled to keep that in what the window shows, also when a
// soft keyboard covers part of the window.
'use strict';
(function (root) {
  function nearest(start, size, from, to) {
    if (from < start) return from;
    if (to > start + size) return to - size;
    return start;
  }

  function viewport() {
    const view = window.visualViewport;
    return { top: view ? view.offsetTop : 0, height: view ? view.height : window.innerHeight };
  }

  // The page scrolled to bring from..to (from the window's top) into what
  // the window shows; where it cannot hold them all, their start.
  function bringIntoView(from, to) {
    const top = nearest(0, viewport().height, from, Math.min(to, from + viewport().height));
    if (top !== 0) window.scrollBy(0, top);
  }

  // caption: the chosen step's caption; divisionShown(): whether a finished
  // division waits for its key.
  function createView(term, box, caption, divisionShown) {
    const drawn = () => {
      const screen = box.querySelector('.xterm-screen');
      return screen && screen.offsetWidth > 0 ? screen : null;
    };
    const hasKeys = () => box.contains(document.activeElement);

    // From the page's top above the box, so that the box is seen to start.
    function showStart(screen) {
      box.scrollLeft = 0;
      box.scrollTop = 0;
      if (!hasKeys()) return;
      const shown = screen.getBoundingClientRect();
      const row = shown.height / term.rows;
      const top = viewport().top;
      bringIntoView(box.getBoundingClientRect().top - box.offsetTop - top, shown.top - top + 2 * row);
    }

    function follow() {
      const screen = drawn();
      if (!screen) return;
      if (divisionShown()) {
        showStart(screen);
        return;
      }
      const buffer = term.buffer.active;
      const cellWidth = screen.offsetWidth / term.cols;
      const cellHeight = screen.offsetHeight / term.rows;
      const placed = () => {
        const frame = box.getBoundingClientRect();
        const shown = screen.getBoundingClientRect();
        return {
          top: shown.top + buffer.cursorY * cellHeight,
          inBoxLeft: shown.left - frame.left - box.clientLeft + box.scrollLeft + buffer.cursorX * cellWidth,
          inBoxTop: shown.top - frame.top - box.clientTop + box.scrollTop + buffer.cursorY * cellHeight,
        };
      };
      let cell = placed();
      box.scrollLeft = nearest(box.scrollLeft, box.clientWidth, cell.inBoxLeft - 4 * cellWidth, cell.inBoxLeft + 5 * cellWidth);
      box.scrollTop = nearest(box.scrollTop, box.clientHeight, cell.inBoxTop - cellHeight, cell.inBoxTop + 2 * cellHeight);
      if (!hasKeys()) return;
      cell = placed();
      const view = viewport();
      const top = nearest(view.top, view.height, cell.top - cellHeight, cell.top + 2 * cellHeight);
      if (top !== view.top) window.scrollBy(0, top - view.top);
    }

    // A chosen step's cells, brought into the box's shown part: where the box
    // pans, it has followed the cursor, often far from them.
    function reveal(cells) {
      const screen = drawn();
      if (!screen || cells.length === 0) return;
      const cellWidth = screen.offsetWidth / term.cols;
      const cellHeight = screen.offsetHeight / term.rows;
      const frame = box.getBoundingClientRect();
      const shown = screen.getBoundingClientRect();
      const left = shown.left - frame.left - box.clientLeft + box.scrollLeft;
      const top = shown.top - frame.top - box.clientTop + box.scrollTop;
      const columns = cells.map((cell) => cell.column - 1);
      const rows = cells.map((cell) => cell.row - 1);
      // With a little of what surrounds them, as the cursor has.
      const from = (edge, size, at) => edge + (Math.min(...at) - 4) * size;
      const to = (edge, size, at) => edge + (Math.max(...at) + 5) * size;
      box.scrollLeft = nearest(box.scrollLeft, box.clientWidth, from(left, cellWidth, columns), to(left, cellWidth, columns));
      box.scrollTop = nearest(box.scrollTop, box.clientHeight, from(top, cellHeight, rows), to(top, cellHeight, rows));
    }

    // Then the page, to show the step's cells and its caption together.
    function showStep(cells) {
      const top = viewport().top;
      const words = caption.getBoundingClientRect();
      const screen = box.querySelector('.xterm-screen').getBoundingClientRect();
      const cellHeight = screen.height / term.rows;
      const tops = cells.map((cell) => screen.top + (cell.row - 1) * cellHeight);
      const from = Math.min(words.top, ...tops) - top;
      const to = Math.max(words.bottom, ...tops.map((cellTop) => cellTop + cellHeight)) - top;
      bringIntoView(from, to);
    }

    // A soft keyboard shrinks the visual viewport at scale 1; a pinch zooms
    // it, and the one who zooms chooses what to look at.
    const view = window.visualViewport;
    if (view) view.addEventListener('resize', () => Math.abs(view.scale - 1) < 0.01 && follow());

    return { follow, reveal, showStep };
  }

  root.createLongdivView = createView;
})(this);
