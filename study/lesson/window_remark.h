// The lesson's remark on the window: where its floating-point answer differs
// from the exact one, what it shows and what exact values would have shown,
// in the window's own texts.
#pragma once

#include <string>
#include <string_view>

#include "study/lesson/language.h"
#include "study/study.h"

namespace solveur::study::outline {

// The sentence that says how the window's answer differs from the exact one;
// empty when it agrees.
std::string WindowDiffers(const Study& study, const Language& language);

// What an answer of the window shows: `shows` (the language's windowShows or
// exactGives) with its fields quoted, its error, or the fields written before
// the error, then the error.
std::string WindowSays(const WindowAnswer& answer, std::string_view shows,
                       const Language& language);

}  // namespace solveur::study::outline
