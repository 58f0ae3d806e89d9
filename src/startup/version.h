#pragma once
// The program's one version number. It is set once, in CMakeLists.txt
// (project(... VERSION major.minor.revision)); every window and printout that
// shows a version takes it from here.
#include <string>

#include "lensvault_version_numbers.h"

namespace lv {

inline constexpr int kVersionMajor = LV_VERSION_MAJOR;
inline constexpr int kVersionMinor = LV_VERSION_MINOR;
inline constexpr int kVersionRevision = LV_VERSION_REVISION;

// "7.5-11": major "." minor "-" revision, the form the windows show, each a
// plain whole number without blanks.
inline std::string versionText(int major, int minor, int revision) {
  return std::to_string(major) + "." + std::to_string(minor) + "-" + std::to_string(revision);
}
inline std::string versionText() { return versionText(kVersionMajor, kVersionMinor, kVersionRevision); }

// A caption whose last word is a version number, with that word replaced by
// this program's version ("... Version 7.5-11" keeps its wording and
// spacing in either language). A caption without a blank is returned as is.
inline std::string withProgramVersion(const std::string& caption) {
  const std::size_t blank = caption.find_last_of(' ');
  if (blank == std::string::npos) return caption;
  return caption.substr(0, blank + 1) + versionText();
}

}  // namespace lv
