#pragma once
// The help-areas window: one label per area of the main window, each opening
// that area's help document, and a notice with the PDF reader's download page.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_HelpAreas : public Form {
 public:
  explicit Frm_HelpAreas(Station& station);

  // True while the Help menu has the window on screen.
  bool Showing = false;

  Label Lbl_HellpInstroduction{*this, "Lbl_HellpInstroduction"};
  Label Lbl_DataEntry{*this, "Lbl_DataEntry"};
  Label Lbl_SearchDataEntryArea{*this, "Lbl_SearchDataEntryArea"};
  Label Lbl_HelpMeFindSomething{*this, "Lbl_HelpMeFindSomething"};
  Label Lbl_TotalInventoryList{*this, "Lbl_TotalInventoryList"};
  Label Lbl_UsedGlasses{*this, "Lbl_UsedGlasses"};
  Label Label1{*this, "Label1"};
  Label Lbl_Adobe0{*this, "Lbl_Adobe0"};
  Label Lbl_Adobe{*this, "Lbl_Adobe"};
  Label Lbl_Adobe2{*this, "Lbl_Adobe2"};
  Label Lbl_Adobe3{*this, "Lbl_Adobe3"};
  CommandButton Cmd_Close{*this, "Cmd_Close"};

  // Sets the caption and every text from the string table in the current language.
  void setTexts();

  void Lbl_DataEntry_Click();
  void Lbl_HelpMeFindSomething_Click();
  void Lbl_SearchDataEntryArea_Click();
  void Lbl_TotalInventoryList_Click();
  void Lbl_UsedGlasses_Click();
  // The notice heading, its text and the address: the reader's download page.
  void Lbl_Adobe0_Click();
  void Lbl_Adobe_Click();
  void Lbl_Adobe2_Click();
  void Cmd_Close_Click();

 protected:
  void initializeComponent() override;

 private:
  void openDownloadPage();
  Station& station_;
};

}  // namespace lv
