// The page put together: an 80x25 xterm.js terminal in the PC's colours, the
// program's runs in it, the tone, the font fitting, where the box shows the
// screen and where the keyboard goes, the steps, their caption and the
// sharing buttons, and the opening. Each of these has its file; this one
// joins them.
'use strict';
(function () {
  const FONT = '"DejaVu Sans Mono", monospace';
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
  // Figures for the benchmarks, in milliseconds since the page began to load:
  // when the title first stood in the open terminal (its next frame draws
  // it), and when the latest of the program's writes had been parsed.
  const times = { firstFrame: null, lastParsed: null };

  Terminal.strings.promptLabel = 'A program bemenete: ide gépeljen';
  const term = new Terminal({
    cols: 80,
    rows: 25,
    scrollback: 0,
    fontFamily: FONT,
    fontSize: 16,
    theme: THEME,
    cursorInactiveStyle: 'outline',
    drawBoldTextInBrightColors: false,
    // Decorations, for the steps panel's marks.
    allowProposedApi: true,
  });
  // The program's module (longdiv.js), asked for once the terminal is open
  // (asked for with the page, its download and parse took turns from the
  // opening on a slow phone), or sooner by a worksheet's link. The page in
  // one file carries it after this script. Settled either way: a module
  // that is not there fails to start, and the page says so.
  const fromSite = document.currentScript !== null && document.currentScript.src !== '';
  let program = null;
  function askForProgram() {
    program =
      program ||
      new Promise((resolve) => {
        if (!fromSite) return resolve();
        const script = document.createElement('script');
        script.src = 'longdiv.js';
        script.addEventListener('load', resolve);
        script.addEventListener('error', resolve);
        document.body.append(script);
      });
    return program;
  }
  window.longdivProgram = askForProgram;

  // The page as the tests (and the curious) reach it; the tone and the
  // steps panel join it once they are made.
  const exposed = { term, sound: null, times, stepsPanel: null };
  window.longdivTest = exposed;

  // Everything else on the page: made once the terminal is open, in a task
  // after the opening's, since the title's first frame needs none of it
  // (made before it, it held that frame back on a slow phone).
  function assemble() {
    const captionBox = document.getElementById('step-caption');
    // The Felolvasás switch, which the announcer and the steps panel speak through.
    const speech = createLongdivSpeech(document.getElementById('speech-switch'), document.getElementById('speech-note'));
    const announcer = createLongdivAnnouncer(
      document.getElementById('reader'),
      document.getElementById('alert'),
      document.getElementById('screen-rows'),
      speech,
    );
    const sound = createLongdivSound();
    const view = createLongdivView(term, box, captionBox, () => session.divisionShown());
    // The steps panel (its markup is the page's), its caption and the sharing
    // buttons are set up once the title is drawn (or sooner, should anything
    // need them): set up before it, they held it back by some 8 ms. A
    // division's steps, and a link's keys, come only after the title's pause.
    let parts = null;
    function theRest() {
      if (parts) return parts;
      const stepsPanel = createLongdivStepsPanel(term, document.getElementById('steps'), {
        speech,
        reveal: view.reveal,
        chosen(index, step, spoken) {
          document.body.classList.add('step-shown');
          parts.caption.chosen(index, step);
          if (spoken) announcer.say(longdivSpokenStep(index, stepsPanel.count(), step.text));
          view.showStep(step.cells);
        },
      });
      const caption = createLongdivStepCaption(captionBox, stepsPanel, announcer.say);
      const share = createLongdivShare(term, document.getElementById('share'), () => term.focus(), session.say);
      parts = { stepsPanel, caption, share };
      exposed.stepsPanel = stepsPanel;
      const wait = session.lastWait();
      if (wait) share.waiting(wait.kind, wait.host);
      return parts;
    }

    const words = createLongdivPracticeWords(document.getElementById('practice-words'), box);
    const session = createLongdivSession(term, announcer, sound, times, {
      program: askForProgram,
      follow: () => view.follow(),
      screen: (rows, practice) => words.show(practice ? rows : []),
      steps(list) {
        document.body.classList.remove('step-shown');
        const { stepsPanel, caption, share } = theRest();
        stepsPanel.show(list);
        caption.show(list);
        share.steps(list);
      },
      division: (division) => theRest().share.division(division),
      waiting(kind, host) {
        if (parts) parts.share.waiting(kind, host);
      },
    });
    const showFocus = createLongdivFocus(term, box, session.type);
    createLongdivPrint(document.querySelector('#steps details'), theRest);
    exposed.sound = sound;
    return { session, speech, words, view, showFocus, theRest };
  }
  // The page made by assemble(); none until the terminal is open.
  let page = null;
  const fit = createLongdivFit(term, box, FONT, () => {
    if (!page) return;
    page.words.update();
    page.view.follow();
  });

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
  // Once the title is in the open terminal: the rest of the page and the
  // program, then the focus (which restyles the page), each in a task of
  // its own after the opening's, so that the title's frame is not held
  // back. A key typed before the focus goes to the program all the same;
  // one typed before the program starts is dropped, as the program drops
  // those typed during its title.
  function afterTheTitle() {
    askForProgram();
    setTimeout(() => {
      page = assemble();
      page.session.startAfterTitle();
      setTimeout(() => {
        page.theRest();
        term.focus();
        page.showFocus();
      });
    });
  }
  // What page.css hides until then, in the task after the title's frame (a
  // frame callback runs before its drawing), and with it what that frame
  // need not wait for: the switch's stored state, and the fit's check
  // against the drawn screen. Shown too where the opening failed, for its
  // message.
  function showTheRest() {
    requestAnimationFrame(() =>
      setTimeout(() => {
        document.body.classList.remove('opening');
        if (page) page.speech.start();
        fit();
      }),
    );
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
      if (title) times.firstFrame = performance.now();
      afterTheTitle();
    })
    .finally(showTheRest);
})();
