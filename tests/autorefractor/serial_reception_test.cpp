// Serial reception on a started station: a message is collected until the
// line has been quiet for the model's period, checked eye by eye, handed to
// the entry panel, searched after the countdown and logged.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "autorefractor/model_table.h"
#include "capture_station.h"

namespace lv::test {
namespace {

// A message in the fixed-column layout of the Retinomax models: right eye
// at columns 9, 17, 25, the reading number at 36, left eye at 45, 53, 61.
std::string fixedColumnMessage(const std::string& rs, const std::string& rc, const std::string& ra,
                               const std::string& nr, const std::string& ls, const std::string& lc,
                               const std::string& la) {
  std::string m(63, ' ');
  auto put = [&m](int column, const std::string& text) { m.replace(column - 1, text.size(), text); };
  put(1, "REF");
  put(9, rs);
  put(17, rc);
  put(25, ra);
  put(36, nr);
  put(45, ls);
  put(53, lc);
  put(61, la);
  return m + "\r\n";
}

class ReceptionTest : public CaptureStation {};

TEST_F(ReceptionTest, QuietPeriodsFollowTheModelTable) {
  struct Case {
    const char* keyword;
    int ticks;
  };
  const Case cases[] = {{"NIKON RETINOMAX2", 10}, {"NIKON RETINOMAX3", 10}, {"NIKON RETINOMAX", 10},
                        {"HUMPHREY 597", 2},      {"WELCHALLYN SURESIGHT", 10}, {"MARCONIDEK ARK-20/30", 2},
                        {"MARCONIDEK HANDYREF", 2}, {"CANON RK-2", 2},      {"TOPCON KR-3000-7000", 2},
                        {"BURTON VELO 20-10", 10}, {"SHIN NIPPON 8001", 10}, {"REICHERT RK600", 50},
                        {"NONE", 10},             {"ACME 9000", 0},        {"nikon retinomax", 0}};
  for (const Case& c : cases) EXPECT_EQ(quietPeriodTicks(c.keyword), c.ticks) << c.keyword;
}

// Every model but "None" decodes its messages by the decoder its row names;
// "None", and a keyword of no row, leave the boxes as they stand.
TEST(ModelTable, EachRowNamesItsDecoder) {
  std::set<std::string> keywords;
  for (const AutorefractorModel& m : AutorefractorModelTable()) {
    EXPECT_TRUE(keywords.insert(m.keyword).second) << m.keyword << " twice";
    EXPECT_EQ(m.decode == nullptr, m.keyword == kNoAutorefractor) << m.keyword;
  }
  CaptureTexts kept;
  kept.eye[CaptureTexts::kLeft] = {"-1.00", "-0.50", "90"};
  for (const char* keyword : {"NONE", "ACME 9000"}) {
    DecoderMemory memory;
    const Decoded d = decodeModelMessage(keyword, "anything\r\n", kept, memory);
    EXPECT_EQ(d.outcome, Decoded::Outcome::Reading) << keyword;
    EXPECT_EQ(d.boxes, kept) << keyword;
    EXPECT_FALSE(d.readingNr) << keyword;
  }
  // A row's decoder is the one its keyword reaches.
  DecoderMemory memory;
  const std::string message = fixedColumnMessage(" -1.25", " -0.50", " 90", "012", " +0.75", " -1.00", " 45");
  const Decoded viaTable = decodeModelMessage("NIKON RETINOMAX2", message, kept, memory);
  const Decoded direct = decodeRetinomax(message);
  EXPECT_EQ(viaTable.boxes, direct.boxes);
  EXPECT_EQ(viaTable.readingNr, direct.readingNr);
}

TEST_F(ReceptionTest, ABurstIsHandedOnAtTheSecondLook) {
  startWith("NIKON RETINOMAX");
  main.Chk_AutoBypass.setValue(1);
  wizard.Opt_Left2.setValue(true);
  wizard.Opt_Right3.setValue(true);
  capture.showRejected();
  syncToLook();
  port.arriveNow(fixedColumnMessage("-01.25", "-00.50", "090", "007", "-01.00", "-00.75", "085"));

  // The window opens at once, modeless.
  EXPECT_TRUE(capture.visible());
  EXPECT_FALSE(capture.modal());
  EXPECT_TRUE(capture.Showing);

  // First look (2 s later): still arriving.
  ticks(10);
  EXPECT_TRUE(capture.Lbl_AutoIncoming.visible());
  EXPECT_EQ(capture.Lbl_AutoIncoming.caption(), "Incoming Data...");
  EXPECT_EQ(main.Chk_AutoBypass.value(), 0);
  EXPECT_FALSE(capture.Lbl_ErrorStatus.visible());
  // A new reading starts the wizard's tolerances afresh.
  EXPECT_TRUE(wizard.Opt_Left1.value());
  EXPECT_TRUE(wizard.Opt_Right1.value());
  EXPECT_FALSE(capture.buffer.empty());
  EXPECT_EQ(capture.LastLookSize, capture.LastBufferSize);
  EXPECT_NE(mainLeft()[0], "-01.00");

  // Second look: complete.
  ticks(10);
  EXPECT_TRUE(capture.buffer.empty());
  EXPECT_EQ(capture.LastBufferSize, 0);
  EXPECT_EQ(capture.LastLookSize, 0);
  EXPECT_FALSE(capture.Lbl_AutoIncoming.visible());
  EXPECT_TRUE(capture.Lbl_ErrorStatus.visible());
  EXPECT_EQ(capture.Lbl_ErrorStatus.caption(), "                     OK");
  EXPECT_EQ(capture.Lbl_ErrorStatus.backColor(), kCyan);
  EXPECT_EQ(capture.Lbl_ErrorStatus.foreColor(), kBlack);
  EXPECT_EQ(capture.Lbl_ErrorStatus.borderStyle(), 0);
  EXPECT_EQ(capture.Txt_AutoSphere(1).text(), "-01.25");
  EXPECT_EQ(capture.Txt_AutoReading.text(), "007");
  EXPECT_EQ(main.Txt_ReadingNr.text(), "007");
  EXPECT_EQ(mainLeft(), (std::vector<std::string>{"-01.00", "-00.75", "085"}));
  EXPECT_EQ(mainRight(), (std::vector<std::string>{"-01.25", "-00.50", "090"}));
  EXPECT_DOUBLE_EQ(num(main.LeftSphereRead), -1.0);
  EXPECT_DOUBLE_EQ(num(main.RightCylinderRead), -0.5);
  EXPECT_EQ(main.LeftAxisRead, 85);
  EXPECT_EQ(main.Txt_LeftConfidenceValue.text(), "10");
  EXPECT_EQ(main.Txt_RightConfidenceValue.text(), "10");
  EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(ReceptionTest, APauseSplitsAMessageOnlyWhereTheQuietPeriodIsShort) {
  struct Case {
    const char* keyword;
    int pauseMs;
    bool split;
  };
  // Looks every 0.4 s for a quiet period of 2 ticks, every 2 s for 10 and
  // every 10 s for 50.
  const Case cases[] = {{"HUMPHREY 597", 1000, true},
                        {"TOPCON KR-3000-7000", 800, true},
                        {"NIKON RETINOMAX", 1000, false},
                        {"REICHERT RK600", 4000, false}};
  for (const Case& c : cases) {
    TestStation fresh;
    ASSERT_TRUE(startCapture(fresh, c.keyword)) << c.keyword;
    Frm_Autorefractor& cap = fresh.st.Frm_Autorefractor;
    // Just after a look.
    do fresh.p.advance(200);
    while (cap.ClockTimer != 0);
    fresh.p.fakeSerial().arriveNow("FIRST HALF ");
    fresh.p.advance(c.pauseMs);
    fresh.p.fakeSerial().arriveNow("SECOND HALF\r\n");
    const bool firstHalfProcessed = cap.buffer == "SECOND HALF\r\n";
    EXPECT_EQ(firstHalfProcessed, c.split) << c.keyword << ": " << cap.buffer;
    if (!c.split) {
      EXPECT_EQ(cap.buffer, "FIRST HALF SECOND HALF\r\n") << c.keyword;
    }
  }
}

TEST_F(ReceptionTest, TheSearchRunsAtTheSixteenthTickAfterTheHandOver) {
  startWith("NONE", /*autoSearch=*/true);
  ASSERT_EQ(capture.Chk_AutoEnableAutoSearch.value(), 1);
  setBoxes({"-1.00", "-0.50", "90"}, {"1.25", "-0.75", "180"});
  syncToLook();
  port.arriveNow("any text\r\n");
  ticks(10);  // first look: arriving
  ticks(10);  // second look: handed over, countdown from 15
  ASSERT_EQ(capture.ShowTimer, 15);
  const int before = searches;
  ticks(15);
  EXPECT_EQ(searches, before);
  EXPECT_TRUE(capture.visible());
  ticks(1);
  EXPECT_EQ(searches, before + 1);
  EXPECT_EQ(capture.ShowTimer, -1);
  EXPECT_FALSE(capture.visible());
  EXPECT_FALSE(capture.Showing);
  // An axis of 180 reaches the entry panel, and stays in the capture box, as 0.
  EXPECT_EQ(capture.Txt_AutoAxis(1).text(), "0");
  EXPECT_EQ(main.Txt_Axis_Right.text(), "0");
  ticks(30);
  EXPECT_EQ(searches, before + 1);
}

TEST_F(ReceptionTest, UntickingAutomaticSearchDuringTheCountdownHoldsTheSearch) {
  startWith("NONE", /*autoSearch=*/true);
  setBoxes({"-1.00", "-0.50", "90"}, {"1.25", "-0.75", "80"});
  syncToLook();
  port.arriveNow("x\r\n");
  ticks(20);
  ASSERT_EQ(capture.ShowTimer, 15);
  const int before = searches;
  ticks(5);
  capture.Chk_AutoEnableAutoSearch.userClick();
  ticks(40);
  EXPECT_EQ(searches, before);
  EXPECT_EQ(capture.ShowTimer, 0);
  EXPECT_TRUE(capture.visible());
  // Ticked again, the search runs at the next tick.
  capture.Chk_AutoEnableAutoSearch.userClick();
  ticks(1);
  EXPECT_EQ(searches, before + 1);
  EXPECT_EQ(capture.ShowTimer, -1);
}

TEST_F(ReceptionTest, EitherEyeRejectedRejectsTheMessage) {
  struct Case {
    std::vector<std::string> left, right;
  };
  const Case cases[] = {
      {{"-1.00", "abc", "90"}, {"1.25", "-0.75", "80"}},  // bad left eye, good right eye
      {{"-1.00", "-0.50", "90"}, {"1.25", "", "80"}},     // bad right eye
      {{"-1.00", "-0.50", "9O"}, {"1.25", "-0.75", " "}},  // both
      // Only the blanks around a value are removed: a tab is no blank.
      {{"\t-1.00", "-0.50", "90"}, {"1.25", "-0.75", "80"}},
      {{"-1.00", "-0.50", "90"}, {"1.25", "-0.75", "80\t"}},
  };
  for (const Case& c : cases) {
    TestStation s;
    ASSERT_TRUE(startCapture(s, "NONE", /*autoSearch=*/true));
    Frm_Autorefractor& cap = s.st.Frm_Autorefractor;
    Frm_Sightbin& m = s.main;
    // The previous patient's prescription in the entry panel.
    m.Txt_Sphere_Left.setText("-3.00");
    m.Txt_Sphere_Right.setText("-2.50");
    m.Txt_LeftConfidenceValue.setText("4");
    const std::string logPath = s.p.documentsDir() + "/Eyevault/AutoRefractorReadings.txt";
    const std::string logBefore = readFile(logPath);

    setCaptureBoxes(cap, c.left, c.right);
    s.p.fakeSerial().arriveNow("reading\r\n");
    s.p.advance(6000);

    EXPECT_TRUE(cap.buffer.empty());
    EXPECT_TRUE(cap.EntryError);
    EXPECT_TRUE(cap.Lbl_ErrorStatus.visible());
    EXPECT_EQ(cap.Lbl_ErrorStatus.caption(), "ENTRY ERROR! HIDE && RETRY.");
    EXPECT_EQ(cap.Lbl_ErrorStatus.displayText(), "ENTRY ERROR! HIDE & RETRY.");
    EXPECT_EQ(cap.Lbl_ErrorStatus.foreColor(), kRed);
    EXPECT_EQ(cap.Lbl_ErrorStatus.backColor(), kWhite);
    EXPECT_EQ(cap.Lbl_ErrorStatus.borderStyle(), 1);
    // Nothing reaches the entry panel, no search is started on the previous
    // prescription, and no log line records it under this reading.
    EXPECT_EQ(m.Txt_Sphere_Left.text(), "-3.00");
    EXPECT_EQ(m.Txt_Sphere_Right.text(), "-2.50");
    EXPECT_EQ(m.Txt_LeftConfidenceValue.text(), "4");
    EXPECT_EQ(cap.ShowTimer, -1);
    EXPECT_EQ(readFile(logPath), logBefore);
    // The capture boxes keep what came, so the operator sees it.
    EXPECT_EQ(cap.Txt_AutoCylinder(0).text(), c.left[1]);
  }
}

TEST_F(ReceptionTest, AnAxisOf180IsHandedOverAsZeroWhateverItsForm) {
  struct Case {
    const char* axis;
    const char* after;  // in the capture box and in the entry panel
  };
  const Case cases[] = {{"180", "0"},   {"180.0", "0"}, {" 180 ", "0"}, {"0180", "0"},
                        {"179", "179"}, {"18", "18"},   {"1800", "1800"}, {"0", "0"}};
  for (const Case& c : cases) {
    TestStation s;
    ASSERT_TRUE(startCapture(s, "NONE"));
    Frm_Autorefractor& cap = s.st.Frm_Autorefractor;
    // Each eye on its own: the left eye carries the case, then the right.
    setCaptureBoxes(cap, {"-1.00", "-0.50", c.axis}, {"-1.00", "-0.50", "180"});
    s.p.fakeSerial().arriveNow("x");
    s.p.advance(6000);
    ASSERT_FALSE(cap.EntryError) << c.axis;
    EXPECT_EQ(cap.Txt_AutoAxis(0).text(), c.after) << "'" << c.axis << "'";
    EXPECT_EQ(s.main.Txt_Axis_Left.text(), c.after) << "'" << c.axis << "'";
    EXPECT_EQ(cap.Txt_AutoAxis(1).text(), "0");
    EXPECT_EQ(s.main.Txt_Axis_Right.text(), "0");
  }
}

TEST_F(ReceptionTest, TheAddIsSetFromTheAgeOnlyWhenAnAgeIsEntered) {
  struct Case {
    const char* age;
    const char* add;  // the left add afterwards
  };
  const Case cases[] = {{"", "1.75"}, {"0", "1.75"}, {"60", "3.00"}};
  for (const Case& c : cases) {
    TestStation s;
    ASSERT_TRUE(startCapture(s, "NONE"));
    Frm_Autorefractor& cap = s.st.Frm_Autorefractor;
    s.main.Txt_Age.setText(c.age);
    s.main.Txt_LeftAdd.setText("1.75");
    setCaptureBoxes(cap, {"-1.00", "-0.50", "90"}, {"-1.00", "-0.50", "90"});
    s.p.fakeSerial().arriveNow("x");
    s.p.advance(6000);
    ASSERT_EQ(s.main.Txt_Sphere_Left.text(), "-1.00") << c.age;
    EXPECT_EQ(s.main.Txt_LeftAdd.text(), c.add) << "age '" << c.age << "'";
  }
}

TEST_F(ReceptionTest, NoneRevalidatesTheBoxesAsTheyStand) {
  startWith("NONE");
  // After an earlier capture the boxes pass and are handed over again.
  setBoxes({"-1.00", "-0.50", "90"}, {"+0.75", "-0.25", "5"});
  main.Txt_Sphere_Left.setText("-4.00");
  port.arriveNow("DATA FROM A DEVICE\r\n");
  ticks(30);
  EXPECT_FALSE(capture.EntryError);
  EXPECT_EQ(mainLeft(), (std::vector<std::string>{"-1.00", "-0.50", "90"}));
  EXPECT_EQ(mainRight(), (std::vector<std::string>{"+0.75", "-0.25", "5"}));
  EXPECT_EQ(capture.Txt_AutoSphere(0).text(), "-1.00");
  EXPECT_EQ(logLines().size(), 1u);

  // After C L E A R they are empty and rejected.
  main.Cmd_CalculateDataClear.setValue(true);
  port.arriveNow("MORE\r\n");
  ticks(30);
  EXPECT_TRUE(capture.EntryError);
  EXPECT_EQ(capture.Lbl_ErrorStatus.caption(), "ENTRY ERROR! HIDE && RETRY.");
  EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(ReceptionTest, BytesThatArriveWhileAReadingIsHandedOverWaitForTheNextLooks) {
  startWith("NONE");
  setBoxes({"-1.00", "-0.50", "90"}, {"1.25", "-0.75", "80"});
  // The hand-over can let events run (a search set off by an option); the
  // device's next reading starts arriving then.
  bool sent = false;
  auto axisChanged = main.Txt_Axis_Right.onChange;
  main.Txt_Axis_Right.onChange = [&] {
    axisChanged();
    if (!sent) port.arriveNow("NEXT READING");
    sent = true;
  };
  port.arriveNow("FIRST READING\r\n");
  ticks(20);
  ASSERT_TRUE(sent);
  EXPECT_EQ(main.Txt_Axis_Right.text(), "80");
  EXPECT_EQ(capture.buffer, "NEXT READING");
  EXPECT_EQ(capture.LastBufferSize, 12);
  EXPECT_EQ(logLines().size(), 1u);
  // It is completed and processed like any message.
  ticks(20);
  EXPECT_TRUE(capture.buffer.empty());
  EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(ReceptionTest, AKeywordOutsideTheTableEndsTheProgram) {
  startWith("NONE");
  // Only an options window that stored an unknown model leads here.
  main.AutoRefractorType = "ACME 9000";
  port.arriveNow("ABC\r\n");
  p.advance(200);  // every tick is a look: the first sees the data arriving
  EXPECT_TRUE(capture.Lbl_AutoIncoming.visible());
  EXPECT_TRUE(p.messageBoxes().empty());
  EXPECT_THROW(p.advance(200), ProgramEnded);
  ASSERT_EQ(p.messageBoxes().size(), 1u);
  EXPECT_EQ(p.messageBoxes()[0].text, text(447));
  EXPECT_EQ(p.messageBoxes()[0].title, text(445));
  EXPECT_EQ(p.messageBoxes()[0].icon(), mb::Critical);
  EXPECT_FALSE(p.files().isOpen(main.Filenum));
}

TEST_F(ReceptionTest, ADeviceThatNeverGoesQuietCannotGrowTheBufferBeyondItsBound) {
  startWith("NONE");
  // 1000 characters every 100 ms, for a minute.
  const std::string chunk(1000, 'Z');
  for (int i = 0; i < 600; ++i) port.arrive(100 * i, chunk);
  std::int32_t largest = 0;
  int processed = 0;
  for (int i = 0; i < 300; ++i) {
    const std::int32_t before = capture.LastBufferSize;
    p.advance(200);
    largest = std::max(largest, capture.LastBufferSize);
    if (capture.LastBufferSize < before) ++processed;
    ASSERT_LE(static_cast<int>(capture.buffer.size()), kMaxReceiveBuffer);
  }
  EXPECT_EQ(largest, kMaxReceiveBuffer);
  // Each full buffer counts as complete at the next look, and reception goes on.
  EXPECT_GE(processed, 5);
}

TEST_F(ReceptionTest, AnEndOfTransmissionIsClosedWithALineEndOnlyForTheHandyRef) {
  struct Case {
    const char* keyword;
    const char* buffer;
    bool eot;
  };
  const Case cases[] = {{"MARCONIDEK HANDYREF", "DRM\x04\r\n", true},
                        {"MARCONIDEK ARK-20/30", "DRM\x04", false},
                        {"NONE", "DRM\x04", false}};
  for (const Case& c : cases) {
    TestStation s;
    ASSERT_TRUE(startCapture(s, c.keyword)) << c.keyword;
    s.main.RecEotFlag = False;
    // The HandyRef's start-up exchange may leave the port closed.
    s.p.fakeSerial().setPortOpen(true);
    s.p.fakeSerial().arriveNow("DRM\x04");
    EXPECT_EQ(s.st.Frm_Autorefractor.buffer, c.buffer) << c.keyword;
    EXPECT_EQ(s.st.Frm_Autorefractor.LastBufferSize, static_cast<int>(std::string(c.buffer).size()));
    EXPECT_EQ(s.main.RecEotFlag, c.eot ? True : False) << c.keyword;
  }
}

TEST_F(ReceptionTest, TheFirstBytesOpenTheWindowAndCloseTheWizardOnce) {
  startWith("NONE");
  wizard.WizardLeftDone = wizard.WizardRightDone = true;
  wizard.Showing = true;
  port.arriveNow("A");
  EXPECT_TRUE(capture.visible());
  EXPECT_FALSE(wizard.Showing);
  EXPECT_FALSE(wizard.WizardLeftDone);
  EXPECT_FALSE(wizard.WizardRightDone);
  const auto shown = p.headless().formsShown.size();
  // Already showing: more data neither shows it again nor touches the wizard.
  wizard.WizardLeftDone = true;
  port.arriveNow("B");
  EXPECT_EQ(p.headless().formsShown.size(), shown);
  EXPECT_TRUE(wizard.WizardLeftDone);
  EXPECT_EQ(capture.buffer, "AB");
}

TEST_F(ReceptionTest, ReceivedBytesAreKeptAsTheyCame) {
  startWith("NONE");
  const std::string bytes("SPH\xB0 \xF1\x00\x7F", 8);
  port.arriveNow(bytes);
  EXPECT_EQ(capture.buffer, bytes);
  EXPECT_EQ(capture.LastBufferSize, 8);
}

}  // namespace
}  // namespace lv::test
