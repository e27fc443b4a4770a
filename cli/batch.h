// Batch mode: one equation per input line, one line of columns per equation.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "solver/solve_equation.h"

namespace solveur::cli {

// The three coefficient texts of an input line (a, b, c separated by TABs),
// or, in `error`, why the line has none (not UTF-8, or not three fields).
struct LineFields {
  std::array<std::string_view, 3> texts;
  std::string error;  // empty when the texts were found
};
LineFields SplitLine(std::string_view line);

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

// Reads lines from `in` until its end and writes what `answer` appends for
// each (without its line end) to `out`, each followed by a line end, between
// `head` and `tail`. Returns the exit code; a failed read or write is
// reported on standard error.
int RunLines(int in, int out, const std::function<void(std::string_view, std::string&)>& answer,
             std::string_view head = {}, std::string_view tail = {});

// RunLines with the window's solve: one line of columns per equation.
int RunBatch(int in, int out, bool trace);

}  // namespace solveur::cli
