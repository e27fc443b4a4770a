// Closes the modal message boxes that a test makes the program show, and
// notes what each one showed.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

// A box as it came up, and where the focus of the window below it was then.
struct SeenBox {
  QString text;
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat textFormat = Qt::AutoText;
  Qt::WindowModality modality = Qt::NonModal;
  QList<QAbstractButton*>::size_type buttonCount = 0;
  bool hasOkButton = false;
  QPointer<QWidget> focus;
  QString selection;  // of the focused field
};

inline SeenBox SeeBox(const QMessageBox& box, const QWidget* window) {
  SeenBox seen;
  seen.text = box.text();
  seen.caption = box.windowTitle();
  seen.icon = box.icon();
  seen.textFormat = box.textFormat();
  seen.modality = box.windowModality();
  seen.buttonCount = box.buttons().size();
  seen.hasOkButton = box.button(QMessageBox::Ok) != nullptr;
  seen.focus = window != nullptr ? window->focusWidget() : nullptr;
  if (auto* field = qobject_cast<QLineEdit*>(seen.focus.data()))
    seen.selection = field->selectedText();
  return seen;
}

class MessageBoxWatcher {
 public:
  // `whileUp` runs once per box, before the box is closed with its OK button.
  explicit MessageBoxWatcher(std::function<void(QMessageBox&)> whileUp = {})
      : whileUp_(std::move(whileUp)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(10);
  }

  const std::vector<SeenBox>& Seen() const { return seen_; }

 private:
  void Look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box == last_) return;
    last_ = box;
    seen_.push_back(SeeBox(*box, box->parentWidget()));
    if (whileUp_) whileUp_(*box);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
  }

  std::function<void(QMessageBox&)> whileUp_;
  std::vector<SeenBox> seen_;
  QTimer timer_;
  QPointer<QMessageBox> last_;  // a later box may take a closed one's address
};
