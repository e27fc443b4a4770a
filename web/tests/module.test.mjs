// The page's module: its bridge imported and used without a page, and the page
// when the module is slow to come, cannot be loaded or traps.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { DecimalMark, LoadSolver, ReadDecimalMark } from '../solver_bridge.js';
import { fieldTexts, messageBox, onlyIn, setFields, site, startSession } from './browser.mjs';

describe('the bridge, in Node.js with no page', () => {
  let solver;
  before(async () => { solver = await LoadSolver(readFileSync(path.join(site, 'solveur.wasm'))); });

  test('solves, and keeps the fields that a failed solve does not reach', () => {
    assert.deepEqual(solver.Solve('1', '-3', '2', ',', ['', '', '', '']),
                     { results: ['1', 'Il existe 2 racines réelles', '2', '1'], written: 0b1111, kind: '', box: '' });
    const failed = solver.Solve('1', 'x', '2', ',', ['a', 'b', 'c', 'd']);
    assert.deepEqual(failed.results, ['a', 'b', 'c', 'd']);
    assert.equal(failed.kind, 'EConvertError');
    assert.equal(failed.box, "'x' n'est pas une valeur en virgule flottante correcte.");
  });

  test('gives the labels and what a box shows of a long text, lone surrogates kept', () => {
    assert.deepEqual(solver.ResultLabels(), ['Delta   =', '', 'Racine 1 :', 'Racine 2 :']);
    const lone = '\uD800'.repeat(10);
    assert.equal(solver.ShownText(lone), lone);
    const shown = solver.ShownText('h'.repeat(297) + 'm'.repeat(10) + '😀' + 't'.repeat(297));
    assert.equal(shown, 'h'.repeat(297) + ' […] ' + 't'.repeat(297));
  });

  test('reads the decimal mark of the languages given, none for one it cannot format', () => {
    for (const [languages, mark] of [[['fr-FR'], ','], [['en-US'], '.'], [['de-CH'], '.'], [['ar-EG'], '٫']]) {
      ReadDecimalMark(languages);
      assert.equal(DecimalMark(), mark, languages[0]);
    }
    ReadDecimalMark(['not a language']);
    assert.equal(DecimalMark(), '');
  });

  test("studies an exercise, and gives the window texts it answers as the study says, or why it cannot", () => {
    const cases = [
      // text, mark, the window's texts or why it keeps its own, the method
      ['(2x + 1)² = 9', ',', ['4', '4', '-8'], 'square_root'],
      ['x/2 + x²/4 = 2', ',', ['0,25', '0,5', '-2'], 'discriminant'],
      ['x/2 + x²/4 = 2', '.', ['0.25', '0.5', '-2'], 'discriminant'],
      ['x/2 + x²/4 = 2', '٫', ['0٫25', '0٫5', '-2'], 'discriminant'],
      // A mark that is a digit would read "0,25" otherwise: the safe form.
      ['x/2 + x²/4 = 2', '5', ['25e-2', '5e-1', '-2'], 'discriminant'],
      ['x(x − 3) ≥ 4', ',', ['1', '-3', '-4'], 'obvious_root'],
      ['x² + 3x = x² − 6', ',', ['0', '3', '6'], 'first_degree'],
      ['x/3 + x² = 1', ',', "La fenêtre garde ses coefficients : b = 1/3 n'a pas d'écriture décimale finie, et elle ne lit que des nombres décimaux.", 'discriminant'],
      // Beyond the window's numbers.
      [`${'1' + '0'.repeat(400)}x² = 1`, ',', "La fenêtre garde ses coefficients : l'un d'eux est trop grand ou trop près de zéro pour qu'elle le lise.",
       'square_root'],
    ];
    for (const [text, mark, coefficients, method] of cases) {
      const study = solver.Exercise(text, mark);
      assert.equal(study.exercise?.text, text);
      assert.equal(study.exercise.method, method, text);
      assert.ok(study.mathml.length > 0 && study.latex.length > 0, text);
      if (typeof coefficients === 'string') {
        assert.equal(study.coefficients, undefined, text);
        assert.equal(study.window_kept, coefficients);
        continue;
      }
      assert.deepEqual(study.coefficients, coefficients, `${text} with ${mark}`);
      // Typed into the window, they give what the study says the window shows.
      const solved = solver.Solve(...coefficients, mark, ['', '', '', '']);
      assert.deepEqual(solved.results, study.window.fields, `${text} with ${mark}`);
    }
  });

  test('says why an exercise does not read, with its column', () => {
    const cases = [
      ['(2x + )² = 9', 'Il manque une expression avant « ) » (colonne 7).', 7],
      ['x^99999999 = 1', 'L\'exposant 99999999 est trop grand : 64 au plus (colonne 3).', 3],
      ['(x'.repeat(30000) + ' = 1', null, 'number'],
      ['', null, null],
    ];
    for (const [text, message, column] of cases) {
      const { error } = solver.Exercise(text, ',');
      assert.equal(error?.kind, 'exercise', text.slice(0, 20));
      if (message !== null) assert.equal(error.message, message);
      else assert.match(error.message, /\.$/);
      if (column === 'number') assert.equal(typeof error.column, 'number');
      else if (typeof column === 'number') assert.equal(error.column, column);
    }
    // The module goes on answering after them.
    assert.deepEqual(solver.Exercise('x² = 4', ',').coefficients, ['1', '0', '-4']);
  });

  test("reads a mark as a solve does: one character, else '.'", () => {
    for (const [mark, read] of [[',', ','], ['٫', '٫'], ['', '.'], [',,', '.'], ['😀', '😀']]) {
      assert.equal(solver.MarkRead(mark), read, JSON.stringify(mark));
    }
  });
});

