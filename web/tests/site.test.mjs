// The built site as a server sends it: the compressed copies to a browser
// that accepts them, the minified module, the page's own policy, which lets
// nothing else run, and the icon a phone puts on its home screen.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { request } from 'node:http';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { after, before, describe, test } from 'node:test';
import { fieldTexts, onlyIn, root, site, startSession } from './browser.mjs';

let session;
before(async () => { session = await startSession(); });
after(() => session?.close());

// One request as a browser sends it, the body as it came over the wire.
function get(url, acceptEncoding) {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding };
    request(url, { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject).end();
  });
}
const decoded = { br: brotliDecompressSync, gzip: gunzipSync, identity: (body) => body };

// What the server sends is the same whatever the browser: read once, in Chromium.
describe('compressed copies', onlyIn(['chromium'], 'no browser reads these'), () => {
  const cases = [
    // Accept-Encoding, the coding sent
    [undefined, 'identity'],
    ['gzip, deflate, br, zstd', 'br'],
    ['gzip', 'gzip'],
    ['br;q=0, gzip;q=0.5', 'gzip'],
    ['*', 'br'],
    ['*;q=0, gzip', 'gzip'],
    ['gzip;q=0, br;q=0', 'identity'],
    ['deflate, GZIP;Q=1', 'gzip'],
    ['br;q=x', 'identity'],
  ];
  for (const file of ['', 'solveur.js', 'solveur.wasm']) {
    for (const [accept, coding] of cases) {
      test(`/${file} for ${accept ?? 'no Accept-Encoding'}: ${coding}`, async () => {
        const original = readFileSync(path.join(site, file || 'index.html'));
        const { headers, body } = await get(session.url + file, accept);
        assert.equal(headers['content-encoding'], coding === 'identity' ? undefined : coding);
        assert.equal(headers['vary'], 'Accept-Encoding');
        assert.equal(Number(headers['content-length']), body.length);
        assert.ok(decoded[coding](body).equals(original), 'the same bytes once decoded');
        assert.match(headers['content-type'], file.endsWith('.wasm') ? /^application\/wasm$/ : /^text\/(html|javascript)/);
      });
    }
  }

  test('the fonts are WOFF2, compressed already, and sent as they are', async () => {
    for (const face of ['regular', 'bold', 'bold-italic']) {
      const { headers, body } = await get(`${session.url}fonts/solveur-sans-${face}.woff2`, 'br, gzip');
      assert.equal(body.subarray(0, 4).toString('latin1'), 'wOF2', face);
      assert.equal(headers['content-encoding'], undefined);
      assert.equal(headers['content-type'], 'font/woff2');
    }
  });
});

test('the scripts are minified, their exports kept', async () => {
  const page = await session.open();
  for (const file of ['solveur.js', 'solver_bridge.js']) {
    const source = readFileSync(path.join(root, 'web', file), 'utf8');
    const built = readFileSync(path.join(site, file), 'utf8');
    assert.ok(built.length < 0.7 * source.length, `${file}: ${built.length} bytes of ${source.length}`);
    assert.doesNotMatch(built, /^\s*\/\//m, `${file}: no comments`);
    const declared = [...source.matchAll(/^export (?:async )?(?:function|const|let|class) (\w+)/gm)].map((m) => m[1]);
    const exported = await page.evaluate(async (file) => Object.keys(await import(`./${file}`)), file);
    assert.deepEqual(exported.sort(), declared.sort(), file);
  }
  await page.close();
});

test("the page's policy: its own files, the inlined style by its hash, and nothing refused in use",
     onlyIn(['chromium'], 'a script set to run before the page is set through Playwright alone'), async () => {
  const page = await session.open();
  const { policy, styles } = await page.evaluate(() => ({
    policy: document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
    styles: [...document.querySelectorAll('style')].map((style) => style.textContent),
  }));
  const directives = Object.fromEntries(policy.split(';').map((item) => item.trim().split(/\s+/)).map(([name, ...values]) => [name, values]));
  assert.deepEqual(directives['default-src'], ["'none'"]);
  assert.deepEqual(directives['script-src'], ["'self'", "'wasm-unsafe-eval'"]);
  assert.deepEqual(directives['style-src'],
                   styles.map((css) => `'sha256-${createHash('sha256').update(css).digest('base64')}'`));

  // A page that records what the policy refuses, used as a person would.
  const context = await session.native.newContext({ locale: 'fr-FR', viewport: { width: 390, height: 844 },
                                                     isMobile: true, hasTouch: true });
  await context.addInitScript(() => {
    window.refused = [];
    document.addEventListener('securitypolicyviolation', (event) => window.refused.push(event.violatedDirective));
  });
  const used = await context.newPage();
  const errors = [];
  used.on('pageerror', (error) => errors.push(error));
  await used.goto(session.url);
  await used.evaluate(async () => (await import('./solveur.js')).ready);
  await used.tap('#Coeff_b');
  await used.keyboard.press('Backspace');
  await used.tap('#KeyRow [data-key="-"]');
  await used.keyboard.type('3');
  await used.tap('#Resolution');
  await used.tap('#Label3', { position: { x: 5, y: 5 } });
  assert.deepEqual((await fieldTexts(used)).slice(1, 4), ['-3', '0', '9']);
  assert.deepEqual(await used.evaluate(() => window.refused), []);
  assert.deepEqual(errors, []);
  await Promise.all([page.close(), context.close()]);
});

test('the home-screen icon: maskable, its picture inside the safe circle', async () => {
  const page = await session.open();
  const manifest = await (await fetch(`${session.url}manifest.webmanifest`)).json();
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.theme_color, await page.evaluate(() => document.querySelector('meta[name=theme-color]').content));
  const maskable = manifest.icons.find((icon) => icon.purpose === 'maskable');
  assert.equal(maskable?.sizes, '512x512');
  // Every pixel off the background lies within 40 % of the width from the centre.
  const outside = await page.evaluate(async (src) => {
    const image = await createImageBitmap(await (await fetch(src)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(0, 0, image.width, image.height);
    const [r, g, b] = data;
    let count = 0;
    for (let y = 0; y < image.height; ++y) {
      for (let x = 0; x < image.width; ++x) {
        const at = 4 * (y * image.width + x);
        const picture = data[at] !== r || data[at + 1] !== g || data[at + 2] !== b;
        if (picture && Math.hypot(x + 0.5 - image.width / 2, y + 0.5 - image.height / 2) > 0.4 * image.width) ++count;
      }
    }
    return count;
  }, maskable.src);
  assert.equal(outside, 0);
  await page.close();
});
