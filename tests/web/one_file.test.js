// The one-file page's builder refuses what would break the page it writes:
// a text that ends its element early or changes how it is parsed, and a file
// that the page would still load from beside it.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const { root } = require('./paths');

const PAGE = `<!DOCTYPE html>
<html><head>
<script defer src="a.js"></script>
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; script-src 'self'">
<style>p {}</style>
</head><body>
<p id="page"></p>
</body></html>
`;

function build(files) {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'longdiv-one-file-'));
  try {
    // longdiv.js: the program, which the site's page asks for itself.
    for (const [name, text] of Object.entries({ 'index.html': PAGE, 'a.js': '1;\n', 'longdiv.js': '2;\n', ...files })) {
      fs.mkdirSync(path.dirname(path.join(site, name)), { recursive: true });
      fs.writeFileSync(path.join(site, name), text);
    }
    const out = path.join(site, 'out.html');
    const run = spawnSync(process.execPath, [path.join(root, 'web', 'tools', 'longdiv-html.js'), site, out], { encoding: 'utf8' });
    return { status: run.status, stderr: run.stderr, html: run.status === 0 ? fs.readFileSync(out, 'utf8') : '' };
  } finally {
    fs.rmSync(site, { recursive: true, force: true });
  }
}

test('a deferred script is carried inline after the page it runs on, the program after it, allowed by its digest alone', () => {
  const { status, html } = build({ 'a.js': 'var s = "$&";\n' });
  assert.equal(status, 0);
  assert.ok(html.indexOf('<script>var s = "$&";\n</script>') > html.indexOf('<p id="page">'));
  assert.ok(html.indexOf('<script>2;\n</script>') > html.indexOf('<script>var s = "$&";'));
  assert.match(html, /script-src 'sha256-[A-Za-z0-9+/=]+' 'sha256-[A-Za-z0-9+/=]+'">/);
  assert.ok(!html.includes('src="a.js"'));
});

test('what would break the written page stops the build', async (t) => {
  const cases = [
    ['a script that ends its element', { 'a.js': 'document.write("</script>");\n' }, /<\/script/],
    ['a comment opener in a script', { 'a.js': 'if (a <!--b) {}\n' }, /<!--/],
    ['a file still loaded from beside the page', { 'index.html': PAGE.replace('</head>', '<link rel="icon" href="x.png">\n</head>') }, /does not carry/],
    ['a style sheet still linked', { 'index.html': PAGE.replace('</head>', '<link rel="stylesheet" href="a.css">\n</head>') }, /does not carry/],
  ];
  for (const [name, files, message] of cases) {
    await t.test(name, () => {
      const { status, stderr } = build(files);
      assert.notEqual(status, 0);
      assert.match(stderr, message);
    });
  }
});

test('the licences of the site travel in the page, and one that would end their comment stops the build', async (t) => {
  const licences = (text) => ({ 'licenses/b.txt': 'The B licence.\n', 'licenses/a.txt': text });
  await t.test('carried, in the order of their names, inside the body', () => {
    const { status, html } = build(licences('The A licence.\n'));
    assert.equal(status, 0);
    const comment = html.slice(html.indexOf('<!--'), html.indexOf('-->') + 3);
    assert.ok(comment.indexOf('== a.txt ==\n\nThe A licence.') < comment.indexOf('== b.txt ==\n\nThe B licence.'));
    assert.ok(html.indexOf('-->') < html.indexOf('</body>'));
  });
  await t.test('a text that would end the comment', () => {
    const { status, stderr } = build(licences('see <!-- here -->\n'));
    assert.notEqual(status, 0);
    assert.match(stderr, /cannot be carried/);
  });
});
