#include "ui/app_message_box.h"

#include <QApplication>
#include <QPointer>

#include "ui/window_colours.h"

namespace solveur {

QString ShownText(const QString& text) {
  if (static_cast<std::size_t>(text.size()) <= kLongestShownText) return text;
  const std::u16string shown = solveur::ShownText(std::u16string_view(
      reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
  return QString::fromUtf16(shown.data(), static_cast<qsizetype>(shown.size()));
}

QMessageBox::StandardButton AppMessageBox(const QString& text, const QString& caption,
                                          QMessageBox::Icon icon) {
  const QPointer<QWidget> active = QApplication::activeWindow();
  // Owned by the active window, the box is centred over it, so on its monitor.
  QMessageBox box(icon, caption, ShownText(text), QMessageBox::Ok, active);
  // Messages quote what the user typed; none of it is markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  // The application's box, in the window's colours rather than the theme's.
  box.setPalette(WindowColours());
  const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
  // A window that becomes active gives the focus back to the control that had
  // it, without touching a field's selection.
  if (active) active->activateWindow();
  return answer;
}

}  // namespace solveur
