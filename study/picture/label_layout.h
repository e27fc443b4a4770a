// Where the picture's labels go: each takes the first of the places offered
// to it that covers nothing already placed (a mark, an axis, a tick, another
// label), preferring those clear of the curve too. Labels are measured in a
// unit of no format, a character's room, which every printer's writing of
// the label keeps within.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "study/lesson/formula.h"
#include "study/picture/picture_geometry.h"

namespace solveur::study {

enum class Anchor : unsigned char { kStart, kMiddle, kEnd };

enum class LabelRole : unsigned char {
  kTick,            // a value on an axis
  kOrigin,          // the 0 where the axes cross
  kRoot,            // x₁, x₂, x₀
  kVertex,          // S
  kIntercept,       // (0 ; c)
  kAxisOfSymmetry,  // x = α
  kAxisName,        // x, y
  kCurveName,       // 𝒞_f
  kYAxisAway        // where the y-axis is, out of the window
};

struct FrameLabel {
  outline::Formula formula;  // what it says, for each printer to write
  std::string words;         // or, where not empty, words of the lesson
  LabelRole role = LabelRole::kTick;
  PicturePoint at;  // where its baseline starts, centres or ends
  Anchor anchor = Anchor::kStart;
  PictureBox box;  // what it covers, by a generous estimate of its width
};

// The room of one character of a label, in the picture's units.
inline constexpr double kCharWidth = 7;

// The formula's width in characters, as mathematics writes it on one line:
// each letter, digit or sign one, an operator between terms with a space on
// either side, an exponent "E-7" the room of the "× 10⁻⁷" a typeset formula
// shows.
double LabelCharacters(const outline::Formula& formula);
// Whether it holds a fraction, which a printer may stack on two lines.
bool Stacked(const outline::Formula& formula);

struct Place {
  PicturePoint at;
  Anchor anchor;
};

class LabelLayout {
 public:
  // Room that no label may take.
  void Keep(const PictureBox& box) { hard_.push_back(box); }
  // Room that no label takes but the axes' values.
  void KeepFromNames(const PictureBox& box) { names_.push_back(box); }
  // Room that labels take only where they must, as the curve's.
  void Avoid(const PictureBox& box) { soft_.push_back(box); }
  // Room kept where it can be for a label placed later.
  void Reserve(const outline::Formula& formula, const Place& place);

  // The label at the best of `places`; with `optional`, nothing where each
  // would cover something.
  std::optional<FrameLabel> Label(outline::Formula formula, LabelRole role,
                                  const std::vector<Place>& places, bool optional);
  // The same of words.
  std::optional<FrameLabel> Words(std::string words, LabelRole role,
                                  const std::vector<Place>& places, bool optional);

 private:
  static constexpr double kCovers = 1000;

  // Moves the label inside the picture and gives what it covers: kCovers
  // for each box it must not cover, 1 for each it should not; negative
  // where it is too wide for the picture.
  double Fit(FrameLabel& label, double characters, bool stacked) const;
  // The label at the best of `places`, its width in characters.
  std::optional<FrameLabel> Best(FrameLabel label, double characters,
                                 const std::vector<Place>& places, bool optional);

  std::vector<PictureBox> hard_, names_, soft_;
};

}  // namespace solveur::study
