/*
 * Checks how text files and single lines are split into fields. The file tests write exact bytes
 * to a temporary directory, open them through one shared Files object and pull fields with
 * Get_Record until its end flag turns true. The line tests call splitFields, splitFieldViews and
 * splitLeadingFieldViews directly and compare them with fixed lists, with each other and with a
 * plain reference splitter kept here. The last test walks a text line by line with LineReader.
 */
#include "startup/field_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text.h"

namespace lv {
namespace {

using Fields = std::vector<std::pair<std::string, bool>>;  // field, EOF_Found after it

// Each test gets a fresh directory and a fresh Files object, so file numbers and file names cannot
// leak from one test into the next.
class FieldReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the generated name over the six X characters, so this has to be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/lv_fields_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // Files are closed before the directory goes, so no test leaves an open number behind on a
    // deleted file.
    files_.closeAll();
    // With an error code remove_all reports failure through it instead of throwing out of the
    // teardown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  void putBytes(const std::string& name, const std::string& bytes) const {
    // Binary mode keeps CR and LF exactly as the case spells them. The stream is a temporary, so
    // it is flushed and closed at the end of this statement and the file is complete before anyone
    // opens it.
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string bytesOf(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Every field of a file with the end flag after it, read the way the
  // station's readers do.
  Fields readAll(const std::string& bytes) {
    putBytes("in.txt", bytes);
    const int n = files_.freeFile();
    EXPECT_TRUE(files_.open(n, path("in.txt"), FileMode::Input));
    Fields out;
    bool EOF_Found = false;
    // The limit of 100 fields stops a reader that never sets the flag; the case then fails on the
    // comparison instead of hanging.
    while (!EOF_Found && out.size() < 100) {
      // The call stands in its own statement because it also sets EOF_Found. Inside the
      // emplace_back arguments the flag could be evaluated before the call and carry the previous
      // field's value.
      std::string field = Get_Record(files_, n, EOF_Found);
      out.emplace_back(std::move(field), EOF_Found);
    }
    EXPECT_FALSE(files_.isOpen(n)) << "the reader closes the file at its end";
    return out;
  }

  std::string dir_;
  Files files_;
};

struct ReaderCase {
  const char* name;
  std::string bytes;
  Fields expected;
};

TEST_F(FieldReaderTest, FieldsOfAFile) {
  // The flag belongs to the last field, not to a read after it. For "a,b\r\nc,d" the flags are
  // false, false, false, true. A final line end closes its line without opening another, so
  // "a\r\n\r\n\r\n" gives three fields: "a" and two empty ones. An empty file still yields one
  // empty field, with the flag set.
  const std::vector<ReaderCase> cases = {
      {"blanks around fields", "a,  b  ,c\r\n", {{"a", false}, {"b", false}, {"c", true}}},
      {"quoted field with comma and blanks", " \"x, y \"   , z\r\n", {{"x, y ", false}, {"z", true}}},
      {"keyword with blanks behind", "NIKON RETINOMAX2" + std::string(26, ' ') + "\r\n",
       {{"NIKON RETINOMAX2", true}}},
      {"blank line is one empty field", "a\r\n\r\nb\r\n", {{"a", false}, {"", false}, {"b", true}}},
      {"line of blanks is one empty field", "a\r\n   \r\nb\r\n",
       {{"a", false}, {"", false}, {"b", true}}},
      {"comma at line end", "a,\r\nb\r\n", {{"a", false}, {"", false}, {"b", true}}},
      {"last line without CR LF", "a,b\r\nc,d", {{"a", false}, {"b", false}, {"c", false}, {"d", true}}},
      {"two blank lines at the end", "a\r\n\r\n\r\n", {{"a", false}, {"", false}, {"", true}}},
      {"empty file", "", {{"", true}}},
      {"numbers come back as written", "-1.25,.5,007\r\n",
       {{"-1.25", false}, {".5", false}, {"007", true}}},
      {"tabs count as blanks", "\ta \t,\t b\t\r\n", {{"a", false}, {"b", true}}},
      {"lone LF ends a line", "a\nb\n", {{"a", false}, {"b", true}}},
      {"lone CR ends a line", "a\rb\r", {{"a", false}, {"b", true}}},
      {"LF after a comma", "a,\nb", {{"a", false}, {"", false}, {"b", true}}},
      {"quote without its closing quote ends at the line end", "\"abc,def\r\nx\r\n",
       {{"abc,def", false}, {"x", true}}},
      {"quote without its closing quote at the end", "\"abc, d", {{"abc, d", true}}},
      {"quote inside an unquoted field stays", "5\" lens,x\r\n", {{"5\" lens", false}, {"x", true}}},
      {"text after the closing quote is skipped", "\"ab\"cd,e\r\n", {{"ab", false}, {"e", true}}},
      {"text after the closing quote up to the line end", "\"ab\" cd\r\ne\r\n",
       {{"ab", false}, {"e", true}}},
      {"quoted field at the end of the file", "\"ab\"", {{"ab", true}}},
      {"empty quoted field", "\"\",x\r\n", {{"", false}, {"x", true}}},
      {"quoted field then comma at line end", "\"a\",\r\n", {{"a", false}, {"", true}}},
      {"blanks after the last comma", "a,b,   ", {{"a", false}, {"b", false}, {"", true}}},
      {"empty fields between commas", "a,,  ,b\r\n",
       {{"a", false}, {"", false}, {"", false}, {"b", true}}},
      {"Windows-1252 text becomes UTF-8", "ni\xF1o,\xBD\r\n", {{"ni\xC3\xB1o", false}, {"\xC2\xBD", true}}},
  };
  for (const auto& c : cases) {
    // Every case rewrites the same in.txt, which works because the previous read has already
    // closed it.
    EXPECT_EQ(readAll(c.bytes), c.expected) << c.name;
  }
}

TEST_F(FieldReaderTest, AfterTheEndAndForANumberNotOpen) {
  putBytes("one.txt", "only\r\n");
  ASSERT_TRUE(files_.open(3, path("one.txt"), FileMode::Input));
  bool EOF_Found = false;
  EXPECT_EQ(Get_Record(files_, 3, EOF_Found), "only");
  EXPECT_TRUE(EOF_Found);
  EXPECT_FALSE(files_.isOpen(3));
  // Number 3 was closed by the read that reached the end, so this read meets a number that is not
  // open: it gives an empty field and the flag again, which lets a loop on the flag stop.
  EXPECT_EQ(Get_Record(files_, 3, EOF_Found), "");
  EXPECT_TRUE(EOF_Found);

  // Reset so that the true below must come from the call and not from the reads above.
  EOF_Found = false;
  EXPECT_EQ(Get_Record(files_, 9, EOF_Found), "");
  EXPECT_TRUE(EOF_Found);
}

TEST_F(FieldReaderTest, FileThatFailedToOpenReadsAsOneEmptyField) {
  const int n = files_.freeFile();
  // The failed open is expected here; the read that follows must still end a caller's loop by
  // setting the flag.
  EXPECT_FALSE(files_.open(n, path("missing.txt"), FileMode::Input));
  bool EOF_Found = false;
  EXPECT_EQ(Get_Record(files_, n, EOF_Found), "");
  EXPECT_TRUE(EOF_Found);
}

TEST_F(FieldReaderTest, ARecordWrittenAndReadBackIsWindows1252OnDisk) {
  const std::vector<std::string> fields = {
      "ni\xC3\xB1o",                 // niño
      "\xC2\xBFQu\xC3\xA9?",          // ¿Qué?
      "\xC2\xBD",                    // ½
      "\xE2\x80\x9C" "best\xE2\x80\x9D",  // “best”
      "Smith, J",                    // a comma: written between quotes
      "-1.25",
  };
  ASSERT_TRUE(files_.open(1, path("journal.txt"), FileMode::Append));
  ASSERT_TRUE(files_.write(1, joinRecord(fields)));
  files_.close(1);
  // Each accented letter shrinks to one byte, for example C3 B1 to F1, and the three-byte opening
  // quote mark becomes 93. The literal is broken before "best" because a hex escape takes in every
  // hex digit after it, and b and e are hex digits.
  EXPECT_EQ(bytesOf("journal.txt"),
            "ni\xF1o,\xBFQu\xE9?,\xBD,\x93" "best\x94,\"Smith, J\",-1.25\r\n");

  // The bytes go through a second file, in.txt, so the reading half depends on the written bytes
  // alone.
  const Fields read = readAll(bytesOf("journal.txt"));
  // A fatal check, since the loop below indexes read by the positions of fields.
  ASSERT_EQ(read.size(), fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(read[i].first, fields[i]);
    EXPECT_EQ(read[i].second, i + 1 == fields.size());
  }
}

TEST_F(FieldReaderTest, FileExists) {
  putBytes("plain.txt", "x");
  putBytes(".hidden.txt", "x");
  putBytes("ro.txt", "x");
  ASSERT_TRUE(files_.setHidden(path(".hidden.txt"), true));
  ASSERT_TRUE(files_.setReadOnly(path("ro.txt"), true));
  ASSERT_TRUE(std::filesystem::create_directory(path("folder")));
  // A name counts as existing when it is a file, hidden or read-only included; directories give
  // false, as do an empty name and a missing parent folder. The explicit length of 8 keeps the
  // null byte inside the last name; without it the string would stop at "bad".
  const std::vector<std::pair<std::string, bool>> cases = {
      {path("plain.txt"), true},
      {path(".hidden.txt"), true},
      {path("ro.txt"), true},
      {path("folder"), false},
      {dir_, false},
      {path("missing.txt"), false},
      {path("nofolder/missing.txt"), false},
      {"", false},
      {std::string("bad\0name", 8), false},
  };
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(FileExists(files_, name), expected) << name;
  }
}


// One line split on its own follows the field reader's rules.
TEST(SplitFieldsTest, FieldsOfOneLine) {
  // Commas outside quotes separate, so two commas alone make three empty fields and a comma at the
  // end adds an empty one. A line without commas still has one field, even when it is empty or
  // blank.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"a,b,c", {"a", "b", "c"}},
      {"  a  ,\tb ,c\t", {"a", "b", "c"}},
      {"a,b,", {"a", "b", ""}},
      {"a, ", {"a", ""}},
      {"", {""}},
      {"   ", {""}},
      {"\"x, y \"  ,z", {"x, y ", "z"}},
      {"\"x,y\"", {"x,y"}},
      {"\"open, never closed", {"open, never closed"}},
      {",,", {"", "", ""}},
  };
  for (const auto& [line, fields] : cases) EXPECT_EQ(splitFields(line), fields) << line;
}

