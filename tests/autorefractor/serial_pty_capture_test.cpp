// A reading that travels as bytes from a device on a pseudo-terminal, through
// the termios port that a station opens at start-up, into the capture window
// and on to the entry panel.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>

#include "device_messages.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/linux_serial_port.h"
#include "support/test_station.h"
#include "capture_station.h"

namespace lv::test {
namespace {

// The headless platform with a real serial port in place of the fake one.
class PtyPlatform : public Platform {
 public:
  // Keeps references only, so the headless platform and the port must outlive this object. Every
  // service but serial() is passed on to the headless platform, which leaves time under the test's
  // control while the bytes travel through a real port.
  PtyPlatform(HeadlessPlatform& headless, SerialPort& port) : h_(headless), port_(port) {}
  EventLoop& loop() override { return h_.loop(); }
  Files& files() override { return h_.files(); }
  Folders& folders() override { return h_.folders(); }
  Clock& clock() override { return h_.clock(); }
  SerialPort& serial() override { return port_; }
  Printer& printer() override { return h_.printer(); }
  Launcher& launcher() override { return h_.launcher(); }
  InstanceLock& instanceLock() override { return h_.instanceLock(); }

 private:
  HeadlessPlatform& h_;
  SerialPort& port_;
};

// Holds both ends of the line: the test plays the device on the master side, and the station's
// port opens the other side. Bytes move in real time, but the timers that judge a message complete
// run on the headless clock. A test therefore sends with deviceSends(), moves the clock with
// advance(), and then looks at the boxes or at deviceReceives().
class SerialPtyCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // O_NOCTTY keeps the terminal from becoming the test's controlling terminal, and O_NONBLOCK
    // keeps reads and writes on it from hanging the test.
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(master, 0);
    // The other side can be opened only after grantpt() and unlockpt(), so both come before its
    // name is published.
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    // The port looks its device up under this name. The map stores a copy, since ptsname() returns
    // a buffer that later calls may overwrite.
    env["LENSVAULT_COM1"] = ::ptsname(master);
  }
  void TearDown() override {
    // The station goes first because it still refers to the port. This also runs after a failed
    // SetUp(), when master may still be -1.
    station.reset();
    port.setPortOpen(false);
    if (master >= 0) ::close(master);
  }

  void startWith(const std::string& model) {
    const auto f = captureOptions(model);  // port field " 0": the port's own number, 1
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
    writeFile(headless.allUsersDir() + "/Application Data/Specvault/Eyestock-Options.txt", line + "\r\n");
    station = std::make_unique<Station>(platform);
    ASSERT_NO_THROW(station->start());
  }

  // The device writes; the event loop finds the port readable and polls it.
  void deviceSends(const std::string& bytes) {
    ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    // Waits up to 2 s of real time for the bytes to cross; the headless clock does not move
    // meanwhile.
    pollfd pfd{port.fd(), POLLIN, 0};
    ASSERT_EQ(::poll(&pfd, 1, 2000), 1);
    ::usleep(20000);  // the whole write reaches the port before one poll
    port.poll();
  }

  // What the station wrote to the device so far.
  std::string deviceReceives() {
    std::string got;
    char chunk[256];
    pollfd pfd{master, POLLIN, 0};
    // Collects until the line has been silent for 50 ms. Reading removes the bytes, so each call
    // returns only what came since the previous one.
    while (::poll(&pfd, 1, 50) == 1) {
      const ssize_t n = ::read(master, chunk, sizeof chunk);
      if (n <= 0) break;
      got.append(chunk, static_cast<std::size_t>(n));
    }
    return got;
  }

  std::map<std::string, std::string> env;
  // Replaces the environment lookup with the map above, so a test needs no real variables. The map
  // is consulted at each call, which lets SetUp() fill it after the port is built.
  LinuxSerialPort port{[this](const std::string& name) -> std::optional<std::string> {
    auto it = env.find(name);
    if (it == env.end()) return std::nullopt;
    return it->second;
  }};
  HeadlessPlatform headless;
  // Declared after the two objects it refers to and before the station that uses it, because
  // members are destroyed in reverse order.
  PtyPlatform platform{headless, port};
  std::unique_ptr<Station> station;
  int master = -1;
};

