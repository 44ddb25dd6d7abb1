// The page around the program: an 80x25 xterm.js terminal in the PC's
// colours, the host that joins it to the program, the tone, the on-page keys,
// the end and the restart, where the box shows the screen, and where the
// keyboard goes. The steps, their caption and what a screen reader hears
// have files of their own.
'use strict';
(function () {
  const FONT = '"DejaVu Sans Mono", monospace';
  const COLUMNS = 80;
  const ROWS = 25;
  const THEME = {
    foreground: '#AAAAAA',
    background: '#000000',
    cursor: '#AAAAAA',
    cursorAccent: '#000000',
    black: '#000000',
    red: '#AA0000',
    green: '#00AA00',
    yellow: '#AA5500',
    blue: '#0000AA',
    magenta: '#AA00AA',
    cyan: '#00AAAA',
    white: '#AAAAAA',
    brightBlack: '#555555',
    brightRed: '#FF5555',
    brightGreen: '#55FF55',
    brightYellow: '#FFFF55',
    brightBlue: '#5555FF',
    brightMagenta: '#FF55FF',
    brightCyan: '#55FFFF',
    brightWhite: '#FFFFFF',
  };

  const box = document.getElementById('terminal');
  const endedLine = document.getElementById('ended');
  const announcer = createLongdivAnnouncer(
    document.getElementById('reader'),
    document.getElementById('alert'),
    document.getElementById('screen-rows'),
  );
  // Figures for the benchmarks, in milliseconds since the page began to load:
  // when the title first stood in the open terminal (its next frame draws
  // it), and when the latest of the program's writes had been parsed.
  const times = { firstFrame: null, lastParsed: null };
  window.longdivTimes = times;

  // One square wave, started once and faded in and out: no clicks. Browsers
  // start audio suspended until a key or a click, so it is made then.
  const sound = {
    context: null,
    gain: null,
    oscillator: null,
    hertz: 0,
    wake() {
      if (!this.context) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        this.context = new Context();
        this.gain = this.context.createGain();
        this.gain.gain.value = 0;
        this.gain.connect(this.context.destination);
        this.oscillator = this.context.createOscillator();
        this.oscillator.type = 'square';
        this.oscillator.connect(this.gain);
        this.oscillator.start();
      }
      if (this.context.state === 'suspended') this.context.resume();
      this.apply();
    },
    tone(hertz) {
      this.hertz = hertz;
      this.apply();
    },
    apply() {
      if (!this.context) return;
      const now = this.context.currentTime;
      const on = this.hertz > 0 && !document.hidden;
      if (on) this.oscillator.frequency.setValueAtTime(this.hertz, now);
      this.gain.gain.setTargetAtTime(on ? 0.08 : 0, now, 0.005);
    },
  };
  // Open to tests (and the curious), as the terminal is.
  window.longdivSound = sound;
  // Audio may start only in an event that counts as the user's activation
  // (not Esc, nor a modifier alone, a touch only as it ends): started in any
  // other, it stays suspended and the browser logs a warning.
  const QUIET_KEYS = new Set(['Escape', 'Control', 'Shift', 'Alt', 'AltGraph', 'Meta', 'CapsLock', 'NumLock']);
  function activates(event) {
    if (navigator.userActivation) return navigator.userActivation.isActive;
    if (event.type === 'keydown') return !QUIET_KEYS.has(event.key);
    if (event.type === 'pointerup') return event.pointerType !== 'mouse';
    return true;
  }
  for (const type of ['keydown', 'mousedown', 'pointerup', 'touchend']) {
    document.addEventListener(type, (event) => activates(event) && sound.wake(), true);
  }
  document.addEventListener('visibilitychange', () => sound.apply());

  Terminal.strings.promptLabel = 'A program bemenete: ide gépeljen';
  const term = new Terminal({
    cols: COLUMNS,
    rows: ROWS,
    scrollback: 0,
    fontFamily: FONT,
    fontSize: 16,
    theme: THEME,
    cursorInactiveStyle: 'outline',
    drawBoldTextInBrightColors: false,
    // Decorations, for the steps panel's marks.
    allowProposedApi: true,
  });
  window.term = term;
  // Tab and Shift-Tab move the keyboard through the page, as on any page:
  // sent to the program, which ignores them in a line, they would hold it in
  // the terminal for good, out of reach of the buttons and the steps.
  term.attachCustomKeyEventHandler((event) => event.key !== 'Tab' || event.ctrlKey || event.altKey || event.metaKey);
  // The steps panel (its markup is the page's), its caption and the sharing
  // buttons are set up once the title is drawn (or sooner, should anything
  // need them): set up before it, they held it back by some 8 ms. A
  // division's steps, and a link's keys, come only after the title's pause.
  let stepsPanel = null;
  let caption = null;
  let share = null;
  // The program's latest wait, for the sharing buttons made after it began.
  let lastWait = null;
  function makeTheRest() {
    if (stepsPanel) return;
    stepsPanel = createLongdivStepsPanel(term, document.getElementById('steps'), {
      reveal,
      chosen(index, step, spoken) {
        document.body.classList.add('step-shown');
        caption.chosen(index, step);
        if (spoken) announcer.say(step.text);
        showStep(step.cells);
      },
    });
    caption = createLongdivStepCaption(document.getElementById('step-caption'), stepsPanel);
    window.longdivStepsPanel = stepsPanel;
    share = createLongdivShare(term, document.getElementById('share'), () => term.focus());
    if (lastWait && host === lastWait.host) share.waiting(lastWait.kind, lastWait.host);
  }

  // A finished division stays on screen until a key: from its steps coming
  // to that key, the box shows its start rather than the cursor. In
  // practice the steps come as the pupil works, and the box follows.
  let divisionShown = false;
  function showSteps(list) {
    divisionShown = !practice && list.length > 0;
    document.body.classList.remove('step-shown');
    makeTheRest();
    stepsPanel.show(list);
    caption.show(list);
    // The division's last write may have been parsed before its steps came.
    if (divisionShown && writesInFlight === 0) follow();
  }

  // The screen as the program waits; the first pause after a start is the
  // title's, any later one a warning's.
  let titleShown = false;
  // What the program asked to be said (practice's "Jó." and hints): first.
  let said = [];
  function announce(kind) {
    const buffer = term.buffer.active;
    const rows = [];
    for (let y = 0; y < ROWS; y++) rows.push(buffer.getLine(y).translateToString(true));
    const warning = kind === 'pause' && titleShown;
    if (kind === 'pause') titleShown = true;
    announcer.screen(rows, buffer.cursorY, { division: divisionShown, warning, said });
    said = [];
  }

  // The announcement waits for the program's writes to be parsed; an empty
  // write of its own would hold back the next key's echo behind a timer.
  let writesInFlight = 0;
  let announceDue = null;
  function announceWhenParsed(kind) {
    announceDue = writesInFlight > 0 ? kind : null;
    if (!announceDue) announce(kind);
  }

  // None before the first start, null between a program's end and the next.
  let host;
  // Practice or the calculator: the mode button starts the other afresh.
  let practice = false;
  function start() {
    endedLine.hidden = true;
    // A fresh terminal has nothing to clear.
    if (host !== undefined) {
      term.reset();
      showSteps([]);
      announcer.reset();
    }
    titleShown = false;
    const thisHost = createLongdivHost({
      write(bytes) {
        // A module left behind by the mode button may still wake from a pause.
        if (host !== thisHost) return;
        writesInFlight++;
        term.write(bytes, () => {
          times.lastParsed = performance.now();
          if (times.firstFrame === null) times.firstFrame = times.lastParsed;
          if (--writesInFlight === 0) {
            follow();
            if (announceDue) announceWhenParsed(announceDue);
          }
        });
      },
      sleep: (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds)),
      tone: (hertz) => sound.tone(hertz),
      ended() {
        if (host !== thisHost) return;
        sound.tone(0);
        host = null;
        term.write('', () => {
          announce('end');
          announcer.ended();
          endedLine.hidden = false;
        });
      },
      waiting(kind) {
        if (host !== thisHost) return;
        lastWait = { kind, host: thisHost };
        if (share) share.waiting(kind, thisHost);
        announceWhenParsed(kind);
      },
      steps(list) {
        if (host !== thisHost) return;
        showSteps(list);
        share.steps(list);
      },
      division(division) {
        if (host !== thisHost) return;
        makeTheRest();
        share.division(division);
      },
      say: (text) => host === thisHost && said.push(text),
    });
    host = thisHost;
    // The program compiles as it is made (a few milliseconds), a fresh one
    // at each start: it reads its arguments (practice) as it is made. A
    // failure to compile or to start throws.
    try {
      createLongdiv({ host: thisHost, arguments: practice ? ['--gyakorlas'] : [] });
    } catch (error) {
      document.getElementById('failed').hidden = false;
    }
  }

  // While the recorded title stands before the program's first start.
  let recordedTitle = true;
  function type(data) {
    if (host) {
      host.feed(data);
    } else if (data === '\r' && !recordedTitle) {
      start();
    }
  }
  term.onData(type);

  // On-page keys for phones, fed as typed keys; the terminal keeps the focus.
  for (const button of document.querySelectorAll('#keys button, #quit')) {
    button.addEventListener('click', () => {
      if (host) host.feed(button.dataset.key);
      term.focus();
    });
  }
  const mode = document.getElementById('mode');
  mode.addEventListener('click', () => {
    practice = !practice;
    recordedTitle = false;
    mode.textContent = practice ? 'Számológép' : 'Gyakorlás';
    host = null;
    sound.tone(0);
    start();
    term.focus();
  });
  document.getElementById('restart').addEventListener('click', () => {
    if (!host) start();
    term.focus();
  });
  // A press anywhere but on a control gives the terminal the keyboard at
  // once, and the press's own default (the focus to the page) is held back:
  // so no key typed right after it is lost, and the mousedown that a browser
  // sends after a tap cannot take the focus away again.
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
  // can end with the browser taking the focus to nothing, with no mousedown
  // or click after it: the terminal takes it back.
  box.addEventListener('focusout', (event) => {
    if (event.relatedTarget === null && event.timeStamp - tappedElsewhere < 1000) setTimeout(() => term.focus());
  });
  // Typed where the terminal has no focus: a character goes to the program,
  // and the keys with it; Esc in the steps gives the terminal the keys back.
  // Space and Enter still press the focused button.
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

  // The largest font whose whole screen fits in the box, which the style
  // sheet sizes from the window; where even the smallest does not fit, the
  // box pans. Cells grow in whole pixels, never shrinking as the font grows,
  // so the search gives the same size for the same box from any start.
  const SMALLEST_FONT = 12;
  const LARGEST_FONT = 40;
  // The screen's size at a font size, worked out as xterm.js works out its
  // cells (from a canvas's text metrics, as its own measure does), so that
  // the fit need not try sizes on the terminal: each try draws it anew, some
  // 10 ms while the page opens. None where the browser has no such canvas.
  const metrics = (() => {
    try {
      return new OffscreenCanvas(1, 1).getContext('2d');
    } catch (error) {
      return null;
    }
  })();
  function screenAt(size) {
    metrics.font = `${size}px ${FONT}`;
    const glyph = metrics.measureText('W');
    const ratio = window.devicePixelRatio;
    const cellHeight = Math.ceil((glyph.fontBoundingBoxAscent + glyph.fontBoundingBoxDescent) * ratio);
    return { width: Math.round((glyph.width * ratio * COLUMNS) / ratio), height: Math.round((cellHeight * ROWS) / ratio) };
  }
  let fitted = { key: null, size: SMALLEST_FONT };
  // Also before the terminal is open, so that it opens at its size.
  function fit() {
    const style = getComputedStyle(box);
    const width = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const height = box.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    if (metrics) {
      // The screen grows with the font: the largest that fits, halving;
      // searched once for a box and pixel ratio (the fit after the opening
      // has the same).
      const key = `${width}x${height}@${window.devicePixelRatio}`;
      if (fitted.key !== key) {
        let [low, high] = [SMALLEST_FONT, LARGEST_FONT];
        while (low < high) {
          const size = Math.ceil((low + high) / 2);
          const at = screenAt(size);
          if (at.width <= width && at.height <= height) low = size;
          else high = size - 1;
        }
        fitted = { key, size: low };
      }
      term.options.fontSize = fitted.size;
    }
    const screen = box.querySelector('.xterm-screen');
    if (!screen || screen.offsetWidth === 0) return;
    // Where the browser measures otherwise, the screen drawn decides.
    if (metrics && (term.options.fontSize === SMALLEST_FONT || (screen.offsetWidth <= width && screen.offsetHeight <= height))) {
      follow();
      return;
    }
    const fits = (size) => {
      term.options.fontSize = size;
      return screen.offsetWidth <= width && screen.offsetHeight <= height;
    };
    const start = term.options.fontSize;
    const guess = Math.floor(start * Math.min(width / screen.offsetWidth, height / screen.offsetHeight));
    let size = Math.max(SMALLEST_FONT, Math.min(LARGEST_FONT, guess));
    if (fits(size)) {
      while (size < LARGEST_FONT && fits(size + 1)) size++;
    } else {
      while (size > SMALLEST_FONT) {
        size--;
        if (fits(size)) break;
      }
    }
    term.options.fontSize = size;
    follow();
  }
  window.addEventListener('resize', fit);

  // Where the screen is larger than its box, the box is scrolled to keep the
  // cursor's cell in view, with a little of what surrounds it; a finished
  // division is shown from its start, the typed division and the result,
  // not the closing line the cursor waits on. And while the terminal has the
  // keys, the page is scrolled to keep that in what the window shows, also
  // when a soft keyboard covers part of the window.
  function nearest(start, size, from, to) {
    if (from < start) return from;
    if (to > start + size) return to - size;
    return start;
  }
  // The page scrolled to bring from..to (from the window's top) into what
  // the window shows; where it cannot hold them all, their start.
  function bringIntoView(from, to) {
    const view = window.visualViewport;
    const viewHeight = view ? view.height : window.innerHeight;
    const top = nearest(0, viewHeight, from, Math.min(to, from + viewHeight));
    if (top !== 0) window.scrollBy(0, top);
  }
  function follow() {
    const screen = box.querySelector('.xterm-screen');
    if (!screen || screen.offsetWidth === 0) return;
    if (divisionShown) {
      box.scrollLeft = 0;
      box.scrollTop = 0;
      if (!box.contains(document.activeElement)) return;
      // From the page's top above the box, so that the box is seen to start.
      const shown = screen.getBoundingClientRect();
      const row = shown.height / ROWS;
      const view = window.visualViewport;
      const viewTop = view ? view.offsetTop : 0;
      bringIntoView(box.getBoundingClientRect().top - box.offsetTop - viewTop, shown.top - viewTop + 2 * row);
      return;
    }
    const buffer = term.buffer.active;
    const cellWidth = screen.offsetWidth / COLUMNS;
    const cellHeight = screen.offsetHeight / ROWS;
    const placed = () => {
      const frame = box.getBoundingClientRect();
      const shown = screen.getBoundingClientRect();
      return {
        left: shown.left + buffer.cursorX * cellWidth,
        top: shown.top + buffer.cursorY * cellHeight,
        inBoxLeft: shown.left - frame.left - box.clientLeft + box.scrollLeft + buffer.cursorX * cellWidth,
        inBoxTop: shown.top - frame.top - box.clientTop + box.scrollTop + buffer.cursorY * cellHeight,
      };
    };
    let cell = placed();
    box.scrollLeft = nearest(box.scrollLeft, box.clientWidth, cell.inBoxLeft - 4 * cellWidth, cell.inBoxLeft + 5 * cellWidth);
    box.scrollTop = nearest(box.scrollTop, box.clientHeight, cell.inBoxTop - cellHeight, cell.inBoxTop + 2 * cellHeight);
    if (!box.contains(document.activeElement)) return;
    cell = placed();
    const view = window.visualViewport;
    const viewTop = view ? view.offsetTop : 0;
    const viewHeight = view ? view.height : window.innerHeight;
    const top = nearest(viewTop, viewHeight, cell.top - cellHeight, cell.top + 2 * cellHeight);
    if (top !== viewTop) window.scrollBy(0, top - viewTop);
  }
  // A chosen step's cells, brought into the box's shown part: where the box
  // pans, it has followed the cursor, often far from them.
  function reveal(cells) {
    const screen = box.querySelector('.xterm-screen');
    if (!screen || screen.offsetWidth === 0 || cells.length === 0) return;
    const cellWidth = screen.offsetWidth / COLUMNS;
    const cellHeight = screen.offsetHeight / ROWS;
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
    const view = window.visualViewport;
    const viewTop = view ? view.offsetTop : 0;
    const words = document.getElementById('step-caption').getBoundingClientRect();
    const screen = box.querySelector('.xterm-screen').getBoundingClientRect();
    const cellHeight = screen.height / ROWS;
    const tops = cells.map((cell) => screen.top + (cell.row - 1) * cellHeight);
    const from = Math.min(words.top, ...tops) - viewTop;
    const to = Math.max(words.bottom, ...tops.map((top) => top + cellHeight)) - viewTop;
    bringIntoView(from, to);
  }

  // On paper the steps come whole, even where the panel was closed.
  const panel = document.querySelector('#steps details');
  let closedForScreen = false;
  window.addEventListener('beforeprint', () => {
    makeTheRest();
    closedForScreen = !panel.open;
    panel.open = true;
  });
  window.addEventListener('afterprint', () => {
    if (closedForScreen) panel.open = false;
  });

  // A soft keyboard shrinks the visual viewport at scale 1; a pinch zooms it,
  // and the one who zooms chooses what to look at.
  const view = window.visualViewport;
  if (view) view.addEventListener('resize', () => Math.abs(view.scale - 1) < 0.01 && follow());

  // xterm.js's own DOM renderer: its WebGL addon takes longer to open, and
  // an 80x25 screen is drawn well within a frame either way
  // (docs/performance.md).
  // The terminal opens in a turn of its own, not in the task of the page's
  // scripts: one long task of them all kept a phone's main thread from its
  // input for some 70 ms, four times that on a slow phone. The browser's
  // scheduler puts it ahead of the tasks of other sources.
  const turn = () =>
    new Promise((resolve) =>
      window.scheduler && scheduler.postTask ? scheduler.postTask(resolve, { priority: 'user-blocking' }) : setTimeout(resolve),
    );
  // Once the title is in the open terminal: the program, the focus (which
  // restyles the page) and the rest of the page, each in a task of its own
  // after the opening's, so that the title's frame is not held back. A key
  // typed before the focus goes to the program all the same; one typed
  // before the program starts is dropped, as the program drops those typed
  // during its title.
  function afterTheTitle() {
    setTimeout(() => {
      if (recordedTitle) {
        recordedTitle = false;
        start();
      }
      setTimeout(() => {
        makeTheRest();
        term.focus();
        showFocus();
      });
    });
  }
  // The program's title as the build recorded it (title.js), shown without
  // waiting for the program: started before it is drawn, the program's
  // compile and first steps held the frame back by some 10 ms. The program
  // then draws the same title over it, and that one is announced. It is
  // parsed before the terminal opens, so that the first frame of the open
  // terminal shows it: written once the terminal was open, it came a frame
  // later, behind one of an empty screen, and its parse waited for the
  // page's load events.
  const title = window.longdivTitle;
  const titleParsed = new Promise((resolve) => (title ? term.write(title, resolve) : resolve()));
  Promise.all([document.fonts.load(`16px ${FONT}`).catch(() => null), titleParsed])
    .then(turn)
    .then(() => {
      fit();
      term.open(box);
      fit();
      // The mode button may have started a program meanwhile.
      if (recordedTitle && title) times.firstFrame = performance.now();
      afterTheTitle();
    });
})();
