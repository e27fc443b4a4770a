/*
 * Passes straight through to POSIX: read and write keep their short counts and their -1 with
 * errno, arguments are copied as given, and the C++ streams are std::cout and std::cerr.
 */
#include "cli/standard_streams.h"

#include <unistd.h>

#include <iostream>

namespace solveur::cli {

void PrepareStandardStreams() {}

std::vector<std::string> Utf8Arguments(int argc, const char* const* argv) {
  return {argv, argv + argc};
}

std::ptrdiff_t ReadStream(int fd, char* data, std::size_t size) { return ::read(fd, data, size); }

std::ptrdiff_t WriteStream(int fd, const char* data, std::size_t size) {
  return ::write(fd, data, size);
}

std::ostream& StandardOutput() { return std::cout; }
std::ostream& StandardError() { return std::cerr; }

}  // namespace solveur::cli
