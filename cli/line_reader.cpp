#include "cli/line_reader.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "cli/standard_streams.h"

namespace solveur::cli {
namespace {

// True unless input is known to be ready: when in doubt, the caller flushes,
// which costs a write and never an answer.
bool ReadWouldWait(int fd) {
#ifdef _WIN32
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  const DWORD type = GetFileType(handle);
  if (type == FILE_TYPE_DISK) return false;
  DWORD available = 0;
  return type != FILE_TYPE_PIPE ||
         !PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) || available == 0;
#else
  pollfd input{fd, POLLIN, 0};
  return ::poll(&input, 1, 0) != 1;
#endif
}

}  // namespace

LineReader::LineReader(int fd, std::size_t block, std::function<void()> beforeWait)
    : fd_(fd), block_(block), beforeWait_(std::move(beforeWait)), buffer_(block) {}

bool LineReader::Next(std::string_view& line) {
  while (true) {
    const char* start = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    if (const void* lf = std::memchr(start + scanned_, '\n', available - scanned_)) {
      std::size_t length = static_cast<const char*>(lf) - start;
      begin_ += length + 1;
      scanned_ = 0;
      if (length > 0 && start[length - 1] == '\r') --length;
      line = std::string_view(start, length);
      return true;
    }
    scanned_ = available;
    if (eof_) break;
    Fill();
  }
  // The end of the input: what is left is a last line without its LF.
  const char* start = buffer_.data() + begin_;
  std::size_t length = end_ - begin_;
  if (length == 0) return false;
  begin_ = end_;
  scanned_ = 0;
  if (start[length - 1] == '\r') --length;
  line = std::string_view(start, length);
  return true;
}

void LineReader::Fill() {
  // Move the unfinished line to the front, and grow only when it fills the buffer.
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (buffer_.size() - end_ < block_) buffer_.resize(std::max(buffer_.size() * 2, end_ + block_));
  if (beforeWait_ && ReadWouldWait(fd_)) beforeWait_();
  for (;;) {
    const std::ptrdiff_t got = ReadStream(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (got > 0) {
      end_ += static_cast<std::size_t>(got);
      return;
    }
    if (got == 0) {
      eof_ = true;
      return;
    }
    if (errno != EINTR)
      throw std::system_error(errno, std::generic_category(), "lecture de l'entrée standard");
  }
}

}  // namespace solveur::cli
