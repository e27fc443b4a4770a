// Form1 as a web page: the window's commands, keys, context menu and boxes,
// over the solver compiled to WebAssembly (solver_bridge.js). Every number
// rule lives in the module; this file only carries texts and moves the focus.

import { DecimalMark, LoadSolver, ReadDecimalMark } from './solver_bridge.js';

// The title of every error box: the desktop program's, as installed.
export const ApplicationTitle = 'Solveur';

const byId = (id) => document.getElementById(id);
const Form1 = byId('Form1');
const [Coeff_a, Coeff_b, Coeff_c] = ['Coeff_a', 'Coeff_b', 'Coeff_c'].map(byId);
const Results = ['Afficheur1', 'Afficheur2', 'Afficheur3', 'Afficheur4'].map(byId);
const [Resolution, Reset, Fin] = ['Resolution', 'Reset', 'Fin'].map(byId);
const PopupMenu1 = byId('PopupMenu1');
const proposde1 = byId('proposde1');
const MessageBox = byId('MessageBox');
const Etude = byId('Etude');
// The page's own sections beside the window: the study, the practice and
// the worksheet, pages of text with the browser's own keys and mouse.
const Sections = [Etude, byId('Entrainement'), byId('Fiche')];
const InSection = (node) => Sections.some((section) => section.contains(node));

// ---- The solver ------------------------------------------------------------

const solverSource = new URL('solveur.wasm', import.meta.url);
// The module once loaded; null before, and again after a load that failed or
// a call that trapped, so that the next solve loads it anew.
let solver = null;
let loading = null;
export function LoadedSolver() {
  loading ??= LoadSolver(solverSource).then((loaded) => (solver = loaded), (failure) => {
    loading = null;
    throw failure;
  });
  return loading;
}
// A trap leaves the module in no known state: the next press loads it anew.
export function ForgetSolver() {
  solver = null;
  loading = null;
}

