// Writes one LaTeX document holding the TikZ picture of each equation below,
// in both decimal marks and a few others, for pdflatex to compile: every
// kind of frame (two roots, one, none, far from the origin, tiny and huge
// values, the straight lines of a = 0), each centred on the page.
#include <iostream>
#include <string>

#include "solver/arithmetic.h"
#include "study/picture/tikz_printer.h"
#include "study/study.h"
#include "tests/support/printed_study.h"

int main() {
  solveur::fpu::LoadStartupEnvironment();
  static const char* const kEquations[][3] = {
      {"1", "6", "-13"},       {"-1", "1", "1"},   {"1", "-2", "1"},     {"3", "0", "-12"},
      {"0,1", "0,3", "-0,4"},  {"2", "0", "1"},    {"0", "2", "-5"},     {"1", "0", "0"},
      {"1E6", "0", "-3"},      {"1", "-20", "99"}, {"1E-300", "1", "0"}, {"1", "-2E10", "1"},
      {"1", "-2E50", "1E100"}, {"0", "0", "3"},    {"0", "0", "0"},      {"-0,5", "3", "-4"},
      {"1E-7", "0", "1E-7"},   {"0", "1E-6", "1"}, {"6", "10", "1"}};
  std::cout << "\\documentclass{article}\n\\usepackage[T1]{fontenc}\n\\usepackage{amsmath}\n"
               "\\usepackage{tikz}\n"
               "\\begin{document}\n";
  for (const char* mark : {",", ".", "&", "%", "\xd9\xab"}) {  // the last: U+066B
    for (const auto& e : kEquations) {
      std::string texts[3] = {e[0], e[1], e[2]};
      if (std::string(mark) != ",")
        for (std::string& t : texts)
          if (const auto at = t.find(','); at != std::string::npos) t.replace(at, 1, mark);
      const solveur::study::StudyOutcome outcome =
          solveur::study::StudyTrinomial(texts[0], texts[1], texts[2], mark);
      if (!outcome.Studied()) {
        std::cerr << "not studied: " << texts[0] << " " << texts[1] << " " << texts[2] << "\n";
        return 1;
      }
      std::cout << "\\begin{center}\n"
                << solveur::study::printed::Tikz(outcome.study) << "\\end{center}\n";
    }
  }
  std::cout << "\\end{document}\n";
  return 0;
}
