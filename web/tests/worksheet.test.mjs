// The worksheet on the page, ?fiche=SEED&n=N: the module's sheet is
// solveur-cli's byte for byte, the page shows its statements as on paper
// with their practice links and key, the class's link leaves the key out,
// a seed or a count out of range is said, and the printed sheet is the
// statements and then, from a new page, the key, without the window.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { LoadSolver } from '../solver_bridge.js';
import { onlyIn, site, startSession } from './browser.mjs';
import { cliPath } from './cli_oracle.mjs';

const allKinds = 'sans-discriminant,equation,forme-canonique,factorisation,signe,inequation,etude';
const cliWorksheet = (count, seed, mark, kinds = allKinds) => {
  const done = spawnSync(cliPath(), ['--decimal-mark', mark, '--worksheet', String(count), '--seed', seed,
                                     ...(kinds === allKinds ? [] : ['--kinds', kinds])],
                         { encoding: 'utf8', maxBuffer: 1 << 28 });
  if (done.status !== 0) throw new Error(`solveur-cli --worksheet failed: ${done.stderr}`);
  return done.stdout;
};

describe('the sheet from the module, in Node.js', () => {
  let solver;
  before(async () => { solver = await LoadSolver(readFileSync(path.join(site, 'solveur.wasm'))); });

  // count, seed, kinds, mark: the smallest sheet, every kind, some kinds
  // named twice and out of order, the largest, and the ends of the seed's range.
  for (const [count, seed, kinds, mark] of [
    [1, '0', allKinds, ','], [7, '1', allKinds, ','], [12, '42', 'inequation,signe,inequation', '.'],
    [5, '3', 'forme-canonique', ','], [100, '18446744073709551615', allKinds, ','],
  ]) {
    test(`${count} exercises of seed ${seed}, ${kinds} in '${mark}': the LaTeX of solveur-cli, each statement read back`, () => {
      const sheet = solver.Worksheet(count, seed, kinds, mark);
      assert.equal(sheet.seed, seed);
      assert.equal(sheet.latex, cliWorksheet(count, seed, mark, kinds));
      assert.equal(sheet.statements.length, count);
      for (const { kind, text, statement, key } of sheet.statements) {
        assert.ok(kinds.split(',').includes(kind), kind);
        assert.ok(statement.startsWith('<div xmlns="http://www.w3.org/1999/xhtml"'), text);
        assert.ok(key.startsWith('<div xmlns="http://www.w3.org/1999/xhtml"'), text);
        assert.ok(solver.Practice(text, mark).questions.includes('solutions'), text);
      }
    });
  }

  test('a seed or a count out of range is refused with its sentence, nothing drawn', () => {
    const seedError = { kind: 'seed', message: 'La graine est un nombre entier de 0 à 18446744073709551615' };
    for (const seed of ['', '-1', '+1', ' 1', '1.5', 'abc', '18446744073709551616', '9'.repeat(5000)]) {
      assert.deepEqual(solver.Worksheet(5, seed, allKinds, ','), { error: seedError }, JSON.stringify(seed.slice(0, 30)));
    }
    const countError = { kind: 'count', message: 'Une feuille compte de 1 à 100 exercices' };
    for (const count of [0, 101, 2 ** 32 - 1]) {
      assert.deepEqual(solver.Worksheet(count, '1', allKinds, ','), { error: countError });
    }
    const kindsError = { kind: 'kinds', message: "Choisissez au moins un type d'exercices" };
    for (const kinds of ['', ',', 'signe,', 'signe,carré', 'Signe']) {
      assert.deepEqual(solver.Worksheet(5, '1', kinds, ','), { error: kindsError }, kinds);
    }
  });
});

let session;
before(async () => { session = await startSession(); });
after(() => session?.close());

