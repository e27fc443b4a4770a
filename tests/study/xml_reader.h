// A strict little reader of the XML that the study's printers write, for
// their tests: anything that is not well-formed fails the test that reads it.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace solveur::study {

// One element: its name, attributes, text and children.
struct Node {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;
  std::vector<Node> children;
  // The text before each child, then after the last: text in its places.
  std::vector<std::string> texts;
};

// No comments, declarations or CDATA: the printers write none.
class Reader {
 public:
  explicit Reader(const std::string& xml) : xml_(xml) {}

  Node Document() {
    Node root = Element();
    Blanks();
    EXPECT_EQ(at_, xml_.size()) << "text after the root element";
    return root;
  }

 private:
  void Blanks() {
    while (at_ < xml_.size() && std::isspace(static_cast<unsigned char>(xml_[at_]))) ++at_;
  }
  std::string Name() {
    const std::size_t start = at_;
    while (at_ < xml_.size() && (std::isalnum(static_cast<unsigned char>(xml_[at_])) ||
                                 xml_[at_] == '-' || xml_[at_] == ':'))
      ++at_;
    EXPECT_GT(at_, start) << "a name expected at " << start;
    return xml_.substr(start, at_ - start);
  }
  // Character data up to the next '<' or `quote`, its references checked.
  std::string Data(char end) {
    std::string out;
    while (at_ < xml_.size() && xml_[at_] != '<' && xml_[at_] != end) {
      if (xml_[at_] == '&') {
        static const std::map<std::string, char> kEntities = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        const std::size_t semicolon = xml_.find(';', at_);
        const auto found = kEntities.find(xml_.substr(at_ + 1, semicolon - at_ - 1));
        EXPECT_NE(found, kEntities.end()) << "a bare & at " << at_;
        if (found == kEntities.end()) return out;
        out += found->second;
        at_ = semicolon + 1;
      } else {
        EXPECT_NE(xml_[at_], '>') << "a bare > at " << at_;
        out += xml_[at_++];
      }
    }
    return out;
  }
  bool Take(char c) {
    if (at_ < xml_.size() && xml_[at_] == c) return ++at_, true;
    return false;
  }
  Node Element() {
    Node node;
    Blanks();
    if (!Take('<')) {
      ADD_FAILURE() << "an element expected at " << at_;
      at_ = xml_.size();
      return node;
    }
    node.name = Name();
    for (;;) {
      Blanks();
      if (Take('/')) {
        EXPECT_TRUE(Take('>')) << "/> expected at " << at_;
        return node;
      }
      if (Take('>')) break;
      const std::string name = Name();
      EXPECT_TRUE(Take('=')) << "= expected after " << name;
      EXPECT_TRUE(Take('"')) << "a quoted value expected after " << name;
      const std::string value = Data('"');
      EXPECT_TRUE(Take('"')) << "the end of " << name << "'s value expected at " << at_;
      EXPECT_TRUE(node.attributes.emplace(name, value).second) << "attribute " << name << " twice";
      if (at_ >= xml_.size()) return node;
    }
    for (;;) {
      node.texts.push_back(Data('<'));
      node.text += node.texts.back();
      if (at_ >= xml_.size()) {
        ADD_FAILURE() << "<" << node.name << "> is not closed";
        return node;
      }
      if (xml_.compare(at_, 2, "</") == 0) {
        at_ += 2;
        EXPECT_EQ(Name(), node.name) << "mismatched end tag";
        EXPECT_TRUE(Take('>'));
        return node;
      }
      node.children.push_back(Element());
    }
  }

  const std::string& xml_;
  std::size_t at_ = 0;
};

}  // namespace solveur::study
