// Counts and seeds of the long tests, from the environment, so that a run can
// be made longer or repeated without a rebuild.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace test_support {

// The whole number in the variable `name`, or `fallback` when it is unset or
// empty. Anything else throws std::invalid_argument: a mistyped count must not
// quietly run the default.
inline std::uint64_t CountFromEnvironment(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return fallback;
  const std::string_view text(value);
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument(std::string(name) + " must be a whole number, not '" + value + "'");
  return number;
}

}  // namespace test_support
