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

struct Language {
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
  std::string_view studyOfTrinomial;  // {trinomial}, {equation}
  std::string_view studyOfEquation;   // {equation}
  std::string_view coefficients;      // {a}, {b}, {c}
  std::string_view roundingNote;      // {approx}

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
  // {solutions}.
  std::string_view inequalitySolutions;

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
};

// The lesson as a French lycée writes it.
const Language& French();

}  // namespace solveur::study::outline
