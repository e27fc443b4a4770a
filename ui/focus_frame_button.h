// The window's push buttons.
#pragma once

#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace solveur {

// A push button that, while it has the focus, also draws the style's focus
// frame inside its face: the window's mark of a focused button, which Fusion
// leaves out of push buttons (it only tints their outline).
class FocusFrameButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionButton button;
    initStyleOption(&button);
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(button);
    frame.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
  }
};

}  // namespace solveur
