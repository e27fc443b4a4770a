// The web's own quality tools on the built site, in Debian's chromium:
// Lighthouse with its mobile and its desktop settings, and axe-core on the
// page at a phone's and a desktop's width. The window's own colours fail the
// contrast rule, and nothing else may fail; in high-contrast colours not even
// that.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import axe from 'axe-core';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse, { desktopConfig } from 'lighthouse';
import { chromiumPath, serveSite, startSession } from './browser.mjs';

// The one audit the layout's colours are allowed to fail.
const contrast = 'color-contrast';

describe('Lighthouse', () => {
  let chrome, server;
  before(async () => {
    [chrome, server] = await Promise.all([
      chromeLauncher.launch({
        chromePath: chromiumPath(),
        chromeFlags: ['--headless=new', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
        logLevel: 'silent',
      }),
      serveSite(),
    ]);
  });
  after(async () => {
    await chrome?.kill();
    server?.stop();
  });

  for (const [settings, config] of [['mobile', undefined], ['desktop', desktopConfig]]) {
    test(`${settings}: 100 for performance, accessibility, best practices and SEO`, async () => {
      const { lhr } = await lighthouse(server.url, { port: chrome.port, logLevel: 'error', output: 'json' }, config);
      assert.equal(lhr.runtimeError, undefined, lhr.runtimeError?.message);
      const scores = Object.fromEntries(Object.entries(lhr.categories).map(([id, { score }]) => [id, Math.round(score * 100)]));
      const failed = (category) => lhr.categories[category].auditRefs
        .filter(({ id, weight }) => weight > 0 && lhr.audits[id].score !== null && lhr.audits[id].score < 1)
        .map(({ id }) => `${id} (${lhr.audits[id].displayValue ?? lhr.audits[id].score})`);
      console.log(`# Lighthouse ${lhr.lighthouseVersion}, ${settings}: ${JSON.stringify(scores)}`);
      for (const category of ['performance', 'best-practices', 'seo']) {
        assert.deepEqual(failed(category), [], category);
        assert.equal(scores[category], 100, category);
      }
      assert.deepEqual(failed('accessibility').filter((audit) => !audit.startsWith(`${contrast} `)), [], 'accessibility');
    });
  }
});

describe('axe-core', () => {
  let session;
  before(async () => { session = await startSession(); });
  after(() => session?.close());

  // Every rule of the standard's levels A and AA, and the best practices.
  const check = async (page) => {
    await page.evaluate(axe.source);
    const { violations } = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
    return violations.map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
  };
  const screens = [
    ['a phone', { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true }],
    ['a desktop', {}],
  ];
  for (const [screen, options] of screens) {
    test(`on ${screen}: nothing but the window's colours`, async () => {
      const page = await session.open('fr-FR', options);
      const violations = await check(page);
      console.log(`# axe-core ${axe.version} on ${screen}: ${violations.length ? violations.join('; ') : 'no violation'}`);
      assert.deepEqual(violations.filter((violation) => !violation.startsWith(`${contrast}:`)), []);
      // The same with the about box up.
      await page.evaluate(() => document.getElementById('proposde1').click());
      assert.deepEqual((await check(page)).filter((violation) => !violation.startsWith(`${contrast}:`)), [], 'about box');
      await page.context().close();
    });
    for (const [colours, media] of [['more contrast', { contrast: 'more' }], ['forced colours', { forcedColors: 'active' }]]) {
      test(`on ${screen}, asked for ${colours}: no violation at all`, async () => {
        const page = await session.open('fr-FR', options);
        await page.emulateMedia(media);
        assert.deepEqual(await check(page), []);
        await page.context().close();
      });
    }
  }
});
