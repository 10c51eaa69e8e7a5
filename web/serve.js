// A tiny static file server for the built page: node serve.js DIR [PORT] [HOST].
// Serves DIR on 127.0.0.1 (PORT 8080 by default; 0 picks a free one) and prints the address;
// a file's .br or .gz beside it goes out instead, with its Content-Encoding, where accepted.
'use strict';

const http = require('http');
const fs = require('fs');
const path = require('path');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.ttf': 'font/ttf',
  '.map': 'application/json',
};

const root = path.resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 8080);
const host = process.argv[4] || '127.0.0.1';

const server = http.createServer((request, response) => {
  const url = new URL(request.url, 'http://localhost');
  let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
  if (!file.startsWith(root)) {
    response.writeHead(403).end();
    return;
  }
  if (file.endsWith(path.sep)) file = path.join(file, 'index.html');
  // The brotli or gzip file web/build.sh wrote beside it, when the browser takes that encoding.
  const accepted = String(request.headers['accept-encoding'] || '');
  const encodings = [['br', '.br'], ['gzip', '.gz']]
    .filter(([name, ext]) => new RegExp(`\\b${name}\\b`).test(accepted) && fs.existsSync(file + ext));
  const [encoding, ext] = encodings[0] || [null, ''];
  fs.readFile(file + ext, (error, data) => {
    if (error) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const type = kTypes[path.extname(file)] || 'application/octet-stream';
    const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding' };
    if (encoding) headers['Content-Encoding'] = encoding;
    response.writeHead(200, headers).end(data);
  });
});

server.listen(port, host, () => {
  const { port: actual } = server.address();
  console.log(`http://${host}:${actual}/`);
});
