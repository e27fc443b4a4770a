// WebKitGTK, the engine of Safari: Debian's WebKitWebDriver driving the
// MiniBrowser that the library installs beside its own processes, on a
// display of its own (Xvfb), over W3C WebDriver classic. A page is a
// browser of its own; the browser's language is its process's locale.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { parseChord, webDriverKey } from './keys.mjs';
import { EnginePage } from './page.mjs';
import { WebDriverSession, command } from './webdriver.mjs';

// Beside WebKitGTK's own processes, in the library's folder of the system's
// architecture: /usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/ on amd64.
export function miniBrowserPath() {
  if (process.env.SOLVEUR_MINIBROWSER) return process.env.SOLVEUR_MINIBROWSER;
  for (const api of ['4.1', '4.0']) {
    for (const dir of readdirSync('/usr/lib')) {
      const candidate = `/usr/lib/${dir}/webkit2gtk-${api}/MiniBrowser`;
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error("no WebKitGTK MiniBrowser: install Debian's package libwebkit2gtk-4.1-0");
}

// The locales WebKit takes the language from, compiled once per user from
// Debian's locale sources: the system may have none but C.
function localeDirectory(locale) {
  const dir = path.join(os.tmpdir(), `solveur-locales-${process.getuid?.() ?? 0}`);
  const name = `${locale.replace('-', '_')}.UTF-8`;
  if (!existsSync(path.join(dir, name))) {
    mkdirSync(dir, { recursive: true });
    const building = mkdtempSync(path.join(dir, '.building-'));
    try {
      execFileSync('localedef', ['-i', locale.replace('-', '_'), '-f', 'UTF-8', path.join(building, name)], { stdio: 'pipe' });
      renameSync(path.join(building, name), path.join(dir, name));
    } catch (error) {
      // Another test file may have compiled it meanwhile.
      if (!existsSync(path.join(dir, name))) throw new Error(`localedef ${locale}: ${error.stderr ?? error.message}`);
    } finally {
      rmSync(building, { recursive: true, force: true });
    }
  }
  return { LOCPATH: dir, LC_ALL: name };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    }).on('error', reject);
  });
}

// Xvfb, which names the display it opened on a file descriptor of ours.
function startDisplay() {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'],
                       { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  return new Promise((resolve, reject) => {
    let out = '';
    server.stdio[3].on('data', (chunk) => {
      out += chunk;
      if (out.includes('\n')) resolve({ display: `:${out.trim()}`, stop: () => server.kill() });
    });
    server.on('error', (error) => reject(new Error(`Xvfb: ${error.message}: install Debian's package xvfb`)));
    server.on('exit', (code) => reject(new Error(`Xvfb exited with ${code}`)));
  });
}

async function startDriver(environment) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env: environment, stdio: ['ignore', 'ignore', 'inherit'] });
  const exited = new Promise((resolve, reject) => {
    driver.on('error', (error) => reject(new Error(`WebKitWebDriver: ${error.message}: install Debian's package webkit2gtk-driver`)));
    driver.on('exit', (code) => reject(new Error(`WebKitWebDriver exited with ${code}`)));
  });
  const base = `http://127.0.0.1:${port}`;
  const ready = (async () => {
    for (;;) {
      try {
        await command(base, 'GET', '/status');
        return;
      } catch {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    }
  })();
  await Promise.race([ready, exited]);
  exited.catch(() => {});  // its end, once stopped, is no news
  return { base, stop: () => driver.kill() };
}

