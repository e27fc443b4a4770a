/*
 * Measures labels in characters and picks a spot in the picture for each. `Label` and `Words` turn
 * their content into a character count, and `Best` then tries the offered places through `Fit`,
 * which shifts the label inside the picture and prices its overlaps. The winning box joins
 * `hard_`, so each placed label becomes an obstacle for later ones and the order of calls decides
 * who gets the room.
 */
#include "study/picture/label_layout.h"

#include <algorithm>
#include <utility>

#include "solver/utf8.h"

namespace solveur::study {

using Kind = outline::Formula::Kind;

double LabelCharacters(const outline::Formula& f) {
  const auto all = [](const std::vector<outline::Formula>& children) {
    double n = 0;
    for (const outline::Formula& child : children) n += LabelCharacters(child);
    return n;
  };
  switch (f.kind) {
    case Kind::kRow: {
      double n = 0;
      for (std::size_t i = 0; i < f.children.size(); ++i) {
        const outline::Formula& item = f.children[i];
        // An operator first or after another is a sign, without spaces.
        const bool sign =
            item.kind == Kind::kOperator && (i == 0 || f.children[i - 1].kind == Kind::kOperator);
        // A binary operator takes 3 characters, a sign 1: x + 1 counts 1 + 3 + 1 = 5, while −x
        // counts 2.
        n += LabelCharacters(item) + (item.kind == Kind::kOperator && !sign ? 2 : 0);
      }
      return n;
    }
    case Kind::kDecimal:
      // "1E-7" has 4 code points and counts 7.
      return static_cast<double>(CodePoints(f.text)) +
             (f.text.find('E') != std::string::npos ? 3 : 0);
    case Kind::kSymbol:
    case Kind::kNumber:
    case Kind::kOperator:
    case Kind::kNumberSet:
      return static_cast<double>(CodePoints(f.text));
    case Kind::kInfinity:
    case Kind::kEmptySet:
      return 1;
    case Kind::kFraction:  // on one line, "5/6"
    case Kind::kSquareRoot:
      return all(f.children) + 1;
    case Kind::kBrackets:
    case Kind::kApply:
    case Kind::kInterval:
    case Kind::kSet:
      return all(f.children) + 2;
    case Kind::kProduct:
    case Kind::kPower:
    case Kind::kSubscript:
      return all(f.children);
  }
  return 0;
}

bool Stacked(const outline::Formula& formula) {
  return formula.kind == Kind::kFraction ||
         std::any_of(formula.children.begin(), formula.children.end(), Stacked);
}

// The box goes to `soft_`, so a later label can still take the room at a cost of 1. A label too
// wide for the picture reserves nothing.
void LabelLayout::Reserve(const outline::Formula& formula, const Place& place) {
  FrameLabel label{{}, {}, LabelRole::kTick, place.at, place.anchor, {}};
  if (Fit(label, LabelCharacters(formula), Stacked(formula)) >= 0) soft_.push_back(label.box);
}

std::optional<FrameLabel> LabelLayout::Label(outline::Formula formula, LabelRole role,
                                             const std::vector<Place>& places, bool optional) {
  const double characters = LabelCharacters(formula);
  return Best({std::move(formula), {}, role, {}, Anchor::kStart, {}}, characters, places, optional);
}

std::optional<FrameLabel> LabelLayout::Words(std::string words, LabelRole role,
                                             const std::vector<Place>& places, bool optional) {
  const auto characters = static_cast<double>(CodePoints(words));
  return Best({{}, std::move(words), role, {}, Anchor::kStart, {}}, characters, places, optional);
}

std::optional<FrameLabel> LabelLayout::Best(FrameLabel label, double characters,
                                            const std::vector<Place>& places, bool optional) {
  const bool stacked = Stacked(label.formula);
  std::optional<PictureBox> bestBox;
  Place bestPlace{};
  double bestCost = 0;
  int order = 0;
  for (const Place& place : places) {
    // Set afresh for each place, since `Fit` shifts `label.at`.
    label.at = place.at;
    label.anchor = place.anchor;
    const double cost = Fit(label, characters, stacked);
    if (cost < 0) continue;
    // The 0.01 steps break ties in favour of the earlier place: two clear places rank 0 and 0.01.
    // With fewer than 100 places they never outweigh one soft overlap.
    const double ranked = cost + order++ * 0.01;
    if (!bestBox || ranked < bestCost)
      bestBox = label.box, bestPlace = {label.at, label.anchor}, bestCost = ranked;
  }
  // An optional label is dropped once its best place meets one hard box; a required one is placed
  // there all the same.
  if (!bestBox || (optional && bestCost >= kCovers)) return std::nullopt;
  hard_.push_back(*bestBox);
  // The loop leaves the last place tried in `label`, so the winner's shifted position is put back.
  label.at = bestPlace.at;
  label.anchor = bestPlace.anchor;
  label.box = *bestBox;
  return label;
}

double LabelLayout::Fit(FrameLabel& label, double characters, bool stacked) const {
  const double width = characters * kCharWidth;
  // Leaves a margin of 3 on each side, and keeps the lower bound of the clamp below from exceeding
  // its upper one.
  if (width + 6 > kPictureWidth) return -1;
  double left = label.anchor == Anchor::kStart    ? label.at.x
                : label.anchor == Anchor::kMiddle ? label.at.x - width / 2
                                                  : label.at.x - width;
  const double shift = std::clamp(left, 3.0, kPictureWidth - 3 - width) - left;
  left += shift;
  // The anchor point moves with the box, so that the text stays inside it: a centred label 28 wide
  // at x = 10 starts at −4, shifts by 7 and ends up centred on 17.
  label.at.x += shift;
  label.at.y = std::clamp(label.at.y, kLabelSize + 2, kPictureHeight - 4);
  // Digits rise about three quarters of the font size above the baseline.
  // A fraction that a printer stacks stands higher and lower.
  const double rise = stacked ? kLabelSize * 1.4 : kLabelSize * 0.75;
  const double drop = stacked ? kLabelSize : 3;
  label.box = {left - 2, label.at.y - rise - 1, left + width + 2, label.at.y + drop};
  double cost = 0;
  for (const PictureBox& b : hard_) cost += b.Meets(label.box) ? kCovers : 0;
  // Axis values may stand on the `names_` boxes at no cost.
  if (label.role != LabelRole::kTick && label.role != LabelRole::kOrigin)
    for (const PictureBox& b : names_) cost += b.Meets(label.box) ? kCovers : 0;
  for (const PictureBox& b : soft_) cost += b.Meets(label.box) ? 1 : 0;
  return cost;
}

}  // namespace solveur::study
