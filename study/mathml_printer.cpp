/*
 * Turns a study into one XHTML string with its formulas in MathML. Small helpers return strings of
 * finished markup, which larger ones nest: elements first, then exact numbers, then signed terms
 * and polynomials. A Page collects headings, paragraphs, formulas and tables in the order they are
 * written, so the order of calls is the order of the reader's page. StudyMathMl writes the
 * statement, then hands the page to Quadratic or Linear, which read the exact results already held
 * by the study and do little arithmetic of their own. Plain text has to be escaped exactly once,
 * on its way into markup.
 */
#include "study/mathml_printer.h"

#include <string_view>
#include <vector>

#include "study/decimal.h"
#include "study/exact_text.h"
#include "study/text_printer.h"
#include "study/xml.h"

namespace solveur::study {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

// ---- MathML elements -------------------------------------------------------

std::string Element(std::string_view name, std::string_view inner) {
  // Neither argument is escaped here: `inner` is usually markup built by another helper, and
  // escaping it again would show its tags as text. Raw characters must be escaped by the caller,
  // as Mn and Mo do.
  std::string out;
  out.append("<").append(name).append(">").append(inner).append("</").append(name).append(">");
  return out;
}
std::string Mn(const Integer& n) { return Element("mn", n.str()); }
std::string Mn(std::string_view digits) { return Element("mn", XmlEscaped(digits)); }
// Escaping matters for the comparison signs: Mo("<") would otherwise open a tag and break the XML.
std::string Mo(std::string_view op) { return Element("mo", XmlEscaped(op)); }
std::string Mi(std::string_view name) { return Element("mi", name); }
std::string Row(std::string_view inner) { return Element("mrow", inner); }
std::string Fraction(std::string_view top, std::string_view bottom) {
  return Element("mfrac", Row(top) + Row(bottom));
}
std::string Root(std::string_view inner) { return Element("msqrt", inner); }
std::string Squared(std::string_view base) { return Element("msup", Row(base) + Mn("2")); }
std::string Indexed(std::string_view name, std::string_view index) {
  return Element("msub", Mi(name) + Mn(index));
}
std::string Brackets(std::string_view inner) { return Row(Mo("(") + std::string(inner) + Mo(")")); }
// Between a factor and what it multiplies, for whoever listens to it.
const std::string kTimes = Mo("\u2062");
const std::string kMinusSign = Mo(kMinus);
// The French separator of coordinates, with room on both sides: S(−3 ; −22).
const std::string kSemicolon = "<mo lspace=\"0.3em\" rspace=\"0.3em\">;</mo>";

std::string Math(std::string_view inner, bool block) {
  return std::string("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"") +
         (block ? " display=\"block\">" : ">") + std::string(inner) + "</math>";
}

// The names of the formulas.
const std::string kX = Mi("x");
const std::string kA = Mi("a"), kB = Mi("b"), kC = Mi("c");
const std::string kDelta = Mi("Δ");
// U+2061 is the invisible "function application" operator: it tells a reader that f is applied to
// x, not multiplied by it. These constants are built in the order they are written, so kX has to
// stay above kFx and kSquareX.
const std::string kFx = Mi("f") + Mo("\u2061") + Brackets(kX);
const std::string kSquareX = Squared(kX);

// ---- Exact numbers, laid out as exact_text.h writes them ---------------------

// |n|√r with the factor 1 left out; r below 2 writes |n| alone.
std::string Radical(Integer n, const Integer& r) {
  // The sign is dropped because Signed writes it. A radicand of 0 is how callers ask for a plain
  // number: (−3, 5) gives 3√5, (1, 5) gives √5, and (1, 0) gives 1, where the factor must stay.
  if (n < 0) n = -n;
  if (r < 2) return Mn(n);
  return (n == 1 ? std::string() : Mn(n) + kTimes) + Root(Mn(r));
}

// |q|√r as one term: a fraction when q has a denominator.
std::string TermMagnitude(const Rational& q, const Integer& r) {
  // The radical goes into the numerator: q = −3/2 with r = 5 gives 3√5 over 2, the sign being left
  // to the caller.
  const std::string top = Radical(numerator(q), r);
  return denominator(q) == 1 ? top : Fraction(top, Mn(denominator(q)));
}

// A term "± body" after others, or alone at the start.
std::string Signed(bool negative, const std::string& body, bool first) {
  // A leading term shows no plus, while a later one shows its sign either way; `body` must
  // therefore come without a sign of its own.
  if (first) return negative ? kMinusSign + body : body;
  return Mo(negative ? kMinus : "+") + body;
}

std::string RationalMl(const Rational& q) { return Row(Signed(q < 0, TermMagnitude(q, 0), true)); }

// (P ± Q√r)/D over the common denominator.
std::string RealMl(const Real& x) {
  if (x.IsRational()) return RationalMl(x.rational);
  // Both parts are brought over the least common denominator. For 3/2 − (1/3)√5, d = 6, p = 9 and
  // q = −2, which gives (9 − 2√5)/6. The divisions by each denominator are exact, since d is a
  // multiple of both.
  const Integer d = lcm(denominator(x.rational), denominator(x.sqrtFactor));
  const Integer p = numerator(x.rational) * (d / denominator(x.rational));
  const Integer q = numerator(x.sqrtFactor) * (d / denominator(x.sqrtFactor));
  std::string top;
  if (p != 0) top = Signed(p < 0, Mn(abs(p)), true);
  // When p is 0 nothing stands before the radical, so it is written as a first term and a positive
  // one gets no plus.
  top += Signed(q < 0, Radical(q, x.sqrtOf), p == 0);
  if (d == 1) return Row(top);
  // A lone negative radical has its minus in front of the fraction, −(√5/2), instead of inside the
  // numerator. With a rational part, the signs stay in the numerator.
  if (p == 0 && q < 0) return Row(kMinusSign + Fraction(Radical(q, x.sqrtOf), Mn(d)));
  return Fraction(top, Mn(d));
}

// A factor of a product: in brackets when negative.
std::string Factor(const Rational& q) { return q < 0 ? Brackets(RationalMl(q)) : RationalMl(q); }
// The base of a power: in brackets when negative or a fraction.
std::string Base(const Rational& q) {
  // Without brackets, the exponent on 3/2 could be read as bearing on the numerator alone. Factor
  // needs no such care, as a fraction bar already groups its two parts in a product.
  return q < 0 || denominator(q) != 1 ? Brackets(RationalMl(q)) : RationalMl(q);
}

// x − value, signs folded: x + 3 + √22.
std::string XMinusMl(const Real& value) {
  std::string out = kX;
  // Subtracting turns each sign over, so a positive part is the one passed as negative. A zero
  // part is skipped, and the value 0 leaves x alone.
  if (value.rational != 0)
    out += Signed(value.rational > 0, TermMagnitude(value.rational, 0), false);
  if (!value.IsRational())
    out += Signed(value.sqrtFactor > 0, TermMagnitude(value.sqrtFactor, value.sqrtOf), false);
  return Row(out);
}

// The sum's next term with its sign folded in; `unknown` empty for the constant.
std::string TermMl(const Rational& coefficient, const std::string& unknown, bool first) {
  // A zero term gives an empty string, which lets callers find out whether anything has been
  // written yet.
  if (coefficient == 0) return "";
  std::string body;
  // A coefficient of 1 or −1 is left unsaid before an unknown, but a constant has nothing else to
  // show: −1 gives −x with x and −1 without.
  if (unknown.empty() || abs(coefficient) != 1) {
    body = TermMagnitude(coefficient, 0);
    if (!unknown.empty()) body += kTimes;
  }
  body += unknown;
  return Signed(coefficient < 0, body, first);
}

std::string PolynomialMl(const Rational& a, const Rational& b, const Rational& c) {
  std::string out = TermMl(a, kSquareX, true);
  // `first` is worked out from what is already there, so a missing leading term does not leave a
  // stray plus: (0, −1, 4) gives −x + 4 and (0, 0, 4) gives 4. If all three vanish, the row falls
  // back to 0.
  out += TermMl(b, kX, out.empty());
  out += TermMl(c, "", out.empty());
  return Row(out.empty() ? Mn("0") : out);
}

// The window's decimal with the formula's minus sign.
std::string DecimalMl(const Real& x, std::string_view mark) {
  const std::string text = Decimal(x, mark);
  // Decimal writes an ASCII hyphen; it is cut off and replaced by the minus operator so that the
  // number element holds digits and the decimal mark only.
  if (!text.empty() && text[0] == '-')
    return Row(kMinusSign + Mn(std::string_view(text).substr(1)));
  return Mn(text);
}

// "value" or "value ≈ decimal" when it is not a whole number.
std::string WithDecimal(const Real& x, std::string_view mark) {
  std::string out = RealMl(x);
  if (!IsWhole(x)) out += Mo("≈") + DecimalMl(x, mark);
  return out;
}

// Whether `root`, the square root of `square`, is written as √square already.
bool IsPlainRoot(const Real& root, const Rational& square) {
  // Used to avoid writing √5 = √5. For 88 the root is 2√22, which differs, so the caller shows it.
  // The test on the denominator is needed because only the numerator goes into the comparison: 5/4
  // would otherwise be taken for 5.
  return denominator(square) == 1 && root == Real(0, 1, numerator(square));
}

// ---- XHTML -------------------------------------------------------------------

class Page {
 public:
  // Takes plain text and escapes it, unlike Paragraph, Table and Raw, which append what they are
  // given as markup.
  void Heading(std::string_view text) { out_ += "<h3>" + XmlEscaped(text) + "</h3>\n"; }
  // A paragraph of text and inline formulas, already marked up.
  void Paragraph(std::string_view inner, std::string_view cls = "") {
    out_ += cls.empty() ? "<p>" : "<p class=\"" + std::string(cls) + "\">";
    out_.append(inner).append("</p>\n");
  }
  void Formula(std::string_view inner) { out_ += Math(inner, true) + "\n"; }
  // In a box of its own, which scrolls when a value is very long.
  void Table(std::string_view cls, std::string_view rows) {
    out_ += "<div class=\"table\"><table class=\"" + std::string(cls) + "\">";
    out_.append(rows).append("</table></div>\n");
  }
  void Raw(std::string_view markup) { out_.append(markup); }
  const std::string& Text() const { return out_; }

 private:
  std::string out_;
};

std::string Inline(std::string_view inner) { return Math(inner, false); }
std::string Text(std::string_view text) { return XmlEscaped(text); }
// Words for a screen reader. They stay in the markup, and it is the class that has to take them
// out of sight.
std::string Hidden(std::string_view text) {
  return "<span class=\"visually-hidden\">" + XmlEscaped(text) + "</span>";
}

std::string BoundMl(const Bound& bound) {
  switch (bound.kind) {
    case Bound::Kind::kMinusInfinity:
      return Row(kMinusSign + Mi("∞"));
    case Bound::Kind::kPlusInfinity:
      return Row(Mo("+") + Mi("∞"));
    case Bound::Kind::kFinite:
      return RealMl(bound.value);
  }
  return "";
}

// The first row of a table: x and the bounds, each interval's column named
// for a screen reader, which reads a column by its header.
// A header cell: its formula drawn, and read in words, which every screen
// reader can say where it reads a table's headers.
std::string Header(std::string_view scope, std::string_view words, std::string_view math) {
  // The math element is hidden from assistive technology so that the header is not read twice,
  // once in words and once as a formula. That attribute is why Math is not used here.
  return "<th scope=\"" + std::string(scope) + "\">" + Hidden(words) +
         "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" aria-hidden=\"true\">" +
         std::string(math) + "</math></th>";
}

// The row holds one name cell, one cell for each bound and one between each two neighbours, so n
// bounds make 2n cells. The row of values under it must have the same number, or its columns
// shift: four bounds need eight cells.
std::string BoundsRow(const std::vector<Bound>& bounds) {
  std::string row = "<tr>" + Header("row", "x", kX);
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    if (i > 0) {
      row += "<th scope=\"col\">" +
             Hidden("de " + BoundText(bounds[i - 1]) + " à " + BoundText(bounds[i])) + "</th>";
    }
    row += Header("col", BoundText(bounds[i]), BoundMl(bounds[i]));
  }
  return row + "</tr>";
}

std::string SignWord(Sign sign) {
  return sign == Sign::kPositive ? "+" : sign == Sign::kNegative ? std::string(kMinus) : "0";
}

// `name` the row's formula, `words` the same in words.
void SignTable(Page& page, const std::vector<SignInterval>& signs, const std::string& name,
               std::string_view words) {
  // `signs` must not be empty, and its intervals must follow one another from left to right: past
  // the first, only the right end of each is read.
  std::vector<Bound> bounds = {signs.front().from};
  std::string values = "<tr>" + Header("row", words, name) + "<td></td>";
  for (const SignInterval& interval : signs) {
    bounds.push_back(interval.to);
    values += "<td>" + Text(SignWord(interval.sign)) + "</td>";
    // Each interval adds two cells, its sign and what happens at its right end. A finite end is a
    // root, hence the 0; an infinite one stays blank. Three intervals with the two opening cells
    // give eight, matching the four bounds above.
    values += interval.to.kind == Bound::Kind::kFinite ? "<td>0</td>" : "<td></td>";
  }
  page.Heading("Tableau de signes");
  page.Table("signs", BoundsRow(bounds) + values + "</tr>");
}

void VariationTable(Page& page, const QuadraticStudy& q) {
  // Three bounds make six columns, so the values below are the name, a blank under −∞, an arrow,
  // the extremum, an arrow and a blank under +∞.
  const std::vector<Bound> bounds = {Bound::MinusInfinity(), Bound::At(Real(q.vertexX)),
                                     Bound::PlusInfinity()};
  const auto arrow = [](bool increasing) {
    return std::string("<td class=\"arrow\"><span aria-hidden=\"true\">") +
           (increasing ? "↗" : "↘") + "</span>" +
           Hidden(increasing ? "croissante" : "décroissante") + "</td>";
  };
  std::string values = "<tr>" + Header("row", "f", Mi("f")) + "<td></td>";
  // With a minimum the function falls and then rises, so the first arrow is the opposite of
  // q.minimum and the second follows it.
  values += arrow(!q.minimum);
  values += std::string("<td class=\"") + (q.minimum ? "low" : "high") + "\">" +
            Hidden(q.minimum ? "minimum " : "maximum ") + Inline(RationalMl(q.vertexY)) + "</td>";
  values += arrow(q.minimum);
  values += "<td></td></tr>";
  page.Heading("Tableau de variations");
  page.Table("variations", BoundsRow(bounds) + values);
}

void Quadratic(Page& page, const Study& study) {
  // Both optionals are read without a test: the caller must have checked that the study has
  // coefficients and a quadratic part.
  const QuadraticStudy& q = *study.quadratic;
  const std::string_view mark = study.mark;
  // Named, not bound: lambdas below take them.
  const Rational &a = (*study.coefficients)[0], &b = (*study.coefficients)[1],
                 &c = (*study.coefficients)[2];

  page.Heading("Discriminant");
  // The formula goes from letters to numbers to the result. For 2x² − 3x − 5 it reads b² − 4ac =
  // (−3)² − 4 × 2 × (−5) = 49; Base and Factor put in the brackets that the negative values need.
  page.Formula(kDelta + Mo("=") + Squared(kB) + Mo(kMinus) + Mn("4") + kTimes + kA + kTimes + kC +
               Mo("=") + Squared(Base(b)) + Mo(kMinus) + Mn("4") + Mo("×") + Factor(a) + Mo("×") +
               Factor(c) + Mo("=") + WithDecimal(q.delta, mark));

  // √Δ as the roots have it: |a|·|x₂ − x₁|, or 2|a|·q√r.
  const auto sqrtOfDelta = [&](const Real& root) {
    // The root is read back from the exact solutions, with no square root extracted here. For 2x²
    // − 3x − 5 the solutions are −1 and 5/2, so 2 × 7/2 = 7 = √49. For x² + 6x − 13 they are −3 ±
    // √22, so 2 × 1 × 1 gives 2√22 = √88.
    if (root.IsRational())
      return Real(abs(a) * abs(q.realRoots[1].rational - q.realRoots[0].rational));
    return Real(0, 2 * abs(a) * abs(root.sqrtFactor), root.sqrtOf);
  };
  switch (q.rootsKind) {
    case RootsKind::kTwoReal: {
      page.Paragraph(Inline(kDelta + Mo(">") + Mn("0")) +
                     Text(" : l'équation a deux solutions réelles."));
      page.Heading("Solutions");
      const Real root = sqrtOfDelta(q.realRoots[0]);
      page.Formula(Root(kDelta) + Mo("=") + Root(RationalMl(q.delta)) +
                   (IsPlainRoot(root, q.delta) ? "" : Mo("=") + RealMl(root)));
      // x₁ < x₂, as the study names them: x₁ = (−b − √Δ)/(2a) when a > 0,
      // (−b + √Δ)/(2a) when a < 0.
      for (int k = 0; k < 2; ++k) {
        const Real& value = q.realRoots[k];
        // The sign before √Δ depends on that of a because dividing by a negative 2a reverses the
        // order. For −x² + x + 2, Δ = 9 and the smaller solution takes the plus: (−1 + 3)/(−2) =
        // −1.
        const bool minus = (k == 0) == (a > 0);
        page.Formula(Indexed("x", k == 0 ? "1" : "2") + Mo("=") +
                     Fraction(Mo(kMinus) + kB + Mo(minus ? kMinus : "+") + Root(kDelta),
                              Mn("2") + kTimes + kA) +
                     Mo("=") + WithDecimal(value, mark));
      }
      break;
    }
    case RootsKind::kDouble:
      page.Paragraph(Inline(kDelta + Mo("=") + Mn("0")) +
                     Text(" : l'équation a une seule solution, la racine double."));
      page.Heading("Solution");
      page.Formula(Indexed("x", "0") + Mo("=") + Fraction(Mo(kMinus) + kB, Mn("2") + kTimes + kA) +
                   Mo("=") + WithDecimal(q.realRoots[0], mark));
      break;
    case RootsKind::kComplexPair: {
      page.Paragraph(Inline(kDelta + Mo("<") + Mn("0")) +
                     Text(" : l'équation n'a pas de solution réelle ; elle a deux solutions "
                          "complexes conjuguées."));
      page.Heading("Solutions complexes");
      const Real& im = q.complexRoots[1].im;  // positive
      // The imaginary part is √−Δ/(2|a|), so multiplying by 2|a| gives the root back. For x² + 2x
      // + 5, Δ = −16 and the part is 2, which gives 4. For x² + x + 1 it is √3/2, which gives √3,
      // and the repeated value is left out.
      const Real root = im.IsRational() ? Real(2 * abs(a) * im.rational)
                                        : Real(0, 2 * abs(a) * im.sqrtFactor, im.sqrtOf);
      const std::string minusDelta = Row(kMinusSign + kDelta);
      page.Formula(Root(minusDelta) + Mo("=") + Root(RationalMl(-q.delta)) +
                   (IsPlainRoot(root, -q.delta) ? "" : Mo("=") + RealMl(root)));
      const Real& re = q.complexRoots[0].re;
      for (int k = 0; k < 2; ++k) {
        // z₁ has the negative imaginary part: (−b − i√−Δ)/(2a) when a > 0.
        const bool negative = k == 0;
        const bool minus = (k == 0) == (a > 0);
        std::string value;
        std::string magnitude = RealMl(im);
        // A factor of 1 before i is left unsaid, and so is a zero real part: x² + 1 gives −i and
        // i, while x² + 2x + 5 gives −1 − 2i and −1 + 2i.
        if (im == Real(Rational(1))) magnitude.clear();
        if (re.rational != 0)
          value = RealMl(re) + Mo(negative ? kMinus : "+");
        else if (negative)
          value = kMinusSign;
        value += Mi("i") + (magnitude.empty() ? "" : kTimes + magnitude);
        std::string approx = DecimalMl(re, mark) + Mo(negative ? kMinus : "+") +
                             DecimalMl(im, mark) + kTimes + Mi("i");
        page.Formula(Indexed("z", k == 0 ? "1" : "2") + Mo("=") +
                     Fraction(Mo(kMinus) + kB + Mo(minus ? kMinus : "+") + Mi("i") + kTimes +
                                  Root(minusDelta),
                              Mn("2") + kTimes + kA) +
                     Mo("=") + Row(value) + Mo("≈") + Row(approx));
      }
      break;
    }
  }

  const bool complex = q.rootsKind == RootsKind::kComplexPair;
  const std::string r1 =
      Indexed(complex ? "z" : "x", q.rootsKind == RootsKind::kDouble ? "0" : "1");
  // A double root counts twice, so the same name stands on both sides of the operator: S = x₀ + x₀
  // and P = x₀ × x₀. This keeps −b/a and c/a true in every case.
  const std::string r2 = q.rootsKind == RootsKind::kDouble ? r1 : Indexed(complex ? "z" : "x", "2");
  page.Heading("Somme et produit des racines");
  page.Formula(Mi("S") + Mo("=") + r1 + Mo("+") + r2 + Mo("=") + Fraction(Mo(kMinus) + kB, kA) +
               Mo("=") + WithDecimal(q.sum, mark));
  page.Formula(Mi("P") + Mo("=") + r1 + Mo("×") + r2 + Mo("=") + Fraction(kC, kA) + Mo("=") +
               WithDecimal(q.product, mark));

  page.Heading("Forme canonique");
  const std::string alpha = Mi("α"), beta = Mi("β");
  page.Formula(alpha + Mo("=") + Fraction(Mo(kMinus) + kB, Mn("2") + kTimes + kA) + Mo("=") +
               WithDecimal(q.vertexX, mark));
  page.Formula(beta + Mo("=") + Fraction(Mo(kMinus) + kDelta, Mn("4") + kTimes + kA) + Mo("=") +
               WithDecimal(q.vertexY, mark));
  // a(x − α)² + β, the factor 1 left out.
  const auto leading = [&]() {
    if (a == 1) return std::string();
    if (a == -1) return kMinusSign;
    return TermMagnitude(a, 0) + kTimes;
  };
  // TermMagnitude drops the sign, so it is put back here, except for −1, where leading() has
  // already written it. The results are nothing for 1, a minus for −1, 3 for 3 and −3 for −3.
  const std::string lead = a < 0 && a != -1 ? kMinusSign + leading() : leading();
  const std::string square =
      q.vertexX == 0 ? kSquareX : Squared(Brackets(XMinusMl(Real(q.vertexX))));
  // A zero β adds no term, and a zero α has already reduced the square to x². For 2x² − 3x − 5, α
  // = 3/4 and β = −49/8, which gives 2(x − 3/4)² − 49/8.
  const std::string canonical = Row(lead + square + TermMl(q.vertexY, "", false));
  page.Formula(kFx + Mo("=") + kA + kTimes + Squared(Brackets(Row(kX + Mo(kMinus) + alpha))) +
               Mo("+") + beta + Mo("=") + canonical);

  page.Heading("Sommet et axe de symétrie");
  const std::string vertex =
      Mi("S") + Brackets(RationalMl(q.vertexX) + kSemicolon + RationalMl(q.vertexY));
  page.Paragraph(Text("Le sommet de la parabole est ") + Inline(vertex) +
                 Text(" ; son axe de symétrie est la droite d'équation ") +
                 Inline(kX + Mo("=") + RationalMl(q.vertexX)) + Text("."));
  // The sign shown for a comes from q.minimum, so that flag has to be true exactly when a is
  // positive.
  page.Paragraph(Inline(kA + Mo(q.minimum ? ">" : "<") + Mn("0")) +
                 Text(q.minimum ? " : la parabole est tournée vers le haut ; f admet un minimum, "
                                : " : la parabole est tournée vers le bas ; f admet un maximum, ") +
                 Inline(RationalMl(q.vertexY)) + Text(", atteint en ") +
                 Inline(kX + Mo("=") + RationalMl(q.vertexX)) + Text("."));

  page.Heading("Forme factorisée");
  switch (q.rootsKind) {
    case RootsKind::kTwoReal: {
      const Real& x1 = q.realRoots[0];
      const Real& x2 = q.realRoots[1];
      const auto factor = [&](const Real& root) {
        // A root at 0 gives a bare x in place of (x): x² − 3x is written x(x − 3).
        return root == Real(0) ? kX : Brackets(XMinusMl(root));
      };
      page.Formula(kFx + Mo("=") + kA + kTimes +
                   Brackets(Row(kX + Mo(kMinus) + Indexed("x", "1"))) + kTimes +
                   Brackets(Row(kX + Mo(kMinus) + Indexed("x", "2"))) + Mo("=") +
                   Row(lead + factor(x1) + kTimes + factor(x2)));
      break;
    }
    case RootsKind::kDouble:
      // With Δ = 0, β is 0 too, so the canonical form built above is already the factored one and
      // is reused as it stands.
      page.Formula(kFx + Mo("=") + kA + kTimes +
                   Squared(Brackets(Row(kX + Mo(kMinus) + Indexed("x", "0")))) + Mo("=") +
                   canonical);
      break;
    case RootsKind::kComplexPair:
      page.Paragraph(Inline(kDelta + Mo("<") + Mn("0")) +
                     Text(" : f(x) ne se factorise pas dans ℝ."));
      break;
  }

  SignTable(page, q.signs, kFx, "f(x)");
  VariationTable(page, q);
}

void Linear(Page& page, const Study& study) {
  const auto& [a, b, c] = *study.coefficients;
  // Read without a test: when the coefficients are there and the quadratic part is not, the linear
  // part must be set.
  const LinearStudy& l = *study.linear;
  switch (l.solutions) {
    case LinearStudy::Solutions::kOne:
      page.Paragraph(Inline(kA + Mo("=") + Mn("0")) +
                     Text(" : l'équation n'est pas du second degré ; c'est l'équation du premier "
                          "degré ") +
                     Inline(PolynomialMl(0, b, c) + Mo("=") + Mn("0")) + Text("."));
      page.Heading("Solution");
      // The root is −c/b, written with its letters first: −2x + 4 = 0 gives x = −4/(−2) = 2.
      page.Formula(kX + Mo("=") + Fraction(Mo(kMinus) + kC, kB) + Mo("=") +
                   WithDecimal(l.root, study.mark));
      // The row's name is given twice, as a formula to draw and as plain text to read aloud. The
      // zero passed for a keeps the x² term out.
      SignTable(page, l.signs, PolynomialMl(0, b, c), Term(b, "x", true) + Term(c, "", false));
      break;
    case LinearStudy::Solutions::kAll:
      page.Paragraph(Inline(kA + Mo("=") + kB + Mo("=") + Mn("0")) +
                     Text(" : l'équation n'est pas du second degré ; elle se réduit à ") +
                     Inline(Mn("0") + Mo("=") + Mn("0")) +
                     Text(" et tout nombre réel est solution."));
      break;
    case LinearStudy::Solutions::kNone:
      // What is left is the constant itself, so c = 5 is shown as the false equality 5 = 0. As in
      // the case above, no table follows.
      page.Paragraph(Inline(kA + Mo("=") + kB + Mo("=") + Mn("0")) +
                     Text(" : l'équation n'est pas du second degré ; elle se réduit à ") +
                     Inline(RationalMl(c) + Mo("=") + Mn("0")) +
                     Text(", qui est fausse : elle n'a aucune solution."));
      break;
  }
}

}  // namespace

