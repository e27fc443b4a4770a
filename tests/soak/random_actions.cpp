/*
 * Turns a stream of random draws into user actions and renders them as text for a log. Next picks
 * the kind of action first and then draws only the fields that kind uses, with CoefficientText and
 * LongText supplying what is typed or pasted. All draws come from the one generator, so adding,
 * removing or reordering a draw changes every later action for a given seed.
 */
#include "tests/soak/random_actions.h"

#include <array>

namespace {

// Each entry has the same chance. Key_A matters mostly together with Control, where it selects a
// field's whole text.
constexpr std::array kKeys = {Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Return,    Qt::Key_Enter,
                              Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,        Qt::Key_Down,
                              Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Escape,    Qt::Key_Space,
                              Qt::Key_Home,   Qt::Key_End,      Qt::Key_Backspace, Qt::Key_Delete,
                              Qt::Key_Menu,   Qt::Key_F10,      Qt::Key_A};

// Everything a click can land on but "Fin", which would end the run.
constexpr std::array kTargets = {"Coeff_a",
                                 "Coeff_b",
                                 "Coeff_c",
                                 "Resolution",
                                 "Reset",
                                 "Afficheur1",
                                 "Afficheur2",
                                 "Afficheur3",
                                 "Afficheur4",
                                 "Label1",
                                 "Label7",
                                 "Resultat",
                                 ""};

// Several of these sit around numeric limits: 1e400 is too large for a double but not for an
// extended, 1e5000 is too large for both, and 1e4931 is just inside extended. 1e-310 is a
// subnormal double.
const std::array kEdges = {
    QStringLiteral(""),         QStringLiteral(" "),       QStringLiteral(","),
    QStringLiteral("-,"),       QStringLiteral("1e400"),   QStringLiteral("1e-310"),
    QStringLiteral("1e-16"),    QStringLiteral("1e8"),     QStringLiteral("9223372036854776"),
    QStringLiteral("0,002877"), QStringLiteral("1e5000"),  QStringLiteral("-0"),
    QStringLiteral("1.5"),      QStringLiteral(" 1 000 "), QStringLiteral("1e4931"),
};
// Whole strings rather than QChar, because the emoji takes two UTF-16 units. Digits, signs and the
// comma are included, so a junk text can come out as a valid number, such as "-7".
const std::array kJunk = {QStringLiteral("a"),  QStringLiteral("é"), QStringLiteral("٫"),
                          QStringLiteral("中"), QStringLiteral("😀"), QStringLiteral(" "),
                          QStringLiteral("+"),  QStringLiteral("-"), QStringLiteral("e"),
                          QStringLiteral(","),  QStringLiteral("."), QStringLiteral("7")};

}  // namespace

QString Action::Describe() const {
  // Keeps a log line short: a paste of 50000 characters shows its first 40 and then "…(50000)".
  const QString shown =
      text.size() > 40 ? text.left(40) + QStringLiteral("…(%1)").arg(text.size()) : text;
  switch (kind) {
    case Key:
      return QStringLiteral("key %1 mods %2").arg(key, 0, 16).arg(modifiers.toInt(), 0, 16);
    case Type:
      return QStringLiteral("type '%1'%2").arg(shown, replaceAll ? " over all" : "");
    case Paste:
      return QStringLiteral("paste '%1'%2").arg(shown, replaceAll ? " over all" : "");
    case LeftClick:
      return QStringLiteral("click %1").arg(target);
    case RightClick:
      return QStringLiteral("right-click %1%2").arg(target, chooseAbout ? " (about)" : "");
    case Solve:
      return QStringLiteral("solve");
  }
  return {};
}

QString RandomActions::Digits(int most) {
  QString digits;
  // The length is drawn too, from 0 to `most`, so Digits(4) is empty one time in five. Leading
  // zeros can occur.
  for (int n = Below(most + 1); n > 0; --n) digits += QChar(u'0' + Below(10));
  return digits;
}

QString RandomActions::LongText() {
  // From 1000 to 50999 characters. A run of nines is a number that fits extended up to about 4900
  // digits and overflows beyond that; a run of x is never a number.
  const int length = 1000 + Below(50000);
  return QString(length, OneIn(2) ? QChar(u'9') : QChar(u'x'));
}

QString RandomActions::CoefficientText() {
  // One text in ten is an edge, one in ten is junk, and the other eight are built as numbers.
  switch (Below(10)) {
    case 0:
      return kEdges[static_cast<std::size_t>(Below(kEdges.size()))];
    case 1: {
      QString junk;
      for (int n = 1 + Below(6); n > 0; --n)
        junk += kJunk[static_cast<std::size_t>(Below(kJunk.size()))];
      return junk;
    }
    default: {
      QString text;
      if (OneIn(8)) text += QStringLiteral("  ");
      if (OneIn(3)) text += OneIn(2) ? QStringLiteral("-") : QStringLiteral("+");
      text += Digits(4);
      if (OneIn(2)) text += QStringLiteral(",") + Digits(4);
      // With no digits drawn, "" becomes "1" and "-" becomes "-1". A lone "," is left as it is.
      if (text.isEmpty() || text == QStringLiteral("-") || text == QStringLiteral("+"))
        text += QStringLiteral("1");
      if (OneIn(6))
        text += QStringLiteral("e") + (OneIn(2) ? QStringLiteral("-") : QString()) + Digits(3);
      if (OneIn(8)) text += QStringLiteral(" ");
      return text;
    }
  }
}

Action RandomActions::Next() {
  Action action;
  // One draw against rising bounds gives the shares: 40% keys, 22% typing, 3% long pastes, 20%
  // left clicks, 5% right clicks and 10% solves. Left clicks can also hit "Resolution", which adds
  // to the solves.
  const int roll = Below(100);
  if (roll < 40) {
    action.kind = Action::Key;
    action.key = kKeys[static_cast<std::size_t>(Below(kKeys.size()))];
    // The modifiers are drawn independently, so they can combine; all three come together once in
    // 400 keys.
    if (OneIn(4)) action.modifiers |= Qt::ShiftModifier;
    if (OneIn(10)) action.modifiers |= Qt::ControlModifier;
    if (OneIn(10)) action.modifiers |= Qt::AltModifier;
  } else if (roll < 62) {
    action.kind = Action::Type;
    action.text = CoefficientText();
    action.replaceAll = OneIn(2);
  } else if (roll < 65) {
    action.kind = Action::Paste;
    action.text = LongText();
    action.replaceAll = OneIn(2);
  } else if (roll < 85) {
    action.kind = Action::LeftClick;
    // The empty name in the list stands for the window itself, so the code that runs the action
    // must not look it up as a control.
    action.target = QString::fromLatin1(kTargets[static_cast<std::size_t>(Below(kTargets.size()))]);
  } else if (roll < 90) {
    action.kind = Action::RightClick;
    action.target = QString::fromLatin1(kTargets[static_cast<std::size_t>(Below(kTargets.size()))]);
    action.chooseAbout = OneIn(3);
  } else {
    action.kind = Action::Solve;
  }
  return action;
}
