#include "ui/app_message_box.h"

#include <QApplication>
#include <QPointer>

#include "ui/shown_text.h"

namespace solveur {

QMessageBox::StandardButton AppMessageBox(const QString& text, const QString& caption,
                                          QMessageBox::Icon icon) {
  const QPointer<QWidget> active = QApplication::activeWindow();
  // Owned by the active window, the box is centred over it, so on its monitor.
  QMessageBox box(icon, caption, ShownText(text), QMessageBox::Ok, active);
  // Messages quote what the user typed; none of it is markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
  // A window that becomes active gives the focus back to the control that had
  // it, without touching a field's selection.
  if (active) active->activateWindow();
  return answer;
}

}  // namespace solveur
