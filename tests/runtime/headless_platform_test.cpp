// The fakes later tests lean on: the serial port delivers scripted bytes at
// virtual times, the printer keeps a transcript, and end() closes the port.
#include "support/headless_platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lv::test {
namespace {

class HeadlessPlatformTest : public ::testing::Test {
 protected:
  HeadlessPlatform platform;
  // Refers to the port owned by the platform, so it has to be declared after platform.
  FakeSerialPort& port = platform.fakeSerial();
  std::vector<std::pair<std::int64_t, std::string>> received;  // when, bytes

  // The handler stamps each delivery with the virtual time. input() takes the whole buffer and
  // empties it, not just as many bytes as the threshold asks for.
  void listen(int threshold) {
    port.setRThreshold(threshold);
    port.onComm = [this] { received.emplace_back(platform.loop().now(), port.input()); };
  }
};

TEST_F(HeadlessPlatformTest, SerialBytesArriveAtTheirTimeAndRaiseCommAtTheThreshold) {
  listen(3);
  ASSERT_TRUE(port.setPortOpen(true));
  port.arrive(100, "AB");
  port.arrive(250, "C\r");
  platform.advance(100);
  EXPECT_TRUE(received.empty()) << "two bytes are below the threshold";
  EXPECT_EQ(port.inBufferCount(), 2);
  platform.advance(200);
  // The second arrival lifts the count from 2 to 4, past the threshold of 3, so a single event at
  // 250 hands over all four bytes together.
  EXPECT_EQ(received, (std::vector<std::pair<std::int64_t, std::string>>{{250, "ABC\r"}}));
  EXPECT_EQ(port.commEvent(), comm_event::Receive);
  EXPECT_EQ(port.inBufferCount(), 0);
}

TEST_F(HeadlessPlatformTest, SerialBytesOnAClosedPortAreLost) {
  listen(1);
  ASSERT_TRUE(port.setPortOpen(true));
  port.setRThreshold(0);  // no receive events: the bytes wait in the buffer
  port.arriveNow("waiting");
  // Due at 100, when the port is closed again; the bytes are dropped and not kept for the next
  // opening.
  port.arrive(100, "late");
  ASSERT_TRUE(port.setPortOpen(false));
  EXPECT_EQ(port.inBufferCount(), 0) << "closing drops what was waiting";
  platform.advance(200);
  ASSERT_TRUE(port.setPortOpen(true));
  EXPECT_EQ(port.inBufferCount(), 0);
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(port.opens, 2);
}

TEST_F(HeadlessPlatformTest, SerialRecordsOutputAndLinesAndCanRefuseToOpen) {
  EXPECT_FALSE(port.output("X")) << "nothing is sent on a closed port";
  port.setOpenFails(true);
  EXPECT_FALSE(port.setPortOpen(true));
  EXPECT_FALSE(port.portOpen());
  port.setOpenFails(false);
  port.setDtrEnable(true);
  ASSERT_TRUE(port.setPortOpen(true));
  port.setRtsEnable(false);
  // The literal is split because a hexadecimal escape takes in all hex digits that follow, and D
  // is one of them.
  EXPECT_TRUE(port.output("\x1B" "D\r"));
  EXPECT_TRUE(port.dsrHolding());
  port.setDsr(false);
  EXPECT_FALSE(port.dsrHolding());
  EXPECT_EQ(port.sent, "\x1B" "D\r");
  // Line changes and openings are logged in call order, also while the port is closed. The refused
  // opening leaves no entry, and the DSR change, which comes from the other side, is not logged
  // either.
  EXPECT_EQ(port.lineLog, (std::vector<std::string>{"DTR=1", "OPEN", "RTS=0"}));
}

TEST_F(HeadlessPlatformTest, EndClosesTheSerialPort) {
  ASSERT_TRUE(port.setPortOpen(true));
  // No test code closes the port here, so it is the ending of the loop that does it before
  // ProgramEnded arrives.
  EXPECT_THROW(platform.loop().end(), ProgramEnded);
  EXPECT_FALSE(port.portOpen());
}

TEST_F(HeadlessPlatformTest, PrinterTranscriptKeepsLinesPagesDocumentsAndFonts) {
  RecordingPrinter& p = platform.recordingPrinter();
  p.setFontName("Arial");
  p.setFontSize(12);
  p.setFontBold(true);
  p.print("Pick list");
  p.setFontBold(false);
  p.setFontSize(10);
  // Passing false keeps the line open, so the next print continues it and both give "Bag 00012".
  p.print("Bag ", false);
  p.print("00012");
  p.print("");
  p.newPage();
  p.print("page two");
  EXPECT_TRUE(p.documents.empty()) << "nothing is out before the document ends";
  p.endDoc();
  p.setOrientation(2);
  p.setFontUnderline(true);
  p.print("second document");
  p.endDoc();

  EXPECT_EQ(p.transcript(), "Pick list\nBag 00012\n\n--- page ---\npage two\n=== document ===\nsecond document\n");
  // With true the transcript names the font where it changes and again at the first text of a
  // page, which is why Arial 10 is repeated before "page two". B marks bold and U underlined.
  EXPECT_EQ(p.transcript(true),
            "[Arial 12 B]Pick list\n[Arial 10]Bag 00012\n\n--- page ---\n[Arial 10]page two\n"
            "=== document ===\n[Arial 10 U]second document\n");
  ASSERT_EQ(p.documents.size(), 2u);
  EXPECT_EQ(p.documents[0].pages.size(), 2u);
  EXPECT_EQ(p.documents[1].orientation, 2);
}

}  // namespace
}  // namespace lv::test
