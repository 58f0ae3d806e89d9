// The least that the start-up sequence needs of procedures whose own
// subsystems are not built yet. Each definition here is removed when its
// subsystem's file defines the real one.
#include "platform/files.h"
#include "platform/folders.h"
#include "runtime/text.h"
#include "startup/options_file.h"
#include "startup/station.h"

namespace lv {

// -- autorefractor
void Frm_Sightbin::SendInitString() {}
void Frm_Sightbin::WriteAutorefractorPrescription() {}
void Frm_Sightbin::wireAutorefractor() {}

// -- the other windows
Frm_Autorefractor::Frm_Autorefractor(Station& station)
    : Form(station.platform().loop(), "Frm_Autorefractor"), MSComm1(station.platform().serial()), station_(station) {}
void Frm_Autorefractor::initializeComponent() {
  setCaption("Autorefractor Data Captured.");
  Txt_LeftConfidenceValue.setText("10");
  Txt_RightConfidenceValue.setText("10");
  wireConfidence();
}
void Frm_Autorefractor::Form_Load() {}

Frm_Advisor::Frm_Advisor(Station& station) : Form(station.platform().loop(), "Frm_Advisor"), station_(station) {}
void Frm_Advisor::initializeComponent() { setCaption("Prescription Modification Wizard"); }
void Frm_Advisor::Chk_OrvaneOverCylinder50_Click() {}

}  // namespace lv
