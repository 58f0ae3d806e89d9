#pragma once
// The main window: the station's start-up object and the home of nearly all of
// its state. Other windows read and change that state through its public
// fields, call its handlers, and write its controls.
//
// The class is declared here once; its procedures live in the .cpp of the
// subsystem that owns them:
//   startup/       frm_sightbin.cpp (start-up, exit, state), frm_sightbin_design.cpp (layout)
//   inventory/     loading, journal, lists, give-out, count-window buttons
//   matching/      entry panel, search options, steppers, search, advice, reversal
//   output/        pick list, reports, exports
//   autorefractor/ readings log, practice play, device exchange
//   ui/            languages, menus, help
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;
class Platform;

// A value that is empty until it is first set, then holds a number.
using Variant = std::optional<double>;
// The number a Variant holds; a never-set one counts as 0.
inline double num(const Variant& v) { return v.value_or(0.0); }

// Flags are 16-bit values: True = -1, False = 0.
constexpr std::int16_t True = -1;
constexpr std::int16_t False = 0;

// Highest number of pairs, of stored matches and of saved prescriptions.
constexpr int kMaxInventory = 32000;
constexpr int kMaxFound = 2000;
constexpr int kMaxUnmatched = 2000;

class Frm_Sightbin;

// One eye of the main window by role: its entry boxes and buttons, the values
// the entry panel keeps of them, and the handlers of its boxes. Built once
// per eye (Frm_Sightbin::LeftEye, RightEye), each role by name, so code that
// walks one eye's controls cannot take one box for another.
struct EyeView {
  // The entry boxes.
  TextBox& sphere;
  TextBox& cylinder;
  TextBox& axis;
  TextBox& add;
  TextBox& netPower;  // the reading power the panel works out
  TextBox& sphereEqu;
  TextBox& confidence;
  Label& summary;  // the eye's prescription line above the lists
  CheckBox& blind;
  // Cylinder cut-back.
  CommandButton& cutBackSearch;
  CommandButton& resetCutBack;
  TextBox& cutBackCount;
  // The values kept of the boxes.
  Variant& sphereRead;
  Variant& cylinderRead;
  std::int16_t& axisRead;
  Variant& readingPower;
  double& sphereEquValue;
  bool& isCutBack;
  std::string& sphereSave;    // the texts from before the first cut-back
  std::string& cylinderSave;
  double& multiplier;         // the tolerance multiplier of the eye
  bool& matchOnly;            // the mode of matching this eye alone
  bool& blindBusy;            // the BLIND box's handler is running
  // The handlers of the boxes and of the reset button, to run them by hand.
  void (Frm_Sightbin::*sphereChange)();
  void (Frm_Sightbin::*cylinderChange)();
  void (Frm_Sightbin::*axisChange)();
  void (Frm_Sightbin::*resetCutBackClick)();
  const char* prefix;  // "OS:" or "OD:", before the summary
};

class Frm_Sightbin : public Form {
 public:
  explicit Frm_Sightbin(Station& station);
  Station& station() const { return station_; }
  Platform& platform() const;

  // ======================================================== public fields
  std::string ProgramFilesLocation;
  bool EyevaultFlag = false;
  bool ProgramOptionsFlag = false;
  bool WizardFlash = false;
  bool GlassesNeeded = false;
  bool GlassesOptional = false;
  std::string Max_Sphere_OverageValue;
  std::string Max_Cylinder_OverageValue;
  std::string Axis_DeviationValue;
  std::string Max_CylinderValue;
  std::string Min_SphereValue;
  std::string Txt_CutBackValue;
  double LeftToleranceMultiplier = 0;
  double RightToleranceMultiplier = 0;
  bool JumpBack = false;
  std::int16_t RecEotFlag = 0;
  bool TimeupFlag = false;  // the HandyRef exchange's current wait has run out
  bool ManualEntryFlag = false;
  bool FileEntryFlag = false;
  std::int16_t ReaderCount = 0;
  bool RefreshList = false;
  std::int32_t JournalFileLength = 0;
  std::int16_t LanguageNumber = 0;
  double Person_Nr = 0;
  bool Practice_Loaded = false;
  std::string Max_Sphere_OverageValueDefault;
  std::string Max_Cylinder_OverageValueDefault;
  std::string Axis_DeviationValueDefault;
  std::string Max_CylinderValueDefault;
  std::string Min_SphereValueDefault;
  std::string Txt_CutBackValueDefault;
  bool FlipLeftFirst = false;
  std::int16_t SaveLeftPosition = 0;
  bool LeftIsCutback = false;
  bool RightIsCutback = false;
  std::string Txt_Cylinder_LeftSave;
  std::string Txt_Cylinder_RightSave;
  std::string Txt_Sphere_LeftSave;
  std::string Txt_Sphere_RightSave;
  bool MatchBothValue = false;
  bool LeftOnlyValue = false;
  bool RightOnlyValue = false;
  bool BlindRight = false;
  bool BlindLeft = false;
  bool DominantRight = false;
  bool DominantLeft = false;
  std::int16_t MatchReadingAlsoValue = 0;
  std::int16_t MatchReadingOnlyValue = 0;
  std::int16_t RefreshAddRemoveValue = 0;
  std::int16_t DiagnosticValue = 0;
  std::int16_t WizardFlashCounter = 0;
  std::int16_t NOSphericalEquivalentLeft = 0;
  std::int16_t NOSphericalEquivalentRight = 0;
  bool BothChanged = false;
  bool LeftChanged = false;
  bool RightChanged = false;
  bool MinusBusy = false;
  bool PlusBusy = false;
  bool SkipSearch = false;
  std::int16_t PublicMaximumLocations = 0;
  std::int16_t MeasurementsSaved = 0;
  bool SavePrescriptionYesNo = false;
  bool SavePrescriptionASK = false;
  std::int16_t HighestInventoryNr = 0;
  std::int32_t FoundCount = 0;  // keeps counting past the stored 2000
  std::int16_t AutoFileNum = 0;
  std::int16_t JournalFileNum = 0;
  std::int16_t NetworkJournalFileNum = 0;
  std::int16_t NetworkJournalRefreshCounter = 0;
  bool EOF_Found = false;
  Variant LeftSphereRead;
  Variant LeftCylinderRead;
  Variant LeftReadingPower;
  double LeftSphereEqu = 0;
  std::int16_t LeftAxisRead = 0;
  Variant RightSphereRead;
  Variant RightCylinderRead;
  Variant RightReadingPower;
  double RightSphereEqu = 0;
  std::int16_t RightAxisRead = 0;
  std::int16_t Response = 0;
  bool ReturnInventoryFlag = false;
  std::string AutoRefractorType;
  std::int16_t Filenum = 0;
  std::int16_t ReportFileNum = 0;
  std::string ReportFileName;
  std::int16_t DeletedFileNum = 0;
  std::string DeletedFileName;
  std::int16_t UnMatchedFileNum = 0;
  std::string UnMatchedFileName;
  std::string ComPortNumber;
  bool FirstLoad = false;
  std::string InventoryLocation;

