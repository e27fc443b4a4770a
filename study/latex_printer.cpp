/*
 * Writes a finished study as French LaTeX, either as a whole document or as a fragment to paste
 * into one. StudyLatexBody makes one Writer and takes one of three paths: TooLongStudy when the
 * exact coefficients are absent, otherwise Quadratic or Linear. Each path appends its paragraphs,
 * formulas and tables in reading order, so the order of the calls is the order on the page. A note
 * from WindowDiffers and the graph follow if they are not empty, and Take then hands the text
 * over.
 */
#include "study/latex_printer.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "study/decimal.h"
#include "study/exact_coefficient.h"
#include "study/latex_math.h"
#include "study/text_printer.h"
#include "study/tikz_printer.h"

namespace solveur::study {
namespace {

using boost::multiprecision::denominator;

// The preamble uses this list, while LatexPackagesComment repeats it by hand for fragments; a
// package added here must be added there too.
constexpr std::string_view kPackages =
    "\\usepackage{amsmath,amssymb}\n"
    "\\usepackage{tkz-tab}\n";

// The study's paragraphs and formulas, in the order of the text.
class Writer {
 public:
  explicit Writer(std::string_view mark) : mark_(mark) {}

  // Moves the text out, so it has to be the last call on a Writer.
  std::string Take() { return std::move(out_); }

  // Text given to the Writer goes out as it is, here and in the methods below; it must already be
  // valid LaTeX with its special characters escaped.
  void Heading(const std::string& text) { out_ += "\\subsection*{" + text + "}\n"; }

  // A paragraph of text with inline math.
  void Paragraph(const std::string& text) { out_ += text + "\n\n"; }

  // A formula on a line of its own; a long one as a paragraph, where TeX may
  // break it.
  void Formula(const std::string& math, bool isLong) {
    if (isLong) {
      out_ += "\\begin{flushleft}\n$" + math + "$\n\\end{flushleft}\n";
    } else {
      out_ += "\\[ " + math + " \\]\n";
    }
  }

  // "value" and, when it is not a whole number, its decimal: "= 0,25" when
  // that is exact, "≈ 0,618" when rounded.
  std::string WithDecimal(const Real& x) const {
    std::string text = LatexReal(x);
    // A whole number would only repeat itself as a decimal.
    if (IsWhole(x)) return text;
    // Below 10^15 the decimal has all its digits; beyond, fifteen.
    const Integer thousandths = Thousandths(x);
    // The value is exact if its thousandths give it back: 1/4 has 250, and 250/1000 = 1/4, so "="
    // is used; 1/3 has 333, and 333/1000 differs, so "≈" is used. The bound 10^18 on thousandths
    // is 10^15 on the value. An irrational value is always approximate.
    const bool exact = x.IsRational() && Rational(thousandths, 1000) == x.rational &&
                       abs(thousandths) < boost::multiprecision::pow(Integer(10), 18);
    if (exact) return text + " = " + LatexDecimal(x, mark_);
    // Rounded has to run before the conversion, because it looks for the raw mark, which
    // LatexDecimalText replaces.
    return text + " \\approx " + LatexDecimalText(Rounded(Decimal(x, mark_)), mark_);
  }

  // A value rounded to the thousandth with its three places: "−7,690".
  std::string Rounded(std::string decimal) const {
    // A decimal with an exponent has no fixed three places, and zeros added at its end would
    // change the exponent.
    if (decimal.find('E') != std::string::npos) return decimal;
    const std::size_t at = decimal.find(mark_);
    // Places already written after the mark: "7,69" has 2 and gets one zero, while "8" has none
    // and gets the mark and three zeros. The text must have at most three places, since 3 - places
    // is unsigned and would wrap.
    const std::size_t places = at == std::string::npos ? 0 : decimal.size() - at - mark_.size();
    if (at == std::string::npos) decimal += mark_;
    return decimal.append(3 - places, '0');
  }

