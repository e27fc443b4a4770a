#include "ui/platform/left_press_focus.h"

#include <QAbstractButton>
#include <QMouseEvent>

namespace solveur {
namespace {

class LeftPressFocus final : public QObject {
 public:
  explicit LeftPressFocus(QAbstractButton& button) : QObject(&button), button_(button) {}

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        button_.isEnabled())
      button_.setFocus(Qt::MouseFocusReason);
    return false;
  }

 private:
  QAbstractButton& button_;
};

}  // namespace

void TakeFocusOnLeftPressOnly(QAbstractButton& button) {
  // Still a tab stop, but no longer one that a click of Qt's focuses.
  button.setFocusPolicy(Qt::TabFocus);
  button.installEventFilter(new LeftPressFocus(button));
}

}  // namespace solveur
