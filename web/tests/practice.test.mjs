// The practice on an exercise, ?exercice=TEXT&mode=entrainement: the
// questions without their answers, the window untouched, each answer's
// verdict the one solveur-cli --check gives, heard from a status inside its
// form; an exercise that does not read is said; on a touch screen the
// answers' key row types into the field.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { after, before, describe, test } from 'node:test';
import { fieldTexts, onlyIn, phone, startSession } from './browser.mjs';
import { cliPath } from './cli_oracle.mjs';

const practice = (exercise) => `?${new URLSearchParams({ exercice: exercise, mode: 'entrainement' })}`;

// The verdict solveur-cli gives: {verdict, message, ...}.
function cliCheck(exercise, question, answer, mark) {
  const done = spawnSync(cliPath(), ['--decimal-mark', mark, '--check', '--json', '--', exercise, question, answer],
                         { encoding: 'utf8' });
  if (done.status === 2) throw new Error(`solveur-cli --check: ${done.stderr}`);
  return JSON.parse(done.stdout);
}

let session;
before(async () => { session = await startSession(); });
after(() => session?.close());

const shownForms = (page) => page.evaluate(() => [...document.querySelectorAll('#Entrainement form')].map((form) => {
  const field = form.querySelector('input');
  return {
    question: form.dataset.question,
    label: field.labels[0]?.textContent,
    button: form.querySelector('button[type="submit"]')?.textContent,
    status: form.querySelectorAll('[role="status"]').length,
  };
}));

async function answer(page, question, text, { enter = false } = {}) {
  await page.evaluate(([question, text]) => {
    const form = document.querySelector(`#Entrainement form[data-question="${question}"]`);
    form.querySelector('.verdict').textContent = '';
    form.querySelector('input').value = text;
  }, [question, text]);
  if (enter) {
    await page.evaluate((question) => document.querySelector(`#Reponse-${question}`).focus(), question);
    await page.keyboard.press('Enter');
  } else {
    await page.click(`#Entrainement form[data-question="${question}"] button[type="submit"]`);
  }
  await page.waitForFunction((question) => document.querySelector(
    `#Entrainement form[data-question="${question}"] .verdict`).textContent !== '', question);
  return page.evaluate((question) => {
    const form = document.querySelector(`#Entrainement form[data-question="${question}"]`);
    return { verdict: form.dataset.verdict, message: form.querySelector('.verdict').textContent };
  }, question);
}

