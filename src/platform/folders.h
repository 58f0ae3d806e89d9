#pragma once
// The folders the station uses, found the way a Linux desktop keeps them.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace lv {

class Folders {
 public:
  // Environment lookup; tests give their own, so two stations in one process
  // can have their own folders.
  using Env = std::function<std::optional<std::string>(const std::string& name)>;
  static std::optional<std::string> systemEnv(const std::string& name);

  explicit Folders(Env env = systemEnv);

  std::optional<std::string> env(const std::string& name) const;
  // A value that wins over the environment (tests, the demo station).
  void setOverride(const std::string& name, const std::string& value);

  std::string home() const;
  // XDG_DOCUMENTS_DIR, else the user-dirs setting (~/.config/user-dirs.dirs),
  // else ~/Documents when it exists; "" when none is found.
  std::string documents() const;
  // ALLUSERSPROFILE when set, else ~/.config.
  std::string allUsers() const;
  // ProgramFiles(x86) or ProgramFiles when set, else the install's data folder
  // (LENSVAULT_DATA_DIR when set, else found from the running program).
  std::string programFiles() const;

 private:
  // The variable's value; "" when unset or empty.
  std::string nonEmptyEnv(const std::string& name) const;

  Env env_;
  std::map<std::string, std::string> overrides_;
};

// The path of the running program ("" when unknown).
std::string runningExecutable();
// The data folder of a program at exePath: <prefix>/share when it is installed
// as <prefix>/bin/... with <prefix>/share/lensvault, else share/ beside it (a
// build tree).
std::string installDataFolder(const std::string& exePath);

// Joins two path pieces with one separator; a piece may use "\" or "/".
std::string joinPath(const std::string& a, const std::string& b);

}  // namespace lv
