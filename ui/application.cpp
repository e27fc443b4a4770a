#include "ui/application.h"

#include <cstdio>

#include "ui/application_title.h"
#include "ui/fonts.h"
#include "ui/icon.h"
#include "ui/report_error.h"
#include "ui/system_decimal_mark.h"

namespace solveur {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  FixApplicationTitle(applicationFilePath());
  // Ties the running window to its desktop entry and icon.
  setDesktopFileName(QStringLiteral(SOLVEUR_APP_ID));
  setWindowIcon(SolveurIcon());
  SubstituteDesignedFonts();
}

bool Application::notify(QObject* receiver, QEvent* event) {
  ++depth_;
  bool handled = false;
  try {
    handled = QApplication::notify(receiver, event);
  } catch (...) {
    // Only what Qt let through itself: our handlers stop theirs in RunHandler.
    KeepEscapedError(std::current_exception());
  }
  ReportErrorsOfThisDepth();
  --depth_;
  return handled;
}

bool Application::event(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) RunHandler(ReadSystemDecimalMark);
  return QApplication::event(event);
}

void Application::KeepEscapedError(std::exception_ptr error) noexcept {
  auto* application = qobject_cast<Application*>(QCoreApplication::instance());
  if (application == nullptr || application->depth_ == 0) {
    Report(error);
    return;
  }
  try {
    application->kept_.push_back({error, application->depth_});
  } catch (...) {
    Report(error);  // no room to keep it: report it where it stands
  }
}

void Application::Report(std::exception_ptr error) noexcept {
  try {
    ReportError(error);
  } catch (...) {
    std::fputs("Erreur : le message d'erreur n'a pas pu être affiché.\n", stderr);
  }
}

void Application::ReportErrorsOfThisDepth() noexcept {
  // Deeper events have reported theirs already, so ours are at the end; a box
  // runs events of its own, which add and report theirs after ours.
  std::size_t first = kept_.size();
  while (first > 0 && kept_[first - 1].depth >= depth_) --first;
  while (kept_.size() > first) {
    const std::exception_ptr error = std::move(kept_[first].error);
    kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(first));
    Report(error);
  }
}

}  // namespace solveur
