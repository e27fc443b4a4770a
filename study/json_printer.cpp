/*
 * Writes a study or an error as JSON by appending to strings. StudyJson puts the fields in a fixed
 * order and hands its string to Quadratic or Linear for the part that belongs to each kind of
 * study. Those parts start with a comma, so they must come after "degree", which is written in
 * every case. Exact values are strings rather than JSON numbers, which many readers would round.
 * Messages, window fields and text lines go through JsonString, which does the escaping.
 */
#include "study/json_printer.h"

#include <cstdio>

#include "solver/utf8.h"
#include "study/decimal.h"
#include "study/exact_text.h"
#include "study/text_printer.h"

namespace solveur::study {
namespace {

std::string Q(const Rational& q) { return "\"" + JsonRational(q) + "\""; }

// N, with the decimal the text shows beside a value that is not whole.
std::string N(const Real& x, std::string_view mark) {
  std::string out = "{\"rational\": " + Q(x.rational);
  // The two square root keys appear only for an irrational value, so their presence tells a reader
  // which form it has.
  if (!x.IsRational())
    out += ", \"sqrt_factor\": " + Q(x.sqrtFactor) + ", \"sqrt_of\": \"" + x.sqrtOf.str() + "\"";
  // A string, since the decimal is written with the study's own mark, which JSON numbers may not
  // allow.
  if (!IsWhole(x)) out += ", \"decimal\": " + JsonString(Decimal(x, mark));
  return out + "}";
}

std::string BoundJson(const Bound& bound, std::string_view mark) {
  // An infinite bound is a string and a finite one an object, so the reader must tell them apart
  // by type.
  switch (bound.kind) {
    case Bound::Kind::kMinusInfinity:
      return "\"-inf\"";
    case Bound::Kind::kPlusInfinity:
      return "\"+inf\"";
    case Bound::Kind::kFinite:
      return N(bound.value, mark);
  }
  return "null";
}

std::string SignsJson(const std::vector<SignInterval>& signs, std::string_view mark) {
  std::string out = "[";
  for (const SignInterval& s : signs) {
    // More than the opening bracket means an entry is already there and a comma is due.
    if (out.size() > 1) out += ", ";
    out += "[" + BoundJson(s.from, mark) + ", " + BoundJson(s.to, mark) + ", \"" +
           (s.sign == Sign::kPositive   ? "+"
            : s.sign == Sign::kNegative ? "-"
                                        : "0") +
           "\"]";
  }
  return out + "]";
}

// The items must already be JSON. None may be empty, or the size test would miss it and leave out
// a comma.
std::string List(const std::vector<std::string>& items) {
  std::string out = "[";
  for (const std::string& item : items) {
    if (out.size() > 1) out += ", ";
    out += item;
  }
  return out + "]";
}

void Quadratic(const QuadraticStudy& q, std::string_view mark, std::string& out) {
  out += ", \"delta\": " + Q(q.delta) + ", \"roots\": ";
  std::vector<std::string> roots;
  // Complex roots become objects with "re" and "im"; in the other cases the real roots are listed,
  // and an empty list gives [].
  if (q.rootsKind == RootsKind::kComplexPair) {
    for (const Complex& z : q.complexRoots)
      roots.push_back("{\"re\": " + N(z.re, mark) + ", \"im\": " + N(z.im, mark) + "}");
  } else {
    for (const Real& x : q.realRoots) roots.push_back(N(x, mark));
  }
  out += List(roots);
  out += ", \"sum\": " + Q(q.sum) + ", \"product\": " + Q(q.product);
  out += ", \"vertex\": {\"x\": " + Q(q.vertexX) + ", \"y\": " + Q(q.vertexY) + "}";
  out += ", \"extremum\": \"" + std::string(q.minimum ? "minimum" : "maximum") + "\"";
  out += ", \"signs\": " + SignsJson(q.signs, mark);
  out += ", \"canonical\": {\"a\": " + Q(q.canonical.a) + ", \"alpha\": " + Q(q.canonical.alpha) +
         ", \"beta\": " + Q(q.canonical.beta) + "}";
  // Two intervals that meet at the vertex, the second always in the opposite direction to the
  // first, so one flag is enough for both.
  out += ", \"variations\": [[\"-inf\", " + Q(q.vertexX) + ", \"" +
         (q.variations.increasingFirst ? "increasing" : "decreasing") + "\"], [" + Q(q.vertexX) +
         ", \"+inf\", \"" + (q.variations.increasingFirst ? "decreasing" : "increasing") + "\"]]";
}

void Linear(const LinearStudy& l, std::string_view mark, std::string& out) {
  // "roots" changes type here: a list for one root or none, but the string "all" when every x is a
  // solution. The signs follow in all three cases.
  switch (l.solutions) {
    case LinearStudy::Solutions::kOne:
      out += ", \"roots\": [" + N(l.root, mark) + "]";
      break;
    case LinearStudy::Solutions::kAll:
      out += ", \"roots\": \"all\"";
      break;
    case LinearStudy::Solutions::kNone:
      out += ", \"roots\": []";
      break;
  }
  out += ", \"signs\": " + SignsJson(l.signs, mark);
}

std::string ErrorObject(std::string_view kind, std::string_view message) {
  return "{\"kind\": " + JsonString(kind) + ", \"message\": " + JsonString(message) + "}";
}

// Passes the message through ErrorBoxText, while the overload above writes it as given.
std::string ErrorObject(ErrorKind kind, std::string_view message) {
  return ErrorObject(KindName(kind), ErrorBoxText(message));
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  while (!text.empty()) {
    // Copies the longest valid stretch, then replaces one bad byte with U+FFFD and starts again
    // after it: a, 0xFF, b comes out as a, the replacement escape, b.
    const std::size_t valid = ValidUtf8Prefix(text);
    for (char ch : text.substr(0, valid)) {
      // Where char is signed, the bytes of accented letters would be negative and pass for control
      // characters.
      const auto byte = static_cast<unsigned char>(ch);
      if (ch == '"' || ch == '\\') {
        out += '\\';
        out += ch;
      } else if (byte < 0x20) {
        out += "\\u00";
        out += "0123456789abcdef"[byte >> 4];
        out += "0123456789abcdef"[byte & 15];
      } else {
        out += ch;
      }
    }
    // Without this exit, the removal below would go one byte past the end.
    if (valid == text.size()) break;
    out += "\\ufffd";
    text.remove_prefix(valid + 1);
  }
  return out + "\"";
}

std::string StudyJson(const Study& study) {
  std::string out = "{";
  if (study.coefficients) {
    const auto& [a, b, c] = *study.coefficients;
    // The comma comes last here, because "degree" follows whether or not any coefficient was
    // written.
    out += "\"a\": " + Q(a) + ", \"b\": " + Q(b) + ", \"c\": " + Q(c) + ", ";
  } else {
    // A value too long to study is left out; those that are not stay.
    for (std::size_t i = 0; i < 3; ++i)
      if (study.tooLong.known[i])
        out += "\"" + std::string(1, "abc"[i]) + "\": " + Q(*study.tooLong.known[i]) + ", ";
  }
  out += "\"degree\": " + std::to_string(study.degree);
  // The sum is read without a test of its own: whoever sets the axis must set the sum too.
  if (study.tooLong.axis) {
    out += ", \"sum\": " + Q(*study.tooLong.sum) +
           ", \"vertex\": {\"x\": " + Q(*study.tooLong.axis) + "}";
  }
  // Quadratic writes this key itself, so it is added here only when there is no full study; the
  // sign of a is enough to know it.
  if (study.degree == 2 && !study.quadratic)
    out += std::string(", \"extremum\": \"") + (study.aPositive ? "minimum" : "maximum") + "\"";
  if (study.quadratic) Quadratic(*study.quadratic, study.mark, out);
  if (study.linear) Linear(*study.linear, study.mark, out);
  out += ", \"window_agrees\": ";
  // Three outcomes: true, false, or null when no comparison is recorded.
  out += study.windowAgrees ? (*study.windowAgrees ? "true" : "false") : "null";
  std::vector<std::string> fields;
  for (const std::string& field : study.window.fields) fields.push_back(JsonString(field));
  out += ", \"window\": {\"fields\": " + List(fields);
  if (study.window.error != ErrorKind::kNone)
    out += ", \"error\": " + ErrorObject(study.window.error, study.window.message);
  out += "}";
  if (study.tooLong.any) {
    std::vector<std::string> names;
    for (const std::string& name : study.tooLong.values) names.push_back(JsonString(name));
    out += ", \"too_long\": " + List(names);
  }
  std::vector<std::string> lines;
  for (const std::string& line : StudyLines(study)) lines.push_back(JsonString(line));
  out += ", \"text\": " + List(lines);
  return out + "}";
}

std::string ErrorJson(std::string_view kind, std::string_view message) {
  return "{\"error\": " + ErrorObject(kind, message) + "}";
}

std::string ErrorJson(ErrorKind kind, std::string_view message) {
  // Converts both arguments once, then calls the text overload, which does not apply ErrorBoxText
  // again.
  return ErrorJson(KindName(kind), ErrorBoxText(message));
}

}  // namespace solveur::study
