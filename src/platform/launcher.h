#pragma once
#include <string>

namespace lv {

struct LaunchResult {
  bool ok = true;
  std::string reason;  // readable, when !ok
};

// Starts other programs without waiting for them.
class Launcher {
 public:
  virtual ~Launcher() = default;
  virtual LaunchResult openInTextEditor(const std::string& path) = 0;
  virtual LaunchResult openDocument(const std::string& path) = 0;
  virtual LaunchResult openWebAddress(const std::string& url) = 0;
  // A script the user supplied (the program's own job is to run it).
  virtual LaunchResult runScript(const std::string& path, const std::string& workingFolder) = 0;
};

}  // namespace lv
