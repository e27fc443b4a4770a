// The window's show of given doubles, for the differential test's own
// computation of what the window would show: each line of standard input a
// double in C's hexadecimal form (as Python's float.hex writes it), each line
// of output its text through the solver's RoundToThousandths and
// FormatResult, or "!" and the error's kind name.
//
// usage: show_doubles MARK
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "solver/arithmetic.h"
#include "solver/number_text.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: show_doubles MARK\n";
    return 2;
  }
  solveur::fpu::LoadStartupEnvironment();
  const std::string mark = argv[1];
  std::string line;
  while (std::getline(std::cin, line)) {
    char* end = nullptr;
    const double x = std::strtod(line.c_str(), &end);
    if (line.empty() || *end != '\0') {
      std::cerr << "not a double: '" << line << "'\n";
      return 2;
    }
    const solveur::Result<double> rounded = solveur::RoundToThousandths(x);
    if (rounded.Failed()) {
      std::cout << '!' << solveur::KindName(rounded.error) << '\n';
      continue;
    }
    std::cout << solveur::FormatResult(rounded.value, mark) << '\n';
  }
  return 0;
}
