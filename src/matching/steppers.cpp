// The buttons around the entry panel: the arrow steppers, C L E A R and the
// two restore buttons. They only write the entry boxes and the option
// controls; the change and click handlers those writes run do the rest
// (numeric copies, summaries, searches). The wizard presses the power
// steppers and the restore buttons, and the readings list and practice play
// press C L E A R, relying on every set-off handler having finished when the
// call returns.
#include "autorefractor/model_table.h"
#include "runtime/colors.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {

constexpr double kPowerStep = 0.25;
// The advice label's height when no advice is shown.
constexpr int kRecommendationHeight = 645;

// A power box moved by one step, two decimals without a leading zero
// (".25", "-.25", ".00"). A stepped prescription counts as typed by hand,
// unless it came from the readings list.
void stepPower(Frm_Sightbin& w, TextBox& box, double step) {
  if (!w.FileEntryFlag) w.ManualEntryFlag = true;
  box.setText(formatNumber(val(box.text()) + step, "##.00"));
}

// A cylinder stepped up to (nearly) nothing is no cylinder: it goes, and the
// axis with it.
void stepCylinderUp(Frm_Sightbin& w, TextBox& cylinder, TextBox& axis) {
  stepPower(w, cylinder, kPowerStep);
  if (val(cylinder.text()) > -0.2) {
    cylinder.setText("");
    axis.setText("");
  }
}

// An add stepped down to (nearly) nothing is no add.
void stepAddDown(Frm_Sightbin& w, TextBox& add) {
  stepPower(w, add, -kPowerStep);
  if (val(add.text()) < 0.2) add.setText("");
}

// Age and person number: the number with a leading blank when not negative;
// the box's own change handler applies its limits.
void stepWhole(TextBox& box, double step) { box.setText(str(val(box.text()) + step)); }

// A confidence value kept within 1 to 10, copied into the capture window.
void stepConfidence(TextBox& box, TextBox& captureBox, int step) {
  box.setText(plainNumber(val(box.text()) + step));
  if (step > 0 && val(box.text()) > 10) box.setText("10");
  if (step < 0 && val(box.text()) <= 0) box.setText("1");
  captureBox.setText(box.text());
}

}  // namespace

// ------------------------------------------------------------------ power steppers

void Frm_Sightbin::Cmd_SphereLeftUp_Click() { stepPower(*this, Txt_Sphere_Left, kPowerStep); }
void Frm_Sightbin::Cmd_SphereLeftDown_Click() { stepPower(*this, Txt_Sphere_Left, -kPowerStep); }
void Frm_Sightbin::Cmd_SphereRightUp_Click() { stepPower(*this, Txt_Sphere_Right, kPowerStep); }
void Frm_Sightbin::Cmd_SphereRightDown_Click() { stepPower(*this, Txt_Sphere_Right, -kPowerStep); }
void Frm_Sightbin::Cmd_CylinderLeftUp_Click() { stepCylinderUp(*this, Txt_Cylinder_Left, Txt_Axis_Left); }
void Frm_Sightbin::Cmd_CylinderLeftDown_Click() { stepPower(*this, Txt_Cylinder_Left, -kPowerStep); }
void Frm_Sightbin::Cmd_CylinderRightUp_Click() { stepCylinderUp(*this, Txt_Cylinder_Right, Txt_Axis_Right); }
void Frm_Sightbin::Cmd_CylinderRightDown_Click() { stepPower(*this, Txt_Cylinder_Right, -kPowerStep); }
void Frm_Sightbin::Cmd_AddLeftUp_Click() { stepPower(*this, Txt_LeftAdd, kPowerStep); }
void Frm_Sightbin::Cmd_AddLeftDown_Click() { stepAddDown(*this, Txt_LeftAdd); }
void Frm_Sightbin::Cmd_AddRightUp_Click() { stepPower(*this, Txt_RightAdd, kPowerStep); }
void Frm_Sightbin::Cmd_AddRightDown_Click() { stepAddDown(*this, Txt_RightAdd); }

