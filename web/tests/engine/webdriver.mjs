// A W3C WebDriver client, the few commands the tests use, over HTTP: the
// npm clients fetch drivers and browsers of their own, which the tests must
// never do.
export class WebDriverSession {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  static async create(base, capabilities) {
    const { sessionId } = await command(base, 'POST', '/session', {
      capabilities: { alwaysMatch: { ...capabilities, timeouts: { script: commandTimeout - 10000 } } },
    });
    return new WebDriverSession(base, sessionId);
  }

  send(method, path, body) {
    return command(this.base, method, `/session/${this.id}${path}`, body);
  }

  navigate(url) { return this.send('POST', '/url', { url }); }
  setWindowRect(rect) { return this.send('POST', '/window/rect', rect); }
  screenshot() { return this.send('GET', '/screenshot').then((data) => Buffer.from(data, 'base64')); }
  perform(actions) { return this.send('POST', '/actions', { actions }); }
  delete() { return this.send('DELETE', ''); }

  // The script runs as a function's body; it gets `args` and, last, the
  // callback that gives its result.
  executeAsync(script, args) { return this.send('POST', '/execute/async', { script, args }); }
}

// The longest script of a test (thousands of solves, on a busy machine)
// takes well under this; WebDriver's own limit for a script is set to it.
export const commandTimeout = 180000;

export async function command(base, method, path, body) {
  const response = await fetch(base + path, {
    // A browser that never answers fails the test rather than hanging it.
    signal: AbortSignal.timeout(commandTimeout),
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await response.text();
  let reply;
  try {
    reply = JSON.parse(text);
  } catch {
    throw new Error(`WebDriver ${method} ${path}: HTTP ${response.status}, not JSON: ${text.slice(0, 200)}`);
  }
  if (!response.ok || reply.value?.error) {
    const { error, message } = reply.value ?? {};
    throw new Error(`WebDriver ${method} ${path}: ${error ?? response.status}: ${message ?? text.slice(0, 200)}`);
  }
  return reply.value;
}
