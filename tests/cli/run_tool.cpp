/*
 * Runs the command line tool once per call and returns its exit code with everything it wrote on
 * both output streams. RunCli puts the input in a temporary file; Run adds one file each for
 * output and error, starts the child on the three paths, waits, and reads the results back
 * afterwards. The command and the environment come from ToolArgs and ChildEnvironment.
 */
#include "tests/cli/run_tool.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "tests/cli/child_process.h"

TempFile::TempFile(std::string_view contents) {
  static std::mt19937_64 random{std::random_device{}()};
  path_ = std::filesystem::temp_directory_path() / ("solveur-cli-test-" + std::to_string(random()));
  std::ofstream out(path_, std::ios::binary);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  // A failed write becomes an exception here; left to the stream's destructor, it would pass
  // unnoticed.
  if (!out.flush()) throw std::runtime_error("cannot write " + path_.string());
}

TempFile::~TempFile() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

std::string TempFile::Read() const {
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {

ToolRun Run(const std::vector<std::string>& args, const std::string& inputPath,
            const std::vector<std::string>& env) {
  TempFile out, err;
  ToolRun run;
  {
    // The inner scope destroys the child before its output files are read.
    ChildProcess child(ToolArgs(args), ChildEnvironment(env), inputPath, out.path(), err.path());
    run.exitCode = child.Wait();
  }
  run.out = out.Read();
  run.err = err.Read();
  return run;
}

}  // namespace

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& env) {
  std::vector<std::string> result = ChildProcess::EnvironmentWithoutLocale();
  result.insert(result.end(), env.begin(), env.end());
  return result;
}

std::vector<std::string> ToolArgs(const std::vector<std::string>& args) {
  // A cross-built tool runs under the emulator that runs the tests.
  std::vector<std::string> all;
  std::istringstream emulator(SOLVEUR_CLI_EMULATOR);
  for (std::string word; emulator >> word;) all.push_back(word);
  all.emplace_back(SOLVEUR_CLI_PATH);
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

std::string Printable(std::string_view text) {
  std::string shown;
  for (const char ch : text) {
    // Unsigned first: where char is signed, the byte C3 would otherwise be negative and fill the
    // buffer with FF digits.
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

ToolRun RunCli(const std::vector<std::string>& args, std::string_view input,
               const std::vector<std::string>& env) {
  const TempFile in(input);
  return Run(args, in.path(), env);
}

ToolRun RunCliOn(const std::vector<std::string>& args, const std::string& inputPath) {
  return Run(args, inputPath, {});
}
