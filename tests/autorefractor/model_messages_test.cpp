// Each model's messages on a started station: the message arrives in two
// receive events, is decoded by the model's layout, and both eyes reach the
// capture boxes and the entry panel; the devices that wait for a reply get
// it byte for byte, and a message without a reading hands nothing over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autorefractor/decoders.h"
#include "capture_station.h"
#include "device_messages.h"

namespace lv::test {
namespace {

using namespace device;

// Drives a whole station through its simulated serial port and clock. A test writes the options,
// starts the station, puts bytes on the port and lets time run, then compares the window texts
// with literal strings. Expected values are listed sphere, cylinder, axis, and the comparison is
// exact, so blanks and signs count. The table tests build a new station for each case, while
// ModelRepliesTest keeps one station through several messages, so it also shows what an earlier
// message leaves behind.
void startModel(TestStation& s, const std::string& model) {
  auto f = designOptionsFields();
  f[6] = "YES";  // autorefractor capture enabled
  f[7] = model;
  s.writeOptions(f);
  ASSERT_TRUE(s.start());
}

// Index 0 is the left eye and 1 the right. The order of the three texts matches entryLeft and
// entryRight, so one expected list serves both windows.
std::vector<std::string> captured(Frm_Autorefractor& c, int i) {
  return {c.Txt_AutoSphere(i).text(), c.Txt_AutoCylinder(i).text(), c.Txt_AutoAxis(i).text()};
}
std::vector<std::string> entryLeft(Frm_Sightbin& m) {
  return {m.Txt_Sphere_Left.text(), m.Txt_Cylinder_Left.text(), m.Txt_Axis_Left.text()};
}
std::vector<std::string> entryRight(Frm_Sightbin& m) {
  return {m.Txt_Sphere_Right.text(), m.Txt_Cylinder_Right.text(), m.Txt_Axis_Right.text()};
}

TEST(ModelMessages, EveryModelsReadingReachesTheEntryPanel) {
  struct Case {
    std::string model;
    std::string message;
    // Right comes before left here, although the capture boxes have the left eye at index 0; a
    // swapped pair in a new case fails twice, once per window.
    std::vector<std::string> right, left;  // as the boxes show them after the hand-over
    std::string readingNr;                 // on the main window ("" when the model sends none)
  };
  // Two models share this message because they show it differently: the axis 090 becomes 90 for
  // the ARK-20/30 and stays 090 for the HANDYREF.
  const std::string nidek =
      nidekMessage(nidekEye("OR", "-01.25", "-00.50", "090"), nidekEye("OL", "+00.75", "-01.00", "180"));
  // The expected texts follow each layout's own formatting. The Retinomax models keep blanks and
  // plus signs as sent, so " +0.75" stays as it is. The Nidek, Topcon, Burton and Shin Nippon
  // layouts drop the plus and the zero before the point: -00.50 gives -.50 and +00.75 gives .75.
  // An axis of 180 is shown as 0 for HUMPHREY and MARCONIDEK, and the blank Burton axis also gives
  // 0.
  const std::vector<Case> cases = {
      {"NIKON RETINOMAX2",
       retinomax(" -1.25", " -0.50", " 90", "012", " +0.75", " -1.00", " 45"),
       {" -1.25", " -0.50", " 90"},
       {" +0.75", " -1.00", " 45"},
       "012"},
      {"NIKON RETINOMAX",
       retinomax(" -2.25", " -0.25", "170", "004", " -2.00", "  0.00", "  0"),
       {" -2.25", " -0.25", "170"},
       {" -2.00", "  0.00", "  0"},
       "004"},
      {"NIKON RETINOMAX3",
       retinomax3Eye("RR ", " -1.25", " -0.50", " 90") + retinomax3Eye("LR ", " +2.00", " -0.25", "175"),
       {" -1.25", " -0.50", " 90"},
       {" +2.00", " -0.25", "175"},
       ""},
      {"HUMPHREY 597",
       "RIGHT\r\n" + humphreyEye("-1.25", "-0.50", "90") + "LEFT\r\n" + humphreyEye("+0.75", "-1.00", "180"),
       {"-1.25", "-0.50", "90"},
       {"0.75", "-1.00", "0"},
       ""},
      {"WELCHALLYN SURESIGHT",
       sureSightEye('r', "-1.25", "-0.50", "90") + sureSightEye('l', "+0.75", "-1.00", "15"),
       {"-1.25", "-0.50", "90"},
       {"+0.75", "-1.00", "15"},
       ""},
      {"MARCONIDEK ARK-20/30", nidek, {"-1.25", "-.50", "90"}, {".75", "-1.00", "0"}, "0012"},
      {"MARCONIDEK HANDYREF", nidek, {"-1.25", "-.50", "090"}, {".75", "-1.00", "0"}, "0012"},
      {"TOPCON KR-3000-7000",
       topconEye("R", "-01.25", "-0.50", " 90") + topconEye("L", "+00.75", "-1.00", " 30"),
       {"-1.25", "-.50", "90"},
       {".75", "-1.00", "30"},
       ""},
      {"BURTON VELO 20-10",
       "No.00123\r\n" + burtonEye("ES-R-R", " -1.25", " -0.50", " 90") + burtonEye("ES-R-L", " +0.75", "  0.00", "   "),
       {"-1.25", "-.50", "90"},
       {".75", "0", "0"},
       "00123"},
      {"SHIN NIPPON 8001",
       shinNipponEye("R S ", " -1.25", " -0.50", " 90") + shinNipponEye("L S ", " +0.75", " -1.00", " 60"),
       {"-1.25", "-.50", "90"},
       {".75", "-1.00", "60"},
       ""},
      {"REICHERT RK600",
       shinNipponEye("R S ", " -1.25", " -0.50", " 90") + shinNipponEye("L S ", " +0.75", " -1.00", " 60"),
       {"-1.25", "-.50", "90"},
       {".75", "-1.00", "60"},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    TestStation s;
    startModel(s, c.model);
    Frm_Autorefractor& capture = s.st.Frm_Autorefractor;
    // Two receive events a tenth of a second apart: one message.
    const std::size_t half = c.message.size() / 2;
    // The half is rounded down and the second part takes the rest, so an odd length loses no byte.
    // The cut falls wherever the middle is, so neither part holds both eyes.
    s.p.fakeSerial().arrive(0, c.message.substr(0, half));
    s.p.fakeSerial().arrive(100, c.message.substr(half));
    s.p.advance(25000);  // two looks at the longest quiet period
    // The message has been taken out completely; a remainder would be put in front of the next
    // one.
    EXPECT_TRUE(capture.buffer.empty());
    EXPECT_FALSE(capture.EntryError);
    // The same two lists are checked in the capture boxes and the entry panel, which shows that
    // the hand-over copies the texts unchanged.
    EXPECT_EQ(captured(capture, 1), c.right);
    EXPECT_EQ(captured(capture, 0), c.left);
    EXPECT_EQ(entryRight(s.main), c.right);
    EXPECT_EQ(entryLeft(s.main), c.left);
    EXPECT_EQ(s.main.Txt_ReadingNr.text(), c.readingNr);
    EXPECT_EQ(s.p.fakeSerial().sent, "") << "no model replies to its data";
  }
}

class ModelRepliesTest : public CaptureStation {
 protected:
  // Puts an earlier reading in place, left eye first. The capture and entry spheres are equal, so
  // handing this reading over again would not show in the spheres; the log comparison reveals it.
  void preset() {
    setBoxes({"-2.50", "-0.75", "170"}, {"-3.00", "-1.00", "10"});
    main.Txt_Sphere_Left.setText("-2.50");
    main.Txt_Sphere_Right.setText("-3.00");
  }
  // A line the device sends, and time for two looks.
  void deviceSends(const std::string& bytes) {
    port.arriveNow(bytes);
    ticks(6);
  }
};

TEST_F(ModelRepliesTest, TheNidekRequestIsAnsweredAndItsDataThenDecoded) {
  startWith("MARCONIDEK ARK-20/30");
  preset();
  const auto logBefore = logLines();
  // The literal is broken after \x01 because a hex escape takes in the hex digits that follow:
  // \x01C would be one character instead of the byte 1 and a C.
  deviceSends(
      "\x01"
      "C**\x02"
      "RS\x17\x04");
  // The numbers are byte values, ten bytes in all, and 23 is the \x17 of the request.
  EXPECT_EQ(port.sent, std::string({1, 'C', 'R', 'M', 2, 'S', 'D', 23, 4, 13}));
  EXPECT_TRUE(capture.buffer.empty());
  EXPECT_EQ(mainLeft()[0], "-2.50") << "a request hands nothing over";
  EXPECT_EQ(logLines(), logBefore);

  // Neither a request nor data: the earlier reading is not handed over again.
  deviceSends("\x04\r\n");
  // Sent bytes accumulate, so a size of ten means the first reply is still the only one.
  EXPECT_EQ(port.sent.size(), 10u);
  EXPECT_EQ(logLines(), logBefore);
  EXPECT_EQ(captured(capture, 0), (std::vector<std::string>{"-2.50", "-0.75", "170"}));

  // Leading zeros of the axis go as well: 000 becomes 0 and 045 becomes 45.
  deviceSends(nidekMessage(nidekEye("OR", "-01.25", "-00.50", "000"), nidekEye("OL", "+00.75", "-01.00", "045")));
  EXPECT_FALSE(capture.EntryError);
  EXPECT_EQ(mainRight(), (std::vector<std::string>{"-1.25", "-.50", "0"}));
  EXPECT_EQ(mainLeft(), (std::vector<std::string>{".75", "-1.00", "45"}));
  // One completed reading adds one log line for both eyes together.
  EXPECT_EQ(logLines().size(), logBefore.size() + 1);
}

TEST_F(ModelRepliesTest, TheCanonIsAcknowledgedLineByLineAndHandsOverAtItsClosingLine) {
  startWith("CANON RK-2");
  preset();
  const auto logBefore = logLines();
  deviceSends(kCanonHeader);
  // The transmission starts with empty boxes: the previous patient is gone.
  EXPECT_EQ(captured(capture, 0), (std::vector<std::string>{"", "", ""}));
  // With the header already sent, these four lines make five, which gives the five \x06 bytes
  // expected below.
  for (const std::string& line : {kCanonVertex, kCanonColumns, canonEye("R", "-01.25", "-0.50", " 90"),
                                  canonEye("L", "+00.75", "-1.00", "  0")}) {
    deviceSends(line);
  }
  EXPECT_EQ(port.sent, std::string(5, '\x06'));
  EXPECT_EQ(logLines(), logBefore) << "acknowledged lines are not logged";
  // Both eyes have arrived by now, yet the entry panel still holds the preset sphere: the closing
  // line triggers the hand-over, not the second eye.
  EXPECT_EQ(mainRight()[0], "-3.00") << "nothing handed over before the closing line";

  deviceSends(kCanonClosing);
  EXPECT_EQ(port.sent, std::string(5, '\x06')) << "the closing line is not acknowledged";
  EXPECT_FALSE(capture.EntryError);
  EXPECT_EQ(mainRight(), (std::vector<std::string>{"-1.25", "-.50", "90"}));
  EXPECT_EQ(mainLeft(), (std::vector<std::string>{".75", "-1.00", "0"}));
  EXPECT_EQ(logLines().size(), logBefore.size() + 1);

  // A transmission whose left line was lost hands nothing over.
  deviceSends(kCanonHeader);
  deviceSends(canonEye("R", "-04.00", "-0.25", " 10"));
  deviceSends(kCanonClosing);
  // The new right sphere of -4.00 is held back too, so the panel keeps -1.25 from the transmission
  // before. The header had emptied the boxes, which is why the left ones are blank below instead
  // of showing the old .75.
  EXPECT_EQ(mainRight()[0], "-1.25");
  EXPECT_EQ(captured(capture, 0), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(logLines().size(), logBefore.size() + 1);
}

TEST(ModelMessages, AMissingEyeRejectsTheMessage) {
  for (const char* model : {"TOPCON KR-3000-7000", "MARCONIDEK ARK-20/30"}) {
    SCOPED_TRACE(model);
    TestStation s;
    startModel(s, model);
    s.main.Txt_Sphere_Left.setText("-2.50");
    // A search from position 0 backwards can match at the start alone, so this asks whether the
    // name begins with TOPCON.
    const std::string rightOnly = std::string(model).rfind("TOPCON", 0) == 0
                                      ? topconEye("R", "-01.25", "-0.50", " 90")
                                      : nidekMessage(nidekEye("OR", "-01.25", "-00.50", "090"), "");
    s.p.fakeSerial().arriveNow(rightOnly);
    s.p.advance(3000);
    EXPECT_TRUE(s.st.Frm_Autorefractor.EntryError);
    // The absent eye is left blank rather than filled with zeros, which would read as a measured
    // plano eye.
    EXPECT_EQ(captured(s.st.Frm_Autorefractor, 0), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(s.main.Txt_Sphere_Left.text(), "-2.50") << "no plano eye handed over";
  }
}

// A tab beside a value, an axis cut by the message's end or a marker where
// the axis should be: the eye is rejected on the station, nothing reaches the
// entry panel, no search is started and nothing is logged.
TEST(ModelMessages, ATabACutOrAMarkedAxisHandsNothingOver) {
  struct Case {
    std::string model;
    std::string message;
  };
  // In each case one eye is damaged and the other is intact, so a good eye must not go over by
  // itself. The HANDYREF message stops inside the left cylinder, after -00., before an axis can
  // follow.
  const std::vector<Case> cases = {
      {"NIKON RETINOMAX", retinomax("\t-1.25", " -0.50", " 90", "012", " +0.75", " -1.00", " 45")},
      {"BURTON VELO 20-10",
       "No.00123\r\n" + burtonEye("ES-R-R", "\t-1.25", " -0.50", " 90") + burtonEye("ES-R-L", " +0.75", " -1.00", " 45")},
      {"HUMPHREY 597",
       "RIGHT\r\n" + humphreyEye("\t-1.25", "-0.50", "90") + "LEFT\r\n" + humphreyEye("+0.75", "-1.00", "45")},
      {"WELCHALLYN SURESIGHT",
       sureSightEye('r', "-1.25", "-0.50", "\t90") + sureSightEye('l', "+0.75", "-1.00", "45")},
      {"MARCONIDEK HANDYREF",
       "\x01"
       "DRM\x02"
       "NO0012\r\n" +
           nidekEye("OR", "-01.25", "-00.50", "090") + "OL+00.75-00."},
      {"NIKON RETINOMAX3",
       retinomax3Eye("RR ", " -1.25", " -0.50", " 90") + retinomax3Eye("LR ", " +0.00", "+00.00", "***")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    TestStation s;
    // Automatic search has to be on here, otherwise the check that no search is pending would pass
    // whatever the decoder did.
    ASSERT_TRUE(startCapture(s, c.model, /*autoSearch=*/true));
    Frm_Autorefractor& capture = s.st.Frm_Autorefractor;
    s.main.Txt_Sphere_Left.setText("-2.50");
    s.main.Txt_Sphere_Right.setText("-3.00");
    const std::string logPath = s.p.documentsDir() + "/Eyevault/AutoRefractorReadings.txt";
    // The whole text is kept, not a line count, so a changed line would be noticed as well as an
    // added one.
    const std::string logBefore = readFile(logPath);
    s.p.fakeSerial().arriveNow(c.message);
    s.p.advance(25000);
    EXPECT_TRUE(capture.buffer.empty());
    EXPECT_TRUE(capture.EntryError);
    EXPECT_EQ(capture.Lbl_ErrorStatus.caption(), "ENTRY ERROR! HIDE && RETRY.");
    EXPECT_EQ(s.main.Txt_Sphere_Left.text(), "-2.50");
    EXPECT_EQ(s.main.Txt_Sphere_Right.text(), "-3.00");
    EXPECT_EQ(capture.ShowTimer, -1) << "no search on the previous prescription";
    EXPECT_EQ(readFile(logPath), logBefore);
  }
}

}  // namespace
}  // namespace lv::test
