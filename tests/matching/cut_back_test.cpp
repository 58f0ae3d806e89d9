// Cylinder cut-back: the step at an unchanged spherical equivalent, the saved
// texts, the reset, the count boxes and the searches it runs.
#include "option_station.h"

namespace lv {
namespace {

using test::OptionStation;

// Drives the cut-back and reset buttons and checks the boxes, the saved texts, the count and the
// searches that follow. A prescription is entered as user input, so the change handlers set the
// spherical equivalent that the steps then hold fixed. A first step saves the texts and marks the
// eye as cut back; further steps leave the saved texts alone until a reset restores them and
// clears the mark. Enter a new prescription only after a reset, because typing into a cut-back eye
// does not renew its equivalent.
class CutBackTest : public OptionStation {
 protected:
  void left(const char* sphere, const char* cylinder) {
    main.Txt_Sphere_Left.userSetText(sphere);
    main.Txt_Cylinder_Left.userSetText(cylinder);
    main.Txt_Axis_Left.userSetText("90");
  }
  void right(const char* sphere, const char* cylinder) {
    main.Txt_Sphere_Right.userSetText(sphere);
    main.Txt_Cylinder_Right.userSetText(cylinder);
    main.Txt_Axis_Right.userSetText("90");
  }
  static void press(CommandButton& b) { b.userClick(); }
};

// The sphere is the held equivalent minus half the new cylinder: -2.00 + 0.875 = -1.125, then
// -2.00 + 0.75 = -1.25. Working on from the rounded text -1.13 would give -1.255 at the second
// step, so the rounding must not feed back.
TEST_F(CutBackTest, EachStepKeepsTheSphericalEquivalent) {
  left("-1.00", "-2.00");
  ASSERT_DOUBLE_EQ(main.LeftSphereEqu, -2.0);

  press(main.Cmd_LeftCutBackSearch);
  EXPECT_EQ(main.Txt_Cylinder_Left.text(), "-1.75");
  EXPECT_EQ(main.Txt_Sphere_Left.text(), "-1.13");  // -1.125 away from zero
  EXPECT_EQ(main.Txt_LeftCutBackCount.text(), "001");
  EXPECT_DOUBLE_EQ(num(main.LeftCylinderRead), -1.75);
  EXPECT_DOUBLE_EQ(num(main.LeftSphereRead), -1.13);

  press(main.Cmd_LeftCutBackSearch);
  EXPECT_EQ(main.Txt_Cylinder_Left.text(), "-1.50");
  EXPECT_EQ(main.Txt_Sphere_Left.text(), "-1.25");
  EXPECT_EQ(main.Txt_LeftCutBackCount.text(), "002");
  EXPECT_DOUBLE_EQ(main.LeftSphereEqu, -2.0);
  EXPECT_EQ(main.Txt_Sphere_Equ_Left.text(), "-2.00");
  EXPECT_EQ(counted(), 2);
}

TEST_F(CutBackTest, ACylinderBelowTheStepIsLeftAloneButStillSearched) {
  right("-.50", "-.25");

  press(main.Cmd_RightCutBackSearch);
  EXPECT_EQ(main.Txt_Cylinder_Right.text(), "0.00");
  EXPECT_EQ(main.Txt_Sphere_Right.text(), "-0.63");
  EXPECT_EQ(main.Txt_RightCutBackCount.text(), "001");

  // The cylinder is now 0.00, less than one step, so neither the boxes nor the count move, yet
  // this press adds a second search.
  press(main.Cmd_RightCutBackSearch);
  EXPECT_EQ(main.Txt_Cylinder_Right.text(), "0.00");
  EXPECT_EQ(main.Txt_RightCutBackCount.text(), "001");
  EXPECT_EQ(counted(), 2);
  EXPECT_EQ(searches.size(), 2u);
}

TEST_F(CutBackTest, BothEyesStepWhatTheyCanAndSearchOnce) {
  // A cylinder of zero leaves the left eye nothing to give up, so it is neither counted nor marked
  // as cut back, while the right eye still steps.
  left("-1.00", "-.00");
  right("-1.00", "-1.00");

  press(main.Cmd_BothCutBackSearch);

  EXPECT_EQ(main.Txt_LeftCutBackCount.text(), "000");
  EXPECT_FALSE(main.LeftIsCutback);
  EXPECT_EQ(main.Txt_Cylinder_Right.text(), "-0.75");
  EXPECT_EQ(main.Txt_RightCutBackCount.text(), "001");
  EXPECT_EQ(counted(), 1);
  EXPECT_EQ(searches.size(), 1u);
  EXPECT_FALSE(main.SkipSearch);
}

TEST_F(CutBackTest, TheLeftStepLeavesTheSearchToItsCallerOnce) {
  left("-1.00", "-2.00");
  // The flag suppresses one search only: the press that finds it raised also lowers it, so the
  // next press searches again.
  main.SkipSearch = true;
  press(main.Cmd_LeftCutBackSearch);
  EXPECT_EQ(counted(), 0);
  EXPECT_FALSE(main.SkipSearch);
  press(main.Cmd_LeftCutBackSearch);
  EXPECT_EQ(counted(), 1);
}

TEST_F(CutBackTest, ResetRestoresTheTextsFromBeforeTheFirstStep) {
  left("-1.00", "-2.00");
  for (int i = 0; i < 3; ++i) press(main.Cmd_LeftCutBackSearch);
  ASSERT_EQ(main.Txt_LeftCutBackCount.text(), "003");
  // Remembered so that the reset can be checked for adding no search to those of the three steps.
  const int searched = counted();

  press(main.Cmd_LeftResetCutBack);

  EXPECT_EQ(main.Txt_Sphere_Left.text(), "-1.00");
  EXPECT_EQ(main.Txt_Cylinder_Left.text(), "-2.00");
  EXPECT_EQ(main.Txt_LeftCutBackCount.text(), "000");
  EXPECT_FALSE(main.LeftIsCutback);
  EXPECT_DOUBLE_EQ(num(main.LeftCylinderRead), -2.0);
  EXPECT_DOUBLE_EQ(num(main.LeftSphereRead), -1.0);
  EXPECT_DOUBLE_EQ(main.LeftSphereEqu, -2.0);
  EXPECT_EQ(counted(), searched);  // a reset does not search

  // The next first step saves the texts on the screen afresh.
  left("-3.00", "-1.00");
  press(main.Cmd_LeftCutBackSearch);
  // The saved texts are those from before the press, not the -0.75 that the step leaves in the
  // box.
  EXPECT_EQ(main.Txt_Cylinder_LeftSave, "-1.00");
  EXPECT_EQ(main.Txt_Sphere_LeftSave, "-3.00");
}

TEST_F(CutBackTest, LaterStepsKeepTheFirstSavedTexts) {
  left("-1.00", "-2.00");
  press(main.Cmd_LeftCutBackSearch);
  // A caller may write other texts and restart the count between steps.
  main.Txt_Cylinder_Left.setText("-3.00");
  // The count box is only a counter: setting it to zero does not make the next step a first step.
  // The step works on the -3.00 now shown, but the saved -2.00 stays because the eye is still cut
  // back.
  main.Txt_LeftCutBackCount.setText("000");
  press(main.Cmd_LeftCutBackSearch);
  EXPECT_EQ(main.Txt_Cylinder_Left.text(), "-2.75");
  EXPECT_EQ(main.Txt_LeftCutBackCount.text(), "001");
  EXPECT_EQ(main.Txt_Cylinder_LeftSave, "-2.00");
  EXPECT_EQ(main.Txt_Sphere_LeftSave, "-1.00");
}

TEST_F(CutBackTest, BothResetRestoresBothEyesAndAResetWithoutCutBackOnlyClearsTheFlag) {
  left("-1.00", "-2.00");
  right("0.50", "-1.50");
  press(main.Cmd_BothCutBackSearch);
  press(main.Cmd_BothReset);
  EXPECT_EQ(main.Txt_Cylinder_Left.text(), "-2.00");
  EXPECT_EQ(main.Txt_Cylinder_Right.text(), "-1.50");
  EXPECT_EQ(main.Txt_Sphere_Right.text(), "0.50");
  EXPECT_EQ(main.Txt_RightCutBackCount.text(), "000");

  // The earlier saved text is -1.50. With the mark already cleared, a further reset must not bring
  // it back over this newer value.
  main.Txt_Cylinder_Right.setText("-1.25");
  press(main.Cmd_RightResetCutBack);
  EXPECT_EQ(main.Txt_Cylinder_Right.text(), "-1.25");
  EXPECT_FALSE(main.RightIsCutback);
}

TEST_F(CutBackTest, TheStepComesFromTheOptionsWindow) {
  left("-1.00", "-2.00");
  // One step of 0.50 ends where two steps of 0.25 would: cylinder -1.50, sphere -2.00 + 0.75 =
  // -1.25.
  options.Txt_CutBack.setText("0.50");
  press(main.Cmd_LeftCutBackSearch);
  EXPECT_EQ(main.Txt_Cylinder_Left.text(), "-1.50");
  EXPECT_EQ(main.Txt_Sphere_Left.text(), "-1.25");
}

TEST_F(CutBackTest, AStepWithoutNumberOrANegativeStep) {
  struct Case {
    const char* step;
    const char* cylinder;
    const char* sphere;
  } cases[] = {
      {"abc", "-2.00", "-1.00"},    // step 0: the cylinder stays, the sphere is rewritten, the press counts
      {"-0.25", "-2.25", "-0.88"},  // more minus; -0.875 away from zero
  };
  for (const Case& c : cases) {
    // Clears the previous case's mark and count first. Without this the typed values would not
    // reach the copies and the count would go on to 002.
    press(main.Cmd_LeftResetCutBack);
    left("-1.00", "-2.00");
    // Typed with one decimal so that a rewrite shows: with step 0 the value stays the same but the
    // text becomes -1.00.
    main.Txt_Sphere_Left.userSetText("-1.0");
    options.Txt_CutBack.setText(c.step);
    press(main.Cmd_LeftCutBackSearch);
    EXPECT_EQ(main.Txt_Cylinder_Left.text(), c.cylinder) << c.step;
    EXPECT_EQ(main.Txt_Sphere_Left.text(), c.sphere) << c.step;
    EXPECT_EQ(main.Txt_LeftCutBackCount.text(), "001") << c.step;
    EXPECT_DOUBLE_EQ(main.LeftSphereEqu, -2.0) << c.step;
  }
}

}  // namespace
}  // namespace lv
