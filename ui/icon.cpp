#include "ui/icon.h"

#include <QPixmap>

namespace solveur {
namespace {
// An XPM picture is C source, built in here: reading it as a file would first
// make Qt look through its image-format plugins, which slows the start-up.
#include "ui/icons/solveur.xpm"
}  // namespace

QIcon SolveurIcon() { return QIcon(QPixmap(solveur_icon)); }

}  // namespace solveur
