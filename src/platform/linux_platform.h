#pragma once
// The platform of a station on a Linux desktop. The event loop and the
// printer come from the view (Qt), which owns them and hands them in; the
// rest is held here: system clock, files, folders (from the process
// environment), the termios serial port, the xdg-open launcher and the flock
// instance lock.
//
// The view must watch linuxSerial().fd() for input and call
// linuxSerial().poll() when it is readable; onDescriptorChanged tells it when
// the port opens or closes. end() on the loop closes the files and the port.
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/flock_instance_lock.h"
#include "platform/folders.h"
#include "platform/linux_launcher.h"
#include "platform/linux_serial_port.h"
#include "platform/platform.h"

namespace lv {

class LinuxPlatform : public Platform {
 public:
  // loop and printer must outlive the platform. lockPath "": the default lock file.
  LinuxPlatform(EventLoop& loop, Printer& printer, std::string lockPath = "");
  ~LinuxPlatform() override;
  LinuxPlatform(const LinuxPlatform&) = delete;
  LinuxPlatform& operator=(const LinuxPlatform&) = delete;

  EventLoop& loop() override { return loop_; }
  Files& files() override { return files_; }
  Folders& folders() override { return folders_; }
  Clock& clock() override { return clock_; }
  SerialPort& serial() override { return serial_; }
  Printer& printer() override { return printer_; }
  Launcher& launcher() override { return launcher_; }
  InstanceLock& instanceLock() override { return lock_; }

  LinuxSerialPort& linuxSerial() { return serial_; }

 private:
  EventLoop& loop_;
  Printer& printer_;
  SystemClock clock_;
  Files files_;
  Folders folders_;
  LinuxSerialPort serial_;
  LinuxLauncher launcher_;
  FlockInstanceLock lock_;
};

}  // namespace lv