// ------------------------------------------------------------------ age and person number

void Frm_Sightbin::Cmd_Age1Up_Click() { stepWhole(Txt_Age, 1); }
void Frm_Sightbin::Cmd_Age1Down_Click() { stepWhole(Txt_Age, -1); }
void Frm_Sightbin::Cmd_Age10Up_Click() { stepWhole(Txt_Age, 10); }
void Frm_Sightbin::Cmd_Age10Down_Click() { stepWhole(Txt_Age, -10); }
void Frm_Sightbin::Cmd_Patient10000Up_Click() { stepWhole(Txt_PersonNumber, 10000); }
void Frm_Sightbin::Cmd_Patient10000Down_Click() { stepWhole(Txt_PersonNumber, -10000); }
void Frm_Sightbin::Cmd_Patient1000Up_Click() { stepWhole(Txt_PersonNumber, 1000); }
void Frm_Sightbin::Cmd_Patient1000Down_Click() { stepWhole(Txt_PersonNumber, -1000); }
void Frm_Sightbin::Cmd_Patient100Up_Click() { stepWhole(Txt_PersonNumber, 100); }
void Frm_Sightbin::Cmd_Patient100Down_Click() { stepWhole(Txt_PersonNumber, -100); }
void Frm_Sightbin::Cmd_Patient10Up_Click() { stepWhole(Txt_PersonNumber, 10); }
void Frm_Sightbin::Cmd_Patient10Down_Click() { stepWhole(Txt_PersonNumber, -10); }
void Frm_Sightbin::Cmd_Patient1Up_Click() { stepWhole(Txt_PersonNumber, 1); }
void Frm_Sightbin::Cmd_Patient1Down_Click() { stepWhole(Txt_PersonNumber, -1); }

// ------------------------------------------------------------------ confidence

void Frm_Sightbin::Cmd_LeftConfidenceUP_Click() {
  stepConfidence(Txt_LeftConfidenceValue, station().Frm_Autorefractor.Txt_LeftConfidenceValue, 1);
}
void Frm_Sightbin::Cmd_LeftConfidenceDOWN_Click() {
  stepConfidence(Txt_LeftConfidenceValue, station().Frm_Autorefractor.Txt_LeftConfidenceValue, -1);
}
void Frm_Sightbin::Cmd_RightConfidenceUP_Click() {
  stepConfidence(Txt_RightConfidenceValue, station().Frm_Autorefractor.Txt_RightConfidenceValue, 1);
}
void Frm_Sightbin::Cmd_RightConfidenceDOWN_Click() {
  stepConfidence(Txt_RightConfidenceValue, station().Frm_Autorefractor.Txt_RightConfidenceValue, -1);
}

// ------------------------------------------------------------------ C L E A R

