// The caption by the screen: the chosen step's sentence where its marks are
// seen, and buttons to the step before and after it, while a division's
// steps are there. The full list stays in the panel.
'use strict';
(function (root) {
  const NONE_CHOSEN = 'Az osztás lépései: a Következő gomb sorra megmutatja őket a képernyőn.';

  // panel: the steps panel, whose choose(index), chosen() and count() it uses.
  function createStepCaption(element, panel) {
    const sentence = document.createElement('p');
    sentence.className = 'caption-sentence';
    const number = document.createElement('span');
    number.className = 'caption-number';
    const text = document.createElement('span');
    sentence.append(number, text);
    const buttons = document.createElement('div');
    buttons.className = 'caption-buttons';
    const before = document.createElement('button');
    before.type = 'button';
    before.textContent = 'Előző';
    const after = document.createElement('button');
    after.type = 'button';
    after.textContent = 'Következő';
    buttons.append(before, after);
    element.append(sentence, buttons);

    // Kept in the focus order at the ends, so the keyboard is not dropped.
    function update() {
      const at = panel.chosen();
      const count = panel.count();
      before.setAttribute('aria-disabled', String(at <= 0));
      after.setAttribute('aria-disabled', String(at >= count - 1));
    }
    function step(by) {
      const at = panel.chosen();
      const to = at < 0 ? (by > 0 ? 0 : -1) : at + by;
      if (to >= 0 && to < panel.count()) panel.choose(to);
    }
    before.addEventListener('click', () => step(-1));
    after.addEventListener('click', () => step(1));

    return {
      // A division's steps came, or went (an empty list).
      show(steps) {
        element.hidden = steps.length === 0;
        number.textContent = '';
        text.textContent = NONE_CHOSEN;
        update();
      },
      chosen(index, chosenStep) {
        number.textContent = `${index + 1}/${panel.count()}. `;
        text.textContent = chosenStep.text;
        update();
      },
    };
  }

  root.createLongdivStepCaption = createStepCaption;
})(this);
