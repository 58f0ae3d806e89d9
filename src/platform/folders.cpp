/*
 * Works out folder paths by trying sources in a fixed order and taking the first that is not
 * empty. Variables are looked up through env(), where an override wins over the environment
 * function given at construction. Results are not cached, so a new override counts from the next
 * call. An empty string means no folder was found, and callers go on to their next source or pass
 * it on.
 */
#include "platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace lv {

namespace {

bool isDirectory(const std::string& path) {
  struct stat st{};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string parentOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// The XDG_DOCUMENTS_DIR line of a user-dirs file: XDG_DOCUMENTS_DIR="$HOME/Docs".
// Only "$HOME/..." and absolute paths are allowed there; anything else is ignored.
std::string documentsFromUserDirs(const std::string& file, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  // The last usable line wins, because each one overwrites found; a later line that names the home
  // folder clears an earlier result. A file that cannot be opened yields no lines and so an empty
  // result.
  std::string found;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    if (line.compare(0, key.size(), key) != 0) continue;
    std::string value = trim(line.substr(key.size()));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    std::string result;
    // The name must end after $HOME or go on with a slash: with home /home/a, "$HOME/Docs" gives
    // /home/a/Docs, while "$HOMEX/Docs" is skipped.
    if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/')) {
      result = home + value.substr(5);
    } else if (!value.empty() && value[0] == '/') {
      result = value;
    } else {
      continue;
    }
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    // A folder set to the home folder itself means "not configured".
    found = (result == home) ? std::string() : result;
  }
  return found;
}

}  // namespace

std::optional<std::string> Folders::systemEnv(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  if (!v) return std::nullopt;
  return std::string(v);
}

Folders::Folders(Env env) : env_(std::move(env)) {}

std::optional<std::string> Folders::env(const std::string& name) const {
  auto it = overrides_.find(name);
  // An override set to an empty string still hides the real variable; nonEmptyEnv then treats it
  // as unset.
  if (it != overrides_.end()) return it->second;
  if (!env_) return std::nullopt;
  return env_(name);
}

void Folders::setOverride(const std::string& name, const std::string& value) { overrides_[name] = value; }

std::string Folders::nonEmptyEnv(const std::string& name) const {
  auto v = env(name);
  return v ? *v : std::string();
}

std::string Folders::home() const {
  std::string h = nonEmptyEnv("HOME");
  if (!h.empty()) return h;
  // Without a HOME variable, the user database entry of the real user id decides.
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "";
}

std::string Folders::documents() const {
  if (std::string d = nonEmptyEnv("XDG_DOCUMENTS_DIR"); !d.empty()) return d;
  const std::string h = home();
  if (h.empty()) return "";
  std::string config = nonEmptyEnv("XDG_CONFIG_HOME");
  if (config.empty()) config = joinPath(h, ".config");
  if (std::string d = documentsFromUserDirs(joinPath(config, "user-dirs.dirs"), h); !d.empty()) return d;
  std::string fallback = joinPath(h, "Documents");
  // Only this last guess has to exist on disk; a folder that was configured is returned unchecked.
  return isDirectory(fallback) ? fallback : "";
}

std::string Folders::allUsers() const {
  if (std::string d = nonEmptyEnv("ALLUSERSPROFILE"); !d.empty()) return d;
  const std::string h = home();
  return h.empty() ? "" : joinPath(h, ".config");
}

std::string Folders::programFiles() const {
  if (std::string d = nonEmptyEnv("ProgramFiles(x86)"); !d.empty()) return d;
  if (std::string d = nonEmptyEnv("ProgramFiles"); !d.empty()) return d;
  if (std::string d = nonEmptyEnv("LENSVAULT_DATA_DIR"); !d.empty()) return d;
  return installDataFolder(runningExecutable());
}

std::string runningExecutable() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  // readlink adds no terminating zero, so the length comes from n.
  return std::string(buf, static_cast<size_t>(n));
}

std::string installDataFolder(const std::string& exePath) {
  if (exePath.empty()) return "";
  const std::string exeDir = parentOf(exePath);
  // Installed: <prefix>/bin/lensvault with <prefix>/share/lensvault beside it.
  const std::string prefixShare = joinPath(parentOf(exeDir), "share");
  // For /usr/bin/lensvault this looks in /usr/share for either spelling, and returns /usr/share
  // itself, not the folder inside it.
  if (isDirectory(joinPath(prefixShare, "lensvault")) || isDirectory(joinPath(prefixShare, "Lensvault")))
    return prefixShare;
  // Build tree: the executables sit in the build folder, its data in share/.
  return joinPath(exeDir, "share");
}

std::string joinPath(const std::string& a, const std::string& b) {
  std::string tail = b;
  for (char& c : tail)
    if (c == '\\') c = '/';
  // An empty a leaves the tail as it is, so an absolute b stays absolute and a relative one stays
  // relative.
  if (a.empty()) return tail;
  if (tail.empty()) return a;
  std::string head = a;
  while (!head.empty() && head.back() == '/') head.pop_back();
  // Exactly one slash joins the parts: "/a/" and "/b" give "/a/b". A root a is stripped to an
  // empty head, and "/" with "b" still gives "/b".
  size_t skip = tail.find_first_not_of('/');
  if (skip == std::string::npos) return head.empty() ? "/" : head + "/";
  return head + "/" + tail.substr(skip);
}

}  // namespace lv
