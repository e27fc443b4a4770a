/*
 * Reads a typed equation, inequality or bare expression and reduces it to the three coefficients
 * of a·x² + b·x + c. The text is tokenized once, and a single index then moves through the tokens:
 * past an optional « f(x) = », over the left side, the relation and the right side. Both trees are
 * expanded, their difference is taken, and its degree and coefficient sizes are checked. The first
 * failure ends the reading with a ReadError; column 0 is used when the error concerns the text as
 * a whole.
 */
#include "study/exercise/exercise.h"

#include <iterator>
#include <utility>

#include "solver/utf8.h"
#include "study/exercise/expression_reader.h"
#include "study/exercise/token.h"
#include "study/numbers/digit_groups.h"
#include "study/numbers/exact_coefficient.h"

namespace solveur::study::exercise {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::msb;
using boost::multiprecision::numerator;

using Kind = Token::Kind;

// Whether the study takes `q` exactly: its numerator and denominator within
// about kMaxCoefficientDigits digits together (3322 bits is 1000 digits).
bool StudyTakes(const Rational& q) {
  // The bit lengths of both parts are added: 3/4 counts 2 + 3 = 5 bits. Zero is handled apart
  // because msb has no answer for 0 and throws.
  const Integer n = abs(numerator(q));
  const std::size_t bits = (n == 0 ? 0 : msb(n) + 1) + msb(denominator(q)) + 1;
  return bits <= 3322 * kMaxCoefficientDigits / 1000;
}

// ReadExpression stops at the first token it cannot use without judging it, so this check is what
// refuses « x + 1) = 2 » at its stray parenthesis. On success `at` rests on a relation or on the
// end.
std::variant<Expression, ReadError> Side(const std::vector<Token>& tokens, std::size_t& at,
                                         std::string_view mark) {
  std::variant<Expression, ReadError> side = ReadExpression(tokens, at, mark);
  if (std::holds_alternative<ReadError>(side)) return side;
  const Token& next = tokens[at];
  if (next.kind != Kind::kEnd && next.kind != Kind::kRelation) return Unexpected(next, mark);
  return side;
}

// Whether the text starts with « f(x) = ».
bool NamesTheTrinomial(const std::vector<Token>& tokens) {
  constexpr Kind kStart[] = {Kind::kWord, Kind::kOpenParen, Kind::kWord, Kind::kCloseParen,
                             Kind::kRelation};
  // No length test is needed: the list ends with a kEnd, which matches none of the expected kinds,
  // so the loop returns before it could run past a short list.
  for (std::size_t i = 0; i < std::size(kStart); ++i)
    if (tokens[i].kind != kStart[i]) return false;
  return tokens[0].text == "f" && tokens[2].text == "x" && tokens[4].relation == Relation::kEqual;
}

}  // namespace

