#pragma once
// Text and number conversions shared by every window and file format.
//
// Texts are UTF-8 std::string. Numbers become text with the point as the
// decimal separator whatever the C/C++ locale: nothing here goes through
// printf, iostreams or strtod.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lv {

// ---- Numbers read from text -------------------------------------------

namespace text_detail {
// val for every text, the slow way (blanks inside, exponents, long numbers).
double valFull(std::string_view text);

// Exact powers of ten: a whole number below 2^53 divided by one of them is
// the correctly rounded value of the decimal, as a full conversion gives.
inline constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common case of a field: an optional sign, then at most 15 significant
// digits with at most one point, ended by the end of the text or by a
// character that is no blank and starts no exponent. False when the text
// needs the full reading; otherwise its digits as a whole number, how many
// of them follow the point, and whether there were any.
struct PlainDigits {
  std::uint64_t mantissa = 0;
  int decimals = 0;
  bool negative = false, digits = false;
};
[[gnu::always_inline]] inline bool plainDigits(std::string_view text, PlainDigits& d) {
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // Each digit only joins the mantissa; how many were significant and how
  // many followed the point is worked out once at the end (a test per digit
  // costs more than the digit).
  std::uint64_t mantissa = 0;
  int count = 0, atPoint = -1;
  for (; p < end; ++p) {
    const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(*p)) - unsigned{'0'};
    if (digit <= 9) {
      mantissa = mantissa * 10 + digit;
      ++count;
    } else if (*p == '.' && atPoint < 0) {
      atPoint = count;
    } else {
      break;
    }
  }
  if (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == 'E' || *p == 'e')) return false;
  // Up to 19 digits the mantissa is exact, and its significant digits are
  // more than 15 exactly when it reaches 10^15.
  if (count > 19 || mantissa >= 1000000000000000ull) return false;
  d.mantissa = mantissa;
  d.decimals = atPoint < 0 ? 0 : count - atPoint;
  d.negative = negative;
  d.digits = count > 0;
  return true;
}

[[gnu::always_inline]] inline bool plainValue(std::string_view text, double& out) {
  PlainDigits d;
  if (!plainDigits(text, d)) return false;
  if (!d.digits) {
    out = 0.0;
    return true;
  }
  // A whole number needs no division (the slowest step of a reading).
  const double whole = static_cast<double>(d.mantissa);
  const double v = d.decimals == 0 ? whole : whole / kPow10[d.decimals];
  out = d.negative ? -v : v;
  return true;
}
}  // namespace text_detail

// The leading number of a text: blanks, tabs and line feeds anywhere are
// ignored, then an optional sign, digits with at most one point and an
// optional exponent (E or e, optional sign, digits) are read up to the first
// other character. 0 when there is no leading number; never fails.
// "35)" -> 35, " .5" -> 0.5, "-.75" -> -0.75, "1,50" -> 1, "" -> 0.
// Inline: every number of every record is read with it.
inline double val(std::string_view text) {
  if (double v; text_detail::plainValue(text, v)) return v;
  return text_detail::valFull(text);
}

// True when the text, once the blanks (spaces, tabs) around it are removed,
// is a decimal number: optional sign, digits, at most one point, at least one
// digit. "007", ".5", "-3.", "+2" are numeric; "", ".", "1e3", "1,5" are not.
bool isNumeric(const std::string& text);

// ---- Numbers written as text ------------------------------------------

// The plain number text without the leading blank: shortest decimal form with
// up to 15 significant digits, no trailing zeros, no zero before the point
// between -1 and 1. 5 -> "5", 0.5 -> ".5", -0.75 -> "-.75", 0 -> "0".
// Very large or small magnitudes use an exponent ("1E+20", "1E-05").
std::string plainNumber(double v);

// The plain number text with one leading blank when the number is not
// negative: 45 -> " 45", 0.5 -> " .5", -0.75 -> "-.75".
std::string str(double v);

namespace text_detail {
// Nearest whole number, halves to the even neighbour.
[[gnu::always_inline]] inline double roundHalfEven(double v) {
  // Most values are whole already (bag numbers, axes, counts).
  if (std::fabs(v) < 4503599627370496.0 && static_cast<double>(static_cast<std::int64_t>(v)) == v) return v;
  const double f = std::floor(v);
  const double diff = v - f;
  if (diff < 0.5) return f;
  if (diff > 0.5) return f + 1.0;
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

// Inline: every whole number read from a file passes through it, and an
// optional returned from a call is built and read back through memory in
// pieces, which stalls the reader.
template <typename T>
[[gnu::always_inline]] inline std::optional<T> convertWhole(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = roundHalfEven(v);
  if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
      r > static_cast<double>(std::numeric_limits<T>::max())) {
    return std::nullopt;
  }
  return static_cast<T>(r);
}
}  // namespace text_detail

