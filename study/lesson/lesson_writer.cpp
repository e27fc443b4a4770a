#include "study/lesson/lesson_writer.h"

#include <string>
#include <utility>

#include "study/lesson/steps.h"
#include "study/numbers/decimal.h"

namespace solveur::study::outline {

void LessonWriter::WriteHeading(std::string_view heading) {
  blocks_.push_back(Heading{std::string(heading)});
}

void LessonWriter::WriteSentence(std::string_view pattern, std::vector<Slot> slots) {
  blocks_.push_back(Paragraph{Filled(pattern, std::move(slots))});
}

void LessonWriter::WriteBlock(Block block) { blocks_.push_back(std::move(block)); }

void LessonWriter::AppendValue(Chain& chain, const Real& x) {
  Continue(chain, Relation::kEquals, RealFormula(x));
  if (IsWhole(x)) return;
  const bool exact = IsExactDecimal(x);
  AppendDecimal(chain, exact, DecimalFormula(x, mark()));
}

void LessonWriter::AppendDecimal(Chain& chain, bool exact, Formula decimal) {
  rounded_ = rounded_ || !exact;
  Continue(chain, exact ? Relation::kEquals : Relation::kApprox, std::move(decimal));
}

}  // namespace solveur::study::outline
