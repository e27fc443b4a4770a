#include "report_error.h"

#include <QWidget>

#include "app_message_box.h"
#include "application_title.h"
#include "error_description.h"
#include "errors.h"

namespace solveur {

void ReportError(std::exception_ptr error) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  const ErrorDescription description = DescribeError(error);
  if (description.silent) return;
  AppMessageBox(QString::fromStdString(ErrorBoxText(description.message)), ApplicationTitle(),
                QMessageBox::Critical);
}

}  // namespace solveur
