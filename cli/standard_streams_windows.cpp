/*
 * Puts the standard streams and the arguments on the Windows API while keeping the contract of
 * read and write: a byte count, or -1 with errno. Each ReadStream or WriteStream call checks
 * whether the descriptor is a console. If it is, static converters translate between UTF-16 and
 * UTF-8 and keep characters cut between two calls; otherwise the bytes go directly to ReadFile or
 * WriteFile. The C++ streams fill a small buffer and empty it through WriteStream, so they take
 * the same route.
 */
#include "cli/standard_streams.h"

#include <windows.h>
// After windows.h, which it needs.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cerrno>
#include <ostream>
#include <streambuf>
#include <string_view>

namespace solveur::cli {
namespace {

// The exit code a POSIX shell shows for a process ended by SIGPIPE.
constexpr UINT kReaderGoneExitCode = 128 + 13;

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// GetConsoleMode fails on files and pipes, which is what sends redirected streams down the plain
// byte path.
bool IsConsole(HANDLE handle) {
  DWORD mode;
  return GetConsoleMode(handle, &mode) != 0;
}

// EINTR is never returned, so callers that retry on it do not loop on a Windows failure.
int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
      return EACCES;
    case ERROR_INVALID_HANDLE:
      return EBADF;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    default:
      return EIO;
  }
}

// UTF-16 to UTF-8. An unpaired surrogate is encoded like any other code unit,
// which gives bytes that the tool's UTF-8 check rejects, rather than a
// replacement character that would pass for what was typed.
void AppendUtf8(std::wstring_view text, std::string& out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // A surrogate pair makes one code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600. The ++i consumes the second half.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF)
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // For é, U+00E9, the top bits give C3 and the low six give A9.
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
}

// Console input: what the user typed, as UTF-8, handed out in pieces of the
// size asked for. Ctrl+Z ends the input, as it does for Windows programs.
class ConsoleInput {
 public:
  std::ptrdiff_t Read(HANDLE console, char* data, std::size_t size) {
    // Returning 0 means the end of the input, so the loop goes on while a read yields no bytes, as
    // when it brought only the first half of a surrogate pair.
    while (pending_.empty() && !ended_) {
      wchar_t wide[4096];
      std::size_t kept = 0;
      if (highSurrogate_) wide[kept++] = highSurrogate_;
      DWORD got = 0;
      if (!ReadConsoleW(console, wide + kept, static_cast<DWORD>(std::size(wide) - kept), &got,
                        nullptr)) {
        errno = ErrnoOf(GetLastError());
        return -1;
      }
      std::wstring_view text(wide, kept + got);
      highSurrogate_ = 0;
      // Here the text holds at most a surrogate kept from the previous read, which is then encoded
      // alone.
      if (got == 0) {
        ended_ = true;
      } else if (const std::size_t end = text.find(L'\x1A'); end != text.npos) {
        // Whatever follows Ctrl+Z in the same read is dropped; text before it is still handed out,
        // and the next empty read reports the end.
        text = text.substr(0, end);
        ended_ = true;
      } else if (text.back() >= 0xD800 && text.back() <= 0xDBFF) {
        highSurrogate_ = text.back();  // its pair comes with the next read
        text.remove_suffix(1);
      }
      AppendUtf8(text, pending_);
    }
    const std::size_t n = std::min(size, pending_.size());
    pending_.copy(data, n);
    pending_.erase(0, n);
    return static_cast<std::ptrdiff_t>(n);
  }

 private:
  std::string pending_;
  wchar_t highSurrogate_ = 0;
  bool ended_ = false;
};

