#pragma once
// The main window.
#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_Sightbin : public Form {
 public:
  explicit Frm_Sightbin(Station& station);

  Label Lbl_Status;
  TextBox Txt_Status;
  CommandButton Cmd_Exit;

  void Form_Load();
  void Cmd_Exit_Click();

 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
