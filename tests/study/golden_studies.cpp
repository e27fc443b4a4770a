// A hundred studies as every printer writes them, held to the files in
// tests/study/golden/: a change of any output shows there as a diff to read,
// not as a test to rewrite. `golden_studies write DIR` makes the files again
// after a change meant to alter what is printed.
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "solver/arithmetic.h"
#include "study/documents/latex_document.h"
#include "study/picture/svg_printer.h"
#include "study/print/json_printer.h"
#include "study/print/mathml_printer.h"
#include "study/print/text_printer.h"
#include "study/study.h"
#include "tests/support/printed_study.h"

namespace {

using solveur::study::Study;

// Renders a fixed list of trinomials in five formats and writes or checks one file per case. For
// each case, main calls CaseFile, which joins the five texts from Render under headings. In write
// mode the result replaces the kept file; in check mode FirstDifference compares the two and main
// reports where they part. A case's position in the list gives its file name, so a new case
// belongs at the end: inserted earlier, it would shift the files of those after it.
struct Case {
  std::string_view a, b, c, mark;
};

// Textbook trinomials, decimals, fractions, the kinds of roots, both signs of
// a, the first degree and the constant, long values, and what the window
// gets wrong; "," and "." as the mark.
constexpr Case kCases[] = {
    {"1", "6", "-13", ","},
    {"1", "-3", "2", ","},
    {"2", "-3", "-2", ","},
    {"1", "-2", "1", ","},
    {"1", "2", "5", ","},
    {"-1", "4", "0", ","},
    {"-1", "1", "1", ","},
    {"-1", "2", "-5", ","},
    {"1", "-2", "-1", ","},
    {"3", "0", "-12", ","},
    {"1", "0", "-5", ","},
    {"4", "0", "-9", ","},
    {"1", "-5", "0", ","},
    {"2", "3", "0", ","},
    {"1", "0", "0", ","},
    {"-1", "0", "0", ","},
    {"1", "0", "1", ","},
    {"-1", "0", "-1", ","},
    {"0", "2", "-3", ","},
    {"0", "-4", "0", ","},
    {"0", "0", "3", ","},
    {"0", "0", "0", ","},
    {"0", "0", "-2,5", ","},
    {"0", "0,5", "1", ","},
    {"0,25", "41,1", "2,0075", ","},
    {"1", "0", "-0,0625", ","},
    {"1000", "1", "1", ","},
    {"100", "-1", "0,0025", ","},
    {"0,5", "-1", "-4", ","},
    {"-1,2", "3,6", "4,8", ","},
    {"1", "-0,3", "0,0225", ","},
    {"0,5", "0,3", "-0,2", ","},
    {"7", "13", "-29", ","},
    {"1000000", "-3000000", "2000000", ","},
    {"0,1", "0,3", "-0,4", ","},
    {"1,5", "-2,75", "0,8", ","},
    {"-11", "-20,55", "-17", ","},
    {"8", "-15", "26", ","},
    {"-5,90e11", "-26,69", "4", ","},
    {"18", "-15,95", "-1,99e1", ","},
    {"1E-300", "1", "1", ","},
    {"1E300", "1E300", "1", ","},
    {"1E20", "0", "-1", ","},
    {"-1", "1234567890123456789012345", "1", ","},
    {"2", "-3", "-2", "."},
    {"1", "6", "-13", "."},
    {"0.1", "0.3", "-0.4", "."},
    {"1.5", "-2.75", "0.8", "."},
    {"-3", "5", "7", "."},
    {"6", "-5", "1", ","},
    {"9", "6", "1", ","},
    {"4", "-12", "9", ","},
    {"-2", "8", "-8", ","},
    {"5", "-1", "2", ","},
    {"-4", "3", "-1", ","},
    {"1", "1", "1", ","},
    {"3", "-7", "2", ","},
    {"12", "-7", "1", ","},
    {"-6", "-1", "1", ","},
    {"2", "5", "-3", ","},
    {"1", "-1", "-1", ","},
    {"1", "3", "1", ","},
    {"-2", "1", "4", ","},
    {"3", "1", "-1", ","},
    {"1", "-4", "1", ","},
    {"2", "-4", "-3", ","},
    {"1", "2", "-1", ","},
    {"10", "-1", "-2", ","},
    {"0,2", "-0,1", "-0,6", ","},
    {"-0,5", "2", "1,5", ","},
    {"2,5", "0", "-10", ","},
    {"0,01", "1", "1", ","},
    {"1", "1e-5", "-1", ","},
    {"123456789", "987654321", "-135792468", ","},
    {"1", "0,000001", "0", ","},
    {"3", "2", "1", ","},
    {"1", "-6", "9", ","},
    {"1", "-1", "0,25", ","},
    {"-1", "0", "4", ","},
    {"-3", "0", "0,75", ","},
    {"2", "2", "0,5", ","},
    {"1", "4", "4", ","},
    {"1", "-10", "21", ","},
    {"-1", "-1", "6", ","},
    {"2", "-1", "-1", ","},
    {"1", "1", "-2", ","},
    {"5", "-4", "-1", ","},
    {"-7", "2", "5", ","},
    {"3", "-3", "0", ","},
    {"0", "3", "1", ","},
    {"0", "-0,2", "0,7", ","},
    {"0", "1e3", "5", ","},
    {"1", "-2,5", "1", ","},
    {"0,3", "-0,9", "0,6", ","},
    {"4,5", "1,5", "-1", ","},
    {"1e10", "1", "1e-10", ","},
    {"-1e-3", "2e-3", "3e-3", ","},
    {"1", "3", "-22", ","},
    {"x", "1", "1", ","},
    {"1", "", "1", ","},
};

// Returns the five texts in the order of kFormats; CaseFile pairs them by index, so both lists
// must change together.
std::vector<std::string> Render(const Case& c) {
  const auto outcome = solveur::study::StudyTrinomial(c.a, c.b, c.c, c.mark);
  std::string text, json, mathml, svg, latex;
  // A refused input has no study to print. The same error line stands in for each format, so the
  // file keeps its five sections and the error's wording is held too.
  if (!outcome.Studied()) {
    text = json = mathml = svg = latex =
        solveur::study::ErrorJson(outcome.error, outcome.message) + '\n';
  } else {
    const Study& s = outcome.study;
    // The text, JSON, MathML and SVG get a final newline here so that the next heading starts on
    // its own line. The LaTeX is added as it comes, since no heading follows it within the file.
    for (const std::string& line : solveur::study::printed::Lines(s)) text += line + '\n';
    json = solveur::study::printed::Json(s) + '\n';
    mathml = solveur::study::printed::MathMl(s) + '\n';
    svg = solveur::study::printed::Svg(s) + '\n';
    latex = solveur::study::printed::LatexFragment(s);
  }
  return {text, json, mathml, svg, latex};
}

constexpr std::array<std::string_view, 5> kFormats = {"text", "json", "mathml", "svg", "latex"};

// One case in every format, each under its own heading.
std::string CaseFile(const Case& c) {
  // The coefficients are shown as typed, so the first case opens with "### 1 | 6 | -13 | mark ,".
  std::string out = "### " + std::string(c.a) + " | " + std::string(c.b) + " | " +
                    std::string(c.c) + " | mark " + std::string(c.mark) + "\n";
  const std::vector<std::string> parts = Render(c);
  for (std::size_t i = 0; i < kFormats.size(); ++i)
    out += "--- " + std::string(kFormats[i]) + "\n" + parts[i];
  return out;
}

// The first line where `got` and `want` part.
std::string FirstDifference(const std::string& got, const std::string& want) {
  // Both texts are read a line at a time in step, so a line added near the top is reported there,
  // and the later lines it shifts are not listed.
  std::istringstream g(got), w(want);
  std::string gl, wl, format;
  for (int line = 1;; ++line) {
    // Both reads are made before either result is tested; otherwise one text could get a line
    // ahead of the other.
    const bool more_g = static_cast<bool>(std::getline(g, gl));
    const bool more_w = static_cast<bool>(std::getline(w, wl));
    // Both texts ended together with no difference found. The empty string is what main takes as a
    // match.
    if (!more_g && !more_w) return "";
    // Remembers the last heading passed in the new output, so the report can name the format. It
    // is still empty on the case's first line.
    if (gl.starts_with("--- ")) format = gl.substr(4);
    // The flags are compared as well as the lines: an extra blank line at the end of one text
    // would look equal to the empty string left by the failed read of the other. Only the first
    // 300 bytes of a line are shown, as a line of output can be very long.
    if (more_g != more_w || gl != wl)
      return "line " + std::to_string(line) + " (" + format + ")\n  now:  " + gl.substr(0, 300) +
             "\n  kept: " + wl.substr(0, 300);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // With the wrong number of arguments the mode is empty and falls into the usage message, so
  // argv[2] is not read unless it is there.
  const std::string_view mode = argc == 3 ? argv[1] : "";
  if (mode != "write" && mode != "check") {
    std::cerr << "usage: golden_studies write|check DIR\n";
    // Differs from the 1 returned for changed output, so a caller can tell a wrong command from a
    // failed check.
    return 2;
  }
  // Called once, ahead of the first study, so the cases are rendered after it in both modes.
  solveur::fpu::LoadStartupEnvironment();
  const std::string dir = argv[2];
  int failures = 0;
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    char name[16];
    // Numbers start at 1 and are padded to three digits, so the first case is 001.txt and a
    // directory listing keeps the order of the list.
    std::snprintf(name, sizeof name, "%03zu.txt", i + 1);
    const std::string path = dir + "/" + name, now = CaseFile(kCases[i]);
    if (mode == "write") {
      // Binary mode here and in the reading below keeps newlines as they are on each platform, so
      // the comparison sees the same bytes. The temporary stream is closed at the end of the
      // statement.
      std::ofstream(path, std::ios::binary) << now;
      continue;
    }
    std::ifstream file(path, std::ios::binary);
    const std::string kept{std::istreambuf_iterator<char>(file), {}};
    if (const std::string diff = FirstDifference(now, kept); !diff.empty()) {
      std::cerr << name << " differs from the kept output at " << diff << "\n";
      // The loop goes on after a difference, so one run names each case that changed.
      ++failures;
    }
  }
  if (failures > 0)
    std::cerr << "If the change is meant, write the files again (golden_studies write "
                 "tests/study/golden) and read their diff.\n";
  // A check that found a difference exits with 1, which is how the test runner sees the failure.
  return failures == 0 ? 0 : 1;
}
