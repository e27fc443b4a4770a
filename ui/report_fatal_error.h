// The last-resort report, for an error outside the handling of any event:
// while the program starts or shuts down.
#pragma once

#include <QString>
#include <exception>

#include "ui/error_description.h"

namespace solveur {

// Shows the error in a box captioned "Erreur d'application", or writes the
// same text to standard error where no box can be shown (no application
// object, no display). Returns the process's exit code, 1.
[[gnu::noinline]] int ReportFatalError(std::exception_ptr error) noexcept;

// "Exception <kind> dans le module <module> à <offset>.\n<message>", with a
// "." after the message unless it is empty or already ends in one. It differs
// on purpose from the error box's rule (ErrorBoxText), which adds none after a
// character whose code is below that of "."; "Attention !" gets one here.
QString FatalErrorText(const ErrorDescription& error, const QString& module, quintptr offset);

// Qt ends the process with abort() when it cannot start at all, for one when
// there is no display to connect to. From here on such an end is reported as
// above, on standard error, with exit code 1.
void ReportQtFatalMessages();

}  // namespace solveur
