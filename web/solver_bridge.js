// The solver compiled to WebAssembly as the page, its build and its tests use
// it, and the browser's decimal mark. Importing this file loads nothing and
// touches no page: LoadSolver does the loading, when asked.

// The module reads no clock, file or environment: it imports nothing.
const imports = {};
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The module started, from its address (fetched and compiled as it comes) or
// its bytes. Rejects when it cannot be fetched, compiled or started.
export async function LoadSolver(source) {
  const { instance } = source instanceof URL || typeof source === 'string'
    ? await WebAssembly.instantiateStreaming(fetch(source), imports)
    : await WebAssembly.instantiate(source, imports);
  if (typeof instance.exports._initialize !== 'function') throw new WebAssembly.LinkError('not the solver: no _initialize');
  instance.exports._initialize();
  return new Solver(instance.exports);
}

// The exports as the page calls them. A call that traps throws a
// WebAssembly.RuntimeError; the module is not to be called again after one.
class Solver {
  #exports;

  constructor(exports) {
    this.#exports = exports;
  }

  // Copies `bytes` into the module's input buffer.
  #input(bytes) {
    const at = this.#exports.solveur_input(bytes.length);
    // Taken after the call: a call that grows the memory replaces its buffer.
    new Uint8Array(this.#exports.memory.buffer).set(bytes, at);
  }

  // Copies the texts, as UTF-8, one after the other into the input buffer;
  // gives their sizes.
  #texts(texts) {
    const bytes = texts.map((text) => encoder.encode(text));
    const input = new Uint8Array(bytes.reduce((size, text) => size + text.length, 0));
    bytes.reduce((at, text) => (input.set(text, at), at + text.length), 0);
    this.#input(input);
    return bytes.map((text) => text.length);
  }

  // The (address, size) pairs of a table the module returned.
  #table(address, entries) {
    return new Uint32Array(this.#exports.memory.buffer, address, entries);
  }

  #utf8(address, size) {
    return decoder.decode(new Uint8Array(this.#exports.memory.buffer, address, size));
  }

  // The text of a one-entry table the module returned.
  #string(table) {
    const [address, size] = this.#table(table, 2);
    return this.#utf8(address, size);
  }

  // One solve: the three coefficient texts, the decimal mark and the four
  // texts the result fields show now. Gives the four result texts, which of
  // them the solve wrote (bit k - 1 for Afficheur<k>), the error kind's name
  // ("" when solved) and the error box's text.
  Solve(a, b, c, mark, results) {
    const sizes = this.#texts([a, b, c, mark, ...results]);
    const entries = this.#table(this.#exports.solveur_solve(...sizes), 13);
    const text = (i) => this.#utf8(entries[2 * i], entries[2 * i + 1]);
    return { results: [0, 1, 2, 3].map(text), written: entries[12], kind: text(4), box: text(5) };
  }

  // The exact study of the three coefficient texts read with the mark: the
  // study's JSON object with its section ("mathml", XHTML) and its parabola
  // ("svg", or "") added, or {error: {kind, message}} for a text the window
  // rejects.
  Study(a, b, c, mark) {
    return JSON.parse(this.#string(this.#exports.solveur_study(...this.#texts([a, b, c, mark]))));
  }

  // The exact study of an exercise typed as written, read with the mark: the
  // study's object as Study gives it, with its "exercise", and either
  // "coefficients", the three texts that the window is to be given, or
  // "window_kept", why it cannot be; or {error: {kind: 'exercise', message,
  // column}} for a text that does not read, the column from 1 or null.
  Exercise(text, mark) {
    return JSON.parse(this.#string(this.#exports.solveur_exercise(...this.#texts([text, mark]))));
  }

  // The practice on an exercise text read with the mark: {exercise,
  // questions}, the names of the questions it asks, or {error: {message}}.
  Practice(text, mark) {
    return JSON.parse(this.#string(this.#exports.solveur_practice(...this.#texts([text, mark]))));
  }

  // The verdict on `answer` to `question` ("solutions", "delta", "canonical",
  // "factored" or "vertex") of the exercise, all read with the mark:
  // {verdict, message, column}, or {error: {kind, message}} for an exercise
  // that does not read or has no such question.
  Check(exercise, question, answer, mark) {
    return JSON.parse(this.#string(this.#exports.solveur_check(...this.#texts([exercise, question, answer, mark]))));
  }

  // The worksheet of `count` exercises drawn by `seed` (its decimal digits)
  // of the `kinds` (solveur-cli's names, "signe,inequation"): {seed,
  // statements: [{kind, text, statement, key}], latex}, or {error: {kind,
  // message}}.
  Worksheet(count, seed, kinds, mark) {
    const [seedSize, kindsSize, markSize] = this.#texts([seed, kinds, mark]);
    return JSON.parse(this.#string(this.#exports.solveur_worksheet(count, seedSize, kindsSize, markSize)));
  }

  // What a box shows of `text`: the window's rule, on the string's own UTF-16
  // units, lone surrogates and all.
  ShownText(text) {
    const units = new Uint16Array(text.length);
    for (let i = 0; i < text.length; i++) units[i] = text.charCodeAt(i);
    this.#input(new Uint8Array(units.buffer));
    const [address, count] = this.#table(this.#exports.solveur_shown_text(units.length), 2);
    // A copy: the shown text's place need not be aligned for a Uint16Array.
    const shown = new Uint16Array(this.#exports.memory.buffer.slice(address, address + 2 * count));
    return String.fromCharCode(...shown);
  }

  // The decimal mark that a solve reads for the browser's `mark`.
  MarkRead(mark) {
    const bytes = encoder.encode(mark);
    this.#input(bytes);
    return this.#string(this.#exports.solveur_decimal_mark(bytes.length));
  }

  // The labels beside Afficheur1 to Afficheur4; the verdict's is empty.
  ResultLabels() {
    return [0, 1, 2, 3].map((i) => this.#string(this.#exports.solveur_result_label(i)));
  }
}

// ---- Decimal mark ----------------------------------------------------------

// Read at the first solve rather than at start-up: the browser's first
// number format costs more than the rest of the start-up.
let decimalMark = null;

// The browser's languages give the mark; the module takes it when it is one
// character and "." otherwise, as the window does with the system's setting.
export function ReadDecimalMark(languages = globalThis.navigator?.languages) {
  try {
    const parts = new Intl.NumberFormat(languages).formatToParts(1.5);
    decimalMark = parts.find((part) => part.type === 'decimal')?.value ?? '';
  } catch {
    decimalMark = '';  // a language the browser cannot format numbers for
  }
}
export function DecimalMark() {
  if (decimalMark === null) ReadDecimalMark();
  return decimalMark;
}
