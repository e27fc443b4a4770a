// Batch mode through the real binary: standard input to standard output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_tool.h"

namespace {

// Runs the command-line tool on whole inputs and compares what it prints with rows built from
// expected columns. A row has five tab-separated columns, the last for the error, and --trace adds
// a sixth. The first four keep their values when a line fails to replace them, so an expected row
// often depends on the rows before it and input lines cannot be reordered freely. Batch supplies
// the input and options; Columns and Lines build the expected text.
const std::string kReal = "Il existe 2 racines réelles";
const std::string kComplex = "Il existe 2 racines complexes conjugées";
const std::string kDouble = "Il existe 1 racine double X0";
const std::string kInvalidOp = "EInvalidOp: Opération en virgule flottante incorrecte.";
const std::string kOverflow = "EOverflow: Débordement en virgule flottante.";

// The rejected text is quoted as it was given, so an empty field yields a pair of quotes with
// nothing between them.
std::string NotANumber(const std::string& text) {
  return "EConvertError: '" + text + "' n'est pas une valeur en virgule flottante correcte.";
}

std::string Columns(const std::vector<std::string>& columns) {
  std::string line;
  // An empty column still gets its tab, which keeps the positions fixed: "1", "" and "2" become 1,
  // two tabs and 2.
  for (std::size_t i = 0; i < columns.size(); ++i) line += (i ? "\t" : "") + columns[i];
  return line + "\n";
}

std::string Lines(const std::vector<std::vector<std::string>>& rows) {
  std::string text;
  for (const auto& row : rows) text += Columns(row);
  return text;
}

ToolRun Batch(const std::string& input, std::vector<std::string> args = {}) {
  // The expected texts are written with a decimal point, as in -0.5, so the mark is set
  // explicitly. It goes in front, and the caller's own options follow.
  args.insert(args.begin(), {"--decimal-mark", "."});
  return RunCli(args, input);
}

TEST(Batch, FieldsCarryOverFromLineToLineLikeTheWindows) {
  // The first line fills all four fields, which makes leftovers visible later: its -0.5-i0.866 is
  // still there in the fifth row. The error column does not carry over and is empty again once a
  // line succeeds.
  const ToolRun run = Batch(
      "1\t1\t1\n"         // complex: all four fields written
      "1e-310\t1\t0\n"    // X2 overflows: only Afficheur1 changes
      "1e-16\t1\t0\n"     // show(X2) fails: Afficheur4 keeps the complex root
      "abc\t1\t1\n"       // fails before any write
      "1e-20\t0\t1e13\n"  // show(Im) fails: Afficheur3 is left with "0+i"
      "0\t2\t1\n"         // a = 0 empties the numbers
      "1\t-3\t2\r\n");    // CRLF line end
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, Lines({
                         {"-3", kComplex, "-0.5+i0.866", "-0.5-i0.866", ""},
                         {"1", kComplex, "-0.5+i0.866", "-0.5-i0.866", kOverflow},
                         {"1", kReal, "0", "-0.5-i0.866", kInvalidOp},
                         {"1", kReal, "0", "-0.5-i0.866", NotANumber("abc")},
                         {"0", kComplex, "0+i", "-0.5-i0.866", kInvalidOp},
                         {"", "Le coefficient a = 0 !", "", "", ""},
                         {"1", kReal, "2", "1", ""},
                     }));
}

TEST(Batch, TraceListsTheValuesStoredBeforeTheSolveEnded) {
  const ToolRun run = Batch(
      "1\t-3\t2\n"
      "1\t1\t1\n"
      "1\t2\t1\n"
      "1\t1e8\t0\n"  // show(Delta) fails after Delta was stored
      "1\t2\tabc\n"  // c never stored
      "-0\t0\t0\n"
      "1\t2\n",  // not solved at all
      {"--trace"});
  EXPECT_EQ(run.exitCode, 0);
  // The trace gives values in hexadecimal floating point, so -0x1.8p+1 is the Delta of 1, 1, 1,
  // that is 1 - 4 = -3. It stops at the last value stored, and the sign of -0 survives in it.
  EXPECT_EQ(
      run.out,
      Lines({
          {"1", kReal, "2", "1", "",
           "a=0x1p+0 b=-0x1.8p+1 c=0x1p+1 BSquared=0x1.2p+3 AC=0x1p+1 Delta=0x1p+0 "
           "RootDelta=0x1p+0 "
           "X1=0x1p+1 X2=0x1p+0"},
          {"-3", kComplex, "-0.5+i0.866", "-0.5-i0.866", "",
           "a=0x1p+0 b=0x1p+0 c=0x1p+0 BSquared=0x1p+0 AC=0x1p+0 Delta=-0x1.8p+1 "
           "RootDelta=0x1.bb67ae8584caap+0 Re=-0x1p-1 Im=0x1.bb67ae8584caap-1"},
          {"0", kDouble, "-1", "-1", "",
           "a=0x1p+0 b=0x1p+1 c=0x1p+0 BSquared=0x1p+2 AC=0x1p+0 Delta=0x0p+0 X0=-0x1p+0"},
          {"0", kDouble, "-1", "-1", kInvalidOp,
           "a=0x1p+0 b=0x1.7d784p+26 c=0x0p+0 BSquared=0x1.1c37937e08p+53 AC=0x0p+0 "
           "Delta=0x1.1c37937e08p+53"},
          {"0", kDouble, "-1", "-1", NotANumber("abc"), "a=0x1p+0 b=0x1p+1"},
          {"", "! Tous les coefficients sont nuls !", "", "", "", "a=-0x0p+0 b=0x0p+0 c=0x0p+0"},
          {"", "! Tous les coefficients sont nuls !", "", "",
           "error: 2 champs au lieu de 3 (a, b et c séparés par des tabulations)", ""},
      }));
}

