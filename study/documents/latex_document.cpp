/*
 * Assembles the LaTeX of a study from the printed lesson and, if there is one, the picture of its
 * parabola. The body is built once and used in two ways: between a preamble and an end as a
 * document that compiles by itself, or after a comment naming the packages as a fragment to paste
 * elsewhere.
 */
#include "study/documents/latex_document.h"

#include "study/picture/tikz_printer.h"
#include "study/print/latex_printer.h"

namespace solveur::study {

std::string LatexPreamble(const outline::Language& language) {
  // Ends by opening the document environment, so this text must be followed by a body and
  // LatexEnd. The language name goes into the babel options as it is.
  return "\\documentclass[a4paper,11pt]{article}\n"
         "\\usepackage[T1]{fontenc}\n"
         "\\usepackage{lmodern}\n"
         "\\usepackage{babel}\n"
         "\\babelprovide[import,main]{" +
         std::string(language.babelLanguage) +
         "}\n"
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

std::string StudyLatexBody(const outline::Document& lesson,
                           const std::optional<ParabolaFrame>& frame,
                           const PrintSettings& settings) {
  std::string out = OutlineLatex(lesson, settings);
  // Without a frame the body is the lesson alone, with no empty center environment.
  if (!frame) return out;
  const std::string picture = ParabolaTikz(*frame, settings);
  out.append("\\begin{center}\n").append(picture);
  // Keeps \end{center} on a line of its own, whether or not the picture ends with a line break.
  if (!picture.ends_with('\n')) out += '\n';
  return out.append("\\end{center}\n");
}

std::string StudyLatexDocument(const outline::Document& lesson,
                               const std::optional<ParabolaFrame>& frame,
                               const PrintSettings& settings) {
  // settings.language is dereferenced here, so it must not be null for a full document.
  return LatexPreamble(*settings.language) + StudyLatexBody(lesson, frame, settings) +
         std::string(LatexEnd());
}

std::string StudyLatexFragment(const outline::Document& lesson,
                               const std::optional<ParabolaFrame>& frame,
                               const PrintSettings& settings) {
  return std::string(LatexPackagesComment()) + StudyLatexBody(lesson, frame, settings);
}

}  // namespace solveur::study
