// The seeded stream of things a user does to the window.
#pragma once

#include <QString>
#include <Qt>
#include <cstdint>
#include <random>

struct Action {
  enum Kind { Key, Type, Paste, LeftClick, RightClick, Solve } kind = Key;
  int key = 0;  // Key
  Qt::KeyboardModifiers modifiers;
  QString text;              // Type, Paste
  QString target;            // LeftClick, RightClick: a control's object name
  bool chooseAbout = false;  // RightClick: pick the menu's item rather than close it
  bool replaceAll = false;   // Type, Paste: select the field's whole text first

  QString Describe() const;
};

class RandomActions {
 public:
  explicit RandomActions(std::uint64_t seed) : random_(seed) {}
  Action Next();

  // A coefficient text: mostly numbers in the shapes people type, with ","
  // as the mark, and a share of junk, blanks, non-ASCII and range edges.
  QString CoefficientText();

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool OneIn(int n) { return Below(n) == 0; }
  QString Digits(int most);
  QString LongText();

  std::mt19937_64 random_;
};
