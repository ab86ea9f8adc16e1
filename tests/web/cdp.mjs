// A small Chrome DevTools Protocol driver for the browser tests: starts Debian's
// chromium-headless-shell, talks to it over the global WebSocket (node
// --experimental-websocket) and gives one page object with the few things the tests need.
//
// One browser serves one page. Its profile folder lives as long as the browser, so a
// reload keeps localStorage and IndexedDB; close() removes it.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { decodePng } from './png.mjs';

const BROWSER = process.env.HULVENOR_CHROMIUM ?? '/usr/bin/chromium-headless-shell';
const LAUNCH_TIMEOUT_MS = 20000;
const COMMAND_TIMEOUT_MS = 30000;

// The flags, and why each is there:
const BROWSER_FLAGS = [
  '--remote-debugging-port=0', // any free port; the browser prints which on stderr
  '--use-angle=swiftshader', // WebGL through ANGLE's software renderer: no GPU here or in CI
  '--enable-unsafe-swiftshader', // opts in to it; the silent fallback is deprecated and warns
  '--autoplay-policy=no-user-gesture-required', // the game's sound may start before a tap
  '--disable-background-timer-throttling', // a headless page counts as hidden at times;
  '--disable-renderer-backgrounding', // these keep its timers and frames at full rate
  '--disable-backgrounding-occluded-windows',
  // Tests contact no host but the loopback server: every other name fails to resolve here,
  // before any lookup leaves the machine.
  '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE localhost, EXCLUDE *.localhost, EXCLUDE 127.0.0.1',
  '--disable-background-networking', // and the browser's own traffic is off:
  '--disable-component-update', // no update checks, no sync, no field trials
  '--disable-sync',
  '--disable-field-trial-config',
  '--no-first-run',
  '--no-default-browser-check',
  '--mute-audio', // sound still runs through Web Audio, only not out of a speaker
];

// One DevTools connection: numbered commands with their answers, and events by name.
class Connection {
  constructor(socket) {
    this._socket = socket;
    this._nextId = 1;
    this._pending = new Map();
    this._listeners = new Map();
    socket.addEventListener('message', (event) => this._receive(JSON.parse(event.data)));
    socket.addEventListener('close', () => {
      for (const { reject } of this._pending.values()) reject(new Error('DevTools connection closed'));
      this._pending.clear();
    });
  }

  static async open(url) {
    const socket = new WebSocket(url);
    await new Promise((resolve, reject) => {
      socket.addEventListener('open', resolve, { once: true });
      socket.addEventListener('error', () => reject(new Error(`cannot connect to ${url}`)), { once: true });
    });
    return new Connection(socket);
  }

  // Async so that sending on a closed socket rejects like any other failure.
  async send(method, params = {}, sessionId = undefined) {
    const id = this._nextId++;
    this._socket.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this._pending.delete(id);
        reject(new Error(`${method}: no answer within ${COMMAND_TIMEOUT_MS} ms`));
      }, COMMAND_TIMEOUT_MS);
      this._pending.set(id, {
        resolve: (value) => { clearTimeout(timer); resolve(value); },
        reject: (error) => { clearTimeout(timer); reject(error); },
      });
    });
  }

  // Calls listener(params) for each event `method` of the given session.
  on(method, sessionId, listener) {
    const key = `${sessionId}:${method}`;
    if (!this._listeners.has(key)) this._listeners.set(key, new Set());
    this._listeners.get(key).add(listener);
    return () => this._listeners.get(key).delete(listener);
  }

  _receive(message) {
    if (message.id !== undefined) {
      const pending = this._pending.get(message.id);
      if (!pending) return;
      this._pending.delete(message.id);
      if (message.error) pending.reject(new Error(`${message.error.message} (${message.error.code})`));
      else pending.resolve(message.result);
      return;
    }
    for (const listener of this._listeners.get(`${message.sessionId}:${message.method}`) ?? []) {
      listener(message.params);
    }
  }

  close() {
    this._socket.close();
  }
}

// Turns console arguments into the text a person would see in the console.
function describeArguments(args) {
  return args.map((arg) => (arg.value !== undefined ? String(arg.value) : arg.description ?? arg.type)).join(' ');
}

// The page the tests drive. Coordinates are CSS pixels; the viewport has a device scale of
// one, so they are screenshot pixels too.
class Page {
  constructor(connection, sessionId) {
    this._connection = connection;
    this._sessionId = sessionId;
    this.consoleLines = [];
    this.exceptions = [];
    connection.on('Runtime.consoleAPICalled', sessionId, ({ args }) => this.consoleLines.push(describeArguments(args)));
    connection.on('Runtime.exceptionThrown', sessionId, ({ exceptionDetails }) => {
      this.exceptions.push(exceptionDetails.exception?.description ?? exceptionDetails.text);
    });
    // The browser's own messages (a failed load, a refused WebGL context) go with the console.
    connection.on('Log.entryAdded', sessionId, ({ entry }) => {
      this.consoleLines.push(`[${entry.source}] ${entry.text}${entry.url ? ` (${entry.url})` : ''}`);
    });
  }

  _send(method, params) {
    return this._connection.send(method, params, this._sessionId);
  }

