// The main window's state, its start-up sequence and the exit routine.
#include "startup/frm_sightbin.h"

#include <cstdint>

#include "autorefractor/model_table.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "runtime/text.h"
#include "startup/field_reader.h"
#include "startup/station.h"
#include "startup/station_texts.h"
#include "startup/string_table.h"

namespace lv {

Frm_Sightbin::Frm_Sightbin(Station& station) : Form(station.platform().loop(), "Frm_Sightbin"), station_(station) {}

Platform& Frm_Sightbin::platform() const { return station_.platform(); }

void Frm_Sightbin::initializeComponent() {
  designLayout();
  wireStartup();
  wireInventory();
  wireEntryPanel();
  wireSearch();
  wireSearchOptions();
  wireSteppers();
  wireCutBack();
  wireReversal();
  wireCountWindows();
  wireOutput();
  wireReports();
  wireAutorefractor();
  wirePracticePlay();
  wireHandyRef();
  wireUi();
  wireWizard();
}

void Frm_Sightbin::wireStartup() {
  onLoad = [this] { Form_Load(); };
  onUnload = [this](int& cancel) { Form_Unload(cancel); };
  Cmd_CloseProgram.onClick = [this] { Cmd_CloseProgram_Click(); };
  ExitProgram.onClick = [this] { ExitProgram_Click(); };
  SetOptions.onClick = [this] { SetOptions_Click(); };
}

std::string Frm_Sightbin::Get_Record(int InFile) { return lv::Get_Record(platform().files(), InFile, EOF_Found); }

bool Frm_Sightbin::FileExists(const std::string& path) { return lv::FileExists(platform().files(), path); }

std::string Frm_Sightbin::GetMyDocumentsDirectory() { return platform().folders().documents(); }

bool Frm_Sightbin::DirectoryExists(const std::string& Dir) { return platform().files().isDirectory(Dir); }

void Frm_Sightbin::Form_Load() {
  Station& st = station_;
  Files& files = platform().files();
  Folders& folders = platform().folders();
  EventLoop& loop = platform().loop();

  // 1-2: the sequence runs once per process.
  ManualEntryFlag = false;
  FileEntryFlag = false;
  RefreshList = true;
  if (EyevaultFlag) return;
  EyevaultFlag = true;
  FirstLoad = true;

  // 3: start values; texts shown before the language is read are English.
  LanguageNumber = 1;
  WizardFlashCounter = 0;
  WizardFlash = BlindRight = BlindLeft = DominantRight = DominantLeft = JumpBack = Practice_Loaded = false;
  Lbl_Recommendation.setVisible(false);
  RecommendationBusy = false;
  PracticePlayOn = false;
  LastInventoryNrText = "0";
  InventoryNrBusy = false;
  st.Frm_Advisor.WizardLeftDone = false;
  st.Frm_Advisor.WizardRightDone = false;

  // 4: tolerances and their preset bases.
  Max_Sphere_OverageValue = Max_Sphere_OverageValueDefault = "1.00";
  Max_Cylinder_OverageValue = Max_Cylinder_OverageValueDefault = "1.00";
  Axis_DeviationValue = Axis_DeviationValueDefault = "15";
  Max_CylinderValue = Max_CylinderValueDefault = ".5";
  Min_SphereValue = Min_SphereValueDefault = "4.00";
  Txt_CutBackValue = Txt_CutBackValueDefault = "0.25";

  // 5: where the help documents are.
  ProgramFilesLocation = folders.programFiles();

  // 6
  PublicMaximumLocations = 32000;
  MeasurementsSaved = 0;
  UnmatchedTaken.clear();
  SavePrescriptionYesNo = true;
  SavePrescriptionASK = true;
  SkipSearch = false;
  LeftToleranceMultiplier = 1.0;
  RightToleranceMultiplier = 1.0;

  // 7
  st.Frm_Autorefractor.Showing = false;
  st.Frm_RemoveRejectInventory.Showing = false;
  st.Frm_ProgramOptions.Showing = false;
  st.Frm_SavePrescription.Showing = false;
  st.Frm_LensFrames.Showing = false;
  st.Frm_HelpAreas.Showing = false;
  st.Frm_About.Showing = false;
  st.Frm_HelpOrvaneRule.Showing = false;
  st.Frm_ReadingGlasses.Showing = false;

  // 8-9
  TabIndexleft();
  NetworkJournalRefreshCounter = 5;

  // 10: the data folder. Without a documents folder it goes in the home
  // folder (never the root of the drive); one that cannot be made ends the
  // program with a message, since nothing could be recorded.
  std::string documents = GetMyDocumentsDirectory();
  if (documents.empty()) documents = folders.home();
  InventoryLocation = joinPath(documents, "Eyevault");
  if (!DirectoryExists(InventoryLocation) && !files.makeDirs(InventoryLocation)) {
    loop.msgBox(stationText(LanguageNumber, StationText::DataFolderCannotBeMade, {InventoryLocation}), mb::Critical);
    ExitProgram_Click();
  }

  // 11-13
  FlipLeftFirst = true;
  RightIsCutback = false;
  LeftIsCutback = false;
  ReportFileName = joinPath(InventoryLocation, "Total_Inventory_Report.txt");
  DeletedFileName = joinPath(InventoryLocation, "Total_Inventory_Deleted_Rejected.txt");
  UnMatchedFileName = joinPath(InventoryLocation, "Total_Inventory_UnMatched.txt");
  LeftOnlyValue = RightOnlyValue = BlindRight = BlindLeft = false;
  Lst_LeftInventory.clear();
  Lst_RightInventory.clear();
  MatchBothValue = true;
  MatchReadingAlsoValue = MatchReadingOnlyValue = RefreshAddRemoveValue = DiagnosticValue = 0;

  // 14: the options window exists from here; its load does nothing now.
  st.Frm_ProgramOptions.setHeight(13350);

  // 15-16
  InventoryLoaded = false;
  st.Frm_LensFrames.MSF_GridLocked = true;
  MsgNewLine = "\r\n";
  AutoSaveCountdown = 600;
  for (int g = 0; g <= 2; ++g) {
    Grid& grid = st.Frm_LensFrames.MSF_LensInventory(g);
    int lastRow = g == 2 ? 80 : 49;
    if (grid.rows() <= lastRow) grid.setRows(lastRow + 1);
    if (grid.cols() <= 13) grid.setCols(14);
    for (int r = 1; r <= lastRow; ++r)
      for (int c = 1; c <= 13; ++c) grid.setTextMatrix(r, c, "000");
  }

  // 17: values are being loaded; the entry handlers hold still.
  MatchBothValue = true;
  RightOnlyValue = false;
  LeftOnlyValue = false;
  JumpBack = true;

  // 18: the entry panel cleared.
  Txt_Sphere_Left.setText("    ");
  Txt_Cylinder_Left.setText("     ");
  Txt_Axis_Left.setText("   ");
  Txt_Sphere_Equ_Left.setText("");
  Txt_LeftReadingPower.setText("");
  Lbl_Left_Prescription.setCaption("");
  Txt_LeftAdd.setText("    ");
  Lst_LeftSelection.clear();
  FoundListCount = 0;
  Txt_Sphere_Right.setText("    ");
  Txt_Cylinder_Right.setText("     ");
  Txt_Axis_Right.setText("   ");
  Txt_Sphere_Equ_Right.setText("");
  Txt_RightReadingPower.setText("");
  Lbl_Right_Prescription.setCaption("");
  Txt_RightAdd.setText("    ");
  Txt_PersonNumber.setText("1");

  // 19 and the retry procedure: the options window writes the file when it
  // cannot be read. The operator is never trapped: when the file still cannot
  // be read after the window wrote it, say so and end.
  bool retried = false;
  while (loadOptionsOnce() == OptionsLoad::Retry) {
    if (retried) {
      loop.msgBox(stationText(LanguageNumber, StationText::OptionsFileUnreadable, {optionsFilePath()}), mb::Critical,
                  st.Frm_Advisor.Translate(LanguageNumber == kLanguageSpanish ? kLanguageSpanish : kLanguageEnglish, 445));
      ExitProgram_Click();
    }
    retried = true;
    hide();
    // The window opens without its load: show it the tolerances in force,
    // not its design texts, so what the operator sees is what is searched.
    st.Frm_ProgramOptions.showTolerances();
    st.Frm_ProgramOptions.show(true);
    FirstLoad = false;
    files.close(Filenum);
  }

  // 20-21
  Lbl_AutorefractorType.setCaption(st.Frm_Advisor.Translate(LanguageNumber, 190) + AutoRefractorType);
  SetLanguage();
  ApplyLanguages();

  // 22: a command line overrides the highest allowable bag number.
  const std::string& commandLine = loop.app().commandLine;
  if (!commandLine.empty()) st.Frm_ProgramOptions.Txt_HighestInventoryNumber.setText(commandLine);

  // 23-25
  JumpBack = false;
  files.close(Filenum);
  ConfidenceVisibility(st.Frm_ProgramOptions.Chk_ConfidenceLevel.value() == 1);
  loop.app().title = st.Frm_Advisor.Translate(LanguageNumber, 496);

  // 26: one running station per user.
  if (platform().instanceLock().anotherInstanceRunning()) {
    loop.msgBox(st.Frm_Advisor.Translate(LanguageNumber, 443), mb::Critical);
    ExitProgram_Click();
  }

  // 27: the capture window's fields.
  Frm_Autorefractor& capture = st.Frm_Autorefractor;
  capture.buffer.clear();
  capture.LastBufferSize = 0;
  capture.LastLookSize = 0;
  capture.ClockTimer = 0;
  capture.Cr = "\r";
  capture.Lf = "\n";
  capture.NewLine = "\r\n";
  capture.Showing = false;
  capture.ShowTimer = -1;

  // 28
  OpenSerialPort();

  // 29: the network journal's length; 0 when it cannot be measured.
  if (st.Frm_ProgramOptions.Chk_EnableNetJournal.value() == 1) {
    // Measured on the side, so a share that does not answer cannot hold up the start.
    std::int64_t len = networkJournalLength();
    if (len >= 0 && len <= INT32_MAX) JournalFileLength = static_cast<std::int32_t>(len);
  }

  // 30: two searches with the empty panel; the first loads the inventory,
  // and the eye-match mode ends as both eyes.
  Chk_BlindRight.setValue(1);
  loop.doEvents();
  Chk_BlindRight.setValue(0);

  // 31-32
  Lst_LeftSelection.clear();
  FirstLoad = false;
  RefreshPersonsList();
  FillInventoryLists();

  // 33
  if (AutoRefractorType == kHandyRef) SendInitString();
}

void Frm_Sightbin::ExitProgram_Click() {
  // A count given out since the last periodic save would be lost with the
  // program: it is written now.
  if (InventoryLoaded) SaveChangedCounts();
  Files& files = platform().files();
  files.close(Filenum);
  platform().serial().setPortOpen(false);
  files.close(DiagnosticFileNum);
  platform().loop().end();
}

void Frm_Sightbin::Cmd_CloseProgram_Click() { ExitProgram_Click(); }

void Frm_Sightbin::Form_Unload(int& /*Cancel*/) { ExitProgram_Click(); }

void Frm_Sightbin::Form_Terminate() { ExitProgram_Click(); }

}  // namespace lv
