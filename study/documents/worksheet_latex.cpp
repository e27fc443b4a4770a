// The sheet as a LaTeX document: its exercises' sentences and corrections
// through the LaTeX printer, with the sheet's head and titles.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "study/documents/latex_document.h"
#include "study/documents/worksheet.h"
#include "study/lesson/outline.h"
#include "study/lesson/sentence.h"
#include "study/print/latex_printer.h"
#include "study/print/settings.h"

namespace solveur::study {
namespace {

// The key's headings smaller and its sections' run in, so that twelve
// corrections hold in five pages rather than seven.
constexpr std::string_view kKeyHeadings =
    "\\makeatletter\n"
    "\\renewcommand\\section{\\@startsection{section}{1}{\\z@}{-2ex plus -.5ex}{1ex}"
    "{\\normalfont\\large\\bfseries}}\n"
    "\\renewcommand\\subsection{\\@startsection{subsection}{2}{\\z@}{-1ex}{.5ex}"
    "{\\normalfont\\normalsize\\bfseries}}\n"
    "\\renewcommand\\subsubsection{\\@startsection{subsubsection}{3}{\\z@}{-1ex}{-0.8em}"
    "{\\normalfont\\normalsize\\bfseries}}\n"
    "\\makeatother\n";

// The command line that writes this document again.
std::string WorksheetCommand(const WorksheetRequest& request) {
  std::string command = "solveur-cli --worksheet " + std::to_string(request.count) + " --seed " +
                        std::to_string(request.seed);
  std::string kinds;
  std::size_t named = 0;
  for (const StatementKind kind : kStatementKinds)
    if (std::find(request.kinds.begin(), request.kinds.end(), kind) != request.kinds.end()) {
      kinds += (kinds.empty() ? "" : ",") + std::string(StatementKindName(kind));
      ++named;
    }
  if (named < kStatementKinds.size()) command += " --kinds " + kinds;
  if (request.part == WorksheetPart::kStatements) command += " --statements";
  if (request.part == WorksheetPart::kKey) command += " --key";
  return command;
}

}  // namespace

std::string WorksheetLatex(const WorksheetRequest& request, std::string_view mark) {
  const PrintSettings sheetSettings{mark};
  const outline::Language& language = *sheetSettings.language;
  const auto sentence = [&](std::string_view pattern, std::initializer_list<outline::Slot> slots) {
    return SentenceLatex(outline::Filled(pattern, slots), sheetSettings);
  };
  std::string statements, key;
  int number = 0;
  for (const WorksheetExercise& exercise : WorksheetExercises(request, mark)) {
    const std::string n = std::to_string(++number);
    // A heading never alone at the foot of a page: with room for its first
    // lines, or on the next page.
    statements += "\\needspace{4\\baselineskip}\n\\paragraph{" +
                  sentence(language.exerciseHeading, {{"number", n}}) + "}\n" +
                  SentenceLatex(exercise.sentence, sheetSettings) + "\n\n";
    key += "\\needspace{8\\baselineskip}\n\\section*{" +
           sentence(language.correctionHeading, {{"number", n}}) + "}\n" +
           StudyLatexBody(exercise.correction, exercise.frame, sheetSettings);
  }
  const auto title = [&](std::string_view text) {
    return "\\begin{center}{\\Large\\bfseries " + sentence(text, {}) + "}\\\\[0.5ex]{\\small " +
           sentence(language.sheetNumber, {{"number", std::to_string(request.seed)}}) +
           "}\\end{center}\n";
  };
  // Room for the student's name, class and the date, above the title.
  const std::string head =
      "\\noindent " + sentence(language.studentName, {}) + " \\makebox[6cm]{\\dotfill}\\hfill " +
      sentence(language.studentClass, {}) + " \\makebox[2.5cm]{\\dotfill}\\hfill " +
      sentence(language.sheetDate, {}) + " \\makebox[3cm]{\\dotfill}\n";
  std::string out = "% Écrit par " + WorksheetCommand(request) + "\n" + LatexPreamble(language);
  if (request.part != WorksheetPart::kKey)
    out += head + title(language.worksheetTitle) + statements;
  if (request.part == WorksheetPart::kBoth) out += "\\newpage\n";
  if (request.part != WorksheetPart::kStatements)
    out += std::string(kKeyHeadings) + title(language.correctionsTitle) + key;
  return out + std::string(LatexEnd());
}

std::string WorksheetLatex(int count, std::uint64_t seed, std::string_view mark) {
  return WorksheetLatex(WorksheetRequest{.count = count, .seed = seed}, mark);
}

}  // namespace solveur::study
