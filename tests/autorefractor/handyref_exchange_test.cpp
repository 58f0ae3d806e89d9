// The HandyRef exchange at start-up and at C L E A R, against a device played
// on the fake serial port's line states: the DTR pulse, the wait for DSR, the
// device's "C**" request answered, each time-out, and C L E A R pressed while
// the exchange waits.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/test_station.h"

namespace lv {
namespace {

using test::TestStation;

const std::string kHandyRef = "MARCONIDEK HANDYREF";
const std::string kRequest = std::string({1, 'C', 'R', 'M', 2, 'S', 'D', 23, 4});  // no carriage return
const std::string kDeviceAsks = std::string("\x01" "C**" "\x02" "RS\x17\x04");
const std::string kDeviceData = std::string("\x01" "DRM\x02" "OR-01.25-00.50090\r\nOL+00.75-01.00180\r\n\x04");

// A HandyRef on the fake port. It watches the line states every 10 ms of
// virtual time and answers as the device does: once DTR has been raised and
// DSR is on it sends `onDtr`; once the data request has come it sends
// `onRequest`. It records when the line states changed.
class Device {
 public:
  explicit Device(test::HeadlessPlatform& p) : p_(p) {}

  std::string onDtr = kDeviceAsks;
  std::string onRequest = kDeviceData;
  int answerAfterMs = 500;
  std::vector<std::pair<std::int64_t, std::string>> timeline;  // line-log entries, with their time

  void watch() {
    seenLog_ = p_.fakeSerial().lineLog.size();
    seenSent_ = p_.fakeSerial().sent.size();
    poll();
  }

 private:
  void poll() {
    auto& port = p_.fakeSerial();
    auto& loop = p_.headless();
    // DTR set on more than once within one poll (the start-up's port set-up,
    // then the exchange) is one connection to the device.
    bool dtrRaised = false;
    for (; seenLog_ < port.lineLog.size(); ++seenLog_) {
      const std::string& entry = port.lineLog[seenLog_];
      timeline.emplace_back(loop.now(), entry);
      dtrRaised = dtrRaised || entry == "DTR=1";
    }
    if (dtrRaised && port.dsrHolding() && !onDtr.empty()) deliverLater(onDtr);
    if (port.sent.size() > seenSent_) {
      if (port.sent.find(kRequest, seenSent_) != std::string::npos && !onRequest.empty()) deliverLater(onRequest);
      seenSent_ = port.sent.size();
    }
    if (loop.now() < 120000) loop.schedule(loop.now() + 10, [this] { poll(); });
  }
  void deliverLater(const std::string& bytes) {
    p_.headless().schedule(p_.headless().now() + answerAfterMs, [this, bytes] { deliver(bytes); });
  }
  // Through the port, so that the capture window's receive handler collects
  // the bytes and flags the end of transmission.
  void deliver(const std::string& bytes) { p_.fakeSerial().arriveNow(bytes); }

  test::HeadlessPlatform& p_;
  std::size_t seenLog_ = 0, seenSent_ = 0;
};

// A station with the HandyRef and its device.
struct HandyRefStation {
  TestStation s;
  Frm_Sightbin& main = s.main;
  Frm_Autorefractor& capture = s.st.Frm_Autorefractor;
  test::FakeSerialPort& port = s.p.fakeSerial();
  test::HeadlessLoop& loop = s.p.headless();
  Device device{s.p};

