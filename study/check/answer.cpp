/*
 * Turns the text of an answer into an exact number, an expression in x, a set or a point, or into
 * the first error met with its column. The four entry functions at the end check the length, split
 * the text into tokens, skip an optional name such as Δ = or f(x) =, read by recursive descent and
 * refuse leftover tokens. Reader computes while it parses and also records how the value was
 * written: its shape, its decimals, whether it was in simplest form. SetReader works on the same
 * Reader by reference, so both share one position and one error. Once that error is set, returned
 * values mean nothing.
 */
#include "study/check/answer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solver/utf8.h"
#include "study/check/real_arithmetic.h"
#include "study/exercise/expression_reader.h"
#include "study/exercise/token.h"

namespace solveur::study::check {
namespace {

using exercise::ReadError;
using exercise::Relation;
using exercise::Token;
using Kind = Token::Kind;

// The largest number, in bits, that a product or a power may make on the
// way: some 6 000 digits, far past any answer, and checked before it is made.
constexpr std::size_t kMaxBits = 20000;

bool IsWord(const Token& token, std::string_view word) {
  return token.kind == Kind::kWord && token.text == word;
}

// A sign is binary when the token before it can end an operand. In (−3) − 2 the first sign follows
// an opening parenthesis and belongs to the 3, while the second follows a closing one and
// separates two terms.
bool IsBinaryAfter(const Token& token) {
  return token.kind == Kind::kNumber || token.kind == Kind::kWord ||
         token.kind == Kind::kCloseParen || token.kind == Kind::kSquared ||
         token.kind == Kind::kCubed;
}

// The tokens [from, to) as the lesson writes them: −, √, blanks around the
// signs between terms.
std::string Typeset(const std::vector<Token>& tokens, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    const Token& t = tokens[i];
    // The test on i keeps a sign that opens the range unary, whatever token stands before the
    // range.
    const bool binary = i > from && IsBinaryAfter(tokens[i - 1]);
    switch (t.kind) {
      case Kind::kMinus:
        out += binary ? " − " : "−";
        break;
      case Kind::kPlus:
        out += binary ? " + " : "+";
        break;
      case Kind::kTimes:
        out += " × ";
        break;
      case Kind::kSemicolon:
        out += " ; ";
        break;
      case Kind::kWord:
        // Both typed names of the root become the sign the lesson uses, so sqrt(22) is written
        // back as √(22), with its parentheses kept.
        out += t.text == "sqrt" || t.text == "racine" ? std::string("√") : std::string(t.text);
        break;
      default:
        out += t.text;
    }
  }
  return out;
}

// How a token is quoted in a sentence: a run of letters or digits that is
// longer than a word, cut.
std::string Shown(const Token& token) {
  constexpr std::size_t kLongest = 20;
  if ((token.kind == Kind::kWord || token.kind == Kind::kNumber) && token.text.size() > kLongest)
    return "« " + std::string(token.text.substr(0, kLongest)) + "… »";
  return exercise::Quoted(token);
}

// The comparison is with 0 or less, not equality, so that zero, which is held as an empty
// coefficient list, counts as a constant too.
bool IsConstant(const AnswerValue& v) { return v.Degree() <= 0; }

// Whether p + q√r over d is written in lowest terms: p, q and d whole with no
// common factor.
bool ReducedOver(const Real& top, const Rational& d) {
  using boost::multiprecision::denominator;
  using boost::multiprecision::numerator;
  // A denominator of 1 or less is refused, so 5/1 and 5/−2 do not count as reduced even though
  // their parts have no common factor.
  if (denominator(d) != 1 || d <= 1) return false;
  if (denominator(top.rational) != 1 || denominator(top.sqrtFactor) != 1) return false;
  // The divisor must share no factor with both parts at once: (3 + √5)/2 gives gcd(3, 1) = 1 and
  // is reduced, whereas (2 + 4√3)/6 gives gcd(2, 4) = 2, then gcd(2, 6) = 2, and is not.
  Integer g = gcd(numerator(top.rational), numerator(top.sqrtFactor));
  return gcd(g, numerator(d)) == 1;
}

// Carries over only the facts about the writing: one part not in simplest form spoils the whole,
// one imaginary part marks it, and the longest decimal part wins, so 1.5 + 0.25 has 2 decimals.
// Coefficients, shape and writing are left to the caller.
void Merge(AnswerValue& into, const AnswerValue& from) {
  into.simplest = into.simplest && from.simplest;
  into.imaginary = into.imaginary || from.imaginary;
  into.decimals = std::max(into.decimals, from.decimals);
}

// Numbers and expressions in x by recursive descent over the tokens, each
// computed as it is read. The first error stops the reading: every step
// after it returns at once, and the error is the reader's answer.
class Reader {
 public:
  // Keeps a reference, so the token vector must outlive the reader. It must hold at least one
  // token and finish with the end token, on which Peek and Take rely.
  explicit Reader(const std::vector<Token>& tokens) : tokens_(tokens) {}

  const Token& Peek(std::size_t ahead = 0) const {
    // Looking past the last token gives the end token again, so callers may test several tokens
    // ahead of a short answer without checking its length.
    return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
  }
  const Token& Take() {
    const Token& token = tokens_[at_];
    // The end token is never consumed. The position therefore stays inside the vector however
    // often Take or Skip is called.
    if (token.kind != Kind::kEnd) ++at_;
    return token;
  }
  std::size_t At() const { return at_; }
  void Skip(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Take();
  }
  const std::optional<ReadError>& Error() const { return error_; }
  void Fail(std::string message, std::size_t column) {
    // Later errors are dropped, because they are usually consequences of the first one and would
    // point at the wrong place.
    if (!error_) error_ = ReadError{std::move(message), column};
  }
  void FailAt(const Token& token) {
    if (token.kind == Kind::kEnd) {
      Fail("La réponse s'arrête trop tôt", token.column);
    } else {
      Fail(Shown(token) + " n'a pas sa place ici", token.column);
    }
  }
  std::string Typed(std::size_t from) const { return Typeset(tokens_, from, at_); }

