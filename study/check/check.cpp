/*
 * Judges one typed answer in two readings: the exercise first, then the answer. An exercise that
 * cannot be read, or that is not of second degree once reduced, ends in a ReadError; an answer
 * that cannot be read is still a Verdict, of kind kUnreadable. Between the two, CheckAnswer
 * studies the reduced trinomial and gathers the results in one Expected. Both the judgement and
 * the text of the right answer draw on it, so the two rest on the same facts.
 */
#include "study/check/check.h"

#include <algorithm>
#include <array>
#include <utility>

#include "study/check/answer.h"
#include "study/check/real_arithmetic.h"
#include "study/check/verdicts.h"
#include "study/exercise/exercise.h"
#include "study/print/exact_text.h"
#include "study/solution_set.h"
#include "study/trinomial_facts.h"

namespace solveur::study::check {
namespace {

// What an answer to `question` looks like, for the sentence of an answer
// that cannot be read.
std::string_view Awaited(Question question) {
  switch (question) {
    case Question::kSolutions:
      return "un ensemble, par exemple {1 ; 2} ou ]−∞ ; 3]";
    case Question::kDelta:
      return "un nombre, par exemple 88 ou −16";
    case Question::kCanonical:
      return "une expression en x, par exemple 2(x − 1)² + 3";
    case Question::kFactored:
      return "une expression en x, par exemple 2(x − 1)(x + 3)";
    case Question::kVertex:
      return "un point, par exemple S(−3 ; −22)";
  }
  return {};
}

// A reader's sentence after a colon: its first letter small.
std::string AfterColon(std::string sentence) {
  // « É » takes more than one byte in UTF-8, so it is swapped as a string; changing a single char
  // would break the letter.
  if (sentence.starts_with("É")) return "é" + sentence.substr(std::string_view("É").size());
  // Two capitals in a row are left alone, as in an acronym: « Il manque » becomes « il manque »,
  // but « PGCD » stays.
  if (!sentence.empty() && sentence[0] >= 'A' && sentence[0] <= 'Z' &&
      !(sentence.size() > 1 && sentence[1] >= 'A' && sentence[1] <= 'Z'))
    sentence[0] = static_cast<char>(sentence[0] - 'A' + 'a');
  return sentence;
}

Verdict Unreadable(Question question, const exercise::ReadError& error) {
  std::string where;
  // Column 0 means that no place is known, so the sentence names none; column 5 adds « (caractère
  // 5) ».
  if (error.column != 0) where = " (caractère " + std::to_string(error.column) + ")";
  return {VerdictKind::kUnreadable,
          "Je ne lis pas la réponse : " + AfterColon(error.message) + where + ". On attend " +
              std::string(Awaited(question)) + ".",
          {},
          error.column};
}

// Runs `judge` only on a value that was read, so the judges never have to handle a ReadError.
template <typename T, typename Judge>
Verdict Judged(Question question, std::variant<T, exercise::ReadError> read, Judge judge) {
  if (const auto* error = std::get_if<exercise::ReadError>(&read))
    return Unreadable(question, *error);
  return judge(std::get<T>(read));
}

Verdict Judgement(const Expected& expected, Question question, std::string_view answer,
                  std::string_view mark) {
  switch (question) {
    case Question::kSolutions:
      return Judged<AnswerSet>(question, ReadSetAnswer(answer, mark), [&](const AnswerSet& a) {
        return SolutionsVerdict(expected, expected.facts.signs, a);
      });
    case Question::kDelta:
      return Judged<AnswerValue>(question, ReadNumberAnswer(answer, mark),
                                 [&](const AnswerValue& a) { return DeltaVerdict(expected, a); });
    case Question::kVertex:
      return Judged<AnswerPoint>(question, ReadPointAnswer(answer, mark),
                                 [&](const AnswerPoint& a) { return VertexVerdict(expected, a); });
    // Both forms share a reader and a judge; `question` is passed on to tell FormVerdict which one
    // was asked for.
    case Question::kCanonical:
    case Question::kFactored:
      return Judged<AnswerValue>(
          question, ReadExpressionAnswer(answer, mark),
          [&](const AnswerValue& a) { return FormVerdict(expected, question, a); });
  }
  // Reached only by a value that no case names.
  return {};
}

std::string ExpectedText(const Expected& expected, Question question) {
  switch (question) {
    case Question::kSolutions:
      return SetText(expected.solutions);
    case Question::kDelta:
      return RationalText(expected.facts.delta);
    case Question::kCanonical:
      return CanonicalText(expected);
    case Question::kFactored:
      return FactoredText(expected);
    case Question::kVertex:
      // For x² + 6x − 13, the vertex has x = −6/2 = −3 and y = 9 − 18 − 13 = −22.
      return "S(" + RationalText(expected.facts.vertexX) + " ; " +
             RationalText(expected.facts.vertexY) + ")";
  }
  return {};
}

}  // namespace

std::variant<Verdict, exercise::ReadError> CheckAnswer(std::string_view text, Question question,
                                                       std::string_view answer,
                                                       std::string_view mark) {
  std::variant<exercise::Exercise, exercise::ReadError> read = exercise::ReadExercise(text, mark);
  if (const auto* error = std::get_if<exercise::ReadError>(&read)) return *error;
  const exercise::Exercise& typed = std::get<exercise::Exercise>(read);
  // a, b and c refer into `read`, which must outlive them.
  const auto& [a, b, c] = typed.reduced;
  // Tested on the reduced form: x² + 3x = x² + 1 shows a square but leaves a = 0. It comes before
  // the study because the vertex, at −b/(2a), needs a nonzero a.
  if (a == 0)
    return exercise::ReadError{
        "Cet exercice n'est pas du second degré une fois réduit : la question « " +
            std::string(QuestionName(question)) + " » ne se pose pas",
        0};
  // The facts alone: the lesson and the window's solve are not needed.
  const QuadraticStudy facts = StudyQuadratic(a, b, c);
  const Comparison comparison = ComparisonOf(typed.reducedRelation);
  // The solutions come from the trinomial's signs and the reduced relation: x² − 1 ≤ 0 gives [−1 ;
  // 1].
  const Expected expected{facts, typed.reduced, comparison, SolutionSetOf(facts.signs, comparison),
                          a > 0};
  Verdict verdict = Judgement(expected, question, answer, mark);
  // A text already set by the judge is kept; only an empty one is filled in, whatever the
  // verdict's kind.
  if (verdict.expected.empty()) verdict.expected = ExpectedText(expected, question);
  return verdict;
}

}  // namespace solveur::study::check
