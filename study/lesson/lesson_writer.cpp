/*
 * Collects the blocks of a lesson in the order in which they are written. Headings, sentences and
 * ready blocks go straight onto one list; chains are built by the caller, extended through
 * AppendValue, then handed to WriteBlock. Two flags record on the way whether a decimal was
 * rounded.
 */
#include "study/lesson/lesson_writer.h"

#include <string>
#include <utility>

#include "study/lesson/steps.h"
#include "study/numbers/decimal.h"

namespace solveur::study::outline {

// Without coefficients there is nothing to choose a writing from, so the mark alone is kept. Study
// and language are held by reference and must outlive the writer.
LessonWriter::LessonWriter(const Study& study, const Language& language)
    : study_(study),
      language_(language),
      values_(study.coefficients
                  ? ValueWritingFor((*study.coefficients)[0], (*study.coefficients)[1],
                                    (*study.coefficients)[2], study.mark)
                  : ValueWriting{study.mark, false}) {}

void LessonWriter::WriteHeading(std::string_view heading) {
  blocks_.push_back(Heading{std::string(heading)});
}

void LessonWriter::WriteSentence(std::string_view pattern, std::initializer_list<Slot> slots) {
  blocks_.push_back(Paragraph{Filled(pattern, slots)});
}

void LessonWriter::WriteSentence(std::string_view pattern, const std::vector<Slot>& slots) {
  blocks_.push_back(Paragraph{Filled(pattern, slots)});
}

void LessonWriter::WriteBlock(Block block) { blocks_.push_back(std::move(block)); }

void LessonWriter::AppendValue(Chain& chain, const Real& x) {
  Formula value = Value(x);
  // A decimal, signed or not: the value itself.
  const Formula& magnitude = LeadsWithMinus(value) ? value.children.back() : value;
  // Read before the move below, because magnitude may refer to a child of value.
  const bool decimal = magnitude.kind == Formula::Kind::kDecimal;
  Continue(chain, Relation::kEquals, std::move(value));
  if (IsWhole(x) || decimal) return;
  LessonDecimal written = LessonDecimalOf(x, mark());
  NoteRounding(written);
  Continue(chain, written.exact ? Relation::kEquals : Relation::kApprox,
           SignedDecimal(std::move(written.text)));
}

void LessonWriter::NoteRounding(const LessonDecimal& decimal) {
  rounded_ = rounded_ || !decimal.exact;
  significant_ = significant_ || decimal.significant;
}

}  // namespace solveur::study::outline
