// The title of every error box, from the executable's file name.
#include "ui/application_title.h"

#include "tests/ui/ui_test_main.h"

// Compares the title made from a path with the one each row expects, then checks the title of the
// running process. The rows fix the rule: the folder goes, the name ends at its first dot, its
// first letter stays as it is and the rest becomes lower case.
class ApplicationTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void fromTheFileName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case with extension") << "/opt/solveur/SOLVEUR.EXE"
                                               << "Solveur";
    QTest::newRow("cut at the first dot") << "/home/marie/MonProg.Final.exe"
                                          << "Monprog";
    QTest::newRow("no dot") << "/usr/local/bin/eq2"
                            << "eq2";
    QTest::newRow("first letter kept as it is") << "/bin/sOLVEUR"
                                                << "solveur";
    QTest::newRow("letters outside ASCII")
        << QString::fromUtf8("/x/ÉQUATION.bin") << QString::fromUtf8("Équation");
    // A cut at the first dot of the whole path would stop inside "v2.1", so the folder has to go
    // first.
    QTest::newRow("dot in a folder name") << "/opt/v2.1/SOLVEUR"
                                          << "Solveur";
    QTest::newRow("nothing before the dot") << "/home/marie/.cache"
                                            << "";
    // The slash counts towards the 255, so 254 of the 300 letters remain: one "A" and 253 "a".
    QTest::newRow("path cut at 255 characters")
        << "/" + QString(300, u'A') << "A" + QString(253, u'a');
  }

  void fromTheFileName() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(solveur::ApplicationTitleFor(path), title);
  }

  // Fixed when the application object was made, from this very executable.
  void ofThisProcess() {
    // This is the test binary's own name, so renaming the binary means changing this text.
    QCOMPARE(solveur::ApplicationTitle(), QStringLiteral("ui_application_title_test"));
  }
};

SOLVEUR_UI_TEST_MAIN(ApplicationTitleTest)
#include "application_title_test.moc"
