// Arbitrary bytes as the three coefficient texts and the decimal mark: the
// parse and the whole solve must agree with the reference (texts, error,
// working values, the fields a failing step leaves alone) and leave the x87
// unit clean.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "solver/arithmetic.h"
#include "tests/reference/comparisons.h"

namespace {

// One character as UTF-8, from any code point outside the surrogates.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string Mark(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return ",";
    case 1:
      return ".";
    case 2:
      return "\u066B";
    default: {
      const char32_t c = in.ConsumeIntegralInRange<char32_t>(1, 0x10FFFF - 0x800);
      return Utf8(c < 0xD800 ? c : c + 0x800);
    }
  }
}

void Check(const std::string& difference) {
  if (difference.empty()) return;
  std::fprintf(stderr, "mismatch: %s\n", difference.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  solveur::fpu::LoadStartupEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string mark = Mark(in);
  solveur::reference::RandomInputs::Equation equation;
  equation.a = in.ConsumeRandomLengthString();
  equation.b = in.ConsumeRandomLengthString();
  equation.c = in.ConsumeRemainingBytesAsString();
  equation.before = {"r1", "r2", "r3", "r4"};

  for (const std::string* text : {&equation.a, &equation.b, &equation.c})
    Check(solveur::reference::CompareParse(*text, mark));
  Check(solveur::reference::CompareSolve(equation, mark));
  return 0;
}
