#include "cli/line_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#endif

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

// A pipe that does not block, so that a reader that waits without saying so
// fails at once. Windows has no such anonymous pipe: there that reader hangs,
// and the test's time limit ends it.
bool OpenPipe(int fds[2]) {
#ifdef _WIN32
  return ::_pipe(fds, 1 << 16, _O_BINARY) == 0;
#else
  return ::pipe2(fds, O_NONBLOCK) == 0;
#endif
}

// Feeds `chunks` through a pipe, each one only when the reader is about to
// wait, and returns how many lines the reader had given by each wait.
std::vector<std::size_t> LinesBeforeEachWait(const std::vector<std::string>& chunks,
                                             std::size_t block) {
  int fds[2];
  if (!OpenPipe(fds)) return {};
  std::size_t fed = 0, lines = 0;
  std::vector<std::size_t> waits;
  LineReader reader(fds[0], block, [&] {
    waits.push_back(lines);
    if (fed == chunks.size()) {
      ::close(fds[1]);
    } else {
      const std::string& chunk = chunks[fed++];
      EXPECT_EQ(::write(fds[1], chunk.data(), chunk.size()), static_cast<ssize_t>(chunk.size()));
    }
  });
  std::string_view line;
  try {
    while (reader.Next(line)) ++lines;
  } catch (const std::system_error& e) {
    ADD_FAILURE() << "read without warning: " << e.what();
    ::close(fds[1]);
  }
  ::close(fds[0]);
  return waits;
}

TEST(LineReader, WarnsBeforeEachReadThatWouldWaitAndOnlyThen) {
  using Waits = std::vector<std::size_t>;
  EXPECT_EQ(LinesBeforeEachWait({}, 8), (Waits{0}));
  EXPECT_EQ(LinesBeforeEachWait({"1\n2\n", "3\n"}, 8), (Waits{0, 2, 3}));
  // In the middle of a line too, and not again at the end of the input.
  EXPECT_EQ(LinesBeforeEachWait({"1\n2", "\n3", "\n4"}, 8), (Waits{0, 1, 2, 3}));
  // A chunk longer than a block takes several reads and no wait between them.
  EXPECT_EQ(LinesBeforeEachWait({"1\n22\n333\n4444\n", "5\n"}, 3), (Waits{0, 4, 5}));
}

TEST(LineReader, ReportsAReadError) {
  LineReader reader(-1);
  std::string_view line;
  EXPECT_THROW(reader.Next(line), std::system_error);
}

}  // namespace
