// What a screen reader hears of the program, and the screen's rows that it
// can walk. Said unasked: what changed on the screen as the program waits
// (after a division only its result and that a key goes on, a warning at
// once), a step chosen away from its own button, the program's end. The
// rows and the steps are there to be read on request, never read out.
'use strict';
(function (root) {
  const ENDED = 'A program véget ért. Az Enter vagy az Újraindítás gomb újra elindítja.';
  // The title's frame and the like: nothing to hear.
  const DRAWING = /[\u2500-\u259f]/g;

  const spoken = (row) => row.replace(DRAWING, ' ').replace(/\s+/g, ' ').trim();

  // before, rows: the screen's rows as text at the last wait and now;
  // cursorRows: the cursor's rows then and now, from 0 (a line being typed
  // is heard by its own echo); how: {division} while a finished division
  // waits for its key, {warning} while the program pauses on a warning,
  // {said} words the program asked to be said first.
  // Returns {text, urgent} or null.
  function speechFor(before, rows, cursorRows, how = {}) {
    const typed = cursorRows[0] === cursorRows[1] ? cursorRows[1] : -1;
    const changed = rows.some((row, y) => y !== typed && row !== (before[y] || ''));
    if (!changed) return null;
    if (how.division) {
      const used = rows.filter((row) => spoken(row) !== '');
      return { text: [spoken(rows[0]), spoken(used[used.length - 1])].join('\n'), urgent: false };
    }
    const text = rows
      .filter((row, y) => row !== (before[y] || ''))
      .map(spoken)
      .filter((row) => row !== '');
    if (text.length === 0) return null;
    return { text: text.join('\n'), urgent: Boolean(how.warning) };
  }

  // Until the page tells it (how.practice): the mode button offers the
  // calculator while practice runs.
  const practiceRuns = () => document.getElementById('mode')?.textContent === 'Számológép';

  // polite, urgent: the live regions; list: the <ol> of the screen's rows;
  // reader: the page's reading aloud, which speaks practice's own rows.
  function createAnnouncer(polite, urgent, list, reader = root.longdivSpeech || null) {
    let before = [];
    let beforeCursor = -1;
    function say(text, isUrgent) {
      (isUrgent ? urgent : polite).textContent = text;
      (isUrgent ? polite : urgent).textContent = '';
    }
    // The used rows, for walking and for paper.
    function listRows(rows) {
      list.replaceChildren(
        ...rows.filter((row) => row.trim() !== '').map((row) => {
          const item = document.createElement('li');
          item.textContent = row.trimEnd();
          return item;
        }),
      );
    }
    return {
      // The screen as the program waits.
      screen(rows, cursorRow, how) {
        listRows(rows);
        const speech = speechFor(before, rows, [beforeCursor, cursorRow], how);
        if (reader && (how.practice ?? practiceRuns())) reader.practice(before, rows, cursorRow);
        // Also a typed line's changes, so that only what comes after is news.
        before = rows;
        beforeCursor = cursorRow;
        const said = how.said || [];
        if (speech) say(said.concat(speech.text).join('\n'), speech.urgent);
        else if (said.length > 0) say(said.join('\n'), false);
      },
      say: (text) => say(text, false),
      ended: () => say(ENDED, false),
      // A fresh start: everything on screen is news.
      reset() {
        if (reader) reader.stop();
        before = [];
        beforeCursor = -1;
      },
    };
  }

  if (typeof module !== 'undefined' && module.exports) {
    module.exports = { speechFor, createAnnouncer };
  } else {
    root.createLongdivAnnouncer = createAnnouncer;
  }
})(this);
