// The wizard's tolerance multipliers and its mirror of the prescription:
// the boxes forward what is typed to the main window, the steppers and
// clearers run the main window's own, restore puts an eye back, and every
// change ends with the search and a fresh copy of the eye.
#include "runtime/text.h"
#include "wizard/advisor_eye.h"
#include "wizard/wizard_rules.h"

namespace lv {

using namespace wizard;

// ------------------------------------------------------------------ search and print

void Frm_Advisor::Cmd_Search_Click() {
  station_.Frm_Sightbin.Cmd_Search_Click();
  RefreshFoundStatus();
}

void Frm_Advisor::Cmd_Print_Click() { station_.Frm_Sightbin.Cmd_PrintList_Click(); }

// The practice arrows run the main window's, then rebuild the wizard for the
// person they load.
void Frm_Advisor::Img_Backwards_Click() {
  if (station_.Frm_Sightbin.Img_Backwards.onClick) station_.Frm_Sightbin.Img_Backwards.onClick();
  Form_Activate();
}

void Frm_Advisor::Img_Forward_Click() {
  if (station_.Frm_Sightbin.Img_Forward.onClick) station_.Frm_Sightbin.Img_Forward.onClick();
  Form_Activate();
}

// ------------------------------------------------------------------ tolerance multipliers

void Frm_Advisor::selectMultiplier(bool left, int which) {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Eye e = eye(left);
  const Multiplier& m = multipliers()[which];
  mainEye(main, left).multiplier = m.value;
  e.tolerance.setBackColor(m.colour);
  for (OptionButton* o : e.options) o->setBackColor(m.colour);
  main.Cmd_Search_Click();
  copyMainEye(left);
}

void Frm_Advisor::Opt_Left1_Click() { selectMultiplier(true, 0); }
void Frm_Advisor::Opt_Left15_Click() { selectMultiplier(true, 1); }
void Frm_Advisor::Opt_Left2_Click() { selectMultiplier(true, 2); }
void Frm_Advisor::Opt_Left25_Click() { selectMultiplier(true, 3); }
void Frm_Advisor::Opt_Left3_Click() { selectMultiplier(true, 4); }
void Frm_Advisor::Opt_Left4_Click() { selectMultiplier(true, 5); }
void Frm_Advisor::Opt_Right1_Click() { selectMultiplier(false, 0); }
void Frm_Advisor::Opt_Right15_Click() { selectMultiplier(false, 1); }
void Frm_Advisor::Opt_Right2_Click() { selectMultiplier(false, 2); }
void Frm_Advisor::Opt_Right25_Click() { selectMultiplier(false, 3); }
void Frm_Advisor::Opt_Right3_Click() { selectMultiplier(false, 4); }
void Frm_Advisor::Opt_Right4_Click() { selectMultiplier(false, 5); }

// ------------------------------------------------------------------ the mirrored boxes

namespace {
constexpr int kSphere = 0, kCylinder = 1, kAxis = 2, kAdd = 3, kNothing = -1;
}

// A wizard box changed (typed, or written by a copy or a case): its text goes
// to the main window and the search runs again. A cylinder or axis that this
// changes on the main window is the wizard's change of the eye; a copy from
// the main window, which changes nothing there, is not.
void Frm_Advisor::boxChanged(bool left, int which) {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Eye e = eye(left);
  const EyeView& m = mainEye(main, left);
  TextBox& box = which == kSphere ? e.sphere : which == kCylinder ? e.cylinder : e.axis;
  TextBox& target = which == kSphere ? m.sphere : which == kCylinder ? m.cylinder : m.axis;
  const std::string before = target.text();
  target.setText(box.text());
  const bool changedMain = target.text() != before;
  // The right cylinder takes the main window's cylinder and axis back at
  // once (the left one follows at the next copy of the eye).
  if (!left && which == kCylinder) {
    e.cylinder.setText(m.cylinder.text());
    e.axis.setText(m.axis.text());
  }
  Cmd_Search_Click();
  if (which != kSphere && changedMain) e.done = true;
}

void Frm_Advisor::Txt_Sphere_Left_Change() { boxChanged(true, kSphere); }
void Frm_Advisor::Txt_Sphere_Right_Change() { boxChanged(false, kSphere); }
void Frm_Advisor::Txt_Cylinder_Left_Change() { boxChanged(true, kCylinder); }
void Frm_Advisor::Txt_Cylinder_Right_Change() { boxChanged(false, kCylinder); }
void Frm_Advisor::Txt_Axis_Left_Change() { boxChanged(true, kAxis); }
void Frm_Advisor::Txt_Axis_Right_Change() { boxChanged(false, kAxis); }

// ------------------------------------------------------------------ steppers

void Frm_Advisor::stepper(bool left, void (Frm_Sightbin::*mainStepper)(), int copyBack) {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  (main.*mainStepper)();
  // The wizard box takes the main window's text (its change handler runs).
  Eye e = eye(left);
  const EyeView& m = mainEye(main, left);
  if (copyBack == kSphere) e.sphere.setText(m.sphere.text());
  if (copyBack == kCylinder) e.cylinder.setText(m.cylinder.text());
  if (copyBack == kAdd) e.add.setText(m.add.text());
  Cmd_Search_Click();
  e.done = true;
}

void Frm_Advisor::Cmd_SphereLeftUp_Click() { stepper(true, &Frm_Sightbin::Cmd_SphereLeftUp_Click, kSphere); }
void Frm_Advisor::Cmd_SphereLeftDown_Click() {
  stepper(true, &Frm_Sightbin::Cmd_SphereLeftDown_Click, kSphere);
}
void Frm_Advisor::Cmd_CylinderLeftUp_Click() {
  stepper(true, &Frm_Sightbin::Cmd_CylinderLeftUp_Click, kCylinder);
}
void Frm_Advisor::Cmd_CylinderLeftDown_Click() {
  stepper(true, &Frm_Sightbin::Cmd_CylinderLeftDown_Click, kCylinder);
}
void Frm_Advisor::Cmd_AddLeftUp_Click() { stepper(true, &Frm_Sightbin::Cmd_AddLeftUp_Click, kAdd); }
void Frm_Advisor::Cmd_AddLeftDown_Click() { stepper(true, &Frm_Sightbin::Cmd_AddLeftDown_Click, kAdd); }
void Frm_Advisor::Cmd_SphereRightUp_Click() {
  stepper(false, &Frm_Sightbin::Cmd_SphereRightUp_Click, kSphere);
}
void Frm_Advisor::Cmd_SphereRightDown_Click() {
  stepper(false, &Frm_Sightbin::Cmd_SphereRightDown_Click, kSphere);
}
void Frm_Advisor::Cmd_CylinderRightUp_Click() {
  stepper(false, &Frm_Sightbin::Cmd_CylinderRightUp_Click, kCylinder);
}
void Frm_Advisor::Cmd_CylinderRightDown_Click() {
  stepper(false, &Frm_Sightbin::Cmd_CylinderRightDown_Click, kCylinder);
}
// The right add box follows the main window at the next copy of the eye.
void Frm_Advisor::Cmd_AddRightUp_Click() { stepper(false, &Frm_Sightbin::Cmd_AddRightUp_Click, kNothing); }
void Frm_Advisor::Cmd_AddRightDown_Click() { stepper(false, &Frm_Sightbin::Cmd_AddRightDown_Click, kNothing); }

// ------------------------------------------------------------------ double-click clearers

// The sphere boxes clear through the main window's clearer, as their
// tooltip says; the copy back runs the search.
void Frm_Advisor::Txt_Sphere_Left_DblClick() {
  station_.Frm_Sightbin.Txt_Sphere_Left_DblClick();
  Txt_Sphere_Left.setText(station_.Frm_Sightbin.Txt_Sphere_Left.text());
  WizardLeftDone = true;
}

void Frm_Advisor::Txt_Sphere_Right_DblClick() {
  station_.Frm_Sightbin.Txt_Sphere_Right_DblClick();
  Txt_Sphere_Right.setText(station_.Frm_Sightbin.Txt_Sphere_Right.text());
  WizardRightDone = true;
}

void Frm_Advisor::Txt_Cylinder_Left_DblClick() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  main.Txt_Cylinder_Left_DblClick();
  Txt_Cylinder_Left.setText(main.Txt_Cylinder_Left.text());
  Txt_Axis_Left.setText(main.Txt_Axis_Left.text());
  WizardLeftDone = true;
}

