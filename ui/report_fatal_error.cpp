#include "ui/report_fatal_error.h"

#include <dlfcn.h>

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "solver/arithmetic.h"

namespace solveur {
namespace {

struct CodePlace {
  QString module;
  quintptr offset = 0;
};

// The module holding `address` and the address's offset from its start.
CodePlace PlaceOf(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0)
    return {QStringLiteral("?"), reinterpret_cast<quintptr>(address)};
  QString path = info.dli_fname ? QString::fromLocal8Bit(info.dli_fname) : QString();
  if (path.isEmpty()) path = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  return {QFileInfo(path).fileName(),
          reinterpret_cast<quintptr>(address) - reinterpret_cast<quintptr>(info.dli_fbase)};
}

void WriteToStandardError(const QString& text) {
  std::fputs((text + u'\n').toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
}

QtMessageHandler previousHandler = nullptr;

[[gnu::noinline]] void HandleQtMessage(QtMsgType type, const QMessageLogContext& context,
                                       const QString& message) {
  if (type != QtFatalMsg) {
    previousHandler(type, context, message);
    return;
  }
  // Qt is past saving here: no box, just the report and the exit code.
  const QString firstLine = message.section(u'\n', 0, 0);
  const ErrorDescription error{"EExternal", ("Erreur fatale de Qt : " + firstLine).toStdString()};
  const CodePlace place = PlaceOf(__builtin_return_address(0));
  WriteToStandardError(FatalErrorText(error, place.module, place.offset));
  std::_Exit(1);
}

}  // namespace

QString FatalErrorText(const ErrorDescription& error, const QString& module, quintptr offset) {
  QString message = QString::fromStdString(error.message);
  if (!message.isEmpty() && !message.endsWith(u'.')) message += u'.';
  return QStringLiteral("Exception %1 dans le module %2 à %3.\n%4")
      .arg(QString::fromStdString(error.kindName), module,
           QStringLiteral("%1").arg(offset, 8, 16, QChar(u'0')).toUpper(), message);
}

int ReportFatalError(std::exception_ptr error) noexcept {
  fpu::LoadStartupEnvironment();
  // Where the error left start-up or shut-down: the place that called us.
  const CodePlace place = PlaceOf(__builtin_return_address(0));
  try {
    const QString text = FatalErrorText(DescribeError(error), place.module, place.offset);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
      WriteToStandardError(text);
      return 1;
    }
    try {
      QMessageBox box(QMessageBox::Critical, QStringLiteral("Erreur d'application"), text,
                      QMessageBox::Ok);
      box.setTextFormat(Qt::PlainText);
      box.setWindowModality(Qt::ApplicationModal);
      box.exec();
    } catch (...) {
      WriteToStandardError(text);
    }
  } catch (...) {
    std::fputs("Erreur d'application\n", stderr);
  }
  return 1;
}

void ReportQtFatalMessages() { previousHandler = qInstallMessageHandler(HandleQtMessage); }

}  // namespace solveur
