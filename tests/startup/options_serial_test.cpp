// The serial port as the start-up sets it up: the model's line settings and
// display, the port number, and the common settings when it is opened.
#include <gtest/gtest.h>

#include "autorefractor/model_table.h"
#include "support/test_station.h"

namespace lv {
namespace {

class OptionsSerialTest : public ::testing::Test, public test::TestStation {
 protected:
  void writeModel(const std::string& model, const std::string& port) {
    auto f = test::designOptionsFields();
    f[6] = "YES";
    f[7] = model;
    f[8] = port;
    writeOptions(f);
  }
};

TEST_F(OptionsSerialTest, EveryModelGetsItsSettingsAndOption) {
  // Each model on a station of its own.
  for (const AutorefractorModel& m : AutorefractorModelTable()) {
    test::TestStation s;
    // Capture off, so only the model can show the model label.
    s.writeOptionsWith(8, m.keyword);
    s.preload();
    s.main.Lbl_AutorefractorType.setVisible(false);
    s.main.Txt_ReadingNr.setVisible(m.startupReadingNr != ReadingNrDisplay::Shown);
    ASSERT_TRUE(s.runStartup()) << m.keyword;
    EXPECT_EQ(s.main.AutoRefractorType, m.keyword);
    EXPECT_TRUE(s.po.modelOption(m).value()) << m.keyword;
    EXPECT_EQ(&s.po.selectedModel(), &m);
    const bool none = m.keyword == kNoAutorefractor;
    EXPECT_EQ(s.p.fakeSerial().settings(), none ? "9600,n,8,1" : m.lineSettings) << m.keyword;
    EXPECT_EQ(s.main.Lbl_AutorefractorType.visible(), !none) << m.keyword;
    // Unchanged leaves the box as set above (visible); the others show or hide it.
    EXPECT_EQ(s.main.Txt_ReadingNr.visible(), m.startupReadingNr != ReadingNrDisplay::Hidden) << m.keyword;
  }
}

TEST_F(OptionsSerialTest, WelchAllynWithoutPortUsesPortOne) {
  writeModel("WELCHALLYN SURESIGHT", " 0");
  p.fakeSerial().setCommPort(5);
  ASSERT_TRUE(start());
  EXPECT_EQ(p.fakeSerial().commPort(), 1);
  EXPECT_TRUE(p.fakeSerial().portOpen());
  EXPECT_TRUE(po.Opt_Com(0).value());
}

TEST_F(OptionsSerialTest, RetinomaxOnPortFour) {
  writeModel("NIKON RETINOMAX", " 4");
  preload();
  main.Lbl_ReadingNr.setVisible(false);
  main.Txt_ReadingNr.setVisible(false);
  ASSERT_TRUE(runStartup());
  EXPECT_EQ(p.fakeSerial().commPort(), 4);
  EXPECT_EQ(p.fakeSerial().settings(), "1200,n,8,2");
  EXPECT_TRUE(p.fakeSerial().portOpen());
  EXPECT_TRUE(main.Lbl_ReadingNr.visible());
  EXPECT_TRUE(main.Txt_ReadingNr.visible());
}

TEST_F(OptionsSerialTest, NoModelStillOpensPortOneWithTheCommonSettings) {
  writeOptions(test::designOptionsFields());
  ASSERT_TRUE(start());
  test::FakeSerialPort& port = p.fakeSerial();
  EXPECT_EQ(port.commPort(), 1);
  EXPECT_EQ(port.settings(), "9600,n,8,1");
  EXPECT_TRUE(port.portOpen());
  EXPECT_EQ(port.opens, 1);
  EXPECT_EQ(port.inBufferSize(), 1024);
  EXPECT_TRUE(port.dtrEnable());
  EXPECT_FALSE(port.eofEnable());
  EXPECT_EQ(port.handshaking(), 0);
  EXPECT_EQ(port.rThreshold(), 1);
  EXPECT_TRUE(port.rtsEnable());
  EXPECT_EQ(port.lineLog, (std::vector<std::string>{"OPEN", "DTR=1", "RTS=1"}));
}

TEST_F(OptionsSerialTest, MissingPortIsQuiet) {
  writeModel("HUMPHREY 597", " 9");
  p.fakeSerial().setOpenFails(true);
  ASSERT_TRUE(start());
  EXPECT_FALSE(p.fakeSerial().portOpen());
  EXPECT_TRUE(p.messageBoxes().empty());
  EXPECT_TRUE(main.visible());
}

}  // namespace
}  // namespace lv
