// Driving batch mode one line at a time through pipes: each answer must come
// before the next question is written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "run_tool.h"

namespace {

// Reads up to and including the next LF, giving up after a few seconds of
// silence so that a tool that holds its output back fails instead of hanging.
std::string ReadLine(int fd) {
  std::string line;
  char ch = 0;
  while (ch != '\n') {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, 10000) != 1) return line + "<no answer>";
    if (::read(fd, &ch, 1) != 1) return line + "<end>";
    line += ch;
  }
  return line;
}

TEST(Pipe, AnswersEachLineBeforeTheNextIsWritten) {
  std::signal(SIGPIPE, SIG_IGN);  // a tool that died must fail the test, not kill it
  int toTool[2], fromTool[2];
  ASSERT_EQ(::pipe2(toTool, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(fromTool, O_CLOEXEC), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toTool[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromTool[1], 1);
  std::vector<std::string> argStorage, envStorage = ChildEnvironment({});
  std::vector<char*> argv = ToolArgv({"--decimal-mark", "."}, argStorage), envp;
  for (std::string& entry : envStorage) envp.push_back(entry.data());
  envp.push_back(nullptr);
  pid_t pid;
  ASSERT_EQ(::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(toTool[0]);
  ::close(fromTool[1]);

  const auto ask = [&](std::string_view line) {
    EXPECT_EQ(::write(toTool[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    return ReadLine(fromTool[0]);
  };
  EXPECT_EQ(ask("1\t-3\t2\n"), "1\tIl existe 2 racines réelles\t2\t1\t\n");
  EXPECT_EQ(ask("x\t-3\t2\n"),
            "1\tIl existe 2 racines réelles\t2\t1\tEConvertError: 'x' n'est pas une valeur en virgule flottante "
            "correcte.\n");
  EXPECT_EQ(ask("1\t2\t1\n"), "0\tIl existe 1 racine double X0\t-1\t-1\t\n");

  ::close(toTool[1]);
  EXPECT_EQ(ReadLine(fromTool[0]), "<end>");
  ::close(fromTool[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
