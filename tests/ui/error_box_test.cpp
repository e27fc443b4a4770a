// Every failure is shown in one application-modal error box, after which the
// window goes on with its focus where it was.
#include <QTimer>
#include <new>
#include <stdexcept>

#include "solver/errors.h"
#include "tests/ui/form_fixture.h"
#include "tests/ui/message_box_watcher.h"
#include "tests/ui/ui_test_main.h"
#include "ui/application.h"
#include "ui/application_title.h"

namespace {

// Makes solves and handlers fail, and checks the boxes that follow and the state of the window
// afterwards. Failures come either from a click on Resolution with bad coefficients or from an
// exception thrown through Application::RunHandler, mostly by way of RunInAnEvent. Each test sets
// up its MessageBoxWatcher before the failure, reads the boxes from Seen() afterwards, and passes
// a callback where something must be observed while the box is up. This marker text fills the
// result fields, to show which of them a failed solve left alone.
const QString kBefore = QStringLiteral("avant");

// Runs `handler` as one of the window's handlers would run, inside the
// handling of an event, and waits until that event has been handled.
template <class Handler>
bool RunInAnEvent(Handler handler) {
  // Becomes true once RunHandler has returned, so an exception that got past RunHandler would
  // leave it false. Both lambdas capture by reference, which relies on this function waiting here
  // for the event. The result is false if the wait times out.
  bool done = false;
  QTimer::singleShot(0, [&] {
    solveur::Application::RunHandler(handler);
    done = true;
  });
  return QTest::qWaitFor([&] { return done; });
}

}  // namespace

// Lets a test column carry a std::function inside a QVariant. The macro has to stand outside any
// namespace and before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(std::function<void()>)

class ErrorBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void failedSolve_data() {
    QTest::addColumn<QStringList>("coefficients");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("results");  // "avant" where the field kept its text
    const QString notANumber =
        QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte.");
    const QString overflow = QString::fromUtf8("Débordement en virgule flottante.");
    const QString invalid = QString::fromUtf8("Opération en virgule flottante incorrecte.");
    const QStringList unchanged{kBefore, kBefore, kBefore, kBefore};
    QTest::newRow("bad text") << QStringList{"abc", "0", "0"} << notANumber.arg("abc") << unchanged;
    QTest::newRow("empty field") << QStringList{"1", "0", ""} << notANumber.arg("") << unchanged;
    QTest::newRow("blanks kept") << QStringList{"1", " 1 2  ", "0"} << notANumber.arg(" 1 2  ")
                                 << unchanged;
    // failedSolve sets the comma as decimal mark, so a point makes the text invalid.
    QTest::newRow("the other mark")
        << QStringList{"0.5", "0", "0"} << notANumber.arg("0.5") << unchanged;
    QTest::newRow("markup shown as typed")
        << QStringList{"<b>1</b>", "0", "0"} << notANumber.arg("<b>1</b>") << unchanged;
    // The largest double is about 1.8E308, so the text is a well-formed number that does not fit.
    QTest::newRow("coefficient overflow")
        << QStringList{"1E400", "0", "0"} << overflow << unchanged;
    // Delta is 1E8 squared, or 1E16. Counted in thousandths that is 1E19, more than a signed
    // 64-bit integer holds (about 9.2E18).
    QTest::newRow("Delta too large to round")
        << QStringList{"1", "1E8", "0"} << invalid << unchanged;
    // Delta is 1 and is already written when the division by 2E-310 gives a root of about -1E310,
    // beyond a double. The verdict is not written yet, so three fields keep their text.
    QTest::newRow("root overflow") << QStringList{"1E-310", "1", "0"} << overflow
                                   << QStringList{"1", kBefore, kBefore, kBefore};
    // Delta is 1 and the first root is 0, both written with the verdict. The second is -2 / 2E-16
    // = -1E16, which is too large in thousandths, so the last field alone keeps its text.
    QTest::newRow("second root too large to round")
        << QStringList{"1E-16", "1", "0"} << invalid
        << QStringList{"1", QString::fromUtf8("Il existe 2 racines réelles"), "0", kBefore};
  }

  void failedSolve() {
    QFETCH(QStringList, coefficients);
    QFETCH(QString, text);
    QFETCH(QStringList, results);
    // Declared before the form, so it is destroyed after it, and the previous mark comes back even
    // when a failed check returns early.
    const DecimalMarkScope scope(",");
    const auto form = ShowForm();
    QVERIFY(form);
    const char* const names[] = {"Coeff_a", "Coeff_b", "Coeff_c"};
    for (int i = 0; i < 3; ++i) Field(*form, names[i])->setText(coefficients[i]);
    for (const char* name : kResults) Field(*form, name)->setText(kBefore);

    const MessageBoxWatcher watcher;
    Click(Button(*form, "Resolution"));

    // Compared without waiting: the box must have been shown and closed by the time Click returns.
    QCOMPARE(watcher.Seen().size(), std::size_t{1});
    const SeenBox& box = watcher.Seen().front();
    QCOMPARE(box.text, text);
    QCOMPARE(box.textFormat, Qt::PlainText);
    // The literal catches a wrong title; the next line ties the box to the function that other
    // code asks for it.
    QCOMPARE(box.caption, QStringLiteral("ui_error_box_test"));
    QCOMPARE(box.caption, solveur::ApplicationTitle());
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.hasOkButton);
    QCOMPARE(box.modality, Qt::ApplicationModal);
    for (int i = 0; i < 4; ++i) QCOMPARE(Field(*form, kResults[i])->text(), results[i]);
    for (int i = 0; i < 3; ++i) QCOMPARE(Field(*form, names[i])->text(), coefficients[i]);
    // The window system may give the activation back a little later, hence the retry. The focus is
    // read after that, since there may be no focus widget while no window is active.
    QTRY_COMPARE(QApplication::activeWindow(), form.get());
    QCOMPARE(QApplication::focusWidget(), Button(*form, "Resolution"));

    // The floating-point unit is clean again: the next solve is exact.
    Field(*form, "Coeff_a")->setText("1");
    Field(*form, "Coeff_b")->setText("-3");
    Field(*form, "Coeff_c")->setText("2");
    Click(Button(*form, "Resolution"));
    // Delta is 9 - 8 = 1, so the roots are (3 + 1) / 2 = 2 and (3 - 1) / 2 = 1.
    const QStringList solved{"1", QString::fromUtf8("Il existe 2 racines réelles"), "2", "1"};
    for (int i = 0; i < 4; ++i) QCOMPARE(Field(*form, kResults[i])->text(), solved[i]);
  }

  void noInputWhileTheBoxIsUp() {
    const auto form = ShowForm();
    QVERIFY(form);
    Field(*form, "Coeff_a")->setText("abc");
    // Filled in the callback and compared after it, because a failing QCOMPARE inside the lambda
    // would return from the lambda and not from the test.
    QString coefficientWhileUp;
    const MessageBoxWatcher watcher([&](QMessageBox&) {
      Click(Button(*form, "Reset"));  // blocked: the box is modal to the program
      coefficientWhileUp = Field(*form, "Coeff_a")->text();
    });
    Click(Button(*form, "Resolution"));
    QCOMPARE(watcher.Seen().size(), std::size_t{1});
    QCOMPARE(coefficientWhileUp, QStringLiteral("abc"));
  }

  void focusAndSelectionComeBack() {
    const auto form = ShowForm();
    QVERIFY(form);
    QLineEdit* field = Field(*form, "Coeff_b");
    field->setText("12345");
    field->setFocus(Qt::OtherFocusReason);
    field->setSelection(1, 2);
    const MessageBoxWatcher watcher;
    // Thrown from a timer and not by a click on a button, which would take the focus away from the
    // field under test.
    QVERIFY(RunInAnEvent([] { throw solveur::EConvertError("Erreur"); }));
    QCOMPARE(watcher.Seen().size(), std::size_t{1});
    QTRY_COMPARE(QApplication::activeWindow(), form.get());
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), QStringLiteral("23"));
  }

  void boxOnTheMonitorOfTheActiveWindow() {
    if (TheCompositorPlacesAndActivates())
      QSKIP(
          "On Wayland the compositor places every window, a box too, on the monitor it "
          "chooses, and Weston's headless compositor has a single one.");
    QCOMPARE(QGuiApplication::screens().size(), 2);
    const auto form = ShowForm();
    QVERIFY(form);
    // The position must lie on the screen named "right", and the retry below allows for a move
    // that takes effect later.
    form->move(1300, 200);
    QTRY_COMPARE(form->screen()->name(), QStringLiteral("right"));
    QString boxScreen;
    const MessageBoxWatcher watcher([&](QMessageBox& box) {
      boxScreen = QGuiApplication::screenAt(box.frameGeometry().center())->name();
    });
    QVERIFY(RunInAnEvent([] { throw solveur::EOverflow("Débordement en virgule flottante"); }));
    QCOMPARE(watcher.Seen().size(), std::size_t{1});
    QCOMPARE(boxScreen, QStringLiteral("right"));
    // The box goes to the window's monitor; the window itself must not have moved.
    QCOMPARE(form->pos(), QPoint(1300, 200));
  }

  void mouseIsReleased() {
    const auto form = ShowForm();
    QVERIFY(form);
    // Starts as the form and not as null, so that a callback that did not run cannot pass for a
    // released mouse.
    QWidget* grabberWhileUp = form.get();
    const MessageBoxWatcher watcher(
        [&](QMessageBox&) { grabberWhileUp = QWidget::mouseGrabber(); });
    Field(*form, "Coeff_c")->grabMouse();
    QVERIFY(RunInAnEvent([] { throw solveur::EOverflow("Débordement en virgule flottante"); }));
    QCOMPARE(watcher.Seen().size(), std::size_t{1});
    QCOMPARE(grabberWhileUp, nullptr);
  }

  // Whatever escapes a handler: our kinds with their message, anything else
  // with a French one, EAbort with no box at all.
  void escapedErrors_data() {
    QTest::addColumn<std::function<void()>>("raise");
    // One entry per expected box. The empty list for EAbort means no box, while the list with one
    // empty string means a box without text.
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("EAbort") << std::function<void()>([] { throw solveur::EAbort("silencieux"); })
                            << QStringList{};
    // Messages that already end in "!" or "." get nothing added, whereas "Premier" in the next
    // test is shown as "Premier."
    QTest::newRow("ends in !") << std::function<void()>([] {
      throw solveur::EConvertError("Attention !");
    }) << QStringList{"Attention !"};
    QTest::newRow("ends in .") << std::function<void()>([] { throw solveur::Exception("Fin."); })
                               << QStringList{"Fin."};
    QTest::newRow("empty") << std::function<void()>([] { throw solveur::Exception(""); })
                           << QStringList{""};
    QTest::newRow("out of memory") << std::function<void()>([] { throw std::bad_alloc(); })
                                   << QStringList{QString::fromUtf8("Mémoire insuffisante.")};
    QTest::newRow("standard error")
        << std::function<void()>([] { throw std::runtime_error("boom"); })
        << QStringList{"Erreur interne : boom."};
    // An int has no what() and does not derive from std::exception, so a handler for standard
    // exceptions alone would miss it.
    QTest::newRow("not an exception")
        << std::function<void()>([] { throw 42; }) << QStringList{"Erreur inconnue."};
  }

  void escapedErrors() {
    QFETCH(std::function<void()>, raise);
    QFETCH(QStringList, texts);
    const auto form = ShowForm();
    QVERIFY(form);
    const MessageBoxWatcher watcher;
    QVERIFY(RunInAnEvent(raise));
    QStringList seen;
    for (const SeenBox& box : watcher.Seen()) seen << box.text;
    QCOMPARE(seen, texts);
  }

  void twoErrorsInOneEventGiveTwoBoxes() {
    const auto form = ShowForm();
    QVERIFY(form);
    const MessageBoxWatcher watcher;
    QVERIFY(RunInAnEvent([] {
      // The inner call deals with its own error and returns, so the second throw is still reached
      // and goes to the outer RunHandler. The boxes must come in that order.
      solveur::Application::RunHandler([] { throw solveur::EOverflow("Premier"); });
      throw solveur::EOverflow("Second");
    }));
    QStringList seen;
    for (const SeenBox& box : watcher.Seen()) seen << box.text;
    QCOMPARE(seen, (QStringList{"Premier.", "Second."}));
  }

  // As during the window's creation: no event is being handled, so the box
  // comes at once and the code after the handler goes on.
  void errorOutsideAnyEvent() {
    const MessageBoxWatcher watcher;
    solveur::Application::RunHandler(
        [] { throw solveur::EInvalidOp("Opération en virgule flottante incorrecte"); });
    // No wait here, unlike the tests that use RunInAnEvent: the box has to be over before
    // RunHandler returns.
    QCOMPARE(watcher.Seen().size(), std::size_t{1});
    QCOMPARE(watcher.Seen().front().text,
             QString::fromUtf8("Opération en virgule flottante incorrecte."));
  }
};

SOLVEUR_UI_TEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
