// The texts that the page's build takes from the compiled solver, so that the
// page shows them from its first paint as the window does: printed as JSON.
//   node web/module_texts.mjs build-wasm/solveur.wasm
import { readFileSync } from 'node:fs';
import { LoadSolver } from './solver_bridge.js';

const solver = await LoadSolver(readFileSync(process.argv[2]));
process.stdout.write(JSON.stringify({ resultLabels: solver.ResultLabels() }));
