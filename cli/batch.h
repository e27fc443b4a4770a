// Batch mode: one equation per input line, one line of columns per equation.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "solver/solve_equation.h"

namespace solveur::cli {

// The four result fields of the window, carried over from line to line.
class BatchSession {
 public:
  explicit BatchSession(bool trace) : trace_(trace) {}

  // Solves one input line (a, b, c separated by TABs, no line end) and
  // appends its output line, without the line end, to `out`: the four result
  // texts, the error column and, with the trace, the working values.
  void SolveLine(std::string_view line, std::string& out);

 private:
  // Solves and returns the error column: empty, or "<Kind>: <box text>".
  std::string Solve(std::string_view a, std::string_view b, std::string_view c);

  bool trace_;
  std::array<StringSlot, 4> results_;
  WorkingValues values_;
};

// Reads lines from `in` until its end and writes one line for each to `out`.
// Returns the exit code; a failed read or write is reported on standard error.
int RunBatch(int in, int out, bool trace);

}  // namespace solveur::cli
