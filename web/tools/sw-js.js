// Writes the site's service worker from its template: the site's files with
// the digest of each (as a Subresource Integrity value), and a digest of
// their names and contents, in a fixed order, so the same site gives the
// same worker byte for byte.
// Usage: node sw-js.js TEMPLATE SITE_DIR OUT
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [template, site, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node sw-js.js TEMPLATE SITE_DIR OUT');
  process.exit(2);
}

function files(dir, prefix = '') {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const name = prefix + entry.name;
    return entry.isDirectory() ? files(path.join(dir, entry.name), name + '/') : [name];
  });
}

const worker = path.basename(out);
const names = files(site)
  .filter((name) => name !== worker)
  .sort();
const digest = crypto.createHash('sha256');
const integrity = {};
for (const name of names) {
  const bytes = fs.readFileSync(path.join(site, name));
  digest.update(name + '\0');
  digest.update(bytes);
  integrity[name] = 'sha256-' + crypto.createHash('sha256').update(bytes).digest('base64');
}
const text = fs
  .readFileSync(template, 'utf8')
  .replace('@DIGEST@', digest.digest('hex').slice(0, 16))
  .replace('@FILES@', JSON.stringify(integrity, null, 2));
fs.writeFileSync(out, text);
