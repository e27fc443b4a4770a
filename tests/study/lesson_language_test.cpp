#include "study/lesson/language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "study/lesson/outline.h"
#include "study/lesson/picture_description.h"
#include "study/lesson/sentence.h"
#include "study/lesson/study_outline.h"
#include "study/picture/parabola_frame.h"
#include "study/picture/svg_printer.h"
#include "study/print/latex_printer.h"
#include "study/print/mathml_printer.h"
#include "study/print/settings.h"
#include "study/print/text_printer.h"

namespace solveur::study::outline {
namespace {

std::string TextOf(const std::vector<Run>& runs) {
  std::string text;
  for (const Run& run : runs) text += run.formula ? FormulaText(*run.formula) : run.text;
  return text;
}

// The outline's headings, sentences and remarks as text, the chains and the
// tables left out: what a language's table writes.
std::vector<std::string> Sentences(const Document& document) {
  std::vector<std::string> lines;
  for (const Block& block : document.blocks) {
    if (const auto* heading = std::get_if<Heading>(&block)) lines.push_back(heading->text);
    if (const auto* paragraph = std::get_if<Paragraph>(&block))
      lines.push_back(TextOf(paragraph->runs));
    if (const auto* remark = std::get_if<WindowRemark>(&block)) lines.push_back(remark->text);
  }
  return lines;
}

Document OutlineOf(const char* a, const char* b, const char* c, const Language& language) {
  const StudyOutcome outcome = StudyTrinomial(a, b, c, ",");
  EXPECT_TRUE(outcome.Studied());
  return StudyOutline(outcome.study, language);
}

TEST(Sentence, PlaceholdersGoWhereThePatternPutsThem) {
  struct Case {
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {
      // A translator's order, not the slots'.
      {"{right} avant {left}", "x > 1 avant x < 1"},
      {"{left}, {left}", "x < 1, x < 1"},  // named twice, written twice
      {"$f$ et {words}", "f et mots"},
      // A slip in a table shows in the text rather than vanishing.
      {"{lfet} ou {left}", "{lfet} ou x < 1"},
      {"ouvert { sans fin", "ouvert { sans fin"},
      {"un $ seul", "un $ seul"},
      {"", ""},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.pattern);
    const std::vector<outline::Run> runs =
        Filled(t.pattern, {{"left", Row(Sym("x"), Op("<"), Num(1))},
                           {"right", Row(Sym("x"), Op(">"), Num(1))},
                           {"words", std::string("mots")}});
    EXPECT_EQ(TextOf(runs), t.text);
    // Words between two formulas are one run, as a printer expects them.
    for (std::size_t i = 1; i < runs.size(); ++i)
      EXPECT_FALSE(!runs[i].formula && !runs[i - 1].formula);
  }
}

// Every sentence of every kind of study, and of its picture's description,
// has each of its placeholders filled: a name misspelt in the table, or a slot that a section
// forgets, would leave braces in the words.
TEST(FrenchTable, EveryPlaceholderIsFilled) {
  const std::string tooLong = "0," + std::string(1100, '1');
  const std::vector<std::vector<std::string>> cases = {
      {"1", "-3", "2"},         {"-1", "6", "-13"},
      {"1", "-2", "1"},         {"-1", "0", "-1"},
      {"2", "1", "3"},          {"0", "-3", "7"},
      {"0", "0", "0"},          {"0", "0", "5"},
      {"1", "0,2", "0,01"},     {"18", "-15,95", "-1,99e1"},  // the window differs, on a tie
      {"1E-400", "1", "1"},     {tooLong, "1", "1"},
      {"-1", tooLong, tooLong}, {"0", tooLong, "1"},
      {"0", "0", tooLong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0].substr(0, 8) + " " + c[1].substr(0, 8) + " " + c[2].substr(0, 8));
    const StudyOutcome outcome = StudyTrinomial(c[0], c[1], c[2], ",");
    ASSERT_TRUE(outcome.Studied());
    std::vector<Block> blocks = StudyOutline(outcome.study, French()).blocks;
    if (outcome.study.coefficients) {
      // The picture's description too, with every graduation named.
      const PictureView view{true, Num(1), Num(2), Num(3), Num(3)};
      blocks.emplace_back(PictureDescription(outcome.study, view, French()));
    }
    for (const Block& block : blocks) {
      std::string words;
      if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
        for (const outline::Run& run : paragraph->runs)
          if (!run.formula) words += run.text;
      } else if (const auto* remark = std::get_if<WindowRemark>(&block)) {
        words = remark->text;
      }
      EXPECT_EQ(words.find_first_of("{}$"), std::string::npos) << words;
    }
  }
}

