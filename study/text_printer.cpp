/*
 * Turns a finished Study into French lesson text, one string per line, and computes no root
 * itself: it formats exact values that the study already holds. StudyLines picks one of three
 * paths: TooLongStudy when there are no exact coefficients, Quadratic when the second-degree part
 * is filled, Linear otherwise. These append to the caller's vector, so the order of the push_back
 * calls is the order of the printed text. WindowDiffers supplies the closing warning and can also
 * be called by itself.
 */
#include "study/text_printer.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "solver/failure.h"
#include "solver/utf8.h"
#include "study/decimal.h"
#include "study/exact_coefficient.h"
#include "study/exact_text.h"
#include "study/window_check.h"

namespace solveur::study {
namespace {

// The window's decimals, with the text's minus sign.
std::string Approx(const Real& x, std::string_view mark) {
  std::string text = Decimal(x, mark);
  if (!text.empty() && text[0] == '-') text.replace(0, 1, kMinus);
  return text;
}

// "value" or "value ≈ decimal" when it is not a whole number.
std::string WithDecimal(const Real& x, std::string_view mark) {
  std::string text = RealText(x);
  if (!IsWhole(x)) text += " ≈ " + Approx(x, mark);
  return text;
}

// p ± i·q√r as a lesson writes it: "−1/2 − i√3/2", "2i", "3i/2", with its
// decimals.
std::string ComplexText(const Complex& z, std::string_view mark) {
  const Real& im = z.im;
  // The sign is taken off here and kept in negative, because it is written before the imaginary
  // part or between the two parts.
  const Rational q = abs(im.IsRational() ? im.rational : im.sqrtFactor);
  const bool negative = (im.IsRational() ? im.rational : im.sqrtFactor) < 0;
  const Integer& n = boost::multiprecision::numerator(q);
  const Integer& d = boost::multiprecision::denominator(q);
  // For −1/2 − i√3/2, q = 1/2 and r = 3: the numerator 1 is dropped to give i, then √3 and /2 are
  // added, so the denominator comes last.
  std::string imaginary = n == 1 ? "i" : n.str() + "i";
  if (!im.IsRational()) imaginary += "√" + im.sqrtOf.str();
  if (d != 1) imaginary += "/" + d.str();
  const Real magnitude = im.IsRational() ? Real(q) : Real(0, q, im.sqrtOf);
  // Reading the rational part alone is enough because StudyQuadratic builds the real part from
  // vertexX, which is rational; a real part with a radical would need another test.
  const bool pure = z.re.rational == 0;
  const std::string sign = negative ? std::string(kMinus) : std::string();
  std::string text =
      pure ? sign + imaginary : RealText(z.re) + (negative ? " − " : " + ") + imaginary;
  // One part that is not whole is enough to print both as decimals: −1 − i√2 gets them, 1 − 2i
  // does not.
  if (!IsWhole(z.re) || !IsWhole(magnitude)) {
    text += " ≈ ";
    text += pure ? sign : Approx(z.re, mark) + (negative ? " − " : " + ");
    text += Approx(magnitude, mark) + "i";
  }
  return text;
}

// Relies on Term giving an empty string for a zero coefficient: text.empty() then tells the next
// call that it opens the expression. With (0, 2, −3) the x² term leaves nothing, so 2x comes
// first; with three zeros the result is 0.
std::string Polynomial(const Rational& a, const Rational& b, const Rational& c) {
  std::string text = Term(a, "x²", true);
  text += Term(b, "x", text.empty());
  text += Term(c, "", text.empty());
  return text.empty() ? "0" : text;
}

// a(…) with the factor 1 left out, −1 as a minus sign, a fraction in brackets.
std::string Leading(const Rational& a) {
  if (a == 1) return "";
  if (a == -1) return std::string(kMinus);
  const std::string text = RationalText(a);
  return boost::multiprecision::denominator(a) == 1 ? text : "(" + text + ")";
}

// Rows of cells as aligned columns.
std::vector<std::string> Table(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Rows may differ in length: a column gets its entry when the first row long enough reaches
      // it.
      if (widths.size() <= i) widths.push_back(0);
      // Widths count code points, not bytes: ∞ takes three bytes in UTF-8, and size() would
      // misalign the columns.
      widths[i] = std::max(widths[i], CodePoints(row[i]));
    }
  std::vector<std::string> lines;
  for (const auto& row : rows) {
    std::string line = "  ";
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Centred in its column, the first (the row's name) on the left.
      const std::size_t space = widths[i] - CodePoints(row[i]);
      // An odd space leaves its extra blank on the right: with 3 to share, 1 goes before the text
      // and 2 after it.
      const std::size_t left = i == 0 ? 0 : space / 2;
      line.append(left, ' ').append(row[i]).append(space - left, ' ');
      line += i == 0 ? " │ " : "  ";
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string SignText(Sign sign) {
  return sign == Sign::kPositive ? "+" : sign == Sign::kNegative ? std::string(kMinus) : "0";
}

// signs must hold at least one interval, since front() is read at once. Each interval adds two
// cells to both rows: its sign under an empty x cell, then its upper bound, with 0 under a finite
// one. For x² − 1 the x row reads −∞, blank, −1, blank, 1, blank, +∞ and the other row blank, +,
// 0, −, 0, +, blank.
std::vector<std::string> SignTable(const std::vector<SignInterval>& signs, std::string_view name) {
  std::vector<std::string> x = {"x", BoundText(signs.front().from)};
  std::vector<std::string> f = {std::string(name), ""};
  for (const SignInterval& interval : signs) {
    x.push_back("");
    f.push_back(SignText(interval.sign));
    x.push_back(BoundText(interval.to));
    f.push_back(interval.to.kind == Bound::Kind::kFinite ? "0" : "");
  }
  return Table({x, f});
}

// The window's fields as one quotation: "Δ = 0 ; Il existe … ; -0,1 ; -0,1".
std::string Fields(const std::array<std::string, 4>& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // An empty field takes its separator with it, and for field 0 the "Δ = " prefix as well.
    if (fields[i].empty()) continue;
    if (!text.empty()) text += " ; ";
    if (i == 0) text += "Δ = ";
    text += fields[i];
  }
  return text;
}

// Needs study.quadratic and study.coefficients to be set, as both are dereferenced without a test;
// StudyLines checks them first.
void Quadratic(const Study& study, std::vector<std::string>& lines) {
  const QuadraticStudy& q = *study.quadratic;
  const std::string_view mark = study.mark;
  const Rational& a = (*study.coefficients)[0];
  lines.push_back("Discriminant : Δ = b² − 4ac = " + WithDecimal(q.delta, mark));
  // With Δ = 0 there is no radical to reduce, and StudyQuadratic does not fill rootOfDelta.
  if (q.delta != 0) {
    // √88 = 2√22, √49 = 7, √(1/4) = 1/2, or √5 alone.
    const Rational magnitude = abs(q.delta);
    const bool whole = boost::multiprecision::denominator(magnitude) == 1;
    // The brackets keep a whole fraction under the radical: √(1/4), not √1/4.
    const std::string radical =
        whole ? "√" + RationalText(magnitude) : "√(" + RationalText(magnitude) + ")";
    std::string line = std::string(q.delta > 0 ? "√Δ" : "√(−Δ)") + " = " + radical;
    const std::string reduced = RealText(q.rootOfDelta);
    // Comparing the two texts shows whether the reduction changed anything. Δ = 88 gives √88 =
    // 2√22 and then a decimal; Δ = 49 gives √49 = 7 and stops there, since 7 is whole.
    if (reduced != radical) line += " = " + reduced;
    if (!IsWhole(q.rootOfDelta)) line += " ≈ " + Approx(q.rootOfDelta, mark);
    lines.push_back(line);
  }
  switch (q.rootsKind) {
    case RootsKind::kTwoReal:
      lines.push_back("Δ > 0 : l'équation a deux solutions réelles, x = (−b ± √Δ)/(2a) :");
      lines.push_back("x₁ = " + WithDecimal(q.realRoots[0], mark));
      lines.push_back("x₂ = " + WithDecimal(q.realRoots[1], mark));
      break;
    case RootsKind::kDouble:
      lines.push_back("Δ = 0 : l'équation a une seule solution, la racine double x₀ = −b/(2a) :");
      lines.push_back("x₀ = " + WithDecimal(q.realRoots[0], mark));
      break;
    case RootsKind::kComplexPair:
      lines.push_back(
          "Δ < 0 : l'équation n'a pas de solution réelle ; elle a deux solutions "
          "complexes conjuguées, z = (−b ± i√(−Δ))/(2a) :");
      lines.push_back("z₁ = " + ComplexText(q.complexRoots[0], mark));
      lines.push_back("z₂ = " + ComplexText(q.complexRoots[1], mark));
      break;
  }
  // S and P are printed for complex roots too: they come from the coefficients, not from the
  // roots, and are rational in every case.
  lines.push_back("Somme des racines : S = −b/a = " + WithDecimal(q.sum, mark) +
                  " ; produit : P = c/a = " + WithDecimal(q.product, mark));

  // a(x − α)² + β.
  const Real alpha(q.vertexX);
  // At α = 0 the square is written x², as brackets would hold a lone x. For 2x² − 4x + 5, α = 1
  // and β = 3, which gives 2(x − 1)² + 3.
  std::string canonical = Leading(a) + (q.vertexX == 0 ? "x²" : "(" + XMinus(alpha) + ")²");
  canonical += Term(q.vertexY, "", false);
  lines.push_back("Forme canonique : f(x) = " + canonical);
  switch (q.rootsKind) {
    case RootsKind::kTwoReal: {
      std::string factored = Leading(a);
      // A zero root gives the bare factor x: 2x² − 6x has the roots 0 and 3 and becomes 2x(x − 3).
      for (const Real& root : q.realRoots)
        factored += root == Real(0) ? std::string("x") : "(" + XMinus(root) + ")";
      if (q.realRoots[0] == Real(0) && a == 1) factored = "x(" + XMinus(q.realRoots[1]) + ")";
      lines.push_back("Forme factorisée : f(x) = " + factored);
      break;
    }
    // β = −Δ/(4a) is 0 here, so the canonical form is already the product: x² − 2x + 1 gives (x −
    // 1)² on both lines.
    case RootsKind::kDouble:
      lines.push_back("Forme factorisée : f(x) = " + canonical);
      break;
    case RootsKind::kComplexPair:
      lines.push_back("Forme factorisée : aucune dans ℝ, car Δ < 0.");
      break;
  }
  lines.push_back("Sommet de la parabole : S(" + RationalText(q.vertexX) + " ; " +
                  RationalText(q.vertexY) + ") ; axe de symétrie : x = " + RationalText(q.vertexX));
  lines.push_back(
      std::string(q.minimum ? "a > 0 : f admet un minimum, " : "a < 0 : f admet un maximum, ") +
      WithDecimal(q.vertexY, mark) + ", atteint en x = " + WithDecimal(q.vertexX, mark) + ".");

  lines.push_back("Tableau de signes :");
  // The table is a temporary that lives until the loop ends, so its strings can be moved out
  // rather than copied.
  for (std::string& line : SignTable(q.signs, "f(x)")) lines.push_back(std::move(line));
  lines.push_back("Tableau de variations :");
  const std::string down = "↘", up = "↗";
  // Both rows have six cells: α stands over β, and the arrows fill the cells under the blanks left
  // between the x values.
  for (std::string& line : Table(
           {{"x", std::string(kMinus) + "∞", "", RationalText(q.vertexX), "", "+∞"},
            {"f", "", q.minimum ? down : up, RationalText(q.vertexY), q.minimum ? up : down, ""}}))
    lines.push_back(std::move(line));
}

// Handles degrees 1 and 0; reads study.linear and study.coefficients without a test, so both must
// be set.
void Linear(const Study& study, std::vector<std::string>& lines) {
  const auto& [a, b, c] = *study.coefficients;
  const LinearStudy& l = *study.linear;
  switch (l.solutions) {
    case LinearStudy::Solutions::kOne:
      lines.push_back(
          "a = 0 : l'équation n'est pas du second degré ; c'est l'équation du premier "
          "degré " +
          Polynomial(0, b, c) + " = 0.");
      lines.push_back("Solution : x = −c/b = " + WithDecimal(l.root, study.mark));
      lines.push_back("Tableau de signes :");
      // The row is named by the expression itself, such as 2x − 3, because the text for this
      // degree introduces no f.
      for (std::string& line : SignTable(l.signs, Polynomial(0, b, c)))
        lines.push_back(std::move(line));
      break;
    case LinearStudy::Solutions::kAll:
      lines.push_back(
          "a = 0 et b = 0 : l'équation n'est pas du second degré ; elle se réduit à "
          "0 = 0 et tout nombre réel est solution.");
      break;
    case LinearStudy::Solutions::kNone:
      // The equation is reduced to its constant: c = 5 prints the false statement 5 = 0.
      lines.push_back("a = 0 et b = 0 : l'équation n'est pas du second degré ; elle se réduit à " +
                      RationalText(c) + " = 0, qui est fausse : elle n'a aucune solution.");
      break;
  }
}

// Works from what is known without the full set of exact coefficients: the names of the long
// values, the values that could be read, the degree and the sign of a.
void TooLongStudy(const Study& study, std::vector<std::string>& lines) {
  std::string names;
  for (std::size_t i = 0; i < study.tooLong.values.size(); ++i) {
    // The last name is joined with "et", those before it with commas: three names give "a, b et
    // c", two give "a et b".
    if (i > 0) names += i + 1 == study.tooLong.values.size() ? " et " : ", ";
    names += study.tooLong.values[i];
  }
  const bool one = study.tooLong.values.size() == 1;
  lines.push_back(std::string(one ? "La valeur de " : "Les valeurs de ") + names +
                  (one ? " est trop longue" : " sont trop longues") +
                  " pour une étude exacte (plus de " + std::to_string(kMaxCoefficientDigits) +
                  " chiffres) : l'étude se limite à ce qui suit.");
  std::string known;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!known.empty()) known += " ; ";
    known +=
        std::string(1, "abc"[i]) + " = " +
        (study.tooLong.known[i] ? WithDecimal(*study.tooLong.known[i], study.mark) : "(trop long)");
  }
  lines.push_back(known);
  if (study.degree == 2) {
    lines.push_back("a ≠ 0 : l'équation est du second degré ; la parabole est tournée vers le " +
                    std::string(study.aPositive ? "haut (a > 0) et f admet un minimum."
                                                : "bas (a < 0) et f admet un maximum."));
    // This test covers the sum as well, which is dereferenced just below: whoever sets axis must
    // also set sum. Neither depends on c, so a long c does not prevent them.
    if (study.tooLong.axis) {
      lines.push_back("Somme des racines : S = −b/a = " +
                      WithDecimal(*study.tooLong.sum, study.mark));
      lines.push_back(
          "Axe de symétrie : x = −b/(2a) = " + WithDecimal(*study.tooLong.axis, study.mark) +
          ", abscisse du sommet de la parabole.");
    }
  } else if (study.degree == 1) {
    lines.push_back(
        "a = 0 : l'équation n'est pas du second degré ; c'est une équation du premier "
        "degré, qui a une seule solution, x = −c/b.");
  } else {
    lines.push_back(
        "a = 0 et b = 0 : l'équation n'est pas du second degré ; c ≠ 0, elle n'a "
        "aucune solution.");
  }
  // The window's answer is quoted without a verdict, because StudyLines returns right after this
  // function, before WindowDiffers is asked.
  lines.push_back("La fenêtre affiche « " + Fields(study.window.fields) + " ».");
}

}  // namespace

