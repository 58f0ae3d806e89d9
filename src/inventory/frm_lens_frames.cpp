// The lens and frame count window.
#include "inventory/frm_lens_frames.h"

#include "runtime/design.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {
// Holds the lens counts in three grids and the frame counts in six boxes, and writes changed
// counts to the local journal. Background colour carries the state: a click or an edit turns a
// cell or box yellow, and the saves write what is yellow, then turn it grey. MSF_GridLocked,
// shared by the three grids, decides whether a click gives one out or opens the editor laid over
// the cell; editOpen_ tells whether that editor still holds a count for the current cell. The main
// window's timer runs the same saves as the buttons, so both follow one path through CountJournal.
constexpr int kLabelColWidth = 660;
constexpr int kDataColWidth = 570;

// Three grids of lens counts, each in its frame (the +16 to -16 grid below the
// adult one), and beside the last one the adult and child frame counts. Escape
// hides the window, the counts kept.
constexpr const char* kDesign = R"design(
form Caption="Lens and Frame Inventory" Move=0,0,17670,10320 BorderStyle=3 ControlBox=false
Frm_LensGrid(0) Move=120,120,8595,4740 Caption="Adult (46mm)" FontBold=true
Frm_LensGrid(1) Move=8835,120,8595,4740 Caption="Child (42mm)" FontBold=true
Frm_LensGrid(2) Move=120,4980,8595,4740 Caption="Adult (46mm)" FontBold=true
Lbl_LensPower(0) in=Frm_LensGrid(0) Move=120,270,4000,240 Caption="+6 to -6 Power"
Lbl_LensPower(1) in=Frm_LensGrid(1) Move=120,270,4000,240 Caption="+6 to -6 Power"
Lbl_LensPower(2) in=Frm_LensGrid(2) Move=120,270,4000,240 Caption="+16 to -16 Power"
MSF_LensInventory(0) in=Frm_LensGrid(0) Move=120,540,8355,3630
MSF_LensInventory(1) in=Frm_LensGrid(1) Move=120,540,8355,3630
MSF_LensInventory(2) in=Frm_LensGrid(2) Move=120,540,8355,3630
Txt_LensOverlay(0) in=Frm_LensGrid(0) Visible=false BackColor=LightYellow Alignment=2
Txt_LensOverlay(1) in=Frm_LensGrid(1) Visible=false BackColor=LightYellow Alignment=2
Txt_LensOverlay(2) in=Frm_LensGrid(2) Visible=false BackColor=LightYellow Alignment=2
Lbl_LensTotal(0) in=Frm_LensGrid(0) Move=120,4290,600,255 Caption="Total"
Lbl_LensTotal(1) in=Frm_LensGrid(1) Move=120,4290,600,255 Caption="Total"
Lbl_LensTotal(2) in=Frm_LensGrid(2) Move=120,4290,600,255 Caption="Total"
Txt_LensTotal(0) in=Frm_LensGrid(0) Move=780,4245,780,315 Text="000" TabStop=false BackColor=LightGrey FontBold=true
                 Locked=true Alignment=2
Txt_LensTotal(1) in=Frm_LensGrid(1) Move=780,4245,780,315 Text="000" TabStop=false BackColor=LightGrey FontBold=true
                 Locked=true Alignment=2
Txt_LensTotal(2) in=Frm_LensGrid(2) Move=780,4245,780,315 Text="000" TabStop=false BackColor=LightGrey FontBold=true
                 Locked=true Alignment=2