// Another language is another table: the outline built with a table whose
// sentences are reordered and reworded says them, and nothing else changes.
TEST(LanguageTable, AnotherTableWritesAnotherLesson) {
  Language other = French();
  other.discriminantHeading = "Discriminant du trinôme";
  other.twoRealRoots = "Deux solutions, car {condition}.";
  other.extremum = "{extremum} de $f$ : {value}, en {at} ({condition}, vers le {direction}).";
  other.maximum = "Maximum";
  other.inequalitySolutions = "{solutions} {iff} {inequality}";
  other.windowShows = "montre « {fields} »";
  other.intervals.unionSign = "U";

  const std::vector<std::string> french = Sentences(OutlineOf("-1", "6", "-5", French()));
  const std::vector<std::string> swapped = Sentences(OutlineOf("-1", "6", "-5", other));
  ASSERT_EQ(swapped.size(), french.size());
  std::vector<std::string> expected = french;
  const auto replace = [&](const std::string& from, const std::string& to) {
    for (std::string& line : expected)
      if (line == from) line = to;
  };
  replace("Discriminant", "Discriminant du trinôme");
  replace("Δ > 0 : l'équation a deux solutions réelles distinctes.", "Deux solutions, car Δ > 0.");
  replace(
      "a < 0 : la parabole est tournée vers le bas ; f admet un maximum égal à 4, atteint en "
      "x = 3.",
      "Maximum de f : 4, en x = 3 (a < 0, vers le bas).");
  replace("f(x) > 0 ⇔ x ∈ ]1 ; 5[", "x ∈ ]1 ; 5[ ⇔ f(x) > 0");
  replace("f(x) ≥ 0 ⇔ x ∈ [1 ; 5]", "x ∈ [1 ; 5] ⇔ f(x) ≥ 0");
  replace("f(x) < 0 ⇔ x ∈ ]−∞ ; 1[ ∪ ]5 ; +∞[", "x ∈ ]−∞ ; 1[ U ]5 ; +∞[ ⇔ f(x) < 0");
  replace("f(x) ≤ 0 ⇔ x ∈ ]−∞ ; 1] ∪ [5 ; +∞[", "x ∈ ]−∞ ; 1] U [5 ; +∞[ ⇔ f(x) ≤ 0");
  EXPECT_EQ(swapped, expected);

  // The window's remark is the table's too.
  const std::vector<std::string> remark = Sentences(OutlineOf("1", "0,2", "0,01", other));
  ASSERT_GE(remark.size(), 3u);
  EXPECT_NE(remark[2].find("la fenêtre, qui calcule en virgule flottante, montre « Δ = 0 ;"),
            std::string::npos)
      << remark[2];
}

// The printers take the words and the notation they write around the
// lesson's from the same table, through their settings.
TEST(LanguageTable, PrintersWriteTheTablesNotation) {
  Language other = French();
  other.intervals = {.openFrom = "(",
                     .closedFrom = "[",
                     .openTo = ")",
                     .closedTo = "]",
                     .separator = ", ",
                     .unionSign = "∪"};
  other.textHeading = "{heading}:";
  other.tableInterval = "between {from} and {to}";
  other.increasing = "rising";
  other.parabolaTitle = "Parabola {equation}";
  other.missesXAxis = "It never meets the x-axis.";
  const PrintSettings settings{",", &other};
  const Document document = OutlineOf("-1", "6", "-5", other);

  const std::vector<std::string> lines = OutlineLines(document, settings);
  const auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("Discriminant:"));
  EXPECT_TRUE(has("𝒮 = {1, 5}"));
  EXPECT_TRUE(has("f(x) ≥ 0 ⇔ x ∈ [1, 5]"));
  EXPECT_TRUE(has("f(x) < 0 ⇔ x ∈ (−∞, 1) ∪ (5, +∞)"));

  const std::string page = OutlineMathMl(document, settings);
  for (const char* part : {"between 1 and 5", ">rising<", "<mo stretchy=\"false\">(</mo>",
                           "<mo lspace=\"0.3em\" rspace=\"0.3em\">,</mo>"})
    EXPECT_NE(page.find(part), std::string::npos) << part;

  EXPECT_NE(OutlineLatex(document, settings).find("\\left(1 \\mathbin{,} 5\\right)"),
            std::string::npos);

  const StudyOutcome noRoot = StudyTrinomial("1", "0", "1", ",");
  ASSERT_TRUE(noRoot.Studied());
  const std::optional<ParabolaFrame> frame = FrameOf(noRoot.study);
  ASSERT_TRUE(frame);
  const std::string svg = ParabolaSvg(noRoot.study, *frame, settings);
  for (const char* part :
       {"<title id=\"parabole-titre\">Parabola y = x² + 1</title>", "It never meets the x-axis."})
    EXPECT_NE(svg.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace solveur::study::outline
