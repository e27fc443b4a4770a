// The keys as a person presses them: every row of the table "what the user
// gets, by place of the focus" from a coefficient field, a result field and a
// button, then the walks through the focus order and how a field is entered.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { engine, fieldTexts, focused, selection, setFields, startSession } from './browser.mjs';

let session, page;
before(async () => {
  session = await startSession();
  page = await session.open();
});
after(() => session?.close());

const order = ['Coeff_a', 'Coeff_b', 'Coeff_c', 'Resolution', 'Reset',
               'Afficheur1', 'Afficheur2', 'Afficheur3', 'Afficheur4', 'Fin'];
const neighbour = (id, step) => order[(order.indexOf(id) + step + order.length) % order.length];

// Every field holds a text of its own with the caret after its first
// character; the coefficients make an equation with two real roots.
const startTexts = ['100', '-300', '200', '12345', '67890', '13579', '24680'];
const solved = ['100', '-300', '200', '10000', 'Il existe 2 racines réelles', '2', '1'];

// The table the window's test reads too, its outcomes as this test checks
// them: the focus's step, the caret and selection of a field as [start, end]
// (or 'end'), a blank typed, or a click.
const effects = {
  'caret-right': { field: [2, 2] }, 'caret-left': { field: [0, 0] },
  'select-right': { field: [1, 2] }, 'select-left': { field: [0, 1] },
  'caret-end': { field: 'end' }, 'types-blank': { typed: ' ' }, clicks: { clicks: true },
};
const parseOutcome = (text) => text.split(' ').reduce((outcome, word) => {
  if (word === 'next') return { ...outcome, move: 1 };
  if (word === 'previous') return { ...outcome, move: -1 };
  if (word === 'nothing') return outcome;
  assert.ok(effects[word], `key table: no such outcome ${word}`);
  return { ...outcome, ...effects[word] };
}, { move: 0 });
const table = JSON.parse(readFileSync(new URL('../../tests/data/key_table.json', import.meta.url), 'utf8'));
// key, in a coefficient field, in a result field, on a button
const rows = table.rows.filter((row) => (row.only ?? 'page') === 'page').map((row) =>
  [row.key, ...['coefficient', 'result', 'button'].map((place) => parseOutcome(row.page?.[place] ?? row[place]))]);

// A representative of each place; Fin is left out, its click ends the run.
const places = [['coefficient', 'Coeff_b', 1], ['result', 'Afficheur2', 4], ['button', 'Resolution', -1]];

// Keys that a browser keeps for itself, which its pages never get.
const browsersOwn = {
  firefox: { 'Control+Tab': 'Firefox takes Control+Tab to the next tab' },
};

describe('the key table', () => {
  for (const [key, ...outcomes] of rows) {
    for (const [p, [place, id, index]] of places.entries()) {
      const outcome = outcomes[p];
      test(`${key} ${place === 'button' ? 'on' : 'in'} ${id}`, { skip: browsersOwn[engine]?.[key] ?? false }, async () => {
        await setFields(page, startTexts);
        await page.evaluate((id) => {
          const control = document.getElementById(id);
          control.focus();
          if (control.setSelectionRange) control.setSelectionRange(1, 1);
        }, id);
        await page.keyboard.press(key);

        assert.equal(await focused(page), neighbour(id, outcome.move), 'focus');
        const texts = await fieldTexts(page);
        const expected = [...(outcome.clicks ? solved : startTexts)];
        if (outcome.typed) expected[index] = expected[index].slice(0, 1) + outcome.typed + expected[index].slice(1);
        assert.deepEqual(texts, expected, 'texts');
        if (index >= 0) {
          const length = startTexts[index].length;
          const field = outcome.field === 'end' ? [length, length] : outcome.field ?? (outcome.typed ? [2, 2] : [1, 1]);
          if (outcome.move === 0) assert.deepEqual(await selection(page, id), field, 'caret');
          else if (outcome.field) assert.deepEqual(await selection(page, id), field, 'caret of the field left');
        }
      });
    }
  }
});