Cmd_LensLock(0) in=Frm_LensGrid(0) Move=3915,4215,1380,375 Caption="Lock Cells"
Cmd_LensLock(1) in=Frm_LensGrid(1) Move=3915,4215,1380,375 Caption="Lock Cells"
Cmd_LensLock(2) in=Frm_LensGrid(2) Move=3915,4215,1380,375 Caption="Lock Cells"
Cmd_LensUnlock(0) in=Frm_LensGrid(0) Move=5415,4215,1380,375 Caption="Unlock Cells"
Cmd_LensUnlock(1) in=Frm_LensGrid(1) Move=5415,4215,1380,375 Caption="Unlock Cells"
Cmd_LensUnlock(2) in=Frm_LensGrid(2) Move=5415,4215,1380,375 Caption="Unlock Cells"
Cmd_SaveLensChanges(0) in=Frm_LensGrid(0) Move=6915,4215,1380,375 Caption="Save Cells"
Cmd_SaveLensChanges(1) in=Frm_LensGrid(1) Move=6915,4215,1380,375 Caption="Save Cells"
Cmd_SaveLensChanges(2) in=Frm_LensGrid(2) Move=6915,4215,1380,375 Caption="Save Cells"
Frm_FramesAdult Move=8835,4980,8595,1140 Caption="Adult Frames" FontBold=true
Frm_FramesChild Move=8835,6240,8595,1140 Caption="Child Frames" FontBold=true
Lbl_FrameAdultSize(0) in=Frm_FramesAdult Move=240,300,1080,255 Caption="65 mm" Alignment=2
Lbl_FrameAdultSize(1) in=Frm_FramesAdult Move=1560,300,1080,255 Caption="67 mm" Alignment=2
Lbl_FrameAdultSize(2) in=Frm_FramesAdult Move=2880,300,1080,255 Caption="70 mm" Alignment=2
Lbl_FrameAdultSize(3) in=Frm_FramesAdult Move=4200,300,1080,255 Caption="Total" Alignment=2
Lbl_FrameChildSize(0) in=Frm_FramesChild Move=240,300,1080,255 Caption="57 mm" Alignment=2
Lbl_FrameChildSize(1) in=Frm_FramesChild Move=1560,300,1080,255 Caption="61 mm" Alignment=2
Lbl_FrameChildSize(2) in=Frm_FramesChild Move=2880,300,1080,255 Caption="65 mm" Alignment=2
Lbl_FrameChildSize(3) in=Frm_FramesChild Move=4200,300,1080,255 Caption="Total" Alignment=2
Txt_FrameAdult65 in=Frm_FramesAdult Move=240,600,1080,315 Text="000" BackColor=LightGrey Locked=true
                 Alignment=2
Txt_FrameAdult67 in=Frm_FramesAdult Move=1560,600,1080,315 Text="000" BackColor=LightGrey Locked=true
                 Alignment=2
Txt_FrameAdult70 in=Frm_FramesAdult Move=2880,600,1080,315 Text="000" BackColor=LightGrey Locked=true
                 Alignment=2
Txt_FrameChild57 in=Frm_FramesChild Move=240,600,1080,315 Text="000" BackColor=LightGrey Locked=true
                 Alignment=2
Txt_FrameChild61 in=Frm_FramesChild Move=1560,600,1080,315 Text="000" BackColor=LightGrey Locked=true
                 Alignment=2
Txt_FrameChild65 in=Frm_FramesChild Move=2880,600,1080,315 Text="000" BackColor=LightGrey Locked=true
                 Alignment=2
Txt_FrameAdultTotal in=Frm_FramesAdult Move=4200,600,1080,315 Text="000" TabStop=false BackColor=LightGrey
                    FontBold=true Locked=true Alignment=2
Txt_FrameChildTotal in=Frm_FramesChild Move=4200,600,1080,315 Text="000" TabStop=false BackColor=LightGrey
                    FontBold=true Locked=true Alignment=2
Lbl_Instructions Move=8955,7620,8355,1380
                 Caption="Single click a cell or a frame box to take one out of stock.\r\nUnlock Cells to type counts in, then Save Cells to record them.  Lock Cells drops the changes not yet saved.\r\nGrey: saved.   White: unlocked.   Yellow: changed, not yet saved."
                 WordWrap=true
Cmd_LensFrameHide Move=15870,9180,1560,420 Caption="HIDE" Cancel=true
)design";
}  // namespace

// No grid is filled here; the controls get their layout, contents and handlers in
// initializeComponent.
Frm_LensFrames::Frm_LensFrames(Station& station)
    : Form(station.platform().loop(), "Frm_LensFrames"), station_(station) {}

// The power a row stands for, in steps of 0.25 downwards. Grids 0 and 1 run without a gap: row 1
// is 6.00, row 25 is 0.00, row 49 is -6.00. Grid 2 leaves out the middle: row 40 is 16.00 - 9.75 =
// 6.25 and row 41 jumps to -6.25, so row 80 is -16.00. The row labels and the journal lines both
// use this, so a change here changes what is recorded.
double Frm_LensFrames::rowSphere(int Index, int row) {
  if (Index != 2) return 6.0 - (row - 1) * 0.25;
  if (row <= 40) return 16.0 - (row - 1) * 0.25;
  return -6.25 - (row - 41) * 0.25;
}

