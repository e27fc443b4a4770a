// The page on a phone, in Chromium's emulation of a touch screen (the
// layout by the viewport's size alone in the other engines): the layout
// of a small screen (no sideways scroll, texts and targets a finger can use,
// the window's fonts and colours), a solve by taps through the key row and
// the keyboard, the boxes and the context menu by touch, and nothing typed
// lost when the layout changes.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { engine, fieldTexts, focused, messageBox, onlyIn, phone, selection, setFields, startSession } from './browser.mjs';
import { cliSolve } from './cli_oracle.mjs';

const phones = [['320 × 568', 320, 568], ['390 × 844', 390, 844]];
const controls = ['Coeff_a', 'Coeff_b', 'Coeff_c', 'Resolution', 'Reset', 'Afficheur1', 'Afficheur2', 'Afficheur3',
                  'Afficheur4', 'Fin'];

let session;
before(async () => { session = await startSession(); });
after(() => session?.close());

const boxes = (page, ids) => page.evaluate((ids) => ids.map((id) => {
  const { left, top, right, bottom, width, height } = document.getElementById(id).getBoundingClientRect();
  return { id, left, top, right, bottom, width, height };
}), ids);
const keyRowShown = (page) => page.evaluate(() => getComputedStyle(document.getElementById('KeyRow')).display !== 'none');

// What a person sees of each element of the window: font and colour.
const looks = (page) => page.evaluate(() => [...document.querySelectorAll('#Form1 > *')].map((element) => {
  const style = getComputedStyle(element);
  return [element.id, style.fontFamily, style.fontWeight, style.fontStyle, style.color];
}));

