// The wizard window: the string table lookup, opening from the main window,
// what each activation does (captions, guidance, eye condition, reset of the
// cases), the load step (copies, frame places, case offering), the found
// box, Exit and Help.
#include "wizard/frm_advisor.h"

#include "runtime/flag_scope.h"
#include "runtime/text.h"
#include "startup/string_table.h"
#include "ui/languages.h"
#include "wizard/advisor_eye.h"
#include "wizard/wizard_rules.h"

namespace lv {

using namespace wizard;

namespace {

// Only these two windows can be adjusted by Translate; a row naming another window gives null here
// and is skipped.
Form* windowNamed(Station& st, const std::string& name) {
  if (name == "Frm_Sightbin") return &st.Frm_Sightbin;
  if (name == "Frm_Advisor") return &st.Frm_Advisor;
  return nullptr;
}

constexpr int kNarrowWidth = 11750;
constexpr int kHelpWidth = 17895;

}  // namespace

// Looking up a text has a side effect: the layout rows tied to the same language and entry number
// are applied to their controls. Callers therefore can't reorder, drop or repeat lookups as if
// they only read a string. The text itself is returned whether or not a row applied.
std::string Frm_Advisor::Translate(int Number, int StringNumber) {
  std::string text = stringTableText(Number, StringNumber);
  for (const LayoutAdjustment& a : layoutAdjustmentsFor(Number, StringNumber)) {
    Form* form = windowNamed(station_, a.window);
    // Requesting a text never creates a window: only loaded ones change.
    if (!form || !form->isLoaded()) continue;
    // A row whose control or index isn't found is passed over, and the remaining rows still run.
    if (Control* c = form->find(a.control, a.index)) applyLayoutAdjustment(*c, a);
  }
  return text;
}

// ------------------------------------------------------------------ opening

void Frm_Sightbin::wireWizard() {
  Cmd_RunAdvisor.onClick = [this] { Cmd_RunAdvisor_Click(); };
}

void Frm_Sightbin::Cmd_RunAdvisor_Click() {
  Frm_Advisor& wizard = station().Frm_Advisor;
  // The first use creates the window; its creation runs the load step.
  wizard.Cmd_Help.setCaption(wizard.Translate(LanguageNumber, 45));
  // Form_Load lowers this flag itself, so the load step isn't repeated here once it has run.
  // Form_Activate calls Form_Load again without looking at the flag.
  if (wizard.loadStepDue()) wizard.Form_Load();
  WizardFlash = false;
  Cmd_RunAdvisor.setBackColor(kGreen);
  // Raised before show, so that code run while the window opens already sees it. Cmd_Exit_Click
  // lowers it too.
  wizard.Showing = true;
  wizard.show(true);
  wizard.Showing = false;
}

// ------------------------------------------------------------------ activation

void Frm_Advisor::appendGuide(const std::string& piece) {
  if (!piece.empty()) Txt_GuideMe.setText(Txt_GuideMe.text() + piece);
}

// Sets every caption that depends on the language alone. Where both eyes share an entry, such as
// 21, it is looked up once per eye, which also applies its layout rows twice.
void Frm_Advisor::applyCaptions() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  auto t = [&](int n) { return Translate(main.LanguageNumber, n); };
  // The order of the lookups matters: some entries move the control that
  // shows them.
  Txt_Help.setText(t(1));
  Lbl_Guide.setCaption(t(2));
  Lbl_EyeConditions.setCaption(t(11));
  Txt_Worst.setText(t(12));
  Txt_Best.setText(t(13));
  Lbl_Age.setCaption(t(14));
  Lbl_Status.setCaption(t(15));
  Lbl_Search_Auto.setCaption(t(16));
  Lbl_PracticePlay.setCaption(t(17));
  Chk_BiFocal_Remove.setCaption(t(18));
  Frm_Left.setCaption(t(19));
  Frm_Right.setCaption(t(20));
  Lbl_LeftTolerance.setCaption(t(21));
  Lbl_RightTolerance.setCaption(t(21));
  Cmd_RestoreLeft.setCaption(t(23));
  Cmd_RestoreRight.setCaption(t(23));
  Lbl_BlindLeft.setCaption(t(24));
  Lbl_BlindRight.setCaption(t(24));
  Lbl_Left_Amp.setCaption(t(25));
  Lbl_Right_Amp.setCaption(t(25));
  Lbl_Sphere_Left.setCaption(t(27));
  Lbl_Sphere_Right.setCaption(t(27));
  Lbl_Cylinder_Left.setCaption(t(28));
  Lbl_Cylinder_Right.setCaption(t(28));
  Lbl_Axis_Left.setCaption(t(29));
  Lbl_Axis_Right.setCaption(t(29));
  Lbl_LeftReadingPower.setCaption(t(30));
  Lbl_RightReadingPower.setCaption(t(30));
  Lbl_Left_Case_1_2.setCaption(t(31));
  Lbl_Right_Case_1_2.setCaption(t(31));
  Lbl_Try_BiFocals.setCaption(t(32));
  // Label1 is the right eye's counterpart of Lbl_Try_BiFocals; eye(false) binds it as tryBifocals.
  Label1.setCaption(t(32));
  Chk_Case1_Left.setCaption(t(33));
  Chk_Case1_Right.setCaption(t(33));
  Lbl_Switch_SE_Left.setCaption(t(34));
  Lbl_Switch_SE_Right.setCaption(t(34));
  Chk_Case2_Left.setCaption(t(35));
  Chk_Case2_Right.setCaption(t(35));
  Chk_OrvaneOverCylinder50.setCaption(t(36));
  Chk_Case5_Still_no_match.setCaption(t(37));
  Lbl_Change_Default_times_2.setCaption(t(38));
  Chk_Case6_Desperate.setCaption(t(39));
  Lbl_Change_MAX.setCaption(t(40));
  Lbl_Clr_Cyl_Left.setCaption(t(41));
  Lbl_Clr_Cyl_Right.setCaption(t(41));
  setCaption(t(42));
  Cmd_Print.setCaption(t(43));
  Cmd_Search.setCaption(t(44));
  // Entry 45 is the caption for a closed help panel, which fits because Form_Activate closes the
  // panel first. Cmd_Help_Click switches to 46 while the panel is open.
  Cmd_Help.setCaption(t(45));
  Cmd_Exit.setCaption(t(47));
  Lbl_Wizard_Help.setCaption(t(48));
  Chk_Case4_Left.setCaption(t(53));
  Chk_Case4_Right.setCaption(t(53));
  Chk_Case3_Left.setCaption(t(142));
  Chk_Case3_Right.setCaption(t(142));
  Cmd_Print.setToolTipText(t(466));
  Cmd_Search.setToolTipText(t(467));
  Cmd_Help.setToolTipText(t(468));
  Cmd_Exit.setToolTipText(t(469));
}