  async _setUp(width, height, touch) {
    await Promise.all(['Page.enable', 'Runtime.enable', 'Log.enable'].map((method) => this._send(method)));
    await this._send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
    // Touch events reach any page; this also makes it see a touch screen (maxTouchPoints).
    if (touch) await this._send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }

  // Runs `action` and resolves once the page that it starts loading has fired its load event.
  async _untilLoaded(action) {
    let stop;
    const loaded = new Promise((resolve) => { stop = this._connection.on('Page.loadEventFired', this._sessionId, resolve); });
    try {
      await action();
      await loaded;
    } finally {
      stop();
    }
  }

  // Source run in every new document before the page's own scripts (hooks for measurements).
  addInitScript(source) {
    return this._send('Page.addScriptToEvaluateOnNewDocument', { source });
  }

  navigate(url) {
    return this._untilLoaded(async () => {
      const { errorText } = await this._send('Page.navigate', { url });
      if (errorText) throw new Error(`navigate to ${url}: ${errorText}`);
    });
  }

  reload() {
    return this._untilLoaded(() => this._send('Page.reload', { ignoreCache: true }));
  }

  // The expression's value (promises awaited); a page-side exception throws here with its message.
  async evaluate(expression) {
    const { result, exceptionDetails } = await this._send('Runtime.evaluate', {
      expression,
      awaitPromise: true,
      returnByValue: true,
    });
    if (exceptionDetails) {
      throw new Error(`page threw: ${exceptionDetails.exception?.description ?? exceptionDetails.text} (in ${expression})`);
    }
    return result.value;
  }

  // Polls until the expression is truthy and returns its value; on time-out throws, naming
  // `what` and the last value seen so a failure says where the page got stuck.
  async waitFor(expression, { timeout = 10000, what = expression, interval = 50 } = {}) {
    const deadline = Date.now() + timeout;
    let last;
    for (;;) {
      try {
        last = await this.evaluate(expression);
        if (last) return last;
      } catch (error) {
        last = error.message;
      }
      if (Date.now() > deadline) throw new Error(`timed out after ${timeout} ms waiting for ${what} (last: ${JSON.stringify(last)})`);
      await new Promise((resolve) => setTimeout(resolve, interval));
    }
  }

  async click(x, y) {
    const at = { x, y, button: 'left', clickCount: 1 };
    await this._send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
    await this._send('Input.dispatchMouseEvent', { type: 'mousePressed', ...at });
    await this._send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...at });
  }

  async tap(x, y) {
    await this._send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await this._send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // {width, height, pixel(x, y) -> [r, g, b, a], png} of the viewport as it is drawn now.
  async screenshot() {
    const { data } = await this._send('Page.captureScreenshot', { format: 'png' });
    const png = Buffer.from(data, 'base64');
    return { ...decodePng(png), png };
  }
}

// Reads stderr until the browser says where its DevTools endpoint is; keeps draining it
// afterwards (a full pipe would stall the browser) and keeps the tail for error messages.
function devToolsAddress(child, stderrTail) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`browser did not start:\n${stderrTail.join('')}`)), LAUNCH_TIMEOUT_MS);
    let buffered = '';
    child.stderr.setEncoding('utf8');
    child.stderr.on('data', (chunk) => {
      stderrTail.push(chunk);
      if (stderrTail.length > 50) stderrTail.shift();
      buffered += chunk;
      const match = buffered.match(/DevTools listening on (ws:\/\/\S+)/);
      if (match) {
        clearTimeout(timer);
        buffered = '';
        resolve(match[1]);
      }
    });
    child.once('exit', (code, signal) => {
      clearTimeout(timer);
      reject(new Error(`browser exited (${code ?? signal}) before listening:\n${stderrTail.join('')}`));
    });
  });
}

// Starts the browser with one page of the given viewport, a touch screen when `touch`.
// Returns {page, close()}.
export async function launchBrowser({ width = 432, height = 768, touch = false } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), 'hulvenor-web-'));
  const flags = [...BROWSER_FLAGS, `--user-data-dir=${profile}`, `--window-size=${width},${height}`];
  if (process.getuid?.() === 0) flags.push('--no-sandbox'); // Chromium's sandbox refuses root
  const child = spawn(BROWSER, [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const stderrTail = [];
  let connection;
  const close = async () => {
    if (connection) {
      await connection.send('Browser.close').catch(() => {});
      connection.close();
    }
    const killer = setTimeout(() => child.kill('SIGKILL'), 5000);
    if (child.exitCode === null && child.signalCode === null) await exited;
    clearTimeout(killer);
    rmSync(profile, { recursive: true, force: true });
  };
  try {
    connection = await Connection.open(await devToolsAddress(child, stderrTail));
    const { targetInfos } = await connection.send('Target.getTargets');
    const target = targetInfos.find((info) => info.type === 'page');
    if (!target) throw new Error('browser has no page');
    const { sessionId } = await connection.send('Target.attachToTarget', { targetId: target.targetId, flatten: true });
    const page = new Page(connection, sessionId);
    await page._setUp(width, height, touch);
    return { page, close };
  } catch (error) {
    child.kill('SIGKILL');
    await close();
    throw error;
  }
}
