// The reading-glasses count window: giving one out, typing counts in,
// saving the changed cells and the periodic save.
#include "inventory/frm_reading_glasses.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "inventory/count_cells.h"
#include "inventory/inventory_fixture.h"
#include "runtime/event_loop.h"

namespace lv::test {
namespace {

// Drives the count window through its controls and checks the cell text, the cell's background
// colour and the lines in the local journal together. Giving one out or typing turns a cell to the
// Changed colour; a save writes a line for each cell so marked and turns it back to Saved. The
// colour therefore decides what reaches the journal, which is why so many checks are on it. The
// journal is compared as whole file content, CR LF and order included.
class ReadingGlassesTest : public InventoryTest {
 protected:
  ReadingGlassesTest() : rg(st.Frm_ReadingGlasses) {
    sb.load();
    // A known value, so that the periodic-save test can show that saving counts leaves this
    // countdown untouched.
    sb.AutoSaveCountdown = 600;
  }
  // Tells a missing file from an empty one: a save with nothing changed leaves an empty journal,
  // while no save at all leaves none.
  std::string journal() {
    const std::string path = dataFile("JournalFile.txt");
    return std::filesystem::exists(path) ? readFile(path) : std::string("<none>");
  }
  // Fills a cell without marking it changed, so a later save skips it until it is clicked or typed
  // into. The total does not follow setText by itself here, hence the explicit recompute.
  void setCell(int i, const std::string& text) {
    rg.Txt_NNN(i).setText(text);
    rg.ComputeTotalReading();
  }
  // Unlocks, clicks into the cell and types as a person does.
  void typeInto(int i, const std::string& typed) {
    // Unlocking has to come first: a click on a cell that is still locked takes one from its
    // count.
    rg.Cmd_Unlock.userClick();
    rg.Txt_NNN(i).userClick();
    rg.Txt_NNN(i).setSelStart(0);
    // Longer than any count, so the typed text replaces the whole cell: "15" over "000" gives
    // "15".
    rg.Txt_NNN(i).setSelLength(99);
    rg.Txt_NNN(i).userType(typed);
  }
  Frm_ReadingGlasses& rg;
};

TEST_F(ReadingGlassesTest, StartsGreyLockedAndEmptyOfCounts) {
  for (int i = 0; i <= 19; ++i) {
    EXPECT_EQ(rg.Txt_NNN(i).text(), "000");
    EXPECT_TRUE(rg.Txt_NNN(i).locked());
    EXPECT_EQ(rg.Txt_NNN(i).backColor(), count_color::Saved);
  }
  // The cell's index gives its power in quarter steps: 5 * 0.25 = 1.25 and 19 * 0.25 = 4.75.
  EXPECT_EQ(Frm_ReadingGlasses::powerText(0), "0.00");
  EXPECT_EQ(Frm_ReadingGlasses::powerText(5), "1.25");
  EXPECT_EQ(Frm_ReadingGlasses::powerText(19), "4.75");
}

TEST_F(ReadingGlassesTest, ClickOnALockedCellGivesOneOut) {
  setCell(5, "012");
  setCell(6, "003");
  EXPECT_EQ(rg.Txt_Total.text(), "015");
  rg.Txt_NNN(5).userClick();
  EXPECT_EQ(rg.Txt_NNN(5).text(), "011");
  EXPECT_EQ(rg.Txt_NNN(5).backColor(), count_color::Changed);
  EXPECT_EQ(rg.Txt_Total.text(), "014");
  EXPECT_EQ(rg.Txt_Total.backColor(), count_color::Changed);
  rg.Cmd_SaveCells.userClick();
  EXPECT_EQ(journal(), "Reading,1.25,011\r\n");
  EXPECT_EQ(rg.Txt_NNN(5).backColor(), count_color::Saved);
  EXPECT_EQ(rg.Txt_Total.backColor(), count_color::Saved);
}

TEST_F(ReadingGlassesTest, ClickOnZeroChangesNothingNotEvenTheColour) {
  rg.Txt_NNN(3).userClick();
  EXPECT_EQ(rg.Txt_NNN(3).text(), "000");
  EXPECT_EQ(rg.Txt_NNN(3).backColor(), count_color::Saved);
  EXPECT_EQ(rg.Txt_Total.backColor(), count_color::Saved);
  rg.Cmd_SaveCells.userClick();
  EXPECT_EQ(journal(), "");  // opened and closed, nothing appended
}

TEST_F(ReadingGlassesTest, TypedCountIsSavedAsTypedAndReplayedWithThreeDigits) {
  typeInto(5, "15");
  EXPECT_EQ(rg.Txt_NNN(5).text(), "15");
  EXPECT_EQ(rg.Txt_NNN(5).backColor(), count_color::Changed);
  // The total is padded to three digits even while the cell still shows the two that were typed.
  EXPECT_EQ(rg.Txt_Total.text(), "015");
  rg.Cmd_SaveCells.userClick();
  EXPECT_EQ(journal(), "Reading,1.25,15\r\n");
  EXPECT_EQ(rg.Txt_NNN(5).backColor(), count_color::Saved);
  EXPECT_TRUE(rg.Txt_NNN(5).locked());

  // Wiped first, so that the 015 below can only come from replaying the journal.
  setCell(5, "000");
  sb.LoadJournalFile("LOCAL");
  EXPECT_EQ(rg.Txt_NNN(5).text(), "015");
}

TEST_F(ReadingGlassesTest, TypingAloneMarksTheCellChanged) {
  // Reached by the keyboard, without a click into the cell.
  rg.Cmd_Unlock.userClick();
  EXPECT_EQ(rg.Txt_NNN(2).backColor(), count_color::Open);
  rg.Txt_NNN(2).setSelStart(0);
  rg.Txt_NNN(2).setSelLength(3);
  rg.Txt_NNN(2).userType("7");
  EXPECT_EQ(rg.Txt_NNN(2).backColor(), count_color::Changed);
  rg.Cmd_SaveCells.userClick();
  EXPECT_EQ(journal(), "Reading,0.50,7\r\n");
}

TEST_F(ReadingGlassesTest, OnlyWholeCountsOfAtLeastZeroAreTaken) {
  typeInto(4, "-1.5x2");  // only the digits get in
  EXPECT_EQ(rg.Txt_NNN(4).text(), "152");
  rg.Txt_NNN(4).userSetText("abc");  // a paste
  EXPECT_EQ(rg.Txt_NNN(4).text(), "152");
  // A refused paste leaves the former text whole, so 152 is still there after each of them.
  rg.Txt_NNN(4).userSetText("-3");
  EXPECT_EQ(rg.Txt_NNN(4).text(), "152");
  // Unlike "15", which is saved as typed, an empty cell is written out as 000 and shows 000
  // afterwards.
  rg.Txt_NNN(4).userSetText("");  // emptied: a count of none
  rg.Cmd_SaveCells.userClick();
  EXPECT_EQ(journal(), "Reading,1.00,000\r\n");
  EXPECT_EQ(rg.Txt_NNN(4).text(), "000");
}

TEST_F(ReadingGlassesTest, LockCellsDropsTheMarks) {
  setCell(8, "004");
  rg.Txt_NNN(8).userClick();
  // Cell 8 was marked by giving one out, cell 9 by typing; the empty journal at the end shows that
  // both marks are gone.
  typeInto(9, "6");
  rg.Cmd_LockCells.userClick();
  EXPECT_EQ(rg.Txt_NNN(8).backColor(), count_color::Saved);
  EXPECT_TRUE(rg.Txt_NNN(9).locked());
  rg.Cmd_SaveCells.userClick();
  EXPECT_EQ(journal(), "");
}

TEST_F(ReadingGlassesTest, UnlockKeepsYellowCellsYellow) {
  setCell(1, "002");
  rg.Txt_NNN(1).userClick();
  // Unlocking recolours only unmarked cells. If it turned cell 1 to Open as well, the next save
  // would pass over its change.
  rg.Cmd_Unlock.userClick();
  EXPECT_EQ(rg.Txt_NNN(1).backColor(), count_color::Changed);
  EXPECT_EQ(rg.Txt_NNN(0).backColor(), count_color::Open);
  EXPECT_FALSE(rg.Txt_NNN(0).locked());
}

TEST_F(ReadingGlassesTest, SaveThatCannotOpenTheJournalKeepsTheChanges) {
  setCell(0, "002");
  rg.Txt_NNN(0).userClick();
  // Without its folder the journal cannot be opened. The save fails silently and the cell keeps
  // its mark, which lets the second save write the same change.
  std::filesystem::remove_all(sb.InventoryLocation);
  rg.Cmd_SaveCells.userClick();
  EXPECT_TRUE(p.messageBoxes().empty());
  EXPECT_EQ(rg.Txt_NNN(0).backColor(), count_color::Changed);
  std::filesystem::create_directories(sb.InventoryLocation);
  rg.Cmd_SaveCells.userClick();
  EXPECT_EQ(journal(), "Reading,0.00,001\r\n");
}

TEST_F(ReadingGlassesTest, PeriodicSaveAfterTwoMinutesWhetherOrNotShown) {
  setCell(7, "003");
  rg.Txt_NNN(7).userClick();
  // One second short of the 120000 ms period, to show that the save does not come early; the next
  // 1000 ms complete it.
  p.advance(119000);
  EXPECT_EQ(journal(), "<none>");
  p.advance(1000);
  EXPECT_EQ(journal(), "Reading,1.75,002\r\n");
  EXPECT_EQ(sb.AutoSaveCountdown, 600);

  // Again while the window is shown: a cell being typed is saved and locked.
  p.headless().onModal("Frm_ReadingGlasses", [&](Form& f) {
    // Runs while the click on Cmd_ReadingGlasses below has the window open, so the second period
    // passes with a cell unlocked and half typed.
    typeInto(10, "9");
    p.advance(120000);
    EXPECT_TRUE(rg.Txt_NNN(10).locked());
    EXPECT_TRUE(rg.Showing);
    rg.Cmd_HideReading.userClick();
    EXPECT_FALSE(f.visible());
  });
  sb.Cmd_ReadingGlasses.userClick();
  EXPECT_FALSE(rg.Showing);
  EXPECT_EQ(journal(), "Reading,1.75,002\r\nReading,2.50,9\r\n");
}

TEST_F(ReadingGlassesTest, CloseBoxHidesAndKeepsTheCounts) {
  setCell(3, "005");
  p.headless().onModal("Frm_ReadingGlasses", [&](Form& f) { f.userClose(); });
  sb.Cmd_ReadingGlasses.userClick();
  EXPECT_FALSE(rg.visible());
  EXPECT_EQ(rg.Txt_NNN(3).text(), "005");
}

// A pair given out just before the program is left is written on the way
// out, not lost with the two minutes still to run to the periodic save.
class ReadingGlassesExitTest : public ReadingGlassesTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReadingGlassesExitTest, EveryWayOutSavesACountGivenOut) {
  // Indexed by the test parameter, in the order the suite's name gives: button, menu, close box.
  const std::function<void(Frm_Sightbin&)> ways[] = {[](Frm_Sightbin& m) { m.Cmd_CloseProgram.userClick(); },
                                                     [](Frm_Sightbin& m) { m.ExitProgram.userClick(); },
                                                     [](Frm_Sightbin& m) { m.userClose(); }};
  // Stands in for a finished load, which the exit save depends on.
  sb.InventoryLoaded = true;
  setCell(4, "006");
  setCell(9, "002");
  rg.Txt_NNN(4).userClick();
  rg.Txt_NNN(9).userClick();
  // Far short of the two minutes, so the lines found later come from leaving and not from the
  // periodic save.
  p.advance(5000);
  EXPECT_EQ(journal(), "<none>");
  // The program's end arrives as an exception, so the test can go on and read what was written.
  EXPECT_THROW(ways[GetParam()](sb), ProgramEnded);
  EXPECT_EQ(journal(), "Reading,1.00,005\r\nReading,2.25,001\r\n");
}

INSTANTIATE_TEST_SUITE_P(ButtonMenuAndCloseBox, ReadingGlassesExitTest, ::testing::Values(0, 1, 2));

// Leaving before the inventory and its counts were loaded writes nothing.
TEST_F(ReadingGlassesTest, LeavingBeforeTheLoadWritesNoCounts) {
  EXPECT_THROW(sb.Cmd_CloseProgram.userClick(), ProgramEnded);
  EXPECT_EQ(journal(), "<none>");
}

}  // namespace
}  // namespace lv::test
