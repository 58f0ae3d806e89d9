// The wizard window driven through the main window: opening and activation,
// the guidance, the eye condition, the layout in both eye orders, the case
// offering, Help and Exit.
#include <gtest/gtest.h>

#include "runtime/text.h"
#include "wizard/wizard_rules.h"
#include "wizard_station.h"

namespace lv::test {
namespace {

using namespace wizard;

// Each test sets up the main window first, because opening the wizard copies the prescription, age
// and blind marks and builds the guidance from them. Checks inside the openWizard callback see the
// window while it is shown; checks after the call see what closing left on both windows. Several
// tests open it repeatedly, since the same wizard object is reused and must bring its controls up
// to date at each opening.
class WizardWindow : public WizardStation {};

TEST_F(WizardWindow, OpensModallyFromTheMainWindowAndClosesWithExit) {
  // The flash mark and a colour other than green are set by hand, so the checks at the end prove
  // that opening the wizard resets both.
  main.WizardFlash = true;
  main.Cmd_RunAdvisor.setBackColor(0x00FFFFC0);
  // These start false and are checked after the call, so the test fails if the callback never
  // runs; the expectations inside it would then be skipped silently.
  bool showingInside = false, modalInside = false;
  openWizard([&] {
    showingInside = wizard.Showing;
    modalInside = wizard.visible() && wizard.modal();
    EXPECT_EQ(wizard.width(), 11750);
    EXPECT_TRUE(wizard.HelpWanted);
    EXPECT_EQ(wizard.Cmd_Help.caption(), "&Help.");
    EXPECT_EQ(wizard.caption(), t(42));
    EXPECT_EQ(wizard.Lbl_Guide.caption(), t(2));
  });
  EXPECT_TRUE(showingInside);
  EXPECT_TRUE(modalInside);
  EXPECT_FALSE(wizard.Showing);
  EXPECT_FALSE(wizard.visible());
  EXPECT_FALSE(main.WizardFlash);
  EXPECT_EQ(main.Cmd_RunAdvisor.backColor(), kGreen);
  EXPECT_EQ(p.headless().modalsShown.back(), "Frm_Advisor");
}

TEST_F(WizardWindow, GuidanceWithoutAnAgeAsksForItAndKeepsTheBifocalOfferHidden) {
  main.Txt_Age.setText("");
  // The age box turns an empty text into a single space, which ageClass reads as no age. An empty
  // string would give NotOlder and the guidance would not ask for the age.
  ASSERT_EQ(main.Txt_Age.text(), " ");
  prescribe(true, "-1.00", "-0.50", "90");
  prescribe(false, "-1.00", "-0.50", "90");
  openWizard([&] {
    const std::string guide = wizard.Txt_GuideMe.text();
    const std::string start =
        adviceGuidance(main.GlassesNeeded, main.GlassesOptional, AgeClass::None, [&](int n) { return t(n); }) + t(3);
    // A result of 0 from rfind at position 0 means the guidance starts with the verdict followed
    // by text 3.
    EXPECT_EQ(guide.rfind(start, 0), 0u);
    EXPECT_NE(guide.find("Enter the patient's age. "), std::string::npos);
    // Texts 4, 6 and 55 belong to the older patient and must stay out while the age is unknown.
    EXPECT_EQ(guide.find(t(4)), std::string::npos);
    EXPECT_EQ(guide.find(t(6)), std::string::npos);
    EXPECT_EQ(guide.find(t(55)), std::string::npos);
    // The text ends with the closing advice.
    EXPECT_EQ(guide.substr(guide.size() - t(9).size()), t(9));
    EXPECT_FALSE(wizard.Chk_BiFocal_Remove.visible());
  });
}

// The limit comes from the loaded options, and 38 itself is not above it. Age 12 comes after 70 on
// purpose: the bifocal box and the asterisk were shown at the previous opening and have to be
// hidden again.
TEST_F(WizardWindow, ThePatientIsOlderOnlyAboveTheFirstAddAge) {
  struct Case {
    const char* age;
    bool older;
  } cases[] = {{"38", false}, {"39", true}, {"70", true}, {"12", false}};
  for (const Case& c : cases) {
    main.Txt_Age.setText(c.age);
    openWizard([&] {
      const std::string guide = wizard.Txt_GuideMe.text();
      EXPECT_EQ(wizard.Chk_BiFocal_Remove.visible(), c.older) << c.age;
      EXPECT_EQ(wizard.Lbl_Asterisk.visible(), c.older) << c.age;
      EXPECT_EQ(guide.find(t(4)) != std::string::npos, c.older) << c.age;
      EXPECT_EQ(guide.find(t(6)) != std::string::npos, c.older) << c.age;
      EXPECT_EQ(wizard.Txt_Age.text(), main.Txt_Age.text());
    });
  }
}

TEST_F(WizardWindow, TheBarsShowWhichEyeNeedsMoreCorrection) {
  // Levels: left (1.00 + 1.50) / .25 = 10, right (3.25 + 4.50) / .25 = 31.
  prescribe(true, "-1.50", "-1.00", "90");
  // The difference is 31 - 10 = 21. That is past 7, so the right bar is dark red, and past 20, so
  // the advice also offers the blind eye.
  prescribe(false, "-4.50", "-3.25", "90");
  openWizard([&] {
    EXPECT_EQ(wizard.Txt_Left_AMP.text(), "10");
    EXPECT_EQ(wizard.Txt_Right_AMP.text(), "31");
    EXPECT_EQ(wizard.Txt_LeftWellness.backColor(), kBarGreen);
    EXPECT_EQ(wizard.Txt_RightWellness.backColor(), kBarDarkRed);
    const std::string guide = wizard.Txt_GuideMe.text();
    EXPECT_NE(guide.find(t(10) + " Or blind right eye. "), std::string::npos);
    // Hints only for the worse eye: the right one gets case 3.
    EXPECT_NE(guide.find(t(145)), std::string::npos);
    EXPECT_EQ(guide.find("Left eye then"), std::string::npos);
  });
}

// Both levels are (1.00 + 2.00) / .25 = 12, so no eye is the worse one and the guidance names no
// case. The case boxes depend on each eye's own prescription instead, so cases 1 and 2 are still
// shown.
TEST_F(WizardWindow, EqualEyesGetNoMultiplierAdviceAndNoCaseHints) {
  prescribe(true, "-2.00", "-1.00", "90");
  prescribe(false, "-2.00", "-1.00", "90");
  openWizard([&] {
    EXPECT_EQ(wizard.Txt_LeftWellness.backColor(), kBarGreen);
    EXPECT_EQ(wizard.Txt_RightWellness.backColor(), kBarGreen);
    const std::string guide = wizard.Txt_GuideMe.text();
    EXPECT_EQ(guide.find(t(5)), std::string::npos);
    EXPECT_EQ(guide.find(t(10)), std::string::npos);
    EXPECT_EQ(guide.find("Click Case"), std::string::npos);
    EXPECT_TRUE(wizard.Chk_Case1_Left.visible());
    EXPECT_TRUE(wizard.Chk_Case2_Right.visible());
  });
}

// By its numbers the left eye is the worse one: (2.00 + 4.00) / .25 = 24 against (0.50 + 1.00) /
// .25 = 6. The dominant mark replaces the levels with 00 and 99, which turns the right bar dark
// red and, with a difference of 99, brings the blind right eye advice.
TEST_F(WizardWindow, ADominantEyeCountsAsTheBetterOne) {
  prescribe(true, "-4.00", "-2.00", "90");
  prescribe(false, "-1.00", "-0.50", "90");
  main.Chk_DominantLeft.setValue(1);
  openWizard([&] {
    EXPECT_EQ(wizard.Txt_Left_AMP.text(), "00");
    EXPECT_EQ(wizard.Txt_Right_AMP.text(), "99");
    EXPECT_EQ(wizard.Txt_RightWellness.backColor(), kBarDarkRed);
    EXPECT_EQ(wizard.Frm_Left.caption(), "Left Eye (Dominant)");
    EXPECT_EQ(wizard.Frm_Right.caption(), t(20));
    EXPECT_NE(wizard.Txt_GuideMe.text().find(t(10) + " Or blind right eye. "), std::string::npos);
  });
}

TEST_F(WizardWindow, FramesAndCasesFollowTheEyeOrderAndEachEyesPrescription) {
  prescribe(true, "-2.00", "-1.00", "90");   // cases 1 and 2
  prescribe(false, "-2.00", "-2.00", "90");  // case 3
  for (bool leftFirst : {true, false}) {
    main.FlipLeftFirst = leftFirst;
    openWizard([&] {
      EXPECT_EQ(wizard.Frm_Left.left(), leftFirst ? 120 : 5010);
      EXPECT_EQ(wizard.Frm_Right.left(), leftFirst ? 5510 : 120);
      // Never on top of each other.
      const Frame& first = leftFirst ? wizard.Frm_Left : wizard.Frm_Right;
      const Frame& second = leftFirst ? wizard.Frm_Right : wizard.Frm_Left;
      // With the left frame first it may be at most 5510 - 120 = 5390 wide; with the right one
      // first, that frame may be at most 5010 - 120 = 4890. Widening a frame in the layout needs
      // both places checked.
      EXPECT_LE(first.left() + first.width(), second.left());
      EXPECT_LE(second.left() + second.width(), wizard.scaleWidth());
      EXPECT_TRUE(wizard.Chk_Case1_Left.visible());
      EXPECT_TRUE(wizard.Lbl_Switch_SE_Left.visible());
      EXPECT_TRUE(wizard.Chk_Case2_Left.visible());
      EXPECT_FALSE(wizard.Chk_Case3_Left.visible());
      EXPECT_FALSE(wizard.Chk_Case4_Left.visible());
      // This label goes with cases 3 and 4: the left eye has neither, while the right one has case
      // 3 and shows it.
      EXPECT_FALSE(wizard.Lbl_Multiple_Left.visible());
      EXPECT_FALSE(wizard.Chk_Case1_Right.visible());
      EXPECT_FALSE(wizard.Lbl_Clr_Cyl_Right.visible());
      EXPECT_TRUE(wizard.Chk_Case3_Right.visible());
      EXPECT_FALSE(wizard.Chk_Case4_Right.visible());
      EXPECT_TRUE(wizard.Lbl_Multiple_Right.visible());
      EXPECT_EQ(wizard.Lbl_Half_Cylinder_Right.caption(), t(52));
      EXPECT_TRUE(wizard.Chk_Case5_Still_no_match.visible());
      EXPECT_TRUE(wizard.Chk_Case6_Desperate.visible());
    });
  }
}

TEST_F(WizardWindow, TheBoxesMirrorTheMainWindowsEyeAndTheHintForACylinder) {
  prescribe(true, "-1.25", "", "");
  prescribe(false, "+2.00", "-0.75", "45");
  main.Txt_LeftAdd.setText("1.50");
  openWizard([&] {
    // Compared with the main window's box rather than with the typed text, so the check holds
    // whatever form that box gives the number.
    EXPECT_EQ(wizard.Txt_Sphere_Left.text(), main.Txt_Sphere_Left.text());
    EXPECT_EQ(wizard.Txt_Sphere_Right.text(), "+2.00");
    EXPECT_EQ(wizard.Txt_Cylinder_Right.text(), "-0.75");
    EXPECT_EQ(wizard.Txt_Axis_Right.text(), "45");
    EXPECT_EQ(wizard.Txt_LeftAdd.text(), "1.50");
    EXPECT_EQ(wizard.Txt_Sphere_Equ_Right.text(), main.Txt_Sphere_Equ_Right.text());
    // The mark beside a cylinder is decided for each eye alone: the left has a sphere and no
    // cylinder, the right already has -0.75. The hint in the guidance text differs, as it needs
    // both eyes without a cylinder.
    EXPECT_TRUE(wizard.Lbl_LeftAddCyl.visible());
    EXPECT_TRUE(wizard.Img_LeftAddMinus25.visible());
    EXPECT_FALSE(wizard.Lbl_RightAddCyl.visible());
  });
}

TEST_F(WizardWindow, ControlsCarryTheirFixedTooltips) {
  struct Case {
    // A reference, so the table looks at the wizard's own controls and not at copies of them.
    const Control& control;
    std::string tip;
  } cases[] = {
      {wizard.Opt_Left15, "Multiply left eye deviation (to make the list) by 1.5"},
      {wizard.Opt_Left25, ""},
      {wizard.Opt_Right25, "Multiply right eye deviation (to make the list) by 2.5."},
      {wizard.Lbl_RightTolerance, "This multiplies the current right eye deviation (to make the list) by 1, 1.5 & 2"},
      {wizard.Cmd_RestoreLeft, "Click to restore last left autorefractor reading."},
      {wizard.Cmd_RestoreRight, ""},
      {wizard.Txt_Cylinder_Left, "Left eye cylinder reading entered or calculated.  DOUBLE CLICK to clear Cyl and Axis."},
      {wizard.Txt_Cylinder_Right, ""},
      {wizard.Chk_Case3_Left, ""},
      {wizard.Chk_Case4_Right, "Select this case & cylinder is cut up to 1/2 for the maximum number of matches."},
      {wizard.Chk_BlindRight, "Click this to indicate that the patients right eye is blind.   Number of matches will be "
                              "very high matching only one eye."},
      {wizard.Cmd_CylinderRightDown, "Click to add -.25 or subtract .25 from Cylinder."},
      {wizard.Cmd_AddLeftUp, ""},
      {wizard.Chk_OrvaneOverCylinder50, ""},
      {wizard.Img_Backwards, "Click to decrement the person number by 1."},
  };
  // These tips are there before the first opening. The empty ones are checked as well, because the
  // two eyes do not have matching tips: *2.5 has one on the right and none on the left.
  for (const Case& c : cases) EXPECT_EQ(c.control.toolTipText(), c.tip) << c.control.name();
  // The Search and Exit tips come from the string table and are checked after one opening and
  // closing.
  openWizard();
  EXPECT_EQ(wizard.Cmd_Search.toolTipText(), t(467));
  EXPECT_EQ(wizard.Cmd_Exit.toolTipText(), t(469));
}

TEST_F(WizardWindow, TheFoundBoxShowsTheLastSearch) {
  addPair(1, {-1.00, 0, 0}, {-1.00, 0, 0});
  addPair(2, {-1.25, 0, 0}, {-1.00, 0, 0});
  prescribe(true, "-1.00", "", "");
  prescribe(false, "-1.00", "", "");
  openWizard([&] { EXPECT_EQ(wizard.Txt_Found.text(), "Found:0002"); });
  main.Txt_Status.setText("  Loaded: 2");
  // The refresh also works on the closed wizard. The 2 in the status counts loaded records, so the
  // box goes back to 0000.
  wizard.RefreshFoundStatus();
  EXPECT_EQ(wizard.Txt_Found.text(), "Found:0000");
}

// HelpWanted tells what the next click will do: true while the window is narrow, false once the
// help is showing.
TEST_F(WizardWindow, HelpWidensAndNarrowsTheWindow) {
  openWizard([&] {
    wizard.Cmd_Help.userClick();
    EXPECT_EQ(wizard.width(), 17895);
    EXPECT_EQ(wizard.Cmd_Help.caption(), t(46));
    EXPECT_FALSE(wizard.HelpWanted);
    EXPECT_LE(wizard.Txt_Help.left() + wizard.Txt_Help.width(), wizard.scaleWidth());
    wizard.Cmd_Help.userClick();
    EXPECT_EQ(wizard.width(), 11750);
    EXPECT_EQ(wizard.Cmd_Help.caption(), t(45));
    EXPECT_TRUE(wizard.HelpWanted);
  });
}

TEST_F(WizardWindow, ExitClearsTheAdjustedMarkOfAnEyeBackAtTheReading) {
  captured(true, "-1", "-0.5", "90");
  captured(false, "-2", "-1", "45");
  prescribe(true, "-1.00", "-.50", "090");
  prescribe(false, "-2.00", "-1.00", "45");
  openWizard([&] {
    wizard.Txt_Cylinder_Right.userSetText("-0.75");  // the wizard changes the right eye
    // The mark and the red frame are set by hand, since nothing changed the left eye; Exit has to
    // undo both.
    wizard.WizardLeftDone = true;
    wizard.Frm_Left.setBackColor(kRed);
  });
  EXPECT_FALSE(wizard.WizardLeftDone);
  EXPECT_TRUE(wizard.WizardRightDone);
  EXPECT_EQ(main.Txt_Cylinder_Right.text(), "-0.75");
  EXPECT_EQ(wizard.Frm_Left.backColor(), kWindowCyan);
}

TEST_F(WizardWindow, ReopeningKeepsTheMainWindowsBlindMark) {
  main.Chk_BlindLeft.setValue(1);
  openWizard([&] { EXPECT_EQ(wizard.Chk_BlindLeft.value(), 1); });
  // The second opening finds the wizard's box still ticked from the first one. Copying the main
  // window's mark again must leave it ticked on both windows.
  openWizard([&] {
    EXPECT_EQ(main.Chk_BlindLeft.value(), 1);
    EXPECT_EQ(wizard.Chk_BlindLeft.value(), 1);
  });
  EXPECT_EQ(main.Chk_BlindLeft.value(), 1);
  EXPECT_TRUE(main.RightOnlyValue);
  // Unticking it on the wizard does reach the main window.
  openWizard([&] { wizard.Chk_BlindLeft.userClick(); });
  EXPECT_EQ(main.Chk_BlindLeft.value(), 0);
  openWizard([&] { EXPECT_EQ(wizard.Chk_BlindLeft.value(), 0); });
}

TEST_F(WizardWindow, ABlindBoxTickedOnTheWizardMarksTheMainWindowAndSearches) {
  openWizard([&] {
    // Counted inside the callback, so searches made by the opening itself are left out.
    const int before = searches();
    wizard.Chk_BlindRight.userClick();
    EXPECT_EQ(main.Chk_BlindRight.value(), 1);
    EXPECT_EQ(main.Chk_BlindLeft.value(), 0);
    EXPECT_EQ(searches(), before + 1);
  });
}

TEST_F(WizardWindow, ClosingByTheCloseBoxKeepsTheMultiplierOptionsInStep) {
  openWizard([&] {
    wizard.Opt_Left25.userClick();
    wizard.Opt_Right3.userClick();
    // The close box skips the Exit button's handler. The window is hidden afterwards, so
    // openWizard does not click Exit as well.
    wizard.userClose();
  });
  EXPECT_FALSE(wizard.Showing);
  EXPECT_FALSE(wizard.visible());
  EXPECT_DOUBLE_EQ(main.LeftToleranceMultiplier, 2.5);
  openWizard([&] {
    EXPECT_TRUE(wizard.Opt_Left25.value());
    EXPECT_FALSE(wizard.Opt_Left1.value());
    EXPECT_EQ(wizard.Lbl_LeftTolerance.backColor(), 0x00FF80FF);
    // The *4 option was not selected: all options of an eye wear the colour of the chosen
    // multiplier, here that of *2.5.
    EXPECT_EQ(wizard.Opt_Left4.backColor(), 0x00FF80FF);
    EXPECT_TRUE(wizard.Opt_Right3.value());
    EXPECT_EQ(wizard.Lbl_RightTolerance.backColor(), kGreen);
  });
  // Opening the wizard again must show the multipliers without putting them back to 1.
  EXPECT_DOUBLE_EQ(main.LeftToleranceMultiplier, 2.5);
  EXPECT_DOUBLE_EQ(main.RightToleranceMultiplier, 3.0);
}

TEST_F(WizardWindow, TheWizardIsBusyWhileItsSearchesRun) {
  addPair(1, {-1.00, 0, 0}, {-1.00, 0, 0});
  prescribe(true, "-1.00", "", "");
  prescribe(false, "-1.00", "", "");
  bool busyDuringSearch = false;
  // A search lets events run after each match: that is where a serial
  // hand-over could come in.
  main.Txt_Status.onChange = [&] {
    // Only a status that begins with the search text is sampled, so other status changes cannot
    // overwrite the result.
    if (main.Txt_Status.text().rfind("Searching.", 0) == 0) busyDuringSearch = wizard.seriesRunning();
  };
  openWizard([&] {
    EXPECT_FALSE(wizard.seriesRunning());  // between the operator's actions
    // Cleared because a search during the opening may already have set it; the check below must
    // speak for the Search click alone.
    busyDuringSearch = false;
    wizard.Cmd_Search.userClick();
    EXPECT_TRUE(busyDuringSearch);
    EXPECT_FALSE(wizard.seriesRunning());
  });
  EXPECT_FALSE(wizard.seriesRunning());
}

}  // namespace
}  // namespace lv::test