describe('the practice', () => {
  test('shows the questions without their answers, the study kept back, the window as it opens', async () => {
    const page = await session.open('fr-FR', { search: practice('(2x + 1)² = 9') });
    await page.waitForFunction(() => document.querySelectorAll('#Entrainement form').length > 0);
    assert.equal(await page.textContent('#EntrainementEnonce'), '(2x + 1)² = 9');
    assert.equal(await page.textContent('#EntrainementFonction'), 'On note f(x) = 4x² + 4x − 8.');
    assert.deepEqual(await shownForms(page), [
      { question: 'solutions', label: "L'ensemble des solutions S =", button: 'Vérifier', status: 1 },
      { question: 'delta', label: 'Le discriminant Δ =', button: 'Vérifier', status: 1 },
      { question: 'canonical', label: 'La forme canonique f(x) =', button: 'Vérifier', status: 1 },
      { question: 'factored', label: 'La forme factorisée f(x) =', button: 'Vérifier', status: 1 },
      { question: 'vertex', label: 'Le sommet de la parabole S', button: 'Vérifier', status: 1 },
    ]);
    assert.equal(await page.evaluate(() => document.getElementById('Etude').checkVisibility()), false);
    assert.deepEqual(await fieldTexts(page), ['1', '0', '0', '', '', '', '']);
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });

  test('no real root: no factored form asked; a first-degree exercise: its set alone', async () => {
    for (const [exercise, questions] of [['x² + 1 > 0', ['solutions', 'delta', 'canonical', 'vertex']],
      ['3x - 6 = 0', ['solutions']]]) {
      const page = await session.open('fr-FR', { search: practice(exercise) });
      await page.waitForFunction(() => document.querySelectorAll('#Entrainement form').length > 0);
      assert.deepEqual((await shownForms(page)).map((form) => form.question), questions, exercise);
      await page.close();
    }
  });

  // exercise, question, answer, in the page's mark: right, equal but not
  // simplest, and wrong three ways as a student would (a sign, a value
  // missing, the rounded values), and an answer that cannot be read.
  const answers = [
    ['(2x + 1)² = 9', 'solutions', '{-2 ; 1}'],
    ['(2x + 1)² = 9', 'solutions', 'S = {1 ; 2}'],
    ['(2x + 1)² = 9', 'solutions', '{1}'],
    ['(2x + 1)² = 9', 'solutions', '{1 ; -2'],
    ['x² + 6x - 13 = 0', 'solutions', '{-7,690 ; 1,690}'],
    ['x² + 6x - 13 = 0', 'solutions', '{(-6-2√22)/2 ; -3+√22}'],
    ['x² + 6x - 13 = 0', 'delta', '88'],
    ['x² + 6x - 13 = 0', 'delta', '-16'],
    ['x² + 6x - 13 = 0', 'canonical', '(x+3)^2 - 22'],
    ['x² + 6x - 13 = 0', 'canonical', 'x² + 6x - 13'],
    ['x² + 6x - 13 = 0', 'factored', '(x+3+√22)(x+3-√22)'],
    ['x² + 6x - 13 = 0', 'vertex', 'S(-3 ; -22)'],
    ['x² - 5x + 6 < 0', 'solutions', '[2 ; 3]'],
    ['x² - 5x + 6 < 0', 'solutions', '2 < x < 3'],
    ['x² - 5x + 6 < 0', 'solutions', ']-∞ ; 2[ ∪ ]3 ; +∞['],
  ];
  test('each verdict is the one solveur-cli --check gives, in the status of its form', async () => {
    let page = null;
    let shown = null;
    for (const [exercise, question, text] of answers) {
      if (shown !== exercise) {
        await page?.close();
        page = await session.open('fr-FR', { search: practice(exercise) });
        await page.waitForFunction(() => document.querySelectorAll('#Entrainement form').length > 0);
        shown = exercise;
      }
      const expected = cliCheck(exercise, question, text, ',');
      assert.deepEqual(await answer(page, question, text), { verdict: expected.verdict, message: expected.message },
                       `${exercise} ${question} ${text}`);
    }
    // Enter in the field checks it as the button does.
    assert.deepEqual(await answer(page, 'solutions', ']2 ; 3[', { enter: true }), { verdict: 'correct', message: 'Juste.' });
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });

  test('in English the mark is the point, as the checker reads it', async () => {
    const page = await session.open('en-US', { search: practice('x² + 6x - 13 = 0') });
    await page.waitForFunction(() => document.querySelectorAll('#Entrainement form').length > 0);
    const expected = cliCheck('x² + 6x - 13 = 0', 'solutions', '{-7.690 ; 1.690}', '.');
    assert.deepEqual(await answer(page, 'solutions', '{-7.690 ; 1.690}'),
                     { verdict: expected.verdict, message: expected.message });
    await page.close();
  });

  for (const exercise of ['x(', '', '('.repeat(15000) + 'x']) {
    test(`an exercise that does not read (${JSON.stringify(exercise.slice(0, 10))}…) is said, no question asked`, async () => {
      const page = await session.open('fr-FR', { search: practice(exercise) });
      await page.waitForFunction(() => !document.getElementById('EntrainementErreur').hidden);
      const error = await page.textContent('#EntrainementErreur');
      assert.match(error, /^Cet exercice ne se lit pas : .+\.$/);
      assert.deepEqual(await shownForms(page), []);
      assert.equal(await page.evaluate(() => document.getElementById('VoirCorrection').checkVisibility()), false);
      await page.close();
    });
  }

  test('« Voir la correction » shows the study, the answers typed kept', async () => {
    const page = await session.open('fr-FR', { search: practice('(2x + 1)² = 9') });
    await page.waitForFunction(() => document.querySelectorAll('#Entrainement form').length > 0);
    await page.evaluate(() => { document.getElementById('Reponse-delta').value = '144'; });
    await page.click('#VoirCorrection');
    await page.waitForFunction(() => document.getElementById('Etude').checkVisibility());
    assert.equal(await page.evaluate(() => document.getElementById('Reponse-delta').value), '144');
    await page.close();
  });

  test('on a touch screen the key row types into the answer field', onlyIn(['chromium'], 'only Chromium emulates touch'),
       async () => {
    const page = await session.open('fr-FR', { search: practice('x² + 6x - 13 = 0'), ...phone(320, 640) });
    await page.waitForFunction(() => document.querySelectorAll('#Entrainement form').length > 0);
    const keysShown = () => page.evaluate(() => getComputedStyle(document.getElementById('PracticeKeys')).display !== 'none');
    assert.equal(await keysShown(), false);
    await page.native.tap('#Reponse-solutions');
    assert.equal(await keysShown(), true);
    for (const key of ['[', '√', '∞', ' ; ', ']', ' ∪ ', '∅', '²']) await page.native.tap(`#PracticeKeys [data-key="${key}"]`);
    assert.equal(await page.evaluate(() => document.getElementById('Reponse-solutions').value), '[√∞ ; ] ∪ ∅²');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Reponse-solutions');
    // Nothing wider than the phone.
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 320);
    await page.close();
  });
});
