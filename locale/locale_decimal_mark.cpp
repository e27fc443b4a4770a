#include "locale/locale_decimal_mark.h"

#if defined(_WIN32)
#include <windows.h>

#include <iterator>
#else
#include <QLocale>
#include <QString>
#endif

namespace solveur {

#if defined(_WIN32)

std::optional<std::string> LocaleDecimalMark() {
  // A longer setting fails to fit, or is more than one character: the solver
  // then takes ".".
  wchar_t wide[3];
  const int length = GetLocaleInfoW(GetThreadLocale(), LOCALE_SDECIMAL, wide, std::size(wide));
  if (length <= 1) return std::nullopt;
  char utf8[8];
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, wide, length - 1, utf8, sizeof utf8, nullptr, nullptr);
  if (bytes <= 0) return std::nullopt;
  return std::string(utf8, static_cast<std::size_t>(bytes));
}

#else

std::optional<std::string> LocaleDecimalMark() {
  return QLocale::system().decimalPoint().toStdString();
}

#endif

}  // namespace solveur