// What the sheet shows: the headings and statements, the practice links'
// exercises and modes, whether the key and the teacher's tools are shown.
const shownSheet = (page) => page.evaluate(() => {
  const shown = (id) => document.getElementById(id).checkVisibility();
  return {
    headings: [...document.querySelectorAll('#FicheEnonces h3')].map((h) => h.textContent),
    statements: [...document.querySelectorAll('#FicheEnonces .exercise')].map((e) => e.dataset.exercise),
    sentences: [...document.querySelectorAll('#FicheEnonces .exercise .study')].length,
    practice: [...document.querySelectorAll('#FicheEnonces a.practice')].map((a) => {
      const query = new URL(a.href).searchParams;
      return [query.get('exercice'), query.get('mode')];
    }),
    corrections: document.querySelectorAll('#FicheCorrections .correction .study').length,
    key: shown('FicheCorrige'),
    tools: shown('FicheActions') && shown('FicheReglages'),
    error: shown('FicheErreur') ? document.getElementById('FicheErreur').textContent : null,
  };
});

describe('the sheet on the page', () => {
  test('?fiche=7&n=9: nine exercises as the module draws them, their practice links, the key, the LaTeX', async () => {
    const solver = await LoadSolver(readFileSync(path.join(site, 'solveur.wasm')));
    const expected = solver.Worksheet(9, '7', allKinds, ',');
    const page = await session.open('fr-FR', { search: '?fiche=7&n=9' });
    await page.waitForFunction(() => document.querySelectorAll('#FicheEnonces h3').length > 0);
    const texts = expected.statements.map(({ text }) => text);
    assert.deepEqual(await shownSheet(page), {
      headings: texts.map((_, i) => `Exercice ${i + 1}`),
      statements: texts,
      sentences: 9,
      practice: texts.map((text) => [text, 'entrainement']),
      corrections: 9,
      key: true,
      tools: true,
      error: null,
    });
    assert.equal(await page.getAttribute('#FicheLatex', 'download'), 'feuille-7.tex');
    const classLink = new URL(await page.getAttribute('#FicheLienClasse', 'href'));
    assert.deepEqual(Object.fromEntries(classLink.searchParams), { fiche: '7', n: '9', mode: 'entrainement' });
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });

  test("the class's link: the same statements, without the key and the teacher's tools", async () => {
    const page = await session.open('fr-FR', { search: '?fiche=7&n=9&mode=entrainement' });
    await page.waitForFunction(() => document.querySelectorAll('#FicheEnonces h3').length > 0);
    const sheet = await shownSheet(page);
    assert.equal(sheet.statements.length, 9);
    assert.equal(sheet.key, false);
    assert.equal(sheet.tools, false);
    await page.close();
  });

  test('the form makes the sheet it names, and the address names it', async () => {
    const page = await session.open('fr-FR', { search: '?fiche=7&n=9' });
    await page.waitForFunction(() => document.querySelectorAll('#FicheEnonces h3').length === 9);
    await page.evaluate(() => {
      document.getElementById('FicheNombre').value = '3';
      document.getElementById('FicheGraine').value = '12345';
    });
    await page.click('#FicheReglages button[type="submit"]');
    await page.waitForFunction(() => document.querySelectorAll('#FicheEnonces h3').length === 3);
    const solver = await LoadSolver(readFileSync(path.join(site, 'solveur.wasm')));
    assert.deepEqual((await shownSheet(page)).statements, solver.Worksheet(3, '12345', allKinds, ',').statements.map((s) => s.text));
    assert.equal(await page.evaluate(() => location.search), '?fiche=12345&n=3');
    // A new seed: digits, and another sheet of the same size.
    await page.click('#FicheNouvelleGraine');
    await page.waitForFunction(() => document.getElementById('FicheGraine').value !== '12345');
    const seed = await page.evaluate(() => document.getElementById('FicheGraine').value);
    assert.match(seed, /^[0-9]{1,20}$/);
    await page.waitForFunction(() => new URLSearchParams(location.search).get('fiche') !== '12345');
    assert.equal((await shownSheet(page)).statements.length, 3);
    await page.close();
  });

  test('the kinds chosen make the sheet, and the address names them', async () => {
    const page = await session.open('fr-FR', { search: '?fiche=7&n=4&types=signe,inequation' });
    await page.waitForFunction(() => document.querySelectorAll('#FicheEnonces h3').length === 4);
    const checked = () => page.evaluate(() => [...document.querySelectorAll('#FicheTypes input:checked')].map((b) => b.value));
    assert.deepEqual(await checked(), ['signe', 'inequation']);
    const solver = await LoadSolver(readFileSync(path.join(site, 'solveur.wasm')));
    assert.deepEqual((await shownSheet(page)).statements,
                     solver.Worksheet(4, '7', 'signe,inequation', ',').statements.map((s) => s.text));
    await page.click('#FicheTypes input[value="signe"]');
    await page.click('#FicheReglages button[type="submit"]');
    await page.waitForFunction(() => new URLSearchParams(location.search).get('types') === 'inequation');
    assert.deepEqual((await shownSheet(page)).statements,
                     solver.Worksheet(4, '7', 'inequation', ',').statements.map((s) => s.text));
    // None chosen: said, nothing drawn.
    await page.click('#FicheTypes input[value="inequation"]');
    await page.click('#FicheReglages button[type="submit"]');
    await page.waitForFunction(() => document.getElementById('FicheErreur').textContent !== '');
    assert.equal((await shownSheet(page)).error, "Choisissez au moins un type d'exercices.");
    await page.close();
  });

  for (const [search, error] of [
    ['?fiche=abc&n=5', 'La graine est un nombre entier de 0 à 18446744073709551615.'],
    ['?fiche=5&n=0', 'Une feuille compte de 1 à 100 exercices.'],
    ['?fiche=5&n=deux', 'Une feuille compte de 1 à 100 exercices.'],
    ['?fiche=5&n=1000000', 'Une feuille compte de 1 à 100 exercices.'],
    ['?fiche=5&n=3&types=', "Choisissez au moins un type d'exercices."],
  ]) {
    test(`${search}: said, nothing drawn, the form kept to correct it`, async () => {
      const page = await session.open('fr-FR', { search });
      await page.waitForFunction(() => document.getElementById('FicheErreur').textContent !== '');
      const sheet = await shownSheet(page);
      assert.equal(sheet.error, error);
      assert.deepEqual([sheet.statements, sheet.corrections, sheet.key], [[], 0, false]);
      assert.equal(await page.evaluate(() => document.getElementById('FicheReglages').checkVisibility()), true);
      await page.close();
    });
  }

  test('« Télécharger en LaTeX » gives the document solveur-cli writes for the same sheet',
       onlyIn(['chromium'], "only Chromium's driver hands the test a download"), async () => {
    const page = await session.open('fr-FR', { search: '?fiche=7&n=9' });
    await page.waitForFunction(() => document.getElementById('FicheLatex').href !== '');
    const [download] = await Promise.all([page.native.waitForEvent('download'), page.click('#FicheLatex')]);
    assert.equal(download.suggestedFilename(), 'feuille-7.tex');
    assert.equal(readFileSync(await download.path(), 'utf8'), cliWorksheet(9, '7', ','));
    await page.close();
  });

  test('printed: only the sheet, the statements on the first page, the key from a new page',
       onlyIn(['chromium'], "only Chromium's driver emulates the print media"), async () => {
    const page = await session.open('fr-FR', { search: '?fiche=7&n=9' });
    await page.waitForFunction(() => document.querySelectorAll('#FicheEnonces h3').length === 9);
    await page.native.emulateMedia({ media: 'print' });
    const printed = await page.evaluate(() => ({
      others: [...document.body.children].filter((e) => e.id !== 'Fiche' && e.checkVisibility()).map((e) => e.id),
      tools: [...document.querySelectorAll('#Fiche .sheet-tools, #Fiche .practice')].some((e) => e.checkVisibility()),
      keyBreak: getComputedStyle(document.getElementById('FicheCorrige')).breakBefore,
    }));
    assert.deepEqual(printed, { others: [], tools: false, keyBreak: 'page' });
    const pdf = await page.native.pdf({ format: 'A4' });
    assert.ok(pdf.length > 10000);
    await page.close();
  });
});
