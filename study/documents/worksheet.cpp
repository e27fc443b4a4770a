// The sheet's statements: for each kind, exercise texts as a Première sheet
// writes them, drawn from the seed and kept only once the reader reads them.
#include "study/documents/worksheet.h"

#include <algorithm>
#include <set>
#include <utility>
#include <variant>

#include "study/documents/worksheet_draw.h"
#include "study/documents/worksheet_numbers.h"
#include "study/exercise/exercise.h"

namespace solveur::study {
namespace {

// The decimal mark of every text: a point, which the reader reads whatever
// the run's mark.
constexpr std::string_view kPoint = ".";

// "2x² − 8x + 3" as one types it, its zero terms left out; "0" for none.
std::string TermsText(const Coefficients& c) {
  constexpr std::string_view kPowers[] = {"x²", "x", ""};
  std::string text;
  for (std::size_t i = 0; i < 3; ++i) {
    if (c[i] == 0) continue;
    if (text.empty()) {
      if (c[i] < 0) text += "−";
    } else {
      text += c[i] < 0 ? " − " : " + ";
    }
    const Rational size = abs(c[i]);
    if (size != 1 || i == 2) text += CoefficientText(size, kPoint);
    text += kPowers[i];
  }
  return text.empty() ? "0" : text;
}

std::string AffineText(long slope, long intercept) { return TermsText({0, slope, intercept}); }

std::string_view RelationText(Draw& draw) {
  constexpr std::string_view kRelations[] = {"<", ">", "≤", "≥"};
  return kRelations[draw.Below(std::size(kRelations))];
}

// Two distinct non-zero whole roots r and s, drawn in [−5, 5].
std::pair<long, long> WholeRoots(Draw& draw) {
  for (;;) {
    const long r = draw.Nonzero(-5, 5), s = draw.Nonzero(-5, 5);
    if (r != s) return {r, s};
  }
}

// (px + q)(rx + s) with distinct roots, one factor's slope maybe negative:
// « (x + 2)(3 − x) » is typed −x + 3 here, as the reader reads it.
std::string ProductText(Draw& draw) {
  for (;;) {
    const long p = draw.Between(1, 3), q = draw.Nonzero(-5, 5);
    constexpr long kSlopes[] = {1, 2, -1};
    const long r = draw.OneOf(kSlopes), s = draw.Nonzero(-5, 5);
    if (q * r != s * p) return "(" + AffineText(p, q) + ")(" + AffineText(r, s) + ")";
  }
}

// x(x + m) compared with n·x + k, whose reduced form has whole roots.
std::string TimesXText(Draw& draw, std::string_view relation, bool linearRight) {
  for (;;) {
    const auto [r, s] = WholeRoots(draw);
    const long n = linearRight ? draw.Nonzero(-4, 4) : 0;
    const long m = n - (r + s), k = -r * s;
    if (m == 0) continue;
    return "x(" + AffineText(1, m) + ") " + std::string(relation) + " " + AffineText(n, k);
  }
}

// How many forms each kind's statements take, drawn in turn.
std::size_t Variants(StatementKind kind) {
  switch (kind) {
    case StatementKind::kWithoutDiscriminant:
      return 2;
    case StatementKind::kFullStudy:
      return 6;
    default:
      return 3;
  }
}

std::string StatementText(StatementKind kind, std::size_t variant, Draw& draw) {
  switch (kind) {
    case StatementKind::kWithoutDiscriminant: {
      if (variant == 0) {  // c = 0: a common factor x
        constexpr long kLeading[] = {1, 2, 3, -1, -2, 4, 5};
        const long a = draw.OneOf(kLeading), r = draw.Nonzero(-6, 6);
        return TermsText({a, -a * r, 0}) + " = 0";
      }
      // b = 0: x² = k, with k a square, or not, or negative.
      constexpr long kLeading[] = {1, 4, 9, -1, 2};
      const long a = draw.OneOf(kLeading), m = draw.Between(1, 6);
      const long sign = draw.Below(4) == 0 ? 1 : -1;
      return TermsText({a, 0, sign * (a < 0 ? -1 : 1) * m * m}) + " = 0";
    }
    case StatementKind::kEquation:
      if (variant == 0) {  // a square equal to a number
        const long p = draw.Between(1, 3), q = draw.Nonzero(-5, 5), m = draw.Between(1, 5);
        return "(" + AffineText(p, q) + ")² = " + std::to_string(m * m);
      }
      if (variant == 1) return TimesXText(draw, "=", true);
      return ProductText(draw) + " = 0";
    case StatementKind::kCanonicalForm:
      for (;;) {
        constexpr long kLeading[] = {1, -1, 2, -2, 3};
        const long a = draw.OneOf(kLeading), alpha = draw.Nonzero(-4, 4),
                   beta = draw.Nonzero(-9, 9);
        const long c = a * alpha * alpha + beta;
        if (c != 0 && c >= -40 && c <= 40) return TermsText({a, -2 * a * alpha, c});
      }
    case StatementKind::kFactorisation: {
      constexpr ExerciseKind kRoots[] = {ExerciseKind::kWholeRoots, ExerciseKind::kRationalRoots,
                                         ExerciseKind::kDoubleRoot};
      return TermsText(PickCoefficients(kRoots[variant], draw));
    }
    case StatementKind::kSign: {
      constexpr ExerciseKind kRoots[] = {ExerciseKind::kWholeRoots, ExerciseKind::kSurdRoots,
                                         ExerciseKind::kNoRealRoot};
      return TermsText(PickCoefficients(kRoots[variant], draw));
    }
    case StatementKind::kInequality:
      if (variant == 0) {
        const Coefficients c = PickCoefficients(ExerciseKind::kWholeRoots, draw);
        return TermsText(c) + " " + std::string(RelationText(draw)) + " 0";
      }
      if (variant == 1) return TimesXText(draw, RelationText(draw), false);
      {
        // Drawn one after the other: the operands of + are unsequenced, so
        // that one expression drew them in another order under Clang.
        const std::string_view relation = RelationText(draw);
        return ProductText(draw) + " " + std::string(relation) + " 0";
      }
    case StatementKind::kFullStudy: {
      constexpr ExerciseKind kRoots[] = {ExerciseKind::kWholeRoots,    ExerciseKind::kSurdRoots,
                                         ExerciseKind::kNoRealRoot,    ExerciseKind::kDoubleRoot,
                                         ExerciseKind::kRationalRoots, ExerciseKind::kDecimals};
      return TermsText(PickCoefficients(kRoots[variant], draw));
    }
  }
  return "x² = 1";
}

bool Read(const std::string& text) {
  return std::holds_alternative<exercise::Exercise>(exercise::ReadExercise(text, kPoint));
}

}  // namespace

std::string_view StatementKindName(StatementKind kind) {
  switch (kind) {
    case StatementKind::kWithoutDiscriminant:
      return "sans-discriminant";
    case StatementKind::kEquation:
      return "equation";
    case StatementKind::kCanonicalForm:
      return "forme-canonique";
    case StatementKind::kFactorisation:
      return "factorisation";
    case StatementKind::kSign:
      return "signe";
    case StatementKind::kInequality:
      return "inequation";
    case StatementKind::kFullStudy:
      return "etude";
  }
  return "";
}

std::optional<StatementKind> StatementKindNamed(std::string_view name) {
  for (const StatementKind kind : kStatementKinds)
    if (StatementKindName(kind) == name) return kind;
  return std::nullopt;
}

std::vector<Statement> PickStatements(int count, std::uint64_t seed,
                                      std::span<const StatementKind> kinds) {
  std::vector<StatementKind> chosen;
  for (const StatementKind kind : kStatementKinds)
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) chosen.push_back(kind);
  if (chosen.empty() || count < 1 || count > kMaxExercises) return {};

