// A loopback static server for the web edition's site folder.
//
//   node tools/webserve/serve.mjs SITE_FOLDER [--port N]
//
// Serves only files inside SITE_FOLDER, on 127.0.0.1 only, GET and HEAD only, never a
// directory listing, and with caching off so a rebuilt site is always what loads.
// Importable: `serve(folder, port)` resolves once listening to {port, close()}.
import { createServer } from 'node:http';
import { createReadStream, existsSync } from 'node:fs';
import { stat, realpath } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// The partner edition recognises itself by this domain in its address; Chromium resolves
// every *.localhost name to loopback, so this name reaches the same server.
export const PARTNER_HOST = 'tulmo.example.localhost';

const MIME_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
};

function reply(response, status, text, extraHeaders = {}) {
  response.writeHead(status, {
    'Content-Type': 'text/plain; charset=utf-8',
    'Cache-Control': 'no-store',
    ...extraHeaders,
  });
  response.end(`${text}\n`);
}

// Maps a request path to a file inside root, or null when it must be refused. Percent-escapes
// are decoded first so an encoded "..", "/" or NUL cannot slip past the checks.
function fileForRequest(root, requestUrl) {
  const rawPath = requestUrl.split(/[?#]/, 1)[0];
  let decoded;
  try {
    decoded = decodeURIComponent(rawPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0') || decoded.includes('\\')) return null;
  const segments = decoded.split('/');
  if (segments.some((segment) => segment === '..')) return null;
  const relative = decoded === '/' ? 'index.html' : decoded.replace(/^\/+/, '');
  const candidate = path.resolve(root, relative);
  return candidate.startsWith(root + path.sep) ? candidate : null;
}

async function handle(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    reply(response, 405, 'method not allowed', { Allow: 'GET, HEAD' });
    return;
  }
  const candidate = fileForRequest(root, request.url);
  if (!candidate) {
    reply(response, 400, 'bad path');
    return;
  }
  let file;
  let info;
  try {
    // A symbolic link inside the folder must not lead out of it.
    file = await realpath(candidate);
    info = await stat(file);
  } catch {
    reply(response, 404, 'not found');
    return;
  }
  if (!file.startsWith(root + path.sep) || !info.isFile()) {
    reply(response, 404, 'not found');
    return;
  }
  response.writeHead(200, {
    'Content-Type': MIME_TYPES[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
    'Content-Length': info.size,
    'Cache-Control': 'no-store',
  });
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  const stream = createReadStream(file);
  stream.on('error', () => response.destroy());
  stream.pipe(response);
}

export async function serve(folder, port = 0) {
  const root = await realpath(folder);
  if (!(await stat(root)).isDirectory()) throw new Error(`${folder} is not a folder`);
  const server = createServer((request, response) => {
    handle(root, request, response).catch(() => response.destroy());
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return {
    port: server.address().port,
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}

function parseArguments(argv) {
  let folder;
  let port = 0;
  for (let index = 0; index < argv.length; index += 1) {
    if (argv[index] === '--port') {
      port = Number(argv[++index]);
      if (!Number.isInteger(port) || port < 0 || port > 65535) throw new Error('--port takes 0..65535');
    } else if (folder === undefined) {
      folder = argv[index];
    } else {
      throw new Error(`unexpected argument ${argv[index]}`);
    }
  }
  if (folder === undefined) throw new Error('usage: serve.mjs SITE_FOLDER [--port N]');
  return { folder, port };
}

async function main() {
  let options;
  try {
    options = parseArguments(process.argv.slice(2));
  } catch (error) {
    console.error(error.message);
    process.exit(2);
  }
  const { port } = await serve(options.folder, options.port);
  console.log(`serving ${options.folder} on http://127.0.0.1:${port}/`);
  if (existsSync(path.join(options.folder, 'partner.html'))) {
    console.log(`partner edition: http://${PARTNER_HOST}:${port}/partner.html`);
  }
  if (existsSync(path.join(options.folder, 'portal.html'))) {
    console.log(`portal edition:  http://127.0.0.1:${port}/portal.html`);
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  main().catch((error) => {
    console.error(error.message);
    process.exit(1);
  });
}
