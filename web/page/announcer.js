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

  // Practice's own rows, 23 to 25 (from 0): the question, then the hint or
  // help, or at the end the result and its check. Under a finished
  // division they say it is done and ask for a key.
  const OWN_ROWS = 22;
  const END_CHECK = /^Ellenőrzés:/;
  // The steps' sentences that the end rows tell again in their own words.
  const TOLD_AT_THE_END = /^(Eredmény|Ellenőrzés):/;

  // The words the program asked to be said, each once, and the changed rows
  // without those of practice's own that repeat them (a hint said, then
  // written wrapped over two rows; at the end the result and its check,
  // which the steps tell too and the end rows tell in full).
  function withoutRepeats(said, lines) {
    let first = said.filter((text, i) => said.indexOf(text) === i);
    if (lines.some(({ y, text }) => y > OWN_ROWS && END_CHECK.test(text))) {
      first = first.filter((text) => !TOLD_AT_THE_END.test(text));
    }
    const told = first.map(spoken).join('\n');
    return first.concat(lines.filter(({ y, text }) => y < OWN_ROWS || !told.includes(text)).map(({ text }) => text));
  }

  // before, rows: the screen's rows as text at the last wait and now;
  // cursorRows: the cursor's rows then and now, from 0 (a line being typed
  // is heard by its own echo); how: {division} while a finished division
  // waits for its key, {warning} while the program pauses on a warning,
  // {said} words the program asked to be said first.
  // Returns {text, urgent} or null.
  function speechFor(before, rows, cursorRows, how = {}) {
    const said = how.said || [];
    const typed = cursorRows[0] === cursorRows[1] ? cursorRows[1] : -1;
    const changed = rows.some((row, y) => y !== typed && row !== (before[y] || ''));
    let lines = [];
    if (changed && how.division) {
      const used = rows.filter((row) => spoken(row) !== '');
      lines = [spoken(rows[0]), spoken(used[used.length - 1])].map((text) => ({ y: -1, text }));
    } else if (changed) {
      lines = rows
        .map((row, y) => ({ y, text: spoken(row), changed: row !== (before[y] || '') }))
        .filter((line) => line.changed && line.text !== '');
    }
    const text = withoutRepeats(said, lines);
    if (text.length === 0) return null;
    return { text: text.join('\n'), urgent: Boolean(how.warning) && lines.length > 0 };
  }

  // polite, urgent: the live regions; list: the <ol> of the screen's rows;
  // reader: the page's reading aloud, which speaks practice's own rows.
  function createAnnouncer(polite, urgent, list, reader = null) {
    let before = [];
    let beforeCursor = -1;
    function say(text, isUrgent) {
      (isUrgent ? urgent : polite).textContent = text;
      (isUrgent ? polite : urgent).textContent = '';
    }
    // The used rows, for walking and for paper. Under a finished division,
    // rows 23 and on ask for a key: paper leaves them out.
    function listRows(rows, division) {
      const items = [];
      rows.forEach((row, y) => {
        if (row.trim() === '') return;
        const item = document.createElement('li');
        item.textContent = row.trimEnd();
        if (division && y >= OWN_ROWS) item.className = 'asks-for-key';
        items.push(item);
      });
      list.replaceChildren(...items);
    }
    return {
      // The screen as the program waits.
      screen(rows, cursorRow, how) {
        listRows(rows, Boolean(how.division));
        const speech = speechFor(before, rows, [beforeCursor, cursorRow], how);
        if (reader && (how.practice)) reader.practice(before, rows, cursorRow);
        // Also a typed line's changes, so that only what comes after is news.
        before = rows;
        beforeCursor = cursorRow;
        if (speech) say(speech.text, speech.urgent);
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