  // A sum of terms; x only where `inX`.
  AnswerValue Sum(bool inX) {
    // The permission for x holds for the whole reading. Parentheses go back through ReadSum
    // instead of this method, so they inherit it.
    inX_ = inX;
    return ReadSum();
  }

 private:
  // Reads signed terms until something other than a sign follows, then adds them up. All the terms
  // are kept until the end because the shape of the sum depends on how each one was written, which
  // the added coefficients no longer show.
  AnswerValue ReadSum() {
    const std::size_t start = at_;
    AnswerValue sum;
    std::vector<AnswerValue> terms;
    bool first = true;
    // The first pass runs whatever the token is, so that an empty sum is reported by Primary as a
    // missing number.
    while (!error_ && (first || Peek().kind == Kind::kPlus || Peek().kind == Kind::kMinus)) {
      bool negated = false;
      if (Peek().kind == Kind::kPlus || Peek().kind == Kind::kMinus) {
        negated = Take().kind == Kind::kMinus;
        // One sign per term: 2 + −3 is refused here and has to be typed 2 + (−3).
        if (Peek().kind == Kind::kPlus || Peek().kind == Kind::kMinus) {
          Fail("Deux signes de suite", Peek().column);
          break;
        }
      }
      first = false;
      AnswerValue term = Term();
      if (error_) break;
      // The sign applies to the finished term, powers included, so −3^2 is −9 and −x² is the
      // opposite of x².
      if (negated)
        for (Real& c : term.coefficients) c = Negated(c);
      terms.push_back(std::move(term));
    }
    if (error_) return {};
    if (terms.size() == 1) {
      // A lone term keeps its own shape and flags. Only its writing is replaced, since the one
      // made by Term lacks the leading sign.
      terms[0].writing = Typed(start);
      return std::move(terms[0]);
    }
    bool rational = false, radical = false;
    int squares = 0, others = 0;
    for (const AnswerValue& term : terms) {
      Merge(sum, term);
      const std::optional<RealPolynomial> s = PolynomialSum(sum.coefficients, term.coefficients);
      // No sum exists when the radicals cannot be held in one number: 1 + √2 is a single value,
      // but adding √3 to it is not.
      if (!s) return Outside(start);
      sum.coefficients = *s;
      if (IsConstant(term)) {
        const Real c = term.Constant();
        // 1 + 2, √2 + √8: a sum left to work out.
        if ((c.rational != 0 && rational) || (!c.IsRational() && radical)) sum.simplest = false;
        // These record that a rational part and a radical part have each been seen among the
        // constant terms. In 1 + √2 each occurs once and the sum stays in simplest form; a second
        // rational or a second radical clears the flag.
        rational = rational || c.rational != 0;
        radical = radical || !c.IsRational();
      } else if (term.shape == Shape::kSquare) {
        ++squares;
      } else if (term.shape != Shape::kDeveloped && term.shape != Shape::kLinear) {
        ++others;
      }
    }
    sum.shape = ShapeOfSum(sum, terms, squares, others);
    sum.writing = Typed(start);
    return sum;
  }

  // Zero passes as well, since at most one coefficient may differ from zero.
  static bool IsMonomial(const AnswerValue& v) {
    return std::count_if(v.coefficients.begin(), v.coefficients.end(),
                         [](const Real& c) { return c != Real(); }) <= 1;
  }

  // Names the form in which the sum was written, testing the degree of the result before the
  // terms: x − x is a constant and x² + x − x² is linear. The degree tests come first because a
  // cancelled or linear sum has no developed or canonical form to tell apart.
  static Shape ShapeOfSum(const AnswerValue& sum, const std::vector<AnswerValue>& terms,
                          int squares, int others) {
    if (sum.Degree() <= 0) return Shape::kConstant;
    if (terms.size() == 1) return terms[0].shape;
    if (sum.Degree() == 1) return Shape::kLinear;
    // Exactly one square plus constants: 2(x − 3)² − 22 qualifies, because a constant times a
    // square is still a square. A bare x² has the developed shape, so x² + 5 falls to the next
    // test instead.
    if (squares == 1 && others == 0 &&
        std::all_of(terms.begin(), terms.end(), [](const AnswerValue& t) {
          return t.shape == Shape::kSquare || IsConstant(t);
        }))
      return Shape::kCanonical;
    // Each term must be a single power of x, so 2x² + 3x − 1 is developed, while x² + (2x + 1) is
    // not: its second term holds two powers.
    if (std::all_of(terms.begin(), terms.end(), [](const AnswerValue& t) {
          return (t.shape == Shape::kDeveloped || t.shape == Shape::kLinear ||
                  t.shape == Shape::kConstant) &&
                 IsMonomial(t);
        }))
      return Shape::kDeveloped;
    return Shape::kOther;
  }

  // Takes the index of a token, not a column, and returns an empty value so that callers can
  // report and leave in one statement.
  AnswerValue Outside(std::size_t start) {
    Fail("Je ne sais pas calculer avec deux racines carrées différentes dans un même nombre",
         tokens_[start].column);
    return {};
  }

  // The tokens that multiply without a sign, as in 2x or 3(x + 1). Numbers are left out on
  // purpose: Term reports a number in that place as a missing operator.
  bool StartsImplicitFactor(const Token& t) const {
    return t.kind == Kind::kOpenParen || t.kind == Kind::kSquareRoot || IsWord(t, "x") ||
           IsWord(t, "sqrt") || IsWord(t, "racine") || IsWord(t, "i");
  }

