// The request that asks a window to move its focus one step.
#pragma once

#include <QEvent>

namespace solveur {

// Sent synchronously (QCoreApplication::sendEvent) to the window, which
// answers with a tab-order step from its active control; the focus has moved
// when sendEvent returns.
class NextControlRequest final : public QEvent {
 public:
  enum Direction { kNext, kPrevious };

  explicit NextControlRequest(Direction direction) : QEvent(Type()), direction_(direction) {}

  bool Forward() const { return direction_ == kNext; }

  static QEvent::Type Type() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }

 private:
  Direction direction_;
};

}  // namespace solveur
