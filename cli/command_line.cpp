/*
 * Turns the program's arguments into an Options value, or into a single UsageError at the first
 * problem found. One index runs through the arguments: the option loop moves it to the first
 * operand, and the code after the loop reads on from there. Option values are judged as they are
 * met by small helpers that return either a value or the reason for a refusal. Rules about options
 * that need or exclude one another mostly wait until the loop is over, so the order in which they
 * were typed does not matter. What the operands mean is decided last: three check operands, one
 * exercise, three coefficients, or none when the input comes from standard input. Nothing is
 * printed or opened here.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "solver/utf8.h"
#include "study/check/check.h"

namespace solveur::cli {
namespace {

// A whole number written in decimal digits only, within [low, high].
template <typename Number>
std::optional<Number> WholeNumber(std::string_view text, Number low, Number high) {
  // Number is deduced from both bounds, so low and high must have the same type; this is why the
  // seed's lower bound is spelled std::uint64_t{0}.
  Number value{};
  // from_chars accepts a leading minus for signed types, so "-5" is stopped here, before parsing.
  // Leading zeros pass: "007" gives 7.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  // end must reach the end of the text, otherwise "12x" would be read as 12. A number too large
  // for the type sets error: 18446744073709551616 is refused for a 64-bit seed rather than
  // wrapping to 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

// An argument as the complaint quotes it: itself, when it is text.
std::string Quoted(std::string_view arg) {
  // The complaint is itself UTF-8 text, and raw invalid bytes inside it would make the whole
  // sentence invalid, hence the placeholder.
  return IsValidUtf8(arg) ? std::string(arg) : "(texte non UTF-8)";
}

// The code point of `character`, one well-formed UTF-8 character.
char32_t CodePointOf(std::string_view character) {
  // Reads the first byte without a test, so the view must not be empty. The caller runs
  // IsValidUtf8 and IsOneCharacter beforehand.
  const auto lead = static_cast<unsigned char>(character[0]);
  if (lead < 0x80) return lead;
  const std::size_t size = character.size();
  // The length of the sequence tells how many high bits of the lead byte are markers: the mask is
  // 0x1F for two bytes, 0x0F for three and 0x07 for four. For "é", bytes C3 A9, the lead leaves 3,
  // and the loop gives (3 << 6) | 0x29 = 0xE9.
  char32_t c = lead & (0x7F >> size);
  for (std::size_t i = 1; i < size; ++i)
    c = (c << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
  return c;
}

// Unicode's White_Space characters beyond the control characters.
bool IsBlank(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Names a character that would be invisible if quoted, with at least four hexadecimal digits: a
// no-break space gives "U+00A0". The buffer fits the longest 32-bit value: two characters, eight
// digits and the final NUL make 11.
std::string CodeName(char32_t c) {
  char name[12];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<std::uint32_t>(c));
  return name;
}

// Why `mark`, one character, cannot separate a number's decimals, or nothing
// when it can. The window's grammar reads a digit, a sign or an "e" as part
// of the number before it looks for the mark, and would write results such
// as "015" for 0,5; a blank or a control character cannot be seen.
std::optional<std::string> WhyNotAMark(std::string_view mark) {
  // Each refusal completes this opening, which ends with "pas ", so a new case has to supply a
  // phrase that follows on from it.
  const std::string head = "--decimal-mark attend un séparateur décimal, pas ";
  const char32_t c = CodePointOf(mark);
  if (c >= '0' && c <= '9')
    return head + "le chiffre « " + std::string(mark) +
           " », qui se lirait comme un chiffre du nombre";
  if (c == '+' || c == '-')
    return head + "le signe « " + std::string(mark) + " », qui se lirait comme le signe du nombre";
  if (c == 'e' || c == 'E')
    return head + "« " + std::string(mark) + " », qui annonce l'exposant (comme dans 1" +
           std::string(mark) + "3)";
  if (IsBlank(c)) return head + "un espace (" + CodeName(c) + "), qui couperait le nombre en deux";
  // Covers the white space that IsBlank leaves out, such as the tab (U+0009) and U+0085, since
  // both lie in the control ranges.
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
    return head + "un caractère de contrôle (" + CodeName(c) + "), qui ne s'affiche pas";
  return std::nullopt;
}

// « une liste de sortes séparées par des virgules, parmi sans-discriminant, … ».
std::string KindsExpected() {
  // Built from the same table the option's default comes from, so a kind added there appears in
  // the complaints without a change here.
  std::string names;
  for (const study::StatementKind kind : study::kStatementKinds)
    names += (names.empty() ? "" : ", ") + std::string(study::StatementKindName(kind));
  return "une liste de sortes d'exercices séparées par des virgules, parmi " + names;
}

// "signe,inequation": the kinds named, each once, in the sheet's order.
std::variant<std::vector<study::StatementKind>, UsageError> ParseKinds(std::string_view list) {
  std::vector<study::StatementKind> kinds;
  // The bound is <= so that an empty name at the end is seen. With "signe,", of size 6, the comma
  // is at 5 and start becomes 6; one more round finds an empty name and refuses it. An empty list
  // is refused the same way in its first round. After the last name, comma equals the size and
  // start passes it, which ends the loop.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view name = list.substr(start, comma - start);
    start = comma + 1;
    if (name.empty()) return UsageError{"--kinds : un nom de sorte est vide ; " + KindsExpected()};
    const std::optional<study::StatementKind> kind = study::StatementKindNamed(name);
    if (!kind) {
      return UsageError{"--kinds : « " + Quoted(name) + " » n'est pas une sorte d'exercices ; " +
                        KindsExpected()};
    }
    // A kind named twice is kept once and is not an error.
    if (std::ranges::find(kinds, *kind) == kinds.end()) kinds.push_back(*kind);
  }
  // Sorts by the enumerators' values, so "inequation,signe" and "signe,inequation" give the same
  // vector. It holds at least one kind, because an empty name has already been refused.
  std::ranges::sort(kinds);
  return kinds;
}

}  // namespace

std::variant<Options, UsageError> ParseCommandLine(std::span<const char* const> args) {
  Options options;
  std::size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // The marker itself is skipped, so what follows is an operand even when it begins with two
    // dashes.
    if (arg == "--") {
      ++i;
      break;
    }
    // Only two dashes make an option. A single dash ends the loop with i still on the argument,
    // which is how "-3" remains available as a coefficient.
    if (!arg.starts_with("--")) break;
    if (arg == "--help") {
      options.help = true;
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--study") {
      options.study = true;
    } else if (arg == "--check") {
      options.check = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--latex") {
      // Tested in both branches, so the two forms exclude each other in either order, while
      // repeating the same one is accepted.
      if (options.latex == Options::Latex::kFragment)
        return UsageError{"--latex et --latex-fragment ne s'emploient pas ensemble"};
      options.latex = Options::Latex::kDocument;
    } else if (arg == "--latex-fragment") {
      if (options.latex == Options::Latex::kDocument)
        return UsageError{"--latex et --latex-fragment ne s'emploient pas ensemble"};
      options.latex = Options::Latex::kFragment;
    } else if (arg == "--worksheet") {
      const std::string range =
          "un nombre d'exercices de 1 à " + std::to_string(kMaxWorksheetExercises);
      // Options with a value take the next argument whatever it looks like: "--worksheet --seed"
      // complains that "--seed" is not a number. The increment leaves i on the value, and the
      // loop's own increment then moves past it.
      if (++i == args.size()) return UsageError{"--worksheet attend " + range};
      // Assigns the optional directly, so a refused value leaves it empty for the test below, and
      // a repeated option keeps its last value.
      options.worksheet = WholeNumber(std::string_view(args[i]), 1, kMaxWorksheetExercises);
      if (!options.worksheet)
        return UsageError{"--worksheet attend " + range + ", pas « " + Quoted(args[i]) + " »"};
    } else if (arg == "--seed") {
      constexpr std::string_view kRange = "un nombre entier de 0 à 18446744073709551615";
      if (++i == args.size()) return UsageError{"--seed attend " + std::string(kRange)};
      options.seed = WholeNumber(std::string_view(args[i]), std::uint64_t{0}, UINT64_MAX);
      if (!options.seed)
        return UsageError{"--seed attend " + std::string(kRange) + ", pas « " + Quoted(args[i]) +
                          " »"};
    } else if (arg == "--kinds") {
      if (++i == args.size()) return UsageError{"--kinds attend " + KindsExpected()};
      std::variant<std::vector<study::StatementKind>, UsageError> kinds = ParseKinds(args[i]);
      if (auto* error = std::get_if<UsageError>(&kinds)) return std::move(*error);
      options.kinds = std::get<std::vector<study::StatementKind>>(std::move(kinds));
      // Options starts with the full list of kinds, so the list alone cannot show whether the
      // option was typed. The rule that ties it to --worksheet needs this flag.
      options.kindsChosen = true;
    } else if (arg == "--statements" || arg == "--key") {
      const study::WorksheetPart part =
          arg == "--key" ? study::WorksheetPart::kKey : study::WorksheetPart::kStatements;
      // kBoth stands for "neither option seen yet". Repeating the same option passes; the other
      // one is refused.
      if (options.worksheetPart != study::WorksheetPart::kBoth && options.worksheetPart != part)
        return UsageError{"--statements et --key ne s'emploient pas ensemble"};
      options.worksheetPart = part;
    } else if (arg == "--plot") {
      if (++i == args.size()) return UsageError{"--plot attend le nom d'un fichier SVG"};
      if (std::string_view(args[i]).empty())
        return UsageError{"--plot attend le nom d'un fichier SVG, pas un texte vide"};
      options.plot = args[i];
    } else if (arg == "--decimal-mark") {
      if (++i == args.size()) return UsageError{"--decimal-mark attend un caractère"};
      const std::string_view mark = args[i];
      // These three tests must stay in this order: WhyNotAMark decodes the bytes without checking
      // them, and the second complaint quotes the mark as it is, which needs valid UTF-8.
      if (!IsValidUtf8(mark))
        return UsageError{"la valeur de --decimal-mark n'est pas un texte UTF-8 valide"};
      if (!IsOneCharacter(mark))
        return UsageError{"--decimal-mark attend un seul caractère, pas « " + std::string(mark) +
                          " »"};
      if (std::optional<std::string> why = WhyNotAMark(mark)) return UsageError{std::move(*why)};
      options.decimalMark = mark;
    } else {
      return UsageError{"option inconnue : " + std::string(arg)};
    }
  }
  // Leaves before the rules on combinations, so "--help --seed 3" succeeds although --seed needs
  // --worksheet. A fault met inside the loop, such as an unknown option, still wins over --help.
  if (options.help) return options;
  const bool latex = options.latex != Options::Latex::kNone;
  // Holds the spelling the user typed, for the complaints below. Both values are whole string
  // literals, so data() is null-terminated and can go into the tables of const char* names.
  const std::string_view latexName =
      options.latex == Options::Latex::kFragment ? "--latex-fragment" : "--latex";
  if (options.worksheet) {
    // The first pair fixes the element type, a bool and a const char*, and the braced ones convert
    // to it. When several options clash, the first used one in the table is named.
    for (const auto& [used, name] : {std::pair{options.study, "--study"},
                                     {options.json, "--json"},
                                     {options.trace, "--trace"},
                                     {options.plot.has_value(), "--plot"},
                                     {latex, latexName.data()}})
      if (used) return UsageError{"--worksheet ne s'emploie pas avec " + std::string(name)};
  }
  if (options.seed && !options.worksheet)
    return UsageError{"--seed ne s'emploie qu'avec --worksheet"};
  if (options.kindsChosen && !options.worksheet)
    return UsageError{"--kinds ne s'emploie qu'avec --worksheet"};
  if (options.worksheetPart != study::WorksheetPart::kBoth && !options.worksheet)
    return UsageError{std::string(options.worksheetPart == study::WorksheetPart::kKey
                                      ? "--key"
                                      : "--statements") +
                      " ne s'emploie qu'avec --worksheet"};
  // --worksheet is listed here and not --check in the table above, so the pair is refused once, in
  // this block. --json is absent from this table because a check accepts it.
  if (options.check) {
    for (const auto& [used, name] : {std::pair{options.study, "--study"},
                                     {options.worksheet.has_value(), "--worksheet"},
                                     {options.trace, "--trace"},
                                     {options.plot.has_value(), "--plot"},
                                     {latex, latexName.data()}})
      if (used) return UsageError{"--check ne s'emploie pas avec " + std::string(name)};
    // Operands are validated before they are counted, so a later complaint can quote them
    // directly. The number in the message counts from 1: with one operand already stored, the next
    // is n° 2.
    for (; i < args.size(); ++i) {
      if (!IsValidUtf8(args[i]))
        return UsageError{"l'opérande n° " + std::to_string(options.checked.size() + 1) +
                          " de --check n'est pas un texte UTF-8 valide"};
      options.checked.emplace_back(args[i]);
    }
    if (!options.checked.empty() && options.checked.size() != 3)
      return UsageError{
          "--check attend trois opérandes après -- : EXERCICE QUESTION RÉPONSE, ou aucun pour "
          "lire l'entrée standard ; reçu " +
          std::to_string(options.checked.size())};
    // The count is 0 or 3 by now, so index 1 exists whenever the list is not empty. Only the
    // question's name is judged here; the exercise and the answer are stored as typed.
    if (!options.checked.empty() && !study::check::QuestionNamed(options.checked[1]))
      return UsageError{"question inconnue « " + options.checked[1] +
                        " » : solutions, delta, canonical, factored ou vertex"};
    // Returning here keeps a check away from the rules below, where --json without --study would
    // be refused.
    return options;
  }
  // From here on the mode is a study, a worksheet or the plain solve. A worksheet passes these
  // rules untouched, since its own table has already refused the options they test.
  if (latex && !options.study)
    return UsageError{std::string(latexName) + " ne s'emploie qu'avec --study"};
  if (latex && options.json)
    return UsageError{std::string(latexName) + " et --json ne s'emploient pas ensemble"};
  if (options.json && !options.study)
    return UsageError{"--json ne s'emploie qu'avec --study ou --check"};
  if (options.plot && !options.study) return UsageError{"--plot ne s'emploie qu'avec --study"};
  if (options.trace && options.study)
    return UsageError{"--trace ne s'emploie pas avec --study (l'étude est exacte)"};

  // With --study, one operand is an exercise, which its reader checks.
  if (options.study && args.size() - i == 1) {
    // i never exceeds args.size(), so the subtraction in the condition cannot wrap. A lone operand
    // is an exercise even when it looks like a number: "--study 3" does not count as a missing
    // coefficient. This return also comes before the last --plot rule, so a plot is allowed with
    // an exercise.
    options.exercise = args[i];
    return options;
  }
  for (; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!IsValidUtf8(arg))
      return UsageError{"le coefficient n° " + std::to_string(options.coefficients.size() + 1) +
                        " n'est pas un texte UTF-8 valide"};
    options.coefficients.emplace_back(arg);
  }
  // Comes before the count, so a worksheet given exactly three coefficients is refused too.
  if (options.worksheet && !options.coefficients.empty())
    return UsageError{"--worksheet choisit les équations : il n'attend pas de coefficients"};
  // None means reading standard input. With --study a single operand has already returned, so the
  // counts that fail there are two, or four and more; without it, one fails as well.
  if (!options.coefficients.empty() && options.coefficients.size() != 3)
    return UsageError{(options.study
                           ? "il faut trois coefficients A B C, un exercice ou rien pour lire "
                             "l'entrée standard ; reçu "
                           : "il faut trois coefficients A B C, ou aucun pour lire l'entrée "
                             "standard ; reçu ") +
                      std::to_string(options.coefficients.size())};
  // --plot implies --study at this point, and a lone exercise has returned, so an empty list means
  // studies read line by line, for which there would be only one file name.
  if (options.plot && options.coefficients.empty())
    return UsageError{"--plot demande les trois coefficients A B C sur la ligne de commande"};
  return options;
}

// The view refers to a string literal and stays valid for the whole run. The text contains "%a",
// so it must be written as data and not passed as a printf format. The limit of 100 exercises, the
// seed's range and the names of the kinds are typed by hand here, while the complaints take the
// limit and the names from the constants and the table: a change there has to be copied into this
// text.
std::string_view UsageText() {
  return "Usage : solveur-cli [--decimal-mark C] [--trace] [A B C]\n"
         "        solveur-cli [--decimal-mark C] --study [--json] [--plot FICHIER.svg]\n"
         "                    [A B C | -- EXERCICE]\n"
         "        solveur-cli [--decimal-mark C] --study --latex|--latex-fragment\n"
         "                    [--plot FICHIER.svg] [A B C | -- EXERCICE]\n"
         "        solveur-cli [--decimal-mark C] --worksheet N [--seed S] [--kinds LISTE]\n"
         "                    [--statements | --key]\n"
         "        solveur-cli [--decimal-mark C] --check [--json]\n"
         "                    [-- EXERCICE QUESTION RÉPONSE]\n"
         "\n"
         "Résout a·x² + b·x + c = 0 avec les règles et les textes exacts de la fenêtre Solveur.\n"
         "\n"
         "Avec A B C : résout une fois et affiche le discriminant, le verdict et les deux\n"
         "racines ; en cas d'échec, affiche ce qui a été écrit et le message d'erreur\n"
         "sur la sortie d'erreur (code de sortie 1).\n"
         "\n"
         "Sans A B C : lit sur l'entrée standard une équation par ligne, les textes de\n"
         "a, b et c séparés par des tabulations, et écrit pour chacune une ligne de\n"
         "colonnes séparées par des tabulations : Afficheur1 à Afficheur4 (qui gardent\n"
         "leur texte d'une ligne à l'autre, comme dans la fenêtre), puis l'erreur (vide\n"
         "si la résolution a abouti) et, avec --trace, les valeurs de travail.\n"
         "\n"
         "Avec --study : l'étude exacte du trinôme, calculée à partir des coefficients\n"
         "exactement tels qu'ils sont écrits (0,1 vaut un dixième) : discriminant,\n"
         "racines exactes, somme et produit, sommet, formes canonique et factorisée,\n"
         "tableaux de signes et de variations, valeurs décimales arrondies à 10^-3, et\n"
         "une phrase quand la fenêtre, qui calcule en virgule flottante, répond\n"
         "autrement. Un coefficient que la fenêtre refuse donne son message d'erreur\n"
         "(code de sortie 1) et pas d'étude. Sans A B C, une étude par ligne lue,\n"
         "séparée de la suivante par une ligne vide.\n"
         "\n"
         "Avec --study -- EXERCICE : une équation ou une inéquation écrite comme dans\n"
         "un exercice, « (2x + 1)² = 9 », « x(x - 3) >= 4 », ou une expression seule\n"
         "(étudiée comme f(x) = 0) : elle est développée et réduite exactement en\n"
         "a·x² + b·x + c comparé à 0, résolue, puis le trinôme réduit est étudié. Sont\n"
         "lus les nombres (0,5 ou 0.5, 3/4), x, + - * / ^ ² ³, les parenthèses et les\n"
         "produits sans signe (2x, 3(x + 1)), et = < > <= >= ≤ ≥. Un texte illisible\n"
         "donne une phrase qui dit quoi et à quelle colonne (code de sortie 1). Sans\n"
         "A B C, une ligne sans tabulation est un exercice.\n"
         "\n"
         "Avec --worksheet N : une feuille d'exercices en LaTeX, N énoncés de Première\n"
         "rangés du plus simple au plus difficile (résoudre sans discriminant, une\n"
         "équation écrite autrement, la forme canonique et l'extremum, factoriser, le\n"
         "signe, une inéquation, l'étude complète), avec la place du nom, de la classe\n"
         "et de la date, puis après un saut de page le corrigé de ce que chacun demande,\n"
         "sans nombres complexes. La même graine donne la même feuille partout.\n"
         "\n"
         "Avec --check -- EXERCICE QUESTION RÉPONSE : juge exactement la réponse d'un\n"
         "élève à une question de l'exercice et écrit le verdict en une phrase. QUESTION\n"
         "est solutions (l'ensemble des solutions : {1 ; 2}, ]-inf ; 3], x <= -1 ou\n"
         "x >= 2...), delta, canonical (la forme canonique), factored (la forme\n"
         "factorisée) ou vertex (le sommet S(α ; β)). Les nombres se lisent exactement,\n"
         "avec √ ou sqrt() ; les ensembles se comparent comme des ensembles, les formes\n"
         "comme des polynômes. Code de sortie 0 pour un verdict, 1 si l'exercice ou la\n"
         "réponse ne se lit pas (la phrase sur la sortie d'erreur). Avec --json, un objet\n"
         "{\"verdict\": …, \"message\": …, \"expected\": …}. Sans opérandes, une\n"
         "vérification par ligne lue : EXERCICE, QUESTION et RÉPONSE séparés par des\n"
         "tabulations, une ligne écrite pour chacune.\n"
         "\n"
         "Options, reconnues seulement avant le premier coefficient :\n"
         "  --decimal-mark C  le séparateur décimal, un seul caractère, ni chiffre, ni\n"
         "                    signe, ni e ou E, ni espace, ni caractère de contrôle\n"
         "                    (par défaut celui des réglages régionaux)\n"
         "  --trace           ajoute les valeurs de travail stockées, au format %a de C\n"
         "  --study           l'étude exacte au lieu de la résolution de la fenêtre\n"
         "  --check           juge la réponse d'un élève (voir plus haut)\n"
         "  --json            avec --study : un objet JSON par étude, sur une ligne (JSON\n"
         "                    Lines sans A B C) ; une erreur donne {\"error\": {\"kind\":\n"
         "                    …, \"message\": …}} ; avec --check, un objet par verdict\n"
         "  --plot FICHIER    avec --study et A B C : écrit aussi la parabole en SVG dans\n"
         "                    FICHIER (remplacé s'il existe)\n"
         "  --latex           avec --study : un document LaTeX complet, que pdflatex\n"
         "                    compile tel quel (sans A B C : une étude par ligne lue,\n"
         "                    dans un seul document)\n"
         "  --latex-fragment  avec --study : seulement le corps, à placer dans son propre\n"
         "                    document ; un commentaire en tête nomme les paquets qu'il\n"
         "                    demande\n"
         "  --worksheet N     une feuille de N exercices (1 à 100) et son corrigé, en LaTeX\n"
         "  --seed S          avec --worksheet : la graine de la feuille, un entier de 0\n"
         "                    à 18446744073709551615 (par défaut, une nouvelle feuille\n"
         "                    à chaque fois ; sa graine est écrite en tête du document)\n"
         "  --kinds LISTE     avec --worksheet : les sortes d'exercices, séparées par des\n"
         "                    virgules, parmi sans-discriminant, equation,\n"
         "                    forme-canonique, factorisation, signe, inequation, etude\n"
         "                    (par défaut toutes)\n"
         "  --statements      avec --worksheet : les énoncés seuls, la feuille à distribuer\n"
         "  --key             avec --worksheet : le corrigé seul\n"
         "  --help            affiche cette aide\n"
         "  --                fin des options\n";
}

}  // namespace solveur::cli
