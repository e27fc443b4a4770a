// Runs the built solveur-cli as a child process, the way scripts use it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A file in the temporary folder, removed with the object.
class TempFile {
 public:
  explicit TempFile(std::string_view contents = {});
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  std::string path() const { return path_.string(); }
  std::string Read() const;

 private:
  std::filesystem::path path_;
};

struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// The child gets no locale variables except those in `env` ("LANG=..."), so
// that its decimal mark does not depend on who runs the tests. Standard
// input, output and error are regular files.
ToolRun RunCli(const std::vector<std::string>& args, std::string_view input = {},
               const std::vector<std::string>& env = {});

// Same, with standard input taken from the file at `inputPath`.
ToolRun RunCliOn(const std::vector<std::string>& args, const std::string& inputPath);

// The environment RunCli gives the child.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& env);

// `text` with every byte outside printable ASCII as \xNN, for test names.
std::string Printable(std::string_view text);

// The tool's command line, program path first (after the emulator's, where
// the tests run under one).
std::vector<std::string> ToolArgs(const std::vector<std::string>& args);
