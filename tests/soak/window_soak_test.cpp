// Seeded random use of the real window: keys with and without modifiers,
// typed and pasted texts, clicks, right-clicks, solves, resets and the about
// box, with the window's invariants checked after every action.
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <optional>

#include "solver/errors.h"
#include "tests/soak/cli_oracle.h"
#include "tests/soak/random_actions.h"
#include "tests/support/environment_count.h"
#include "tests/ui/form_fixture.h"
#include "tests/ui/message_box_watcher.h"
#include "tests/ui/ui_test_main.h"
#include "ui/app_message_box.h"

namespace {

// The coefficient fields' texts, then the result fields'.
QStringList Coefficients(QWidget& form) { return FieldTexts(form).mid(0, 3); }
QStringList Results(QWidget& form) { return FieldTexts(form).mid(3); }

// One press of "Résolution", seen from its signals: the fields as the press
// found them and as the solve left them, and where the focus was then.
struct SeenSolve {
  QStringList coefficientsBefore, resultsBefore;
  QStringList coefficientsAfter, resultsAfter;
  QPointer<QWidget> focusAfter;
};

}  // namespace

class WindowSoakTest : public QObject {
  Q_OBJECT

 private slots:
  void randomActionsKeepTheInvariants();
  void aMegabytePastedIsRejectedAndTheWindowGoesOn();

 private:
  void Run(const Action& action);
  QString CheckInvariants();
  void CloseWhatIsUp();

  ShownForm form_;
  std::vector<SeenSolve> solves_;
  std::vector<SeenBox> boxes_;
  bool chooseAbout_ = false;
};

void WindowSoakTest::CloseWhatIsUp() {
  // A box is closed only once it has the focus, as a user would find it.
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      box && box->isVisible() && box->isActiveWindow()) {
    if (boxes_.empty() || boxes_.back().text != box->text() || !box->property("seen").toBool()) {
      box->setProperty("seen", true);
      boxes_.push_back(SeeBox(*box, form_.get()));
    }
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    return;
  }
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      menu && menu->isVisible()) {
    if (chooseAbout_ && !menu->actions().isEmpty()) {
      chooseAbout_ = false;
      menu->setActiveAction(menu->actions().first());
      // Later, not from in here: the about box it opens must find this timer
      // free to close it.
      QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); });
    } else {
      menu->close();
    }
  }
}

void WindowSoakTest::Run(const Action& action) {
  // Like a user, the test works in the active window. A menu that opens and
  // closes before events are processed leaves the offscreen platform (not
  // X11) with the hidden menu as its active window, which activateWindow()
  // cannot undo.
  if (QWidget* active = QApplication::activeWindow();
      active && active != form_.get() && !active->isVisible())
    QApplication::setActiveWindow(form_.get());
  if (QApplication::activeWindow() != form_.get()) {
    form_->activateWindow();
    const bool active = QTest::qWaitForWindowActive(form_.get(), 2000);
    Q_UNUSED(active);
  }
  QWidget* focus = QApplication::focusWidget();
  auto* field = qobject_cast<QLineEdit*>(focus);
  switch (action.kind) {
    case Action::Key: {
      // Enter or Space on "Fin" would end the run, so they go elsewhere.
      const bool ending = focus == Button(*form_, "Fin") &&
                          (action.key == Qt::Key_Return || action.key == Qt::Key_Enter ||
                           action.key == Qt::Key_Space);
      QTest::keyClick(focus ? focus : form_.get(), ending ? Qt::Key_Tab : Qt::Key(action.key),
                      action.modifiers);
      break;
    }
    case Action::Type:
    case Action::Paste:
      if (field == nullptr) {  // a click on a field first: a button would take typed blanks
        field = Field(*form_, "Coeff_a");
        Click(field);
      }
      if (action.replaceAll) QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      if (action.kind == Action::Type) {
        // One key per character, as a keyboard layout would send it; QTest's
        // own keyClicks knows only ASCII.
        for (char32_t c : action.text.toUcs4()) {
          const QString character = QString::fromUcs4(&c, 1);
          const auto key = c < 0x80 ? Qt::Key(QChar(c).toUpper().unicode()) : Qt::Key_unknown;
          QTest::sendKeyEvent(QTest::Click, field, key, character, Qt::NoModifier);
        }
      } else {
        QGuiApplication::clipboard()->setText(action.text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      }
      break;
    case Action::LeftClick:
      Click(action.target.isEmpty() ? form_.get() : form_->findChild<QWidget*>(action.target));
      break;
    case Action::RightClick: {
      QWidget* target =
          action.target.isEmpty() ? form_.get() : form_->findChild<QWidget*>(action.target);
      chooseAbout_ = action.chooseAbout;
      QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {},
                        target->mapTo(form_.get(), target->rect().center()));
      break;
    }
    case Action::Solve:
      Click(Button(*form_, "Resolution"));
      break;
  }
  // What is still up after this is reported by CheckInvariants.
  const bool settled = QTest::qWaitFor(
      [] {
        return QApplication::activeModalWidget() == nullptr &&
               QApplication::activePopupWidget() == nullptr;
      },
      10000);
  // After a box the window must be active again by itself, through the
  // window system's events; the check then sees whether it is.
  if (settled && !boxes_.empty()) {
    const bool active =
        QTest::qWaitFor([this] { return QApplication::activeWindow() == form_.get(); }, 2000);
    Q_UNUSED(active);
  }
  chooseAbout_ = false;
}

