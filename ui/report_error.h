// The report of an error that escaped one of the program's handlers.
#pragma once

#include <exception>

namespace solveur {

// Releases the mouse, then shows the error's message, with its closing full
// stop, in an error box under ApplicationTitle(); shows nothing for EAbort.
// Returns when the box has been closed.
void ReportError(std::exception_ptr error);

}  // namespace solveur