TEST_F(SerialPtyCaptureTest, AReadingFromTheDeviceReachesTheEntryPanel) {
  startWith("NIKON RETINOMAX");
  ASSERT_TRUE(port.portOpen());
  EXPECT_EQ(port.settings(), "1200,n,8,2");
  Frm_Autorefractor& capture = station->Frm_Autorefractor;
  Frm_Sightbin& main = station->Frm_Sightbin;

  // A fixed-column message in two writes, with a byte outside ASCII.
  std::string message(63, ' ');
  // Columns count from 1. Overwriting blanks keeps the length at 63: 085 at column 61 fills the
  // last three places, and the line end makes 65.
  auto put = [&message](int column, const std::string& text) { message.replace(column - 1, text.size(), text); };
  put(1, "REF\xB0");
  put(9, "-01.25");
  put(17, "-00.50");
  put(25, "090");
  put(36, "007");
  put(45, "-01.00");
  put(53, "-00.75");
  put(61, "085");
  message += "\r\n";
  // The cut falls after the right eye's axis, so the reading number and the left eye come only
  // with the second write.
  deviceSends(message.substr(0, 30));
  EXPECT_TRUE(capture.visible());
  deviceSends(message.substr(30));
  EXPECT_EQ(capture.buffer, message);
  EXPECT_EQ(capture.LastBufferSize, 65);

  // Two looks of the data-flow timer, 2 s apart for this model.
  headless.advance(4200);
  EXPECT_TRUE(capture.buffer.empty());
  EXPECT_FALSE(capture.EntryError);
  EXPECT_EQ(capture.Txt_AutoSphere(1).text(), "-01.25");
  EXPECT_EQ(capture.Txt_AutoAxis(0).text(), "085");
  EXPECT_EQ(capture.Txt_AutoReading.text(), "007");
  EXPECT_EQ(main.Txt_Sphere_Right.text(), "-01.25");
  EXPECT_EQ(main.Txt_Cylinder_Right.text(), "-00.50");
  EXPECT_EQ(main.Txt_Axis_Right.text(), "090");
  EXPECT_EQ(main.Txt_Sphere_Left.text(), "-01.00");
  EXPECT_EQ(main.Txt_Axis_Left.text(), "085");
  EXPECT_EQ(main.RightAxisRead, 90);
}

TEST_F(SerialPtyCaptureTest, ANidekRequestIsAnsweredOnTheLineAndItsDataDecoded) {
  startWith("MARCONIDEK ARK-20/30");
  ASSERT_TRUE(port.portOpen());
  EXPECT_EQ(port.settings(), "9600,o,8,1");
  Frm_Sightbin& main = station->Frm_Sightbin;

  // The literal is split after \x01 because the C would otherwise be read as a further hex digit.
  deviceSends("\x01" "C**\x02" "RS\x17\x04");
  headless.advance(1200);  // looks every 0.4 s
  EXPECT_EQ(deviceReceives(), std::string({1, 'C', 'R', 'M', 2, 'S', 'D', 23, 4, 13}));

  const std::string data = device::nidekMessage(device::nidekEye("OR", "-01.25", "-00.50", "090"),
                                                device::nidekEye("OL", "+00.75", "-01.00", "045"));
  // The clock stands still between the two writes, so no look can take the first 20 bytes for a
  // whole message.
  deviceSends(data.substr(0, 20));
  deviceSends(data.substr(20));
  headless.advance(1200);
  EXPECT_FALSE(station->Frm_Autorefractor.EntryError);
  // This decoder rewrites the numbers: -00.50 becomes -.50, +00.75 becomes .75 and 045 becomes 45.
  // The Retinomax test above keeps the digits as sent.
  EXPECT_EQ(main.Txt_Sphere_Right.text(), "-1.25");
  EXPECT_EQ(main.Txt_Cylinder_Right.text(), "-.50");
  EXPECT_EQ(main.Txt_Axis_Right.text(), "90");
  EXPECT_EQ(main.Txt_Sphere_Left.text(), ".75");
  EXPECT_EQ(main.Txt_Axis_Left.text(), "45");
  EXPECT_EQ(main.Txt_ReadingNr.text(), "0012");
  EXPECT_EQ(deviceReceives(), "") << "data is not answered";
}

TEST_F(SerialPtyCaptureTest, ACanonTransmissionIsAcknowledgedOnTheLine) {
  startWith("CANON RK-2");
  ASSERT_TRUE(port.portOpen());
  Frm_Sightbin& main = station->Frm_Sightbin;
  // Each line must fall quiet and be answered with a single ACK byte, 0x06, before the next is
  // sent. The closing line gets no answer.
  for (const std::string& line : {device::kCanonHeader, device::kCanonVertex, device::kCanonColumns,
                                   device::canonEye("R", "-01.25", "-0.50", " 90"),
                                   device::canonEye("L", "+00.75", "-1.00", "180")}) {
    deviceSends(line);
    headless.advance(1200);
    EXPECT_EQ(deviceReceives(), "\x06") << line;
  }
  deviceSends(device::kCanonClosing);
  headless.advance(1200);
  EXPECT_EQ(deviceReceives(), "");
  EXPECT_FALSE(station->Frm_Autorefractor.EntryError);
  EXPECT_EQ(main.Txt_Sphere_Right.text(), "-1.25");
  EXPECT_EQ(main.Txt_Axis_Right.text(), "90");
  EXPECT_EQ(main.Txt_Sphere_Left.text(), ".75");
  // The left axis was sent as 180 and is handed over as 0.
  EXPECT_EQ(main.Txt_Axis_Left.text(), "0");
}

}  // namespace
}  // namespace lv::test
