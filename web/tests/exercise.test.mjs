// The exercise above the study: a link ?exercice=… and the field « Équation
// ou inéquation » answer an exercise typed as written, its reduced form typed
// into the window and solved there, its study shown, its link kept in the
// address bar; a text that does not read, or a form the window cannot be
// given, changes nothing it should not, and says why beside the field.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { fieldTexts, focused, messageBox, onlyIn, phone, setFields, startSession } from './browser.mjs';

let session;
before(async () => {
  session = await startSession();
});
after(() => session?.close());

const studyShown = (page) => page.waitForFunction(() => !document.getElementById('EtudeLien').hidden);

// What the page shows of the exercise: the field, what it says, the link and
// the address bar, and the study's first lines.
function exerciseState(page) {
  return page.evaluate(() => {
    const byId = (id) => document.getElementById(id);
    const link = byId('LienEquation');
    return {
      text: byId('ExerciceTexte').value,
      said: byId('ExerciceEtat').textContent,
      invalid: byId('ExerciceTexte').getAttribute('aria-invalid'),
      link: link.hasAttribute('href') ? new URL(link.href).search : null,
      linkText: link.textContent,
      address: location.search,
      statement: byId('EtudeCorps').querySelector('p')?.textContent.replace(/\s+/g, ' ') ?? null,
    };
  });
}

const query = (text) => `?${new URLSearchParams({ exercice: text })}`;
const givenToWindow = "L'étude est ci-dessous ; la fenêtre a reçu les coefficients a, b et c de la forme réduite.";

describe('a link ?exercice=…', () => {
  const cases = [
    // text, language, the seven fields once answered, the link's words
    ['(2x + 1)² = 9', 'fr-FR', ['4', '4', '-8', '144', 'Il existe 2 racines réelles', '1', '-2'], 'Lien vers cette équation'],
    ['x/2 + x²/4 = 2', 'fr-FR', ['0,25', '0,5', '-2', '2,25', 'Il existe 2 racines réelles', '2', '-4'],
     'Lien vers cette équation'],
    ['x/2 + x²/4 = 2', 'en-US', ['0.25', '0.5', '-2', '2.25', 'Il existe 2 racines réelles', '2', '-4'],
     'Lien vers cette équation'],
    ['x(x − 3) ≥ 4', 'fr-FR', ['1', '-3', '-4', '25', 'Il existe 2 racines réelles', '4', '-1'], 'Lien vers cette inéquation'],
    // A "<", which the study's markup escapes.
    ['(x − 1)(2x + 3) < 0', 'fr-FR', ['2', '1', '-3', '25', 'Il existe 2 racines réelles', '1', '-1,5'],
     'Lien vers cette inéquation'],
    // The first degree: the window gives its own answer for a = 0.
    ['x² + 3x = x² − 6', 'fr-FR', null, 'Lien vers cette équation'],
  ];
  for (const [text, locale, fields, linkText] of cases) {
    test(`${text} in ${locale} opens typed, given to the window, solved and studied`, async () => {
      const page = await session.open(locale, { search: query(text) });
      await studyShown(page);
      const shown = await fieldTexts(page);
      if (fields) assert.deepEqual(shown, fields);
      else assert.deepEqual(shown.slice(0, 3), ['0', '3', '6']);
      const state = await exerciseState(page);
      assert.equal(state.text, text);
      assert.equal(state.said, givenToWindow);
      assert.equal(state.invalid, null);
      assert.equal(state.link, query(text));
      assert.equal(state.address, query(text));
      assert.equal(state.linkText, linkText);
      assert.match(state.statement, /^Résoudre dans ℝ/);
      // The window's own start: the focus in Coeff_a, no box.
      assert.equal(await focused(page), 'Coeff_a');
      assert.equal(await messageBox(page), null);
      assert.deepEqual(await page.errors(), []);
      await page.close();
    });
  }

  test('a reduced form that is no finite decimal leaves the window as it was, and says why', async () => {
    const page = await session.open('fr-FR', { search: query('x/3 + x² = 1') });
    await studyShown(page);
    assert.deepEqual(await fieldTexts(page), ['1', '0', '0', '', '', '', '']);
    const state = await exerciseState(page);
    assert.equal(state.said,
                 "La fenêtre garde ses coefficients : b = 1/3 n'a pas d'écriture décimale finie, et elle ne lit que des nombres décimaux.");
    assert.equal(state.address, query('x/3 + x² = 1'));
    assert.match(state.statement, /^Résoudre dans ℝ/);
    await page.close();
  });

  test("a reduced form that the window's arithmetic cannot solve gives its own box, and the exercise's study", async () => {
    const big = `1${'0'.repeat(200)}`;
    const text = `${big}x² + ${big}x + 1 = 0`;
    const page = await session.open('fr-FR', { search: query(text) });
    await studyShown(page);
    assert.deepEqual(await fieldTexts(page), [big, big, '1', '', '', '', '']);
    assert.deepEqual(await messageBox(page), { caption: 'Solveur', text: 'Débordement en virgule flottante.', icon: 'error', elements: 0 });
    assert.equal((await exerciseState(page)).address, query(text));
    await page.close();
  });

  test('a text that does not read is kept in the field with its sentence; the window is not touched', async () => {
    const text = '<b>(2x + )² = 9';
    const page = await session.open('fr-FR', { search: query(text) });
    await page.waitForFunction(() => document.getElementById('ExerciceEtat').textContent !== '');
    assert.deepEqual(await fieldTexts(page), ['1', '0', '0', '', '', '', '']);
    const state = await exerciseState(page);
    assert.equal(state.text, text);
    assert.equal(state.said, 'Le membre de gauche est vide (colonne 1).');
    assert.equal(state.invalid, 'true');
    assert.equal(state.link, null);
    // Nothing of the text became markup, and the address still holds it.
    assert.equal(await page.evaluate(() => document.querySelector('#Etude b')), null);
    assert.equal(state.address, query(text));
    assert.equal(await messageBox(page), null);
    await page.close();
  });
});

