// The options window's two closing buttons: CONTINUE takes the window's
// settings into the main and capture windows, selects the autorefractor model,
// tells the operator when a new model or port needs a restart, writes the
// options file when a save is due, and closes the window.
#include "autorefractor/model_table.h"
#include "runtime/text.h"
#include "startup/options_file.h"
#include "startup/station.h"

namespace lv {

namespace {

void showReadingNr(Frm_Sightbin& main, ReadingNrDisplay display) {
  if (display == ReadingNrDisplay::Unchanged) return;
  const bool on = display == ReadingNrDisplay::Shown;
  main.Lbl_ReadingNr.setVisible(on);
  main.Txt_ReadingNr.setVisible(on);
}

}  // namespace

void Frm_ProgramOptions::Cmd_SaveContinue_Click() {
  SaveOptionsRequested = true;
  Cmd_Continue_Click();
}

void Frm_ProgramOptions::Cmd_Continue_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Frm_Advisor& advisor = station_.Frm_Advisor;
  bool restartNeeded = false;

  // At the first start the window is shown without its load; the start-up
  // fills its tolerance boxes before showing it, and once more here in case
  // something wrote design texts since: every edit and preset has already
  // copied its box into the value, so this changes only boxes nobody touched.
  if (main.FirstLoad) showTolerances();

  // 1: the six values take the boxes; their twins stay.
  main.Max_Sphere_OverageValue = Txt_Max_Sphere_Overage.text();
  main.Max_Cylinder_OverageValue = Txt_Max_Cylinder_Overage.text();
  main.Axis_DeviationValue = Txt_Axis_Deviation.text();
  main.Max_CylinderValue = Txt_Max_Cylinder.text();
  main.Min_SphereValue = Txt_Min_Sphere.text();
  main.Txt_CutBackValue = Txt_CutBack.text();

  // 2-4
  main.ProgramOptionsFlag = false;
  main.SetLanguage();
  Cr = "\r";
  Lf = "\n";
  NewLine = Cr + Lf;

  // 6: the reading-power match on the main window. The "only" box reaches the
  // main window's ONLY. box only here, both ways, so the main window never
  // shows a reading-only search that is no longer in force.
  if (Chk_MatchReadingAlso.value() == 1) main.Chk_PlusBifocals.setValue(1);
  if (Chk_MatchReadingOnly.value() == 1)
    main.Chk_OnlyBifocals.setValue(1);
  else
    main.Chk_OnlyBifocals.setValue(0);

  // 7: the spherical equivalent.
  main.Chk_NOEquiv.setValue(Chk_NOSpherical_Equivalent.value());

  // 8: the autorefractor model, only while capture is on.
  if (Chk_EnableAutorefractorDataCapture.value() == 1) {
    const AutorefractorModel& model = selectedModel();
    if (model.keyword == kNoAutorefractor) {
      if (main.AutoRefractorType != kNoAutorefractor) restartNeeded = true;
      main.AutoRefractorType = kNoAutorefractor;
      main.Lbl_AutorefractorType.setCaption("");
    } else {
      showReadingNr(main, model.continueReadingNr);
      if (main.AutoRefractorType != model.keyword) restartNeeded = true;
      main.AutoRefractorType = model.keyword;
      main.Lbl_AutorefractorType.setCaption(advisor.Translate(main.LanguageNumber, 190) + model.labelText);
      main.Lbl_AutorefractorType.setVisible(true);
    }
  }

  // 9: the port. An open port keeps its number until the program restarts;
  // the number read at start-up stays, so a changed port is reported at every
  // CONTINUE of the run.
  const int port = selectedComPort();
  if (port >= 1) {
    if (val(main.ComPortNumber) != port) restartNeeded = true;
    SerialPort& serial = station_.Frm_Autorefractor.MSComm1;
    if (!serial.portOpen()) serial.setCommPort(port);
  }

  // 10: the restart notice; the change is then saved.
  if (restartNeeded && !main.FirstLoad) {
    const int language = main.LanguageNumber;
    station_.platform().loop().msgBox(advisor.Translate(language, 393) + NewLine + advisor.Translate(language, 394) +
                                          NewLine + advisor.Translate(language, 395) + NewLine +
                                          advisor.Translate(language, 396),
                                      mb::Critical | mb::OkOnly, advisor.Translate(language, 397));
    SaveOptionsRequested = true;
  }

  // 11-13
  main.ConfidenceVisibility(Chk_ConfidenceLevel.value() == 1);
  station_.Frm_Autorefractor.Chk_AutoEnableAutoSearch.setValue(Chk_AutoSearchWhenRead.value());
  const bool netJournal = Chk_EnableNetJournal.value() == 1;
  Frm_NetworkJournalPath.setVisible(netJournal);
  Img_PointPath.setVisible(netJournal);

  // 14: the file, during the first load or once a save was asked for; a
  // failed write leaves the old file and is not reported.
  if (main.FirstLoad || SaveOptionsRequested) writeOptionsFile(station_, composeOptionsLine());

  // 15
  main.SkipSearch = false;
  Showing = false;
  hide();
}

}  // namespace lv
