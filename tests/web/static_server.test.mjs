// The static server of scripts/serve and the browser tests: each file with its type, the folder's
// page for a folder, and nothing outside the folder whatever the path says; scripts/serve itself.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import { request } from 'node:http';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';
import { serve } from '../../web/static_server.mjs';

// The path is sent as written: fetch() would tidy away the dot segments under test.
function get(url, path, method = 'GET') {
  return new Promise((done, fail) => {
    const sent = request(`${url}`, { path, method }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () =>
        done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }),
      );
    });
    sent.on('error', fail);
    sent.end();
  });
}

let root, server, url;
before(async () => {
  // A folder of each kind of file, with a secret beside it that no path may reach.
  const parent = mkdtempSync(join(tmpdir(), 'ikt-serve-'));
  root = join(parent, 'site');
  mkdirSync(join(root, 'sub'), { recursive: true });
  writeFileSync(join(parent, 'secret.txt'), 'outside');
  const files = {
    'index.html': '<!DOCTYPE html><title>top</title>',
    'sub/index.html': '<!DOCTYPE html><title>sub</title>',
    'quiz.wasm': Buffer.from([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]),
    'quiz.js': 'export {};',
    'site.css': 'body {}',
    'face.woff2': Buffer.from('wOF2'),
    'notes.txt': 'ékezetes szöveg',
    'data.bin': Buffer.from([1, 2, 3]),
  };
  for (const [name, content] of Object.entries(files)) writeFileSync(join(root, name), content);
  ({ server, url } = await serve(root));
});
after(() => {
  server.close();
  rmSync(join(root, '..'), { recursive: true, force: true });
});

test('serves each kind of file with its type and its bytes', async () => {
  const cases = [
    ['/', 'text/html; charset=utf-8', '<!DOCTYPE html><title>top</title>'],
    ['/index.html', 'text/html; charset=utf-8', '<!DOCTYPE html><title>top</title>'],
    ['/sub/', 'text/html; charset=utf-8', '<!DOCTYPE html><title>sub</title>'],
    ['/quiz.wasm', 'application/wasm', '\0asm\x01\0\0\0'],
    ['/quiz.js', 'text/javascript; charset=utf-8', 'export {};'],
    ['/site.css', 'text/css; charset=utf-8', 'body {}'],
    ['/face.woff2', 'font/woff2', 'wOF2'],
    ['/notes.txt', 'text/plain; charset=utf-8', 'ékezetes szöveg'],
    ['/notes.txt?v=2', 'text/plain; charset=utf-8', 'ékezetes szöveg'],
    ['/data.bin', 'application/octet-stream', '\x01\x02\x03'],
  ];
  for (const [path, type, body] of cases) {
    const response = await get(url, path);
    assert.equal(response.status, 200, path);
    assert.equal(response.headers['content-type'], type, path);
    assert.equal(response.headers['x-content-type-options'], 'nosniff', path);
    assert.equal(response.body.toString('latin1'), Buffer.from(body).toString('latin1'), path);
  }
});

test('HEAD gives the headers of GET without the body', async () => {
  const response = await get(url, '/quiz.wasm', 'HEAD');
  assert.equal(response.status, 200);
  assert.equal(response.headers['content-type'], 'application/wasm');
  assert.equal(response.headers['content-length'], '8');
  assert.equal(response.body.length, 0);
});

test('a path outside the folder, or to nothing, is not found', async () => {
  const paths = [
    '/missing.js',
    '/sub',
    '/../secret.txt',
    '/sub/../../secret.txt',
    '/%2e%2e/secret.txt',
    '/sub/..%2f..%2fsecret.txt',
    '/notes.txt%00.html',
    '/%zz',
  ];
  for (const path of paths) {
    const response = await get(url, path);
    assert.equal(response.status, 404, path);
    assert.doesNotMatch(response.body.toString(), /outside/, path);
  }
});

test('only GET and HEAD are answered', async () => {
  for (const method of ['POST', 'PUT', 'DELETE']) {
    const response = await get(url, '/index.html', method);
    assert.equal(response.status, 405, method);
    assert.equal(response.headers.allow, 'GET, HEAD', method);
  }
});

const serveScript = fileURLToPath(new URL('../../scripts/serve', import.meta.url));

test('scripts/serve serves a folder on the port it is given and says where', async () => {
  const server = spawn(serveScript, ['0'], { env: { ...process.env, IKT_SITE_DIR: root } });
  try {
    let errors = '';
    server.stderr.on('data', (chunk) => (errors += chunk));
    const line = await Promise.race([
      once(server.stdout, 'data').then(([chunk]) => String(chunk)),
      once(server, 'exit').then(([status]) => `exited with ${status}: ${errors}`),
    ]);
    const served = line.match(/ at (http:\/\/127\.0\.0\.1:\d+\/) /);
    assert.ok(served, `no address in: ${line}`);
    const response = await get(served[1], '/quiz.wasm');
    assert.equal(response.status, 200);
    assert.equal(response.headers['content-type'], 'application/wasm');
  } finally {
    server.kill();
  }
});

test('scripts/serve refuses a bad port and a missing folder, and says why', () => {
  const cases = [
    [['80a'], root, 2, /usage: scripts\/serve \[PORT\]/],
    [['70000'], root, 2, /usage/],
    [['0'], join(root, 'missing'), 1, /is not a folder: build the site first/],
  ];
  for (const [args, folder, status, message] of cases) {
    const run = spawnSync(serveScript, args, { env: { ...process.env, IKT_SITE_DIR: folder } });
    assert.equal(run.status, status, args.join(' '));
    assert.match(String(run.stderr), message, args.join(' '));
  }
});
