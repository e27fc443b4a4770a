// The application object: Qt's, with the catch-all around every event.
#pragma once

#include <QApplication>
#include <exception>
#include <utility>
#include <vector>

namespace solveur {

// Hands the decimal mark of the user's locale to the solver: at start-up,
// before the window exists, and again whenever Qt reports a locale change.
// Texts already in the fields stay as they are. On Windows the change is the
// system's settings-change broadcast, or a re-created task bar.
void ReadSystemDecimalMark();

// The face that the form's controls are given: the designed "MS Sans Serif",
// which the application draws in Liberation Sans. Windows has a face of that
// name, a bitmap font in a few sizes that a substitute never replaces: there
// it is Liberation Sans itself, shipped with the program, so that the window
// looks the same everywhere.
QString DesignedFace();

class Application final : public QApplication {
  Q_OBJECT

 public:
  // Fixes ApplicationTitle(), the icon and the fonts that the form names.
  Application(int& argc, char** argv);

  // Every event, including those that the message loop dispatches, is handled
  // in here; an error that escaped its handling is reported once that
  // handling is over, with ReportError, and the program goes on.
  bool notify(QObject* receiver, QEvent* event) override;

  // Runs one of our handlers where Qt calls it (a slot, an event override).
  // An error must not unwind through Qt's own frames, so it stops here and is
  // reported when the event being handled is over, or at once outside any.
  template <class Handler>
  static void RunHandler(Handler&& handler) noexcept {
    try {
      std::forward<Handler>(handler)();
    } catch (...) {
      KeepEscapedError(std::current_exception());
    }
  }

 protected:
  bool event(QEvent* event) override;

 private:
  struct KeptError {
    std::exception_ptr error;
    int depth;  // of the event whose handling it escaped
  };

  static void KeepEscapedError(std::exception_ptr error) noexcept;
  static void Report(std::exception_ptr error) noexcept;
  void ReportErrorsOfThisDepth() noexcept;

  std::vector<KeptError> kept_;
  int depth_ = 0;  // events being handled, one inside the other
};

}  // namespace solveur
