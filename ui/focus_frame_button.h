// The window's push buttons.
#pragma once

#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace solveur {

// A push button drawn as the style's bevel and label, then, while it has the
// focus, the style's focus frame inside its face: the window's mark of a
// focused button. The style's own push button may mark the focus otherwise
// (Fusion only tints the outline).
class FocusFrameButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QStylePainter painter(this);
    QStyleOptionButton button;
    initStyleOption(&button);
    painter.drawControl(QStyle::CE_PushButtonBevel, button);
    QStyleOptionButton contents = button;
    contents.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &button, this);
    painter.drawControl(QStyle::CE_PushButtonLabel, contents);
    if (!(button.state & QStyle::State_HasFocus)) return;
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(button);
    frame.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
  }
};

}  // namespace solveur
