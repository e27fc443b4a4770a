// Arbitrary bytes as a student's answer to one of a few exercises, after the
// decimal mark taken as the other fuzzers take it, and a question: the
// checker never throws, hangs nor exhausts the stack; every verdict has its
// sentence, an answer it cannot read gets « Je ne lis pas » and a column
// within the answer, and the expected answer it gives is itself judged right
// (in the usual marks).
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "solver/arithmetic.h"
#include "solver/utf8.h"
#include "study/check/check.h"
#include "tests/fuzz/fuzzed_mark.h"

namespace {

using solveur::study::check::Question;
using solveur::study::check::Verdict;
using solveur::study::check::VerdictKind;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "wrong verdict: %s\n", what);
  std::abort();
}

// Irrational roots, rational roots, an inequality of intervals, a double
// root, no real root, decimals.
constexpr std::array<const char*, 6> kExercises = {"x² + 6x − 13",    "(2x + 1)² = 9",
                                                   "x² − 3x + 2 > 0", "x² − 4x + 4 ≤ 0",
                                                   "x² + x + 1 = 0",  "0,5x² − 0,25 ≥ 0"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  solveur::fpu::LoadStartupEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string mark = solveur::fuzz::Mark(in);
  const auto question = static_cast<Question>(in.ConsumeIntegralInRange(0, 4));
  const char* exercise =
      kExercises[in.ConsumeIntegralInRange<std::size_t>(0, kExercises.size() - 1)];
  const std::string answer = in.ConsumeRemainingBytesAsString();
  const auto checked = solveur::study::check::CheckAnswer(exercise, question, answer, mark);
  // A mark that the exercises' numbers cannot be read in refuses the exercise.
  if (std::holds_alternative<solveur::study::exercise::ReadError>(checked)) return 0;
  const Verdict& verdict = std::get<Verdict>(checked);
  Require(!verdict.message.empty() && verdict.message.back() == '.',
          "a verdict without its sentence");
  if (verdict.kind == VerdictKind::kUnreadable) {
    Require(verdict.message.starts_with("Je ne lis pas"), "an unread answer judged");
    const std::size_t valid = solveur::ValidUtf8Prefix(answer);
    Require(verdict.column <= solveur::CodePoints(answer.substr(0, valid)) + 1,
            "a column past the answer");
    return 0;
  }
  // No factored form in ℝ; and a mark that is a blank (which the tool
  // refuses) reads "+ 9/25" as + 0,9/25.
  if (verdict.expected.empty() || (mark != "," && mark != ".")) return 0;
  const auto again = solveur::study::check::CheckAnswer(exercise, question, verdict.expected, mark);
  if (!std::holds_alternative<Verdict>(again) ||
      std::get<Verdict>(again).kind != VerdictKind::kCorrect) {
    std::fprintf(stderr, "%s | %s | mark %s\n", exercise, verdict.expected.c_str(), mark.c_str());
    Require(false, "the expected answer not judged right");
  }
  return 0;
}
