/*
 * Supplies the French wording of the lessons as one constant table of texts, along with a helper
 * that strips the spaces round a separator. The texts range from headings and single words to
 * whole sentences with names in braces where values go, and some are fragments meant to stand
 * inside longer sentences. Nothing here fills the braces or joins the pieces: the table is only
 * data, built once and handed out by reference, and no call changes it.
 */
#include "study/lesson/language.h"

#include <cstddef>

namespace solveur::study::outline {

// Removes the spaces at both ends and leaves those inside. The result is a view into the caller's
// text, not a copy, so it lives no longer than that text and need not end with a null character.
std::string_view Unspaced(std::string_view separator) {
  // Only the plain space is looked for: a tab or a no-break space counts as part of the separator
  // and stays.
  const std::size_t from = separator.find_first_not_of(' ');
  // An empty separator or one of spaces alone ends here with an empty view. Without this test
  // substr would be given npos as its start and would throw.
  if (from == std::string_view::npos) return {};
  // The second argument is a length, not an end position. For " ; " the first and last other
  // characters are both at 1, so the length is 1 and ";" remains; for " et " they are at 1 and 2,
  // which gives "et".
  return separator.substr(from, separator.find_last_not_of(' ') + 1 - from);
}

// The texts depend on each other's grammar, so changing one means reading those it fits into.
// "haut" and "bas" follow "vers le", and both extremum words follow "un", so they must stay
// masculine. `windowShows`, `exactGives` and `stopsOnError` start with a verb and have no full
// stop, to stand inside a sentence such as "La fenêtre {shows}.". `windowTie` begins with a space
// because {ties} comes right after the full stop in `windowDiffers`; without it the two sentences
// would touch.
const Language& French() {
  // The table is a compile-time constant with static storage: it needs no initialisation at run
  // time, and its texts last as long as the program. Designated initialisers must follow the order
  // in which Language declares its fields. A field left out here still compiles if it can be
  // default-initialised, so a text added to Language has to be added here too. Literals set one
  // after another are joined with nothing between them, which is why a broken sentence keeps a
  // space at the end of each piece. The interval brackets follow French usage, an open end turning
  // its bracket outwards: ]1 ; 2[.
  static constexpr Language kFrench = {
      .intervals = {.openFrom = "]",
                    .closedFrom = "[",
                    .openTo = "[",
                    .closedTo = "]",
                    .separator = " ; ",
                    .unionSign = "∪"},

      .discriminantHeading = "Discriminant",
      .solutionsHeading = "Solutions",
      .solutionHeading = "Solution",
      .complexHeading = "Solutions complexes",
      .sumAndProductHeading = "Somme et produit des racines",
      .canonicalHeading = "Forme canonique",
      .vertexHeading = "Sommet et axe de symétrie",
      .factoredHeading = "Forme factorisée",
      .signTableHeading = "Tableau de signes",
      .inequalitiesHeading = "Inéquations",
      .variationTableHeading = "Tableau de variations",

      .positive = "positif",
      .negative = "négatif",
      .upward = "haut",
      .downward = "bas",
      .minimum = "minimum",
      .maximum = "maximum",

      .listSeparator = ", ",
      .lastListSeparator = " et ",

      .studyOfTrinomial = "Étude du trinôme {trinomial} et de l'équation {equation}",
      .studyOfEquation = "Étude de l'équation {equation}",
      .coefficients = "{a} ; {b} ; {c}",
      .roundingNote = "Les valeurs précédées de {approx} sont arrondies au millième.",
      .roundingNoteSmall =
          "Les valeurs précédées de {approx} sont arrondies au millième, ou à trois chiffres "
          "significatifs quand elles sont plus petites.",

      .twoRealRoots = "{condition} : l'équation a deux solutions réelles distinctes.",
      .doubleRoot = "{condition} : l'équation a une seule solution, la racine double.",
      .noRealRoot =
          "{condition} : l'équation n'a pas de solution réelle, et {f} est du signe de "
          "$a$, {sign}, pour tout réel $x$.",
      .complexRoots =
          "Remarque : dans {complexes}, l'équation a deux solutions complexes conjuguées.",
      .vertex =
          "Le sommet de la parabole est {vertex} ; son axe de symétrie est la droite "
          "d'équation {axis}.",
      .extremum =
          "{condition} : la parabole est tournée vers le {direction} ; $f$ admet un "
          "{extremum} égal à {value}, atteint en {at}.",
      .notFactorable = "{condition} : {f} ne se factorise pas dans {reals}.",
      .signOutsideRoots =
          "{f} est du signe de $a$ ({sign}) à l'extérieur des racines et du "
          "signe contraire entre elles.",
      .signDoubleRoot = "{inequality} pour tout réel $x$, nul seulement en {root}.",
      .signNoRoot = "{inequality} pour tout réel $x$.",
      .inequalitySolutions = "{inequality} {iff} {solutions}",
      .inequalityCondition = "{inequality} {iff} {condition} : {set}",
      .inequalityNoSolution = "l'inéquation {inequality} n'a pas de solution : {set}",
      .inequalityEveryReal = "{inequality} est vraie pour tout réel $x$ : {set}",

      .firstDegree =
          "{a} : l'équation n'est pas du second degré ; c'est l'équation du premier "
          "degré {equation}.",
      .firstDegreeSigns = "{below} pour {left} et {above} pour {right}.",
      .everyReal =
          "{a} et {b} : l'équation n'est pas du second degré ; elle se réduit à "
          "{reduced} et tout nombre réel est solution.",
      .noSolution =
          "{a} et {b} : l'équation n'est pas du second degré ; elle se réduit à "
          "{reduced}, qui est fausse : elle n'a aucune solution.",

      .tooLongOne =
          "La valeur de {names} est trop longue pour une étude exacte (plus de {digits} "
          "chiffres, en comptant les chiffres significatifs et les zéros de la "
          "puissance de 10) : l'étude se limite à ce qui suit.",
      .tooLongMany =
          "Les valeurs de {names} sont trop longues pour une étude exacte (plus de "
          "{digits} chiffres, en comptant les chiffres significatifs et les zéros de "
          "la puissance de 10) : l'étude se limite à ce qui suit.",
      .tooLongCoefficient = "{name} : trop longue",
      .tooLongSecondDegree =
          "{condition} : l'équation est du second degré ; la parabole est "
          "tournée vers le {direction} et $f$ admet un {extremum}.",
      .tooLongAxis = "L'axe de symétrie de la parabole est la droite d'équation {axis}.",
      .tooLongFirstDegree =
          "{a} : l'équation n'est pas du second degré ; c'est une équation du "
          "premier degré, qui a une seule solution, {root}.",
      .tooLongNoSolution =
          "{a} et {b} : l'équation n'est pas du second degré ; {c}, elle n'a aucune solution.",
      .tooLongWindow = "La fenêtre {shows}.",

      .windowDiffers =
          "Attention : la fenêtre, qui calcule en virgule flottante, {window}, alors "
          "que le calcul exact, arrondi comme elle, {exact}.{ties}",
      .windowShows = "affiche « {fields} »",
      .exactGives = "donne « {fields} »",
      .stopsOnError = "s'arrête sur l'erreur « {error} »",
      .showsThenStops = "{shows} puis {stops}",
      .windowTie =
          " {name} vaut exactement {value}, à mi-chemin entre {below} et {above} : le "
          "moindre écart du calcul en virgule flottante change son dernier chiffre.",
      .discriminantField = "Δ = {value}",
      .windowFieldSeparator = " ; ",
      .firstRootField = "Racine 1",
      .secondRootField = "Racine 2",
      .doubleRootField = "X0",
      .realPartField = "La partie réelle",
      .imaginaryPartField = "La partie imaginaire",

      .sentenceSeparator = " ",
      .lowest = "bas",
      .highest = "haut",
      .parabolaShape =
          "La parabole est tournée vers le {direction} ; son sommet est {vertex}, son "
          "point le plus {extreme}, et son axe de symétrie est la droite d'équation "
          "{axis}.",
      .crossesXAxisTwice = "Elle coupe l'axe des abscisses en deux points, {first} et {second}.",
      .touchesXAxis = "Elle touche l'axe des abscisses en un seul point, son sommet, {root}.",
      .missesXAxis = "Elle ne coupe pas l'axe des abscisses.",
      .lineCrossesXAxis = "La droite coupe l'axe des abscisses en {root}.",
      .lineParallelToXAxis = "La droite est parallèle à l'axe des abscisses et ne le coupe pas.",
      .lineIsXAxis = "La droite est l'axe des abscisses : chaque réel est solution.",
      .crossesYAxis = "Elle coupe l'axe des ordonnées en {point}.",
      .yAxisLeftOut = "L'axe des ordonnées est plus à gauche, hors de la figure.",
      .yAxisRightOut = "L'axe des ordonnées est plus à droite, hors de la figure.",
      .yAxisLeftWords = "axe des ordonnées à gauche",
      .yAxisRightWords = "axe des ordonnées à droite",
      .graduationsOfBoth = "Graduations : x de {x}, y de {y}.",
      .graduationsOfX = "Graduations : x de {x}.",
      .graduationsOfY = "Graduations : y de {y}.",
      .graduationRange = "{first} à {last}",
      .parabolaTitle = "Parabole d'équation {equation}",
      .lineTitle = "Droite d'équation {equation}",

      .textHeading = "{heading} :",
      .tableInterval = "de {from} à {to}",
      .increasing = "croissante",
      .decreasing = "décroissante",

      .babelLanguage = "french",
      .noStudyHeading = "Ligne {number} : pas d'étude",
      .exerciseUnread =
          "L'exercice de cette ligne ne se lit pas ; solveur-cli a écrit pourquoi "
          "sur sa sortie d'erreur.",
      .coefficientsUnstudied =
          "Les coefficients de cette ligne ne donnent pas d'étude ; "
          "solveur-cli a écrit pourquoi sur sa sortie d'erreur.",
      .worksheetTitle = "Second degré : exercices",
      .correctionsTitle = "Corrigé",
      .exerciseHeading = "Exercice {number} :",
      .correctionHeading = "Exercice {number}",
      .firstDegreeExercise =
          "Résoudre dans {reals} l'équation {equation}, puis dresser le "
          "tableau de signes de {expression}.",
      .secondDegreeExercise =
          "On considère le trinôme {trinomial}. Résoudre dans {reals} "
          "l'équation {equation}, puis dresser le tableau de signes et le "
          "tableau de variations de $f$.",
      .withoutDiscriminantExercise =
          "Résoudre dans {reals}, sans calculer de discriminant, l'équation {equation}.",
      .canonicalFormExercise =
          "Écrire {trinomial} sous forme canonique, puis en déduire l'extremum de {f} "
          "et la valeur de {x} en laquelle il est atteint.",
      .factorisationExercise = "Factoriser {trinomial}.",
      .signExercise = "Étudier le signe de {trinomial} selon les valeurs du réel {x}.",
      .studentName = "Nom :",
      .studentClass = "Classe :",
      .sheetDate = "Date :",
      .sheetNumber = "Feuille {number}",

      .solveEquation = "Résoudre dans {reals} l'équation {statement}.",
      .solveInequation = "Résoudre dans {reals} l'inéquation {statement}.",
      .reducedFormHeading = "Forme réduite",
      .solvingHeading = "Résolution",
      .conclusionHeading = "Conclusion",
      .expandAndMove =
          "On développe chaque membre, on passe tous les termes dans le membre de gauche et "
          "on réduit :",
      .expand = "On développe et on réduit :",
      .multiplyBy = "On multiplie les deux membres par {factor}.",
      .multiplyByNegative =
          "On multiplie les deux membres par {factor}, qui est négatif : le sens de "
          "l'inégalité change.",
      .alternativeSeparator = " ou ",
      .zeroProductRule = "Un produit est nul si et seulement si l'un de ses facteurs est nul :",
      .factorSigns =
          "On étudie le signe de chaque facteur ; le produit a le signe donné par la règle "
          "des signes :",
      .commonFactor = "Le terme constant est nul : on met {factor} en facteur.",
      .productTyped = "Le membre de gauche est un produit de facteurs du premier degré.",
      .noFirstDegreeTerm = "Il n'y a pas de terme en $x$ : on isole {square}.",
      .squareTyped = "Le membre de gauche est un carré et le membre de droite un nombre.",
      .squareTimesTyped =
          "Le membre de gauche est un nombre fois un carré, et le membre de droite un nombre.",
      .squareRootRule = "Pour {condition}, {rule}.",
      .squareNoSolution = "Un carré est toujours positif ou nul : l'équation n'a pas de solution.",
      .squareAlwaysTrue =
          "Un carré est toujours positif ou nul : l'inégalité est vraie pour tout réel $x$.",
      .squareNeverTrue = "Un carré est toujours positif ou nul : l'inéquation n'a pas de solution.",
      .squareZeroAt = "Un carré est toujours positif ou nul, et il n'est nul que pour {root}.",
      .squareZeroWhen =
          "Un carré est toujours positif ou nul, et il n'est nul que pour {base}, "
          "c'est-à-dire {root}.",
      .differenceOfSquares =
          "Le membre de gauche est une différence de deux carrés : on le factorise avec "
          "{identity}.",
      .obviousRoot =
          "{root} est racine évidente car {condition} ; le produit des racines vaut {product}, "
          "donc l'autre racine est {other}.",
      .obviousDoubleRoot =
          "{root} est racine évidente car {condition} ; le produit des racines vaut {product}, "
          "donc l'autre racine est aussi {other} : c'est une racine double.",
      .factorisedForm = "D'où la forme factorisée :",
      .byDiscriminant =
          "Aucune méthode directe ne s'applique : on calcule le discriminant du trinôme, dans "
          "l'étude qui suit.",
      .firstDegreeEquation = "C'est une équation du premier degré :",
      .firstDegreeInequation = "C'est une inéquation du premier degré :",
      .divideByNegative =
          "On divise les deux membres par {divisor}, qui est négatif : le sens de l'inégalité "
          "change.",
      .equalityTrue = "L'égalité {relation} est vraie pour tout réel $x$ : {set}.",
      .equalityFalse =
          "L'égalité {relation} est fausse pour tout réel $x$ : l'équation n'a pas de "
          "solution, {set}.",
      .inequalityTrue = "L'inégalité {relation} est vraie pour tout réel $x$ : {set}.",
      .inequalityFalse =
          "L'inégalité {relation} est fausse pour tout réel $x$ : l'inéquation n'a pas de "
          "solution, {set}.",
      .equationSet = "L'ensemble des solutions de l'équation {statement} est {set}.",
      .inequationSet = "L'ensemble des solutions de l'inéquation {statement} est {set}.",
      .exerciseTooLong =
          "Les coefficients de la forme réduite sont trop longs pour une résolution exacte.",
  };
  // Each call gives the same object, so the reference may be kept for the whole run and two
  // threads may read it at once. The upward and downward words recur in `highest` and `lowest` but
  // with another role: a parabola turned towards the "haut" has its vertex as its point "le plus
  // bas", so the two pairs can't be merged by direction.
  return kFrench;
}

}  // namespace solveur::study::outline
