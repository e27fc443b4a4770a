// The real program: its exit codes, and the last-resort report for an error
// outside the handling of any event.
#include <QProcess>

#include "tests/ui/ui_test_main.h"
#include "ui/report_fatal_error.h"

namespace {

// RunProgram fills this by position. The exit code means something only after a normal exit, so
// the tests compare `status` first.
struct Run {
  QProcess::ExitStatus status;
  int exitCode;
  QString out;
  QString err;
};

Run RunProgram(const QProcessEnvironment& environment,
               const QString& path = QStringLiteral(SOLVEUR_PROGRAM)) {
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(path, {});
  // After a minute the program is killed, and the second wait lets it end before QProcess is
  // destroyed. A killed program reports CrashExit, which fails the callers' check for NormalExit.
  if (!program.waitForFinished(60000)) {
    program.kill();
    program.waitForFinished();
  }
  return {program.exitStatus(), program.exitCode(),
          QString::fromLocal8Bit(program.readAllStandardOutput()),
          QString::fromLocal8Bit(program.readAllStandardError())};
}

}  // namespace

class ProgramTest : public QObject {
  Q_OBJECT

 private slots:
  // The probe closes the window once it has been painted, as its close box would.
  void exitCodeZeroAfterClosing() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("SOLVEUR_STARTUP_PROBE", "1");
    const Run run = RunProgram(environment, QStringLiteral(SOLVEUR_PROBED_PROGRAM));
    QCOMPARE(run.status, QProcess::NormalExit);
    // Shows that the window was really painted; an exit code of 0 alone would also fit a program
    // that ended before showing anything.
    QVERIFY(run.out.startsWith("first-paint "));
    QCOMPARE(run.exitCode, 0);
  }

  void noDisplayEndsWithAReportAndCodeOne() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The xcb platform with an empty display name has no X server to connect to, so Qt fails while
    // the application is being set up, before any event is handled.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", "");
    environment.remove("WAYLAND_DISPLAY");
    const Run run = RunProgram(environment);
    // Qt ends a fatal error with abort() by default, which would count as a crash. A normal exit
    // with code 1 shows that the program reported the error and left by itself.
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("Exception EExternal dans le module "), qPrintable(run.err));
    QVERIFY2(run.err.contains("Erreur fatale de Qt : "), qPrintable(run.err));
  }

  // Unlike the error box, the last-resort text adds "." after anything but ".".
  void fatalErrorText_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    // The address is the 0x1A2B3 passed in fatalErrorText(), padded to eight upper-case
    // hexadecimal digits. Each row puts its kind in place of %1.
    const QString head = QString::fromUtf8("Exception %1 dans le module solveur à 0001A2B3.\n");
    QTest::newRow("letter") << "EConvertError"
                            << "'x' n'est pas une valeur en virgule flottante correcte"
                            << head.arg("EConvertError") +
                                   "'x' n'est pas une valeur en virgule flottante correcte.";
    QTest::newRow("full stop") << "Exception"
                               << "Fin." << head.arg("Exception") + "Fin.";
    // Only a full stop counts as an ending, so "Attention !" becomes "Attention !.".
    QTest::newRow("exclamation mark") << "Exception"
                                      << "Attention !" << head.arg("Exception") + "Attention !.";
    // With no message nothing is added, not even a full stop, and the text ends at the line break
    // of the head.
    QTest::newRow("empty") << "EOutOfMemory"
                           << "" << head.arg("EOutOfMemory");
  }

  void fatalErrorText() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QString, text);
    const solveur::ErrorDescription error{kind.toStdString(), message.toStdString()};
    QCOMPARE(solveur::FatalErrorText(error, "solveur", 0x1A2B3), text);
  }
};

SOLVEUR_UI_TEST_MAIN(ProgramTest)
#include "program_test.moc"
