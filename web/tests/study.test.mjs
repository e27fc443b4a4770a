// The study beside the window, and the link that opens the page on an
// equation: what it shows for textbook cases, that it follows every solve,
// Reset and error, and that a link opens, and copies, the equation shown.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { fieldTexts, focused, messageBox, selection, startSession } from './browser.mjs';

let session;
before(async () => {
  session = await startSession();
});
after(() => session?.close());

describe('a link ?a=…&b=…&c=…', () => {
  const cases = [
    // query, language, the seven fields once opened
    ['?a=1&b=-3&c=2', 'fr-FR', ['1', '-3', '2', '1', 'Il existe 2 racines réelles', '2', '1']],
    ['?a=0%2C5&b=-1%2C5&c=%201', 'fr-FR', ['0,5', '-1,5', ' 1', '0,25', 'Il existe 2 racines réelles', '2', '1']],
    ['?a=1.5&b=0&c=1.5', 'en-US', ['1.5', '0', '1.5', '-9', 'Il existe 2 racines complexes conjugées', '0+i1', '0-i1']],
    // What the link leaves out keeps its text from the reset.
    ['?b=-2', 'fr-FR', ['1', '-2', '0', '4', 'Il existe 2 racines réelles', '2', '0']],
  ];
  for (const [search, locale, fields] of cases) {
    test(`${search} in ${locale} opens typed and solved, the focus in Coeff_a`, async () => {
      const page = await session.open(locale, { search });
      assert.deepEqual(await fieldTexts(page), fields);
      assert.equal(await messageBox(page), null);
      assert.equal(await focused(page), 'Coeff_a');
      assert.deepEqual(await selection(page, 'Coeff_a'), [0, fields[0].length]);
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }

  test('a text the window rejects is typed and reported as a solve would', async () => {
    const page = await session.open('fr-FR', { search: '?a=1&b=%3Cb%3E2&c=1.5' });
    assert.deepEqual(await fieldTexts(page), ['1', '<b>2', '1.5', '', '', '', '']);
    assert.deepEqual(await messageBox(page), {
      caption: 'Solveur', text: "'<b>2' n'est pas une valeur en virgule flottante correcte.", icon: 'error', elements: 0,
    });
    await page.click('#MessageBoxOk');
    assert.equal(await focused(page), 'Coeff_a');
    await page.context().close();
  });
});
