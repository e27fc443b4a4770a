#include "study/documents/latex_document.h"

#include "study/lesson/outline.h"
#include "study/lesson/study_outline.h"
#include "study/picture/tikz_printer.h"
#include "study/print/latex_printer.h"

namespace solveur::study {

std::string LatexPreamble() {
  return "\\documentclass[a4paper,11pt]{article}\n"
         "\\usepackage[T1]{fontenc}\n"
         "\\usepackage{lmodern}\n"
         "\\usepackage{babel}\n"
         "\\babelprovide[import,main]{french}\n"
         "\\usepackage[margin=2cm]{geometry}\n"
         "\\usepackage{amsmath,amssymb}\n"
         "\\usepackage{tkz-tab}\n"
         "\\usepackage{needspace}\n"
         // A line of long numbers or of the window's texts may need more
         // room between its words than TeX gives by default.
         "\\setlength{\\emergencystretch}{3em}\n"
         "\\setlength{\\parindent}{0pt}\n"
         "\\setlength{\\parskip}{0.5ex}\n"
         "\\begin{document}\n";
}

std::string_view LatexEnd() { return "\\end{document}\n"; }

std::string_view LatexPackagesComment() {
  return "% Écrit par Solveur. Paquets demandés, dans le préambule :\n"
         "%   \\usepackage[T1]{fontenc}\n"
         "%   \\usepackage{amsmath,amssymb}\n"
         "%   \\usepackage{tkz-tab}  % (charge aussi TikZ, qui trace la courbe)\n";
}

std::string StudyLatexBody(const Study& study) {
  std::string out = OutlineLatex(outline::StudyOutline(study));
  if (const std::string picture = ParabolaTikz(study); !picture.empty())
    out +=
        "\\begin{center}\n" + picture + (picture.ends_with('\n') ? "" : "\n") + "\\end{center}\n";
  return out;
}

std::string StudyLatexDocument(const Study& study) {
  return LatexPreamble() + StudyLatexBody(study) + std::string(LatexEnd());
}

std::string StudyLatexFragment(const Study& study) {
  return std::string(LatexPackagesComment()) + StudyLatexBody(study);
}

}  // namespace solveur::study