QString WindowSoakTest::CheckInvariants() {
  if (!form_->isVisible()) return QStringLiteral("the window is gone");
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
    return QStringLiteral("a box or menu is still up");
  if (solveur::fpu::ControlWord() != solveur::fpu::kLoadedControlWord ||
      (solveur::fpu::StatusFlags() & solveur::fpu::kReportedFaults) != 0)
    return QStringLiteral("the x87 unit is not clean: control word %1, flags %2")
        .arg(solveur::fpu::ControlWord(), 0, 16)
        .arg(solveur::fpu::StatusFlags(), 0, 16);
  for (const SeenBox& box : boxes_) {
    if (QApplication::focusWidget() != box.focus)
      return QStringLiteral("after the box the focus is on %1, not %2")
          .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "nothing",
               box.focus ? box.focus->objectName() : "nothing");
    if (auto* field = qobject_cast<QLineEdit*>(box.focus.data());
        field && field->selectedText() != box.selection)
      return QStringLiteral("after the box the selection of %1 changed").arg(field->objectName());
  }
  return {};
}

void WindowSoakTest::randomActionsKeepTheInvariants() {
  std::uint64_t seed = 0, count = 0;
  try {
    seed = test_support::CountFromEnvironment("SOLVEUR_SOAK_SEED", 20261222);
    count = test_support::CountFromEnvironment("SOLVEUR_SOAK_ACTIONS", 6000);
  } catch (const std::invalid_argument& error) {
    QFAIL(error.what());
  }
  const bool verbose = qEnvironmentVariableIsSet("SOLVEUR_SOAK_VERBOSE");  // each action as it runs
  DecimalMarkScope mark(",");
  CliOracle cli(QStringLiteral(","));
  form_ = ShowForm();
  QVERIFY(form_);

  QPushButton* resolution = Button(*form_, "Resolution");
  connect(resolution, &QPushButton::pressed, this, [this] {
    solves_.push_back({Coefficients(*form_), Results(*form_), {}, {}, {}});
  });
  // Connected after the window's own handler, so it sees what the solve left;
  // an error box comes up only once the click's event is over.
  connect(resolution, &QPushButton::clicked, this, [this] {
    if (solves_.empty()) return;
    solves_.back().coefficientsAfter = Coefficients(*form_);
    solves_.back().resultsAfter = Results(*form_);
    solves_.back().focusAfter = QApplication::focusWidget();
  });
  QTimer closer;
  connect(&closer, &QTimer::timeout, this, [this] { CloseWhatIsUp(); });
  closer.start(0);

  RandomActions actions(seed);
  std::deque<QString> recent;
  std::uint64_t solves = 0, failedSolves = 0, boxes = 0;
  CliOracle::Answer previous{{"", "", "", ""}, {}};
  for (std::uint64_t i = 0; i < count; ++i) {
    const Action action = actions.Next();
    recent.push_back(action.Describe());
    if (verbose) qInfo("%llu %s", static_cast<unsigned long long>(i), qPrintable(recent.back()));
    if (recent.size() > 12) recent.pop_front();
    solves_.clear();
    boxes_.clear();
    QElapsedTimer timer;
    timer.start();
    Run(action);
    if (verbose && timer.elapsed() > 100)
      qInfo("  took %lld ms", static_cast<long long>(timer.elapsed()));

    QString failure = CheckInvariants();
    boxes += boxes_.size();
    const QString errorBox = boxes_.empty() ? QString() : boxes_.front().text;
    for (const SeenSolve& solve : solves_) {
      if (!failure.isEmpty()) break;
      if (solve.coefficientsAfter.isEmpty()) continue;  // pressed but not clicked
      if (solve.coefficientsAfter != solve.coefficientsBefore) {
        failure = QStringLiteral("the solve changed a coefficient field");
        break;
      }
      CliOracle::Answer answer;
      QString why;
      if (!cli.Solve(solve.coefficientsBefore, answer, why)) {
        failure = why;
        break;
      }
      // A field the tool wrote must show the same; one it left must be as before.
      for (int f = 0; f < 4 && failure.isEmpty(); ++f) {
        const bool written = answer.error.isEmpty() || answer.results[f] != previous.results[f];
        if (written ? solve.resultsAfter[f] != answer.results[f]
                    : solve.resultsAfter[f] != solve.resultsBefore[f] &&
                          solve.resultsAfter[f] != answer.results[f])
          failure =
              QStringLiteral("%1 shows '%2', the tool '%3'")
                  .arg(kResults[f], solve.resultsAfter[f].left(80), answer.results[f].left(80));
      }
      const QString boxText = answer.error.section(QStringLiteral(": "), 1);
      if (failure.isEmpty() && !answer.error.isEmpty() && solves_.size() == 1 &&
          errorBox != solveur::ShownText(boxText))
        failure = QStringLiteral("the box showed '%1', the tool '%2'")
                      .arg(errorBox.left(80), answer.error.left(80));
      previous = answer;
      ++solves;
      failedSolves += answer.error.isEmpty() ? 0 : 1;
    }
    if (!failure.isEmpty()) {
      QString log;
      for (const QString& line : recent) log += QStringLiteral("\n  ") + line;
      QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\nlast actions:%4")
                           .arg(seed)
                           .arg(i)
                           .arg(failure, log)));
    }
  }

  qInfo("seed %llu: %llu actions, %llu solves (%llu failed), %llu boxes",
        static_cast<unsigned long long>(seed), static_cast<unsigned long long>(count),
        static_cast<unsigned long long>(solves), static_cast<unsigned long long>(failedSolves),
        static_cast<unsigned long long>(boxes));

  // Still answering: a plain solve gives the plain results.
  closer.stop();
  for (int i = 0; i < 3; ++i)
    Field(*form_, kCoefficients[i])->setText(QStringList{"1", "-3", "2"}[i]);
  Click(resolution);
  QCOMPARE(Results(*form_), (QStringList{"1", "Il existe 2 racines réelles", "2", "1"}));
  form_.reset();
}

