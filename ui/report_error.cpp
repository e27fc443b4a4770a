/*
 * Shows an escaped exception to the user, with the text built from DescribeError's result.
 */
#include "ui/report_error.h"

#include <QWidget>

#include "solver/errors.h"
#include "ui/app_message_box.h"
#include "ui/application_title.h"
#include "ui/error_description.h"

namespace solveur {

void ReportError(std::exception_ptr error) {
  // Comes before the silent return, so an error that shows no box frees the mouse too.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  const ErrorDescription description = DescribeError(error);
  if (description.silent) return;
  AppMessageBox(QString::fromStdString(ErrorBoxText(description.message)), ApplicationTitle(),
                QMessageBox::Critical);
}

}  // namespace solveur
