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