// Settles once the module has loaded at start-up. Its download starts after
// the page's first frame, so as not to share a slow link with the fonts that
// the text waits for; a solve asked for before loads it at once.
const firstFrame = document.fonts.ready
  .then(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
export const ready = firstFrame.then(LoadedSolver);
ready.catch(() => {});  // reported when a solve needs the module

// ---- Focus ---------------------------------------------------------------

// The control that has, or last had, the focus; none before the first step.
let activeControl = null;
// The control a press of the left mouse button is giving the focus to.
let pressedControl = null;

const TabStep = { tabStopRequired: true, sameContainerRequired: false };
const ArrowStep = { tabStopRequired: false, sameContainerRequired: true };

const isField = (control) => control instanceof HTMLInputElement;
const isButton = (control) => control instanceof HTMLButtonElement;

// The controls that can hold the focus, in tab order: the page lists them so.
const FocusableControls = (container) => [...container.querySelectorAll('input, button')];

// One step from `start` (or from none) through the controls of `container`,
// wrapping around; the control found gets the focus and is returned.
function StepFocus(container, start, forward, rules) {
  const controls = FocusableControls(container);
  if (controls.length === 0) return null;
  let startAt = controls.indexOf(start);
  if (startAt < 0) startAt = forward ? controls.length - 1 : 0;
  let at = startAt;
  do {
    at = (at + (forward ? 1 : controls.length - 1)) % controls.length;
    const candidate = controls[at];
    if (!candidate.disabled && candidate.checkVisibility() &&
        (!rules.tabStopRequired || candidate.tabIndex >= 0) &&
        (!rules.sameContainerRequired || candidate.parentElement === container)) {
      const entering = candidate !== activeControl;
      candidate.focus();
      if (activeControl !== candidate) {
        // No focus event came: the page's window is not the active one.
        activeControl = candidate;
        if (entering && isField(candidate)) candidate.select();
      }
      return candidate;
    }
  } while (at !== startAt);
  return null;
}

function StepFromActiveControl(forward, rules) {
  const container = rules.sameContainerRequired && activeControl ? activeControl.parentElement : Form1;
  return StepFocus(container, activeControl, forward, rules);
}

export function SetFocusNextEdit() {
  StepFromActiveControl(true, TabStep);
}
export function SetFocusPreviousEdit() {
  StepFromActiveControl(false, TabStep);
}

Form1.addEventListener('focusin', (event) => {
  const control = event.target;
  // Focus that comes back to the control that had it (the page's window
  // activated again, a box or the menu closed) leaves its selection alone.
  const returning = control === activeControl;
  const pressed = control === pressedControl;
  activeControl = control;
  pressedControl = null;
  // Entering a field selects its text, unless the left button put the caret.
  if (isField(control) && !returning && !pressed) control.select();
});

// Where the focus and the selection were when a box or the menu opened.
function SavedFocus() {
  const control = activeControl;
  if (!control) return null;
  return { control, start: control.selectionStart, end: control.selectionEnd, direction: control.selectionDirection };
}
function RestoreFocus(saved) {
  if (!saved) return;
  saved.control.focus();
  if (isField(saved.control)) saved.control.setSelectionRange(saved.start, saved.end, saved.direction);
}

// ---- Message boxes ---------------------------------------------------------

// What a box shows of a long text: the window's rule, from the module. Without
// it (the box that says it could not be loaded) the text is shown whole.
export function ShownText(text) {
  return solver ? solver.ShownText(text) : text;
}

let boxReturn = null;

// A modal box with one OK button; `icon` is "information" or "error". While
// it is up the page takes no input; afterwards the focus and the selection
// are back where they were.
function AppMessageBox(text, caption, icon) {
  boxReturn = SavedFocus();
  byId('MessageBoxCaption').textContent = caption;
  byId('MessageBoxText').textContent = text;
  MessageBox.className = icon;
  MessageBox.setAttribute('role', icon === 'error' ? 'alertdialog' : 'dialog');
  MessageBox.showModal();
}

function CloseMessageBox() {
  if (MessageBox.open) MessageBox.close();
  const saved = boxReturn;
  boxReturn = null;
  RestoreFocus(saved);
}

byId('MessageBoxOk').addEventListener('click', CloseMessageBox);
// A click on the page behind the box lands on the box itself: it leaves the
// focus on OK, as a click on a disabled window does.
MessageBox.addEventListener('mousedown', (event) => {
  if (event.target === MessageBox) event.preventDefault();
});
MessageBox.addEventListener('cancel', (event) => {
  event.preventDefault();
  CloseMessageBox();
});
// OK is the box's one control: Tab leaves the focus on it, where the browser
// would take it out of the page.
MessageBox.addEventListener('keydown', (event) => {
  if (event.key === 'Tab') event.preventDefault();
});
// However else the browser closes it. The event comes a task after the box
// closed: by then a fast key may have opened the next box, which stays.
MessageBox.addEventListener('close', () => {
  if (boxReturn && !MessageBox.open) CloseMessageBox();
});

function ReportError(boxText) {
  AppMessageBox(ShownText(boxText), ApplicationTitle, 'error');
}

// ---- Commands --------------------------------------------------------------

export function FormCreate(Sender) {
  ResetClick(Sender);
}

// A failure that the page words itself: its message is a sentence's end.
class PageFailure extends Error {}

// Why the module could not be used, in the page's language: the browser's
// own messages come in the browser's language and name its internals. Each is
// a whole sentence's end, its full stop with it.
function FailureReason(failure) {
  if (failure instanceof WebAssembly.RuntimeError) return "le module s'est arrêté sur une erreur interne ; la prochaine résolution le recharge.";
  if (failure instanceof WebAssembly.CompileError || failure instanceof WebAssembly.LinkError) {
    return "le fichier reçu n'est pas le module attendu.";
  }
  if (failure instanceof PageFailure) return failure.message;
  return `le navigateur a rencontré une erreur inattendue (${failure?.message ?? failure}).`;
}

function ReportUnloadedModule(failure) {
  // What fetch and instantiateStreaming reject with: no answer, a refusal or
  // a file served under another type.
  const reason = failure instanceof TypeError ? "le serveur n'a pas fourni le fichier solveur.wasm."
    : FailureReason(failure);
  ReportError(`Le module de calcul n'a pas pu être chargé : ${reason}`);
}

// A press while the module loads solves once it has, with the texts of then:
// more presses meanwhile add nothing.
let solveWhenLoaded = false;

export function ResolutionClick(Sender) {
  if (!solver) {
    if (solveWhenLoaded) return;
    solveWhenLoaded = true;
    LoadedSolver().then(() => {
      solveWhenLoaded = false;
      ResolutionClick(Sender);
    }, (failure) => {
      solveWhenLoaded = false;
      ReportUnloadedModule(failure);
    });
    return;
  }
  let outcome;
  try {
    outcome = solver.Solve(Coeff_a.value, Coeff_b.value, Coeff_c.value, DecimalMark(),
                           Results.map((field) => field.value));
  } catch (failure) {
    ForgetSolver();
    ReportUnloadedModule(failure);
    return;
  }
  Results.forEach((field, i) => {
    if (outcome.written & (1 << i)) field.value = outcome.results[i];
  });
  // An exercise's solve shows the exercise's study, which says what the
  // window answered, even where the window reports an error.
  if (solvingExercise) ShowStudied(solvingExercise.study, { exercice: solvingExercise.text });
  else if (outcome.kind) ClearStudy();
  else ShowStudy(Coeff_a.value, Coeff_b.value, Coeff_c.value);
  if (outcome.kind) ReportError(outcome.box);
}

export function ResetClick(/* Sender */) {
  Coeff_a.value = '1';
  Coeff_b.value = '0';
  Coeff_c.value = '0';
  for (const field of Results) field.value = '';
  // The address named the study shown, which is gone; a page opened on a
  // link keeps it until a study is shown.
  if (!EtudeLien.hidden) KeepAddress(PageAddress({}));
  ClearStudy();
  SayOfExercise('');
}

// A page may close only a window that a script opened, or one that has shown
// nothing else. When the browser keeps it open, the run ends all the same and
// the next one starts in its place, as if the program had been closed and
// started again: nothing of the last run is kept.
export function FinClick(/* Sender */) {
  window.close();
  if (window.closed) return;
  activeControl = null;
  StopTyping();
  ExerciceTexte.value = '';
  FormCreate(Form1);
  StepFocus(Form1, null, true, TabStep);
}

export function proposde1Click(/* Sender */) {
  AppMessageBox(Form1.dataset.aboutText, 'à propos de...', 'information');
}

Resolution.addEventListener('click', () => ResolutionClick(Resolution));
Reset.addEventListener('click', () => ResetClick(Reset));
Fin.addEventListener('click', () => FinClick(Fin));

// ---- The study beside the window ---------------------------------------------

const EtudeVide = byId('EtudeVide');
const EtudeVideText = EtudeVide.textContent;
const EtudeCorps = byId('EtudeCorps');
const EtudeFigure = byId('EtudeFigure');
const EtudeParabole = byId('EtudeParabole');
const EtudeLien = byId('EtudeLien');
const LienEquation = byId('LienEquation');
const EtudeEntrainement = byId('EtudeEntrainement');
const LienCopie = byId('LienCopie');
// The study shown, in LaTeX as the module wrote it, for « Copier en LaTeX ».
let EtudeLatex = '';

// The study's blocks, each of which scrolls by itself when no line can hold
// it (a value of hundreds of digits): marked wide for the style sheet, and
// given the focus, so that the keyboard scrolls it too.
const ScrollingBlocks = ':scope > div > :is(p, .table, .chain)';
const WideBlocks = new ResizeObserver((entries) => {
  for (const { target } of entries) {
    const wide = target.scrollWidth > target.clientWidth;
    target.classList.toggle('wide', wide);
    if (wide) target.tabIndex = 0;
    else target.removeAttribute('tabindex');
  }
});

// Markup that the module wrote, as a node of this page: well-formed XML, or
// an error.
function Parsed(markup) {
  const parsed = new DOMParser().parseFromString(markup, 'application/xml');
  if (parsed.getElementsByTagName('parsererror').length > 0) throw new PageFailure("le texte de l'étude est mal formé.");
  return document.importNode(parsed.documentElement, true);
}

// The page's address with `query` as its search: the link that opens it on
// what the query names.
// The address bar names what is shown. A browser refuses more than about a
// hundred changes of it in a few seconds (WebKit throws): a refused change is
// made a moment later, the last address asked winning.
let addressAsked = null;
export function KeepAddress(href, state = history.state) {
  try {
    history.replaceState(state, '', href);
    addressAsked = null;
  } catch {
    const waiting = addressAsked !== null;
    addressAsked = { href, state };
    if (!waiting) {
      setTimeout(() => {
        const asked = addressAsked;
        addressAsked = null;
        KeepAddress(asked.href, asked.state);
      }, 1000);
    }
  }
}

function PageAddress(query) {
  const link = new URL(location.href);
  link.search = new URLSearchParams(query).toString();
  link.hash = '';
  return link.href;
}

// The study of the texts the window has just solved, in place of the last
// one, and the link that opens the page on them.
function ShowStudy(a, b, c) {
  let study;
  try {
    study = solver.Study(a, b, c, DecimalMark());
  } catch (failure) {
    StudyFailed(failure);
    return;
  }
  ShowStudied(study, { a, b, c });
}

function StudyFailed(failure) {
  // The window has answered all the same.
  if (failure instanceof WebAssembly.RuntimeError) ForgetSolver();
  ClearStudy();
  EtudeVide.textContent = `L'étude de cette équation n'a pas pu être faite : ${FailureReason(failure)}`;
}

// A study the module gave, in place of the last one, with the link of
// `query`, which the address bar keeps too, so that a reload opens it again.
function ShowStudied(study, query) {
  try {
    // The window's error text, ended as the window's boxes end it.
    if (study.error) throw new PageFailure(study.error.message);
    EtudeCorps.replaceChildren(Parsed(study.mathml));
    EtudeParabole.replaceChildren(...(study.svg ? [Parsed(study.svg)] : []));
  } catch (failure) {
    StudyFailed(failure);
    return;
  }
  EtudeFigure.hidden = !study.svg;
  EtudeLatex = study.latex;
  // What the field said was of the exercise whose study this replaces.
  if (!('exercice' in query)) SayOfExercise('');
  LienEquation.href = PageAddress(query);
  LienEquation.textContent = study.exercise && study.exercise.relation !== '='
    ? 'Lien vers cette inéquation' : 'Lien vers cette équation';
  KeepAddress(LienEquation.href);
  LienCopie.textContent = '';
  // The practice on the exercise shown, its answers kept back.
  const practiced = 'exercice' in query;
  EtudeEntrainement.hidden = !practiced;
  if (practiced) EtudeEntrainement.href = PageAddress({ exercice: query.exercice, mode: 'entrainement' });
  EtudeLien.hidden = false;
  EtudeVide.hidden = true;
  for (const block of EtudeCorps.querySelectorAll(ScrollingBlocks)) WideBlocks.observe(block);
  // The body too, which scrolls a block where an engine cannot.
  WideBlocks.observe(EtudeCorps);
}

function ClearStudy() {
  WideBlocks.disconnect();
  EtudeCorps.replaceChildren();
  EtudeParabole.replaceChildren();
  EtudeFigure.hidden = true;
  EtudeLien.hidden = true;
  LienEquation.removeAttribute('href');
  EtudeLatex = '';
  LienCopie.textContent = '';
  EtudeVide.textContent = EtudeVideText;
  EtudeVide.hidden = false;
}

// Copies `text`, then says so, or that the browser refused.
function Copy(text, copied, refusedText) {
  const refused = () => { LienCopie.textContent = refusedText; };
  if (!navigator.clipboard) {
    refused();
    return;
  }
  navigator.clipboard.writeText(text).then(() => { LienCopie.textContent = copied; }, refused);
}

byId('CopierLien').addEventListener('click', () => {
  Copy(LienEquation.href, 'Lien copié.', 'Le navigateur refuse la copie : copiez le lien ci-contre.');
});
byId('CopierLatex').addEventListener('click', () => {
  Copy(EtudeLatex, 'LaTeX copié.', 'Le navigateur refuse la copie du LaTeX.');
});

// ---- The exercise above the study ---------------------------------------------

const Exercice = byId('Exercice');
const ExerciceTexte = byId('ExerciceTexte');
const ExerciceEtat = byId('ExerciceEtat');

// The exercise whose reduced form the window is solving, while it does: its
// study is the one shown.
let solvingExercise = null;

// What the field says under it: `error` marks the text as one that does not
// read, for the screen reader too.
function SayOfExercise(text, error = false) {
  ExerciceEtat.textContent = text;
  ExerciceEtat.classList.toggle('error', error);
  if (error) ExerciceTexte.setAttribute('aria-invalid', 'true');
  else ExerciceTexte.removeAttribute('aria-invalid');
}

// An answer asked for while the module loads comes once it has, for the
// field's text of then: more asks meanwhile add nothing.
let answerWhenLoaded = false;

// The UTF-16 offset of the character at `column` (from 1) of `text`.
function ColumnOffset(text, column) {
  let offset = 0;
  for (const character of text) {
    if (--column <= 0) break;
    offset += character.length;
  }
  return offset;
}

// Reads the exercise and studies it; its reduced form goes to the window,
// typed into its three fields and solved as a press of « Résolution » does,
// where the window can read it. A text that does not read changes nothing
// but what the field says.
export function AnswerExercise(text) {
  ExerciceTexte.value = text;
  if (!solver) {
    if (answerWhenLoaded) return;
    answerWhenLoaded = true;
    SayOfExercise('Chargement du module de calcul…');
    LoadedSolver().then(() => {
      answerWhenLoaded = false;
      AnswerExercise(ExerciceTexte.value);
    }, (failure) => {
      answerWhenLoaded = false;
      SayOfExercise(`Le module de calcul n'a pas pu être chargé : ${FailureReason(failure)}`, true);
    });
    return;
  }
  let study;
  try {
    study = solver.Exercise(text, DecimalMark());
  } catch (failure) {
    ForgetSolver();
    SayOfExercise(`L'exercice n'a pas pu être lu : ${FailureReason(failure)}`, true);
    return;
  }
  if (study.error) {
    SayOfExercise(study.error.message, true);
    // The caret on the character the sentence names, where the field has the focus.
    if (study.error.column && document.activeElement === ExerciceTexte) {
      const at = ColumnOffset(text, study.error.column);
      ExerciceTexte.setSelectionRange(at, at);
    }
    return;
  }
  if (!study.coefficients) {
    SayOfExercise(study.window_kept);
    ShowStudied(study, { exercice: text });
    return;
  }
  SayOfExercise("L'étude est ci-dessous ; la fenêtre a reçu les coefficients a, b et c de la forme réduite.");
  [Coeff_a, Coeff_b, Coeff_c].forEach((field, i) => { field.value = study.coefficients[i]; });
  solvingExercise = { text, study };
  try {
    ResolutionClick(Resolution);
  } finally {
    solvingExercise = null;
  }
}

Exercice.addEventListener('submit', (event) => {
  event.preventDefault();
  AnswerExercise(ExerciceTexte.value);
});

// ---- Keys ------------------------------------------------------------------

// The virtual-key codes that the key handler knows.
const vk = { Enter: 13, PageUp: 33, PageDown: 34, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40 };
const isArrow = (key) => key === 'ArrowLeft' || key === 'ArrowRight' || key === 'ArrowUp' || key === 'ArrowDown';

// Key-down event of the three coefficient fields and of the page itself.
// `Key` is left as it is: the field still handles it afterwards. `Shift`
// (the held modifiers) is not read.
export function EditxKeyDown(Sender, Key /* , Shift */) {
  switch (Key) {
    case vk.Enter:
    case vk.PageDown:
    case vk.ArrowRight:
    case vk.ArrowDown:
      SetFocusNextEdit();
      break;
    case vk.PageUp:
    case vk.ArrowLeft:
    case vk.ArrowUp:
      SetFocusPreviousEdit();
      break;
    default:
      break;
  }
}

// Tab, the arrows and Enter as the page's window takes them before the
// control does; true when the key was used. `control` is null while the page
// itself has the focus.
function DialogKey(control, event) {
  if (event.altKey) return false;
  if (event.key === 'Tab') {
    if (event.ctrlKey) return false;
    StepFromActiveControl(!event.shiftKey, TabStep);
    return true;
  }
  if (isArrow(event.key)) {
    if (isField(control) || !activeControl) return false;
    StepFromActiveControl(event.key === 'ArrowRight' || event.key === 'ArrowDown', ArrowStep);
    return true;
  }
  // Only the focused button takes Enter: the window has no default button.
  if (event.key === 'Enter' && isButton(control) && !event.shiftKey && !event.ctrlKey) {
    control.click();
    return true;
  }
  return false;
}

// Made at the first use: making one costs more than the rest of the start-up.
let segmenter = null;
const graphemes = () => (segmenter ??= new Intl.Segmenter(undefined, { granularity: 'grapheme' }));

// An arrow key's caret movement in a field that no longer has the focus, as
// the browser moves it in one that has.
function MoveCaret(field, key, extend) {
  const { selectionStart: start, selectionEnd: end, value } = field;
  const backward = field.selectionDirection === 'backward';
  const anchor = backward ? end : start;
  const moving = backward ? start : end;
  let to;
  if (key === 'ArrowUp') to = 0;
  else if (key === 'ArrowDown') to = value.length;
  else if (!extend && start !== end) to = key === 'ArrowLeft' ? start : end;
  else if (key === 'ArrowLeft') to = moving > 0 ? graphemes().segment(value).containing(moving - 1).index : 0;
  else if (moving < value.length) {
    const segment = graphemes().segment(value).containing(moving);
    to = segment.index + segment.segment.length;
  } else to = moving;
  if (extend) field.setSelectionRange(Math.min(anchor, to), Math.max(anchor, to), to < anchor ? 'backward' : 'forward');
  else field.setSelectionRange(to, to);
}

// What the control does with a key nobody took before it, where the browser's
// own handling would differ from the window's.
function StandardKeyHandling(control, event) {
  if (control !== document.activeElement) {
    // The key moved the focus away: its caret movement still belongs to the
    // field it was typed in, and nothing else of it to the new control.
    event.preventDefault();
    if (isField(control) && isArrow(event.key) && !event.altKey) MoveCaret(control, event.key, event.shiftKey);
    return;
  }
  // The browser would click a button for Enter with a modifier, and go back
  // or forward in its history for Alt with an arrow, leaving the page.
  if ((isButton(control) && event.key === 'Enter') || (event.altKey && isArrow(event.key))) event.preventDefault();
  // Nor does a field take Page Up or Down, where Firefox would move its
  // caret to an end; and Alt+Tab, the desktop's, moves nothing where it
  // reaches the page, where WebKit would move the focus.
  if (isField(control) && (event.key === 'PageUp' || event.key === 'PageDown')) event.preventDefault();
  if (event.key === 'Tab' && event.altKey) event.preventDefault();
}

const isContextMenuKey = (event) =>
  event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey);

