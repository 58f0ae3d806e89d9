/*
 * Opens files and web addresses through a configurable opener program and runs scripts directly,
 * turning what goes wrong into a LaunchResult. The public methods check their input first, so that
 * the caller gets a specific kind of failure, and then hand an argument list to start(). start()
 * forks twice: the middle child exits early and is reaped, while the grandchild becomes the
 * program. A close-on-exec pipe carries failures back as a StartError; a pipe that closes empty
 * means the program started.
 */
#include "platform/linux_launcher.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace lv {

namespace {

LaunchResult failed(std::string reason, LaunchFailure kind = LaunchFailure::None, std::string program = "",
                    std::string detail = "") {
  return LaunchResult{false, std::move(reason), kind, std::move(program), std::move(detail)};
}

bool isRegularFile(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Relative paths are made absolute: the started program may run in another
// folder, and a name starting with "-" would be taken for an option.
std::string absolute(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  char buf[4096];
  // Without a known current folder, "-x" still becomes "./-x", which no longer begins with a dash.
  if (!::getcwd(buf, sizeof buf)) return "./" + path;
  return std::string(buf) + "/" + path;
}

// What the grandchild reports back when it cannot start the program.
struct StartError {
  // Stage 3 also occurs, sent by the middle child: error then holds an exit status instead of an
  // errno value.
  int stage;  // 1 folder, 2 exec
  int error;
};

void writeAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    size -= static_cast<size_t>(n);
  }
}

}  // namespace

LinuxLauncher::LinuxLauncher(std::string opener) : opener_(std::move(opener)) {}