// ======================================================== design and wiring

void Frm_LensFrames::initializeComponent() {
  applyDesign(*this, kDesign);
  // Filled before the handlers below are attached, so the moves from cell to cell in fillGrid
  // cannot open the editor or commit an edit.
  for (int g = 0; g <= 2; ++g) fillGrid(g);
  for (int g = 0; g <= 2; ++g) {
    Grid& grid = MSF_LensInventory(g);
    grid.onClick = [this, g] { MSF_LensInventory_Click(g); };
    grid.onEnterCell = [this, g] { MSF_LensInventory_EnterCell(g); };
    grid.onLeaveCell = [this, g] { MSF_LensInventory_LeaveCell(g); };
    grid.onScroll = [this, g] { MSF_LensInventory_Scroll(g); };
    // No afterChange is given: typing in the editor leaves the cell alone until commitEdit carries
    // the text over.
    overlayGuards_[g].attach(Txt_LensOverlay(g));
    overlayGuards_[g].accept("");
    Cmd_LensLock(g).onClick = [this, g] { Cmd_LensLock_Click(g); };
    Cmd_LensUnlock(g).onClick = [this, g] { Cmd_LensUnlock_Click(g); };
    Cmd_SaveLensChanges(g).onClick = [this, g] { Cmd_SaveLensChanges_Click(g); };
  }
  // The order matters: the first three are the adult side, the last three the child side, and the
  // index picks both the side and the guard.
  TextBox* boxes[] = {&Txt_FrameAdult65, &Txt_FrameAdult67, &Txt_FrameAdult70,
                      &Txt_FrameChild57, &Txt_FrameChild61, &Txt_FrameChild65};
  for (int b = 0; b < 6; ++b) {
    TextBox& box = *boxes[b];
    const int side = b < 3 ? 0 : 1;
    // Typing into an unlocked box marks it changed, so the save writes it.
    frameGuards_[b].attach(box, [this, &box, side] {
      // The guard also reports texts the program sets in a locked box. Without this return, a
      // count rewritten by a save would turn yellow again at once.
      if (box.locked()) return;
      box.setBackColor(count_color::Changed);
      sideTotal(side).setBackColor(count_color::Changed);
      ComputeTotalLensFrames(side);
    });
    // The text from the design, 000, becomes the text that a refused paste is put back to.
    frameGuards_[b].accept(box.text());
  }
  Txt_FrameAdult65.onClick = [this] { Txt_FrameAdult65_Click(); };
  Txt_FrameAdult67.onClick = [this] { Txt_FrameAdult67_Click(); };
  Txt_FrameAdult70.onClick = [this] { Txt_FrameAdult70_Click(); };
  Txt_FrameChild57.onClick = [this] { Txt_FrameChild57_Click(); };
  Txt_FrameChild61.onClick = [this] { Txt_FrameChild61_Click(); };
  Txt_FrameChild65.onClick = [this] { Txt_FrameChild65_Click(); };
  Cmd_LensFrameHide.onClick = [this] { Cmd_LensFrameHide_Click(); };
}

// The grid's rows and columns follow from its powers: the first column and
// row name them, every count cell starts at 000, saved.
void Frm_LensFrames::fillGrid(int g) {
  Grid& grid = MSF_LensInventory(g);
  // One row more than the powers, for the heading row 0; the columns likewise have the label
  // column 0.
  grid.setRows(lastRow(g) + 1);
  grid.setCols(kLastCol + 1);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  grid.setColWidth(0, kLabelColWidth);
  for (int c = 1; c <= kLastCol; ++c) grid.setColWidth(c, kDataColWidth);
  grid.setTextMatrix(0, 0, "Power");
  for (int c = 1; c <= kLastCol; ++c) grid.setTextMatrix(0, c, formatNumber(colCylinder(c), "0.00"));
  for (int r = 1; r <= lastRow(g); ++r) {
    // Two decimals and no plus sign; the first label has a leading blank.
    const std::string label = formatNumber(rowSphere(g, r), "0.00");
    grid.setTextMatrix(r, 0, r == 1 ? " " + label : label);
    for (int c = 1; c <= kLastCol; ++c) {
      grid.setTextMatrix(r, c, "000");
      // The text can be set by position, but the colour applies to the current cell, so the grid
      // has to be moved there first.
      grid.setRow(r);
      grid.setCol(c);
      grid.setCellBackColor(count_color::Saved);
    }
  }
  // The loop ends on the last cell; this brings the current cell and the view back to the first
  // count.
  grid.setRow(1);
  grid.setCol(1);
  grid.setTopRow(1);
}

