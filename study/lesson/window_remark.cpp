#include "study/lesson/window_remark.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/failure.h"
#include "study/lesson/sentence.h"
#include "study/numbers/decimal.h"
#include "study/window_check.h"

namespace solveur::study::outline {
namespace {

// The window's fields as one quotation: "Δ = 0 ; Il existe … ; -0,1 ; -0,1".
std::string WindowFields(const std::array<std::string, 4>& fields, const Language& language) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].empty()) continue;
    if (!text.empty()) text += language.windowFieldSeparator;
    text += i == 0 ? FilledText(language.discriminantField, {{"value", fields[i]}}) : fields[i];
  }
  return text;
}

constexpr std::int64_t kTieLimit = 1'000'000'000'000'000;  // 10^15

// A thousandth as the window writes it, with the text's minus sign.
std::string Thousandth(const Integer& k, std::string_view mark) {
  std::string text = Decimal(Rational(k, 1000), mark);
  if (text.starts_with('-')) text.replace(0, 1, "−");
  return text;
}

// v = (2k + 1)/2000 written in full, "1687,2025".
std::string Tie(const Rational& v, std::string_view mark) {
  std::string digits = abs(boost::multiprecision::numerator(v * 10000)).str();
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  digits.insert(digits.size() - 4, mark);
  return (v < 0 ? "−" : "") + digits;
}

// A field's number, or of "re+iim" its real (part 1) or imaginary (part 2)
// part: the window writes "+i" or "-i" between them, and no number holds
// an "i".
std::string FieldPart(const std::string& field, int part) {
  if (part == 0) return field;
  const std::size_t unit = field.find('i');
  if (unit == std::string::npos || unit == 0) return part == 1 ? field : std::string();
  return part == 1 ? field.substr(0, unit - 1) : field.substr(unit + 1);
}

// Where a number that the window shows differs and its exact value lies
// halfway between two thousandths, the plain reason: the slightest error of
// the window's arithmetic tips its last digit.
std::string TiesBetween(const Study& study, const WindowAnswer& exact, const Language& language) {
  if (!study.quadratic) return "";
  const QuadraticStudy& q = *study.quadratic;
  struct Shown {
    std::size_t field;
    int part;
    std::string_view name;
    Real value;
  };
  std::vector<Shown> shown = {{0, 0, "Δ", Real(q.delta)}};
  switch (q.rootsKind) {
    case RootsKind::kTwoReal: {
      const std::size_t first =
          study.aPositive ? 1 : 0;  // the window's Racine 1, as in ExactAnswer
      shown.push_back({2, 0, language.firstRootField, q.realRoots[first]});
      shown.push_back({3, 0, language.secondRootField, q.realRoots[1 - first]});
      break;
    }
    case RootsKind::kDouble:
      shown.push_back({2, 0, language.doubleRootField, q.realRoots[0]});
      break;
    case RootsKind::kComplexPair:
      shown.push_back({2, 1, language.realPartField, q.complexRoots[0].re});
      shown.push_back(
          {2, 2, language.imaginaryPartField, q.complexRoots[study.aPositive ? 1 : 0].im});
      break;
  }
  std::string text;
  for (const auto& [field, part, name, value] : shown) {
    if (FieldPart(study.window.fields[field], part) == FieldPart(exact.fields[field], part) ||
        !value.IsRational())
      continue;
    const Rational& v = value.rational;
    // Thousandths are what the window shows below 10^15.
    const Rational thousandths = v * 1000;
    if (boost::multiprecision::denominator(thousandths) != 2 || abs(v) >= Rational(kTieLimit))
      continue;
    const Integer k = FloorDiv(boost::multiprecision::numerator(thousandths), 2);
    text += FilledText(language.windowTie, {{"name", std::string(name)},
                                            {"value", Tie(v, study.mark)},
                                            {"below", Thousandth(k, study.mark)},
                                            {"above", Thousandth(k + 1, study.mark)}});
  }
  return text;
}

}  // namespace

std::string WindowSays(const WindowAnswer& answer, std::string_view shows,
                       const Language& language) {
  const std::string fields = WindowFields(answer.fields, language);
  std::string showing, stopping;
  if (!fields.empty()) showing = FilledText(shows, {{"fields", fields}});
  if (answer.error != ErrorKind::kNone)
    stopping = FilledText(language.stopsOnError, {{"error", ErrorBoxText(answer.message)}});
  if (showing.empty() || stopping.empty()) return showing + stopping;
  return FilledText(language.showsThenStops, {{"shows", showing}, {"stops", stopping}});
}

std::string WindowDiffers(const Study& study, const Language& language) {
  if (study.windowAgrees.value_or(true)) return "";
  const WindowAnswer& exact = *study.exactAnswer;
  return FilledText(language.windowDiffers,
                    {{"window", WindowSays(study.window, language.windowShows, language)},
                     {"exact", WindowSays(exact, language.exactGives, language)},
                     {"ties", TiesBetween(study, exact, language)}});
}

}  // namespace solveur::study::outline