  // ======================================================== shared tables
  // Used by the main window's own procedures across subsystems; public so the
  // tests can look at them, not part of the window's interface.

  // In-memory inventory, indexed by record position 1..32000 (index 0 unused);
  // every table is allocated whole with the window, empty until the load.
  template <typename T>
  static std::vector<T> positionTable() { return std::vector<T>(kMaxInventory + 1); }
  std::vector<std::int16_t> InventoryNr = positionTable<std::int16_t>();
  std::vector<double> InventorySphereLeft = positionTable<double>(), InventoryCylinderLeft = positionTable<double>();
  std::vector<std::int16_t> InventoryAxisLeft = positionTable<std::int16_t>();
  std::vector<double> InventoryAddLeft = positionTable<double>();
  std::vector<double> InventorySphereRight = positionTable<double>(), InventoryCylinderRight = positionTable<double>();
  std::vector<std::int16_t> InventoryAxisRight = positionTable<std::int16_t>();
  std::vector<double> InventoryAddRight = positionTable<double>();
  std::vector<bool> InventorySunglasses = positionTable<bool>(), InventoryReaders = positionTable<bool>(),
                    InventoryFifthFlag = positionTable<bool>(), InventoryProgressive = positionTable<bool>(),
                    InventoryBifocal = positionTable<bool>(), InventoryGivenOut = positionTable<bool>();
  std::vector<std::int16_t> InventoryGender = positionTable<std::int16_t>(),
                            InventoryRejects = positionTable<std::int16_t>();
  std::vector<std::string> InventoryPD = positionTable<std::string>(), InventoryComment = positionTable<std::string>(),
                           InventoryText18 = positionTable<std::string>(), InventoryText19 = positionTable<std::string>();
  std::vector<std::int32_t> InventoryPersonNr = positionTable<std::int32_t>();
  std::vector<bool> LocationUsed = positionTable<bool>();  // by bag number 1..32000
  // The position holds a count record, not a pair: never searched or listed.
  std::vector<bool> CountRecordPosition = positionTable<bool>();
  std::int32_t InventoryCount = 0;
  bool InventoryLoaded = false;
  std::int16_t InventoryFileNum = 0;
  std::int16_t DiagnosticFileNum = 0;
  std::int16_t LensGridRow = 0;
  std::int16_t LensGridCol = 0;
  std::int16_t ReadingGlassesTotal = 0;
  // A load is running (it yields per pair): a second load or a replay
  // requested meanwhile does not start.
  bool InventoryLoading = false;
  // A search asked for while a load started elsewhere was running: the load
  // runs it once when the inventory is whole.
  bool SearchAfterLoad = false;
  // A journal replay is running.
  bool JournalReplaying = false;
  // The operator has been told in this run that the network journal's file
  // system offers no lock against two stations giving out one bag.
  bool NetworkLockNoticeTold = false;
  // Files whose damaged lines the operator has been told of in this run.
  std::vector<std::string> DamagedLinesTold;

  // Loading and the journal (inventory/).
  // returnedBy: for a return, the person who brought the pair back (the
  // record holds person 0), named to the operator should the record be lost.
  void Journal_AddRemove(std::int32_t returnedBy = 0);
  // True when the record reached the local journal (the operator is told
  // when it did not).
  bool JournalMeasumentData();
  void LoadJournalFile(const std::string& JournalType);
  // The network journal is enabled on the options window.
  bool networkJournalEnabled();
  std::string localJournalPath();
  std::string networkJournalPath();

  // Found list of the last search, 1..2000 (index 0 unused), in the order
  // the matches were found (matching/search.cpp).
  static std::vector<std::int32_t> foundTable() { return std::vector<std::int32_t>(kMaxFound + 1); }
  std::vector<std::int32_t> FoundInventoryNr = foundTable();
  std::vector<double> FoundCloseness = std::vector<double>(kMaxFound + 1);
  std::vector<std::int32_t> FoundGender = foundTable();
  std::vector<bool> FoundBifocal = std::vector<bool>(kMaxFound + 1), FoundProgressive = std::vector<bool>(kMaxFound + 1);
  std::vector<std::int32_t> FoundRecord = foundTable();
  std::int32_t FoundListCount = 0;

  // Per-record match state of the search.
  std::string LeftMatchFlag, RightMatchFlag;
  double SearchAxisLeft = 0, SearchAxisRight = 0;

  // Unmatched-prescription table, 1..2000 (index 0 unused).
  static std::vector<double> unmatchedTable() { return std::vector<double>(kMaxUnmatched + 1); }
  std::vector<double> UnMatchedSphereLeft = unmatchedTable(), UnMatchedCylinderLeft = unmatchedTable(),
                      UnMatchedAxisLeft = unmatchedTable(), UnMatchedNetPowerLeft = unmatchedTable(),
                      UnMatchedSphereEquLeft = unmatchedTable();
  std::vector<double> UnMatchedSphereRight = unmatchedTable(), UnMatchedCylinderRight = unmatchedTable(),
                      UnMatchedAxisRight = unmatchedTable(), UnMatchedNetPowerRight = unmatchedTable(),
                      UnMatchedSphereEquRight = unmatchedTable();

  // How often each saved prescription (its ten field texts) stands in the
  // table: a journal adds a prescription only beyond that (inventory/).
  std::map<std::string, int> UnmatchedTaken;

  // Readers lists, 1..32000.
  std::vector<std::int32_t> ReaderLocation, ReaderRecord;

  // Advice lines 0..20.
  std::array<std::string, 21> RecommendationLines;
  bool RecommendationBusy = false;
  // A search ended while the advice let events run: the advice runs again.
  bool RecommendationAgain = false;
  std::string LeftAddSave;

  // List state.
  std::int32_t ListedCount = 0;
  std::int32_t GivenOutCount = 0;
  bool InventoryNrBusy = false;
  std::int16_t InventoryNrCountdown = 0;
  bool InventoryNrFromTimer = false;
  std::string LastInventoryNrText;
  // List builds never overlap: one asked for while a build runs (they
  // yield) is remembered here and runs once after it (inventory/inventory_lists.cpp).
  bool ListBuildBusy = false;
  bool PersonsListPending = false;
  bool InventoryListsPending = false;

