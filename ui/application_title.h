// The application's title: caption of every error box.
#pragma once

#include <QString>

namespace solveur {

// The title for an executable at `path`: its file name cut at the first "."
// with every character after the first in lower case ("SOLVEUR.EXE" gives
// "Solveur", "MonProg.Final.exe" gives "Monprog", "eq2" stays "eq2").
QString ApplicationTitleFor(const QString& executablePath);

// The title fixed once when the application object was created.
QString ApplicationTitle();

// Called by the application object's creation, and only there.
void FixApplicationTitle(const QString& executablePath);

}  // namespace solveur