describe('the field « Équation ou inéquation »', () => {
  // Types into the field and presses Enter there, as a person does.
  async function answer(page, text) {
    await page.evaluate((text) => {
      const field = document.getElementById('ExerciceTexte');
      field.focus();
      field.value = text;
    }, text);
    await page.keyboard.press('Enter');
  }

  test('is labelled, and says what it says where a screen reader hears it', async () => {
    const page = await session.open();
    assert.deepEqual(await page.evaluate(() => {
      const field = document.getElementById('ExerciceTexte');
      const said = document.getElementById('ExerciceEtat');
      return [field.labels[0].textContent, field.getAttribute('aria-describedby'), said.getAttribute('role'),
              said.compareDocumentPosition(document.getElementById('EtudeCorps')) & Node.DOCUMENT_POSITION_FOLLOWING];
    }), ['Équation ou inéquation', 'ExerciceEtat', 'status', 4]);  // the study follows it
    await page.close();
  });

  test('Enter answers it, after a solve of coefficients too; a reload keeps the exercise', async () => {
    const page = await session.open();
    await setFields(page, ['2', '-3', '1']);
    await page.click('#Resolution');
    await studyShown(page);
    assert.equal((await exerciseState(page)).address, '?a=2&b=-3&c=1');

    await answer(page, 'x^2 = 5x');
    await page.waitForFunction(() => document.getElementById('Coeff_b').value === '-5');
    assert.deepEqual(await fieldTexts(page), ['1', '-5', '0', '25', 'Il existe 2 racines réelles', '5', '0']);
    let state = await exerciseState(page);
    assert.equal(state.address, query('x^2 = 5x'));
    assert.match(state.statement, /^Résoudre dans ℝ l'équation/);
    // The focus stays where Enter was pressed.
    assert.equal(await focused(page), 'ExerciceTexte');

    await page.goto(await page.evaluate(() => location.href));
    await page.evaluate(async () => { await (await import('./solveur.js')).ready; });
    await studyShown(page);
    assert.equal((await exerciseState(page)).text, 'x^2 = 5x');
    assert.deepEqual((await fieldTexts(page)).slice(0, 3), ['1', '-5', '0']);

    // Coefficients solved again are the study and the address; what the
    // field said of the exercise goes.
    await setFields(page, ['1', '0', '-4']);
    await page.click('#Resolution');
    await page.waitForFunction(() => location.search === '?a=1&b=0&c=-4');
    state = await exerciseState(page);
    assert.equal(state.said, '');
    assert.equal(state.text, 'x^2 = 5x');
    // Reset takes the study away, and the link from the address.
    await page.click('#Reset');
    assert.equal((await exerciseState(page)).address, '');
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });

  test('Fin, where the browser keeps the page, starts a run with no exercise: field, study and address empty', async () => {
    const page = await session.open();
    // A page reached from another may not close itself.
    await page.goto(`${session.url}${query('x^2 = 4')}`);
    await page.evaluate(async () => { await (await import('./solveur.js')).ready; });
    await studyShown(page);
    await page.click('#Fin');
    assert.deepEqual(await fieldTexts(page), ['1', '0', '0', '', '', '', '']);
    const state = await exerciseState(page);
    assert.deepEqual([state.text, state.said, state.link, state.address, state.statement], ['', '', null, '', null]);
    await page.close();
  });

  test('a text that does not read loses nothing: window, study and link stay, the caret goes to the column', async () => {
    const page = await session.open();
    await answer(page, '(x - 1)(2x + 3) < 0');
    await page.waitForFunction(() => document.getElementById('Coeff_a').value === '2');
    const before = [await fieldTexts(page), await exerciseState(page)];

    for (const [text, said, caret] of [
      ['x^2 + 3x = = 1', 'Il manque un membre entre « = » et « = » (colonne 12).', 11],
      ['2x + y = 1', "La lettre « y » n'est pas acceptée : la seule inconnue est x (colonne 6).", 5],
      ['x^3 = 1', "L'équation est de degré 3 une fois développée et réduite : seul le second degré est étudié.", null],
      ['', 'Le texte est vide : écrivez une équation, par exemple (2x + 1)² = 9.', null],
    ]) {
      await answer(page, text);
      await page.waitForFunction(() => document.getElementById('ExerciceTexte').getAttribute('aria-invalid') === 'true');
      const state = await exerciseState(page);
      if (said) assert.equal(state.said, said, text);
      else assert.match(state.said, /\.$/, text);
      assert.equal(state.text, text);
      assert.deepEqual(await fieldTexts(page), before[0], text);
      assert.equal(state.link, before[1].link, text);
      assert.equal(state.address, before[1].address, text);
      assert.equal(state.statement, before[1].statement, text);
      if (caret !== null) {
        assert.deepEqual(await page.evaluate(() => {
          const field = document.getElementById('ExerciceTexte');
          return [field.selectionStart, field.selectionEnd];
        }), [caret, caret], text);
      }
      assert.equal(await messageBox(page), null);
    }
    // Read again, it answers.
    await answer(page, 'x^2 - 9 = 0');
    await page.waitForFunction(() => document.getElementById('ExerciceTexte').getAttribute('aria-invalid') === null);
    assert.deepEqual((await fieldTexts(page)).slice(0, 3), ['1', '0', '-9']);
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });

  test('a long press in it is the browser\'s, which pastes, not the window\'s context menu',
       onlyIn(['chromium'], 'touch is emulated in Chromium alone'), async () => {
    const page = await session.open('fr-FR', phone(390, 844));
    const client = await page.native.context().newCDPSession(page.native);
    // Below the window on a phone: scrolled to, as a finger does.
    await page.evaluate(() => document.getElementById('ExerciceTexte').scrollIntoView({ block: 'center' }));
    const field = await page.boundingBox('#ExerciceTexte');
    const point = { x: field.x + 10, y: field.y + 10 };
    assert.equal(await page.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.id, point), 'ExerciceTexte');
    await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await new Promise((resolve) => setTimeout(resolve, 800));
    await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await new Promise((resolve) => setTimeout(resolve, 100));
    assert.equal(await page.evaluate(() => document.getElementById('PopupMenu1').matches(':popover-open')), false);
    await page.close();
  });

  for (const width of [320, 390]) {
    test(`fits a ${width} px phone, and its Enter answers it`, async () => {
      const page = await session.open('fr-FR', phone(width, 700));
      const [field, button] = await Promise.all([page.boundingBox('#ExerciceTexte'), page.boundingBox('#ExerciceResoudre')]);
      assert.ok(field.x >= 0 && button.x + button.width <= width, `${JSON.stringify(field)} ${JSON.stringify(button)}`);
      assert.ok(field.height >= 44 && button.height >= 44);
      assert.equal(await page.getAttribute('#ExerciceTexte', 'enterkeyhint'), 'go');
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), width);
      await answer(page, '4x^2 - 9 = 0');
      await studyShown(page);
      assert.deepEqual((await fieldTexts(page)).slice(0, 3), ['4', '0', '-9']);
      await page.close();
    });
  }
});