describe('the layout of a small screen', () => {
  for (const [name, width, height] of phones) {
    test(`${name}: one column in the window's order, no sideways scroll, 16 px texts, 44 px targets`, async () => {
      const page = await session.open('fr-FR', phone(width, height));
      await page.evaluate(() => document.fonts.ready);
      const { scrollWidth, scrollHeight, fontSizes } = await page.evaluate(() => ({
        scrollWidth: document.documentElement.scrollWidth,
        scrollHeight: document.documentElement.scrollHeight,
        fontSizes: [...document.querySelectorAll('#Form1 > *, #KeyRow > button')]
          .map((element) => [element.id || element.textContent, parseFloat(getComputedStyle(element).fontSize)]),
      }));
      assert.equal(scrollWidth, width, 'no sideways scroll');
      assert.deepEqual(fontSizes.filter(([, size]) => size < 16), [], 'texts under 16 px');

      const shown = await boxes(page, ['Label1', 'Label2', 'Label3', ...controls, 'Resultat', 'Label7', 'Label9']);
      const at = Object.fromEntries(shown.map((box) => [box.id, box]));
      for (const box of shown) {
        assert.ok(box.left >= 0 && box.right <= width, `${box.id} inside the screen's width`);
      }
      for (const id of controls) {
        assert.ok(at[id].width >= 44 && at[id].height >= 44, `${id}: ${at[id].width} × ${at[id].height}`);
      }
      // Top to bottom: the title, the equation line, Résolution, Reset and
      // Fin side by side, then the results.
      const below = (upper, lower) => assert.ok(at[upper].bottom <= at[lower].top, `${lower} below ${upper}`);
      below('Label1', 'Label2');
      below('Label2', 'Label3');
      below('Label3', 'Coeff_a');
      assert.deepEqual([at.Coeff_b.top, at.Coeff_c.top], [at.Coeff_a.top, at.Coeff_a.top], 'one equation line');
      below('Coeff_a', 'Resolution');
      below('Resolution', 'Reset');
      assert.equal(at.Fin.top, at.Reset.top, 'Fin beside Reset');
      below('Fin', 'Resultat');
      below('Resultat', 'Afficheur1');
      below('Afficheur1', 'Afficheur2');
      below('Afficheur2', 'Afficheur3');
      below('Afficheur3', 'Afficheur4');
      // The screen used from top to bottom.
      assert.ok(scrollHeight >= height && at.Afficheur4.bottom >= 0.8 * Math.min(scrollHeight, height) - 1,
                `the results reach the screen's foot: ${at.Afficheur4.bottom} of ${height}`);

      const desktop = await session.open();
      assert.deepEqual(await looks(page), await looks(desktop), "the window's fonts and colours");
      await Promise.all([page.close(), desktop.close()]);
    });
  }

  // Formulas wider than a phone scroll inside the study, and nothing of them,
  // not even the words kept for a screen reader, widens the page.
  for (const [name, width, height] of phones) {
    test(`${name}: the study shown, still no sideways scroll, its link and button big enough to tap`, async () => {
      const page = await session.open('fr-FR', phone(width, height));
      for (const coefficients of [['1', '6', '-13'], ['-2', '3', '-5'], ['0,001', '1E6', '7']]) {
        await setFields(page, coefficients);
        await page.evaluate(() => document.getElementById('Resolution').click());
        await page.waitForFunction(() => !document.getElementById('EtudeLien').hidden);
        const scrollWidth = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.equal(scrollWidth, width, `no sideways scroll with the study of ${coefficients}`);
      }
      for (const box of await boxes(page, ['LienEquation', 'CopierLien'])) {
        assert.ok(box.width >= 44 && box.height >= 44, `${box.id}: ${box.width} × ${box.height}`);
      }
      await page.close();
    });
  }

  // What a phone shows of a study: every formula and table within the
  // screen, none scrolling by itself, the page not sideways.
  const studies = [
    ['−x² + x + 1', '?a=-1&b=1&c=1'],
    ['x² + 6x − 13', '?a=1&b=6&c=-13'],
    ['a decimal of several places, 1,5x² − 2,75x + 0,8', '?a=1%2C5&b=-2%2C75&c=0%2C8'],
    // Its substitution alone wider than 320 px: it goes on after a term.
    ['−11x² − 20,55x − 17', '?a=-11&b=-20%2C55&c=-17'],
    ['a = 0', '?a=0&b=2&c=1'],
    ['Δ < 0', '?a=-1&b=0&c=-1'],
  ];
  for (const [name, width, height] of phones) {
    for (const [equation, search] of studies) {
      test(`${name}, ${equation}: the study within the screen`, async () => {
        const page = await session.open('fr-FR', { ...phone(width, height), search });
        await page.evaluate(() => document.fonts.ready);
        const { scrollWidth, outside, scrolling } = await page.evaluate(() => ({
          scrollWidth: document.documentElement.scrollWidth,
          outside: [...document.querySelectorAll('#Etude *')]
            .filter((element) => !element.closest('.visually-hidden') && element.checkVisibility())
            .filter((element) => {
              const { left, right } = element.getBoundingClientRect();
              return left < -0.5 || right > innerWidth + 0.5;
            })
            .map((element) => `${element.localName} ${element.textContent.slice(0, 40)}`),
          // Scroll containers that scroll; an inline element's width is 0.
          scrolling: [...document.querySelectorAll('#Etude *')]
            .filter((element) => getComputedStyle(element).overflowX !== 'visible' && !element.closest('.visually-hidden'))
            .filter((element) => element.scrollWidth > element.clientWidth)
            .map((element) => `${element.localName} ${element.textContent.slice(0, 40)}`),
        }));
        assert.equal(scrollWidth, width);
        assert.deepEqual(outside, [], 'beyond the screen');
        assert.deepEqual(scrolling, [], 'scrolling by itself');
        await page.close();
      });
    }
  }

  // Irrational roots take their names in the sign table where the screen is
  // too narrow for their values, the names the solutions give them.
  const headers = [
    [320, '?a=-1&b=3&c=-1', ['x', '−∞', 'x2', 'x1', '+∞']],
    [1280, '?a=-1&b=3&c=-1', ['x', '−∞', '3−52', '3+52', '+∞']],
    [320, '?a=1&b=6&c=-13', ['x', '−∞', 'x1', 'x2', '+∞']],
    // Whole roots fit as they are.
    [320, '?a=1&b=-3&c=2', ['x', '−∞', '1', '2', '+∞']],
  ];
  for (const [width, search, shown] of headers) {
    test(`${width} px, ${search}: the sign table's bounds read ${shown.join(' ')}`, async () => {
      const options = width < 654 ? phone(width, 800) : { viewport: { width, height: 800 } };
      const page = await session.open('fr-FR', { ...options, search });
      const bounds = await page.evaluate(() => [...document.querySelectorAll('#EtudeCorps table.signs tr:first-child th math')]
        .filter((math) => math.checkVisibility()).map((math) => math.textContent.replace(/[\u2061\u2062]/g, '')));
      assert.deepEqual(bounds, shown);
      await page.close();
    });
  }

  // A chain too long for the line goes on under it, each line after the
  // first beginning with its "=" a little to the right, as a lesson writes
  // it; a line that holds it all shows it on one line.
  for (const [width, lines] of [[320, 'several'], [1280, 'one']]) {
    test(`${width} px: the discriminant's chain on ${lines} line${lines === 'one' ? '' : 's'}`, async () => {
      const options = width < 654 ? phone(width, 800) : { viewport: { width, height: 800 } };
      const page = await session.open('fr-FR', { ...options, search: '?a=1&b=6&c=-13' });
      await page.evaluate(() => document.fonts.ready);
      const rows = await page.evaluate(() => {
        const chain = [...document.querySelectorAll('#EtudeCorps .chain')]
          .find((block) => block.textContent.startsWith('Δ=b'));
        // A step that starts left of the one before starts a line.
        const rows = [];
        let last = -Infinity;
        for (const step of chain.querySelectorAll(':scope > .step')) {
          const { left } = step.getBoundingClientRect();
          const text = step.textContent.replace(/[\u2061\u2062]/g, '');
          if (left <= last || rows.length === 0) rows.push({ left, text });
          else rows.at(-1).text += text;
          last = left;
        }
        return rows;
      });
      assert.equal(rows.length > 1, lines === 'several', JSON.stringify(rows));
      assert.match(rows[0].text, /^Δ=b2−4ac=/);
      for (const row of rows.slice(1)) {
        assert.match(row.text, /^=/, 'a line goes on with its "="');
        assert.ok(row.left > rows[0].left, `indented: ${row.left} after ${rows[0].left}`);
      }
      assert.match(rows.at(-1).text, /=88$/);
      await page.close();
    });
  }

  // A value no line can hold scrolls in its own block, which the keyboard can
  // reach; the page, and the rest of the study, stay put.
  for (const [name, width, height] of phones) {
    test(`${name}: a value of hundreds of digits scrolls by itself, the page not at all`, async () => {
      const long = `0,${'3'.repeat(150)}1`;
      const page = await session.open('fr-FR', { ...phone(width, height), search: `?a=1&b=${long}&c=-1` });
      const { scrollWidth, blocks } = await page.evaluate(() => ({
        scrollWidth: document.documentElement.scrollWidth,
        blocks: [...document.querySelectorAll('#EtudeCorps > div > *')].map((block) => ({
          text: block.textContent.slice(0, 40),
          right: block.getBoundingClientRect().right,
          overflows: block.scrollWidth > block.clientWidth,
          scrolls: getComputedStyle(block).overflowX === 'auto' && block.tabIndex === 0,
        })),
      }));
      assert.equal(scrollWidth, width);
      // Every block is an HTML box, which every engine scrolls (WebKit gives
      // a <math> no overflow of its own: a chain's pieces are inline).
      for (const block of blocks) {
        assert.ok(block.right <= width, `${block.text}: inside the screen`);
        assert.equal(block.scrolls, block.overflows, `${block.text}: scrolls, by the keyboard too, exactly when too wide`);
      }
      assert.ok(blocks.find((block) => block.text.startsWith('Δ')).scrolls, 'Δ, of some 300 digits, scrolls');
      await page.close();
    });
  }

  test("the window's layout from its width up, the phone's below it", async () => {
    for (const [width, form] of [[653, 'phone'], [654, 'window'], [1280, 'window']]) {
      const page = await session.open('fr-FR', { viewport: { width, height: 700 } });
      const [box] = await boxes(page, ['Form1']);
      if (form === 'window') assert.deepEqual([box.width, box.height], [654, 321], `${width} px`);
      else assert.ok(box.width === width && box.height >= 700, `${width} px: ${box.width} × ${box.height}`);
      await page.close();
    }
  });
});

