/*
 * Gathers text in one string and writes it out once a finished line brings it to 64 KiB, so a
 * block always ends on a whole line.
 */
#include "cli/output_buffer.h"

#include <cerrno>
#include <system_error>

#include "cli/standard_streams.h"

namespace solveur::cli {
namespace {

constexpr std::size_t kBlock = std::size_t{1} << 16;

}  // namespace

OutputBuffer::OutputBuffer(int fd) : fd_(fd) { buffer_.reserve(2 * kBlock); }

OutputBuffer::~OutputBuffer() {
  try {
    Flush();
  } catch (const std::system_error&) {
  }
}

void OutputBuffer::EndLine() {
  buffer_ += '\n';
  if (buffer_.size() >= kBlock) Flush();
}

void OutputBuffer::Flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const std::ptrdiff_t wrote = WriteStream(fd_, buffer_.data() + done, buffer_.size() - done);
    if (wrote >= 0) {
      done += static_cast<std::size_t>(wrote);
    } else if (errno != EINTR) {
      // Drops only the bytes already written, so that a later Flush(), the destructor's included,
      // does not send them twice.
      buffer_.erase(0, done);
      throw std::system_error(errno, std::generic_category(), "écriture sur la sortie standard");
    }
  }
  buffer_.clear();
}

}  // namespace solveur::cli