  // Selection and journal entry.
  std::string SelectedLine;
  std::int32_t SelectedRecord = 0;
  std::string PendingJournalState;

  // Count save timer.
  std::int16_t AutoSaveCountdown = 0;
  // The count windows' buttons and their periodic save (inventory/).
  void Cmd_ReadingGlasses_Click();
  void Cmd_DisplayLensFrames_Click();
  void Tmr_SaveInventory_Timer();
  void SaveChangedCounts();

  // Practice play (autorefractor/practice_play.cpp): the last logged
  // reading of each person as the entry boxes take it, by person number
  // 1..32000 (index 0 unused).
  std::vector<std::string> PracticeAge = positionTable<std::string>(),
                           PracticeSphereRight = positionTable<std::string>(),
                           PracticeCylinderRight = positionTable<std::string>(),
                           PracticeAxisRight = positionTable<std::string>(),
                           PracticeSphereLeft = positionTable<std::string>(),
                           PracticeCylinderLeft = positionTable<std::string>(),
                           PracticeAxisLeft = positionTable<std::string>();
  bool PracticePlayOn = false;
  void PracticePlayLayout();    // the practice row shown or hidden, the panel moved
  void LoadPracticeReadings();  // the practice copy of the log into the tables
  void Img_Backwards_Click();   // the previous practice person
  void Img_Forward_Click();     // the next practice person
  void Txt_Play_Person_Nr_Change();  // loads the person the box shows

  // Message line break.
  std::string MsgNewLine;
  std::string MsgLineFeed;

  // ======================================================== controls
  // -- banners and frames
  Label Lbl_DataEntry{*this, "Lbl_DataEntry"};
  Label Lbl_SearchDataEntryArea{*this, "Lbl_SearchDataEntryArea"};
  Label Lbl_UsedGlasses{*this, "Lbl_UsedGlasses"};
  Label Lbl_TotalInventoryList{*this, "Lbl_TotalInventoryList"};
  Frame Frm_LeftRight{*this, "Frm_LeftRight"};  // the data-entry frame
  Frame Frm_Left_Right{*this, "Frm_Left_Right"};  // the two prescription summaries
  Frame frm_Gender{*this, "frm_Gender"};
  Frame Frm_LensType{*this, "Frm_LensType"};
  Frame Frm_PersonsList{*this, "Frm_PersonsList"};
  Frame Frm_Selection{*this, "Frm_Selection"};
  Frame Frm_LeftSelection{*this, "Frm_LeftSelection"};
  Frame Frm_LeftInventory{*this, "Frm_LeftInventory"};
  Frame Frm_RightInventory{*this, "Frm_RightInventory"};

  // -- entry panel
  Label Lbl_LeftCover{*this, "Lbl_LeftCover"};
  Label Lbl_RightCover{*this, "Lbl_RightCover"};
  Label Lbl_Sphere_Left{*this, "Lbl_Sphere_Left"};
  Label Lbl_Sphere_Right{*this, "Lbl_Sphere_Right"};
  Label Lbl_Cylinder_Left{*this, "Lbl_Cylinder_Left"};
  Label Lbl_Cylinder_Right{*this, "Lbl_Cylinder_Right"};
  Label Lbl_Axis_Left{*this, "Lbl_Axis_Left"};
  Label Lbl_Axis_Right{*this, "Lbl_Axis_Right"};
  Label Lbl_LeftReadingPower{*this, "Lbl_LeftReadingPower"};
  Label Lbl_RightReadingPower{*this, "Lbl_RightReadingPower"};
  TextBox Txt_Sphere_Left{*this, "Txt_Sphere_Left"};
  TextBox Txt_Cylinder_Left{*this, "Txt_Cylinder_Left"};
  TextBox Txt_Axis_Left{*this, "Txt_Axis_Left"};
  TextBox Txt_Sphere_Right{*this, "Txt_Sphere_Right"};
  TextBox Txt_Cylinder_Right{*this, "Txt_Cylinder_Right"};
  TextBox Txt_Axis_Right{*this, "Txt_Axis_Right"};
  TextBox Txt_LeftReadingPower{*this, "Txt_LeftReadingPower"};
  TextBox Txt_RightReadingPower{*this, "Txt_RightReadingPower"};
  TextBox Txt_LeftAdd{*this, "Txt_LeftAdd"};
  TextBox Txt_RightAdd{*this, "Txt_RightAdd"};
  TextBox Txt_Sphere_Equ_Left{*this, "Txt_Sphere_Equ_Left"};
  TextBox Txt_Sphere_Equ_Right{*this, "Txt_Sphere_Equ_Right"};
  Label Lbl_Sphere_Equ_Left{*this, "Lbl_Sphere_Equ_Left"};
  Label Lbl_Sphere_Equ_Right{*this, "Lbl_Sphere_Equ_Right"};
  Line Line1{*this, "Line1"};  // the divider between the eye columns
  Label Lbl_Left_Prescription{*this, "Lbl_Left_Prescription"};
  Label Lbl_Right_Prescription{*this, "Lbl_Right_Prescription"};
  Label Lbl_LeftConfidenceValue{*this, "Lbl_LeftConfidenceValue"};
  Label Lbl_RightConfidenceValue{*this, "Lbl_RightConfidenceValue"};
  TextBox Txt_LeftConfidenceValue{*this, "Txt_LeftConfidenceValue"};
  TextBox Txt_RightConfidenceValue{*this, "Txt_RightConfidenceValue"};
  Label Lbl_Age{*this, "Lbl_Age"};
  TextBox Txt_Age{*this, "Txt_Age"};
  CommandButton Cmd_SetAdd{*this, "Cmd_SetAdd"};
  Label Lbl_PersonNr{*this, "Lbl_PersonNr"};
  TextBox Txt_PersonNumber{*this, "Txt_PersonNumber"};
  CheckBox Chk_AutoBypass{*this, "Chk_AutoBypass"};
  Label Lbl_Left_Amp{*this, "Lbl_Left_Amp"};
  Label Lbl_Right_Amp{*this, "Lbl_Right_Amp"};
  TextBox Txt_Left_AMP{*this, "Txt_Left_AMP"};
  TextBox Txt_Right_AMP{*this, "Txt_Right_AMP"};
  Label Lbl_ReadingNr{*this, "Lbl_ReadingNr"};
  TextBox Txt_ReadingNr{*this, "Txt_ReadingNr"};
  Label Lbl_AutorefractorType{*this, "Lbl_AutorefractorType"};

