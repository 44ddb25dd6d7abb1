// A division as a link's fragment and back: index.html#172:19, &t=2 for 2
// places, the keys a pupil would type for it, and what a link that holds no
// division the page can show is told.
'use strict';
(function (root) {
  const SIGNS = ':/\\';
  const PLACES = 15; // the program's own, left out of a link
  // What the prompt's row shows after "Osztás>>": a longer line wraps onto
  // the rows the division is written on.
  const LONGEST_LINE = 72;
  // How much of a refused link the notice repeats.
  const SHOWN = 40;

  // The line as a fragment: percent-encoded, but for the characters that a
  // fragment may hold as they are, so that 172:19 stays readable. & and =
  // are encoded: they separate the settings.
  function encodeLine(line) {
    return encodeURIComponent(line).replace(/%(3A|2F|40|2C|3B|3F|2B|24)/g, (_, hex) =>
      String.fromCharCode(parseInt(hex, 16)),
    );
  }

  function linkFor(division) {
    const places = division.places >= 1 && division.places < PLACES ? `&t=${division.places}` : '';
    return '#' + encodeLine(division.line) + places;
  }

  // A divided line has a divisor that is a whole number, so its sign is the
  // last of the three in the line: the dividend may hold the other two.
  function signOf(line) {
    return Math.max(...[...SIGNS].map((sign) => line.lastIndexOf(sign)));
  }

  // {line, sign, places} from a link's fragment, or null where it names no
  // division the prompt would take as one: no control characters (a line
  // feed would end the program), at most a line's length, a sign with a
  // dividend before it, not a line that opens a settings dialog. A t
  // outside 1..15 is left out, as the places dialog would refuse it.
  function parseLink(hash) {
    const [encoded, ...settings] = hash.replace(/^#/, '').split('&');
    let line;
    try {
      line = decodeURIComponent(encoded);
    } catch (error) {
      return null;
    }
    const at = signOf(line);
    if (at < 1 || [...line].length > LONGEST_LINE || /[\u0000-\u001f\u007f-\u009f]/.test(line)) return null;
    const sign = line[at];
    if (line[0] === sign || /^t/i.test(line)) return null;
    let places = PLACES;
    for (const setting of settings) {
      const match = /^t=(\d{1,2})$/.exec(setting);
      if (match && Number(match[1]) >= 1 && Number(match[1]) <= PLACES) places = Number(match[1]);
    }
    return { line, sign, places };
  }

  // The notice for a link that names no division the page can show, or
  // null where it names one or nothing at all.
  function refusalOf(hash) {
    const fragment = hash.replace(/^#/, '');
    if (fragment === '' || parseLink(hash)) return null;
    const encoded = fragment.split('&')[0];
    let line;
    try {
      line = decodeURIComponent(encoded);
    } catch (error) {
      line = encoded;
    }
    const length = [...line].length;
    if (length > LONGEST_LINE) {
      return `A hivatkozásban túl hosszú az osztás: ${length} karakter, a sorba legfeljebb ${LONGEST_LINE} fér.`;
    }
    const shown = (line === '' ? fragment : line).replace(/[\u0000-\u001f\u007f-\u009f]/g, '?');
    const cut = [...shown].length > SHOWN ? [...shown].slice(0, SHOWN).join('') + '…' : shown;
    return `A hivatkozásban nincs kiszámítható osztás: ${cut}`;
  }

  // The keys a pupil types for it at the first prompt: the sign's dialog
  // (a line of the starting sign :, then the new sign), the places' dialog,
  // then the line.
  function keysFor(division) {
    let keys = '';
    if (division.sign !== ':') keys += ':\r' + division.sign;
    if (division.places !== PLACES) keys += `t\r${division.places}\r`;
    return keys + division.line + '\r';
  }

  const link = { parseLink, refusalOf, linkFor, keysFor };
  if (typeof module !== 'undefined' && module.exports) {
    module.exports = link;
  } else {
    root.longdivLink = link;
  }
})(this);
