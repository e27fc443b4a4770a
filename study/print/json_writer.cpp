#include "study/print/json_writer.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <utility>

#include "solver/utf8.h"

namespace solveur::study {

namespace {

bool NeedsEscape(char ch) {
  return ch == '"' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20;
}

// Whether any of the eight bytes of `word` needs escaping: a control
// character, a quote or a backslash (bytes of 0x80 and more never do).
bool AnyNeedsEscape(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
  const auto zeroByte = [&](std::uint64_t w) { return (w - kOnes) & ~w & kHighs; };
  const std::uint64_t control = (word - kOnes * 0x20) & ~word & kHighs;
  return (control | zeroByte(word ^ (kOnes * '"')) | zeroByte(word ^ (kOnes * '\\'))) != 0;
}

// The length of the run at the start of `text` that needs no escape, eight
// bytes at a time: a study's long texts (its MathML, SVG, LaTeX) are nearly
// all such runs.
std::size_t PlainRun(std::string_view text) {
  std::size_t i = 0;
  for (std::uint64_t word; i + 8 <= text.size(); i += 8) {
    std::memcpy(&word, text.data() + i, 8);
    if (AnyNeedsEscape(word)) break;
  }
  while (i < text.size() && !NeedsEscape(text[i])) ++i;
  return i;
}

// `text`, valid UTF-8, escaped onto `out`: the runs between escapes appended
// whole.
void AppendEscaped(std::string& out, std::string_view text) {
  while (!text.empty()) {
    const std::size_t plain = PlainRun(text);
    out.append(text.substr(0, plain));
    if (plain == text.size()) return;
    const char special = text[plain];
    const auto byte = static_cast<unsigned char>(special);
    if (special == '"' || special == '\\') {
      out += '\\';
      out += special;
    } else {
      out += "\\u00";
      out += "0123456789abcdef"[byte >> 4];
      out += "0123456789abcdef"[byte & 15];
    }
    text.remove_prefix(plain + 1);
  }
}

// `text` as a JSON string onto `out`, quotes included.
void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  while (!text.empty()) {
    const std::size_t valid = ValidUtf8Prefix(text);
    AppendEscaped(out, text.substr(0, valid));
    if (valid == text.size()) break;
    out += "\\ufffd";
    text.remove_prefix(valid + 1);
  }
  out += '"';
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

void JsonWriter::BeforeValue() {
  if (keyed_) {
    keyed_ = false;
    return;
  }
  // An item of an array, or the value on its own.
  if (!empty_.empty()) {
    if (!empty_.back()) out_ += ", ";
    empty_.back() = false;
  }
}

void JsonWriter::Open(char bracket) {
  BeforeValue();
  out_ += bracket;
  empty_.push_back(true);
}

void JsonWriter::Close(char bracket) {
  assert(!empty_.empty() && !keyed_);
  empty_.pop_back();
  out_ += bracket;
}

JsonWriter& JsonWriter::BeginObject() {
  Open('{');
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  Close('}');
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  Open('[');
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  Close(']');
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  assert(!empty_.empty() && !keyed_);
  BeforeValue();
  AppendJsonString(out_, key);
  out_ += ": ";
  keyed_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  BeforeValue();
  AppendJsonString(out_, text);
  return *this;
}

JsonWriter& JsonWriter::Integer(long long n) {
  BeforeValue();
  out_ += std::to_string(n);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
  return *this;
}

JsonWriter& JsonWriter::Written(std::string_view json) {
  BeforeValue();
  out_ += json;
  return *this;
}

std::string JsonWriter::Take() {
  assert(empty_.empty() && !keyed_);
  return std::exchange(out_, {});
}

}  // namespace solveur::study
