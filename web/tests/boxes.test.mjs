// The error boxes, the about box and the context menu as a person meets them:
// what they show, that the page takes no input meanwhile, and that the focus
// and the selection are back where they were afterwards. Then the decimal
// mark of the browser's language, "Fin", and the page without a network.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { engine, fieldTexts, focused, messageBox, onlyIn, selection, serveSite, setFields, startSession } from './browser.mjs';

const about = { caption: 'à propos de...', text: `Un programme de Quilm${' '.repeat(7)}www.quilm.example`,
                icon: 'information', elements: 0 };
const errorBox = (text) => ({ caption: 'Solveur', text, icon: 'error', elements: 0 });

let session, page;
before(async () => {
  session = await startSession();
  page = await session.open();
});
after(() => session?.close());

const menuPlace = (page) => page.evaluate(() => {
  const menu = document.getElementById('PopupMenu1');
  if (!menu.matches(':popover-open')) return null;
  const { left, top } = menu.getBoundingClientRect();
  return [left, top];
});
const centre = async (selector) => {
  const box = await page.boundingBox(selector);
  // Whole pixels: where a mouse event can be.
  return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
};

describe('error boxes', () => {
  const cases = [
    // coefficients, box text, result fields after it
    [['abc', '1', '2'], "'abc' n'est pas une valeur en virgule flottante correcte.", ['', '', '', '']],
    [['1', '2', ''], "'' n'est pas une valeur en virgule flottante correcte.", ['', '', '', '']],
    [[' 1 2 ', '0', '0'], "' 1 2 ' n'est pas une valeur en virgule flottante correcte.", ['', '', '', '']],
    [['<b>1</b>&amp;', '0', '0'], "'<b>1</b>&amp;' n'est pas une valeur en virgule flottante correcte.", ['', '', '', '']],
    [['1E400', '0', '0'], 'Débordement en virgule flottante.', ['', '', '', '']],
    [['1E5000', '0', '0'], "'1E5000' n'est pas une valeur en virgule flottante correcte.", ['', '', '', '']],
    [['1', '1E8', '0'], 'Opération en virgule flottante incorrecte.', ['', '', '', '']],
    [['1E-310', '1', '0'], 'Débordement en virgule flottante.', ['1', '', '', '']],
  ];
  for (const [coefficients, text, results] of cases) {
    test(`${JSON.stringify(coefficients)} clicked: "${text}", then OK gives the focus back to Résolution`, async () => {
      await setFields(page, [...coefficients, '', '', '', '']);
      await page.click('#Resolution');
      assert.deepEqual(await messageBox(page), errorBox(text));
      assert.deepEqual(await fieldTexts(page), [...coefficients, ...results]);
      await page.click('#MessageBoxOk');
      assert.equal(await messageBox(page), null);
      assert.equal(await focused(page), 'Resolution');
      // The next solve computes as if nothing had happened.
      await setFields(page, ['1', '-3', '2']);
      await page.keyboard.press('Enter');
      assert.deepEqual((await fieldTexts(page)).slice(3), ['1', 'Il existe 2 racines réelles', '2', '1']);
    });
  }

  test('while a box is up the page takes no click and no key; Escape and Enter close it', async () => {
    await setFields(page, ['abc', '0', '0', '7', '8', '9', '10']);
    await page.evaluate(() => document.getElementById('Resolution').focus());
    await page.keyboard.press('Enter');
    assert.ok(await messageBox(page));
    await page.mouse.click(...await centre('#Reset'));
    await page.mouse.click(...await centre('#Coeff_b'), { button: 'right' });
    assert.deepEqual(await fieldTexts(page), ['abc', '0', '0', '7', '8', '9', '10']);
    assert.equal(await menuPlace(page), null);
    assert.equal(await focused(page), 'MessageBoxOk');
    await page.keyboard.press('Tab');
    assert.ok(await messageBox(page), 'Tab stays in the box');
    await page.keyboard.press('Escape');
    assert.equal(await messageBox(page), null);
    assert.equal(await focused(page), 'Resolution');
    // Space clicks Résolution on its release: the box is back, and Enter closes it.
    await page.keyboard.press('Space');
    await page.waitForFunction(() => document.activeElement?.id === 'MessageBoxOk', null, { timeout: 5000 });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.getElementById('MessageBox').open, null, { timeout: 5000 });
    assert.equal(await focused(page), 'Resolution');
  });

  // A box closes at once, but the browser tells of it a task later: a box
  // opened in between is the next one, not the one that closed.
  test('a box opened before the last one has told of its closing stays up', async () => {
    await setFields(page, ['abc', '0', '0']);
    await page.evaluate(() => document.getElementById('Resolution').focus());
    await page.keyboard.press('Enter');
    assert.ok(await messageBox(page));
    const focusAfterTheNews = await page.evaluate(async () => {
      const box = document.getElementById('MessageBox');
      const told = new Promise((resolve) => box.addEventListener('close', resolve, { once: true }));
      document.getElementById('MessageBoxOk').click();
      document.getElementById('Resolution').click();
      await told;
      return box.open ? document.activeElement.id : 'no box';
    });
    assert.equal(focusAfterTheNews, 'MessageBoxOk');
    await page.keyboard.press('Enter');
    assert.equal(await messageBox(page), null);
    assert.equal(await focused(page), 'Resolution');
  });

  test('Enter as fast as the keyboard repeats it on Résolution: every press opens or closes a box', async () => {
    await setFields(page, ['abc', '0', '0']);
    await page.evaluate(() => {
      window.boxesOpened = 0;
      document.getElementById('MessageBoxOk').addEventListener('focus', () => ++window.boxesOpened);
      document.getElementById('Resolution').focus();
    });
    for (let i = 0; i < 21; ++i) await page.keyboard.press('Enter', { delay: 0 });
    // Let the last press's news arrive before looking.
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 50)));
    assert.ok(await messageBox(page), 'the 21st press opened the box');
    assert.equal(await page.evaluate(() => window.boxesOpened), 11);
    assert.equal(await focused(page), 'MessageBoxOk');
    await page.keyboard.press('Escape');
    assert.equal(await focused(page), 'Resolution');
  });

  test('a megabyte pasted into a field: a short box, the whole text kept, the page still answers', async () => {
    // WebKit's fields hold at most 512 Ki characters.
    const long = 'x'.repeat(engine === 'webkit' ? 1 << 19 : 1 << 20);
    await setFields(page, ['1', '0', '0', '', '', '', '']);
    await page.evaluate(() => { const a = document.getElementById('Coeff_a'); a.focus(); a.select(); });
    await page.evaluate((text) => {
      const data = new DataTransfer();
      data.setData('text/plain', text);
      document.getElementById('Coeff_a').dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
      // What the browser does with an untaken paste, as one edit.
      document.execCommand('insertText', false, text);
    }, long);
    assert.equal((await fieldTexts(page))[0].length, long.length);
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'Resolution');
    await page.keyboard.press('Enter');
    const box = await messageBox(page);
    const expected = await page.evaluate(async (text) => (await import('./solveur.js'))
      .ShownText(`'${text}' n'est pas une valeur en virgule flottante correcte.`), long);
    assert.equal(box.text, expected);
    assert.ok(box.text.length <= 600 && box.text.includes(' […] '), `${box.text.length} characters shown`);
    await page.keyboard.press('Enter');
    assert.equal((await fieldTexts(page))[0], long);
    assert.equal(await focused(page), 'Resolution');
  });
});

