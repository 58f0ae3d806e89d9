#pragma once
// One running station per user: a lock file held with flock. The lock belongs
// to the open file, so it goes with the process (or this object), even when
// the process is killed; programs the station starts do not inherit it.
#include <string>

#include "platform/instance_lock.h"

namespace lv {

class FlockInstanceLock : public InstanceLock {
 public:
  // path "": defaultPath().
  explicit FlockInstanceLock(std::string path = "");
  ~FlockInstanceLock() override;
  FlockInstanceLock(const FlockInstanceLock&) = delete;
  FlockInstanceLock& operator=(const FlockInstanceLock&) = delete;

  // The first call tries the lock; later calls give the same answer. When the
  // lock file cannot be made at all, no other instance is assumed.
  bool anotherInstanceRunning() override;
  // True while this object holds the lock.
  bool held() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }

  // $LENSVAULT_LOCK_FILE when set, else $XDG_RUNTIME_DIR/lensvault.lock,
  // else ~/.cache/lensvault.lock.
  static std::string defaultPath();

 private:
  std::string path_;
  int fd_ = -1;
  bool checked_ = false;
  bool another_ = false;
};

}  // namespace lv
