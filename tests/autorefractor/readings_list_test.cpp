// The readings list window: the log in fixed columns, in either order, and a
// clicked line loaded back into the main window and the capture window.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "autorefractor/frm_auto_readings.h"
#include "startup/field_reader.h"
#include "readings_station.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

// The example reading and its list line.
constexpr const char* kExampleRecord = "17,45,-1.25,-.5,90,+.75,-1.00,180,12/17/2026,9:05:03 AM";
constexpr const char* kExampleLine =
    "00017   45   -1.25  -0.50     90     0.75  -1.00  180    12/17/2026  9:05:03AM";

TEST(ReadingsListLine, ColumnsOfOneRecord) {
  struct Case {
    std::vector<std::string> fields;
    const char* line;
  };
  const Case cases[] = {
      {splitFields(kExampleRecord), kExampleLine},
      // An empty person lists as 00000; empty values leave blank columns.
      {{"", "30", "", "", "", "-2", "", "", "1/2/2027", "10:00:00 PM"},
       "00000   30                          -2.00                  1/2/2027 10:00:00PM"},
      // Blanks inside a field go; a text that is not a number passes the
      // patterns unchanged; a field too long for its column pushes the rest.
      {{" 1 2 ", "4 5", "abc", "1e2", "1234", "-12.5", "3", "7", "12/17/2026", "9:05:03 AM"},
       "00012   45     abc    1e2    1234   -12.50   3.00    7    12/17/2026  9:05:03AM"},
      // A record cut short: its missing fields are empty.
      {{"5", "60", "1.5"}, "00005   60    1.50                                                            "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readingsListLine(c.fields), c.line);
  }
  EXPECT_EQ(std::string(kExampleLine).size(), 78u);
}

TEST(ReadingsListLine, SizedFieldPadsOnTheLeftAndNeverCuts) {
  struct Case {
    const char* text;
    int size;
    const char* out;
  };
  const Case cases[] = {{"45", 3, " 45"}, {"", 3, "   "}, {"180", 3, "180"}, {"-12.50", 3, "-12.50"}, {"x", 0, "x"}};
  for (const Case& c : cases) EXPECT_EQ(SizedField(c.text, c.size), c.out) << c.text;
}

TEST(ReadingsListLine, EachLineIsARecordOfItsOwnAndTheNewestAreKept) {
  // A line with a field too few and one with a field too many keep to
  // themselves; blank lines and a run of NULs are passed over.
  const std::string text = std::string("1,40,a,b,c,d,e,f,g,h\r\n2,41,short\r\n\r\n3,42,a,b,c,d,e,f,g,h,extra\r\n") +
                           std::string(3, '\0') + "\r\n4,43,a,b,c,d,e,f,g,h";
  const auto all = readingsLogRecords(text, -1);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[1], (std::vector<std::string>{"2", "41", "short"}));
  EXPECT_EQ(all[2][0], "3");
  EXPECT_EQ(all[3][0], "4");
  const auto newest = readingsLogRecords(text, 2);
  ASSERT_EQ(newest.size(), 2u);
  EXPECT_EQ(newest[0][0], "3");
  EXPECT_EQ(newest[1][0], "4");
}

class ReadingsListTest : public ReadingsStation {
 protected:
  Frm_AutoReadings& readings = st.Frm_AutoReadings;

  void SetUp() override { startStation(false); }
  // Opens the window from the menu, lets the test act in it, then Exit.
  void withWindow(const std::function<void(Frm_AutoReadings&)>& act) {
    p.headless().onModalOnce("Frm_AutoReadings", [this, act](Form&) {
      EXPECT_TRUE(readings.Showing);
      act(readings);
      readings.Cmd_Exit.userClick();
    });
    main.LoadPreviousAutorefractorMeasurements.userClick();
    EXPECT_FALSE(readings.Showing);
    EXPECT_FALSE(readings.visible());
  }
  static std::vector<std::string> lines(const ListBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
    return out;
  }
};

TEST_F(ReadingsListTest, AnEmptyLogListsNothing) {
  withWindow([](Frm_AutoReadings& w) {
    EXPECT_EQ(w.Lst_AutorefractorReadings.listCount(), 0);
    EXPECT_EQ(w.Lst_AutorefractorReadingsSorted.listCount(), 0);
    EXPECT_TRUE(w.Lst_AutorefractorReadings.visible());
    EXPECT_FALSE(w.Lst_AutorefractorReadingsSorted.visible());
    EXPECT_EQ(w.caption().rfind("Autorefractor Readings or Manually entered prescriptions.", 0), 0u);
  });
}

