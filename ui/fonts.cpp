/*
 * Registers an application-wide font substitution, which Qt consults when it matches families.
 */
#include "ui/fonts.h"

#include <QFont>

namespace solveur {

void SubstituteDesignedFonts() {
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

}  // namespace solveur
