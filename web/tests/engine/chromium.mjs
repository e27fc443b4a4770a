// Debian's chromium, headless, through playwright-core, which drives it as
// it is (Firefox and WebKit it drives only in builds of its own).
import { chromium } from 'playwright-core';
import { EnginePage } from './page.mjs';

export async function start({ executablePath }) {
  const browser = await chromium.launch({
    executablePath,
    // Chromium's sandbox refuses to run as root. Scrolling by keys at once,
    // not over the next few frames: a page taller than the viewport (the
    // study below the window) would otherwise still be scrolling, by a
    // Page Down of the test before, when a test clicks at a point.
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-smooth-scrolling'],
  });
  return {
    native: browser,
    async newPage(locale, { viewport, ...options }) {
      const context = await browser.newContext({ locale, viewport, ...options });
      return new ChromiumPage(await context.newPage());
    },
    close: () => browser.close(),
  };
}

class ChromiumPage extends EnginePage {
  constructor(page) {
    super();
    this.native = page;
    this.pageErrors = [];
    page.on('pageerror', (error) => this.pageErrors.push(error));
    this.keyboard = {
      press: (key, options) => page.keyboard.press(key, options),
      type: (text) => page.keyboard.type(text),
    };
    this.mouse = { click: (x, y, options) => page.mouse.click(x, y, options) };
  }

  goto(url) { return this.native.goto(url); }
  evaluate(fn, arg) { return this.native.evaluate(fn, arg); }
  waitForFunction(fn, arg, { timeout = 10000 } = {}) { return this.native.waitForFunction(fn, arg, { timeout }); }
  // Playwright's own click waits for the element to stand still first.
  click(selector, options) { return this.native.click(selector, options); }
  setViewportSize(size) { return this.native.setViewportSize(size); }
  screenshot() { return this.native.screenshot(); }
  async errors() { return this.pageErrors.map(String); }
  close() { return this.native.context().close(); }
}
