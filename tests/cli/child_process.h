// A child process whose standard streams are files or pipes to this process.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ChildProcess {
 public:
  // Starts `argv` (program path first) with exactly the environment `env`
  // ("NAME=value" entries). Standard input and output come from and go to the
  // files named, or to pipes when a name is empty; standard error goes to
  // `errPath`. Throws std::runtime_error when the child cannot start.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               const std::string& inPath, const std::string& outPath, const std::string& errPath);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Writes to the input pipe; false when the child no longer reads it.
  bool Write(std::string_view text);
  // Reads up to and including the next LF from the output pipe, giving up
  // after a few seconds of silence so that a child that holds its output back
  // fails instead of hanging: the text read then ends in "<no answer>", or in
  // "<end>" when the pipe was closed.
  std::string ReadLine();
  void CloseInput();
  void CloseOutput();
  // Waits for the end; the exit code, or 128 plus the number of the signal
  // that ended it.
  int Wait();

#ifndef _WIN32
  // The pipes' descriptors, for a test that polls them itself; -1 once closed
  // or where a file was named.
  int InputFd() const { return static_cast<int>(input_); }
  int OutputFd() const { return static_cast<int>(output_); }
#endif

  // This process's environment without the variables that choose a locale.
  static std::vector<std::string> EnvironmentWithoutLocale();

 private:
  std::intptr_t process_ = -1;
  std::intptr_t input_ = -1;
  std::intptr_t output_ = -1;
};
