// The least that the start-up sequence needs of procedures whose own
// subsystems are not built yet. Each definition here is removed when its
// subsystem's file defines the real one.
#include "startup/station.h"

namespace lv {

// -- the wizard: its design and handlers come with its subsystem; only what
// other windows use of it is here
Frm_Advisor::Frm_Advisor(Station& station) : Form(station.platform().loop(), "Frm_Advisor"), station_(station) {}
void Frm_Advisor::initializeComponent() { setCaption("Prescription Modification Wizard"); }
void Frm_Advisor::Chk_OrvaneOverCylinder50_Click() {}

}  // namespace lv
