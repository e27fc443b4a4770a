// What the window system, not the program, decides, on every window system
// the tests run on.
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

// On Wayland the compositor alone places windows and activates them: a
// program can do neither, and Weston's headless compositor, which the tests
// run under there, has a single output and no keyboard to give any window.
inline bool TheCompositorPlacesAndActivates() {
  return QGuiApplication::platformName() == QLatin1String("wayland");
}

// As QTest::qWaitForWindowActive; where the compositor activates windows,
// the test activates the window once exposed, as a compositor does once the
// user has chosen it.
inline bool WaitForWindowActive(QWidget* window, int timeout = 5000) {
  if (!TheCompositorPlacesAndActivates()) return QTest::qWaitForWindowActive(window, timeout);
  if (!QTest::qWaitForWindowExposed(window, timeout)) return false;
  QApplication::setActiveWindow(window);
  return QTest::qWaitFor([window] { return window->isActiveWindow(); }, timeout);
}
