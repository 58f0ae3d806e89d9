#include "runtime/text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "runtime/cp1252.h"

namespace lv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// A finite number as decimal digits taken to 15 significant digits:
// value = 0.d1d2d3... * 10^(exponent + 1), i.e. exponent is the power of ten
// of the first digit. Trailing zeros are removed; zero gives digits "".
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Decimal toDecimal(double v) {
  Decimal d;
  d.negative = std::signbit(v);
  if (v == 0.0) {
    d.negative = false;
    return d;
  }
  char buf[64];
  // Scientific with 14 decimals is 15 significant digits, correctly rounded
  // from the exact binary value, independent of the locale.
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  std::string text(buf, res.ptr);
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (isDigit(text[i])) d.digits += text[i];
  }
  int exp = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exp);
  d.exponent = exp;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.negative = false;
  return d;
}

// Integer and fraction digits of a decimal written out in full.
void splitFixed(const Decimal& d, std::string& intPart, std::string& fracPart) {
  intPart.clear();
  fracPart.clear();
  if (d.digits.empty()) return;
  const int k = static_cast<int>(d.digits.size());
  if (d.exponent >= 0) {
    const int intDigits = d.exponent + 1;
    if (k <= intDigits) {
      intPart = d.digits + std::string(intDigits - k, '0');
    } else {
      intPart = d.digits.substr(0, intDigits);
      fracPart = d.digits.substr(intDigits);
    }
  } else {
    fracPart = std::string(-d.exponent - 1, '0') + d.digits;
  }
}

// Adds one unit in the last place of a digit string; true when it carried
// out of the first digit.
bool incrementDigits(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      return false;
    }
  }
  return true;
}

// Start of the character at or after pos (bytes moved over while decoding).
std::size_t advanceChars(const std::string& text, std::size_t pos, int n) {
  char32_t cp = 0;
  while (n > 0 && pos < text.size()) {
    decodeUtf8(text, pos, cp);
    --n;
  }
  return pos;
}

}  // namespace

// ---- Numbers read from text -------------------------------------------

namespace {

using text_detail::kPow10;

}  // namespace

double text_detail::valFull(std::string_view text) {
  // Blanks, tabs and line feeds are ignored wherever they stand.
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') s += c;
  }
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  std::string number;
  bool digits = false;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (isDigit(s[i])) {
      number += s[i];
      digits = true;
    } else if (s[i] == '.' && !point) {
      number += '.';
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      if (s[j] == '-') exp += '-';
      ++j;
    }
    if (j < s.size() && isDigit(s[j])) {
      while (j < s.size() && isDigit(s[j])) exp += s[j++];
      number += exp;
    }
  }
  double v = 0.0;
  auto res = std::from_chars(number.data(), number.data() + number.size(), v);
  // A magnitude beyond the range of a double reads as 0: reading never
  // fails and never yields an infinity.
  if (res.ec != std::errc()) return 0.0;
  return negative ? -v : v;
}

bool isNumeric(const std::string& text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && isBlankOrTab(text[b])) ++b;
  while (e > b && isBlankOrTab(text[e - 1])) --e;
  std::size_t i = b;
  if (i < e && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  bool point = false;
  for (; i < e; ++i) {
    if (isDigit(text[i])) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

// ---- Numbers written as text ------------------------------------------

std::string plainNumber(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
  // Whole numbers below the exponent form are their integer digits.
  if (std::fabs(v) < 1e15 && v == std::floor(v)) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(v));
    return std::string(buf, res.ptr);
  }
  const Decimal d = toDecimal(v);
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  if (d.exponent >= 15 || d.exponent < -4) {
    // Exponent form, as "1.5E+20" and "1E-05".
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    const int a = std::abs(d.exponent);
    out += d.exponent < 0 ? "E-" : "E+";
    if (a < 10) out += '0';
    out += std::to_string(a);
    return out;
  }
  std::string intPart;
  std::string fracPart;
  splitFixed(d, intPart, fracPart);
  out += intPart;
  if (!fracPart.empty()) out += "." + fracPart;
  return out;
}

std::string str(double v) {
  std::string p = plainNumber(v);
  if (p.empty() || p[0] != '-') p.insert(p.begin(), ' ');
  return p;
}