// Must run before offerCases, which reads the bar colours back to decide whether an eye needs
// hints.
void Frm_Advisor::colourConditionBars() {
  const Condition c = eyeCondition(val(Txt_Left_AMP.text()), val(Txt_Right_AMP.text()));
  Txt_LeftWellness.setBackColor(c.left);
  Txt_RightWellness.setBackColor(c.right);
}

// Unticks every case box of both eyes. For cases 1 to 4 the skip flags are up meanwhile, marking
// the change as the program's and not the user's; cases 5 and 6 have no such flag here, since
// their unticking has work to do.
void Frm_Advisor::resetCases() {
  CheckBox* boxes[] = {&Chk_Case1_Left, &Chk_Case1_Right, &Chk_Case2_Left, &Chk_Case2_Right,
                       &Chk_Case3_Left, &Chk_Case3_Right, &Chk_Case4_Left, &Chk_Case4_Right};
  bool* skips[] = {&Case1SkipLeft, &Case1SkipRight, &Case2SkipLeft, &Case2SkipRight,
                   &Case3SkipLeft, &Case3SkipRight, &Case4SkipLeft, &Case4SkipRight};
  // All eight flags go up before the first box changes and come down after the last, so no box is
  // unticked while another case's flag is still down.
  for (bool* s : skips) *s = true;
  for (CheckBox* b : boxes) b->setValue(0);
  // Cases 5 and 6 act on their unticking: a ticked one puts Default back.
  Chk_Case5_Still_no_match.setValue(0);
  Chk_Case6_Desperate.setValue(0);
  // ChangeALSO is down only while the bifocal box is unticked, and is left true whatever it was
  // before.
  ChangeALSO = false;
  Chk_BiFocal_Remove.setValue(0);
  for (bool* s : skips) *s = false;
  ChangeALSO = true;
}