export async function start() {
  const miniBrowser = miniBrowserPath();
  const display = await startDisplay();
  // MiniBrowser's window cannot be narrower than its hidden search bar's
  // text field, wider than a phone: the bar made small in its own style.
  const config = mkdtempSync(path.join(os.tmpdir(), 'solveur-webkit-'));
  mkdirSync(path.join(config, 'gtk-3.0'));
  writeFileSync(path.join(config, 'gtk-3.0', 'gtk.css'),
                'searchbar, searchbar * { font-size: 1px; min-width: 0; min-height: 0; padding: 0; margin: 0; border-width: 0; }\n');
  const pages = new Set();
  // A run that ends without closing its session leaves no display or
  // driver behind.
  const drivers = new Set();
  const leftBehind = () => {
    for (const driver of drivers) driver.stop();
    display.stop();
  };
  process.once('exit', leftBehind);
  return {
    async newPage(locale, { viewport, ...options }) {
      const unknown = Object.keys(options);
      if (unknown.length) throw new Error(`WebKit takes no ${unknown.join(', ')}: emulating a phone is Chromium's`);
      // A driver holds one session at a time: one for each page.
      const { LANGUAGE, LANG, ...environment } = process.env;
      const driver = await startDriver({ ...environment, ...localeDirectory(locale), DISPLAY: display.display,
                                         XDG_CONFIG_HOME: config });
      drivers.add(driver);
      let session;
      try {
        session = await WebDriverSession.create(driver.base, {
          'webkitgtk:browserOptions': {
            binary: miniBrowser,
            // Full screen, the window is the page: no toolbar above it. A
            // script may open a window, as in the other engines' automation.
            args: ['--automation', '--full-screen', '--enable-smooth-scrolling=false',
                   '--javascript-can-open-windows-automatically=true'],
          },
        });
      } catch (error) {
        drivers.delete(driver);
        driver.stop();
        throw error;
      }
      const page = new WebKitPage(session, () => {
        pages.delete(page);
        drivers.delete(driver);
        driver.stop();
      });
      pages.add(page);
      await page.setViewportSize(viewport);
      return page;
    },
    async close() {
      await Promise.allSettled([...pages].map((page) => page.close()));
      display.stop();
      process.removeListener('exit', leftBehind);
      rmSync(config, { recursive: true, force: true });
    },
  };
}

const buttons = { left: 0, middle: 1, right: 2 };

