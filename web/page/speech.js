// Reading aloud for pupils who cannot yet read fluently: the chosen step and
// practice's question, hint and end, in a Hungarian voice, behind the
// Felolvasás switch. The words and the sentences are pure; the switch and the
// browser's speech synthesis are the factory's.
'use strict';
(function (root) {
  const STORE = 'longdiv.speech';
  const LANG = 'hu-HU';
  const NO_VOICE = 'Ezen az eszközön nincs magyar hang.';
  const SWITCHED_ON = 'Felolvasás bekapcsolva.';
  // Chromium has no voices at first and says so with voiceschanged; one that
  // never sends it has none coming.
  const VOICE_WAIT_MS = 1000;

  const SIGN_WORDS = { ':': 'osztva', '/': 'osztva', '\\': 'osztva', '×': 'szorozva', '+': 'meg', '-': 'mínusz', '=': 'egyenlő' };
  // A sign between two numbers, tight on both sides or spaced on both: a
  // colon after a number that ends a clause ("ez 17: ...") has a space only
  // after it. The second number may carry its own minus.
  const BETWEEN_NUMBERS = /(?<=\d)(?:([:/\\×+=-])|\s+([:/\\×+=-])\s+)(?=-?\d)/g;

  // A text as it is to be heard: the signs between numbers as words, and
  // nothing else changed (a suffix's hyphen, a clause's colon, a minus
  // before a number).
  function wordsOf(text) {
    return text.replace(BETWEEN_NUMBERS, (match, tight, spaced) => ` ${SIGN_WORDS[tight || spaced]} `);
  }

  // The sentences of a text, for one utterance each: a line ends one, and
  // so does ! or ? before a blank, a full stop only before a capital: before
  // a small letter it ends an ordinal ("3. lépés", "a 2. jegye"), and the
  // dots of a cut quotient go on ("9,05... (2 tizedesjegyig").
  function sentencesOf(text) {
    return text
      .split('\n')
      .flatMap((line) => line.split(/(?<=[!?])\s+|(?<=\.)\s+(?=\p{Lu})/u))
      .map((sentence) => sentence.trim())
      .filter((sentence) => sentence !== '');
  }

  // -ból/-ből and a/az after a count, by its spoken last word and first sound
  // (egy, kettő, ... kilenc; tíz, húsz, ... kilencven; száz, ezer, millió).
  const UNITS_BACK = [true, false, false, true, false, false, true, false, true, false];
  const TENS_BACK = [true, false, true, true, false, false, true, false, true, false];
  function fromSuffix(count) {
    if (count % 10 !== 0) return UNITS_BACK[count % 10] ? 'ból' : 'ből';
    if (Math.floor(count / 10) % 10 !== 0) return TENS_BACK[Math.floor(count / 10) % 10] ? 'ból' : 'ből';
    if (Math.floor(count / 100) % 10 !== 0) return 'ból';
    return Math.floor(count / 1000) % 1000 !== 0 ? 'ből' : 'ból';
  }
  function article(count) {
    const digits = String(count);
    const vowel = digits[0] === '5' || (digits[0] === '1' && digits.length % 3 === 1);
    return vowel ? 'az' : 'a';
  }
  // A step with its place in the walk, as the screen reader hears it.
  function stepText(index, count, text) {
    return `${index + 1}. lépés ${article(count)} ${count}-${fromSuffix(count)}: ${text}`;
  }

  // What practice's own rows (23 the question, 24-25 the hint, help or
  // praise, wrapped at a blank) say now that they did not at the last wait.
  // At the end the cursor waits on these rows and they are heard in order;
  // while a cell is asked it stands in the division, and what the last
  // answer got comes before the next question.
  function practiceText(before, rows, cursorRow) {
    const row = (screen, y) => (screen[y] || '').trim();
    const question = row(rows, 22);
    const hint = [row(rows, 23), row(rows, 24)].filter((part) => part !== '').join(' ');
    const newQuestion = question !== row(before, 22) ? question : '';
    const newHint = row(rows, 23) !== row(before, 23) || row(rows, 24) !== row(before, 24) ? hint : '';
    if (newQuestion === '' && newHint === '') return '';
    const parts = cursorRow >= 22 ? [question, hint] : [newHint, newQuestion];
    return parts.filter((part) => part !== '').join('\n');
  }

  // Pages from file:// and private windows may refuse the storage.
  function remembered() {
    try {
      return root.localStorage.getItem(STORE) === 'on';
    } catch (error) {
      return false;
    }
  }
  function remember(on) {
    try {
      root.localStorage.setItem(STORE, on ? 'on' : 'off');
    } catch (error) {
      // Then it starts off next time, as it does for everyone.
    }
  }

  const hungarian = (voice) => /^hu([-_]|$)/i.test(voice.lang);

  // control: the switch (a checkbox); note: where it says why it is off.
  function createSpeech(control, note) {
    const synth = root.speechSynthesis;
    const Utterance = root.SpeechSynthesisUtterance;
    let voice = null;

    function show() {
      control.disabled = voice === null;
      control.checked = voice !== null && remembered();
      note.textContent = voice === null ? NO_VOICE : '';
    }
    function lookForVoices() {
      const voices = synth.getVoices().filter(hungarian);
      voice = voices.find((v) => v.lang === LANG) || voices[0] || null;
      show();
    }
    function stop() {
      if (synth) synth.cancel();
    }

    // Switched on, it says so at once: the pupil hears that it works, and a
    // browser that lets a page speak only from a tap or a key has been let.
    control.addEventListener('change', () => {
      remember(control.checked);
      if (control.checked) say(SWITCHED_ON);
      else stop();
    });
    // The stored state and the voices, once the page's first frame is
    // drawn: the first read of the storage took a slow phone some 3 ms.
    function start() {
      control.checked = remembered();
      if (!synth || !Utterance) {
        show();
      } else {
        // A later list (a voice installed, a slow start) may bring one;
        // the list may also have come already.
        synth.addEventListener('voiceschanged', lookForVoices);
        if (synth.getVoices().some(hungarian)) lookForVoices();
        setTimeout(() => voice || lookForVoices(), VOICE_WAIT_MS);
      }
    }

    // A new text cuts the one being spoken.
    function say(text) {
      if (!voice || !control.checked) return;
      stop();
      for (const sentence of sentencesOf(text)) {
        const utterance = new Utterance(wordsOf(sentence));
        utterance.lang = LANG;
        utterance.voice = voice;
        synth.speak(utterance);
      }
    }
    return {
      say,
      // A step chosen, with its place among count.
      step: (index, count, text) => say(stepText(index, count, text)),
      // Practice's screen as it waits, after the one before.
      practice: (before, rows, cursorRow) => {
        const text = practiceText(before, rows, cursorRow);
        if (text !== '') say(text);
      },
      stop,
      start,
    };
  }

  if (typeof module !== 'undefined' && module.exports) {
    module.exports = { wordsOf, sentencesOf, stepText, practiceText, createSpeech };
  } else {
    root.createLongdivSpeech = createSpeech;
  }
})(this);