namespace {

// The patterns the lists and files use most: "0.00" and "#0.00" (one integer
// digit at least, two decimals) and "000", "00000" and the like (whole
// numbers with leading zeros). Sets the least integer digits and decimals.
bool fixedPattern(const std::string& pattern, int& minInt, int& decimals) {
  if (pattern == "0.00" || pattern == "#0.00") {
    minInt = 1;
    decimals = 2;
    return true;
  }
  if (pattern.empty() || pattern.size() > 9 || pattern.find_first_not_of('0') != std::string::npos) return false;
  minInt = static_cast<int>(pattern.size());
  decimals = 0;
  return true;
}

// formatNumber for a fixed pattern without going through the decimal digits,
// where the result is certain: the number scaled to the pattern's decimals is
// well below 10^8, so its 15-digit decimal value lies within 10^-6 of the
// scaled binary value, and a scaled value that close to a half is left to the
// full rounding. False when the full path must decide.
bool fastFixed(double v, int minInt, int decimals, std::string& out) {
  const double t = std::fabs(v) * kPow10[decimals];
  if (!(t < 1e8)) return false;
  const double whole = std::floor(t);
  const double frac = t - whole;
  bool up = frac > 0.5;
  if (std::fabs(frac - 0.5) < 1e-6) {
    // Only an exact half is certain: the scaling lost nothing, so the number
    // itself ends in that half (as 1.125 does) and rounds away from zero.
    if (frac != 0.5 || std::fma(std::fabs(v), kPow10[decimals], -t) != 0.0) return false;
    up = true;
  }
  const auto n = static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
  // The digits of n with leading zeros up to the least integer digits and
  // the decimals, the point before the last `decimals` of them.
  char buf[40];
  const std::size_t least = static_cast<std::size_t>(minInt + decimals);
  auto res = std::to_chars(buf, buf + sizeof buf, n);
  const std::size_t len = static_cast<std::size_t>(res.ptr - buf);
  std::string digits(len < least ? least - len : 0, '0');
  digits.append(buf, len);
  out.clear();
  if (v < 0 && n != 0) out += '-';
  const std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
  out.append(digits, 0, intLen);
  if (decimals > 0) {
    out += '.';
    out.append(digits, intLen, std::string::npos);
  }
  return true;
}

}  // namespace

std::string formatNumber(double v, const std::string& pattern) {
  if (!std::isfinite(v)) return plainNumber(v);
  if (int minInt, decimals; fixedPattern(pattern, minInt, decimals)) {
    if (std::string out; fastFixed(v, minInt, decimals, out)) return out;
  }
  // The pattern's integer and fraction placeholders.
  const std::size_t dot = pattern.find('.');
  const std::string intPattern = pattern.substr(0, dot);
  const std::string fracPattern = dot == std::string::npos ? "" : pattern.substr(dot + 1);
  int minInt = 0;
  for (std::size_t i = 0; i < intPattern.size(); ++i) {
    if (intPattern[i] == '0') {
      for (std::size_t j = i; j < intPattern.size(); ++j) {
        if (intPattern[j] == '0' || intPattern[j] == '#') ++minInt;
      }
      break;
    }
  }
  std::string fracPlaces;
  for (char c : fracPattern) {
    if (c == '0' || c == '#') fracPlaces += c;
  }
  const std::size_t decimals = fracPlaces.size();

  const Decimal d = toDecimal(v);
  std::string intPart;
  std::string fracPart;
  splitFixed(d, intPart, fracPart);
  // Round on the decimal digits, halves away from zero.
  if (fracPart.size() > decimals) {
    const bool up = fracPart[decimals] >= '5';
    fracPart.resize(decimals);
    if (up) {
      if (incrementDigits(fracPart)) {
        if (incrementDigits(intPart) || intPart.empty()) intPart.insert(intPart.begin(), '1');
      }
    }
  }
  fracPart.resize(decimals, '0');
  // '#' places at the end of the fraction show nothing for a zero.
  while (!fracPart.empty() && fracPart.back() == '0' && fracPlaces[fracPart.size() - 1] == '#') {
    fracPart.pop_back();
  }

  const std::size_t firstNonZero = intPart.find_first_not_of('0');
  intPart = firstNonZero == std::string::npos ? "" : intPart.substr(firstNonZero);
  if (static_cast<int>(intPart.size()) < minInt) {
    intPart.insert(0, minInt - intPart.size(), '0');
  }
  const bool zero = intPart.find_first_not_of('0') == std::string::npos &&
                    fracPart.find_first_not_of('0') == std::string::npos;
  std::string out = d.negative && !zero ? "-" : "";
  out += intPart;
  if (dot != std::string::npos) out += "." + fracPart;
  return out;
}

