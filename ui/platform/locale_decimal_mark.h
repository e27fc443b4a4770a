// The user's decimal separator, read the same way by the window and by
// solveur-cli; a library of its own, on Qt Core only.
#pragma once

#include <string>

namespace solveur {

// QLocale::system().decimalPoint() as UTF-8.
std::string LocaleDecimalMark();

}  // namespace solveur