describe('walks through the focus order', () => {
  const walk = async (key, from, count) => {
    await page.evaluate((id) => document.getElementById(id).focus(), from);
    const visited = [];
    for (let i = 0; i < count; i++) {
      await page.keyboard.press(key);
      visited.push(await focused(page));
    }
    return visited;
  };

  test('Tab visits every control and wraps to Coeff_a', async () => {
    assert.deepEqual(await walk('Tab', 'Coeff_a', 10), [...order.slice(1), 'Coeff_a']);
  });
  test('Shift+Tab, Up, Left and Page Up in Coeff_a wrap to Fin', async () => {
    for (const key of ['Shift+Tab', 'ArrowUp', 'ArrowLeft', 'PageUp']) {
      assert.deepEqual(await walk(key, 'Coeff_a', 1), ['Fin'], key);
    }
  });
  test('Down from Coeff_a walks to Afficheur1, where it moves the caret only', async () => {
    assert.deepEqual(await walk('ArrowDown', 'Coeff_a', 6),
                     ['Coeff_b', 'Coeff_c', 'Resolution', 'Reset', 'Afficheur1', 'Afficheur1']);
  });
  test('Down on Fin goes to Coeff_a; Up to Afficheur4, and stays there', async () => {
    assert.deepEqual(await walk('ArrowDown', 'Fin', 1), ['Coeff_a']);
    assert.deepEqual(await walk('ArrowUp', 'Fin', 2), ['Afficheur4', 'Afficheur4']);
  });
  test('Enter in Coeff_c goes to Résolution without solving; a second Enter solves', async () => {
    await setFields(page, ['1', '-3', '2', '', '', '', '']);
    await page.evaluate(() => document.getElementById('Coeff_c').focus());
    await page.keyboard.press('Enter');
    assert.equal(await focused(page), 'Resolution');
    assert.deepEqual((await fieldTexts(page)).slice(3), ['', '', '', '']);
    await page.keyboard.press('Enter');
    assert.deepEqual((await fieldTexts(page)).slice(3), ['1', 'Il existe 2 racines réelles', '2', '1']);
    assert.equal(await focused(page), 'Resolution');
  });
  test('Right with the caret inside a coefficient leaves the field at once', async () => {
    await setFields(page, ['12345']);
    await page.evaluate(() => { const a = document.getElementById('Coeff_a'); a.focus(); a.setSelectionRange(2, 2); });
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(page), 'Coeff_b');
    assert.deepEqual(await selection(page, 'Coeff_a'), [3, 3]);
  });
});

// Characters typed with Shift on a keyboard ("+", "E") arrive whole after
// chords with Shift, whose Shift a driver may leave held or lose.
describe('typing after chords with Shift', () => {
  for (const chords of [['Shift+Tab'], ['Shift+ArrowLeft', 'Shift+ArrowRight'], ['Shift+Enter'], ['Shift+Tab', 'Shift+Tab', 'Shift+Tab']]) {
    test(`${chords.join(', ')}, then "+1E+2" typed`, async () => {
      await setFields(page, ['1', '2', '3']);
      await page.evaluate(() => { const b = document.getElementById('Coeff_b'); b.focus(); b.select(); });
      for (const chord of chords) await page.keyboard.press(chord);
      await page.evaluate(() => { const a = document.getElementById('Coeff_a'); a.focus(); a.select(); });
      await page.keyboard.type('+1E+2');
      assert.deepEqual((await fieldTexts(page)).slice(0, 3), ['+1E+2', '2', '3']);
    });
  }
});