// Shows the add-cylinder picture and label for an eye that has a sphere but no cylinder: sphere
// -2.00 with cylinder 0.00 shows them, while sphere 0.00 or cylinder -0.50 hides them.
void Frm_Advisor::showAddCylinderHint(bool left) {
  Eye e = eye(left);
  const bool show = val(e.sphere.text()) != 0 && val(e.cylinder.text()) == 0;
  e.addMinus.setVisible(show);
  e.addCylinder.setVisible(show);
}

// Rebuilds the whole window from the main window at each activation. The order carries data: the
// search comes before the advice that uses its verdicts, the AMP values before the bar colours,
// the colours before Form_Load offers cases, and the copied prescription before the add-cylinder
// hints. The guide text grows in the same order, so moving a step also moves its paragraph.
void Frm_Advisor::Form_Activate() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  const Frm_ProgramOptions& options = station_.Frm_ProgramOptions;
  auto t = [&](int n) { return Translate(main.LanguageNumber, n); };

  // 1: the wizard's own blind marks are reset; the main window's stay and
  // are copied in again below.
  main.WizardFlash = false;
  {
    // The flag covers just these two writes. The ticks copied from the main window further down
    // happen outside it.
    FlagScope resetting(blindResetRunning_);
    Chk_BlindRight.setValue(0);
    Chk_BlindLeft.setValue(0);
  }
  // 2, 3
  Txt_Age.setText(main.Txt_Age.text());
  setWidth(kNarrowWidth);
  showHelpPanel(false);
  Cmd_Search_Click();
  // 4
  applyCaptions();
  // 5: the advice verdicts of that search.
  const AgeClass age = ageClass(main.Txt_Age.text(), options.Txt_From(1).text());
  // Emptied once here; everything after this appends, including Form_Load with its case hints and
  // closing text. Text left by an earlier Form_Load goes away here as well.
  Txt_GuideMe.setText("");
  appendGuide(adviceGuidance(main.GlassesNeeded, main.GlassesOptional, age, t));
  // 6
  if (main.Chk_AutoBypass.value() == 1) {
    // Keeps the main window's prescription and the wizard's done marks as they stand after the
    // search and before this activation's copies. These are the fields that eye() hands out as
    // saveSphere, saveCylinder, saveAxis and saveDone.
    SaveLeftSphere = main.Txt_Sphere_Left.text();
    WizardSaveLeftCylinder = main.Txt_Cylinder_Left.text();
    SaveLeftAxis = main.Txt_Axis_Left.text();
    SaveRightSphere = main.Txt_Sphere_Right.text();
    WizardSaveRightCylinder = main.Txt_Cylinder_Right.text();
    SaveRightAxis = main.Txt_Axis_Right.text();
    SaveLeftDone = WizardLeftDone;
    SaveRightDone = WizardRightDone;
  }
  // 7, 8, 9
  setWidth(kNarrowWidth);
  // True means the next press of Help opens the panel, so it has to go with the narrow width and
  // hidden panel set above.
  HelpWanted = true;
  main.WizardFlash = false;
  appendGuide(t(3));
  main.Cmd_RunAdvisor.setBackColor(kGreen);
  // 10
  appendGuide(cylinderHint(val(main.Txt_Sphere_Left.text()), val(main.Txt_Cylinder_Left.text()),
                           val(main.Txt_Sphere_Right.text()), val(main.Txt_Cylinder_Right.text())));
  appendGuide(ageGuidance(age, t));
  // With no age class the two controls are left alone at this point; Form_Load sets them again
  // from the same age and then hides them, as None is not Older.
  if (age != AgeClass::None) {
    Chk_BiFocal_Remove.setVisible(age == AgeClass::Older);
    Lbl_Asterisk.setVisible(age == AgeClass::Older);
  }
  // 11
  if (main.Chk_BlindLeft.value() == 1) Chk_BlindLeft.setValue(1);
  // Only ticks need copying, because both boxes were cleared at the start of the activation.
  if (main.Chk_BlindRight.value() == 1) Chk_BlindRight.setValue(1);
  // 12, 13
  main.Calculate_AMP();
  Frm_Left.setCaption(t(19));
  Frm_Right.setCaption(t(20));
  // 14: a dominant eye counts as the better one.
  if (main.Chk_DominantLeft.value() == 1) {
    // The figures replace the AMP values so that the lower one marks the better eye: left dominant
    // gives left 00 and right 99. They have to be in place before the bars are coloured and the
    // multiplier guidance is chosen, as both read these boxes.
    Txt_Right_AMP.setText("99");
    Txt_Left_AMP.setText("00");
    Frm_Left.setCaption("Left Eye (Dominant)");
  }
  // Tested separately from the left eye, so if both are marked dominant the right one wins the
  // figures: left ends at 99 and right at 00.
  if (main.Chk_DominantRight.value() == 1) {
    Txt_Left_AMP.setText("99");
    Txt_Right_AMP.setText("00");
    Frm_Right.setCaption("Right Eye (Dominant)");
  }
  // 15, 16
  colourConditionBars();
  appendGuide(multiplierGuidance(eyeCondition(val(Txt_Left_AMP.text()), val(Txt_Right_AMP.text())), t));
  appendGuide(bifocalGuidance(age, t));
  // 17, 18
  resetCases();
  // Follows resetCases so that cases are offered from unticked boxes, and fills the sphere and
  // cylinder boxes that the hints below test.
  Form_Load();
  // 19
  showAddCylinderHint(true);
  showAddCylinderHint(false);
}

