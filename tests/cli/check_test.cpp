// --check through the real binary: the sentence, the JSON object for a
// teacher's tools, the exit codes, and a batch that goes on past a line it
// cannot read.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/run_tool.h"

namespace {

// The roots of x² + 6x − 13 are −3 ± √22, since Δ = 36 + 52 = 88 = 4 × 22. The first element
// typed, (-6-2√22)/2, equals −3 − √22, so the set is right but not fully reduced.
TEST(Check, PrintsTheVerdictsSentence) {
  const ToolRun run = RunCli({"--decimal-mark", ",", "--check", "--", "x² + 6x − 13", "solutions",
                              "{(-6-2√22)/2 ; -3+√22}"});
  EXPECT_EQ(run.exitCode, 0);
  // The remark quotes the pupil's element with the typographic minus, although it was typed with a
  // hyphen.
  EXPECT_EQ(run.out, "Juste, mais (−6 − 2√22)/2 se simplifie : −3 − √22.\n");
  EXPECT_EQ(run.err, "");
}

// The trinomial is zero at 1 and the inequality is strict, so 1 must stay out: the closed bracket
// there is the mistake.
TEST(Check, JsonGivesTheVerdictAndTheExpectedAnswer) {
  const ToolRun run =
      RunCli({"--check", "--json", "--", "x² − 3x + 2 > 0", "solutions", "]-∞;1] ∪ ]2;+∞["});
  // A wrong answer is still a verdict, hence exit code 0; code 1 is kept for what cannot be read.
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out,
            "{\"verdict\": \"wrong\", \"message\": \"Le crochet en 1 est dans le mauvais sens.\", "
            "\"question\": \"solutions\", \"expected\": \"]−∞ ; 1[ ∪ ]2 ; +∞[\"}\n");
}

// An answer or an exercise that cannot be read gets no verdict: exit code 1.
TEST(Check, AnUnreadAnswerIsNoVerdict) {
  const ToolRun run = RunCli({"--check", "--", "x² = 4", "solutions", "{2 ; -2"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  // Character 1 is the opening brace left unmatched, not the end of the text where the closing one
  // is missed.
  EXPECT_EQ(run.err,
            "Je ne lis pas la réponse : cette accolade n'est pas fermée (caractère 1). On attend "
            "un ensemble, par exemple {1 ; 2} ou ]−∞ ; 3].\n");
  const ToolRun exercise = RunCli({"--check", "--", "x² = ", "delta", "16"});
  EXPECT_EQ(exercise.exitCode, 1);
  EXPECT_NE(exercise.err.find("Le membre de droite est vide"), std::string::npos) << exercise.err;
  // With --json the failure is an object on standard output, but the exit code stays 1.
  const ToolRun json = RunCli({"--check", "--json", "--", "x² = 4", "delta", "1 +"});
  EXPECT_EQ(json.exitCode, 1);
  EXPECT_TRUE(json.out.starts_with("{\"verdict\": \"unreadable\", ")) << json.out;
}

TEST(Check, BatchChecksEachLineAndGoesOn) {
  const ToolRun run = RunCli({"--check"},
                             "x² = 4\tsolutions\t{-2 ; 2}\n"
                             "x² = 4\tsolutions\n"
                             "x² = 4\tdelta\t16\n"
                             "x² = 4\troots\t2\n"
                             "x² = 4\tvertex\tS(0 ; -4)\n");
  // Two unread lines are enough for exit code 1, even though the other three were judged.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "Juste.\n"
            "il faut trois champs séparés par des tabulations : EXERCICE, QUESTION et RÉPONSE\n"
            "Juste.\n"
            "question inconnue « roots » : solutions, delta, canonical, factored ou vertex\n"
            "Juste.\n");
  EXPECT_NE(run.err.find("ligne 2 : "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("ligne 4 : "), std::string::npos) << run.err;
}

}  // namespace
