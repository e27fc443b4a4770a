#include "study/print/json_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace solveur::study {
namespace {

// The separators fall between members and items only, however the values
// nest: empty containers, a container first or last in another.
TEST(JsonWriter, SeparatesMembersAndItemsOnly) {
  struct Case {
    std::function<void(JsonWriter&)> write;
    const char* json;
  } const cases[] = {
      {[](JsonWriter& w) { w.BeginObject().EndObject(); }, "{}"},
      {[](JsonWriter& w) {
         w.BeginArray().BeginArray().EndArray().BeginArray().EndArray().EndArray();
       },
       "[[], []]"},
      {[](JsonWriter& w) {
         w.BeginObject().Key("a").BeginArray().Integer(-1).Bool(true).Null().EndArray();
         w.Key("b").BeginObject().EndObject().Key("c").String("x").EndObject();
       },
       R"({"a": [-1, true, null], "b": {}, "c": "x"})"},
      {[](JsonWriter& w) {
         w.BeginArray().BeginObject().Key("k").BeginObject().Key("l").Integer(0).EndObject();
         w.EndObject().String("").EndArray();
       },
       R"([{"k": {"l": 0}}, ""])"},
      {[](JsonWriter& w) { w.String("on its own"); }, R"("on its own")"},
  };
  for (const Case& c : cases) {
    JsonWriter w;
    c.write(w);
    EXPECT_EQ(w.Take(), c.json);
  }
}

// Keys and strings are escaped alike: quotes, backslashes and control bytes,
// and each byte that is not UTF-8 replaced; the rest of UTF-8 as it is.
TEST(JsonWriter, EscapesKeysAndStrings) {
  struct Case {
    std::string text;
    const char* json;
  } const cases[] = {
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\n\t\x1f", R"("\u000a\u0009\u001f")"},
      {"f(x) ≥ 0 ⇔ x ∈ ℝ", R"("f(x) ≥ 0 ⇔ x ∈ ℝ")"},
      {"\xff\xfe", R"("\ufffd\ufffd")"},
      {"é\xc3", R"("é\ufffd")"},
      {std::string("a\0b", 3), R"("a\u0000b")"},
  };
  for (const Case& c : cases) {
    JsonWriter w;
    w.BeginObject().Key(c.text).String(c.text).EndObject();
    EXPECT_EQ(w.Take(), std::string("{") + c.json + ": " + c.json + "}");
  }
}

}  // namespace
}  // namespace solveur::study

namespace solveur::study {
namespace {

// Long texts are scanned eight bytes at a time: each byte that needs an
// escape is found at every place within and across those eight, beside
// UTF-8 and bytes just above and below the ones that need it.
TEST(JsonWriter, FindsEachEscapeWhereverItFalls) {
  const std::string fill = "a é, ~!#[]\x7f\x20";  // plain, UTF-8, and neighbours of the escaped
  for (const char special : {'"', '\\', '\x00', '\x1f', '\n'}) {
    for (std::size_t at = 0; at < 24; ++at) {
      std::string text;
      while (text.size() < 40) text += fill;
      if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;  // inside é
      text.insert(at, 1, special);
      std::string expected = "\"";
      for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
          expected += {'\\', ch};
        } else if (byte < 0x20) {
          expected += "\\u00";
          expected += "0123456789abcdef"[byte >> 4];
          expected += "0123456789abcdef"[byte & 15];
        } else {
          expected += ch;
        }
      }
      EXPECT_EQ(JsonString(text), expected + "\"") << at;
    }
  }
}

}  // namespace
}  // namespace solveur::study
