// The verdict of each question, from the exercise's exact facts and the
// answer as read.
#pragma once

#include <array>
#include <string>

#include "study/check/answer.h"
#include "study/check/verdict.h"
#include "study/solution_set.h"
#include "study/study.h"

namespace solveur::study::check {

// What the exercise's answers are, for a trinomial of degree 2.
struct Expected {
  const QuadraticStudy& facts;
  std::array<Rational, 3> abc;
  Comparison comparison = Comparison::kEqual;
  SolutionSet solutions;
  bool aPositive = true;
};

Verdict SolutionsVerdict(const Expected& expected, const std::vector<SignInterval>& signs,
                         const AnswerSet& answer);
Verdict DeltaVerdict(const Expected& expected, const AnswerValue& answer);
Verdict VertexVerdict(const Expected& expected, const AnswerPoint& answer);
Verdict FormVerdict(const Expected& expected, Question question, const AnswerValue& answer);

// The right answers as the lesson writes them.
std::string SetText(const SolutionSet& set);
std::string CanonicalText(const Expected& expected);
std::string FactoredText(const Expected& expected);

// Whether `typed`, a decimal, is within its last place of `exact` without
// being it.
bool Approximates(const AnswerValue& typed, const Real& exact);
// Whether `value` is within 10^−decimals of `exact` without being it.
bool Approximates(const Real& value, int decimals, const Real& exact);

// « Juste. », or « Juste, mais … se simplifie : … » for what is not simplest.
Verdict Right(const AnswerValue& typed, const std::string& simplest);

}  // namespace solveur::study::check
