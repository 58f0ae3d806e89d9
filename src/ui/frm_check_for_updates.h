#pragma once
// The version window: the running version and a note that checking for a
// newer one is not available yet. It makes no network access.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_CheckForUpdates : public Form {
 public:
  explicit Frm_CheckForUpdates(Station& station);

  Label Lbl_CurrentVersion{*this, "Lbl_CurrentVersion"};
  Label Lbl_CurVers{*this, "Lbl_CurVers"};
  Label Lbl_LatestVersion{*this, "Lbl_LatestVersion"};
  Label Lbl_LateVers{*this, "Lbl_LateVers"};
  Label Lbl_UnderDevelopment{*this, "Lbl_UnderDevelopment"};
  CommandButton Cmd_Exit{*this, "Cmd_Exit"};

  // Each time the window becomes active: the version and the texts in the
  // current language.
  void Form_Activate();
  void Cmd_Exit_Click();

 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
