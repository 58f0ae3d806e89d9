// The prescription entry panel: per-eye sphere, cylinder, axis, add and net
// power, the age with its chart, the person number and the confidence boxes.
//
// Everything on the panel is text. The change handlers keep the numeric
// copies, the spherical equivalent (SE) and net power boxes and the two
// summaries in step; writing a box from code runs its handler, so the
// handlers nest, and the order of the writes below is the order in which the
// other boxes see the changes.
#include <string>

#include "matching/correction_levels.h"
#include "runtime/colors.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {

// A net power of 0 is shown as an empty box.
void writeNetPower(TextBox& box, const std::string& text) {
  box.setText(text);
  if (val(box.text()) == 0) box.setText("");
}

// Sphere or cylinder changed. While the eye is cut back the cut-back itself
// keeps the copies; only the levels follow the boxes then.
void sphereOrCylinderChanged(Frm_Sightbin& w, const EyeView& e, bool sphereChanged) {
  if (w.JumpBack) return;
  w.Calculate_AMP();
  if (e.isCutBack) return;
  if (sphereChanged)
    e.sphereRead = val(e.sphere.text());
  else
    e.cylinderRead = val(e.cylinder.text());
  e.sphereEquValue = num(e.sphereRead) + num(e.cylinderRead) * 0.5;
  e.sphereEqu.setText(formatNumber(e.sphereEquValue, "0.00"));
  // The unrounded SE: -1.125 with add 2 shows .88 here.
  writeNetPower(e.netPower, formatNumber(val(e.add.text()) + e.sphereEquValue, "##.00"));
  w.DisplayPrescription();
}

void axisChanged(Frm_Sightbin& w, const EyeView& e) {
  if (w.JumpBack) return;
  // An axis beyond the 16-bit range keeps the previous copy.
  if (auto axis = cint16(val(e.axis.text()))) e.axisRead = *axis;
  w.DisplayPrescription();
}

void addChanged(Frm_Sightbin& w, const EyeView& e) {
  if (w.JumpBack) return;
  w.Calculate_AMP();
  // The SE as shown (two decimals): -1.13 with add 2 shows .87 here.
  writeNetPower(e.netPower, formatNumber(val(e.sphereEqu.text()) + val(e.add.text()), "##.00"));
  w.DisplayPrescription();
}

void netPowerChanged(Frm_Sightbin& w, const EyeView& e) {
  if (w.JumpBack) return;
  e.readingPower = val(e.netPower.text());
  w.DisplayPrescription();
}

std::string summaryOf(const EyeView& e) {
  const std::string add = formatNumber(val(e.add.text()), "##.00");
  return std::string(e.prefix) + formatNumber(val(e.sphere.text()), "##.00") + "  " +
         formatNumber(val(e.cylinder.text()), "##.00") + "x" + formatNumber(val(e.axis.text()), "##0") +
         " Add:" + (val(add) == 0 ? std::string() : add);
}

// The add of a chart row. A row whose add is not a number counts as add 0,
// so both the add and the net power box still get a proper number.
double chartAdd(const TextBox& box) { return isNumeric(box.text()) ? val(box.text()) : 0; }

void clearCylinder(const EyeView& e) {
  e.axis.setText("   ");
  e.cylinder.setText("     ");
}

}  // namespace

// ------------------------------------------------------------------ per-eye boxes

void Frm_Sightbin::Txt_Sphere_Left_Change() { sphereOrCylinderChanged(*this, LeftEye, true); }
void Frm_Sightbin::Txt_Sphere_Right_Change() { sphereOrCylinderChanged(*this, RightEye, true); }
void Frm_Sightbin::Txt_Cylinder_Left_Change() { sphereOrCylinderChanged(*this, LeftEye, false); }
void Frm_Sightbin::Txt_Cylinder_Right_Change() { sphereOrCylinderChanged(*this, RightEye, false); }
void Frm_Sightbin::Txt_axis_left_Change() { axisChanged(*this, LeftEye); }
void Frm_Sightbin::Txt_Axis_Right_Change() { axisChanged(*this, RightEye); }
void Frm_Sightbin::Txt_LeftAdd_Change() { addChanged(*this, LeftEye); }
void Frm_Sightbin::Txt_RightAdd_Change() { addChanged(*this, RightEye); }
void Frm_Sightbin::Txt_LeftReadingPower_Change() { netPowerChanged(*this, LeftEye); }
void Frm_Sightbin::Txt_RightReadingPower_Change() { netPowerChanged(*this, RightEye); }

