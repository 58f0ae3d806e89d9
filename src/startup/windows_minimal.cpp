// Windows whose subsystems are not built yet: each exists for the whole run
// with its public fields, so start-up and the main window can use them.
#include "autorefractor/frm_auto_readings.h"
#include "startup/station.h"
#include "ui/frm_about.h"
#include "ui/frm_check_for_updates.h"
#include "ui/frm_help_areas.h"
#include "ui/frm_help_orvane_rule.h"
#include "ui/frm_menu_espanol.h"

namespace lv {

#define LV_MINIMAL_WINDOW(Cls, Caption)                                                  \
  Cls::Cls(Station& station) : Form(station.platform().loop(), #Cls), station_(station) {} \
  void Cls::initializeComponent() { setCaption(Caption); }

LV_MINIMAL_WINDOW(Frm_HelpAreas, "Help")
LV_MINIMAL_WINDOW(Frm_About, "About")
LV_MINIMAL_WINDOW(Frm_HelpOrvaneRule, "Orvane's Rules")
LV_MINIMAL_WINDOW(Frm_AutoReadings, "Autorefractor Readings")
LV_MINIMAL_WINDOW(Frm_MenúEspañol, "Menú Español")
LV_MINIMAL_WINDOW(Frm_CheckForUpdates, "Version")

}  // namespace lv
