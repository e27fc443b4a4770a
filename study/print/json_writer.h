// JSON written as it is built, on one line: ", " between members and items,
// ": " after a key, the spacing that solveur-cli's JSON has always had.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solveur::study {

// `text` as a JSON string, quotes included; bytes that are not UTF-8 become
// U+FFFD, one for each.
std::string JsonString(std::string_view text);

// Every call but Take returns the writer, so that a member reads
// `w.Key("degree").Integer(2)`. A value inside an object follows its Key;
// Take is for a writer whose objects and arrays are all ended.
class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view key);
  JsonWriter& String(std::string_view text);
  JsonWriter& Integer(long long n);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();
  // A value that another writer has written whole, appended as it is.
  JsonWriter& Written(std::string_view json);
  std::string Take();

 private:
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);

  std::string out_;
  std::vector<bool> empty_;  // for each object or array begun: nothing in it yet
  bool keyed_ = false;       // a key is written, its value not yet
};

}  // namespace solveur::study