// ------------------------------------------------------------------ load step

void Frm_Advisor::offerCases(bool left) {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Eye e = eye(left);
  // Judged on the wizard's own boxes, so the main window's values must have been copied in first.
  const CaseOffer offer = offeredCases(val(e.cylinder.text()), val(e.sphere.text()), val(e.se.text()));
  const bool offered[] = {offer.case1, offer.case2, offer.case3, offer.case4};
  // Cases 1 and 2 each have an action label of their own. Cases 3 and 4 have none and share the
  // two labels handled after the loop, hence the null checks.
  Label* actions[] = {&e.switchSe, &e.clearCylinder, nullptr, nullptr};
  // Any bar colour but green counts as worse. An eye with a green bar still gets its case boxes,
  // only without the hints in the guide.
  const bool worse = e.wellness.backColor() != kBarGreen;
  for (int c = 0; c < 4; ++c) {
    CheckBox& box = *e.cases[c];
    if (!offered[c]) {
      // Hiding doesn't untick the box; during an activation resetCases has already done that.
      box.setVisible(false);
      if (actions[c]) actions[c]->setVisible(false);
      continue;
    }
    box.setVisible(true);
    *e.skips[c] = true;
    box.setValue(0);
    *e.skips[c] = false;
    if (actions[c]) actions[c]->setVisible(true);
    // The loop counts from 0 and caseHint from 1, so index 2 asks for the hint of case 3.
    if (worse) appendGuide(caseHint(c + 1, left, [&](int n) { return Translate(main.LanguageNumber, n); }));
  }
  const bool several = e.cases[2]->visible() || e.cases[3]->visible();
  if (several) {
    // Looked up only when the labels will show, since a lookup can also move controls.
    e.multiple.setCaption(Translate(main.LanguageNumber, 51));
    e.halfCylinder.setCaption(Translate(main.LanguageNumber, 52));
  }
  e.multiple.setVisible(several);
  e.halfCylinder.setVisible(several);
}

// Fills the wizard from the main window and offers the cases that fit, left eye before right, so
// the guide reads left hints, right hints, then entry 9. It appends without clearing, which is
// left to Form_Activate.
void Frm_Advisor::Form_Load() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Frm_ProgramOptions& options = station_.Frm_ProgramOptions;
  loadStepDue_ = false;
  // 1, 2
  main.WizardFlash = false;
  // Both copies come before the offers, which work from the copied cylinder, sphere and sphere
  // equivalent.
  CopyMainLeftEye();
  CopyMainRightEye();
  // 3, 4
  const FramePlaces places = framePlaces(main.FlipLeftFirst);
  Frm_Left.setLeft(places.left);
  Frm_Right.setLeft(places.right);
  Case3SkipLeft = false;
  Case3SkipRight = false;
  // 5, 6
  offerCases(true);
  // 7
  Chk_Case5_Still_no_match.setVisible(true);
  Lbl_Change_Default_times_2.setVisible(true);
  Chk_Case6_Desperate.setVisible(true);
  Lbl_Change_MAX.setVisible(true);
  Chk_OrvaneOverCylinder50.setVisible(true);
  // 8
  const AgeClass age = ageClass(main.Txt_Age.text(), options.Txt_From(1).text());
  Chk_BiFocal_Remove.setVisible(age == AgeClass::Older);
  Lbl_Asterisk.setVisible(age == AgeClass::Older);
  // 9, 10
  offerCases(false);
  // 11: a rule change ticked here stays in force in the options.
  if (Chk_OrvaneOverCylinder50.value() == 1) options.Chk_UpTo50.setValue(1);
  // 12
  appendGuide(Translate(main.LanguageNumber, 9));
}

