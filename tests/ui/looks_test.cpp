// The window's looks to the pixel: each picture is compared with its
// reference in looks/, so that a change of how the controls get their fonts
// and colours, or of when things are made, cannot change what is drawn.
//
// A failure writes the picture, the reference and their difference into the
// build tree. For a new reference, check the picture written there by eye,
// then copy it into looks/.
//
// The pictures hold to the versions of Qt, FreeType, HarfBuzz and the font
// that drew them, recorded in looks/made-with.txt: with others a difference
// fails once, naming them, and SOLVEUR_LOOKS_UPDATE=1 makes the pictures and
// the record again in looks/, to be checked by eye before they are committed.
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QMenu>
#include <QRawFont>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleHints>
#include <QToolTip>
#include <QtEndian>
#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#endif

#include "tests/ui/form_fixture.h"
#include "tests/ui/message_box_watcher.h"
#include "tests/ui/ui_test_main.h"

namespace {

const QString kMadeWithPath = QStringLiteral(SOLVEUR_LOOKS_REFERENCES "/made-with.txt");
const QString kUpdateCommand = QStringLiteral(
    "SOLVEUR_LOOKS_UPDATE=1 ctest --test-dir '" SOLVEUR_LOOKS_BUILD "' -R ui_looks_test");

bool Updating() { return qEnvironmentVariableIsSet("SOLVEUR_LOOKS_UPDATE"); }

// The library's version as the process has it loaded (through Qt), or "?".
QString LoadedFreeTypeVersion() {
#if __has_include(<dlfcn.h>)
  using Init = int (*)(void**);
  using Version = void (*)(void*, int*, int*, int*);
  using Done = int (*)(void*);
  const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FT_Init_FreeType"));
  const auto version = reinterpret_cast<Version>(dlsym(RTLD_DEFAULT, "FT_Library_Version"));
  const auto done = reinterpret_cast<Done>(dlsym(RTLD_DEFAULT, "FT_Done_FreeType"));
  void* library = nullptr;
  if (init && version && done && init(&library) == 0) {
    int major = 0, minor = 0, patch = 0;
    version(library, &major, &minor, &patch);
    done(library);
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
  }
#endif
  return QStringLiteral("?");
}

QString LoadedHarfBuzzVersion() {
#if __has_include(<dlfcn.h>)
  using VersionString = const char* (*)();
  if (const auto version =
          reinterpret_cast<VersionString>(dlsym(RTLD_DEFAULT, "hb_version_string")))
    return QString::fromLatin1(version());
#endif
  return QStringLiteral("?");
}

// The version string of the font's name table (name 5), as its maker wrote it.
QString FontVersion(const QFont& font) {
  const QByteArray names = QRawFont::fromFont(font).fontTable("name");
  const auto u16 = [&](qsizetype at) {
    return at + 2 <= names.size() ? qFromBigEndian<quint16>(names.constData() + at) : 0;
  };
  const int count = u16(2), strings = u16(4);
  for (int i = 0; i < count; ++i) {
    const qsizetype record = 6 + 12 * i;
    // Windows's platform, Unicode: UTF-16, big-endian.
    if (u16(record) != 3 || u16(record + 6) != 5) continue;
    const qsizetype at = strings + u16(record + 10), length = u16(record + 8);
    if (at + length > names.size()) break;
    QString text;
    for (qsizetype c = 0; c + 1 < length; c += 2) text += QChar(u16(at + c));
    return text;
  }
  return QStringLiteral("?");
}

// What drew the pictures, one line each.
QString DrawingVersions() {
  const QFont font(QStringLiteral("Liberation Sans"));
  return QStringLiteral("Qt %1\nFreeType %2\nHarfBuzz %3\n%4 %5\n")
      .arg(QString::fromLatin1(qVersion()), LoadedFreeTypeVersion(), LoadedHarfBuzzVersion(),
           QFontInfo(font).family(), FontVersion(font));
}

QString RecordedVersions() {
  QFile file(kMadeWithPath);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Set when the versions differ from those recorded: the first picture that
// differs says so, and the others, which differ for the same reason, skip.
bool gOtherVersions = false;
bool gOtherVersionsReported = false;

// Differing pixels in red over a pale copy of the reference, every pixel of
// one picture that the other lacks in red too.
QImage Difference(const QImage& picture, const QImage& reference) {
  const QSize size = picture.size().expandedTo(reference.size());
  QImage difference(size, QImage::Format_RGB32);
  difference.fill(Qt::red);
  const QSize common = picture.size().boundedTo(reference.size());
  for (int y = 0; y < common.height(); ++y) {
    for (int x = 0; x < common.width(); ++x) {
      const QRgb expected = reference.pixel(x, y);
      if (picture.pixel(x, y) != expected) continue;
      const int pale = 191 + qGray(expected) / 4;
      difference.setPixel(x, y, qRgb(pale, pale, pale));
    }
  }
  return difference;
}

// Empty when `picture` is the reference `name` to the pixel; otherwise what
// differs and where the pictures went.
QString CompareWithReference(const QImage& grabbed, const QString& name) {
  const QImage picture = grabbed.convertToFormat(QImage::Format_ARGB32);
  const QString referencePath = QStringLiteral(SOLVEUR_LOOKS_REFERENCES "/") + name + ".png";
  if (Updating()) {
    grabbed.save(referencePath, "PNG", 0);  // the smallest file
    return {};
  }
  QImage reference(referencePath);
  if (!reference.isNull()) reference = reference.convertToFormat(QImage::Format_ARGB32);
  if (picture == reference) return {};

  const QDir out(QStringLiteral(SOLVEUR_LOOKS_OUTPUT));
  out.mkpath(QStringLiteral("."));
  const QString picturePath = out.filePath(name + ".png");
  grabbed.save(picturePath, "PNG", 0);  // the smallest file, for a reference
  if (reference.isNull())
    return QStringLiteral("no reference %1; the picture is %2").arg(referencePath, picturePath);
  reference.save(out.filePath(name + ".expected.png"));
  Difference(picture, reference).save(out.filePath(name + ".difference.png"));
  qsizetype differing = 0;
  for (int y = 0; y < qMin(picture.height(), reference.height()); ++y)
    for (int x = 0; x < qMin(picture.width(), reference.width()); ++x)
      differing += picture.pixel(x, y) != reference.pixel(x, y);
  return QStringLiteral(
             "%1 × %2 against %3 × %4, %5 pixels differ; see %6 and its .expected and .difference")
      .arg(picture.width())
      .arg(picture.height())
      .arg(reference.width())
      .arg(reference.height())
      .arg(differing)
      .arg(picturePath);
}

// Fails with `difference`, or, with other versions than those recorded, once
// with those and the command that makes the pictures again, then skips.
#define VERIFY_NO_DIFFERENCE(difference)                                                 \
  do {                                                                                   \
    if ((difference).isEmpty()) break;                                                   \
    if (gOtherVersions && gOtherVersionsReported)                                        \
      QSKIP("drawn with other versions than the pictures: see the first difference");    \
    if (gOtherVersions) {                                                                \
      gOtherVersionsReported = true;                                                     \
      QFAIL(qPrintable(                                                                  \
          QStringLiteral("the pictures were made with\n%1and this run draws with\n%2"    \
                         "so they differ (%3). Make them again with\n  %4\n"             \
                         "and look at them before committing them.")                     \
              .arg(RecordedVersions(), DrawingVersions(), difference, kUpdateCommand))); \
    }                                                                                    \
    QFAIL(qPrintable(difference));                                                       \
  } while (false)

#define COMPARE_WITH_REFERENCE(picture, name)                       \
  do {                                                              \
    const QString difference = CompareWithReference(picture, name); \
    VERIFY_NO_DIFFERENCE(difference);                               \
  } while (false)

// System colours that all differ from each other and from the usual ones,
// until the returned guard goes.
[[nodiscard]] auto UseOtherSystemColours() {
  const QPalette saved = QApplication::palette();
  QPalette palette = saved;
  palette.setColor(QPalette::Window, QColor(255, 255, 160));
  palette.setColor(QPalette::WindowText, QColor(0, 96, 0));
  palette.setColor(QPalette::Button, QColor(176, 196, 222));
  palette.setColor(QPalette::ButtonText, QColor(160, 80, 0));
  palette.setColor(QPalette::Base, QColor(240, 255, 240));
  palette.setColor(QPalette::Text, QColor(0, 0, 128));
  QApplication::setPalette(palette);
  return qScopeGuard([saved] { QApplication::setPalette(saved); });
}

// On Wayland the platform theme that Qt takes draws a box's button with an
// icon, two pixels taller than the pictures, made with no theme, show it.
bool BoxesDrawnByAnotherTheme() { return TheCompositorPlacesAndActivates(); }

enum class Then { Nothing, Solve, TabToReset };

}  // namespace

Q_DECLARE_METATYPE(Then)

class LooksTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QDir(QStringLiteral(SOLVEUR_LOOKS_OUTPUT)).removeRecursively();  // no pictures of earlier runs
    // A steady caret: a blinking one would be in some pictures and not others.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    // The boxes, the menu and the hints draw in the application's font, which
    // would otherwise be whatever the machine's fontconfig makes of "Sans Serif".
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    gOtherVersions = RecordedVersions() != DrawingVersions();
  }

  void cleanupTestCase() {
    if (!Updating()) return;
    QFile file(kMadeWithPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(DrawingVersions().toUtf8());
  }

  void window_data() {
    QTest::addColumn<QStringList>("coefficients");  // empty: as at start-up
    QTest::addColumn<Then>("then");
    QTest::newRow("start-up") << QStringList{} << Then::Nothing;
    QTest::newRow("two-real-roots") << QStringList{"2", "1", "-1"} << Then::Solve;
    QTest::newRow("complex-roots") << QStringList{"1", "1", "1"} << Then::Solve;
    QTest::newRow("double-root") << QStringList{"1", "2", "1"} << Then::Solve;
    QTest::newRow("a-is-zero") << QStringList{"0", "2", "1"} << Then::Solve;
    QTest::newRow("all-zero") << QStringList{"0", "0", "0"} << Then::Solve;
    // The second root's rounding fails after the first three fields are written.
    QTest::newRow("error") << QStringList{"1E-16", "1", "0"} << Then::Solve;
    QTest::newRow("focus-on-a-button") << QStringList{} << Then::TabToReset;
  }

  void window() {
    QFETCH(QStringList, coefficients);
    QFETCH(Then, then);
    const DecimalMarkScope scope(",");
    const auto form = ShowForm();
    QVERIFY(form);
    if (!coefficients.isEmpty()) SetFieldTexts(*form, coefficients + QStringList{"", "", "", ""});
    QImage box;
    const MessageBoxWatcher watcher([&](QMessageBox& shown) { box = shown.grab().toImage(); });
    if (then == Then::Solve) Click(Button(*form, "Resolution"));
    if (then == Then::TabToReset) {
      for (int i = 0; i < 4; ++i) PressKey(*form, Qt::Key_Tab);
      QCOMPARE(FocusName(), QStringLiteral("Reset"));
    }
    QTRY_COMPARE(QApplication::activeWindow(), form.get());

    const QString windowDifference =
        CompareWithReference(form->grab().toImage(), QTest::currentDataTag());
    if (!box.isNull() && !BoxesDrawnByAnotherTheme())
      COMPARE_WITH_REFERENCE(box, QStringLiteral("error-box"));
    VERIFY_NO_DIFFERENCE(windowDifference);
  }

  // Colours of the system that all differ, so that a control drawn in any of
  // them shows: the window keeps its own and looks as at start-up.
  void otherSystemColours() {
    const auto restore = UseOtherSystemColours();
    const auto form = ShowForm();
    QVERIFY(form);
    COMPARE_WITH_REFERENCE(form->grab().toImage(), QStringLiteral("start-up"));
  }

  // A window shown before the system's colours change looks as one shown
  // after, but for the focus, which only one of them can have.
  void systemColoursChangedWhileShown() {
    const auto form = ShowForm();
    QVERIFY(form);
    const auto restore = UseOtherSystemColours();
    const auto unfocused = [](QWidget& window) {
      if (QWidget* focus = window.focusWidget()) focus->clearFocus();
      return window.grab().toImage();
    };
    const auto later = ShowForm();
    QVERIFY(later);
    QCOMPARE(unfocused(*form), unfocused(*later));
  }

  // The buttons are drawn as the style sheet had them drawn in any style,
  // not only in Fusion, which leaves their focus frame out.
  void focusOnAButtonInAnotherStyle() {
    const QString usual = QApplication::style()->name();
    QApplication::setStyle(QStringLiteral("Windows"));
    const auto restore = qScopeGuard([&] { QApplication::setStyle(usual); });
    const auto form = ShowForm();
    QVERIFY(form);
    for (int i = 0; i < 4; ++i) PressKey(*form, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Reset"));
    COMPARE_WITH_REFERENCE(form->grab().toImage(), QStringLiteral("focus-on-a-button-windows"));
  }

  void aboutBox() {
    const auto form = ShowForm();
    QVERIFY(form);
    QImage box;
    const MessageBoxWatcher watcher([&](QMessageBox& shown) { box = shown.grab().toImage(); });
    PressKey(*form, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    COMPARE_WITH_REFERENCE(menu->grab().toImage(), QStringLiteral("context-menu"));

    menu->close();
    menu->actions().front()->trigger();
    QTRY_VERIFY(!box.isNull());
    if (!BoxesDrawnByAnotherTheme()) COMPARE_WITH_REFERENCE(box, QStringLiteral("about-box"));
  }

  void hint() {
    const auto form = ShowForm();
    QVERIFY(form);
    QPushButton* reset = Button(*form, "Reset");
    const QPoint at = reset->rect().center();
    QHelpEvent request(QEvent::ToolTip, at, reset->mapToGlobal(at));
    QCoreApplication::sendEvent(reset, &request);
    const auto shownTip = [] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible()) return window;
      return static_cast<QWidget*>(nullptr);
    };
    QTRY_VERIFY(shownTip() != nullptr);
    QWidget* tip = shownTip();
    COMPARE_WITH_REFERENCE(tip->grab().toImage(), QStringLiteral("hint"));
    QToolTip::hideText();
  }
};

SOLVEUR_UI_TEST_MAIN(LooksTest)
#include "looks_test.moc"