  // Multiplies and divides strictly from left to right, an implied product having the same rank as
  // a written one: 1/2x is read as 1, divided by 2, times x, hence (1/2)x. Powers bind tighter
  // because Factor has already consumed them.
  AnswerValue Term() {
    const std::size_t start = at_;
    AnswerValue term = Factor();
    while (!error_) {
      const Token& next = Peek();
      // Catches 2 3 and x2, where taking the number as a factor would silently give the answer a
      // meaning the student may not have intended.
      if (next.kind == Kind::kNumber) {
        Fail("Il manque un signe d'opération avant " + Shown(next), next.column);
        break;
      }
      const bool divide = next.kind == Kind::kDivide;
      bool negated = false;
      if (next.kind == Kind::kTimes || divide) {
        Take();
        // One sign is accepted directly after × or ÷, so 2 × −3 is valid. A second one reaches
        // Primary, which asks for the missing number.
        if (Peek().kind == Kind::kPlus || Peek().kind == Kind::kMinus)
          negated = Take().kind == Kind::kMinus;
      } else if (!StartsImplicitFactor(next)) {
        break;
      }
      // Noted before Factor moves on, so that an error about the divisor points at its beginning.
      const std::size_t column = Peek().column;
      AnswerValue factor = Factor();
      if (error_) break;
      if (negated)
        for (Real& c : factor.coefficients) c = Negated(c);
      if (divide) {
        Divide(term, factor, column);
      } else {
        Multiply(term, factor, start);
      }
    }
    if (!error_) term.writing = Typed(start);
    return term;
  }

  void Divide(AnswerValue& term, const AnswerValue& by, std::size_t column) {
    // A divisor containing x is refused even if it would divide exactly, because values are held
    // as polynomials.
    if (!IsConstant(by)) return Fail("x ne peut pas être au dénominateur", column);
    // Zero is an empty coefficient list, so this also catches a divisor that cancels out, such as
    // 1 − 1. It has to come before the quotients below.
    if (by.coefficients.empty()) return Fail("Division par zéro", column);
    const Real d = by.Constant();
    // A constant fraction counts as simplest only over a whole number and in lowest terms: 3/2
    // does, while 6/4 and 1/√2 do not. Coefficients in front of x are not judged here.
    if (IsConstant(term) && !(d.IsRational() && ReducedOver(term.Constant(), d.rational)))
      term.simplest = false;
    Merge(term, by);
    // The sizes are added because a quotient of fractions multiplies numerators by denominators.
    // Testing first means the oversized number is never built.
    if (Bits(d) + BitsOf(term) > kMaxBits) return TooLarge(column);
    for (Real& c : term.coefficients) {
      const std::optional<Real> q = Quotient(c, d);
      if (!q)
        return Fail(
            "Je ne sais pas calculer avec deux racines carrées différentes dans un même nombre",
            column);
      c = *q;
    }
  }

  void Multiply(AnswerValue& term, const AnswerValue& by, std::size_t start) {
    // Tested before any multiplication: degrees 40 and 30 would make 70, past the limit of 64.
    if (term.Degree() + by.Degree() > kMaxDegree)
      return Fail("Le degré de cette expression est trop grand", tokens_[start].column);
    if (BitsOf(term) + BitsOf(by) > kMaxBits) return TooLarge(tokens_[start].column);
    if (IsConstant(term) && IsConstant(by) && term.Constant().IsRational() &&
        by.Constant().IsRational())
      term.simplest = false;  // 2 × 3
    // Shape and monomial test look at the two factors as they were read, so both must be taken
    // before the product overwrites the coefficients of the first.
    const Shape shape = ShapeOfProduct(term, by);
    const bool monomial = IsMonomial(term) && IsMonomial(by);
    Merge(term, by);
    const std::optional<RealPolynomial> p = PolynomialProduct(term.coefficients, by.coefficients);
    if (!p) {
      Outside(start);
      return;
    }
    term.coefficients = *p;
    // A product of single powers is developed whatever its factors were: x × x would otherwise be
    // factored, being linear times linear.
    term.shape = monomial && term.Degree() >= 2 ? Shape::kDeveloped : shape;
    // Last, because a zero factor removes x from the product: 0 × (x + 1) is a constant.
    if (term.Degree() <= 0) term.shape = Shape::kConstant;
  }

  // A constant factor leaves the form alone, except the canonical one: 2((x − 1)² + 3) still has
  // to be distributed. With x on both sides the product is factored only if both factors are
  // linear, square or already factored.
  static Shape ShapeOfProduct(const AnswerValue& p, const AnswerValue& q) {
    if (IsConstant(p)) return q.shape == Shape::kCanonical ? Shape::kOther : q.shape;
    if (IsConstant(q)) return p.shape == Shape::kCanonical ? Shape::kOther : p.shape;
    const auto factored = [](Shape s) {
      return s == Shape::kLinear || s == Shape::kSquare || s == Shape::kFactored;
    };
    return factored(p.shape) && factored(q.shape) ? Shape::kFactored : Shape::kOther;
  }

  // The largest coefficient stands for the whole polynomial, which makes the size checks an
  // estimate of what a product may need.
  static std::size_t BitsOf(const AnswerValue& v) {
    std::size_t bits = 0;
    for (const Real& c : v.coefficients) bits = std::max(bits, Bits(c));
    return bits;
  }

  void TooLarge(std::size_t column) {
    Fail("Un nombre de la réponse est trop grand pour être calculé exactement", column);
  }

