// Debian's chromium, headless, on the built site served as scripts/web serves
// it. The site is build-web/ unless SOLVEUR_WEB_SITE names another folder.
import { spawn } from 'node:child_process';
import { accessSync, constants, existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = path.resolve(root, process.env.SOLVEUR_WEB_SITE ?? 'build-web');

function onPath(name) {
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(dir, name);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error(`${name} is not on PATH: install Debian's package ${name}`);
}

// Debian's chromium: the tests download no browser of their own.
export const chromiumPath = () => onPath('chromium');

export function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    // Chromium's sandbox refuses to run as root. Scrolling by keys at once,
    // not over the next few frames: a page taller than the viewport (the
    // study below the window) would otherwise still be scrolling, by a
    // Page Down of the test before, when a test clicks at a point.
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-smooth-scrolling'],
  });
}

// The site on a free port of 127.0.0.1; `stop()` ends the server.
export async function serveSite() {
  if (!existsSync(path.join(site, 'index.html'))) throw new Error(`no site in ${site}: run scripts/web build`);
  const server = spawn('python3', [path.join(root, 'web/serve.py'), '--quiet', '--port', '0', site],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const found = out.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) resolve(found[0]);
    });
    server.on('exit', (code) => reject(new Error(`serve.py exited with ${code}`)));
  });
  return { url, stop: () => server.kill() };
}

// A browser and the served site for one test file, and fresh pages on it.
export async function startSession() {
  const [browser, server] = await Promise.all([launchBrowser(), serveSite()]);
  return {
    browser,
    url: server.url,
    // A page in a context of its own, `locale` as the browser's language,
    // once the solver is loaded; `search` is the address's query.
    async open(locale = 'fr-FR', { search = '', ...options } = {}) {
      const context = await browser.newContext({ locale, viewport: { width: 800, height: 400 }, ...options });
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error));
      page.errors = errors;
      await page.goto(server.url + search);
      await page.evaluate(async () => (await import('./solveur.js')).ready);
      return page;
    },
    async close() {
      await browser.close();
      server.stop();
    },
  };
}

// The page's state as the tests read it.
// The window's fields: the three coefficients, then the four results.
const fieldIds = ['Coeff_a', 'Coeff_b', 'Coeff_c', 'Afficheur1', 'Afficheur2', 'Afficheur3', 'Afficheur4'];

export function fieldTexts(page) {
  return page.evaluate((ids) => ids.map((id) => document.getElementById(id).value), fieldIds);
}

export function focused(page) {
  return page.evaluate(() => document.activeElement?.id ?? '');
}

export function selection(page, id) {
  return page.evaluate((id) => {
    const field = document.getElementById(id);
    return [field.selectionStart, field.selectionEnd];
  }, id);
}

// What the message box shows, or null while none is up.
export function messageBox(page) {
  return page.evaluate(() => {
    const box = document.getElementById('MessageBox');
    if (!box.open) return null;
    return {
      caption: document.getElementById('MessageBoxCaption').textContent,
      text: document.getElementById('MessageBoxText').textContent,
      icon: box.className,
      elements: document.getElementById('MessageBoxText').childElementCount,
    };
  });
}

export function setFields(page, texts) {
  return page.evaluate(([ids, texts]) => {
    ids.forEach((id, i) => { if (texts[i] !== undefined) document.getElementById(id).value = texts[i]; });
  }, [fieldIds, texts]);
}

// A page's options for Chromium's emulation of a phone with a touch screen.
export const phone = (width, height, deviceScaleFactor = 3) =>
  ({ viewport: { width, height }, deviceScaleFactor, isMobile: true, hasTouch: true });
