/*
 * Runs a program through posix_spawn and talks to it over pipes. The constructor makes a pipe for
 * each unnamed stream, gives the child its ends as descriptors 0 and 1, and keeps the other ends
 * in input_ and output_. Callers then alternate Write and ReadLine, close the input so that the
 * child can finish, and call Wait; the destructor does whatever of this is left. A value of -1
 * marks a stream or process as absent, closed or already waited for.
 */
#include "tests/cli/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

extern char** environ;

namespace {

// The result points into `strings`, which must outlive it unchanged; the null at the end is how
// posix_spawn finds the array's length.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

void Close(std::intptr_t& fd) {
  if (fd >= 0) ::close(static_cast<int>(fd));
  fd = -1;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& env, const std::string& inPath,
                           const std::string& outPath, const std::string& errPath) {
  // A test must see a child that died, not die of SIGPIPE itself.
  std::signal(SIGPIPE, SIG_IGN);
  int toChild[2] = {-1, -1}, fromChild[2] = {-1, -1};
  // Without O_CLOEXEC the child would also inherit our writing end of its own input and never see
  // that input end. The dup2 actions below give it copies without the flag.
  if (inPath.empty() && ::pipe2(toChild, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (outPath.empty() && ::pipe2(fromChild, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (inPath.empty())
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  else
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  // There is no O_CREAT here or for the error file, so a named output file must already exist or
  // the spawn fails.
  if (outPath.empty())
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  else
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
  // The child gets SIGPIPE's default, as from a shell, though we ignore it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> argStorage = argv, envStorage = env;
  std::vector<char*> args = Pointers(argStorage), envp = Pointers(envStorage);
  pid_t pid;
  const int failed = ::posix_spawn(&pid, args[0], &actions, &attributes, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // Our copies of the child's ends must go: while we held the output's writing end, ReadLine could
  // not see the pipe close.
  for (int fd : {toChild[0], fromChild[1]})
    if (fd >= 0) ::close(fd);
  input_ = toChild[1];
  output_ = fromChild[0];
  // A constructor that throws gets no destructor call, so the pipes are closed here.
  if (failed) {
    Close(input_);
    Close(output_);
    throw std::runtime_error("cannot start " + argv[0]);
  }
  process_ = pid;
}

ChildProcess::~ChildProcess() {
  CloseInput();
  CloseOutput();
  if (process_ >= 0) Wait();
}

bool ChildProcess::Write(std::string_view text) {
  while (!text.empty()) {
    const ssize_t wrote = ::write(static_cast<int>(input_), text.data(), text.size());
    if (wrote <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

std::string ChildProcess::ReadLine() {
  std::string line;
  char ch = 0;
  while (ch != '\n') {
    pollfd ready{static_cast<int>(output_), POLLIN, 0};
    // The limit of 10000 ms applies to each byte, not to the line. A hang-up also makes poll
    // return 1, and the read then reports the end.
    if (::poll(&ready, 1, 10000) != 1) return line + "<no answer>";
    // Reading single bytes leaves everything after the LF in the pipe for the next reader.
    if (::read(static_cast<int>(output_), &ch, 1) != 1) return line + "<end>";
    line += ch;
  }
  return line;
}

void ChildProcess::CloseInput() { Close(input_); }
void ChildProcess::CloseOutput() { Close(output_); }

int ChildProcess::Wait() {
  int status = 0;
  ::waitpid(static_cast<pid_t>(process_), &status, 0);
  process_ = -1;
  // A child ended by SIGPIPE, signal 13, gives 128 + 13 = 141.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> ChildProcess::EnvironmentWithoutLocale() {
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view e = *entry;
    if (!e.starts_with("LANG=") && !e.starts_with("LANGUAGE=") && !e.starts_with("LC_"))
      result.emplace_back(e);
  }
  return result;
}
