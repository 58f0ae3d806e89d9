#pragma once
// The options window: while the program runs, its controls are the settings
// (other windows read its boxes directly); the options file is their stored
// copy. Many handlers copy a setting at once into the main window, the capture
// window or the wizard.
#include <string>
#include <vector>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;
struct AutorefractorModel;

class Frm_ProgramOptions : public Form {
 public:
  explicit Frm_ProgramOptions(Station& station);

  // The four tooltips from the string table in a language.
  void setToolTips(int language);

  // The six tolerance boxes take the main window's values (their edit
  // handlers run).
  void showTolerances();

  // ======================================================== public fields
  std::string Cr, Lf, NewLine;
  bool Showing = false;

  // ======================================================== controls
  // -- help and frames
  Label Lbl_HelpOptions{*this, "Lbl_HelpOptions"};
  Frame Frm_Options{*this, "Frm_Options"};
  Frame Frm_BifocalAdd{*this, "Frm_BifocalAdd"};
  Frame Frame1{*this, "Frame1"};
  Frame Frm_Search_Options{*this, "Frm_Search_Options"};
  Frame Frm_BothEyeOptions{*this, "Frm_BothEyeOptions"};
  Frame Frm_GeneralProgramOptions{*this, "Frm_GeneralProgramOptions"};
  Frame Frm_SelectAutorefractor{*this, "Frm_SelectAutorefractor"};
  Frame Frm_ComPort{*this, "Frm_ComPort"};
  Frame Frm_Obsolete{*this, "Frm_Obsolete"};

  // -- tolerances and presets (in Frm_Options)
  Label Lbl_Max_Sphere_Overage{*this, "Lbl_Max_Sphere_Overage"};
  Label Lbl_Max_Cylinder_Overage{*this, "Lbl_Max_Cylinder_Overage"};
  Label Lbl_Axis_Deviation{*this, "Lbl_Axis_Deviation"};
  Label Lbl_Max_Cylinder{*this, "Lbl_Max_Cylinder"};
  Label Lbl_Min_Sphere{*this, "Lbl_Min_Sphere"};
  Label Lbl_CutBack{*this, "Lbl_CutBack"};
  TextBox Txt_Max_Sphere_Overage{*this, "Txt_Max_Sphere_Overage"};
  TextBox Txt_Max_Cylinder_Overage{*this, "Txt_Max_Cylinder_Overage"};
  TextBox Txt_Axis_Deviation{*this, "Txt_Axis_Deviation"};
  TextBox Txt_Max_Cylinder{*this, "Txt_Max_Cylinder"};
  TextBox Txt_Min_Sphere{*this, "Txt_Min_Sphere"};
  TextBox Txt_CutBack{*this, "Txt_CutBack"};
  Label Lbl_ReaderPower{*this, "Lbl_ReaderPower"};
  TextBox Txt_MinReader{*this, "Txt_MinReader"};
  TextBox Txt_MaxReader{*this, "Txt_MaxReader"};
  CommandButton Cmd_ExactMatch{*this, "Cmd_ExactMatch"};
  CommandButton Cmd_DefaultsDev4{*this, "Cmd_DefaultsDev4"};
  CommandButton Cmd_DefaultsDev2{*this, "Cmd_DefaultsDev2"};
  CommandButton Cmd_RestoreDefaults{*this, "Cmd_RestoreDefaults"};
  CommandButton Cmd_DefaultsTimes2{*this, "Cmd_DefaultsTimes2"};
  CommandButton Cmd_MAX{*this, "Cmd_MAX"};

  // -- age-to-add chart (in Frm_BifocalAdd), rows 0 to 7
  Label Lbl_From{*this, "Lbl_From"};
  Label Lbl_To{*this, "Lbl_To"};
  Label Lbl_Add{*this, "Lbl_Add"};
  ControlArray<TextBox> Txt_From{*this, "Txt_From", 0, 7};
  ControlArray<TextBox> Txt_To{*this, "Txt_To", 0, 7};
  ControlArray<TextBox> Txt_Add{*this, "Txt_Add", 0, 7};

  // -- language (in Frame1)
  CheckBox Chk_English{*this, "Chk_English"};
  CheckBox Chk_Spanish{*this, "Chk_Spanish"};