void Frm_Sightbin::DisplayPrescription() {
  for (const EyeView* e : {&LeftEye, &RightEye}) e->summary.setCaption(summaryOf(*e));
}

void Frm_Sightbin::Txt_Sphere_Left_DblClick() { Txt_Sphere_Left.setText("    "); }
void Frm_Sightbin::Txt_Sphere_Right_DblClick() { Txt_Sphere_Right.setText("    "); }
void Frm_Sightbin::Txt_Cylinder_Left_DblClick() { clearCylinder(LeftEye); }
void Frm_Sightbin::Txt_Cylinder_Right_DblClick() { clearCylinder(RightEye); }
void Frm_Sightbin::Txt_LeftAdd_DblClick() { Txt_LeftAdd.setText("    "); }
void Frm_Sightbin::Txt_RightAdd_DblClick() { Txt_RightAdd.setText("    "); }

// ------------------------------------------------------------------ age and its chart

void Frm_Sightbin::Cmd_SetAdd_Click() {
  Frm_ProgramOptions& options = station().Frm_ProgramOptions;
  Frm_Advisor& wizard = station().Frm_Advisor;
  const double age = val(Txt_Age.text());
  for (int i = 0; i <= 7; ++i) {
    if (!(val(options.Txt_From(i).text()) <= age && age <= val(options.Txt_To(i).text()))) continue;
    const double add = chartAdd(options.Txt_Add(i));
    Txt_LeftReadingPower.setText(formatNumber(val(Txt_Sphere_Equ_Left.text()) + add, "0.00"));
    Txt_LeftAdd.setText(formatNumber(add, "0.00"));
    wizard.Txt_LeftAdd.setText(Txt_LeftAdd.text());
    Txt_RightReadingPower.setText(formatNumber(val(Txt_Sphere_Equ_Right.text()) + add, "0.00"));
    Txt_RightAdd.setText(formatNumber(add, "0.00"));
    wizard.Txt_RightAdd.setText(Txt_RightAdd.text());
    break;
  }
  if (val(Txt_LeftReadingPower.text()) == 0) Txt_LeftReadingPower.setText("");
  if (val(Txt_RightReadingPower.text()) == 0) Txt_RightReadingPower.setText("");
  // "ALSO" follows the add; its click handler may run this button again.
  Chk_PlusBifocals.setValue(val(Txt_LeftAdd.text()) != 0 ? 1 : 0);
  LeftAddSave = Txt_LeftAdd.text();
  if (val(Txt_RightAdd.text()) != 0)
    Opt_LensDoNotCare.setValue(true);
  else
    Opt_LensSingle.setValue(true);
}

void Frm_Sightbin::Txt_Age_Change() {
  Cmd_SetAdd_Click();
  Calculate_AMP();
  const double age = val(Txt_Age.text());
  if (age < 1) {
    Txt_Age.setText(" ");
    return;
  }
  // A proper age undoes the advice's yellow warning.
  Txt_Age.setBackColor(kSysWindow);
  Lbl_Age.setBackColor(kCyan);
  if (age > 99) Txt_Age.setText("99");
}

void Frm_Sightbin::Txt_Age_Click() { Txt_Age.setText(""); }

void Frm_Sightbin::Txt_Age_DblClick() {
  Txt_Age.setText("");
  Chk_PlusBifocals.setValue(0);
}

// ------------------------------------------------------------------ person number

void Frm_Sightbin::Txt_PersonNumber_Change() {
  if (val(Txt_PersonNumber.text()) < 1) Txt_PersonNumber.setText("");
}

void Frm_Sightbin::Txt_PersonNumber_DblClick() { Txt_PersonNumber.setText("1"); }

// ------------------------------------------------------------------ confidence

