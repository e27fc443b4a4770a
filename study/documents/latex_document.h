// The study as a teacher's LaTeX document: its outline through the LaTeX
// printer (print/latex_printer.h) and its picture in TikZ, in a preamble of
// their packages or after a comment that names them. Written from the
// study's exact data only, never from the typed texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "study/lesson/outline.h"
#include "study/picture/parabola_frame.h"
#include "study/print/settings.h"

namespace solveur::study {

// What a document needs before its first study, up to \begin{document}, its
// hyphenation and typography those of the lesson's language.
std::string LatexPreamble(const outline::Language& language);

// Closes what LatexPreamble opened.
std::string_view LatexEnd();

// The comment that opens a fragment: the packages its body needs.
std::string_view LatexPackagesComment();

// One study's body: its heading, its formulas, its tables, then its picture
// when it has a frame (none when a value is too long).
std::string StudyLatexBody(const outline::Document& lesson,
                           const std::optional<ParabolaFrame>& frame,
                           const PrintSettings& settings);

// A whole document of one study, which pdflatex compiles as it is.
std::string StudyLatexDocument(const outline::Document& lesson,
                               const std::optional<ParabolaFrame>& frame,
                               const PrintSettings& settings);

// The body with the packages comment, for the teacher's own document.
std::string StudyLatexFragment(const outline::Document& lesson,
                               const std::optional<ParabolaFrame>& frame,
                               const PrintSettings& settings);

}  // namespace solveur::study
