#include "tests/cli/run_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

class TempFile {
 public:
  explicit TempFile(std::string_view contents = {}) {
    std::string name =
        (std::filesystem::temp_directory_path() / "solveur-cli-test-XXXXXX").string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) throw std::runtime_error("mkstemp failed");
    path_ = name;
    for (std::size_t done = 0; done < contents.size();) {
      const ssize_t wrote = ::write(fd, contents.data() + done, contents.size() - done);
      if (wrote <= 0) throw std::runtime_error("write failed");
      done += static_cast<std::size_t>(wrote);
    }
    ::close(fd);
  }
  ~TempFile() { ::unlink(path_.c_str()); }
  const std::string& path() const { return path_; }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::string path_;
};

bool IsLocaleVariable(std::string_view entry) {
  return entry.starts_with("LANG=") || entry.starts_with("LANGUAGE=") || entry.starts_with("LC_");
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& env) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry)
    if (!IsLocaleVariable(*entry)) result.emplace_back(*entry);
  result.insert(result.end(), env.begin(), env.end());
  return result;
}

std::vector<char*> ToolArgv(const std::vector<std::string>& args,
                            std::vector<std::string>& storage) {
  // A cross-built tool runs under the emulator that runs the tests.
  storage.clear();
  std::istringstream emulator(SOLVEUR_CLI_EMULATOR);
  for (std::string word; emulator >> word;) storage.push_back(word);
  storage.emplace_back(SOLVEUR_CLI_PATH);
  storage.insert(storage.end(), args.begin(), args.end());
  return Pointers(storage);
}

std::string Printable(std::string_view text) {
  std::string shown;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += ch;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      shown += hex;
    }
  }
  return shown;
}

namespace {

ToolRun Spawn(const std::vector<std::string>& args, const std::string& inputPath,
              const std::vector<std::string>& env) {
  TempFile out, err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.path().c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.path().c_str(), O_WRONLY | O_TRUNC, 0);

  std::vector<std::string> argStorage, envStorage = ChildEnvironment(env);
  std::vector<char*> argv = ToolArgv(args, argStorage), envp = Pointers(envStorage);
  pid_t pid;
  const int failed = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error("cannot start " + argStorage[0]);

  int status = 0;
  ::waitpid(pid, &status, 0);
  ToolRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = out.Read();
  run.err = err.Read();
  return run;
}

}  // namespace

ToolRun RunCli(const std::vector<std::string>& args, std::string_view input,
               const std::vector<std::string>& env) {
  const TempFile in(input);
  return Spawn(args, in.path(), env);
}

ToolRun RunCliOn(const std::vector<std::string>& args, const std::string& inputPath) {
  return Spawn(args, inputPath, {});
}
