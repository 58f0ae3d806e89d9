#pragma once
// The serial port to the autorefractor, shaped like the communications control
// the system drives: set the port number and settings, open it, read what is
// waiting, send bytes, and watch the line states.
#include <functional>
#include <string>

namespace lv {

// Event codes of the receive event.
namespace comm_event {
constexpr int Receive = 2;
constexpr int Eof = 7;
}  // namespace comm_event

class SerialPort {
 public:
  virtual ~SerialPort() = default;

  virtual int commPort() const = 0;
  virtual void setCommPort(int port) = 0;
  // "9600,n,8,1" style: baud, parity (n, e, o, m, s), data bits, stop bits.
  virtual std::string settings() const = 0;
  virtual void setSettings(const std::string& s) = 0;
  virtual bool portOpen() const = 0;
  // Opening a device that is missing or busy fails quietly (false): the caller decides.
  virtual bool setPortOpen(bool open) = 0;
  virtual bool dtrEnable() const = 0;
  virtual void setDtrEnable(bool v) = 0;
  virtual bool rtsEnable() const = 0;
  virtual void setRtsEnable(bool v) = 0;
  virtual bool dsrHolding() const = 0;
  virtual int rThreshold() const = 0;
  virtual void setRThreshold(int n) = 0;
  virtual int inBufferSize() const = 0;
  virtual void setInBufferSize(int n) = 0;
  virtual int handshaking() const = 0;  // 0 none
  virtual void setHandshaking(int v) = 0;
  virtual bool eofEnable() const = 0;
  virtual void setEofEnable(bool v) = 0;
  virtual int inBufferCount() const = 0;
  // All waiting input, as bytes (the decoders treat them as 8-bit text).
  virtual std::string input() = 0;
  virtual bool output(const std::string& bytes) = 0;
  // The event code of the last receive event.
  virtual int commEvent() const = 0;

  // Run when input arrives (and the threshold is reached).
  std::function<void()> onComm;
};

}  // namespace lv