TEST(Batch, LinesItCannotSolveLeaveTheFieldsAndGetAnErrorColumn) {
  struct Case {
    std::string line;
    std::string error;
  };
  // An empty line counts as one empty field, and a trailing tab opens a fourth. The byte position
  // counts from 1 and names the start of the bad sequence: caf takes bytes 1 to 3, so \xE9 is byte
  // 4. The last case encodes a surrogate, which UTF-8 forbids.
  const std::vector<Case> cases = {
      {"", "error: 1 champ au lieu de 3"},
      {"1 -3 2", "error: 1 champ au lieu de 3"},
      {"1\t-3", "error: 2 champs au lieu de 3"},
      {"1\t-3\t2\t", "error: 4 champs au lieu de 3"},
      {"1\t-3\t2\t0\t0", "error: 5 champs au lieu de 3"},
      {"caf\xE9\t1\t1", "error: ligne qui n'est pas de l'UTF-8 valide (octet 4)"},
      {"1\t\xC3\t1", "error: ligne qui n'est pas de l'UTF-8 valide (octet 3)"},
      {"1\t\xED\xA0\x80\t1", "error: ligne qui n'est pas de l'UTF-8 valide (octet 3)"},
  };
  const std::string before = Columns({"1", kReal, "2", "1", ""});
  const std::string after = Columns({"0", kDouble, "-1", "-1", ""});
  for (const Case& c : cases) {
    // The bad line sits between two solvable ones, to show that it neither disturbs the fields
    // before it nor stops the lines after it.
    const ToolRun run = Batch("1\t-3\t2\n" + c.line + "\n1\t2\t1\n");
    EXPECT_EQ(run.exitCode, 0);
    // Has to be an ASSERT: the substr below relies on both known rows being present to cut out the
    // one between them.
    ASSERT_TRUE(run.out.starts_with(before) && run.out.ends_with(after)) << run.out;
    const std::string unsolved =
        run.out.substr(before.size(), run.out.size() - before.size() - after.size());
    EXPECT_TRUE(unsolved.starts_with("1\t" + kReal + "\t2\t1\t" + c.error))
        << Printable(c.line) << ": " << unsolved;
    // The middle of the message is not compared, but the row must end with its closing
    // parenthesis, so no further column may follow.
    EXPECT_TRUE(unsolved.ends_with(")\n")) << unsolved;
  }
}

TEST(Batch, EmptyFieldsAreSolvedAndRejected) {
  // Two tabs make three fields, so the line passes the field count and fails only when the empty
  // text is converted.
  EXPECT_EQ(Batch("\t\t\n").out, Columns({"", "", "", "", NotANumber("")}));
}

TEST(Batch, AMegabyteFieldIsRejectedWithTheWholeTextAndTheRestGoesOn) {
  // 1,048,576 nines lie far beyond the extended range, yet the expected error is the conversion
  // one, not the overflow one.
  const std::string digits(1 << 20, '9');
  const std::string letters(1 << 20, 'x');
  // The last line has no line end and must still be solved.
  const ToolRun run = Batch(digits + "\t1\t1\n1\t" + letters + "\t1\n1\t2\t1");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, Lines({
                         {"", "", "", "", NotANumber(digits)},
                         {"", "", "", "", NotANumber(letters)},
                         {"0", kDouble, "-1", "-1", ""},
                     }));
}

TEST(Batch, NoInputGivesNoOutput) {
  const ToolRun run = Batch("");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
}

TEST(Batch, AReadErrorIsReportedAndFails) {
  // Unlike a line that cannot be solved, which leaves the exit code at 0, a failed read must make
  // the whole run fail.
  const ToolRun run = RunCliOn({"--decimal-mark", "."}, ".");  // reading a directory fails
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("lecture de l'entrée standard"), std::string::npos) << run.err;
}

}  // namespace
