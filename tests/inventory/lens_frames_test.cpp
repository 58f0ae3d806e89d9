// The lens and frame count window: the three grids with their editor, the
// frame boxes, the saves and the periodic save.
#include "inventory/frm_lens_frames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "inventory/count_cells.h"
#include "inventory/inventory_fixture.h"

namespace lv::test {
namespace {

// Drives the lens and frame window through simulated clicks, typing, scrolling and clock time,
// then checks counts, colours and the text of the local journal. The fixture starts in locked
// mode, where a click gives one out; unlocking makes a click open an editor over the cell instead.
// Cell colour is the state that links the steps: an edit turns a cell Changed, a save writes
// records for the Changed ones and turns them Saved. Counts put in by setCell bypass the click
// path, so they are totalled but leave the colour as it was.
class LensFramesTest : public InventoryTest {
 protected:
  LensFramesTest() : lf(st.Frm_LensFrames) {
    sb.load();
    sb.AutoSaveCountdown = 600;
    lf.MSF_GridLocked = true;
  }
  std::string journal() {
    const std::string path = dataFile("JournalFile.txt");
    return std::filesystem::exists(path) ? readFile(path) : std::string("<none>");
  }
  Grid& grid(int g) { return lf.MSF_LensInventory(g); }
  void setCell(int g, int r, int c, const std::string& text) {
    grid(g).setTextMatrix(r, c, text);
    lf.ComputeTotalLensFrames(g);
  }
  Color color(int g, int r, int c) { return grid(g).cellBackColorAt(r, c); }
  // Unlocks grid g, enters a cell and types into its editor.
  void typeInto(int g, int r, int c, const std::string& typed) {
    lf.Cmd_LensUnlock(g).userClick();
    grid(g).userClick(r, c);
    lf.Txt_LensOverlay(g).userType(typed);
  }
  Frm_LensFrames& lf;
};

// Labels step by 0.25 from row 1 and column 1. In grid 0 the sphere is 6.00 - 0.25 * (row - 1), so
// row 25 is 0.00; the cylinder is -0.25 * (column - 1), so column 13 is -3.00.
TEST_F(LensFramesTest, GridsAreLabelledBySphereAndCylinder) {
  EXPECT_EQ(grid(0).rows(), 50);
  EXPECT_EQ(grid(2).rows(), 81);
  EXPECT_EQ(grid(1).cols(), 14);
  EXPECT_EQ(grid(0).textMatrix(0, 0), "Power");
  EXPECT_EQ(grid(0).textMatrix(0, 1), "0.00");
  EXPECT_EQ(grid(0).textMatrix(0, 2), "-0.25");
  EXPECT_EQ(grid(0).textMatrix(0, 13), "-3.00");
  EXPECT_EQ(grid(0).textMatrix(1, 0), " 6.00");
  EXPECT_EQ(grid(0).textMatrix(25, 0), "0.00");
  EXPECT_EQ(grid(1).textMatrix(49, 0), "-6.00");
  EXPECT_EQ(grid(2).textMatrix(1, 0), " 16.00");
  // Grid 2 leaves out the powers the other grids cover: row 40 is 16.00 - 39 * 0.25 = 6.25 and the
  // next row jumps to -6.25, from where row 56 is -6.25 - 15 * 0.25 = -10.00.
  EXPECT_EQ(grid(2).textMatrix(40, 0), "6.25");
  EXPECT_EQ(grid(2).textMatrix(41, 0), "-6.25");
  EXPECT_EQ(grid(2).textMatrix(56, 0), "-10.00");
  EXPECT_EQ(grid(2).textMatrix(80, 0), "-16.00");
  EXPECT_EQ(grid(2).textMatrix(80, 13), "000");
  EXPECT_EQ(color(0, 15, 4), count_color::Saved);
  EXPECT_EQ(lf.caption(), "Lens and Frame Inventory");
  EXPECT_FALSE(lf.controlBox());
}

TEST_F(LensFramesTest, ClickInLockedModeGivesOneOutAndSaveRecordsIt) {
  setCell(0, 15, 4, "005");  // sphere +2.50, cylinder -0.75
  EXPECT_EQ(lf.Txt_LensTotal(0).text(), "005");
  grid(0).userClick(15, 4);
  EXPECT_EQ(grid(0).textMatrix(15, 4), "004");
  EXPECT_EQ(color(0, 15, 4), count_color::Changed);
  EXPECT_EQ(lf.Txt_LensTotal(0).text(), "004");
  EXPECT_EQ(lf.Txt_LensTotal(0).backColor(), count_color::Changed);
  lf.Cmd_SaveLensChanges(0).userClick();
  // The record holds the count that remains (5 - 1 = 004), not the number given out, so a replay
  // sets the cell rather than subtracting from it.
  EXPECT_EQ(journal(), "Lens,2.50,-0.75,004\r\n");
  EXPECT_EQ(color(0, 15, 4), count_color::Saved);
  EXPECT_EQ(lf.Txt_LensTotal(0).backColor(), count_color::Saved);
}

TEST_F(LensFramesTest, ClickOnZeroOrOnALabelChangesNothing) {
  grid(0).userClick(3, 3);
  EXPECT_EQ(grid(0).textMatrix(3, 3), "000");
  EXPECT_EQ(color(0, 3, 3), count_color::Saved);
  setCell(0, 3, 3, "004");
  grid(0).userClick(0, 5);  // the column label: the current cell is not given out
  grid(0).userClick(7, 0);
  EXPECT_EQ(grid(0).textMatrix(3, 3), "004");
  lf.Cmd_SaveLensChanges(0).userClick();
  EXPECT_EQ(journal(), "");
}

// Grid 0 writes the keyword Lens, grids 1 and 2 write LensChild. The first row's label has a
// leading blank (" 6.00"), which must not reach the record.
TEST_F(LensFramesTest, RecordsCarryTheCellsSphereCylinderAndKeyword) {
  struct Case {
    int grid, row, col;
    std::string record;
  } cases[] = {
      {0, 25, 6, "Lens,0.00,-1.25,002\r\n"},
      {1, 1, 1, "LensChild,6.00,0.00,002\r\n"},
      {1, 30, 13, "LensChild,-1.25,-3.00,002\r\n"},
      {2, 56, 3, "LensChild,-10.00,-0.50,002\r\n"},
      {2, 33, 1, "LensChild,8.00,0.00,002\r\n"},
  };
  for (const Case& k : cases) {
    // Saves append, so the file is removed to leave one record per case. Setting the cell back to
    // 000 at the end does the same for the total, which must read 002 in the next case on that
    // grid.
    std::filesystem::remove(dataFile("JournalFile.txt"));
    setCell(k.grid, k.row, k.col, "003");
    grid(k.grid).userClick(k.row, k.col);
    EXPECT_EQ(lf.Txt_LensTotal(k.grid).text(), "002") << k.record;
    lf.Cmd_SaveLensChanges(k.grid).userClick();
    EXPECT_EQ(journal(), k.record);
    setCell(k.grid, k.row, k.col, "000");
  }
}

// Both records use LensChild, so the sphere decides the grid: -10.00 lies outside grid 1's range
// of 6.00 to -6.00 and goes to grid 2, while 6.00 goes to grid 1.
TEST_F(LensFramesTest, SavedCountsAreReplayedIntoTheirCells) {
  setCell(2, 56, 3, "003");
  grid(2).userClick(56, 3);
  setCell(1, 1, 1, "008");
  grid(1).userClick(1, 1);
  lf.Cmd_SaveLensChanges(2).userClick();
  lf.Cmd_SaveLensChanges(1).userClick();
  // Zeroing both cells first means the expected counts can come from nowhere but the journal.
  setCell(2, 56, 3, "000");
  setCell(1, 1, 1, "000");
  sb.LoadJournalFile("LOCAL");
  EXPECT_EQ(grid(2).textMatrix(56, 3), "002");
  EXPECT_EQ(grid(1).textMatrix(1, 1), "007");
}

TEST_F(LensFramesTest, TypedEditIsCommittedWithThreeDigitsBySave) {
  typeInto(0, 10, 2, "12");
  EXPECT_FALSE(lf.MSF_GridLocked);
  EXPECT_TRUE(lf.Txt_LensOverlay(0).visible());
  EXPECT_EQ(color(0, 10, 2), count_color::Changed);
  EXPECT_EQ(color(0, 11, 2), count_color::Open);
  EXPECT_EQ(grid(0).textMatrix(0, 0), "Power");  // the corner label was left as it was
  // Saving with the editor open first commits its text, padded from 12 to 012, then writes the
  // record, hides the editor and returns to locked mode.
  lf.Cmd_SaveLensChanges(0).userClick();
  EXPECT_EQ(grid(0).textMatrix(10, 2), "012");
  EXPECT_EQ(journal(), "Lens,3.75,-0.25,012\r\n");
  EXPECT_TRUE(lf.MSF_GridLocked);
  EXPECT_FALSE(lf.Txt_LensOverlay(0).visible());
  EXPECT_EQ(color(0, 11, 2), count_color::Saved);
}

TEST_F(LensFramesTest, EditorSitsOverItsCellAndMovingOnCommits) {
  typeInto(1, 4, 3, "7");
  const Grid& g = grid(1);
  const TextBox& editor = lf.Txt_LensOverlay(1);
  EXPECT_EQ(editor.left(), g.left() + g.cellLeft());
  EXPECT_EQ(editor.top(), g.top() + g.cellTop());
  EXPECT_EQ(editor.width(), g.cellWidth());
  grid(1).userClick(5, 3);
  EXPECT_EQ(grid(1).textMatrix(4, 3), "007");
  EXPECT_EQ(editor.text(), "000");  // the editor moved on with the next cell's count
  grid(1).userScroll(20);
  EXPECT_FALSE(editor.visible());
}

TEST_F(LensFramesTest, EditHiddenByAScrollIsStillCommitted) {
  typeInto(0, 10, 2, "12");
  grid(0).userScroll(5);
  EXPECT_FALSE(lf.Txt_LensOverlay(0).visible());
  grid(0).userClick(11, 2);  // moving on keeps what was typed
  EXPECT_EQ(grid(0).textMatrix(10, 2), "012");
  typeInto(0, 20, 3, "4");
  grid(0).userScroll(9);
  lf.Cmd_SaveLensChanges(0).userClick();  // and so does the save
  // Row 11 gets a record with 000 though nothing was typed there: entering a cell in edit mode and
  // then leaving it is enough to have it saved.
  EXPECT_EQ(journal(), "Lens,3.75,-0.25,012\r\nLens,3.50,-0.25,000\r\nLens,1.25,-0.50,004\r\n");
}

// Locking drops the typed 9 but leaves the cell marked Changed, so the later save still writes a
// record for it, with the old count 006.
TEST_F(LensFramesTest, LockWithTheEditorOpenKeepsTheOldCount) {
  setCell(0, 5, 5, "006");
  typeInto(0, 5, 5, "9");
  lf.Cmd_LensLock(0).userClick();
  EXPECT_EQ(grid(0).textMatrix(5, 5), "006");
  EXPECT_EQ(color(0, 5, 5), count_color::Changed);
  EXPECT_EQ(color(0, 6, 5), count_color::Saved);
  // Clicking elsewhere later does not bring the dropped edit back.
  lf.Cmd_LensUnlock(0).userClick();
  grid(0).userClick(9, 9);
  EXPECT_EQ(grid(0).textMatrix(5, 5), "006");
  lf.Cmd_SaveLensChanges(0).userClick();
  EXPECT_EQ(journal(), "Lens,5.00,-1.00,006\r\nLens,4.00,-2.00,000\r\n");
}

// Keystrokes are filtered one by one, so "-4.5" loses its minus and point and becomes 45. Text set
// as a whole is refused as a whole, so "1e3" leaves 45 standing. An empty editor is accepted and
// saved as 000.
TEST_F(LensFramesTest, EditorTakesOnlyWholeCounts) {
  typeInto(0, 2, 2, "-4.5");
  EXPECT_EQ(lf.Txt_LensOverlay(0).text(), "45");
  lf.Txt_LensOverlay(0).userSetText("1e3");
  EXPECT_EQ(lf.Txt_LensOverlay(0).text(), "45");
  lf.Txt_LensOverlay(0).userSetText("");
  lf.Cmd_SaveLensChanges(0).userClick();
  EXPECT_EQ(journal(), "Lens,5.75,-0.25,000\r\n");
}

TEST_F(LensFramesTest, SavingOneGridLeavesTheHiddenEditorOfAnotherAlone) {
  // The editor of grid 0 last held "9"; grid 1 is being edited.
  setCell(0, 3, 3, "004");
  typeInto(0, 3, 3, "9");
  lf.Cmd_LensLock(0).userClick();
  typeInto(1, 8, 8, "5");
  // Cell 3,3 is still Changed, so it is written, but with the grid's 004 and not the 9 left in the
  // hidden editor. Grid 1's open edit stays out of this save.
  lf.Cmd_SaveLensChanges(0).userClick();
  EXPECT_EQ(grid(0).textMatrix(3, 3), "004");
  EXPECT_EQ(journal(), "Lens,5.50,-0.50,004\r\n");
}

// The lock mode is one flag shared by the three grids, whichever button sets it; the white
// colouring belongs to the grid whose button was pressed.
TEST_F(LensFramesTest, UnlockAndLockSetTheModeOfAllGrids) {
  setCell(0, 1, 1, "003");  // grid 0's current cell, never edited
  lf.Cmd_LensUnlock(2).userClick();
  EXPECT_FALSE(lf.MSF_GridLocked);
  grid(0).userClick(2, 2);  // edit mode everywhere: the editor opens
  EXPECT_TRUE(lf.Txt_LensOverlay(0).visible());
  EXPECT_EQ(grid(0).textMatrix(1, 1), "003");  // leaving it wrote no editor text into it
  EXPECT_EQ(color(0, 1, 1), count_color::Saved);
  EXPECT_EQ(color(0, 3, 3), count_color::Saved);  // only grid 2 turned white
  EXPECT_EQ(color(2, 3, 3), count_color::Open);
  lf.Cmd_LensLock(1).userClick();
  EXPECT_TRUE(lf.MSF_GridLocked);
}

TEST_F(LensFramesTest, FrameBoxesCountLikeCells) {
  lf.Txt_FrameAdult67.setText("003");
  // The total for index 0 covers the adult frame boxes as well as grid 0, and saving grid 0 writes
  // both kinds of record.
  lf.ComputeTotalLensFrames(0);
  EXPECT_EQ(lf.Txt_FrameAdultTotal.text(), "003");
  lf.Txt_FrameAdult67.userClick();
  EXPECT_EQ(lf.Txt_FrameAdult67.text(), "002");
  EXPECT_EQ(lf.Txt_FrameAdult67.backColor(), count_color::Changed);
  EXPECT_EQ(lf.Txt_FrameAdultTotal.text(), "002");
  EXPECT_EQ(lf.Txt_FrameAdultTotal.backColor(), count_color::Changed);
  lf.Txt_FrameAdult70.userClick();  // 000: nothing at all
  EXPECT_EQ(lf.Txt_FrameAdult70.backColor(), count_color::Saved);
  lf.Cmd_SaveLensChanges(0).userClick();
  EXPECT_EQ(journal(), "Frames,67,002\r\n");
  EXPECT_EQ(lf.Txt_FrameAdult67.backColor(), count_color::Saved);

  // Grid 2's buttons act on the child boxes.
  lf.Cmd_LensUnlock(2).userClick();
  EXPECT_FALSE(lf.Txt_FrameChild61.locked());
  EXPECT_TRUE(lf.Txt_FrameAdult65.locked());
  // Selecting the three digits lets the typed 14 replace 000 instead of being added to it.
  lf.Txt_FrameChild61.setSelStart(0);
  lf.Txt_FrameChild61.setSelLength(3);
  lf.Txt_FrameChild61.userType("14");  // typing alone marks it changed
  EXPECT_EQ(lf.Txt_FrameChildTotal.text(), "014");
  lf.Cmd_SaveLensChanges(2).userClick();
  EXPECT_EQ(journal(), "Frames,67,002\r\nFramesChild,61,014\r\n");
  EXPECT_TRUE(lf.Txt_FrameChild61.locked());
}

TEST_F(LensFramesTest, LockCellsTurnsFrameBoxesWhiteAndDropsTheirChanges) {
  lf.Txt_FrameChild57.setText("002");
  lf.Txt_FrameChild57.userClick();
  lf.Cmd_LensLock(1).userClick();
  EXPECT_EQ(lf.Txt_FrameChild57.backColor(), count_color::Open);
  EXPECT_TRUE(lf.Txt_FrameChild57.locked());
  EXPECT_EQ(lf.Txt_FrameChildTotal.backColor(), count_color::Saved);
  // A save picks frame boxes by the Changed colour. The lock has overwritten that colour with
  // Open, so the count taken down by the click gets no record.
  lf.Cmd_SaveLensChanges(1).userClick();
  EXPECT_EQ(journal(), "");
}

TEST_F(LensFramesTest, SaveThatCannotOpenTheJournalKeepsTheChangesMarked) {
  setCell(0, 15, 4, "005");
  grid(0).userClick(15, 4);
  lf.Txt_FrameAdult70.setText("002");
  lf.Txt_FrameAdult70.userClick();
  // Without its folder the journal cannot be created. The failed save shows no message and keeps
  // the Changed colours, which is what lets the second save write both records once the folder is
  // back.
  std::filesystem::remove_all(sb.InventoryLocation);
  lf.Cmd_SaveLensChanges(0).userClick();
  EXPECT_TRUE(p.messageBoxes().empty());
  EXPECT_EQ(color(0, 15, 4), count_color::Changed);
  EXPECT_EQ(lf.Txt_LensTotal(0).backColor(), count_color::Changed);  // not shown as saved
  EXPECT_EQ(lf.Txt_FrameAdult70.backColor(), count_color::Changed);
  EXPECT_EQ(lf.Txt_FrameAdultTotal.backColor(), count_color::Changed);
  EXPECT_TRUE(lf.MSF_GridLocked);
  std::filesystem::create_directories(sb.InventoryLocation);
  lf.Cmd_SaveLensChanges(0).userClick();
  EXPECT_EQ(journal(), "Lens,2.50,-0.75,004\r\nFrames,70,001\r\n");
  EXPECT_EQ(lf.Txt_LensTotal(0).backColor(), count_color::Saved);
}

TEST_F(LensFramesTest, RecordMatchingNoCellIsIgnored) {
  // The three strays miss for different reasons: 2.60 is no multiple of 0.25, -3.25 lies past the
  // last column at -3.00, and 17.00 lies above grid 2's top of 16.00. The totals cover whole
  // grids, so a count put in a wrong cell would show there.
  localJournal("Lens,2.50,-0.25,007\r\nLens,2.60,-0.25,009\r\nLens,2.50,-3.25,009\r\nLensChild,17.00,0,9\r\n");
  sb.LoadJournalFile("LOCAL");
  EXPECT_EQ(grid(0).textMatrix(15, 2), "007");
  lf.ComputeTotalLensFrames(0);
  lf.ComputeTotalLensFrames(2);
  EXPECT_EQ(lf.Txt_LensTotal(0).text(), "007");
  EXPECT_EQ(lf.Txt_LensTotal(2).text(), "000");
}

TEST_F(LensFramesTest, LoadTotalsTheHighPowerGrid) {
  // The -10.00 record lands in grid 2 although its keyword is Lens, and a cylinder written as 0
  // matches the 0.00 column. The totals must come from the load itself, as nothing here asks for
  // them.
  inventory(pair(1) + "Lens,-10.00,-0.50,4\r\nLensChild,1.00,0,2\r\n");
  sb.Get_Readings();
  EXPECT_EQ(grid(2).textMatrix(56, 3), "004");
  EXPECT_EQ(lf.Txt_LensTotal(2).text(), "004");
  EXPECT_EQ(lf.Txt_LensTotal(1).text(), "002");
}

TEST_F(LensFramesTest, PeriodicSaveEveryTwoMinutesIncludingTheHighPowers) {
  setCell(2, 56, 3, "003");
  grid(2).userClick(56, 3);
  lf.Txt_FrameAdult65.setText("001");
  lf.Txt_FrameAdult65.userClick();
  // The countdown loses 5 per one-second tick: 600 - 119 * 5 = 5 after this loop. The 120th tick
  // brings it to 0, which saves and sets it back to 600.
  for (int tick = 1; tick < 120; ++tick) p.advance(1000);
  EXPECT_EQ(sb.AutoSaveCountdown, 5);
  EXPECT_EQ(journal(), "<none>");
  p.advance(1000);
  EXPECT_EQ(journal(), "Frames,65,000\r\nLensChild,-10.00,-0.50,002\r\n");
  EXPECT_EQ(sb.AutoSaveCountdown, 600);
  EXPECT_EQ(color(2, 56, 3), count_color::Saved);
}

TEST_F(LensFramesTest, PeriodicSaveWhileTheWindowIsShownCommitsTheOpenEdit) {
  // The handler runs while the modal window is open, so the click on the display button further
  // down returns after the handler has hidden the window.
  p.headless().onModal("Frm_LensFrames", [&](Form& f) {
    EXPECT_TRUE(lf.Showing);
    typeInto(1, 20, 2, "3");
    // 120000 ms is one full countdown from 600, so the periodic save falls due once, with the
    // editor still open. It must commit the 3 and lock the grids as the save button does.
    p.advance(120000);
    EXPECT_TRUE(lf.MSF_GridLocked);
    EXPECT_FALSE(lf.Txt_LensOverlay(1).visible());
    lf.Cmd_LensFrameHide.userClick();
    EXPECT_FALSE(f.visible());
  });
  sb.Cmd_DisplayLensFrames.userClick();
  EXPECT_FALSE(lf.Showing);
  EXPECT_EQ(journal(), "LensChild,1.25,-0.25,003\r\n");
}

}  // namespace
}  // namespace lv::test
