#pragma once
// One station: the platform and every window of the system, for the whole run.
#include "autorefractor/frm_auto_readings.h"
#include "autorefractor/frm_autorefractor.h"
#include "inventory/frm_lens_frames.h"
#include "inventory/frm_reading_glasses.h"
#include "inventory/frm_remove_reject_inventory.h"
#include "output/frm_save_prescription.h"
#include "platform/platform.h"
#include "startup/frm_program_options.h"
#include "startup/frm_sightbin.h"
#include "ui/frm_about.h"
#include "ui/frm_check_for_updates.h"
#include "ui/frm_help_areas.h"
#include "ui/frm_help_orvane_rule.h"
#include "ui/frm_menu_espanol.h"
#include "wizard/frm_advisor.h"

namespace lv {

class Station {
 public:
  explicit Station(Platform& platform);
  ~Station();
  Station(const Station&) = delete;
  Station& operator=(const Station&) = delete;

  Platform& platform() { return platform_; }

  // Runs the main window's load (the start-up sequence) and shows it.
  // ProgramEnded passes through when the start-up ends the program.
  void start();

 private:
  Platform& platform_;

 public:
  // Every window, one object each for the whole run. The main window comes
  // first: the others may refer to it while they are built.
  lv::Frm_Sightbin Frm_Sightbin;
  lv::Frm_ProgramOptions Frm_ProgramOptions;
  lv::Frm_Autorefractor Frm_Autorefractor;
  lv::Frm_Advisor Frm_Advisor;
  lv::Frm_RemoveRejectInventory Frm_RemoveRejectInventory;
  lv::Frm_SavePrescription Frm_SavePrescription;
  lv::Frm_LensFrames Frm_LensFrames;
  lv::Frm_ReadingGlasses Frm_ReadingGlasses;
  lv::Frm_HelpAreas Frm_HelpAreas;
  lv::Frm_About Frm_About;
  lv::Frm_HelpOrvaneRule Frm_HelpOrvaneRule;
  lv::Frm_AutoReadings Frm_AutoReadings;
  lv::Frm_MenúEspañol Frm_MenúEspañol;
  lv::Frm_CheckForUpdates Frm_CheckForUpdates;
};

}  // namespace lv
