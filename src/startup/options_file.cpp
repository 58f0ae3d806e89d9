// The options file: its place, the start-up's reading of its 57 fields into
// the options and main windows, and its composition and writing.
#include "startup/options_file.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "autorefractor/model_table.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "runtime/text.h"
#include "startup/serial_setup.h"
#include "startup/station.h"
#include "startup/station_texts.h"

namespace lv {

namespace {

const char* const kFileName = "Eyestock-Options.txt";
const char* const kDefaultNetworkJournalPath = "C:\\NetworkJournal";

// The preset keywords and the main window's button each one presses.
struct PresetKeyword {
  const char* keyword;
  CommandButton Frm_Sightbin::*mainButton;
  CommandButton Frm_ProgramOptions::*optionsButton;
};
// In the order the writer looks at the colours: a later yellow button wins.
const PresetKeyword kPresets[] = {
    {"EXACT-MATCH", &Frm_Sightbin::Cmd_2Exact_Match, &Frm_ProgramOptions::Cmd_ExactMatch},
    {"DEFAULT/4", &Frm_Sightbin::CMD_2DefDev4, &Frm_ProgramOptions::Cmd_DefaultsDev4},
    {"DEFAULT/2", &Frm_Sightbin::CMD_2DefDev2, &Frm_ProgramOptions::Cmd_DefaultsDev2},
    {"DEFAULT", &Frm_Sightbin::Cmd_Default, &Frm_ProgramOptions::Cmd_RestoreDefaults},
    {"DEFAULT*2", &Frm_Sightbin::Cmd_2DefTimes2, &Frm_ProgramOptions::Cmd_DefaultsTimes2},
    {"MAX", &Frm_Sightbin::Cmd_MAX, &Frm_ProgramOptions::Cmd_MAX},
};

int checkedIf(bool on) { return on ? 1 : 0; }
std::string yesNo(const CheckBox& box) { return box.value() == 1 ? "YES" : "NO"; }
std::string oneZero(const CheckBox& box) { return box.value() == 1 ? "1" : "0"; }

}  // namespace

std::string optionsFolder(Platform& platform) {
  return joinPath(joinPath(platform.folders().allUsers(), "Application Data"), "Specvault");
}

std::string optionsFilePath(Platform& platform) { return joinPath(optionsFolder(platform), kFileName); }

std::string Frm_Sightbin::optionsFilePath() { return lv::optionsFilePath(platform()); }

// ------------------------------------------------------------------ reading

Frm_Sightbin::OptionsLoad Frm_Sightbin::loadOptionsOnce() {
  Station& st = station_;
  Frm_ProgramOptions& po = st.Frm_ProgramOptions;
  Frm_Advisor& advisor = st.Frm_Advisor;
  Files& files = platform().files();
  EventLoop& loop = platform().loop();

  Filenum = static_cast<std::int16_t>(files.freeFile());
  const std::string folder = optionsFolder(platform());
  if (!DirectoryExists(folder)) files.makeDirs(folder);
  const std::string path = optionsFilePath();
  if (!files.open(Filenum, path, FileMode::Input)) return OptionsLoad::Retry;
  EOF_Found = false;

  auto next = [this] { return Get_Record(Filenum); };
  // An unusable keyword ends the program: nothing sensible could be searched.
  auto refuse = [&](const std::string& text) {
    loop.msgBox(text, mb::Critical, advisor.Translate(LanguageNumber, 445));
    files.close(Filenum);
    ExitProgram_Click();
  };

  // 1: the tolerance preset, by pressing the main window's button.
  std::string f = upperCase(next());
  CommandButton* preset = nullptr;
  for (const PresetKeyword& p : kPresets)
    if (f == p.keyword) preset = &(this->*p.mainButton);
  if (!preset) {
    refuse(advisor.Translate(LanguageNumber, 444));
    return OptionsLoad::Done;
  }
  preset->setValue(true);

  // 2: eye-match mode.
  f = upperCase(next());
  if (f == "LEFT-ONLY") {
    LeftOnlyValue = true;
    po.Opt_LeftOnly.setValue(true);
  } else if (f == "RIGHT-ONLY") {
    RightOnlyValue = true;
    po.Opt_RightOnly.setValue(true);
  } else if (f == "BOTH-EQUALLY") {
    MatchBothValue = true;
    po.Opt_MatchBoth.setValue(true);
  } else {
    refuse(advisor.Translate(LanguageNumber, 446));
  }

  // 3: reading-power match, through the main window's boxes.
  f = upperCase(next());
  if (f == "READING-ALSO") {
    Chk_PlusBifocals.setValue(1);
  } else if (f == "READING-ONLY") {
    Chk_OnlyBifocals.setValue(1);
  } else if (f == "NONE") {
    Chk_PlusBifocals.setValue(0);
    Chk_OnlyBifocals.setValue(0);
  } else {
    refuse(advisor.Translate(LanguageNumber, 447));
  }

  // 4: spherical equivalent; the options box ends like the main box.
  f = upperCase(next());
  const int noEquivalent = checkedIf(f != "YES");
  Chk_NOEquiv.setValue(noEquivalent);
  po.Chk_NOSpherical_Equivalent.setValue(noEquivalent);

  // 5-7
  po.Chk_Diagnostic.setValue(checkedIf(upperCase(next()) == "YES"));
  po.Chk_RefreshAddRemove.setValue(checkedIf(upperCase(next()) == "YES"));
  po.Chk_EnableAutorefractorDataCapture.setValue(checkedIf(upperCase(next()) == "YES"));

  // 8: the autorefractor model.
  const std::string rawModel = next();
  AutoRefractorType = upperCase(rawModel);
  const AutorefractorModel* model = findAutorefractorModel(AutoRefractorType);
  if (!model) {
    refuse(stationText(LanguageNumber, StationText::OptionsUnsupportedModel, {rawModel, path}));
    return OptionsLoad::Done;
  }
  applyAutorefractorModelAtStartup(st, *model);

  // 9: the serial port.
  ComPortNumber = plainNumber(val(next()));
  int port = -1;
  for (int i = 0; i <= 16; ++i)
    if (ComPortNumber == std::to_string(i)) port = i;
  if (port < 0) {
    loop.msgBox(advisor.Translate(LanguageNumber, 448) + ComPortNumber + advisor.Translate(LanguageNumber, 449) +
                    "\r\n" + advisor.Translate(LanguageNumber, 450) + "\r\n" +
                    advisor.Translate(LanguageNumber, 451),
                mb::Critical, advisor.Translate(LanguageNumber, 445));
    port = 0;
  }
  applyComPortAtStartup(st, port);

  // 10: focometer support stays off whatever the file says.
  po.Chk_NOFocometer.setValue(checkedIf(upperCase(next()) == "YES"));
  po.Chk_NOFocometer_Click();

  // 11-34: the age-to-add chart; an empty field keeps the box's text.
  for (int i = 0; i <= 7; ++i) {
    for (TextBox* box : {&po.Txt_From(i), &po.Txt_To(i), &po.Txt_Add(i)}) {
      f = next();
      if (!f.empty()) box->setText(f);
    }
  }

  // 35: prescription on the pick list, on both windows.
  const int printPrescription = checkedIf(upperCase(next()) == "YES");
  po.Chk_PrintPrescription.setValue(printPrescription);
  Chk_Prescription.setValue(printPrescription);

  // 36-40
  po.Chk_AutoSearch.setValue(checkedIf(upperCase(next()) == "YES"));
  f = upperCase(next());
  po.Chk_ConfidenceLevel.setValue(0);
  po.Chk_ConfidenceLevel.setValue(checkedIf(f == "YES"));
  po.Chk_AutoSearchWhenRead.setValue(checkedIf(upperCase(next()) == "YES"));
  po.Chk_PrintGlassesPrescriptions.setValue(checkedIf(upperCase(next()) == "YES"));
  po.Chk_OrvaneRule.setValue(checkedIf(upperCase(next()) == "YES"));

  // 41: the age of the no-over-minus rule.
  f = next();
  po.Txt_YearsOverMinus.setText("35");
  if (val(f) > 0) po.Txt_YearsOverMinus.setText(f);

  // 42-47 (compared as written, case and all)
  po.Chk_ReadingGlasses.setValue(checkedIf(next() == "YES"));
  po.Chk_LensFrames.setValue(checkedIf(next() == "YES"));
  f = next();
  po.Chk_IncludeEither.setValue(checkedIf(f == "YES" || f.empty()));
  po.Chk_EnableNetJournal.setValue(checkedIf(next() == "YES"));
  f = next();
  po.Txt_NetworkJournalPath.setText(f.empty() ? kDefaultNetworkJournalPath : f);
  f = next();
  po.Chk_UpTo50.setValue(checkedIf(f == "1" || f.empty()));

  // 48: the printer, when one is named.
  f = next();
  if (!f.empty()) {
    po.Cmb_ChoosePrinter.setText(f);
    po.Cmb_ChoosePrinter_Click();
  }

  // 49-50
  po.Chk_ShowLevel.setValue(checkedIf(next() == "1"));
  po.Txt_HighestInventoryNumber.setText(next());
  if (val(po.Txt_HighestInventoryNumber.text()) <= 1) po.Txt_HighestInventoryNumber.setText("32000");

  // 51-55
  po.Chk_RecordManual.setValue(checkedIf(next() == "1"));
  po.Txt_MinReader.setText(next());
  po.Txt_MaxReader.setText(next());
  po.Chk_EnableAutoRefresh.setValue(checkedIf(val(next()) == 1));
  po.Chk_Notes.setValue(checkedIf(val(next()) == 1));

  // 56: the notes line count, so the operator's setting survives a restart.
  f = next();
  if (!f.empty()) po.Txt_Notes_Line_count.setText(f);

  // 57: the language; the box that changes applies it.
  const double language = val(next());
  LanguageNumber = 1;
  if (language == 1) {
    po.Chk_English.setValue(1);
    Chk_English.setValue(1);
    Chk_Español.setValue(0);
    LanguageNumber = 1;
  } else if (language == 2) {
    po.Chk_Spanish.setValue(1);
    Chk_Español.setValue(1);
    Chk_English.setValue(0);
    LanguageNumber = 2;
  }
  return OptionsLoad::Done;
}

// ------------------------------------------------------------------ composing

std::string Frm_ProgramOptions::composeOptionsLine() {
  std::vector<std::string> f;
  f.reserve(57);

  // 1: the preset whose button is yellow (a later one wins); the default
  // preset when none is, so the file always reads back.
  std::string preset = "DEFAULT";
  for (const PresetKeyword& p : kPresets)
    if ((this->*p.optionsButton).backColor() == kYellow) preset = p.keyword;
  f.push_back(preset);

  // 2-4
  f.push_back(Opt_LeftOnly.value() ? "LEFT-ONLY" : Opt_RightOnly.value() ? "RIGHT-ONLY" : "BOTH-EQUALLY");
  f.push_back(Chk_MatchReadingOnly.value() == 1   ? "READING-ONLY"
              : Chk_MatchReadingAlso.value() == 1 ? "READING-ALSO"
                                                  : "NONE");
  f.push_back(Chk_NOSpherical_Equivalent.value() == 1 ? "NO" : "YES");

  // 5-7
  f.push_back(yesNo(Chk_Diagnostic));
  f.push_back(yesNo(Chk_RefreshAddRemove));
  f.push_back(yesNo(Chk_EnableAutorefractorDataCapture));

  // 8-9
  if (Chk_EnableAutorefractorDataCapture.value() == 1) {
    const AutorefractorModel& model = selectedModel();
    f.push_back(model.keyword + spaces(model.keywordPadding));
  } else {
    f.push_back(kNoAutorefractor);
  }
  f.push_back(str(selectedComPort()));

  // 10
  f.push_back(yesNo(Chk_NOFocometer));

  // 11-34
  for (int i = 0; i <= 7; ++i) {
    f.push_back(Txt_From(i).text());
    f.push_back(Txt_To(i).text());
    f.push_back(Txt_Add(i).text());
  }

  // 35-40
  f.push_back(yesNo(Chk_PrintPrescription));
  f.push_back(yesNo(Chk_AutoSearch));
  f.push_back(yesNo(Chk_ConfidenceLevel));
  f.push_back(yesNo(Chk_AutoSearchWhenRead));
  f.push_back(yesNo(Chk_PrintGlassesPrescriptions));
  f.push_back(yesNo(Chk_OrvaneRule));

  // 41: below 35 the rule's age is stored as 35.
  const std::string& years = Txt_YearsOverMinus.text();
  f.push_back(isNumeric(years) && val(years) >= 35 ? years : "35");

  // 42-47
  f.push_back(yesNo(Chk_ReadingGlasses));
  f.push_back(yesNo(Chk_LensFrames));
  f.push_back(yesNo(Chk_IncludeEither));
  f.push_back(yesNo(Chk_EnableNetJournal));
  f.push_back(Txt_NetworkJournalPath.text());
  f.push_back(oneZero(Chk_UpTo50));

  // 48-57
  f.push_back(Cmb_ChoosePrinter.text());
  f.push_back(oneZero(Chk_ShowLevel));
  f.push_back(Txt_HighestInventoryNumber.text());
  f.push_back(oneZero(Chk_RecordManual));
  f.push_back(Txt_MinReader.text());
  f.push_back(Txt_MaxReader.text());
  f.push_back(oneZero(Chk_EnableAutoRefresh));
  f.push_back(oneZero(Chk_Notes));
  f.push_back(Txt_Notes_Line_count.text());
  f.push_back(Chk_Spanish.value() == 1 && Chk_English.value() != 1 ? "2" : "1");

  // A text holding a comma goes between double quotes, so the later fields
  // keep their places when the line is read back.
  return joinFields(f);
}

// ------------------------------------------------------------------ writing

bool writeOptionsFile(Station& station, const std::string& line) {
  Platform& platform = station.platform();
  Files& files = platform.files();
  const int n = files.freeFile();
  if (n == 0) return false;
  const std::string folder = optionsFolder(platform);
  if (!files.isDirectory(folder)) files.makeDirs(folder);

  // The whole line into a temporary file first; only a complete file takes
  // the place of the old one.
  const std::string path = optionsFilePath(platform);
  const std::string temporary = path + ".new";
  files.setReadOnly(temporary, false);
  files.remove(temporary);
  if (!files.open(n, temporary, FileMode::Output)) return false;
  const bool written = files.writeLine(n, line);
  files.close(n);
  if (!written) {
    files.remove(temporary);
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    files.remove(temporary);
    return false;
  }
  files.setHidden(path, true);
  files.setReadOnly(path, true);
  return true;
}

}  // namespace lv