  AnswerValue Factor() {
    const std::size_t start = at_;
    AnswerValue base = Primary();
    if (error_) return {};
    const Kind kind = Peek().kind;
    // Only one exponent is read. In x^2^3 the second caret is left over and is later refused as a
    // misplaced token.
    if (kind != Kind::kCaret && kind != Kind::kSquared && kind != Kind::kCubed) return base;
    const int n = Exponent();
    if (error_) return {};
    if (base.Degree() * n > kMaxDegree)
      Fail("Le degré de cette expression est trop grand", tokens_[start].column);
    // A power is counted as the size of its base times the exponent: 7000 bits cubed count as
    // 21000 and are refused, 5000 bits cubed count as 15000 and pass. If the degree was refused
    // just above, that error is the one kept.
    if (BitsOf(base) * static_cast<std::size_t>(n) > kMaxBits) TooLarge(tokens_[start].column);
    if (error_) return {};
    AnswerValue power = base;
    // Starting from 1 lets the loop run n times for every exponent, including 0, which leaves 1.
    // The copy of the base supplies the flags.
    power.coefficients = {Real(1)};
    for (int i = 0; i < n; ++i) {
      const std::optional<RealPolynomial> p =
          PolynomialProduct(power.coefficients, base.coefficients);
      if (!p) return Outside(start);
      power.coefficients = *p;
    }
    // The order of the tests matters: x is both a monomial and linear, and x² must come out
    // developed, not as a square. (x + 3)² is a square, and (x + 3)³ is factored.
    if (IsConstant(base)) {
      power.shape = Shape::kConstant;
    } else if (IsMonomial(base)) {
      power.shape = n >= 2 ? Shape::kDeveloped : base.shape;
    } else if (base.shape == Shape::kLinear) {
      power.shape = n == 2 ? Shape::kSquare : n == 1 ? Shape::kLinear : Shape::kFactored;
    } else if (base.shape == Shape::kSquare || base.shape == Shape::kFactored) {
      power.shape = Shape::kFactored;
    } else {
      power.shape = Shape::kOther;
    }
    if (power.Degree() <= 0) power.shape = Shape::kConstant;
    return power;
  }

  // Called on one of ², ³ or ^. After ^ it takes a whole number, with or without parentheses; a
  // minus sign is not a number token, so negative exponents are refused. The 0 returned on failure
  // is no exponent: the caller must look at the error first.
  int Exponent() {
    const Token& sign = Take();
    if (sign.kind == Kind::kSquared) return 2;
    if (sign.kind == Kind::kCubed) return 3;
    const bool parenthesised = Peek().kind == Kind::kOpenParen;
    if (parenthesised) Take();
    const Token& power = Take();
    if (power.kind != Kind::kNumber || power.decimal) {
      Fail("L'exposant après « ^ » doit être un nombre entier, par exemple (x + 3)^2",
           power.column);
      return 0;
    }
    const Rational exponent = exercise::NumberValue(power);
    // Compared while still exact, so that an enormous exponent is refused before the conversion to
    // int could overflow.
    if (exponent > exercise::kMaxExponent) {
      Fail("L'exposant " + std::string(power.text) + " est trop grand", power.column);
      return 0;
    }
    if (parenthesised && Take().kind != Kind::kCloseParen)
      Fail("Il manque la parenthèse fermante de l'exposant", tokens_[at_ - 1].column);
    return static_cast<int>(numerator(exponent));
  }

  AnswerValue Primary() {
    const Token& token = Peek();
    AnswerValue value;
    switch (token.kind) {
      case Kind::kNumber:
        Take();
        // Zero is left as the empty coefficient list, the form that Divide and the degree tests
        // expect.
        if (const Rational q = exercise::NumberValue(token); q != 0) value.coefficients = {Real(q)};
        if (token.decimal) value.decimals = static_cast<int>(token.fraction.size());
        return value;
      case Kind::kOpenParen:
        return Parenthesised();
      case Kind::kSquareRoot:
        Take();
        return Root(token.column, false);
      case Kind::kWord:
        if (token.text == "x") {
          Take();
          if (!inX_) Fail("x n'a pas sa place dans un nombre", token.column);
          // Coefficients run from the constant upwards, so this is 0 + 1·x.
          value.coefficients = {Real(), Real(1)};
          value.shape = Shape::kLinear;
          return value;
        }
        if (token.text == "i") {
          Take();
          value.imaginary = true;
          return value;
        }
        if (token.text == "sqrt" || token.text == "racine") {
          Take();
          // The typed names need parentheses because sqrt 22x would not show where the root stops.
          // The √ sign takes just the next primary, so √3x is (√3)x.
          if (Peek().kind != Kind::kOpenParen) {
            Fail("Écrivez la racine carrée avec des parenthèses, par exemple sqrt(22)",
                 Peek().column);
            return value;
          }
          return Root(token.column, true);
        }
        Fail(Shown(token) + " n'a pas sa place ici", token.column);
        return value;
      case Kind::kEnd:
        Fail("Il manque un nombre à la fin de la réponse", token.column);
        return value;
      default:
        Fail("Il manque un nombre avant " + Shown(token), token.column);
        return value;
    }
  }

  // Reads what is under the root, which must be a rational constant, and stores the root of its
  // absolute value. A negative radicand is remembered in the imaginary flag alone: √−3 stores √3
  // and sets it.
  AnswerValue Root(std::size_t column, bool parenthesised) {
    // Needed here as well as in Parenthesised, since a run of √ signs recurses through Primary
    // without opening a parenthesis. A root over a parenthesis uses two levels.
    if (depth_ == exercise::kMaxNesting) {
      Fail("Trop de racines ou de parenthèses les unes dans les autres", column);
      return {};
    }
    // √−3, which a student writes for i√3.
    const bool negative = !parenthesised && Peek().kind == Kind::kMinus;
    if (negative) Take();
    ++depth_;
    AnswerValue inside = parenthesised ? Parenthesised() : Primary();
    --depth_;
    if (error_) return {};
    if (negative)
      for (Real& c : inside.coefficients) c = Negated(c);
    if (!IsConstant(inside)) {
      Fail("x n'a pas sa place sous une racine carrée", column);
      return {};
    }
    const Real q = inside.Constant();
    if (!q.IsRational()) {
      Fail("Je ne sais pas calculer la racine carrée d'une racine carrée", column);
      return {};
    }
    // Starts from a copy so that the decimals and flags of the radicand carry over to the root.
    AnswerValue root = inside;
    root.imaginary = root.imaginary || q.rational < 0;
    const Real r = SquareRoot(abs(q.rational));
    // √88 is 2√22, √4 is 2, √(1/2) is √2/2.
    if (r.IsRational() || r.sqrtFactor != 1) root.simplest = false;
    root.coefficients.clear();
    // The root of zero stays an empty list, like any other zero.
    if (r != Real()) root.coefficients = {r};
    return root;
  }

