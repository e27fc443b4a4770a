// The study in LaTeX for a teacher's document: amsmath formulas, the sign and
// variation tables with tkz-tab. Written from the study's exact data only,
// never from the typed texts.
#pragma once

#include <string>
#include <string_view>

#include "study/study.h"

namespace solveur::study {

// What a document needs before its first study, up to \begin{document}.
std::string LatexPreamble();

// Closes what LatexPreamble opened.
std::string_view LatexEnd();

// The comment that opens a fragment: the packages its body needs.
std::string_view LatexPackagesComment();

// One study's body: its heading, its formulas, its tables.
std::string StudyLatexBody(const Study& study);

// A whole document of one study, which pdflatex compiles as it is.
std::string StudyLatexDocument(const Study& study);

// The body with the packages comment, for the teacher's own document.
std::string StudyLatexFragment(const Study& study);

}  // namespace solveur::study
