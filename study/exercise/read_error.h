// Why a typed text could not be read, and where.
#pragma once

#include <cstddef>
#include <string>

namespace solveur::study::exercise {

struct ReadError {
  std::string message;     // a French sentence, without its closing full stop
  std::size_t column = 0;  // the character it points at, from 1; 0: the text as a whole
};

}  // namespace solveur::study::exercise
