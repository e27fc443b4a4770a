// A teacher's worksheet, ?fiche=SEED&n=N[&types=signe,inequation]: its statements as on paper, each
// headed « Exercice N », its key after them, the LaTeX that solveur-cli
// --worksheet N --seed SEED [--kinds …] writes, a print style sheet for A4, and the link
// for the class, on which each exercise opens in practice mode. The module
// draws the sheet: the same seed gives the same sheet in every browser.

import { DecimalMark } from './solver_bridge.js';
import { ForgetSolver, KeepAddress, LoadedSolver } from './solveur.js';
import { PracticeLink } from './practice.js';

const byId = (id) => document.getElementById(id);
const Fiche = byId('Fiche');
const Reglages = byId('FicheReglages');
const Nombre = byId('FicheNombre');
const Graine = byId('FicheGraine');
const Erreur = byId('FicheErreur');
const LienCopie = byId('FicheLienCopie');
const DefaultCount = 10;

// Markup that the module wrote, as a node of this page.
function Parsed(markup) {
  const parsed = new DOMParser().parseFromString(markup, 'application/xml');
  if (parsed.getElementsByTagName('parsererror').length > 0) throw new Error('le corrigé est mal formé');
  return document.importNode(parsed.documentElement, true);
}

const Types = [...document.querySelectorAll('#FicheTypes input')];
const AllTypes = Types.map((box) => box.value).join(',');
const CheckedTypes = () => Types.filter((box) => box.checked).map((box) => box.value).join(',');

// The sheet's address: every kind unless some are left out.
function SheetLink(seed, count, types, forClass) {
  const link = new URL(location.href);
  link.search = new URLSearchParams({
    fiche: seed, n: String(count), ...(types === AllTypes ? {} : { types }), ...(forClass ? { mode: 'entrainement' } : {}),
  }).toString();
  link.hash = '';
  return link.href;
}

function Say(message) {
  Erreur.textContent = message;
  Erreur.hidden = !message;
}

// A seed of 64 random bits, as decimal digits.
function NewSeed() {
  return crypto.getRandomValues(new BigUint64Array(1))[0].toString();
}

let latexAddress = null;

// The sheet of `count` exercises drawn by `seed`; `forClass`: as the class
// sees it, without the key nor the teacher's tools.
async function ShowSheet(seed, count, types, forClass) {
  Fiche.hidden = false;
  Fiche.classList.toggle('for-class', forClass);
  Nombre.value = String(count);
  Graine.value = seed;
  const chosen = types.split(',');
  for (const box of Types) box.checked = chosen.includes(box.value);
  let sheet;
  try {
    sheet = (await LoadedSolver()).Worksheet(count, seed, types, DecimalMark());
  } catch (failure) {
    if (failure instanceof WebAssembly.RuntimeError) ForgetSolver();
    Say("La feuille n'a pas pu être faite : le module de calcul n'a pas répondu.");
    return;
  }
  if (sheet.error) {
    Say(`${sheet.error.message}.`);
    byId('FicheEnonces').replaceChildren();
    byId('FicheCorrections').replaceChildren();
    byId('FicheActions').hidden = true;
    byId('FicheCorrige').hidden = true;
    return;
  }
  Say('');
  const statements = sheet.statements.map(({ text, statement }, i) => {
    const exercise = document.createElement('article');
    exercise.className = 'exercise';
    exercise.dataset.exercise = text;
    const heading = document.createElement('h3');
    heading.textContent = `Exercice ${i + 1}`;
    const practice = document.createElement('a');
    practice.className = 'practice';
    practice.href = PracticeLink(text);
    practice.textContent = "S'entraîner";
    practice.setAttribute('aria-label', `S'entraîner sur l'exercice ${i + 1}`);
    exercise.append(heading, Parsed(statement), practice);
    return exercise;
  });
  byId('FicheEnonces').replaceChildren(...statements);
  byId('FicheCorrections').replaceChildren(...sheet.statements.map(({ key }, i) => {
    const correction = document.createElement('article');
    correction.className = 'correction';
    const heading = document.createElement('h3');
    heading.className = 'correction-title';
    heading.textContent = `Exercice ${i + 1}`;
    correction.append(heading, ...(key ? [Parsed(key)] : []));
    return correction;
  }));
  byId('FicheCorrige').hidden = forClass;
  byId('FicheActions').hidden = forClass;
  if (latexAddress) URL.revokeObjectURL(latexAddress);
  latexAddress = URL.createObjectURL(new Blob([sheet.latex], { type: 'application/x-tex' }));
  const latex = byId('FicheLatex');
  latex.href = latexAddress;
  latex.download = `feuille-${sheet.seed}.tex`;
  byId('FicheLienClasse').href = SheetLink(sheet.seed, count, types, true);
  LienCopie.textContent = '';
}

Reglages.addEventListener('submit', (event) => {
  event.preventDefault();
  const count = Number(Nombre.value);
  const seed = Graine.value.trim();
  const types = CheckedTypes();
  // The address says which sheet is shown, so that it can be kept and given.
  KeepAddress(SheetLink(seed, Nombre.value, types, false), null);
  ShowSheet(seed, Number.isInteger(count) ? count : 0, types, false);
});
byId('FicheNouvelleGraine').addEventListener('click', () => {
  Graine.value = NewSeed();
  Reglages.requestSubmit();
});
byId('FicheImprimer').addEventListener('click', () => print());
byId('FicheCopierLien').addEventListener('click', () => {
  const refused = () => { LienCopie.textContent = 'Le navigateur refuse la copie : copiez le lien ci-contre.'; };
  if (!navigator.clipboard) {
    refused();
    return;
  }
  navigator.clipboard.writeText(byId('FicheLienClasse').href)
    .then(() => { LienCopie.textContent = 'Lien copié.'; }, refused);
});

const linked = new URLSearchParams(location.search);
if (linked.has('fiche')) {
  const count = linked.has('n') ? Number(linked.get('n')) : DefaultCount;
  ShowSheet(linked.get('fiche').trim() || NewSeed(), Number.isInteger(count) ? count : 0,
            linked.get('types') ?? AllTypes, linked.get('mode') === 'entrainement');
}
