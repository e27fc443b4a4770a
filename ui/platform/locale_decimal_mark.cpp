/*
 * Queries the system locale on each call, whatever QLocale's default is.
 */
#include "ui/platform/locale_decimal_mark.h"

#include <QLocale>
#include <QString>

namespace solveur {

std::string LocaleDecimalMark() { return QLocale::system().decimalPoint().toStdString(); }

}  // namespace solveur
