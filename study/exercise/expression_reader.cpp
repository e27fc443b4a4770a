/*
 * Builds an expression tree from tokens by recursive descent, with the precedence of the operators
 * given by which method calls which. Sum splits on + and −, Term gathers products and quotients,
 * Factor attaches a power, and Primary reads a number, x or a parenthesis, which leads back to
 * Sum. All of them advance one position shared with the caller and look a single token ahead. Each
 * returns either its result or a ReadError, and an error is handed up unchanged without trying
 * another reading.
 */
#include "study/exercise/expression_reader.h"

#include <optional>
#include <utility>

namespace solveur::study::exercise {
namespace {

using Kind = Token::Kind;

// A node of `kind` at `column` over `operands`.
Expression Node(Expression::Kind kind, std::size_t column, std::vector<Expression> operands = {}) {
  Expression e;
  e.kind = kind;
  e.column = column;
  e.operands = std::move(operands);
  return e;
}
// The operand is moved in with push_back because a braced initializer list would copy the whole
// subtree; Pair does the same for two.
Expression Wrapped(Expression::Kind kind, std::size_t column, Expression operand) {
  std::vector<Expression> operands;
  operands.push_back(std::move(operand));
  return Node(kind, column, std::move(operands));
}
Expression Pair(Expression::Kind kind, std::size_t column, Expression first, Expression second) {
  std::vector<Expression> operands;
  operands.push_back(std::move(first));
  operands.push_back(std::move(second));
  return Node(kind, column, std::move(operands));
}

std::string Words(std::string_view letters) { return "« " + std::string(letters) + " »"; }

class Reader {
 public:
  // `position` is held by reference, so the caller sees where reading stopped. The mark plays no
  // part in the parsing here and serves only the wording of errors.
  Reader(const std::vector<Token>& tokens, std::size_t& position, std::string_view mark)
      : tokens_(tokens), at_(position), mark_(mark) {}

  std::variant<Expression, ReadError> Sum() {
    Expression sum = Node(Expression::Kind::kSum, Peek().column);
    // Lets the loop run once even when the text starts without a sign; after that, each further
    // term needs a + or −.
    bool first = true;
    while (first || Peek().kind == Kind::kPlus || Peek().kind == Kind::kMinus) {
      bool negated = false;
      std::size_t column = Peek().column;
      if (Peek().kind == Kind::kPlus || Peek().kind == Kind::kMinus) {
        // A plus leaves no trace in the tree, while a minus wraps its term: x² − 4 becomes the sum
        // {x², negation of 4}. The negation takes the column of its sign, not of its term.
        negated = Take().kind == Kind::kMinus;
        if (const Kind next = Peek().kind; next == Kind::kPlus || next == Kind::kMinus)
          return ReadError{"Deux signes de suite : écrivez par exemple x − (−3)", Peek().column};
      }
      first = false;
      std::variant<Expression, ReadError> term = Term();
      if (std::holds_alternative<ReadError>(term)) return term;
      Expression& read = std::get<Expression>(term);
      if (negated) {
        sum.operands.push_back(Wrapped(Expression::Kind::kNegation, column, std::move(read)));
      } else {
        sum.operands.push_back(std::move(read));
      }
    }
    // A lone term, unsigned, is itself; a lone −t stays a sum, so that the
    // lesson writes it back with its sign where it was typed.
    if (sum.operands.size() == 1 && sum.operands[0].kind != Expression::Kind::kNegation)
      return std::move(sum.operands[0]);
    return sum;
  }

 private:
  const Token& Peek() const { return tokens_[at_]; }
  // The closing kEnd is returned but not passed, so Peek and Take stay within the list however
  // often they are called at the end of the text.
  const Token& Take() {
    const Token& token = tokens_[at_];
    if (token.kind != Kind::kEnd) ++at_;
    return token;
  }

  // Whether a factor can follow another with no sign between: 2x, 3(x + 1).
  static bool StartsImplicitFactor(Kind kind) {
    return kind == Kind::kWord || kind == Kind::kOpenParen || kind == Kind::kSquareRoot;
  }