// The window's Tab cycle wraps within its controls, so F6, which desktop
// programs use to move between panes and no key of the window uses, leads
// from the window to the study and from the study back to the window's
// active control. Before the window's own keys, which never see it.
document.addEventListener('keydown', (event) => {
  if (event.key !== 'F6' || event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return;
  // A box or the menu keeps the focus until it closes, in every engine.
  if (MessageBox.open || PopupMenu1.matches(':popover-open')) {
    event.preventDefault();
    return;
  }
  const target = event.target;
  const inWindow = Form1.contains(target) || target === document.body || target === document.documentElement;
  if (!inWindow && !InSection(target)) return;
  event.preventDefault();
  event.stopImmediatePropagation();
  if (inWindow) FocusStudy();
  else if (activeControl) activeControl.focus();
  else StepFocus(Form1, null, true, TabStep);
}, { capture: true });

// The study takes the focus only from F6: a click in its text leaves the
// focus where it was.
function FocusStudy() {
  const shown = Sections.find((section) => !section.hidden) ?? Etude;
  shown.tabIndex = -1;
  shown.focus();
}
for (const section of Sections) section.addEventListener('blur', () => section.removeAttribute('tabindex'));

document.addEventListener('keydown', (event) => {
  if (event.isComposing || MessageBox.open || PopupMenu1.matches(':popover-open')) return;
  const target = event.target;
  const control = Form1.contains(target) && target !== Form1 ? target : null;
  if (!control && target !== document.body && target !== document.documentElement) return;
  if (isContextMenuKey(event)) {
    event.preventDefault();
    ShowContextMenuAtWindowCorner();
    return;
  }
  if (DialogKey(control, event)) {
    event.preventDefault();
    return;
  }
  const key = vk[event.key] ?? 0;
  if (control === null) {
    // The page itself has the focus: its own key-down binding.
    if (key !== 0) {
      EditxKeyDown(Form1, key, event);
      event.preventDefault();
    }
    return;
  }
  if (key !== 0 && (control === Coeff_a || control === Coeff_b || control === Coeff_c)) {
    EditxKeyDown(control, key, event);
  }
  StandardKeyHandling(control, event);
}, { capture: true });

// ---- Mouse -----------------------------------------------------------------

document.addEventListener('mousedown', (event) => {
  const target = event.target;
  // The study beside the window is a page's text: the browser's own mouse.
  if (MessageBox.contains(target) || PopupMenu1.contains(target) || InSection(target)) return;
  const control = target.closest?.('input, button');
  const ours = control && Form1.contains(control);
  if (ours && event.button === 0) {
    // The left button focuses a button too, in every browser.
    pressedControl = control;
    if (isButton(control)) control.focus();
    return;
  }
  if (ours && event.button === 1) return;  // the browser's own paste and scrolling
  // Labels, the background and a right-click on a button leave the focus
  // where it is; a right-click on a field enters it.
  event.preventDefault();
  if (ours && event.button === 2 && isField(control) && control !== document.activeElement) control.focus();
}, { capture: true });

document.addEventListener('pointercancel', () => { pressedControl = null; });
document.addEventListener('click', (event) => {
  pressedControl = null;
  // A label of the window does not hand its field the focus.
  if (event.target.closest?.('label') && !InSection(event.target)) event.preventDefault();
}, { capture: true });

// ---- Context menu ----------------------------------------------------------

function ShowContextMenu(x, y) {
  if (PopupMenu1.matches(':popover-open')) PopupMenu1.hidePopover();
  PopupMenu1.showPopover();
  // Top-left corner at the point, moved back in where the page would cut it.
  const { width, height } = PopupMenu1.getBoundingClientRect();
  PopupMenu1.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
  PopupMenu1.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
  proposde1.focus();
}

function ShowContextMenuAtWindowCorner() {
  const corner = Form1.getBoundingClientRect();
  ShowContextMenu(corner.left, corner.top);
}

document.addEventListener('contextmenu', (event) => {
  if (InSection(event.target)) return;
  event.preventDefault();
  if (MessageBox.open || PopupMenu1.contains(event.target)) return;
  // Chromium marks a menu asked for from the keyboard with button -1.
  if (event.button === -1) ShowContextMenuAtWindowCorner();
  else ShowContextMenu(event.clientX, event.clientY);
});

function ChooseAbout() {
  PopupMenu1.hidePopover();
  proposde1Click(proposde1);
}

proposde1.addEventListener('click', ChooseAbout);
PopupMenu1.addEventListener('keydown', (event) => {
  if (event.key === 'Enter' || event.key === ' ') {
    event.preventDefault();
    ChooseAbout();
  } else if (event.key !== 'Escape') {
    event.preventDefault();  // one item: nowhere else to go
  }
});
// Before the menu is gone, so that the next key already finds the focus back.
PopupMenu1.addEventListener('beforetoggle', (event) => {
  if (event.newState !== 'closed') return;
  const focused = document.activeElement;
  if (activeControl && (focused === document.body || PopupMenu1.contains(focused))) activeControl.focus();
});

// ---- Touch ---------------------------------------------------------------

// The key row: the minus sign, the page's decimal mark and the exponent's E,
// which a phone's decimal keypad may lack. The document's mousedown handler
// keeps the focus in the field when a key is pressed.
const KeyRow = byId('KeyRow');
const markKey = KeyRow.querySelector('[data-key="mark"]');
const isCoefficient = (control) => control === Coeff_a || control === Coeff_b || control === Coeff_c;

// The mark a solve reads: the module's rule on the browser's mark, or that
// mark as it is until the module has loaded.
const TypedMark = () => (solver ? solver.MarkRead(DecimalMark()) : DecimalMark());

// At the caret, in place of the selection, as the keyboard types: the field's
// own undo and input events follow.
function TypeKey(key) {
  const field = isCoefficient(document.activeElement) ? document.activeElement : null;
  if (!field) return;
  const text = key === 'mark' ? TypedMark() : key;
  if (!document.execCommand('insertText', false, text)) {
    field.setRangeText(text, field.selectionStart, field.selectionEnd, 'end');
    field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: text }));
  }
}

