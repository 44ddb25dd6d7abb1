// A run of the program in the page's terminal: started at the opening, again
// by Enter or the button after its end, and afresh in the other mode by the
// mode button; its writes, tone and waits, what is announced as it waits, and
// the on-page keys that type into it.
'use strict';
(function (root) {
  // hooks: program(), a promise of the program's module (longdiv.js) being
  // there; steps(list), a division's steps or none (an empty list);
  // division(division), the division they are of; waiting(kind, host), the
  // program waits; follow(), the box to the cursor once a write is parsed;
  // screen(rows, practice), the screen's rows as it is announced.
  function createSession(term, announcer, sound, times, hooks) {
    const endedLine = document.getElementById('ended');
    // None before the first start, null between a program's end and the next.
    let host;
    // Practice or the calculator: the mode button starts the other afresh.
    let practice = false;
    // A finished division stays on screen until a key: from its steps
    // coming to that key, the box shows its start rather than the cursor. In
    // practice the steps come as the pupil works, and the box follows.
    let divisionShown = false;
    // The screen as the program waits; the first pause after a start is the
    // title's, any later one a warning's.
    let titleShown = false;
    // What the program asked to be said (practice's "Jó." and hints): first.
    let said = [];
    // The announcement waits for the program's writes to be parsed; an empty
    // write of its own would hold back the next key's echo behind a timer.
    let writesInFlight = 0;
    let announceDue = null;
    // The program's latest wait, for the sharing buttons made after it began.
    let lastWait = null;

    function showSteps(list) {
      divisionShown = !practice && list.length > 0;
      hooks.steps(list);
      // The division's last write may have been parsed before its steps came.
      if (divisionShown && writesInFlight === 0) hooks.follow();
    }

    function announce(kind) {
      const buffer = term.buffer.active;
      const rows = [];
      for (let y = 0; y < term.rows; y++) rows.push(buffer.getLine(y).translateToString(true));
      const warning = kind === 'pause' && titleShown;
      if (kind === 'pause') titleShown = true;
      announcer.screen(rows, buffer.cursorY, { division: divisionShown, warning, said, practice });
      hooks.screen(rows, practice);
      said = [];
    }
    function announceWhenParsed(kind) {
      announceDue = writesInFlight > 0 ? kind : null;
      if (!announceDue) announce(kind);
    }

    function hostFor() {
      const thisHost = createLongdivHost({
        write(bytes) {
          // A module left behind by the mode button may still wake from a pause.
          if (host !== thisHost) return;
          writesInFlight++;
          term.write(bytes, () => {
            times.lastParsed = performance.now();
            if (times.firstFrame === null) times.firstFrame = times.lastParsed;
            if (--writesInFlight === 0) {
              hooks.follow();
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
          hooks.waiting(kind, thisHost);
          announceWhenParsed(kind);
        },
        steps(list) {
          if (host === thisHost) showSteps(list);
        },
        division(division) {
          if (host === thisHost) hooks.division(division);
        },
        say: (text) => host === thisHost && said.push(text),
      });
      return thisHost;
    }

    function start() {
      endedLine.hidden = true;
      // A fresh terminal has nothing to clear.
      if (host !== undefined) {
        term.reset();
        showSteps([]);
        announcer.reset();
      }
      titleShown = false;
      host = hostFor();
      // The program compiles as it is made (a few milliseconds), a fresh one
      // at each start: it reads its arguments (practice) as it is made. A
      // failure to load, compile or start throws. Keys typed meanwhile wait
      // in the host.
      const thisHost = host;
      const args = practice ? ['--gyakorlas'] : [];
      hooks.program().then(() => {
        if (host !== thisHost) return;
        try {
          createLongdiv({ host: thisHost, arguments: args });
        } catch (error) {
          document.getElementById('failed').hidden = false;
        }
      });
    }

    // While the recorded title stands before the program's first start.
    let recordedTitle = true;
    function type(data) {
      if (host) host.feed(data);
      else if (data === '\r' && !recordedTitle) start();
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

    return {
      type,
      // The first start, once the recorded title has been drawn; none if
      // the mode button started one meanwhile.
      startAfterTitle() {
        if (!recordedTitle) return;
        recordedTitle = false;
        start();
      },
      // Words for the screen reader, said first with the program's next screen.
      say: (text) => said.push(text),
      divisionShown: () => divisionShown,
      practice: () => practice,
      // The program's wait now, if it is still waiting on it: {kind, host}.
      lastWait: () => (lastWait && lastWait.host === host ? lastWait : null),
    };
  }

  root.createLongdivSession = createSession;
})(this);
