// The page as Form1: its controls at their places with their texts, colours
// and fonts, what a screen reader is told of each, and how it starts.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { fieldTexts, focused, onlyIn, selection, startSession } from './browser.mjs';

let session, page;
before(async () => {
  session = await startSession();
  page = await session.open();
});
after(() => session?.close());

// name, left, top, width, height (0: sized to its text), text, font, colour
const controls = [
  ['Label1', 8, 8, 0, 0, 'Programme de résolution des équations du second degré' + ' '.repeat(29) + 'V2.1', 'bold 16px', 'rgb(0, 0, 255)'],
  ['Label2', 8, 32, 0, 0, 'Un programme de Quilm' + ' '.repeat(10) + 'www.quilm.example', 'bold 16px', 'rgb(0, 0, 255)'],
  ['Label3', 8, 64, 0, 0, 'Forme : ax² + bx + c = 0', 'bold 24px', 'rgb(255, 0, 255)'],
  ['Label4', 72, 120, 0, 0, 'x² +', 'bold 19px', 'rgb(0, 0, 0)'],
  ['Label5', 184, 120, 0, 0, 'x  +', 'bold 19px', 'rgb(0, 0, 0)'],
  ['Label6', 296, 120, 0, 0, '= 0', 'bold 19px', 'rgb(0, 0, 0)'],
  ['Resultat', 392, 72, 0, 0, 'Résultats :', 'italic bold 19px', 'rgb(128, 0, 128)'],
  ['Label8', 392, 120, 0, 0, 'Calcul du discriminant :', '19px', 'rgb(0, 128, 128)'],
  ['Label7', 392, 152, 0, 0, 'Delta   =', 'bold 19px', 'rgb(128, 0, 128)'],
  ['Label10', 248, 184, 0, 0, 'Calcul des racines : ', '19px', 'rgb(0, 128, 128)'],
  ['Label11', 312, 248, 0, 0, 'Racine 1 :', '19px', 'rgb(0, 128, 128)'],
  ['Label9', 496, 248, 0, 0, 'Racine 2 :', '19px', 'rgb(0, 128, 128)'],
  ['Coeff_a', 8, 120, 57, 32, '1', 'bold 19px', 'rgb(255, 0, 0)'],
  ['Coeff_b', 112, 120, 57, 32, '0', 'bold 19px', 'rgb(255, 0, 0)'],
  ['Coeff_c', 224, 120, 57, 32, '0', 'bold 19px', 'rgb(255, 0, 0)'],
  ['Afficheur1', 496, 152, 73, 25, '', 'bold 19px', 'rgb(128, 0, 128)'],
  ['Afficheur2', 248, 208, 393, 32, '', 'bold 19px', 'rgb(128, 0, 128)'],
  ['Afficheur3', 288, 272, 137, 32, '', 'bold 19px', 'rgb(128, 0, 128)'],
  ['Afficheur4', 464, 272, 137, 32, '', 'bold 19px', 'rgb(128, 0, 128)'],
  ['Resolution', 56, 176, 113, 33, 'Résolution', 'bold 16px', 'rgb(0, 255, 0)'],
  ['Reset', 56, 224, 113, 33, 'Reset', 'bold 16px', 'rgb(0, 0, 0)'],
  ['Fin', 56, 272, 113, 33, 'Fin', 'bold 16px', 'rgb(0, 0, 0)'],
];

test('every control at its place, with its text, font and colour', async () => {
  const shown = await page.evaluate((names) => {
    const form = document.getElementById('Form1').getBoundingClientRect();
    return names.map((name) => {
      const element = document.getElementById(name);
      const box = element.getBoundingClientRect();
      const style = getComputedStyle(element);
      return {
        left: box.left - form.left, top: box.top - form.top, width: box.width, height: box.height,
        text: element instanceof HTMLInputElement ? element.value : element.textContent,
        font: `${style.fontStyle === 'italic' ? 'italic ' : ''}${style.fontWeight === '700' ? 'bold ' : ''}${style.fontSize}`,
        colour: style.color,
        family: style.fontFamily,
      };
    });
  }, controls.map(([name]) => name));
  for (const [i, [name, left, top, width, height, text, font, colour]] of controls.entries()) {
    const got = shown[i];
    assert.deepEqual([got.left, got.top], [left, top], `${name}: place`);
    if (width) assert.deepEqual([got.width, got.height], [width, height], `${name}: size`);
    assert.equal(got.text, text, `${name}: text`);
    assert.equal(got.font, font, `${name}: font`);
    assert.equal(got.colour, colour, `${name}: colour`);
    assert.match(got.family, /^"Solveur Sans"/, `${name}: family`);
  }
});

