// The main window's design values: geometry, containers, design captions and
// texts, fonts, colours, visibility and timer settings. No handlers here.
//
// The window is laid out for a 1280 x 800 screen (953 x 722 pixels of window
// at 15 twips per pixel). Its areas, top to bottom:
//   - the data-entry frame (left and right eye columns, patient number, age)
//     beside the search options (gender, lens type, summaries, match modes,
//     dispensing rules, tolerance presets);
//   - the search results, with SEARCH, CLEAR and the cut-back buttons to
//     their right;
//   - the advice line;
//   - the two inventory lists and the persons list, with the inventory
//     controls and Exit to their right.
//
// The eye columns are twins: each left-eye control has the size of its
// right-eye twin, so the reversal, which exchanges only their left edges,
// never makes controls overlap. Positions that the language table or the
// practice-play layout set are used here as the design positions, so that
// applying English changes nothing.
#include "startup/frm_sightbin.h"
#include "startup/string_table.h"
#include "startup/version.h"

namespace lv {

namespace {

// English design text of a string-table entry.
std::string en(int n) { return stringTableText(kLanguageEnglish, n); }

void place(Control& c, int left, int top, int width, int height) { c.move(left, top, width, height); }
void place(Control& c, Control& frame, int left, int top, int width, int height) {
  c.setContainer(frame);
  c.move(left, top, width, height);
}

constexpr const char* kUp = "\u25B2";    // the stepper arrows
constexpr const char* kDown = "\u25BC";
constexpr int kTextHeight = 285;  // one-line text box in the 8.25 pt font

FontSpec fixedFont() {
  FontSpec f;
  f.name = "Courier New";
  f.size = 7.5;
  return f;
}

void banner(Label& l, const std::string& caption, int left, int top, int width) {
  place(l, left, top, width, 210);
  l.setCaption(caption);
  l.setAlignment(2);
  l.setForeColor(kNavy);
  l.setBackColor(kPaleBlue);
}

void stepper(CommandButton& b, bool up, const std::string& tip, Control& frame, int left, int top,
             int width = 240, int height = 240) {
  place(b, frame, left, top, width, height);
  b.setCaption(up ? kUp : kDown);
  b.setFontSize(6.75);
  b.setToolTipText(tip);
  b.setTabStop(false);
}

void entryBox(TextBox& t, Control& frame, int left, int top, int width, const std::string& text, int tip) {
  place(t, frame, left, top, width, kTextHeight);
  t.setText(text);
  t.setAlignment(2);
  t.setToolTipText(en(tip));
}

void setLabel(Label& l, const std::string& c, int align = 0) {
  l.setCaption(c);
  l.setAlignment(align);
}

}  // namespace

void Frm_Sightbin::designLayout() {
  setCaption(withProgramVersion(en(147)));
  move(0, 0, 14295, 10830);
  setBorderStyle(1);  // fixed: only HOME resizes the window
  setMaxButton(false);

  // ================================================================ data entry
  // Frame 60..7500 wide; eye columns at 120 and 2760 (2280 wide each), the
  // patient block at 5160..7380.
  banner(Lbl_DataEntry, en(60), 60, 0, 7440);
  place(Frm_LeftRight, 60, 210, 7440, 3120);
  Frm_LeftRight.setCaption("");

  struct Eye {
    int x0;
    CheckBox& blind;
    CheckBox& dominant;
    CommandButton& restore;
    Label& cover;
    Label &lblSphere, &lblCylinder, &lblAxis, &lblNet, &lblSe;
    TextBox &sphere, &cylinder, &axis, &net, &add, &se;
    CommandButton &sphereUp, &sphereDown, &cylUp, &cylDown, &addUp, &addDown;
    Label& lblConfidence;
    TextBox& confidence;
    CommandButton &confUp, &confDown;
    int blindTip, restoreTip, coverText;
    int sphereTip, cylTip, axisTip, netTip, addTip, seTip;
    const char* side;
  };
  Eye eyes[] = {
      {120, Chk_BlindLeft, Chk_DominantLeft, Cmd_RestoreLeft, Lbl_LeftCover, Lbl_Sphere_Left, Lbl_Cylinder_Left,
       Lbl_Axis_Left, Lbl_LeftReadingPower, Lbl_Sphere_Equ_Left, Txt_Sphere_Left, Txt_Cylinder_Left, Txt_Axis_Left,
       Txt_LeftReadingPower, Txt_LeftAdd, Txt_Sphere_Equ_Left, Cmd_SphereLeftUp, Cmd_SphereLeftDown,
       Cmd_CylinderLeftUp, Cmd_CylinderLeftDown, Cmd_AddLeftUp, Cmd_AddLeftDown, Lbl_LeftConfidenceValue,
       Txt_LeftConfidenceValue, Cmd_LeftConfidenceUP, Cmd_LeftConfidenceDown, 235, 234, 151, 268, 269, 270, 274,
       275, 276, "left"},
      {2760, Chk_BlindRight, Chk_DominantRight, Cmd_RestoreRight, Lbl_RightCover, Lbl_Sphere_Right,
       Lbl_Cylinder_Right, Lbl_Axis_Right, Lbl_RightReadingPower, Lbl_Sphere_Equ_Right, Txt_Sphere_Right,
       Txt_Cylinder_Right, Txt_Axis_Right, Txt_RightReadingPower, Txt_RightAdd, Txt_Sphere_Equ_Right,
       Cmd_SphereRightUp, Cmd_SphereRightDown, Cmd_CylinderRightUp, Cmd_CylinderRightDown, Cmd_AddRightUp,
       Cmd_AddRightDown, Lbl_RightConfidenceValue, Txt_RightConfidenceValue, Cmd_RightConfidenceUP,
       Cmd_RightConfidenceDown, 266, 237, 152, 271, 272, 273, 277, 278, 279, "right"},
  };
  Frame& fe = Frm_LeftRight;
  for (Eye& e : eyes) {
    const int x = e.x0;
    const std::string side = e.side;
    place(e.blind, fe, x, 150, 900, 255);
    e.blind.setCaption(en(150));
    e.blind.setToolTipText(en(e.blindTip));
    place(e.dominant, fe, x + 960, 150, 1320, 255);
    e.dominant.setCaption("Dominant?");
    e.dominant.setToolTipText(en(236));
    place(e.restore, fe, x, 420, 1560, 270);
    e.restore.setCaption(en(148));
    e.restore.setToolTipText(en(e.restoreTip));
    place(e.cover, fe, x, 700, 2280, 600);
    setLabel(e.cover, en(e.coverText), 2);
    e.cover.setFontSize(24);
    e.cover.setFontBold(true);
    e.cover.setForeColor(kNavy);

    // Sphere, cylinder and axis, each with its column heading; the steppers
    // stand to the right of their box.
    place(e.lblSphere, fe, x, 1440, 660, 225);
    setLabel(e.lblSphere, en(153), 2);
    entryBox(e.sphere, fe, x, 1680, 660, "+XX.XX", e.sphereTip);
    // The sphere steppers stand beside the box; the lower one is short, so it
    // ends above the net power heading instead of covering its "Add".
    stepper(e.sphereUp, true, "Sphere up .25 (" + side + " eye)", fe, x + 675, 1600, 195, 240);
    stepper(e.sphereDown, false, "Sphere down .25 (" + side + " eye)", fe, x + 675, 1840, 195, 125);
    place(e.lblCylinder, fe, x + 885, 1440, 690, 225);
    setLabel(e.lblCylinder, en(154), 2);
    entryBox(e.cylinder, fe, x + 900, 1680, 660, "+XX.XX", e.cylTip);
    stepper(e.cylUp, true, "Cylinder up .25 (" + side + " eye)", fe, x + 1575, 1600, 210, 240);
    stepper(e.cylDown, false, "Cylinder down .25 (" + side + " eye)", fe, x + 1575, 1840, 210, 240);
    place(e.lblAxis, fe, x + 1815, 1440, 465, 225);
    setLabel(e.lblAxis, en(155), 2);
    entryBox(e.axis, fe, x + 1815, 1680, 465, "XXX", e.axisTip);

    // Net power and add under one heading, the add steppers, the SE box.
    place(e.lblNet, fe, x, 1965, 1290, 195);
    setLabel(e.lblNet, en(156));
    entryBox(e.net, fe, x, 2160, 660, "+XX.XX", e.netTip);
    e.net.setHeight(270);
    entryBox(e.add, fe, x + 720, 2160, 600, "X.XX", e.addTip);
    e.add.setHeight(270);
    stepper(e.addUp, true, "Add up .25 (" + side + " eye)", fe, x + 1335, 2080, 210, 240);
    stepper(e.addDown, false, "Add down .25 (" + side + " eye)", fe, x + 1335, 2320, 210, 240);
    place(e.lblSe, fe, x + 1800, 1965, 480, 195);
    setLabel(e.lblSe, "S.E.", 2);
    entryBox(e.se, fe, x + 1620, 2160, 660, "+XX.XX", e.seTip);
    e.se.setHeight(270);
    e.se.setLocked(true);

    // Confidence, shown only with the confidence option (never together with
    // the practice bar, which takes its row).
    place(e.lblConfidence, fe, x, 2820, 1560, 210);
    setLabel(e.lblConfidence, en(470), 1);
    e.lblConfidence.setVisible(false);
    place(e.confidence, fe, x + 1560, 2790, 420, 270);
    e.confidence.setText("10");
    e.confidence.setAlignment(2);
    e.confidence.setVisible(false);
    stepper(e.confUp, true, "Confidence up 1", fe, x + 1995, 2775, 240, 150);
    stepper(e.confDown, false, "Confidence down 1", fe, x + 1995, 2925, 240, 150);
    e.confUp.setVisible(false);
    e.confDown.setVisible(false);
  }

  // The divider between the eye columns.
  Line1.setContainer(fe);
  Line1.setPoints(2580, 150, 2580, 2640);
  Line1.setBorderColor(kGrey);

  place(Cmd_Flip, fe, 120, 2430, 1200, 330);
  Cmd_Flip.setCaption(en(158));
  Cmd_Flip.setToolTipText(en(240));
  place(Chk_AutoBypass, fe, 5160, 2480, 2220, 255);
  Chk_AutoBypass.setCaption(en(157));

  // Practice play: the bar takes the confidence row, the person row sits
  // between the reverse button and the bypass box (the panel moves up 260).
  place(Lbl_PracticePlay, fe, 0, 2790, 5100, 240);
  setLabel(Lbl_PracticePlay, en(159), 2);
  Lbl_PracticePlay.setBackColor(kRed);
  Lbl_PracticePlay.setForeColor(kWhite);
  Lbl_PracticePlay.setFontBold(true);
  Lbl_PracticePlay.setToolTipText(en(241));
  Lbl_PracticePlay.setVisible(false);
  place(Img_Backwards, fe, 1700, 2380, 450, 300);
  Img_Backwards.setPicture("arrow-left");
  Img_Backwards.setStretch(true);
  Img_Backwards.setToolTipText(en(242));
  Img_Backwards.setVisible(false);
  place(Txt_Play_Person_Nr, fe, 2320, 2380, 720, kTextHeight);
  Txt_Play_Person_Nr.setAlignment(2);
  Txt_Play_Person_Nr.setToolTipText(en(243));
  Txt_Play_Person_Nr.setVisible(false);
  place(Img_Forward, fe, 3100, 2380, 450, 300);
  Img_Forward.setPicture("arrow-right");
  Img_Forward.setStretch(true);
  Img_Forward.setToolTipText(en(244));
  Img_Forward.setVisible(false);

  // Patient block: person number with one stepper pair per digit, age with
  // tens and ones steppers, the age-chart button.
  place(Lbl_PersonNr, fe, 5160, 330, 840, 210);
  setLabel(Lbl_PersonNr, en(175));
  place(Lbl_Number, fe, 5160, 540, 840, 210);
  setLabel(Lbl_Number, en(176));
  CommandButton* digitUp[] = {&Cmd_Patient10000Up, &Cmd_Patient1000Up, &Cmd_Patient100Up, &Cmd_Patient10Up,
                              &Cmd_Patient1Up};
  CommandButton* digitDown[] = {&Cmd_Patient10000Down, &Cmd_Patient1000Down, &Cmd_Patient100Down,
                                &Cmd_Patient10Down, &Cmd_Patient1Down};
  const char* digitName[] = {"10000", "1000", "100", "10", "1"};
  for (int i = 0; i < 5; ++i) {
    stepper(*digitUp[i], true, std::string("Person number up ") + digitName[i], fe, 6120 + i * 240, 120, 240, 210);
    stepper(*digitDown[i], false, std::string("Person number down ") + digitName[i], fe, 6120 + i * 240, 690,
            240, 210);
  }
  place(Txt_PersonNumber, fe, 6120, 330, 1200, 360);
  Txt_PersonNumber.setText("1");
  Txt_PersonNumber.setAlignment(2);
  Txt_PersonNumber.setFontSize(12);
  Txt_PersonNumber.setFontBold(true);
  Txt_PersonNumber.setToolTipText(en(252));

  place(Lbl_Age, fe, 5160, 1230, 840, 300);
  setLabel(Lbl_Age, en(178));
  Lbl_Age.setFontSize(12);
  Lbl_Age.setBackColor(kCyan);
  stepper(Cmd_Age10Up, true, "Age up 10", fe, 6120, 990, 360, 210);
  stepper(Cmd_Age1Up, true, "Age up 1", fe, 6480, 990, 360, 210);
  place(Txt_Age, fe, 6120, 1200, 720, 360);
  Txt_Age.setText(" ");
  Txt_Age.setAlignment(2);
  Txt_Age.setFontSize(12);
  Txt_Age.setFontBold(true);
  Txt_Age.setToolTipText(en(254));
  stepper(Cmd_Age10Down, false, "Age down 10", fe, 6120, 1560, 360, 210);
  stepper(Cmd_Age1Down, false, "Age down 1", fe, 6480, 1560, 360, 210);

  place(Cmd_SetAdd, fe, 5160, 1830, 2220, 540);
  Cmd_SetAdd.setCaption(en(184));
  Cmd_SetAdd.setToolTipText(en(255));

  // Correction levels (shown by an option), under the bypass box.
  place(Lbl_Left_Amp, fe, 5160, 2820, 480, 210);
  setLabel(Lbl_Left_Amp, en(149), 1);
  place(Txt_Left_AMP, fe, 5700, 2790, 480, 270);
  place(Lbl_Right_Amp, fe, 6240, 2820, 480, 210);
  setLabel(Lbl_Right_Amp, en(149), 1);
  place(Txt_Right_AMP, fe, 6780, 2790, 480, 270);
  for (TextBox* t : {&Txt_Left_AMP, &Txt_Right_AMP}) {
    t->setLocked(true);
    t->setAlignment(2);
    t->setFontBold(true);
    t->setVisible(false);
  }
  Txt_Left_AMP.setToolTipText(en(238));
  Txt_Right_AMP.setToolTipText(en(239));
  Lbl_Left_Amp.setVisible(false);
  Lbl_Right_Amp.setVisible(false);

  // ================================================================ search options
  // Right of the entry frame: 7560..14115.
  place(frm_Gender, 7560, 0, 5340, 555);
  frm_Gender.setCaption(en(161));
  frm_Gender.setToolTipText(en(248));
  place(Opt_DoNotCare, frm_Gender, 60, 240, 1455, 255);
  place(Opt_EitherMaleFemale, frm_Gender, 1320, 240, 1200, 255);
  place(Opt_Male, frm_Gender, 2580, 240, 975, 255);
  place(Opt_Female, frm_Gender, 3495, 240, 975, 255);
  place(Opt_Child, frm_Gender, 4455, 240, 750, 255);
  Opt_DoNotCare.setCaption(en(162));
  Opt_DoNotCare.setValue(true);
  Opt_DoNotCare.setToolTipText(en(250));
  Opt_EitherMaleFemale.setCaption(en(163));
  Opt_Male.setCaption(en(164));
  Opt_Female.setCaption(en(165));
  Opt_Child.setCaption(en(166));
  place(Chk_Add_Either, 12960, 240, 1155, 255);
  Chk_Add_Either.setCaption("+ Either");
  Chk_Add_Either.setToolTipText(en(249));

  place(Frm_LensType, 7560, 600, 5880, 585);
  Frm_LensType.setCaption(en(167));
  Frm_LensType.setToolTipText(en(260));
  place(Opt_LensDoNotCare, Frm_LensType, 15, 240, 1100, 255);
  place(Opt_LensBiFocal, Frm_LensType, 1120, 240, 1250, 255);
  place(Opt_Progressive, Frm_LensType, 4440, 240, 1320, 255);
  place(Opt_Readers, Frm_LensType, 3455, 240, 955, 255);
  place(Opt_LensSingle, Frm_LensType, 2430, 270, 960, 255);
  Opt_LensDoNotCare.setCaption(en(168));
  Opt_LensDoNotCare.setValue(true);
  Opt_LensDoNotCare.setToolTipText(en(261));
  Opt_LensBiFocal.setCaption(en(169));
  Opt_LensBiFocal.setToolTipText(en(262));
  Opt_Progressive.setCaption(en(170));
  Opt_Progressive.setToolTipText(en(263));
  Opt_Readers.setCaption(en(171));
  Opt_Readers.setToolTipText(en(264));
  Opt_LensSingle.setCaption(en(172));
  Opt_LensSingle.setToolTipText(en(265));

  place(Chk_English, 13080, 2790, 1035, 255);
  Chk_English.setCaption("English");
  Chk_English.setValue(1);
  place(Chk_Español, 13080, 3060, 1035, 255);
  Chk_Español.setCaption("Español");

  // The two summaries and the match modes; the eye boxes sit at 2600 and
  // 4560, where the reversal puts them back.
  place(Frm_Left_Right, 7560, 1230, 6555, 840);
  Frm_Left_Right.setCaption(en(160));
  Frm_Left_Right.setToolTipText(en(245));
  place(Lbl_Left_Prescription, Frm_Left_Right, 120, 240, 3120, 225);
  Lbl_Left_Prescription.setToolTipText(en(247));
  Lbl_Left_Prescription.setFontBold(true);
  place(Lbl_Right_Prescription, Frm_Left_Right, 3300, 240, 3120, 225);
  Lbl_Right_Prescription.setToolTipText(en(246));
  Lbl_Right_Prescription.setFontBold(true);
  place(Chk_NOEquiv, Frm_Left_Right, 120, 510, 2400, 255);
  Chk_NOEquiv.setCaption(en(196));
  Chk_NOEquiv.setToolTipText(en(292));
  Chk_NOEquiv.setValue(1);
  place(Chk_NOEquivLeft, Frm_Left_Right, 2600, 510, 1900, 255);
  Chk_NOEquivLeft.setCaption(en(197));
  Chk_NOEquivLeft.setToolTipText(en(293));
  Chk_NOEquivLeft.setValue(1);
  place(Chk_NOEquivRight, Frm_Left_Right, 4560, 510, 1900, 255);
  Chk_NOEquivRight.setCaption(en(198));
  Chk_NOEquivRight.setToolTipText(en(294));
  Chk_NOEquivRight.setValue(1);

  // Net power matching.
  place(Lbl_MatchReading, 7560, 2145, 2100, 225);
  setLabel(Lbl_MatchReading, en(199), 1);
  Lbl_MatchReading.setToolTipText(en(328));
  place(Chk_PlusBifocals, 9720, 2130, 1200, 255);
  Chk_PlusBifocals.setCaption(en(200));
  Chk_PlusBifocals.setToolTipText(en(295));
  place(Chk_OnlyBifocals, 10980, 2130, 1080, 255);
  Chk_OnlyBifocals.setCaption(en(201));
  Chk_OnlyBifocals.setToolTipText(en(296));

  // Dispensing rules.
  place(Chk_Overminus, 7560, 2430, 255, 255);
  Chk_Overminus.setCaption("");
  Chk_Overminus.setValue(1);
  place(Lbl_NoOverMinusAge, 7815, 2460, 2700, 225);
  setLabel(Lbl_NoOverMinusAge, en(186));
  place(Txt_YearsOverMinus, 10560, 2415, 420, kTextHeight);
  Txt_YearsOverMinus.setText("35");
  Txt_YearsOverMinus.setAlignment(2);
  // Two lines high: the Spanish caption wraps.
  place(Chk_OverPlus, 11100, 2430, 1440, 360);
  Chk_OverPlus.setCaption(en(187));
  Chk_OverPlus.setValue(1);
  place(Lbl_OrvaneRule, 12600, 2460, 1515, 225);
  setLabel(Lbl_OrvaneRule, en(188));
  Lbl_OrvaneRule.setForeColor(kBlue);
  Lbl_OrvaneRule.setFontUnderline(true);

  // Tolerance presets; the one in force is yellow, the others cyan.
  struct Preset {
    CommandButton& b;
    std::string caption;
    int tip, width;
  };
  Preset presets[] = {{Cmd_2Exact_Match, en(195), 285, 1320}, {CMD_2DefDev4, "D/4", 286, 660},
                      {CMD_2DefDev2, "D/2", 287, 660},        {Cmd_Default, en(215), 288, 1080},
                      {Cmd_2DefTimes2, "D*2", 289, 660},      {Cmd_MAX, en(216), 290, 780}};
  int px = 7560;
  for (Preset& p : presets) {
    place(p.b, px, 2790, p.width, 390);
    p.b.setCaption(p.caption);
    p.b.setToolTipText(en(p.tip));
    p.b.setStyle(1);
    p.b.setBackColor(&p.b == &Cmd_Default ? kYellow : kCyan);
    px += p.width + 60;
  }

  // ================================================================ search results
  banner(Lbl_SearchDataEntryArea, en(61), 60, 3390, 11640);
  place(Frm_Selection, 60, 3600, 11640, 3000);
  Frm_Selection.setCaption(en(191));
  Frm_Selection.setToolTipText(en(282));
  Frame& fs = Frm_Selection;
  place(Cmd_PrintList, fs, 120, 240, 900, 360);
  Cmd_PrintList.setCaption(en(192));
  Cmd_PrintList.setToolTipText(en(283));
  place(Txt_PrintNr, fs, 1080, 270, 480, kTextHeight);
  Txt_PrintNr.setText("10");
  Txt_PrintNr.setAlignment(2);
  Txt_PrintNr.setToolTipText(en(327));
  place(Lbl_NrToPrint, fs, 1620, 325, 2040, 300);
  setLabel(Lbl_NrToPrint, en(193));
  place(Chk_Prescription, fs, 3660, 285, 1500, 255);
  Chk_Prescription.setCaption(en(194));
  Chk_Prescription.setToolTipText(en(284));
  place(Lbl_Status, fs, 5280, 315, 720, 225);
  setLabel(Lbl_Status, en(224), 1);
  place(Txt_Status, fs, 6060, 270, 2340, kTextHeight);
  Txt_Status.setLocked(true);
  place(Cmd_PrescriptionSave, fs, 8520, 240, 2400, 360);
  Cmd_PrescriptionSave.setCaption(en(71));
  Cmd_PrescriptionSave.setToolTipText(en(280));
  place(Txt_UnmatchedCount, fs, 10980, 270, 540, kTextHeight);
  Txt_UnmatchedCount.setLocked(true);
  Txt_UnmatchedCount.setAlignment(2);
  Txt_UnmatchedCount.setToolTipText(en(267));
  Txt_UnmatchedCount.setText("0");

  // The result list under its column headers. Lines are fixed-pitch text:
  // closeness, bag, first eye's sphere, cylinder, axis, add (net power), PD,
  // rejects, flag, then "|" and the second eye with lens flags and gender.
  place(Frm_LeftSelection, fs, 60, 660, 11520, 2280);
  Frm_LeftSelection.setCaption(en(202));
  Frame& fl = Frm_LeftSelection;
  const int cw = 90;  // twips per character of the list font
  const int lx = 60 + 45;  // first character of a line
  struct Header {
    Label& l;
    int text, tip, col, chars;
  };
  Header results[] = {
      {Lbl_Closeness, -1, 297, 0, 4},     {Lbl_LeftNr, 203, 298, 5, 6},          {Lbl_LeftSphere, 204, 299, 11, 5},
      {Lbl_LeftCylinder, 205, 300, 17, 5}, {Lbl_LeftAxis, 206, 301, 23, 4},      {Lbl_LeftAdd, 207, 302, 27, 11},
      {Lbl_PD, -1, 303, 42, 3},           {Lbl_RejectNr, 208, 304, 45, 4},       {Lbl_LeftMatchFlag, 209, 306, 49, 7},
      {Lbl_RightSphere, 204, 307, 63, 5}, {Lbl_RightCylinder, 205, 308, 69, 5},  {Lbl_RightAxis, 206, 309, 75, 4},
      {Lbl_RightAdd, 207, 310, 79, 11},   {Lbl_LeftSunGlasses, -1, 311, 97, 1},  {Lbl_LeftReading, -1, 312, 98, 1},
      {Lbl_LeftProgressive, -1, 313, 99, 1}, {Lbl_LeftBifocals, -1, 314, 100, 1}, {Lbl_GenderSearch, 210, 315, 102, 7},
      {Lbl_MatchFlag, 209, 316, 109, 7},
  };
  for (Header& h : results) {
    place(h.l, fl, lx + h.col * cw, 240, h.chars * cw, 195);
    h.l.setFont(fixedFont());
    h.l.setToolTipText(en(h.tip));
  }
  for (Header& h : results)
    if (h.text > 0) h.l.setCaption(en(h.text));
  Lbl_Closeness.setCaption("Cls.");
  Lbl_PD.setCaption("PD");
  Lbl_LeftSunGlasses.setCaption("S");
  Lbl_LeftReading.setCaption("R");
  Lbl_LeftProgressive.setCaption("P");
  Lbl_LeftBifocals.setCaption("B");
  place(Lst_LeftSelection, fl, 60, 450, 11400, 1770);
  Lst_LeftSelection.setFont(fixedFont());
  Lst_LeftSelection.setSorted(true);
  Lst_LeftSelection.setToolTipText("Click a pair to give it out.");

  // SEARCH, CLEAR and the cut-back, right of the results.
  const int rx = 11760, rw = 2355;
  place(Cmd_Search, rx, 3390, rw, 600);
  Cmd_Search.setCaption(en(217));
  Cmd_Search.setToolTipText(en(322));
  Cmd_Search.setFontSize(13.5);
  Cmd_Search.setFontBold(true);
  place(Cmd_CalculateDataClear, rx, 4050, rw, 450);
  Cmd_CalculateDataClear.setCaption(en(173));
  Cmd_CalculateDataClear.setToolTipText(en(281));
  Cmd_CalculateDataClear.setFontSize(12);
  Cmd_CalculateDataClear.setFontBold(true);
  place(Cmd_LeftCutBackSearch, rx, 4590, rw, 330);
  Cmd_LeftCutBackSearch.setCaption(en(214));
  Cmd_LeftCutBackSearch.setToolTipText(en(321));
  place(Cmd_RightCutBackSearch, rx, 4950, rw, 330);
  Cmd_RightCutBackSearch.setCaption(en(218));
  Cmd_RightCutBackSearch.setToolTipText(en(323));
  place(Cmd_BothCutBackSearch, rx, 5310, rw, 330);
  Cmd_BothCutBackSearch.setCaption(en(220));
  Cmd_BothCutBackSearch.setToolTipText(en(325));
  place(Cmd_LeftResetCutBack, rx, 5700, 1620, 450);
  Cmd_LeftResetCutBack.setCaption(en(213));
  Cmd_LeftResetCutBack.setToolTipText(en(320));
  // Wide enough for its Spanish caption, which no entry widens.
  place(Cmd_RightResetCutBack, rx, 6180, 1830, 450);
  Cmd_RightResetCutBack.setCaption(en(219));
  Cmd_RightResetCutBack.setToolTipText(en(324));
  // Narrow count boxes (three digits) leave the reset buttons room for
  // their Spanish captions.
  place(Txt_LeftCutBackCount, rx + 1860, 5782, 495, kTextHeight);
  place(Txt_RightCutBackCount, rx + 1860, 6262, 495, kTextHeight);
  for (TextBox* t : {&Txt_LeftCutBackCount, &Txt_RightCutBackCount}) {
    t->setText("000");
    t->setLocked(true);
    t->setAlignment(2);
  }
  Txt_LeftCutBackCount.setToolTipText(en(329));
  Txt_RightCutBackCount.setToolTipText(en(330));
  place(Cmd_BothReset, rx, 6660, rw, 330);
  Cmd_BothReset.setCaption(en(221));
  Cmd_BothReset.setToolTipText(en(326));
  place(Lbl_LeftCutBackCount, rx, 7020, 1620, 420);
  setLabel(Lbl_LeftCutBackCount, en(222));
  place(Lbl_RightCutBackCount, rx, 7470, 1620, 420);
  setLabel(Lbl_RightCutBackCount, en(223));
  for (Label* l : {&Lbl_LeftCutBackCount, &Lbl_RightCutBackCount}) {
    l->setWordWrap(true);
    l->setFontSize(7);
  }

  // ================================================================ advice
  place(Lbl_Recommendation, 60, 6630, 5640, 645);
  Lbl_Recommendation.setBackColor(kPaleYellow);
  Lbl_Recommendation.setForeColor(kRed);
  Lbl_Recommendation.setFontBold(true);
  Lbl_Recommendation.setAlignment(2);
  Lbl_Recommendation.setWordWrap(true);
  Lbl_Recommendation.setToolTipText(en(291));
  Lbl_Recommendation.setVisible(false);
  place(Lbl_HelpMeFindSomething, 5760, 6630, 2400, 435);
  setLabel(Lbl_HelpMeFindSomething, en(211), 2);
  Lbl_HelpMeFindSomething.setWordWrap(true);
  Lbl_HelpMeFindSomething.setBackColor(kYellow);
  Lbl_HelpMeFindSomething.setToolTipText(en(317));
  place(Cmd_RunAdvisor, 8220, 6630, 3000, 435);
  Cmd_RunAdvisor.setCaption(en(212));
  Cmd_RunAdvisor.setToolTipText(en(318));
  Cmd_RunAdvisor.setStyle(1);
  Cmd_RunAdvisor.setBackColor(kGreen);
  place(Cmd_Wizard_Help, 11280, 6630, 420, 435);
  Cmd_Wizard_Help.setCaption("??");
  Cmd_Wizard_Help.setStyle(1);
  Cmd_Wizard_Help.setBackColor(kGreen);
  Cmd_Wizard_Help.setToolTipText(en(319));
  place(Lbl_AutorefractorType, 5760, 7095, 2400, 210);
  Lbl_AutorefractorType.setVisible(false);
  place(Lbl_NetworkJournalDown, 8220, 7095, 2700, 210);
  setLabel(Lbl_NetworkJournalDown, en(141));
  Lbl_NetworkJournalDown.setForeColor(kRed);
  Lbl_NetworkJournalDown.setFontBold(true);
  Lbl_NetworkJournalDown.setVisible(false);
  place(Lbl_Code, 10980, 7095, 720, 210);
  setLabel(Lbl_Code, "");
  Lbl_Code.setForeColor(kRed);
  Lbl_Code.setVisible(false);

  // ================================================================ inventory and persons
  banner(Lbl_TotalInventoryList, en(63), 60, 7320, 9180);
  banner(Lbl_UsedGlasses, en(62), 9300, 7320, 2400);
  Lbl_UsedGlasses.setFontSize(7);
  place(Frm_LeftInventory, 60, 7530, 4560, 2520);
  Frm_LeftInventory.setCaption(en(226));
  Frm_LeftInventory.setToolTipText(en(331));
  place(Frm_RightInventory, 4680, 7530, 4560, 2520);
  Frm_RightInventory.setCaption(en(227));
  Frm_RightInventory.setToolTipText(en(332));
  // Left line: bag, sphere, cylinder, axis, add(net), PD, rejects.
  Header leftInv[] = {
      {Lbl_LeftNrInv, 203, 298, 0, 6},      {Lbl_LeftSphereInv, 204, 299, 6, 5}, {Lbl_LeftCylinderInv, 205, 300, 12, 5},
      {Lbl_LeftAxisInv, 206, 301, 18, 4},   {Lbl_LeftAddInv, 207, 302, 22, 12},  {Lbl_PDInv, -1, 303, 37, 2},
      {Lbl_RejectNrInv, 208, 304, 40, 4},
  };
  // Right line: bag, sphere, cylinder, axis, add(net), (SRPB) flags, gender.
  Header rightInv[] = {
      {Lbl_RightNrInv, 203, 298, 0, 6},       {Lbl_RightSphereInv, 204, 307, 6, 5},
      {Lbl_RightCylinderInv, 205, 308, 12, 5}, {Lbl_RightAxisInv, 206, 309, 18, 4},
      {Lbl_RightAddInv, 207, 310, 22, 12},     {Lbl_LeftSunGlassesInv, -1, 311, 36, 1},
      {Lbl_RightReadingInv, -1, 312, 37, 1},   {Lbl_LeftProgressiveInv, -1, 313, 38, 1},
      {Lbl_RightBifocalsInv, -1, 314, 39, 1},  {Lbl_Gender, 210, 315, 40, 6},
  };
  for (Header& h : leftInv) {
    place(h.l, Frm_LeftInventory, lx + h.col * cw, 240, h.chars * cw, 195);
    h.l.setFont(fixedFont());
    h.l.setToolTipText(en(h.tip));
    if (h.text > 0) h.l.setCaption(en(h.text));
  }
  for (Header& h : rightInv) {
    place(h.l, Frm_RightInventory, lx + h.col * cw, 240, h.chars * cw, 195);
    h.l.setFont(fixedFont());
    h.l.setToolTipText(en(h.tip));
    if (h.text > 0) h.l.setCaption(en(h.text));
  }
  Lbl_PDInv.setCaption("PD");
  Lbl_LeftSunGlassesInv.setCaption("S");
  Lbl_RightReadingInv.setCaption("R");
  Lbl_LeftProgressiveInv.setCaption("P");
  Lbl_RightBifocalsInv.setCaption("B");
  place(Lst_LeftInventory, Frm_LeftInventory, 60, 450, 4440, 2010);
  place(Lst_RightInventory, Frm_RightInventory, 60, 450, 4440, 2010);
  for (ListBox* l : {&Lst_LeftInventory, &Lst_RightInventory}) {
    l->setFont(fixedFont());
    l->setSorted(true);
    l->setToolTipText("Click a pair to give it out or reject it.");
  }

  place(Frm_PersonsList, 9300, 7530, 2400, 2520);
  Frm_PersonsList.setCaption(en(179));
  Frm_PersonsList.setToolTipText(en(256));
  // Wide enough for the Spanish headings ("Persona Número", "Lentes Número").
  place(Lbl_PersonNrs, Frm_PersonsList, lx, 240, 13 * cw, 195);
  setLabel(Lbl_PersonNrs, en(180));
  place(Lbl_GlassesNr, Frm_PersonsList, lx + 13 * cw, 240, 12 * cw, 195);
  setLabel(Lbl_GlassesNr, en(181));
  place(Lst_PersonsList, Frm_PersonsList, 60, 450, 2280, 1380);
  Lst_PersonsList.setFont(fixedFont());
  Lst_PersonsList.setToolTipText("Click a line to return the pair.");
  place(Cmd_ListPersons, Frm_PersonsList, 60, 1860, 2280, 330);
  Cmd_ListPersons.setCaption(en(185));
  Cmd_ListPersons.setToolTipText(en(257));
  place(Lbl_AutoRefresh, Frm_PersonsList, 60, 2220, 2280, 255);
  setLabel(Lbl_AutoRefresh, en(182), 2);
  Lbl_AutoRefresh.setFontSize(10);
  Lbl_AutoRefresh.setForeColor(kBlue);
  Lbl_AutoRefresh.setToolTipText(en(258));

  // Inventory controls and Exit, right of the persons list.
  place(Lbl_Used, rx, 7950, 1080, 330);
  setLabel(Lbl_Used, en(177));
  Lbl_Used.setFontSize(12);
  place(Txt_Used, rx + 1140, 7935, 1215, 360);
  Txt_Used.setText("0000");
  Txt_Used.setLocked(true);
  Txt_Used.setAlignment(2);
  Txt_Used.setFontSize(12);
  Txt_Used.setFontBold(true);
  Txt_Used.setToolTipText(en(253));
  place(Lbl_SetInventoryPointer, rx, 8340, 1080, 420);
  setLabel(Lbl_SetInventoryPointer, en(189));
  Lbl_SetInventoryPointer.setWordWrap(true);
  place(Txt_InventoryNr, rx + 1140, 8400, 1215, kTextHeight);
  Txt_InventoryNr.setAlignment(2);
  Txt_InventoryNr.setToolTipText(en(259));
  place(Cmd_ClearReload, rx, 8790, rw, 360);
  Cmd_ClearReload.setCaption(en(228));
  Cmd_ClearReload.setToolTipText(en(333));
  place(Cmd_ReadingGlasses, rx, 9180, 1140, 360);
  Cmd_ReadingGlasses.setCaption("Readers");
  Cmd_ReadingGlasses.setToolTipText("Count of reading glasses by power.");
  place(Cmd_DisplayLensFrames, rx + 1200, 9180, 1155, 360);
  Cmd_DisplayLensFrames.setCaption("Frames");
  Cmd_DisplayLensFrames.setToolTipText("Count of lenses and frames.");
  place(Cmd_Sizer, rx, 9630, 600, 390);
  Cmd_Sizer.setCaption("");
  Cmd_Sizer.setToolTipText("HOME: window to the top left corner at its design size.");
  Cmd_Sizer.setVisible(false);
  place(Cmd_CloseProgram, rx + 675, 9630, 1680, 390);
  Cmd_CloseProgram.setCaption(en(86));
  Cmd_CloseProgram.setToolTipText(en(334));
  Cmd_CloseProgram.setFontBold(true);

  // Hidden at design: the reading number is shown for the models that send one.
  place(Lbl_ReadingNr, 12120, 2100, 1260, 330);
  setLabel(Lbl_ReadingNr, en(174));
  Lbl_ReadingNr.setWordWrap(true);
  Lbl_ReadingNr.setFontSize(7);
  Lbl_ReadingNr.setVisible(false);
  place(Txt_ReadingNr, 13440, 2115, 675, kTextHeight);
  Txt_ReadingNr.setLocked(true);
  Txt_ReadingNr.setAlignment(2);
  Txt_ReadingNr.setVisible(false);

  // ================================================================ timers
  Tmr_InventoryMovement.setInterval(200);
  Tmr_InventoryMovement.setEnabled(true);
  Tmr_RefreshPersonList.setInterval(1000);
  Tmr_RefreshPersonList.setEnabled(true);
  Tmr_SaveInventory.setInterval(1000);
  Tmr_SaveInventory.setEnabled(true);
  Tmr_HandyRef.setInterval(0);
  Tmr_HandyRef.setEnabled(false);

  // ================================================================ menus
  FileMenu.setCaption("&File");
  SaveDeletedRejectedInventory.setCaption("&Save Deleted / Rejected Inventory");
  SaveUNMatchedMeasurementsFile.setCaption("Save &Un-Matched Measurements File");
  LoadPreviousAutorefractorMeasurements.setCaption("&Load Previous Autorefractor and Manual Measurements");
  RemoveReadersFromInventory.setCaption("&Remove all Readers from inventory.");
  ReportsMenu.setCaption("&Reports");
  DeletedReport.setCaption("&Deleted Item Report");
  RejectedReport.setCaption("&Rejected Item Report");
  VacantLocationsReport.setCaption("&Vacant Location Report (Includes Deleted items)");
  DisplayNoMatchMeasurements.setCaption("&Display Measurements without a match");
  DisplayListOfReadersInInventory.setCaption("&List all Readers");
  SetOptions.setCaption("&Options");
  HelpMenu.setCaption("&Help");
  HelpProgram.setCaption("&Help");
  HelpReportsDropdown.setCaption("Help &Reports Dropdown");
  HelpFileDropdown.setCaption("Help &File Dropdown");
  HelpPrescriptionModificationWizard.setCaption("Help &Prescription Modification Wizard");
  EnableDisablePracticePlay.setCaption("&Enable / Disable Practice Play");
  TellAbout.setCaption("&About");
  UpdateProgram.setCaption("&Update Program");
  AutoRefractorDataCapture.setCaption("&Training: Show autorefractor Data Capture Window");
  ExitProgram.setCaption("&Exit");
  SpanishMenu.setCaption("           &Menú Español");
}

}  // namespace lv
