// The characters of a typed exercise or answer, in tokens: numbers read
// exactly in the run's decimal mark, words, signs. One lexer serves every
// grammar that reads what a student types; each grammar says which tokens
// it takes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "study/exercise/read_error.h"
#include "study/exercise/relation.h"
#include "study/numbers/exact_number.h"

namespace solveur::study::exercise {

struct Token {
  enum class Kind : unsigned char {
    kEnd,            // after the last character
    kNumber,         // 12, 0,5 (value exact)
    kWord,           // a run of ASCII letters: x, sqrt, ou, inf, S, R
    kPlus,           // +
    kMinus,          // - −
    kTimes,          // * × · ⋅
    kDivide,         // / ÷
    kCaret,          // ^
    kSquared,        // ²
    kCubed,          // ³
    kOpenParen,      // (
    kCloseParen,     // )
    kOpenBracket,    // [
    kCloseBracket,   // ]
    kOpenBrace,      // {
    kCloseBrace,     // }
    kSemicolon,      // ;
    kComma,          // , when it is not the decimal mark
    kRelation,       // = < > <= >= ≤ ≥ ⩽ ⩾
    kSquareRoot,     // √
    kInfinity,       // ∞
    kUnion,          // ∪
    kEmptySet,       // ∅
    kReals,          // ℝ
    kElementOf,      // ∈
    kSetDifference,  // backslash
  };
  Kind kind = Kind::kEnd;
  std::string_view text;                 // as typed, a view into the text read
  std::size_t column = 0;                // of its first character, from 1
  std::string_view whole, fraction;      // kNumber: the digits before and after the mark
  bool decimal = false;                  // kNumber: written with a decimal mark
  Relation relation = Relation::kEqual;  // kRelation
};

// The tokens of `text`, ending with one kEnd, or the first character that no
// token holds: text that is not UTF-8, a control character, a character
// outside the syntax, "==", a number longer than the study reads
// (kMaxCoefficientDigits). A number is digits with at most one decimal mark
// among or before them: `mark`, or ".", whatever the mark.
std::variant<std::vector<Token>, ReadError> Tokenize(std::string_view text, std::string_view mark);

// The exact value of a kNumber token.
Rational NumberValue(const Token& number);

// How a token is quoted in a message: « ) », the end as « la fin du texte ».
std::string Quoted(const Token& token);

}  // namespace solveur::study::exercise
