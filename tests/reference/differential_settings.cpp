#include "tests/reference/differential_settings.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace solveur::reference {
namespace {

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return fallback;
  const std::string_view text(value);
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument(std::string(name) + " must be a whole number, not '" + value + "'");
  return number;
}

}  // namespace

std::size_t DifferentialCases() { return FromEnvironment("SOLVEUR_DIFFERENTIAL_CASES", 300000); }

std::uint64_t DifferentialSeed() { return FromEnvironment("SOLVEUR_DIFFERENTIAL_SEED", 20240229); }

}  // namespace solveur::reference
