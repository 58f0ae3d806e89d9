#include "runtime/cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lv {
namespace {

struct Cp1252Case {
  std::string utf8;
  std::string bytes;
};

// Characters that both forms hold.
const std::vector<Cp1252Case>& bothWays() {
  static const std::vector<Cp1252Case> cases = {
      {"ABC, 1.25", "ABC, 1.25"},
      {"\xC3\xB1", "\xF1"},          // ñ
      {"\xC2\xBF", "\xBF"},          // ¿
      {"\xC2\xBD", "\xBD"},          // ½
      {"\xC3\x91", "\xD1"},          // Ñ
      {"\xC2\xA0", "\xA0"},          // no-break space
      {"\xC3\xBF", "\xFF"},          // ÿ
      {"\xE2\x80\x9C", "\x93"},      // left double quotation mark
      {"\xE2\x80\x9D", "\x94"},      // right double quotation mark
      {"\xE2\x80\x99", "\x92"},      // right single quotation mark
      {"\xE2\x82\xAC", "\x80"},      // euro sign
      {"\xC5\xB8", "\x9F"},          // Y with diaeresis
      {"\xE2\x84\xA2", "\x99"},      // trade mark sign
      {"\xC2\x81", "\x81"},          // the five bytes without a character
      {"\xC2\x8D", "\x8D"},
      {"\xC2\x8F", "\x8F"},
      {"\xC2\x90", "\x90"},
      {"\xC2\x9D", "\x9D"},
      {"", ""},
  };
  return cases;
}

TEST(Cp1252, ConvertsBothWays) {
  for (const auto& c : bothWays()) {
    EXPECT_EQ(utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Cp1252, EveryByteSurvivesReadAndWrite) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, MissingCharactersAndBadUtf8BecomeQuestionMarks) {
  const std::vector<Cp1252Case> cases = {
      {"\xE2\x82\xB9", "?"},            // rupee sign: not in the code page
      {"a\xF0\x9F\x98\x80z", "a?z"},    // emoji
      {"\xC2\x80", "?"},                // U+0080 has no byte (0x80 is the euro)
      {"\xFF", "?"},                    // not UTF-8
      {"\xC3", "?"},                    // cut short
      {"\xC3(", "?("},                  // bad continuation
      {"\xC0\xAF", "??"},               // overlong form
      {"\xED\xA0\x80", "???"},          // surrogate
      {"\xE2\x82", "??"},               // cut short three-byte form
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
  }
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

// Plain bytes are copied in runs; the characters between runs keep their place.
TEST(Cp1252, RunsOfPlainBytesAroundOtherCharacters) {
  const std::vector<Cp1252Case> cases = {
      {"\xC3\xB1" "ame", "\xF1" "ame"},
      {"Pe\xC3\xB1" "a", "Pe\xF1" "a"},
      {"caf\xC3\xA9", "caf\xE9"},
      {"\xC3\xB1\xC3\xB1\xE2\x82\xAC", "\xF1\xF1\x80"},
      {"12,Se\xC3\xB1or \xE2\x80\x9C" "x\xE2\x80\x9D,\r\n", "12,Se\xF1or \x93x\x94,\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
}

}  // namespace
}  // namespace lv
