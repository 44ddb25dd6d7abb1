// Writes a style sheet that carries a font file in itself (a data: URL), so
// that the page needs no font request, from file:// too.
// Usage: node font-css.js FAMILY FONT.ttf OUT.css
'use strict';
const fs = require('fs');

const [family, fontPath, outPath] = process.argv.slice(2);
if (!outPath) {
  console.error('usage: node font-css.js FAMILY FONT.ttf OUT.css');
  process.exit(2);
}
const font = fs.readFileSync(fontPath).toString('base64');
const css =
  '@font-face {\n' +
  `  font-family: "${family}";\n` +
  `  src: url(data:font/ttf;base64,${font}) format("truetype");\n` +
  '  font-display: block;\n' +
  '}\n';
fs.writeFileSync(outPath, css);
