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
  // With no printer the operator must learn where the printout went, and
  // why it did not open when nothing could show it; a printout the print
  // system did not take must not vanish unseen.
  platform_.printer().onPdfWritten = [this](const std::string& pdf, const LaunchResult& opened) {
    platform_.loop().msgBox(printoutSavedMessage(Frm_Sightbin.LanguageNumber, pdf, opened),
                            opened.ok ? mb::Information : mb::Exclamation);
  };
  platform_.printer().onJobRefused = [this](const Printer::Refusal& r) {
    platform_.loop().msgBox(printoutRefusedMessage(Frm_Sightbin.LanguageNumber, r), mb::Exclamation);
  };
}

Station::~Station() {
  platform_.printer().onPdfWritten = nullptr;
  platform_.printer().onJobRefused = nullptr;
}

void Station::start() {
  // The load runs the start-up sequence; the window shows once it returns.
  Frm_Sightbin.load();
  Frm_Sightbin.show();
}

}  // namespace lv
