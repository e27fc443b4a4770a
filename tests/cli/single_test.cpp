// Single mode through the real binary: solveur-cli [options] A B C.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_tool.h"

namespace {

struct SingleCase {
  std::vector<std::string> args;
  int exitCode;
  std::string out;
  std::string err;
};

// GoogleTest finds this by its name and argument type to describe a case. The brackets show where
// each argument starts and ends, so a leading blank stays visible.
void PrintTo(const SingleCase& c, std::ostream* os) {
  for (const std::string& arg : c.args) *os << '[' << Printable(arg) << ']';
}

class Single : public testing::TestWithParam<SingleCase> {};

TEST_P(Single, PrintsTheFieldsWrittenAndTheErrorOnStandardError) {
  const SingleCase& c = GetParam();
  // The mark is set ahead of the case's own arguments: options have to precede the first
  // coefficient, and the expected texts are written with a point.
  std::vector<std::string> args = {"--decimal-mark", "."};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const ToolRun run = RunCli(args);
  // EXPECT rather than ASSERT, so that one failing run shows a wrong code, output and error text
  // together.
  EXPECT_EQ(run.exitCode, c.exitCode);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
}

// Each case fixes the full text of both streams. In the trace case, Delta = 1 - 4 × (-2) = 9,
// written 0x1.2p+3 (1.125 × 8), and the roots are (-1 ± 3)/4. With 1e-16 the error comes after
// three lines that stay written, so a failure does not empty the output. The case with -1 as its
// first coefficient puts -- before it, which ends the options.
INSTANTIATE_TEST_SUITE_P(
    Cases, Single,
    testing::Values(
        SingleCase{{"1", "-3", "2"},
                   0,
                   "Delta   = 1\nIl existe 2 racines réelles\nRacine 1 : 2\nRacine 2 : 1\n",
                   ""},
        SingleCase{{"--", "-1", "0", "-1"},
                   0,
                   "Delta   = -4\nIl existe 2 racines complexes conjugées\nRacine 1 : "
                   "0+i-1\nRacine 2 : 0-i-1\n",
                   ""},
        SingleCase{{"1", "2", "1"},
                   0,
                   "Delta   = 0\nIl existe 1 racine double X0\nRacine 1 : -1\nRacine 2 : -1\n",
                   ""},
        SingleCase{{"0", "0", "0"}, 0, "! Tous les coefficients sont nuls !\n", ""},
        SingleCase{{"--trace", "2", "1", "-1"},
                   0,
                   "Delta   = 9\nIl existe 2 racines réelles\nRacine 1 : 0.5\nRacine 2 : -1\n"
                   "a=0x1p+1 b=0x1p+0 c=-0x1p+0 BSquared=0x1p+0 AC=-0x1p+1 Delta=0x1.2p+3 "
                   "RootDelta=0x1.8p+1 "
                   "X1=0x1p-1 X2=-0x1p+0\n",
                   ""},
        SingleCase{{"1e-16", "1", "0"},
                   1,
                   "Delta   = 1\nIl existe 2 racines réelles\nRacine 1 : 0\n",
                   "Opération en virgule flottante incorrecte.\n"},
        SingleCase{{" 1 000", "1", "1"},
                   1,
                   "",
                   "' 1 000' n'est pas une valeur en virgule flottante correcte.\n"},
        // Options after the first coefficient are coefficients.
        SingleCase{{"1", "--trace", "1"},
                   1,
                   "",
                   "'--trace' n'est pas une valeur en virgule flottante correcte.\n"},
        SingleCase{
            {"--trace", "1e400", "0", "0"}, 1, "\n", "Débordement en virgule flottante.\n"}));

}  // namespace
