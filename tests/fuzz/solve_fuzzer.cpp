// Arbitrary bytes as the three coefficient texts and the decimal mark: the
// parse and the whole solve must agree with the reference (texts, error,
// working values, the fields a failing step leaves alone) and leave the x87
// unit clean.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "solver/arithmetic.h"
#include "tests/fuzz/fuzzed_mark.h"
#include "tests/reference/comparisons.h"

namespace {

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
  const std::string mark = solveur::fuzz::Mark(in);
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
