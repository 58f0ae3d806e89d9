// Windows whose subsystems are not built yet: each exists for the whole run
// with its public fields, so start-up and the main window can use them.
#include "autorefractor/frm_auto_readings.h"
#include "startup/station.h"

namespace lv {

#define LV_MINIMAL_WINDOW(Cls, Caption)                                                  \
  Cls::Cls(Station& station) : Form(station.platform().loop(), #Cls), station_(station) {} \
  void Cls::initializeComponent() { setCaption(Caption); }

LV_MINIMAL_WINDOW(Frm_AutoReadings, "Autorefractor Readings")

}  // namespace lv
