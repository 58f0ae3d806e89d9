/*
 * Checks the text helpers: reading numbers out of text, writing them back, and cutting, padding,
 * quoting and changing the case of UTF-8 strings. Fixed tables pin the expected answers, and later
 * tests feed the short ways of val, the whole-number readers and formatNumber the same input as
 * their general ways and demand equal results. The table from formatCases serves twice, once in
 * the normal locale and once in one with a decimal comma. The random inputs come from generators
 * with fixed seeds.
 */
#include "runtime/text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <random>
#include <cmath>
#include <locale>
#include <string>
#include <vector>

namespace lv {
namespace {

struct ValCase {
  std::string text;
  double expected;
};

TEST(TextVal, LeadingNumber) {
  // val reads as far as the text makes sense and ignores the rest. Blanks, tabs and line ends are
  // skipped even between digits, so "1 2 3" is 123, while a comma stops the reading and "1,50" is
  // 1. An exponent without digits is dropped, as in "5e+", and a value too large for a double
  // gives 0.
  const std::vector<ValCase> cases = {
      {"35)", 35},       {".5", 0.5},      {" .5", 0.5},       {"-.75", -0.75},
      {"1,50", 1},       {"", 0},          {"abc", 0},         {"  -1.25  ", -1.25},
      {"007", 7},        {"+2.5", 2.5},    {"1 2 3", 123},     {"\t4\n5", 45},
      {"- 3", -3},       {"1.5.3", 1.5},   {"1e3", 1000},      {"2.5E-1x", 0.25},
      {"5E", 5},         {"5e+", 5},       {"-", 0},           {".", 0},
      {"12abc", 12},     {"5.", 5},        {"1e999", 0},       {"--5", 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(val(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(TextIsNumeric, Table) {
  // Stricter than val: the whole text has to be a number. Blanks may surround it but not split it,
  // and exponents are refused, so "1e3" and "1 2" fail here although val reads 1000 and 12.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"5", true},      {" -1.25 ", true}, {".5", true},   {"-.75", true},  {"007", true},
      {"+2", true},     {"3.", true},      {"\t12\t", true},
      {"", false},      {"   ", false},    {".", false},   {"-", false},    {"1e3", false},
      {"1,5", false},   {"35)", false},    {"1.2.3", false}, {"1 2", false}, {"abc", false},
      {"- 5", false},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(isNumeric(text), expected) << '"' << text << '"';
  }
}

struct PlainCase {
  double value;
  std::string plain;
  // What str gives: the plain form with a blank in the place of the sign when the number is not
  // negative.
  std::string withBlank;
};

TEST(TextPlainNumber, ShortestForm) {
  // At most fifteen significant digits are kept, so 0.1 + 0.2 comes out as .3 and not with its
  // binary remainder. The zero before the point is left out, and negative zero has no sign.
  // Exponents begin where the plain form grows long: 123456789012345 is written out but 1e15 is
  // not, and .0001 is but 0.00001 is not.
  const std::vector<PlainCase> cases = {
      {5, "5", " 5"},
      {-2, "-2", "-2"},
      {0.5, ".5", " .5"},
      {-0.75, "-.75", "-.75"},
      {12.25, "12.25", " 12.25"},
      {0, "0", " 0"},
      {-0.0, "0", " 0"},
      {45, "45", " 45"},
      {0.1 + 0.2, ".3", " .3"},
      {1.0 / 3.0, ".333333333333333", " .333333333333333"},
      {100, "100", " 100"},
      {0.0001, ".0001", " .0001"},
      {0.00001, "1E-05", " 1E-05"},
      {123456789012345.0, "123456789012345", " 123456789012345"},
      {1e15, "1E+15", " 1E+15"},
      {-1.5e20, "-1.5E+20", "-1.5E+20"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plainNumber(c.value), c.plain) << c.value;
    EXPECT_EQ(str(c.value), c.withBlank) << c.value;
  }
}

TEST(TextWholeNumbers, HalvesToEven) {
  // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. That also brings -32768.5 to
  // -32768, which still fits in sixteen bits.
  const std::vector<std::pair<double, int>> cases = {
      {2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},  {1.5, 2},
      {2.4, 2},   {2.6, 3},   {-2.6, -3}, {0, 0},     {180, 180}, {32767.4, 32767},
      {-32768.5, -32768},
  };
  for (const auto& [v, expected] : cases) {
    // An assertion and not an expectation, because the next line dereferences the optional, which
    // must not happen when it is empty.
    ASSERT_TRUE(cint16(v).has_value()) << v;
    EXPECT_EQ(*cint16(v), expected) << v;
    ASSERT_TRUE(clng(v).has_value()) << v;
    EXPECT_EQ(*clng(v), expected) << v;
  }
  EXPECT_EQ(*clng(val("2.5")), 2);
  EXPECT_EQ(*clng(val("3.5")), 4);
}

TEST(TextWholeNumbers, OverflowIsReported) {
  // The range is checked after rounding, so a value below 32768 can still overflow. For clng,
  // 2147483647.5 goes to the even 2147483648 and is refused in the same way.
  EXPECT_FALSE(cint16(32767.5).has_value());  // rounds to 32768
  EXPECT_FALSE(cint16(-32769).has_value());
  EXPECT_FALSE(cint16(40000).has_value());
  EXPECT_EQ(*clng(40000), 40000);
  EXPECT_EQ(*clng(-2147483648.0), INT32_MIN);
  EXPECT_FALSE(clng(2147483647.5).has_value());
  EXPECT_FALSE(clng(3e9).has_value());
  EXPECT_FALSE(cint16(std::nan("")).has_value());
  EXPECT_FALSE(clng(INFINITY).has_value());
}

// Rounds towards minus infinity and not towards zero: -1.5 gives -2, where a cast to int would
// give -1.
TEST(TextIntFloor, Floors) {
  EXPECT_EQ(intFloor(2.9), 2);
  EXPECT_EQ(intFloor(-1.5), -2);
  EXPECT_EQ(intFloor(-2), -2);
  EXPECT_EQ(intFloor(0.25), 0);
}

struct FormatCase {
  double value;
  std::string pattern;
  std::string expected;
};

const std::vector<FormatCase>& formatCases() {
  // Halves go away from zero as judged on the decimal digits: 1.005 is stored slightly below that
  // value, yet it has to give 1.01. A 0 in the pattern forces a digit and a # leaves out a leading
  // zero, so 0.5 is .50 with "##.00" and 0 with "###" is empty. The pattern never cuts whole
  // digits (1234 with "000"), and a result that rounds to zero loses its minus sign.
  static const std::vector<FormatCase> cases = {
      {-1.125, "#0.00", "-1.13"},
      {0.625, "0.00", "0.63"},
      {0.125, "#.00", ".13"},
      {0.125, "##.00", ".13"},
      {1.005, "0.00", "1.01"},
      {2.675, "0.00", "2.68"},
      {-0.625, "0.00", "-0.63"},
      {0.5, "##.00", ".50"},
      {-0.75, "##.00", "-.75"},
      {0.5, "0.00", "0.50"},
      {0.5, "#0.00", "0.50"},
      {-1.25, "0.00", "-1.25"},
      {12, "0.00", "12.00"},
      {9.995, "0.00", "10.00"},
      {-9.995, "#.00", "-10.00"},
      {0.996, "##.00", "1.00"},
      {0, "##.00", ".00"},
      {0, "0.00", "0.00"},
      {-0.001, "0.00", "0.00"},
      {-0.004, "##.00", ".00"},
      {123.456, "#.00", "123.46"},
      {7, "000", "007"},
      {5, "000", "005"},
      {90, "000", "090"},
      {180, "000", "180"},
      {1234, "000", "1234"},
      {7, "00000", "00007"},
      {7, "0000", "0007"},
      {7, "00", "07"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.4, "0", "0"},
      {0.5, "##0", "1"},
      {42.5, "###0", "43"},
      {0, "###", ""},
      {0.4, "###", ""},
      {5, "###", "5"},
      {5, "#0", "5"},
      {5, "#00", "05"},
      {5, "0##", "005"},
      {1e20, "0", "100000000000000000000"},
      {0.0000001, "0.00", "0.00"},
  };
  return cases;
}

TEST(TextFormatNumber, PatternsRoundHalvesAwayFromZeroOnTheDecimalValue) {
  for (const auto& c : formatCases()) {
    EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
  }
}

TEST(TextFormatText, NumericTextFormattedOtherTextUnchanged) {
  // Text is formatted only if isNumeric accepts it. "35)" therefore stays as it is, although val
  // would read 35 from it.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"-1.125", "#0.00", "-1.13"}, {" .5 ", "0.00", "0.50"}, {"7", "000", "007"},
      {"abc", "0.00", "abc"},       {"", "0.00", ""},         {"1,5", "0.00", "1,5"},
      {"35)", "000", "35)"},
  };
  for (const auto& [text, pattern, expected] : cases) {
    EXPECT_EQ(formatText(text, pattern), expected) << '"' << text << '"';
  }
}

// Decimal-comma locales; the first one installed is used.
const char* const kCommaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "es_ES.UTF-8",
                                     "nl_NL.UTF-8", "de_DE", "fr_FR"};

TEST(TextLocale, PointWhateverTheLocale) {
  const char* chosen = nullptr;
  for (const char* name : kCommaLocales) {
    // Probes for the locale without switching the process to it; the handle is released at once
    // because only the name is needed later.
    locale_t probe = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
    if (probe != static_cast<locale_t>(0)) {
      freelocale(probe);
      chosen = name;
      break;
    }
  }
  if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";

  // Copied into a string because the pointer setlocale returns may no longer be valid after the
  // next call.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, chosen), nullptr);
  std::locale savedCpp = std::locale::global(std::locale(chosen));
  // Makes sure the switch took effect; with a point still in force the checks below would prove
  // nothing.
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");

  for (const auto& c : formatCases()) {
    EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
  }
  EXPECT_EQ(str(0.5), " .5");
  EXPECT_EQ(plainNumber(-12.25), "-12.25");
  EXPECT_EQ(plainNumber(1.5e20), "1.5E+20");
  // A reading that followed the locale would stop at the point and give -1; the next line is the
  // reverse case, where the comma must not count as a decimal sign.
  EXPECT_DOUBLE_EQ(val("-1.25"), -1.25);
  EXPECT_DOUBLE_EQ(val("1,50"), 1);
  EXPECT_TRUE(isNumeric("2.5"));
  EXPECT_FALSE(isNumeric("2,5"));

  // The C++ locale is restored first because setting a named global locale also sets the C one;
  // setlocale then has the last word.
  std::locale::global(savedCpp);
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(TextChars, CountCharactersNotBytes) {
  // Four characters in six bytes, so a helper that counted or cut by bytes would give other
  // results below. The literal is split before the b, which would otherwise be read as part of the
  // hexadecimal escape.
  const std::string s = "a\xC3\xB1" "b\xC2\xBD";  // "añb½"
  EXPECT_EQ(charLength(s), 4);
  EXPECT_EQ(charLength(""), 0);
  EXPECT_EQ(charLength("\xE2\x80\x9C" "x"), 2);  // typographic quote + x
  EXPECT_EQ(charLength("\xFF" "a"), 2);           // a stray byte counts as one
  EXPECT_EQ(leftChars(s, 2), "a\xC3\xB1");
  EXPECT_EQ(leftChars(s, 10), s);
  EXPECT_EQ(leftChars(s, 0), "");
  EXPECT_EQ(rightChars(s, 2), "b\xC2\xBD");
  EXPECT_EQ(rightChars(s, 9), s);
  EXPECT_EQ(rightChars(s, 0), "");
  // Positions count from 1, so start 2 is the ñ; two characters from there are three bytes.
  // Without a length the rest of the text is taken, and a start past the end gives an empty text.
  EXPECT_EQ(midChars(s, 2, 2), "\xC3\xB1" "b");
  EXPECT_EQ(midChars(s, 2), "\xC3\xB1" "b\xC2\xBD");
  EXPECT_EQ(midChars(s, 5), "");
  EXPECT_EQ(padRight("\xC3\xB1", 3), "\xC3\xB1  ");
  EXPECT_EQ(padLeft("\xC3\xB1", 3), "  \xC3\xB1");
  // padRight only adds and leaves a longer text whole, while fitRight below also cuts, so its
  // result has exactly the width asked for.
  EXPECT_EQ(padRight("abcd", 2), "abcd");
  EXPECT_EQ(fitRight(s, 2), "a\xC3\xB1");
  EXPECT_EQ(fitRight("a", 3), "a  ");
  EXPECT_EQ(spaces(3), "   ");
  EXPECT_EQ(spaces(-1), "");
}

TEST(TextTrim, BlanksAndCase) {
  EXPECT_EQ(trim("  a b  "), "a b");
  EXPECT_EQ(trimLeft("  a "), "a ");
  EXPECT_EQ(trimRight("  a "), "  a");
  EXPECT_EQ(trim("   "), "");
  // trim removes blanks but leaves tabs; trimBlanks in the next line removes both.
  EXPECT_EQ(trim("\ta\t"), "\ta\t");
  EXPECT_EQ(trimBlanks(" \ta \t"), "a");
  EXPECT_EQ(upperCase("reading"), "READING");
  EXPECT_EQ(upperCase("Reading"), "READING");
  EXPECT_EQ(upperCase("ni\xC3\xB1o \xC3\xA9"), "NI\xC3\x91O \xC3\x89");  // niño é
  // This code lies among the accented small letters, whose capitals are 0x20 lower, but it has no
  // capital, so a plain shift of the range would turn it into another character.
  EXPECT_EQ(upperCase("\xC3\xB7"), "\xC3\xB7");  // division sign stays
}

TEST(TextRecords, QuoteAndJoin) {
  // A comma, or a quotation mark at the start, puts the field in quotation marks, and those inside
  // become apostrophes. A mark further in, as in 5" lens, changes nothing by itself. Carriage
  // return and line feed each become a blank, so a record stays on one line.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"5\" lens", "5\" lens"},
      {"\"quoted\"", "\"'quoted'\""},
      {"say \"x\", y", "\"say 'x', y\""},
      {"two\r\nlines", "two  lines"},
  };
  for (const auto& [field, expected] : cases) {
    EXPECT_EQ(quoteField(field), expected) << field;
  }
  // joinRecord quotes the field that holds a comma and closes the line with CR LF, so a record
  // without fields is just the line end. joinFields adds no line end.
  EXPECT_EQ(joinRecord({"ADD", "12", "-1.25", "Smith, J"}), "ADD,12,-1.25,\"Smith, J\"\r\n");
  EXPECT_EQ(joinFields({"a", "", "b"}), "a,,b");
  EXPECT_EQ(joinRecord({}), "\r\n");
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

// A text with a blank in front is read the long way (blanks are skipped
// wherever they stand), so it is the reference for the short way.
TEST(TextVal, PlainNumbersReadBitForBitAsTheFullReading) {
  std::vector<std::string> texts = {
      "0",     "-0",    "0.1",    "-1.25",  "+2.75", "35)",    "090",     "1.",     ".5",
      "00000000000000000001.5", "123456789012345", "1234567890123456", "0.30000000000000004",
      "9007199254740993",       "0.000000000000000000000001", "1.5,2", "-.", "+",
  };
  // The seed is fixed, so a text that fails comes up again when the test is repeated.
  std::mt19937 rng(19);
  for (int i = 0; i < 20000; ++i) {
    const int whole = std::uniform_int_distribution<int>(0, 99999)(rng);
    const int frac = std::uniform_int_distribution<int>(0, 999999)(rng);
    const int places = std::uniform_int_distribution<int>(0, 6)(rng);
    std::string t = (i % 3 == 0 ? "-" : "") + std::to_string(whole);
    // Takes at most the first places digits of frac: 123456 with 2 places adds ".12", while 42
    // with 6 places adds just ".42".
    if (places > 0) t += "." + std::to_string(frac).substr(0, places);
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    // The blank in front sends the second call down the full reading; the number itself is the
    // same.
    const double fast = val(t), full = val(" " + t);
    // Compares the bytes because == treats 0 and -0 as equal, and a difference in the last bit
    // must show as well.
    EXPECT_EQ(std::memcmp(&fast, &full, sizeof fast), 0) << '"' << t << "\" " << fast << " vs " << full;
  }
  EXPECT_TRUE(std::signbit(val("-0")));
  // Sixteen digits, but still below 2 to the power of 53, so the double holds the number exactly.
  EXPECT_EQ(val("1234567890123456"), 1234567890123456.0);
}

// Where the short reading of a plain number hands over to the full one:
// fifteen significant digits and sixteen, leading zeros and decimals that
// make the digits many, and digit runs past what a 64-bit mantissa holds.
TEST(TextVal, LongDigitRunsReadAsTheFullReading) {
  // The cases sit on both sides of each limit: 999999999999999 has fifteen digits and
  // 1000000000000000 sixteen, and 18446744073709551616 is one more than 64 bits can hold. Leading
  // zeros make a text long without adding to its value, so "0000999999999999999" must still read
  // as the fifteen-digit number.
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"999999999999999", 999999999999999.0},
      {"1000000000000000", 1000000000000000.0},
      {"0000999999999999999", 999999999999999.0},
      {"00001000000000000000", 1000000000000000.0},
      {"0.999999999999999", 0.999999999999999},
      {"9.999999999999999", 9.999999999999999},
      {"000000000000000000000", 0.0},
      {"-0000000000000000000000", -0.0},
      {"18446744073709551616", 18446744073709551616.0},
      {"99999999999999999999", 99999999999999999999.0},
      {"0.0000000000000000001", 1e-19},
      {"0.00000000000000000001", 1e-20},
      {"1.000000000000000000001", 1.0},
      {"12.5.3", 12.5},
      {"-.000000000000000000000000125", -1.25e-25},
  };
  for (const auto& c : cases) {
    const double got = val(c.text), full = val(std::string(" ") + c.text);
    EXPECT_EQ(got, c.expected) << c.text;
    // The comparison above would pass 0 for -0, so the sign is checked separately.
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << c.text;
    EXPECT_EQ(std::memcmp(&got, &full, sizeof got), 0) << '"' << c.text << "\" " << got << " vs " << full;
  }
}

// A whole number read straight from its text is the whole-number conversion
// of the text's leading number, at the edges of each range and for texts
// that are no plain whole number.
TEST(TextWholeNumbers, ReadFromTextAsFromTheLeadingNumber) {
  // Around the limits the halves matter: "32767.5" rounds to 32768 and is out of range for sixteen
  // bits, while "-32768.5" rounds to -32768 and fits. Texts such as "1 2", "1e3" and "12)" are no
  // plain whole numbers, yet must give what val makes of them.
  std::vector<std::string> texts = {
      "0",          "-0",          "+0",          "7",           "007",         "-7",         "12)",
      "12.",        "12.5",        "13.5",        "-12.5",       "2.4999",      "32767",      "32768",
      "-32768",     "-32769",      "32767.5",     "-32768.5",    "2147483647",  "2147483648", "-2147483648",
      "-2147483649", "999999999999999", "1000000000000000", "00000000000000000000012", "", " ", "-",
      ".",          "+",           "abc",         " 12",         "12 ",         "1 2",        "1e3",
      "1E2",        "\t5",         "5\n",         "True",        "(-1.50)",     "99999",      "-99999",
  };
  std::mt19937 rng(23);
  for (int i = 0; i < 5000; ++i) {
    // The range reaches 4000000000, well past the 32-bit limit of 2147483647, so numbers that fit
    // and numbers that overflow both occur often. One in four is negative, and one in five gets a
    // half to be rounded.
    std::string t = (i % 4 == 0 ? "-" : "") + std::to_string(std::uniform_int_distribution<long>(0, 4000000000L)(rng));
    if (i % 5 == 0) t += ".5";
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    // Compares the optionals themselves, so an overflow has to be reported by both ways or by
    // neither.
    EXPECT_EQ(cint16Text(t), cint16(val(t))) << '"' << t << '"';
    EXPECT_EQ(clngText(t), clng(val(t))) << '"' << t << '"';
  }
  EXPECT_EQ(cint16Text("32767"), std::optional<std::int16_t>(32767));
  EXPECT_EQ(cint16Text("32768"), std::nullopt);
  // Written as a subtraction because 2147483648 does not fit in a 32-bit int, so it cannot be
  // written as an int and then negated.
  EXPECT_EQ(clngText("-2147483648"), std::optional<std::int32_t>(-2147483647 - 1));
  EXPECT_EQ(clngText("12.5"), std::optional<std::int32_t>(12));
}

// The patterns the lists use have a short way; "##0.00" and "#000" mean the
// same as "0.00" and "000" and are always worked out the long way.
TEST(TextFormatNumber, FixedPatternsAgreeWithTheirGeneralForm) {
  // The extra # asks for no digit of its own, so both patterns of a pair describe the same output
  // while only the first has the short way.
  const std::vector<std::pair<std::string, std::string>> same = {
      {"0.00", "##0.00"}, {"#0.00", "##0.00"}, {"000", "#000"}, {"00000", "#00000"}, {"0000", "#0000"}, {"0", "#0"}};
  std::vector<double> values = {0.285, 1.115, 2.675, -0.005, -0.004, 99.995, 0.125, 2.5, -2.5, 3.5, 1e7 + 0.005,
                                99999999.5, 123456789.125, -0.0, 1e-9, 4.4999999, 4.5000001};
  std::mt19937 rng(20);
  for (int i = 0; i < 20000; ++i) {
    // The steps are chosen to land on ties: 0.125 is exactly half a cent past 0.12, and 0.5 is
    // half a whole. Multiples of 0.005 are ties in decimal but mostly not exact in binary, which
    // is where the two ways could part.
    const int q = std::uniform_int_distribution<int>(-400, 400)(rng);
    values.push_back(q * 0.25);
    values.push_back(q * 0.125);  // exact halves of a cent
    values.push_back(q * 0.5);    // exact halves of a whole
    values.push_back(q * 0.005);  // many halves of a cent
    values.push_back(q / 3.0);
    values.push_back(std::uniform_real_distribution<double>(-1e5, 1e5)(rng));
  }
  for (double v : values)
    for (const auto& [fixed, general] : same)
      EXPECT_EQ(formatNumber(v, fixed), formatNumber(v, general)) << v << " with " << fixed;
  // Agreement alone would not notice both ways being wrong together, so these give the answers
  // outright: 2.5 with "000" is 003, away from zero, and -0.4 loses its sign as it rounds to zero.
  const std::vector<FormatCase> halves = {
      {0.285, "0.00", "0.29"}, {1.115, "#0.00", "1.12"}, {-0.005, "0.00", "-0.01"}, {2.5, "000", "003"},
      {-2.5, "000", "-003"},   {-0.4, "000", "000"},     {123456.5, "00000", "123457"},
      {1.125, "0.00", "1.13"}, {-1.125, "0.00", "-1.13"}, {-0.125, "#0.00", "-0.13"},
  };
  for (const auto& c : halves) EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.value;
}

}  // namespace
}  // namespace lv

namespace lv {
namespace {

// The same answer as comparing the upper-cased text, for every kind of text.
TEST(TextTrim, WordNoCaseAgreesWithUpperCase) {
  // The near misses are a word one letter short or long, a blank or carriage return at either end,
  // and accented letters whose bytes must not pass for plain ones: the last letter of
  // "TRU\xC3\xA9" is not E.
  const std::vector<std::string> texts = {"True", "TRUE", "true", "tRuE", "True ", " True", "Tru", "Truee", "",
                                          "FALSE", "False", "Measurement", "MEASUREMENT", "measurements",
                                          "Tr\xC3\xBC" "e", "\xC3\xB1", "TRU\xC3\xA9", "True\r"};
  // The words are given in capitals, since the reference compares them with the upper-cased text.
  for (const std::string word : {"TRUE", "FALSE", "MEASUREMENT"})
    for (const std::string& t : texts) EXPECT_EQ(isWordNoCase(t, word), upperCase(t) == word) << t << " / " << word;
}

}  // namespace
}  // namespace lv
