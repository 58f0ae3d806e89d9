// The least that the start-up sequence needs of procedures whose own
// subsystems are not built yet. Each definition here is removed when its
// subsystem's file defines the real one.
#include "startup/station.h"

namespace lv {

// The menu commands of the readings list and practice play: their windows'
// menu steps, until their own subsystems bring the rest.
void Frm_Sightbin::LoadPreviousAutorefractorMeasurements_Click() {
  Frm_AutoReadings& readings = station().Frm_AutoReadings;
  readings.Showing = true;
  readings.show(true);
  readings.Showing = false;
}
void Frm_Sightbin::EnableDisablePracticePlay_Click() { PracticePlayOn = !PracticePlayOn; }

// -- the wizard: its design and handlers come with its subsystem; only what
// other windows use of it is here
Frm_Advisor::Frm_Advisor(Station& station) : Form(station.platform().loop(), "Frm_Advisor"), station_(station) {}
void Frm_Advisor::initializeComponent() { setCaption("Prescription Modification Wizard"); }
void Frm_Advisor::Chk_OrvaneOverCylinder50_Click() {}

}  // namespace lv
