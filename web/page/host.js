// The page's side of the program's calls (src/web/web_host.cpp): typed
// chunks queued for the key decoder, the display's bytes, pauses, the tone
// and the end. The page and the node tests build it over their terminals.
'use strict';
(function (root) {
  // A division's steps as the program hands them over: a line a sentence,
  // its cells ("column,row" items), a tab, the sentence.
  function parseSteps(bytes) {
    const text = new TextDecoder().decode(bytes);
    return text
      .split('\n')
      .filter((line) => line !== '')
      .map((line) => {
        const tab = line.indexOf('\t');
        const cells = line
          .slice(0, tab)
          .split(' ')
          .filter((item) => item !== '')
          .map((item) => {
            const [column, row] = item.split(',').map(Number);
            return { column, row };
          });
        return { text: line.slice(tab + 1), cells };
      });
  }

  // hooks: write(bytes), sleep(ms) -> Promise, tone(hertz), ended(code) and,
  // optionally, waiting(kind), called as the program starts to wait for a
  // 'key' or a 'pause', steps(list), given each division's steps as it
  // stops ({text, cells: [{column, row}]}) and an empty list once the next
  // key takes the division off the screen, and division({line, places}),
  // the division those steps are of, and worksheet(sheet), given the sheet
  // that a module started with --feladatlap made (src/web/web_worksheet.cpp).
  function createHost(hooks) {
    const encoder = new TextEncoder();
    const stepsHook = hooks.steps || function () {};
    const divisionHook = hooks.division || function () {};
    let stepsShown = false;
    const chunks = [];
    let taken = 0; // bytes of chunks[0] already handed out
    let wake = null;
    const waiting = hooks.waiting || function () {};
    const decoder = new TextDecoder();
    const recordKey = 'longdiv:';
    let fetched = null;
    let storage = null;
    try {
      storage =
        hooks.storage !== undefined
          ? hooks.storage
          : typeof localStorage !== 'undefined'
            ? localStorage
            : null;
    } catch (error) {
      storage = null; // a page whose storage is blocked throws on the name alone
    }
    return {
      // One onData chunk: a key's bytes or a whole paste.
      feed(text) {
        const bytes = encoder.encode(text);
        if (bytes.length === 0) return;
        if (stepsShown) {
          stepsShown = false;
          stepsHook([]);
        }
        chunks.push(bytes);
        if (wake) {
          const resume = wake;
          wake = null;
          resume();
        }
      },
      pending() {
        return chunks.length > 0;
      },
      chunkSize() {
        return chunks.length === 0 ? -1 : chunks[0].length - taken;
      },
      takeChunk(count) {
        const part = chunks[0].subarray(taken, taken + count);
        taken += count;
        if (taken === chunks[0].length) {
          chunks.shift();
          taken = 0;
        }
        return part;
      },
      // A Ctrl-C in what is not taken yet: the program looks for one while
      // its queue is too full to take the keys before it.
      breakTyped() {
        return chunks.some((chunk, i) => (i === 0 ? chunk.subarray(taken) : chunk).includes(3));
      },
      waitForChunk() {
        if (chunks.length > 0) return Promise.resolve();
        waiting('key');
        return new Promise((resolve) => {
          wake = resolve;
        });
      },
      sleep(milliseconds) {
        waiting('pause');
        return hooks.sleep(milliseconds);
      },
      write(bytes) {
        hooks.write(bytes);
      },
      tone(hertz) {
        hooks.tone(hertz);
      },
      division(bytes, places) {
        divisionHook({ line: new TextDecoder().decode(bytes), places });
      },
      worksheet(bytes) {
        (hooks.worksheet || function () {})(JSON.parse(new TextDecoder().decode(bytes)));
      },
      // Words for the screen reader (UTF-8 bytes), said with the next screen.
      say(bytes) {
        (hooks.say || function () {})(new TextDecoder().decode(bytes));
      },
      steps(bytes) {
        const list = parseSteps(bytes);
        stepsShown = list.length > 0;
        stepsHook(list);
      },
      // The pupil's record, under keys of its own (UTF-8 bytes in and out).
      // Without storage (a browser that refuses it, node) it lives as long
      // as the module. recordFetch gives the size of what recordFetched
      // then hands over, -1 for none; recordWrite 0 where it wrote, else
      // 1 storage full, 2 refused, 3 no storage.
      recordFetch(key) {
        fetched = null;
        try {
          const text = storage ? storage.getItem(recordKey + decoder.decode(key)) : null;
          if (text !== null) fetched = encoder.encode(text);
        } catch (error) {
          fetched = null;
        }
        return fetched === null ? -1 : fetched.length;
      },
      recordFetched() {
        const bytes = fetched;
        fetched = null;
        return bytes;
      },
      recordWrite(key, bytes) {
        if (!storage) return 3;
        try {
          storage.setItem(recordKey + decoder.decode(key), decoder.decode(bytes));
          return 0;
        } catch (error) {
          return error && error.name === 'QuotaExceededError' ? 1 : 2;
        }
      },
      recordRemove(key) {
        try {
          if (storage) storage.removeItem(recordKey + decoder.decode(key));
        } catch (error) {
          // Left behind: the next write of the same key replaces it.
        }
      },
      ended(code) {
        chunks.length = 0;
        taken = 0;
        wake = null;
        hooks.ended(code);
      },
    };
  }

  if (typeof module !== 'undefined' && module.exports) {
    module.exports = { createHost, parseSteps };
  } else {
    root.createLongdivHost = createHost;
  }
})(this);
