#pragma once
// The give-out, return and reject dialog. It answers only through the main
// window's Response: 0 Cancel (also the close box), 5 Reject Pair, 6 Remove
// Pair or Return Pair.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_RemoveRejectInventory : public Form {
 public:
  explicit Frm_RemoveRejectInventory(Station& station);

  bool Showing = false;
  Label Lbl_RemoveRejectMessage{*this, "Lbl_RemoveRejectMessage"};
  Label Txt_Notice{*this, "Txt_Notice"};
  TextBox Removal_Note{*this, "Removal_Note"};
  CommandButton Cmd_RemoveInventory{*this, "Cmd_RemoveInventory"};
  CommandButton Cmd_ReturnInventory{*this, "Cmd_ReturnInventory"};
  CommandButton Cmd_RejectInventory{*this, "Cmd_RejectInventory"};
  CommandButton Cmd_Cancel{*this, "Cmd_Cancel"};

  // Load and Activate do the same, so the texts fit whether the window is
  // loaded anew or only shown again.
  void Form_Load();
  void Form_Activate();
  void Cmd_RemoveInventory_Click();
  void Cmd_ReturnInventory_Click();
  void Cmd_RejectInventory_Click();
  void Cmd_Cancel_Click();

 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
