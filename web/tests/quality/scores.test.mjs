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
import { computeMedianRun } from 'lighthouse/core/lib/median-run.js';
import { chromiumPath, phone, serveSite, setFields, startSession } from '../browser.mjs';

// The one audit the layout's colours are allowed to fail.
const contrast = 'color-contrast';
// Lighthouse's timings vary from run to run, the more on a busy machine: its
// own advice is the median of several.
const runs = 3;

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
      const reports = [];
      for (let run = 0; run < runs; ++run) {
        const { lhr } = await lighthouse(server.url, { port: chrome.port, logLevel: 'error', output: 'json' }, config);
        assert.equal(lhr.runtimeError, undefined, lhr.runtimeError?.message);
        reports.push(lhr);
      }
      const lhr = computeMedianRun(reports);
      const scores = Object.fromEntries(Object.entries(lhr.categories).map(([id, { score }]) => [id, Math.round(score * 100)]));
      const failed = (category) => lhr.categories[category].auditRefs
        .filter(({ id, weight }) => weight > 0 && lhr.audits[id].score !== null && lhr.audits[id].score < 1)
        .map(({ id }) => `${id} (${lhr.audits[id].displayValue ?? lhr.audits[id].score})`);
      console.log(`# Lighthouse ${lhr.lighthouseVersion}, ${settings}: ${JSON.stringify(scores)}`);
      assert.equal(scores.performance, 100, `performance: ${failed('performance').join(', ')}`);
      for (const category of ['best-practices', 'seo']) assert.deepEqual(failed(category), [], category);
      assert.deepEqual(failed('accessibility').filter((audit) => !audit.startsWith(`${contrast} `)), [], 'accessibility');
    });
  }
});

describe('axe-core', () => {
  let session;
  before(async () => { session = await startSession('chromium'); });
  after(() => session?.close());

  // Every rule of the standard's levels A and AA, and the best practices:
  // "rule: the elements" for each rule broken, and apart those of the
  // contrast rule that are controls of the window.
  const check = async (page) => {
    await page.evaluate(axe.source);
    return page.evaluate(async (contrast) => {
      const { violations } = await window.axe.run(document, { resultTypes: ['violations'] });
      const inWindow = (node) => document.querySelector(node.target.join(' '))?.closest('#Form1') != null;
      const list = (found) => found.filter(({ nodes }) => nodes.length)
        .map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
      return {
        all: list(violations),
        others: list(violations.map(({ id, nodes }) => ({ id, nodes: id === contrast ? nodes.filter((node) => !inWindow(node)) : nodes }))),
      };
    }, contrast);
  };
  const screens = [
    ['a phone', phone(390, 844)],
    ['a desktop', {}],
  ];
  for (const [screen, options] of screens) {
    test(`on ${screen}: nothing but the window's colours`, async () => {
      const page = await session.open('fr-FR', options);
      const { all, others } = await check(page);
      console.log(`# axe-core ${axe.version} on ${screen}: ${all.length ? all.join('; ') : 'no violation'}`);
      assert.deepEqual(others, []);
      // The same after a solve, with the study beside or below the window,
      // and with the about box up.
      await setFields(page, [undefined, '-3']);
      await page.click('#Resolution');
      await page.waitForFunction(() => document.getElementById('Afficheur2').value !== '');
      assert.deepEqual((await check(page)).others, [], 'after a solve');
      // And with the focus led out of the window to the study by F6.
      await page.keyboard.press('F6');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'Etude');
      assert.deepEqual((await check(page)).others, [], 'the focus in the study');
      await page.keyboard.press('F6');
      await page.evaluate(() => document.getElementById('proposde1').click());
      assert.deepEqual((await check(page)).others, [], 'about box');
      await page.close();
    });
    test(`on ${screen}: the practice, with its verdicts, and the worksheet, nothing but the window's colours`, async () => {
      const practice = new URLSearchParams({ exercice: '(2x + 1)² = 9', mode: 'entrainement' });
      const page = await session.open('fr-FR', { ...options, search: `?${practice}` });
      await page.waitForFunction(() => document.querySelectorAll('#Entrainement form').length > 0);
      await page.evaluate(() => {
        document.getElementById('Reponse-solutions').value = '{1 ; 2}';
        document.getElementById('Reponse-delta').value = '144';
        for (const form of document.querySelectorAll('#Entrainement form')) form.requestSubmit();
      });
      await page.waitForFunction(() => document.querySelector('#Entrainement [data-verdict="correct"]'));
      assert.deepEqual((await check(page)).others, [], 'the practice');
      await page.click('#VoirCorrection');
      await page.waitForFunction(() => document.getElementById('EtudeCorps').childElementCount > 0);
      assert.deepEqual((await check(page)).others, [], 'the practice and its correction');
      await page.close();
      const sheet = await session.open('fr-FR', { ...options, search: '?fiche=3&n=8' });
      await sheet.waitForFunction(() => document.querySelectorAll('#FicheEnonces h3').length === 8);
      assert.deepEqual((await check(sheet)).others, [], 'the worksheet');
      await sheet.close();
    });
    for (const [colours, media] of [['more contrast', { contrast: 'more' }], ['forced colours', { forcedColors: 'active' }]]) {
      test(`on ${screen}, asked for ${colours}: no violation at all`, async () => {
        const page = await session.open('fr-FR', options);
        await page.native.emulateMedia(media);
        assert.deepEqual((await check(page)).all, []);
        await page.close();
      });
    }
  }
});