  // -- steppers, clear and restore
  CommandButton Cmd_SphereLeftUp{*this, "Cmd_SphereLeftUp"};
  CommandButton Cmd_SphereLeftDown{*this, "Cmd_SphereLeftDown"};
  CommandButton Cmd_SphereRightUp{*this, "Cmd_SphereRightUp"};
  CommandButton Cmd_SphereRightDown{*this, "Cmd_SphereRightDown"};
  CommandButton Cmd_CylinderLeftUp{*this, "Cmd_CylinderLeftUp"};
  CommandButton Cmd_CylinderLeftDown{*this, "Cmd_CylinderLeftDown"};
  CommandButton Cmd_CylinderRightUp{*this, "Cmd_CylinderRightUp"};
  CommandButton Cmd_CylinderRightDown{*this, "Cmd_CylinderRightDown"};
  CommandButton Cmd_AddLeftUp{*this, "Cmd_AddLeftUp"};
  CommandButton Cmd_AddLeftDown{*this, "Cmd_AddLeftDown"};
  CommandButton Cmd_AddRightUp{*this, "Cmd_AddRightUp"};
  CommandButton Cmd_AddRightDown{*this, "Cmd_AddRightDown"};
  CommandButton Cmd_Age1Up{*this, "Cmd_Age1Up"};
  CommandButton Cmd_Age1Down{*this, "Cmd_Age1Down"};
  CommandButton Cmd_Age10Up{*this, "Cmd_Age10Up"};
  CommandButton Cmd_Age10Down{*this, "Cmd_Age10Down"};
  CommandButton Cmd_Patient1Up{*this, "Cmd_Patient1Up"};
  CommandButton Cmd_Patient1Down{*this, "Cmd_Patient1Down"};
  CommandButton Cmd_Patient10Up{*this, "Cmd_Patient10Up"};
  CommandButton Cmd_Patient10Down{*this, "Cmd_Patient10Down"};
  CommandButton Cmd_Patient100Up{*this, "Cmd_Patient100Up"};
  CommandButton Cmd_Patient100Down{*this, "Cmd_Patient100Down"};
  CommandButton Cmd_Patient1000Up{*this, "Cmd_Patient1000Up"};
  CommandButton Cmd_Patient1000Down{*this, "Cmd_Patient1000Down"};
  CommandButton Cmd_Patient10000Up{*this, "Cmd_Patient10000Up"};
  CommandButton Cmd_Patient10000Down{*this, "Cmd_Patient10000Down"};
  CommandButton Cmd_LeftConfidenceUP{*this, "Cmd_LeftConfidenceUP"};
  CommandButton Cmd_LeftConfidenceDown{*this, "Cmd_LeftConfidenceDown"};
  CommandButton Cmd_RightConfidenceUP{*this, "Cmd_RightConfidenceUP"};
  CommandButton Cmd_RightConfidenceDown{*this, "Cmd_RightConfidenceDown"};
  CommandButton Cmd_CalculateDataClear{*this, "Cmd_CalculateDataClear"};
  CommandButton Cmd_RestoreLeft{*this, "Cmd_RestoreLeft"};
  CommandButton Cmd_RestoreRight{*this, "Cmd_RestoreRight"};

  // -- search options
  CheckBox Chk_BlindLeft{*this, "Chk_BlindLeft"};
  CheckBox Chk_BlindRight{*this, "Chk_BlindRight"};
  CheckBox Chk_DominantLeft{*this, "Chk_DominantLeft"};
  CheckBox Chk_DominantRight{*this, "Chk_DominantRight"};
  OptionButton Opt_DoNotCare{*this, "Opt_DoNotCare"};
  OptionButton Opt_EitherMaleFemale{*this, "Opt_EitherMaleFemale"};
  OptionButton Opt_Male{*this, "Opt_Male"};
  OptionButton Opt_Female{*this, "Opt_Female"};
  OptionButton Opt_Child{*this, "Opt_Child"};
  CheckBox Chk_Add_Either{*this, "Chk_Add_Either"};
  OptionButton Opt_LensDoNotCare{*this, "Opt_LensDoNotCare"};
  OptionButton Opt_LensBiFocal{*this, "Opt_LensBiFocal"};
  OptionButton Opt_Progressive{*this, "Opt_Progressive"};
  OptionButton Opt_Readers{*this, "Opt_Readers"};
  OptionButton Opt_LensSingle{*this, "Opt_LensSingle"};
  CheckBox Chk_NOEquiv{*this, "Chk_NOEquiv"};
  CheckBox Chk_NOEquivLeft{*this, "Chk_NOEquivLeft"};
  CheckBox Chk_NOEquivRight{*this, "Chk_NOEquivRight"};
  Label Lbl_MatchReading{*this, "Lbl_MatchReading"};
  CheckBox Chk_PlusBifocals{*this, "Chk_PlusBifocals"};
  CheckBox Chk_OnlyBifocals{*this, "Chk_OnlyBifocals"};
  CheckBox Chk_OverPlus{*this, "Chk_OverPlus"};
  CheckBox Chk_Overminus{*this, "Chk_Overminus"};
  Label Lbl_NoOverMinusAge{*this, "Lbl_NoOverMinusAge"};
  TextBox Txt_YearsOverMinus{*this, "Txt_YearsOverMinus"};
  Label Lbl_OrvaneRule{*this, "Lbl_OrvaneRule"};
  CommandButton Cmd_Default{*this, "Cmd_Default"};
  CommandButton CMD_2DefDev2{*this, "CMD_2DefDev2"};
  CommandButton CMD_2DefDev4{*this, "CMD_2DefDev4"};
  CommandButton Cmd_2DefTimes2{*this, "Cmd_2DefTimes2"};
  CommandButton Cmd_MAX{*this, "Cmd_MAX"};
  CommandButton Cmd_2Exact_Match{*this, "Cmd_2Exact_Match"};
  CheckBox Chk_English{*this, "Chk_English"};
  CheckBox Chk_Español{*this, "Chk_Español"};

  // -- cut-back
  CommandButton Cmd_LeftCutBackSearch{*this, "Cmd_LeftCutBackSearch"};
  CommandButton Cmd_RightCutBackSearch{*this, "Cmd_RightCutBackSearch"};
  CommandButton Cmd_BothCutBackSearch{*this, "Cmd_BothCutBackSearch"};
  CommandButton Cmd_LeftResetCutBack{*this, "Cmd_LeftResetCutBack"};
  CommandButton Cmd_RightResetCutBack{*this, "Cmd_RightResetCutBack"};
  CommandButton Cmd_BothReset{*this, "Cmd_BothReset"};
  Label Lbl_LeftCutBackCount{*this, "Lbl_LeftCutBackCount"};
  Label Lbl_RightCutBackCount{*this, "Lbl_RightCutBackCount"};
  TextBox Txt_LeftCutBackCount{*this, "Txt_LeftCutBackCount"};
  TextBox Txt_RightCutBackCount{*this, "Txt_RightCutBackCount"};