// Ready for the next patient. The order matters: each write runs its
// control's handler, and some of them search when automatic search is on.
// The person number and the confidence values stay.
void Frm_Sightbin::Cmd_CalculateDataClear_Click() {
  Frm_Advisor& wizard = station().Frm_Advisor;
  Frm_Autorefractor& capture = station().Frm_Autorefractor;

  // 1
  LeftAddSave.clear();
  Txt_Age.setText("");
  ManualEntryFlag = false;
  // A prescription loaded from the readings list belongs to the patient
  // being cleared: the next one's steps count as typed by hand again.
  FileEntryFlag = false;
  // 2
  Cmd_RightResetCutBack_Click();
  Cmd_LeftResetCutBack_Click();
  // 3
  ClearPrescriptionEntry();
  // 4
  Cmd_Default_Click();
  // 5
  wizard.WizardLeftDone = false;
  wizard.WizardRightDone = false;
  // 6
  Txt_Cylinder_Left.setVisible(true);
  Chk_Overminus.setValue(1);
  Txt_Axis_Left.setVisible(true);
  Chk_DominantLeft.setValue(0);
  Chk_DominantRight.setValue(0);
  // 7
  Txt_Age.setBackColor(kSysWindow);
  Lbl_Age.setBackColor(kCyan);
  Lbl_Recommendation.setHeight(kRecommendationHeight);
  // 8
  Lbl_Cylinder_Left.setVisible(true);
  Lbl_Axis_Left.setVisible(true);
  Txt_Cylinder_Right.setVisible(true);
  Txt_Axis_Right.setVisible(true);
  Lbl_Cylinder_Right.setVisible(true);
  Lbl_Recommendation.setVisible(false);
  wizard.Chk_OrvaneOverCylinder50.setValue(0);
  Lbl_Axis_Right.setVisible(true);
  // 9
  Opt_DoNotCare.setValue(true);
  // 10: with the HandyRef the device exchange below takes the place of the
  // second emptying of the age.
  if (AutoRefractorType != kHandyRef) Txt_Age.setText("");
  // 11
  Chk_BlindRight.setValue(0);
  Chk_BlindLeft.setValue(0);
  Chk_PlusBifocals.setValue(0);
  Chk_OnlyBifocals.setValue(0);
  Opt_LensDoNotCare.setValue(true);
  Opt_DoNotCare.setValue(true);
  // 12: the found list goes with the result list, so nothing printed or
  // advised afterwards can show the previous patient's matches.
  Lst_LeftSelection.clear();
  FoundListCount = 0;
  FoundCount = 0;
  // 13: these two never search.
  SkipSearch = true;
  Chk_NOEquiv.setValue(1);
  Chk_OverPlus.setValue(1);
  SkipSearch = false;
  // 14
  for (int i = 0; i <= 1; ++i) {
    capture.Txt_AutoSphere(i).setText("");
    capture.Txt_AutoCylinder(i).setText("");
    capture.Txt_AutoAxis(i).setText("");
  }
  // 15
  LeftToleranceMultiplier = 1.0;
  RightToleranceMultiplier = 1.0;
  wizard.Opt_Left1.setValue(true);
  wizard.Opt_Right1.setValue(true);
  // 16
  if (AutoRefractorType == kHandyRef) SendInitString();
}

void Frm_Sightbin::ClearPrescriptionEntry() {
  Txt_Sphere_Left.setText("");
  Txt_Cylinder_Left.setText("");
  Txt_Axis_Left.setText("");
  Txt_Sphere_Equ_Left.setText("");
  Lbl_Left_Prescription.setCaption("");
  Txt_LeftReadingPower.setText("");
  Txt_LeftAdd.setText("");
  LeftSphereRead = 0;
  LeftCylinderRead = 0;
  LeftSphereEqu = 0;
  LeftAxisRead = 0;
  LeftReadingPower = 0;

  Txt_Sphere_Right.setText("");
  Txt_Cylinder_Right.setText("");
  Txt_Axis_Right.setText("");
  Txt_Sphere_Equ_Right.setText("");
  Lbl_Right_Prescription.setCaption("");
  Txt_RightReadingPower.setText("");
  Txt_RightAdd.setText("");
  RightSphereRead = 0;
  RightCylinderRead = 0;
  RightSphereEqu = 0;
  RightAxisRead = 0;
  RightReadingPower = 0;
}

// ------------------------------------------------------------------ restore

// The capture window's last reading back into an eye's boxes. The flag goes
// first, so the change handlers recompute the eye from the restored texts
// even when it was cut back; the texts saved before the cut-back stay.
namespace {

void restoreEye(const EyeView& e, const Frm_Autorefractor::EyeBoxes& reading) {
  e.isCutBack = false;
  e.sphere.setText(reading.sphere.text());
  e.cylinder.setText(reading.cylinder.text());
  e.axis.setText(reading.axis.text());
  e.cutBackCount.setText("000");
}

}  // namespace