// ------------------------------------------------------------------ found box and copies

void Frm_Advisor::RefreshFoundStatus() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  // The count or status shown is taken from the main window's status text, so this has to be
  // called again after that text changes.
  Txt_Found.setText(foundStatus(main.Txt_Status.text(), Translate(main.LanguageNumber, 26)));
}

// Binds one eye's controls and flags by role. The returned Eye holds references and pointers into
// this window, so writing through a temporary one changes the real controls and fields, and it
// must not outlive the window. In the cases and skips arrays, index 0 is case 1, and the two must
// stay in step.
Frm_Advisor::Eye Frm_Advisor::eye(bool left) {
  if (left)
    return {.left = true,
            .frame = Frm_Left,
            .wellness = Txt_LeftWellness,
            .tolerance = Lbl_LeftTolerance,
            .options = {&Opt_Left1, &Opt_Left15, &Opt_Left2, &Opt_Left25, &Opt_Left3, &Opt_Left4},
            .blind = Chk_BlindLeft,
            .blindLabel = Lbl_BlindLeft,
            .restore = Cmd_RestoreLeft,
            .ampLabel = Lbl_Left_Amp,
            .amp = Txt_Left_AMP,
            .addMinus = Img_LeftAddMinus25,
            .addCylinder = Lbl_LeftAddCyl,
            .lblSphere = Lbl_Sphere_Left,
            .sphere = Txt_Sphere_Left,
            .sphereUp = Cmd_SphereLeftUp,
            .sphereDown = Cmd_SphereLeftDown,
            .lblCylinder = Lbl_Cylinder_Left,
            .cylinder = Txt_Cylinder_Left,
            .cylinderUp = Cmd_CylinderLeftUp,
            .cylinderDown = Cmd_CylinderLeftDown,
            .lblAxis = Lbl_Axis_Left,
            .axis = Txt_Axis_Left,
            .lblAdd = Lbl_LeftReadingPower,
            .add = Txt_LeftAdd,
            .addUp = Cmd_AddLeftUp,
            .addDown = Cmd_AddLeftDown,
            .lblSe = Lbl_Sphere_Equ_Left,
            .se = Txt_Sphere_Equ_Left,
            .caseHeading = Lbl_Left_Case_1_2,
            .tryBifocals = Lbl_Try_BiFocals,
            .tryAsterisk = Label2,
            .cases = {&Chk_Case1_Left, &Chk_Case2_Left, &Chk_Case3_Left, &Chk_Case4_Left},
            .switchSe = Lbl_Switch_SE_Left,
            .clearCylinder = Lbl_Clr_Cyl_Left,
            .multiple = Lbl_Multiple_Left,
            .halfCylinder = Lbl_Half_Cylinder_Left,
            .skips = {&Case1SkipLeft, &Case2SkipLeft, &Case3SkipLeft, &Case4SkipLeft},
            .done = WizardLeftDone,
            .saveSphere = SaveLeftSphere,
            .saveCylinder = WizardSaveLeftCylinder,
            .saveAxis = SaveLeftAxis,
            .saveDone = SaveLeftDone};
  // Mirrors the left eye entry by entry. A new reference in Eye has to be bound in both lists, in
  // the order the struct declares it. Label1 and Label3 here match Lbl_Try_BiFocals and Label2 on
  // the left.
  return {.left = false,
          .frame = Frm_Right,
          .wellness = Txt_RightWellness,
          .tolerance = Lbl_RightTolerance,
          .options = {&Opt_Right1, &Opt_Right15, &Opt_Right2, &Opt_Right25, &Opt_Right3, &Opt_Right4},
          .blind = Chk_BlindRight,
          .blindLabel = Lbl_BlindRight,
          .restore = Cmd_RestoreRight,
          .ampLabel = Lbl_Right_Amp,
          .amp = Txt_Right_AMP,
          .addMinus = Img_RightAddMinus25,
          .addCylinder = Lbl_RightAddCyl,
          .lblSphere = Lbl_Sphere_Right,
          .sphere = Txt_Sphere_Right,
          .sphereUp = Cmd_SphereRightUp,
          .sphereDown = Cmd_SphereRightDown,
          .lblCylinder = Lbl_Cylinder_Right,
          .cylinder = Txt_Cylinder_Right,
          .cylinderUp = Cmd_CylinderRightUp,
          .cylinderDown = Cmd_CylinderRightDown,
          .lblAxis = Lbl_Axis_Right,
          .axis = Txt_Axis_Right,
          .lblAdd = Lbl_RightReadingPower,
          .add = Txt_RightAdd,
          .addUp = Cmd_AddRightUp,
          .addDown = Cmd_AddRightDown,
          .lblSe = Lbl_Sphere_Equ_Right,
          .se = Txt_Sphere_Equ_Right,
          .caseHeading = Lbl_Right_Case_1_2,
          .tryBifocals = Label1,
          .tryAsterisk = Label3,
          .cases = {&Chk_Case1_Right, &Chk_Case2_Right, &Chk_Case3_Right, &Chk_Case4_Right},
          .switchSe = Lbl_Switch_SE_Right,
          .clearCylinder = Lbl_Clr_Cyl_Right,
          .multiple = Lbl_Multiple_Right,
          .halfCylinder = Lbl_Half_Cylinder_Right,
          .skips = {&Case1SkipRight, &Case2SkipRight, &Case3SkipRight, &Case4SkipRight},
          .done = WizardRightDone,
          .saveSphere = SaveRightSphere,
          .saveCylinder = WizardSaveRightCylinder,
          .saveAxis = SaveRightAxis,
          .saveDone = SaveRightDone};
}

