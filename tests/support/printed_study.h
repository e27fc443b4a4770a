// Each printer of a study the way one request prints it, for the tests that
// hold only the study: its outline and frame built here once per call.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "study/documents/latex_document.h"
#include "study/documents/printable_study.h"
#include "study/picture/svg_printer.h"
#include "study/picture/tikz_printer.h"
#include "study/print/json_printer.h"
#include "study/print/mathml_printer.h"
#include "study/print/text_printer.h"

namespace solveur::study::printed {

inline std::vector<std::string> Lines(const Study& study) {
  const PrintableStudy p(study, false);
  return OutlineLines(p.lesson, p.settings);
}
inline std::string Json(const Study& study) {
  const PrintableStudy p(study, false);
  return StudyJson(study, p.lesson, p.settings);
}
inline std::string MathMl(const Study& study) {
  const PrintableStudy p(study, false);
  return OutlineMathMl(p.lesson, p.settings);
}
inline std::string LatexBody(const Study& study) {
  const PrintableStudy p(study, true);
  return StudyLatexBody(p.lesson, p.frame, p.settings);
}
inline std::string LatexFragment(const Study& study) {
  const PrintableStudy p(study, true);
  return StudyLatexFragment(p.lesson, p.frame, p.settings);
}
// The pictures, "" when a value is too long to draw.
inline std::string Svg(const Study& study) {
  const std::optional<ParabolaFrame> frame = FrameOf(study);
  return frame ? ParabolaSvg(study, *frame, SettingsFor(study)) : "";
}
inline std::string Tikz(const Study& study) {
  const std::optional<ParabolaFrame> frame = FrameOf(study);
  return frame ? ParabolaTikz(*frame, SettingsFor(study)) : "";
}

}  // namespace solveur::study::printed