// Quoted fields among plain ones, quotes inside a plain field, blanks inside
// and around fields.
TEST(SplitFieldsTest, QuotesAndBlanksAmongPlainFields) {
  // In the first line the quoted field ends at its closing quote, giving q,1 with its comma kept,
  // and " junk " is dropped up to the next comma. A quote that is not the first character after
  // the blanks is plain text, as in a"b.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"x,  \"q,1\" junk ,y", {"x", "q,1", "y"}},
      {"a\"b,c", {"a\"b", "c"}},
      {"\"q\",", {"q", ""}},
      {"  \"q\"", {"q"}},
      {"1,,\"\",2", {"1", "", "", "2"}},
      {"a\tb ,c", {"a\tb", "c"}},
      {"17,True,120,-1.25,-0.50,090,0.00,(-1.50),-2.00,0.00,000,0.00,(-2.00)",
       {"17", "True", "120", "-1.25", "-0.50", "090", "0.00", "(-1.50)", "-2.00", "0.00", "000", "0.00", "(-2.00)"}},
  };
  for (const auto& [line, fields] : cases) EXPECT_EQ(splitFields(line), fields) << line;
}

// The views point into the line itself, and one vector serves line after
// line: a short line after a long one holds only its own fields.
TEST(SplitFieldsTest, ViewsIntoTheLineInOneVector) {
  const std::string longLine = "17,True,  120 ,\"a, b\",x";
  const std::string shortLine = "Frames,65";
  std::vector<std::string_view> f;
  splitFieldViews(longLine, f);
  ASSERT_EQ(f.size(), 5u);
  EXPECT_EQ(f[2], "120");
  EXPECT_EQ(f[3], "a, b");
  // "17," and "True," take 8 characters and two blanks follow, so 120 starts at offset 10.
  // Comparing addresses proves that the view was not made from a copy; the line must therefore
  // outlive its views.
  EXPECT_EQ(f[2].data(), longLine.data() + 10);
  splitFieldViews(shortLine, f);
  // The second call has to replace the five earlier views, not append to them.
  EXPECT_EQ(f, (std::vector<std::string_view>{"Frames", "65"}));
  EXPECT_EQ(f[1].data(), shortLine.data() + 7);
}

// The leading fields are those of the whole split, and the count is the
// whole split's: with quotes, blanks, empty fields, lines shorter and longer
// than sixteen bytes, and commas past the fields kept.
TEST(SplitFieldsTest, LeadingFieldsAndTheCountOfAll) {
  const std::vector<std::string> lines = {
      "",
      "   ",
      "a",
      "a,b,",
      ",,",
      "17,True,120,-1.25,-0.50,090,0.00,(-1.50),-2.00,0.00,000,0.00,(-2.00)",
      " 17 , False ,  120  ,,,,,,,,,,",
      "17,True,120,-1.25,-0.50,090,\"a, b\",(-1.50),-2.00,0.00,000,0.00,(-2.00)",
      "\"q,1\" junk ,y,z",
      "Measurement,-1.25,-0.50,90,-1.50,-1.50,-2.00,0.00,0,-2.00,-2.00",
      "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33",
  };
  std::vector<std::string_view> leading, all;
  for (const std::string& line : lines) {
    splitFieldViews(line, all);
    // Zero asks for the count alone, 13 equals the field count of the long comma rows, and 40
    // exceeds the 33 fields of the longest list, so leading then holds all of them.
    for (std::size_t keep : {0u, 1u, 3u, 13u, 40u}) {
      EXPECT_EQ(splitLeadingFieldViews(line, keep, leading), all.size()) << line << " keep " << keep;
      // The minimum keeps the end iterator inside the vector when fewer fields exist than were
      // asked for.
      const std::vector<std::string_view> expected(all.begin(), all.begin() + std::min(keep, all.size()));
      EXPECT_EQ(leading, expected) << line << " keep " << keep;
    }
  }
}

// The fields as the rules say, the slow way: the line is the text up to its
// first line end; blanks before a field are skipped; a quoted field runs to
// the next quote, the rest up to the next comma skipped; any other field
// runs to the next comma, blanks at its end removed.
std::vector<std::string> fieldsByTheRules(std::string_view text) {
  // Without a line end the search gives npos, and the minimum turns that into the whole text.
  const std::string_view line = text.substr(0, std::min(text.find_first_of("\r\n"), text.size()));
  std::vector<std::string> out;
  std::size_t i = 0;
  // Leaves after the first field with no comma behind it, so at least one field comes out, and a
  // comma at the end leads to one more round with an empty field.
  for (;;) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t comma;
    if (i < line.size() && line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      // An unclosed quote takes everything left, commas and trailing blanks included, so no
      // further field can follow.
      if (close == std::string_view::npos) {
        out.emplace_back(line.substr(i + 1));
        return out;
      }
      out.emplace_back(line.substr(i + 1, close - i - 1));
      comma = line.find(',', close + 1);
    } else {
      // i can equal the line length after a final comma. find then gives npos and substr an empty
      // view, since substr throws only for a start beyond the length.
      comma = line.find(',', i);
      std::string_view f = line.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i);
      while (!f.empty() && (f.back() == ' ' || f.back() == '\t')) f.remove_suffix(1);
      out.emplace_back(f);
    }
    if (comma == std::string_view::npos) return out;
    i = comma + 1;
  }
}

// Long and short lines of commas, blanks, tabs, quotes and line ends, split
// whole and by their leading fields, agree with the rules wherever a field,
// a quote or a line end falls against the splitter's sixteen- and
// sixty-four-byte steps.
TEST(SplitFieldsTest, AnyLineSplitsByTheRules) {
  // The fixed seed makes a failing line come back on the next run with the same standard library.
  std::mt19937 rng(41);
  // Four of the eleven characters are commas, which keeps fields short and gives many separators
  // per step.
  const std::string common = "a1b2 ,,,,-.";
  const std::string rare = "\t\"\r\n";
  std::vector<std::string_view> views, leading;
  for (int n = 0; n < 30000; ++n) {
    const int length = std::uniform_int_distribution<int>(0, n % 10 == 0 ? 300 : 140)(rng);
    const int rareOdds = n % 3 == 0 ? 1000 : 40;  // one line in three nearly free of them
    std::string text;
    for (int k = 0; k < length; ++k) {
      const bool isRare = std::uniform_int_distribution<int>(0, rareOdds - 1)(rng) == 0;
      const std::string& from = isRare ? rare : common;
      text += from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    }
    const std::vector<std::string> want = fieldsByTheRules(text);
    splitFieldViews(text, views);
    // The views are copied into strings to compare with the reference result; they point into
    // text, which lives for this round only.
    ASSERT_EQ(std::vector<std::string>(views.begin(), views.end()), want) << '"' << text << '"';
    for (std::size_t keep : {1u, 3u, 19u}) {
      ASSERT_EQ(splitLeadingFieldViews(text, keep, leading), want.size()) << '"' << text << "\" keep " << keep;
      const std::vector<std::string> kept(want.begin(), want.begin() + std::min(keep, want.size()));
      ASSERT_EQ(std::vector<std::string>(leading.begin(), leading.end()), kept) << '"' << text << "\" keep " << keep;
    }
  }
}

TEST(LineReaderTest, EveryLineEndCountsAndAByteOrderMarkIsSkipped) {
  // The first six bytes are the three bytes of a UTF-8 byte order mark, each taken as a
  // Windows-1252 character and encoded again as UTF-8, which is how the mark looks after
  // conversion.
  const std::string text = "\xC3\xAF\xC2\xBB\xC2\xBF" "one\r\ntwo\nthree\rfour\r\n\r\nlast";
  LineReader reader(text);
  std::vector<std::string> lines;
  std::vector<int> numbers;
  TextLine line;
  // Starts as true so that the final false must come from the reader, for "last" with no line end
  // behind it.
  bool lastEnded = true;
  while (reader.next(line)) {
    lines.emplace_back(line.text);
    numbers.push_back(line.number);
    lastEnded = line.ended;
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four", "", "last"}));
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(lastEnded);
}

}  // namespace
}  // namespace lv
