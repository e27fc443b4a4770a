/*
 * Runs the production code and the reference on the same input and returns an empty string when
 * they agree, or else one line with the input and both results. Where a decimal mark matters, it
 * is set in the production code first, while the reference takes it as an argument. Doubles are
 * compared bit by bit, and an x87 unit left unclean counts as a difference even when the results
 * match.
 */
#include "tests/reference/comparisons.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "tests/reference/equation.h"
#include "tests/reference/float_formats.h"
#include "tests/reference/printable.h"
#include "tests/reference/ten_powers.h"
#include "tests/reference/thousandths.h"

namespace solveur::reference {
namespace {

std::string MarkNotTaken(std::string_view mark) {
  return "the production code did not take " + Quoted(mark) + " as its decimal mark";
}

// The note on the unit is added even when there was no error, so that a mismatch with equal values
// still shows its cause.
std::string Describe(const ProductionEnd& end) {
  std::string text = end.kind == "none" ? "" : end.kind + " " + Quoted(end.message);
  if (!end.unitClean) text += " (x87 unit left with a fault flag or another control word)";
  return text;
}

std::string Describe(ErrorKind kind, const std::string& message) {
  return kind == ErrorKind::kNone ? "" : std::string(KindName(kind)) + " " + Quoted(message);
}

// The message has to match as well as the kind.
bool SameEnd(const ProductionEnd& production, ErrorKind kind, const std::string& message) {
  return production.unitClean && production.kind == KindName(kind) && production.message == message;
}

std::string Fields(const ResultTexts& texts) {
  std::string list;
  for (const std::string& text : texts) list += (list.empty() ? "" : ", ") + Quoted(text);
  return "[" + list + "]";
}

std::string Trace(const std::vector<StoredValue>& stored) {
  std::string list;
  for (const StoredValue& v : stored)
    list += (list.empty() ? "" : ", ") + v.name + " " + Hex(v.value);
  return "{" + list + "}";
}

// With both ends given, std::equal also returns false for lists of different lengths, so a missing
// or extra stored value is caught.
bool SameBits(const std::vector<StoredValue>& x, const std::vector<StoredValue>& y) {
  return std::equal(
      x.begin(), x.end(), y.begin(), y.end(), [](const StoredValue& u, const StoredValue& v) {
        // Comparing bits tells 0.0 from -0.0 and lets identical NaNs match; == would do neither.
        // The names make the order of the stored values count too.
        return u.name == v.name &&
               std::bit_cast<std::uint64_t>(u.value) == std::bit_cast<std::uint64_t>(v.value);
      });
}

}  // namespace

// Takes both outcomes ready made and calls neither parser. The values are compared only when the
// reference has no error, since otherwise its value means nothing.
std::string ParseDifference(std::string_view text, std::string_view mark,
                            const ProductionParse& production, const ParseOutcome& reference) {
  const std::string message = ErrorMessage(reference.error, text);
  if (SameEnd(production.end, reference.error, message) &&
      (reference.error != ErrorKind::kNone || std::bit_cast<std::uint64_t>(production.value) ==
                                                  std::bit_cast<std::uint64_t>(reference.value)))
    return {};
  const std::string productionSide = production.end.kind == "none"
                                         ? Hex(production.value) + Describe(production.end)
                                         : Describe(production.end);
  const std::string referenceSide = reference.error == ErrorKind::kNone
                                        ? Hex(reference.value)
                                        : Describe(reference.error, message);
  return "ParseCoefficient(" + Quoted(text) + ") with mark " + Quoted(mark) + ": production " +
         productionSide + ", reference " + referenceSide;
}

std::string CompareParse(std::string_view text, std::string_view mark) {
  // This must come before the parse, which is not given the mark. A mark that is not taken is
  // returned as a difference, so the two sides are not compared under different marks.
  if (!UseProductionMark(mark)) return MarkNotTaken(mark);
  return ParseDifference(text, mark, ParseInProduction(text), ParseCoefficient(text, mark));
}

std::string CompareShow(double x, std::string_view mark) {
  if (!UseProductionMark(mark)) return MarkNotTaken(mark);
  const ProductionShow production = ShowInProduction(x);
  const ShowOutcome reference = Show(x, mark);
  const std::string message = ErrorMessage(reference.error);
  // The text is compared after an error as well, so both sides must leave the same text when
  // showing fails.
  if (SameEnd(production.end, reference.error, message) && production.text == reference.text)
    return {};
  return "show(" + Hex(x) + ") with mark " + Quoted(mark) + ": production " +
         Quoted(production.text) + " " + Describe(production.end) + ", reference " +
         Quoted(reference.text) + " " + Describe(reference.error, message);
}

// The fields' earlier texts go to both sides, because a solve that fails midway can leave some of
// them in place. Results and stored values are therefore compared whatever the error, which shows
// how far each side got.
std::string CompareSolve(const RandomInputs::Equation& e, std::string_view mark) {
  if (!UseProductionMark(mark)) return MarkNotTaken(mark);
  const ProductionSolve production = SolveInProduction(e.a, e.b, e.c, e.before);
  const SolveOutcome reference = SolveEquation(e.a, e.b, e.c, e.before, mark);
  if (SameEnd(production.end, reference.error, reference.message) &&
      production.results == reference.results && SameBits(production.stored, reference.stored))
    return {};
  return "SolveEquation(a " + Quoted(e.a) + ", b " + Quoted(e.b) + ", c " + Quoted(e.c) +
         ", fields before " + Fields(e.before) + ") with mark " + Quoted(mark) + ": production " +
         Fields(production.results) + " " + Describe(production.end) + " " +
         Trace(production.stored) + ", reference " + Fields(reference.results) + " " +
         Describe(reference.error, reference.message) + " " + Trace(reference.stored);
}

// Needs no decimal mark, as no text is read or written on the way.
std::string CompareScale(long double v, int n) {
  const long double production = ScaleInProduction(v, n);
  Real scaled(kExtended.precision);
  SetExtended(scaled, v);
  const bool overflow = ScaleByPowerOfTen(scaled, n);
  // An overflow is taken as positive infinity whatever the sign of v, so the production code must
  // return that for a negative v too.
  const long double reference = overflow ? HUGE_VALL : GetExtended(scaled);
  // == takes 0 and -0 as equal, hence the separate test of the sign. A NaN on either side is
  // reported as a difference.
  if (production == reference && std::signbit(production) == std::signbit(reference)) return {};
  return "ScaleByPowerOfTen(" + Hex(v) + ", " + std::to_string(n) + "): production " +
         Hex(production) + ", reference " + Hex(reference);
}

}  // namespace solveur::reference