test('what a box shows of a long text: the start and the end, never half a surrogate pair', async () => {
  const gap = ' […] ';
  const rows = [
    // the text, what the box shows
    ['a'.repeat(600), 'a'.repeat(600)],
    ['h'.repeat(297) + 'm' + 't'.repeat(303), 'h'.repeat(297) + gap + 't'.repeat(298)],
    // A pair across the end of the start, then across the start of the end.
    ['h'.repeat(296) + '😀' + 'm'.repeat(10) + 't'.repeat(298), 'h'.repeat(296) + gap + 't'.repeat(298)],
    ['h'.repeat(297) + 'm'.repeat(10) + '😀' + 't'.repeat(297), 'h'.repeat(297) + gap + 't'.repeat(297)],
  ];
  const shown = await page.evaluate(async (texts) => {
    const { ShownText } = await import('./solveur.js');
    return texts.map(ShownText);
  }, rows.map(([text]) => text));
  rows.forEach(([, expected], i) => assert.equal(shown[i], expected, `row ${i}`));
});

describe('the context menu and the about box', () => {
  test('a right-click on a field without the focus enters it and opens the menu at the pointer', async () => {
    await setFields(page, ['12', '345', '6']);
    await page.evaluate(() => document.getElementById('Coeff_a').focus());
    const [x, y] = await centre('#Coeff_b');
    await page.mouse.click(x, y, { button: 'right' });
    assert.equal(await focused(page), 'proposde1');
    assert.deepEqual(await menuPlace(page), [x, y]);
    await page.keyboard.press('Escape');
    assert.equal(await menuPlace(page), null);
    assert.equal(await focused(page), 'Coeff_b');
    assert.deepEqual(await selection(page, 'Coeff_b'), [0, 3]);
  });

  test('a right-click on a button, a label or the background leaves the focus where it is', async () => {
    for (const selector of ['#Reset', '#Label3', '#Form1']) {
      await page.evaluate(() => { const c = document.getElementById('Coeff_c'); c.focus(); c.setSelectionRange(1, 1); });
      const [x, y] = selector === '#Form1' ? [600, 40] : await centre(selector);
      await page.mouse.click(x, y, { button: 'right' });
      assert.deepEqual(await menuPlace(page), [x, y], selector);
      await page.mouse.click(5, 380);  // outside the menu: it closes and nothing is chosen
      assert.equal(await menuPlace(page), null, selector);
      assert.equal(await messageBox(page), null, selector);
      assert.equal(await focused(page), 'Coeff_c', selector);
      assert.deepEqual(await selection(page, 'Coeff_c'), [1, 1], selector);
    }
  });

  // WebDriver, classic and BiDi, has no menu key: Shift+F10 in its place.
  const menuKey = engine === 'chromium' ? 'ContextMenu' : 'Shift+F10';

  test('the menu key and Shift+F10 open it at the window\'s top-left corner, wherever the focus is', async () => {
    const corner = await page.evaluate(() => {
      const { left, top } = document.getElementById('Form1').getBoundingClientRect();
      return [left, top];
    });
    for (const [key, id] of [[menuKey, 'Resolution'], ['Shift+F10', 'Afficheur2'], [menuKey, 'Coeff_a']]) {
      await page.evaluate((id) => document.getElementById(id).focus(), id);
      await page.keyboard.press(key);
      assert.deepEqual(await menuPlace(page), corner, `${key} on ${id}`);
      await page.keyboard.press('Escape');
      assert.equal(await focused(page), id, `${key} on ${id}`);
    }
  });

  test('choosing "à propos de..." shows the about box; afterwards focus and selection are as they were', async () => {
    await setFields(page, ['12345']);
    await page.evaluate(() => { const a = document.getElementById('Coeff_a'); a.focus(); a.setSelectionRange(1, 3); });
    const [x, y] = await centre('#Label1');
    await page.mouse.click(x, y, { button: 'right' });
    assert.equal(await page.textContent('#proposde1'), 'à propos de...');
    await page.click('#proposde1');
    assert.equal(await menuPlace(page), null);
    assert.deepEqual(await messageBox(page), about);
    await page.click('#MessageBoxOk');
    assert.equal(await focused(page), 'Coeff_a');
    assert.deepEqual(await selection(page, 'Coeff_a'), [1, 3]);

    // The same from the keyboard: the menu key, then Enter on the item and on OK.
    await page.keyboard.press(menuKey);
    await page.keyboard.press('Enter');
    assert.deepEqual(await messageBox(page), about);
    await page.keyboard.press('Enter');
    assert.equal(await messageBox(page), null);
    assert.equal(await focused(page), 'Coeff_a');
    assert.deepEqual(await selection(page, 'Coeff_a'), [1, 3]);
  });
});

