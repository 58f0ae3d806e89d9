#pragma once
// Comparing what was printed or written with a golden file under
// tests/output/golden/, byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace lv::test {

inline std::string goldenPath(const std::string& name) {
  return std::string(LV_SOURCE_DIR) + "/tests/output/golden/" + name;
}

// A missing golden file fails the test and leaves what was got beside it as
// <name>.actual, to be looked at and renamed.
inline void expectGolden(const std::string& got, const std::string& name) {
  const std::string path = goldenPath(name);
  std::ifstream in(path, std::ios::binary);
  std::stringstream want;
  want << in.rdbuf();
  if (!in) std::ofstream(path + ".actual", std::ios::binary) << got;
  EXPECT_EQ(got, want.str()) << "golden " << path;
}

}  // namespace lv::test