class WebKitPage extends EnginePage {
  constructor(session, forget) {
    super();
    this.native = session;
    this.forget = forget;
    const keys = (values) => session.perform([{ type: 'key', id: 'keyboard', actions: values.flatMap((value) =>
      [{ type: 'keyDown', value }, { type: 'keyUp', value }]) }]);
    this.keyboard = {
      press: (chord) => {
        const { modifiers, key } = parseChord(chord);
        // WebKitGTK's automation sends Shift+Tab as a key "Unidentified", in
        // any page: the page gets the Shift+Tab a keyboard sends, dispatched
        // in it (its default action, the browser's own focus move, is lost).
        if (key === 'Tab' && modifiers.join('+') === 'Shift') return this.dispatchKey('Tab', { shiftKey: true });
        const held = modifiers.map(webDriverKey);
        return session.perform([{ type: 'key', id: 'keyboard', actions: [
          ...held.map((value) => ({ type: 'keyDown', value })),
          { type: 'keyDown', value: webDriverKey(key) }, { type: 'keyUp', value: webDriverKey(key) },
          ...held.reverse().map((value) => ({ type: 'keyUp', value })),
        ] }]);
      },
      type: (text) => keys([...text]),
    };
    this.mouse = {
      click: (x, y, { button = 'left' } = {}) => (button === 'right' ? this.rightClick(x, y) : session.perform([{
        type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
          { type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y), duration: 0 },
          { type: 'pointerDown', button: buttons[button] }, { type: 'pointerUp', button: buttons[button] },
        ],
      }])),
    };
  }

  dispatchKey(key, modifiers) {
    return this.evaluate(([key, modifiers]) => {
      const target = document.activeElement ?? document.body;
      const init = { key, code: key, bubbles: true, cancelable: true, composed: true, view: window, ...modifiers };
      target.dispatchEvent(new KeyboardEvent('keydown', init));
      target.dispatchEvent(new KeyboardEvent('keyup', init));
    }, [key, modifiers]);
  }

  // WebKitGTK's automation releases the right button as the left one, and
  // WebKit then holds the right button down for the rest of the page's
  // life: later presses come without a pointerdown, and a popover is no
  // longer closed by a click outside it. A right click is therefore the
  // events that a person's dispatches, dispatched in the page.
  rightClick(x, y) {
    return this.evaluate(([x, y]) => {
      const target = document.elementFromPoint(x, y);
      const at = { bubbles: true, cancelable: true, composed: true, view: window, clientX: x, clientY: y, button: 2 };
      const pointer = { ...at, pointerId: 1, pointerType: 'mouse', isPrimary: true };
      target.dispatchEvent(new PointerEvent('pointerdown', { ...pointer, buttons: 2 }));
      target.dispatchEvent(new MouseEvent('mousedown', { ...at, buttons: 2 }));
      target.dispatchEvent(new MouseEvent('contextmenu', { ...at, buttons: 2 }));
      target.dispatchEvent(new PointerEvent('pointerup', { ...pointer, buttons: 0 }));
      target.dispatchEvent(new MouseEvent('mouseup', { ...at, buttons: 0 }));
    }, [Math.round(x), Math.round(y)]);
  }

  async goto(url) {
    await this.native.navigate(url);
    // WebDriver classic tells of no errors: the page gathers them itself, from its load on.
    await this.evaluate(() => {
      window.solveurTestErrors = [];
      window.addEventListener('error', (event) => window.solveurTestErrors.push(String(event.error ?? event.message)));
      window.addEventListener('unhandledrejection', (event) => window.solveurTestErrors.push(String(event.reason)));
    });
  }

  async evaluate(fn, arg) {
    if (typeof fn !== 'function') {
      // A script's text, which the page's policy would refuse to eval: run
      // as the driver's own script.
      return this.native.executeAsync(`${fn}\n;arguments[arguments.length - 1](null);`, []);
    }
    const reply = await this.native.executeAsync(
      `const [arg, done] = arguments;
       Promise.resolve().then(() => (${fn})(arg)).then(
         (value) => done({ value: value === undefined ? null : value }),
         (error) => done({ error: error?.stack ? error + '\\n' + error.stack : String(error) }));`, [arg ?? null]);
    if (reply.error !== undefined) throw new Error(`in the page: ${reply.error}`);
    return reply.value;
  }

  // The window is sized so that the page's viewport is the size asked.
  // On a loaded machine the X server may apply a new size after WebDriver's
  // answer: the viewport is read once it has stopped changing, so that the
  // frame's size is never reckoned from the old one (a negative width).
  async setViewportSize({ width, height }) {
    const viewport = () => this.evaluate(() => [window.innerWidth, window.innerHeight]);
    let rect = { width, height };
    for (let tries = 0; tries < 3; ++tries) {
      const before = await viewport();
      await this.native.setWindowRect(rect);
      let now = await viewport();
      for (let waited = 0; waited < 2000; waited += 50) {
        await new Promise((resolve) => setTimeout(resolve, 50));
        const next = await viewport();
        const settled = next[0] === now[0] && next[1] === now[1];
        now = next;
        if (settled && (now[0] !== before[0] || now[1] !== before[1] || waited >= 200)) break;
      }
      const [innerWidth, innerHeight] = now;
      if (innerWidth === width && innerHeight === height) return;
      rect = {
        width: Math.max(1, rect.width + width - innerWidth),
        height: Math.max(1, rect.height + height - innerHeight),
      };
    }
    throw new Error(`WebKit: no window gives a viewport of ${width} × ${height}`);
  }

  screenshot() { return this.native.screenshot(); }
  errors() { return this.evaluate(() => window.solveurTestErrors ?? []); }
  async close() {
    try {
      await this.native.delete();
    } finally {
      this.forget();
    }
  }
}