  // -- both-eye options (in Frm_BothEyeOptions)
  OptionButton Opt_LeftOnly{*this, "Opt_LeftOnly"};
  OptionButton Opt_RightOnly{*this, "Opt_RightOnly"};
  OptionButton Opt_MatchBoth{*this, "Opt_MatchBoth"};
  CheckBox Chk_NOSpherical_Equivalent{*this, "Chk_NOSpherical_Equivalent"};
  CheckBox Chk_MatchReadingAlso{*this, "Chk_MatchReadingAlso"};
  Label Lbl_Also{*this, "Lbl_Also"};
  Label Lbl_OR{*this, "Lbl_OR"};
  CheckBox Chk_MatchReadingOnly{*this, "Chk_MatchReadingOnly"};
  CheckBox Chk_IncludeEither{*this, "Chk_IncludeEither"};

  // -- general program options (in Frm_GeneralProgramOptions)
  CheckBox Chk_Diagnostic{*this, "Chk_Diagnostic"};
  CheckBox Chk_RefreshAddRemove{*this, "Chk_RefreshAddRemove"};
  CheckBox Chk_PrintPrescription{*this, "Chk_PrintPrescription"};
  CheckBox Chk_NOFocometer{*this, "Chk_NOFocometer"};
  CheckBox Chk_EnableAutorefractorDataCapture{*this, "Chk_EnableAutorefractorDataCapture"};
  CheckBox Chk_AutoSearch{*this, "Chk_AutoSearch"};
  CheckBox Chk_AutoSearchWhenRead{*this, "Chk_AutoSearchWhenRead"};
  CheckBox Chk_ConfidenceLevel{*this, "Chk_ConfidenceLevel"};
  CheckBox Chk_EnableHome{*this, "Chk_EnableHome"};
  CommandButton Cmd_Sample{*this, "Cmd_Sample"};
  CheckBox Chk_ShowLevel{*this, "Chk_ShowLevel"};
  CheckBox Chk_PrintGlassesPrescriptions{*this, "Chk_PrintGlassesPrescriptions"};
  CheckBox Chk_RecordManual{*this, "Chk_RecordManual"};
  CheckBox Chk_EnableAutoRefresh{*this, "Chk_EnableAutoRefresh"};
  CheckBox Chk_Notes{*this, "Chk_Notes"};
  Label Lbl_Line_Count{*this, "Lbl_Line_Count"};
  TextBox Txt_Notes_Line_count{*this, "Txt_Notes_Line_count"};
  CheckBox Chk_EnableNetJournal{*this, "Chk_EnableNetJournal"};
  Frame Frm_NetworkJournalPath{*this, "Frm_NetworkJournalPath"};
  TextBox Txt_NetworkJournalPath{*this, "Txt_NetworkJournalPath"};
  Image Img_PointPath{*this, "Img_PointPath"};
  Frame Frm_HighestAllowableNumber{*this, "Frm_HighestAllowableNumber"};
  TextBox Txt_HighestInventoryNumber{*this, "Txt_HighestInventoryNumber"};
  Label Lbl_InventoryiNumber{*this, "Lbl_InventoryiNumber"};
  Frame Frm_Printer{*this, "Frm_Printer"};
  ComboBox Cmb_ChoosePrinter{*this, "Cmb_ChoosePrinter"};

  // -- Orvane's Rules (in Frm_OrvaneRules)
  Frame Frm_OrvaneRules{*this, "Frm_OrvaneRules"};
  CheckBox Chk_OrvaneRule{*this, "Chk_OrvaneRule"};
  CheckBox Chk_NoOverCylinder{*this, "Chk_NoOverCylinder"};
  CheckBox Chk_NoOverplus{*this, "Chk_NoOverplus"};
  CheckBox Chk_NoOverMinus{*this, "Chk_NoOverMinus"};
  TextBox Txt_YearsOverMinus{*this, "Txt_YearsOverMinus"};
  Label Lbl_YrsOverMinus{*this, "Lbl_YrsOverMinus"};
  CommandButton Cmd_HelpWithRule{*this, "Cmd_HelpWithRule"};

  // -- the closing row
  CommandButton Cmd_SaveContinue{*this, "Cmd_SaveContinue"};
  CheckBox Chk_UpTo50{*this, "Chk_UpTo50"};
  CommandButton Cmd_Continue{*this, "Cmd_Continue"};

