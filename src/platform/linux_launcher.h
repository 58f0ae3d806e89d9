#pragma once
// Starts other programs on a Linux desktop: files, documents and web
// addresses through xdg-open, a user's script as a program of its own. Nothing is
// waited for, and no started program is left behind as a zombie: each is run
// as the grandchild of a child that is reaped at once.
//
// Every path and address is passed as its own argument, never through a
// shell command line, so blanks and shell characters in them stay literal.
#include <string>
#include <vector>

#include "platform/launcher.h"

namespace lv {

class LinuxLauncher : public Launcher {
 public:
  // opener: the program that opens files and addresses (a name looked up on
  // PATH, or a path).
  explicit LinuxLauncher(std::string opener = "xdg-open");

  LaunchResult openInTextEditor(const std::string& path) override;
  LaunchResult openDocument(const std::string& path) override;
  LaunchResult openWebAddress(const std::string& url) override;
  // Runs the script at path itself (it must be executable; its first line
  // names its interpreter), never through a shell, with workingFolder as its
  // current folder ("" keeps ours).
  LaunchResult runScript(const std::string& path, const std::string& workingFolder) override;

  // Starts argv[0] (looked up on PATH when it has no "/") with these
  // arguments in folder (or ours when ""), without waiting.
  // waitMs > 0: up to that long for the program's exit; a failing exit status
  // within it is a failure (the opener found nothing to open the file with).
  static LaunchResult start(const std::vector<std::string>& argv, const std::string& folder = "", int waitMs = 0);
  // How long the opener is given to say it cannot open a file.
  static constexpr int kOpenerWaitMs = 2000;
  // The full path of a program on PATH, "" when it is not installed.
  static std::string findProgram(const std::string& name);

 private:
  LaunchResult openFile(const std::string& path);

  std::string opener_;
};

}  // namespace lv