  // Expects the current token to be the opening parenthesis. The error for one never closed points
  // back at it, not at the end of the answer, so its token is kept.
  AnswerValue Parenthesised() {
    const Token& open = Take();
    if (depth_ == exercise::kMaxNesting) {
      Fail("Trop de parenthèses les unes dans les autres : " +
               std::to_string(exercise::kMaxNesting) + " au plus",
           open.column);
      return {};
    }
    if (Peek().kind == Kind::kCloseParen) {
      Fail("Les parenthèses sont vides", open.column);
      return {};
    }
    ++depth_;
    AnswerValue inside = ReadSum();
    --depth_;
    if (error_) return {};
    if (Peek().kind != Kind::kCloseParen) {
      if (Peek().kind == Kind::kEnd) {
        Fail("Cette parenthèse n'est pas fermée", open.column);
      } else {
        FailAt(Peek());
      }
      return {};
    }
    Take();
    return inside;
  }

  static constexpr int kMaxDegree = 64;

  const std::vector<Token>& tokens_;
  std::size_t at_ = 0;
  int depth_ = 0;
  bool inX_ = false;
  std::optional<ReadError> error_;
};

// Relies on the bound kinds being declared in the order minus infinity, finite, plus infinity. Two
// equal infinities compare as 0, and only two finite bounds have their values compared. Callers
// use just the sign of the result.
int CompareBounds(const Bound& a, const Bound& b) {
  if (a.kind != b.kind || a.kind != Bound::Kind::kFinite)
    return a.kind < b.kind ? -1 : a.kind > b.kind ? 1 : 0;
  return static_cast<int>(Compare(a.value, b.value));
}

// The intervals as one set: sorted, and merged where they meet.
SolutionSet Normalised(std::vector<Interval> parts) {
  std::sort(parts.begin(), parts.end(), [](const Interval& p, const Interval& q) {
    const int c = CompareBounds(p.from, q.from);
    // At equal starts the closed interval goes first. Merging below extends only the end of the
    // earlier interval, so for ]1 ; 2] and [1 ; 3] the start at 1 would be lost in the other
    // order.
    return c < 0 || (c == 0 && p.fromClosed && !q.fromClosed);
  });
  SolutionSet set;
  for (Interval& part : parts) {
    if (!set.empty()) {
      Interval& last = set.back();
      const int c = CompareBounds(last.to, part.from);
      // Intervals that touch merge if either one holds the shared bound: ]1 ; 2] and ]2 ; 5]
      // become ]1 ; 5], but ]1 ; 2[ and ]2 ; 3[ stay apart because 2 is in neither. A value listed
      // twice merges into one point.
      if (c > 0 || (c == 0 && (last.toClosed || part.fromClosed))) {
        // The end moves only if the new interval reaches further, so [0 ; 10] absorbs [2 ; 3]
        // unchanged.
        const int ends = CompareBounds(last.to, part.to);
        if (ends < 0 || (ends == 0 && part.toClosed)) {
          last.to = part.to;
          last.toClosed = part.toClosed;
        }
        continue;
      }
    }
    set.push_back(std::move(part));
  }
  return set;
}

Interval Point(const Real& x) { return {Bound::At(x), Bound::At(x), true, true}; }

bool IsSeparator(const Token& t) { return t.kind == Kind::kSemicolon || t.kind == Kind::kComma; }

// Reads sets written as intervals, lists or conditions, through the shared reader. It collects the
// result in a member that the two public methods move out, so an object serves for one reading.
class SetReader {
 public:
  explicit SetReader(Reader& reader) : r_(reader) {}

  AnswerSet Set() {
    std::vector<Interval> parts;
    bool listed = true;
    for (bool first = true; first || IsUnion(r_.Peek()); first = false) {
      if (!first) r_.Take();
      // The call stands on the left so that the item is read even when an earlier one was not a
      // list. One interval is enough to make the whole union not listed.
      listed = Item(parts) && listed;
      if (r_.Error()) return {};
    }
    out_.listed = listed;
    out_.set = Normalised(std::move(parts));
    return std::move(out_);
  }

  AnswerSet Conditions() {
    std::vector<Interval> parts;
    bool listed = true;
    std::optional<Token> and_;  // « et », « ; » or « , » between two conditions
    for (bool first = true; first || IsJoin(r_.Peek()); first = false) {
      // Keeps a copy of the latest joining word other than « ou », for the message below. It
      // cannot be judged yet, because a later condition may still turn out to be an inequality.
      if (!first && !IsWord(r_.Peek(), "ou")) and_ = r_.Peek();
      if (!first) r_.Take();
      listed = Condition(parts) && listed;
      if (r_.Error()) return {};
    }
    // x₁ = 1 et x₂ = 2 lists solutions; x > 1 et x < 2 would be 1 < x < 2.
    if (and_ && !listed) {
      r_.Fail(
          Shown(*and_) + " entre deux inégalités : écrivez un encadrement, par exemple 2 < x < 3",
          and_->column);
      return {};
    }
    out_.listed = listed;
    out_.set = Normalised(std::move(parts));
    return std::move(out_);
  }

 private:
  static bool IsJoin(const Token& t) {
    return IsWord(t, "ou") || IsWord(t, "et") || IsSeparator(t);
  }
  static bool IsUnion(const Token& t) {
    return t.kind == Kind::kUnion || IsWord(t, "U") || IsWord(t, "u");
  }

