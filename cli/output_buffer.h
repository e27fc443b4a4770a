// Output lines gathered in a large buffer and written in few system calls.
#pragma once

#include <string>
#include <string_view>

namespace solveur::cli {

class OutputBuffer {
 public:
  // Lines are written when a block is full or when Flush() is called.
  explicit OutputBuffer(int fd);
  ~OutputBuffer();  // writes what is left, ignoring errors: call Flush() to see them
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  // The line being built; append to it, then call EndLine().
  std::string& Line() { return buffer_; }
  void EndLine();
  // Throws std::system_error when writing fails.
  void Flush();

 private:
  int fd_;
  std::string buffer_;
};

}  // namespace solveur::cli
