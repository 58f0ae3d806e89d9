/*
 * Drives a serial device through termios behind a numbered port with events. setPortOpen finds the
 * device, configures it and reports the descriptor through onDescriptorChanged; the owner then
 * calls poll() whenever that descriptor is readable. Incoming bytes pass through pull() into
 * buffer_, from which input() takes them, and poll() raises onComm for new input. A hang-up sets
 * hungUp_; poll() and input() then close the device but keep bytes not yet taken. Settings and
 * line states may be set while the port is closed and are applied on opening.
 */
#include "platform/linux_serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace lv {

namespace {

struct Speed {
  int baud;
  speed_t code;
};

// A rate missing here is refused by parse: 14400, for example.
constexpr Speed kSpeeds[] = {
    {110, B110},     {300, B300},     {600, B600},       {1200, B1200},     {2400, B2400},
    {4800, B4800},   {9600, B9600},   {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400},
};

std::optional<speed_t> speedCode(int baud) {
  for (const auto& s : kSpeeds)
    if (s.baud == baud) return s.code;
  return std::nullopt;
}

std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::optional<int> wholeNumber(const std::string& s) {
  // At most seven digits keep atoi within int: the largest value is 9999999.
  if (s.empty() || s.size() > 7) return std::nullopt;
  for (char c : s)
    if (c < '0' || c > '9') return std::nullopt;
  return std::atoi(s.c_str());
}

bool exists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0;
}

constexpr char kEofChar = 0x1A;

}  // namespace

std::string SerialSettings::text() const {
  std::ostringstream out;
  out << baud << ',' << parity << ',' << dataBits << ',' << stopBits;
  return out.str();
}

// Takes the form text() writes, such as "9600,n,8,1", with blanks around the fields and a capital
// parity letter allowed. One bad field rejects the whole text.
std::optional<SerialSettings> SerialSettings::parse(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, ',')) parts.push_back(trim(part));
  if (parts.size() != 4) return std::nullopt;
  SerialSettings s;
  auto baud = wholeNumber(parts[0]);
  if (!baud || !speedCode(*baud)) return std::nullopt;
  s.baud = *baud;
  if (parts[1].size() != 1) return std::nullopt;
  // Setting bit 0x20 turns "N" (0x4E) into "n" (0x6E) and leaves small letters as they are.
  char p = static_cast<char>(parts[1][0] | 0x20);  // lower case
  if (p != 'n' && p != 'e' && p != 'o' && p != 'm' && p != 's') return std::nullopt;
  s.parity = p;
  auto bits = wholeNumber(parts[2]);
  if (!bits || *bits < 5 || *bits > 8) return std::nullopt;
  s.dataBits = *bits;
  auto stop = wholeNumber(parts[3]);
  if (!stop || (*stop != 1 && *stop != 2)) return std::nullopt;
  s.stopBits = *stop;
  return s;
}

LinuxSerialPort::LinuxSerialPort(Env env) : env_(std::move(env)) {}

// Closes without calling onDescriptorChanged; a watcher of the descriptor is told only by an
// earlier setPortOpen(false).
LinuxSerialPort::~LinuxSerialPort() {
  if (fd_ >= 0) ::close(fd_);
}

// Ignored while open, so that port_ keeps naming the device in use.
void LinuxSerialPort::setCommPort(int port) {
  if (portOpen() || port < 1) return;
  port_ = port;
}

// Port numbers start at 1 and device numbers at 0: port 1 means /dev/ttyUSB0 if that exists, else
// /dev/ttyS0. A non-empty LENSVAULT_COM1 wins over both, and its path is not checked here.
std::string LinuxSerialPort::devicePath(int port) const {
  const std::string name = "LENSVAULT_COM" + std::to_string(port);
  std::optional<std::string> mapped;
  if (env_) {
    // A given env_ replaces the process environment; there is no fallback to getenv.
    mapped = env_(name);
  } else if (const char* v = std::getenv(name.c_str())) {
    mapped = std::string(v);
  }
  if (mapped && !mapped->empty()) return *mapped;
  std::string usb = "/dev/ttyUSB" + std::to_string(port - 1);
  if (exists(usb)) return usb;
  return "/dev/ttyS" + std::to_string(port - 1);
}

