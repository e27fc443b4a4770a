// The picture's own space, which the SVG and the TikZ printers both draw in:
// x to the right, y downwards, (0, 0) at the top left corner,
// kPictureWidth × kPictureHeight in all.
#pragma once

#include <algorithm>
#include <string>

namespace solveur::study {

inline constexpr double kPictureWidth = 480, kPictureHeight = 360;
// The labels' font size in those units.
inline constexpr double kLabelSize = 12;

struct PicturePoint {
  double x = 0, y = 0;
};

struct PictureBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  // Whether the two boxes share more than an edge.
  bool Meets(const PictureBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

struct Segment {
  PicturePoint from, to;
};

inline PictureBox BoxAround(PicturePoint p, double half) {
  return {p.x - half, p.y - half, p.x + half, p.y + half};
}
inline PictureBox BoxOf(const Segment& s, double half) {
  return {std::min(s.from.x, s.to.x) - half, std::min(s.from.y, s.to.y) - half,
          std::max(s.from.x, s.to.x) + half, std::max(s.from.y, s.to.y) + half};
}

// A coordinate of the picture to a tenth of a unit, as the printers write
// it: "12", "-3.5"; held to ±10⁶, far outside the picture.
std::string PictureNumber(double v);

}  // namespace solveur::study
