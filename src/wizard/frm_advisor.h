#pragma once
// The prescription modification wizard: a window that shows how much
// correction each eye needs, says what is worth trying, and relaxes the
// search eye by eye. It holds no prescription of its own: its boxes mirror
// the main window's entry boxes, every control acts through the main
// window's handlers, and the search runs again after each change.
//
// It also carries the string table (Translate), which every window uses.
#include <array>
#include <cstdint>
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;
class Frm_Sightbin;

class Frm_Advisor : public Form {
 public:
  explicit Frm_Advisor(Station& station);

  // ======================================================== public fields
  bool Showing = false;
  std::int16_t Foundstart = 0;
  // Raised while this window's own code resets a case box, so that the
  // box's handler lets that one change pass.
  bool Case1SkipLeft = false;
  bool Case1SkipRight = false;
  bool Case2SkipLeft = false;
  bool Case2SkipRight = false;
  bool Case3SkipLeft = false;
  bool Case3SkipRight = false;
  bool Case4SkipLeft = false;
  bool Case4SkipRight = false;
  bool HelpWanted = false;
  // The wizard changed this eye's prescription: the pick list then prints
  // the captured reading it was adjusted from.
  bool WizardLeftDone = false;
  bool WizardRightDone = false;
  bool ChangeALSO = true;
  bool OrvaneCheckRunning = false;
  // The main window's texts at the last opening with the autorefractor
  // bypass ticked; the restore buttons bring them back in that mode.
  std::string SaveLeftSphere;
  std::string SaveLeftAxis;
  std::string SaveRightSphere;
  std::string SaveRightAxis;

  // Text StringNumber (1-500) in language Number (1 English, 2 Spanish); ""
  // otherwise. Some entries also move, resize or re-font the control that
  // shows them, in windows that are already loaded. Never loads a window.
  std::string Translate(int Number, int StringNumber);

  // True while one of the wizard's reactions runs: it changes the main
  // window's prescription step by step and searches after each step (the
  // searches let events run). A reading handed over from the autorefractor
  // meanwhile would change the prescription under it, so the hand-over
  // waits until this is false.
  bool seriesRunning() const { return seriesDepth_ > 0; }
  // The wizard changed the prescription of either eye since it was last
  // taken from the autorefractor or cleared (what the pick list reports).
  bool wizardAdjusted() const { return WizardLeftDone || WizardRightDone; }

  // ======================================================== controls
  // -- guidance and eye condition
  Label Lbl_Guide{*this, "Lbl_Guide"};
  TextBox Txt_GuideMe{*this, "Txt_GuideMe"};
  Label Lbl_EyeConditions{*this, "Lbl_EyeConditions"};
  TextBox Txt_Worst{*this, "Txt_Worst"};
  TextBox Txt_Minus6{*this, "Txt_Minus6"};
  TextBox Txt_Minus4{*this, "Txt_Minus4"};
  TextBox Txt_Minus2{*this, "Txt_Minus2"};
  TextBox Txt_Best{*this, "Txt_Best"};
  // -- status
  Label Lbl_Age{*this, "Lbl_Age"};
  TextBox Txt_Age{*this, "Txt_Age"};
  Label Lbl_Status{*this, "Lbl_Status"};
  TextBox Txt_Found{*this, "Txt_Found"};
  Label Lbl_Search_Auto{*this, "Lbl_Search_Auto"};
  // -- practice play
  Label Lbl_PracticePlay{*this, "Lbl_PracticePlay"};
  Image Img_Backwards{*this, "Img_Backwards"};
  TextBox Txt_Play_Person_Nr{*this, "Txt_Play_Person_Nr"};
  Image Img_Forward{*this, "Img_Forward"};
  // -- bifocal removal
  Label Lbl_Asterisk{*this, "Lbl_Asterisk"};
  CheckBox Chk_BiFocal_Remove{*this, "Chk_BiFocal_Remove"};

  // -- the eye frames
  Frame Frm_Left{*this, "Frm_Left"};
  Frame Frm_Right{*this, "Frm_Right"};

