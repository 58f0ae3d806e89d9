/*
 * Converts between Windows-1252 bytes and UTF-8 text by way of code points. Reading takes each
 * byte through cp1252ToCodePoint and appendUtf8; writing takes each character through decodeUtf8
 * and codePointToCp1252. Only bytes 0x80-0x9F need the table, which both directions share, so the
 * two stay inverse to each other. No state is kept between calls.
 */
#include "runtime/cp1252.h"

namespace lv {

namespace {

// Code points of the bytes 0x80-0x9F; the five bytes without a character
// keep their own value as a control character.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

char32_t cp1252ToCodePoint(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
  return b;
}

// The inverse of cp1252ToCodePoint: U+20AC sits at index 0 and gives 0x80. U+0080 is not in the
// table, so it gives -1 although its number would fit in a byte.
int codePointToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == cp) return 0x80 + i;
  }
  return -1;
}

// pos must be below text.size(). cp holds a character only when the result is true; after a
// failure it may keep the payload bits of the lead byte.
bool decodeUtf8(const std::string& text, std::size_t& pos, char32_t& cp) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    cp = b0;
    ++pos;
    return true;
  }
  int extra = 0;
  char32_t min = 0;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms. min is the smallest
  // value that needs this length.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    extra = 1;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    extra = 2;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    extra = 3;
    cp = b0 & 0x07;
    min = 0x10000;
  } else {
    ++pos;
    return false;
  }
  if (text.size() - pos <= static_cast<std::size_t>(extra)) {
    ++pos;  // cut short at the end of the text
    return false;
  }
  char32_t value = cp;
  for (int i = 1; i <= extra; ++i) {
    const unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return false;
    }
    // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    value = (value << 6) | (b & 0x3F);
  }
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++pos;
    return false;
  }
  cp = value;
  pos += extra + 1;
  return true;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string cp1252ToUtf8(std::string_view bytes) {
  // Files are nearly all ASCII: copy each run of plain bytes in one go.
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  while (p < end) {
    const char* run = p;
    while (p < end && static_cast<unsigned char>(*p) < 0x80) ++p;
    out.append(run, p);
    if (p < end) appendUtf8(out, cp1252ToCodePoint(static_cast<unsigned char>(*p++)));
  }
  return out;
}

std::string utf8ToCp1252(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[pos]);
    if (b < 0x80) {
      out += utf8[pos++];
      continue;
    }
    char32_t cp = 0;
    if (!decodeUtf8(utf8, pos, cp)) {
      out += '?';
      continue;
    }
    const int mapped = codePointToCp1252(cp);
    out += mapped < 0 ? '?' : static_cast<char>(mapped);
  }
  return out;
}

}  // namespace lv
