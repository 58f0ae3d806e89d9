// Loading the inventory file: records, limits, count records and yields.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "inventory/inventory_fixture.h"

namespace lv::test {
namespace {

using InventoryLoadTest = InventoryTest;

TEST_F(InventoryLoadTest, LoadsPairsIntoTheirPositions) {
  // After the bag number come sphere, cylinder, axis and add for the left and then the right eye,
  // five flags, the PD letter, rejects with gender, the comment and two more texts. The 21
  // therefore means 2 rejects and gender 1.
  inventory("12,-1.25,-.50,90,0,+2.00,-0.75,180,2.25,0,1,0,0,1,L,21,scratched,a,b\r\n" + pair(3));
  sb.Get_Readings();
  EXPECT_TRUE(sb.InventoryLoaded);
  ASSERT_EQ(sb.InventoryCount, 2);
  // The pair tables are indexed by position in the file, counted from 1, while LocationUsed is
  // indexed by bag number. Bag 12 is thus at position 1 but marks location 12.
  EXPECT_EQ(sb.InventoryNr[1], 12);
  EXPECT_DOUBLE_EQ(sb.InventorySphereLeft[1], -1.25);
  EXPECT_DOUBLE_EQ(sb.InventoryCylinderLeft[1], -0.5);
  EXPECT_EQ(sb.InventoryAxisLeft[1], 90);
  EXPECT_DOUBLE_EQ(sb.InventorySphereRight[1], 2.0);
  EXPECT_EQ(sb.InventoryAxisRight[1], 180);
  EXPECT_DOUBLE_EQ(sb.InventoryAddRight[1], 2.25);
  EXPECT_TRUE(sb.InventoryReaders[1]);
  EXPECT_TRUE(sb.InventoryBifocal[1]);
  EXPECT_FALSE(sb.InventorySunglasses[1]);
  EXPECT_EQ(sb.InventoryPD[1], "L");
  EXPECT_EQ(sb.InventoryRejects[1], 2);
  EXPECT_EQ(sb.InventoryGender[1], 1);
  EXPECT_EQ(sb.InventoryComment[1], "scratched");
  EXPECT_EQ(sb.InventoryText19[1], "b");
  EXPECT_FALSE(sb.InventoryGivenOut[1]);
  EXPECT_EQ(sb.InventoryNr[2], 3);
  EXPECT_TRUE(sb.LocationUsed[12]);
  EXPECT_TRUE(sb.LocationUsed[3]);
  EXPECT_FALSE(sb.LocationUsed[4]);
  EXPECT_EQ(sb.HighestInventoryNr, 12);
  // This follows the highest bag number, 12, and not the number of pairs, 2.
  EXPECT_EQ(sb.PublicMaximumLocations, 12);
  EXPECT_EQ(sb.Txt_Status.text(), "  Loaded:  2");
}

TEST_F(InventoryLoadTest, EmptyOrMissingFileLoadsNothingButStillReplaysAndTotals) {
  for (bool missing : {true, false}) {
    // Each round needs its own station, because a finished load leaves its tables and
    // InventoryLoaded set.
    SpareStation s2;
    Station& st2 = s2.st;
    Frm_Sightbin& w = s2.sb;
    if (!missing) writeFile(w.InventoryLocation + "/Total_Inventory.txt", "");
    writeFile(w.InventoryLocation + "/JournalFile.txt", addRemove(1, "True", 44) + "Reading,1.00,5\r\n");
    w.Get_Readings();
    EXPECT_EQ(w.InventoryCount, 0) << missing;
    EXPECT_EQ(w.Txt_Status.text(), "  Loaded:  0");
    // The journal is replayed by position, so it marks position 1 even though no pair was loaded
    // there.
    EXPECT_TRUE(w.InventoryGivenOut[1]);
    EXPECT_EQ(st2.Frm_ReadingGlasses.Txt_Total.text(), "005");
    EXPECT_EQ(st2.Frm_LensFrames.Txt_LensTotal(0).text(), "000");
    EXPECT_TRUE(w.InventoryLoaded);
    EXPECT_TRUE(std::filesystem::exists(w.InventoryLocation + "/AutoRefractorReadings.txt"));
    EXPECT_TRUE(std::filesystem::exists(w.InventoryLocation + "/DiagnosticFile.txt"));
  }
}

TEST_F(InventoryLoadTest, TrailingBlankLineChangesNothing) {
  // pair() already ends its line, so the extra line end makes an empty third line. It must neither
  // count as a pair nor fill position 3.
  inventory(pair(1) + pair(2) + "\r\n");
  sb.Get_Readings();
  EXPECT_EQ(sb.InventoryCount, 2);
  EXPECT_EQ(sb.InventoryNr[3], 0);
  EXPECT_EQ(sb.Txt_Status.text(), "  Loaded:  2");
}

TEST_F(InventoryLoadTest, HighestAllowableNumberEndsTheLoad) {
  std::string text;
  for (int bag = 1; bag <= 800; ++bag) text += pair(bag);
  text += "Reading,1.50,9\r\n";
  inventory(text);
  // Bag 501 is the first above the limit, and reading stops there. The Reading record at the end
  // of the file would have filled cell 6 (1.50 / 0.25), which shows that nothing behind the stop
  // is read.
  st.Frm_ProgramOptions.Txt_HighestInventoryNumber.setText("500");
  sb.Get_Readings();
  EXPECT_EQ(sb.InventoryCount, 500);
  EXPECT_EQ(sb.HighestInventoryNr, 500);
  EXPECT_TRUE(sb.LocationUsed[500]);
  EXPECT_FALSE(sb.LocationUsed[501]);
  EXPECT_EQ(st.Frm_ReadingGlasses.Txt_NNN(6).text(), "000");  // the count record is not read
  EXPECT_EQ(sb.Txt_Status.text(), "  Loaded:  500");
}

TEST_F(InventoryLoadTest, BagAboveTheHighestEndsTheLoadEvenWhenLowerOnesFollow) {
  // Bag 20 equals the limit and is still loaded; bag 21 stops the load. Bag 5 would be allowed,
  // but it stands behind the stop.
  inventory(pair(10) + pair(20) + pair(21) + pair(5));
  st.Frm_ProgramOptions.Txt_HighestInventoryNumber.setText("20");
  sb.Get_Readings();
  EXPECT_EQ(sb.InventoryCount, 2);
  EXPECT_FALSE(sb.LocationUsed[5]);
}

TEST_F(InventoryLoadTest, ReadsAtMost32000Records) {
  std::string text;
  // One pair fewer than the limit leaves room for exactly one count record, which shows that the
  // limit of 32000 counts records of both kinds and not pairs alone.
  for (int bag = 1; bag <= 31999; ++bag) text += pair(bag);
  // Record 32000 is a count record and is read; record 32001 is not.
  inventory(text + "Reading,0.25,3\r\nReading,0.50,4\r\n");
  sb.Get_Readings();
  EXPECT_EQ(sb.InventoryCount, 31999);
  EXPECT_EQ(st.Frm_ReadingGlasses.Txt_NNN(1).text(), "003");
  EXPECT_EQ(st.Frm_ReadingGlasses.Txt_NNN(2).text(), "000");
}

TEST_F(InventoryLoadTest, A32001stPairIsNotRead) {
  std::string text;
  for (int bag = 1; bag <= 32001; ++bag) text += pair(bag);
  inventory(text);
  sb.Get_Readings();
  EXPECT_EQ(sb.InventoryCount, 32000);
  EXPECT_EQ(sb.HighestInventoryNr, 32000);
  // The last record allowed has its own place in the tables, so they must reach index 32000 and
  // not end at 31999.
  EXPECT_EQ(sb.InventoryNr[32000], 32000);
}

TEST_F(InventoryLoadTest, DuplicateBagNumbersKeepTheirOwnPositions) {
  // The same bag number twice gives two pairs, since the tables go by position. Only LocationUsed,
  // which goes by bag number, has a single mark for both.
  inventory(pair(7, "1.00,0,0,0,1.00,0,0,0,0,0,0,0,0,S,0,first,,") +
            pair(7, "2.00,0,0,0,2.00,0,0,0,0,0,0,0,0,S,0,second,,"));
  sb.Get_Readings();
  EXPECT_EQ(sb.InventoryCount, 2);
  EXPECT_EQ(sb.InventoryComment[1], "first");
  EXPECT_EQ(sb.InventoryComment[2], "second");
  EXPECT_TRUE(sb.LocationUsed[7]);
}

TEST_F(InventoryLoadTest, ShortLastLineLeavesItsMissingFieldsEmpty) {
  // The last line stops after the left axis and has no line end. It still loads as a pair, with
  // zero, false or empty text in the fields it lacks.
  inventory(pair(1) + "2,-3.00,-1.00,45");
  sb.Get_Readings();
  ASSERT_EQ(sb.InventoryCount, 2);
  EXPECT_DOUBLE_EQ(sb.InventorySphereLeft[2], -3.0);
  EXPECT_EQ(sb.InventoryAxisLeft[2], 45);
  EXPECT_EQ(sb.InventoryAddLeft[2], 0);
  EXPECT_FALSE(sb.InventoryBifocal[2]);
  EXPECT_EQ(sb.InventoryPD[2], "");
}

TEST_F(InventoryLoadTest, UnquotedCommaInACommentShiftsNothingBehindIt) {
  inventory(pair(1, "-1.25,-0.50,90,0,-1.00,-0.25,85,0,0,0,0,0,0,M,2,ok, fine,,") + pair(2));
  sb.Get_Readings();
  EXPECT_EQ(sb.InventoryComment[1], "ok");
  EXPECT_EQ(sb.InventoryText18[1], "fine");
  // The pair behind keeps its own line: its bag number is its own.
  ASSERT_EQ(sb.InventoryCount, 2);
  EXPECT_EQ(sb.InventoryNr[2], 2);
  EXPECT_DOUBLE_EQ(sb.InventorySphereLeft[2], -1.25);
  EXPECT_TRUE(sb.LocationUsed[2]);
}

// Damaged lines of an inventory file: each line is read on its own, so
// every other bag shows its own powers; the operator is told the lines.
TEST_F(InventoryLoadTest, DamagedLinesNeverShiftTheBagsAroundThem) {
  struct Case {
    const char* name;
    std::string middle;      // stands between bag 1 and bag 3
    int middleBag;           // bag number the middle line loads as, 0 for none
    double middleSphere;     // its left sphere
    std::string toldLines;   // the line numbers in the notice, "" for none
  };
  // A damaged pair line still loads with the fields it has, whereas a damaged count line is passed
  // over. Blank lines and a byte-order mark are no damage and bring no notice; a mark left in
  // place would become part of the first bag number.
  const Case cases[] = {
      {"short line", "2,-3.00,-0.75\r\n", 2, -3.0, "line(s) 2."},
      {"long line", "2,-3.00,-0.50,90,0,-1.00,-0.25,85,0,0,0,0,0,0,M,2,ok,,,extra,more\r\n", 2, -3.0,
       "line(s) 2."},
      {"blank line", "\r\n   \r\n", 0, 0, ""},
      {"count line a field short", "Reading,1.00\r\n", 0, 0, "line(s) 2."},
      {"count line out of range", "Lens,99999999999999999999,0.00,5\r\n", 0, 0, "line(s) 2."},
      {"byte-order mark", "", 0, 0, ""},
  };
  for (const Case& c : cases) {
    SpareStation s;
    const std::string head = std::string(c.name) == "byte-order mark" ? "\xEF\xBB\xBF" : "";
    // Binary mode writes the line ends and the mark byte for byte on every platform.
    std::ofstream(s.dataFile("Total_Inventory.txt"), std::ios::binary)
        << head << "1,-1.25,-0.50,90,0,-1.00,-0.25,85,0,0,0,0,0,0,M,2,one,,\r\n" << c.middle
        << "3,+2.50,-1.00,180,0,+2.25,0,0,0,0,0,0,0,0,L,1,three,,\r\n";
    s.sb.Get_Readings();
    const int last = s.sb.InventoryCount;
    ASSERT_EQ(last, c.middleBag ? 3 : 2) << c.name;
    EXPECT_EQ(s.sb.InventoryNr[1], 1) << c.name;
    EXPECT_DOUBLE_EQ(s.sb.InventorySphereLeft[1], -1.25) << c.name;
    EXPECT_EQ(s.sb.InventoryComment[1], "one") << c.name;
    // The checks below depend on the case names: one that begins with "count line" expects bag 3
    // at position 3, and "byte-order mark" adds the mark. Renaming a case changes what is tested.
    const bool countLine = std::string(c.name).rfind("count line", 0) == 0;
    const int third = countLine ? 3 : last;  // a count line keeps its position
    EXPECT_EQ(s.sb.InventoryNr[third], 3) << c.name;
    EXPECT_DOUBLE_EQ(s.sb.InventorySphereLeft[third], 2.5) << c.name;
    EXPECT_EQ(s.sb.InventoryAxisLeft[third], 180) << c.name;
    EXPECT_EQ(s.sb.InventoryComment[third], "three") << c.name;
    EXPECT_EQ(s.sb.InventoryGender[third], 1) << c.name;
    if (c.middleBag) {
      EXPECT_EQ(s.sb.InventoryNr[2], c.middleBag) << c.name;
      EXPECT_DOUBLE_EQ(s.sb.InventorySphereLeft[2], c.middleSphere) << c.name;
    }
    // The lists show each bag with its own lenses.
    s.sb.FillInventoryLists();
    // Finds a bag's row by its five-digit number at the start of the text. An unlisted bag gives
    // an empty string, so the comparison fails instead of reading a row that is not there.
    const auto listed = [&](const std::string& bag) {
      for (int i = 0; i < s.sb.Lst_LeftInventory.listCount(); ++i)
        if (s.sb.Lst_LeftInventory.list(i).rfind(bag, 0) == 0) return s.sb.Lst_LeftInventory.list(i);
      return std::string();
    };
    EXPECT_EQ(listed("00001").substr(0, 22), "00001 -1.25 -0.50 090 ") << c.name;
    if (!countLine) {
      EXPECT_EQ(listed("00003").substr(0, 22), "00003 +2.50 -1.00 180 ") << c.name;
    }
    if (c.toldLines.empty()) {
      EXPECT_TRUE(s.p.messageBoxes().empty()) << c.name;
    } else {
      ASSERT_EQ(s.p.messageBoxes().size(), 1u) << c.name;
      const std::string& told = s.p.messageBoxes()[0].text;
      EXPECT_NE(told.find("Total_Inventory.txt"), std::string::npos) << told;
      // The expected text ends with a full stop, so it also shows that no further line number
      // follows.
      EXPECT_NE(told.find(c.toldLines), std::string::npos) << told;
    }
  }
}

TEST_F(InventoryLoadTest, ZeroOrOversizedBagIsLoadedButMarksNoLocation) {
  // 40000 does not fit 16 bits and is read as 0, so the first two pairs both have bag number 0.
  // They take positions and are counted, but neither marks a location nor raises the highest
  // number, which comes from bag 9.
  inventory(pair(0) + pair(40000) + pair(9));
  sb.Get_Readings();
  EXPECT_EQ(sb.InventoryCount, 3);
  EXPECT_EQ(sb.InventoryNr[1], 0);
  EXPECT_EQ(sb.InventoryNr[2], 0);
  EXPECT_FALSE(sb.LocationUsed[0]);
  EXPECT_EQ(sb.HighestInventoryNr, 9);
}

TEST_F(InventoryLoadTest, CountRecordPositionsAreMarkedAndBagZeroIsAPair) {
  // The word abc is not a count kind, so its line is a pair whose number reads as 0. A bag number
  // of 0 therefore cannot be used to recognise a count record; CountRecordPosition tells the two
  // apart.
  inventory(pair(1) + "Reading,1.00,005\r\n" + "abc,-2.00,0,0,0,-2.00,0,0,0,0,0,0,0,0,M,0,no number,,\r\n" +
            "Lens,+7.00,-0.25,3\r\n");
  sb.Get_Readings();
  EXPECT_EQ(sb.InventoryCount, 2);
  // Positions count from 1, so entry 0 only fills the place. Records 2 and 4 are the Reading and
  // Lens lines.
  const bool count[] = {false, false, true, false, true};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(sb.CountRecordPosition[k], count[k]) << k;
  EXPECT_EQ(sb.InventoryNr[3], 0);
  EXPECT_DOUBLE_EQ(sb.InventorySphereLeft[3], -2.0);
  EXPECT_EQ(sb.InventoryComment[3], "no number");
}

TEST_F(InventoryLoadTest, CountRecordsFillTheCountWindows) {
  inventory(pair(1) +
            "LENS,2.5,-.5,4\r\n"
            "LensChild,+8.00,0,2\r\n"
            "Reading,1.50,9\r\n"
            "READING,1.5,8\r\n"
            "Reading,0.00,12\r\n"
            "Frames,66,5\r\n"
            "Frames,67,3\r\n"
            "FramesChild,57,1234\r\n" +
            pair(2));
  sb.Get_Readings();
  Frm_LensFrames& lf = st.Frm_LensFrames;
  // Sphere 2.5 gives row 25 - 4 * 2.5 = 15, and cylinder -.5 gives column 3.
  EXPECT_EQ(lf.MSF_LensInventory(0).textMatrix(15, 3), "004");
  EXPECT_EQ(lf.MSF_LensInventory(2).textMatrix(33, 1), "002");
  EXPECT_EQ(lf.MSF_LensInventory(2).row(), 33);  // the last lens cell written is current
  EXPECT_EQ(sb.LensGridRow, 33);
  EXPECT_EQ(sb.LensGridCol, 1);
  EXPECT_EQ(st.Frm_ReadingGlasses.Txt_NNN(6).text(), "009");  // "1.5" matched no cell
  EXPECT_EQ(st.Frm_ReadingGlasses.Txt_NNN(0).text(), "012");
  // The total adds the counts that found a cell, 9 + 12; the 8 given for "1.5" is not in it.
  EXPECT_EQ(st.Frm_ReadingGlasses.Txt_Total.text(), "021");
  EXPECT_EQ(lf.Txt_FrameAdult67.text(), "003");
  EXPECT_EQ(lf.Txt_FrameChild57.text(), "1234");
  EXPECT_EQ(lf.Txt_FrameAdultTotal.text(), "003");
  EXPECT_EQ(lf.Txt_LensTotal(0).text(), "004");
  // The 66 mm frame still took its count field; the pair behind the count
  // records sits at position 10, beyond the pairs loaded.
  EXPECT_EQ(sb.InventoryCount, 2);
  // The first pair takes position 1 and the eight count records take 2 to 9, whether or not they
  // matched a cell.
  EXPECT_EQ(sb.InventoryNr[10], 2);
  EXPECT_EQ(sb.InventoryNr[2], 0);
}

TEST_F(InventoryLoadTest, ReadingTotalCountsTheJournalsCounts) {
  inventory(pair(1) + "Reading,1.00,5\r\nReading,2.00,7\r\n");
  localJournal("Reading,1.00,2\r\nReading,3.00,1\r\n");
  sb.Get_Readings();
  EXPECT_EQ(st.Frm_ReadingGlasses.Txt_NNN(4).text(), "002");
  // A journal count replaces the one from the inventory instead of adding to it: 2 + 7 + 1 = 10.
  // The total must therefore be formed after the replay; before it, the sum would be 12.
  EXPECT_EQ(st.Frm_ReadingGlasses.Txt_Total.text(), "010");
}

TEST_F(InventoryLoadTest, StatusAdvancesAndTheLoopRunsPerPair) {
  inventory(pair(1) + pair(2) + "Reading,1.00,5\r\n" + pair(3));
  std::vector<std::string> seen;
  // With an interval of 1 ms and 1 ms passing per DoEvents, the timer fires at every turn the load
  // gives to events, so the list records each status shown.
  sb.Tmr_RefreshPersonList.setInterval(1);
  sb.Tmr_RefreshPersonList.onTimer = [&] { seen.push_back(sb.Txt_Status.text()); };
  sb.Tmr_RefreshPersonList.setEnabled(true);
  p.headless().setMsPerDoEvents(1);
  sb.Get_Readings();
  // One turn at the start, one per pair (not for the count record), one at the end.
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading...", " Loading...  1", " Loading...  2", " Loading...  4",
                                            "  Loaded:  3"}));
}

