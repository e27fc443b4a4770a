// The words of the lesson in one language: every sentence written whole, its
// formulas as named placeholders that a translator may move ("{condition} :
// l'équation a deux solutions réelles distinctes."), its headings, and the
// words that the notation of the printers writes. Another language is another
// table, not another outline.
//
// In a sentence, "{name}" is replaced by what the section gives for it (a
// formula, words, or a list of formulas), and a letter between dollars, "$f$",
// is that letter as a symbol of the lesson.
#pragma once

#include <string_view>

namespace solveur::study::outline {

// How the language writes intervals and sets of numbers: ]a ; b[, [a ; b],
// {x₁ ; x₂}, A ∪ B. Each printer sets them in its own format.
struct IntervalNotation {
  std::string_view openFrom, closedFrom;  // before the lower end: "]", "["
  std::string_view openTo, closedTo;      // after the upper end: "[", "]"
  // Between the ends, and between a set's elements, with the blanks a line
  // of text puts around it: " ; ".
  std::string_view separator;
  std::string_view unionSign;  // between the intervals of a union
};

// The separator without the blanks that a line of text puts around it, for
// a format that spaces it itself: ";" of " ; ".
std::string_view Unspaced(std::string_view separator);

struct Language {
  IntervalNotation intervals;

  // ---- Headings ----
  std::string_view discriminantHeading, solutionsHeading, solutionHeading, complexHeading,
      sumAndProductHeading, canonicalHeading, vertexHeading, factoredHeading, signTableHeading,
      inequalitiesHeading, variationTableHeading;

  // ---- Words that vary with the sign of a ----
  std::string_view positive, negative;  // the sign of a: "{sign}"
  std::string_view upward, downward;    // where the parabola opens: "{direction}"
  std::string_view minimum, maximum;    // its extremum: "{extremum}"

  // ---- Lists of formulas ----
  std::string_view listSeparator, lastListSeparator;  // a, b et c

  // ---- The statement ----
  std::string_view studyOfTrinomial;   // {trinomial}, {equation}
  std::string_view studyOfEquation;    // {equation}
  std::string_view coefficients;       // {a}, {b}, {c}
  std::string_view roundingNote;       // {approx}
  std::string_view roundingNoteSmall;  // {approx}: some too small for the thousandth

  // ---- The second degree ----
  std::string_view twoRealRoots;      // {condition}
  std::string_view doubleRoot;        // {condition}
  std::string_view noRealRoot;        // {condition}, {f}, {sign}
  std::string_view complexRoots;      // {complexes}
  std::string_view vertex;            // {vertex}, {axis}
  std::string_view extremum;          // {condition}, {direction}, {extremum}, {value}, {at}
  std::string_view notFactorable;     // {condition}, {f}, {reals}
  std::string_view signOutsideRoots;  // {f}, {sign}
  std::string_view signDoubleRoot;    // {inequality}, {root}
  std::string_view signNoRoot;        // {inequality}
  // One inequality and its solutions: {inequality}, {iff} (the sign ⇔),
  // {solutions}; where they are one point or all reals but one, the
  // condition on x then the set, {set}; where there are none or all reals,
  // sentences that end on the set.
  std::string_view inequalitySolutions;
  std::string_view inequalityCondition;   // {inequality}, {iff}, {condition}, {set}
  std::string_view inequalityNoSolution;  // {inequality}, {set}
  std::string_view inequalityEveryReal;   // {inequality}, {set}

  // ---- The first degree, and a = b = 0 ----
  std::string_view firstDegree;       // {a}, {equation}
  std::string_view firstDegreeSigns;  // {below}, {left}, {above}, {right}
  std::string_view everyReal;         // {a}, {b}, {reduced}
  std::string_view noSolution;        // {a}, {b}, {reduced}

  // ---- Coefficients too long for an exact study ----
  std::string_view tooLongOne, tooLongMany;  // {names}, {digits}
  std::string_view tooLongCoefficient;       // {name}
  std::string_view tooLongSecondDegree;      // {condition}, {direction}, {extremum}
  std::string_view tooLongAxis;              // {axis}
  std::string_view tooLongFirstDegree;       // {a}, {root}
  std::string_view tooLongNoSolution;        // {a}, {b}, {c}
  std::string_view tooLongWindow;            // {shows}

  // ---- The window's remark, which quotes the window's own texts ----
  std::string_view windowDiffers;   // {window}, {exact}, {ties}
  std::string_view windowShows;     // {fields}: what the window shows
  std::string_view exactGives;      // {fields}: what exact values give
  std::string_view stopsOnError;    // {error}
  std::string_view showsThenStops;  // {shows}, {stops}
  // A number of the window's halfway between two thousandths, one after the
  // other at the end of windowDiffers: {name}, {value}, {below}, {above}.
  std::string_view windowTie;
  std::string_view discriminantField;     // {value}: the window's first field
  std::string_view windowFieldSeparator;  // between the fields quoted
  std::string_view firstRootField, secondRootField, doubleRootField, realPartField,
      imaginaryPartField;  // the window's numbers, as the remark names them