  // -- search, results and advice
  CommandButton Cmd_Search{*this, "Cmd_Search"};
  Label Lbl_Status{*this, "Lbl_Status"};
  TextBox Txt_Status{*this, "Txt_Status"};
  ListBox Lst_LeftSelection{*this, "Lst_LeftSelection"};
  Label Lbl_Closeness{*this, "Lbl_Closeness"};
  Label Lbl_LeftNr{*this, "Lbl_LeftNr"};
  Label Lbl_LeftSphere{*this, "Lbl_LeftSphere"};
  Label Lbl_LeftCylinder{*this, "Lbl_LeftCylinder"};
  Label Lbl_LeftAxis{*this, "Lbl_LeftAxis"};
  Label Lbl_LeftAdd{*this, "Lbl_LeftAdd"};
  Label Lbl_PD{*this, "Lbl_PD"};
  Label Lbl_RejectNr{*this, "Lbl_RejectNr"};
  Label Lbl_LeftMatchFlag{*this, "Lbl_LeftMatchFlag"};
  Label Lbl_RightSphere{*this, "Lbl_RightSphere"};
  Label Lbl_RightCylinder{*this, "Lbl_RightCylinder"};
  Label Lbl_RightAxis{*this, "Lbl_RightAxis"};
  Label Lbl_RightAdd{*this, "Lbl_RightAdd"};
  Label Lbl_LeftSunGlasses{*this, "Lbl_LeftSunGlasses"};
  Label Lbl_LeftReading{*this, "Lbl_LeftReading"};
  Label Lbl_LeftProgressive{*this, "Lbl_LeftProgressive"};
  Label Lbl_LeftBifocals{*this, "Lbl_LeftBifocals"};
  Label Lbl_GenderSearch{*this, "Lbl_GenderSearch"};
  Label Lbl_MatchFlag{*this, "Lbl_MatchFlag"};
  Label Lbl_Recommendation{*this, "Lbl_Recommendation"};
  Label Lbl_HelpMeFindSomething{*this, "Lbl_HelpMeFindSomething"};
  CommandButton Cmd_RunAdvisor{*this, "Cmd_RunAdvisor"};  // opens the wizard (wizard/frm_advisor.cpp)
  CommandButton Cmd_Wizard_Help{*this, "Cmd_Wizard_Help"};
  CommandButton Cmd_PrintList{*this, "Cmd_PrintList"};
  Label Lbl_NrToPrint{*this, "Lbl_NrToPrint"};
  TextBox Txt_PrintNr{*this, "Txt_PrintNr"};
  CheckBox Chk_Prescription{*this, "Chk_Prescription"};
  CommandButton Cmd_PrescriptionSave{*this, "Cmd_PrescriptionSave"};
  TextBox Txt_UnmatchedCount{*this, "Txt_UnmatchedCount"};

  // -- inventory and persons lists
  ListBox Lst_LeftInventory{*this, "Lst_LeftInventory"};
  ListBox Lst_RightInventory{*this, "Lst_RightInventory"};
  ListBox Lst_PersonsList{*this, "Lst_PersonsList"};
  Label Lbl_LeftNrInv{*this, "Lbl_LeftNrInv"};
  Label Lbl_LeftSphereInv{*this, "Lbl_LeftSphereInv"};
  Label Lbl_LeftCylinderInv{*this, "Lbl_LeftCylinderInv"};
  Label Lbl_LeftAxisInv{*this, "Lbl_LeftAxisInv"};
  Label Lbl_LeftAddInv{*this, "Lbl_LeftAddInv"};
  Label Lbl_PDInv{*this, "Lbl_PDInv"};
  Label Lbl_RejectNrInv{*this, "Lbl_RejectNrInv"};
  Label Lbl_LeftSunGlassesInv{*this, "Lbl_LeftSunGlassesInv"};
  Label Lbl_LeftProgressiveInv{*this, "Lbl_LeftProgressiveInv"};
  Label Lbl_RightNrInv{*this, "Lbl_RightNrInv"};
  Label Lbl_RightSphereInv{*this, "Lbl_RightSphereInv"};
  Label Lbl_RightCylinderInv{*this, "Lbl_RightCylinderInv"};
  Label Lbl_RightAxisInv{*this, "Lbl_RightAxisInv"};
  Label Lbl_RightAddInv{*this, "Lbl_RightAddInv"};
  Label Lbl_RightReadingInv{*this, "Lbl_RightReadingInv"};
  Label Lbl_RightBifocalsInv{*this, "Lbl_RightBifocalsInv"};
  Label Lbl_Gender{*this, "Lbl_Gender"};
  Label Lbl_PersonNrs{*this, "Lbl_PersonNrs"};
  Label Lbl_GlassesNr{*this, "Lbl_GlassesNr"};
  Label Lbl_Number{*this, "Lbl_Number"};
  Label Lbl_Used{*this, "Lbl_Used"};
  TextBox Txt_Used{*this, "Txt_Used"};
  Label Lbl_SetInventoryPointer{*this, "Lbl_SetInventoryPointer"};
  TextBox Txt_InventoryNr{*this, "Txt_InventoryNr"};
  Label Lbl_AutoRefresh{*this, "Lbl_AutoRefresh"};
  Label Lbl_NetworkJournalDown{*this, "Lbl_NetworkJournalDown"};
  Label Lbl_Code{*this, "Lbl_Code"};
  CommandButton Cmd_ClearReload{*this, "Cmd_ClearReload"};
  CommandButton Cmd_ListPersons{*this, "Cmd_ListPersons"};
  CommandButton Cmd_ReadingGlasses{*this, "Cmd_ReadingGlasses"};
  CommandButton Cmd_DisplayLensFrames{*this, "Cmd_DisplayLensFrames"};

  // -- practice play
  Label Lbl_PracticePlay{*this, "Lbl_PracticePlay"};
  Image Img_Backwards{*this, "Img_Backwards"};
  TextBox Txt_Play_Person_Nr{*this, "Txt_Play_Person_Nr"};
  Image Img_Forward{*this, "Img_Forward"};

  // -- window
  CommandButton Cmd_Flip{*this, "Cmd_Flip"};
  CommandButton Cmd_Sizer{*this, "Cmd_Sizer"};
  CommandButton Cmd_CloseProgram{*this, "Cmd_CloseProgram"};

