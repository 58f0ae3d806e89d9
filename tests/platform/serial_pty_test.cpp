/*
 * Exercises a serial port's opening, settings, input, output, events and closing without hardware.
 * The fixture's map leads port 3 to a pseudo-terminal, so a test opens the port and then talks to
 * it from the other end. Bytes written there first become readable on the port's descriptor; poll
 * then collects them into the port's buffer and raises the receive event if a threshold is set.
 * Waits are bounded, so a lost byte fails a test instead of hanging it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <map>
#include <string>

#include "platform/linux_serial_port.h"

namespace lv {
namespace {

// A pseudo-terminal pair: the port opens the slave, the test plays the device
// on the master.
class SerialPtyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // O_NOCTTY keeps the terminal from becoming the test's controlling one, and O_NONBLOCK keeps
    // reads on the master from hanging.
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    // ptsname returns a pointer to static storage, so the name is copied.
    slaveName = ::ptsname(master);
    env["LENSVAULT_COM3"] = slaveName;
    port.setCommPort(3);
  }
  void TearDown() override {
    // The port is closed while the master is still open. A master of -1 means setup failed or the
    // test has already closed it.
    port.setPortOpen(false);
    if (master >= 0) ::close(master);
  }

  void deviceSends(const std::string& bytes) {
    ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Waits (bounded) until the port's descriptor is readable.
  bool portReadable() {
    // poll reports a hang-up even though only POLLIN is requested, so this also returns true once
    // the master has been closed.
    pollfd p{port.fd(), POLLIN, 0};
    return ::poll(&p, 1, 2000) == 1;
  }
  std::string deviceReceives(size_t count) {
    std::string got;
    // At most 200 waits of 10 ms, about two seconds. The result can be shorter than count after a
    // timeout, or longer if one read brings more.
    for (int tries = 0; got.size() < count && tries < 200; ++tries) {
      pollfd p{master, POLLIN, 0};
      if (::poll(&p, 1, 10) != 1) continue;
      char buf[256];
      ssize_t n = ::read(master, buf, sizeof buf);
      if (n > 0) got.append(buf, static_cast<size_t>(n));
    }
    return got;
  }
  // Line settings belong to the terminal, not to a descriptor, so a second open of the slave shows
  // what the port has set.
  termios slaveSettings() {
    termios tio{};
    int fd = ::open(slaveName.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::tcgetattr(fd, &tio), 0);
    ::close(fd);
    return tio;
  }

  std::map<std::string, std::string> env;
  // Declared after env, so the port is destroyed before the map its lookup reads. The map is
  // consulted at lookup time, which lets a test change the device after construction.
  LinuxSerialPort port{[this](const std::string& name) -> std::optional<std::string> {
    auto it = env.find(name);
    if (it == env.end()) return std::nullopt;
    return it->second;
  }};
  int master = -1;
  std::string slaveName;
};

TEST_F(SerialPtyTest, PortNumbersMapToDevices) {
  EXPECT_EQ(port.devicePath(3), slaveName);
  // Without a variable the device number is one less than the port number: port 2 becomes ttyUSB1
  // or ttyS1, depending on the machine.
  LinuxSerialPort plain{[](const std::string&) -> std::optional<std::string> { return std::nullopt; }};
  std::string second = plain.devicePath(2);
  EXPECT_TRUE(second == "/dev/ttyUSB1" || second == "/dev/ttyS1") << second;
}

TEST_F(SerialPtyTest, BytesArriveThroughTheReceiveEvent) {
  ASSERT_TRUE(port.setPortOpen(true));
  EXPECT_TRUE(port.portOpen());
  EXPECT_GE(port.fd(), 0);
  int events = 0;
  std::string received;
  port.setRThreshold(1);
  port.onComm = [&] {
    ++events;
    EXPECT_EQ(port.commEvent(), comm_event::Receive);
    received += port.input();
  };
  // Every byte value passes unchanged: the line is raw.
  std::string reading = "R: -1.25 -0.50 x 90\r\n";
  // The explicit length is needed because the text starts with a NUL. XON, XOFF, DEL and ETX are
  // included since a terminal that is not raw would act on them.
  reading += std::string("\x00\x11\x13\x7f\xff\x03", 6);
  deviceSends(reading);
  ASSERT_TRUE(portReadable());
  // Let the whole write reach the slave before polling once.
  ::usleep(20000);
  // All 27 bytes arrive in one event even though the threshold is 1, and the handler's input()
  // call empties the buffer.
  port.poll();
  EXPECT_EQ(events, 1);
  EXPECT_EQ(received, reading);
  EXPECT_EQ(port.inBufferCount(), 0);
}

TEST_F(SerialPtyTest, NoEventWithoutThresholdButInputIsKept) {
  ASSERT_TRUE(port.setPortOpen(true));
  int events = 0;
  port.onComm = [&] { ++events; };
  deviceSends("ABC");
  ASSERT_TRUE(portReadable());
  ::usleep(20000);
  // Without a threshold, poll still moves the bytes into the buffer but stays silent.
  port.poll();
  EXPECT_EQ(events, 0);
  EXPECT_EQ(port.inBufferCount(), 3);
  deviceSends("DE");
  ::usleep(20000);
  // No poll ran after "DE" was sent, so input() itself fetches what is waiting and appends it to
  // the buffered "ABC" before handing everything over.
  EXPECT_EQ(port.input(), "ABCDE");
  EXPECT_EQ(port.input(), "");
}

TEST_F(SerialPtyTest, OutputReachesTheDevice) {
  EXPECT_FALSE(port.output("early"));  // not open yet
  ASSERT_TRUE(port.setPortOpen(true));
  // The literal is split because a hex escape would otherwise swallow the following "D1" as more
  // hex digits. The four bytes are ESC, D, 1 and CR.
  std::string command = std::string("\x1b" "D1\r", 4);
  EXPECT_TRUE(port.output(command));
  EXPECT_EQ(deviceReceives(command.size()), command);
}

// A pseudo-terminal keeps the speed and the stop bits it is given (it forces
// eight bits without parity), so the frame bits are checked on the termios
// the port asks for.
TEST(SerialSettings, FrameBits) {
  // Handshaking 1 turns on XON/XOFF, 2 RTS/CTS and 3 both. Mark and space parity both use CMSPAR,
  // and PARODD tells them apart: set for m, clear for s.
  struct Case {
    const char* text;
    int handshaking;
    speed_t speed;
    tcflag_t size;
    tcflag_t parityBits;
    bool twoStops;
    bool xonXoff, rtsCts;
  } cases[] = {
      {"9600,n,8,1", 0, B9600, CS8, 0, false, false, false},
      {"2400,e,7,1", 0, B2400, CS7, PARENB, false, false, false},
      {"4800,O,7,2", 1, B4800, CS7, PARENB | PARODD, true, true, false},
      {"1200,m,7,1", 2, B1200, CS7, PARENB | PARODD | CMSPAR, false, false, true},
      {"1200,s,8,1", 3, B1200, CS8, PARENB | CMSPAR, false, true, true},
      {"115200,n,5,2", 0, B115200, CS5, 0, true, false, false},
  };
  for (const auto& c : cases) {
    auto settings = SerialSettings::parse(c.text);
    ASSERT_TRUE(settings) << c.text;
    termios tio{};
    // The termios starts with line editing, echo, parity and six data bits on, so the checks also
    // show that old bits are cleared and not merely added to.
    tio.c_lflag = ICANON | ECHO;
    tio.c_cflag = PARENB | CS6;
    settings->applyTo(tio, c.handshaking);
    EXPECT_EQ(::cfgetospeed(&tio), c.speed) << c.text;
    EXPECT_EQ(::cfgetispeed(&tio), c.speed) << c.text;
    EXPECT_EQ(tio.c_cflag & CSIZE, c.size) << c.text;
    EXPECT_EQ(tio.c_cflag & (PARENB | PARODD | CMSPAR), c.parityBits) << c.text;
    EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.twoStops) << c.text;
    EXPECT_EQ((tio.c_iflag & IXON) != 0, c.xonXoff) << c.text;
    EXPECT_EQ((tio.c_cflag & CRTSCTS) != 0, c.rtsCts) << c.text;
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO), 0u) << c.text;
    // A minimum of zero lets a read return even when no byte has arrived.
    EXPECT_EQ(tio.c_cc[VMIN], 0) << c.text;
  }
}

TEST_F(SerialPtyTest, SettingsReachTheDevice) {
  struct Case {
    const char* text;
    speed_t speed;
    bool twoStops;
  } cases[] = {
      {"9600,n,8,1", B9600, false},
      {"2400,e,7,1", B2400, false},
      {"4800,O,7,2", B4800, true},
      {"19200,n,8,2", B19200, true},
  };
  // The port is opened once and stays open, so each change has to reach the device at once,
  // without reopening.
  ASSERT_TRUE(port.setPortOpen(true));
  for (const auto& c : cases) {
    port.setSettings(c.text);
    termios tio = slaveSettings();
    EXPECT_EQ(::cfgetospeed(&tio), c.speed) << c.text;
    EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.twoStops) << c.text;
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO), 0u) << c.text;
  }
}

TEST_F(SerialPtyTest, SettingsSetBeforeOpeningApplyOnOpen) {
  // There is no device to configure yet; the text is kept and used when the port opens.
  port.setSettings("1200,e,7,2");
  EXPECT_EQ(port.settings(), "1200,e,7,2");
  ASSERT_TRUE(port.setPortOpen(true));
  termios tio = slaveSettings();
  EXPECT_EQ(::cfgetispeed(&tio), static_cast<speed_t>(B1200));
  EXPECT_NE(tio.c_cflag & CSTOPB, 0u);
}

TEST_F(SerialPtyTest, UnusableSettingsKeepTheOldOnes) {
  // A recognisable valid setting goes first, so any part of a bad text that got through would
  // show. Texts are refused whole: 9601 is no standard speed, and "9600,n,8,1,1" has one field too
  // many.
  port.setSettings("4800,e,7,1");
  for (const char* bad : {"", "9600", "9600,n,8", "9601,n,8,1", "9600,x,8,1", "9600,n,9,1", "9600,n,8,1.5",
                          "fast,n,8,1", "9600,n,8,1,1", "-9600,n,8,1"}) {
    port.setSettings(bad);
    EXPECT_EQ(port.settings(), "4800,e,7,1") << bad;
  }
  // Accepted text is stored in a normal form, without spaces and with a lower-case parity letter.
  port.setSettings(" 9600 , N , 8 , 1 ");
  EXPECT_EQ(port.settings(), "9600,n,8,1");
}

TEST_F(SerialPtyTest, MissingDeviceFailsQuietly) {
  env["LENSVAULT_COM3"] = "/nonexistent/ttyLV9";
  EXPECT_FALSE(port.setPortOpen(true));
  EXPECT_FALSE(port.portOpen());
  // A failed open leaves the port in its closed state, where reading and line queries give empty
  // or false answers.
  EXPECT_EQ(port.fd(), -1);
  EXPECT_EQ(port.input(), "");
  EXPECT_FALSE(port.dsrHolding());
  // A file that is not a terminal is refused as well.
  env["LENSVAULT_COM3"] = "/dev/null";
  EXPECT_FALSE(port.setPortOpen(true));
  EXPECT_FALSE(port.portOpen());
}

TEST_F(SerialPtyTest, LineStatesOnAPseudoTerminalAreHarmless) {
  ASSERT_TRUE(port.setPortOpen(true));
  // A pseudo-terminal has no modem lines, so the getters report what was requested, not the state
  // of a wire.
  port.setDtrEnable(true);
  port.setRtsEnable(true);
  EXPECT_TRUE(port.dtrEnable());
  EXPECT_TRUE(port.rtsEnable());
  EXPECT_FALSE(port.dsrHolding());
  EXPECT_TRUE(port.output("x"));
}

TEST_F(SerialPtyTest, PortNumberIsFixedWhileOpenAndDescriptorChangesAreReported) {
  std::vector<int> reported;
  port.onDescriptorChanged = [&](int fd) { reported.push_back(fd); };
  ASSERT_TRUE(port.setPortOpen(true));
  // Changing the number of an open port is ignored without an error.
  port.setCommPort(5);
  EXPECT_EQ(port.commPort(), 3);
  // The result tells whether the request succeeded, not whether the port is open, so closing
  // returns true.
  EXPECT_TRUE(port.setPortOpen(false));
  port.setCommPort(5);
  EXPECT_EQ(port.commPort(), 5);
  // Only the opening and the closing are reported; neither setCommPort call adds an entry.
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_GE(reported[0], 0);
  EXPECT_EQ(reported[1], -1);
}

TEST_F(SerialPtyTest, HangUpClosesThePortButKeepsWhatArrived) {
  std::vector<int> reported;
  port.onDescriptorChanged = [&](int fd) { reported.push_back(fd); };
  ASSERT_TRUE(port.setPortOpen(true));
  deviceSends("last");
  ASSERT_TRUE(portReadable());
  ::usleep(20000);
  port.poll();  // no threshold: the bytes wait in the port
  ::close(master);
  // Keeps TearDown from closing the same descriptor a second time.
  master = -1;
  ASSERT_TRUE(portReadable());
  // This poll finds the hang-up and closes the port itself, reporting -1. The buffer outlives the
  // descriptor, so the four bytes collected earlier can still be read.
  port.poll();
  EXPECT_FALSE(port.portOpen());
  EXPECT_EQ(reported.back(), -1);
  EXPECT_EQ(port.input(), "last");
}

}  // namespace
}  // namespace lv
