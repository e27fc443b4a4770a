#include "ui/application.h"

#if defined(_WIN32)
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QDir>
#include <QFontDatabase>
#endif

#include <QFont>
#include <QPixmap>
#include <QToolTip>
#include <QWidget>
#include <cstdio>

#include "locale/locale_decimal_mark.h"
#include "solver/decimal_mark.h"
#include "solver/errors.h"
#include "ui/app_message_box.h"
#include "ui/application_title.h"
#include "ui/error_description.h"
#include "ui/window_colours.h"

namespace solveur {
namespace {

const QString kDesignedFace = QStringLiteral("MS Sans Serif");
const QString kSubstituteFace = QStringLiteral("Liberation Sans");

// An XPM picture is C source, built in here: reading it as a file would first
// make Qt look through its image-format plugins, which slows the start-up.
#include "ui/icons/solveur.xpm"

// The form is designed in "MS Sans Serif", which Linux lacks. Fontconfig's
// fallback, DejaVu Sans, is about 15 % wider and cuts the long title off;
// Liberation Sans has close metrics, but Qt only picks it when told to.
//
// The form's fonts also take no glyphs from other fonts (Unit1.cpp sets
// NoFontMerging): Liberation Sans has every character of the window's texts,
// and looking up fallback fonts is a good part of the start-up. A character
// typed into a field that it lacks shows as a box there; the error box, in
// the platform's font, still quotes it as typed.
//
// On Windows the program brings Liberation Sans in its own folder (fonts/).
void SubstituteDesignedFonts() {
#if defined(_WIN32)
  const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  for (const QString& file : fonts.entryList({QStringLiteral("LiberationSans-*.ttf")}, QDir::Files))
    QFontDatabase::addApplicationFont(fonts.filePath(file));
#endif
  QFont::insertSubstitution(kDesignedFace, kSubstituteFace);
}

#if defined(_WIN32)
// The settings-change broadcast and a re-created task bar: the thread's locale
// set back to the user's, and the decimal mark read again. Qt's LocaleChange
// events do it elsewhere.
class SettingsChangeFilter final : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
    if (type != "windows_generic_MSG") return false;
    const UINT id = static_cast<const MSG*>(message)->message;
    if (id == WM_SETTINGCHANGE || id == taskbarCreated_) {
      SetThreadLocale(LOCALE_USER_DEFAULT);
      Application::RunHandler(ReadSystemDecimalMark);
    }
    return false;  // Qt still handles it
  }

 private:
  const UINT taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
};
#endif

// Releases the mouse, then shows the error's message, with its closing full
// stop, in an error box under ApplicationTitle(); shows nothing for EAbort.
// Returns when the box has been closed.
void ReportError(std::exception_ptr error) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  const ErrorDescription description = DescribeError(error);
  if (description.silent) return;
  AppMessageBox(QString::fromStdString(ErrorBoxText(description.message)), ApplicationTitle(),
                QMessageBox::Critical);
}

}  // namespace

void ReadSystemDecimalMark() {
  const std::optional<std::string> mark = LocaleDecimalMark();
  ReadDecimalMark(mark ? std::optional<std::string_view>(*mark) : std::nullopt);
}

QString DesignedFace() {
#if defined(_WIN32)
  if (QFontDatabase::hasFamily(kSubstituteFace)) return kSubstituteFace;
#endif
  return kDesignedFace;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  FixApplicationTitle(applicationFilePath());
  // Ties the running window to its desktop entry and icon.
  setDesktopFileName(QStringLiteral(SOLVEUR_APP_ID));
  // Our own 32 × 32, 16-colour pocket calculator; the windows show it too.
  setWindowIcon(QIcon(QPixmap(solveur_icon)));
  SubstituteDesignedFonts();
  // The hints over the window's controls, in its colours too.
  QToolTip::setPalette(WindowColours());
#if defined(_WIN32)
  static SettingsChangeFilter settingsChange;
  installNativeEventFilter(&settingsChange);
#endif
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
