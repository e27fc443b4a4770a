#include "bench/startup/first_paint_probe.h"

#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace solveur {
namespace {

class FirstPaintProbe final : public QObject {
 public:
  explicit FirstPaintProbe(QWidget& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      // The window paints first, then its controls, then the picture goes to
      // the screen; the next turn of the loop comes after all of that.
      QMetaObject::invokeMethod(this, &FirstPaintProbe::Report, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Report() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf(
        "first-paint %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    window_.close();
  }

  QWidget& window_;
  bool painted_ = false;
};

}  // namespace

void WatchFirstPaint(QWidget& window) {
  if (!qEnvironmentVariableIsSet("SOLVEUR_STARTUP_PROBE")) return;
  window.installEventFilter(new FirstPaintProbe(window));
}

}  // namespace solveur
