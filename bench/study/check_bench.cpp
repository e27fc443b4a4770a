// A student's answer checked: typical answers to each question, and answers
// as long as the reader takes, read or refused.
#include <benchmark/benchmark.h>

#include <string>

#include "study/check/check.h"

namespace {

using solveur::study::check::Question;

// The answer is built once, as the parameter, before the timed loop, so its construction stays out
// of the figures. The verdict itself is not looked at: an unexpected one is timed like any other.
void Check(benchmark::State& state, const char* exercise, Question question, std::string answer) {
  for (auto _ : state)
    benchmark::DoNotOptimize(solveur::study::check::CheckAnswer(exercise, question, answer, ","));
}

// A sum of 4,000 characters, which the reader takes whole.
std::string LongSet() {
  // size() counts bytes, and √ takes three in UTF-8: the start of 24 bytes grows by 4 at a time to
  // 3992, and the closing brace makes 3993. The added zeros lengthen the second root without
  // changing its value.
  std::string text = "{-3 - √22 ; -3 + √22";
  while (text.size() < 3990) text += " + 0";
  return text + "}";
}

}  // namespace

BENCHMARK_CAPTURE(Check, irrational_roots, "x² + 6x − 13 = 0", Question::kSolutions,
                  "S = {-3 - √22 ; -3 + √22}")
    ->Unit(benchmark::kMicrosecond);
// The same two roots left unreduced: (-6 - 2√22)/2 is -3 - √22.
BENCHMARK_CAPTURE(Check, not_simplified, "x² + 6x − 13 = 0", Question::kSolutions,
                  "{(-6 - 2√22)/2 ; -3 + sqrt(22)}")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Check, intervals, "x² − 3x + 2 > 0", Question::kSolutions, "]-∞ ; 1[ ∪ ]2 ; +∞[")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Check, rational_roots, "(2x + 1)² = 9", Question::kSolutions, "x = 1 ou x = -2")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Check, delta, "x² + 6x − 13 = 0", Question::kDelta, "88")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Check, canonical, "x² + 6x − 13 = 0", Question::kCanonical, "(x + 3)² - 22")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Check, factored, "x² + 6x − 13 = 0", Question::kFactored,
                  "(x + 3 + √22)(x + 3 - √22)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Check, vertex, "x² + 6x − 13 = 0", Question::kVertex, "S(-3 ; -22)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Check, long_set_4000, "x² + 6x − 13 = 0", Question::kSolutions, LongSet())
    ->Unit(benchmark::kMicrosecond);
// One digit inside 30,000 pairs of parentheses, 60,001 characters in all.
BENCHMARK_CAPTURE(Check, nested_30000_refused, "x² + 6x − 13 = 0", Question::kDelta,
                  std::string(30000, '(') + "1" + std::string(30000, ')'))
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
