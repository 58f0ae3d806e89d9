// The golden-file helper the other tests compare their outputs with.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/golden.h"
#include "support/headless_platform.h"

namespace lv::test {
namespace {

TEST(UnifiedDiff, ShowsEachChangeWithItsContextAndLineEnds) {
  struct Case {
    const char* want;
    const char* got;
    const char* diff;
  };
  const Case cases[] = {
      {"a\nb\n", "a\nb\n", ""},
      {"a\nb\nc\n", "a\nB\nc\n", "--- w\n+++ g\n@@ -1,3 +1,3 @@\n a\n-b\n+B\n c\n"},
      {"a\r\n", "a\n", "--- w\n+++ g\n@@ -1,1 +1,1 @@\n-a\\r\n+a\n"},
      {"", "x\n", "--- w\n+++ g\n@@ -0,0 +1,1 @@\n+x\n"},
      {"a\nb", "a\nb\n", "--- w\n+++ g\n@@ -1,2 +1,2 @@\n a\n-b\\ no line end\n+b\n"},
      // Changes more than six lines apart make two hunks.
      {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", "X\n2\n3\n4\n5\n6\n7\n8\n9\nY\n",
       "--- w\n+++ g\n@@ -1,4 +1,4 @@\n-1\n+X\n 2\n 3\n 4\n@@ -7,4 +7,4 @@\n 7\n 8\n 9\n-10\n+Y\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(unifiedDiff(c.want, c.got, "w", "g"), c.diff) << c.want;
}

TEST(ExpectGolden, AMismatchFailsAndLeavesWhatWasGotBesideTheGoldenFile) {
  const std::string actual = goldenPath("runtime", "helper_sample.txt") + ".actual";
  // Clears what an earlier run may have left, so the file read below was surely written by this
  // mismatch.
  std::filesystem::remove(actual);
  EXPECT_NONFATAL_FAILURE(expectGolden("one\r\nTWO\r\nthree\r\n", "runtime", "helper_sample.txt"),
                          "-two\\r\n+TWO\\r");
  EXPECT_EQ(readBytes(actual), "one\r\nTWO\r\nthree\r\n");
  // A match passes and clears the leftover.
  expectGolden("one\r\ntwo\r\nthree\r\n", "runtime", "helper_sample.txt");
  EXPECT_FALSE(std::filesystem::exists(actual));
}

TEST(ExpectGolden, AMissingGoldenFileFailsAndLeavesWhatWasGot) {
  const std::string actual = goldenPath("runtime", "no_such_file.txt") + ".actual";
  EXPECT_NONFATAL_FAILURE(expectGolden("new\r\n", "runtime", "no_such_file.txt"), "no golden file");
  EXPECT_EQ(readBytes(actual), "new\r\n");
  // There is no golden file whose match could clear the leftover, so the test removes it itself.
  std::filesystem::remove(actual);
}

}  // namespace
}  // namespace lv::test
