#pragma once
// The serial port on a Linux terminal device (termios), non-blocking.
//
// Port N is the device named by LENSVAULT_COM<N> when that is set, else
// /dev/ttyUSB<N-1> when present, else /dev/ttyS<N-1>. The event loop watches
// fd() and calls poll() when it is readable; poll() moves the waiting bytes
// into the port's buffer and runs onComm when the receive threshold is met.
#include <functional>
#include <optional>
#include <string>

#include "platform/serial_port.h"

struct termios;

namespace lv {

// Parsed "9600,n,8,1" text.
struct SerialSettings {
  int baud = 9600;
  char parity = 'n';  // n, e, o, m, s
  int dataBits = 8;   // 5..8
  int stopBits = 1;   // 1 or 2
  std::string text() const;
  // Raw mode with these settings and the handshaking (0 none, 1 XON/XOFF,
  // 2 RTS/CTS, 3 both). A pseudo-terminal keeps only the speed and stop bits.
  void applyTo(termios& tio, int handshaking) const;
  // nullopt for text that is not a usable setting.
  static std::optional<SerialSettings> parse(const std::string& text);
};

class LinuxSerialPort : public SerialPort {
 public:
  using Env = std::function<std::optional<std::string>(const std::string& name)>;
  explicit LinuxSerialPort(Env env = nullptr);  // nullptr: the process environment
  ~LinuxSerialPort() override;
  LinuxSerialPort(const LinuxSerialPort&) = delete;
  LinuxSerialPort& operator=(const LinuxSerialPort&) = delete;

  int commPort() const override { return port_; }
  // Ignored while the port is open, and for numbers below 1.
  void setCommPort(int port) override;
  std::string settings() const override { return settings_.text(); }
  // Text that cannot be used (unknown speed, 1.5 stop bits, ...) keeps the old settings.
  void setSettings(const std::string& s) override;
  bool portOpen() const override { return fd_ >= 0; }
  bool setPortOpen(bool open) override;
  bool dtrEnable() const override { return dtr_; }
  void setDtrEnable(bool v) override;
  bool rtsEnable() const override { return rts_; }
  void setRtsEnable(bool v) override;
  // False when closed or when the device has no line states (a pseudo-terminal).
  bool dsrHolding() const override;
  int rThreshold() const override { return rThreshold_; }
  void setRThreshold(int n) override { rThreshold_ = n < 0 ? 0 : n; }
  // Kept for the callers; the kernel buffers the device, so nothing is dropped.
  int inBufferSize() const override { return inBufferSize_; }
  void setInBufferSize(int n) override {
    if (n > 0) inBufferSize_ = n;
  }
  // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both.
  int handshaking() const override { return handshaking_; }
  void setHandshaking(int v) override;
  bool eofEnable() const override { return eofEnable_; }
  void setEofEnable(bool v) override { eofEnable_ = v; }
  int inBufferCount() const override;
  std::string input() override;
  // Writes every byte (waiting a bounded time when the device is busy).
  bool output(const std::string& bytes) override;
  int commEvent() const override { return commEvent_; }

  // The open descriptor, -1 when closed.
  int fd() const { return fd_; }
  // Called by the event loop when fd() is readable.
  void poll();
  // Run with the new descriptor (-1 when closed) whenever it changes, so the
  // event loop can start or stop watching. A device that hangs up is closed;
  // the bytes it sent before stay readable through input().
  std::function<void(int fd)> onDescriptorChanged;

  // The device port N is mapped to.
  std::string devicePath(int port) const;

 private:
  bool applySettings() const;
  void applyLines() const;
  // Moves waiting bytes from the device into buffer_; returns how many.
  size_t pull() const;
  void closeDevice(bool keepInput = false);

  Env env_;
  int port_ = 1;
  SerialSettings settings_;
  int fd_ = -1;
  bool dtr_ = false, rts_ = false;
  int rThreshold_ = 0;
  int inBufferSize_ = 1024;
  int handshaking_ = 0;
  bool eofEnable_ = false;
  int commEvent_ = 0;
  mutable std::string buffer_;
  mutable bool hungUp_ = false;
};

}  // namespace lv