KeyRow.addEventListener('click', (event) => {
  const key = event.target.closest('button')?.dataset.key;
  if (key) TypeKey(key);
});

// The row is for typing: it waits for a touch or a key in a coefficient field
// since the run started, so that a page opened on a link, its focus in Coeff_a
// from the start, leaves the study below it uncovered for reading.
const StartTyping = (event) => {
  if (isCoefficient(event.target)) document.body.classList.add('typing');
};
for (const type of ['pointerdown', 'keydown', 'input']) Form1.addEventListener(type, StartTyping, { capture: true });
const StopTyping = () => document.body.classList.remove('typing');
Form1.addEventListener('focusin', (event) => {
  if (isCoefficient(event.target) && matchMedia('(pointer: coarse)').matches) markKey.textContent = TypedMark();
});

// A long press opens the context menu, as the right button does, when the
// finger lifts: Chromium sends no context-menu event for one on every device,
// Safari none at all, and the lift would close a menu opened before it.
const LongPressTime = 500;  // milliseconds, Android's own
const LongPressSlop = 10;   // CSS pixels the finger may move meanwhile
let longPress = null;

function EndLongPress() {
  if (longPress) clearTimeout(longPress.timer);
  longPress = null;
}

document.addEventListener('pointerdown', (event) => {
  EndLongPress();
  const target = event.target;
  if (event.pointerType !== 'touch' || MessageBox.open || PopupMenu1.contains(target)) return;
  // The study and its exercise field are a page's: the browser's own menu,
  // which pastes into the field.
  if (Etude.contains(target)) return;
  longPress = {
    x: event.clientX,
    y: event.clientY,
    timer: setTimeout(() => {
      longPress.timer = null;
      // As a right-click does, a long press on a field enters it.
      const control = target.closest?.('input');
      if (control && Form1.contains(control) && control !== document.activeElement) control.focus();
    }, LongPressTime),
  };
}, { capture: true });
document.addEventListener('pointermove', (event) => {
  if (longPress?.timer && Math.hypot(event.clientX - longPress.x, event.clientY - longPress.y) > LongPressSlop) {
    EndLongPress();
  }
}, { capture: true });
document.addEventListener('pointercancel', EndLongPress, { capture: true });
// After the pointer's own end: the lift is no tap, so no click follows.
document.addEventListener('touchend', (event) => {
  if (longPress && !longPress.timer) {
    event.preventDefault();
    ShowContextMenu(longPress.x, longPress.y);
  }
  EndLongPress();
}, { capture: true, passive: false });

