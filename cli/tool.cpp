#include "cli/tool.h"

#include <unistd.h>

#include <iostream>
#include <span>

#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/single.h"
#include "solver/arithmetic.h"
#include "solver/decimal_mark.h"
#include "ui/platform/locale_decimal_mark.h"

namespace solveur::cli {
namespace {

// A result that could not be written is a failure, not a silent success.
int Flushed(int exitCode) {
  if (std::cout.flush()) return exitCode;
  std::cerr << "solveur-cli : écriture sur la sortie standard impossible\n";
  return 1;
}

}  // namespace

int RunTool(int argc, const char* const* argv) {
  fpu::LoadStartupEnvironment();

  const auto parsed =
      ParseCommandLine(std::span(argv, static_cast<std::size_t>(argc)).subspan(argc > 0 ? 1 : 0));
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    std::cerr << "solveur-cli : " << usage->message << "\nEssayez « solveur-cli --help ».\n";
    return 2;
  }
  const Options& options = std::get<Options>(parsed);
  if (options.help) {
    std::cout << UsageText();
    return Flushed(0);
  }

  ReadDecimalMark(options.decimalMark ? *options.decimalMark : LocaleDecimalMark());

  if (options.coefficients.empty()) return RunBatch(STDIN_FILENO, STDOUT_FILENO, options.trace);
  const auto& c = options.coefficients;
  return Flushed(RunSingle(c[0], c[1], c[2], options.trace, std::cout, std::cerr));
}

}  // namespace solveur::cli
