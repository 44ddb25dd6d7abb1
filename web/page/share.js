// Sharing a division: a link that opens the page with it worked out
// (index.html#172:19, &t=2 for 2 places), and a copy of the screen's rows and
// the steps as text. The link is typed in after the title through the same
// key queue as the on-page keys, as a pupil would type it.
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

  // The screen's rows to the last that holds anything, trailing blanks cut,
  // an empty line, then the steps numbered, as longdiv --lepesek prints them.
  function textOf(rows, steps) {
    const shown = rows.map((row) => row.trimEnd());
    while (shown.length > 0 && shown[shown.length - 1] === '') shown.pop();
    const told = steps.map((step, i) => `${i + 1}. ${step.text}`);
    return shown.join('\n') + '\n\n' + (told.length ? told.join('\n') + '\n' : '');
  }

  // The Clipboard API where the browser allows it, else the older copy
  // command on a selected text; false where neither copied.
  async function toClipboard(text) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch (error) {
      // Refused (no permission, no focus, an old browser): the older way.
    }
    const area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('readonly', '');
    area.style.position = 'fixed';
    area.style.opacity = '0';
    const focused = document.activeElement;
    document.body.append(area);
    area.select();
    let copied = false;
    try {
      copied = document.execCommand('copy');
    } catch (error) {
      copied = false;
    }
    area.remove();
    if (focused) focused.focus();
    return copied;
  }

  // term: the page's terminal; box: the element that holds the two buttons
  // (index.html); giveBack(): hands the keyboard back to the terminal;
  // tell(text), for the screen reader with the program's next screen.
  function createShare(term, box, giveBack, tell = () => {}) {
    const [shareButton, copyButton] = box.querySelectorAll('button');
    const status = document.createElement('p');
    status.setAttribute('role', 'status');
    // Where the browser refuses the clipboard: the text, selected, to copy by hand.
    const byHand = document.createElement('textarea');
    byHand.readOnly = true;
    byHand.hidden = true;
    byHand.setAttribute('aria-label', 'Kimásolható szöveg');
    // Why a link opened the plain prompt; heard once, through tell().
    const notice = document.createElement('p');
    notice.className = 'link-notice';
    box.prepend(notice);
    box.append(status, byHand);

    const opening = parseLink(root.location.hash);
    const refusal = refusalOf(root.location.hash);
    let typedIn = false;
    let division = null;
    let steps = [];

    function show() {
      const on = division !== null && steps.length > 0;
      shareButton.disabled = !on;
      copyButton.disabled = !on;
      if (!on) {
        status.textContent = '';
        byHand.hidden = true;
      }
    }
    show();

    async function copy(text, said) {
      if (await toClipboard(text)) {
        byHand.hidden = true;
        status.textContent = said;
        giveBack();
        return;
      }
      byHand.value = text;
      byHand.rows = Math.min(12, text.split('\n').length);
      byHand.hidden = false;
      status.textContent = 'A böngésző nem engedi a vágólapot: a szöveg alább kijelölve, másolja ki (Ctrl-C).';
      byHand.focus();
      byHand.select();
    }
    function link() {
      const page = root.location.href.replace(/#.*$/, '');
      return page + linkFor(division);
    }
    function rows() {
      const buffer = term.buffer.active;
      const all = [];
      for (let y = 0; y < term.rows; y++) all.push(buffer.getLine(y).translateToString(true));
      return all;
    }
    for (const button of [shareButton, copyButton]) {
      // As the on-page keys: the terminal keeps the focus, a phone its keyboard.
      button.addEventListener('pointerdown', (event) => event.preventDefault());
    }
    shareButton.addEventListener('click', () => copy(link(), 'A hivatkozás a vágólapra került.'));
    copyButton.addEventListener('click', () => copy(textOf(rows(), steps), 'A képernyő és a lépések a vágólapra kerültek.'));

    // A link typed into the address bar of the open page: the page opens it,
    // or says why it cannot.
    root.addEventListener('hashchange', () => {
      if (parseLink(root.location.hash) || refusalOf(root.location.hash)) root.location.reload();
    });

    return {
      // The program waits: at its first prompt the link's keys go in. Fed
      // after the wait has begun, so that they wake it.
      waiting(kind, host) {
        if (kind !== 'key' || typedIn) return;
        typedIn = true;
        if (opening) queueMicrotask(() => host.feed(keysFor(opening)));
        if (refusal) {
          notice.textContent = refusal;
          tell(refusal);
        }
      },
      division(shown) {
        division = shown;
        notice.textContent = '';
        show();
      },
      steps(list) {
        steps = list;
        if (list.length === 0) division = null;
        show();
      },
    };
  }

  if (typeof module !== 'undefined' && module.exports) {
    module.exports = { parseLink, refusalOf, linkFor, keysFor, textOf };
  } else {
    root.createLongdivShare = createShare;
  }
})(this);