  // A sign or variation table, tkz-tab's columns wide enough for its values.
  void Table(const std::string& init, const std::string& rows, bool wide) {
    // lgt is the width of the first column and espcl the distance between neighbouring values;
    // radicals in the heading row need the larger distance.
    out_ += "\\begin{center}\n\\begin{tikzpicture}\n\\tkzTabInit[lgt=2,espcl=";
    out_ += wide ? "3.5" : "2.5";
    out_ += "]" + init + "\n" + rows + "\n\\end{tikzpicture}\n\\end{center}\n";
  }

  // The graph, centred, on a page with what comes before it if it fits.
  void Picture(const std::string& tikz) {
    out_ += "\\begin{center}\n" + tikz + (tikz.ends_with('\n') ? "" : "\n") + "\\end{center}\n";
  }

  std::string_view Mark() const { return mark_; }

 private:
  std::string mark_;
  std::string out_;
};

// A value at its place in a table: the value itself, or its name when it is
// too long for a cell.
std::string Cell(const Bound& bound, std::string_view name) {
  // Infinite bounds are short, so the name replaces only a finite value that is too long. The
  // names match those given to the values in the formulas before the table.
  if (bound.kind == Bound::Kind::kFinite && IsLongValue(bound.value))
    return "$" + std::string(name) + "$";
  return "$" + LatexBound(bound) + "$";
}

// An irrational bound carries a radical, often in a fraction with another term, so it asks for
// wider columns.
bool WideCell(const Bound& bound) {
  return bound.kind == Bound::Kind::kFinite && !bound.value.IsRational();
}

// tkz-tab's sign table of `name` over the study's intervals; the finite ends
// named `names` where too long.
void SignTable(Writer& w, const std::vector<SignInterval>& signs, const std::string& name,
               const std::vector<std::string_view>& names) {
  // Needs at least one interval. After this first bound only the right ends are read, so the
  // intervals must run from left to right, each starting where the one before ends.
  std::string values = Cell(signs.front().from, "");
  std::string line = "\\tkzTabLine{";
  bool wide = false;
  std::size_t finite = 0;
  for (const SignInterval& interval : signs) {
    // Entries alternate between bounds and the gaps between them, with empty ones at both outer
    // ends. Two roots and the signs + - + give "{, +, z, -, z, +, }": seven entries for four
    // bounds.
    line += ", " + std::string(TkzSign(interval.sign)) + ", ";
    const bool isFinite = interval.to.kind == Bound::Kind::kFinite;
    // finite counts the finite ends met so far, so names must be in the same left-to-right order.
    values += ", " + Cell(interval.to, isFinite && finite < names.size() ? names[finite] : "");
    wide = wide || WideCell(interval.to);
    if (isFinite) {
      // A finite end gets a zero in the table, so it must be a root of the function.
      line += "z";
      ++finite;
    }
  }
  line += "}";
  w.Table("{$x$ / 1.4, $" + name + "$ / 1}{" + values + "}", line, wide);
}

// Round brackets as tall as what they hold; plain ones around a long value,
// which TeX may break inside.
std::string Brackets(const std::string& inside, bool isLong) {
  return isLong ? "(" + inside + ")" : "\\left(" + inside + "\\right)";
}

// a(…) with the factor 1 left out, −1 as a minus sign, a fraction in brackets.
std::string Leading(const Rational& a, bool wide) {
  // The factor 1 gives an empty string, which the factored form tests for later. The flag wide
  // changes only the kind of brackets around a fraction.
  if (a == 1) return "";
  if (a == -1) return "-";
  const std::string text = LatexRational(a);
  return denominator(a) == 1 ? text : Brackets(text, wide);
}

std::string ComplexWithDecimal(const Complex& z, std::string_view mark) {
  const Real& im = z.im;
  // Size and sign are kept apart so that the sign can serve as the operator between the two parts.
  // As in LatexComplex, the imaginary part is either rational or a multiple of one radical.
  const Rational q = abs(im.IsRational() ? im.rational : im.sqrtFactor);
  const bool negative = (im.IsRational() ? im.rational : im.sqrtFactor) < 0;
  const Real magnitude = im.IsRational() ? Real(q) : Real(0, q, im.sqrtOf);
  std::string text = LatexComplex(z);
  // When both parts are whole, the exact form is already decimal.
  if (IsWhole(z.re) && IsWhole(magnitude)) return text;
  const bool pure = z.re.IsRational() && z.re.rational == 0;
  text += " \\approx ";
  // Without a real part the sign stands directly before the number, as in "-1,414\,i"; otherwise
  // it is spaced between the two decimals.
  if (pure) {
    text += negative ? "-" : "";
  } else {
    text += LatexDecimal(z.re, mark) + (negative ? " - " : " + ");
  }
  return text + LatexDecimal(magnitude, mark) + "\\,i";
}

std::size_t DigitCount(const Integer& n) { return abs(n).str().size(); }

std::size_t DigitCount(const Real& x) {
  using boost::multiprecision::numerator;
  // Denominators of 1 and zero parts count too, so even a one-digit whole number adds at least
  // five.
  return DigitCount(numerator(x.rational)) + DigitCount(denominator(x.rational)) +
         DigitCount(numerator(x.sqrtFactor)) + DigitCount(denominator(x.sqrtFactor)) +
         DigitCount(x.sqrtOf);
}

// Whether a formula of these values may not fit on a line: one of them is
// long, or all their digits together are many.
bool TooWide(std::initializer_list<Real> values) {
  // The limit holds for all the values together: three values of 14 digits each make 42 and are
  // too wide, though none of them is long alone.
  constexpr std::size_t kWideDigits = 40;
  std::size_t digits = 0;
  for (const Real& x : values) {
    if (IsLongValue(x)) return true;
    digits += DigitCount(x);
  }
  return digits > kWideDigits;
}

void Quadratic(Writer& w, const Study& study) {
  // Both optionals must be set; StudyLatexBody checks them before it calls this.
  const QuadraticStudy& q = *study.quadratic;
  const Rational& a = (*study.coefficients)[0];
  w.Paragraph("Discriminant~:");
  w.Formula("\\Delta = b^2 - 4ac = " + w.WithDecimal(q.delta), IsLongValue(q.delta));
  // A zero discriminant has no root worth a line. For a negative one the line shows √(-Δ), which
  // is why the magnitude is used.
  if (q.delta != 0) {
    const Rational magnitude = abs(q.delta);
    std::string radicand = LatexRational(magnitude);
    const bool isLong = IsLongValue(magnitude);
    std::string radical = isLong ? "\\surd(" + radicand + ")" : "\\sqrt{" + radicand + "}";
    std::string line =
        std::string(q.delta > 0 ? "\\sqrt{\\Delta}" : "\\sqrt{-\\Delta}") + " = " + radical;
    const std::string reduced = LatexReal(q.rootOfDelta);
    // The reduced root is added only if it differs from the plain radical: Δ = 20 gives √20 = 2√5
    // ≈ 4,472, Δ = 5 gives √5 ≈ 2,236 without repeating √5, and Δ = 49 gives √49 = 7 with no
    // decimal.
    if (reduced != radical) line += " = " + reduced;
    if (!IsWhole(q.rootOfDelta)) line += " \\approx " + LatexDecimal(q.rootOfDelta, w.Mark());
    w.Formula(line, isLong || IsLongValue(q.rootOfDelta));
  }
  switch (q.rootsKind) {
    case RootsKind::kTwoReal:
      w.Paragraph(
          "$\\Delta > 0$~: l'équation a deux solutions réelles, "
          "$x = \\dfrac{-b \\pm \\sqrt{\\Delta}}{2a}$~:");
      w.Formula("x_1 = " + w.WithDecimal(q.realRoots[0]), IsLongValue(q.realRoots[0]));
      w.Formula("x_2 = " + w.WithDecimal(q.realRoots[1]), IsLongValue(q.realRoots[1]));
      break;
    case RootsKind::kDouble:
      w.Paragraph(
          "$\\Delta = 0$~: l'équation a une seule solution, la racine double "
          "$x_0 = -\\dfrac{b}{2a}$~:");
      // A double root uses only the first entry of realRoots.
      w.Formula("x_0 = " + w.WithDecimal(q.realRoots[0]), IsLongValue(q.realRoots[0]));
      break;
    case RootsKind::kComplexPair:
      w.Paragraph(
          "$\\Delta < 0$~: l'équation n'a pas de solution réelle~; elle a deux solutions "
          "complexes conjuguées, $z = \\dfrac{-b \\pm i\\sqrt{-\\Delta}}{2a}$~:");
      for (std::size_t i = 0; i < 2; ++i) {
        const Complex& z = q.complexRoots[i];
        // Real and imaginary parts share one line, so their digits are measured together rather
        // than one value at a time.
        w.Formula("z_" + std::to_string(i + 1) + " = " + ComplexWithDecimal(z, w.Mark()),
                  TooWide({z.re, z.im}));
      }
      break;
  }
  // The sum and product hold for complex roots as well, so they stand outside the switch.
  w.Paragraph("Somme des racines~: $S = -\\dfrac{b}{a} = " + w.WithDecimal(q.sum) +
              "$~; produit~: $P = \\dfrac{c}{a} = " + w.WithDecimal(q.product) + "$");

  const Real alpha(q.vertexX);
  // Chosen once for the whole formula, so that the brackets and the layout agree: \left…\right
  // cannot break, and a long formula needs plain brackets in a paragraph that can.
  const bool longForm = TooWide({a, q.vertexX, q.vertexY});
  // a = 2 with the vertex at (3, -1) gives "2", then the bracketed x - 3 squared, then " - 1". A
  // vertex at x = 0 leaves a plain x^2.
  std::string canonical = Leading(a, longForm) +
                          (q.vertexX == 0 ? "x^2" : Brackets(LatexXMinus(alpha), longForm) + "^2");
  // An empty unknown makes this a constant term; a zero ordinate adds nothing.
  canonical += LatexTerm(q.vertexY, "", false);
  w.Paragraph("Forme canonique~:");
  w.Formula("f(x) = " + canonical, longForm);
  switch (q.rootsKind) {
    case RootsKind::kTwoReal: {
      // A wide product may break between its factors.
      const bool wide = TooWide({a, q.realRoots[0], q.realRoots[1]});
      std::string factored = Leading(a, wide);
      for (const Real& root : q.realRoots) {
        // A break is offered only after a real factor, not at the start of the product and not
        // after a lone minus sign.
        if (wide && !factored.empty() && factored != "-") factored += "\\allowbreak{}";
        factored += root == Real(0) ? std::string("x") : Brackets(LatexXMinus(root), wide);
      }
      if (q.realRoots[0] == Real(0) && a == 1)
        factored = "x" + Brackets(LatexXMinus(q.realRoots[1]), wide);
      w.Paragraph("Forme factorisée~:");
      w.Formula("f(x) = " + factored, wide);
      break;
    }
    case RootsKind::kDouble:
      w.Paragraph("Forme factorisée~:");
      // With Δ = 0 the vertex lies on the axis, so the canonical form has no constant term and is
      // already a(x - x_0)^2.
      w.Formula("f(x) = " + canonical, longForm);
      break;
    case RootsKind::kComplexPair:
      w.Paragraph("Forme factorisée~: aucune dans $\\mathbb{R}$, car $\\Delta < 0$.");
      break;
  }
  w.Paragraph("Sommet de la parabole~: $S(" + LatexRational(q.vertexX) + " \\mathbin{;} " +
              LatexRational(q.vertexY) + ")$~; axe de symétrie~: $x = " + LatexRational(q.vertexX) +
              "$");
  w.Paragraph(std::string(study.aPositive ? "$a > 0$~: $f$ admet un minimum, $"
                                          : "$a < 0$~: $f$ admet un maximum, $") +
              w.WithDecimal(q.vertexY) + "$, atteint en $x = " + w.WithDecimal(q.vertexX) + "$.");

  w.Paragraph("Tableau de signes~:");
  // These names must be the ones used for the solutions above, since a root too long for its cell
  // is shown by name alone.
  const bool two = q.rootsKind == RootsKind::kTwoReal;
  SignTable(
      w, q.signs, "f(x)",
      two ? std::vector<std::string_view>{"x_1", "x_2"} : std::vector<std::string_view>{"x_0"});
  w.Paragraph("Tableau de variations~:");
  // In \tkzTabVar "+/" sets a value at the top of the row and "-/" at the bottom. For a > 0 the
  // entries go high, low, high, so the arrows fall to β and rise again; for a < 0 all three are
  // swapped. The entries at the infinite ends have no value.
  const std::string high = study.aPositive ? "+/ " : "-/ ";
  const std::string low = study.aPositive ? "-/ " : "+/ ";
  const Bound alphaAt = Bound::At(q.vertexX), betaAt = Bound::At(q.vertexY);
  // The vertex has rational coordinates, so there is no radical to make room for and the columns
  // stay narrow.
  w.Table("{$x$ / 1.4, $f$ / 2.4}{$-\\infty$, " + Cell(alphaAt, "\\alpha") + ", $+\\infty$}",
          "\\tkzTabVar{" + high + ", " + low + Cell(betaAt, "\\beta") + ", " + high + "}", false);
}

void Linear(Writer& w, const Study& study) {
  const auto& [a, b, c] = *study.coefficients;
  const LinearStudy& l = *study.linear;
  // Passing 0 for the first coefficient leaves out the x² term, so the text starts at bx, or at c
  // if b is zero.
  const std::string polynomial = LatexPolynomial(0, b, c);
  switch (l.solutions) {
    case LinearStudy::Solutions::kOne:
      w.Paragraph(
          "$a = 0$~: l'équation n'est pas du second degré~; c'est l'équation du premier degré $" +
          polynomial + " = 0$.");
      w.Formula("x = -\\dfrac{c}{b} = " + w.WithDecimal(l.root), IsLongValue(l.root));
      w.Paragraph("Tableau de signes~:");
      // The label sits in the narrow first column, so coefficients with many digits are replaced
      // by the general "bx + c".
      SignTable(w, l.signs, TooWide({b, c}) ? "bx + c" : polynomial, {"x_0"});
      break;
    case LinearStudy::Solutions::kAll:
      w.Paragraph(
          "$a = 0$ et $b = 0$~: l'équation n'est pas du second degré~; elle se réduit à "
          "$0 = 0$ et tout nombre réel est solution.");
      break;
    case LinearStudy::Solutions::kNone:
      w.Paragraph("$a = 0$ et $b = 0$~: l'équation n'est pas du second degré~; elle se réduit à $" +
                  LatexRational(c) + " = 0$, qui est fausse~: elle n'a aucune solution.");
      break;
  }
}

void TooLongStudy(Writer& w, const Study& study) {
  std::string names;
  for (std::size_t i = 0; i < study.tooLong.values.size(); ++i) {
    // The last name is joined with " et " and those before it with commas: three names read "a, b
    // et c".
    if (i > 0) names += i + 1 == study.tooLong.values.size() ? " et " : ", ";
    names += "$" + study.tooLong.values[i] + "$";
  }
  const bool one = study.tooLong.values.size() == 1;
  w.Paragraph(std::string(one ? "La valeur de " : "Les valeurs de ") + names +
              (one ? " est trop longue" : " sont trop longues") +
              " pour une étude exacte (plus de " + std::to_string(kMaxCoefficientDigits) +
              " chiffres)~: l'étude se limite à ce qui suit.");
  std::string known;
  // known follows the order a, b, c, so the index also picks the letter; an empty entry is a
  // coefficient too long to write.
  for (std::size_t i = 0; i < 3; ++i) {
    if (!known.empty()) known += "~; ";
    known += "$" + std::string(1, "abc"[i]) + " = " +
             (study.tooLong.known[i] ? w.WithDecimal(*study.tooLong.known[i])
                                     : std::string("\\text{(trop long)}")) +
             "$";
  }
  w.Paragraph(known);
  // The degree and the sign of a are read from the study, so the direction of the parabola can be
  // stated even when a itself is not written.
  if (study.degree == 2) {
    w.Paragraph("$a \\neq 0$~: l'équation est du second degré~; la parabole est tournée vers le " +
                std::string(study.aPositive ? "haut ($a > 0$) et $f$ admet un minimum."
                                            : "bas ($a < 0$) et $f$ admet un maximum."));
    // The test on axis also guards the reading of sum, so the two must be set together.
    if (study.tooLong.axis) {
      w.Paragraph("Somme des racines~: $S = -\\dfrac{b}{a} = " + w.WithDecimal(*study.tooLong.sum) +
                  "$");
      w.Paragraph("Axe de symétrie~: $x = -\\dfrac{b}{2a} = " + w.WithDecimal(*study.tooLong.axis) +
                  "$, abscisse du sommet de la parabole.");
    }
  } else if (study.degree == 1) {
    // The solution is given as a formula only, because the coefficients may be too long to compute
    // with.
    w.Paragraph(
        "$a = 0$~: l'équation n'est pas du second degré~; c'est une équation du premier "
        "degré, qui a une seule solution, $x = -\\dfrac{c}{b}$.");
  } else {
    w.Paragraph(
        "$a = 0$ et $b = 0$~: l'équation n'est pas du second degré~; $c \\neq 0$, elle n'a "
        "aucune solution.");
  }
}

}  // namespace

// Ends by opening the document body, which LatexEnd closes. LatexText relies on the T1 encoding
// chosen here for guillemets and accented letters.
std::string LatexPreamble() {
  return "\\documentclass[a4paper,11pt]{article}\n"
         "\\usepackage[T1]{fontenc}\n"
         "\\usepackage{lmodern}\n"
         "\\usepackage{babel}\n"
         "\\babelprovide[import,main]{french}\n"
         "\\usepackage[margin=2cm]{geometry}\n" +
         std::string(kPackages) +
         // A line of long numbers or of the window's texts may need more
         // room between its words than TeX gives by default.
         "\\setlength{\\emergencystretch}{3em}\n"
         "\\setlength{\\parindent}{0pt}\n"
         "\\setlength{\\parskip}{0.5ex}\n"
         "\\begin{document}\n";
}

std::string_view LatexEnd() { return "\\end{document}\n"; }

// Each line starts with %, so TeX skips this text wherever the fragment is pasted.
std::string_view LatexPackagesComment() {
  return "% Écrit par Solveur. Paquets demandés, dans le préambule :\n"
         "%   \\usepackage[T1]{fontenc}\n"
         "%   \\usepackage{amsmath,amssymb}\n"
         "%   \\usepackage{tkz-tab}  % (charge aussi TikZ, qui trace la courbe)\n";
}

std::string StudyLatexBody(const Study& study) {
  Writer w(study.mark);
  // This test must come first, because the other branch dereferences the coefficients.
  if (!study.coefficients) {
    w.Heading("Étude de l'équation $ax^2 + bx + c = 0$");
    TooLongStudy(w, study);
  } else {
    const auto& [a, b, c] = *study.coefficients;
    const std::string polynomial = LatexPolynomial(a, b, c);
    w.Heading(study.degree == 2
                  ? "Étude du trinôme $f(x) = " + polynomial + "$ et de l'équation $f(x) = 0$"
                  : "Étude de l'équation $" + polynomial + " = 0$");
    w.Paragraph("$a = " + w.WithDecimal(a) + "$~; $b = " + w.WithDecimal(b) +
                "$~; $c = " + w.WithDecimal(c) + "$");
    // Linear dereferences study.linear without a test, so a study with coefficients but no
    // quadratic part must have its linear part set.
    if (study.quadratic) {
      Quadratic(w, study);
    } else {
      Linear(w, study);
    }
  }
  // The sentence is plain Unicode, unlike the strings written above, so it goes through LatexText
  // for escaping. An empty string means there is nothing to report.
  if (const std::string differs = WindowDiffers(study); !differs.empty())
    w.Paragraph(LatexText(differs, study.mark));
  if (const std::string picture = ParabolaTikz(study); !picture.empty()) w.Picture(picture);
  return w.Take();
}

std::string StudyLatexDocument(const Study& study) {
  return LatexPreamble() + StudyLatexBody(study) + std::string(LatexEnd());
}

// No preamble and no document environment: the host document supplies both, with the packages
// named in the leading comment.
std::string StudyLatexFragment(const Study& study) {
  return std::string(LatexPackagesComment()) + StudyLatexBody(study);
}

}  // namespace solveur::study
