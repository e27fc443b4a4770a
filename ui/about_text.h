// The texts of the about box.
#pragma once

#include <QString>

namespace solveur {

// "Un programme de Quilm", seven blanks, then the author's web address (the
// second title line has ten blanks there).
QString AboutText();

// "à propos de...", as the menu item that shows the box.
QString AboutCaption();

}  // namespace solveur
