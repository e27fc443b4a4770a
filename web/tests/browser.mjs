// The built site, served as scripts/web serves it, in the browser engine
// that SOLVEUR_BROWSER names: chromium (the default), firefox or webkit,
// each Debian's own. The site is build-web/ unless SOLVEUR_WEB_SITE names
// another folder. The tests see one page API whatever the engine (in
// engine/page.mjs and each engine's file); `page.native` is the engine's own
// page, for what only that engine can do.
import { spawn } from 'node:child_process';
import { accessSync, constants, existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = path.resolve(root, process.env.SOLVEUR_WEB_SITE ?? 'build-web');

export const engines = ['chromium', 'firefox', 'webkit'];
export const engine = process.env.SOLVEUR_BROWSER || 'chromium';
if (!engines.includes(engine)) {
  throw new Error(`SOLVEUR_BROWSER is one of ${engines.join(', ')}, not '${engine}'`);
}

// A test's options that run it only in the engines named; `why` says why
// the others cannot run it.
export const onlyIn = (names, why) => ({ skip: names.includes(engine) ? false : why });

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

// Debian's browsers: the tests download none of their own.
export const chromiumPath = () => onPath('chromium');
const starts = {
  chromium: async () => (await import('./engine/chromium.mjs')).start({ executablePath: chromiumPath() }),
  firefox: async () => (await import('./engine/firefox.mjs')).start({ executablePath: onPath('firefox-esr') }),
  webkit: async () => (await import('./engine/webkit.mjs')).start(),
};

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
export async function startSession(name = engine) {
  const [browser, server] = await Promise.all([starts[name](), serveSite()]);
  return {
    engine: name,
    url: server.url,
    // The engine's own browser, where it has one for the whole session.
    native: browser.native,
    // A page in a context of its own, `locale` as the browser's language,
    // once the solver is loaded; `search` is the address's query, `url` the
    // site's address if not this session's. Other options are Chromium's.
    async open(locale = 'fr-FR', { search = '', url = server.url, viewport = { width: 800, height: 400 }, ...options } = {}) {
      const page = await browser.newPage(locale, { viewport, ...options });
      await page.goto(url + search);
      await page.evaluate(async () => { await (await import('./solveur.js')).ready; });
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
    ids.forEach((id, i) => { if (texts[i] != null) document.getElementById(id).value = texts[i]; });
  }, [fieldIds, texts]);
}

// A page's options for a phone: Chromium's emulation of its touch screen;
// the others, which emulate none, a viewport of its size.
export const phone = (width, height, deviceScaleFactor = 3) => (engine === 'chromium'
  ? { viewport: { width, height }, deviceScaleFactor, isMobile: true, hasTouch: true }
  : { viewport: { width, height } });