std::string formatText(const std::string& text, const std::string& pattern) {
  return isNumeric(text) ? formatNumber(val(text), pattern) : text;
}

// ---- Character-counting helpers ----------------------------------------

int charLength(const std::string& text) {
  int n = 0;
  std::size_t pos = 0;
  char32_t cp = 0;
  while (pos < text.size()) {
    decodeUtf8(text, pos, cp);
    ++n;
  }
  return n;
}

std::string leftChars(const std::string& text, int n) {
  if (n <= 0) return "";
  return text.substr(0, advanceChars(text, 0, n));
}

std::string rightChars(const std::string& text, int n) {
  const int len = charLength(text);
  if (n >= len) return text;
  if (n <= 0) return "";
  return text.substr(advanceChars(text, 0, len - n));
}

std::string midChars(const std::string& text, int start, int count) {
  if (start < 1) start = 1;
  const std::size_t from = advanceChars(text, 0, start - 1);
  if (from >= text.size()) return "";
  if (count < 0) return text.substr(from);
  return text.substr(from, advanceChars(text, from, count) - from);
}

std::string spaces(int n) { return n > 0 ? std::string(n, ' ') : std::string(); }

std::string padRight(const std::string& text, int width) {
  return text + spaces(width - charLength(text));
}

std::string padLeft(const std::string& text, int width) {
  return spaces(width - charLength(text)) + text;
}

std::string fitRight(const std::string& text, int width) {
  return padRight(leftChars(text, width), width);
}

// ---- Trimming and case --------------------------------------------------

std::string trimLeft(const std::string& text) {
  const std::size_t b = text.find_first_not_of(' ');
  return b == std::string::npos ? "" : text.substr(b);
}

std::string trimRight(const std::string& text) {
  const std::size_t e = text.find_last_not_of(' ');
  return e == std::string::npos ? "" : text.substr(0, e + 1);
}

std::string trim(const std::string& text) { return trimLeft(trimRight(text)); }

std::string trimBlanks(const std::string& text) {
  const std::size_t b = text.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  const std::size_t e = text.find_last_not_of(" \t");
  return text.substr(b, e - b + 1);
}

std::string upperCase(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    char32_t cp = 0;
    if (!decodeUtf8(text, pos, cp)) {
      out.append(text, start, pos - start);  // a stray byte stays as it is
      continue;
    }
    if (cp >= 'a' && cp <= 'z') {
      cp -= 0x20;
    } else if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) {
      cp -= 0x20;
    } else if (cp == 0xFF) {
      cp = 0x178;
    } else if (cp == 0x161 || cp == 0x153 || cp == 0x17E) {
      cp -= 1;  // s, oe and z with caron or ligature
    }
    appendUtf8(out, cp);
  }
  return out;
}

bool isWordNoCase(std::string_view text, std::string_view word) {
  // Upper-casing keeps every character outside ASCII outside it, so only
  // ASCII letters can meet the word's.
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != word[i]) return false;
  }
  return true;
}

// ---- Records ----------------------------------------------------------------

std::string quoteField(const std::string& field) {
  std::string f = field;
  for (char& c : f) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  const std::size_t first = f.find_first_not_of(" \t");
  const bool startsWithQuote = first != std::string::npos && f[first] == '"';
  if (f.find(',') == std::string::npos && !startsWithQuote) return f;
  for (char& c : f) {
    if (c == '"') c = '\'';
  }
  return "\"" + f + "\"";
}

std::string joinFields(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    out += quoteField(fields[i]);
  }
  return out;
}

std::string joinRecord(const std::vector<std::string>& fields) {
  return joinFields(fields) + "\r\n";
}

}  // namespace lv
