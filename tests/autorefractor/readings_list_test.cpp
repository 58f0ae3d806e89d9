// The readings list window: the log in fixed columns, in either order, and a
// clicked line loaded back into the main window and the capture window.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST(ReadingsListLines, EachLineIsARecordOfItsOwnAndOnlyTheNewestAreKept) {
  // A line with a field too few and one with a field too many keep to
  // themselves; blank lines and a run of NULs are passed over, and NULs in
  // front of a record dropped; the last line has no line end.
  HeadlessPlatform p;
  const std::string path = p.root() + "/AutoRefractorReadings.txt";
  writeFile(path, std::string("1,40,a,b,c,d,e,f,g,h\r\n2,41,short\r\n\r\n3,42,a,b,c,d,e,f,g,h,extra\r\n") +
                      std::string(3, '\0') + "\r\n" + std::string(2, '\0') + "4,43,a,b\r\n  \r\n5,44,a,b,c,d,e,f,g,h");
  const std::vector<std::string> all = {
      readingsListLine({"1", "40", "a", "b", "c", "d", "e", "f", "g", "h"}),
      readingsListLine({"2", "41", "short"}),
      readingsListLine({"3", "42", "a", "b", "c", "d", "e", "f", "g", "h"}),
      readingsListLine({"4", "43", "a", "b"}),
      readingsListLine({"5", "44", "a", "b", "c", "d", "e", "f", "g", "h"}),
  };
  EXPECT_EQ(all[1].substr(0, 18), "00002   41   short");
  for (std::size_t keep : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 32767u}) {
    std::vector<std::string> lines{"left over"};
    ASSERT_TRUE(newestReadingsListLines(path, keep, lines)) << keep;
    const std::size_t n = std::min(keep, all.size());
    EXPECT_EQ(lines, std::vector<std::string>(all.end() - static_cast<std::ptrdiff_t>(n), all.end())) << keep;
  }
  // A file that cannot be read leaves the lines as they were.
  std::vector<std::string> lines{"kept"};
  EXPECT_FALSE(newestReadingsListLines(p.root() + "/missing.txt", 5, lines));
  EXPECT_FALSE(newestReadingsListLines(p.root(), 5, lines));
  EXPECT_EQ(lines, std::vector<std::string>{"kept"});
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

TEST_F(ReadingsListTest, AtItsLimitTheListKeepsExactlyTheNewestReadings) {
  // Damaged lines inside the kept window and just before it, and a last
  // line without its line end.
  const int total = kMaxListedReadings + 3;
  std::string text;
  std::vector<std::string> expected;
  for (int i = 1; i <= total; ++i) {
    std::string record = std::to_string(i) + ",40,1,,,1,,,12/17/2026,8:00:00 AM";
    if (i == 3 || i == total - 1) record = std::to_string(i) + ",41,2";      // cut short
    if (i == 4 || i == total - 2) record += ",surplus";                      // a field too many
    if (i == total / 2) text += std::string(4, '\0') + "\r\n\r\n";            // a run of NULs, a blank line
    text += record + (i < total ? "\r\n" : "");
    if (i > total - kMaxListedReadings) expected.push_back(readingsListLine(splitFields(record)));
  }
  writeFile(localLog(), text);
  withWindow([&](Frm_AutoReadings& w) {
    const std::vector<std::string> listed = lines(w.Lst_AutorefractorReadings);
    ASSERT_EQ(listed.size(), expected.size());
    EXPECT_TRUE(listed == expected);
    EXPECT_EQ(listed.front().substr(0, 18), "00004   40    1.00");
    EXPECT_EQ(listed.back().substr(0, 18), std::to_string(total) + "   40    1.00");
    EXPECT_EQ(listed[listed.size() - 2].substr(0, 18), std::to_string(total - 1) + "   41    2.00");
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
