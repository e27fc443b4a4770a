// --study -- EXERCISE through the real binary: the reduced form in the JSON,
// the refusals with their sentence, column and exit code, and a batch that
// goes on past a refused line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_tool.h"

namespace {

// A text that is not UTF-8; Windows command lines are UTF-16, so there it is
// an unpaired surrogate, written here as the three bytes of its code point.
#if defined(_WIN32)
const std::string kNotText = "\xED\xA0\x80";
#else
const std::string kNotText = "\xFF";
#endif

TEST(Exercise, JsonHoldsTheExerciseBeforeTheStudy) {
  const ToolRun run =
      RunCli({"--decimal-mark", ",", "--study", "--json", "--", "(x − 1)(2x + 3) < 0"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.out.starts_with(
      "{\"exercise\": {\"text\": \"(x − 1)(2x + 3) < 0\", \"relation\": \"<\", "
      "\"reduced\": {\"a\": \"2\", \"b\": \"1\", \"c\": \"-3\"}, \"method\": \"zero_product\", "
      "\"solution_set\": [{\"from\": {\"rational\": \"-3/2\", \"decimal\": \"-1,5\"}, "
      "\"to\": {\"rational\": \"1\"}, \"from_closed\": false, \"to_closed\": false}]}, "
      "\"a\": \"2\", \"b\": \"1\", \"c\": \"-3\", \"degree\": 2, "))
      << run.out;
  // Decimal coefficients go through the window, as typed ones do.
  EXPECT_NE(run.out.find("\"window\": {\"fields\": "), std::string::npos);
}

// A coefficient the window cannot be given (1/3) is studied without it.
TEST(Exercise, ARationalCoefficientLeavesTheWindowOut) {
  const ToolRun run = RunCli({"--study", "--json", "--", "3x² = x"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("\"a\": \"3\", \"b\": \"-1\", \"c\": \"0\""), std::string::npos);
  const ToolRun third = RunCli({"--study", "--json", "--", "x² + x/3 = 0"});
  EXPECT_EQ(third.exitCode, 0);
  EXPECT_NE(third.out.find("\"b\": \"1/3\""), std::string::npos);
  EXPECT_NE(third.out.find("\"window_agrees\": null"), std::string::npos);
  EXPECT_EQ(third.out.find("\"window\":"), std::string::npos);
}

TEST(Exercise, ABareExpressionIsItsEquation) {
  const ToolRun run = RunCli({"--study", "--json", "--", "x² − 4"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.starts_with("{\"exercise\": {\"text\": \"x² − 4\", \"relation\": \"=\", "))
      << run.out;
}

struct Refusal {
  std::vector<std::string> args;
  const char* err;  // the text on standard error
};

class ExerciseRefusal : public testing::TestWithParam<Refusal> {};

// The sentence and its column, then the text with a mark under the place
// where it fits on a line and prints as it is.
TEST_P(ExerciseRefusal, SaysWhatAndWhereWithExitCode1) {
  std::vector<std::string> args = {"--decimal-mark", ",", "--study"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const ToolRun run = RunCli(args);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    Exercise, ExerciseRefusal,
    testing::Values(
        Refusal{{"--", "x³ = 1"},
                "L'équation est de degré 3 une fois développée et réduite : seul le second degré "
                "est étudié.\n"},
        Refusal{{"--", "(2x + 1² = 9"},
                "Cette parenthèse n'est pas fermée (colonne 1).\n  (2x + 1² = 9\n  ^\n"},
        Refusal{{"--", "1 < x < 2"},
                "Deux signes de relation : une seule équation ou inéquation à la fois ; 1 < x < "
                "2 se résout comme 1 < x et x < 2 (colonne 7).\n  1 < x < 2\n        ^\n"},
        Refusal{{"--", "x^99999999 = 1"},
                "L'exposant 99999999 est trop grand : 64 au plus (colonne 3).\n"
                "  x^99999999 = 1\n    ^\n"},
        Refusal{{"--", "2y = 1"},
                "La lettre « y » n'est pas acceptée : la seule inconnue est x (colonne 2).\n"
                "  2y = 1\n   ^\n"},
        Refusal{{"--", "x/(x − x) = 1"},
                "Division par zéro (colonne 3).\n  x/(x − x) = 1\n    ^\n"},
        Refusal{{"--", "x = 1 =="},
                "« == » n'est pas un signe de relation : écrivez « = » (colonne 7).\n"
                "  x = 1 ==\n        ^\n"},
        // A control character is named, never written back to the terminal.
        Refusal{{"--", "x\x1b[2J = 1"},
                "Un caractère de contrôle (U+001B) n'a pas sa place ici (colonne 2).\n"},
        Refusal{{"--", "x = " + kNotText},
                "Le texte n'est pas écrit en UTF-8 valide (colonne 5).\n"},
        // A long text is not written back: the column alone.
        Refusal{{"--", std::string(80, '1') + " @"},
                "Le caractère « @ » n'est pas accepté (colonne 82).\n"}));

TEST(Exercise, JsonErrorGivesTheColumn) {
  const ToolRun run = RunCli({"--study", "--json", "--", "x² + 3y = 0"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "{\"error\": {\"kind\": \"exercise\", \"message\": \"La lettre « y » n'est pas "
            "acceptée : la seule inconnue est x.\", \"column\": 7}}\n");
  const ToolRun whole = RunCli({"--study", "--json", "--", "x^4 = 1"});
  EXPECT_EQ(whole.exitCode, 1);
  EXPECT_NE(whole.out.find("\"column\": null"), std::string::npos);
}

// A line without a tab is an exercise, with tabs three coefficients; a
// refused line says why and the next is answered.
TEST(Exercise, BatchGoesOnPastARefusedLine) {
  const ToolRun run = RunCli({"--decimal-mark", ",", "--study", "--json"},
                             "x² = 5x\n1/0 = x\n1\t-3\t2\n\nx(x − 3) ≥ 4\n");
  EXPECT_EQ(run.exitCode, 0);
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(run.out.substr(at, end - at));
  ASSERT_EQ(lines.size(), 5u) << run.out;
  EXPECT_TRUE(lines[0].starts_with("{\"exercise\": {\"text\": \"x² = 5x\""));
  EXPECT_EQ(lines[1],
            "{\"error\": {\"kind\": \"exercise\", \"message\": \"Division par zéro.\", "
            "\"column\": 3}}");
  EXPECT_TRUE(lines[2].starts_with("{\"a\": \"1\", \"b\": \"-3\", \"c\": \"2\""));
  EXPECT_TRUE(
      lines[3].starts_with("{\"error\": {\"kind\": \"exercise\", \"message\": \"Le "
                           "texte est vide"));
  EXPECT_TRUE(lines[4].starts_with("{\"exercise\": {\"text\": \"x(x − 3) ≥ 4\""));

  const ToolRun text = RunCli({"--study"}, "x = 1/0\nx = 2\n");
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_TRUE(text.out.starts_with("error: Division par zéro (colonne 7).\n")) << text.out;
  EXPECT_NE(text.out.find("Étude de l'équation"), std::string::npos);
}

TEST(Exercise, PlotDrawsTheReducedTrinomial) {
  TempFile svg;
  const ToolRun run = RunCli({"--study", "--plot", svg.path(), "--", "(2x + 1)² = 9"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(svg.Read().starts_with("<svg")) << svg.Read().substr(0, 80);
}

// Other operand counts stay usage errors (exit 2).
TEST(Exercise, TwoOperandsAreAUsageError) {
  const ToolRun run = RunCli({"--study", "--", "x", "= 1"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(
      run.err.starts_with("solveur-cli : il faut trois coefficients A B C, un exercice ou "
                          "rien pour lire l'entrée standard ; reçu 2\n"))
      << run.err;
}

}  // namespace