std::string StudyMathMl(const Study& study) {
  Page page;
  // The namespace is declared on the outer element so that the result can stand as an XML fragment
  // by itself; each math element declares its own.
  page.Raw("<div xmlns=\"http://www.w3.org/1999/xhtml\" class=\"study\">\n");
  if (!study.coefficients) {
    // Too long to study exactly: the text's few lines say what can be said.
    for (const std::string& line : StudyLines(study)) page.Paragraph(Text(line));
  } else {
    const auto& [a, b, c] = *study.coefficients;
    const std::string polynomial = PolynomialMl(a, b, c);
    page.Paragraph(Text("On étudie l'équation ") + Inline(polynomial + Mo("=") + Mn("0")) +
                   Text(", soit ") + Inline(kFx + Mo("=") + Mn("0")) + Text(" avec ") +
                   Inline(kFx + Mo("=") + polynomial) + Text("."));
    page.Paragraph(Inline(kA + Mo("=") + WithDecimal(a, study.mark)) + Text(" ; ") +
                   Inline(kB + Mo("=") + WithDecimal(b, study.mark)) + Text(" ; ") +
                   Inline(kC + Mo("=") + WithDecimal(c, study.mark)));
    // The remark is plain text, so it is escaped here before it becomes a paragraph. An empty
    // remark writes nothing, not even an empty paragraph.
    if (const std::string differs = WindowDiffers(study); !differs.empty())
      page.Paragraph(Text(differs), "warning");
    if (study.quadratic) {
      Quadratic(page, study);
    } else {
      Linear(page, study);
    }
  }
  page.Raw("</div>\n");
  // Text() gives a reference into the local page; returning by value copies the string before the
  // page is destroyed.
  return page.Text();
}

}  // namespace solveur::study
