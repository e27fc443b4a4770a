// The study beside the window, and the link that opens the page on an
// equation: what it shows for textbook cases, that it follows every solve,
// Reset and error, and that a link opens, and copies, the equation shown.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { fieldTexts, focused, messageBox, onlyIn, phone, selection, setFields, startSession } from './browser.mjs';
import { cliLatexFragment, cliStudy } from './cli_oracle.mjs';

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
      assert.deepEqual(await page.errors(), []);
      await page.close();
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
    await page.close();
  });
});

// ---- The section ------------------------------------------------------------

async function solve(page, coefficients) {
  await setFields(page, coefficients);
  await page.click('#Resolution');
}

// The section's blocks as [element, text], its formulas written out as
// √{…}, {top}/{bottom}, base^exponent and base_index so that their MathML
// structure shows; the invisible operators left out. A chain of equalities,
// written in pieces that a line may break between, reads as one formula.
function sectionBlocks(page) {
  return page.evaluate(() => {
    const linear = (node) => {
      if (node.nodeType === Node.TEXT_NODE) return node.textContent.replace(/[\u2061\u2062]/g, '');
      const parts = [...node.childNodes].map(linear);
      switch (node.localName) {
        case 'msqrt': return `√{${parts.join('')}}`;
        case 'mfrac': return `{${parts[0]}}/{${parts[1]}}`;
        case 'msup': return `${parts[0]}^${parts[1]}`;
        case 'msub': return `${parts[0]}_${parts[1]}`;
        default: return parts.join('');
      }
    };
    const body = document.querySelector('#EtudeCorps > div');
    return body ? [...body.children].map((block) => [block.matches('.chain') ? 'math' : block.localName, linear(block)])
      : [];
  });
}

// What the section shows when nothing is studied.
function sectionState(page) {
  return page.evaluate(() => ({
    blocks: document.getElementById('EtudeCorps').childElementCount,
    figure: !document.getElementById('EtudeFigure').hidden,
    svg: document.querySelectorAll('#EtudeParabole svg').length,
    link: !document.getElementById('EtudeLien').hidden,
    empty: !document.getElementById('EtudeVide').hidden,
  }));
}
const emptied = { blocks: 0, figure: false, svg: 0, link: false, empty: true };
const filled = { blocks: 1, figure: true, svg: 1, link: true, empty: false };

