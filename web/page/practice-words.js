// Practice's own rows, 23 to 25 (the question, then the hint, the help or
// the end's result and check), as text under the box while they speak,
// where the box pans: on a phone it shows some 46 of their up to 79
// columns, and it keeps following the cursor in the division meanwhile.
// The live region says them already; this is for the eyes.
'use strict';
(function (root) {
  const FIRST = 22; // row 23, from 0
  const SPEAKING = [23, 24]; // rows 24 and 25

  function createPracticeWords(element, box) {
    let shown = [];
    function update() {
      const pans = box.scrollWidth > box.clientWidth + 1 || box.scrollHeight > box.clientHeight + 1;
      const on = pans && shown.length > 0;
      element.hidden = !on;
      if (!on) return;
      element.replaceChildren(
        ...shown.map((row) => {
          const line = document.createElement('span');
          line.textContent = row;
          return line;
        }),
      );
    }
    return {
      // The screen as the program waits: rows, as text, in practice; none
      // in the calculator.
      show(rows) {
        const own = rows.slice(FIRST).map((row) => row.trim());
        shown = SPEAKING.some((y) => own[y - FIRST]) ? own.filter((row) => row !== '') : [];
        update();
      },
      // The box was sized anew.
      update,
    };
  }

  root.createLongdivPracticeWords = createPracticeWords;
})(this);