TEST_F(ReadingsListTest, ClickingTheExampleLineLoadsItEverywhereAndSearches) {
  writeLog(localLog(), {kExampleRecord});
  main.Chk_AutoBypass.setValue(0);
  main.Txt_LeftConfidenceValue.setText("4");
  main.Txt_RightConfidenceValue.setText("6");
  // A prescription stepped before the window opened is not recorded by its search.
  po.Chk_RecordManual.setValue(1);
  main.ManualEntryFlag = true;
  const int before = main.searchCount();
  withWindow([&](Frm_AutoReadings& w) {
    EXPECT_FALSE(main.ManualEntryFlag);
    ASSERT_EQ(lines(w.Lst_AutorefractorReadings), std::vector<std::string>{kExampleLine});
    w.Lst_AutorefractorReadings.userClick(0);
    EXPECT_TRUE(w.visible());  // the window stays for another line
  });
  EXPECT_EQ(main.searchCount(), before + 1);
  EXPECT_EQ(main.Txt_PersonNumber.text(), "00017");
  EXPECT_EQ(main.Txt_Age.text(), " 45");
  EXPECT_EQ(mainRight(), (std::vector<std::string>{" -1.25", " -0.50", " 90"}));
  EXPECT_EQ(mainLeft(), (std::vector<std::string>{"  0.75", " -1.00", "180"}));
  EXPECT_EQ(capture.Txt_AutoAxis(0).text(), "0");
  EXPECT_EQ(capture.Txt_AutoAxis(1).text(), " 90");
  EXPECT_EQ(capture.Txt_AutoSphere(0).text(), "  0.75");
  EXPECT_EQ(capture.Txt_AutoCylinder(1).text(), " -0.50");
  EXPECT_EQ(main.Txt_LeftConfidenceValue.text(), "10");
  EXPECT_EQ(main.Txt_RightConfidenceValue.text(), "10");
  EXPECT_EQ(main.Chk_AutoBypass.value(), 1);
  // The add comes from the age chart: 45 is in the 44-47 row.
  EXPECT_EQ(main.Txt_LeftAdd.text(), "1.50");
  // The chronological list starts no new patient and marks nothing.
  EXPECT_FALSE(main.FileEntryFlag);
  EXPECT_EQ(logLines(), std::vector<std::string>{kExampleRecord});
}

TEST_F(ReadingsListTest, TheSortedListOrdersByPersonWhateverTheDates) {
  writeLog(localLog(), {"10,30,1,,,1,,,12/01/2026,8:00:00 AM", "2,30,1,,,1,,,12/17/2026,8:00:00 AM",
                        "7,30,1,,,1,,,12/09/2026,8:00:00 AM"});
  withWindow([&](Frm_AutoReadings& w) {
    const auto persons = [](const ListBox& l) {
      std::vector<std::string> out;
      for (const std::string& line : lines(l)) out.push_back(line.substr(0, 5));
      return out;
    };
    EXPECT_EQ(persons(w.Lst_AutorefractorReadings), (std::vector<std::string>{"00010", "00002", "00007"}));
    EXPECT_EQ(persons(w.Lst_AutorefractorReadingsSorted), (std::vector<std::string>{"00002", "00007", "00010"}));
    w.Chk_SortPerson.userClick();
    EXPECT_TRUE(w.Lst_AutorefractorReadingsSorted.visible());
    EXPECT_FALSE(w.Lst_AutorefractorReadings.visible());
    EXPECT_EQ(w.Lbl_SortType.caption(), text(87));
    w.Chk_SortPerson.userClick();
    EXPECT_TRUE(w.Lst_AutorefractorReadings.visible());
    EXPECT_EQ(w.Lbl_SortType.caption(), text(84));
    w.Chk_SortPerson.userClick();
  });
  // Re-opening shows the chronological list first, the sort box unticked.
  withWindow([&](Frm_AutoReadings& w) {
    EXPECT_EQ(w.Chk_SortPerson.value(), 0);
    EXPECT_TRUE(w.Lst_AutorefractorReadings.visible());
    EXPECT_FALSE(w.Lst_AutorefractorReadingsSorted.visible());
    EXPECT_EQ(w.Lbl_SortType.caption(), text(84));
  });
}

TEST_F(ReadingsListTest, AReadingLoggedByTheStationIsListedAndLoadsBack) {
  p.headlessClock().set(DateTime{2026, 12, 17, 11, 9, 7});
  main.Txt_PersonNumber.setText("23");
  main.Txt_Age.setText("61");
  main.Txt_Sphere_Left.setText("-1.00");
  main.Txt_Cylinder_Left.setText("-0.75");
  main.Txt_Axis_Left.setText("85");
  main.Txt_Sphere_Right.setText("+2.50");
  main.Txt_Cylinder_Right.setText("");
  main.Txt_Axis_Right.setText("");
  main.WriteAutorefractorPrescription();
  main.Cmd_CalculateDataClear_Click();
  withWindow([&](Frm_AutoReadings& w) {
    ASSERT_EQ(lines(w.Lst_AutorefractorReadings),
              std::vector<std::string>{
                  "00023   61    2.50                  -1.00  -0.75   85    12/17/2026 11:09:07AM"});
    w.Lst_AutorefractorReadings.userClick(0);
  });
  EXPECT_EQ(main.Txt_PersonNumber.text(), "00023");
  EXPECT_EQ(mainLeft(), (std::vector<std::string>{" -1.00", " -0.75", " 85"}));
  EXPECT_EQ(val(main.Txt_Sphere_Right.text()), 2.5);
  EXPECT_EQ(trim(main.Txt_Cylinder_Right.text()), "");
}

