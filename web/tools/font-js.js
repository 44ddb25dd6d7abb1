// Writes a script that gives the page its font from the script itself, as
// a font face of the document's (the FontFace API), so that the page needs
// no font request, from file:// too, and the font is there as soon as the
// script has run: a font in a style sheet, even from a data: URL, is loaded
// only after the page's load event, which held the terminal back. The font
// is cut down (pyftsubset, Debian's fonttools) to the glyphs of code page
// 852, the only characters the program shows, as src/text/code_page.h lists
// them.
// Usage: node font-js.js FAMILY FONT.ttf CODE_PAGE_H OUT.js
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const [family, fontPath, codePagePath, outPath] = process.argv.slice(2);
if (!outPath) {
  console.error('usage: node font-js.js FAMILY FONT.ttf CODE_PAGE_H OUT.js');
  process.exit(2);
}

function codePageGlyphs(header) {
  const table = header.match(/kGlyphs = \{([^}]*)\}/);
  const points = table ? table[1].replace(/\/\/.*$/gm, '').match(/0x[0-9A-Fa-f]+/g) : null;
  if (!points || points.length !== 256) {
    throw new Error(`${codePagePath}: no table of 256 glyphs (kGlyphs) found`);
  }
  return [...new Set(points.map((p) => 'U+' + p.slice(2)))];
}

const unicodes = codePageGlyphs(fs.readFileSync(codePagePath, 'utf8'));
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'longdiv-font-'));
try {
  const subset = path.join(scratch, 'font.ttf');
  execFileSync('pyftsubset', [fontPath, `--unicodes=${unicodes.join(',')}`, `--output-file=${subset}`], {
    stdio: ['ignore', 'inherit', 'pipe'],
  });
  const font = fs.readFileSync(subset).toString('base64');
  const script =
    `// ${family} (licenses/dejavu-fonts.txt), the glyphs of code page 852.\n` +
    "'use strict';\n" +
    '(function () {\n' +
    `  const base64 = '${font}';\n` +
    "  const bytes = typeof Uint8Array.fromBase64 === 'function'\n" +
    '    ? Uint8Array.fromBase64(base64)\n' +
    '    : Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));\n' +
    `  const face = new FontFace(${JSON.stringify(family)}, bytes, { display: 'block' });\n` +
    '  document.fonts.add(face);\n' +
    '  face.load().catch(() => null);\n' +
    '})();\n';
  fs.writeFileSync(outPath, script);
} finally {
  fs.rmSync(scratch, { recursive: true, force: true });
}
