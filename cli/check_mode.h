// A student's answer checked from the command line: the verdict's sentence,
// or one JSON object.
#pragma once

#include <ostream>
#include <string>

#include "study/check/check.h"

namespace solveur::cli {

// Checks `answer` to `question` of `exercise` in the process's decimal mark
// and writes the verdict to `out`: its sentence, or with `json` one object
// {"verdict", "message", "expected", "question"}. Exit code 0 for a verdict;
// 1, the sentence on `err` (as JSON, on `out`), when the exercise or the
// answer cannot be read.
int RunCheckSingle(const std::string& exercise, study::check::Question question,
                   const std::string& answer, bool json, std::ostream& out, std::ostream& err);

// Batch mode: one check per line of `in`, EXERCISE, QUESTION and ANSWER
// separated by tabs, one line of output each (a sentence, or a JSON object);
// a line that gives no verdict is also named on standard error, and the exit
// code is then 1.
int RunCheckBatch(int in, int out, bool json);

}  // namespace solveur::cli