// The capture window keeps the value within 1 to 10 and writes it back here.
void Frm_Sightbin::Txt_LeftConfidenceValue_Change() {
  station().Frm_Autorefractor.Txt_LeftConfidenceValue.setText(Txt_LeftConfidenceValue.text());
}

void Frm_Sightbin::Txt_RightConfidenceValue_Change() {
  station().Frm_Autorefractor.Txt_RightConfidenceValue.setText(Txt_RightConfidenceValue.text());
}

void Frm_Sightbin::ConfidenceVisibility(bool TrueFalse) {
  if (JumpBack) return;
  for (Control* c : std::initializer_list<Control*>{
           &Lbl_LeftConfidenceValue, &Txt_LeftConfidenceValue, &Cmd_LeftConfidenceUP, &Cmd_LeftConfidenceDown,
           &Lbl_RightConfidenceValue, &Txt_RightConfidenceValue, &Cmd_RightConfidenceUP, &Cmd_RightConfidenceDown})
    c->setVisible(TrueFalse);
  Frm_Autorefractor& capture = station().Frm_Autorefractor;
  for (Control* c : std::initializer_list<Control*>{
           &capture.Frm_Notice, &capture.Lbl_LeftConfidenceValue, &capture.Txt_LeftConfidenceValue,
           &capture.Cmd_LeftConfidenceUP, &capture.Cmd_LeftConfidenceDOWN, &capture.Lbl_RightConfidenceValue,
           &capture.Txt_RightConfidenceValue, &capture.Cmd_RightConfidenceUP, &capture.Cmd_RightConfidenceDOWN})
    c->setVisible(TrueFalse);
}

// ------------------------------------------------------------------ wiring

void Frm_Sightbin::wireEntryPanel() {
  Txt_Sphere_Left.onChange = [this] { Txt_Sphere_Left_Change(); };
  Txt_Sphere_Right.onChange = [this] { Txt_Sphere_Right_Change(); };
  Txt_Cylinder_Left.onChange = [this] { Txt_Cylinder_Left_Change(); };
  Txt_Cylinder_Right.onChange = [this] { Txt_Cylinder_Right_Change(); };
  Txt_Axis_Left.onChange = [this] { Txt_axis_left_Change(); };
  Txt_Axis_Right.onChange = [this] { Txt_Axis_Right_Change(); };
  Txt_LeftAdd.onChange = [this] { Txt_LeftAdd_Change(); };
  Txt_RightAdd.onChange = [this] { Txt_RightAdd_Change(); };
  Txt_LeftReadingPower.onChange = [this] { Txt_LeftReadingPower_Change(); };
  Txt_RightReadingPower.onChange = [this] { Txt_RightReadingPower_Change(); };

  Txt_Sphere_Left.onDblClick = [this] { Txt_Sphere_Left_DblClick(); };
  Txt_Sphere_Right.onDblClick = [this] { Txt_Sphere_Right_DblClick(); };
  Txt_Cylinder_Left.onDblClick = [this] { Txt_Cylinder_Left_DblClick(); };
  Txt_Cylinder_Right.onDblClick = [this] { Txt_Cylinder_Right_DblClick(); };
  Txt_LeftAdd.onDblClick = [this] { Txt_LeftAdd_DblClick(); };
  Txt_RightAdd.onDblClick = [this] { Txt_RightAdd_DblClick(); };

  Cmd_SetAdd.onClick = [this] { Cmd_SetAdd_Click(); };
  Txt_Age.onChange = [this] { Txt_Age_Change(); };
  Txt_Age.onClick = [this] { Txt_Age_Click(); };
  Txt_Age.onDblClick = [this] { Txt_Age_DblClick(); };

  Txt_PersonNumber.onChange = [this] { Txt_PersonNumber_Change(); };
  Txt_PersonNumber.onDblClick = [this] { Txt_PersonNumber_DblClick(); };

  Txt_LeftConfidenceValue.onChange = [this] { Txt_LeftConfidenceValue_Change(); };
  Txt_RightConfidenceValue.onChange = [this] { Txt_RightConfidenceValue_Change(); };
}

}  // namespace lv