void Frm_Advisor::copyMainEye(bool left) {
  Eye e = eye(left);
  const EyeView& m = mainEye(station_.Frm_Sightbin, left);
  // Each write that changes a box runs its change handler.
  e.sphere.setText(m.sphere.text());
  e.cylinder.setText(m.cylinder.text());
  e.axis.setText(m.axis.text());
  e.add.setText(m.add.text());
  // Written after sphere and cylinder, so the main window's figure replaces anything their change
  // handlers may have put in this box.
  e.se.setText(m.sphereEqu.text());
  RefreshFoundStatus();
}

void Frm_Advisor::CopyMainLeftEye() { copyMainEye(true); }
void Frm_Advisor::CopyMainRightEye() { copyMainEye(false); }

// ------------------------------------------------------------------ exit and help

void Frm_Advisor::Cmd_Exit_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Frm_Autorefractor& capture = station_.Frm_Autorefractor;
  hide();
  Showing = false;
  // An eye back at the captured reading is no longer adjusted.
  for (bool left : {true, false}) {
    Eye e = eye(left);
    // The capture window keeps its readings in indexed boxes: 0 for the left eye, 1 for the right.
    const int i = left ? 0 : 1;
    // Sphere, cylinder and axis are compared together with the captured reading; add and sphere
    // equivalent play no part. When they differ, the done mark stays as it was.
    if (sameAsReading(e.sphere.text(), e.cylinder.text(), e.axis.text(), capture.Txt_AutoSphere(i).text(),
                      capture.Txt_AutoCylinder(i).text(), capture.Txt_AutoAxis(i).text()))
      e.done = false;
  }
  Frm_Left.setBackColor(kWindowCyan);
  Frm_Right.setBackColor(kWindowCyan);
  main.WizardFlash = false;
}

// Toggles the help panel. HelpWanted holds what the next press will do, so width, panel, caption
// and flag change together in each branch; Form_Activate puts them back to the closed state.
void Frm_Advisor::Cmd_Help_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  if (HelpWanted) {
    setWidth(kHelpWidth);
    showHelpPanel(true);
    Cmd_Help.setCaption(Translate(main.LanguageNumber, 46));
    HelpWanted = false;
  } else {
    setWidth(kNarrowWidth);
    showHelpPanel(false);
    Cmd_Help.setCaption(Translate(main.LanguageNumber, 45));
    HelpWanted = true;
  }
}

}  // namespace lv