  Draw draw(seed);
  // Which form each kind begins with, drawn for every kind whatever is
  // chosen, so that a kind's statements do not hang on the others'.
  std::array<std::size_t, kStatementKinds.size()> first{};
  for (const StatementKind kind : kStatementKinds)
    first[static_cast<std::size_t>(kind)] = draw.Below(Variants(kind));

  std::vector<StatementKind> slots;
  for (int i = 0; i < count; ++i)
    slots.push_back(chosen[static_cast<std::size_t>(i) % chosen.size()]);
  std::stable_sort(slots.begin(), slots.end());

  std::vector<Statement> sheet;
  std::set<std::string> seen;
  std::array<std::size_t, kStatementKinds.size()> occurrences{};
  for (const StatementKind kind : slots) {
    const std::size_t k = static_cast<std::size_t>(kind);
    const std::size_t variant = (first[k] + occurrences[k]++) % Variants(kind);
    std::string text;
    // A kind asked for more statements than it has gives a repeat at last,
    // rather than a search without end.
    for (int attempt = 0; attempt < 200; ++attempt) {
      std::string candidate = StatementText(kind, variant, draw);
      if (!Read(candidate)) continue;
      text = std::move(candidate);
      if (!seen.contains(text)) break;
    }
    if (text.empty()) continue;
    seen.insert(text);
    sheet.push_back(Statement{kind, std::move(text)});
  }
  return sheet;
}

}  // namespace solveur::study
