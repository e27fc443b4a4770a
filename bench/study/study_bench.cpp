// The exact study: a typical equation, the longest values studied in full,
// and texts of a megabyte that the window accepts; its outline, its JSON and
// its picture, each apart and as one request prints them.
// bench/study/against_sympy.py runs the studies and the same cases through
// SymPy.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <utility>

#include "solver/arithmetic.h"
#include "study/documents/latex_document.h"
#include "study/documents/printable_study.h"
#include "study/lesson/outline.h"
#include "study/lesson/study_outline.h"
#include "study/picture/parabola_frame.h"
#include "study/picture/svg_printer.h"
#include "study/picture/tikz_printer.h"
#include "study/print/json_printer.h"
#include "study/print/json_writer.h"
#include "study/print/mathml_printer.h"
#include "study/study.h"
#include "study/window_check.h"

namespace {

namespace study = solveur::study;
using study::StudyTrinomial;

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

// The outline of a study already made: the lesson's blocks and formulas.
void Outline(benchmark::State& state, std::string a, std::string b, std::string c) {
  const study::Study s = StudyTrinomial(a, b, c, ",").study;
  for (auto _ : state) benchmark::DoNotOptimize(study::outline::StudyOutline(s));
}

// The JSON of a study and an outline already made: the printer alone.
void Json(benchmark::State& state, std::string a, std::string b, std::string c) {
  const study::Study s = StudyTrinomial(a, b, c, ",").study;
  const study::PrintableStudy p(s, false);
  for (auto _ : state) benchmark::DoNotOptimize(study::StudyJson(s, p.lesson, p.settings));
}

// The study with what --study --json prints of it: the study, its outline,
// the JSON.
void StudyAndPrint(benchmark::State& state, std::string a, std::string b, std::string c) {
  for (auto _ : state) {
    const auto outcome = StudyTrinomial(a, b, c, ",");
    const study::PrintableStudy p(outcome.study, false);
    benchmark::DoNotOptimize(study::StudyJson(outcome.study, p.lesson, p.settings));
  }
}

// What the page asks for one study: the JSON with the MathML, the SVG and
// the LaTeX fragment beside it, the outline and the frame built once.
void PageStudy(benchmark::State& state, std::string a, std::string b, std::string c) {
  for (auto _ : state) {
    const auto outcome = StudyTrinomial(a, b, c, ",");
    const study::PrintableStudy p(outcome.study, true);
    study::JsonWriter json;
    study::StudyMembers(json.BeginObject(), p.study, p.lesson, p.settings);
    json.Key("mathml").String(study::OutlineMathMl(p.lesson, p.settings));
    json.Key("svg").String(p.frame ? study::ParabolaSvg(p.study, *p.frame, p.settings) : "");
    json.Key("latex").String(study::StudyLatexFragment(p.lesson, p.frame, p.settings));
    benchmark::DoNotOptimize(json.EndObject().Take());
  }
}

// What the study spends on asking whether the window's answer is the one it
// would give exactly: the exact values to doubles, shown as the window shows.
void WindowCheck(benchmark::State& state, std::string a, std::string b, std::string c) {
  const study::Study s = StudyTrinomial(a, b, c, ",").study;
  for (auto _ : state)
    benchmark::DoNotOptimize(study::ExactAnswer(*s.coefficients, s.quadratic, s.mark));
}

// The picture of a study already made: its frame laid out, then drawn.
void Svg(benchmark::State& state, std::string a, std::string b, std::string c) {
  const study::Study s = StudyTrinomial(a, b, c, ",").study;
  for (auto _ : state) {
    const std::optional<study::ParabolaFrame> frame = study::FrameOf(s);
    benchmark::DoNotOptimize(study::ParabolaSvg(s, *frame, study::SettingsFor(s)));
  }
}
void Tikz(benchmark::State& state, std::string a, std::string b, std::string c) {
  const study::Study s = StudyTrinomial(a, b, c, ",").study;
  for (auto _ : state) {
    const std::optional<study::ParabolaFrame> frame = study::FrameOf(s);
    benchmark::DoNotOptimize(study::ParabolaTikz(*frame, study::SettingsFor(s)));
  }
}

const std::string kMegabyte(1'000'000, '0');

// The lines a lesson asks about, on which the outline, the JSON printer, both
// after the study as --study --json prints it, and the page's whole request
// are measured, each apart.
struct Typical {
  const char *name, *a, *b, *c;
};
constexpr Typical kTypical[] = {{"typical_irrational", "1", "6", "-13"},
                                {"typical_rational", "2", "-1", "-6"},
                                {"typical_complex", "1", "1", "1"},
                                {"typical_decimals", "0,5", "-1,5", "1"}};

}  // namespace

BENCHMARK_CAPTURE(Study, typical_irrational, "1", "6", "-13")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Study, typical_rational, "2", "-1", "-6")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Study, typical_complex, "1", "1", "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Study, typical_decimals, "0,5", "-1,5", "1")->Unit(benchmark::kMicrosecond);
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
  using Bench = void (*)(benchmark::State&, std::string, std::string, std::string);
  const std::pair<const char*, Bench> printed[] = {{"Outline", Outline},
                                                   {"Json", Json},
                                                   {"StudyAndPrint", StudyAndPrint},
                                                   {"PageStudy", PageStudy}};
  for (const auto& [kind, bench] : printed)
    for (const Typical& t : kTypical)
      benchmark::RegisterBenchmark((std::string(kind) + "/" + t.name).c_str(), bench, t.a, t.b, t.c)
          ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
