// The wizard's design values and the wiring of its handlers.
//
// The window is 11750 twips wide while the help panel is hidden (the panel
// starts at 11520 and shows when Help widens the window to 17895). Top to
// bottom: the heading and the guidance text, the eye-condition legend, the
// age and found status with the practice row, the bifocal removal, the two
// eye frames (placed in the main window's eye order when the wizard opens),
// the rule change and cases 5 and 6, and the buttons.
//
// The two frames never overlap in either eye order: with the left edges the
// order gives (120 and 5510, or 5010 and 120) the left-eye frame can be 5340
// wide and the right-eye frame 4840. Each frame holds the same controls at
// the same places, all within 4840.
#include "runtime/text.h"
#include "startup/string_table.h"
#include "wizard/advisor_eye.h"
#include "wizard/wizard_rules.h"

namespace lv {

namespace {

using namespace wizard;

std::string en(int n) { return stringTableText(kLanguageEnglish, n); }

void place(Control& c, int left, int top, int width, int height) { c.move(left, top, width, height); }
void place(Control& c, Control& frame, int left, int top, int width, int height) {
  c.setContainer(frame);
  c.move(left, top, width, height);
}

void label(Label& l, const std::string& caption, int align = 0) {
  l.setCaption(caption);
  l.setAlignment(align);
  l.setTransparent(true);
}

// A box that shows a value and cannot be typed into.
void readOnly(TextBox& t) {
  t.setLocked(true);
  t.setTabStop(false);
}

constexpr const char* kUp = "\u25B2";
constexpr const char* kDown = "\u25BC";
constexpr Color kRedText = 0x000000FF;
constexpr Color kBlueText = 0x00FF0000;
constexpr Color kHelpYellow = 0x0000FFFF;
constexpr int kLeftFrameWidth = 5340;
constexpr int kRightFrameWidth = 4840;
constexpr int kFrameHeight = 5100;
constexpr int kBox = 285;  // one-line text box

void stepperButton(CommandButton& b, Control& frame, bool up, int left, int top, const std::string& tip) {
  place(b, frame, left, top, 210, 195);
  b.setCaption(up ? kUp : kDown);
  b.setFontSize(6);
  b.setTabStop(false);
  b.setToolTipText(tip);
}

}  // namespace

Frm_Advisor::Frm_Advisor(Station& station) : Form(station.platform().loop(), "Frm_Advisor"), station_(station) {}

void Frm_Advisor::initializeComponent() {
  design();
  wire();
  // Created again after its close box: the windows it mirrors keep their
  // state, so the design must show that state, not contradict it.
  showMultipliersInForce();
  const Frm_ProgramOptions& options = station_.Frm_ProgramOptions;
  if (options.isLoaded()) {
    Chk_OrvaneOverCylinder50.setValue(options.Chk_UpTo50.value());
    const bool levels = options.Chk_ShowLevel.value() == 1;
    for (Control* c : std::initializer_list<Control*>{&Txt_Left_AMP, &Lbl_Left_Amp, &Txt_Right_AMP, &Lbl_Right_Amp})
      c->setVisible(levels);
  }
  onLoad = [this] { loadStepDue_ = true; };
}

void Frm_Advisor::showMultipliersInForce() {
  const Frm_Sightbin& main = station_.Frm_Sightbin;
  for (bool left : {true, false}) {
    Eye e = eye(left);
    const int which = multiplierIndex(left ? main.LeftToleranceMultiplier : main.RightToleranceMultiplier);
    const Color colour = multipliers()[which].colour;
    // Design values are applied quietly: no handler runs here.
    e.options[which]->setValue(true);
    e.tolerance.setBackColor(colour);
    for (OptionButton* o : e.options) o->setBackColor(colour);
  }
}

void Frm_Advisor::design() {
  setCaption(en(42));
  move(0, 0, 11750, 10500);
  setBackColor(kWindowCyan);
  setBorderStyle(3);
  setMaxButton(false);
  setMinButton(false);

  // ---------------------------------------------------------------- guidance
  place(Lbl_Guide, 60, 120, 11295, 315);
  label(Lbl_Guide, en(2));
  Lbl_Guide.setFontBold(true);
  place(Txt_GuideMe, 60, 480, 11295, 1275);
  Txt_GuideMe.setMultiLine(true);
  readOnly(Txt_GuideMe);
  Txt_GuideMe.setBackColor(kGuideYellow);
  Txt_GuideMe.setForeColor(kRedText);
  Txt_GuideMe.setFontSize(9.75);

  // ---------------------------------------------------------------- eye condition
  place(Lbl_EyeConditions, 60, 1860, 1980, 255);
  label(Lbl_EyeConditions, en(11), 1);
  Lbl_EyeConditions.setFontBold(true);
  struct Legend {
    TextBox& box;
    const char* text;
    Color colour;
    int left, width;
  };
  Legend legend[] = {{Txt_Worst, "Worst", kBarDarkRed, 2100, 1260},
                     {Txt_Minus6, "-6", kBarRed, 3420, 1260},
                     {Txt_Minus4, "-4", kBarLightRed, 4740, 1260},
                     {Txt_Minus2, "-2", kBarOrange, 6060, 1260},
                     {Txt_Best, "Best or Same", kBarGreen, 7380, 1800}};
  for (Legend& l : legend) {
    place(l.box, l.left, 1800, l.width, 375);
    l.box.setText(l.text);
    l.box.setAlignment(2);
    readOnly(l.box);
    l.box.setBackColor(l.colour);
    l.box.setFontBold(true);
  }
  Txt_Worst.setForeColor(kWhite);

  // ---------------------------------------------------------------- status and practice row
  place(Lbl_Age, 60, 2400, 1560, 255);
  label(Lbl_Age, en(14), 1);
  place(Txt_Age, 1680, 2340, 600, 315);
  readOnly(Txt_Age);
  Txt_Age.setAlignment(2);
  place(Lbl_Status, 2340, 2400, 780, 255);
  label(Lbl_Status, en(15), 1);
  place(Txt_Found, 3180, 2340, 2040, 315);
  readOnly(Txt_Found);
  Txt_Found.setFontBold(true);
  place(Lbl_Search_Auto, 5400, 2310, 2940, 435);
  label(Lbl_Search_Auto, en(16));
  Lbl_Search_Auto.setWordWrap(true);
  Lbl_Search_Auto.setForeColor(kBlueText);

  place(Lbl_PracticePlay, 8400, 2340, 1300, 315);
  label(Lbl_PracticePlay, en(17), 2);
  Lbl_PracticePlay.setTransparent(false);
  Lbl_PracticePlay.setBackColor(kHelpYellow);
  Lbl_PracticePlay.setToolTipText("With this bar visible practive play is in effect.");
  place(Img_Backwards, 9760, 2340, 450, 300);
  Img_Backwards.setPicture("arrow-left");
  Img_Backwards.setStretch(true);
  Img_Backwards.setToolTipText("Click to decrement the person number by 1.");
  place(Txt_Play_Person_Nr, 10260, 2340, 780, 315);
  readOnly(Txt_Play_Person_Nr);
  Txt_Play_Person_Nr.setAlignment(2);
  Txt_Play_Person_Nr.setToolTipText(
      "This is the patient number from Practice Play on the main window.  Change it with the left/right arrows.");
  place(Img_Forward, 11070, 2340, 450, 300);
  Img_Forward.setPicture("arrow-right");
  Img_Forward.setStretch(true);
  Img_Forward.setToolTipText("Click to increment the person number by 1.");
  for (Control* c : std::initializer_list<Control*>{&Lbl_PracticePlay, &Img_Backwards, &Txt_Play_Person_Nr,
                                                    &Img_Forward})
    c->setVisible(false);

  // ---------------------------------------------------------------- bifocal removal
  place(Lbl_Asterisk, 120, 2820, 600, 420);
  label(Lbl_Asterisk, "***", 2);
  Lbl_Asterisk.setForeColor(kRedText);
  Lbl_Asterisk.setFontSize(18);
  Lbl_Asterisk.setFontBold(true);
  place(Chk_BiFocal_Remove, 780, 2880, 8400, 315);
  Chk_BiFocal_Remove.setCaption(en(18));
  Chk_BiFocal_Remove.setBackColor(kWindowCyan);
  Chk_BiFocal_Remove.setToolTipText(
      "Check here to remove BiFocal/Trifocal/Progressive Add from search.  Give Readers instead.");

  // ---------------------------------------------------------------- eye frames
  const FramePlaces places = framePlaces(true);
  place(Frm_Left, places.left, 3360, kLeftFrameWidth, kFrameHeight);
  place(Frm_Right, places.right, 3360, kRightFrameWidth, kFrameHeight);
  designEye(true);
  designEye(false);

  // ---------------------------------------------------------------- both eyes
  place(Chk_OrvaneOverCylinder50, 120, 8520, 6600, 285);
  Chk_OrvaneOverCylinder50.setCaption(en(36));
  place(Chk_Case5_Still_no_match, 120, 8820, 5160, 285);
  Chk_Case5_Still_no_match.setCaption(en(37));
  Chk_Case5_Still_no_match.setToolTipText(
      "Select this case and the allowed margin for glasses to appear on the list is doubled.");
  place(Lbl_Change_Default_times_2, 5400, 8850, 4200, 255);
  label(Lbl_Change_Default_times_2, en(38));
  place(Chk_Case6_Desperate, 120, 9120, 5160, 285);
  Chk_Case6_Desperate.setCaption(en(39));
  Chk_Case6_Desperate.setToolTipText("Click this case if all else fails to give you a list of glasses that you can try.");
  place(Lbl_Change_MAX, 5400, 9150, 4200, 255);
  label(Lbl_Change_MAX, en(40));
  for (CheckBox* c : {&Chk_OrvaneOverCylinder50, &Chk_Case5_Still_no_match, &Chk_Case6_Desperate}) {
    c->setBackColor(kWindowCyan);
    c->setFontBold(true);
  }

  struct Button {
    CommandButton& b;
    int caption, tip, left;
  };
  Button buttons[] = {{Cmd_Print, 43, 466, 120}, {Cmd_Search, 44, 467, 2040}, {Cmd_Help, 45, 468, 3960},
                      {Cmd_Exit, 47, 469, 5880}};
  for (Button& b : buttons) {
    place(b.b, b.left, 9540, 1800, 375);
    b.b.setCaption(en(b.caption));
    b.b.setToolTipText(en(b.tip));
    b.b.setStyle(1);
    b.b.setBackColor(kButtonOrange);
    b.b.setFontBold(true);
  }
  Cmd_Exit.setCancel(true);  // Escape leaves the wizard as Exit does

  // ---------------------------------------------------------------- help panel
  place(Lbl_Wizard_Help, 11520, 120, 6120, 315);
  label(Lbl_Wizard_Help, en(48), 2);
  Lbl_Wizard_Help.setTransparent(false);
  Lbl_Wizard_Help.setBackColor(kHelpYellow);
  Lbl_Wizard_Help.setFontBold(true);
  place(Txt_Help, 11520, 480, 6120, 7920);
  Txt_Help.setMultiLine(true);
  readOnly(Txt_Help);
  Txt_Help.setText(en(1));
  Txt_Help.setBackColor(kHelpCyan);
  Txt_Help.setForeColor(kBlueText);
  Txt_Help.setFontSize(9.75);
  place(Image1, 11520, 8520, 2940, 1395);
  place(Image2, 14700, 8520, 2940, 1395);
  showHelpPanel(false);
}

// The panel lies beyond the narrow window's edge; it is hidden while the
// window is narrow, so no sliver of it shows at that edge.
void Frm_Advisor::showHelpPanel(bool show) {
  for (Control* c : std::initializer_list<Control*>{&Lbl_Wizard_Help, &Txt_Help, &Image1, &Image2})
    c->setVisible(show);
}

void Frm_Advisor::designEye(bool left) {
  Eye e = eye(left);
  Frame& f = e.frame;
  const std::string side = left ? "left" : "right";
  const std::string Side = left ? "Left" : "Right";
  f.setCaption(en(left ? 19 : 20));
  f.setBackColor(kWindowCyan);
  f.setFontBold(true);

  // The condition bar along the frame's left edge.
  place(e.wellness, f, 60, 240, 300, 3735);
  readOnly(e.wellness);
  e.wellness.setBackColor(kWindowCyan);

  // Tolerance multiplier.
  place(e.tolerance, f, 420, 240, 4320, 225);
  label(e.tolerance, en(21), 2);
  e.tolerance.setTransparent(false);
  e.tolerance.setToolTipText("This multiplies the current " + side +
                             " eye deviation (to make the list) by 1, 1.5 & 2");
  const char* tips[] = {" by 1.", " by 1.5", " by 2.", " by 2.5.", " by 3.", " by 4."};
  for (int i = 0; i < 6; ++i) {
    OptionButton& o = *e.options[i];
    place(o, f, 420 + i * 720, 480, 700, 255);
    o.setCaption(multipliers()[i].caption);
    // The left eye's *2.5 has no tooltip of its own.
    if (!(left && i == 3)) o.setToolTipText("Multiply " + side + " eye deviation (to make the list)" + tips[i]);
  }

  // Blind and restore.
  place(e.blind, f, 420, 840, 255, 255);
  e.blind.setBackColor(kWindowCyan);
  e.blind.setToolTipText("Click this to indicate that the patients " + side +
                         " eye is blind.   Number of matches will be very high matching only one eye.");
  place(e.blindLabel, f, 690, 870, 600, 225);
  label(e.blindLabel, en(24));
  place(e.restore, f, 1380, 810, 3360, 315);
  e.restore.setCaption(en(23));
  // Only the left eye's restore button has a tooltip of its own.
  if (left) e.restore.setToolTipText("Click to restore last left autorefractor reading.");

  // Correction level (shown with the options' level display) and the hint
  // to add a small cylinder.
  place(e.ampLabel, f, 420, 1230, 600, 225);
  label(e.ampLabel, en(25));
  place(e.amp, f, 1020, 1200, 600, kBox);
  readOnly(e.amp);
  e.amp.setAlignment(2);
  e.ampLabel.setVisible(false);
  e.amp.setVisible(false);
  place(e.addMinus, f, 1800, 1200, 285, kBox);
  e.addMinus.setPicture("arrow-down");
  e.addMinus.setStretch(true);
  place(e.addCylinder, f, 2160, 1230, 2580, 225);
  label(e.addCylinder, "Add -.25 to the cylinder");
  e.addCylinder.setForeColor(kRedText);
  e.addMinus.setVisible(false);
  e.addCylinder.setVisible(false);

  // The prescription: sphere, cylinder, axis, add and S.E.
  place(e.lblSphere, f, 420, 1560, 720, 225);
  label(e.lblSphere, en(27), 2);
  place(e.sphere, f, 420, 1800, 720, kBox);
  e.sphere.setAlignment(2);
  e.sphere.setToolTipText(Side + " eye Spherical reading entered or calculated.  DOUBLE CLICK to clear.");
  stepperButton(e.sphereUp, f, true, 1155, 1740, "Click to add .25 to Sphere.");
  stepperButton(e.sphereDown, f, false, 1155, 1935, "Click to add -.25 or subtract .25 from Sphere.");
  place(e.lblCylinder, f, 1440, 1560, 720, 225);
  label(e.lblCylinder, en(28), 2);
  place(e.cylinder, f, 1440, 1800, 720, kBox);
  e.cylinder.setAlignment(2);
  stepperButton(e.cylinderUp, f, true, 2175, 1740, "Click to add .25 to Cylinder.");
  stepperButton(e.cylinderDown, f, false, 2175, 1935, "Click to add -.25 or subtract .25 from Cylinder.");
  place(e.lblAxis, f, 2460, 1560, 600, 225);
  label(e.lblAxis, en(29), 2);
  place(e.axis, f, 2460, 1800, 600, kBox);
  e.axis.setAlignment(2);
  place(e.lblAdd, f, 3355, 1560, 740, 225);
  label(e.lblAdd, en(30));
  place(e.add, f, 3355, 1800, 600, kBox);
  e.add.setAlignment(2);
  stepperButton(e.addUp, f, true, 3970, 1740, "");
  stepperButton(e.addDown, f, false, 3970, 1935, "");
  place(e.lblSe, f, 4300, 1560, 460, 225);
  label(e.lblSe, "S.E.", 2);
  place(e.se, f, 4240, 1800, 520, kBox);
  readOnly(e.se);
  e.se.setAlignment(2);
  if (left) {
    Txt_Cylinder_Left.setToolTipText(
        "Left eye cylinder reading entered or calculated.  DOUBLE CLICK to clear Cyl and Axis.");
    Txt_Axis_Left.setToolTipText("Left eye axis reading entered or calculated.");
    Txt_LeftAdd.setToolTipText("The ADDitional power of the left lens");
    Txt_Sphere_Equ_Left.setToolTipText("Left eye calculated spherical equivalence.");
  }

  // The cases.
  place(e.caseHeading, f, 420, 2280, 4320, 225);
  label(e.caseHeading, en(31));
  e.caseHeading.setFontBold(true);
  place(e.tryBifocals, f, 600, 2520, 3300, 225);
  label(e.tryBifocals, en(32));
  place(e.tryAsterisk, f, 3720, 2490, 450, 285);
  label(e.tryAsterisk, "***");
  e.tryAsterisk.setForeColor(kRedText);
  e.tryAsterisk.setFontBold(true);

  // Cases 3 and 4 exclude each other and cases 1 and 2, so they take the
  // place of case 1, on two lines.
  const int caseTops[] = {2790, 3300, 2790, 2790};
  const int caseCaptions[] = {33, 35, 142, 53};
  for (int c = 0; c < 4; ++c) {
    CheckBox& box = *e.cases[c];
    place(box, f, 420, caseTops[c], c == 3 ? 4095 : 4320, c >= 2 ? 450 : 255);
    box.setCaption(en(caseCaptions[c]));
    box.setBackColor(kWindowCyan);
  }
  e.cases[0]->setToolTipText(
      "Select this case and a search will be made based upon spherical equivalence and not Sphere, Cylinder & axis.");
  e.cases[1]->setToolTipText("Select this case & cylinder is cleared.  Case 1 no longer applicable.");
  e.cases[3]->setToolTipText("Select this case & cylinder is cut up to 1/2 for the maximum number of matches.");
  place(e.switchSe, f, 720, 3030, 4020, 225);
  label(e.switchSe, en(34));
  place(e.clearCylinder, f, 720, 3540, 4020, 225);
  label(e.clearCylinder, en(41));
  place(e.multiple, f, 420, 3300, 4320, 225);
  label(e.multiple, en(51));
  place(e.halfCylinder, f, 420, 3540, 4320, 435);
  label(e.halfCylinder, en(52));
  e.halfCylinder.setWordWrap(true);
}

// Each handler counts as a running reaction while it runs (seriesRunning).
struct Frm_Advisor::SeriesScope {
  explicit SeriesScope(int& depth) : depth_(depth) { ++depth_; }
  ~SeriesScope() { --depth_; }
  SeriesScope(const SeriesScope&) = delete;
  SeriesScope& operator=(const SeriesScope&) = delete;
  int& depth_;
};

void Frm_Advisor::wire() {
  // Every handler runs inside a scope that marks the wizard busy.
  auto on = [this](void (Frm_Advisor::*handler)()) {
    return [this, handler] {
      SeriesScope busy(seriesDepth_);
      (this->*handler)();
    };
  };
  onActivate = on(&Frm_Advisor::Form_Activate);
  // The close box runs Exit; closing is never cancelled.
  onUnload = [this](int&) {
    SeriesScope busy(seriesDepth_);
    Cmd_Exit_Click();
  };
  Cmd_Exit.onClick = on(&Frm_Advisor::Cmd_Exit_Click);
  Cmd_Help.onClick = on(&Frm_Advisor::Cmd_Help_Click);
  Cmd_Search.onClick = on(&Frm_Advisor::Cmd_Search_Click);
  Cmd_Print.onClick = on(&Frm_Advisor::Cmd_Print_Click);
  Img_Backwards.onClick = on(&Frm_Advisor::Img_Backwards_Click);
  Img_Forward.onClick = on(&Frm_Advisor::Img_Forward_Click);

  Opt_Left1.onClick = on(&Frm_Advisor::Opt_Left1_Click);
  Opt_Left15.onClick = on(&Frm_Advisor::Opt_Left15_Click);
  Opt_Left2.onClick = on(&Frm_Advisor::Opt_Left2_Click);
  Opt_Left25.onClick = on(&Frm_Advisor::Opt_Left25_Click);
  Opt_Left3.onClick = on(&Frm_Advisor::Opt_Left3_Click);
  Opt_Left4.onClick = on(&Frm_Advisor::Opt_Left4_Click);
  Opt_Right1.onClick = on(&Frm_Advisor::Opt_Right1_Click);
  Opt_Right15.onClick = on(&Frm_Advisor::Opt_Right15_Click);
  Opt_Right2.onClick = on(&Frm_Advisor::Opt_Right2_Click);
  Opt_Right25.onClick = on(&Frm_Advisor::Opt_Right25_Click);
  Opt_Right3.onClick = on(&Frm_Advisor::Opt_Right3_Click);
  Opt_Right4.onClick = on(&Frm_Advisor::Opt_Right4_Click);

  Txt_Sphere_Left.onChange = on(&Frm_Advisor::Txt_Sphere_Left_Change);
  Txt_Sphere_Right.onChange = on(&Frm_Advisor::Txt_Sphere_Right_Change);
  Txt_Cylinder_Left.onChange = on(&Frm_Advisor::Txt_Cylinder_Left_Change);
  Txt_Cylinder_Right.onChange = on(&Frm_Advisor::Txt_Cylinder_Right_Change);
  Txt_Axis_Left.onChange = on(&Frm_Advisor::Txt_Axis_Left_Change);
  Txt_Axis_Right.onChange = on(&Frm_Advisor::Txt_Axis_Right_Change);
  Txt_Sphere_Left.onDblClick = on(&Frm_Advisor::Txt_Sphere_Left_DblClick);
  Txt_Sphere_Right.onDblClick = on(&Frm_Advisor::Txt_Sphere_Right_DblClick);
  Txt_Cylinder_Left.onDblClick = on(&Frm_Advisor::Txt_Cylinder_Left_DblClick);
  Txt_Cylinder_Right.onDblClick = on(&Frm_Advisor::Txt_Cylinder_Right_DblClick);
  Txt_LeftAdd.onDblClick = on(&Frm_Advisor::Txt_LeftAdd_DblClick);
  Txt_RightAdd.onDblClick = on(&Frm_Advisor::Txt_RightAdd_DblClick);

  Cmd_SphereLeftUp.onClick = on(&Frm_Advisor::Cmd_SphereLeftUp_Click);
  Cmd_SphereLeftDown.onClick = on(&Frm_Advisor::Cmd_SphereLeftDown_Click);
  Cmd_CylinderLeftUp.onClick = on(&Frm_Advisor::Cmd_CylinderLeftUp_Click);
  Cmd_CylinderLeftDown.onClick = on(&Frm_Advisor::Cmd_CylinderLeftDown_Click);
  Cmd_AddLeftUp.onClick = on(&Frm_Advisor::Cmd_AddLeftUp_Click);
  Cmd_AddLeftDown.onClick = on(&Frm_Advisor::Cmd_AddLeftDown_Click);
  Cmd_SphereRightUp.onClick = on(&Frm_Advisor::Cmd_SphereRightUp_Click);
  Cmd_SphereRightDown.onClick = on(&Frm_Advisor::Cmd_SphereRightDown_Click);
  Cmd_CylinderRightUp.onClick = on(&Frm_Advisor::Cmd_CylinderRightUp_Click);
  Cmd_CylinderRightDown.onClick = on(&Frm_Advisor::Cmd_CylinderRightDown_Click);
  Cmd_AddRightUp.onClick = on(&Frm_Advisor::Cmd_AddRightUp_Click);
  Cmd_AddRightDown.onClick = on(&Frm_Advisor::Cmd_AddRightDown_Click);
  Cmd_RestoreLeft.onClick = on(&Frm_Advisor::Cmd_RestoreLeft_Click);
  Cmd_RestoreRight.onClick = on(&Frm_Advisor::Cmd_RestoreRight_Click);

  Chk_Case1_Left.onClick = on(&Frm_Advisor::Chk_Case1_Left_Click);
  Chk_Case1_Right.onClick = on(&Frm_Advisor::Chk_Case1_Right_Click);
  Chk_Case2_Left.onClick = on(&Frm_Advisor::Chk_Case2_Left_Click);
  Chk_Case2_Right.onClick = on(&Frm_Advisor::Chk_Case2_Right_Click);
  Chk_Case3_Left.onClick = on(&Frm_Advisor::Chk_Case3_Left_Click);
  Chk_Case3_Right.onClick = on(&Frm_Advisor::Chk_Case3_Right_Click);
  Chk_Case4_Left.onClick = on(&Frm_Advisor::Chk_Case4_Left_Click);
  Chk_Case4_Right.onClick = on(&Frm_Advisor::Chk_Case4_Right_Click);
  Chk_Case5_Still_no_match.onClick = on(&Frm_Advisor::Chk_Case5_Still_no_match_Click);
  Chk_Case6_Desperate.onClick = on(&Frm_Advisor::Chk_Case6_Desperate_Click);
  Chk_OrvaneOverCylinder50.onClick = on(&Frm_Advisor::Chk_OrvaneOverCylinder50_Click);
  Chk_BiFocal_Remove.onClick = on(&Frm_Advisor::Chk_BiFocal_Remove_Click);
  Chk_BlindLeft.onClick = on(&Frm_Advisor::Chk_BlindLeft_Click);
  Chk_BlindRight.onClick = on(&Frm_Advisor::Chk_BlindRight_Click);
}

}  // namespace lv