// The window's own colours, the same in every browser: the system's, which
// each engine gives its own grey for ButtonFace, only where the user forced
// colours. Element, property, colour.
const ownColours = [
  ['Form1', 'background-color', 'rgb(239, 239, 239)'],
  ['Form1', 'color', 'rgb(0, 0, 0)'],
  ['Label8', 'background-color', 'rgb(239, 239, 239)'],
  ['Coeff_a', 'background-color', 'rgb(255, 255, 255)'],
  ['Afficheur2', 'background-color', 'rgb(255, 255, 255)'],
  ['Reset', 'color', 'rgb(0, 0, 0)'],
  ['PopupMenu1', 'background-color', 'rgb(255, 255, 255)'],
  ['MessageBox', 'background-color', 'rgb(239, 239, 239)'],
  ['Etude', 'background-color', 'rgb(255, 255, 255)'],
  ['Etude', 'color', 'rgb(0, 0, 0)'],
];
// A system colour's keyword, not part of a custom property's name.
const systemColour = /(?<![-\w])(AccentColor|AccentColorText|ActiveText|ButtonBorder|ButtonFace|ButtonText|Canvas|CanvasText|Field|FieldText|GrayText|Highlight|HighlightText|LinkText|Mark|MarkText|SelectedItem|SelectedItemText|VisitedText)(?![-\w])/i;

test("the window's own colours, the system's only where colours are forced", async () => {
  const got = await page.evaluate((ownColours) =>
    ownColours.map(([id, property]) => getComputedStyle(document.getElementById(id)).getPropertyValue(property)),
  ownColours);
  for (const [i, [id, property, colour]] of ownColours.entries()) assert.equal(got[i], colour, `${id}: ${property}`);
  // Every declaration of the page's style sheet that names a system colour
  // sits under forced-colors: active.
  const declarations = await page.evaluate(() => {
    const found = [];
    const walk = (rules, forced) => {
      for (const rule of rules) {
        if (rule instanceof CSSMediaRule) walk(rule.cssRules, forced || /forced-colors:\s*active/.test(rule.conditionText));
        else if (rule.cssRules?.length) walk(rule.cssRules, forced);
        if (!(rule instanceof CSSStyleRule)) continue;
        for (const property of rule.style) found.push([rule.selectorText, property, rule.style.getPropertyValue(property), forced]);
      }
    };
    for (const sheet of document.styleSheets) walk(sheet.cssRules, false);
    return found;
  });
  const outside = declarations.filter(([, , value, forced]) => !forced && systemColour.test(value));
  assert.deepEqual(outside, []);
  assert.ok(declarations.some(([, property, value, forced]) => forced && property === '--face' && /ButtonFace/i.test(value)),
    "the window's face is the system's button face where colours are forced");
});

test('the labels fit their text inside the window, drawn in the shipped fonts', async () => {
  const { overflows, faces, client } = await page.evaluate(async () => {
    await document.fonts.ready;
    const form = document.getElementById('Form1').getBoundingClientRect();
    const overflows = [...document.querySelectorAll('#Form1 > .label')]
      .filter((label) => label.getBoundingClientRect().right > form.right)
      .map((label) => label.id);
    const faces = [...document.fonts].map((face) => `${face.weight} ${face.style} ${face.status}`).sort();
    return { overflows, faces, client: [form.width, form.height] };
  });
  assert.deepEqual(client, [654, 321]);
  assert.deepEqual(overflows, []);
  assert.deepEqual(faces, ['bold italic loaded', 'bold normal loaded', 'normal normal loaded']);
});

