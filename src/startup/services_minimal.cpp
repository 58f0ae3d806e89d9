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

}  // namespace lv
