// A static web server on 127.0.0.1, on a port the system chooses, set up as
// static servers usually are: gzip for text, ETags and a day's caching, with
// the pages and the service worker revalidated on every load. Like them it
// compresses a file once, not at every request: compressed anew, xterm.js
// alone kept this one-threaded server some 10 ms from the next request, a
// time that no page pays elsewhere. The bench and the tests serve the built
// site with it.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/manifest+json; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};
const REVALIDATED = new Set(['.html', '.json']);

function headersFor(file, body) {
  const ext = path.extname(file);
  const revalidate = REVALIDATED.has(ext) || path.basename(file) === 'sw.js';
  return {
    'Content-Type': TYPES[ext] || 'application/octet-stream',
    'Cache-Control': revalidate ? 'no-cache' : 'public, max-age=86400',
    ETag: '"' + crypto.createHash('sha1').update(body).digest('hex') + '"',
    Vary: 'Accept-Encoding',
  };
}

// Each file's headers and gzipped body, made again only when it changed.
const made = new Map();
function answerFor(file, body) {
  const last = made.get(file);
  if (last && last.body.equals(body)) return last;
  const headers = headersFor(file, body);
  const text = /^(text|application)\/|svg/.test(headers['Content-Type']);
  const answer = { body, headers, gzipped: text ? zlib.gzipSync(body, { level: 6 }) : null };
  made.set(file, answer);
  return answer;
}

// Resolves to { url, requests, downloads, close() }; url ends in '/'.
// requests counts what was asked for, by path, downloads what was sent whole
// (not answered 304, nor 404).
function serve(root) {
  const base = path.resolve(root);
  const requests = [];
  const downloads = [];
  const server = http.createServer((request, response) => {
    const pathname = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    requests.push(pathname);
    const file = path.join(base, pathname.endsWith('/') ? pathname + 'index.html' : pathname);
    if (!file.startsWith(base + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
      }
      const answer = answerFor(file, body);
      const headers = { ...answer.headers };
      if (request.headers['if-none-match'] === headers.ETag) {
        response.writeHead(304, headers).end();
        return;
      }
      if (answer.gzipped && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        headers['Content-Encoding'] = 'gzip';
        body = answer.gzipped;
      }
      headers['Content-Length'] = body.length;
      downloads.push(pathname);
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        downloads,
        close: () =>
          new Promise((done) => {
            server.close(done);
            server.closeAllConnections();
          }),
      });
    });
  });
}

module.exports = { serve };
