// The window's colours are its own: run on a desktop with no theme and under
// dark ones (Qt's GTK theme with Adwaita:dark, on Xvfb; qt6ct with its
// "darker" colour scheme), the window, its menu, its boxes and its hints show
// the same colours, those of the design, and not the theme's.
#include <QLibraryInfo>
#include <QMenu>
#include <QToolTip>

#include "tests/ui/form_fixture.h"
#include "tests/ui/message_box_watcher.h"
#include "tests/ui/ui_test_main.h"
#include "ui/app_message_box.h"

namespace {

struct Expected {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
  QColor colour;
};

// What the window shows on a desktop with no theme: the light grey button
// face, white fields with black text, the blue highlight, pale yellow hints.
const QColor kFace(0xef, 0xef, 0xef), kWhite(Qt::white), kBlack(Qt::black),
    kGreyed(0xbe, 0xbe, 0xbe);
// clang-format off
const Expected kExpected[] = {
    {QPalette::Active,   QPalette::Window,          kFace},
    {QPalette::Active,   QPalette::WindowText,      kBlack},
    {QPalette::Active,   QPalette::Button,          kFace},
    {QPalette::Active,   QPalette::ButtonText,      kBlack},
    {QPalette::Active,   QPalette::Base,            kWhite},
    {QPalette::Active,   QPalette::Text,            kBlack},
    {QPalette::Active,   QPalette::Highlight,       QColor(0x30, 0x8c, 0xc6)},
    {QPalette::Active,   QPalette::HighlightedText, kWhite},
    {QPalette::Active,   QPalette::Light,           kWhite},
    {QPalette::Active,   QPalette::Dark,            QColor(0x9f, 0x9f, 0x9f)},
    {QPalette::Active,   QPalette::ToolTipBase,     QColor(0xff, 0xff, 0xdc)},
    {QPalette::Active,   QPalette::ToolTipText,     kBlack},
    {QPalette::Inactive, QPalette::Window,          kFace},
    {QPalette::Inactive, QPalette::Base,            kWhite},
    {QPalette::Inactive, QPalette::Text,            kBlack},
    {QPalette::Disabled, QPalette::Button,          kFace},
    {QPalette::Disabled, QPalette::ButtonText,      kGreyed},
    {QPalette::Disabled, QPalette::Base,            kFace},
    {QPalette::Disabled, QPalette::Text,            kGreyed},
};
// clang-format on

const char* const kOwners[] = {"window", "menu", "box", "hint"};

// The palette that `owner` draws with: the window's, its context menu's, a
// message box's while it is up, or the hints'.
QPalette PaletteOf(const QString& owner) {
  if (owner == QLatin1String("hint")) return QToolTip::palette();
  solveur::TForm1 form;
  if (owner == QLatin1String("window")) return form.palette();
  if (owner == QLatin1String("menu")) return form.findChild<QMenu*>("PopupMenu1")->palette();
  QPalette seen;
  const MessageBoxWatcher watcher([&](QMessageBox& box) { seen = box.palette(); });
  solveur::AppMessageBox(QStringLiteral("Texte"), QStringLiteral("Titre"), QMessageBox::Critical);
  return seen;
}

// Where the test runs under a desktop theme it must take effect, or the test
// would prove nothing.
bool UnderATheme() { return qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME"); }

}  // namespace

Q_DECLARE_METATYPE(QPalette::ColorGroup)
Q_DECLARE_METATYPE(QPalette::ColorRole)

class DesktopThemeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (!UnderATheme()) return;
    const QString theme = qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
    // Qt's own themes are named libq<theme>.so, others lib<theme>.so.
    const QString plugins =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/");
    if (!QFile::exists(plugins + QStringLiteral("libq%1.so").arg(theme)) &&
        !QFile::exists(plugins + QStringLiteral("lib%1.so").arg(theme)))
      QSKIP(qPrintable(QStringLiteral("the %1 platform theme is not installed in %2: Debian's %3 "
                                      "brings it")
                           .arg(theme, plugins, qEnvironmentVariable("SOLVEUR_THEME_PACKAGE"))));
    // The theme's own colours, which the window must not take.
    QVERIFY2(QApplication::palette().color(QPalette::Window).lightness() < 100,
             qPrintable(QStringLiteral("the %1 theme did not give the application a dark palette "
                                       "(is its dark scheme set?)")
                            .arg(theme)));
  }

  void colours_data() {
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QPalette::ColorGroup>("group");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<QColor>("colour");
    const QMetaEnum groups = QMetaEnum::fromType<QPalette::ColorGroup>();
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (const char* owner : kOwners)
      for (const Expected& expected : kExpected)
        QTest::addRow("%s %s %s", owner, groups.valueToKey(expected.group),
                      roles.valueToKey(expected.role))
            << QString::fromLatin1(owner) << expected.group << expected.role << expected.colour;
  }

  void colours() {
    QFETCH(QString, owner);
    QFETCH(QPalette::ColorGroup, group);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, colour);
    QCOMPARE(PaletteOf(owner).color(group, role), colour);
  }

  // As drawn: the window's face, a field's inside, the text of a button that
  // takes the window-text colour, and a box's face.
  void drawn() {
    // Exposed, not active: Xvfb has no window manager to activate it.
    const auto form = std::make_unique<solveur::TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QImage picture = form->grab().toImage();
    QCOMPARE(picture.pixelColor(650, 317), kFace);  // a corner free of controls
    const QRect field = Field(*form, "Afficheur2")->geometry();
    QCOMPARE(picture.pixelColor(field.right() - 4, field.center().y()), kWhite);
    QCOMPARE(Button(*form, "Reset")->palette().color(QPalette::ButtonText), kBlack);
    QImage box;
    const MessageBoxWatcher watcher([&](QMessageBox& shown) { box = shown.grab().toImage(); });
    SetFieldTexts(*form, {"a", "0", "0", "", "", "", ""});
    Click(Button(*form, "Resolution"));
    QTRY_VERIFY(!box.isNull());
    QCOMPARE(box.pixelColor(box.width() - 2, 1), kFace);
  }
};

SOLVEUR_UI_TEST_MAIN(DesktopThemeTest)
#include "desktop_theme_test.moc"
