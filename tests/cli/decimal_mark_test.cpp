// The decimal mark, from --decimal-mark or from the user's locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_tool.h"

namespace {

struct MarkCase {
  const char* what;
  std::vector<std::string> args;
  std::vector<std::string> env;
  std::string mark;  // the one the tool should read and write
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.what; }

class DecimalMark : public testing::TestWithParam<MarkCase> {};

// Written with `mark`, the line solves; written with any other it is rejected.
TEST_P(DecimalMark, ReadsAndWritesWithTheOneMark) {
  const MarkCase& c = GetParam();
  const std::string& m = c.mark;
  const std::string other = m == "." ? "," : ".";
  const std::string input = "0" + m + "5\t0\t-0" + m + "125\n" + "0" + other + "5\t0\t1\n";
  const ToolRun run = RunCli(c.args, input, c.env);
  EXPECT_EQ(run.exitCode, 0) << c.what;
  EXPECT_EQ(run.out, "0" + m + "25\tIl existe 2 racines réelles\t0" + m + "5\t-0" + m + "5\t\n" +
                         "0" + m + "25\tIl existe 2 racines réelles\t0" + m + "5\t-0" + m + "5\t" +
                         "EConvertError: '0" + other +
                         "5' n'est pas une valeur en virgule flottante correcte.\n")
      << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalMark,
    testing::Values(MarkCase{"option comma", {"--decimal-mark", ","}, {}, ","},
                    MarkCase{"option point", {"--decimal-mark", "."}, {"LANG=fr_FR.UTF-8"}, "."},
                    MarkCase{"option outside ASCII", {"--decimal-mark", "٫"}, {}, "٫"},
                    MarkCase{"option of four bytes", {"--decimal-mark", "𝄞"}, {}, "𝄞"},
                    MarkCase{"no locale set", {}, {}, "."},
                    MarkCase{"French locale", {}, {"LANG=fr_FR.UTF-8"}, ","},
                    MarkCase{
                        "LC_ALL before LANG", {}, {"LANG=fr_FR.UTF-8", "LC_ALL=en_US.UTF-8"}, "."},
                    MarkCase{"Arabic locale", {}, {"LC_ALL=ar_EG.UTF-8"}, "٫"}));

}  // namespace
