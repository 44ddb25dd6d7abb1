// The page's worksheet: the Feladatlap button asks the grade, the count and
// a number if the teacher wants one, then shows the sheet to print from a
// module started with --feladatlap (src/web/web_worksheet.cpp): A4 pages of
// 12 tasks on squared paper, and the key on pages of its own. The link
// #feladatlap=5-4817&db=12 opens the same sheet.
'use strict';
(function (root) {
  const TASKS_A_PAGE = 12;
  const MOST_TASKS = 30;
  const MOST_NUMBER = 99999;

  // {grade, number, count} from a link's fragment, or null.
  function parseSheetLink(hash) {
    const match = /^#feladatlap=([456])-(\d{1,5})(?:&db=(\d{1,2}))?$/.exec(hash);
    if (!match) return null;
    const number = Number(match[2]);
    const count = match[3] === undefined ? 12 : Number(match[3]);
    if (number < 1 || count < 1 || count > MOST_TASKS) return null;
    return { grade: Number(match[1]), number, count };
  }

  function sheetLink({ grade, number, count }) {
    return `#feladatlap=${grade}-${number}` + (count === 12 ? '' : `&db=${count}`);
  }

  function argumentsFor({ grade, number, count }) {
    const args = [`--feladatlap=${grade}`, `--db=${count}`];
    if (number) args.push(`--sorszam=${number}`);
    return args;
  }

  if (typeof module !== 'undefined' && module.exports) {
    module.exports = { parseSheetLink, sheetLink, argumentsFor };
    return;
  }
  if (!root.document || !root.document.getElementById('worksheet-open')) return;
  const document = root.document;

  function element(tag, properties = {}, children = []) {
    const made = document.createElement(tag);
    Object.assign(made, properties);
    made.append(...children);
    return made;
  }

  // The sheet as the module makes it, through a module of its own.
  async function makeSheet(request) {
    await root.longdivProgram();
    return new Promise((resolve, reject) => {
      let sheet = null;
      const host = root.createLongdivHost({
        write() {},
        sleep: () => Promise.resolve(),
        tone() {},
        worksheet: (given) => {
          sheet = given;
        },
        ended: (code) => (code === 0 && sheet ? resolve(sheet) : reject(new Error(`exit ${code}`))),
      });
      root.createLongdiv({ host, arguments: argumentsFor(request) });
    });
  }

  // The text's title rows: the sheet's first, the key's after the form feed.
  function titles(text) {
    const lines = text.split('\n');
    const key = lines.find((line) => line.startsWith('\f'));
    return { sheet: lines[0], names: lines[1], key: key ? key.slice(1) : '' };
  }

  function pageOf(classes, heading, children) {
    return element('section', { className: `ws-page ${classes}` }, [element('h2', { textContent: heading }), ...children]);
  }

  function sheetPages(sheet, title) {
    const pages = [];
    for (let first = 0; first < sheet.tasks.length; first += TASKS_A_PAGE) {
      const list = element('ol', { className: 'ws-tasks', start: first + 1 });
      list.setAttribute('aria-label', 'Feladatok');
      for (const task of sheet.tasks.slice(first, first + TASKS_A_PAGE)) {
        list.append(element('li', { textContent: `${task.line}=` }));
      }
      const head = first === 0 ? [element('p', { className: 'ws-names', textContent: title.names }), element('p', { textContent: sheet.work })] : [];
      pages.push(pageOf('ws-sheet', title.sheet, [...head, list]));
    }
    return pages;
  }

  function keyPages(sheet, title) {
    const pages = [];
    for (let first = 0; first < sheet.tasks.length; first += TASKS_A_PAGE) {
      const list = element('ol', { className: 'ws-entries', start: first + 1 });
      for (const task of sheet.tasks.slice(first, first + TASKS_A_PAGE)) {
        const staircase = element('pre', { textContent: task.staircase.join('\n') });
        staircase.setAttribute('aria-hidden', 'true');
        const steps = task.steps.length === 0 ? [] : [element('ol', {}, task.steps.map((step) => element('li', { textContent: step })))];
        list.append(element('li', {}, [element('p', { textContent: task.result }), element('p', { textContent: task.check }), staircase, ...steps]));
      }
      pages.push(pageOf('ws-key', title.key, [list]));
    }
    return pages;
  }

  const opener = document.getElementById('worksheet-open');
  const main = document.querySelector('main');
  let view = null;

  // The page's own keys and presses are the terminal's: those in the sheet
  // and its form stay here.
  function keepHere(box) {
    for (const kind of ['keydown', 'mousedown', 'pointerdown', 'click']) box.addEventListener(kind, (event) => event.stopPropagation());
  }

  function close() {
    if (view) view.remove();
    view = null;
    document.body.classList.remove('worksheet-open');
    if (parseSheetLink(root.location.hash)) root.history.replaceState(null, '', root.location.pathname + root.location.search);
    opener.focus();
  }

  function show(content) {
    if (view) view.remove();
    view = element('section', { id: 'worksheet-view' }, content);
    view.setAttribute('aria-label', 'Feladatlap');
    keepHere(view);
    main.append(view);
    document.body.classList.add('worksheet-open');
  }

  async function open(request) {
    show([element('p', { textContent: 'A feladatlap készül…' })]);
    let sheet;
    try {
      sheet = await makeSheet(request);
    } catch (error) {
      show([element('p', { textContent: 'A feladatlap nem készíthető el.' })]);
      return;
    }
    const made = { grade: sheet.grade, number: sheet.number, count: request.count };
    root.history.replaceState(null, '', sheetLink(made));
    const title = titles(sheet.text);
    const print = element('button', { type: 'button', textContent: 'Nyomtatás' });
    print.addEventListener('click', () => root.print());
    const back = element('button', { type: 'button', textContent: 'Vissza' });
    back.addEventListener('click', close);
    show([element('div', { className: 'ws-buttons' }, [print, back]), ...sheetPages(sheet, title), ...keyPages(sheet, title)]);
    print.focus();
  }

  function choice(label, name, values, chosen) {
    const select = element('select', { name }, values.map((value) => element('option', { value, textContent: value, selected: value === chosen })));
    return element('label', {}, [label, select]);
  }

  function ask() {
    const grades = choice('Osztály: ', 'grade', ['4', '5', '6'], '5');
    const counts = choice('Feladatok száma: ', 'count', Array.from({ length: MOST_TASKS }, (_, i) => String(i + 1)), '12');
    const number = element('input', { name: 'number', type: 'text', inputMode: 'numeric', pattern: '[0-9]{1,5}', size: 5 });
    const go = element('button', { type: 'submit', textContent: 'Elkészítés' });
    const cancel = element('button', { type: 'button', textContent: 'Mégse' });
    cancel.addEventListener('click', close);
    const form = element('form', { className: 'ws-form' }, [
      element('h2', { textContent: 'Feladatlap' }),
      grades,
      counts,
      element('label', {}, ['Sorszám (ha üres, a program választ): ', number]),
      element('p', {}, [go, cancel]),
    ]);
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      const given = number.value.trim();
      if (given !== '' && !(/^\d{1,5}$/.test(given) && Number(given) >= 1 && Number(given) <= MOST_NUMBER)) {
        number.setCustomValidity('1 és 99999 közötti szám, vagy üres.');
        number.reportValidity();
        return;
      }
      open({ grade: Number(form.elements.grade.value), count: Number(form.elements.count.value), number: given === '' ? 0 : Number(given) });
    });
    number.addEventListener('input', () => number.setCustomValidity(''));
    show([form]);
    form.elements.grade.focus();
  }

  opener.addEventListener('click', ask);
  // The module's script comes after the page's: it is there once the page is parsed.
  const linked = parseSheetLink(root.location.hash);
  if (linked) document.addEventListener('DOMContentLoaded', () => open(linked));
  root.addEventListener('hashchange', () => {
    const request = parseSheetLink(root.location.hash);
    if (request && (!view || !view.querySelector('.ws-page'))) open(request);
  });
})(this);