  // -- autorefractor model (in Frm_SelectAutorefractor)
  OptionButton Opt_NikonRetinomax{*this, "Opt_NikonRetinomax"};
  OptionButton Opt_NikonRetinomax2{*this, "Opt_NikonRetinomax2"};
  OptionButton Opt_NikonRetinomax3{*this, "Opt_NikonRetinomax3"};
  OptionButton Opt_Burton2010{*this, "Opt_Burton2010"};
  OptionButton Opt_CanonRK2{*this, "Opt_CanonRK2"};
  OptionButton Opt_Humphrey597{*this, "Opt_Humphrey597"};
  OptionButton Opt_KR_3000_7000{*this, "Opt_KR_3000_7000"};
  OptionButton Opt_WelchAllynSuresight{*this, "Opt_WelchAllynSuresight"};
  OptionButton Opt_MarcoNidekArk{*this, "Opt_MarcoNidekArk"};
  OptionButton Opt_MarcoNidekHandyRef{*this, "Opt_MarcoNidekHandyRef"};
  OptionButton Opt_ShinNippon8001{*this, "Opt_ShinNippon8001"};
  OptionButton Opt_Reichert_RK600{*this, "Opt_Reichert_RK600"};
  OptionButton Opt_NoAutorefractor{*this, "Opt_NoAutorefractor"};

  // -- serial port (in Frm_ComPort): 0 is "None"
  ControlArray<OptionButton> Opt_Com{*this, "Opt_Com", 0, 16};

  // -- options no longer shown (in Frm_Obsolete, outside the window's width)
  CheckBox Chk_ReadingGlasses{*this, "Chk_ReadingGlasses"};
  CheckBox Chk_LensFrames{*this, "Chk_LensFrames"};

  // ======================================================== public procedures
  void Chk_English_Click();
  void Chk_NOFocometer_Click();
  void Chk_Spanish_Click();
  void Cmb_ChoosePrinter_Click();
  // Tolerance presets: set the six tolerances, their lock and the preset colours.
  void Cmd_DefaultsDev2_Click();
  void Cmd_DefaultsDev4_Click();
  void Cmd_DefaultsTimes2_Click();
  void Cmd_ExactMatch_Click();
  void Cmd_MAX_Click();
  void Cmd_RestoreDefaults_Click();

  // ======================================================== helpers for other windows
  // The model option button of a table entry, and the entry of the selected
  // option (the "None" entry when none is selected).
  OptionButton& modelOption(const AutorefractorModel& model);
  const AutorefractorModel& selectedModel();
  // The selected port option, 0 for "None".
  int selectedComPort();
  // The options file line composed from the controls, without its line end.
  std::string composeOptionsLine();

 protected:
  void initializeComponent() override;

 private:
  void wireHandlers();

  // Activation and loading.
  void Form_Activate();
  void Form_Load();

  // Copy-at-once handlers.
  void Chk_AutoSearchWhenRead_Click();
  void Chk_ConfidenceLevel_Click();
  void Chk_Diagnostic_Click();
  void Chk_EnableAutorefractorDataCapture_Click();
  void Chk_EnableAutoRefresh_Click();
  void Chk_EnableHome_Click();
  void Chk_EnableNetJournal_Click();
  void Chk_IncludeEither_Click();
  void Chk_LensFrames_Click();
  void Chk_ReadingGlasses_Click();
  void Chk_MatchReadingAlso_Click();
  void Chk_MatchReadingOnly_Click();
  void Chk_NoOverMinus_Click();
  void Chk_NOSpherical_Equivalent_Click();
  void Chk_PrintPrescription_Click();
  void Chk_RefreshAddRemove_Click();
  void Chk_OrvaneRule_Click();
  void Chk_ShowLevel_Click();
  void Chk_UpTo50_Click();
  void Opt_LeftOnly_Click();
  void Opt_RightOnly_Click();
  void Opt_MatchBoth_Click();
  void Txt_YearsOverMinus_Change();

  // Number boxes.
  void Txt_HighestInventoryNumber_Change();
  void Txt_MaxReader_Change();
  void Txt_MinReader_Change();

  // Help.
  void Lbl_HelpOptions_Click();
  void Cmd_HelpWithRule_Click();

  // Tolerance boxes: their edit rule and lock.
  void Txt_Max_Sphere_Overage_Change();
  void Txt_Max_Cylinder_Overage_Change();
  void Txt_Axis_Deviation_Change();
  void Txt_Max_Cylinder_Change();
  void Txt_Min_Sphere_Change();
  void Txt_CutBack_Change();
  void LockToleranceBoxes(bool Lock);

  // The two closing buttons: apply the settings, write the file when due, hide.
  void Cmd_Continue_Click();
  void Cmd_SaveContinue_Click();

  bool SaveOptionsRequested = false;
  Station& station_;
};

}  // namespace lv
