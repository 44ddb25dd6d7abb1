// The site's index.html carries the page's style sheets inside it; its
// builder refuses a sheet that would end its element, and a link it was not
// given the file of.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const { root } = require('./paths');

const TEMPLATE = '<head>\n<link rel="stylesheet" href="a.css">\n<link rel="stylesheet" href="b.css">\n</head>\n';

function build(sheets) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'longdiv-index-html-'));
  try {
    fs.writeFileSync(path.join(dir, 'template.html'), TEMPLATE);
    const pairs = Object.entries(sheets).map(([name, text]) => {
      fs.writeFileSync(path.join(dir, name), text);
      return `${name}=${path.join(dir, name)}`;
    });
    const out = path.join(dir, 'index.html');
    const tool = path.join(root, 'web', 'tools', 'index-html.js');
    const run = spawnSync(process.execPath, [tool, path.join(dir, 'template.html'), out, ...pairs], { encoding: 'utf8' });
    return { status: run.status, stderr: run.stderr, html: run.status === 0 ? fs.readFileSync(out, 'utf8') : '' };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

test('each linked style sheet is carried where it was linked, in order', () => {
  const { status, html } = build({ 'a.css': 'a { content: "$&"; }\n', 'b.css': 'b {}\n' });
  assert.equal(status, 0);
  assert.equal(html, '<head>\n<style>\na { content: "$&"; }\n</style>\n<style>\nb {}\n</style>\n</head>\n');
});

test('what would break the page stops the build', async (t) => {
  const cases = [
    ['a style sheet that ends its element', { 'a.css': 'p { content: "</style>"; }\n', 'b.css': '' }, /<\/style/],
    ['a style sheet whose file was not given', { 'a.css': '' }, /links b\.css/],
  ];
  for (const [name, sheets, message] of cases) {
    await t.test(name, () => {
      const { status, stderr } = build(sheets);
      assert.notEqual(status, 0);
      assert.match(stderr, message);
    });
  }
});
