// Where the tests find the built site and the page's npm packages.
'use strict';
const path = require('path');
const { createRequire } = require('module');

const root = path.resolve(__dirname, '..', '..');
const site = path.resolve(process.env.LONGDIV_WEB_SITE || path.join(root, 'build-web', 'site'));
// What the build joins into the site's scripts (the font, the recorded title).
const parts = path.join(path.dirname(site), 'page-parts');
// The page the browser tests open: the site's, or the one-file page.
const page = path.resolve(process.env.LONGDIV_WEB_PAGE || path.join(site, 'index.html'));
// The packages that web/package.json pins, wherever the test runs from.
const webRequire = createRequire(path.join(root, 'web', 'package.json'));

module.exports = { root, site, parts, page, webRequire };
