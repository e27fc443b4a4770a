// An exercise as typed: read and reduced, then the whole study from it,
// beside the study of the same reduced trinomial from its three coefficient
// texts; and texts of 10,000 characters.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "solver/arithmetic.h"
#include "study/documents/printable_study.h"
#include "study/exercise/exercise.h"
#include "study/print/json_printer.h"
#include "study/study.h"

namespace {

void Read(benchmark::State& state, std::string text) {
  for (auto _ : state) benchmark::DoNotOptimize(solveur::study::exercise::ReadExercise(text, ","));
}

void StudyExercise(benchmark::State& state, std::string text) {
  for (auto _ : state) benchmark::DoNotOptimize(solveur::study::StudyExercise(text, ","));
}

// The baseline: the same reduced trinomial typed as coefficients.
void StudyCoefficients(benchmark::State& state, std::string a, std::string b, std::string c) {
  for (auto _ : state) benchmark::DoNotOptimize(solveur::study::StudyTrinomial(a, b, c, ","));
}

// Both with what --study --json prints of them.
void StudyExerciseJson(benchmark::State& state, std::string text) {
  for (auto _ : state) {
    const auto studied = solveur::study::StudyExercise(text, ",");
    const auto& study = std::get<solveur::study::Study>(studied);
    const solveur::study::PrintableStudy p(study, false);
    benchmark::DoNotOptimize(solveur::study::StudyJson(study, p.lesson, p.settings));
  }
}
void StudyCoefficientsJson(benchmark::State& state, std::string a, std::string b, std::string c) {
  for (auto _ : state) {
    const auto outcome = solveur::study::StudyTrinomial(a, b, c, ",");
    const solveur::study::PrintableStudy p(outcome.study, false);
    benchmark::DoNotOptimize(solveur::study::StudyJson(outcome.study, p.lesson, p.settings));
  }
}

// Terms that cancel but for x² − 1, to 10,000 characters.
std::string LongSum() {
  std::string text = "x² − 1";
  while (text.size() < 10000) text += " + (x + 1)² − x² − 2x − 1";
  return text + " = 0";
}

// One product of 10,000 characters: factors of degree 0 but for two.
std::string LongProduct() {
  std::string text = "(x + 1)(x − 2)";
  while (text.size() < 10000) text += "(0,5 + 0,5)";
  return text + " ≥ 0";
}

}  // namespace

BENCHMARK_CAPTURE(Read, square_equals, "(2x + 1)² = 9")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StudyExercise, square_equals, "(2x + 1)² = 9")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StudyCoefficients, square_equals, "4", "4", "-8")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StudyExerciseJson, square_equals, "(2x + 1)² = 9")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StudyCoefficientsJson, square_equals, "4", "4", "-8")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, product_at_least, "x(x − 3) ≥ 4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StudyExercise, product_at_least, "x(x − 3) ≥ 4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StudyCoefficients, product_at_least, "1", "-3", "-4")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, decimals, "0,5x² − 1,5x + 1 = x/2 − 1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StudyExercise, decimals, "0,5x² − 1,5x + 1 = x/2 − 1")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StudyCoefficients, decimals, "0,5", "-2", "2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, long_sum_10000, LongSum())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StudyExercise, long_sum_10000, LongSum())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, long_product_10000, LongProduct())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, nested_20, std::string(20, '(') + "x" + std::string(20, ')') + "² = 4")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Read, nested_30000_refused,
                  std::string(30000, '(') + "x" + std::string(30000, ')') + " = 1")
    ->Unit(benchmark::kMillisecond);

// The study runs the window's solve, which needs the solver's environment.
int main(int argc, char** argv) {
  solveur::fpu::LoadStartupEnvironment();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