describe('by touch', onlyIn(['chromium'], 'only Chromium emulates a touch screen'), () => {
  let page;
  before(async () => { page = await session.open('fr-FR', phone(390, 844)); });

  const tap = (selector) => page.native.tap(selector);
  const typeKey = (key) => tap(`#KeyRow [data-key="${key}"]`);

  // A tap puts the caret where the finger was, after the text: Backspace
  // takes the text away, as a person does.
  test('a whole solve by taps: the fields, the key row, the keyboard, then Résolution', async () => {
    await tap('#Coeff_a');
    assert.ok(await keyRowShown(page), 'the key row is up in a coefficient field');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('2');
    await tap('#Coeff_b');
    await page.keyboard.press('Backspace');
    await typeKey('-');
    await page.keyboard.type('3');
    await typeKey('mark');
    await page.keyboard.type('5');
    await tap('#Coeff_c');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('1');
    await typeKey('E');
    await typeKey('-');
    await page.keyboard.type('1');
    assert.equal(await focused(page), 'Coeff_c', 'the key row leaves the focus in the field');
    await tap('#Resolution');
    assert.equal(await keyRowShown(page), false, 'the key row is gone with the focus');
    const [expected] = cliSolve([['2', '-3,5', '1E-1']], ',');
    assert.deepEqual(await fieldTexts(page), ['2', '-3,5', '1E-1', ...expected.results]);
  });

  test('a key of the row types at the caret, in place of the selection, with the mark of the language', async () => {
    for (const [locale, mark] of [['fr-FR', ','], ['en-US', '.']]) {
      const other = await session.open(locale, phone(390, 844));
      await other.native.tap('#Coeff_b');
      await other.evaluate(() => {
        const field = document.getElementById('Coeff_b');
        field.value = '12345';
        field.setSelectionRange(1, 3);
      });
      await other.native.tap('#KeyRow [data-key="mark"]');
      assert.equal(await other.evaluate(() => document.getElementById('Coeff_b').value), `1${mark}45`, locale);
      assert.deepEqual(await selection(other, 'Coeff_b'), [2, 2], `${locale}: the caret after the mark`);
      assert.equal(await other.evaluate(() => document.querySelector('#KeyRow [data-key="mark"]').textContent), mark);
      await other.close();
    }
  });

  test('the key row never hides the focused field, with or without the keyboard up', async () => {
    for (const [width, height] of [[320, 568], [390, 844], [320, 300], [844, 390], [844, 200]]) {
      const other = await session.open('fr-FR', phone(width, height));
      for (const id of ['Coeff_a', 'Coeff_b', 'Coeff_c']) {
        await other.native.tap(`#${id}`);
        // The browser brings the field into view as a keyboard would cover it.
        await other.evaluate((id) => document.getElementById(id).scrollIntoView({ block: 'nearest' }), id);
        const [field, row] = await boxes(other, [id, 'KeyRow']);
        assert.ok(row.height > 0, `${width} × ${height}: the row is up`);
        assert.ok(field.bottom <= row.top && field.top >= 0, `${width} × ${height}: ${id} above the row`);
      }
      await other.close();
    }
  });

  // The row is for typing, not for reading: a page opened on a link has the
  // focus in Coeff_a from the start, and the study below to be read.
  const keyRowCases = [
    ['opened on a link', '?a=-1&b=1&c=1', async () => {}, false],
    ['opened plainly', '', async () => {}, false],
    ['a tap in a field', '?a=-1&b=1&c=1', (other) => other.native.tap('#Coeff_b'), true],
    ['a key typed in the field focused from the start', '?a=-1&b=1&c=1', (other) => other.keyboard.type('5'), true],
    ['typed, then Enter to the next field', '', async (other) => {
      await other.keyboard.type('2');
      await other.keyboard.press('Enter');
    }, true],
    ['a tap in a field, then Fin: the next run starts as the page opened', '?a=-1&b=1&c=1', async (other) => {
      await other.native.tap('#Coeff_b');
      await other.native.tap('#Fin');
    }, false],
  ];
  for (const [name, search, act, shown] of keyRowCases) {
    test(`the key row, ${name}: ${shown ? 'shown' : 'hidden'}`, async () => {
      const other = await session.open('fr-FR', { ...phone(390, 844), search });
      await act(other);
      assert.ok(['Coeff_a', 'Coeff_b'].includes(await focused(other)), 'a coefficient field has the focus');
      assert.equal(await keyRowShown(other), shown);
      // Nothing at the page's foot covered when hidden: no room kept for it.
      const padding = await other.evaluate(() => getComputedStyle(document.body).paddingBottom);
      assert.equal(padding, shown ? '58px' : '0px');
      await other.close();
    });
  }

  test('the key row is for touch screens only', async () => {
    const desktop = await session.open();
    assert.equal(await focused(desktop), 'Coeff_a');
    assert.equal(await keyRowShown(desktop), false);
    await desktop.close();
  });

  test('an error box closed by a tap, the focus back on Résolution', async () => {
    await page.evaluate(() => { document.getElementById('Coeff_a').value = 'abc'; });
    await tap('#Resolution');
    assert.equal((await messageBox(page))?.text, "'abc' n'est pas une valeur en virgule flottante correcte.");
    await tap('#MessageBoxOk');
    assert.equal(await messageBox(page), null);
    assert.equal(await focused(page), 'Resolution');
  });

  test('a long press on a field enters it and opens the context menu, whose item is tapped', async () => {
    await tap('#Reset');
    const client = await page.native.context().newCDPSession(page.native);
    const [field] = await boxes(page, ['Coeff_b']);
    const point = { x: field.left + 10, y: field.top + 10 };
    await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    // Held until the press is long: the field has the focus then.
    await page.waitForFunction(() => document.activeElement?.id === 'Coeff_b');
    await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForFunction(() => document.getElementById('PopupMenu1').matches(':popover-open'));
    assert.equal(await messageBox(page), null, 'the lift chooses nothing');
    const [menu] = await boxes(page, ['PopupMenu1']);
    assert.deepEqual([menu.left, menu.top].map(Math.round), [point.x, point.y].map(Math.round), 'the menu at the finger');
    await tap('#proposde1');
    assert.equal((await messageBox(page))?.caption, 'à propos de...');
    await tap('#MessageBoxOk');
    assert.equal(await focused(page), 'Coeff_b');
    assert.deepEqual(await selection(page, 'Coeff_b'), [0, (await fieldTexts(page))[1].length], 'its text selected');
  });
});

describe('nothing typed is lost', () => {
  test('when the phone turns and the window is resized, the texts, the focus and the selection stay', async () => {
    const page = await session.open('fr-FR', phone(390, 844));
    const texts = ['1,5', '-2E3', '0,25', '7', 'saisi', '', 'x'];
    await setFields(page, texts);
    // A finger where the engine emulates one.
    await (engine === 'chromium' ? page.native.tap('#Coeff_b') : page.click('#Coeff_b'));
    await page.evaluate(() => document.getElementById('Coeff_b').setSelectionRange(1, 3));
    for (const [width, height] of [[844, 390], [390, 500], [1280, 800], [320, 568]]) {
      await page.setViewportSize({ width, height });
      assert.deepEqual(await fieldTexts(page), texts, `${width} × ${height}`);
      assert.equal(await focused(page), 'Coeff_b');
      assert.deepEqual(await selection(page, 'Coeff_b'), [1, 3]);
    }
    await page.close();
  });
});