TEST_F(ReadingsListTest, ASortedLineStartsAFreshPatientAndStepsAreNotRecordedUntilTheNext) {
  po.Chk_RecordManual.setValue(1);
  writeLog(localLog(), {"2,50,-1.00,,,-2.00,,,12/17/2026,8:00:00 AM"});
  main.Chk_BlindLeft.setValue(1);
  withWindow([&](Frm_AutoReadings& w) {
    w.Chk_SortPerson.userClick();
    w.Lst_AutorefractorReadingsSorted.userClick(0);
  });
  // C L E A R ran before the line was loaded.
  EXPECT_EQ(main.Chk_BlindLeft.value(), 0);
  EXPECT_EQ(main.Txt_PersonNumber.text(), "00002");
  EXPECT_TRUE(main.FileEntryFlag);

  // A step on the loaded reading is not a hand-typed prescription.
  main.Cmd_SphereLeftUp.userClick();
  EXPECT_FALSE(main.ManualEntryFlag);
  main.Cmd_Search.userClick();
  EXPECT_EQ(logLines().size(), 1u);

  // The next patient: C L E A R, then a stepped prescription is recorded.
  main.Cmd_CalculateDataClear.userClick();
  EXPECT_FALSE(main.FileEntryFlag);
  main.Cmd_SphereLeftUp.userClick();
  EXPECT_TRUE(main.ManualEntryFlag);
  main.Cmd_Search.userClick();
  EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(ReadingsListTest, AtItsLimitTheListKeepsTheNewestReadings) {
  std::string text;
  const int total = kMaxListedReadings + 3;
  for (int i = 1; i <= total; ++i) text += std::to_string(i) + ",40,1,,,1,,,12/17/2026,8:00:00 AM\r\n";
  writeFile(localLog(), text);
  withWindow([&](Frm_AutoReadings& w) {
    const ListBox& list = w.Lst_AutorefractorReadings;
    ASSERT_EQ(list.listCount(), kMaxListedReadings);
    EXPECT_EQ(list.list(0).substr(0, 5), "00004");
    EXPECT_EQ(list.list(kMaxListedReadings - 1).substr(0, 5), std::to_string(total));
    EXPECT_EQ(w.Lst_AutorefractorReadingsSorted.listCount(), kMaxListedReadings);
  });
}

TEST_F(ReadingsListTest, AnUnreadableLogLeavesTheListsAsTheyWere) {
  writeLog(localLog(), {kExampleRecord});
  withWindow([](Frm_AutoReadings&) {});
  fs::remove(localLog());
  withWindow([](Frm_AutoReadings& w) {
    EXPECT_EQ(lines(w.Lst_AutorefractorReadings), std::vector<std::string>{kExampleLine});
  });
}

class NetworkReadingsListTest : public ReadingsListTest {
 protected:
  void SetUp() override {}
};

TEST_F(NetworkReadingsListTest, TheNetworkCopyAloneIsListedWhenItCanBeRead) {
  fs::create_directories(share());
  startStation(true);
  writeLog(networkLog(), {"8,30,1,,,1,,,12/17/2026,8:00:00 AM"});
  writeLog(localLog(), {"8,30,1,,,1,,,12/17/2026,8:00:00 AM", "9,31,1,,,1,,,12/17/2026,9:00:00 AM"});
  withWindow([&](Frm_AutoReadings& w) {
    ASSERT_EQ(w.Lst_AutorefractorReadings.listCount(), 1);
    EXPECT_EQ(w.Lst_AutorefractorReadings.list(0).substr(0, 5), "00008");
  });
}

TEST_F(NetworkReadingsListTest, AMissingShareListsTheLocalCopy) {
  startStation(true);
  writeLog(localLog(), {"9,31,1,,,1,,,12/17/2026,9:00:00 AM"});
  withWindow([&](Frm_AutoReadings& w) {
    ASSERT_EQ(w.Lst_AutorefractorReadings.listCount(), 1);
    EXPECT_EQ(w.Lst_AutorefractorReadings.list(0).substr(0, 5), "00009");
  });
  EXPECT_TRUE(p.headless().boxes.empty());
}

}  // namespace
}  // namespace lv::test
