#include "ui/application_title.h"

namespace solveur {
namespace {

// Kept on purpose from the program's original platform, where the path of
// the executable and the text of a window held 255 characters at most: the
// title still comes from the path's first 255 and is read back as 255 at most.
// Neither X11 nor Wayland has such a limit.
constexpr qsizetype kTextLimit = 255;

QString& FixedTitle() {
  static QString title;
  return title;
}

}  // namespace

QString ApplicationTitleFor(const QString& executablePath) {
  const QString path = executablePath.left(kTextLimit);
  QString name = path.mid(path.lastIndexOf(u'/') + 1);
  if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) name.truncate(dot);
  const qsizetype first = !name.isEmpty() && name.front().isHighSurrogate() ? 2 : 1;
  return name.left(first) + name.mid(first).toLower();
}

QString ApplicationTitle() { return FixedTitle().left(kTextLimit); }

void FixApplicationTitle(const QString& executablePath) {
  FixedTitle() = ApplicationTitleFor(executablePath);
}

}  // namespace solveur
