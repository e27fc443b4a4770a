#include "line_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace {

using solveur::cli::LineReader;

// All lines of `input`, read with a tiny block so that lines cross reads.
std::vector<std::string> ReadAll(const std::string& input, std::size_t block = 3) {
  std::FILE* file = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), file);
  std::fflush(file);
  ::lseek(fileno(file), 0, SEEK_SET);
  LineReader reader(fileno(file), block);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.Next(line)) lines.emplace_back(line);
  std::fclose(file);
  return lines;
}

using Lines = std::vector<std::string>;

TEST(LineReader, SplitsAtLineFeedsAndDropsTheCrBeforeThem) {
  EXPECT_EQ(ReadAll(""), Lines{});
  EXPECT_EQ(ReadAll("1\t2\t3\n"), (Lines{"1\t2\t3"}));
  EXPECT_EQ(ReadAll("a\r\nbcdefgh\r\n"), (Lines{"a", "bcdefgh"}));
  EXPECT_EQ(ReadAll("\n\r\n\n"), (Lines{"", "", ""}));
  EXPECT_EQ(ReadAll("a\rb\n\r\r\n"), (Lines{"a\rb", "\r"}));  // only the CR right before LF goes
}

TEST(LineReader, ReadsALastLineWithoutLineFeed) {
  EXPECT_EQ(ReadAll("a\nlast"), (Lines{"a", "last"}));
  EXPECT_EQ(ReadAll("a\nlast\r"), (Lines{"a", "last"}));
  EXPECT_EQ(ReadAll("\r"), (Lines{""}));
}

TEST(LineReader, KeepsLinesLongerThanItsBuffer) {
  const std::string longLine(1 << 20, '7');
  EXPECT_EQ(ReadAll(longLine + "\r\nx\n" + longLine, 4096), (Lines{longLine, "x", longLine}));
  const std::string withNul("1\0002\t3", 5);
  EXPECT_EQ(ReadAll(withNul + "\n"), (Lines{withNul}));
}

TEST(LineReader, ReportsAReadError) {
  LineReader reader(-1);
  std::string_view line;
  EXPECT_THROW(reader.Next(line), std::system_error);
}

}  // namespace
