/*
 * Answers equations line by line between two file descriptors. RunLines owns the loop, the
 * buffering and the exit code, and knows nothing of equations; RunBatch gives it a callback into
 * one BatchSession. For each line the session splits the text, solves, and appends the columns. A
 * line that cannot be split or solved only fills its error column, while a failed read or write
 * ends the run.
 */
#include "cli/batch.h"

#include <new>
#include <ostream>
#include <system_error>

#include "cli/line_reader.h"
#include "cli/output_buffer.h"
#include "cli/standard_streams.h"
#include "cli/trace_text.h"
#include "solver/errors.h"
#include "solver/utf8.h"

namespace solveur::cli {

LineFields SplitLine(std::string_view line) {
  LineFields out;
  if (const std::size_t valid = ValidUtf8Prefix(line); valid != line.size()) {
    // The valid prefix ends just before the bad byte, so adding 1 gives its position counted from
    // 1: a bad byte after "12" is reported as octet 3.
    out.error = "ligne qui n'est pas de l'UTF-8 valide (octet " + std::to_string(valid + 1) + ")";
    return out;
  }
  const std::size_t tab1 = line.find('\t');
  const std::size_t tab2 = tab1 == line.npos ? line.npos : line.find('\t', tab1 + 1);
  // Exactly two tabs are needed. An empty line is reported as "1 champ" and "1\t2" as "2 champs",
  // but "\t\t" passes as three empty texts.
  if (tab2 == line.npos || line.find('\t', tab2 + 1) != line.npos) {
    std::size_t fields = 1;
    for (const char ch : line) fields += ch == '\t';
    out.error = std::to_string(fields) + (fields == 1 ? " champ" : " champs") +
                " au lieu de 3 (a, b et c séparés par des tabulations)";
    return out;
  }
  // These are views into `line`, so they must be used before the caller's buffer changes.
  out.texts = {line.substr(0, tab1), line.substr(tab1 + 1, tab2 - tab1 - 1), line.substr(tab2 + 1)};
  return out;
}

void BatchSession::SolveLine(std::string_view line, std::string& out) {
  // Reset first, so that a line that fails before solving does not trace the values of the line
  // before it.
  values_.count = 0;
  const LineFields fields = SplitLine(line);
  const std::string error = !fields.error.empty()
                                ? "error: " + fields.error
                                : Solve(fields.texts[0], fields.texts[1], fields.texts[2]);

  // Printed after a failure too: the slots then hold what this solve wrote before failing and, for
  // the rest, texts from earlier lines.
  for (const StringSlot& result : results_) {
    out += result.View();
    out += '\t';
  }
  out += error;
  if (trace_) {
    out += '\t';
    AppendTrace(values_, out);
  }
}

std::string BatchSession::Solve(std::string_view a, std::string_view b, std::string_view c) {
  const StringSlot coeffA{std::string(a)}, coeffB{std::string(b)}, coeffC{std::string(c)};
  try {
    SolveEquation({coeffA, coeffB, coeffC, results_[0], results_[1], results_[2], results_[3]},
                  trace_ ? &values_ : nullptr);
  } catch (const Exception& e) {
    std::string column = e.KindName();
    column += ": ";
    column += ErrorBoxText(e.Message());
    return column;
  } catch (const std::bad_alloc&) {
    // Caught here, so that one huge line costs only its own answer and the batch goes on.
    return "error: mémoire insuffisante pour cette ligne";
  }
  return {};
}

int RunLines(int in, int out, const std::function<void(std::string_view, std::string&)>& answer,
             std::string_view head, std::string_view tail) {
  // Answers go out in blocks, and whenever the next read would wait: a
  // program that writes a line and waits gets its answer at once, while a
  // pipeline gets the same few large writes as a file.
  OutputBuffer output(out);
  std::string reason;
  try {
    LineReader input(in, LineReader::kBlock, [&output] { output.Flush(); });
    output.Line() += head;
    std::string_view line;
    while (input.Next(line)) {
      answer(line, output.Line());
      output.EndLine();
    }
    // No EndLine follows, so `tail` must bring its own line end if it needs one.
    output.Line() += tail;
    output.Flush();
    return 0;
  } catch (const std::system_error& e) {
    reason = e.what();
  } catch (const std::bad_alloc&) {
    reason = "mémoire insuffisante";
  }
  // Answers finished before the failure still go out. If writing was what failed, this may fail
  // again, and the first reason is the one reported.
  try {
    output.Flush();
  } catch (const std::system_error&) {
  }
  StandardError() << "solveur-cli : " << reason << '\n';
  return 1;
}

int RunBatch(int in, int out, bool trace) {
  BatchSession session(trace);
  return RunLines(in, out, [&session](std::string_view line, std::string& text) {
    session.SolveLine(line, text);
  });
}

}  // namespace solveur::cli