  // Reads from left to right, with a product sign left out ranking the same as a written one: 1/2x
  // gives the quotient 1/2 first, then the product {1/2, x}, not 1/(2x).
  std::variant<Expression, ReadError> Term() {
    const std::size_t column = Peek().column;
    std::variant<Expression, ReadError> first = Factor();
    if (std::holds_alternative<ReadError>(first)) return first;
    Expression term = std::move(std::get<Expression>(first));
    for (;;) {
      const Token& next = Peek();
      const bool divide = next.kind == Kind::kDivide;
      // A number cannot be an implicit factor, so (x + 1)2 is refused here instead of being left
      // for the caller to judge.
      if (next.kind == Kind::kNumber)
        return ReadError{"Il manque un signe d'opération avant " + Quoted(next), next.column};
      if (next.kind == Kind::kTimes || divide) {
        Take();
        // One sign is allowed right after × or ÷, as in 2 × −3. It covers the whole factor with
        // its power, so 2 × −x² negates x²; a second sign reaches Primary and is refused there.
        if (Peek().kind == Kind::kPlus || Peek().kind == Kind::kMinus) {
          const Token& sign = Take();
          std::variant<Expression, ReadError> factor = Factor();
          if (std::holds_alternative<ReadError>(factor)) return factor;
          Expression signedFactor = std::move(std::get<Expression>(factor));
          if (sign.kind == Kind::kMinus)
            signedFactor =
                Wrapped(Expression::Kind::kNegation, sign.column, std::move(signedFactor));
          Combine(term, std::move(signedFactor), divide, column);
          continue;
        }
      } else if (!StartsImplicitFactor(next.kind)) {
        return term;
      }
      std::variant<Expression, ReadError> factor = Factor();
      if (std::holds_alternative<ReadError>(factor)) return factor;
      Combine(term, std::move(std::get<Expression>(factor)), divide, column);
    }
  }

  // Further factors join an existing product instead of nesting, so 2x(x − 1) is one product {2,
  // x, x − 1}. A parenthesised product on the right stays nested: 3(2x) is {3, {2, x}}. A quotient
  // takes everything read so far as its numerator, so 2x/3 is {2, x} over 3.
  static void Combine(Expression& term, Expression factor, bool divide, std::size_t column) {
    if (divide) {
      term = Pair(Expression::Kind::kQuotient, column, std::move(term), std::move(factor));
    } else if (term.kind == Expression::Kind::kProduct) {
      term.operands.push_back(std::move(factor));
    } else {
      term = Pair(Expression::Kind::kProduct, column, std::move(term), std::move(factor));
    }
  }

  // The power binds to the primary alone: 2x² is 2 times x², and −x² is the negation of x², since
  // signs are read outside this method.
  std::variant<Expression, ReadError> Factor() {
    std::variant<Expression, ReadError> primary = Primary();
    if (std::holds_alternative<ReadError>(primary)) return primary;
    const Kind kind = Peek().kind;
    if (kind != Kind::kCaret && kind != Kind::kSquared && kind != Kind::kCubed) return primary;
    // Read before the primary is moved into the power node, so that the power starts where its
    // base does.
    const std::size_t column = std::get<Expression>(primary).column;
    std::variant<int, ReadError> exponent = Exponent();
    if (const auto* error = std::get_if<ReadError>(&exponent)) return *error;
    if (const Kind again = Peek().kind;
        again == Kind::kCaret || again == Kind::kSquared || again == Kind::kCubed)
      return ReadError{"Deux puissances de suite : mettez des parenthèses, par exemple (x²)³",
                       Peek().column};
    Expression power =
        Wrapped(Expression::Kind::kPower, column, std::move(std::get<Expression>(primary)));
    power.exponent = std::get<int>(exponent);
    return power;
  }

  // ² and ³ carry the exponent themselves; ^ needs a number after it, bare or in parentheses. The
  // parentheses may hold just that number: x^(1+1) is refused at its +.
  std::variant<int, ReadError> Exponent() {
    const Token& sign = Take();
    if (sign.kind == Kind::kSquared) return 2;
    if (sign.kind == Kind::kCubed) return 3;
    const bool parenthesised = Peek().kind == Kind::kOpenParen;
    if (parenthesised) Take();
    const Token& power = Take();
    if (power.kind == Kind::kMinus)
      return ReadError{
          "Les puissances négatives ne sont pas acceptées : x ne peut pas être au "
          "dénominateur",
          power.column};
    if (power.kind != Kind::kNumber || power.decimal)
      return ReadError{"L'exposant après « ^ » doit être un nombre entier, par exemple x^2",
                       power.column};
    const Rational exponent = NumberValue(power);
    // Compared as an exact rational before the conversion to int, so an exponent with hundreds of
    // digits is refused rather than overflowing. What passes is a whole number from 0 to
    // kMaxExponent.
    if (exponent > kMaxExponent)
      return ReadError{"L'exposant " + std::string(power.text) +
                           " est trop grand : " + std::to_string(kMaxExponent) + " au plus",
                       power.column};
    // After a wrong token, at_ − 1 is that token. At the end of the text Take does not advance, so
    // the column is that of the exponent itself.
    if (parenthesised && Take().kind != Kind::kCloseParen)
      return ReadError{"Il manque la parenthèse fermante de l'exposant", tokens_[at_ - 1].column};
    return static_cast<int>(numerator(exponent));
  }

