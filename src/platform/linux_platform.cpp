/*
 * Closes the open files and the serial port both when the event loop ends and when the platform is
 * destroyed.
 */
#include "platform/linux_platform.h"

namespace lv {

LinuxPlatform::LinuxPlatform(EventLoop& loop, Printer& printer, std::string lockPath)
    : loop_(loop), printer_(printer), lock_(std::move(lockPath)) {
  loop_.addEndHook([this] {
    files_.closeAll();
    serial_.setPortOpen(false);
  });
}

LinuxPlatform::~LinuxPlatform() {
  files_.closeAll();
  serial_.setPortOpen(false);
}

}  // namespace lv