// ======================================================== helpers

bool Frm_LensFrames::replaying() const {
  // While this is true, entering or leaving a cell neither opens the editor nor commits an edit,
  // so counts set by a replay or a load are not taken for typing.
  const Frm_Sightbin& sb = station_.Frm_Sightbin;
  return sb.JournalReplaying || sb.InventoryLoading;
}

// Index 0 gives the adult boxes and any other index the child boxes. Grid 2 therefore shares the
// child boxes with grid 1 when totals are computed or cells are saved, locked or unlocked.
std::array<TextBox*, 3> Frm_LensFrames::sideBoxes(int Index) {
  if (Index == 0) return {&Txt_FrameAdult65, &Txt_FrameAdult67, &Txt_FrameAdult70};
  return {&Txt_FrameChild57, &Txt_FrameChild61, &Txt_FrameChild65};
}

// Makes each count cell the current one in turn and calls fn on it, since cell text and colour are
// reached through the current cell. The order is column by column, so a save writes the spheres of
// one cylinder together. The callback cannot stop the walk; it can only return early for the cells
// that remain.
void Frm_LensFrames::walkDataCells(int Index, const std::function<void(Grid&, int, int)>& fn) {
  Grid& grid = MSF_LensInventory(Index);
  const bool wasLocked = MSF_GridLocked;
  // Locked for the walk, so the enter and leave handlers return at once instead of opening the
  // editor on each cell passed.
  MSF_GridLocked = true;
  const int row = grid.row(), col = grid.col();
  for (int c = 1; c <= kLastCol; ++c)
    for (int r = 1; r <= lastRow(Index); ++r) {
      grid.setRow(r);
      grid.setCol(c);
      fn(grid, r, c);
    }
  // The old cell is restored while the lock is still on; after the flag is put back, this move
  // could open an edit.
  grid.setRow(row);
  grid.setCol(col);
  MSF_GridLocked = wasLocked;
}

void Frm_LensFrames::commitEdit(int Index) {
  // Only an open edit reaches a cell: an editor whose edit was committed or
  // dropped keeps whatever was last typed into it, which must never be
  // written over a cell that was not edited.
  Grid& grid = MSF_LensInventory(Index);
  TextBox& editor = Txt_LensOverlay(Index);
  if (!editOpen_[Index] || grid.row() < 1 || grid.col() < 1) return;
  // Closed before the write, so a second call for the same edit, such as a save after leaving the
  // cell, does nothing.
  editOpen_[Index] = false;
  // The editor may be empty or short: nothing typed becomes 000, and 7 becomes 007.
  grid.setText(typedCountText(editor.text()));
  grid.setCellBackColor(count_color::Changed);
}

// ======================================================== totals

void Frm_LensFrames::ComputeTotalLensFrames(int Index) {
  // Adds up the grid and also the frame boxes of the side that goes with Index, so either kind of
  // change can call it. Just the texts of the totals are set here; their colours are left to the
  // callers.
  MSF_Gridlocked_Saved = MSF_GridLocked;
  MSF_GridLocked = true;
  Grid& grid = MSF_LensInventory(Index);
  std::int32_t total = 0;
  for (int r = 1; r <= lastRow(Index); ++r)
    for (int c = 1; c <= kLastCol; ++c) total = clng(total + val(grid.textMatrix(r, c))).value_or(total);
  MSF_GridLocked = MSF_Gridlocked_Saved;
  Txt_LensTotal(Index).setText(formatNumber(total, "000"));
  double frames = 0;
  for (TextBox* box : sideBoxes(Index)) frames += val(box->text());
  sideTotal(Index).setText(formatNumber(frames, "000"));
}