  // The number case takes its token here, while Word and Parenthesised take their own. `token`
  // stays valid after Take because the list is not changed during reading.
  std::variant<Expression, ReadError> Primary() {
    const Token& token = Peek();
    switch (token.kind) {
      case Kind::kNumber:
        Take();
        {
          Expression number = Node(Expression::Kind::kNumber, token.column);
          number.value = NumberValue(token);
          number.typedAsDecimal = token.decimal;
          return number;
        }
      case Kind::kWord:
        return Word();
      case Kind::kOpenParen:
        return Parenthesised();
      case Kind::kSquareRoot:
        return SquareRootRefused(token.column);
      case Kind::kPlus:
      case Kind::kMinus:
      case Kind::kTimes:
      case Kind::kDivide:
        return ReadError{"Il manque un terme avant " + Quoted(token), token.column};
      case Kind::kCloseParen:
        return ReadError{"Il manque une expression avant « ) »", token.column};
      case Kind::kRelation:
        return ReadError{"Il manque un terme avant " + Quoted(token), token.column};
      case Kind::kEnd:
        return ReadError{"Il manque un terme à la fin du texte", token.column};
      // Reached by tokens that cannot begin a term, such as a leading ², ^ or a comma.
      default:
        return Unexpected(token, mark_);
    }
  }

  static ReadError SquareRootRefused(std::size_t column) {
    return {
        "Les racines carrées ne sont pas acceptées : l'étude exacte demande des coefficients "
        "rationnels",
        column};
  }

  // The order of the tests decides the message: x comes first so that x(x − 3) is a product and
  // not a function call, and sqrt comes before the function test so that sqrt(2) is refused as a
  // root.
  std::variant<Expression, ReadError> Word() {
    const Token& word = Take();
    if (word.text == "x") return Node(Expression::Kind::kVariable, word.column);
    if (word.text == "sqrt" || word.text == "racine") return SquareRootRefused(word.column);
    if (Peek().kind == Kind::kOpenParen)
      return ReadError{"Les fonctions comme " + Words(word.text) +
                           " ne sont pas acceptées : seuls les polynômes en x sont étudiés",
                       word.column};
    const std::size_t other = word.text.find_first_not_of('x');
    if (other == std::string_view::npos)
      return ReadError{"Écrivez x² ou x × x plutôt que " + Words(word.text), word.column};
    // Every letter before `other` is an x of one byte, so the byte offset is also the offset in
    // characters: for xy at column 3, the y is reported at column 4.
    return ReadError{"La lettre " + Words(word.text.substr(other, 1)) +
                         " n'est pas acceptée : la seule inconnue est x",
                     word.column + other};
  }

  std::variant<Expression, ReadError> Parenthesised() {
    const Token& open = Take();
    // The recursion has no other way back to Sum, so this one test bounds its depth. It comes
    // before the increment: kMaxNesting levels are read and the next one is refused.
    if (depth_ == kMaxNesting)
      return ReadError{"Trop de parenthèses les unes dans les autres : " +
                           std::to_string(kMaxNesting) + " au plus",
                       open.column};
    if (Peek().kind == Kind::kCloseParen)
      return ReadError{"Les parenthèses sont vides", open.column};
    ++depth_;
    std::variant<Expression, ReadError> inside = Sum();
    --depth_;
    if (std::holds_alternative<ReadError>(inside)) return inside;
    // A text or side that ends too early is reported at the opening parenthesis, which may lie far
    // back; another token is reported where it stands.
    if (Peek().kind != Kind::kCloseParen) {
      const Kind next = Peek().kind;
      if (next == Kind::kEnd || next == Kind::kRelation)
        return ReadError{"Cette parenthèse n'est pas fermée", open.column};
      return Unexpected(Peek(), mark_);
    }
    Take();
    // The parentheses are kept in the tree only through its shape.
    Expression& e = std::get<Expression>(inside);
    // The column moves to the parenthesis, so a power or product built on this node, such as (x +
    // 1)², also starts there.
    e.column = open.column;
    return inside;
  }

  const std::vector<Token>& tokens_;
  std::size_t& at_;
  std::string_view mark_;
  int depth_ = 0;
};

}  // namespace

std::variant<Expression, ReadError> ReadExpression(const std::vector<Token>& tokens,
                                                   std::size_t& position, std::string_view mark) {
  // A new Reader for each call starts with no open parentheses, so each side of an equation has
  // the full nesting allowance.
  return Reader(tokens, position, mark).Sum();
}

ReadError Unexpected(const Token& token, std::string_view mark) {
  switch (token.kind) {
    case Kind::kCloseParen:
      return {"Cette parenthèse fermante n'a pas de parenthèse ouvrante", token.column};
    case Kind::kComma:
      // The example is written with the mark in use, so with "." the reader is shown 0.5.
      return {"La virgule n'est pas le séparateur décimal choisi : écrivez par exemple 0" +
                  std::string(mark) + "5",
              token.column};
    case Kind::kNumber:
    case Kind::kWord:
    case Kind::kOpenParen:
      return {"Il manque un signe d'opération avant " + Quoted(token), token.column};
    case Kind::kEnd:
      return {"Le texte s'arrête avant la fin de l'expression", token.column};
    default:
      return {Quoted(token) + " n'a pas sa place dans une équation", token.column};
  }
}

}  // namespace solveur::study::exercise
