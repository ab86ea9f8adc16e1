// Proves the browser harness on a page of its own: the server, the DevTools driver, input,
// screenshots and a profile that keeps IndexedDB across a reload.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { spawn } from 'node:child_process';
import { mkdtempSync, writeFileSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir, hostname } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../tools/webserve/serve.mjs';
import { launchBrowser } from './cdp.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const FIXTURES = path.join(here, 'fixtures');
const SERVE_SCRIPT = path.join(here, '../../tools/webserve/serve.mjs');
// Must match fixtures/fixture.js: the canvas colour after 0, 1, 2 presses.
const COLOURS = [[32, 96, 160], [200, 60, 40], [40, 180, 80]];
const WHITE = [255, 255, 255, 255];

// A raw request, so that paths reach the server exactly as written (fetch would resolve "..").
function request(port, method, rawPath) {
  return new Promise((resolve, reject) => {
    const outgoing = http.request({ host: '127.0.0.1', port, method, path: rawPath }, (response) => {
      let body = '';
      response.setEncoding('utf8');
      response.on('data', (chunk) => { body += chunk; });
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body }));
    });
    outgoing.on('error', reject);
    outgoing.end();
  });
}

describe('fixture page in the browser', () => {
  let server;
  let browser;
  let page;
  let base;
  before(async () => {
    server = await serve(FIXTURES);
    base = `http://127.0.0.1:${server.port}`;
    browser = await launchBrowser({ width: 400, height: 300 });
    page = browser.page;
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  const canvasColour = async () => (await page.screenshot()).pixel(100, 50);

  test('the WebGL canvas shows its first colour, the page around it stays white', async () => {
    await page.navigate(`${base}/canvas.html`);
    await page.waitFor('window.fixture && fixture.ready', { what: 'fixture ready' });
    assert.equal(await page.evaluate('fixture.webgl'), true);
    const shot = await page.screenshot();
    assert.deepEqual([shot.width, shot.height], [400, 300]);
    assert.deepEqual(shot.pixel(100, 50), [...COLOURS[0], 255]);
    assert.deepEqual(shot.pixel(199, 99), [...COLOURS[0], 255]);
    assert.deepEqual(shot.pixel(300, 200), WHITE);
  });

  test('a mouse click and a touch tap each reach the canvas and change its colour', async () => {
    await page.click(100, 50);
    await page.waitFor('fixture.presses === 1', { what: 'first press' });
    assert.deepEqual(await canvasColour(), [...COLOURS[1], 255]);
    await page.tap(150, 60);
    await page.waitFor('fixture.stored === 2', { what: 'second press stored' });
    assert.deepEqual(await canvasColour(), [...COLOURS[2], 255]);
    assert.deepEqual(await page.evaluate('fixture.pointerTypes'), ['mouse', 'touch']);
    // A press outside the canvas is not one of its presses.
    await page.click(300, 200);
    assert.equal(await page.evaluate('fixture.presses'), 2);
  });

  test('the stored count survives a reload', async () => {
    await page.reload();
    await page.waitFor('window.fixture && fixture.ready', { what: 'fixture ready after reload' });
    assert.equal(await page.evaluate('fixture.presses'), 2);
    assert.deepEqual(await canvasColour(), [...COLOURS[2], 255]);
  });

  test('evaluate awaits promises and throws with the page error; console lines are collected', async () => {
    assert.equal(await page.evaluate('new Promise((resolve) => setTimeout(() => resolve(7), 10))'), 7);
    await assert.rejects(page.evaluate('undefinedFunction()'), /undefinedFunction is not defined/);
    await page.evaluate('console.log("fixture says", 42)');
    assert.ok(page.consoleLines.includes('fixture says 42'), page.consoleLines.join('\n'));
    await page.evaluate('setTimeout(() => { throw new Error("late failure"); })');
    await page.waitFor('new Promise((resolve) => setTimeout(() => resolve(true), 50))');
    assert.ok(page.exceptions.some((text) => text.includes('late failure')), page.exceptions.join('\n'));
  });

  test('a *.localhost name, as the partner edition is served, reaches the loopback server; other names do not resolve', async () => {
    await page.navigate(`http://tulmo.example.localhost:${server.port}/canvas.html`);
    await page.waitFor('window.fixture && fixture.ready', { what: 'fixture ready on the partner name' });
    assert.equal(await page.evaluate('location.hostname'), 'tulmo.example.localhost');
    // The machine's own name would reach the server through the system's resolver.
    const ownName = `http://${hostname()}:${server.port}/canvas.html`;
    await assert.rejects(page.evaluate(`fetch('${ownName}', { mode: 'no-cors' }).then(() => 'reached')`), /Failed to fetch/);
    assert.ok(page.consoleLines.some((line) => line.includes('ERR_NAME_NOT_RESOLVED') && line.includes(ownName)), page.consoleLines.join('\n'));
  });

  test('waitFor names what it waited for when it times out', async () => {
    await assert.rejects(page.waitFor('false', { timeout: 200, what: 'the impossible' }), /waiting for the impossible/);
  });
});

describe('web server', () => {
  let folder;
  let server;
  before(async () => {
    folder = mkdtempSync(path.join(tmpdir(), 'hulvenor-serve-'));
    mkdirSync(path.join(folder, 'site'));
    writeFileSync(path.join(folder, 'secret.txt'), 'outside the site');
    for (const name of ['partner.html', 'portal.html', 'a.js', 'a.mjs', 'a.wasm', 'a.data', 'a.png', 'a.json', 'a.css', 'a.bin']) {
      writeFileSync(path.join(folder, 'site', name), `content of ${name}`);
    }
    mkdirSync(path.join(folder, 'site', 'sub'));
    server = await serve(path.join(folder, 'site'));
  });
  after(async () => {
    await server?.close();
    rmSync(folder, { recursive: true, force: true });
  });

  test('serves each kind of file with its type and caching off', async () => {
    const types = {
      'partner.html': 'text/html', 'a.js': 'text/javascript', 'a.mjs': 'text/javascript',
      'a.wasm': 'application/wasm', 'a.data': 'application/octet-stream', 'a.png': 'image/png',
      'a.json': 'application/json', 'a.css': 'text/css', 'a.bin': 'application/octet-stream',
    };
    for (const [name, type] of Object.entries(types)) {
      const answer = await request(server.port, 'GET', `/${name}?v=1`);
      assert.equal(answer.status, 200, name);
      assert.equal(answer.headers['content-type'].split(';')[0], type, name);
      assert.equal(answer.headers['cache-control'], 'no-store', name);
      assert.equal(answer.body, `content of ${name}`, name);
    }
    const head = await request(server.port, 'HEAD', '/a.wasm');
    assert.equal(head.status, 200);
    assert.equal(head.body, '');
  });

  test('refuses paths out of the folder, folders, other methods', async () => {
    const refusals = [
      ['GET', '/../secret.txt', 400],
      ['GET', '/%2e%2e/secret.txt', 400],
      ['GET', '/sub/..%2F..%2Fsecret.txt', 400],
      ['GET', '/partner.html%00.png', 400],
      ['GET', '/%E0%A4%A', 400],
      ['GET', '/sub', 404],
      ['GET', '/', 404],
      ['GET', '/missing.html', 404],
      ['POST', '/partner.html', 405],
      ['PUT', '/partner.html', 405],
    ];
    for (const [method, rawPath, status] of refusals) {
      const answer = await request(server.port, method, rawPath);
      assert.equal(answer.status, status, `${method} ${rawPath}`);
      assert.ok(!answer.body.includes('outside the site'), `${method} ${rawPath}`);
    }
  });

  test('the command line prints where it serves and each edition it finds', async () => {
    const child = spawn(process.execPath, [SERVE_SCRIPT, path.join(folder, 'site')], { stdio: ['ignore', 'pipe', 'inherit'] });
    try {
      let output = '';
      child.stdout.setEncoding('utf8');
      await new Promise((resolve, reject) => {
        child.stdout.on('data', (chunk) => { output += chunk; if (output.split('\n').length > 3) resolve(); });
        child.once('exit', () => reject(new Error(`server exited early: ${output}`)));
      });
      const port = output.match(/127\.0\.0\.1:(\d+)\//)[1];
      assert.deepEqual(output.trim().split('\n'), [
        `serving ${path.join(folder, 'site')} on http://127.0.0.1:${port}/`,
        `partner edition: http://tulmo.example.localhost:${port}/partner.html`,
        `portal edition:  http://127.0.0.1:${port}/portal.html`,
      ]);
      assert.equal((await request(Number(port), 'GET', '/a.json')).status, 200);
    } finally {
      child.kill();
    }
  });
});