  // -- timers
  Timer Tmr_InventoryMovement{*this, "Tmr_InventoryMovement"};
  Timer Tmr_RefreshPersonList{*this, "Tmr_RefreshPersonList"};
  Timer Tmr_SaveInventory{*this, "Tmr_SaveInventory"};
  Timer Tmr_HandyRef{*this, "Tmr_HandyRef"};

  // -- menu bar (English in both languages)
  Menu FileMenu{*this, "FileMenu"};
  Menu SaveDeletedRejectedInventory{*this, "SaveDeletedRejectedInventory", &FileMenu};
  Menu SaveUNMatchedMeasurementsFile{*this, "SaveUNMatchedMeasurementsFile", &FileMenu};
  Menu LoadPreviousAutorefractorMeasurements{*this, "LoadPreviousAutorefractorMeasurements", &FileMenu};
  Menu RemoveReadersFromInventory{*this, "RemoveReadersFromInventory", &FileMenu};
  Menu ReportsMenu{*this, "ReportsMenu"};
  Menu DeletedReport{*this, "DeletedReport", &ReportsMenu};
  Menu RejectedReport{*this, "RejectedReport", &ReportsMenu};
  Menu VacantLocationsReport{*this, "VacantLocationsReport", &ReportsMenu};
  Menu DisplayNoMatchMeasurements{*this, "DisplayNoMatchMeasurements", &ReportsMenu};
  Menu DisplayListOfReadersInInventory{*this, "DisplayListOfReadersInInventory", &ReportsMenu};
  Menu SetOptions{*this, "SetOptions"};
  Menu HelpMenu{*this, "HelpMenu"};
  Menu HelpProgram{*this, "HelpProgram", &HelpMenu};
  Menu HelpReportsDropdown{*this, "HelpReportsDropdown", &HelpMenu};
  Menu HelpFileDropdown{*this, "HelpFileDropdown", &HelpMenu};
  Menu HelpPrescriptionModificationWizard{*this, "HelpPrescriptionModificationWizard", &HelpMenu};
  Menu EnableDisablePracticePlay{*this, "EnableDisablePracticePlay", &HelpMenu};
  Menu TellAbout{*this, "TellAbout", &HelpMenu};
  Menu UpdateProgram{*this, "UpdateProgram", &HelpMenu};
  Menu AutoRefractorDataCapture{*this, "AutoRefractorDataCapture", &HelpMenu};
  Menu ExitProgram{*this, "ExitProgram"};
  Menu SpanishMenu{*this, "SpanishMenu"};

  // ======================================================== start-up, state and exit (startup/)
  void Form_Load();
  std::string GetMyDocumentsDirectory();
  bool DirectoryExists(const std::string& Dir);
  void ExitProgram_Click();
  void Cmd_CloseProgram_Click();
  void Form_Unload(int& Cancel);
  void Form_Terminate();
  // The field reader on this window's EOF_Found.
  std::string Get_Record(int InFile);
  bool FileExists(const std::string& path);
  // The menu item "&Options": the options window from the menu (startup/frm_program_options.cpp).
  void SetOptions_Click();

  // ======================================================== entry panel (matching/entry_panel.cpp)
  // The change handlers keep the numeric copies, the SE and net power boxes
  // and the two summaries up to date; other windows call them after writing
  // the boxes.
  void Txt_Sphere_Left_Change();
  void Txt_Sphere_Right_Change();
  void Txt_Cylinder_Left_Change();
  void Txt_Cylinder_Right_Change();
  void Txt_axis_left_Change();
  void Txt_Axis_Right_Change();
  void Txt_LeftAdd_Change();
  void Txt_RightAdd_Change();
  void Txt_LeftReadingPower_Change();
  void Txt_RightReadingPower_Change();
  void DisplayPrescription();
  void Cmd_SetAdd_Click();  // the age chart button
  void Txt_Age_Change();
  void Txt_Age_Click();
  void Txt_Age_DblClick();
  void Txt_PersonNumber_Change();
  void Txt_PersonNumber_DblClick();
  void Txt_LeftConfidenceValue_Change();
  void Txt_RightConfidenceValue_Change();
  void ConfidenceVisibility(bool TrueFalse);
  // Double-click clearers.
  void Txt_Sphere_Left_DblClick();
  void Txt_Sphere_Right_DblClick();
  void Txt_Cylinder_Left_DblClick();
  void Txt_Cylinder_Right_DblClick();
  void Txt_LeftAdd_DblClick();
  void Txt_RightAdd_DblClick();
  // Age allowance, correction levels and reading power (matching/correction_levels.cpp).
  double GetAgeAdjustment();
  void Calculate_AMP();
  double GetReadingPower();

  // ======================================================== eye-column reversal and HOME (matching/layout_reversal.cpp)
  void Cmd_Flip_Click();  // the "<-Reverse->" button
  void flipleft();        // exchanges the left edges of the eye twins
  void TabIndexleft();    // tab order, left eye first
  void TabIndexRight();   // tab order, right eye first
  void Cmd_Sizer_Click(); // HOME

  // ======================================================== search and advice (matching/)
  // The advice lines after every completed search (matching/advice_window.cpp).
  void Make_Recommendation();
  // The S E A R C H button and the search (matching/search.cpp). A search
  // asked for while one runs (the search yields) runs once after it ends,
  // never nested, so the result list always answers the last request.
  void Cmd_Search_Click();
  void Search_Click();
  // The match test of the pair at a record position; the search calls it for
  // every pair whose eyes both passed.
  void MatchFound(std::int16_t I);
  static std::int16_t AxisDifference(std::int16_t FirstAxis, std::int16_t SecondAxis);
  static std::string TrueFalse(bool BigFlag, const std::string& ReplacementValue);
  bool SearchBusy = false;       // a search is running
  bool SearchRequested = false;  // a search was asked for while one ran

  // ======================================================== search options (matching/search_options.cpp)
  // Each change is copied into the options window at once; guard flags stop
  // the copy from echoing back.
  void Chk_BlindRight_Click();
  void Chk_BlindLeft_Click();
  void Chk_DominantLeft_Click();
  void Chk_DominantRight_Click();
  void Chk_NOEquiv_Click();
  void Chk_NOEquivLeft_Click();
  void Chk_NOEquivRight_Click();
  void Chk_PlusBifocals_Click();
  void Chk_OnlyBifocals_Click();
  void Chk_OverPlus_Click();
  void Chk_Overminus_Click();
  void Chk_Add_Either_Click();
  void Opt_DoNotCare_Click();
  void Opt_EitherMaleFemale_Click();
  void Opt_Male_Click();
  void Opt_Female_Click();
  void Opt_Child_Click();
  void Opt_LensDoNotCare_Click();
  void Opt_LensBiFocal_Click();
  void Opt_Progressive_Click();
  void Opt_Readers_Click();
  void Opt_LensSingle_Click();
  // The tolerance presets.
  void Cmd_2Exact_Match_Click();
  void CMD_2DefDev4_Click();
  void CMD_2DefDev2_Click();
  void Cmd_Default_Click();
  void Cmd_2DefTimes2_Click();
  void Cmd_MAX_Click();