// ======================================================== grid events

void Frm_LensFrames::MSF_LensInventory_Click(int Index) {
  // Gives one lens out of stock, in locked mode only; when unlocked, a click is for choosing the
  // cell to type in.
  if (!MSF_GridLocked) return;
  Grid& grid = MSF_LensInventory(Index);
  // A click on a label cell leaves the current cell where it was: only a
  // click on the cell itself gives one out.
  if (grid.mouseRow() != grid.row() || grid.mouseCol() != grid.col()) return;
  if (grid.row() < 1 || grid.col() < 1) return;
  // A count of 005 becomes 004. From 000 the result is -1, and the next line returns before
  // anything is marked.
  const auto n = clng(val(grid.text()) - 1);
  if (!n || *n < 0) return;  // never below 0: nothing changes, not even the colour
  grid.setCellBackColor(count_color::Changed);
  grid.setText(formatNumber(*n, "000"));
  Txt_LensTotal(Index).setBackColor(count_color::Changed);
  ComputeTotalLensFrames(Index);
}

// Lays the editor over the cell just entered and starts an edit. The flag and the replay check
// come first because the program moves the current cell too.
void Frm_LensFrames::MSF_LensInventory_EnterCell(int Index) {
  if (MSF_GridLocked || replaying()) return;
  Grid& grid = MSF_LensInventory(Index);
  if (grid.row() < 1 || grid.col() < 1) return;
  TextBox& editor = Txt_LensOverlay(Index);
  // A text that is not a typed count, such as one of more than five digits, would be refused by
  // the guard, so the editor starts empty instead.
  const std::string count = isTypedCount(trim(grid.text())) ? trim(grid.text()) : std::string();
  // From here on, a refused paste falls back to this cell's count and not to the one of the cell
  // edited before.
  overlayGuards_[Index].accept(count);
  editor.setText(count);
  // The cell's position counts from the grid's corner, while the editor sits beside the grid in
  // the same frame, so the two are added.
  editor.move(grid.left() + grid.cellLeft(), grid.top() + grid.cellTop(), grid.cellWidth(), grid.cellHeight());
  editOpen_[Index] = true;
  editor.setVisible(true);
  editor.setFocus();
  // The whole count is selected, so the first digit typed replaces it.
  editor.setSelStart(0);
  editor.setSelLength(charLength(editor.text()));
  // Yellow from the moment of entry, typed in or not, so the next save writes a line for this cell
  // even when its count is the same.
  grid.setCellBackColor(count_color::Changed);
  editor.setBackColor(count_color::Changed);
}

// Relies on the grid still having the old cell as its current one when this runs, since commitEdit
// writes to the current cell.
void Frm_LensFrames::MSF_LensInventory_LeaveCell(int Index) {
  if (MSF_GridLocked || replaying()) return;
  commitEdit(Index);  // a label cell keeps its text and colour
}

// The editor would stay in place while the cells move under it, so it is hidden. The edit stays
// open: leaving the cell or saving still commits what was typed.
void Frm_LensFrames::MSF_LensInventory_Scroll(int Index) { Txt_LensOverlay(Index).setVisible(false); }

// ======================================================== buttons

void Frm_LensFrames::Cmd_LensUnlock_Click(int Index) {
  Grid& grid = MSF_LensInventory(Index);
  // Set before the walk, which puts back the value it found; the move to the corner below must
  // also happen while locked.
  MSF_GridLocked = true;
  walkDataCells(Index, [](Grid& g, int, int) {
    // Cells already yellow, for instance from giving one out by a click, stay marked so that their
    // change is still saved.
    if (g.cellBackColor() != count_color::Changed) g.setCellBackColor(count_color::Open);
  });
  // From the corner, the first cell entered opens the editor.
  grid.setRow(0);
  grid.setCol(0);
  // The flag belongs to the whole window: unlocking one grid makes cells in the other two open the
  // editor as well, though their colours do not change.
  MSF_GridLocked = false;
  Cmd_UnlockF_Click(Index);
}

