// What the window shows for the same texts, and whether it is what the exact
// study gives, rounded as the window rounds.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "study/study.h"

namespace solveur::study {

// The window's solve of the three texts.
WindowAnswer AskWindow(std::string_view a, std::string_view b, std::string_view c,
                       std::string_view mark);

// The four fields the window would show if it computed exactly: the verdict,
// and each number correctly rounded to three places. Needs the exact study
// (not too long).
std::array<std::string, 4> ExactFields(const Study& study);

// Whether the window's fields are ExactFields; unknown (nullopt) when the
// study is too long to say.
std::optional<bool> WindowAgrees(const Study& study);

}  // namespace solveur::study
