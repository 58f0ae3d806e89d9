// The reading-glasses count window.
#include "inventory/frm_reading_glasses.h"

#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

Frm_ReadingGlasses::Frm_ReadingGlasses(Station& station)
    : Form(station.platform().loop(), "Frm_ReadingGlasses"), station_(station) {}

std::string Frm_ReadingGlasses::powerText(int Index) { return formatNumber(Index * 0.25, "0.00"); }

void Frm_ReadingGlasses::initializeComponent() {
  design();
  for (int i = 0; i <= 19; ++i) {
    TextBox& cell = Txt_NNN(i);
    // Typing into an unlocked cell marks it changed, so the save writes it.
    guards_[i].attach(cell, [this, &cell] {
      if (cell.locked()) return;
      cell.setBackColor(count_color::Changed);
      Txt_Total.setBackColor(count_color::Changed);
      ComputeTotalReading();
    });
    guards_[i].accept(cell.text());
    cell.onClick = [this, i] { Txt_NNN_Click(i); };
  }
  Cmd_LockCells.onClick = [this] { Cmd_LockCells_Click(); };
  Cmd_Unlock.onClick = [this] { Cmd_Unlock_Click(); };
  Cmd_SaveCells.onClick = [this] { Cmd_SaveCells_Click(); };
  Cmd_HideReading.onClick = [this] { Cmd_HideReading_Click(); };
  // The close box hides the window like HIDE: unloading it would lose the counts.
  onQueryUnload = [this](int& cancel, int mode) {
    if (mode != unload_mode::CloseBox) return;
    cancel = 1;
    Cmd_HideReading_Click();
  };
}

void Frm_ReadingGlasses::design() {
  setCaption("Reading Glasses");
  setBorderStyle(3);
  setMinButton(false);
  setMaxButton(false);
  move(0, 0, 5520, 4830);

  Lbl_Instructions.move(240, 120, 4980, 480);
  Lbl_Instructions.setWordWrap(true);
  Lbl_Instructions.setCaption("Single click to decrement a reading.  Unlock Cells, save, and Lock Cells to change them.");

  constexpr int kLeft = 1200, kTop = 1020, kColStep = 960, kRowStep = 420, kCellW = 840, kCellH = 330;
  static const char* const colLabels[] = {"0.00", "0.25", "0.50", "0.75"};
  for (int c = 0; c <= 3; ++c) {
    Label& l = Lbl_ColPower(c);
    l.move(kLeft + c * kColStep, kTop - 300, kCellW, 255);
    l.setAlignment(2);
    l.setFontBold(true);
    l.setCaption(colLabels[c]);
  }
  for (int r = 0; r <= 4; ++r) {
    Label& l = Lbl_RowPower(r);
    l.move(240, kTop + r * kRowStep + 45, 840, 255);
    l.setAlignment(1);
    l.setFontBold(true);
    l.setCaption(formatNumber(r, "0.00"));
    for (int c = 0; c <= 3; ++c) {
      TextBox& cell = Txt_NNN(4 * r + c);
      cell.move(kLeft + c * kColStep, kTop + r * kRowStep, kCellW, kCellH);
      cell.setAlignment(2);
      cell.setText("000");
      cell.setLocked(true);
      cell.setBackColor(count_color::Saved);
      cell.setTabIndex(4 * r + c);
    }
  }
  const int totalTop = kTop + 5 * kRowStep + 60;
  Lbl_Total.move(kLeft + 2 * kColStep, totalTop + 45, kCellW, 255);
  Lbl_Total.setAlignment(1);
  Lbl_Total.setFontBold(true);
  Lbl_Total.setCaption("Total");
  Txt_Total.move(kLeft + 3 * kColStep, totalTop, kCellW, kCellH);
  Txt_Total.setAlignment(2);
  Txt_Total.setText("000");
  Txt_Total.setLocked(true);
  Txt_Total.setTabStop(false);
  Txt_Total.setBackColor(count_color::Saved);
  Txt_Total.setFontBold(true);

  const int buttonTop = totalTop + 540;
  CommandButton* buttons[] = {&Cmd_LockCells, &Cmd_Unlock, &Cmd_SaveCells, &Cmd_HideReading};
  const char* captions[] = {"Lock Cells", "Unlock Cells", "Save Cells", "HIDE"};
  for (int b = 0; b < 4; ++b) {
    buttons[b]->move(240 + b * 1260, buttonTop, 1140, 420);
    buttons[b]->setCaption(captions[b]);
    buttons[b]->setTabIndex(20 + b);
  }
  Cmd_HideReading.setCancel(true);  // Escape hides the window, counts kept
}

void Frm_ReadingGlasses::Txt_NNN_Click(int Index) {
  TextBox& cell = Txt_NNN(Index);
  if (cell.locked()) {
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
  for (int i = 0; i <= 19; ++i) total = clng(total + val(Txt_NNN(i).text())).value_or(total);
  Txt_Total.setText(formatNumber(total, "000"));
}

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
    if (cell.backColor() != count_color::Changed) cell.setBackColor(count_color::Open);
    cell.setLocked(false);
  }
}

void Frm_ReadingGlasses::Cmd_SaveCells_Click() {
  Frm_Sightbin& sb = station_.Frm_Sightbin;
  {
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
        if (!journal.append("Reading," + powerText(i) + "," + count)) return;
        if (count != cell.text()) cell.setText(count);
      }
      cell.setBackColor(count_color::Saved);
      cell.setLocked(true);
    }
  }
  Txt_Total.setBackColor(count_color::Saved);
  ComputeTotalReading();
}

void Frm_ReadingGlasses::Cmd_HideReading_Click() {
  Showing = false;
  hide();
}

}  // namespace lv