describe('the decimal mark of the browser\'s language', () => {
  const rows = [
    // language, coefficients, the results shown
    ['fr-FR', ['0,5', '-1,25', '0,5'], ['0,562', 'Il existe 2 racines réelles', '2', '0,5']],
    ['de-CH', ['0.5', '-1.25', '0.5'], ['0.562', 'Il existe 2 racines réelles', '2', '0.5']],
    ['en-US', ['0.5', '-1.25', '0.5'], ['0.562', 'Il existe 2 racines réelles', '2', '0.5']],
  ];
  for (const [locale, coefficients, results] of rows) {
    test(`${locale}: ${JSON.stringify(coefficients)} solve, and the other mark is refused`, async () => {
      const localPage = await session.open(locale);
      await setFields(localPage, coefficients);
      await localPage.click('#Resolution');
      assert.deepEqual(await fieldTexts(localPage), [...coefficients, ...results]);
      const other = coefficients[0].includes(',') ? '0.5' : '0,5';
      await setFields(localPage, [other]);
      await localPage.click('#Resolution');
      assert.equal((await messageBox(localPage)).text, `'${other}' n'est pas une valeur en virgule flottante correcte.`);
      await localPage.close();
    });
  }

  test('is read again when the browser\'s language changes', async () => {
    const localPage = await session.open('en-US');
    const solveHalf = async () => {
      await setFields(localPage, ['1', '0', '-0,25', '', '', '', '']);
      await localPage.click('#Resolution');
      const box = await messageBox(localPage);
      if (box) await localPage.click('#MessageBoxOk');
      return box ? 'refused' : (await fieldTexts(localPage)).slice(3);
    };
    assert.equal(await solveHalf(), 'refused');
    await localPage.evaluate(() => {
      Object.defineProperty(navigator, 'languages', { value: ['fr-FR', 'fr'], configurable: true });
      window.dispatchEvent(new Event('languagechange'));
    });
    assert.deepEqual(await solveHalf(), ['1', 'Il existe 2 racines réelles', '0,5', '-0,5']);
    await localPage.close();
  });
});

