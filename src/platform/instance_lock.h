#pragma once
#include <string>

namespace lv {

// One running station per user.
class InstanceLock {
 public:
  virtual ~InstanceLock() = default;
  // True when another instance already holds the lock. The first call takes
  // the lock when it is free; the lock is held until the process ends.
  virtual bool anotherInstanceRunning() = 0;
};

}  // namespace lv
