// The process's arguments and standard streams as the tool sees them: UTF-8
// bytes with LF line ends, on every platform.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace solveur::cli {

// Call before anything is read or written. On Windows the streams stop
// translating line ends, so LF is written as LF and CR LF arrives as it is.
void PrepareStandardStreams();

// The command line, program name first, as UTF-8. On Windows it is taken from
// the wide command line, not from `argv`, whose code page loses characters; an
// unpaired surrogate comes out as bytes that are not valid UTF-8.
std::vector<std::string> Utf8Arguments(int argc, const char* const* argv);

// read(2) and write(2) on one of the standard streams: at most `size` bytes,
// 0 at the end of the input, -1 with errno set on failure. A Windows console
// is read and written through its UTF-16 interface. A write to a pipe whose
// reader has gone ends the process quietly, as SIGPIPE does on Linux.
std::ptrdiff_t ReadStream(int fd, char* data, std::size_t size);
std::ptrdiff_t WriteStream(int fd, const char* data, std::size_t size);

// Standard output and standard error as C++ streams that write through
// WriteStream.
std::ostream& StandardOutput();
std::ostream& StandardError();

}  // namespace solveur::cli
