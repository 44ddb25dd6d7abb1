// The caption by the screen: the chosen step's sentence where its marks are
// seen, and buttons to the step before and after it, while a division's
// steps are there. The full list stays in the panel.
'use strict';
(function (root) {
  const NONE_CHOSEN = 'Az osztás lépései: a Következő gomb sorra megmutatja őket a képernyőn.';
  const LAST = 'Ez az utolsó lépés.';
  const FIRST = 'Ez az első lépés.';

  // "a 37-ből", "az 5-ből": the article and the ending of a count as it is
  // read out (harminchét, öt). Back-vowel readings take -ból: by the units
  // digit, else the tens (tíz, húsz...), else száz; ezer takes -ből.
  const BACK_UNITS = [3, 6, 8];
  const BACK_TENS = [2, 3, 6, 8];
  function outOf(count) {
    const digits = String(count);
    const lead = Number(digits[0]);
    const article = lead === 5 || (lead === 1 && digits.length % 3 === 1) ? 'az' : 'a';
    const units = count % 10;
    const tens = Math.floor(count / 10) % 10;
    let back;
    if (units !== 0) back = BACK_UNITS.includes(units);
    else if (tens !== 0) back = BACK_TENS.includes(tens);
    else back = Math.floor(count / 100) % 10 !== 0 || count === 0;
    return `${article} ${count}-${back ? 'ból' : 'ből'}`;
  }

  // What a screen reader hears of a chosen step: its place, then its sentence.
  function spokenStep(index, count, text) {
    return `${index + 1}. lépés ${outOf(count)}: ${text}`;
  }

  // panel: the steps panel, whose choose(index), chosen() and count() it
  // uses; say(text), for the screen reader, where a button goes past an end.
  function createStepCaption(element, panel, say = () => {}) {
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
      else say(by > 0 ? LAST : FIRST);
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

  if (typeof module !== 'undefined' && module.exports) {
    module.exports = { spokenStep };
  } else {
    root.createLongdivStepCaption = createStepCaption;
    root.longdivSpokenStep = spokenStep;
  }
})(this);
