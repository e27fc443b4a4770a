// The page against solveur-cli, the native build of the same sources: every
// result field and every box text equal, for random coefficient triples with
// both decimal marks, failing ones included, the fields carried from one
// solve to the next. Most go through the page's fields and buttons by script;
// a smaller set is typed key by key. SOLVEUR_WEB_CASES sets how many triples
// each mark gets (2,000 by default).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { fieldTexts, messageBox, startSession } from './browser.mjs';
import { cliSolve } from './cli_oracle.mjs';

const casesPerMark = Number(process.env.SOLVEUR_WEB_CASES ?? 2000);
const languages = [{ locale: 'fr-FR', mark: ',' }, { locale: 'en-US', mark: '.' }];

// A small seeded generator, so that a failure can be run again.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
  const int = (n) => Math.floor(next() * n);
  const pick = (items) => items[int(items.length)];
  const digits = (n) => Array.from({ length: n }, () => int(10)).join('');
  return { next, int, pick, digits };
}

// Coefficient texts of every kind the parse meets: plain and signed numbers,
// fractions with either mark, exponents up to and beyond the ranges, long
// digit strings, blanks, junk and characters from outside ASCII.
function coefficient(r, mark) {
  const other = mark === ',' ? '.' : ',';
  const sign = () => r.pick(['', '', '-', '+']);
  switch (r.int(16)) {
    case 0: case 1: case 2: return String(r.int(41) - 20);
    case 3: case 4: return `${sign()}${r.digits(1 + r.int(4))}${mark}${r.digits(1 + r.int(6))}`;
    case 5: return `${sign()}${r.digits(1 + r.int(3))}${r.pick(['e', 'E'])}${r.pick(['', '-', '+'])}${r.int(400)}`;
    case 6: return `${sign()}1${r.pick(['E', 'e'])}${r.pick(['300', '308', '309', '400', '4932', '4933', '5000', '-310', '-320', '-4950'])}`;
    case 7: return `${sign()}${r.digits(1 + r.int(2))}${mark}${r.digits(r.int(3))}E${r.pick(['', '-'])}${r.int(20)}`;
    case 8: return `${r.digits(1)}${other}${r.digits(1 + r.int(3))}`;
    case 9: return r.pick(['', ' ', 'abc', '1 ', ' 1', '- 1', '+', '-', '1..2', `1${mark}${mark}2`, '0x10', 'NaN', 'inf',
                           '1e', 'e5', `${mark}5`, `5${mark}`, '--1', '1e+', '∞', '١٢', '½', '1\u00a0000', '𝟙', '😀',
                           '<b>1</b>', '&amp;', '%s', "'", '1,000,000', '1.000.000']);
    case 10: return `${sign()}${r.digits(20 + r.int(400))}${r.pick(['', mark + r.digits(r.int(50))])}`;
    case 11: return `0${mark}${'0'.repeat(r.int(330))}${r.digits(1 + r.int(5))}`;
    case 12: return `${r.digits(1 + r.int(3))}${r.pick(['x', ' ', '#', 'é', mark + 'z', 'E1x'])}`;
    case 13: return String.fromCodePoint(...Array.from({ length: 1 + r.int(6) }, () => 0x20 + r.int(0x2fe0)));
    case 14: return String(r.pick([1e8, 1e15, 3e15, 9.3e15, 1e16, 1e150, 1e154, 1e155, 1e200, 1e307]));
    default: return '0';
  }
}

// Triples with the shapes that matter: random coefficients, double roots,
// a = 0, all zero, and the tiny a whose solve fails half-way.
function triples(seed, count, mark) {
  const r = generator(seed);
  return Array.from({ length: count }, () => {
    switch (r.int(10)) {
      case 0: {
        const k = r.int(9) + 1, m = r.int(19) - 9;
        return [String(k), String(2 * k * m), String(k * m * m)];
      }
      case 1: return ['0', coefficient(r, mark), coefficient(r, mark)];
      case 2: return [r.pick(['0', '-0', `0${mark}0`]), r.pick(['0', '-0']), r.pick(['0', '0E5'])];
      case 3: return [r.pick(['1e-310', '-4,9e-324'.replace(',', mark), '1E-320']), String(r.int(9) + 1), coefficient(r, mark)];
      default: return [coefficient(r, mark), coefficient(r, mark), coefficient(r, mark)];
    }
  }).map((triple) => triple.map((text) => text.replace(/[\t\n\r]/g, ' ')));
}

