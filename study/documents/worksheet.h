// A worksheet of the second degree and its answer key, in LaTeX: statements
// of the kinds a Première sheet asks (an equation as written, an inequality,
// a factorisation, a canonical form, a sign, the full study), chosen by a seed
// that gives the same sheet on every platform. Each statement is an exercise
// text that the exercise reader reads back; its correction is the lesson's
// sections for what it asks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "study/documents/worksheet_numbers.h"
#include "study/lesson/outline.h"
#include "study/picture/parabola_frame.h"

namespace solveur::study {

// From the easiest to the hardest, the order of a sheet.
enum class StatementKind : unsigned char {
  kWithoutDiscriminant,  // c = 0 or b = 0: « 3x² − 12x = 0 », « 4x² − 9 = 0 »
  kEquation,             // written otherwise: « (2x − 1)² = 9 », « x(x + 3) = 2x + 4 »
  kCanonicalForm,        // the canonical form and the extremum
  kFactorisation,        // a(x − x₁)(x − x₂)
  kSign,                 // the sign table of f(x)
  kInequality,           // « x² − 5x + 6 < 0 », « (x − 1)(2x + 3) ≥ 0 »
  kFullStudy,            // f(x) = 0, the sign and the variations
};

inline constexpr std::array<StatementKind, 7> kStatementKinds = {
    StatementKind::kWithoutDiscriminant,
    StatementKind::kEquation,
    StatementKind::kCanonicalForm,
    StatementKind::kFactorisation,
    StatementKind::kSign,
    StatementKind::kInequality,
    StatementKind::kFullStudy};

// The kind as a teacher types it in a list: "sans-discriminant", "equation",
// "forme-canonique", "factorisation", "signe", "inequation", "etude".
std::string_view StatementKindName(StatementKind kind);
std::optional<StatementKind> StatementKindNamed(std::string_view name);

struct Statement {
  StatementKind kind = StatementKind::kFullStudy;
  // The exercise as one types it, its decimals with a point, which the
  // reader reads whatever the mark (a mark may be a digit): what
  // ReadExercise reads, and what the sheet's statement is written from.
  std::string text;
};

// `count` (1 to kMaxExercises) statements of the `kinds` (at least one; each
// taken once, whatever their order), the kinds in turn and then in their
// order, from the easiest; no text twice where the kind has enough of them.
std::vector<Statement> PickStatements(int count, std::uint64_t seed,
                                      std::span<const StatementKind> kinds);

enum class WorksheetPart : unsigned char {
  kBoth,        // the statements, then after a page break the key
  kStatements,  // the sheet handed out
  kKey,         // the teacher's key alone
};

struct WorksheetRequest {
  int count = 12;
  std::uint64_t seed = 0;
  std::vector<StatementKind> kinds{kStatementKinds.begin(), kStatementKinds.end()};
  WorksheetPart part = WorksheetPart::kBoth;
};

// One exercise of the sheet as the printers take it (LaTeX here, MathML on
// the page): the statement's sentence, from the exercise as the reader read
// it back, and its correction, the lesson's sections for what it asks, with
// the full study's picture.
struct WorksheetExercise {
  Statement statement;
  std::vector<outline::Run> sentence;  // « Résoudre dans ℝ l'équation (2x − 1)² = 9. »
  outline::Document correction;
  std::optional<ParabolaFrame> frame;  // the full study's, where it draws one
};

// The exercises of the sheet asked, in its order, the numbers in `mark`; none
// for a count out of range or no kind. Studies the exercises, so it needs the
// solver's arithmetic environment.
std::vector<WorksheetExercise> WorksheetExercises(const WorksheetRequest& request,
                                                  std::string_view mark);

// The sheet as a LaTeX document: headed with room for a name, a class and a
// date, the statements (« Exercice 1 : … »), and the key, each correction the
// lesson's sections for what its statement asks, without complex numbers.
// Studies the exercises, so it needs the solver's arithmetic environment.
std::string WorksheetLatex(const WorksheetRequest& request, std::string_view mark);

// Every kind, the statements and the key.
std::string WorksheetLatex(int count, std::uint64_t seed, std::string_view mark);

}  // namespace solveur::study
