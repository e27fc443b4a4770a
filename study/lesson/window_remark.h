// The lesson's remark on the window: where its floating-point answer differs
// from the exact one, what it shows and what exact values would have shown,
// in the window's own texts.
#pragma once

#include <string>
#include <string_view>

#include "study/study.h"

namespace solveur::study::outline {

// The sentence that says how the window's answer differs from the exact one;
// empty when it agrees.
std::string WindowDiffers(const Study& study);

// What an answer of the window shows: `shows` (a verb, "affiche") and its
// fields quoted, "s'arrête sur l'erreur « … »", or the fields written before
// the error, then the error.
std::string WindowSays(const WindowAnswer& answer, std::string_view shows);

}  // namespace solveur::study::outline
