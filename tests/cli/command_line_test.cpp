// Usage errors and --help through the real binary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_tool.h"

namespace {

// An argument that is not text. Windows command lines are UTF-16, so there it
// is an unpaired surrogate, written here as the three bytes of its code point.
#if defined(_WIN32)
const std::string kNotText = "\xED\xA0\x80";
#else
// In UTF-8 the byte E9 opens a three-byte sequence. Nothing that follows it in the cases below is
// a continuation byte, so the text is invalid both alone and at the end of "caf".
const std::string kNotText = "\xE9";
#endif

// Common start of the refusals of a mark that is one character but cannot serve; each case appends
// the reason. Being a std::string, it lets + join it to a literal, which two literals would not
// allow.
const std::string kNotAMark = "--decimal-mark attend un séparateur décimal, pas ";
// Closes the three complaints about --kinds: value missing, empty name, unknown name. It is a
// string_view, so the cases convert it to std::string before joining it with +.
constexpr std::string_view kKinds =
    "une liste de sortes d'exercices séparées par des virgules, parmi sans-discriminant, "
    "equation, forme-canonique, factorisation, signe, inequation, etude";

// One refused command line. `args` leaves out the program name, and `complaint` holds just the
// part that varies: the test adds the "solveur-cli : " prefix and the closing hint, so a case must
// not repeat them.
struct UsageCase {
  std::vector<std::string> args;
  std::string complaint;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// UsageCase; otherwise a failing case is shown as raw bytes. Arguments pass through Printable
// because some hold control characters or invalid UTF-8, and the brackets keep an empty argument
// or a lone space visible.
void PrintTo(const UsageCase& c, std::ostream* os) {
  for (const std::string& arg : c.args) *os << '[' << Printable(arg) << ']';
}

class UsageErrors : public testing::TestWithParam<UsageCase> {};

// Exit code 2 sets a misused command line apart from an exercise or answer that cannot be read,
// which ends with 1.
TEST_P(UsageErrors, ExitWithCodeTwoAndSayWhy) {
  // Standard input holds a valid batch line, the coefficients 1, 2 and 1. A run that went on to
  // read it despite the bad arguments would print a result, and the check for empty output would
  // catch it.
  const ToolRun run = RunCli(GetParam().args, "1\t2\t1\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  // The whole text is compared, so a second complaint or a missing hint fails the case too.
  EXPECT_EQ(run.err,
            "solveur-cli : " + GetParam().complaint + "\nEssayez « solveur-cli --help ».\n");
}

// Cases are named by their index, so one inserted in the middle renumbers those after it. The
// length of a mark is counted in characters, not bytes: "é." is refused as two characters, while
// U+202F, three bytes long, passes as one and is refused for being a space. Numeric limits are
// tested from just outside: 0 and 101 for a worksheet of 1 to 100, and 18446744073709551616, which
// is 2^64, one more than the largest seed. "+5" and "5x" show that a sign or trailing text is
// refused rather than skipped. In "signe,Signe" the first name is accepted, so the complaint is
// about case.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageErrors,
    testing::Values(
        UsageCase{{"--decimal-mark"}, "--decimal-mark attend un caractère"},
        UsageCase{{"--decimal-mark", ""}, "--decimal-mark attend un seul caractère, pas «  »"},
        UsageCase{{"--decimal-mark", ",,"}, "--decimal-mark attend un seul caractère, pas « ,, »"},
        UsageCase{{"--decimal-mark", "é."}, "--decimal-mark attend un seul caractère, pas « é. »"},
        UsageCase{{"--decimal-mark", kNotText},
                  "la valeur de --decimal-mark n'est pas un texte UTF-8 valide"},
        // What the window's grammar would read as part of the number, or what
        // cannot be seen, in every mode.
        UsageCase{{"--decimal-mark", "1", "--study", "--", "1", "1", "1"},
                  kNotAMark + "le chiffre « 1 », qui se lirait comme un chiffre du nombre"},
        UsageCase{{"--decimal-mark", "0"},
                  kNotAMark + "le chiffre « 0 », qui se lirait comme un chiffre du nombre"},
        UsageCase{{"--decimal-mark", "-", "1", "2", "3"},
                  kNotAMark + "le signe « - », qui se lirait comme le signe du nombre"},
        UsageCase{{"--decimal-mark", "+", "--study"},
                  kNotAMark + "le signe « + », qui se lirait comme le signe du nombre"},
        UsageCase{{"--decimal-mark", "e", "--study", "--latex"},
                  kNotAMark + "« e », qui annonce l'exposant (comme dans 1e3)"},
        UsageCase{{"--decimal-mark", "E", "--worksheet", "3"},
                  kNotAMark + "« E », qui annonce l'exposant (comme dans 1E3)"},
        UsageCase{{"--decimal-mark", " "},
                  kNotAMark + "un espace (U+0020), qui couperait le nombre en deux"},
        UsageCase{{"--decimal-mark", "\u202F", "--study", "--json"},
                  kNotAMark + "un espace (U+202F), qui couperait le nombre en deux"},
        UsageCase{{"--decimal-mark", "\t"},
                  kNotAMark + "un caractère de contrôle (U+0009), qui ne s'affiche pas"},
        UsageCase{{"--decimal-mark", "\x7F"},
                  kNotAMark + "un caractère de contrôle (U+007F), qui ne s'affiche pas"},
        UsageCase{{"--decimal-mark", "\u0085"},
                  kNotAMark + "un caractère de contrôle (U+0085), qui ne s'affiche pas"},
        UsageCase{{"--trace", "--bogus"}, "option inconnue : --bogus"},
        UsageCase{{"--decimal-mark=,"}, "option inconnue : --decimal-mark=,"},
        UsageCase{
            {"1", "2"},
            "il faut trois coefficients A B C, ou aucun pour lire l'entrée standard ; reçu 2"},
        UsageCase{
            {"--", "1", "2", "3", "4"},
            "il faut trois coefficients A B C, ou aucun pour lire l'entrée standard ; reçu 4"},
        UsageCase{{"1", "caf" + kNotText, "3"},
                  "le coefficient n° 2 n'est pas un texte UTF-8 valide"},
        UsageCase{{"--json", "1", "2", "3"}, "--json ne s'emploie qu'avec --study ou --check"},
        UsageCase{{"--check", "--", "x² = 4", "solutions"},
                  "--check attend trois opérandes après -- : EXERCICE QUESTION RÉPONSE, ou aucun "
                  "pour lire l'entrée standard ; reçu 2"},
        UsageCase{{"--check", "--", "x² = 4", "roots", "{2}"},
                  "question inconnue « roots » : solutions, delta, canonical, factored ou vertex"},
        UsageCase{{"--check", "--study"}, "--check ne s'emploie pas avec --study"},
        UsageCase{{"--worksheet", "3", "--check"}, "--check ne s'emploie pas avec --worksheet"},
        UsageCase{{"--plot", "p.svg", "1", "2", "3"}, "--plot ne s'emploie qu'avec --study"},
        UsageCase{{"--study", "--plot", "p.svg"},
                  "--plot demande les trois coefficients A B C sur la ligne de commande"},
        UsageCase{{"--study", "--plot"}, "--plot attend le nom d'un fichier SVG"},
        UsageCase{{"--study", "--trace"},
                  "--trace ne s'emploie pas avec --study (l'étude est exacte)"},
        UsageCase{{"--latex", "1", "2", "3"}, "--latex ne s'emploie qu'avec --study"},
        UsageCase{{"--latex-fragment"}, "--latex-fragment ne s'emploie qu'avec --study"},
        UsageCase{{"--study", "--latex", "--json"},
                  "--latex et --json ne s'emploient pas ensemble"},
        UsageCase{{"--study", "--latex-fragment", "--latex"},
                  "--latex et --latex-fragment ne s'emploient pas ensemble"},
        UsageCase{{"--worksheet", "5", "1", "2", "3"},
                  "--worksheet choisit les équations : il n'attend pas de coefficients"},
        UsageCase{{"--worksheet"}, "--worksheet attend un nombre d'exercices de 1 à 100"},
        UsageCase{{"--worksheet", "0"},
                  "--worksheet attend un nombre d'exercices de 1 à 100, pas « 0 »"},
        UsageCase{{"--worksheet", "101"},
                  "--worksheet attend un nombre d'exercices de 1 à 100, pas « 101 »"},
        UsageCase{{"--worksheet", "+5"},
                  "--worksheet attend un nombre d'exercices de 1 à 100, pas « +5 »"},
        UsageCase{{"--worksheet", "5x"},
                  "--worksheet attend un nombre d'exercices de 1 à 100, pas « 5x »"},
        UsageCase{{"--worksheet", "5", "--study"}, "--worksheet ne s'emploie pas avec --study"},
        UsageCase{{"--worksheet", "5", "--latex"}, "--worksheet ne s'emploie pas avec --latex"},
        UsageCase{{"--worksheet", "5", "--plot", "p.svg"},
                  "--worksheet ne s'emploie pas avec --plot"},
        UsageCase{{"--seed", "3"}, "--seed ne s'emploie qu'avec --worksheet"},
        UsageCase{{"--worksheet", "3", "--seed", "-1"},
                  "--seed attend un nombre entier de 0 à 18446744073709551615, pas « -1 »"},
        UsageCase{{"--worksheet", "3", "--seed", "18446744073709551616"},
                  "--seed attend un nombre entier de 0 à 18446744073709551615, pas « "
                  "18446744073709551616 »"},
        UsageCase{{"--worksheet", "3", "--kinds"}, "--kinds attend " + std::string(kKinds)},
        UsageCase{{"--worksheet", "3", "--kinds", "signe,"},
                  "--kinds : un nom de sorte est vide ; " + std::string(kKinds)},
        UsageCase{{"--worksheet", "3", "--kinds", "signe,Signe"},
                  "--kinds : « Signe » n'est pas une sorte d'exercices ; " + std::string(kKinds)},
        UsageCase{{"--kinds", "signe"}, "--kinds ne s'emploie qu'avec --worksheet"},
        UsageCase{{"--key"}, "--key ne s'emploie qu'avec --worksheet"},
        UsageCase{{"--worksheet", "3", "--statements", "--key"},
                  "--statements et --key ne s'emploient pas ensemble"}));

TEST(Help, PrintsTheUsageAndSucceeds) {
  // The second command line has one operand, a count that is neither three nor none. Help must win
  // over that complaint, and the options before and after it must not matter.
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"--trace", "--help", "1"}}) {
    const ToolRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, 0);
    // Pinning just the first line leaves the rest of the help free to change without breaking this
    // test.
    EXPECT_TRUE(run.out.starts_with("Usage : solveur-cli [--decimal-mark C] [--trace] [A B C]\n"))
        << run.out;
    // Help that was asked for is a normal result: it goes to standard output with code 0, whereas
    // usage errors write to standard error and leave standard output empty.
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace
