// A file read a line at a time through a small window gives the same lines
// as the same file opened whole and split by the field reader's LineReader,
// wherever the window's edges fall.
#include "platform/line_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "startup/field_reader.h"
#include "support/headless_platform.h"

namespace lv {
namespace {

struct Line {
  std::string text;
  bool ended;
  bool operator==(const Line&) const = default;
};

class LineFileTest : public ::testing::Test {
 protected:
  std::string put(const std::string& bytes) const {
    const std::string path = dir_ + "/log.txt";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The lines as the rest of the station reads a whole file.
  static std::vector<Line> wholeLines(const std::string& path) {
    Files files;
    EXPECT_TRUE(files.open(1, path, FileMode::Input));
    const std::string text(files.pending(1));
    LineReader reader(text);
    std::vector<Line> out;
    TextLine line;
    while (reader.next(line)) out.push_back({std::string(line.text), line.ended});
    return out;
  }
  static std::vector<Line> windowLines(const std::string& path, std::size_t window, bool* failed = nullptr) {
    LineFile file(window);
    EXPECT_TRUE(file.open(path));
    std::vector<Line> out;
    std::string_view line;
    bool ended = false;
    while (file.next(line, ended)) out.push_back({std::string(line), ended});
    if (failed) *failed = file.failed();
    return out;
  }

  test::HeadlessPlatform p_;  // for its temporary folder
  const std::string dir_ = p_.root();
};

TEST_F(LineFileTest, EveryWindowGivesTheLinesOfTheWholeFile) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string cases[] = {
      // CR LF, lone LF and lone CR, blank lines, NULs, a last line without
      // its end.
      "1,40,a\r\n2,41\n3,42\r\r\n\r\n" + std::string(3, '\0') + "4,43\r\n5,44",
      // Windows-1252 letters (é, €) decoded to UTF-8; a byte-order mark.
      bom + "Jos\xE9,\x80" + "5\r\n\xE9\r\n",
      // Ends with a CR; ends with two blank lines; a line far longer than
      // the window.
      "a\r\nb\r", "a\r\n\r\n\r\n", std::string(300, 'x') + "\r\n" + std::string(70, 'y'),
      // Only line ends; nothing at all; the mark alone.
      "\r\n\n\r", "", bom,
  };
  for (const std::string& bytes : cases) {
    const std::string path = put(bytes);
    const std::vector<Line> expected = wholeLines(path);
    for (std::size_t window : {1, 2, 3, 5, 7, 64, 65536}) {
      bool failed = true;
      EXPECT_EQ(windowLines(path, window, &failed), expected) << window << " " << testing::PrintToString(bytes);
      EXPECT_FALSE(failed);
    }
  }
  // The decoded text, as a check that both readers decode at all.
  const std::vector<Line> letters = windowLines(put(bom + "Jos\xE9,\x80\r\n"), 2);
  ASSERT_EQ(letters.size(), 1u);
  EXPECT_EQ(letters[0].text, "Jos\xC3\xA9,\xE2\x82\xAC");
}

TEST_F(LineFileTest, AMissingFileOrAFolderDoesNotOpen) {
  LineFile file;
  EXPECT_FALSE(file.open(dir_ + "/missing.txt"));
  EXPECT_FALSE(file.open(dir_));
  EXPECT_FALSE(file.open(""));
  EXPECT_FALSE(file.isOpen());
  std::string_view line;
  bool ended = false;
  EXPECT_FALSE(file.next(line, ended));
  EXPECT_FALSE(file.failed());
}

TEST_F(LineFileTest, AFailedReadEndsTheLinesAndSaysSo) {
  // Reading this process's memory from address 0 fails once it is open.
  LineFile file;
  ASSERT_TRUE(file.open("/proc/self/mem"));
  std::string_view line;
  bool ended = false;
  EXPECT_FALSE(file.next(line, ended));
  EXPECT_TRUE(file.failed());
  EXPECT_FALSE(file.next(line, ended));
}

TEST_F(LineFileTest, ReopeningStartsTheNewFileFromItsBeginning) {
  LineFile file(4);
  const std::string first = dir_ + "/a.txt", second = dir_ + "/b.txt";
  std::ofstream(first, std::ios::binary) << "one\r\ntwo\r\n";
  std::ofstream(second, std::ios::binary) << "three\r\n";
  std::string_view line;
  bool ended = false;
  ASSERT_TRUE(file.open(first));
  ASSERT_TRUE(file.next(line, ended));
  EXPECT_EQ(line, "one");
  ASSERT_TRUE(file.open(second));
  ASSERT_TRUE(file.next(line, ended));
  EXPECT_EQ(line, "three");
  EXPECT_FALSE(file.next(line, ended));
}

}  // namespace
}  // namespace lv
