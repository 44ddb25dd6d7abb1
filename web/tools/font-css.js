// Writes a style sheet that carries the page's font in itself (a data: URL),
// so that the page needs no font request, from file:// too. The font is cut
// down (pyftsubset, Debian's fonttools) to the glyphs of code page 852, the
// only characters the program shows, as src/text/code_page.h lists them.
// Usage: node font-css.js FAMILY FONT.ttf CODE_PAGE_H OUT.css
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const [family, fontPath, codePagePath, outPath] = process.argv.slice(2);
if (!outPath) {
  console.error('usage: node font-css.js FAMILY FONT.ttf CODE_PAGE_H OUT.css');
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
  const css =
    '@font-face {\n' +
    `  font-family: "${family}";\n` +
    `  src: url(data:font/ttf;base64,${font}) format("truetype");\n` +
    '  font-display: block;\n' +
    '}\n';
  fs.writeFileSync(outPath, css);
} finally {
  fs.rmSync(scratch, { recursive: true, force: true });
}
