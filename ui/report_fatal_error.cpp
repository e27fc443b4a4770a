#include "ui/report_fatal_error.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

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
#if defined(_WIN32)
CodePlace PlaceOf(const void* address) {
  HMODULE module = nullptr;
  wchar_t path[MAX_PATH];
  if (!GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<LPCWSTR>(address), &module) ||
      GetModuleFileNameW(module, path, MAX_PATH) == 0)
    return {QStringLiteral("?"), reinterpret_cast<quintptr>(address)};
  // A module's handle is the address it is loaded at.
  return {QFileInfo(QString::fromWCharArray(path)).fileName(),
          reinterpret_cast<quintptr>(address) - reinterpret_cast<quintptr>(module)};
}
#else
CodePlace PlaceOf(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0)
    return {QStringLiteral("?"), reinterpret_cast<quintptr>(address)};
  QString path = info.dli_fname ? QString::fromLocal8Bit(info.dli_fname) : QString();
  if (path.isEmpty()) path = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  return {QFileInfo(path).fileName(),
          reinterpret_cast<quintptr>(address) - reinterpret_cast<quintptr>(info.dli_fbase)};
}
#endif

// The system's own box for the last-resort report: no owner, task-modal.
#if defined(_WIN32)
void ShowSystemBox(const QString& text) {
  MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(text.utf16()), L"Erreur d'application",
              MB_OK | MB_ICONERROR | MB_TASKMODAL);
}
#endif

// Standard error where there is one; a window program on Windows has none
// unless it was given one, and then the report is a box.
void WriteToStandardError(const QString& text) {
#if defined(_WIN32)
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  if (error == nullptr || error == INVALID_HANDLE_VALUE) {
    ShowSystemBox(text);
    return;
  }
  const QString line = text + u'\n';
  DWORD wrote = 0;
  if (DWORD mode = 0; GetConsoleMode(error, &mode)) {
    // A console takes UTF-16 whatever its code page.
    WriteConsoleW(error, line.utf16(), static_cast<DWORD>(line.size()), &wrote, nullptr);
    return;
  }
  const QByteArray utf8 = line.toUtf8();
  WriteFile(error, utf8.constData(), static_cast<DWORD>(utf8.size()), &wrote, nullptr);
#else
  std::fputs((text + u'\n').toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
#endif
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
#if defined(_WIN32)
    ShowSystemBox(text);
#else
    try {
      QMessageBox box(QMessageBox::Critical, QStringLiteral("Erreur d'application"), text,
                      QMessageBox::Ok);
      box.setTextFormat(Qt::PlainText);
      box.setWindowModality(Qt::ApplicationModal);
      box.exec();
    } catch (...) {
      WriteToStandardError(text);
    }
#endif
  } catch (...) {
    std::fputs("Erreur d'application\n", stderr);
  }
  return 1;
}

void ReportQtFatalMessages() { previousHandler = qInstallMessageHandler(HandleQtMessage); }

}  // namespace solveur
