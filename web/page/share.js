// Sharing a division: a link that opens the page with it worked out
// (index.html#172:19, &t=2 for 2 places), and a copy of the screen's rows and
// the steps as text. The link is typed in after the title through the same
// key queue as the on-page keys, as a pupil would type it.
'use strict';
(function (root) {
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
    const { parseLink, refusalOf, linkFor, keysFor } = root.longdivLink;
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
    module.exports = { textOf };
  } else {
    root.createLongdivShare = createShare;
  }
})(this);
