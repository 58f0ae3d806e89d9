// The readings log: one line per recorded prescription, local and on the
// network, exactly as other stations and the readings list read it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "autorefractor/readings_log.h"
#include "support/golden.h"
#include "capture_station.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

// Runs WriteAutorefractorPrescription() on a started station and compares the log files with exact
// bytes. The values travel from the main window's boxes into one record line, which goes to the
// local log and, when the options ask for it, to a second log in a shared folder. Both fixtures
// set the headless clock after the start, so that the date and time ending each line are known.
// The network fixture writes its options before the start, and its tests vary the state of the
// share. One test skips the window and formats records directly with autoReadingRecordLine().
class ReadingsLogTest : public CaptureStation {
 protected:
  void SetUp() override {
    startWith("NONE");
    // 17 December 2026, 11:09:07 in the morning.
    p.headlessClock().set(DateTime{2026, 12, 17, 11, 9, 7});
  }
  void enterPrescription(const std::vector<std::string>& left, const std::vector<std::string>& right) {
    main.Txt_Sphere_Left.setText(left[0]);
    main.Txt_Cylinder_Left.setText(left[1]);
    main.Txt_Axis_Left.setText(left[2]);
    main.Txt_Sphere_Right.setText(right[0]);
    main.Txt_Cylinder_Right.setText(right[1]);
    main.Txt_Axis_Right.setText(right[2]);
  }
};

TEST_F(ReadingsLogTest, TheLineIsWrittenByteForByte) {
  ASSERT_EQ(readBytes(localLog()), "");  // created empty at load
  main.Txt_PersonNumber.setText("17");
  main.Txt_Age.setText("45");
  enterPrescription({"-1.00", "-0.75", "85"}, {"-1.25", "-0.50", "90"});
  // Lowered first, so that the check after the write shows that the call itself raises the flag.
  main.RefreshList = false;
  main.WriteAutorefractorPrescription();
  expectGolden(readBytes(localLog()), "autorefractor", "readings_log_example.txt");
  EXPECT_TRUE(main.RefreshList);
}

TEST_F(ReadingsLogTest, SixEmptyBoxesWriteNothingAndChangeNothing) {
  // The entry boxes as the start-up leaves them (blanks), and emptied.
  for (const char* empty : {"    ", ""}) {
    enterPrescription({empty, empty, empty}, {empty, empty, empty});
    main.Txt_PersonNumber.setText("");
    // A call that writes a line would turn 120 into 99 and the empty person number into 00001.
    // Both boxes staying as they were shows that the call gives up before it corrects them.
    main.Txt_Age.setText("120");
    const std::string age = main.Txt_Age.text();
    main.RefreshList = false;
    main.WriteAutorefractorPrescription();
    EXPECT_EQ(readBytes(localLog()), "");
    EXPECT_FALSE(main.RefreshList);
    EXPECT_EQ(main.Txt_PersonNumber.text(), "");
    EXPECT_EQ(main.Txt_Age.text(), age);
  }
}

TEST_F(ReadingsLogTest, FieldsTakeTheBoxesAsShownAndNeverSplitTheLine) {
  struct Case {
    const char* person;
    const char* age;
    std::vector<std::string> left, right;
    // The right eye comes before the left, each as sphere, cylinder and axis, and an empty box
    // still keeps its comma.
    const char* line;        // without date, time and line end
    const char* personAfter;  // the box afterwards
    const char* ageAfter;
  };
  // In the last row a field ends where its number ends: -1,25 gives -1.00, -0,50 gives 0.00
  // without a sign, 90,5 gives 90 and 1O gives 1. A plain number such as +2.25 keeps its typed
  // form. Only the 00001 and 99 corrections are put back into the boxes; the other boxes checked
  // here stay as typed.
  const Case cases[] = {
      // Only the left eye: three empty right-eye fields.
      {"17", "45", {"-1.00", "-0.75", "85"}, {"", "", ""}, "17,45,,,,-1.00,-0.75,85", "17", "45"},
      // An empty person number becomes 00001, on the window too.
      {"", "45", {"1", "2", "3"}, {"4", "5", "6"}, "00001,45,4,5,6,1,2,3", "00001", "45"},
      // An age above 99 is written, and shown, as 99; 99 stays.
      {"5", "120", {"1", "2", "3"}, {"4", "5", "6"}, "5,99,4,5,6,1,2,3", "5", "99"},
      {"5", "99", {"1", "2", "3"}, {"4", "5", "6"}, "5,99,4,5,6,1,2,3", "5", "99"},
      // Leading blanks of the person number go; blanks around the values go.
      {"  23", "45", {" -1.00 ", "-0.75", " 85"}, {"2.00", "", ""}, "23,45,2.00,,,-1.00,-0.75,85", "  23", "45"},
      // A decimal comma typed into a box would split the line: the field is
      // the number the station reads from the box.
      {"8", "45,5", {"-1,25", "-0,50", "90,5"}, {"+2.25", "-0.25D", "1O"}, "8,45,+2.25,-0.25,1,-1.00,0.00,90", "8",
       "45,5"},
  };
  int lines = 0;
  for (const Case& c : cases) {
    main.Txt_PersonNumber.setText(c.person);
    main.Txt_Age.setText(c.age);
    enterPrescription(c.left, c.right);
    main.WriteAutorefractorPrescription();
    ++lines;
    const auto written = logLines();
    // One station serves all rows, so the log must grow by exactly one line per call. The size is
    // asserted because back() on an empty vector is undefined.
    ASSERT_EQ(written.size(), static_cast<std::size_t>(lines)) << c.line;
    EXPECT_EQ(written.back(), std::string(c.line) + ",12/17/2026,11:09:07 AM");
    EXPECT_EQ(main.Txt_PersonNumber.text(), c.personAfter) << c.line;
    EXPECT_EQ(main.Txt_Age.text(), c.ageAfter) << c.line;
  }
}

