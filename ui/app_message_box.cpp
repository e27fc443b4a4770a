#include "ui/app_message_box.h"

#include <QApplication>
#include <QPointer>

namespace solveur {

QString ShownText(const QString& text) {
  if (text.size() <= kLongestShownText) return text;
  static const QString kGap = QStringLiteral(" […] ");
  qsizetype head = (kLongestShownText - kGap.size()) / 2;
  qsizetype tail = kLongestShownText - kGap.size() - head;
  // Never between the two halves of a surrogate pair.
  if (text.at(head - 1).isHighSurrogate()) --head;
  if (text.at(text.size() - tail).isLowSurrogate()) --tail;
  return text.left(head) + kGap + text.right(tail);
}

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
