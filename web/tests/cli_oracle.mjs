// solveur-cli, the native build of the same solver, as the page's oracle.
// SOLVEUR_CLI names a built one; otherwise it is built into build-web-test/.
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { root } from './browser.mjs';

function run(command, args) {
  const done = spawnSync(command, args, { cwd: root, stdio: 'inherit' });
  if (done.status !== 0) throw new Error(`${command} ${args.join(' ')} failed`);
}

let tool = null;
function cli() {
  if (tool) return tool;
  if (process.env.SOLVEUR_CLI) {
    tool = path.resolve(root, process.env.SOLVEUR_CLI);
  } else {
    const dir = path.join(root, 'build-web-test');
    tool = path.join(dir, 'app/solveur-cli/solveur-cli');
    if (!existsSync(tool)) {
      run('cmake', ['-S', '.', '-B', dir, '-DCMAKE_BUILD_TYPE=RelWithDebInfo']);
      run('cmake', ['--build', dir, '--target', 'solveur-cli', '-j', '4']);
    }
  }
  if (!existsSync(tool)) throw new Error(`no solveur-cli at ${tool}`);
  return tool;
}

// Solves [a, b, c] triples one after the other, the result fields carried
// from each to the next as in the window; for each, the four result texts,
// the error kind's name ("" when solved) and the error box's text.
export function cliSolve(triples, mark) {
  const input = triples.map((triple) => triple.join('\t')).join('\n') + '\n';
  const done = spawnSync(cli(), ['--decimal-mark', mark], { input, maxBuffer: 1 << 30, encoding: 'utf8' });
  if (done.status !== 0) throw new Error(`solveur-cli failed: ${done.stderr}`);
  const lines = done.stdout.split('\n');
  lines.pop();
  if (lines.length !== triples.length) throw new Error(`solveur-cli gave ${lines.length} lines for ${triples.length}`);
  return lines.map((line) => {
    const columns = line.split('\t');
    const error = columns[4];
    const colon = error.indexOf(': ');
    return {
      results: columns.slice(0, 4),
      kind: colon < 0 ? '' : error.slice(0, colon),
      box: colon < 0 ? '' : error.slice(colon + 2),
    };
  });
}

// The exact study of each [a, b, c] triple as solveur-cli --study --json
// gives it: one object each, or {error: {kind, message}}.
export function cliStudy(triples, mark) {
  const input = triples.map((triple) => triple.join('\t')).join('\n') + '\n';
  const done = spawnSync(cli(), ['--decimal-mark', mark, '--study', '--json'],
                         { input, maxBuffer: 1 << 30, encoding: 'utf8' });
  const lines = done.stdout.split('\n');
  lines.pop();
  if (lines.length !== triples.length) throw new Error(`solveur-cli gave ${lines.length} studies for ${triples.length}: ${done.stderr}`);
  return lines.map((line) => JSON.parse(line));
}

// solveur-cli --study --latex-fragment's LaTeX for one triple of texts.
export function cliLatexFragment([a, b, c], mark) {
  const done = spawnSync(cli(), ['--decimal-mark', mark, '--study', '--latex-fragment', '--', a, b, c],
                         { maxBuffer: 1 << 30, encoding: 'utf8' });
  if (done.status !== 0) throw new Error(`solveur-cli --latex-fragment failed: ${done.stderr}`);
  return done.stdout;
}

// The tool itself, for a test that runs it with options of its own.
export const cliPath = () => cli();
