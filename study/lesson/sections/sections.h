// The lesson's sections, each written where it belongs in the lesson's order
// (study/lesson/study_outline.cpp). A new section is declared here, written in a
// file of its own beside the others, and called from the outline's order.
#pragma once

#include <string_view>
#include <vector>

#include "study/lesson/lesson_writer.h"
#include "study/solution_set.h"

namespace solveur::study::outline {

// The equation studied and its coefficients, and the window's remark where
// its answer differs (statement.cpp).
void WriteStatement(LessonWriter& lesson);

// ---- The second degree ----
// Δ, by its formula and with the coefficients' values (discriminant.cpp).
void WriteDiscriminant(LessonWriter& lesson);
// √Δ, or √(−Δ) when Δ < 0 (discriminant.cpp).
void WriteRootOfDelta(LessonWriter& lesson);
// What Δ's sign says, and the real roots (solutions.cpp).
void WriteSolutions(LessonWriter& lesson);
// For Δ < 0: z₁ and z₂ in ℂ, with their sum and product there
// (solutions.cpp).
void WriteComplexSolutions(LessonWriter& lesson);
// The sum and the product of the real roots, under their heading
// (sum_and_product.cpp).
void WriteRootsSumAndProduct(LessonWriter& lesson);
// sum = −b/a and product = c/a for the roots' sum and product as named:
// x₁ + x₂ and x₁ × x₂, z₁ + z₂ and z₁ × z₂, 2x₀ and x₀² (sum_and_product.cpp).
void WriteSumAndProduct(LessonWriter& lesson, Formula sum, Formula product);
// α, β and a(x − α)² + β (canonical_form.cpp).
void WriteCanonicalForm(LessonWriter& lesson);
// a(x − α)² + β with the values: the canonical form (canonical_form.cpp).
Formula CanonicalFormula(const LessonWriter& lesson);
// The vertex, the axis of symmetry and the extremum (canonical_form.cpp).
void WriteVertex(LessonWriter& lesson);
// a(x − x₁)(x − x₂), or why there is none in ℝ (factored_form.cpp).
void WriteFactoredForm(LessonWriter& lesson);
// The sign table of f(x) and the sentence that reads it (signs.cpp).
void WriteTrinomialSigns(LessonWriter& lesson);
// The variation table (variations.cpp).
void WriteVariations(LessonWriter& lesson);

// ---- The first degree, and a = b = 0 (first_degree.cpp) ----
void WriteFirstDegree(LessonWriter& lesson);

// ---- Coefficients too long for an exact study (too_long.cpp) ----
void WriteTooLong(LessonWriter& lesson);

// ---- An exercise as typed, when the study is of its reduced form
// (exercise.cpp) ----
// The statement written back, its reduction step by step, the direct method
// a lesson takes first and its steps, ending on the set of the question
// asked, except for Δ, whose steps are the study's.
void WriteExercise(LessonWriter& lesson);
// After the study, the set of the question asked where the method is Δ.
void WriteExerciseConclusion(LessonWriter& lesson);

// ---- Shared by the second and the first degree (signs.cpp) ----
// "𝒮 = {…}", the equation's solutions read off the sign table.
void WriteEquationSet(LessonWriter& lesson, const std::vector<SignInterval>& signs);
// The sign table of `name`.
SignTable SignTableOf(const LessonWriter& lesson, Formula name,
                      const std::vector<SignInterval>& intervals);
// The inequalities that the sign table answers, `name` compared with 0.
void WriteInequalities(LessonWriter& lesson, const Formula& name,
                       const std::vector<SignInterval>& signs);

}  // namespace solveur::study::outline