  std::optional<Real> Value() {
    AnswerValue v = r_.Sum(false);
    if (r_.Error()) return std::nullopt;
    Real x = v.Constant();
    // Each number read is also kept as it was written, in typing order, including interval bounds
    // and the values removed from ℝ. The returned number alone would lose the writing and the
    // flags.
    out_.values.push_back(std::move(v));
    return x;
  }

  // Whether the item was written as its elements.
  bool Item(std::vector<Interval>& parts) {
    const Token& t = r_.Peek();
    if (t.kind == Kind::kEmptySet) {
      r_.Take();
      return true;
    }
    if (t.kind == Kind::kOpenBrace) {
      List(parts);
      return true;
    }
    // Either bracket may open an interval, as in ]2 ; 5[.
    if (t.kind == Kind::kOpenBracket || t.kind == Kind::kCloseBracket) {
      Bracketed(parts);
      return false;
    }
    if (t.kind == Kind::kReals || IsWord(t, "R")) {
      r_.Take();
      std::vector<Interval> removed;
      if (r_.Peek().kind == Kind::kSetDifference || r_.Peek().kind == Kind::kMinus) {
        r_.Take();
        if (r_.Peek().kind != Kind::kOpenBrace) {
          r_.Fail("Après ℝ \\, écrivez les valeurs ôtées entre accolades, par exemple ℝ \\ {2}",
                  r_.Peek().column);
          return false;
        }
        List(removed);
      }
      Bound from = Bound::MinusInfinity();
      for (const Interval& point : Normalised(std::move(removed))) {
        parts.push_back({from, point.from, false, false});
        from = point.to;
      }
      parts.push_back({from, Bound::PlusInfinity(), false, false});
      return false;
    }
    r_.Fail("Il manque un ensemble avant " + Shown(t), t.column);
    return false;
  }

  void List(std::vector<Interval>& parts) {
    const Token& open = r_.Take();
    // Empty braces are a valid way to write the empty set and add nothing.
    if (r_.Peek().kind == Kind::kCloseBrace) {
      r_.Take();
      return;
    }
    for (bool first = true; first || IsSeparator(r_.Peek()); first = false) {
      if (!first) r_.Take();
      const std::optional<Real> x = Value();
      if (!x) return;
      parts.push_back(Point(*x));
    }
    if (r_.Peek().kind != Kind::kCloseBrace) {
      if (r_.Peek().kind == Kind::kEnd)
        return r_.Fail("Cette accolade n'est pas fermée", open.column);
      return r_.Fail(
          Shown(r_.Peek()) + " n'a pas sa place ici : les valeurs sont séparées par « ; »",
          r_.Peek().column);
    }
    r_.Take();
  }

  // ±∞ (as −inf, +∞...), or a number.
  std::optional<Bound> End() {
    const Token& t = r_.Peek();
    // Two tokens are needed to tell −∞ from −3; the sign is consumed only with its infinity, and
    // otherwise left for the number. An infinity without a sign counts as +∞.
    const bool signedInfinity =
        (t.kind == Kind::kPlus || t.kind == Kind::kMinus) && IsInfinity(r_.Peek(1));
    if (signedInfinity || IsInfinity(t)) {
      r_.Skip(signedInfinity ? 2 : 1);
      return t.kind == Kind::kMinus ? Bound::MinusInfinity() : Bound::PlusInfinity();
    }
    const std::optional<Real> x = Value();
    if (!x) return std::nullopt;
    return Bound::At(*x);
  }
  static bool IsInfinity(const Token& t) { return t.kind == Kind::kInfinity || IsWord(t, "inf"); }

  void Bracketed(std::vector<Interval>& parts) {
    const Token& open = r_.Take();
    Interval interval;
    // The direction of the bracket decides: [ includes the left bound and ] excludes it. On the
    // right it is the reverse.
    interval.fromClosed = open.kind == Kind::kOpenBracket;
    const std::optional<Bound> from = End();
    if (!from) return;
    if (!IsSeparator(r_.Peek()))
      return r_.Fail("Les deux bornes d'un intervalle sont séparées par « ; »", r_.Peek().column);
    r_.Take();
    const std::optional<Bound> to = End();
    if (!to) return;
    const Token& close = r_.Peek();
    if (close.kind != Kind::kOpenBracket && close.kind != Kind::kCloseBracket) {
      if (close.kind == Kind::kEnd) return r_.Fail("Cet intervalle n'est pas fermé", open.column);
      return r_.Fail(Shown(close) + " n'a pas sa place ici", close.column);
    }
    r_.Take();
    interval.toClosed = close.kind == Kind::kCloseBracket;
    interval.from = *from;
    interval.to = *to;
    if (from->kind == Bound::Kind::kPlusInfinity || to->kind == Bound::Kind::kMinusInfinity)
      return r_.Fail("Dans un intervalle, −∞ s'écrit à gauche et +∞ à droite", open.column);
    // A bracket closed at infinity is not an error: it is noted for the caller and the bound is
    // opened, so that the set equals the one correctly written.
    if (from->kind != Bound::Kind::kFinite && interval.fromClosed) {
      out_.closedAtInfinity = true;
      interval.fromClosed = false;
    }
    if (to->kind != Bound::Kind::kFinite && interval.toClosed) {
      out_.closedAtInfinity = true;
      interval.toClosed = false;
    }
    const int order = CompareBounds(*from, *to);
    // Equal bounds are allowed only when both are closed: [2 ; 2] is the point 2, while ]2 ; 2]
    // holds nothing.
    if (order > 0 || (order == 0 && !(interval.fromClosed && interval.toClosed)))
      return r_.Fail("Cet intervalle est vide : sa borne de gauche doit être la plus petite",
                     open.column);
    parts.push_back(std::move(interval));
  }

