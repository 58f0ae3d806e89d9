// The least that the start-up sequence needs of procedures whose own
// subsystems are not built yet. Each definition here is removed when its
// subsystem's file defines the real one.
#include "startup/station.h"

namespace lv {

// -- autorefractor: the device exchange and the readings log do nothing yet
void Frm_Sightbin::SendInitString() {}
void Frm_Sightbin::WriteAutorefractorPrescription() {}
void Frm_Sightbin::wireAutorefractor() {}

// -- the capture window: its design and handlers come with its subsystem;
// only what other windows use of it is here
Frm_Autorefractor::Frm_Autorefractor(Station& station)
    : Form(station.platform().loop(), "Frm_Autorefractor"), MSComm1(station.platform().serial()), station_(station) {}
void Frm_Autorefractor::initializeComponent() {
  setCaption("Autorefractor Data Captured.");
  Txt_LeftConfidenceValue.setText("10");
  Txt_RightConfidenceValue.setText("10");
  wireConfidence();
}
void Frm_Autorefractor::Form_Load() {}

}  // namespace lv