TEST_F(InventoryLoadTest, EventsDuringTheLoadStartNoSecondLoadOrReplay) {
  std::string text;
  for (int bag = 1; bag <= 300; ++bag) text += pair(bag);
  inventory(text);
  enableNetwork();
  networkJournal(addRemove(5, "True", 77));
  int ticks = 0;
  sb.Tmr_RefreshPersonList.setInterval(1000);
  // The handler runs inside Get_Readings, while the tables are half built. Both calls below must
  // return without effect, or the pairs would be read twice and the journal applied to positions
  // still to be filled.
  sb.Tmr_RefreshPersonList.onTimer = [&] {
    ++ticks;
    // What the refresh and a search do when the inventory is not loaded.
    EXPECT_FALSE(sb.InventoryLoaded);
    sb.Get_Readings();
    sb.LoadJournalFile("NETWORK");
    EXPECT_FALSE(sb.InventoryGivenOut[5]);  // no replay onto the half-built tables
  };
  sb.Tmr_RefreshPersonList.setEnabled(true);
  p.headless().setMsPerDoEvents(20);
  sb.Get_Readings();
  // About 300 turns of 20 ms make some 6 seconds, so a timer of 1000 ms ticks about six times.
  // Without this check the test could pass with no call made during the load.
  EXPECT_GT(ticks, 3);
  EXPECT_EQ(sb.InventoryCount, 300);
  // The journal refused during the load is still replayed by the load itself, once its pairs are
  // in place.
  EXPECT_TRUE(sb.InventoryGivenOut[5]);
  EXPECT_EQ(sb.InventoryPersonNr[5], 77);
  EXPECT_FALSE(sb.InventoryLoading);
  EXPECT_TRUE(sb.InventoryLoaded);
}

