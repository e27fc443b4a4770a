// What every engine's page offers the tests, built on its own evaluate and
// mouse: the box, text and attributes of an element, a click on it, and a
// wait for a condition in the page.
export class EnginePage {
  boundingBox(selector) {
    return this.evaluate((selector) => {
      const element = document.querySelector(selector);
      if (!element) return null;
      const { x, y, width, height } = element.getBoundingClientRect();
      return { x, y, width, height };
    }, selector);
  }

  textContent(selector) {
    return this.evaluate((selector) => document.querySelector(selector)?.textContent ?? null, selector);
  }

  getAttribute(selector, name) {
    return this.evaluate(([selector, name]) => document.querySelector(selector)?.getAttribute(name) ?? null,
                         [selector, name]);
  }

  // At the element's centre, or at `position` from its top-left corner,
  // brought into view first as a person scrolls to what they click.
  async click(selector, { button = 'left', position } = {}) {
    const box = await this.evaluate((selector) => {
      const element = document.querySelector(selector);
      if (!element) return null;
      element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      const { x, y, width, height } = element.getBoundingClientRect();
      return { x, y, width, height };
    }, selector);
    if (!box) throw new Error(`no element ${selector} to click`);
    const at = position ?? { x: box.width / 2, y: box.height / 2 };
    await this.mouse.click(box.x + at.x, box.y + at.y, { button });
  }

  async waitForFunction(condition, arg, { timeout = 10000 } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(condition, arg);
      if (value) return value;
      if (Date.now() > end) throw new Error(`waitForFunction: still false after ${timeout} ms: ${condition}`);
      await new Promise((resolve) => setTimeout(resolve, 25));
    }
  }
}
