#include "startup/station.h"

#include "output/printout_messages.h"

namespace lv {

Station::Station(Platform& platform)
    : platform_(platform),
      Frm_Sightbin(*this),
      Frm_ProgramOptions(*this),
      Frm_Autorefractor(*this),
      Frm_Advisor(*this),
      Frm_RemoveRejectInventory(*this),
      Frm_SavePrescription(*this),
      Frm_LensFrames(*this),
      Frm_ReadingGlasses(*this),
      Frm_HelpAreas(*this),
      Frm_About(*this),
      Frm_HelpOrvaneRule(*this),
      Frm_AutoReadings(*this),
      Frm_MenúEspañol(*this),
      Frm_CheckForUpdates(*this) {
  // A printout the print system did not take must not vanish unseen.
  platform_.printer().onJobRefused = [this](const Printer::Refusal& r) {
    platform_.loop().msgBox(printoutRefusedMessage(Frm_Sightbin.LanguageNumber, r), mb::Exclamation);
  };
}

Station::~Station() { platform_.printer().onJobRefused = nullptr; }

void Station::start() {
  // The load runs the start-up sequence; the window shows once it returns.
  Frm_Sightbin.load();
  Frm_Sightbin.show();
}

}  // namespace lv
