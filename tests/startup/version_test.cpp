// The one version number and the captions that carry it.
#include "startup/version.h"

#include <gtest/gtest.h>

#include <string>

namespace lv {
namespace {

TEST(Version, TextIsMajorDotMinorDashRevision) {
  EXPECT_EQ(versionText(), std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "-" +
                               std::to_string(kVersionRevision));
  // The windows' own captions print this number; it must not be the
  // placeholder a bare CMake project starts with.
  EXPECT_NE(versionText(), "0.0-0");
}

TEST(Version, CaptionsKeepTheirWordsAndSpacingAndTakeTheNumber) {
  const std::string v = versionText();
  struct Case {
    std::string caption, expected;
  } cases[] = {
      {"Lensvault    Eye-Care Missions    Version 9.9-99", "Lensvault    Eye-Care Missions    Version " + v},
      {"Opciones      Versiones 7.x.x", "Opciones      Versiones " + v},
      {"Version ", "Version " + v},
      {"NoBlank", "NoBlank"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(withProgramVersion(c.caption), c.expected) << c.caption;
}

}  // namespace
}  // namespace lv
