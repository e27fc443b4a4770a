// The user's decimal separator, read the way the window reads it.
#pragma once

#include <string>

namespace solveur::cli {

// QLocale::system().decimalPoint() as UTF-8.
std::string LocaleDecimalMark();

}  // namespace solveur::cli