void Frm_Advisor::Txt_Cylinder_Right_DblClick() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  main.Txt_Cylinder_Right_DblClick();
  // Its change handler takes the axis too.
  Txt_Cylinder_Right.setText(main.Txt_Cylinder_Right.text());
  WizardRightDone = true;
}

void Frm_Advisor::Txt_LeftAdd_DblClick() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  main.Txt_LeftAdd_DblClick();
  Txt_LeftAdd.setText(main.Txt_LeftAdd.text());
  Cmd_Search_Click();
  WizardLeftDone = true;
}

void Frm_Advisor::Txt_RightAdd_DblClick() {
  station_.Frm_Sightbin.Txt_RightAdd_DblClick();
  Cmd_Search_Click();
  WizardRightDone = true;
}

// ------------------------------------------------------------------ restore

void Frm_Advisor::restoreEye(bool left) {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Eye e = eye(left);
  e.done = false;
  if (left)
    main.Cmd_LeftResetCutBack_Click();
  else
    main.Cmd_RightResetCutBack_Click();
  const bool bypass = main.Chk_AutoBypass.value() == 1;
  if (bypass) {
    // Not from the autorefractor: the texts saved when the wizard opened.
    e.sphere.setText(e.saveSphere);
    e.cylinder.setText(e.saveCylinder);
    e.axis.setText(e.saveAxis);
  } else if (left) {
    main.Cmd_RestoreLeft_Click();
  } else {
    main.Cmd_RestoreRight_Click();
  }
  main.Cmd_Search_Click();
  copyMainEye(left);
  // Writing the saved texts back is no adjustment of the eye: it is as it
  // was at the opening, adjusted then or not (otherwise the pick list would
  // report an adjustment from an unrelated captured reading).
  if (bypass) e.done = e.saveDone;
}

void Frm_Advisor::Cmd_RestoreLeft_Click() { restoreEye(true); }
void Frm_Advisor::Cmd_RestoreRight_Click() { restoreEye(false); }

}  // namespace lv
