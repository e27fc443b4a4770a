/*
 * Asks Qt for the system locale's decimal separator, as UTF-8.
 */
#include "cli/locale_decimal_mark.h"

#include <QLocale>
#include <QString>

namespace solveur::cli {

std::string LocaleDecimalMark() { return QLocale::system().decimalPoint().toStdString(); }

}  // namespace solveur::cli