  // -- left eye
  TextBox Txt_LeftWellness{*this, "Txt_LeftWellness"};
  Label Lbl_LeftTolerance{*this, "Lbl_LeftTolerance"};
  OptionButton Opt_Left1{*this, "Opt_Left1"};
  OptionButton Opt_Left15{*this, "Opt_Left15"};
  OptionButton Opt_Left2{*this, "Opt_Left2"};
  OptionButton Opt_Left25{*this, "Opt_Left25"};
  OptionButton Opt_Left3{*this, "Opt_Left3"};
  OptionButton Opt_Left4{*this, "Opt_Left4"};
  CheckBox Chk_BlindLeft{*this, "Chk_BlindLeft"};
  Label Lbl_BlindLeft{*this, "Lbl_BlindLeft"};
  CommandButton Cmd_RestoreLeft{*this, "Cmd_RestoreLeft"};
  Label Lbl_Left_Amp{*this, "Lbl_Left_Amp"};
  TextBox Txt_Left_AMP{*this, "Txt_Left_AMP"};
  Image Img_LeftAddMinus25{*this, "Img_LeftAddMinus25"};
  Label Lbl_LeftAddCyl{*this, "Lbl_LeftAddCyl"};
  Label Lbl_Sphere_Left{*this, "Lbl_Sphere_Left"};
  TextBox Txt_Sphere_Left{*this, "Txt_Sphere_Left"};
  CommandButton Cmd_SphereLeftUp{*this, "Cmd_SphereLeftUp"};
  CommandButton Cmd_SphereLeftDown{*this, "Cmd_SphereLeftDown"};
  Label Lbl_Cylinder_Left{*this, "Lbl_Cylinder_Left"};
  TextBox Txt_Cylinder_Left{*this, "Txt_Cylinder_Left"};
  CommandButton Cmd_CylinderLeftUp{*this, "Cmd_CylinderLeftUp"};
  CommandButton Cmd_CylinderLeftDown{*this, "Cmd_CylinderLeftDown"};
  Label Lbl_Axis_Left{*this, "Lbl_Axis_Left"};
  TextBox Txt_Axis_Left{*this, "Txt_Axis_Left"};
  Label Lbl_LeftReadingPower{*this, "Lbl_LeftReadingPower"};
  TextBox Txt_LeftAdd{*this, "Txt_LeftAdd"};
  CommandButton Cmd_AddLeftUp{*this, "Cmd_AddLeftUp"};
  CommandButton Cmd_AddLeftDown{*this, "Cmd_AddLeftDown"};
  Label Lbl_Sphere_Equ_Left{*this, "Lbl_Sphere_Equ_Left"};
  TextBox Txt_Sphere_Equ_Left{*this, "Txt_Sphere_Equ_Left"};
  Label Lbl_Left_Case_1_2{*this, "Lbl_Left_Case_1_2"};
  Label Lbl_Try_BiFocals{*this, "Lbl_Try_BiFocals"};
  Label Label2{*this, "Label2"};
  CheckBox Chk_Case1_Left{*this, "Chk_Case1_Left"};
  Label Lbl_Switch_SE_Left{*this, "Lbl_Switch_SE_Left"};
  CheckBox Chk_Case2_Left{*this, "Chk_Case2_Left"};
  Label Lbl_Clr_Cyl_Left{*this, "Lbl_Clr_Cyl_Left"};
  CheckBox Chk_Case3_Left{*this, "Chk_Case3_Left"};
  CheckBox Chk_Case4_Left{*this, "Chk_Case4_Left"};
  Label Lbl_Multiple_Left{*this, "Lbl_Multiple_Left"};
  Label Lbl_Half_Cylinder_Left{*this, "Lbl_Half_Cylinder_Left"};