// Text that parse refuses is ignored and the current settings stay.
void LinuxSerialPort::setSettings(const std::string& s) {
  auto parsed = SerialSettings::parse(s);
  if (!parsed) return;
  SerialSettings old = settings_;
  settings_ = *parsed;
  // A device that refuses the new settings keeps the old ones.
  if (portOpen() && !applySettings()) {
    settings_ = old;
    applySettings();
  }
}

// 0 is no flow control, 1 XON/XOFF, 2 RTS/CTS and 3 both; other values are ignored.
void LinuxSerialPort::setHandshaking(int v) {
  if (v < 0 || v > 3) return;
  handshaking_ = v;
  if (portOpen()) applySettings();
}

void SerialSettings::applyTo(termios& tio, int handshaking) const {
  ::cfmakeraw(&tio);
  // CLOCAL ignores the carrier line; CREAD turns the receiver on.
  tio.c_cflag |= CLOCAL | CREAD;
  // The size bits form one field, which cfmakeraw has set to CS8: adding CS7 without clearing it
  // would still leave CS8.
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
#ifdef CMSPAR
  tio.c_cflag &= ~CMSPAR;
#endif
  switch (dataBits) {
    case 5: tio.c_cflag |= CS5; break;
    case 6: tio.c_cflag |= CS6; break;
    case 7: tio.c_cflag |= CS7; break;
    default: tio.c_cflag |= CS8; break;
  }
  switch (parity) {
    case 'e': tio.c_cflag |= PARENB; break;
    case 'o': tio.c_cflag |= PARENB | PARODD; break;
#ifdef CMSPAR
    // Stick parity: the parity bit is always 1 (mark) or always 0 (space).
    case 'm': tio.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case 's': tio.c_cflag |= PARENB | CMSPAR; break;
#else
    // Without stick parity, send a mark bit as a second stop bit and drop a
    // space bit; the other side still reads the characters.
    case 'm': tio.c_cflag |= CSTOPB; break;
    case 's': break;
#endif
    default: break;
  }
  if (stopBits == 2) tio.c_cflag |= CSTOPB;
  // The flags may carry over from the device's earlier use, so flow control is cleared before the
  // wanted kind is added.
  tio.c_iflag &= ~(IXON | IXOFF | IXANY);
  if (handshaking == 1 || handshaking == 3) tio.c_iflag |= IXON | IXOFF;
  if (handshaking == 2 || handshaking == 3) tio.c_cflag |= CRTSCTS;
  // Reads return at once with what is there.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  // baud has to be one of kSpeeds, which parse ensures, because the lookup is not checked here.
  speed_t code = *speedCode(baud);
  ::cfsetispeed(&tio, code);
  ::cfsetospeed(&tio, code);
}

bool LinuxSerialPort::applySettings() const {
  termios tio{};
  if (::tcgetattr(fd_, &tio) != 0) return false;
  settings_.applyTo(tio, handshaking_);
  return ::tcsetattr(fd_, TCSANOW, &tio) == 0;
}

void LinuxSerialPort::applyLines() const {
  if (fd_ < 0) return;
  // Devices without line states (a pseudo-terminal) refuse these; that is fine.
  int dtr = TIOCM_DTR, rts = TIOCM_RTS;
  ::ioctl(fd_, dtr_ ? TIOCMBIS : TIOCMBIC, &dtr);
  ::ioctl(fd_, rts_ ? TIOCMBIS : TIOCMBIC, &rts);
}

