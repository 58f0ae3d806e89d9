#pragma once
// Everything outside the program that the windows use, in one place.
#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "platform/launcher.h"
#include "platform/printer.h"
#include "platform/serial_port.h"
#include "runtime/event_loop.h"

namespace lv {

class Files;
class Folders;

class Platform {
 public:
  virtual ~Platform() = default;
  virtual EventLoop& loop() = 0;
  virtual Files& files() = 0;
  virtual Folders& folders() = 0;
  virtual Clock& clock() = 0;
  virtual SerialPort& serial() = 0;
  virtual Printer& printer() = 0;
  virtual Launcher& launcher() = 0;
  virtual InstanceLock& instanceLock() = 0;
};

}  // namespace lv