void Frm_Sightbin::Cmd_RestoreLeft_Click() { restoreEye(LeftEye, station().Frm_Autorefractor.eye(0)); }

void Frm_Sightbin::Cmd_RestoreRight_Click() { restoreEye(RightEye, station().Frm_Autorefractor.eye(1)); }

// ------------------------------------------------------------------ wiring

void Frm_Sightbin::wireSteppers() {
  Cmd_SphereLeftUp.onClick = [this] { Cmd_SphereLeftUp_Click(); };
  Cmd_SphereLeftDown.onClick = [this] { Cmd_SphereLeftDown_Click(); };
  Cmd_SphereRightUp.onClick = [this] { Cmd_SphereRightUp_Click(); };
  Cmd_SphereRightDown.onClick = [this] { Cmd_SphereRightDown_Click(); };
  Cmd_CylinderLeftUp.onClick = [this] { Cmd_CylinderLeftUp_Click(); };
  Cmd_CylinderLeftDown.onClick = [this] { Cmd_CylinderLeftDown_Click(); };
  Cmd_CylinderRightUp.onClick = [this] { Cmd_CylinderRightUp_Click(); };
  Cmd_CylinderRightDown.onClick = [this] { Cmd_CylinderRightDown_Click(); };
  Cmd_AddLeftUp.onClick = [this] { Cmd_AddLeftUp_Click(); };
  Cmd_AddLeftDown.onClick = [this] { Cmd_AddLeftDown_Click(); };
  Cmd_AddRightUp.onClick = [this] { Cmd_AddRightUp_Click(); };
  Cmd_AddRightDown.onClick = [this] { Cmd_AddRightDown_Click(); };
  Cmd_Age1Up.onClick = [this] { Cmd_Age1Up_Click(); };
  Cmd_Age1Down.onClick = [this] { Cmd_Age1Down_Click(); };
  Cmd_Age10Up.onClick = [this] { Cmd_Age10Up_Click(); };
  Cmd_Age10Down.onClick = [this] { Cmd_Age10Down_Click(); };
  Cmd_Patient10000Up.onClick = [this] { Cmd_Patient10000Up_Click(); };
  Cmd_Patient10000Down.onClick = [this] { Cmd_Patient10000Down_Click(); };
  Cmd_Patient1000Up.onClick = [this] { Cmd_Patient1000Up_Click(); };
  Cmd_Patient1000Down.onClick = [this] { Cmd_Patient1000Down_Click(); };
  Cmd_Patient100Up.onClick = [this] { Cmd_Patient100Up_Click(); };
  Cmd_Patient100Down.onClick = [this] { Cmd_Patient100Down_Click(); };
  Cmd_Patient10Up.onClick = [this] { Cmd_Patient10Up_Click(); };
  Cmd_Patient10Down.onClick = [this] { Cmd_Patient10Down_Click(); };
  Cmd_Patient1Up.onClick = [this] { Cmd_Patient1Up_Click(); };
  Cmd_Patient1Down.onClick = [this] { Cmd_Patient1Down_Click(); };
  Cmd_LeftConfidenceUP.onClick = [this] { Cmd_LeftConfidenceUP_Click(); };
  Cmd_LeftConfidenceDown.onClick = [this] { Cmd_LeftConfidenceDOWN_Click(); };
  Cmd_RightConfidenceUP.onClick = [this] { Cmd_RightConfidenceUP_Click(); };
  Cmd_RightConfidenceDown.onClick = [this] { Cmd_RightConfidenceDOWN_Click(); };
  Cmd_CalculateDataClear.onClick = [this] { Cmd_CalculateDataClear_Click(); };
  Cmd_RestoreLeft.onClick = [this] { Cmd_RestoreLeft_Click(); };
  Cmd_RestoreRight.onClick = [this] { Cmd_RestoreRight_Click(); };
}

}  // namespace lv