  // ======================================================== steppers, clear and restore (matching/steppers.cpp)
  void Cmd_SphereLeftUp_Click();
  void Cmd_SphereLeftDown_Click();
  void Cmd_SphereRightUp_Click();
  void Cmd_SphereRightDown_Click();
  void Cmd_CylinderLeftUp_Click();
  void Cmd_CylinderLeftDown_Click();
  void Cmd_CylinderRightUp_Click();
  void Cmd_CylinderRightDown_Click();
  void Cmd_AddLeftUp_Click();
  void Cmd_AddLeftDown_Click();
  void Cmd_AddRightUp_Click();
  void Cmd_AddRightDown_Click();
  void Cmd_Age1Up_Click();
  void Cmd_Age1Down_Click();
  void Cmd_Age10Up_Click();
  void Cmd_Age10Down_Click();
  void Cmd_Patient10000Up_Click();
  void Cmd_Patient10000Down_Click();
  void Cmd_Patient1000Up_Click();
  void Cmd_Patient1000Down_Click();
  void Cmd_Patient100Up_Click();
  void Cmd_Patient100Down_Click();
  void Cmd_Patient10Up_Click();
  void Cmd_Patient10Down_Click();
  void Cmd_Patient1Up_Click();
  void Cmd_Patient1Down_Click();
  void Cmd_LeftConfidenceUP_Click();
  void Cmd_LeftConfidenceDOWN_Click();
  void Cmd_RightConfidenceUP_Click();
  void Cmd_RightConfidenceDOWN_Click();
  void Cmd_CalculateDataClear_Click();  // C L E A R: ready for the next patient
  void Cmd_RestoreLeft_Click();         // the capture window's last reading back into an eye
  void Cmd_RestoreRight_Click();

  // ======================================================== cylinder cut-back (matching/cut_back.cpp)
  void Cmd_LeftCutBackSearch_Click();
  void Cmd_RightCutBackSearch_Click();
  void Cmd_BothCutBackSearch_Click();
  void Cmd_LeftResetCutBack_Click();
  void Cmd_RightResetCutBack_Click();
  void Cmd_BothReset_Click();

  // ======================================================== inventory and persons lists (inventory/inventory_lists.cpp)
  void FillInventoryLists();  // the two inventory lists
  void RefreshPersonsList();  // the persons list
  void Cmd_ClearReload_Click();
  void Cmd_ListPersons_Click();
  void Lst_LeftInventory_Click();
  void Lst_RightInventory_Click();
  void Lst_LeftSelection_Click();
  void Lst_PersonsList_Click();
  void Lst_LeftInventory_Scroll();
  void Lst_RightInventory_Scroll();
  void Txt_InventoryNr_Change();
  void Txt_InventoryNr_DblClick();
  void Tmr_InventoryMovement_Timer();
  void Tmr_RefreshPersonList_Timer();
  void Lbl_AutoRefresh_Click();
  // The network journal's length in bytes, -1 when it cannot be measured
  // within a short wait (the share does not answer).
  std::int64_t networkJournalLength();

  // ======================================================== give-out, return, reject, readers (inventory/give_out.cpp)
  void Announce_Selection();
  void SelectReaders();
  void RemoveReadersFromInventory_Click();

  // ======================================================== output (output/pick_list.cpp)
  // The pick list of the patient on the screen; a press while one is being
  // printed prints the next one after it.
  void Cmd_PrintList_Click();
  void Chk_Prescription_Click();  // copies the box into the options window
  // Keeps the prescription on the screen as one the inventory cannot serve:
  // in the journal and in the unmatched table (output/frm_save_prescription.cpp).
  void Cmd_PrescriptionSave_Click();
  // The ten entry boxes hold something to save, and no number with trailing
  // characters; a text that reads 0 passes.
  bool PrescriptionIsValid();
  static bool IsValidReading(const std::string& Value);
  // The town line under the signature of the pick list.
  std::string PickListTown = "Field Clinic";
  bool PrintListBusy = false;
  bool PrintListRequested = false;

  // ======================================================== reports and exports (output/reports.cpp, output/exports.cpp)
  void DeletedReport_Click();
  void RejectedReport_Click();
  void VacantLocationsReport_Click();
  void DisplayNoMatchMeasurements_Click();
  void DisplayListOfReadersInInventory_Click();
  void SaveDeletedRejectedInventory_Click();
  void SaveUNMatchedMeasurementsFile_Click();

  // ======================================================== menus, help, About and version (ui/menus.cpp)
  void SpanishMenu_Click();  // the Spanish menu window
  void HelpProgram_Click();  // the help-areas window
  void HelpReportsDropdown_Click();
  void HelpFileDropdown_Click();
  void HelpPrescriptionModificationWizard_Click();
  void Cmd_Wizard_Help_Click();  // the "??" button
  void Lbl_DataEntry_Click();
  void Lbl_HelpMeFindSomething_Click();
  void Lbl_SearchDataEntryArea_Click();
  void Lbl_TotalInventoryList_Click();
  void Lbl_UsedGlasses_Click();
  void Lbl_OrvaneRule_Click();
  void TellAbout_Click();
  void UpdateProgram_Click();

  // ======================================================== services built by later work
  // Each is the least the start-up and the matching need until its own
  // subsystem fills it in.
  // The HandyRef start-up exchange and its one-shot timer
  // (autorefractor/handyref_exchange.cpp).
  void SendInitString();
  void Tmr_HandyRef_Timer();
  void ApplyLanguages();            // captions and tooltips of this window
  void SetLanguage();               // captions of the options window
  // The language pair of this window (ui/languages.cpp).
  void Chk_English_Click();
  void Chk_Español_Click();
  void Get_Readings();              // loads the inventory and replays the journals
  void WriteAutorefractorPrescription();  // the prescription on the screen into the readings log
  // The capture window's captions in the current language, with its
  // incoming-data label shown (autorefractor/frm_autorefractor.cpp).
  void Mark_Incoming();
  // Help menu: the capture window shown for training.
  void AutoRefractorDataCapture_Click();
  void OpenSerialPort();            // the port with the model's line settings
  void LoadPreviousAutorefractorMeasurements_Click();  // the readings list
  void EnableDisablePracticePlay_Click();              // practice play on or off
  std::string optionsFilePath();    // where the options file is

