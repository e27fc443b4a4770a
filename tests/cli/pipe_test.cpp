// Driving batch mode through pipes: each answer must come before the next
// question is written, whether the answers go to a pipe or to a file, and a
// reader that stops early ends the tool quietly.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/child_process.h"
#include "tests/cli/run_tool.h"

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#endif

namespace {

TEST(Pipe, AnswersEachLineBeforeTheNextIsWritten) {
  TempFile err;
  ChildProcess tool(ToolArgs({"--decimal-mark", "."}), ChildEnvironment({}), "", "", err.path());
  const auto ask = [&](std::string_view line) {
    EXPECT_TRUE(tool.Write(line));
    return tool.ReadLine();
  };
  EXPECT_EQ(ask("1\t-3\t2\n"), "1\tIl existe 2 racines réelles\t2\t1\t\n");
  EXPECT_EQ(ask("x\t-3\t2\r\n"),
            "1\tIl existe 2 racines réelles\t2\t1\tEConvertError: 'x' n'est pas une valeur en "
            "virgule flottante correcte.\n");
  EXPECT_EQ(ask("1\t2\t1\n"), "0\tIl existe 1 racine double X0\t-1\t-1\t\n");

  tool.CloseInput();
  EXPECT_EQ(tool.ReadLine(), "<end>");
  EXPECT_EQ(tool.Wait(), 0);
  EXPECT_EQ(err.Read(), "");
}

// As `head -1` does: the first answer read, the pipe closed, and the tool,
// with plenty left to write, ends without a word, the way SIGPIPE ends it.
TEST(Pipe, AReaderThatLeavesEndsTheToolQuietly) {
  std::string lines;
  for (int i = 0; i < 20000; ++i) lines += "1\t-3\t2\n";
  const TempFile in(lines), err;
  ChildProcess tool(ToolArgs({"--decimal-mark", "."}), ChildEnvironment({}), in.path(), "",
                    err.path());
  EXPECT_EQ(tool.ReadLine(), "1\tIl existe 2 racines réelles\t2\t1\t\n");
  tool.CloseOutput();
  EXPECT_EQ(tool.Wait(), 128 + 13);
  EXPECT_EQ(err.Read(), "");
}

#ifndef _WIN32
// The conversations below write and read at once through poll(2), which only
// POSIX pipes and files offer.

using namespace std::chrono_literals;

// solveur-cli in batch mode with standard input from a pipe that `input`
// writes, and standard output into a pipe or, with `toFile`, into a file;
// `output` reads either.
struct DrivenTool {
  explicit DrivenTool(bool toFile = false)
      : toFile(toFile),
        process(ToolArgs({"--decimal-mark", "."}), ChildEnvironment({}), "",
                toFile ? outFile.path() : "", errFile.path()),
        input(process.InputFd()),
        output(toFile ? ::open(outFile.path().c_str(), O_RDONLY | O_CLOEXEC) : process.OutputFd()) {
    if (output < 0) throw std::runtime_error("cannot read " + outFile.path());
  }
  ~DrivenTool() {
    if (toFile) ::close(output);
  }

  // Ends the input; the exit code.
  int Finish() {
    process.CloseInput();
    return process.Wait();
  }

  bool toFile;
  TempFile outFile, errFile;
  ChildProcess process;
  int input;
  int output;
};

// Writes `text` to the tool while reading its output, so that neither side
// fills its pipe, until `lines` more lines have come or the tool has been
// silent for a few seconds. Returns what came, marked when it ended early.
std::string Exchange(DrivenTool& tool, std::string_view text, std::size_t lines) {
  ::fcntl(tool.input, F_SETFL, O_NONBLOCK);
  std::string got;
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (lines > 0 || !text.empty()) {
    if (std::chrono::steady_clock::now() > deadline) return got + "<no answer>";
    pollfd ready[2] = {{tool.output, POLLIN, 0}, {text.empty() ? -1 : tool.input, POLLOUT, 0}};
    ::poll(ready, 2, 100);
    if (ready[1].revents & POLLOUT) {
      const ssize_t wrote = ::write(tool.input, text.data(), text.size());
      if (wrote > 0) text.remove_prefix(static_cast<std::size_t>(wrote));
    }
    if (ready[0].revents & (POLLIN | POLLHUP)) {
      char block[4096];
      const ssize_t size = ::read(tool.output, block, sizeof block);
      if (size > 0) {
        got.append(block, static_cast<std::size_t>(size));
        lines -= std::min<std::size_t>(lines, std::count(block, block + size, '\n'));
        deadline = std::chrono::steady_clock::now() + 10s;
      } else if (!tool.toFile) {
        return got + "<end>";
      } else {
        std::this_thread::sleep_for(
            1ms);  // a file is always readable, even before the answer is in it
      }
    }
  }
  return got;
}

// `count` different equations, one a line.
std::string ManyLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i)
    text += std::to_string(i % 7 - 3) + "\t" + std::to_string(i) + "\t-2\n";
  return text;
}

struct Conversation {
  const char* what;
  std::vector<std::string>
      questions;  // each written only once the answers to all before it have come
};

void PrintTo(const Conversation& c, std::ostream* os) { *os << c.what; }

class Conversations : public testing::TestWithParam<std::tuple<Conversation, bool>> {};

// The answers must be the same as when the whole input is read at once, and
// every line's answer must come before the writer goes on.
TEST_P(Conversations, AnswerEveryFinishedLineBeforeWaitingForMore) {
  const auto& [conversation, toFile] = GetParam();
  std::string whole;
  for (const std::string& question : conversation.questions) whole += question;
  const std::string expected = RunCli({"--decimal-mark", "."}, whole).out;

  DrivenTool tool(toFile);
  std::size_t answered = 0;
  for (const std::string& question : conversation.questions) {
    const std::size_t lines = std::count(question.begin(), question.end(), '\n');
    std::size_t end = answered;
    for (std::size_t i = 0; i < lines; ++i) end = expected.find('\n', end) + 1;
    ASSERT_EQ(Exchange(tool, question, lines), expected.substr(answered, end - answered))
        << "after writing " << Printable(question.substr(0, 40));
    answered = end;
  }
  EXPECT_EQ(tool.Finish(), 0);
  std::string rest;
  char block[4096];
  for (ssize_t got; (got = ::read(tool.output, block, sizeof block)) > 0;) rest.append(block, got);
  EXPECT_EQ(rest, expected.substr(answered)) << "at the end of the input";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Conversations,
    testing::Combine(
        testing::Values(Conversation{"one line at a time",
                                     {"1\t-3\t2\n", "x\t-3\t2\n", "1\t2\t1\n", "1\t1\t1\r\n",
                                      "0\t0\t0\n", "1\t1e8\t0\n"}},
                        Conversation{"lines cut in the middle",
                                     {"1\t-3\t2\n1\t2", "\t1\n1\t1", "\t1\n0\t", "2\t1\n"}},
                        // More than a block of input and of output at once, then single lines.
                        Conversation{"bursts",
                                     {ManyLines(10000), "1\t2\t1\n", ManyLines(3), "-1\t0\t4\n"}},
                        Conversation{"a last line without line feed", {"1\t-3\t2\n", "1\t2\t1"}}),
        testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<Conversation, bool>>& info) {
      std::string name = std::get<0>(info.param).what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name + (std::get<1>(info.param) ? "_into_a_file" : "_into_a_pipe");
    });

#endif  // _WIN32

}  // namespace