describe('entering a field', () => {
  test('by the keyboard selects its whole text, so that typing replaces it', async () => {
    await setFields(page, ['1', '-3', '2']);
    await page.evaluate(() => document.getElementById('Coeff_a').focus());
    await page.keyboard.press('Tab');
    assert.deepEqual(await selection(page, 'Coeff_b'), [0, 2]);
    await page.keyboard.type('7');
    await page.keyboard.press('Enter');
    assert.deepEqual(await selection(page, 'Coeff_c'), [0, 1]);
    assert.deepEqual((await fieldTexts(page)).slice(0, 3), ['1', '7', '2']);
  });
  test('by a click puts the caret where the mouse pressed', async () => {
    await setFields(page, ['1', '0', '0', '', 'Il existe 2 racines réelles']);
    await page.evaluate(() => document.getElementById('Coeff_a').focus());
    const box = await page.boundingBox('#Afficheur2');
    await page.mouse.click(box.x + 4, box.y + box.height / 2);
    assert.equal(await focused(page), 'Afficheur2');
    assert.deepEqual(await selection(page, 'Afficheur2'), [0, 0]);
  });
  test('a click on a button focuses it, a click on a label or the background does not move the focus', async () => {
    await page.evaluate(() => document.getElementById('Coeff_b').focus());
    await page.click('#Label7');
    await page.mouse.click(640, 310);
    assert.equal(await focused(page), 'Coeff_b');
    await page.click('#Reset');
    assert.equal(await focused(page), 'Reset');
    assert.deepEqual(await fieldTexts(page), ['1', '0', '0', '', '', '', '']);
  });
  test('coming back to the page leaves the selection as it was', async () => {
    await setFields(page, ['12345']);
    await page.evaluate(() => {
      const a = document.getElementById('Coeff_a');
      a.focus();
      a.setSelectionRange(1, 3);
      // The page's window loses the focus to another program and gets it back.
      a.blur();
      a.focus();
    });
    assert.deepEqual(await selection(page, 'Coeff_a'), [1, 3]);
  });
});

// Tab wraps within the window, as it must; F6, a key the table leaves to the
// browser, leads out to the study and back, where Tab goes on to the study's
// link and button.
describe('the way out of the window', () => {
  const solve = async () => {
    await setFields(page, ['1', '-3', '2', '', '', '', '']);
    await page.click('#Resolution');
    await page.waitForFunction(() => !document.getElementById('EtudeLien').hidden);
  };
  // Where the focus is, the selection of a field there.
  const from = [['Coeff_b', [1, 2]], ['Afficheur2', [0, 3]], ['Reset', null], ['Fin', null]];
  for (const [id, range] of from) {
    for (const key of ['F6', 'Shift+F6']) {
      test(`${key} from ${id} to the study and back, the selection kept`, async () => {
        await setFields(page, ['100', '-300', '200', '12345', '67890']);
        await page.evaluate(([id, range]) => {
          const control = document.getElementById(id);
          control.focus();
          if (range) control.setSelectionRange(...range);
        }, [id, range]);
        await page.keyboard.press(key);
        assert.equal(await focused(page), 'Etude');
        await page.keyboard.press(key);
        assert.equal(await focused(page), id);
        if (range) assert.deepEqual(await selection(page, id), range);
        assert.deepEqual(await fieldTexts(page), ['100', '-300', '200', '12345', '67890', '', '']);
      });
    }
  }
  test('after F6, Tab reaches the exercise field, then the link and « Copier le lien »; F6 there goes back to the window', async () => {
    await solve();
    await page.evaluate(() => document.getElementById('Coeff_c').focus());
    await page.keyboard.press('F6');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'ExerciceTexte');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'ExerciceResoudre');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'LienEquation');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'CopierLien');
    await page.keyboard.press('F6');
    assert.equal(await focused(page), 'Coeff_c');
  });
  test('from the page itself, F6 goes to the study', async () => {
    await page.evaluate(() => document.activeElement?.blur());
    await page.keyboard.press('F6');
    assert.equal(await focused(page), 'Etude');
  });
  test('with a box up, F6 does nothing', async () => {
    await setFields(page, ['x', '0', '0']);
    await page.evaluate(() => document.getElementById('Resolution').focus());
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('MessageBox').open);
    await page.keyboard.press('F6');
    assert.equal(await focused(page), 'MessageBoxOk');
    await page.keyboard.press('Enter');
    assert.equal(await focused(page), 'Resolution');
  });
  test('named on the window and the study, and said on the page', async () => {
    const named = await page.evaluate(() => ['Form1', 'Etude'].map((id) => {
      const element = document.getElementById(id);
      const hint = document.getElementById(element.getAttribute('aria-describedby'));
      return [element.getAttribute('aria-keyshortcuts'), hint?.textContent, hint?.checkVisibility()];
    }));
    const hint = "Au clavier, la touche F6 mène de la fenêtre à l'étude, et de l'étude à la fenêtre.";
    assert.deepEqual(named, [['F6', hint, true], ['F6', hint, true]]);
  });
});
