// What every printer of the study is given besides what it prints: the run's
// decimal mark and the language of the lesson, whose notation (intervals,
// sets) the printers write. Made once per request, from the study, and
// handed to each printer of that request alike.
#pragma once

#include <string_view>

#include "study/lesson/language.h"
#include "study/study.h"

namespace solveur::study {

struct PrintSettings {
  // The decimal mark in which the study read its coefficients, which its
  // decimals are written in; a view of the study's own.
  std::string_view mark;
  // The lesson's language, which the outline was written in; never null.
  const outline::Language* language = &outline::French();
};

// The settings of a study's own run, valid while the study lives: the lesson
// in French, the only language written so far.
inline PrintSettings SettingsFor(const Study& study) {
  return PrintSettings{study.mark, &outline::French()};
}

}  // namespace solveur::study
