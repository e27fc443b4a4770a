#include "study/window_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "study/lesson/window_remark.h"
#include "study/print/text_printer.h"
#include "tests/support/printed_study.h"

namespace solveur::study {
namespace {

struct AgreementCase {
  const char *a, *b, *c, *mark;
  bool agrees;
  const char* sentence;  // WindowDiffers, "" when the window agrees
};

// Where the window's floating point changes what it shows, and where it only
// seems to: a tie that its own rounding breaks downwards, a Δ with more
// digits than it shows, an error that exact values meet too.
TEST(WindowCheck, WarnsExactlyWhereTheFloatingPointChangesTheAnswer) {
  const AgreementCase cases[] = {
      // Re = 15/16 = 0.9375, which the window's rounding shows as 0,937.
      {"8", "-15", "26", ",", true, ""},
      // Δ = −325.6975, a tie, and a < 0: Im has the sign of a.
      {"-11", "-20,55", "-17", ",", true, ""},
      {"-1", "0", "-4", ".", true, ""},
      // Δ ≈ 9440000000712.356 in fifteen significant digits.
      {"-5,90e11", "-26,69", "4", ",", true, ""},
      // Δ = 4·10^20 is beyond what the window rounds to thousandths, and
      // b² = 10^600 beyond the double range: the same error either way.
      {"1E20", "0", "-1", ",", true, ""},
      {"1E300", "1E300", "1", ",", true, ""},
      // Δ = 1687.2025, whose double shows 1687,203; the window's Δ is a
      // little below.
      {"18", "-15,95", "-1,99e1", ",", false,
       "Attention : la fenêtre, qui calcule en virgule flottante, affiche « Δ = 1687,202 ; Il "
       "existe "
       "2 racines réelles ; 1,584 ; -0,698 », alors que le calcul exact, arrondi comme elle, donne "
       "« Δ = 1687,203 ; Il existe 2 racines réelles ; 1,584 ; -0,698 ». Δ vaut exactement "
       "1687,2025, à mi-chemin entre 1687,202 et 1687,203 : le moindre écart du calcul en virgule "
       "flottante change son dernier chiffre."},
      // Re = −18.385/10 = −1.8385, a tie, which the window computes a little
      // below.
      {"-5", "-18,385", "-56E3", ",", false,
       "Attention : la fenêtre, qui calcule en virgule flottante, affiche « Δ = -1119661,992 ; Il "
       "existe 2 racines complexes conjugées ; -1,839+i-105,814 ; -1,839-i-105,814 », alors que le "
       "calcul exact, arrondi comme elle, donne « Δ = -1119661,992 ; Il existe 2 racines complexes "
       "conjugées ; -1,838+i-105,814 ; -1,838-i-105,814 ». La partie réelle vaut exactement "
       "−1,8385, à mi-chemin entre −1,839 et −1,838 : le moindre écart du calcul en virgule "
       "flottante change son dernier chiffre."},
      // Exactly Δ = 0: the window finds a tiny positive Δ.
      {"1", "0,2", "0,01", ",", false,
       "Attention : la fenêtre, qui calcule en virgule flottante, affiche « Δ = 0 ; Il existe 2 "
       "racines réelles ; -0,1 ; -0,1 », alors que le calcul exact, arrondi comme elle, donne « Δ "
       "= "
       "0 ; Il existe 1 racine double X0 ; -0,1 ; -0,1 »."},
      // Racine 1 = (−1 + √(1 − 4·10^-300))/(2·10^-300) ≈ −1, which the window
      // loses to cancellation; Racine 2 ≈ −10^300 stops both.
      {"1E-300", "1", "1", ".", false,
       "Attention : la fenêtre, qui calcule en virgule flottante, affiche « Δ = 1 ; Il existe 2 "
       "racines réelles ; 0 » puis s'arrête sur l'erreur « Opération en virgule flottante "
       "incorrecte. », alors que le calcul exact, arrondi comme elle, donne « Δ = 1 ; Il existe 2 "
       "racines réelles ; -1 » puis s'arrête sur l'erreur « Opération en virgule flottante "
       "incorrecte. »."},
      // The window's a is the double nearest to 10^-400, which is 0.
      {"1E-400", "1", "1", ",", false,
       "Attention : la fenêtre, qui calcule en virgule flottante, affiche « Le coefficient a = 0 ! "
       "», "
       "alors que le calcul exact, arrondi comme elle, donne « Δ = 1 » puis s'arrête sur l'erreur "
       "« Débordement en virgule flottante. »."},
  };
  for (const AgreementCase& t : cases) {
    SCOPED_TRACE(std::string(t.a) + " " + t.b + " " + t.c);
    const StudyOutcome o = StudyTrinomial(t.a, t.b, t.c, t.mark);
    ASSERT_TRUE(o.Studied());
    EXPECT_EQ(o.study.windowAgrees, t.agrees);
    EXPECT_EQ(outline::WindowDiffers(o.study, outline::French()), t.sentence);
    // Said once, right after the coefficients.
    const std::vector<std::string> lines = solveur::study::printed::Lines(o.study);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), t.sentence), t.agrees ? 0 : 1);
    if (!t.agrees) {
      EXPECT_EQ(lines[2], t.sentence);
    }
  }
}

// The window's fields, had it computed exactly, assembled as it assembles
// them: Racine 1 is (−b + √Δ)/(2a), Im has the sign of a, X0 in both fields.
TEST(WindowCheck, ExactAnswerIsAssembledAsTheWindowDoes) {
  struct Assembled {
    const char *a, *b, *c;
    std::array<std::string, 4> fields;
  } const cases[] = {
      {"1", "-3", "2", {"1", "Il existe 2 racines réelles", "2", "1"}},
      {"-1", "3", "-2", {"1", "Il existe 2 racines réelles", "1", "2"}},
      {"2", "2", "1", {"-4", "Il existe 2 racines complexes conjugées", "-0,5+i0,5", "-0,5-i0,5"}},
      {"-2",
       "2",
       "-1",
       {"-4", "Il existe 2 racines complexes conjugées", "0,5+i-0,5", "0,5-i-0,5"}},
      {"4", "-4", "1", {"0", "Il existe 1 racine double X0", "0,5", "0,5"}},
      {"0", "1", "1", {"", "Le coefficient a = 0 !", "", ""}},
      {"0", "0", "0", {"", "! Tous les coefficients sont nuls !", "", ""}},
  };
  for (const Assembled& t : cases) {
    SCOPED_TRACE(std::string(t.a) + " " + t.b + " " + t.c);
    const StudyOutcome o = StudyTrinomial(t.a, t.b, t.c, ",");
    ASSERT_TRUE(o.Studied());
    const WindowAnswer exact = ExactAnswer(*o.study.coefficients, o.study.quadratic, ",");
    EXPECT_EQ(o.study.exactAnswer->fields, exact.fields);
    EXPECT_EQ(exact.fields, t.fields);
    EXPECT_EQ(exact.error, ErrorKind::kNone);
  }
}

}  // namespace
}  // namespace solveur::study