bool LinuxSerialPort::setPortOpen(bool open) {
  if (!open) {
    closeDevice();
    return true;
  }
  if (portOpen()) return true;
  const std::string path = devicePath(port_);
  // O_NOCTTY keeps the device from becoming our controlling terminal; O_NONBLOCK keeps open from
  // waiting for a carrier and lets pull() stop on an idle line.
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  if (!::isatty(fd)) {
    ::close(fd);
    return false;
  }
  // applySettings works on fd_, so it is set before the device is known to accept the settings.
  fd_ = fd;
  if (!applySettings()) {
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  // DTR and RTS may have been set while the port was closed; they reach the device here.
  applyLines();
  buffer_.clear();
  hungUp_ = false;
  commEvent_ = 0;
  // Called last, so that a handler using the port at once finds it configured and its buffer
  // empty.
  if (onDescriptorChanged) onDescriptorChanged(fd_);
  return true;
}

void LinuxSerialPort::closeDevice(bool keepInput) {
  if (!keepInput) buffer_.clear();
  if (fd_ < 0) return;
  ::close(fd_);
  // Cleared before the callback, which then sees the port as closed.
  fd_ = -1;
  if (onDescriptorChanged) onDescriptorChanged(-1);
}

void LinuxSerialPort::setDtrEnable(bool v) {
  dtr_ = v;
  applyLines();
}

void LinuxSerialPort::setRtsEnable(bool v) {
  rts_ = v;
  applyLines();
}

// False also when the port is closed or the device has no line states.
bool LinuxSerialPort::dsrHolding() const {
  if (fd_ < 0) return false;
  int status = 0;
  if (::ioctl(fd_, TIOCMGET, &status) != 0) return false;
  return (status & TIOCM_DSR) != 0;
}

// Moves what is waiting into buffer_ without blocking and returns how many bytes this call added.
size_t LinuxSerialPort::pull() const {
  if (fd_ < 0 || hungUp_) return 0;
  size_t got = 0;
  char chunk[4096];
  for (;;) {
    ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n > 0) {
      buffer_.append(chunk, static_cast<size_t>(n));
      got += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // An idle line reads as 0 bytes (VMIN 0) or EAGAIN; another error means the
    // device is gone (unplugged, or the other end of a pseudo-terminal closed).
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) hungUp_ = true;
    break;
  }
  return got;
}

int LinuxSerialPort::inBufferCount() const {
  // Also after a hang-up, what the device sent before stays readable.
  pull();
  return static_cast<int>(buffer_.size());
}

std::string LinuxSerialPort::input() {
  pull();
  std::string out;
  out.swap(buffer_);
  // pull() may just have found the hang-up; the bytes are already in out.
  if (hungUp_) closeDevice(true);
  return out;
}

void LinuxSerialPort::poll() {
  size_t before = buffer_.size();
  size_t got = pull();
  if (got == 0 && fd_ >= 0 && !hungUp_) {
    // Readable with nothing to read: a line that was hung up reads as empty forever.
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) hungUp_ = true;
  }
  if (got > 0) {
    // Searching from before looks at the new bytes alone, so an end character still unread in the
    // buffer is not reported again.
    bool eof = eofEnable_ && buffer_.find(kEofChar, before) != std::string::npos;
    if (eof) {
      commEvent_ = comm_event::Eof;
      if (onComm) onComm();
    }
    // The size is read anew, since an Eof handler may have emptied the buffer through input(). A
    // threshold of 0 turns this event off; with 10, it comes at a poll that brings bytes and
    // leaves 10 or more waiting.
    if (rThreshold_ > 0 && buffer_.size() >= static_cast<size_t>(rThreshold_)) {
      commEvent_ = comm_event::Receive;
      if (onComm) onComm();
    }
  }
  // A dead device stays readable forever: close it, keeping what it sent.
  if (hungUp_) closeDevice(true);
}

// Blocks the caller until the bytes are written or the device has taken nothing for about two
// seconds (20 waits of up to 100 ms). After false, part of the bytes may already have gone out.
bool LinuxSerialPort::output(const std::string& bytes) {
  if (fd_ < 0) return false;
  size_t done = 0;
  int idleWaits = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      idleWaits = 0;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // The device is busy (flow control or a full queue): wait, but not forever.
      if (++idleWaits > 20) return false;
      pollfd p{fd_, POLLOUT, 0};
      ::poll(&p, 1, 100);
      continue;
    }
    return false;
  }
  return true;
}

}  // namespace lv
