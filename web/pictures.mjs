// The page's pictures for the README, in the folder given: on a wide screen,
// the window and the study beside it, and on a phone; the practice on a
// phone; and a teacher's sheet on a wide screen. Run by scripts/pictures.
import path from 'node:path';
import { phone, startSession } from './tests/browser.mjs';

const out = process.argv[2];
if (!out) throw new Error('usage: node web/pictures.mjs FOLDER');
const wide = { viewport: { width: 1280, height: 720 } };

async function Screenshot(page, name) {
  await page.evaluate(() => document.fonts.ready);
  await page.native.screenshot({ path: path.join(out, name) });
}

// The wide screen shows an exercise typed as written, whose reduced form
// 2x² − 3x + 1 the page types into the window; the phone the window typed
// into, as on the window's picture.
async function Solved(session, name, options, exercise) {
  const page = await session.open('fr-FR', options);
  try {
    if (exercise) {
      await page.native.fill('#ExerciceTexte', exercise);
      await page.native.press('#ExerciceTexte', 'Enter');
    } else {
      for (const [id, text] of [['Coeff_a', '2'], ['Coeff_b', '-3'], ['Coeff_c', '1']]) await page.native.fill(`#${id}`, text);
      await page.click('#Resolution');
    }
    await page.waitForFunction(() => document.getElementById('Afficheur2').value !== '');
    await Screenshot(page, name);
  } finally {
    await page.close();
  }
}

// An exercise opened by its practice link: two answers checked, one right and
// one that gets a hint, and a third being typed, so that the answers' key row
// shows.
async function Practice(session, name) {
  const search = `?${new URLSearchParams({ exercice: '(2x + 1)² = 9', mode: 'entrainement' })}`;
  const page = await session.open('fr-FR', { ...phone(390, 844, 2), search });
  try {
    await page.waitForFunction(() => document.querySelector('#Entrainement form') !== null);
    for (const [question, answer] of [['solutions', '{-2 ; 1}'], ['canonical', '4(x - 0,5)² - 9']]) {
      await page.native.fill(`#Reponse-${question}`, answer);
      await page.native.click(`form[data-question="${question}"] button[type="submit"]`);
      await page.waitForFunction(
        (question) => document.querySelector(`form[data-question="${question}"] .verdict`).textContent !== '', question);
    }
    await page.native.tap('#Reponse-delta');
    await page.native.type('#Reponse-delta', '4² + 4 × 4 × 8');
    await page.evaluate(() => document.getElementById('Entrainement').scrollIntoView());
    await Screenshot(page, name);
  } finally {
    await page.close();
  }
}

// The sheet of the LaTeX worksheet's picture, twelve exercises of seed 1.
async function Sheet(session, name) {
  const page = await session.open('fr-FR', { ...wide, search: '?fiche=1&n=12' });
  try {
    await page.waitForFunction(() => document.querySelector('#FicheEnonces > *') !== null);
    await page.evaluate(() => document.getElementById('Fiche').scrollIntoView());
    await Screenshot(page, name);
  } finally {
    await page.close();
  }
}

// Chromium's, whatever SOLVEUR_BROWSER says: the README shows one engine's.
const session = await startSession('chromium');
try {
  await Solved(session, 'page-wide.png', wide, '2x² + 1 = 3x');
  await Solved(session, 'page-phone.png', phone(390, 844, 2), null);
  await Practice(session, 'practice-phone.png');
  await Sheet(session, 'page-sheet.png');
} finally {
  await session.close();
}
