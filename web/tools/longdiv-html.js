// Writes the whole page as one HTML file, to mail or to put on a school
// platform: the site's index.html, which carries its style sheets already,
// with its scripts and icon carried inside it too. Scripts are allowed by
// their digests instead of by origin, since the file has none to name. The
// service worker's script is left out: a single file has no site to keep.
// The licences of the site's licenses/ folder come along in a comment.
// Usage: node longdiv-html.js SITE_DIR OUT.html
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [site, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node longdiv-html.js SITE_DIR OUT.html');
  process.exit(2);
}
const LEFT_OUT = ['install.js'];

function read(name) {
  const text = fs.readFileSync(path.join(site, name), 'utf8');
  // Any of these would end the element early or change how it is parsed.
  for (const bad of ['</script', '<!--', '</style']) {
    if (text.toLowerCase().includes(bad)) throw new Error(`${name} holds "${bad}": cannot be inlined`);
  }
  return text;
}

const digests = [];
function allow(text) {
  digests.push(`'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`);
}

let html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
html = html.replace(/<link rel="icon" href="([^"]+)" type="([^"]+)">/g, (_, name, type) => {
  const data = fs.readFileSync(path.join(site, name)).toString('base64');
  return `<link rel="icon" href="data:${type};base64,${data}" type="${type}">`;
});
// Inline scripts cannot be deferred: they run at the end of the body, where
// the page is there, in the order the site runs them.
let scripts = '';
html = html.replace(/<script (?:defer )?src="([^"]+)"><\/script>\n?/g, (_, name) => {
  if (LEFT_OUT.includes(name)) return '';
  const text = read(name);
  allow(text);
  scripts += `<script>${text}</script>\n`;
  return '';
});
// The program, which the site's page asks for once its terminal is open.
const program = read('longdiv.js');
allow(program);
scripts += `<script>${program}</script>\n`;
html = html.replace('</body>', () => scripts + '</body>');
if (/<(script|link)[^>]* (src|href)="(?!data:)/.test(html)) {
  throw new Error('index.html loads a file that longdiv-html.js does not carry');
}

// The site's policy, without the origin it no longer has.
html = html.replace(/(<meta http-equiv="Content-Security-Policy" content=")([^"]*)(">)/, (_, open, policy, close) => {
  const directives = policy
    .split(';')
    .map((d) => d.trim().split(/\s+/))
    .filter(([name]) => name && name !== 'manifest-src')
    .map(([name, ...sources]) => {
      let kept = sources.filter((s) => s !== "'self'" && s !== "'unsafe-inline'");
      if (name === 'script-src') kept = [...digests, ...kept];
      else if (sources.includes("'unsafe-inline'")) kept.push("'unsafe-inline'");
      return [name, ...(kept.length ? kept : ["'none'"])].join(' ');
    });
  return open + directives.join('; ') + close;
});
// The licences of what the page carries travel with it, as the site's
// licenses/ folder does beside the site: a file mailed alone keeps them.
function licences() {
  const dir = path.join(site, 'licenses');
  if (!fs.existsSync(dir)) return '';
  const names = fs.readdirSync(dir).filter((name) => name.endsWith('.txt')).sort();
  const texts = names.map((name) => {
    const text = fs.readFileSync(path.join(dir, name), 'utf8');
    // Either would end the comment early.
    for (const bad of ['-->', '--!>']) {
      if (text.includes(bad)) throw new Error(`licenses/${name} holds "${bad}": cannot be carried`);
    }
    return `== ${name} ==\n\n${text.trimEnd()}\n`;
  });
  return `<!--\nThe licences of what this page carries:\n\n${texts.join('\n')}-->\n`;
}
html = html.replace('</body>', () => licences() + '</body>');
fs.writeFileSync(out, html);
