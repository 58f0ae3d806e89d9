// The main window's menu commands that open windows and help, the Spanish
// menu window, and the help of the area labels and the wizard's "??" button.
#include "startup/station.h"
#include "ui/help_documents.h"

namespace lv {

void Frm_Sightbin::wireMenus() {
  LoadPreviousAutorefractorMeasurements.onClick = [this] { LoadPreviousAutorefractorMeasurements_Click(); };
  HelpProgram.onClick = [this] { HelpProgram_Click(); };
  HelpReportsDropdown.onClick = [this] { HelpReportsDropdown_Click(); };
  HelpFileDropdown.onClick = [this] { HelpFileDropdown_Click(); };
  HelpPrescriptionModificationWizard.onClick = [this] { HelpPrescriptionModificationWizard_Click(); };
  EnableDisablePracticePlay.onClick = [this] { EnableDisablePracticePlay_Click(); };
  TellAbout.onClick = [this] { TellAbout_Click(); };
  UpdateProgram.onClick = [this] { UpdateProgram_Click(); };
  SpanishMenu.onClick = [this] { SpanishMenu_Click(); };

  Lbl_DataEntry.onClick = [this] { Lbl_DataEntry_Click(); };
  Lbl_HelpMeFindSomething.onClick = [this] { Lbl_HelpMeFindSomething_Click(); };
  Lbl_SearchDataEntryArea.onClick = [this] { Lbl_SearchDataEntryArea_Click(); };
  Lbl_TotalInventoryList.onClick = [this] { Lbl_TotalInventoryList_Click(); };
  Lbl_UsedGlasses.onClick = [this] { Lbl_UsedGlasses_Click(); };
  Cmd_Wizard_Help.onClick = [this] { Cmd_Wizard_Help_Click(); };
  Lbl_OrvaneRule.onClick = [this] { Lbl_OrvaneRule_Click(); };
}

// The window is made anew at every opening: its close box unloads it.
void Frm_Sightbin::SpanishMenu_Click() { station().Frm_MenúEspañol.show(true); }

// ------------------------------------------------------------------ help

void Frm_Sightbin::Lbl_DataEntry_Click() { OpenHelpDocument(station(), kDataEntryHelp); }
void Frm_Sightbin::Lbl_HelpMeFindSomething_Click() { OpenHelpDocument(station(), kFindGlassesHelp); }
void Frm_Sightbin::Lbl_SearchDataEntryArea_Click() { OpenHelpDocument(station(), kSearchResultsHelp); }
void Frm_Sightbin::Lbl_TotalInventoryList_Click() { OpenHelpDocument(station(), kTotalInventoryListHelp); }
void Frm_Sightbin::Lbl_UsedGlasses_Click() { OpenHelpDocument(station(), kGlassesUsedHelp); }
void Frm_Sightbin::Cmd_Wizard_Help_Click() { OpenHelpDocument(station(), kWizardHelp); }
void Frm_Sightbin::HelpPrescriptionModificationWizard_Click() { Cmd_Wizard_Help_Click(); }
void Frm_Sightbin::HelpFileDropdown_Click() { OpenHelpDocument(station(), kFileDropdownHelp); }
void Frm_Sightbin::HelpReportsDropdown_Click() { OpenHelpDocument(station(), kReportsDropdownHelp); }

void Frm_Sightbin::HelpProgram_Click() {
  Frm_HelpAreas& areas = station().Frm_HelpAreas;
  areas.Showing = true;
  areas.setTexts();
  areas.show(true);
  areas.Showing = false;
}

// The blue "(Orvane Rules)" link beside the rule boxes: the rules' help, as
// the options window's button shows it.
void Frm_Sightbin::Lbl_OrvaneRule_Click() { station().Frm_ProgramOptions.Cmd_HelpWithRule.setValue(true); }

// ------------------------------------------------------------------ About and version

void Frm_Sightbin::TellAbout_Click() {
  Frm_About& about = station().Frm_About;
  about.Showing = true;
  about.show(true);
  about.Showing = false;
}

void Frm_Sightbin::UpdateProgram_Click() { station().Frm_CheckForUpdates.show(true); }

}  // namespace lv
