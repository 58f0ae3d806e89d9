// The reading-glasses count window.
#include "inventory/frm_reading_glasses.h"

#include "runtime/design.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {

// Four columns of quarter powers by five rows of whole powers, 20 count cells.
constexpr const char* kDesign = R"design(
form Caption="Reading Glasses" Move=0,0,5520,4830 BorderStyle=3 MinButton=false MaxButton=false
Txt_NNN(0) Move=1200,1020,840,330 Text="000" BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(1) Move=2160,1020,840,330 Text="000" TabIndex=1 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(2) Move=3120,1020,840,330 Text="000" TabIndex=2 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(3) Move=4080,1020,840,330 Text="000" TabIndex=3 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(4) Move=1200,1440,840,330 Text="000" TabIndex=4 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(5) Move=2160,1440,840,330 Text="000" TabIndex=5 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(6) Move=3120,1440,840,330 Text="000" TabIndex=6 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(7) Move=4080,1440,840,330 Text="000" TabIndex=7 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(8) Move=1200,1860,840,330 Text="000" TabIndex=8 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(9) Move=2160,1860,840,330 Text="000" TabIndex=9 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(10) Move=3120,1860,840,330 Text="000" TabIndex=10 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(11) Move=4080,1860,840,330 Text="000" TabIndex=11 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(12) Move=1200,2280,840,330 Text="000" TabIndex=12 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(13) Move=2160,2280,840,330 Text="000" TabIndex=13 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(14) Move=3120,2280,840,330 Text="000" TabIndex=14 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(15) Move=4080,2280,840,330 Text="000" TabIndex=15 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(16) Move=1200,2700,840,330 Text="000" TabIndex=16 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(17) Move=2160,2700,840,330 Text="000" TabIndex=17 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(18) Move=3120,2700,840,330 Text="000" TabIndex=18 BackColor=LightGrey Locked=true Alignment=2
Txt_NNN(19) Move=4080,2700,840,330 Text="000" TabIndex=19 BackColor=LightGrey Locked=true Alignment=2
Txt_Total Move=4080,3180,840,330 Text="000" TabStop=false BackColor=LightGrey FontBold=true Locked=true Alignment=2
Cmd_LockCells Move=240,3720,1140,420 Caption="Lock Cells" TabIndex=20
Cmd_Unlock Move=1500,3720,1140,420 Caption="Unlock Cells" TabIndex=21
Cmd_SaveCells Move=2760,3720,1140,420 Caption="Save Cells" TabIndex=22
Cmd_HideReading Move=4020,3720,1140,420 Caption="HIDE" TabIndex=23 Cancel=true
Lbl_Instructions Move=240,120,4980,480
                 Caption="Single click to decrement a reading.  Unlock Cells, save, and Lock Cells to change them."
                 WordWrap=true
Lbl_RowPower(0) Move=240,1065,840,255 Caption="0.00" FontBold=true Alignment=1
Lbl_RowPower(1) Move=240,1485,840,255 Caption="1.00" FontBold=true Alignment=1
Lbl_RowPower(2) Move=240,1905,840,255 Caption="2.00" FontBold=true Alignment=1
Lbl_RowPower(3) Move=240,2325,840,255 Caption="3.00" FontBold=true Alignment=1
Lbl_RowPower(4) Move=240,2745,840,255 Caption="4.00" FontBold=true Alignment=1
Lbl_ColPower(0) Move=1200,720,840,255 Caption="0.00" FontBold=true Alignment=2
Lbl_ColPower(1) Move=2160,720,840,255 Caption="0.25" FontBold=true Alignment=2
Lbl_ColPower(2) Move=3120,720,840,255 Caption="0.50" FontBold=true Alignment=2
Lbl_ColPower(3) Move=4080,720,840,255 Caption="0.75" FontBold=true Alignment=2
Lbl_Total Move=3120,3225,840,255 Caption="Total" FontBold=true Alignment=1
)design";

}  // namespace

// The form base is built before station_, so its message loop comes from the parameter. The
// station is held by reference and has to outlive the window.
Frm_ReadingGlasses::Frm_ReadingGlasses(Station& station)
    : Form(station.platform().loop(), "Frm_ReadingGlasses"), station_(station) {}

std::string Frm_ReadingGlasses::powerText(int Index) { return formatNumber(Index * 0.25, "0.00"); }