// Where the keyboard covers the page instead of shrinking it, the row sits on
// the visible part's bottom edge.
if (window.visualViewport) {
  const FollowKeyboard = () => {
    const covered = Math.max(0, innerHeight - visualViewport.height - visualViewport.offsetTop);
    document.documentElement.style.setProperty('--keyboard-inset', `${covered}px`);
  };
  visualViewport.addEventListener('resize', FollowKeyboard);
  visualViewport.addEventListener('scroll', FollowKeyboard);
}

// ---- Start-up ----------------------------------------------------------------

addEventListener('languagechange', () => ReadDecimalMark());
FormCreate(Form1);
// A link ?a=…&b=…&c=… opens the page with those texts typed and solved; a
// coefficient it leaves out keeps its text from the reset. A link
// ?exercice=… opens it with that exercise typed and answered instead.
const linked = new URLSearchParams(location.search);
const linkedExercise = linked.get('exercice');
const linkedTexts = linkedExercise !== null ? [null, null, null] : ['a', 'b', 'c'].map((name) => linked.get(name));
[Coeff_a, Coeff_b, Coeff_c].forEach((field, i) => {
  if (linkedTexts[i] !== null) field.value = linkedTexts[i];
});
StepFocus(Form1, null, true, TabStep);
// In practice mode the exercise waits for « Voir la correction ».
if (linkedExercise !== null && linked.get('mode') === 'entrainement') {
  ExerciceTexte.value = linkedExercise;
} else if (linkedExercise !== null) {
  ExerciceTexte.value = linkedExercise;
  AnswerExercise(linkedExercise);
} else if (linkedTexts.some((text) => text !== null)) {
  ResolutionClick(Resolution);
}

if ('serviceWorker' in navigator) {
  // Keeps the page's files, so that it also opens without a network.
  navigator.serviceWorker.register(new URL('sw.js', import.meta.url)).catch(() => {});
}