std::string LinuxLauncher::findProgram(const std::string& name) {
  if (name.empty()) return "";
  if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0 ? name : "";
  const char* pathEnv = std::getenv("PATH");
  std::string path = pathEnv ? pathEnv : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  // The <= lets a trailing empty entry count: with PATH "/bin:" the second round starts at 5, the
  // size, and tries "./name".
  while (start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    // An empty entry means the current folder.
    const std::string dir = end > start ? path.substr(start, end - start) : std::string(".");
    std::string candidate = dir + "/" + name;
    if (isRegularFile(candidate) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

// Blocks until the middle child has exited, so for up to about waitMs. An ok result means that no
// failure was reported by then, not that the program finished its work.
LaunchResult LinuxLauncher::start(const std::vector<std::string>& argv, const std::string& folder, int waitMs) {
  if (argv.empty() || argv[0].empty()) return failed("No program to start", LaunchFailure::NothingGiven);
  const std::string program = findProgram(argv[0]);
  if (program.empty()) {
    if (argv[0].find('/') == std::string::npos) return failed(argv[0] + " is not installed (not found on PATH)", LaunchFailure::CannotStart, argv[0],
                    "not installed");
    return failed("Cannot start " + argv[0] + ": not found or not executable", LaunchFailure::CannotStart, argv[0],
                  "not found or not executable");
  }
  if (!folder.empty() && !isDirectory(folder))
    return failed("Folder not found: " + folder, LaunchFailure::FolderMissing, "", folder);

  // Everything the children need is prepared here: after fork only
  // async-signal-safe calls are made.
  std::vector<char*> args;
  // The pointers refer to the strings in argv, which must stay unchanged until the fork has copied
  // them; execv needs the closing null.
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const char* dir = folder.empty() ? nullptr : folder.c_str();

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0)
    return failed(std::string("Cannot start ") + argv[0] + ": " + std::strerror(errno), LaunchFailure::CannotStart,
                  argv[0], std::strerror(errno));

  pid_t child = ::fork();
  if (child < 0) {
    // Saved first, because the close calls may change errno.
    int e = errno;
    ::close(report[0]);
    ::close(report[1]);
    return failed(std::string("Cannot start ") + argv[0] + ": " + std::strerror(e), LaunchFailure::CannotStart, argv[0],
                  std::strerror(e));
  }
  if (child == 0) {
    ::close(report[0]);
    pid_t grandchild = ::fork();
    if (grandchild < 0) {
      StartError err{2, errno};
      writeAll(report[1], &err, sizeof err);
      ::_exit(127);
    }
    // With waitMs 0 the loop is skipped and the child exits at once; 2000 allows 100 checks, 20 ms
    // apart.
    if (grandchild > 0) {
      // An opener that gives up quickly (nothing can open the file) says so
      // by its exit status; one still running after waitMs is left to run.
      for (int waited = 0; waited < waitMs; waited += 20) {
        int status = 0;
        pid_t done = ::waitpid(grandchild, &status, WNOHANG);
        if (done == grandchild) {
          if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            // A death by signal is reported the way shells do it: signal 9 gives 128 + 9 = 137.
            StartError err{3, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
            // If exec itself failed, the grandchild wrote its own record before exiting, and the
            // parent reads just that first one.
            writeAll(report[1], &err, sizeof err);
          }
          ::_exit(0);
        }
        if (done < 0 && errno != EINTR) break;
        struct timespec step{0, 20 * 1000 * 1000};
        ::nanosleep(&step, nullptr);
      }
      ::_exit(0);
    }
    // The started program lives on its own, detached from our terminal and signals.
    ::setsid();
    // The signal mask is inherited across exec, so signals blocked in our process would stay
    // blocked in the program.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    // Standard input then gives an immediate end of file, so the program does not compete for
    // input typed at our terminal.
    int devNull = ::open("/dev/null", O_RDONLY);
    if (devNull >= 0) {
      ::dup2(devNull, 0);
      // open returns 0 itself when standard input was closed before; closing it then would undo
      // the setup.
      if (devNull != 0) ::close(devNull);
    }
    // Done in the grandchild, so that our own current folder stays as it is.
    if (dir && ::chdir(dir) != 0) {
      StartError err{1, errno};
      writeAll(report[1], &err, sizeof err);
      ::_exit(127);
    }
    ::execv(program.c_str(), args.data());
    StartError err{2, errno};
    writeAll(report[1], &err, sizeof err);
    ::_exit(127);
  }

  ::close(report[1]);
  // Waiting before reading cannot deadlock: at most two small records are written, far less than a
  // pipe holds.
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  // The pipe closes when the program has started (close-on-exec) or has failed.
  StartError err{0, 0};
  size_t got = 0;
  while (got < sizeof err) {
    ssize_t n = ::read(report[0], reinterpret_cast<char*>(&err) + got, sizeof err - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(report[0]);
  // This also covers an opener that was still running when waitMs ran out.
  if (got < sizeof err) return LaunchResult{};
  if (err.stage == 1)
    return failed("Cannot change to folder " + folder + ": " + std::strerror(err.error), LaunchFailure::FolderMissing,
                  "", folder);
  if (err.stage == 3)
    return failed(argv[0] + " could not open " + argv.back() + " (exit status " + std::to_string(err.error) + ")",
                  LaunchFailure::NothingOpensIt, argv[0], std::to_string(err.error));
  return failed("Cannot start " + argv[0] + ": " + std::strerror(err.error), LaunchFailure::CannotStart, argv[0],
                std::strerror(err.error));
}

LaunchResult LinuxLauncher::openFile(const std::string& path) {
  if (path.empty()) return failed("No file given", LaunchFailure::NothingGiven);
  // Folders are accepted too and go to the opener like files.
  if (!isRegularFile(path) && !isDirectory(path)) return failed("File not found: " + path, LaunchFailure::FileMissing);
  // Checked here as well as in start(), so that a missing opener is reported as NoOpener and not
  // as CannotStart.
  if (findProgram(opener_).empty())
    return failed(opener_ + " is not installed, so " + absolute(path) + " cannot be opened", LaunchFailure::NoOpener,
                  opener_);
  return start({opener_, absolute(path)}, "", kOpenerWaitMs);
}

LaunchResult LinuxLauncher::openInTextEditor(const std::string& path) { return openFile(path); }

LaunchResult LinuxLauncher::openDocument(const std::string& path) { return openFile(path); }

LaunchResult LinuxLauncher::openWebAddress(const std::string& url) {
  if (url.empty()) return failed("No web address given", LaunchFailure::NothingGiven);
  // The address is passed on as it stands, so a leading "-" would reach the opener as an option.
  if (url[0] == '-') return failed("Not a web address: " + url, LaunchFailure::NotAWebAddress);
  if (findProgram(opener_).empty())
    return failed(opener_ + " is not installed, so " + url + " cannot be opened", LaunchFailure::NoOpener, opener_);
  return start({opener_, url}, "", kOpenerWaitMs);
}

LaunchResult LinuxLauncher::runScript(const std::string& path, const std::string& workingFolder) {
  if (path.empty()) return failed("No script given", LaunchFailure::NothingGiven);
  if (!isRegularFile(path)) return failed("File not found: " + path, LaunchFailure::FileMissing);
  if (::access(path.c_str(), X_OK) != 0) return failed("Not executable: " + path, LaunchFailure::NotExecutable);
  if (!workingFolder.empty() && !isDirectory(workingFolder))
    return failed("Folder not found: " + workingFolder, LaunchFailure::FolderMissing, "", workingFolder);
  // No waitMs is given, so a script that starts and then fails still counts as started. The path
  // is made absolute because the change to workingFolder comes before exec: "run.sh" would
  // otherwise be looked up there.
  return start({absolute(path)}, workingFolder);
}

}  // namespace lv