void WindowSoakTest::aMegabytePastedIsRejectedAndTheWindowGoesOn() {
  DecimalMarkScope mark(",");
  form_ = ShowForm();
  QVERIFY(form_);
  QTimer closer;
  connect(&closer, &QTimer::timeout, this, [this] { CloseWhatIsUp(); });
  closer.start(0);

  const QString megabyte(1 << 20, QChar(u'x'));
  QLineEdit* a = Field(*form_, "Coeff_a");
  Click(a);
  QTest::keyClick(a, Qt::Key_A, Qt::ControlModifier);
  QGuiApplication::clipboard()->setText(megabyte);
  QTest::keyClick(a, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(a->text(), megabyte);
  boxes_.clear();
  Click(Button(*form_, "Resolution"));
  QVERIFY(QTest::qWaitFor(
      [this] { return !boxes_.empty() && QApplication::activeModalWidget() == nullptr; }));
  const QString shown = boxes_.front().text;
  QVERIFY(static_cast<std::size_t>(shown.size()) <= solveur::kLongestShownText);
  QVERIFY(shown.startsWith(QStringLiteral("'xxxx")));
  QVERIFY(shown.contains(QStringLiteral("x […] x")));
  QVERIFY(shown.endsWith(QStringLiteral("' n'est pas une valeur en virgule flottante correcte.")));
  QCOMPARE(a->text(), megabyte);  // nothing lost

  a->setText(QStringLiteral("1"));
  Click(Button(*form_, "Resolution"));
  QCOMPARE(Field(*form_, "Afficheur2")->text(), QString::fromUtf8("Il existe 1 racine double X0"));
  form_.reset();
}

SOLVEUR_UI_TEST_MAIN(WindowSoakTest)
#include "window_soak_test.moc"