TEST_F(InventoryLoadTest, SearchAskedForDuringALoadStartedElsewhereRunsWhenTheLoadEnds) {
  std::string text;
  for (int bag = 1; bag <= 40; ++bag) text += pair(bag);
  inventory(text);
  // The fixture leaves the main window unloaded until its first use. It is loaded here so that its
  // start-up cannot later replace the values set below.
  sb.load();
  sb.Max_Sphere_OverageValue = sb.Max_Cylinder_OverageValue = "1.00";
  sb.Axis_DeviationValue = "15";
  sb.Max_CylinderValue = ".5";
  sb.LeftToleranceMultiplier = sb.RightToleranceMultiplier = 1.0;
  sb.MatchBothValue = true;
  sb.FlipLeftFirst = true;
  st.Frm_ProgramOptions.Chk_English.setValue(1);
  st.Frm_ProgramOptions.Txt_YearsOverMinus.setText("35");
  for (CheckBox* rule : {&st.Frm_ProgramOptions.Chk_OrvaneRule, &st.Frm_ProgramOptions.Chk_NoOverplus,
                         &st.Frm_ProgramOptions.Chk_NoOverCylinder, &st.Frm_ProgramOptions.Chk_NoOverMinus,
                         &st.Frm_ProgramOptions.Chk_UpTo50, &st.Frm_ProgramOptions.Chk_IncludeEither})
    rule->setValue(0);
  // The patient the pairs were made for: left -1.25 -0.50 x 90, right -1.00 -0.25 x 85.
  sb.LeftSphereRead = -1.25;
  sb.LeftCylinderRead = -0.5;
  sb.LeftAxisRead = 90;
  // The equivalent is the sphere plus half the cylinder: -1.25 - 0.25 = -1.5 for the left eye and
  // -1.0 - 0.125 = -1.125 for the right.
  sb.LeftSphereEqu = -1.5;
  sb.LeftReadingPower = -1.5;
  sb.RightSphereRead = -1.0;
  sb.RightCylinderRead = -0.25;
  sb.RightAxisRead = 85;
  sb.RightSphereEqu = -1.125;
  sb.RightReadingPower = -1.13;

  // The load is started by the lists; a search comes in through one of its yields.
  int asked = 0;
  sb.Tmr_RefreshPersonList.setInterval(100);
  sb.Tmr_RefreshPersonList.onTimer = [&] {
    // The search is asked for once, and only while a load is running. A later request would run at
    // once and prove nothing about the waiting one.
    if (!sb.InventoryLoading || asked > 0) return;
    ++asked;
    sb.Search_Click();
  };
  sb.Tmr_RefreshPersonList.setEnabled(true);
  p.headless().setMsPerDoEvents(20);
  sb.Get_Readings();
  sb.Tmr_RefreshPersonList.setEnabled(false);

  // Without a request during the load, the results below would say nothing about a search that had
  // to wait.
  ASSERT_EQ(asked, 1);
  // All 40 pairs carry the same powers, which are the patient's, so a search over the complete
  // inventory finds every one. A smaller number would mean that it ran on a partly loaded table.
  EXPECT_EQ(sb.Lst_LeftSelection.listCount(), 40);
  EXPECT_EQ(sb.Txt_Status.text(), "Found:0040");
  // The request must be cleared once it has been served, or the next load would start a search
  // nobody asked for.
  EXPECT_FALSE(sb.SearchAfterLoad);
}

}  // namespace
}  // namespace lv::test