std::string WindowDiffers(const Study& study) {
  // A comparison that was not made counts as agreement; the warning needs a definite false.
  if (study.windowAgrees.value_or(true)) return "";
  const std::string exact = "« " + Fields(ExactFields(study)) + " »";
  // When the window stopped on an error, its message is quoted in place of its fields.
  if (study.window.error != ErrorKind::kNone)
    return "Attention : la fenêtre, qui calcule en virgule flottante, s'arrête sur l'erreur « " +
           ErrorBoxText(study.window.message) +
           " », alors que le calcul exact, arrondi comme elle, donne " + exact + ".";
  return "Attention : la fenêtre, qui calcule en virgule flottante, affiche « " +
         Fields(study.window.fields) + " », alors que le calcul exact, arrondi comme elle, donne " +
         exact + ".";
}

std::vector<std::string> StudyLines(const Study& study) {
  std::vector<std::string> lines;
  // Must come before the coefficients are dereferenced below.
  if (!study.coefficients) {
    lines.push_back("Étude de l'équation a·x² + b·x + c = 0");
    TooLongStudy(study, lines);
    return lines;
  }
  const auto& [a, b, c] = *study.coefficients;
  lines.push_back(study.degree == 2 ? "Étude du trinôme f(x) = " + Polynomial(a, b, c) +
                                          " et de l'équation f(x) = 0"
                                    : "Étude de l'équation " + Polynomial(a, b, c) + " = 0");
  lines.push_back("a = " + WithDecimal(a, study.mark) + " ; b = " + WithDecimal(b, study.mark) +
                  " ; c = " + WithDecimal(c, study.mark));
  // When quadratic is empty, linear has to be set, for Linear dereferences it.
  if (study.quadratic) {
    Quadratic(study, lines);
  } else {
    Linear(study, lines);
  }
  if (std::string differs = WindowDiffers(study); !differs.empty())
    lines.push_back(std::move(differs));
  return lines;
}

}  // namespace solveur::study
