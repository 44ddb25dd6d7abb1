// The program's module in node on @xterm/headless, through the page's own
// host: keys go in as the terminal's onData chunks, pauses take no time and
// are recorded with the tone's calls, and each step waits until the program
// waits for a key again (or has ended) and the terminal has parsed its output.
'use strict';
const path = require('path');
const { site, webRequire, root } = require('./paths');

const { Terminal } = webRequire('@xterm/headless');
const { createHost } = require(path.join(root, 'web', 'page', 'host.js'));
const createLongdiv = require(path.join(site, 'longdiv.js'));

class HeadlessSession {
  constructor() {
    this.term = new Terminal({ cols: 80, rows: 25, scrollback: 0, allowProposedApi: true });
    // What the program asked for, in order: ['pause', ms] and ['tone', hertz].
    this.calls = [];
    this.endCode = null;
    // Chunks typed while the program pauses, one list per pause.
    this.typedInPauses = [];
    this.screensAtPauses = [];
    this.idle = null;
    this.host = createHost({
      write: (bytes) => this.term.write(bytes),
      sleep: (ms) => this.pause(ms),
      tone: (hertz) => this.calls.push(['tone', hertz]),
      ended: (code) => {
        this.endCode = code;
        this.wakeIdle();
      },
      waiting: (kind) => {
        if (kind === 'key') this.wakeIdle();
      },
    });
    this.term.onData((data) => this.host.feed(data));
  }

  static async start(options = {}) {
    const session = new HeadlessSession();
    session.typedInPauses = options.typedInPauses || [];
    const idle = session.nextIdle();
    await createLongdiv({ host: session.host });
    await idle;
    return session;
  }

  async pause(ms) {
    this.calls.push(['pause', ms]);
    await this.parsed();
    this.screensAtPauses.push(this.screen());
    for (const chunk of this.typedInPauses.shift() || []) this.term.input(chunk, true);
  }

  wakeIdle() {
    if (!this.idle) return;
    const resolve = this.idle;
    this.idle = null;
    resolve();
  }

  nextIdle() {
    return new Promise((resolve) => {
      this.idle = resolve;
    }).then(() => this.parsed());
  }

  parsed() {
    return new Promise((resolve) => this.term.write('', resolve));
  }

  // Each chunk as one onData, as xterm.js hands over one key or one paste.
  async type(...chunks) {
    for (const chunk of chunks) {
      const idle = this.nextIdle();
      this.term.input(chunk, true);
      await idle;
    }
  }

  // Rows and columns count from 1, as on the PC.
  row(n) {
    // Blanks the renderer wrote count as nothing, as on a PC screen.
    return this.term.buffer.active.getLine(n - 1).translateToString(true).trimEnd();
  }

  screen() {
    const rows = [];
    for (let n = 1; n <= 25; n++) rows.push(this.row(n));
    return rows;
  }

  cursor() {
    const buffer = this.term.buffer.active;
    return { column: buffer.cursorX + 1, row: buffer.cursorY + 1 };
  }

  // The foreground of a cell: a palette index, or 'default'.
  foreground(column, row) {
    const cell = this.term.buffer.active.getLine(row - 1).getCell(column - 1);
    if (cell.isFgDefault()) return 'default';
    if (cell.isFgPalette()) return cell.getFgColor();
    return 'rgb';
  }

  // The foregrounds of the non-blank cells of a text that starts at a cell.
  foregrounds(column, row, length) {
    const seen = new Set();
    const line = this.term.buffer.active.getLine(row - 1);
    for (let c = column; c < column + length; c++) {
      if (line.getCell(c - 1).getChars().trim() !== '') seen.add(this.foreground(c, row));
    }
    return [...seen];
  }
}

module.exports = { HeadlessSession };
