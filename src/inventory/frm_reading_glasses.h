#pragma once
// The reading-glasses count window.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_ReadingGlasses : public Form {
 public:
  explicit Frm_ReadingGlasses(Station& station);

  bool Showing = false;
  ControlArray<TextBox> Txt_NNN{*this, "Txt_NNN", 0, 19};
  TextBox Txt_Total{*this, "Txt_Total"};
  CommandButton Cmd_LockCells{*this, "Cmd_LockCells"};
  CommandButton Cmd_Unlock{*this, "Cmd_Unlock"};
  CommandButton Cmd_SaveCells{*this, "Cmd_SaveCells"};
  CommandButton Cmd_HideReading{*this, "Cmd_HideReading"};

  // Txt_Total from the 20 cells.
  void ComputeTotalReading();
 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
