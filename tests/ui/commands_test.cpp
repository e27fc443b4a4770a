// Reset, Fin and the about box, and that no command has a shortcut.
#include <QMenu>
#include <QTimer>

#include "tests/ui/form_fixture.h"
#include "tests/ui/message_box_watcher.h"
#include "tests/ui/ui_test_main.h"
#include "ui/author_url.h"

namespace {

QMenu* PopupMenu(QWidget& form) { return form.findChild<QMenu*>("PopupMenu1"); }

// Runs the application's message loop, as the program does, with `act`
// first; returns its exit code, or -1 if it had not ended after a while.
template <class Act>
int RunTheLoop(Act act) {
  QTimer::singleShot(0, act);
  QTimer::singleShot(5000, [] { QCoreApplication::exit(-1); });
  return QApplication::exec();
}

}  // namespace

class CommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // The solve failed after writing the discriminant; the reset puts the
  // start-up texts back all the same.
  void resetAfterAFailedSolve() {
    const auto form = ShowForm();
    QVERIFY(form);
    SetFieldTexts(*form, {"1E-310", "1", "0", "", "avant", "avant", "avant"});
    {
      const MessageBoxWatcher watcher;
      Click(Button(*form, "Resolution"));
      QCOMPARE(watcher.Seen().size(), std::size_t{1});
    }
    QCOMPARE(FieldTexts(*form), (QStringList{"1E-310", "1", "0", "1", "avant", "avant", "avant"}));
    Click(Button(*form, "Reset"));
    QCOMPARE(FieldTexts(*form), kResetTexts);
    QCOMPARE(FocusName(), QStringLiteral("Reset"));
  }

  void modifiedEnterOnFinDoesNothing_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier);
  }

  void modifiedEnterOnFinDoesNothing() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    const auto form = ShowForm();
    QVERIFY(form);
    Button(*form, "Fin")->setFocus(Qt::OtherFocusReason);
    PressKey(*form, Qt::Key_Return, modifiers);
    QVERIFY(form->isVisible());
    QCOMPARE(FocusName(), QStringLiteral("Fin"));
  }

  void aboutBox() {
    const auto form = ShowForm();
    QVERIFY(form);
    const MessageBoxWatcher watcher;
    QMetaObject::invokeMethod(PopupMenu(*form)->actions().front(), &QAction::trigger);
    QCOMPARE(watcher.Seen().size(), std::size_t{1});
    const SeenBox& box = watcher.Seen().front();
    const QString text = "Un programme de Quilm" + QString(7, u' ') + solveur::kAuthorUrl;
    QCOMPARE(box.text, text);
    QCOMPARE(solveur::AboutText(), text);
    QCOMPARE(box.caption, QString::fromUtf8("à propos de..."));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.hasOkButton);
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.modality, Qt::ApplicationModal);
  }

  // Chosen from the menu by the keyboard; while the box is up the window
  // takes no click and no key, and afterwards the field has its focus and its
  // selection back.
  void aboutBoxBlocksTheWindowAndGivesTheFocusBack() {
    const auto form = ShowForm();
    QVERIFY(form);
    SetFieldTexts(*form, {"12345", "6", "7", "8", "9", "10", "11"});
    QLineEdit* field = Field(*form, "Coeff_a");
    field->setSelection(1, 3);
    bool menuClosed = false;
    const MessageBoxWatcher watcher([&](QMessageBox&) {
      menuClosed = !PopupMenu(*form)->isVisible();
      Click(Button(*form, "Reset"));
      PressKey(*form, Qt::Key_Tab);
      PressKey(*form, Qt::Key_X);
    });
    PressKey(*form, Qt::Key_Menu);
    QCOMPARE(QApplication::activePopupWidget(), PopupMenu(*form));
    QTest::keyClick(PopupMenu(*form), Qt::Key_Down);
    QTest::keyClick(PopupMenu(*form), Qt::Key_Return);

    QCOMPARE(watcher.Seen().size(), std::size_t{1});
    QVERIFY(menuClosed);
    QCOMPARE(FieldTexts(*form), (QStringList{"12345", "6", "7", "8", "9", "10", "11"}));
    QTRY_COMPARE(QApplication::activeWindow(), form.get());
    QCOMPARE(FocusName(), QStringLiteral("Coeff_a"));
    QCOMPARE(field->selectedText(), QStringLiteral("234"));
  }

  // No letter is marked and nothing has a shortcut: Alt with the first
  // letter of a caption does nothing.
  void noShortcuts() {
    const auto form = ShowForm();
    QVERIFY(form);
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
      QVERIFY(!button->text().contains(u'&'));
      QVERIFY(button->shortcut().isEmpty());
    }
    for (QAction* action : form->findChildren<QAction*>()) {
      QVERIFY(!action->text().contains(u'&'));
      QVERIFY(action->shortcuts().isEmpty());
    }
    SetFieldTexts(*form, {"7", "8", "9", "a", "b", "c", "d"});
    // On a button, which types nothing.
    Button(*form, "Fin")->setFocus(Qt::OtherFocusReason);
    const MessageBoxWatcher watcher;
    for (const Qt::Key letter : {Qt::Key_R, Qt::Key_F, Qt::Key_A})
      PressKey(*form, letter, Qt::AltModifier);
    QVERIFY(watcher.Seen().empty());
    QVERIFY(form->isVisible());
    QCOMPARE(FieldTexts(*form), (QStringList{"7", "8", "9", "a", "b", "c", "d"}));
    QCOMPARE(FocusName(), QStringLiteral("Fin"));
  }

  // Last: each row ends the application's message loop.
  void finEndsTheProgram_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("click") << "click";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Space") << "Space";
  }

  void finEndsTheProgram() {
    QFETCH(QString, way);
    const auto form = ShowForm();
    QVERIFY(form);
    QPushButton* fin = Button(*form, "Fin");
    const int exitCode = RunTheLoop([&] {
      if (way == "click") {
        Click(fin);
        return;
      }
      fin->setFocus(Qt::OtherFocusReason);
      PressKey(*form, way == "Enter" ? Qt::Key_Return : Qt::Key_Space);
    });
    QCOMPARE(exitCode, 0);
    QVERIFY(!form->isVisible());
  }
};

SOLVEUR_UI_TEST_MAIN(CommandsTest)
#include "commands_test.moc"