  // -- right eye
  TextBox Txt_RightWellness{*this, "Txt_RightWellness"};
  Label Lbl_RightTolerance{*this, "Lbl_RightTolerance"};
  OptionButton Opt_Right1{*this, "Opt_Right1"};
  OptionButton Opt_Right15{*this, "Opt_Right15"};
  OptionButton Opt_Right2{*this, "Opt_Right2"};
  OptionButton Opt_Right25{*this, "Opt_Right25"};
  OptionButton Opt_Right3{*this, "Opt_Right3"};
  OptionButton Opt_Right4{*this, "Opt_Right4"};
  CheckBox Chk_BlindRight{*this, "Chk_BlindRight"};
  Label Lbl_BlindRight{*this, "Lbl_BlindRight"};
  CommandButton Cmd_RestoreRight{*this, "Cmd_RestoreRight"};
  Label Lbl_Right_Amp{*this, "Lbl_Right_Amp"};
  TextBox Txt_Right_AMP{*this, "Txt_Right_AMP"};
  Image Img_RightAddMinus25{*this, "Img_RightAddMinus25"};
  Label Lbl_RightAddCyl{*this, "Lbl_RightAddCyl"};
  Label Lbl_Sphere_Right{*this, "Lbl_Sphere_Right"};
  TextBox Txt_Sphere_Right{*this, "Txt_Sphere_Right"};
  CommandButton Cmd_SphereRightUp{*this, "Cmd_SphereRightUp"};
  CommandButton Cmd_SphereRightDown{*this, "Cmd_SphereRightDown"};
  Label Lbl_Cylinder_Right{*this, "Lbl_Cylinder_Right"};
  TextBox Txt_Cylinder_Right{*this, "Txt_Cylinder_Right"};
  CommandButton Cmd_CylinderRightUp{*this, "Cmd_CylinderRightUp"};
  CommandButton Cmd_CylinderRightDown{*this, "Cmd_CylinderRightDown"};
  Label Lbl_Axis_Right{*this, "Lbl_Axis_Right"};
  TextBox Txt_Axis_Right{*this, "Txt_Axis_Right"};
  Label Lbl_RightReadingPower{*this, "Lbl_RightReadingPower"};
  TextBox Txt_RightAdd{*this, "Txt_RightAdd"};
  CommandButton Cmd_AddRightUp{*this, "Cmd_AddRightUp"};
  CommandButton Cmd_AddRightDown{*this, "Cmd_AddRightDown"};
  Label Lbl_Sphere_Equ_Right{*this, "Lbl_Sphere_Equ_Right"};
  TextBox Txt_Sphere_Equ_Right{*this, "Txt_Sphere_Equ_Right"};
  Label Lbl_Right_Case_1_2{*this, "Lbl_Right_Case_1_2"};
  Label Label1{*this, "Label1"};
  Label Label3{*this, "Label3"};
  CheckBox Chk_Case1_Right{*this, "Chk_Case1_Right"};
  Label Lbl_Switch_SE_Right{*this, "Lbl_Switch_SE_Right"};
  CheckBox Chk_Case2_Right{*this, "Chk_Case2_Right"};
  Label Lbl_Clr_Cyl_Right{*this, "Lbl_Clr_Cyl_Right"};
  CheckBox Chk_Case3_Right{*this, "Chk_Case3_Right"};
  CheckBox Chk_Case4_Right{*this, "Chk_Case4_Right"};
  Label Lbl_Multiple_Right{*this, "Lbl_Multiple_Right"};
  Label Lbl_Half_Cylinder_Right{*this, "Lbl_Half_Cylinder_Right"};

  // -- both eyes
  CheckBox Chk_OrvaneOverCylinder50{*this, "Chk_OrvaneOverCylinder50"};
  CheckBox Chk_Case5_Still_no_match{*this, "Chk_Case5_Still_no_match"};
  Label Lbl_Change_Default_times_2{*this, "Lbl_Change_Default_times_2"};
  CheckBox Chk_Case6_Desperate{*this, "Chk_Case6_Desperate"};
  Label Lbl_Change_MAX{*this, "Lbl_Change_MAX"};
  CommandButton Cmd_Print{*this, "Cmd_Print"};
  CommandButton Cmd_Search{*this, "Cmd_Search"};
  CommandButton Cmd_Help{*this, "Cmd_Help"};
  CommandButton Cmd_Exit{*this, "Cmd_Exit"};

  // -- help panel (seen only while the window is widened)
  Label Lbl_Wizard_Help{*this, "Lbl_Wizard_Help"};
  TextBox Txt_Help{*this, "Txt_Help"};
  Image Image1{*this, "Image1"};
  Image Image2{*this, "Image2"};

  // ======================================================== window (frm_advisor.cpp)
  void Form_Activate();
  // The load step: both eyes copied, the frames placed in the main window's
  // eye order, the cases offered and the guidance closed.
  void Form_Load();
  void Cmd_Exit_Click();
  void Cmd_Help_Click();
  void RefreshFoundStatus();
  void CopyMainLeftEye();
  void CopyMainRightEye();
  // The window was created (or re-created after its close box) and its load
  // step has not run yet; the opener runs it before the first showing.
  bool loadStepDue() const { return loadStepDue_; }