void Frm_LensFrames::Cmd_LensLock_Click(int Index) {
  Txt_LensOverlay(Index).setVisible(false);  // an edit still open is dropped
  // Without this, the commitEdit at the start of a later save would write the dropped text into
  // the current cell.
  editOpen_[Index] = false;
  MSF_GridLocked = true;
  walkDataCells(Index, [](Grid& g, int, int) {
    // A yellow cell keeps its count and its colour, so a later save still writes it.
    if (g.cellBackColor() != count_color::Changed) g.setCellBackColor(count_color::Saved);
  });
  Cmd_LockF_Click(Index);
}

void Frm_LensFrames::Cmd_SaveLensChanges_Click(int Index) {
  // An edit open in this grid's editor is kept, even when the save of
  // another grid has already put the grids back into locked mode.
  commitEdit(Index);
  // Saving ends the typing mode for all three grids, whether or not the journal can be written.
  MSF_GridLocked = true;
  bool saved = false;
  {
    // The inner block closes this journal before Cmd_SaveF_Click opens one of its own.
    CountJournal journal(station_.Frm_Sightbin);
    if (journal.ok()) {
      // Grids 1 and 2 share a keyword; the sphere tells their lines apart, as rowSphere gives grid
      // 2 nothing between 6.25 and -6.25.
      const std::string keyword = Index == 0 ? "Lens," : "LensChild,";
      walkDataCells(Index, [&](Grid& g, int r, int c) {
        // After a failed write nothing more is written or greyed: the
        // changes stay yellow for a later save.
        if (!journal.ok()) return;
        if (g.cellBackColor() == count_color::Changed) {
          const std::string count = typedCountText(g.text());
          // Row 3 of grid 0 with a count of 7 gives Lens, then 5.50, the column's cylinder and
          // 007. The line holds the new count itself, not the difference. The cell is touched only
          // after the line is written, so a failure leaves it yellow.
          if (!journal.append(keyword + formatNumber(rowSphere(Index, r), "0.00") + "," +
                              formatNumber(colCylinder(c), "0.00") + "," + count))
            return;
          g.setText(count);
        }
        // Reached by unchanged cells too, so the white ones turn grey along with those just
        // written.
        g.setCellBackColor(count_color::Saved);
      });
      // Read after the walk, because a failed append in the middle of it clears ok.
      saved = journal.ok();
    }
  }
  // A journal that failed leaves the total marked like the cells it could
  // not save; the frame boxes are still tried.
  if (saved) {
    ComputeTotalLensFrames(Index);
    Txt_LensTotal(Index).setBackColor(count_color::Saved);
    Txt_LensOverlay(Index).setVisible(false);
    editOpen_[Index] = false;
  }
  Cmd_SaveF_Click(Index);
}

// Writes the yellow frame boxes of one side, one line each. It can be called on its own or at the
// end of a grid save; with nothing yellow it adds no line.
void Frm_LensFrames::Cmd_SaveF_Click(int Index) {
  {
    CountJournal journal(station_.Frm_Sightbin);
    if (!journal.ok()) return;
    static const char* const adult[] = {"Frames,65,", "Frames,67,", "Frames,70,"};
    static const char* const child[] = {"FramesChild,57,", "FramesChild,61,", "FramesChild,65,"};
    const auto boxes = sideBoxes(Index);
    for (int b = 0; b < 3; ++b) {
      TextBox& box = *boxes[b];
      // A box that is not yellow is passed over entirely and keeps its lock and colour as they
      // are.
      if (box.backColor() != count_color::Changed) continue;
      const std::string count = typedCountText(box.text());
      // Boxes already written stay grey; this one, the rest and the side's total keep their
      // colour, so the next save starts again with what is left.
      if (!journal.append(std::string(Index == 0 ? adult[b] : child[b]) + count)) return;
      // Locked before the text is set: rewriting 7 as 007 runs the change handler, which would
      // mark an unlocked box yellow.
      box.setLocked(true);
      box.setText(count);
      box.setBackColor(count_color::Saved);
    }
    sideTotal(Index).setBackColor(count_color::Saved);
  }
  ComputeTotalLensFrames(Index);
}

void Frm_LensFrames::Cmd_UnlockF_Click(int Index) {
  for (TextBox* box : sideBoxes(Index)) {
    // A box already yellow keeps its mark, so its earlier change is still saved.
    if (box->backColor() != count_color::Changed) box->setBackColor(count_color::Open);
    box->setLocked(false);
  }
}