describe('Fin', () => {
  // One that a script opened, followed from its opener, which every engine
  // lets see the window it opened and whether it is closed.
  test('closes a page that may close itself', async () => {
    const opener = await session.open();
    const closed = await opener.evaluate(async () => {
      const own = window.open(location.href);
      const until = async (condition) => {
        while (!condition()) await new Promise((resolve) => setTimeout(resolve, 20));
      };
      // Its script, which gives Fin its click, has run once it is loaded.
      await until(() => own.location.href === location.href && own.document.readyState === 'complete');
      own.document.getElementById('Fin').click();
      await until(() => own.closed);
      return own.closed;
    });
    assert.equal(closed, true);
    await opener.close();
  });

  test('where the browser keeps the page, the run ends and a new one starts in its place', async () => {
    const kept = await session.open();
    // A page reached from another may not close itself.
    await kept.goto(`${session.url}?again`);
    await kept.evaluate(async () => (await import('./solveur.js')).ready);
    await setFields(kept, ['5', '6', '7', '1', '2', '3', '4']);
    await kept.evaluate(() => document.getElementById('Fin').focus());
    await kept.keyboard.press('Shift+Enter');
    assert.deepEqual(await fieldTexts(kept), ['5', '6', '7', '1', '2', '3', '4'], 'Shift+Enter does nothing');
    await kept.keyboard.press('Enter');
    // Still there, as the fields read show.
    assert.deepEqual(await fieldTexts(kept), ['1', '0', '0', '', '', '', '']);
    assert.equal(await focused(kept), 'Coeff_a');
    assert.deepEqual(await selection(kept, 'Coeff_a'), [0, 1]);
    assert.deepEqual(await kept.errors(), []);
    await kept.close();
  });
});

// No engine's automation here can take the network away alike (Chromium's
// can, Firefox's over BiDi and WebKit's cannot): the site's server stopped
// is what a lost network is to the page, no answer from the site.
test('once opened, the page works without a network', async () => {
  const server = await serveSite();
  const page = await session.open('fr-FR', { url: server.url });
  try {
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    server.stop();
    assert.equal(await fetch(server.url).then(() => 'answered', () => 'no answer'), 'no answer');
    await page.goto(server.url);
    await page.evaluate(async () => { await (await import('./solveur.js')).ready; });
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'served by the service worker');
    await setFields(page, ['1', '2', '5']);
    await page.click('#Resolution');
    assert.deepEqual((await fieldTexts(page)).slice(3), ['-16', 'Il existe 2 racines complexes conjugées', '-1+i2', '-1-i2']);
    const fonts = await page.evaluate(async () => {
      await document.fonts.ready;
      return [...document.fonts].map((face) => face.status);
    });
    assert.deepEqual(fonts, ['loaded', 'loaded', 'loaded']);
  } finally {
    server.stop();
    await page.close();
  }
});
