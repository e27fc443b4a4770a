// A polynomial expression read from tokens by recursive descent: sums,
// products (2x, 3(x + 1), (x + 1)(x − 2)), quotients by a number, whole
// powers. Its nesting is bounded, so that no text exhausts the stack.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "study/exercise/expression.h"
#include "study/exercise/read_error.h"
#include "study/exercise/token.h"

namespace solveur::study::exercise {

// The deepest parentheses read: far more than any exercise writes, within
// the page's stack (each level takes some 1.6 KB of it).
inline constexpr int kMaxNesting = 20;
// The largest exponent read after ^.
inline constexpr int kMaxExponent = 64;

// Reads an expression from tokens[position] on and leaves `position` at the
// first token that cannot continue it (a relation, the end, a closing
// parenthesis without its opening one...), which the caller judges with
// Unexpected. `tokens` ends with a kEnd.
std::variant<Expression, ReadError> ReadExpression(const std::vector<Token>& tokens,
                                                   std::size_t& position, std::string_view mark);

// Why `token` cannot stand where an expression ends.
ReadError Unexpected(const Token& token, std::string_view mark);

}  // namespace solveur::study::exercise
