#pragma once
// The platform of a station on screen: the Qt event loop and printer, with
// the Linux services (files, folders, clock, termios serial port, launcher,
// instance lock). The serial port's descriptor is watched by the Qt loop.
#include <string>

#include "platform/linux_launcher.h"
#include "platform/linux_platform.h"
#include "qtview/qt_event_loop.h"
#include "qtview/qt_printer.h"

namespace lv::qt {

class QtPlatform : public Platform {
 public:
  // Needs a QApplication. lockPath "": the default lock file.
  explicit QtPlatform(std::string lockPath = "");
  ~QtPlatform() override;

  EventLoop& loop() override { return loop_; }
  Files& files() override { return linux_.files(); }
  Folders& folders() override { return linux_.folders(); }
  Clock& clock() override { return linux_.clock(); }
  SerialPort& serial() override { return linux_.serial(); }
  Printer& printer() override { return printer_; }
  Launcher& launcher() override { return linux_.launcher(); }
  InstanceLock& instanceLock() override { return linux_.instanceLock(); }

  QtEventLoop& qtLoop() { return loop_; }
  QtPrinter& qtPrinter() { return printer_; }
  LinuxPlatform& linuxPlatform() { return linux_; }

 private:
  QtEventLoop loop_;
  LinuxLauncher printLauncher_;  // opens the PDFs the printer writes
  QtPrinter printer_;
  LinuxPlatform linux_;
  int serialFd_ = -1;
};

}  // namespace lv::qt
