/*
 * Writes a coordinate through whole tenths: -3.46 gives -35 and then -3.5, while -0.04 gives a
 * plain 0 without a sign.
 */
#include "study/picture/picture_geometry.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace solveur::study {

std::string PictureNumber(double v) {
  // Held to range first, as llround needs a representable value; fmin turns a NaN into 1e6.
  const std::int64_t tenths = std::llround(std::fmax(-1e6, std::fmin(v, 1e6)) * 10);
  const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
  char buffer[24];
  std::string out = tenths < 0 ? "-" : "";
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude / 10).ptr);
  if (magnitude % 10 != 0) out += '.', out += static_cast<char>('0' + magnitude % 10);
  return out;
}

}  // namespace solveur::study