  // The set of x for which « x relation value » holds, with x on the left. Condition turns the
  // relation round first when the number was typed before x.
  static Interval Compared(Relation relation, const Real& x) {
    switch (relation) {
      case Relation::kEqual:
        return Point(x);
      case Relation::kLess:
        return {Bound::MinusInfinity(), Bound::At(x), false, false};
      case Relation::kLessEqual:
        return {Bound::MinusInfinity(), Bound::At(x), false, true};
      case Relation::kGreater:
        return {Bound::At(x), Bound::PlusInfinity(), false, false};
      case Relation::kGreaterEqual:
        return {Bound::At(x), Bound::PlusInfinity(), true, false};
    }
    return {};
  }

  // Whether it is an equality: x = a.
  bool Condition(std::vector<Interval>& parts) {
    if (IsWord(r_.Peek(), "x")) {
      // Two forms are read: x, a relation and a number, or a number, a relation and x, which a
      // second relation and number may follow.
      r_.Take();
      // x1 = …, x2 = …, the roots' names as a keyboard types them.
      if (const Token& index = r_.Peek();
          index.kind == Kind::kNumber &&
          (index.text == "1" || index.text == "2" || index.text == "0"))
        r_.Take();
      const Token& relation = r_.Take();
      if (relation.kind != Kind::kRelation) {
        r_.Fail("Après x, il manque « = », « < », « ≤ », « > » ou « ≥ »", relation.column);
        return false;
      }
      const std::optional<Real> x = Value();
      if (!x) return false;
      parts.push_back(Compared(relation.relation, *x));
      return relation.relation == Relation::kEqual;
    }
    const std::optional<Real> low = Value();
    if (!low) return false;
    const Token& first = r_.Take();
    if (first.kind != Kind::kRelation || !IsWord(r_.Peek(), "x")) {
      r_.Fail("Écrivez une condition sur x, par exemple x ≤ −1 ou 2 < x < 3", first.column);
      return false;
    }
    r_.Take();
    // 2 < x is turned into x > 2, giving ]2 ; +∞[. A second relation then only has to supply the
    // other end.
    Interval interval = Compared(exercise::Turned(first.relation), *low);
    if (r_.Peek().kind == Kind::kRelation) {
      const Token& second = r_.Take();
      const std::optional<Real> high = Value();
      if (!high) return false;
      const bool up = first.relation == Relation::kLess || first.relation == Relation::kLessEqual;
      const bool upAgain =
          second.relation == Relation::kLess || second.relation == Relation::kLessEqual;
      // Both relations must point the same way, and neither may be an equality: 2 < x > 1 is
      // refused rather than intersected.
      if (first.relation == Relation::kEqual || second.relation == Relation::kEqual ||
          up != upAgain) {
        r_.Fail("Un encadrement s'écrit dans un seul sens, par exemple 2 < x < 3", second.column);
        return false;
      }
      const Interval other = Compared(second.relation, *high);
      // Each half contributes its finite end. Going up, 2 < x < 3 takes its start from ]2 ; +∞[
      // and its end from ]−∞ ; 3[; going down, 3 > x ≥ 2 takes its start from the second half and
      // its end from the first, giving [2 ; 3[.
      Interval both = up ? Interval{interval.from, other.to, interval.fromClosed, other.toClosed}
                         : Interval{other.from, interval.to, other.fromClosed, interval.toClosed};
      const int order = CompareBounds(both.from, both.to);
      if (order > 0 || (order == 0 && !(both.fromClosed && both.toClosed))) {
        r_.Fail("Cet encadrement ne laisse aucune valeur de x", first.column);
        return false;
      }
      interval = std::move(both);
    }
    parts.push_back(std::move(interval));
    return first.relation == Relation::kEqual;
  }

  Reader& r_;
  AnswerSet out_;
};

template <typename T>
using Read = std::variant<T, ReadError>;

std::optional<ReadError> TooLong(std::string_view text) {
  // The limit is in characters, and the cheap byte counts settle most cases. Text with no more
  // bytes than the limit cannot exceed it, and text over four times the limit must, since a UTF-8
  // character has at most four bytes. Characters are counted only after the validity check,
  // because CodePoints needs well-formed text.
  if (text.size() > kMaxAnswerLength && (text.size() > 4 * kMaxAnswerLength || !IsValidUtf8(text) ||
                                         CodePoints(text) > kMaxAnswerLength))
    return ReadError{
        "La réponse est trop longue : " + std::to_string(kMaxAnswerLength) + " caractères au plus",
        0};
  return std::nullopt;
}

// The tokens of an answer, or why there are none.
Read<std::vector<Token>> Tokens(std::string_view text, std::string_view mark) {
  // Before the tokenizer, so that the work done on an overlong text stays bounded.
  if (std::optional<ReadError> error = TooLong(text)) return *std::move(error);
  auto lexed = exercise::Tokenize(text, mark);
  if (const auto* error = std::get_if<ReadError>(&lexed)) return *error;
  auto& tokens = std::get<std::vector<Token>>(lexed);
  // An end token in first place means that there was nothing to read, such as blanks only.
  if (tokens.front().kind == Kind::kEnd) return ReadError{"La réponse est vide", 0};
  return std::move(tokens);
}

// The reader's error, or what is left after the answer.
std::optional<ReadError> Ended(const Reader& reader) {
  // The reader's own error comes first: after a failure, the tokens left over are merely where it
  // stopped.
  if (reader.Error()) return reader.Error();
  const Token& next = reader.Peek();
  if (next.kind == Kind::kEnd) return std::nullopt;
  return ReadError{Shown(next) + " n'a pas sa place ici", next.column};
}

bool IsEqual(const Token& t) { return t.kind == Kind::kRelation && t.relation == Relation::kEqual; }

}  // namespace

