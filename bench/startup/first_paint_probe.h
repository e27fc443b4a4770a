// A probe for the start-up benchmark and the program's tests, linked into their
// builds of the window only: the program that ships has none.
#pragma once

class QWidget;

namespace solveur {

// Only when the environment variable SOLVEUR_STARTUP_PROBE is set: once
// `window` has been painted for the first time, prints "first-paint <ns>" on
// standard output, <ns> read from the monotonic clock, and closes the window
// as its close box would. Otherwise does nothing.
void WatchFirstPaint(QWidget& window);

}  // namespace solveur
