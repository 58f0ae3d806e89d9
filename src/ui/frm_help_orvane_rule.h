#pragma once
// The window that shows Orvane's Rules.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_HelpOrvaneRule : public Form {
 public:
  explicit Frm_HelpOrvaneRule(Station& station);

  bool Showing = false;
  Label Lbl_OrvaneRules{*this, "Lbl_OrvaneRules"};
  TextBox Txt_HelpOrvaneRules{*this, "Txt_HelpOrvaneRules"};
  CommandButton Cmd_PrintRules{*this, "Cmd_PrintRules"};
  CommandButton Cmd_CloseOrvaneHelp{*this, "Cmd_CloseOrvaneHelp"};
 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
