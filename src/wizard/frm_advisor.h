#pragma once
// The prescription modification wizard. It also carries the string table.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_Advisor : public Form {
 public:
  explicit Frm_Advisor(Station& station);

  bool Showing = false;
  bool WizardLeftDone = false;
  bool WizardRightDone = false;
  bool OrvaneCheckRunning = false;

  // Text StringNumber (1-500) in language Number (1 English, 2 Spanish); ""
  // otherwise. Some entries also move, resize or re-font the control that
  // shows them, in windows that are already loaded. Never loads a window.
  std::string Translate(int Number, int StringNumber);

  TextBox Txt_Left_AMP{*this, "Txt_Left_AMP"};
  TextBox Txt_Right_AMP{*this, "Txt_Right_AMP"};
  Label Lbl_Left_Amp{*this, "Lbl_Left_Amp"};
  Label Lbl_Right_Amp{*this, "Lbl_Right_Amp"};
  TextBox Txt_LeftAdd{*this, "Txt_LeftAdd"};
  TextBox Txt_RightAdd{*this, "Txt_RightAdd"};
  CheckBox Chk_OrvaneOverCylinder50{*this, "Chk_OrvaneOverCylinder50"};
  OptionButton Opt_Left1{*this, "Opt_Left1"};
  OptionButton Opt_Right1{*this, "Opt_Right1"};
  Label Lbl_LeftReadingPower{*this, "Lbl_LeftReadingPower"};
  Label Lbl_RightReadingPower{*this, "Lbl_RightReadingPower"};
  Label Lbl_Try_BiFocals{*this, "Lbl_Try_BiFocals"};
  Label Label1{*this, "Label1"};
  Label Label2{*this, "Label2"};
  Label Label3{*this, "Label3"};
  CheckBox Chk_Case4_Left{*this, "Chk_Case4_Left"};
  CheckBox Chk_Case4_Right{*this, "Chk_Case4_Right"};
  CheckBox Chk_Case3_Left{*this, "Chk_Case3_Left"};
  CheckBox Chk_Case3_Right{*this, "Chk_Case3_Right"};
  TextBox Txt_Worst{*this, "Txt_Worst"};
  TextBox Txt_Best{*this, "Txt_Best"};

  void Chk_OrvaneOverCylinder50_Click();

 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
