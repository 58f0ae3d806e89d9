#pragma once
// The save-prescription prompt: asks before a prescription that the
// inventory cannot serve is kept as unmatched. YES and NO set the main
// window's answer and hide the prompt; the check box switches the question
// off for the rest of the run.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_SavePrescription : public Form {
 public:
  explicit Frm_SavePrescription(Station& station);

  bool Showing = false;

  Label Lbl_SavePrescription{*this, "Lbl_SavePrescription"};
  CommandButton Cmd_Yes{*this, "Cmd_Yes"};
  CommandButton Cmd_NOSave{*this, "Cmd_NOSave"};
  CheckBox Chk_DoNotAsk{*this, "Chk_DoNotAsk"};
  Label Lbl_Explanation{*this, "Lbl_Explanation"};

  void Cmd_Yes_Click();
  void Cmd_NOSave_Click();
  void Chk_DoNotAsk_Click();

 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
