// Keys as the tests name them, "Shift+Tab" or "a", split into the modifiers
// held and the key pressed.
const modifierNames = ['Shift', 'Control', 'Alt', 'Meta'];

export function parseChord(chord) {
  // "+" alone, or as the last part of "Shift++", is the key itself.
  const parts = chord.length > 1 ? chord.split(/\+(?!$)/) : [chord];
  const key = parts.pop();
  for (const modifier of parts) {
    if (!modifierNames.includes(modifier)) throw new Error(`no such modifier '${modifier}' in '${chord}'`);
  }
  if (key === '') throw new Error(`no key in '${chord}'`);
  return { modifiers: parts, key };
}

// The key values of W3C WebDriver's keyboard for the named keys.
const webDriverKeys = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE006', NumpadEnter: '\uE007', Shift: '\uE008', Control: '\uE009',
  Alt: '\uE00A', Escape: '\uE00C', Space: ' ', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Insert: '\uE016', Delete: '\uE017',
  Meta: '\uE03D', F6: '\uE036', F10: '\uE03A',
};

export function webDriverKey(name) {
  if (webDriverKeys[name]) return webDriverKeys[name];
  if ([...name].length === 1) return name;
  throw new Error(`WebDriver has no key '${name}'`);
}