TEST_F(ReadingsLogTest, TheDateAndTimeFollowTheClock) {
  struct Case {
    DateTime when;
    const char* tail;
  };
  // Hour 0 is written as 12 AM, 12 as 12 PM and 23 as 11 PM. Minutes and seconds are padded to two
  // digits, month and day are not.
  const Case cases[] = {{{2027, 1, 5, 0, 3, 9}, "1/5/2027,12:03:09 AM"},
                        {{2026, 7, 31, 12, 0, 0}, "7/31/2026,12:00:00 PM"},
                        {{2026, 11, 9, 23, 59, 58}, "11/9/2026,11:59:58 PM"}};
  AutoReading r;
  r.personNumber = "3";
  r.age = "40";
  // Index 0 is the left eye and index 1 the right, so -2.00 comes first in the line.
  r.sphere = {"-1.00", "-2.00"};
  r.cylinder = {"", ""};
  r.axis = {"", ""};
  for (const Case& c : cases)
    EXPECT_EQ(autoReadingRecordLine(r, c.when), std::string("3,40,-2.00,,,-1.00,,,") + c.tail);
}

class NetworkReadingsLogTest : public CaptureStation {
 protected:
  std::string share() const { return p.root() + "/share"; }
  void startWithShare(bool enabled) {
    auto f = captureOptions("NONE");
    f[44] = enabled ? "YES" : "NO";
    f[45] = share();
    writeOptions(f);
    ASSERT_TRUE(start());
    p.headlessClock().set(DateTime{2026, 12, 17, 11, 9, 7});
    main.Txt_PersonNumber.setText("17");
    main.Txt_Age.setText("45");
    // The other five boxes stay empty, which gives the runs of commas in the expected line.
    main.Txt_Sphere_Left.setText("-1.00");
  }
  std::string networkLog() const { return share() + "/AutoRefractorReadings.txt"; }
  const std::string line = "17,45,,,,-1.00,,,12/17/2026,11:09:07 AM\r\n";
};

TEST_F(NetworkReadingsLogTest, BothCopiesGetTheLine) {
  fs::create_directories(share());
  startWithShare(true);
  main.WriteAutorefractorPrescription();
  EXPECT_EQ(readBytes(networkLog()), line);
  EXPECT_EQ(readBytes(localLog()), line);
}

TEST_F(NetworkReadingsLogTest, AMissingShareLeavesOnlyTheLocalCopyAndNoMessage) {
  startWithShare(true);
  // Counted after the start, so that only a message raised by the write itself would fail the
  // test.
  const auto boxes = p.messageBoxes().size();
  main.WriteAutorefractorPrescription();
  EXPECT_FALSE(fs::exists(networkLog()));
  EXPECT_EQ(readBytes(localLog()), line);
  EXPECT_EQ(p.messageBoxes().size(), boxes);
}

TEST_F(NetworkReadingsLogTest, AShareThatRefusesWritesLeavesOnlyTheLocalCopy) {
  fs::create_directories(share());
  startWithShare(true);
  // Set only now, so that the start still finds a writable share and the refusal meets the log
  // write alone.
  p.headlessFiles().refuseWritesUnder = share();
  main.WriteAutorefractorPrescription();
  EXPECT_FALSE(fs::exists(networkLog()));
  EXPECT_EQ(readBytes(localLog()), line);
}

TEST_F(NetworkReadingsLogTest, WithTheNetworkJournalOffOnlyTheLocalCopyIsWritten) {
  fs::create_directories(share());
  startWithShare(false);
  main.WriteAutorefractorPrescription();
  EXPECT_FALSE(fs::exists(networkLog()));
  EXPECT_EQ(readBytes(localLog()), line);
}

TEST_F(NetworkReadingsLogTest, ALineLeftUnfinishedByAnotherStationIsClosedFirst) {
  fs::create_directories(share());
  // The record breaks off inside its time and has no line end. Appended directly, the new line
  // would run into it as 11:017,45 and spoil both records; the fragment itself is kept.
  writeFile(networkLog(), "9,30,1.00,,,1.00,,,12/17/2026,11:0");
  startWithShare(true);
  main.WriteAutorefractorPrescription();
  EXPECT_EQ(readBytes(networkLog()), "9,30,1.00,,,1.00,,,12/17/2026,11:0\r\n" + line);
}

}  // namespace
}  // namespace lv::test
