// A study with what its printers share, each built once per request: the
// settings, the lesson's outline, and the picture's frame where something
// draws it. Every printer of the request reads these instead of building
// its own.
#pragma once

#include <optional>

#include "study/lesson/outline.h"
#include "study/lesson/study_outline.h"
#include "study/picture/parabola_frame.h"
#include "study/print/settings.h"
#include "study/study.h"

namespace solveur::study {

struct PrintableStudy {
  // `drawn`: whether a picture is asked for (SVG, TikZ), which alone needs
  // the frame. The study must outlive this.
  PrintableStudy(const Study& s, bool drawn)
      : study(s),
        settings(SettingsFor(s)),
        lesson(outline::StudyOutline(s, *settings.language)),
        frame(drawn ? FrameOf(s) : std::nullopt) {}

  const Study& study;
  const PrintSettings settings;
  const outline::Document lesson;
  // None when not drawn, or when a value is too long to draw.
  const std::optional<ParabolaFrame> frame;
};

}  // namespace solveur::study
