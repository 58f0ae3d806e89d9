/*
 * Declares the window as a set of members that build themselves into a menu tree. Each menu
 * registers with the form under its name, and an item below a heading also receives that heading's
 * address. The design text and the click handlers are added later, in initializeComponent, which
 * finds the main window through the stored station.
 */
#pragma once
// The Spanish menu window: the main window's menu commands with Spanish
// captions. Each item runs the very main-window handler of its English twin.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_MenúEspañol : public Form {
 public:
  explicit Frm_MenúEspañol(Station& station);

  Label Lbl_SpanishMenu{*this, "Lbl_SpanishMenu"};

  // A heading must be declared before its items: members are constructed in declaration order, and
  // the items take the heading's address.
  Menu SpanishFile{*this, "SpanishFile"};
  Menu SpanishSaveDeletedRejectedInventory{*this, "SpanishSaveDeletedRejectedInventory", &SpanishFile};
  Menu SpanishSaveUnMatchedMeasurementsFile{*this, "SpanishSaveUnMatchedMeasurementsFile", &SpanishFile};
  Menu SpanishLoadPreviousAutorefractorAndManualMeasurements{
      *this, "SpanishLoadPreviousAutorefractorAndManualMeasurements", &SpanishFile};
  Menu SpanishRemoveAllReadersFromInventory{*this, "SpanishRemoveAllReadersFromInventory", &SpanishFile};
  Menu SpanishReports{*this, "SpanishReports"};
  Menu SpanishDeletedItemsReports{*this, "SpanishDeletedItemsReports", &SpanishReports};
  Menu SpanishRejectedItemReport{*this, "SpanishRejectedItemReport", &SpanishReports};
  Menu SpanishVacancyLocationReports{*this, "SpanishVacancyLocationReports", &SpanishReports};
  Menu SpanishDisplayMeasurementsWithoutAMatch{*this, "SpanishDisplayMeasurementsWithoutAMatch", &SpanishReports};
  Menu SpanishListAllReaders{*this, "SpanishListAllReaders", &SpanishReports};
  // Without a parent argument the entry stands on the menu bar itself, as SpanishExit does.
  Menu SetOptions{*this, "SetOptions"};
  Menu SpanishTopHelp{*this, "SpanishTopHelp"};
  Menu SpanishHelp{*this, "SpanishHelp", &SpanishTopHelp};
  Menu SpanishHelpReportsDropdown{*this, "SpanishHelpReportsDropdown", &SpanishTopHelp};
  Menu SpanishHelpFileDropdown{*this, "SpanishHelpFileDropdown", &SpanishTopHelp};
  Menu SpanishHelpPrescriptionModificationWizard{*this, "SpanishHelpPrescriptionModificationWizard", &SpanishTopHelp};
  Menu SpanishEnableDisablePracticePlay{*this, "SpanishEnableDisablePracticePlay", &SpanishTopHelp};
  Menu SpanishAbout{*this, "SpanishAbout", &SpanishTopHelp};
  Menu SpanishUpdateProgram{*this, "SpanishUpdateProgram", &SpanishTopHelp};
  Menu SpanishTrainingShowAutorefractorDataCaptureWindow{
      *this, "SpanishTrainingShowAutorefractorDataCaptureWindow", &SpanishTopHelp};
  Menu SpanishExit{*this, "SpanishExit"};

 protected:
  void initializeComponent() override;

 private:
  // Held by reference and used by initializeComponent, so the station must outlive this window.
  Station& station_;
};

}  // namespace lv