// A module with the page's exports whose solve traps.
function trappingModule() {
  const section = (id, bytes) => [id, bytes.length, ...bytes];
  const vector = (items) => [items.length, ...items.flat()];
  const name = (text) => [text.length, ...Buffer.from(text)];
  const i32 = 0x7f;
  return Buffer.from([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
    ...section(1, vector([[0x60, 0, 0], [0x60, 1, i32, 1, i32], [0x60, 8, ...Array(8).fill(i32), 1, i32]])),
    ...section(3, vector([[0], [1], [2]])),
    ...section(5, vector([[0, 1]])),
    ...section(7, vector([[...name('memory'), 2, 0], [...name('_initialize'), 0, 0],
                          [...name('solveur_input'), 0, 1], [...name('solveur_solve'), 0, 2]])),
    // nothing; i32.const 0; unreachable
    ...section(10, vector([[2, 0, 0x0b], [4, 0, 0x41, 0, 0x0b], [3, 0, 0x00, 0x0b]])),
  ]);
}

describe('the page', onlyIn(['chromium'], "the page's requests are answered in the server's place through Playwright alone"), () => {
  let session;
  before(async () => { session = await startSession(); });
  after(() => session?.close());

  // A page whose requests for the module `answer` handles, with boxes counted.
  async function openWith(answer) {
    // No service worker: it would answer the requests that the test answers.
    const context = await session.native.newContext({ locale: 'fr-FR', viewport: { width: 800, height: 400 },
                                                      serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.route('**/solveur.wasm', answer);
    await page.addInitScript(() => {
      window.boxesShown = 0;
      const showModal = HTMLDialogElement.prototype.showModal;
      HTMLDialogElement.prototype.showModal = function () {
        window.boxesShown += 1;
        return showModal.call(this);
      };
    });
    await page.goto(session.url);
    return page;
  }
  const click = (page, times) => page.evaluate((times) => {
    for (let i = 0; i < times; i++) document.getElementById('Resolution').click();
  }, times);
  // The page's own words, whole sentences, whatever the browser's language.
  const loadFailure = (reason) => `Le module de calcul n'a pas pu être chargé : ${reason}`;
  const notDownloaded = loadFailure("le serveur n'a pas fourni le fichier solveur.wasm.");
  const trapped = loadFailure("le module s'est arrêté sur une erreur interne ; la prochaine résolution le recharge.");

  test('presses while the module loads solve once it has, and only once', async () => {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    const page = await openWith(async (route) => { await held; await route.continue(); });
    await setFields(page, ['1', 'x', '2']);
    await click(page, 3);
    release();
    await page.waitForFunction(() => window.boxesShown > 0);
    // Give any solve that piled up the time to show its box.
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 200)));
    assert.equal(await page.evaluate(() => window.boxesShown), 1);
    assert.equal((await messageBox(page)).text, "'x' n'est pas une valeur en virgule flottante correcte.");
    await page.context().close();
  });

  test('a module that cannot be loaded is one box per press, and the next press tries again', async () => {
    let requests = 0;
    const page = await openWith((route) => {
      requests += 1;
      return requests <= 2 ? route.fulfill({ status: 404, body: '' }) : route.continue();
    });
    // The load at start-up has failed, unseen: no press needed it yet.
    assert.equal(await page.evaluate(() => import('./solveur.js').then((m) => m.ready).then(() => 'loaded', () => 'failed')),
                 'failed');
    assert.equal(await messageBox(page), null);
    await setFields(page, ['1', '-3', '2']);
    await click(page, 3);
    await page.waitForFunction(() => document.getElementById('MessageBox').open);
    const box = await messageBox(page);
    assert.equal(box.text, notDownloaded);
    assert.equal(box.caption, 'Solveur');
    assert.equal(await page.evaluate(() => window.boxesShown), 1);
    await page.keyboard.press('Enter');
    await click(page, 1);
    await page.waitForFunction(() => document.getElementById('Afficheur2').value !== '');
    assert.deepEqual((await fieldTexts(page)).slice(3), ['1', 'Il existe 2 racines réelles', '2', '1']);
    assert.equal(await page.evaluate(() => window.boxesShown), 1);
    await page.context().close();
  });

  test('each way of failing to load is said in French, in one sentence ended once', async () => {
    const wasm = readFileSync(path.join(site, 'solveur.wasm'));
    const emptyModule = Buffer.from([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]);
    const notTheModule = loadFailure("le fichier reçu n'est pas le module attendu.");
    const cases = [
      ['no such file', (route) => route.fulfill({ status: 404, body: '' }), notDownloaded],
      ['no answer', (route) => route.abort('connectionrefused'), notDownloaded],
      ['served as text', (route) => route.fulfill({ status: 200, contentType: 'text/plain', body: wasm }), notDownloaded],
      ['not WebAssembly', (route) => route.fulfill({ status: 200, contentType: 'application/wasm', body: '<html>' }),
        notTheModule],
      ['a module without the exports', (route) => route.fulfill({ status: 200, contentType: 'application/wasm', body: emptyModule }),
        notTheModule],
    ];
    for (const [name, answer, text] of cases) {
      const page = await openWith(answer);
      await click(page, 1);
      await page.waitForFunction(() => document.getElementById('MessageBox').open);
      assert.equal((await messageBox(page)).text, text, name);
      await page.context().close();
    }
  });

  test('a module that traps is the same box, and the next press loads it anew', async () => {
    let requests = 0;
    const page = await openWith((route) => {
      requests += 1;
      return requests === 1 ? route.fulfill({ status: 200, contentType: 'application/wasm', body: trappingModule() })
        : route.continue();
    });
    await setFields(page, ['1', '-3', '2']);
    await click(page, 1);
    await page.waitForFunction(() => document.getElementById('MessageBox').open);
    assert.equal((await messageBox(page)).text, trapped);
    await page.keyboard.press('Enter');
    await click(page, 1);
    await page.waitForFunction(() => document.getElementById('Afficheur2').value !== '');
    assert.deepEqual((await fieldTexts(page)).slice(3), ['1', 'Il existe 2 racines réelles', '2', '1']);
    await page.context().close();
  });
});
