// The program's icon: a 32 × 32, 16-colour pocket calculator of our own.
#pragma once

#include <QIcon>

namespace solveur {

// The application's icon, which its windows show too.
QIcon SolveurIcon();

}  // namespace solveur
