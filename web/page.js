// The page around the program: an 80x25 xterm.js terminal in the PC's
// colours, the host that joins it to the program, the tone, the on-page keys,
// the end and the restart, and a text of each finished screen for screen
// readers.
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
  const reader = document.getElementById('reader');
  // Figures for the benchmarks, in milliseconds since the page began to load:
  // when the first and the latest of the program's writes had been parsed.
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
  for (const type of ['keydown', 'pointerdown']) {
    document.addEventListener(type, () => sound.wake(), true);
  }
  document.addEventListener('visibilitychange', () => sound.apply());

  const term = new Terminal({
    cols: COLUMNS,
    rows: ROWS,
    scrollback: 0,
    fontFamily: FONT,
    fontSize: 16,
    theme: THEME,
    cursorInactiveStyle: 'outline',
    drawBoldTextInBrightColors: false,
  });
  window.term = term;

  // The text of the screen, blank rows left out, read out whenever the
  // program waits with more on screen than the line being typed changed.
  let announced = [];
  function announce() {
    const buffer = term.buffer.active;
    const rows = [];
    for (let y = 0; y < ROWS; y++) rows.push(buffer.getLine(y).translateToString(true));
    const cursorRow = buffer.cursorY;
    const changed = rows.some((row, y) => y !== cursorRow && row !== (announced[y] || ''));
    if (!changed) return;
    announced = rows;
    reader.textContent = rows.filter((row) => row.trim() !== '').join('\n');
  }

  // The announcement waits for the program's writes to be parsed; an empty
  // write of its own would hold back the next key's echo behind a timer.
  let writesInFlight = 0;
  let announceDue = false;
  function announceWhenParsed() {
    announceDue = writesInFlight > 0;
    if (!announceDue) announce();
  }

  let host = null;
  function start() {
    endedLine.hidden = true;
    term.reset();
    announced = [];
    const thisHost = createLongdivHost({
      write(bytes) {
        writesInFlight++;
        term.write(bytes, () => {
          times.lastParsed = performance.now();
          if (times.firstFrame === null) times.firstFrame = times.lastParsed;
          if (--writesInFlight === 0 && announceDue) announceWhenParsed();
        });
      },
      sleep: (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds)),
      tone: (hertz) => sound.tone(hertz),
      ended() {
        sound.tone(0);
        if (host === thisHost) host = null;
        term.write('', () => {
          announce();
          endedLine.hidden = false;
        });
      },
      waiting: announceWhenParsed,
    });
    host = thisHost;
    startLongdiv(thisHost).catch(() => {
      document.getElementById('failed').hidden = false;
    });
  }

  term.onData((data) => {
    if (host) {
      host.feed(data);
    } else if (data === '\r') {
      start();
    }
  });

  // On-page keys for phones, fed as typed keys; the terminal keeps the focus.
  for (const button of document.querySelectorAll('#keys button')) {
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
      if (host) host.feed(button.dataset.key);
      term.focus();
    });
  }
  document.getElementById('restart').addEventListener('click', () => {
    if (!host) start();
    term.focus();
  });
  document.addEventListener('pointerdown', (event) => {
    if (!event.target.closest('button')) setTimeout(() => term.focus());
  });

  function showFocus() {
    document.body.classList.toggle('unfocused', !box.contains(document.activeElement));
  }
  box.addEventListener('focusin', showFocus);
  box.addEventListener('focusout', () => setTimeout(showFocus));

  // The whole 80x25 screen in the window, however large: the font follows.
  // Cells grow in whole pixels, so the size is found in a few steps, one a
  // frame, each from the screen as the last one left it.
  let fitSteps = 0;
  function fit() {
    const screen = box.querySelector('.xterm-screen');
    if (!screen || screen.offsetWidth === 0) return;
    const width = window.innerWidth - 24;
    const height = window.innerHeight - box.getBoundingClientRect().top - 140;
    const size = term.options.fontSize;
    const scale = Math.min(width / screen.offsetWidth, height / screen.offsetHeight);
    let next = Math.max(8, Math.min(40, Math.floor(size * scale)));
    // Never larger than what is known to fit.
    if (scale >= 1 && next > size && fitSteps >= 3) next = size;
    if (next === size || ++fitSteps > 4) {
      fitSteps = 0;
      return;
    }
    term.options.fontSize = next;
    requestAnimationFrame(fit);
  }
  window.addEventListener('resize', () => {
    fitSteps = 0;
    fit();
  });

  // xterm.js's own DOM renderer: its WebGL addon takes longer to open, and
  // an 80x25 screen is drawn well within a frame either way
  // (docs/performance.md).
  longdivFont.then(() => {
    term.open(box);
    fit();
    term.focus();
    showFocus();
    start();
  });
})();
