// Where the keyboard goes: to the terminal from a press anywhere but on a
// control, a typed character to the program from anywhere, Tab through the
// page as on any page, and the frame and hint that show where it is.
'use strict';
(function (root) {
  // type(data): a character typed away from the terminal, for the program.
  // Returns showFocus(), which brings the frame and hint up to date.
  function createFocus(term, box, type) {
    // Tab and Shift-Tab move the keyboard through the page: sent to the
    // program, which ignores them in a line, they would hold it in the
    // terminal for good, out of reach of the buttons and the steps.
    term.attachCustomKeyEventHandler((event) => event.key !== 'Tab' || event.ctrlKey || event.altKey || event.metaKey);

    // A press anywhere but on a control gives the terminal the keyboard at
    // once, and the press's own default (the focus to the page) is held
    // back: so no key typed right after it is lost, and the mousedown that a
    // browser sends after a tap cannot take the focus away again.
    function elsewhere(event) {
      return !box.contains(event.target) && !event.target.closest('button, a, input, select, textarea');
    }
    document.addEventListener('mousedown', (event) => {
      if (!elsewhere(event)) return;
      event.preventDefault();
      term.focus();
    });
    // A press on a control leaves the focus where it is: the terminal keeps
    // the keys, and a phone its soft keyboard, as a step or a key is tapped.
    let tappedElsewhere = -Infinity;
    document.addEventListener('pointerdown', (event) => {
      if (elsewhere(event)) {
        term.focus();
        if (event.pointerType === 'touch') tappedElsewhere = event.timeStamp;
      } else if (event.target.closest('button')) {
        event.preventDefault();
        if (document.activeElement === document.body) term.focus();
      }
    });
    // A tap on the bare page by the box (a phone on its side, under the box)
    // can end with the browser taking the focus to nothing, with no
    // mousedown or click after it: the terminal takes it back.
    box.addEventListener('focusout', (event) => {
      if (event.relatedTarget === null && event.timeStamp - tappedElsewhere < 1000) setTimeout(() => term.focus());
    });
    // Typed where the terminal has no focus: a character goes to the
    // program, and the keys with it; Esc in the steps gives the terminal
    // the keys back. Space and Enter still press the focused button.
    document.addEventListener('keydown', (event) => {
      if (box.contains(event.target) || event.defaultPrevented) return;
      if (event.key === 'Escape' && event.target.closest('#steps, #step-caption')) {
        event.preventDefault();
        term.focus();
        return;
      }
      if ([...event.key].length !== 1 || event.key === ' ' || event.ctrlKey || event.metaKey) return;
      if (event.altKey && !event.getModifierState('AltGraph')) return;
      event.preventDefault();
      term.focus();
      type(event.key);
    });
    // A tap on a phone whose soft keyboard was put away: the focus is there
    // already, and only focusing again in the tap brings the keyboard back.
    document.addEventListener('click', (event) => {
      if (event.pointerType !== 'touch' || !elsewhere(event)) return;
      document.activeElement.blur();
      term.focus();
    });

    function showFocus() {
      document.body.classList.toggle('unfocused', !box.contains(document.activeElement));
    }
    box.addEventListener('focusin', showFocus);
    box.addEventListener('focusout', () => setTimeout(showFocus));
    return showFocus;
  }

  root.createLongdivFocus = createFocus;
})(this);
