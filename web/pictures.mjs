// The page's pictures for the README, in the folder given: on a wide screen,
// the window and the study beside it, and on a phone. Run by scripts/pictures.
import path from 'node:path';
import { phone, startSession } from './tests/browser.mjs';

const out = process.argv[2];
if (!out) throw new Error('usage: node web/pictures.mjs FOLDER');
const screens = [
  ['page-wide.png', { viewport: { width: 1280, height: 720 } }],
  ['page-phone.png', phone(390, 844, 2)],
];
const session = await startSession();
try {
  for (const [name, options] of screens) {
    const page = await session.open('fr-FR', options);
    // Typed and solved as on the window's picture.
    await page.fill('#Coeff_a', '2');
    await page.fill('#Coeff_b', '-3');
    await page.fill('#Coeff_c', '1');
    await page.click('#Resolution');
    await page.waitForFunction(() => document.getElementById('Afficheur2').value !== '');
    await page.evaluate(() => document.fonts.ready);
    await page.screenshot({ path: path.join(out, name) });
    await page.context().close();
  }
} finally {
  await session.close();
}