std::variant<AnswerValue, ReadError> ReadNumberAnswer(std::string_view text,
                                                      std::string_view mark) {
  // « Δ = 88 »: the Δ stands for one blank, so that the columns stay.
  std::string written(text);
  const std::size_t start = written.find_first_not_of(' ');
  // Δ takes two bytes in UTF-8, hence the length compared and replaced. One blank stands for it
  // because columns count characters.
  const bool delta = start != std::string::npos && written.compare(start, 2, "Δ") == 0;
  if (delta) written.replace(start, 2, " ");
  auto tokens = Tokens(written, mark);
  if (const auto* error = std::get_if<ReadError>(&tokens)) return *error;
  Reader reader(std::get<std::vector<Token>>(tokens));
  // With the sign already blanked out, only = remains to skip, and Δ 88 is accepted without it.
  // The typed word delta is skipped only together with its =. Skipping before the sum starts also
  // keeps the name out of the recorded writing.
  if (delta && IsEqual(reader.Peek())) {
    reader.Skip(1);
  } else if (IsWord(reader.Peek(), "delta") && IsEqual(reader.Peek(1))) {
    reader.Skip(2);
  }
  AnswerValue value = reader.Sum(false);
  if (std::optional<ReadError> error = Ended(reader)) return *std::move(error);
  return value;
}

std::variant<AnswerValue, ReadError> ReadExpressionAnswer(std::string_view text,
                                                          std::string_view mark) {
  auto tokens = Tokens(text, mark);
  if (const auto* error = std::get_if<ReadError>(&tokens)) return *error;
  Reader reader(std::get<std::vector<Token>>(tokens));
  // The name is skipped only if all five tokens match. Otherwise reading starts at f, which
  // Primary refuses as misplaced.
  if (IsWord(reader.Peek(), "f") && reader.Peek(1).kind == Kind::kOpenParen &&
      IsWord(reader.Peek(2), "x") && reader.Peek(3).kind == Kind::kCloseParen &&
      IsEqual(reader.Peek(4)))
    reader.Skip(5);
  AnswerValue value = reader.Sum(true);
  if (std::optional<ReadError> error = Ended(reader)) return *std::move(error);
  return value;
}

std::variant<AnswerSet, ReadError> ReadSetAnswer(std::string_view text, std::string_view mark) {
  // « 𝒮 = … » as the lesson writes it: S in its place, the columns kept.
  std::string written(text);
  const std::size_t start = written.find_first_not_of(' ');
  // This letter takes four bytes in UTF-8 and becomes one character, so later columns do not move.
  if (start != std::string::npos && written.compare(start, 4, "𝒮") == 0)
    written.replace(start, 4, "S");
  auto tokens = Tokens(written, mark);
  if (const auto* error = std::get_if<ReadError>(&tokens)) return *error;
  Reader reader(std::get<std::vector<Token>>(tokens));
  if ((IsWord(reader.Peek(), "S") || IsWord(reader.Peek(), "s")) && IsEqual(reader.Peek(1)))
    reader.Skip(2);
  AnswerSet set;
  const Token& first = reader.Peek();
  // The first tokens choose the grammar: after x ∈ or an opening sign of a set comes a set, and
  // anything else is read as conditions. An x must therefore be checked for ∈ before it is taken
  // for the start of x = 1.
  if (IsWord(first, "x") && reader.Peek(1).kind == Kind::kElementOf) {
    reader.Skip(2);
    set = SetReader(reader).Set();
  } else if (first.kind == Kind::kOpenBrace || first.kind == Kind::kOpenBracket ||
             first.kind == Kind::kCloseBracket || first.kind == Kind::kEmptySet ||
             first.kind == Kind::kReals || IsWord(first, "R")) {
    set = SetReader(reader).Set();
  } else if (IsWord(first, "aucune") || IsWord(first, "pas")) {
    // « aucune solution », « pas de solution »
    while (reader.Peek().kind == Kind::kWord) reader.Take();
    // The set stays empty and counts as listed, as it does for ∅. Words after the first are not
    // checked, but anything that is not a word is refused by Ended.
    set.listed = true;
  } else {
    set = SetReader(reader).Conditions();
  }
  if (std::optional<ReadError> error = Ended(reader)) return *std::move(error);
  return set;
}

std::variant<AnswerPoint, ReadError> ReadPointAnswer(std::string_view text, std::string_view mark) {
  auto tokens = Tokens(text, mark);
  if (const auto* error = std::get_if<ReadError>(&tokens)) return *error;
  Reader reader(std::get<std::vector<Token>>(tokens));
  // The name is optional, and so is = after it: S(1 ; 2), S = (1 ; 2) and (1 ; 2) all read alike.
  if (IsWord(reader.Peek(), "S")) reader.Skip(IsEqual(reader.Peek(1)) ? 2 : 1);
  // Taken here and not through the reader's own parentheses, which hold a single sum and would
  // stop at the separator.
  const Token& open = reader.Take();
  if (open.kind != Kind::kOpenParen)
    return ReadError{"Un point s'écrit entre parenthèses, par exemple S(−3 ; −22)", open.column};
  AnswerPoint point;
  point.x = reader.Sum(false);
  // Tested before the separator, since after a failed coordinate the next token would give a
  // misleading second message.
  if (reader.Error()) return *reader.Error();
  if (!IsSeparator(reader.Peek()))
    return ReadError{"Les deux coordonnées sont séparées par « ; »", reader.Peek().column};
  reader.Take();
  point.y = reader.Sum(false);
  if (reader.Error()) return *reader.Error();
  if (reader.Peek().kind != Kind::kCloseParen)
    return ReadError{"Il manque la parenthèse fermante du point", reader.Peek().column};
  reader.Take();
  if (std::optional<ReadError> error = Ended(reader)) return *std::move(error);
  return point;
}

}  // namespace solveur::study::check
