// The page's pictures for the README, in the folder given: on a wide screen,
// the window and the study beside it, and on a phone. Run by scripts/pictures.
import path from 'node:path';
import { phone, startSession } from './tests/browser.mjs';

const out = process.argv[2];
if (!out) throw new Error('usage: node web/pictures.mjs FOLDER');
// The wide screen shows an exercise typed as written, whose reduced form
// 2x² − 3x + 1 the page types into the window; the phone the window typed
// into, as on the window's picture.
const screens = [
  ['page-wide.png', { viewport: { width: 1280, height: 720 } }, '2x² + 1 = 3x'],
  ['page-phone.png', phone(390, 844, 2), null],
];
// Chromium's, whatever SOLVEUR_BROWSER says: the README shows one engine's.
const session = await startSession('chromium');
try {
  for (const [name, options, exercise] of screens) {
    const page = await session.open('fr-FR', options);
    if (exercise) {
      await page.native.fill('#ExerciceTexte', exercise);
      await page.native.press('#ExerciceTexte', 'Enter');
    } else {
      for (const [id, text] of [['Coeff_a', '2'], ['Coeff_b', '-3'], ['Coeff_c', '1']]) await page.native.fill(`#${id}`, text);
      await page.click('#Resolution');
    }
    await page.waitForFunction(() => document.getElementById('Afficheur2').value !== '');
    await page.evaluate(() => document.fonts.ready);
    await page.native.screenshot({ path: path.join(out, name) });
    await page.close();
  }
} finally {
  await session.close();
}