  // ======================================================== multipliers and prescription controls (wizard_controls.cpp)
  void Opt_Left1_Click();
  void Opt_Left15_Click();
  void Opt_Left2_Click();
  void Opt_Left25_Click();
  void Opt_Left3_Click();
  void Opt_Left4_Click();
  void Opt_Right1_Click();
  void Opt_Right15_Click();
  void Opt_Right2_Click();
  void Opt_Right25_Click();
  void Opt_Right3_Click();
  void Opt_Right4_Click();
  void Txt_Sphere_Left_Change();
  void Txt_Sphere_Right_Change();
  void Txt_Cylinder_Left_Change();
  void Txt_Cylinder_Right_Change();
  void Txt_Axis_Left_Change();
  void Txt_Axis_Right_Change();
  void Txt_Sphere_Left_DblClick();
  void Txt_Sphere_Right_DblClick();
  void Txt_Cylinder_Left_DblClick();
  void Txt_Cylinder_Right_DblClick();
  void Txt_LeftAdd_DblClick();
  void Txt_RightAdd_DblClick();
  void Cmd_SphereLeftUp_Click();
  void Cmd_SphereLeftDown_Click();
  void Cmd_CylinderLeftUp_Click();
  void Cmd_CylinderLeftDown_Click();
  void Cmd_AddLeftUp_Click();
  void Cmd_AddLeftDown_Click();
  void Cmd_SphereRightUp_Click();
  void Cmd_SphereRightDown_Click();
  void Cmd_CylinderRightUp_Click();
  void Cmd_CylinderRightDown_Click();
  void Cmd_AddRightUp_Click();
  void Cmd_AddRightDown_Click();
  void Cmd_RestoreLeft_Click();
  void Cmd_RestoreRight_Click();
  void Cmd_Search_Click();
  void Cmd_Print_Click();
  void Img_Backwards_Click();
  void Img_Forward_Click();

  // ======================================================== cases, rule change, bifocal removal, blind (wizard_cases.cpp)
  void Chk_Case1_Left_Click();
  void Chk_Case1_Right_Click();
  void Chk_Case2_Left_Click();
  void Chk_Case2_Right_Click();
  void Chk_Case3_Left_Click();
  void Chk_Case3_Right_Click();
  void Chk_Case4_Left_Click();
  void Chk_Case4_Right_Click();
  void Chk_Case5_Still_no_match_Click();
  void Chk_Case6_Desperate_Click();
  void Chk_OrvaneOverCylinder50_Click();
  void Chk_BiFocal_Remove_Click();
  void Chk_BlindLeft_Click();
  void Chk_BlindRight_Click();

 protected:
  void initializeComponent() override;

 private:
  // One eye's controls, so both eyes share one piece of code.
  struct Eye;
  Eye eye(bool left);

  // Design values (frm_advisor_design.cpp) and the wiring of the handlers.
  void showHelpPanel(bool show);
  void wire();
  // Selects the multiplier option of each eye that matches the main
  // window's multiplier, silently, with its colours (the design values
  // after a re-creation must not contradict the multipliers in force).
  void showMultipliersInForce();

  // Activation pieces (frm_advisor.cpp).
  void applyCaptions();
  void appendGuide(const std::string& piece);
  void colourConditionBars();
  void resetCases();
  void offerCases(bool left);
  void showAddCylinderHint(bool left);
  void copyMainEye(bool left);

  // Multiplier and prescription pieces (wizard_controls.cpp).
  void selectMultiplier(bool left, int which);
  void stepper(bool left, void (Frm_Sightbin::*mainStepper)(), int copyBack);
  void restoreEye(bool left);
  void boxChanged(bool left, int which);

  // Cases (wizard_cases.cpp).
  void caseClicked(bool left, int caseNumber);
  void rememberAtTick(bool left, int caseNumber);
  void restoreAtTick(bool left, int caseNumber);
  void cutBackSeries(bool left, int caseNumber);
  void caseThreeStep(bool left);
  void caseFourStep(bool left);
  void blindClicked(bool left);
  // An eye as it stood when one of its cases 2 to 4 was ticked, per eye
  // (left first) and case (1 to 4).
  struct EyeAtTick {
    bool saved = false;
    std::string sphere, cylinder, axis;
    bool done = false;
    bool cutBack = false;
  };
  std::array<std::array<EyeAtTick, 4>, 2> atTick_{};

  // Counts the reactions running (see seriesRunning).
  struct SeriesScope;
  int seriesDepth_ = 0;
  bool loadStepDue_ = false;
  // Raised while the opening resets the wizard's blind boxes: that reset is
  // the wizard's own, the main window's blind marks stay.
  bool blindResetRunning_ = false;

  std::string WizardSaveLeftCylinder;
  std::string WizardSaveRightCylinder;
  // Each eye's adjusted mark when the texts above were saved: a restore to
  // those texts brings the mark back with them.
  bool SaveLeftDone = false;
  bool SaveRightDone = false;

  Station& station_;
};

}  // namespace lv
