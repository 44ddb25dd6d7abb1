// Records what the built program writes up to its title's pause, running its
// module in node through the page's own host, into a script that the page
// writes into its terminal before opening it: the title is in the terminal's
// first frame without waiting for the program, which starts after that and
// draws the same title over it (docs/performance.md).
// Usage: node title-js.js LONGDIV_JS HOST_JS OUT.js
'use strict';
const fs = require('fs');
const path = require('path');

const [program, hostJs, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node title-js.js LONGDIV_JS HOST_JS OUT.js');
  process.exit(2);
}
const { createHost } = require(path.resolve(hostJs));
const createLongdiv = require(path.resolve(program));

// The first pause is the title's: what was written until then is recorded,
// and the tool ends there.
const chunks = [];
const host = createHost({
  write: (bytes) => chunks.push(Buffer.from(bytes)),
  sleep() {
    const text = new TextDecoder().decode(Buffer.concat(chunks));
    // Escaped so that the page in one file can carry it inline.
    const literal = JSON.stringify(text).replace(/</g, '\\u003c');
    fs.writeFileSync(out, `// The program's title, as web/tools/title-js.js recorded it.\n'use strict';\nself.longdivTitle = ${literal};\n`);
    process.exit(0);
  },
  tone() {},
  ended() {
    console.error('title-js.js: the program ended before its title paused');
    process.exit(1);
  },
});
try {
  createLongdiv({ host });
} catch (error) {
  console.error(error);
  process.exit(1);
}
console.error('title-js.js: the program did not pause for its title');
process.exit(1);