// The byte count is tested first because it is cheap and cannot be below the character count;
// accented letters and signs such as ² take several bytes, so a text over the limit in bytes may
// still be within it in characters.
std::variant<Exercise, ReadError> ReadExercise(std::string_view text, std::string_view mark) {
  // Past a page of writing, a text is no exercise: refused before its
  // tokens and tree take memory in proportion (some 80 bytes a character).
  if (text.size() > kMaxExerciseLength && IsValidUtf8(text) &&
      CodePoints(text) > kMaxExerciseLength)
    return ReadError{"Le texte est trop long pour un exercice : " +
                         GroupedDigits(std::to_string(kMaxExerciseLength), kNarrowSpace) +
                         " caractères au plus",
                     0};
  auto lexed = Tokenize(text, mark);
  if (const auto* error = std::get_if<ReadError>(&lexed)) return *error;
  const std::vector<Token>& tokens = std::get<std::vector<Token>>(lexed);
  if (tokens.front().kind == Kind::kEnd)
    return ReadError{"Le texte est vide : écrivez une équation, par exemple (2x + 1)² = 9", 0};
  if (tokens.front().kind == Kind::kRelation)
    return ReadError{"Le membre de gauche est vide", tokens.front().column};

  Exercise exercise;
  exercise.text = text;
  // « f(x) = x² + 6x − 13 » gives the trinomial itself, as a bare expression.
  std::size_t at = NamesTheTrinomial(tokens) ? 5 : 0;
  if (at != 0 && tokens[at].kind == Kind::kEnd)
    return ReadError{"Le membre de droite est vide", tokens[at].column};
  auto left = Side(tokens, at, mark);
  if (const auto* error = std::get_if<ReadError>(&left)) return *error;
  exercise.left = std::move(std::get<Expression>(left));
  // This also runs after a skipped « f(x) = »: « f(x) = x² − 4 = 0 » is read as the equation x² −
  // 4 = 0.
  if (tokens[at].kind == Kind::kRelation) {
    const Token& relation = tokens[at++];
    exercise.relation = relation.relation;
    if (tokens[at].kind == Kind::kEnd)
      return ReadError{"Le membre de droite est vide", tokens[at].column};
    if (tokens[at].kind == Kind::kRelation)
      return ReadError{
          "Il manque un membre entre " + Quoted(relation) + " et " + Quoted(tokens[at]),
          tokens[at].column};
    auto right = Side(tokens, at, mark);
    if (const auto* error = std::get_if<ReadError>(&right)) return *error;
    exercise.right = std::move(std::get<Expression>(right));
    // Side has accepted the token here, so it is either the end or a second relation, as in 1 < x
    // < 2.
    if (tokens[at].kind == Kind::kRelation)
      return ReadError{
          "Deux signes de relation : une seule équation ou inéquation à la fois ; 1 < x < 2 "
          "se résout comme 1 < x et x < 2",
          tokens[at].column};
  }

  auto expandedLeft = Expand(exercise.left);
  if (const auto* error = std::get_if<ReadError>(&expandedLeft)) return *error;
  exercise.leftExpanded = std::move(std::get<Polynomial>(expandedLeft));
  // For a bare expression rightExpanded keeps its default value, which the subtraction below and
  // ChooseMethod both take as the zero polynomial.
  if (exercise.right) {
    auto expandedRight = Expand(*exercise.right);
    if (const auto* error = std::get_if<ReadError>(&expandedRight)) return *error;
    exercise.rightExpanded = std::move(std::get<Polynomial>(expandedRight));
  }

  // The degree is tested on the difference, not on each side, so x³ + x² = x³ + 4 is accepted once
  // its cubes cancel.
  const Polynomial reduced = exercise.leftExpanded - exercise.rightExpanded;
  if (reduced.Degree() > 2)
    return ReadError{std::string(!exercise.right                         ? "L'expression"
                                 : exercise.relation == Relation::kEqual ? "L'équation"
                                                                         : "L'inéquation") +
                         " est de degré " + std::to_string(reduced.Degree()) +
                         " une fois développée et réduite : seul le second degré est étudié",
                     0};
  // Powers go up while the array runs a, b, c, hence the index 2 − power: (2x + 1)² = 9 reduces to
  // 4x² + 4x − 8 and stores −8 at 2, then 4 at 1 and 4 at 0.
  for (int power = 0; power <= 2; ++power) {
    Rational& coefficient = exercise.reduced[static_cast<std::size_t>(2 - power)];
    coefficient = reduced.Coefficient(power);
    if (!StudyTakes(coefficient))
      return ReadError{
          "Un coefficient de la forme réduite est trop long pour une étude exacte : plus de " +
              std::to_string(kMaxCoefficientDigits) + " chiffres",
          0};
  }
  // The relation is copied unturned because `multiple` is still 1 here; the two must change
  // together if the reduced form is ever scaled by a negative number.
  exercise.reducedRelation = exercise.relation;
  return exercise;
}

}  // namespace solveur::study::exercise
