// The web page's load to first paint in Debian's headless chromium, against a
// blank page that loads the same fonts, alternating in one run; then how long
// until the solver can solve, the exact study's time in the page, and the
// sizes of the .wasm and of the whole site, as they are and as the server
// sends them compressed.
//
//     scripts/web build && (cd web && npm ci)
//     node bench/web/web_bench.mjs [--runs N]
//
// Every load is in a fresh browser context: nothing cached, no service worker.
// Times run from the navigation's start; medians after warm-up.
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';

const { values: options } = parseArgs({ options: { runs: { type: 'string', default: '31' }, 'warm-up': { type: 'string', default: '3' } } });
const runs = Number(options.runs);
const warmUp = Number(options['warm-up']);

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const built = path.join(root, 'build-web');

// The site and the blank page side by side, served alike.
const served = mkdtempSync(path.join(os.tmpdir(), 'solveur-web-bench-'));
cpSync(built, served, { recursive: true });
const css = readFileSync(path.join(root, 'web/solveur.css'), 'utf8');
const faces = css.match(/@font-face\s*{[^}]*}/g).join('\n');
const preloads = [...css.matchAll(/url\("([^"]+\.woff2)"\)/g)]
  .map(([, url]) => `<link rel="preload" href="${url}" as="font" type="font/woff2" crossorigin>`).join('\n');
writeFileSync(path.join(served, 'blank.html'), `<!doctype html>
<html lang="fr"><head><meta charset="utf-8"><title>blank</title>
${preloads}
<style>${faces}
body { margin: 0; font: 19px "Solveur Sans", sans-serif; }</style></head>
<body><b>Résolution</b> <i><b>Résultats :</b></i> Racine 1 :</body></html>
`);
process.env.SOLVEUR_WEB_SITE = served;
const { chromiumPath, serveSite } = await import('../../web/tests/browser.mjs');
const { start } = await import('../../web/tests/engine/chromium.mjs');

const [chromium, server] = await Promise.all([start({ executablePath: chromiumPath() }), serveSite()]);
const browser = chromium.native;

// One cold load: first contentful paint, and for the page also the moment its
// solver is ready, both from the navigation's start (ms).
async function load(url, solver) {
  const context = await browser.newContext({ serviceWorkers: 'block', viewport: { width: 800, height: 400 } });
  const page = await context.newPage();
  await page.goto(url);
  const times = await page.evaluate(async (solver) => {
    const paint = await new Promise((resolve) => {
      new PerformanceObserver((list, observer) => {
        const entry = list.getEntries().find((e) => e.name === 'first-contentful-paint');
        if (entry) { observer.disconnect(); resolve(entry.startTime); }
      }).observe({ type: 'paint', buffered: true });
    });
    let ready = null;
    if (solver) {
      await (await import('./solveur.js')).ready;
      ready = performance.now();
    }
    return { paint, ready };
  }, solver);
  await context.close();
  return times;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const samples = { page: [], blank: [], ready: [] };
for (let i = 0; i < warmUp + runs; i++) {
  // Alternating which goes first, so that neither always follows the other.
  const order = i % 2 ? ['blank', 'page'] : ['page', 'blank'];
  for (const which of order) {
    const { paint, ready } = await load(server.url + (which === 'page' ? '' : 'blank.html'), which === 'page');
    if (i < warmUp) continue;
    samples[which].push(paint);
    if (ready !== null) samples.ready.push(ready);
  }
}
// The exact study in the page's module: a typical equation, the longest
// fraction the window accepts (4932 digits: one more leaves the extended
// range) and a coefficient in a mebibyte of blanks, which the window accepts
// too. Median of repeated calls, in one page (ms).
const studies = [
  ['typical, 1 6 -13', ['1', '6', '-13']],
  ['a 4932-digit fraction', [`0,${'7'.repeat(4932)}`, '1', '-1']],
  ['1 amid a mebibyte of blanks', [`${' '.repeat(1 << 19)}1${' '.repeat(1 << 19)}`, '-3', '2']],
];
const studyPage = await (await browser.newContext({ serviceWorkers: 'block' })).newPage();
await studyPage.goto(server.url);
const studyTimes = await studyPage.evaluate(async ({ studies, runs }) => {
  const { LoadSolver } = await import('./solver_bridge.js');
  const solver = await LoadSolver(new URL('solveur.wasm', location.href));
  return studies.map(([, [a, b, c]]) => {
    const times = [];
    for (let i = 0; i < runs + 3; i++) {
      const start = performance.now();
      solver.Study(a, b, c, ',');
      if (i >= 3) times.push(performance.now() - start);
    }
    return times.sort((x, y) => x - y)[times.length >> 1];
  });
}, { studies, runs });
await browser.close();
server.stop();
rmSync(served, { recursive: true, force: true });

// The build's compressed copies sit beside the files: counted as what is sent.
const files = (dir) => readdirSync(dir).flatMap((name) => {
  const file = path.join(dir, name);
  if (statSync(file).isDirectory()) return files(file);
  return /\.(gz|br)$/.test(name) ? [] : [file];
});
const sent = (file, suffix) => statSync(existsSync(file + suffix) ? file + suffix : file).size;
const gzipped = (file) => gzipSync(readFileSync(file), { level: 9 }).length;
const site = files(built);
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

const page = median(samples.page), blank = median(samples.blank);
console.log(`${runs} cold loads each, alternating, medians (ms from the navigation's start)`);
console.log(`first contentful paint: page ${page.toFixed(1)}, blank page with the same fonts ${blank.toFixed(1)}, ratio ${(page / blank).toFixed(2)}`);
console.log(`solver ready in the page: ${median(samples.ready).toFixed(1)}`);
console.log(`solveur.wasm: ${kib(statSync(path.join(built, 'solveur.wasm')).size)}, gzipped ${kib(gzipped(path.join(built, 'solveur.wasm')))}`);
const total = (size) => kib(site.reduce((sum, f) => sum + size(f), 0));
console.log(`whole site (${site.length} files): ${total((f) => statSync(f).size)}, gzipped ${total(gzipped)}, ` +
            `sent with gzip ${total((f) => sent(f, '.gz'))}, with brotli ${total((f) => sent(f, '.br'))}`);
for (const [i, [name]] of studies.entries()) console.log(`study in the page, ${name}: ${studyTimes[i].toFixed(2)} ms`);
