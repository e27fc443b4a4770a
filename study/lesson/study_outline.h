// The lesson for one study: its sections, in the lesson's order, written in
// one language.
#pragma once

#include "study/lesson/language.h"
#include "study/lesson/outline.h"
#include "study/study.h"

namespace solveur::study::outline {

// How far the lesson goes: kPremiere leaves out the complex roots, which are
// outside that class's programme (a worksheet's correction).
enum class Reading : unsigned char { kComplete, kPremiere };

// The lesson for `study`, whatever its kind (second degree, first degree,
// a = b = 0, too long), in `language`.
Document StudyOutline(const Study& study, const Language& language = French(),
                      Reading reading = Reading::kComplete);

}  // namespace solveur::study::outline