  // Starts the station with the model and a device that stays silent.
  void startSilent(const std::string& model = kHandyRef) {
    s.writeOptionsWith(8, model);
    device.onDtr.clear();
    ASSERT_TRUE(s.start());
    device.onDtr = kDeviceAsks;
    port.sent.clear();
  }
  // Presses C L E A R and returns how long it took.
  std::int64_t pressClear() {
    device.watch();
    const std::int64_t before = loop.now();
    main.Cmd_CalculateDataClear.setValue(true);
    return loop.now() - before;
  }
  // The port's opening and DTR changes, with their times relative to `from`.
  std::vector<std::pair<std::int64_t, std::string>> dtrChanges(std::int64_t from) const {
    std::vector<std::pair<std::int64_t, std::string>> out;
    for (const auto& [t, entry] : device.timeline) {
      if (entry.rfind("DTR", 0) == 0 || entry == "OPEN" || entry == "CLOSE") out.emplace_back(t - from, entry);
    }
    return out;
  }
};

class HandyRefExchange : public ::testing::Test, public HandyRefStation {};

TEST_F(HandyRefExchange, AtStartUpTheDeviceIsAskedForItsDataWithoutADtrPulse) {
  s.writeOptionsWith(8, kHandyRef);
  device.watch();
  ASSERT_TRUE(s.start());
  EXPECT_EQ(port.sent, kRequest) << "the data request once, byte for byte";
  // The port was opened by the start-up itself: DTR was never lowered.
  for (const auto& [t, entry] : device.timeline) EXPECT_NE(entry, "DTR=0");
  EXPECT_TRUE(port.portOpen()) << "the port stays open for the device's readings";
  EXPECT_EQ(capture.buffer, kDeviceData + "\r\n") << "the device's data waits to be completed as a message";
  EXPECT_FALSE(main.Tmr_HandyRef.enabled());
  // The next looks complete it, and the HandyRef's layout decodes it.
  s.p.advance(1000);
  EXPECT_TRUE(capture.buffer.empty());
  EXPECT_FALSE(capture.EntryError);
  EXPECT_EQ(main.Txt_Sphere_Right.text(), "-1.25");
  EXPECT_EQ(main.Txt_Axis_Right.text(), "090");
  EXPECT_EQ(main.Txt_Sphere_Left.text(), ".75");
  EXPECT_EQ(main.Txt_Axis_Left.text(), "0");
}

TEST(HandyRefExchangeWaits, EachWaitEndsWithTheDeviceOrItsTimeOut) {
  struct Case {
    const char* name;
    bool dsr;
    std::string onDtr, onRequest;
    std::string sent;
    std::int64_t lasts;  // ms the C L E A R takes
  };
  const std::vector<Case> cases = {
      {"device asks and sends its data", true, kDeviceAsks, kDeviceData, kRequest, 500 + 500},
      {"device sends no request", true, std::string("\x01" "XYZ\x04"), kDeviceData, "", 500},
      {"no end of transmission after the request", true, kDeviceAsks, "\x01" "DRM", kRequest, 500 + 5000},
      {"device silent", true, "", "", "", 5000},
      {"DSR never raised", false, kDeviceAsks, kDeviceData, "", 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandyRefStation h;
    h.startSilent();
    h.port.setDsr(c.dsr);
    h.device.onDtr = c.onDtr;
    h.device.onRequest = c.onRequest;
    const std::int64_t from = h.loop.now();
    // The played device's poll adds at most 10 ms to each answer.
    EXPECT_NEAR(h.pressClear(), c.lasts, 20);
    EXPECT_EQ(h.port.sent, c.sent);
    EXPECT_TRUE(h.port.portOpen());
    EXPECT_FALSE(h.main.Tmr_HandyRef.enabled()) << "no time-out left running";
    if (!c.dsr) {
      EXPECT_TRUE(h.dtrChanges(from).empty()) << "DTR is raised only for a ready device";
    }
  }
}

TEST_F(HandyRefExchange, AClosedPortIsOpenedWithTwoSecondsOfLowDtr) {
  // The port could not be opened at start-up (the device was not plugged in).
  port.setOpenFails(true);
  startSilent();
  ASSERT_FALSE(port.portOpen());
  port.setOpenFails(false);
  const std::int64_t from = loop.now();
  const std::int64_t took = pressClear();
  const auto changes = dtrChanges(from);
  ASSERT_GE(changes.size(), 3u);
  // The played device sees each change at its next 10 ms poll.
  EXPECT_EQ(changes[0].second, "OPEN");
  EXPECT_LE(changes[0].first, 10);
  EXPECT_EQ(changes[1].second, "DTR=0");
  EXPECT_EQ(changes[1].first, changes[0].first);
  EXPECT_EQ(changes[2].second, "DTR=1");
  EXPECT_EQ(changes[2].first - changes[1].first, 2000) << "DTR low for 2 s";
  EXPECT_EQ(port.sent, kRequest);
  EXPECT_NEAR(took, 2000 + 500 + 500, 20);
  EXPECT_TRUE(port.portOpen());
}

TEST_F(HandyRefExchange, APortThatCannotBeOpenedEndsTheExchangeAtOnce) {
  port.setOpenFails(true);
  startSilent();
  EXPECT_EQ(pressClear(), 0);
  EXPECT_TRUE(port.sent.empty());
  EXPECT_FALSE(port.portOpen());
}

TEST_F(HandyRefExchange, TheExchangeEmptiesTheBufferAndItsSizes) {
  startSilent();
  capture.buffer = "half a message";
  capture.LastBufferSize = 14;
  capture.LastLookSize = 10;
  device.onDtr.clear();
  pressClear();
  EXPECT_EQ(capture.buffer, "");
  EXPECT_EQ(capture.LastBufferSize, 0);
  EXPECT_EQ(capture.LastLookSize, 0);
}

TEST_F(HandyRefExchange, OnlyTheHandyRefRunsTheExchangeAtClear) {
  for (const char* model : {"MARCONIDEK ARK-20/30", "NIKON RETINOMAX", "NONE"}) {
    SCOPED_TRACE(model);
    TestStation other;
    other.writeOptionsWith(8, model);
    ASSERT_TRUE(other.start());
    const std::size_t lines = other.p.fakeSerial().lineLog.size();
    const std::int64_t before = other.p.headless().now();
    other.main.Cmd_CalculateDataClear.setValue(true);
    EXPECT_EQ(other.p.headless().now(), before) << "no waits";
    EXPECT_EQ(other.p.fakeSerial().lineLog.size(), lines) << "the line states are left alone";
  }
  startSilent();
  EXPECT_NEAR(pressClear(), 500 + 500, 20);
  EXPECT_EQ(port.sent, kRequest);
}

TEST_F(HandyRefExchange, ClearPressedDuringTheExchangeDoesNotStartASecondOne) {
  startSilent();
  capture.Txt_AutoSphere(0).setText("-1.00");
  std::int64_t innerTook = -1;
  loop.schedule(loop.now() + 200, [&] {
    const std::int64_t at = loop.now();
    main.Cmd_CalculateDataClear.setValue(true);
    innerTook = loop.now() - at;
  });
  const std::int64_t took = pressClear();
  EXPECT_EQ(innerTook, 0) << "the second C L E A R clears and returns";
  EXPECT_NEAR(took, 500 + 500, 20) << "the first exchange goes on to its end";
  EXPECT_EQ(port.sent, kRequest) << "the request is sent once";
  EXPECT_EQ(capture.Txt_AutoSphere(0).text(), "");
}

TEST_F(HandyRefExchange, TheTimerFiresOncePerArming) {
  startSilent();
  main.TimeupFlag = false;
  main.Tmr_HandyRef.setInterval(2000);
  main.Tmr_HandyRef.setEnabled(true);
  s.p.advance(1999);
  EXPECT_FALSE(main.TimeupFlag);
  s.p.advance(1);
  EXPECT_TRUE(main.TimeupFlag);
  EXPECT_FALSE(main.Tmr_HandyRef.enabled());
}

}  // namespace
}  // namespace lv
