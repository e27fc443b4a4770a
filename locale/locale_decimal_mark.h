// The user's decimal separator, read the same way by the window and by
// solveur-cli; a library of its own, on Qt Core only, and on Windows on the
// system alone, so that solveur-cli needs no Qt there.
#pragma once

#include <optional>
#include <string>

namespace solveur {

// As UTF-8. On Windows the setting of the thread's locale (GetLocaleInfoW),
// with room for one character, even outside the BMP: none when it cannot be
// read or does not fit. Elsewhere QLocale::system().decimalPoint().
std::optional<std::string> LocaleDecimalMark();

}  // namespace solveur