void Frm_LensFrames::Cmd_LockF_Click(int Index) {
  // Yellow marks are dropped too: those changes are no longer saved.
  for (TextBox* box : sideBoxes(Index)) {
    // The count shown is not put back; without the yellow mark, Cmd_SaveF_Click simply passes the
    // box over.
    box->setBackColor(count_color::Open);
    box->setLocked(true);
  }
  sideTotal(Index).setBackColor(count_color::Saved);
  sideTotal(Index).setLocked(true);
}

void Frm_LensFrames::Cmd_LensFrameHide_Click() {
  // Nothing is saved or dropped on hiding: yellow cells and boxes wait for the next save, which
  // the main window's timer also runs.
  Showing = false;
  hide();
}

// ======================================================== frame boxes

void Frm_LensFrames::frameBoxClick(TextBox& box, int side) {
  // In a locked box a click gives one out, 012 becoming 011. In an unlocked box the count stays
  // for typing, and the click just marks it changed.
  if (box.locked()) {
    const auto n = clng(val(box.text()) - 1);
    if (!n || *n < 0) return;  // nothing at all happens
    box.setText(formatNumber(*n, "000"));
  }
  // Marked here because the change handler returns early for a locked box.
  box.setBackColor(count_color::Changed);
  sideTotal(side).setBackColor(count_color::Changed);
  ComputeTotalLensFrames(side);
}

void Frm_LensFrames::Txt_FrameAdult65_Click() { frameBoxClick(Txt_FrameAdult65, 0); }
void Frm_LensFrames::Txt_FrameAdult67_Click() { frameBoxClick(Txt_FrameAdult67, 0); }
void Frm_LensFrames::Txt_FrameAdult70_Click() { frameBoxClick(Txt_FrameAdult70, 0); }
void Frm_LensFrames::Txt_FrameChild57_Click() { frameBoxClick(Txt_FrameChild57, 1); }
void Frm_LensFrames::Txt_FrameChild61_Click() { frameBoxClick(Txt_FrameChild61, 1); }
void Frm_LensFrames::Txt_FrameChild65_Click() { frameBoxClick(Txt_FrameChild65, 1); }

}  // namespace lv

// ======================================================== the main window's side

namespace lv {

void Frm_Sightbin::wireCountWindows() {
  Cmd_ReadingGlasses.onClick = [this] { Cmd_ReadingGlasses_Click(); };
  Cmd_DisplayLensFrames.onClick = [this] { Cmd_DisplayLensFrames_Click(); };
  Tmr_SaveInventory.onTimer = [this] { Tmr_SaveInventory_Timer(); };
}

void Frm_Sightbin::Cmd_ReadingGlasses_Click() {
  Frm_ReadingGlasses& w = station().Frm_ReadingGlasses;
  w.Showing = true;
  w.show(true);
  w.Showing = false;
}

void Frm_Sightbin::Cmd_DisplayLensFrames_Click() {
  Frm_LensFrames& w = station().Frm_LensFrames;
  // Set before show, so code that runs during the call already sees the window as showing; the
  // Hide button clears it as well.
  w.Showing = true;
  w.show(true);
  w.Showing = false;
}

// What the count windows hold changed and not yet saved goes to the journal.
void Frm_Sightbin::SaveChangedCounts() {
  Station& st = station();
  st.Frm_ReadingGlasses.Cmd_SaveCells_Click();
  for (int g = 0; g <= 2; ++g) {
    // This also commits an open edit and returns the grids to locked mode, so an automatic save
    // ends a person's typing and Unlock Cells is needed again.
    st.Frm_LensFrames.Cmd_SaveLensChanges_Click(g);
    // The grid save has already run this, so boxes are still yellow here only when that attempt
    // failed.
    st.Frm_LensFrames.Cmd_SaveF_Click(g);
  }
}

// Every second, shown or not; every 120 ticks both count windows save what
// changed, the high-power grid included.
void Frm_Sightbin::Tmr_SaveInventory_Timer() {
  // From 600, taking off 5 a tick reaches 0 on the 120th tick, which is the one that saves.
  AutoSaveCountdown = static_cast<std::int16_t>(AutoSaveCountdown - 5);
  if (AutoSaveCountdown > 0) return;
  SaveChangedCounts();
  AutoSaveCountdown = 600;
}

}  // namespace lv
