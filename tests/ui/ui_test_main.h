// The tests run inside our own application object, as the program does, so
// that errors take the program's path to their boxes.
#pragma once

#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "solver/arithmetic.h"
#include "tests/ui/window_system.h"
#include "ui/application.h"

// Qt's Wayland client (6.4) can deadlock while it disconnects: its event
// thread waits in wl_display_read_events for a reader that never reads, and
// the application's destructor waits for that thread. The verdicts are out
// by then, so there the run ends without taking the connection down; the
// other window systems still check the whole shut-down.
inline int EndTheRun(std::optional<solveur::Application>& application, int exitCode) {
  if (TheCompositorPlacesAndActivates()) {
    std::fflush(nullptr);
    std::_Exit(exitCode);
  }
  application.reset();
  return exitCode;
}

#define SOLVEUR_UI_TEST_MAIN(TestClass)              \
  int main(int argc, char** argv) {                  \
    solveur::fpu::LoadStartupEnvironment();          \
    std::optional<solveur::Application> application; \
    application.emplace(argc, argv);                 \
    int exitCode = 0;                                \
    {                                                \
      TestClass test;                                \
      exitCode = QTest::qExec(&test, argc, argv);    \
    }                                                \
    return EndTheRun(application, exitCode);         \
  }