// Runs the triples through the page's fields, as clicks on Résolution and
// on the box's OK button, and reads what the page then shows.
function solveInPage(page, cases) {
  return page.evaluate((cases) => {
    const byId = (id) => document.getElementById(id);
    const results = ['Afficheur1', 'Afficheur2', 'Afficheur3', 'Afficheur4'].map(byId);
    return cases.map(([a, b, c]) => {
      byId('Coeff_a').value = a;
      byId('Coeff_b').value = b;
      byId('Coeff_c').value = c;
      byId('Resolution').click();
      const box = byId('MessageBox');
      const shown = { results: results.map((field) => field.value), box: '', caption: '' };
      if (box.open) {
        shown.box = byId('MessageBoxText').textContent;
        shown.caption = byId('MessageBoxCaption').textContent;
        byId('MessageBoxOk').click();
      }
      return shown;
    });
  }, cases);
}

let session;
before(async () => { session = await startSession(); });
after(() => session?.close());

for (const [index, { locale, mark }] of languages.entries()) {
  describe(`with the browser in ${locale}`, () => {
    test(`${casesPerMark} random triples give solveur-cli's fields and boxes (mark "${mark}")`, async () => {
      const page = await session.open(locale);
      const cases = triples(20240 + index, casesPerMark, mark);
      const expected = cliSolve(cases, mark);
      const shown = await solveInPage(page, cases);
      // What a box shows of a long text is the window's rule, tested on its own.
      const boxes = await page.evaluate((texts) => import('./solveur.js').then((m) => texts.map(m.ShownText)),
                                        expected.map((row) => row.box));
      let failures = 0, solved = 0;
      for (let i = 0; i < cases.length; i++) {
        solved += expected[i].kind === '' ? 1 : 0;
        assert.deepEqual({ results: shown[i].results, box: shown[i].box, caption: shown[i].caption },
                         { results: expected[i].results, box: boxes[i], caption: expected[i].kind ? 'Solveur' : '' },
                         `triple ${i}: ${JSON.stringify(cases[i])}`);
        failures += expected[i].kind ? 1 : 0;
      }
      // Both outcomes in good number, or the generator has gone wrong.
      assert.ok(solved > casesPerMark / 5 && failures > casesPerMark / 5, `${solved} solved, ${failures} failed`);
      assert.deepEqual(await page.errors(), []);
    });

    test('triples typed key by key give the same', async () => {
      const page = await session.open(locale);
      const cases = [['1', '-3', '2'], ['1', '1', '1'], ['2', '4', '2'], [`0${mark}5`, `-1${mark}25`, '1E-3'],
                     ['abc', '1', '2'], ['1E400', '0', '0'], ['1', '1E8', '0'], ['1e-310', '1', '0'],
                     ['0', '0', '0'], ['0', '5', '1'], [' 1', '2', '3'], ['-7', `3${mark}25`, 'x²'],
                     ['1', '', '1'], [`1${mark === ',' ? '.' : ','}5`, '2', '1'], ['😀', 'é', '1']];
      const expected = cliSolve(cases, mark);
      for (const [i, triple] of cases.entries()) {
        // From Résolution back to Coeff_a, whose text is then selected.
        if (i > 0) for (let k = 0; k < 3; k++) await page.keyboard.press('Shift+Tab');
        for (const text of triple) {
          if (text === '') await page.keyboard.press('Delete');
          else await page.keyboard.type(text);
          await page.keyboard.press('Enter');
        }
        await page.keyboard.press('Enter');  // on Résolution
        const box = await messageBox(page);
        assert.deepEqual({ results: (await fieldTexts(page)).slice(3), box: box?.text ?? '' },
                         { results: expected[i].results, box: expected[i].box }, `typed ${JSON.stringify(triple)}`);
        assert.deepEqual((await fieldTexts(page)).slice(0, 3), triple, 'the coefficients keep what was typed');
        if (box) await page.keyboard.press('Enter');
      }
      assert.deepEqual(await page.errors(), []);
    });
  });
}
