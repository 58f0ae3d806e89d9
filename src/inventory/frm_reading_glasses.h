#pragma once
// The reading-glasses count window: how many ready-made reading glasses are
// left of each of twenty powers, 0.00 to 4.75.
#include <array>
#include <string>

#include "inventory/count_cells.h"
#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_ReadingGlasses : public Form {
 public:
  explicit Frm_ReadingGlasses(Station& station);

  bool Showing = false;
  // Cell i holds the count of power i x 0.25; row r, column c is cell 4r + c.
  ControlArray<TextBox> Txt_NNN{*this, "Txt_NNN", 0, 19};
  TextBox Txt_Total{*this, "Txt_Total"};
  CommandButton Cmd_LockCells{*this, "Cmd_LockCells"};
  CommandButton Cmd_Unlock{*this, "Cmd_Unlock"};
  CommandButton Cmd_SaveCells{*this, "Cmd_SaveCells"};
  CommandButton Cmd_HideReading{*this, "Cmd_HideReading"};
  Label Lbl_Instructions{*this, "Lbl_Instructions"};
  ControlArray<Label> Lbl_RowPower{*this, "Lbl_RowPower", 0, 4};
  ControlArray<Label> Lbl_ColPower{*this, "Lbl_ColPower", 0, 3};
  Label Lbl_Total{*this, "Lbl_Total"};

  // Txt_Total from the 20 cells.
  void ComputeTotalReading();
  // Appends the changed cells to the local journal; greys and locks them all.
  void Cmd_SaveCells_Click();

  void Txt_NNN_Click(int Index);
  void Cmd_LockCells_Click();
  void Cmd_Unlock_Click();
  void Cmd_HideReading_Click();

  // The power of cell i as the count records write it ("0.00" ... "4.75").
  static std::string powerText(int Index);

 protected:
  void initializeComponent() override;

 private:
  Station& station_;
  std::array<CountBoxGuard, 20> guards_;
};

}  // namespace lv
