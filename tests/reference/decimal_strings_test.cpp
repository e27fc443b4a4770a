// Production against reference on a public corpus of hard decimal strings:
// long mantissas, halfway cases, subnormals, the ends of the ranges.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "solver/decimal_mark.h"
#include "tests/reference/comparisons.h"
#include "tests/reference/mismatch_log.h"

namespace solveur::reference {
namespace {

class DecimalStrings : public testing::TestWithParam<const char*> {
 protected:
  void TearDown() override { ReadDecimalMark("."); }
};

TEST_P(DecimalStrings, ParseAsTheReference) {
  const std::string path = SOLVEUR_DECIMAL_STRINGS;
  std::ifstream file(path);
  ASSERT_TRUE(file) << "the corpus " << path << " is missing: it belongs to the repository";
  const std::string mark = GetParam();

  MismatchLog mismatches("ParseCoefficient over " + path);
  std::size_t lines = 0;
  for (std::string line; std::getline(file, line); ++lines) {
    // The corpus is written with "."; "." stays the only separator character in it.
    for (char& c : line)
      if (c == '.') c = mark[0];
    const std::string difference = CompareParse(line, mark);
    if (!difference.empty()) mismatches.Add(difference);
  }
  EXPECT_EQ(lines, 45831u) << path << " is not the whole corpus";
  mismatches.ExpectNone(lines);
}

INSTANTIATE_TEST_SUITE_P(Marks, DecimalStrings, testing::Values(".", ","),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == "." ? "Point" : "Comma";
                         });

}  // namespace
}  // namespace solveur::reference