test('caption, icon, hints and manifest', async () => {
  const page_ = await page.evaluate(() => ({
    title: document.title,
    icon: document.querySelector('link[rel=icon]').href,
    manifest: document.querySelector('link[rel=manifest]').href,
    hints: ['Coeff_a', 'Coeff_b', 'Coeff_c', 'Resolution', 'Reset', 'Fin', 'Afficheur1', 'Afficheur2',
            'Afficheur3', 'Afficheur4', 'Label1', 'Form1'].map((id) => document.getElementById(id).title),
  }));
  assert.equal(page_.title, "Résolution des équations d'ordre 2");
  assert.deepEqual(page_.hints, ['Saisir ici la valeur numérique de a.', 'Saisir ici la valeur numérique de b.',
                                 'Saisir ici la valeur numérique de c.', "Recherche des racines du polynôme d'ordre 2",
                                 'Nettoyage des coefficients a; b; c.', 'Sortir du programme', '', '', '', '', '', '']);
  const icon = await fetch(page_.icon);
  assert.equal(icon.headers.get('content-type'), 'image/png');
  const manifest = await (await fetch(page_.manifest)).json();
  assert.equal(manifest.name, "Résolution des équations d'ordre 2");
  for (const { src, sizes, type } of manifest.icons) {
    const image = await fetch(new URL(src, page_.manifest).href);
    assert.equal(image.status, 200, src);
    assert.equal(type, 'image/png');
    // A PNG's width and height are at bytes 16 to 23.
    const bytes = Buffer.from(await image.arrayBuffer());
    assert.equal(`${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`, sizes, src);
  }
});

test('names and descriptions for a screen reader, and the labels tied to the results',
     onlyIn(['chromium'], 'only Chromium shows its accessibility tree to a driver'), async () => {
  const client = await page.native.context().newCDPSession(page.native);
  const rows = [
    ['Coeff_a', 'textbox', 'Coefficient a', 'Saisir ici la valeur numérique de a.', ''],
    ['Coeff_b', 'textbox', 'Coefficient b', 'Saisir ici la valeur numérique de b.', ''],
    ['Coeff_c', 'textbox', 'Coefficient c', 'Saisir ici la valeur numérique de c.', ''],
    ['Afficheur1', 'textbox', 'Discriminant', 'Le discriminant b² − 4ac, arrondi au millième', 'Label7'],
    ['Afficheur2', 'textbox', 'Verdict', 'Combien de racines, et de quelle nature', 'Label10'],
    ['Afficheur3', 'textbox', 'Racine 1',
     'La première racine ; pour des racines complexes : partie réelle, +i, partie imaginaire', 'Label11'],
    ['Afficheur4', 'textbox', 'Racine 2',
     'La seconde racine ; pour des racines complexes : partie réelle, -i, partie imaginaire', 'Label9'],
    ['Resolution', 'button', 'Résolution', "Recherche des racines du polynôme d'ordre 2", ''],
    ['Reset', 'button', 'Reset', 'Nettoyage des coefficients a; b; c.', ''],
    ['Fin', 'button', 'Fin', 'Sortir du programme', ''],
  ];
  for (const [id, role, name, description, label] of rows) {
    const { result } = await client.send('Runtime.evaluate', { expression: `document.getElementById('${id}')` });
    const { nodes } = await client.send('Accessibility.getPartialAXTree', { objectId: result.objectId, fetchRelatives: false });
    const node = nodes[0];
    assert.deepEqual([node.role.value, node.name.value, node.description?.value ?? ''], [role, name, description], id);
    const labels = await page.evaluate((id) => [...(document.getElementById(id).labels ?? [])].map((l) => l.id), id);
    assert.deepEqual(labels, label ? [label] : [], `${id}: label`);
  }
});

test('starts as reset, the focus in Coeff_a with its text selected', async () => {
  const fresh = await session.open();
  assert.deepEqual(await fieldTexts(fresh), ['1', '0', '0', '', '', '', '']);
  assert.equal(await focused(fresh), 'Coeff_a');
  assert.deepEqual(await selection(fresh, 'Coeff_a'), [0, 1]);
  await fresh.keyboard.type('5');
  assert.deepEqual((await fieldTexts(fresh)).slice(0, 3), ['5', '0', '0']);
});

test('the solver module imports nothing from the page', async () => {
  const imports = await page.evaluate(async () => {
    const module = await WebAssembly.compileStreaming(fetch('solveur.wasm'));
    return WebAssembly.Module.imports(module);
  });
  assert.deepEqual(imports, []);
});
