// The wizard's multipliers and its mirror of the prescription: each acts on
// the main window through the main window's own handlers and searches again.
#include <gtest/gtest.h>

#include <array>

#include "wizard/wizard_rules.h"
#include "wizard_station.h"

namespace lv::test {
namespace {

using namespace wizard;

class WizardControls : public WizardStation {
 protected:
  std::array<OptionButton*, 6> options(bool left) {
    if (left)
      return {&wizard.Opt_Left1, &wizard.Opt_Left15, &wizard.Opt_Left2,
              &wizard.Opt_Left25, &wizard.Opt_Left3, &wizard.Opt_Left4};
    return {&wizard.Opt_Right1, &wizard.Opt_Right15, &wizard.Opt_Right2,
            &wizard.Opt_Right25, &wizard.Opt_Right3, &wizard.Opt_Right4};
  }
};

TEST_F(WizardControls, EachMultiplierSetsItsEyeColoursItsOptionsAndWidensTheNextSearch) {
  // Spheres 1.25 away from the patient's match only from *1.5 on.
  addPair(1, {-2.00, 0, 0}, {-2.00, 0, 0});
  addPair(2, {-3.25, 0, 0}, {-2.00, 0, 0});
  addPair(3, {-2.00, 0, 0}, {-3.25, 0, 0});
  prescribe(true, "-2.00", "", "");
  prescribe(false, "-2.00", "", "");
  openWizard([&] {
    for (bool left : {true, false}) {
      for (int i = 0; i < 6; ++i) {
        const Multiplier& m = multipliers()[i];
        const int before = searches();
        options(left)[i]->userClick();
        if (i == 0) {  // *1 was already selected: nothing runs
          EXPECT_EQ(searches(), before);
          continue;
        }
        SCOPED_TRACE(std::string(left ? "left " : "right ") + m.caption);
        EXPECT_DOUBLE_EQ(left ? main.LeftToleranceMultiplier : main.RightToleranceMultiplier, m.value);
        EXPECT_DOUBLE_EQ(left ? main.RightToleranceMultiplier : main.LeftToleranceMultiplier, 1.0);
        EXPECT_EQ((left ? wizard.Lbl_LeftTolerance : wizard.Lbl_RightTolerance).backColor(), m.colour);
        for (OptionButton* o : options(left)) EXPECT_EQ(o->backColor(), m.colour) << o->name();
        EXPECT_EQ(options(!left)[0]->backColor(), multipliers()[0].colour);
        EXPECT_EQ(searches(), before + 1);
        EXPECT_EQ(main.FoundCount, 2);  // the far pair of this eye joins
      }
      options(left)[0]->userClick();
      EXPECT_DOUBLE_EQ(left ? main.LeftToleranceMultiplier : main.RightToleranceMultiplier, 1.0);
      EXPECT_EQ(main.FoundCount, 1);
    }
  });
}

TEST_F(WizardControls, TheMultiplierStaysSelectedUntilClearSelectsTimesOne) {
  openWizard([&] { wizard.Opt_Left25.userClick(); });
  openWizard([&] { EXPECT_TRUE(wizard.Opt_Left25.value()); });
  main.Cmd_CalculateDataClear.userClick();
  EXPECT_TRUE(wizard.Opt_Left1.value());
  EXPECT_EQ(wizard.Lbl_LeftTolerance.backColor(), multipliers()[0].colour);
  EXPECT_DOUBLE_EQ(main.LeftToleranceMultiplier, 1.0);
}

TEST_F(WizardControls, TypingIntoAWizardBoxForwardsEachKeystrokeAndSearches) {
  prescribe(true, "", "", "");
  openWizard([&] {
    wizard.Txt_Sphere_Left.setText("");
    const int before = searches();
    wizard.Txt_Sphere_Left.userType("-1.5");
    EXPECT_EQ(main.Txt_Sphere_Left.text(), "-1.5");
    EXPECT_EQ(searches(), before + 4);
    EXPECT_FALSE(wizard.WizardLeftDone);  // a sphere change alone
    wizard.Txt_Axis_Left.userSetText("80");
    EXPECT_EQ(main.Txt_Axis_Left.text(), "80");
    EXPECT_TRUE(wizard.WizardLeftDone);
  });
}

TEST_F(WizardControls, TheRightCylinderTakesBackTheMainCylinderAndAxis) {
  prescribe(false, "-1.00", "-0.50", "90");
  openWizard([&] {
    wizard.Txt_Cylinder_Right.userSetText("-.75");
    EXPECT_EQ(main.Txt_Cylinder_Right.text(), "-.75");
    EXPECT_EQ(wizard.Txt_Axis_Right.text(), "90");
    EXPECT_TRUE(wizard.WizardRightDone);
  });
}

TEST_F(WizardControls, SteppersRunTheMainStepperAndCopyBack) {
  prescribe(true, "-1.00", "-0.25", "90");
  prescribe(false, "-1.00", "-0.25", "90");
  main.Txt_RightAdd.setText("1.00");
  openWizard([&] {
    int before = searches();
    wizard.Cmd_SphereLeftDown.userClick();
    EXPECT_EQ(main.Txt_Sphere_Left.text(), "-1.25");
    EXPECT_EQ(wizard.Txt_Sphere_Left.text(), "-1.25");
    EXPECT_TRUE(wizard.WizardLeftDone);
    EXPECT_TRUE(main.ManualEntryFlag);
    EXPECT_EQ(searches(), before + 2);  // the copy's change, then the stepper's own

    // The add of the right eye follows at the next copy only.
    wizard.Cmd_AddRightUp.userClick();
    EXPECT_EQ(main.Txt_RightAdd.text(), "1.25");
    EXPECT_NE(wizard.Txt_RightAdd.text(), "1.25");
    EXPECT_TRUE(wizard.WizardRightDone);

    // A cylinder stepped up to nothing: the left wizard axis waits for the
    // next copy, the right one is blanked at once.
    wizard.Cmd_CylinderLeftUp.userClick();
    EXPECT_EQ(main.Txt_Axis_Left.text().find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(wizard.Txt_Axis_Left.text(), "90");
    wizard.Cmd_CylinderRightUp.userClick();
    EXPECT_EQ(wizard.Txt_Axis_Right.text(), main.Txt_Axis_Right.text());
    EXPECT_EQ(wizard.Txt_Axis_Right.text().find_first_not_of(' '), std::string::npos);

    wizard.Opt_Right2.userClick();  // a copy of the right eye
    EXPECT_EQ(wizard.Txt_RightAdd.text(), "1.25");
  });
}

TEST_F(WizardControls, DoubleClickingTheLeftCylinderClearsItOnBothWindows) {
  prescribe(true, "-1.00", "-0.75", "90");
  openWizard([&] {
    wizard.WizardLeftDone = false;
    const int before = searches();
    wizard.Txt_Cylinder_Left.userDblClick();
    EXPECT_EQ(main.Txt_Cylinder_Left.text(), "     ");
    EXPECT_EQ(wizard.Txt_Cylinder_Left.text(), "     ");
    EXPECT_EQ(main.Txt_Axis_Left.text(), "   ");
    EXPECT_EQ(wizard.Txt_Axis_Left.text(), "   ");
    EXPECT_EQ(searches(), before + 2);
    EXPECT_TRUE(wizard.WizardLeftDone);
  });
}

TEST_F(WizardControls, RestoreBringsBackTheReadingOrTheTextsSavedAtOpening) {
  captured(true, "-2.00", "-1.00", "80");
  prescribe(true, "-1.50", "-0.50", "70");
  openWizard([&] {
    wizard.Cmd_RestoreLeft.userClick();
    EXPECT_EQ(main.Txt_Sphere_Left.text(), "-2.00");
    EXPECT_EQ(main.Txt_Cylinder_Left.text(), "-1.00");
    EXPECT_EQ(wizard.Txt_Axis_Left.text(), "80");
    EXPECT_EQ(main.Txt_LeftCutBackCount.text(), "000");
  });
  EXPECT_FALSE(wizard.WizardLeftDone);  // back at the reading

  // Not from the autorefractor: the prescription as it was at the opening.
  main.Chk_AutoBypass.setValue(1);
  prescribe(true, "-3.00", "-0.25", "10");
  openWizard([&] {
    wizard.Txt_Sphere_Left.userSetText("-3.50");
    wizard.Cmd_RestoreLeft.userClick();
    EXPECT_EQ(main.Txt_Sphere_Left.text(), "-3.00");
    EXPECT_EQ(wizard.Txt_Sphere_Left.text(), "-3.00");
    EXPECT_EQ(main.Txt_Axis_Left.text(), "10");
  });
  EXPECT_EQ(wizard.SaveLeftSphere, "-3.00");
}

TEST_F(WizardControls, ARestoreToTheOpeningTextsBringsBackTheAdjustedMarkOfTheOpening) {
  // Not from the autorefractor, with an unrelated reading in the capture
  // window: the restored eye is adjusted exactly when it was at the opening.
  captured(true, "-5.00", "-2.00", "170");
  main.Chk_AutoBypass.setValue(1);
  for (bool adjustedAtOpening : {false, true}) {
    SCOPED_TRACE(adjustedAtOpening ? "adjusted at the opening" : "not adjusted at the opening");
    prescribe(true, "-3.00", "-1.25", "10");
    wizard.WizardLeftDone = adjustedAtOpening;
    openWizard([&] {
      wizard.Cmd_CylinderLeftUp.userClick();
      ASSERT_TRUE(wizard.WizardLeftDone);
      wizard.Cmd_RestoreLeft.userClick();
      EXPECT_EQ(main.Txt_Cylinder_Left.text(), "-1.25");
      EXPECT_EQ(wizard.WizardLeftDone, adjustedAtOpening);
    });
    EXPECT_EQ(wizard.WizardLeftDone, adjustedAtOpening);
  }
}

TEST_F(WizardControls, ThePracticeArrowsRunTheMainWindowsAndRebuildTheWizard) {
  prescribe(true, "-1.00", "", "");
  // The main window's arrow loads the next practice person.
  main.Img_Forward.onClick = [this] { prescribe(true, "-3.00", "-2.00", "90"); };
  openWizard([&] {
    wizard.Img_Forward.setVisible(true);
    wizard.Txt_GuideMe.setText("");
    wizard.Img_Forward.userClick();
    EXPECT_EQ(wizard.Txt_Sphere_Left.text(), "-3.00");
    EXPECT_TRUE(wizard.Chk_Case3_Left.visible());
    EXPECT_FALSE(wizard.Txt_GuideMe.text().empty());  // the activation ran again
  });
}

TEST_F(WizardControls, PrintListPrintsThePickListOfTheMainWindow) {
  prescribe(true, "-1.00", "", "");
  openWizard([&] { wizard.Cmd_Print.userClick(); });
  EXPECT_EQ(p.recordingPrinter().documents.size(), 1u);
}

}  // namespace
}  // namespace lv::test
