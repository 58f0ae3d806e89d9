#pragma once
// The give-out, return and reject dialog.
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
  CommandButton Cmd_RemoveInventory{*this, "Cmd_RemoveInventory"};
  CommandButton Cmd_ReturnInventory{*this, "Cmd_ReturnInventory"};
  CommandButton Cmd_RejectInventory{*this, "Cmd_RejectInventory"};
  CommandButton Cmd_Cancel{*this, "Cmd_Cancel"};
 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
