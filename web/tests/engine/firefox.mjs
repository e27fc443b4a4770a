// Debian's Firefox ESR, headless, over WebDriver BiDi through puppeteer-core.
// Its language is a preference of the whole browser: one browser per
// language, started when a page first asks for it.
import puppeteer from 'puppeteer-core';
import { parseChord } from './keys.mjs';
import { EnginePage } from './page.mjs';

export async function start({ executablePath }) {
  const browsers = new Map();
  const browserFor = (locale) => {
    if (!browsers.has(locale)) {
      browsers.set(locale, puppeteer.launch({
        browser: 'firefox',
        executablePath,
        headless: true,
        // Scrolling at once, as in Chromium, for the clicks that follow a
        // Page Down; scroll bars over the page, as on a phone, taking none
        // of its width.
        extraPrefsFirefox: { 'intl.accept_languages': locale, 'general.smoothScroll': false, 'ui.useOverlayScrollbars': 1 },
      }));
    }
    return browsers.get(locale);
  };
  return {
    async newPage(locale, { viewport, ...options }) {
      const unknown = Object.keys(options);
      if (unknown.length) throw new Error(`Firefox takes no ${unknown.join(', ')}: emulating a phone is Chromium's`);
      const context = await (await browserFor(locale)).createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(viewport);
      return new FirefoxPage(page, context);
    },
    async close() {
      await Promise.all([...browsers.values()].map(async (browser) => (await browser).close()));
    },
  };
}

class FirefoxPage extends EnginePage {
  constructor(page, context) {
    super();
    this.native = page;
    this.context = context;
    this.pageErrors = [];
    page.on('pageerror', (error) => this.pageErrors.push(error));
    this.keyboard = {
      async press(chord, { delay = 0 } = {}) {
        const { modifiers, key } = parseChord(chord);
        for (const modifier of modifiers) await page.keyboard.down(modifier);
        await page.keyboard.press(key, { delay });
        for (const modifier of modifiers.reverse()) await page.keyboard.up(modifier);
      },
      type: (text) => page.keyboard.type(text),
    };
    this.mouse = { click: (x, y, { button = 'left' } = {}) => page.mouse.click(x, y, { button }) };
  }

  goto(url) { return this.native.goto(url); }
  evaluate(fn, arg) { return this.native.evaluate(fn, arg); }
  setViewportSize(size) { return this.native.setViewport(size); }
  screenshot() { return this.native.screenshot(); }
  async errors() { return this.pageErrors.map(String); }
  close() { return this.context.close(); }
}
