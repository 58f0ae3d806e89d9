#pragma once
#include <string>

namespace lv {

// Why a program could not be started or could not show what it was given;
// the station words each kind for the operator in the current language.
enum class LaunchFailure {
  None,            // started, or a failure of no kind below (see reason)
  NothingGiven,    // no file, address or program was given
  FileMissing,     // the file to show or run is not there
  FolderMissing,   // the folder to run in is not there (detail: the folder)
  NotExecutable,   // the script cannot be run
  NotAWebAddress,  // the address cannot be passed to a program
  NoOpener,        // the program that opens files is not installed (program)
  NothingOpensIt,  // the opener gave up: nothing shows this kind of file (program, detail: exit status)
  CannotStart,     // the program could not be started (program, detail: the system's reason)
};

struct LaunchResult {
  bool ok = true;
  std::string reason;  // readable, when !ok: one technical English line for logs and tests
  LaunchFailure failure = LaunchFailure::None;
  std::string program{};  // the program concerned, where the kind names one
  std::string detail{};   // the folder, exit status or system reason, where the kind has one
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
