// The floor for solveur-cli's batch mode: the same job done the simplest way
// C allows (getline, strtod, plain double arithmetic, printf("%.3f")), with
// none of the exact rules. The tool should not be slower than this.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool ParseField(char* text, double& value) {
  char* end;
  value = std::strtod(text, &end);
  return end != text && *end == '\0';
}

}  // namespace

int main() {
  char* line = nullptr;
  std::size_t capacity = 0;
  ssize_t length;
  while ((length = getline(&line, &capacity, stdin)) > 0) {
    if (line[length - 1] == '\n') line[--length] = '\0';
    if (length > 0 && line[length - 1] == '\r') line[--length] = '\0';
    char* fields[3] = {line, nullptr, nullptr};
    int count = 1;
    for (char* p = line; (p = std::strchr(p, '\t')) != nullptr; ++count) {
      *p++ = '\0';
      if (count < 3) fields[count] = p;
    }
    double a, b, c;
    if (count != 3 || !ParseField(fields[0], a) || !ParseField(fields[1], b) ||
        !ParseField(fields[2], c)) {
      std::printf("\t\t\t\terror\n");
      continue;
    }
    if (a == 0) {
      std::printf("\t%s\t\t\t\n", b == 0 && c == 0 ? "! Tous les coefficients sont nuls !"
                                                   : "Le coefficient a = 0 !");
      continue;
    }
    const double delta = b * b - 4 * a * c;
    if (delta > 0) {
      const double root = std::sqrt(delta);
      std::printf("%.3f\tIl existe 2 racines réelles\t%.3f\t%.3f\t\n", delta, (-b + root) / (2 * a),
                  (-b - root) / (2 * a));
    } else if (delta < 0) {
      const double re = -b / (2 * a), im = std::sqrt(-delta) / (2 * a);
      std::printf("%.3f\tIl existe 2 racines complexes conjugées\t%.3f+i%.3f\t%.3f-i%.3f\t\n",
                  delta, re, im, re, im);
    } else {
      const double x0 = -b / (2 * a);
      std::printf("%.3f\tIl existe 1 racine double X0\t%.3f\t%.3f\t\n", delta, x0, x0);
    }
  }
  std::free(line);
  return 0;
}
