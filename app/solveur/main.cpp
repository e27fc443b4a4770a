// The window program: start-up, the message loop, shut-down.
#include <exception>
#include <optional>

#include "solver/arithmetic.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/report_fatal_error.h"
#if defined(SOLVEUR_FIRST_PAINT_PROBE)
#include "bench/startup/first_paint_probe.h"
#endif

int main(int argc, char* argv[]) {
  // The arithmetic's environment comes before anything that could compute.
  solveur::fpu::LoadStartupEnvironment();
  solveur::ReportQtFatalMessages();
  // Outside the try, so that a box can still be shown for an error that
  // escapes the window's creation or destruction.
  std::optional<solveur::Application> application;
  try {
    solveur::ReadSystemDecimalMark();
    application.emplace(argc, argv);
    int exitCode = 0;
    {
      solveur::TForm1 Form1;
#if defined(SOLVEUR_FIRST_PAINT_PROBE)
      solveur::WatchFirstPaint(Form1);
#endif
      Form1.show();
      exitCode = application->exec();
    }
    application.reset();
    return exitCode;
  } catch (...) {
    return solveur::ReportFatalError(std::current_exception());
  }
}
