// Lines of a file descriptor, read in large blocks.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace solveur::cli {

class LineReader {
 public:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;

  // `block` is the size of each read; a longer line makes the buffer grow.
  // `beforeWait`, when given, runs before every read that would have to wait
  // for more input, so that answers can go out before the next question.
  explicit LineReader(int fd, std::size_t block = kBlock, std::function<void()> beforeWait = {});

  // The next line, without its LF and without a CR just before it (a last
  // line without LF counts as a line, and loses a final CR the same way).
  // Valid until the next call. False at the end of the input. Throws
  // std::system_error when reading fails.
  bool Next(std::string_view& line);

 private:
  void Fill();  // reads one more block, or sets eof_

  int fd_;
  std::size_t block_;
  std::function<void()> beforeWait_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;    // start of the unread part
  std::size_t end_ = 0;      // end of the bytes read so far
  std::size_t scanned_ = 0;  // bytes after begin_ known to hold no LF
  bool eof_ = false;
};

}  // namespace solveur::cli
