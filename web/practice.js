// The practice on an exercise, ?exercice=TEXT&mode=entrainement: its
// questions without their answers, one form each, every answer checked by
// the module (the page judges nothing itself), and the study kept back until
// « Voir la correction ».

import { DecimalMark } from './solver_bridge.js';
import { AnswerExercise, ForgetSolver, LoadedSolver } from './solveur.js';

const byId = (id) => document.getElementById(id);
const Entrainement = byId('Entrainement');
const Etude = byId('Etude');

// What each question asks, and the writing its field starts from.
const Questions = {
  solutions: { ask: "L'ensemble des solutions", prefix: 'S =', example: '{1 ; 2}, ]−∞ ; 3] ou ∅' },
  delta: { ask: 'Le discriminant', prefix: 'Δ =', example: '88 ou −16' },
  canonical: { ask: 'La forme canonique', prefix: 'f(x) =', example: '2(x − 1)² + 3' },
  factored: { ask: 'La forme factorisée', prefix: 'f(x) =', example: '2(x − 1)(x + 3)' },
  vertex: { ask: 'Le sommet de la parabole', prefix: 'S', example: '(−3 ; −22)' },
};

// A failure of the module, said in the verdict's place: the answer stays.
function Unchecked(failure) {
  if (failure instanceof WebAssembly.RuntimeError) ForgetSolver();
  return "La vérification n'a pas pu être faite : le module de calcul n'a pas répondu. Réessayez.";
}

function QuestionForm(exercise, name) {
  const { ask, prefix, example } = Questions[name];
  const form = document.createElement('form');
  form.className = 'question';
  form.dataset.question = name;
  form.noValidate = true;
  const label = document.createElement('label');
  label.htmlFor = `Reponse-${name}`;
  const asked = document.createElement('span');
  asked.className = 'ask';
  asked.textContent = ask;
  label.append(asked, ` ${prefix}`);
  const field = document.createElement('input');
  Object.assign(field, { id: `Reponse-${name}`, type: 'text', name: 'reponse', spellcheck: false,
                         autocomplete: 'off', enterKeyHint: 'done' });
  field.setAttribute('autocapitalize', 'off');
  field.setAttribute('aria-describedby', `Exemple-${name}`);
  const check = document.createElement('button');
  check.type = 'submit';
  check.textContent = 'Vérifier';
  const hint = document.createElement('p');
  hint.id = `Exemple-${name}`;
  hint.className = 'example';
  hint.textContent = `Par exemple : ${example}`;
  // Inside the form, so that a screen reader reads each verdict where it
  // was asked for, as it comes.
  const verdict = document.createElement('p');
  verdict.className = 'verdict';
  verdict.setAttribute('role', 'status');
  const row = document.createElement('div');
  row.className = 'answer';
  row.append(field, check);
  form.append(label, row, hint, verdict);
  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    let outcome;
    try {
      outcome = (await LoadedSolver()).Check(exercise, name, field.value, DecimalMark());
    } catch (failure) {
      outcome = { verdict: 'unchecked', message: Unchecked(failure) };
    }
    const { verdict: kind, message } = outcome.error ? { verdict: 'unreadable', ...outcome.error } : outcome;
    // Emptied, then written a moment later, so that a screen reader hears
    // the same verdict twice as a new one; a timer, not a frame, which a
    // page out of sight may never paint.
    verdict.textContent = '';
    delete form.dataset.verdict;
    setTimeout(() => {
      verdict.textContent = message;
      form.dataset.verdict = kind;
    }, 50);
  });
  return form;
}

function ShowPractice(exercise) {
  Entrainement.hidden = false;
  Etude.hidden = true;
  byId('EntrainementEnonce').textContent = exercise;
  LoadedSolver().then((solver) => {
    const practice = solver.Practice(exercise, DecimalMark());
    if (practice.error) {
      const error = byId('EntrainementErreur');
      error.textContent = `Cet exercice ne se lit pas : ${practice.error.message}.`;
      error.hidden = false;
      byId('VoirCorrection').hidden = true;
      return;
    }
    if (practice.function) byId('EntrainementFonction').textContent = `On note ${practice.function}.`;
    byId('EntrainementQuestions').replaceChildren(...practice.questions.map((name) => QuestionForm(exercise, name)));
  }, (failure) => {
    const error = byId('EntrainementErreur');
    error.textContent = Unchecked(failure);
    error.hidden = false;
  });
}

// The exercise answered as the link without the practice answers it, the
// window solving its reduced form and the study below: the answers typed
// stay in their forms.
byId('VoirCorrection').addEventListener('click', () => {
  Etude.hidden = false;
  AnswerExercise(byId('EntrainementEnonce').textContent);
  Etude.scrollIntoView({ block: 'start' });
});

// The key row of the answers, on a touch screen while an answer field has
// the focus: what a phone's keyboard lacks for them.
const PracticeKeys = byId('PracticeKeys');
PracticeKeys.addEventListener('click', (event) => {
  const key = event.target.closest('button')?.dataset.key;
  const field = document.activeElement;
  if (!key || !Entrainement.contains(field) || !(field instanceof HTMLInputElement)) return;
  if (!document.execCommand('insertText', false, key)) {
    field.setRangeText(key, field.selectionStart, field.selectionEnd, 'end');
    field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: key }));
  }
});

const linked = new URLSearchParams(location.search);
if (linked.get('mode') === 'entrainement' && linked.has('exercice')) ShowPractice(linked.get('exercice'));

// The link that opens an exercise in practice mode.
export function PracticeLink(exercise) {
  const link = new URL(location.href);
  link.search = new URLSearchParams({ exercice: exercise, mode: 'entrainement' }).toString();
  link.hash = '';
  return link.href;
}
