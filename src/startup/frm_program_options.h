#pragma once
// The options window: while the program runs, its controls are the settings.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_ProgramOptions : public Form {
 public:
  explicit Frm_ProgramOptions(Station& station);

  // Public fields.
  std::string Cr, Lf, NewLine;
  bool Showing = false;

  TextBox Txt_HighestInventoryNumber{*this, "Txt_HighestInventoryNumber"};
  CheckBox Chk_ConfidenceLevel{*this, "Chk_ConfidenceLevel"};
  CheckBox Chk_EnableNetJournal{*this, "Chk_EnableNetJournal"};
  TextBox Txt_NetworkJournalPath{*this, "Txt_NetworkJournalPath"};
  CheckBox Chk_EnableAutoRefresh{*this, "Chk_EnableAutoRefresh"};
  CheckBox Chk_English{*this, "Chk_English"};
  CheckBox Chk_Spanish{*this, "Chk_Spanish"};

 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
