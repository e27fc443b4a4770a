// Output lines gathered in a large buffer and written in few system calls.
#pragma once

#include <string>
#include <string_view>

namespace solveur::cli {

class OutputBuffer {
 public:
  // With `flushEachLine`, every finished line is written at once, so that the
  // tool can be driven line by line through a pipe.
  OutputBuffer(int fd, bool flushEachLine);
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
  bool flushEachLine_;
  std::string buffer_;
};

// True when `fd` is a regular file, where output is only flushed in blocks.
bool IsRegularFile(int fd);

}  // namespace solveur::cli
