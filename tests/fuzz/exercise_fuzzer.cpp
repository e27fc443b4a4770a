// Arbitrary bytes as an exercise's text, after the decimal mark taken as the
// other fuzzers take it: the reader never throws, hangs nor exhausts the
// stack; a refusal has its sentence and a column within the text; a reduced
// form is P − Q, checked by evaluating the typed trees themselves at a few
// points, and its study is printed in every format.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "solver/arithmetic.h"
#include "solver/utf8.h"
#include "study/exercise/exercise.h"
#include "study/study.h"
#include "tests/fuzz/fuzzed_mark.h"
#include "tests/support/printed_study.h"

namespace {

using solveur::study::Rational;
using solveur::study::exercise::Expression;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "wrong exercise: %s\n", what);
  std::abort();
}

// The tree's value at x, by its own operations rather than by expanding.
Rational ValueAt(const Expression& e, const Rational& x) {
  switch (e.kind) {
    case Expression::Kind::kNumber:
      return e.value;
    case Expression::Kind::kVariable:
      return x;
    case Expression::Kind::kNegation:
      return -ValueAt(e.operands[0], x);
    case Expression::Kind::kSum: {
      Rational sum = 0;
      for (const Expression& term : e.operands) sum += ValueAt(term, x);
      return sum;
    }
    case Expression::Kind::kProduct: {
      Rational product = 1;
      for (const Expression& factor : e.operands) product *= ValueAt(factor, x);
      return product;
    }
    case Expression::Kind::kQuotient:
      return ValueAt(e.operands[0], x) / ValueAt(e.operands[1], x);
    case Expression::Kind::kPower: {
      const Rational base = ValueAt(e.operands[0], x);
      Rational power = 1;
      for (int i = 0; i < e.exponent; ++i) power *= base;
      return power;
    }
  }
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
  const std::string text = in.ConsumeRemainingBytesAsString();
  const auto studied = solveur::study::StudyExercise(text, mark);
  if (const auto* error = std::get_if<solveur::study::exercise::ReadError>(&studied)) {
    Require(!error->message.empty(), "a refusal without its sentence");
    const std::size_t valid = solveur::ValidUtf8Prefix(text);
    Require(error->column <= solveur::CodePoints(text.substr(0, valid)) + 1,
            "a column past the text");
    return 0;
  }
  const solveur::study::Study& study = std::get<solveur::study::Study>(studied);
  Require(study.exercise.has_value(), "a study without its exercise");
  const solveur::study::exercise::Exercise& e = *study.exercise;
  const auto& [a, b, c] = e.reduced;
  // Values of x that a slip in a sign, a power or a product would show.
  for (const Rational& x : {Rational(0), Rational(1), Rational(-2), Rational(1, 3)}) {
    const Rational typed = ValueAt(e.left, x) - (e.right ? ValueAt(*e.right, x) : Rational(0));
    Require(e.multiple * typed == a * x * x + b * x + c, "a reduced form that is not P − Q");
  }
  Require(study.coefficients && *study.coefficients == e.reduced,
          "a study of other coefficients than the reduced ones");
  namespace printed = solveur::study::printed;
  Require(!printed::Json(study).empty(), "no JSON");
  Require(!printed::Lines(study).empty(), "no text");
  Require(!printed::MathMl(study).empty(), "no MathML");
  Require(!printed::LatexBody(study).empty(), "no LaTeX");
  Require(printed::Svg(study).empty() == printed::Tikz(study).empty(),
          "one picture without the other");
  return 0;
}
