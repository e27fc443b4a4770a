/*
 * Runs a program through CreateProcessW and talks to it over anonymous pipes, converting the UTF-8
 * strings of the interface to UTF-16 and back. The constructor opens three inheritable handles for
 * the child, from pipes or files, builds one quoted command line and one environment block, and
 * closes its copies once the child has been started. What remains is the process handle and our
 * pipe ends, which Write, ReadLine and Wait use until they are closed and set to -1.
 */
#include "tests/cli/child_process.h"

#include <windows.h>

#include <stdexcept>

namespace {

// UTF-8 to UTF-16, with the three-byte form of a surrogate turned into that
// surrogate alone, so that a test can hand the child an unpaired one.
std::wstring Wide(std::string_view utf8) {
  std::wstring wide;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // The bytes ED A0 80 have length 3, so the lead is masked with 0x0F to 0xD; adding six bits
    // from each of the other two gives 0xD800, which is stored below as a single unit.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
      c = c << 6 | (utf8[i + k] & 0x3F);
    i += length;
    // Code points beyond 16 bits become a surrogate pair: U+1D11E leaves 0xD11E, whose upper bits
    // give 0xD834 and whose lower ten give 0xDD1E.
    if (c >= 0x10000) {
      wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      wide += static_cast<wchar_t>(c);
    }
  }
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  // Three bytes per UTF-16 unit is enough: one unit needs at most three, and a surrogate pair
  // needs four for its two units.
  std::string utf8(wide.size() * 3, '\0');
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                          static_cast<int>(utf8.size()), nullptr, nullptr);
  utf8.resize(static_cast<std::size_t>(length));
  return utf8;
}

// One argument as CommandLineToArgvW and the C runtime read it back.
void AppendQuoted(const std::wstring& arg, std::wstring& line) {
  if (!line.empty()) line += L' ';
  // An empty argument must be quoted, or it would vanish from the command line.
  if (!arg.empty() && arg.find_first_of(L" \t\"") == arg.npos) {
    line += arg;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t ch : arg) {
    if (ch == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are special only before a quote. One backslash and a quote become three
    // backslashes and a quote, while the backslash in `a b\c` stays single.
    line.append(ch == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line += ch;
  }
  // These precede the closing quote, so they are doubled: `a b\` becomes `"a b\\"`. A single one
  // would escape that quote and run this argument into the next.
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

HANDLE OpenInherited(const std::string& path, bool write) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  // Backup semantics let a folder be opened, so that reading it can fail.
  const HANDLE file =
      CreateFileW(Wide(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                  write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path);
  return file;
}

// A pipe whose child end is inherited and whose own end is not.
void MakePipe(HANDLE& childEnd, std::intptr_t& ownEnd, bool childReads) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read, write;
  if (!CreatePipe(&read, &write, &inherit, 0)) throw std::runtime_error("CreatePipe failed");
  childEnd = childReads ? read : write;
  const HANDLE own = childReads ? write : read;
  // CreatePipe made both ends inheritable. If the child also inherited our end of its input,
  // closing ours would not end that input.
  SetHandleInformation(own, HANDLE_FLAG_INHERIT, 0);
  ownEnd = reinterpret_cast<std::intptr_t>(own);
}

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

void Close(std::intptr_t& handle) {
  if (handle != -1) CloseHandle(AsHandle(handle));
  handle = -1;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& env, const std::string& inPath,
                           const std::string& outPath, const std::string& errPath) {
  HANDLE in, out;
  if (inPath.empty())
    MakePipe(in, input_, true);
  else
    in = OpenInherited(inPath, false);
  if (outPath.empty())
    MakePipe(out, output_, false);
  else
    out = OpenInherited(outPath, true);
  const HANDLE err = OpenInherited(errPath, true);

  std::wstring commandLine, block;
  for (const std::string& arg : argv) AppendQuoted(Wide(arg), commandLine);
  // Each entry ends in a NUL and one more NUL ends the block, so A=1 and B=2 give `A=1\0B=2\0\0`.
  for (const std::string& entry : env) block += Wide(entry) + L'\0';
  block += L'\0';

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, hence the mutable buffer. TRUE lets the child
  // inherit the three handles, and the Unicode flag declares the block to be UTF-16.
  const BOOL started = CreateProcessW(Wide(argv[0]).c_str(), commandLine.data(), nullptr, nullptr,
                                      TRUE, CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW,
                                      block.data(), nullptr, &startup, &process);
  // The child has its own copies by now. Keeping ours would hold the output pipe open after it
  // exits, and ReadLine would report no answer instead of the end.
  for (const HANDLE h : {in, out, err}) CloseHandle(h);
  if (!started) {
    Close(input_);
    Close(output_);
    throw std::runtime_error("cannot start " + argv[0]);
  }
  CloseHandle(process.hThread);
  process_ = reinterpret_cast<std::intptr_t>(process.hProcess);
}

ChildProcess::~ChildProcess() {
  CloseInput();
  CloseOutput();
  if (process_ != -1) Wait();
}

bool ChildProcess::Write(std::string_view text) {
  while (!text.empty()) {
    DWORD wrote = 0;
    if (!WriteFile(AsHandle(input_), text.data(), static_cast<DWORD>(text.size()), &wrote, nullptr))
      return false;
    text.remove_prefix(wrote);
  }
  return true;
}

std::string ChildProcess::ReadLine() {
  std::string line;
  char ch = 0;
  while (ch != '\n') {
    // Anonymous pipes cannot wait with a time limit: look, then sleep.
    DWORD available = 0;
    // Each byte gets its own wait of about ten seconds, in steps of 10 ms. Peeking fails once the
    // child's end is closed and the pipe is empty, which gives "<end>".
    for (int waited = 0; available == 0; waited += 10) {
      if (!PeekNamedPipe(AsHandle(output_), nullptr, 0, nullptr, &available, nullptr))
        return line + "<end>";
      if (available > 0) break;
      if (waited >= 10000) return line + "<no answer>";
      Sleep(10);
    }
    DWORD got = 0;
    if (!ReadFile(AsHandle(output_), &ch, 1, &got, nullptr) || got != 1) return line + "<end>";
    line += ch;
  }
  return line;
}

void ChildProcess::CloseInput() { Close(input_); }
void ChildProcess::CloseOutput() { Close(output_); }

int ChildProcess::Wait() {
  WaitForSingleObject(AsHandle(process_), INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(AsHandle(process_), &code);
  // This sets process_ to -1, so the destructor does not wait again.
  Close(process_);
  return static_cast<int>(code);
}

std::vector<std::string> ChildProcess::EnvironmentWithoutLocale() {
  std::vector<std::string> result;
  wchar_t* block = GetEnvironmentStringsW();
  // The block is a run of NUL-terminated strings ended by an empty one, so each step skips a
  // string and its NUL.
  for (const wchar_t* entry = block; *entry; entry += wcslen(entry) + 1) {
    const std::string e = Utf8(entry);
    if (!e.starts_with("LANG=") && !e.starts_with("LANGUAGE=") && !e.starts_with("LC_"))
      result.push_back(e);
  }
  FreeEnvironmentStringsW(block);
  return result;
}
