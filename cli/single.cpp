/*
 * Runs one solve over in-memory text slots, then prints the fields it filled, the trace if asked
 * for, and the failure last. A failure is held back as text instead of being printed in the
 * handler, because fields written before it are still shown.
 */
#include "cli/single.h"

#include <array>
#include <string_view>

#include "cli/trace_text.h"
#include "solver/errors.h"
#include "solver/solve_equation.h"

namespace solveur::cli {

int RunSingle(const std::string& a, const std::string& b, const std::string& c, bool trace,
              std::ostream& out, std::ostream& err) {
  const StringSlot coeffA{a}, coeffB{b}, coeffC{c};
  // Every field starts empty, so the non-empty ones are those this solve wrote.
  std::array<StringSlot, 4> results;
  WorkingValues values;
  std::string failure;
  try {
    SolveEquation({coeffA, coeffB, coeffC, results[0], results[1], results[2], results[3]},
                  &values);
  } catch (const Exception& e) {
    failure = ErrorBoxText(e.Message());
  }

  for (std::size_t i = 0; i < results.size(); ++i)
    if (const std::string text = results[i].Text(); !text.empty())
      out << kResultLabels[i] << (kResultLabels[i].empty() ? "" : " ") << text << '\n';
  if (trace) {
    std::string line;
    AppendTrace(values, line);
    out << line << '\n';
  }
  if (failure.empty()) return 0;
  // Flushed first so that the results come before the error when both streams share a terminal.
  out.flush();
  err << failure << '\n';
  return 1;
}

}  // namespace solveur::cli
