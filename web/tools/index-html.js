// Writes the site's index.html: the page's template with its style sheets
// carried inside it. With no style sheet to wait for, the browser draws the
// page as soon as it has parsed it, while the scripts still load, and it
// asks for fewer files (docs/performance.md).
// Usage: node index-html.js TEMPLATE.html OUT.html NAME=PATH...
//   each NAME the href of a style sheet the template links, PATH its file
'use strict';
const fs = require('fs');

const [template, out, ...sheets] = process.argv.slice(2);
if (!out) {
  console.error('usage: node index-html.js TEMPLATE.html OUT.html NAME=PATH...');
  process.exit(2);
}
const files = new Map(sheets.map((pair) => [pair.slice(0, pair.indexOf('=')), pair.slice(pair.indexOf('=') + 1)]));

const html = fs.readFileSync(template, 'utf8').replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, name) => {
  if (!files.has(name)) throw new Error(`${template} links ${name}, which was not given`);
  const css = fs.readFileSync(files.get(name), 'utf8');
  // Either would end the element early.
  if (/<\/style|<!--/i.test(css)) throw new Error(`${name} holds "</style" or "<!--": cannot be carried`);
  return `<style>\n${css}</style>`;
});
fs.writeFileSync(out, html);
