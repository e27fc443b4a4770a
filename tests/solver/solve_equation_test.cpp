/*
 * Runs quadratic equations through the solver and checks the verdict, the texts left in the result
 * fields, the kind of failure and the stored working values. A Window owns in-memory slots and
 * lends them to the solve, so the results can be read back even after an exception. LoggedSlot
 * takes the same places and also records each access in a shared log, which exposes the order of
 * reads and writes. The tests set the decimal mark through a DecimalMarkScope before they solve,
 * because SolveEquation is passed no mark while its parsing and its output depend on one.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "solver/arithmetic.h"
#include "solver/errors.h"
#include "solver/solve_equation.h"
#include "tests/support/decimal_mark_scope.h"

using solveur::EquationFields;
using solveur::StringSlot;
using solveur::TextSlot;

namespace {

// These texts are compared byte for byte with what the solve writes to the second result field, so
// a change of wording in the solver must be made here too.
constexpr const char* kReal = "Il existe 2 racines réelles";
constexpr const char* kComplex = "Il existe 2 racines complexes conjugées";
constexpr const char* kDouble = "Il existe 1 racine double X0";

// Seven fields whose results start out non-empty, so that a field the solve
// must not reach visibly keeps its text.
struct Window {
  StringSlot a, b, c;
  std::array<StringSlot, 4> results{StringSlot("old1"), StringSlot("old2"), StringSlot("old3"),
                                    StringSlot("old4")};

  Window(std::string ta, std::string tb, std::string tc)
      : a(std::move(ta)), b(std::move(tb)), c(std::move(tc)) {}
  // The fields refer to this Window's own slots, which is how Texts() sees what the solve wrote,
  // so the Window must outlive the solve.
  EquationFields Fields() { return {a, b, c, results[0], results[1], results[2], results[3]}; }
  std::array<std::string, 4> Texts() const {
    return {results[0].Text(), results[1].Text(), results[2].Text(), results[3].Text()};
  }
  // The error kind's name, or "" when the solve completed.
  std::string Solve() {
    // Only the solver's own exception becomes a kind name; anything else escapes and fails the
    // test. Slots written before the throw keep their new text.
    try {
      solveur::SolveEquation(Fields());
      return "";
    } catch (const solveur::Exception& e) {
      return e.KindName();
    }
  }
};

struct Case {
  const char *a, *b, *c;
  // An empty string means that the solve cleared the field, as it does when a is 0: the slots
  // start with "old" texts, so an untouched field would not match.
  std::array<std::string, 4> shown;  // with "," for the decimal mark
};

// X1 adds the root of Delta and X2 subtracts it: 2, 1, -1 gives Delta = 1 + 8 = 9, X1 = (-1 + 3) /
// 4 = 0,5 and X2 = (-1 - 3) / 4 = -1. Dividing by a negative a reverses their order, and also
// makes the imaginary part negative, hence "0+i-1".
TEST(SolveEquation, EveryVerdictWithBothMarks) {
  const Case cases[] = {
      {"1", "0", "0", {"0", kDouble, "0", "0"}},
      {"1", "-3", "2", {"1", kReal, "2", "1"}},
      {"2", "1", "-1", {"9", kReal, "0,5", "-1"}},
      {"3", "-1", "0", {"1", kReal, "0,333", "0"}},
      {"1", "2", "1", {"0", kDouble, "-1", "-1"}},
      {"1", "1", "1", {"-3", kComplex, "-0,5+i0,866", "-0,5-i0,866"}},
      {"1", "0", "1", {"-4", kComplex, "0+i1", "0-i1"}},
      {"-1", "0", "-1", {"-4", kComplex, "0+i-1", "0-i-1"}},
      {"-1", "3", "-2", {"1", kReal, "1", "2"}},  // a < 0: X1 is the smaller root
      {"0", "2", "1", {"", "Le coefficient a = 0 !", "", ""}},
      {"-0", "2", "1", {"", "Le coefficient a = 0 !", "", ""}},
      {"0", "0", "0", {"", "! Tous les coefficients sont nuls !", "", ""}},
      {"-0", "-0", "0", {"", "! Tous les coefficients sont nuls !", "", ""}},
      // Delta is about 4e-10: shown as 0, yet the verdict follows the stored value.
      {"1", "2", "0,9999999999", {"0", kReal, "-1", "-1"}},
  };
  for (const std::string mark : {",", "."}) {
    DecimalMarkScope scope(mark);
    for (const auto& [a, b, c, shown] : cases) {
      Window w(WithMark(a, mark), WithMark(b, mark), WithMark(c, mark));
      ASSERT_EQ(w.Solve(), "") << a << " " << b << " " << c;
      std::array<std::string, 4> expected;
      for (int i = 0; i < 4; ++i) expected[i] = WithMark(shown[i], mark);
      EXPECT_EQ(w.Texts(), expected) << a << " " << b << " " << c << " with " << mark;
    }
  }
}

// The field texts show how far each solve got. With 1e-310, 1, 0 the root X2 = -2 / 2e-310 leaves
// the double range and the verdict is still missing, so the roots are worked out before it is
// written. With 1e-16, 1, 0 both roots fit a double: the verdict and X1 = 0 appear, and only
// showing X2 = -1e16 fails.
TEST(SolveEquation, AFailingStepKeepsTheFieldsItDidNotReach) {
  DecimalMarkScope scope(",");
  // These are 2^-1027, 2^1023 and 2^-54. With b = 0,5 the first two give Delta = 0,25 - 4 * 2^-4 =
  // 0, and X0 = -0,5 / 2^-1026 = -2^1025 overflows. With b = 2 and c = 2^54 the third gives 4 - 4
  // = 0, and X0 = -2^54 fits a double but is too large to be shown.
  const std::string pow2m1027 =
      "6,95335580783500432215697724166376270068504993894478697047915e-310";
  const std::string pow2p1023 = "8,98846567431157953864652595394512366808988489471153286367150e307";
  const std::string pow2m54 = "5,5511151231257827021181583404541015625e-17";
  // Must equal the texts a Window starts with: the check of the written bits below takes a
  // difference from these as proof of a write.
  const std::array<std::string, 4> none{"old1", "old2", "old3", "old4"};
  const struct {
    std::string a, b, c, kind;
    std::array<std::string, 4> after;
  } cases[] = {
      {"abc", "0", "0", "EConvertError", none},
      {"1", "", "0", "EConvertError", none},
      {"1", "0", "1 0", "EConvertError", none},
      {"1e400", "0", "0", "EOverflow", none},
      {"1", "1e200", "0", "EOverflow", none},           // BSquared
      {"1e200", "0", "1e200", "EOverflow", none},       // AC
      {"-1e154", "1e154", "1e154", "EOverflow", none},  // Delta = 1e308 + 4e308
      {"1", "1e8", "0", "EInvalidOp", none},            // Delta = 1e16 cannot be shown
      // Two real roots.
      {"1e-310", "1", "0", "EOverflow", {"1", "old2", "old3", "old4"}},
      {"1e-16", "-1", "0", "EInvalidOp", {"1", kReal, "old3", "old4"}},
      {"1e-16", "1", "0", "EInvalidOp", {"1", kReal, "0", "old4"}},
      // Complex roots.
      {"1e-320", "0", "1e308", "EOverflow", {"0", "old2", "old3", "old4"}},
      {"1e-16", "2", "1e17", "EInvalidOp", {"-36", kComplex, "old3", "old4"}},
      {"1e-16", "0", "1e17", "EInvalidOp", {"-40", kComplex, "0+i", "old4"}},
      // Double root, with exact powers of two so that Delta is exactly 0.
      {pow2m1027, "0,5", pow2p1023, "EOverflow", {"0", "old2", "old3", "old4"}},
      {pow2m54, "2", "18014398509481984", "EInvalidOp", {"0", kDouble, "old3", "old4"}},
  };
  for (const auto& [a, b, c, kind, after] : cases) {
    Window w(a, b, c);
    EXPECT_EQ(w.Solve(), kind) << a << " " << b << " " << c;
    EXPECT_EQ(w.Texts(), after) << a << " " << b << " " << c;
    EXPECT_EQ(w.a.Text(), a);  // the coefficients are never written
    // Status flags are sticky, so one left raised by this failure could be taken for a fault of a
    // later computation.
    EXPECT_EQ(solveur::fpu::StatusFlags() & solveur::fpu::kReportedFaults, 0);

    // As a value: the same kind and fields, and the fields written are named.
    Window asValue(a, b, c);
    // This form is given the mark as an argument and returns the error in its outcome, so no try
    // block is needed.
    const solveur::SolveOutcome outcome = solveur::TrySolveEquation(asValue.Fields(), ",");
    EXPECT_EQ(solveur::KindName(outcome.error), kind);
    EXPECT_EQ(asValue.Texts(), after);
    // Bit i stands for result field i + 1: when the verdict is the last text written, bits 0 and 1
    // are set and bits 2 and 3 are clear.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ((outcome.written >> i) & 1, after[i] != none[i] ? 1 : 0)
          << a << " " << b << " " << c << " field " << i + 1;

    // The next solve computes as if nothing had happened.
    Window next("1", "-3", "2");
    ASSERT_EQ(next.Solve(), "");
    EXPECT_EQ(next.Texts(), (std::array<std::string, 4>{"1", kReal, "2", "1"}));
  }
}

// A field that logs every read and write, to show the order of the steps.
class LoggedSlot final : public TextSlot {
 public:
  // The log is held by reference, so slots given the same vector interleave their entries in one
  // sequence; the vector must outlive them.
  LoggedSlot(std::string name, std::string text, std::vector<std::string>& log)
      : name_(std::move(name)), text_(std::move(text)), log_(log) {}
  std::string Text() const override {
    // A const method may append here because log_ is a reference, and constness does not extend to
    // what it refers to.
    log_.push_back("read " + name_);
    return text_;
  }
  void SetText(std::string_view text) override {
    log_.push_back("write " + name_ + " " + std::string(text));
    text_ = text;
  }

 private:
  std::string name_, text_;
  std::vector<std::string>& log_;
};

// A failure adds its kind name as the last entry, so the log also shows after which access the
// solve stopped.
std::vector<std::string> SolveLogged(const char* a, const char* b, const char* c) {
  std::vector<std::string> log;
  LoggedSlot ca("a", a, log), cb("b", b, log), cc("c", c, log);
  LoggedSlot r1("1", "", log), r2("2", "", log), r3("3", "", log), r4("4", "", log);
  try {
    solveur::SolveEquation({ca, cb, cc, r1, r2, r3, r4});
  } catch (const solveur::Exception& e) {
    log.push_back(e.KindName());
  }
  return log;
}

// A coefficient is parsed before the next one is read, so a bad b stops the solve before c is
// touched. A complex root is built up in its field: the real part is written, then the field is
// read and rewritten with the sign and i, then read and rewritten once more with the imaginary
// part.
TEST(SolveEquation, ReadsAndWritesInTheFixedOrder) {
  DecimalMarkScope scope(",");
  using Log = std::vector<std::string>;
  EXPECT_EQ(SolveLogged("1", "x", "0"), (Log{"read a", "read b", "EConvertError"}));
  EXPECT_EQ(SolveLogged("1", "1", "1"),
            (Log{"read a", "read b", "read c", "write 1 -3", "write 2 " + std::string(kComplex),
                 "write 3 -0,5", "read 3", "write 3 -0,5+i", "read 3", "write 3 -0,5+i0,866",
                 "write 4 -0,5", "read 4", "write 4 -0,5-i", "read 4", "write 4 -0,5-i0,866"}));
  // The field is read before the imaginary part is worked out, which fails.
  EXPECT_EQ(SolveLogged("1e-16", "0", "1e17"),
            (Log{"read a", "read b", "read c", "write 1 -40", "write 2 " + std::string(kComplex),
                 "write 3 0", "read 3", "write 3 0+i", "read 3", "EInvalidOp"}));
}

TEST(SolveEquation, TracesTheWorkingValuesStored) {
  DecimalMarkScope scope(",");
  const auto trace = [](const char* a, const char* b, const char* c) {
    Window w(a, b, c);
    // Declared outside the try block so that the values stored before a failure survive it; the
    // exception itself is dropped because only the trace matters here.
    solveur::WorkingValues values;
    try {
      solveur::SolveEquation(w.Fields(), &values);
    } catch (const solveur::Exception&) {
    }
    std::vector<std::pair<std::string, double>> named;
    for (std::size_t i = 0; i < values.count; ++i)
      named.emplace_back(values.values[i].name, values.values[i].value);
    return named;
  };
  using Named = std::vector<std::pair<std::string, double>>;
  // Delta = 9 - 4 * 2 = 1, so X1 = (3 + 1) / 2 = 2 and X2 = (3 - 1) / 2 = 1.
  EXPECT_EQ(trace("1", "-3", "2"), (Named{{"a", 1},
                                          {"b", -3},
                                          {"c", 2},
                                          {"BSquared", 9},
                                          {"AC", 2},
                                          {"Delta", 1},
                                          {"RootDelta", 1},
                                          {"X1", 2},
                                          {"X2", 1}}));
  // With Delta negative the root is taken of -Delta: RootDelta = sqrt(16) = 4 and Im = 4 / 2 = 2.
  EXPECT_EQ(trace("1", "0", "4"), (Named{{"a", 1},
                                         {"b", 0},
                                         {"c", 4},
                                         {"BSquared", 0},
                                         {"AC", 4},
                                         {"Delta", -16},
                                         {"RootDelta", 4},
                                         {"Re", -0.0},
                                         {"Im", 2}}));
  // Delta = 16 - 4 * 4 = 0 leads straight to X0 = -4 / 4 = -1, with no RootDelta stored.
  EXPECT_EQ(
      trace("2", "4", "2"),
      (Named{{"a", 2}, {"b", 4}, {"c", 2}, {"BSquared", 16}, {"AC", 4}, {"Delta", 0}, {"X0", -1}}));
  // b squared would be 1e400, beyond the double range, so the step fails before BSquared is stored
  // and the trace ends at c.
  EXPECT_EQ(trace("1", "1e200", "0"), (Named{{"a", 1}, {"b", 1e200}, {"c", 0}}));
}

}  // namespace
