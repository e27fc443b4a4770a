// The exact rules against the standard library's conversions on the texts and
// values a user of the window typically meets.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "solver/arithmetic.h"
#include "solver/decimal_mark.h"
#include "solver/number_text.h"
#include "solver/solve_equation.h"

namespace {

// Plain ASCII with "." as the mark and no leading "+" or blank, which std::from_chars would
// refuse. BM_ParseCoefficient and BM_FromChars both run over this list, so their rates per text
// compare directly.
const std::vector<std::string> kTexts = {"1",    "-3",          "2",   "0.5",     "-1.25", "12.345",
                                         "1e-3", "-0.0001",     "42",  "3.14159", "100",   "-7.5e2",
                                         "0",    "2.718281828", "-16", "0.333"};
const std::vector<double> kValues = {1,     -3,      2.5,     0.333333, -12.3455, 1234.5678,
                                     0.001, -0.0004, 99.9999, 42,       1e6 / 7,  -2.0 / 3};

void BM_ParseCoefficient(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& text : kTexts) benchmark::DoNotOptimize(solveur::ParseCoefficient(text, "."));
  state.SetItemsProcessed(state.iterations() * kTexts.size());
}

// The result code is not looked at, so an entry that from_chars refuses would leave `value` unset.
// Any text added to kTexts has to stay in its grammar.
void BM_FromChars(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& text : kTexts) {
      double value;
      std::from_chars(text.data(), text.data() + text.size(), value);
      benchmark::DoNotOptimize(value);
    }
  state.SetItemsProcessed(state.iterations() * kTexts.size());
}

void BM_Show(benchmark::State& state) {
  for (auto _ : state)
    for (double x : kValues) benchmark::DoNotOptimize(solveur::Show(x, "."));
  state.SetItemsProcessed(state.iterations() * kValues.size());
}

void BM_ToCharsThreeDecimals(benchmark::State& state) {
  for (auto _ : state)
    for (double x : kValues) {
      char buffer[32];
      // The error code is dropped because 32 characters hold each entry of kValues: the longest,
      // 1e6 / 7, gives "142857.143", ten characters. A value such as 1e40 would not fit.
      const auto end =
          std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 3).ptr;
      benchmark::DoNotOptimize(std::string(buffer, end));
    }
  state.SetItemsProcessed(state.iterations() * kValues.size());
}

// One equation per run, chosen by the benchmark's argument. Their discriminants are 1, -3, 0 and
// 41.8125: two real roots, complex roots, a double root, and real roots again from decimal
// coefficients. The index is not checked, so DenseRange(0, 3) below must match the table.
void BM_SolveEquation(benchmark::State& state) {
  const char* const equations[][3] = {
      {"1", "-3", "2"}, {"1", "1", "1"}, {"1", "2", "1"}, {"2.5", "-0.75", "-4.125"}};
  const std::size_t which = static_cast<std::size_t>(state.range(0));
  solveur::StringSlot a(equations[which][0]), b(equations[which][1]), c(equations[which][2]);
  // The result slots live across iterations, so after the first pass each solve writes over texts
  // that are already there.
  solveur::StringSlot r1, r2, r3, r4;
  for (auto _ : state) {
    solveur::SolveEquation({a, b, c, r1, r2, r3, r4});
    benchmark::DoNotOptimize(r4);
  }
}

}  // namespace

BENCHMARK(BM_ParseCoefficient);
BENCHMARK(BM_FromChars);
BENCHMARK(BM_Show);
BENCHMARK(BM_ToCharsThreeDecimals);
BENCHMARK(BM_SolveEquation)->DenseRange(0, 3)->ArgName("equation");

int main(int argc, char** argv) {
  solveur::fpu::LoadStartupEnvironment();
  // SolveEquation is given no mark, unlike ParseCoefficient and Show, so the mark for "2.5" and
  // the other decimals has to be set before the runs.
  solveur::ReadDecimalMark(".");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