// Console output: UTF-8 shown as such whatever the console's code page. A
// character cut between two writes waits for the rest of its bytes.
class ConsoleOutput {
 public:
  // Success reports the full size even when the last bytes are only held in unfinished_: they have
  // been accepted, and a smaller count would make the caller send them again.
  std::ptrdiff_t Write(HANDLE console, const char* data, std::size_t size) {
    unfinished_.append(data, size);
    const std::size_t complete = CompletePrefix(unfinished_);
    // One UTF-16 unit per byte is always enough room, since no UTF-8 sequence decodes to more
    // units than it has bytes.
    std::wstring wide(complete, L'\0');
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, unfinished_.data(), static_cast<int>(complete), wide.data(),
                            static_cast<int>(wide.size()));
    unfinished_.erase(0, complete);
    for (int done = 0; done < length;) {
      DWORD wrote = 0;
      if (!WriteConsoleW(console, wide.data() + done, static_cast<DWORD>(length - done), &wrote,
                         nullptr)) {
        errno = ErrnoOf(GetLastError());
        return -1;
      }
      done += static_cast<int>(wrote);
    }
    return static_cast<std::ptrdiff_t>(size);
  }

 private:
  // The bytes before a multi-byte sequence that `text` cuts short at its end.
  static std::size_t CompletePrefix(std::string_view text) {
    // Steps back over continuation bytes to the last lead byte. With E2 82 at the end, back
    // reaches 2 on E2, which announces 3 bytes, so both are held back. Three continuation bytes in
    // a row need no further look: the longest sequence has four bytes, so it is already complete.
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, text.size()); ++back) {
      const auto byte = static_cast<unsigned char>(text[text.size() - back]);
      if ((byte & 0xC0) == 0x80) continue;
      const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      return length > back ? text.size() - back : text.size();
    }
    return text.size();
  }

  std::string unfinished_;
};

class StreamBuffer final : public std::streambuf {
 public:
  explicit StreamBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
  ~StreamBuffer() override { sync(); }

 protected:
  // Called when the buffer is full: sync() empties it, which leaves room to store ch. With eof
  // there is nothing to store, only the flush.
  int_type overflow(int_type ch) override {
    if (sync() != 0) return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(ch);
      pbump(1);
    }
    return traits_type::not_eof(ch);
  }

  int sync() override {
    const char* at = pbase();
    int result = 0;
    while (at < pptr()) {
      const std::ptrdiff_t wrote = WriteStream(fd_, at, static_cast<std::size_t>(pptr() - at));
      if (wrote < 0) {
        result = -1;
        break;
      }
      at += wrote;
    }
    // The buffer is reset after a failure too, so unwritten bytes are not tried again; the -1 is
    // how the stream learns of the error.
    setp(buffer_, buffer_ + sizeof buffer_);
    return result;
  }

 private:
  int fd_;
  char buffer_[4096];
};

}  // namespace

void PrepareStandardStreams() {
  for (const int fd : {0, 1, 2}) _setmode(fd, _O_BINARY);
}

std::vector<std::string> Utf8Arguments(int argc, const char* const* argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return {argv, argv + argc};
  std::vector<std::string> args(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) AppendUtf8(wide[i], args[static_cast<std::size_t>(i)]);
  // The array and its strings are one allocation, so a single LocalFree releases them all.
  LocalFree(wide);
  return args;
}

std::ptrdiff_t ReadStream(int fd, char* data, std::size_t size) {
  const HANDLE handle = HandleOf(fd);
  if (IsConsole(handle)) {
    static ConsoleInput console;
    return console.Read(handle, data, size);
  }
  DWORD got = 0;
  // The size is capped to fit a DWORD; a short count is allowed and callers loop for the rest.
  if (ReadFile(handle, data, static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30)), &got,
               nullptr))
    return static_cast<std::ptrdiff_t>(got);
  const DWORD error = GetLastError();
  if (error == ERROR_BROKEN_PIPE) return 0;  // the writer closed its end
  errno = ErrnoOf(error);
  return -1;
}

std::ptrdiff_t WriteStream(int fd, const char* data, std::size_t size) {
  const HANDLE handle = HandleOf(fd);
  if (IsConsole(handle)) {
    // Output and error each keep their own unfinished character, so half a character on one is
    // never completed by bytes from the other.
    static ConsoleOutput consoles[3];
    return consoles[fd == 2 ? 2 : 1].Write(handle, data, size);
  }
  DWORD wrote = 0;
  if (WriteFile(handle, data, static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30)), &wrote,
                nullptr))
    return static_cast<std::ptrdiff_t>(wrote);
  const DWORD error = GetLastError();
  // Ends at once with code 141, running no destructors, so nothing buffered is sent to the closed
  // pipe again.
  if (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE)
    TerminateProcess(GetCurrentProcess(), kReaderGoneExitCode);
  errno = ErrnoOf(error);
  return -1;
}

std::ostream& StandardOutput() {
  // The buffer is built before the stream, so it is destroyed after it, and its destructor writes
  // what is left at exit.
  static StreamBuffer buffer(1);
  static std::ostream stream(&buffer);
  return stream;
}

std::ostream& StandardError() {
  static StreamBuffer buffer(2);
  static std::ostream stream(&buffer);
  // Each output operation is flushed at once, so messages do not wait in the buffer.
  stream.setf(std::ios::unitbuf);
  return stream;
}

}  // namespace solveur::cli
