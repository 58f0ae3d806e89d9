/*
 * Answers whether another station already runs by trying a non-blocking exclusive flock once and
 * remembering the result. The descriptor that wins stays open in fd_ for the life of the object,
 * since closing it gives the lock up.
 */
#include "platform/flock_instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/folders.h"

namespace lv {

FlockInstanceLock::FlockInstanceLock(std::string path) : path_(path.empty() ? defaultPath() : std::move(path)) {}

FlockInstanceLock::~FlockInstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string FlockInstanceLock::defaultPath() {
  Folders folders;
  // A separate station (the demo, a second data set) names its own lock.
  if (auto named = folders.env("LENSVAULT_LOCK_FILE"); named && !named->empty()) return *named;
  if (auto runtime = folders.env("XDG_RUNTIME_DIR"); runtime && !runtime->empty())
    return joinPath(*runtime, "lensvault.lock");
  return joinPath(joinPath(folders.home(), ".cache"), "lensvault.lock");
}

bool FlockInstanceLock::anotherInstanceRunning() {
  if (checked_) return another_;
  checked_ = true;
  // ~/.cache may not exist yet on a fresh account.
  if (auto slash = path_.find_last_of('/'); slash != std::string::npos && slash > 0)
    ::mkdir(path_.substr(0, slash).c_str(), 0700);
  int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return another_ = false;
  int rc;
  while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    // Only EWOULDBLOCK means another holder. On any other failure the answer is false while fd_
    // stays -1, so held() tells the two apart. errno is read before close, which may overwrite it.
    bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return another_ = busy;
  }
  fd_ = fd;
  return another_ = false;
}

}  // namespace lv
