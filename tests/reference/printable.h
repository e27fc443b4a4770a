// Forms of values and texts fit for a mismatch report.
#pragma once

#include <string>
#include <string_view>

namespace solveur::reference {

// %a, exact to the bit.
std::string Hex(double x);
std::string Hex(long double x);

// `text` in double quotes, with every byte outside printable ASCII as \xNN.
std::string Quoted(std::string_view text);

}  // namespace solveur::reference