// The design goes first, because the steps after it read the texts it puts into the cells.
void Frm_ReadingGlasses::initializeComponent() {
  applyDesign(*this, kDesign);
  for (int i = 0; i <= 19; ++i) {
    // The change handler captures this reference; it stays bound to the control in the array, so
    // it remains valid after the loop pass ends.
    TextBox& cell = Txt_NNN(i);
    // Typing into an unlocked cell marks it changed, so the save writes it.
    guards_[i].attach(cell, [this, &cell] {
      // A locked cell changes its text only from code, and Txt_NNN_Click does its own marking and
      // totalling.
      if (cell.locked()) return;
      cell.setBackColor(count_color::Changed);
      Txt_Total.setBackColor(count_color::Changed);
      ComputeTotalReading();
    });
    // Hands the guard the text the design gave the cell as its starting point.
    guards_[i].accept(cell.text());
    // The index is captured by value, since i moves on and is gone when a click arrives.
    cell.onClick = [this, i] { Txt_NNN_Click(i); };
  }
  Cmd_LockCells.onClick = [this] { Cmd_LockCells_Click(); };
  Cmd_Unlock.onClick = [this] { Cmd_Unlock_Click(); };
  Cmd_SaveCells.onClick = [this] { Cmd_SaveCells_Click(); };
  Cmd_HideReading.onClick = [this] { Cmd_HideReading_Click(); };
  // The close box hides the window like HIDE: unloading it would lose the counts.
  onQueryUnload = [this](int& cancel, int mode) {
    // Any other reason for unloading goes through with cancel untouched.
    if (mode != unload_mode::CloseBox) return;
    cancel = 1;
    Cmd_HideReading_Click();
  };
}

// Locked, a click takes one off: "012" becomes "011". Unlocked, the number stays and only the
// colour and total are refreshed.
void Frm_ReadingGlasses::Txt_NNN_Click(int Index) {
  TextBox& cell = Txt_NNN(Index);
  if (cell.locked()) {
    // An empty cell reads as 0 and so gives -1, which is turned away like "000".
    const auto n = clng(val(cell.text()) - 1);
    if (!n || *n < 0) return;  // never below 0: nothing changes, not even the colour
    cell.setText(formatNumber(*n, "000"));
  }
  // Clicking into an unlocked cell marks it changed too.
  cell.setBackColor(count_color::Changed);
  Txt_Total.setBackColor(count_color::Changed);
  ComputeTotalReading();
}

void Frm_ReadingGlasses::ComputeTotalReading() {
  // 32 bits: twenty typed counts can pass a 16-bit total.
  std::int32_t total = 0;
  // A cell that would push the sum past 32 bits is skipped and the sum so far is kept.
  for (int i = 0; i <= 19; ++i) total = clng(total + val(Txt_NNN(i).text())).value_or(total);
  // The format pads to three digits but does not cut: 7 shows as "007", 1234 as "1234".
  Txt_Total.setText(formatNumber(total, "000"));
}

// The numbers themselves stay in the cells; only the colour that Cmd_SaveCells_Click looks for
// goes.
void Frm_ReadingGlasses::Cmd_LockCells_Click() {
  // Unsaved marks are dropped: those changes are no longer saved.
  for (int i = 0; i <= 19; ++i) {
    Txt_NNN(i).setBackColor(count_color::Saved);
    Txt_NNN(i).setLocked(true);
  }
}

void Frm_ReadingGlasses::Cmd_Unlock_Click() {
  for (int i = 0; i <= 19; ++i) {
    TextBox& cell = Txt_NNN(i);
    // A cell decremented while locked keeps its mark here, otherwise the next save would pass over
    // it.
    if (cell.backColor() != count_color::Changed) cell.setBackColor(count_color::Open);
    cell.setLocked(false);
  }
}

// The back colour is the only record of what needs writing. Each cell is greyed as soon as its own
// record is appended, so if cell 7 fails, cells 0 to 6 are done and a second save does not write
// them again.
void Frm_ReadingGlasses::Cmd_SaveCells_Click() {
  Frm_Sightbin& sb = station_.Frm_Sightbin;
  {
    // The inner block ends the journal's life before the total is refreshed.
    CountJournal journal(sb);
    // A journal that cannot be opened or written ends the save: the cells
    // not yet written stay yellow for a later save.
    if (!journal.ok()) return;
    for (int i = 0; i <= 19; ++i) {
      TextBox& cell = Txt_NNN(i);
      if (cell.backColor() == count_color::Changed) {
        // A typed count is written as typed; an emptied cell is a count of
        // none, and only whole numbers of at least 0 are written.
        std::string count = trim(cell.text());
        if (count.empty() || !isTypedCount(count)) count = typedCountText(count);
        // For cell 7 with a count of 012 the record is "Reading,1.75,012".
        if (!journal.append("Reading," + powerText(i) + "," + count)) return;
        // Done only after the append succeeded, so the cell then shows exactly what was recorded.
        if (count != cell.text()) cell.setText(count);
      }
      // Must follow setText, so that a mark set by the change handler does not survive. Unchanged
      // cells are locked too, which ends editing.
      cell.setBackColor(count_color::Saved);
      cell.setLocked(true);
    }
  }
  // Reached only when no append failed; after a failure the total keeps its colour.
  Txt_Total.setBackColor(count_color::Saved);
  // Needed because the loop may have replaced the text of some cells.
  ComputeTotalReading();
}

// Nothing is saved or reset: counts, marks and locks stay in the controls while the window is
// hidden.
void Frm_ReadingGlasses::Cmd_HideReading_Click() {
  Showing = false;
  hide();
}

}  // namespace lv