  // ---- The picture, described for whoever cannot see it ----
  std::string_view sentenceSeparator;  // between the description's sentences
  std::string_view lowest, highest;    // the vertex's place: "{extreme}"
  std::string_view parabolaShape;      // {direction}, {vertex}, {extreme}, {axis}
  std::string_view crossesXAxisTwice;  // {first}, {second}
  std::string_view touchesXAxis;       // {root}
  std::string_view missesXAxis;
  std::string_view lineCrossesXAxis;  // {root}
  std::string_view lineParallelToXAxis;
  std::string_view lineIsXAxis;
  std::string_view crossesYAxis;  // {point}
  // The y-axis out of the window, left or right of it: said, and written on
  // the picture.
  std::string_view yAxisLeftOut, yAxisRightOut;
  std::string_view yAxisLeftWords, yAxisRightWords;
  std::string_view graduationsOfBoth;         // {x}, {y}
  std::string_view graduationsOfX;            // {x}
  std::string_view graduationsOfY;            // {y}
  std::string_view graduationRange;           // {first}, {last}
  std::string_view parabolaTitle, lineTitle;  // {equation}

  // ---- Words that the printers write around the lesson's ----
  std::string_view textHeading;  // {heading}: a heading as its line of text
  // What the page's tables say to a screen reader:
  std::string_view tableInterval;  // {from}, {to}: a column between two bounds
  std::string_view increasing, decreasing;

  // ---- The LaTeX documents ----
  std::string_view babelLanguage;          // the language's name for babel
  std::string_view noStudyHeading;         // {number}: a line that gives no study
  std::string_view exerciseUnread;         // the line's exercise cannot be read
  std::string_view coefficientsUnstudied;  // the line's coefficients give no study
  std::string_view worksheetTitle, correctionsTitle;
  std::string_view exerciseHeading;       // {number}: an exercise's statement
  std::string_view correctionHeading;     // {number}: its correction
  std::string_view firstDegreeExercise;   // {reals}, {equation}, {expression}
  std::string_view secondDegreeExercise;  // {trinomial}, {reals}, {equation}
  // A Première sheet's other statements; its equations and inequalities
  // take solveEquation and solveInequation.
  std::string_view withoutDiscriminantExercise;  // {reals}, {equation}
  std::string_view canonicalFormExercise;        // {trinomial}, {f}, {x}
  std::string_view factorisationExercise;        // {trinomial}
  std::string_view signExercise;                 // {trinomial}, {x}
  // The sheet's head: room for the student's name, class and the date, and
  // the sheet's number, which its key bears too.
  std::string_view studentName, studentClass, sheetDate;
  std::string_view sheetNumber;  // {number}

  // ---- An exercise as typed: its statement, reduction and direct method ----
  std::string_view solveEquation, solveInequation;  // {reals}, {statement}
  std::string_view reducedFormHeading, solvingHeading, conclusionHeading;
  std::string_view expandAndMove, expand;
  std::string_view multiplyBy, multiplyByNegative;  // {factor}
  std::string_view alternativeSeparator;            // x = 1 ou x = −2
  std::string_view zeroProductRule, factorSigns;
  std::string_view commonFactor;  // {factor}: x, or 2x for 2x² − 8x
  std::string_view productTyped, noFirstDegreeTerm;
  std::string_view squareTyped, squareTimesTyped;
  std::string_view squareRootRule;  // {condition}, {rule}
  std::string_view squareNoSolution, squareAlwaysTrue, squareNeverTrue;
  std::string_view squareZeroAt;         // {root}
  std::string_view squareZeroWhen;       // {base}, {root}
  std::string_view differenceOfSquares;  // {identity}
  // {root}, {condition} (a + b + c = 0), {product} (c/a), {other}.
  std::string_view obviousRoot, obviousDoubleRoot;
  std::string_view factorisedForm, byDiscriminant;
  std::string_view firstDegreeEquation, firstDegreeInequation;
  std::string_view divideByNegative;  // {divisor}
  // {relation} (0 = 0, 3 > 0), {set}.
  std::string_view equalityTrue, equalityFalse, inequalityTrue, inequalityFalse;
  std::string_view equationSet, inequationSet;  // {statement}, {set}
  std::string_view exerciseTooLong;
};

// The lesson as a French lycée writes it.
const Language& French();

}  // namespace solveur::study::outline