  // ======================================================== the wizard (wizard/frm_advisor.cpp)
  void Cmd_RunAdvisor_Click();

  // How many searches have run (the tests count them).
  int searchCount() const { return searchCount_; }

  // ======================================================== each eye's controls, by role
  EyeView LeftEye{.sphere = Txt_Sphere_Left,
                  .cylinder = Txt_Cylinder_Left,
                  .axis = Txt_Axis_Left,
                  .add = Txt_LeftAdd,
                  .netPower = Txt_LeftReadingPower,
                  .sphereEqu = Txt_Sphere_Equ_Left,
                  .confidence = Txt_LeftConfidenceValue,
                  .summary = Lbl_Left_Prescription,
                  .blind = Chk_BlindLeft,
                  .cutBackSearch = Cmd_LeftCutBackSearch,
                  .resetCutBack = Cmd_LeftResetCutBack,
                  .cutBackCount = Txt_LeftCutBackCount,
                  .sphereRead = LeftSphereRead,
                  .cylinderRead = LeftCylinderRead,
                  .axisRead = LeftAxisRead,
                  .readingPower = LeftReadingPower,
                  .sphereEquValue = LeftSphereEqu,
                  .isCutBack = LeftIsCutback,
                  .sphereSave = Txt_Sphere_LeftSave,
                  .cylinderSave = Txt_Cylinder_LeftSave,
                  .multiplier = LeftToleranceMultiplier,
                  .matchOnly = LeftOnlyValue,
                  .blindBusy = BlindLeft,
                  .sphereChange = &Frm_Sightbin::Txt_Sphere_Left_Change,
                  .cylinderChange = &Frm_Sightbin::Txt_Cylinder_Left_Change,
                  .axisChange = &Frm_Sightbin::Txt_axis_left_Change,
                  .resetCutBackClick = &Frm_Sightbin::Cmd_LeftResetCutBack_Click,
                  .prefix = "OS:"};
  EyeView RightEye{.sphere = Txt_Sphere_Right,
                   .cylinder = Txt_Cylinder_Right,
                   .axis = Txt_Axis_Right,
                   .add = Txt_RightAdd,
                   .netPower = Txt_RightReadingPower,
                   .sphereEqu = Txt_Sphere_Equ_Right,
                   .confidence = Txt_RightConfidenceValue,
                   .summary = Lbl_Right_Prescription,
                   .blind = Chk_BlindRight,
                   .cutBackSearch = Cmd_RightCutBackSearch,
                   .resetCutBack = Cmd_RightResetCutBack,
                   .cutBackCount = Txt_RightCutBackCount,
                   .sphereRead = RightSphereRead,
                   .cylinderRead = RightCylinderRead,
                   .axisRead = RightAxisRead,
                   .readingPower = RightReadingPower,
                   .sphereEquValue = RightSphereEqu,
                   .isCutBack = RightIsCutback,
                   .sphereSave = Txt_Sphere_RightSave,
                   .cylinderSave = Txt_Cylinder_RightSave,
                   .multiplier = RightToleranceMultiplier,
                   .matchOnly = RightOnlyValue,
                   .blindBusy = BlindRight,
                   .sphereChange = &Frm_Sightbin::Txt_Sphere_Right_Change,
                   .cylinderChange = &Frm_Sightbin::Txt_Cylinder_Right_Change,
                   .axisChange = &Frm_Sightbin::Txt_Axis_Right_Change,
                   .resetCutBackClick = &Frm_Sightbin::Cmd_RightResetCutBack_Click,
                   .prefix = "OD:"};
  // The eye of a capture-window index: 0 the left, 1 the right.
  EyeView& eye(int index) { return index == 0 ? LeftEye : RightEye; }
  const EyeView& eye(int index) const { return index == 0 ? LeftEye : RightEye; }

 protected:
  void initializeComponent() override;

 private:
  // Design values, one part per area of the window (frm_sightbin_design.cpp).
  void designLayout();
  // Handlers, wired by the subsystem that owns them.
  void wireStartup();
  void wireInventory();
  void wireEntryPanel();     // matching/entry_panel.cpp
  void wireSearch();         // matching/search.cpp
  void wireSearchOptions();  // matching/search_options.cpp
  void wireSteppers();       // matching/steppers.cpp
  void wireCutBack();        // matching/cut_back.cpp
  void wireOutput();
  void wireReports();        // output/reports.cpp
  void wireAutorefractor();
  void wirePracticePlay();   // autorefractor/practice_play.cpp
  void wireHandyRef();       // autorefractor/handyref_exchange.cpp
  // The HandyRef exchange's waits (autorefractor/handyref_exchange.cpp).
  void armHandyRefTimer(int ms);
  bool waitForHandyRef(const std::function<bool()>& done);
  bool handyRefExchangeRunning_ = false;
  void wireUi();
  void wireMenus();          // ui/menus.cpp
  void wireReversal();       // matching/layout_reversal.cpp
  void wireCountWindows();   // inventory/frm_lens_frames.cpp
  void wireWizard();         // wizard/frm_advisor.cpp

  // Empties both eyes' entry boxes and numeric copies (matching/steppers.cpp).
  void ClearPrescriptionEntry();

  // Report pieces (output/reports.cpp).
  void ReadersReport();
  std::string PadField(double Value, const std::string& Pattern, std::int16_t& Width, const std::string& Side);
  void WriteNoMatchLeft(const std::int16_t& Index);
  void WriteNoMatchRight(const std::int16_t& Index);
  // The no-match row being built: written to the file in one piece.
  std::string noMatchRow_;

  // The options load of the start-up, with its retry procedure.
  enum class OptionsLoad { Done, Retry };
  OptionsLoad loadOptionsOnce();
 public:
  // Counted by Cmd_Search_Click.
  void countSearch() { ++searchCount_; }
 private:

  // What the running search judges by, taken when it starts.
  struct SearchRun;
  const SearchRun* searchRun_ = nullptr;

  // Runs the list builds asked for, one at a time (inventory/inventory_lists.cpp).
  void runListBuilds();
  bool buildPersonsList();
  bool buildInventoryLists();
  // The length probe of the network journal still running, if any.
  struct LengthProbe;
  std::shared_ptr<LengthProbe> lengthProbe_;

  Station& station_;
  int searchCount_ = 0;
};

}  // namespace lv
