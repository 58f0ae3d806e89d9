// The least that the start-up sequence needs of procedures whose own
// subsystems are not built yet. Each definition here is removed when its
// subsystem's file defines the real one.
#include "startup/station.h"

namespace lv {

// -- autorefractor: the readings log does nothing yet
void Frm_Sightbin::WriteAutorefractorPrescription() {}
void Frm_Sightbin::wireAutorefractor() {}

// -- the capture window and the wizard: their design and handlers come with
// their subsystems; only what other windows use of them is here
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
