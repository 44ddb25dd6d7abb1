// The largest font whose whole screen fits in the box, which the style sheet
// sizes from the window; where even the smallest does not fit, the box pans.
// Cells grow in whole pixels, never shrinking as the font grows, so the
// search gives the same size for the same box from any start.
'use strict';
(function (root) {
  const SMALLEST_FONT = 12;
  const LARGEST_FONT = 40;

  // The screen's size at a font size, worked out as xterm.js works out its
  // cells (from a canvas's text metrics, as its own measure does), so that
  // the fit need not try sizes on the terminal: each try draws it anew, some
  // 10 ms while the page opens. None where the browser has no such canvas.
  function canvasMetrics() {
    try {
      return new OffscreenCanvas(1, 1).getContext('2d');
    } catch (error) {
      return null;
    }
  }

  // font: the terminal's font family; fitted(): told once the font is set,
  // to bring the cursor back into view. Returns fit(), which may also run
  // before the terminal is open, so that it opens at its size.
  function createFit(term, box, font, fitted) {
    const metrics = canvasMetrics();
    function screenAt(size) {
      metrics.font = `${size}px ${font}`;
      const glyph = metrics.measureText('W');
      const ratio = window.devicePixelRatio;
      const cellHeight = Math.ceil((glyph.fontBoundingBoxAscent + glyph.fontBoundingBoxDescent) * ratio);
      return {
        width: Math.round((glyph.width * ratio * term.cols) / ratio),
        height: Math.round((cellHeight * term.rows) / ratio),
      };
    }
    // Searched once for a box and pixel ratio (the fit after the opening has
    // the same): the largest that fits, halving.
    let found = { key: null, size: SMALLEST_FONT };
    function measured(width, height) {
      const key = `${width}x${height}@${window.devicePixelRatio}`;
      if (found.key !== key) {
        let [low, high] = [SMALLEST_FONT, LARGEST_FONT];
        while (low < high) {
          const size = Math.ceil((low + high) / 2);
          const at = screenAt(size);
          if (at.width <= width && at.height <= height) low = size;
          else high = size - 1;
        }
        found = { key, size: low };
      }
      return found.size;
    }
    // Where the browser measures otherwise, the screen drawn decides: sizes
    // tried on the terminal from a guess.
    function tried(screen, width, height) {
      const fits = (size) => {
        term.options.fontSize = size;
        return screen.offsetWidth <= width && screen.offsetHeight <= height;
      };
      const guess = Math.floor(term.options.fontSize * Math.min(width / screen.offsetWidth, height / screen.offsetHeight));
      let size = Math.max(SMALLEST_FONT, Math.min(LARGEST_FONT, guess));
      if (fits(size)) {
        while (size < LARGEST_FONT && fits(size + 1)) size++;
      } else {
        while (size > SMALLEST_FONT) {
          size--;
          if (fits(size)) break;
        }
      }
      return size;
    }
    function fit() {
      const style = getComputedStyle(box);
      const width = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      const height = box.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
      if (metrics) term.options.fontSize = measured(width, height);
      const screen = box.querySelector('.xterm-screen');
      if (!screen || screen.offsetWidth === 0) return;
      const drawnFits = screen.offsetWidth <= width && screen.offsetHeight <= height;
      if (!metrics || (term.options.fontSize !== SMALLEST_FONT && !drawnFits)) {
        term.options.fontSize = tried(screen, width, height);
      }
      fitted();
    }
    window.addEventListener('resize', fit);
    return fit;
  }

  root.createLongdivFit = createFit;
})(this);