describe('the section "Étude"', () => {
  let page;
  before(async () => {
    page = await session.open();
  });

  // coefficients, then blocks that the section shows in this order (others
  // may stand between them)
  const cases = [
    [['1', '6', '-13'], [
      ['p', "Étude du trinôme f(x)=x^2+6x−13 et de l'équation f(x)=0"],
      ['p', 'Les valeurs précédées de ≈ sont arrondies au millième.'],
      ['math', 'Δ=b^2−4ac=6^2−4×1×(−13)=36+52=88'],
      ['math', '√{Δ}=√{88}=2√{22}≈9,381'],
      ['math', 'x_1={−b−√{Δ}}/{2a}={−6−2√{22}}/{2}=−3−√{22}≈−7,690'],
      ['math', 'x_2={−b+√{Δ}}/{2a}={−6+2√{22}}/{2}=−3+√{22}≈1,690'],
      ['p', '𝒮={−3−√{22};−3+√{22}}'],
      ['math', 'x_1+x_2={−b}/{a}=−6'],
      ['math', 'x_1×x_2={c}/{a}=−13'],
      ['math', 'α={−b}/{2a}=−{6}/{2}=−3'],
      ['math', 'β={−Δ}/{4a}=−{88}/{4}=−22'],
      ['math', 'f(x)=a(x−α)^2+β=(x+3)^2−22'],
      ['p', "Le sommet de la parabole est S(−3;−22) ; son axe de symétrie est la droite d'équation x=−3."],
      ['math', 'f(x)=a(x−x_1)(x−x_2)=(x+3+√{22})(x+3−√{22})'],
      ['p', "f(x) est du signe de a (positif) à l'extérieur des racines et du signe contraire entre elles."],
      ['p', 'f(x)≥0 ⇔ x∈]−∞;−3−√{22}] ∪ [−3+√{22};+∞['],
      ['p', 'f(x)<0 ⇔ x∈]−3−√{22};−3+√{22}['],
    ]],
    [['2', '-1', '-6'], [
      ['math', 'Δ=b^2−4ac=(−1)^2−4×2×(−6)=1+48=49'],
      ['math', 'x_1={−b−√{Δ}}/{2a}={1−7}/{4}=−{3}/{2}=−1,5'],
      ['math', 'β={−Δ}/{4a}=−{49}/{8}=−6,125'],
      ['math', 'f(x)=a(x−x_1)(x−x_2)=2(x+{3}/{2})(x−2)'],
    ]],
    // a < 0: x₁ = (−b − √Δ)/(2a) still, which is the larger root.
    [['-1', '3', '-1'], [
      ['math', 'x_1={−b−√{Δ}}/{2a}={−3−√{5}}/{−2}={3+√{5}}/{2}≈2,618'],
      ['math', 'x_2={−b+√{Δ}}/{2a}={−3+√{5}}/{−2}={3−√{5}}/{2}≈0,382'],
      ['math', 'f(x)=a(x−α)^2+β=−(x−{3}/{2})^2+{5}/{4}'],
      ['p', 'a<0 : la parabole est tournée vers le bas ; f admet un maximum égal à {5}/{4}, atteint en x={3}/{2}.'],
      ['math', 'f(x)=a(x−x_1)(x−x_2)=−(x−{3+√{5}}/{2})(x−{3−√{5}}/{2})'],
    ]],
    // z₁ = (−b − i√−Δ)/(2a) whatever the sign of a; whole values, no decimals.
    [['-1', '0', '-1'], [
      ['p', "Δ<0 : l'équation n'a pas de solution réelle, et f(x) est du signe de a, négatif, pour tout réel x."],
      ['math', 'z_1={−b−i√{−Δ}}/{2a}={−2i}/{−2}=i'],
      ['math', 'z_2={−b+i√{−Δ}}/{2a}={2i}/{−2}=−i'],
      ['p', 'f(x)<0 pour tout réel x.'],
    ]],
    [['3', '3', '3'], [
      ['p', "Remarque : dans ℂ, l'équation a deux solutions complexes conjuguées."],
      ['math', '√{−Δ}=√{27}=3√{3}≈5,196'],
      ['math', 'z_1={−b−i√{−Δ}}/{2a}={−3−3i√{3}}/{6}=−{1}/{2}−{i√{3}}/{2}≈−0,5−0,866i'],
      ['math', 'z_1×z_2={c}/{a}={3}/{3}=1'],
      ['p', 'Δ<0 : f(x) ne se factorise pas dans ℝ.'],
    ]],
    // The window reads 0,2 as a double and finds two roots; exactly, one.
    [['1', '0,2', '0,01'], [
      ['p', 'Attention : la fenêtre, qui calcule en virgule flottante, affiche « Δ = 0 ; Il existe 2 racines réelles ; ' +
            '-0,1 ; -0,1 », alors que le calcul exact, arrondi comme elle, donne « Δ = 0 ; Il existe 1 racine double X0 ; ' +
            '-0,1 ; -0,1 ».'],
      ['math', 'x_0={−b}/{2a}=−{0,2}/{2}=−0,1'],
      ['math', 'f(x)=a(x−x_0)^2=(x+0,1)^2'],
      ['p', 'f(x)≥0 pour tout réel x, nul seulement en x=−0,1.'],
    ]],
    [['0', '2', '1'], [
      ['p', "a=0 : l'équation n'est pas du second degré ; c'est l'équation du premier degré 2x+1=0."],
      ['math', 'x={−c}/{b}=−{1}/{2}=−0,5'],
      ['p', '2x+1<0 pour x<−{1}/{2} et 2x+1>0 pour x>−{1}/{2}.'],
    ]],
  ];
  for (const [coefficients, expected] of cases) {
    test(`${coefficients.join(' ')}: the formulas in MathML`, async () => {
      await solve(page, coefficients);
      const blocks = await sectionBlocks(page);
      let at = 0;
      for (const block of expected) {
        const found = blocks.findIndex((shown, i) => i >= at && shown[0] === block[0] && shown[1] === block[1]);
        assert.ok(found >= 0, `${JSON.stringify(block)} not among\n${blocks.map((b) => b.join(': ')).join('\n')}`);
        at = found + 1;
      }
      // The browser renders it as MathML: laid out, not as unknown elements
      // (of a root's value and name in a table's header, one is shown).
      const maths = await page.evaluate(() => [...document.querySelectorAll('#EtudeCorps math')]
        .filter((math) => math.checkVisibility())
        .map((math) => math instanceof MathMLElement && math.getBoundingClientRect().height > 0));
      assert.ok(maths.length > 0 && maths.every(Boolean));
    });
  }

  // Stretched to their content's height, some engines' fences take room on
  // both sides: f ( x ). Around a row without a fraction they keep the font's
  // own width, as a lesson prints f(x), 4 × (−1) × 1 and ]−∞ ; 2[: at most
  // half an em, where Chromium's stretched ones take 0.67 to 0.9 em.
  for (const coefficients of [['1', '6', '-13'], ['-1', '3', '-1'], ['3', '3', '3'], ['0', '2', '1']]) {
    test(`${coefficients.join(' ')}: fences that hug what they enclose`, async () => {
      await solve(page, coefficients);
      const wide = await page.evaluate(() => [...document.querySelectorAll('#EtudeCorps mo')]
        .filter((mo) => /^[()[\]{}]$/.test(mo.textContent.trim()) && !mo.parentElement.querySelector('mfrac'))
        .filter((mo) => mo.getBoundingClientRect().width > 0.6 * parseFloat(getComputedStyle(mo).fontSize))
        .map((mo) => `${mo.textContent} in ${mo.parentElement.textContent}`));
      assert.deepEqual(wide, []);
    });
  }

  test('the sign and variation tables, each column named for a screen reader', async () => {
    await solve(page, ['-1', '3', '-1']);
    const tables = await page.evaluate(() => [...document.querySelectorAll('#EtudeCorps table')].map((table) =>
      [...table.rows].map((row) => [...row.cells].map((cell) =>
        `${cell.localName}${cell.scope ? `[${cell.scope}]` : ''} ${cell.textContent.replace(/[\u2061\u2062]/g, '')}`))));
    // A header's words, then its formula's text.
    assert.deepEqual(tables, [
      // An irrational root's header holds its name too, x₂ = (−b + √Δ)/(2a)
      // being the smaller root when a < 0.
      [['th[row] xx', 'th[col] −∞−∞', 'th[col] de −∞ à (3 − √5)/2', 'th[col] (3 − √5)/23−52x2',
        'th[col] de (3 − √5)/2 à (3 + √5)/2', 'th[col] (3 + √5)/23+52x1', 'th[col] de (3 + √5)/2 à +∞', 'th[col] +∞+∞'],
       ['th[row] f(x)f(x)', 'td ', 'td −', 'td 0', 'td +', 'td 0', 'td −', 'td ']],
      [['th[row] xx', 'th[col] −∞−∞', 'th[col] de −∞ à 3/2', 'th[col] 3/232', 'th[col] de 3/2 à +∞', 'th[col] +∞+∞'],
       ['th[row] ff', 'td ', 'td ↗croissante', 'td maximum 54', 'td ↘décroissante', 'td ']],
    ]);
  });

  test('the page studies as solveur-cli --study --json does, with either mark', async () => {
    const triples = [['1', '6', '-13'], ['0,5', '-1,5', '1'], ['1', '0,2', '0,01'], ['3', '3', '3'], ['0', '0', '0'],
                     ['1e-300', '1', '0'], ['abc', '1', '1'], ['1', '1E400', '1']];
    for (const [locale, mark, texts] of [['fr-FR', ',', triples], ['en-US', '.', triples.map((t) => t.map((x) => x.replace(',', '.')))]]) {
      const other = await session.open(locale);
      const studies = await other.evaluate(async (texts) => {
        const { LoadSolver, DecimalMark } = await import('./solver_bridge.js');
        const solver = await LoadSolver(new URL('solveur.wasm', location.href));
        return texts.map(([a, b, c]) => solver.Study(a, b, c, DecimalMark()));
      }, texts);
      const expected = cliStudy(texts, mark);
      studies.forEach((study, i) => {
        if (!study.error) {
          assert.match(study.mathml, /^<div xmlns="http:\/\/www.w3.org\/1999\/xhtml"/);
          delete study.mathml;
          delete study.svg;
          assert.equal(study.latex, cliLatexFragment(texts[i], mark), `${locale} ${texts[i].join(' ')}`);
          delete study.latex;
        }
        assert.deepEqual(study, expected[i], `${locale} ${texts[i].join(' ')}`);
      });
      await other.close();
    }
  });

  test('emptied on Reset, on an error and on Fin; filled again by the next solve', async () => {
    // A page reached from another may not close itself, where Firefox lets
    // its driver's own pages close: Fin then starts a new run in its place.
    await page.goto(`${session.url}?again`);
    await page.evaluate(async () => { await (await import('./solveur.js')).ready; });
    await solve(page, ['1', '-3', '2']);
    assert.deepEqual(await sectionState(page), filled);
    await page.click('#Reset');
    assert.deepEqual(await sectionState(page), emptied);
    await solve(page, ['1', '-3', '2']);
    await solve(page, ['1', 'x', '2']);
    assert.notEqual(await messageBox(page), null);
    assert.deepEqual(await sectionState(page), emptied);
    await page.click('#MessageBoxOk');
    // The window's error, even where the exact study could go on.
    await solve(page, ['1', '1E8', '0']);
    assert.equal((await messageBox(page)).text, 'Opération en virgule flottante incorrecte.');
    assert.deepEqual(await sectionState(page), emptied);
    await page.click('#MessageBoxOk');
    await solve(page, ['0', '2', '1']);
    // Below the second degree, the straight line.
    assert.deepEqual(await sectionState(page), filled);
    await page.click('#Fin');
    assert.deepEqual(await sectionState(page), emptied);
  });

  // The window has answered; the section says why it has no study, in the
  // page's words, one sentence ended once, and the next solve studies again.
  const failures = [
    ['a study that is not well-formed', () => {
      const parse = DOMParser.prototype.parseFromString;
      DOMParser.prototype.parseFromString = function (markup, type) {
        return parse.call(this, window.failOnce ? (window.failOnce = false, '<div>') : markup, type);
      };
    }, "L'étude de cette équation n'a pas pu être faite : le texte de l'étude est mal formé."],
    ['a study that traps', () => {
      const instantiate = WebAssembly.instantiateStreaming;
      WebAssembly.instantiateStreaming = async (...args) => {
        const { instance, module } = await instantiate(...args);
        const study = instance.exports.solveur_study;
        const exports = {
          ...instance.exports,
          solveur_study: (...sizes) => {
            if (!window.failOnce) return study(...sizes);
            window.failOnce = false;
            throw new WebAssembly.RuntimeError('unreachable');
          },
        };
        return { module, instance: { exports } };
      };
    }, "L'étude de cette équation n'a pas pu être faite : le module s'est arrêté sur une erreur interne ; " +
       'la prochaine résolution le recharge.'],
  ];
  for (const [name, breaking, text] of failures) {
    test(`${name}: the window's answer, the reason in the section, then a study again`,
         onlyIn(['chromium'], 'a script set to run before the page is set through Playwright alone'), async () => {
      const context = await session.native.newContext({ locale: 'fr-FR', serviceWorkers: 'block' });
      await context.addInitScript(breaking);
      const other = await context.newPage();
      await other.goto(session.url);
      await other.evaluate(async () => (await import('./solveur.js')).ready);
      await other.evaluate(() => { window.failOnce = true; });
      await solve(other, ['1', '-3', '2']);
      assert.deepEqual((await fieldTexts(other)).slice(3), ['1', 'Il existe 2 racines réelles', '2', '1']);
      assert.equal(await messageBox(other), null);
      assert.deepEqual(await sectionState(other), emptied);
      assert.equal(await other.textContent('#EtudeVide'), text);
      await solve(other, ['1', '-3', '2']);
      await other.waitForFunction(() => !document.getElementById('EtudeLien').hidden);
      assert.deepEqual(await sectionState(other), filled);
      await context.close();
    });
  }

  // A root's x from its exact form in the JSON: rational + sqrt_factor·√sqrt_of.
  const value = (q) => q.split('/').map(Number).reduce((n, d) => n / d);
  const rootX = (root) => value(root.rational) + (root.sqrt_factor ? value(root.sqrt_factor) * Math.sqrt(Number(root.sqrt_of)) : 0);

  for (const coefficients of [['1', '6', '-13'], ['-1', '3', '-1'], ['1', '0,2', '0,01'], ['0,5', '-1,5', '1'], ['1', '-20', '99']]) {
    test(`${coefficients.join(' ')}: the parabola's root marks sit at the roots' x of its own axis`, async () => {
      await solve(page, coefficients);
      const [study] = cliStudy([coefficients], ',');
      const svg = await page.evaluate(() => {
        const svg = document.querySelector('#EtudeParabole svg');
        const ticks = [...svg.querySelectorAll('.tick-x')].flatMap((tick) => {
          const label = tick.querySelector('text.value');
          return label ? [[Number(tick.querySelector('line').getAttribute('x1')), label.textContent]] : [];
        });
        return {
          ticks,
          roots: [...svg.querySelectorAll('circle.root')].map((mark) => Number(mark.getAttribute('cx'))),
          name: ['aria-labelledby', 'aria-describedby'].map((name) => document.getElementById(svg.getAttribute(name)).textContent),
          width: svg.getBoundingClientRect().width,
        };
      });
      assert.ok(svg.ticks.length >= 2, 'labelled ticks');
      const [[at1, label1], [at2, label2]] = [svg.ticks[0], svg.ticks.at(-1)];
      // The labels write the minus sign as the text does.
      const [v1, v2] = [label1, label2].map((label) => Number(label.replace(',', '.').replace('−', '-')));
      const x = (at) => v1 + (at - at1) * (v2 - v1) / (at2 - at1);
      const unit = Math.abs((v2 - v1) / (at2 - at1));
      const roots = study.roots.map(rootX).sort((p, q) => p - q);
      assert.equal(svg.roots.length, roots.length);
      svg.roots.forEach((at, i) => assert.ok(Math.abs(x(at) - roots[i]) <= unit * 0.5, `root ${i}: ${x(at)} for ${roots[i]}`));
      assert.match(svg.name[0], /^Parabole d'équation y = /);
      assert.match(svg.name[1], /^La parabole est tournée vers le /);
      assert.ok(svg.width > 200);
    });
  }
});

test('axe-core finds nothing to fault in the section, on a phone and on a desktop', async () => {
  const { default: axe } = await import('axe-core');
  for (const options of [phone(390, 844), { viewport: { width: 1280, height: 900 } }]) {
    for (const search of ['?a=-1&b=3&c=-1', '?a=0&b=2&c=1', '?a=3&b=3&c=3']) {
      const page = await session.open('fr-FR', { ...options, search });
      await page.evaluate(axe.source);
      const violations = await page.evaluate(async () => (await window.axe.run({ include: ['#Etude'] }, { resultTypes: ['violations'] }))
        .violations.map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`));
      assert.deepEqual(violations, [], search);
      await page.close();
    }
  }
});

describe('the link of the equation shown', () => {
  test('opens the page solved and studied; the copy control copies it',
       onlyIn(['chromium'], "only Chromium's driver grants a page the reading of the clipboard"), async () => {
    const page = await session.open('fr-FR', { permissions: ['clipboard-read', 'clipboard-write'] });
    await solve(page, ['0,5', '-1,5', ' 1']);
    // The fields are typed on: the link is the equation studied.
    await setFields(page, ['7']);
    await page.click('#CopierLien');
    await page.waitForFunction(() => document.getElementById('LienCopie').textContent !== '');
    assert.equal(await page.textContent('#LienCopie'), 'Lien copié.');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(copied, await page.getAttribute('#LienEquation', 'href'));
    assert.equal(new URL(copied).search, '?a=0%2C5&b=-1%2C5&c=+1');
    const opened = await session.open('fr-FR', { search: new URL(copied).search });
    assert.deepEqual(await fieldTexts(opened), ['0,5', '-1,5', ' 1', '0,25', 'Il existe 2 racines réelles', '2', '1']);
    assert.deepEqual(await sectionState(opened), filled);
    await page.close();
    await opened.close();
  });

  test('the LaTeX control copies the fragment of the equation studied, from the module',
       onlyIn(['chromium'], "only Chromium's driver grants a page the reading of the clipboard"), async () => {
    const page = await session.open('fr-FR', { permissions: ['clipboard-read', 'clipboard-write'] });
    await solve(page, ['1', '6', '-13']);
    await setFields(page, ['7']);
    await page.click('#CopierLatex');
    await page.waitForFunction(() => document.getElementById('LienCopie').textContent !== '');
    assert.equal(await page.textContent('#LienCopie'), 'LaTeX copié.');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.ok(copied.startsWith('% Écrit par Solveur. Paquets demandés, dans le préambule :\n'), copied);
    assert.ok(copied.includes('\\subsection*{Étude du trinôme $f(x) = x^{2} + 6x - 13$'), copied);
    assert.ok(copied.includes('\\tkzTabLine{, +, z, -, z, +, }'), copied);
    await page.close();
  });

  test('a copy the browser refuses says so, the link still there to copy by hand', async () => {
    for (const [control, says] of [['#CopierLien', 'Le navigateur refuse la copie : copiez le lien ci-contre.'],
                                   ['#CopierLatex', 'Le navigateur refuse la copie du LaTeX.']]) {
      const page = await session.open('fr-FR', { search: '?a=1&b=2&c=-3' });
      await page.evaluate(() => { navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError')); });
      await page.click(control);
      await page.waitForFunction(() => document.getElementById('LienCopie').textContent !== '');
      assert.equal(await page.textContent('#LienCopie'), says);
      assert.equal(new URL(await page.getAttribute('#LienEquation', 'href')).search, '?a=1&b=2&c=-3');
      await page.close();
    }
  });
});

describe('the section on the page', () => {
  test('beside the window on a wide screen, below it on a narrow one', async () => {
    for (const [viewport, beside] of [[{ width: 1280, height: 800 }, true], [{ width: 390, height: 844 }, false]]) {
      const page = await session.open('fr-FR', { viewport, search: '?a=1&b=6&c=-13' });
      const [form, study] = await page.evaluate(() => ['Form1', 'Etude'].map((id) => {
        const { left, top, right, bottom } = document.getElementById(id).getBoundingClientRect();
        return { left, top, right, bottom };
      }));
      if (beside) {
        assert.ok(study.left >= form.right && study.top < form.bottom, JSON.stringify({ form, study }));
      } else {
        assert.ok(study.top >= form.bottom, JSON.stringify({ form, study }));
      }
      await page.close();
    }
  });

  test('a screen reader meets a region "Étude", its headings, and the picture by its title and description',
       onlyIn(['chromium'], 'only Chromium shows its accessibility tree to a driver'), async () => {
    const page = await session.open('fr-FR', { search: '?a=1&b=6&c=-13' });
    const client = await page.native.context().newCDPSession(page.native);
    const { nodes } = await client.send('Accessibility.getFullAXTree');
    const named = (role) => nodes.filter((node) => node.role?.value === role && !node.ignored).map((node) => node.name?.value ?? '');
    assert.ok(named('region').includes('Étude'));
    const headings = named('heading');
    assert.deepEqual(headings.slice(headings.indexOf('Étude')), ['Étude', 'Discriminant', 'Solutions', 'Somme et produit des racines', 'Forme canonique',
                                        'Sommet et axe de symétrie', 'Forme factorisée', 'Tableau de signes',
                                        'Inéquations', 'Tableau de variations']);
    const picture = nodes.find((node) => node.role?.value === 'image' && !node.ignored);
    assert.match(picture.name.value, /^Parabole d'équation y = x² \+ 6x − 13$/);
    assert.match(picture.description.value, /S\(−3 ; −22\)/);
    assert.ok(named('MathMLMath').length >= 10);
    assert.deepEqual(named('figure'), ['Courbe représentative de f']);
    await page.close();
  });
});
