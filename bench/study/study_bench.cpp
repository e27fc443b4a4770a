// The exact study: a typical equation, the longest values studied in full,
// and texts of a megabyte that the window accepts; its picture. bench/study/against_sympy.py
// runs these and the same cases through SymPy.
#include <benchmark/benchmark.h>

#include <string>

#include "solver/arithmetic.h"
#include "study/picture/svg_printer.h"
#include "study/picture/tikz_printer.h"
#include "study/print/json_printer.h"
#include "study/print/text_printer.h"
#include "study/study.h"
#include "study/window_check.h"

namespace {

using solveur::study::StudyTrinomial;

// `digits` digits after "0,", the last one not 0: a pattern that
// against_sympy.py writes the same.
std::string Fraction(int digits, int seed) {
  std::string text = "0,";
  for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + (i * i + seed) % 10);
  text.back() = '7';
  return text;
}

void Study(benchmark::State& state, std::string a, std::string b, std::string c) {
  for (auto _ : state) benchmark::DoNotOptimize(StudyTrinomial(a, b, c, ","));
}

// The study with what --study --json prints of it.
void StudyAndPrint(benchmark::State& state, std::string a, std::string b, std::string c) {
  for (auto _ : state) {
    const auto outcome = StudyTrinomial(a, b, c, ",");
    benchmark::DoNotOptimize(solveur::study::StudyJson(outcome.study));
  }
}

// What the study spends on asking whether the window's answer is the one it
// would give exactly: the exact values to doubles, shown as the window shows.
void WindowCheck(benchmark::State& state, std::string a, std::string b, std::string c) {
  const solveur::study::Study study = StudyTrinomial(a, b, c, ",").study;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        solveur::study::ExactAnswer(*study.coefficients, study.quadratic, study.mark));
}

// The picture of a study already made: its frame laid out, then drawn.
void Svg(benchmark::State& state, std::string a, std::string b, std::string c) {
  const auto outcome = StudyTrinomial(a, b, c, ",");
  for (auto _ : state) benchmark::DoNotOptimize(solveur::study::ParabolaSvg(outcome.study));
}
void Tikz(benchmark::State& state, std::string a, std::string b, std::string c) {
  const auto outcome = StudyTrinomial(a, b, c, ",");
  for (auto _ : state) benchmark::DoNotOptimize(solveur::study::ParabolaTikz(outcome.study));
}

const std::string kMegabyte(1'000'000, '0');

}  // namespace

BENCHMARK_CAPTURE(Study, typical_irrational, "1", "6", "-13")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Study, typical_rational, "2", "-1", "-6")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Study, typical_complex, "1", "1", "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Study, typical_decimals, "0,5", "-1,5", "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StudyAndPrint, typical_irrational_json, "1", "6", "-13")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WindowCheck, typical_irrational, "1", "6", "-13")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WindowCheck, typical_complex, "1", "1", "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WindowCheck, longest_values, Fraction(499, 1), Fraction(499, 2),
                  "-" + Fraction(499, 3))
    ->Unit(benchmark::kMicrosecond);
// The largest values studied in full: 499 significant digits over a
// denominator of as many (a thousand digits in all), and exponents whose Δ
// has two thousand digits to search for square factors.
BENCHMARK_CAPTURE(Study, longest_values, Fraction(499, 1), Fraction(499, 2), "-" + Fraction(499, 3))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Study, exponents_1e_999, "1E-999", "1", "1E-999")->Unit(benchmark::kMillisecond);
// A megabyte that the window accepts: blanks and zeros before a short
// value, and a tiny value too long to study.
BENCHMARK_CAPTURE(Study, megabyte_of_blanks, std::string(1'000'000, ' ') + "1", "6", "-13")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Study, megabyte_of_zeros, kMegabyte + "1", "6", "-13")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Study, megabyte_too_long, "1", "6", "0," + kMegabyte + "1")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Svg, typical_irrational, "1", "6", "-13")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Tikz, typical_irrational, "1", "6", "-13")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Svg, line, "0", "2", "-5")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Svg, longest_values, Fraction(499, 1), Fraction(499, 2), "-" + Fraction(499, 3))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Svg, exponents_1e_999, "1E-999", "1", "1E-999")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  solveur::fpu::LoadStartupEnvironment();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