// Whole-number conversions: nearest integer, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Empty when the result does not fit or the
// value is not a number.
inline std::optional<int16_t> cint16(double v) { return text_detail::convertWhole<int16_t>(v); }
inline std::optional<int32_t> clng(double v) { return text_detail::convertWhole<int32_t>(v); }

namespace text_detail {
// The conversion of a text's leading number; the text of a whole number (no
// digit after a point) is taken as it stands, without the round trip
// through floating point: bag numbers, persons and axes are read for every
// record of a file.
template <typename T>
[[gnu::always_inline]] inline std::optional<T> wholeOfText(std::string_view text) {
  PlainDigits d;
  if (plainDigits(text, d) && d.decimals == 0) {
    const std::int64_t m = static_cast<std::int64_t>(d.mantissa);  // below 10^15
    const std::int64_t v = d.negative ? -m : m;
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(v);
  }
  return convertWhole<T>(val(text));
}
}  // namespace text_detail

// cint16(val(text)) and clng(val(text)).
inline std::optional<int16_t> cint16Text(std::string_view text) { return text_detail::wholeOfText<int16_t>(text); }
inline std::optional<int32_t> clngText(std::string_view text) { return text_detail::wholeOfText<int32_t>(text); }

// The largest whole number not above v (-1.5 -> -2). Inline: the search
// takes it for every pair it finds.
inline double intFloor(double v) { return std::floor(v); }

// The number shown through a display pattern of "0", "#" and one optional
// ".": "0" shows a digit or a zero, "#" a digit only where the number has
// one, and the number is rounded to the pattern's decimals, halves away from
// zero. The rounding works on the decimal value of the number taken to 15
// significant digits (the digits a person sees), not on its binary value:
// 0.625 -> "0.63", 1.005 -> "1.01", 0.125 with "#.00" -> ".13". Integer
// digits beyond the pattern are all shown; a leading "0" anywhere in the
// integer part fixes the least number of integer digits ("0##" with 5 ->
// "005"). A value that rounds to zero shows no minus sign. With only "#"
// before the point, a zero integer part shows nothing (0 with "###" -> "").
std::string formatNumber(double v, const std::string& pattern);

// A pattern applied to a text: a numeric text (isNumeric) is shown as its
// number through the pattern, any other text comes back unchanged.
std::string formatText(const std::string& text, const std::string& pattern);

// ---- Character-counting helpers for UTF-8 text -------------------------

// Number of characters (code points) in the text; a stray byte counts as one.
int charLength(const std::string& text);
// The first n characters (all of them when fewer).
std::string leftChars(const std::string& text, int n);
// The last n characters (all of them when fewer).
std::string rightChars(const std::string& text, int n);
// Characters from position start (1 = the first) on, count of them, or to the
// end when count is negative. Empty when start lies beyond the end.
std::string midChars(const std::string& text, int start, int count = -1);
// The text followed by blanks up to width characters (never cut).
std::string padRight(const std::string& text, int width);
// Blanks in front of the text up to width characters (never cut).
std::string padLeft(const std::string& text, int width);
// The text cut or filled with blanks to exactly width characters.
std::string fitRight(const std::string& text, int width);
// A run of n blanks.
std::string spaces(int n);

// ---- Trimming and case --------------------------------------------------

// Blanks (spaces only) removed at both ends / at the start / at the end.
std::string trim(const std::string& text);
std::string trimLeft(const std::string& text);
std::string trimRight(const std::string& text);
// Spaces and tabs removed at both ends.
std::string trimBlanks(const std::string& text);
// Upper case for ASCII and the Latin letters of the Windows-1252 range
// (n with tilde -> N with tilde), so keywords compare whatever their case.
std::string upperCase(const std::string& text);
// upperCase(text) == word for a word of ASCII capitals ("TRUE"), without
// building the upper-cased text.
bool isWordNoCase(std::string_view text, std::string_view word);

// ---- Records ----------------------------------------------------------------

// A field made safe for a comma-separated record: line breaks become blanks;
// a field holding a comma, or starting with a double quote, is written
// between double quotes (its own double quotes turned into apostrophes, as
// the field reader takes a quoted field up to the next double quote). Any
// other field comes back unchanged.
std::string quoteField(const std::string& field);
// The fields (each through quoteField) joined by "," with nothing around the
// commas, without a line end.
std::string joinFields(const std::vector<std::string>& fields);
// One record line: joinFields followed by CR LF.
std::string joinRecord(const std::vector<std::string>& fields);

}  // namespace lv
