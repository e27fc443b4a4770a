/*
 * Runs each production operation inside Observe, which turns an exception into a kind and a
 * message and then inspects the floating-point unit. Parsing and showing use the current
 * production mark, so UseProductionMark has to come before them. Scaling goes around Observe and
 * clears the flags itself. Two conversions carry values between long double and the production
 * type; they do real work only with software arithmetic.
 */
#include "tests/reference/production_calls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include "solver/arithmetic.h"
#include "solver/decimal_mark.h"
#include "solver/errors.h"
#include "solver/number_text.h"
#include "solver/powers_of_ten.h"
#include "solver/solve_equation.h"

namespace solveur::reference {
namespace {

// Runs `call`, recording how it ended in `end`.
template <class Call>
void Observe(ProductionEnd& end, Call call) {
  // Taken before the call, since the check afterwards compares against it, whether the call
  // returned or threw.
  const std::uint16_t controlWord = fpu::ControlWord();
  try {
    call();
  } catch (const Exception& e) {
    end.kind = e.KindName();
    end.message = e.Message();
  } catch (const std::exception& e) {
    end.kind = std::string("std::exception: ") + e.what();
  }
  end.unitClean =
      (fpu::StatusFlags() & fpu::kReportedFaults) == 0 && fpu::ControlWord() == controlWord;
}

// The reference speaks long double, which holds every extended value exactly
// (it is the x87 format itself, or a wider one); production speaks Extended.
#if defined(SOLVEUR_SOFTWARE_ARITHMETIC)
Extended ToProduction(long double v) {
  const std::uint16_t sign = std::signbit(v) ? 0x8000 : 0;
  if (std::isnan(v)) return Extended::FromBits(sign | 0x7FFF, 0xC000'0000'0000'0000);
  if (std::isinf(v)) return Extended::FromBits(sign | 0x7FFF, 0x8000'0000'0000'0000);
  if (v == 0) return Extended::FromBits(sign, 0);
  int exponent;
  const long double fraction = std::frexp(std::fabs(v), &exponent);  // in [0.5, 1)
  // The fraction times 2^64 lies in [2^63, 2^64), so the explicit top bit is set. For v = 1 the
  // fraction is 0.5 and the exponent 1, giving 2^63 and a biased exponent of 16383.
  auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  int biased = exponent - 1 + 16383;
  // Needs v to be an extended value, so that the shift stays below 64. The smallest, 2^-16445, has
  // exponent -16444 and biased -62: a shift by 63 leaves a significand of 1.
  if (biased <= 0) {  // a subnormal extended value
    significand >>= 1 - biased;
    biased = 0;
  }
  return Extended::FromBits(static_cast<std::uint16_t>(sign | biased), significand);
}

long double FromProduction(Extended v) {
  const long double sign = v.Negative() ? -1.0L : 1.0L;
  if (v.BiasedExponent() == 0x7FFF)
    return v.Significand() == 0x8000'0000'0000'0000 ? sign * HUGE_VALL : std::copysign(NAN, sign);
  // Subnormals have a biased exponent of 0 but the scale of 1, hence the max: significand 1 gives
  // 2^(1 - 16383 - 63) = 2^-16445.
  const int exponent = std::max(v.BiasedExponent(), 1) - 16383 - 63;
  return sign * std::ldexp(static_cast<long double>(v.Significand()), exponent);
}
#else
Extended ToProduction(long double v) { return v; }
long double FromProduction(Extended v) { return v; }
#endif

}  // namespace

bool UseProductionMark(std::string_view mark) {
  ReadDecimalMark(mark);
  return DecimalMark() == mark;
}

ProductionParse ParseInProduction(std::string_view text) {
  ProductionParse result;
  Observe(result.end, [&] {
    const Result<double> parsed = solveur::ParseCoefficient(text, DecimalMark());
    // A failure comes back as a value here; raising it lets Observe record it like any other
    // error.
    if (parsed.Failed()) Raise(parsed.error, ErrorMessage(parsed.error, text));
    result.value = parsed.value;
  });
  return result;
}

ProductionShow ShowInProduction(double x) {
  ProductionShow result;
  Observe(result.end, [&] {
    Result<std::string> shown = solveur::Show(x, DecimalMark());
    if (shown.Failed()) Raise(shown.error, ErrorMessage(shown.error));
    result.text = std::move(shown.value);
  });
  return result;
}

ProductionSolve SolveInProduction(std::string_view a, std::string_view b, std::string_view c,
                                  const ResultTexts& before) {
  const StringSlot coeffA{std::string(a)}, coeffB{std::string(b)}, coeffC{std::string(c)};
  StringSlot results[4] = {StringSlot(before[0]), StringSlot(before[1]), StringSlot(before[2]),
                           StringSlot(before[3])};
  ProductionSolve result;
  WorkingValues trace;
  Observe(result.end, [&] {
    solveur::SolveEquation({coeffA, coeffB, coeffC, results[0], results[1], results[2], results[3]},
                           &trace);
  });
  // Read after an error as well, because the fields written before it are part of what is
  // compared.
  for (std::size_t i = 0; i < 4; ++i) result.results[i] = results[i].Text();
  for (std::size_t i = 0; i < trace.count && i < trace.values.size(); ++i)
    result.stored.push_back({trace.values[i].name, trace.values[i].value});
  return result;
}

long double ScaleInProduction(long double v, int n) {
  const Extended scaled = solveur::ScaleByPowerOfTen(ToProduction(v), n);
  fpu::FaultsAfter(scaled);  // keeps the computation before the clear
  fpu::ClearFlags();
  return FromProduction(scaled);
}

}  // namespace solveur::reference
