#include "ui/application_title.h"

namespace solveur {
namespace {

// The window-system limits a path and a window text to 255 characters.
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
