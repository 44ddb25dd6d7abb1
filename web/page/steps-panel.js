// The panel under the screen that tells the division on screen step by step:
// choosing a step marks on the screen the cells it wrote, with decorations
// over the terminal (the program's screen itself is never touched), and
// tells the page, which shows the sentence by the screen and, where no
// focused button reads it already, speaks it.
'use strict';
(function (root) {
  const STORE = 'longdiv.steps.open';
  const MARK = { backgroundColor: '#AA5500', foregroundColor: '#FFFFFF' };

  // Pages from file:// and private windows may refuse the storage.
  function rememberedOpen() {
    try {
      return root.localStorage.getItem(STORE) !== 'closed';
    } catch (error) {
      return true;
    }
  }
  function rememberOpen(open) {
    try {
      root.localStorage.setItem(STORE, open ? 'open' : 'closed');
    } catch (error) {
      // Then it opens as it did before.
    }
  }

  // Neighbouring cells of a row as one run: {column, row, width}.
  function runsOf(cells) {
    const sorted = cells.slice().sort((a, b) => a.row - b.row || a.column - b.column);
    const runs = [];
    for (const cell of sorted) {
      const last = runs[runs.length - 1];
      if (last && last.row === cell.row && last.column + last.width === cell.column) {
        last.width++;
      } else if (!last || last.row !== cell.row || cell.column >= last.column + last.width) {
        runs.push({ column: cell.column, row: cell.row, width: 1 });
      }
    }
    return runs;
  }

  // hooks, each optional: reveal(cells), told the cells of a chosen step to
  // bring them into view; chosen(index, step, spoken), told of every choice,
  // spoken where the step's own button has no focus to be read out by;
  // speech, the page's reading aloud, which reads every choice.
  // box holds the panel's markup (index.html): drawn with the page, before
  // any script has run, it is there from the first paint.
  function createStepsPanel(term, box, hooks = {}) {
    const details = box.querySelector('details');
    const none = details.querySelector('p');
    const list = details.querySelector('ol');
    const speech = hooks.speech || null;
    details.open = rememberedOpen();
    details.addEventListener('toggle', () => rememberOpen(details.open));

    let steps = [];
    let marks = [];
    let marked = [];

    function unmark() {
      for (const mark of marks) mark.dispose();
      marks = [];
      marked = [];
    }

    function mark(cells) {
      unmark();
      const buffer = term.buffer.active;
      for (const run of runsOf(cells)) {
        // Markers count from the cursor's line.
        const marker = term.registerMarker(run.row - 1 - buffer.cursorY);
        if (!marker) continue;
        marks.push(marker);
        const decoration = term.registerDecoration({ marker, x: run.column - 1, width: run.width, ...MARK });
        if (!decoration) continue;
        decoration.onRender((element) => element.classList.add('step-mark'));
        marks.push(decoration);
      }
      marked = cells.slice();
    }

    let chosen = -1;
    function choose(index, spoken) {
      chosen = index;
      const buttons = list.querySelectorAll('button');
      buttons.forEach((button, i) => button.setAttribute('aria-pressed', String(i === index)));
      mark(steps[index].cells);
      if (hooks.reveal) hooks.reveal(steps[index].cells);
      if (speech) speech.step(index, steps.length, steps[index].text);
      if (hooks.chosen) hooks.chosen(index, steps[index], spoken);
    }

    // Up and Down (Home, End) walk the steps from the keyboard.
    list.addEventListener('keydown', (event) => {
      const buttons = Array.from(list.querySelectorAll('button'));
      const at = buttons.indexOf(document.activeElement);
      if (at < 0) return;
      const to = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: buttons.length - 1 }[event.key];
      if (to === undefined || to < 0 || to >= buttons.length) return;
      event.preventDefault();
      buttons[to].focus();
      choose(to, false);
    });

    return {
      // The steps of the division now on screen; an empty list once it is gone.
      show(newSteps) {
        unmark();
        chosen = -1;
        steps = newSteps;
        list.replaceChildren(
          ...steps.map((step, i) => {
            const item = document.createElement('li');
            const button = document.createElement('button');
            button.type = 'button';
            button.textContent = step.text;
            button.setAttribute('aria-pressed', 'false');
            // Its text is under the screen reader's cursor as it is pressed.
            button.addEventListener('click', () => choose(i, false));
            item.append(button);
            return item;
          }),
        );
        none.hidden = steps.length > 0;
      },
      // A step chosen from elsewhere (the caption), and spoken.
      choose(index) {
        if (index >= 0 && index < steps.length) choose(index, true);
      },
      chosen() {
        return chosen;
      },
      count() {
        return steps.length;
      },
      // The cells marked now, for tests and the curious.
      marked() {
        return marked.slice();
      },
    };
  }

  if (typeof module !== 'undefined' && module.exports) {
    module.exports = { createStepsPanel, runsOf };
  } else {
    root.createLongdivStepsPanel = createStepsPanel;
  }
})(this);
