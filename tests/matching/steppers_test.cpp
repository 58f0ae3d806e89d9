// The arrow steppers, C L E A R and the restore buttons, pressed as a
// volunteer (or the wizard) presses them.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "option_station.h"
#include "runtime/colors.h"

namespace lv {
namespace {

using test::OptionStation;

// The helpers here are shared by every test below. Googletest builds a new fixture object for each
// test, so recorders starts empty each time and index 0 is the first box that test records.
class SteppersTest : public OptionStation {
 protected:
  // Setting a command button's value to true runs its click handler, so the tests go through the
  // same code as a press on the panel.
  static void press(CommandButton& b) { b.setValue(true); }

  // Every text the box shows, in order.
  void recordTexts(TextBox& box) {
    // The list is shared between the callback and recorders, so it stays valid whichever of the
    // two is dropped first.
    auto seen = std::make_shared<std::vector<std::string>>();
    auto previous = box.onChange;
    // The box is captured by reference and must outlive the callback. The text is stored before
    // the earlier handler runs, because that handler may write the box again: a nested change is
    // then recorded after the one that caused it, as with " 105" followed by "99".
    box.onChange = [&box, seen, previous] {
      seen->push_back(box.text());
      if (previous) previous();
    };
    recorders.push_back(seen);
  }
  // One list per recordTexts call, in call order. Empty a list through its pointer, as the tests
  // do, rather than replacing it, since the callback keeps writing to the same vector.
  std::vector<std::shared_ptr<std::vector<std::string>>> recorders;

  // Uses userSetText, the route for typed text, so the form's numeric copies follow the boxes.
  // Tests that need only the text of a box call setText instead.
  void prescribeLeft(const char* sphere, const char* cylinder, const char* axis) {
    main.Txt_Sphere_Left.userSetText(sphere);
    main.Txt_Cylinder_Left.userSetText(cylinder);
    main.Txt_Axis_Left.userSetText(axis);
  }
};

// ------------------------------------------------------------------ power steppers

struct PowerCase {
  const char* name;
  // Pointers to members let one constant table name the controls before any form exists; each test
  // applies them to its own main window.
  CommandButton Frm_Sightbin::*button;
  TextBox Frm_Sightbin::*box;
  const char* before;
  const char* after;
  // Left null, the test neither presets nor checks an axis, and axisAfter is ignored.
  TextBox Frm_Sightbin::*axis = nullptr;  // the eye's axis box, for the cylinder
  const char* axisAfter = "";
};

// Googletest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.name; }

// Zero is written differently by box: a sphere stepped from .25 down shows ".00", while a cylinder
// or add that reaches zero becomes empty. A cylinder emptied this way also empties the eye's axis,
// whereas -.50 to -.25 keeps it. A blank box steps as if it held zero.
const PowerCase kPowerCases[] = {
    {"SphereUpOnBlank", &Frm_Sightbin::Cmd_SphereLeftUp, &Frm_Sightbin::Txt_Sphere_Left, "", ".25"},
    {"SphereDownToZero", &Frm_Sightbin::Cmd_SphereRightDown, &Frm_Sightbin::Txt_Sphere_Right, ".25", ".00"},
    {"SphereDownPastZero", &Frm_Sightbin::Cmd_SphereLeftDown, &Frm_Sightbin::Txt_Sphere_Left, ".00", "-.25"},
    {"SphereUpWhole", &Frm_Sightbin::Cmd_SphereRightUp, &Frm_Sightbin::Txt_Sphere_Right, "1.50", "1.75"},
    {"CylinderUpToNothing", &Frm_Sightbin::Cmd_CylinderLeftUp, &Frm_Sightbin::Txt_Cylinder_Left, "-.25", "",
     &Frm_Sightbin::Txt_Axis_Left, ""},
    {"CylinderUpKeepsAxis", &Frm_Sightbin::Cmd_CylinderRightUp, &Frm_Sightbin::Txt_Cylinder_Right, "-.50", "-.25",
     &Frm_Sightbin::Txt_Axis_Right, "90"},
    {"CylinderDownOnBlank", &Frm_Sightbin::Cmd_CylinderLeftDown, &Frm_Sightbin::Txt_Cylinder_Left, "", "-.25",
     &Frm_Sightbin::Txt_Axis_Left, "90"},
    {"CylinderDownRight", &Frm_Sightbin::Cmd_CylinderRightDown, &Frm_Sightbin::Txt_Cylinder_Right, "-1.00", "-1.25"},
    {"AddDownToNothing", &Frm_Sightbin::Cmd_AddLeftDown, &Frm_Sightbin::Txt_LeftAdd, ".25", ""},
    {"AddDown", &Frm_Sightbin::Cmd_AddRightDown, &Frm_Sightbin::Txt_RightAdd, "2.00", "1.75"},
    {"AddUpOnBlank", &Frm_Sightbin::Cmd_AddRightUp, &Frm_Sightbin::Txt_RightAdd, "", ".25"},
    {"AddUp", &Frm_Sightbin::Cmd_AddLeftUp, &Frm_Sightbin::Txt_LeftAdd, "1.00", "1.25"},
};

// SteppersTest is already a googletest fixture, so only the parameter interface is mixed in;
// TestWithParam would bring in a second Test base.
class PowerStepper : public SteppersTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PowerStepper, WritesTheSteppedValueAndCountsAsTypedByHand) {
  const PowerCase& c = GetParam();
  // The axis is filled beforehand so that both outcomes can be seen, kept at "90" or emptied with
  // the cylinder.
  if (c.axis) (main.*c.axis).setText("90");
  (main.*c.box).setText(c.before);
  // Lowered after the boxes are filled, so a raised flag at the end can come only from the press.
  main.ManualEntryFlag = false;

  press(main.*c.button);

  EXPECT_EQ((main.*c.box).text(), c.after);
  if (c.axis) {
    EXPECT_EQ((main.*c.axis).text(), c.axisAfter);
  }
  EXPECT_TRUE(main.ManualEntryFlag);
  EXPECT_EQ(counted(), 0);  // the steppers never search themselves
}

// The case name becomes the last part of the test's name, so names in the table must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Steppers, PowerStepper, ::testing::ValuesIn(kPowerCases),
                         [](const ::testing::TestParamInfo<PowerCase>& info) { return std::string(info.param.name); });

TEST_F(SteppersTest, APrescriptionFromTheReadingsListStaysUnmarked) {
  // While this flag is up, a stepper press leaves ManualEntryFlag down, unlike the same press in
  // the table test above.
  main.FileEntryFlag = true;
  press(main.Cmd_SphereLeftUp);
  EXPECT_FALSE(main.ManualEntryFlag);
  main.FileEntryFlag = false;
  main.Txt_Sphere_Left.userSetText("-1.00");  // typing never marks it
  EXPECT_FALSE(main.ManualEntryFlag);
}

TEST_F(SteppersTest, TheSteppedBoxUpdatesTheNumericCopies) {
  prescribeLeft("-1.00", "-.50", "90");
  press(main.Cmd_CylinderLeftDown);
  EXPECT_DOUBLE_EQ(num(main.LeftCylinderRead), -0.75);
  // The spherical equivalent is sphere plus half the cylinder: the step takes the cylinder from
  // -.50 to -.75, and -1.00 - .375 gives -1.375.
  EXPECT_DOUBLE_EQ(main.LeftSphereEqu, -1.375);
  press(main.Cmd_SphereLeftUp);
  EXPECT_DOUBLE_EQ(num(main.LeftSphereRead), -0.75);
}

// ------------------------------------------------------------------ age and person number

TEST_F(SteppersTest, AgeStepsAreKeptWithinTheAgeBoxLimits) {
  recordTexts(main.Txt_Age);
  main.Txt_Age.setText("95");
  press(main.Cmd_Age10Up);
  EXPECT_EQ(main.Txt_Age.text(), "99");
  // The stepper first writes the plain sum, 95 + 10, and the limit is applied to that text
  // afterwards. Stepped numbers carry a leading blank where a minus sign would stand; the limit
  // value "99" does not.
  EXPECT_EQ(*recorders[0], (std::vector<std::string>{"95", " 105", "99"}));

  // A single blank is the age box's empty state. It counts as 0, so one step down shows "-1" for a
  // moment and then returns to the blank.
  main.Txt_Age.setText(" ");
  recorders[0]->clear();
  press(main.Cmd_Age1Down);
  EXPECT_EQ(*recorders[0], (std::vector<std::string>{"-1", " "}));

  main.Txt_Age.setText("45");
  press(main.Cmd_Age1Up);
  EXPECT_EQ(main.Txt_Age.text(), " 46");
  press(main.Cmd_Age10Down);
  EXPECT_EQ(main.Txt_Age.text(), " 36");
  // Age steps do not count as a prescription entered by hand, unlike the power steppers.
  EXPECT_FALSE(main.ManualEntryFlag);
}

TEST_F(SteppersTest, PersonNumberStepsOneDigitAndEmptiesBelowOne) {
  main.Txt_PersonNumber.setText("1");
  press(main.Cmd_Patient1000Up);
  EXPECT_EQ(main.Txt_PersonNumber.text(), " 1001");
  press(main.Cmd_Patient10Up);
  // The presses run on from 1001: plus 10 is 1011, minus 100 is 911, plus 1 is 912. The borrow
  // crosses the thousands, so the steps work on the whole number and not on single digits.
  press(main.Cmd_Patient100Down);
  press(main.Cmd_Patient1Up);
  EXPECT_EQ(main.Txt_PersonNumber.text(), " 912");
  press(main.Cmd_Patient10000Up);
  EXPECT_EQ(main.Txt_PersonNumber.text(), " 10912");

  main.Txt_PersonNumber.setText("1");
  // 1 - 10000 is -9999, below the lowest person number, so the box is emptied instead of stopping
  // at 1.
  press(main.Cmd_Patient10000Down);
  EXPECT_EQ(main.Txt_PersonNumber.text(), "");
}

TEST_F(SteppersTest, ConfidenceStaysWithinOneToTenOnBothWindows) {
  struct Case {
    CommandButton& button;
    TextBox& box;
    TextBox& captureBox;
    const char* before;
    const char* after;
  } cases[] = {
      {main.Cmd_LeftConfidenceDown, main.Txt_LeftConfidenceValue, capture.Txt_LeftConfidenceValue, "1", "1"},
      {main.Cmd_LeftConfidenceUP, main.Txt_LeftConfidenceValue, capture.Txt_LeftConfidenceValue, "10", "10"},
      {main.Cmd_RightConfidenceDown, main.Txt_RightConfidenceValue, capture.Txt_RightConfidenceValue, "10", "9"},
      {main.Cmd_RightConfidenceUP, main.Txt_RightConfidenceValue, capture.Txt_RightConfidenceValue, "5", "6"},
  };
  // The first two cases press against a limit and expect no change; the other two move by one.
  // Each result must also appear in the capture window's box for the same eye.
  for (Case& c : cases) {
    c.box.setText(c.before);
    press(c.button);
    EXPECT_EQ(c.box.text(), c.after) << c.button.name() << " from " << c.before;
    EXPECT_EQ(c.captureBox.text(), c.after) << c.button.name() << " from " << c.before;
  }
}

// ------------------------------------------------------------------ C L E A R

class ClearTest : public SteppersTest {
 protected:
  // A patient on the panel with most options changed from their clear state.
  void patientWithOptions() {
    main.Txt_Age.setText("52");
    prescribeLeft("-1.00", "-2.00", "90");
    main.Txt_Sphere_Right.userSetText("1.25");
    main.Txt_Cylinder_Right.userSetText("-.75");
    main.Txt_Axis_Right.userSetText("180");
    main.Txt_PersonNumber.setText("123");
    main.Txt_LeftConfidenceValue.setText("7");
    main.Chk_DominantRight.setValue(1);
    main.Opt_Female.setValue(true);
    main.Opt_Progressive.setValue(true);
    // These three boxes are ticked in the clear state, so here they are unticked; Chk_OnlyBifocals
    // is the other way round.
    main.Chk_Overminus.setValue(0);
    main.Chk_OverPlus.setValue(0);
    main.Chk_NOEquiv.setValue(0);
    main.Chk_OnlyBifocals.setValue(1);
    // Moves the highlight away from Cmd_Default, so the yellow and cyan checks after a clear have
    // something to prove.
    main.Cmd_MAX.setValue(true);
    main.LeftToleranceMultiplier = 2.5;
    main.RightToleranceMultiplier = 4;
    wizard.WizardLeftDone = wizard.WizardRightDone = true;
    // This tick makes the next clear search once even with automatic search off, which the
    // search-counting test relies on.
    wizard.Chk_OrvaneOverCylinder50.setValue(1);
    // Index 0 is the left eye and 1 the right, as the restore tests show.
    for (int i = 0; i <= 1; ++i) {
      capture.Txt_AutoSphere(i).setText("-1.00");
      capture.Txt_AutoCylinder(i).setText("-2.00");
      capture.Txt_AutoAxis(i).setText("90");
    }
    main.Lst_LeftSelection.addItem("a line");
    main.FoundListCount = 1;
    main.ManualEntryFlag = true;
    main.Txt_Age.setBackColor(kYellow);
    main.Lbl_Recommendation.setVisible(true);
    main.Txt_Cylinder_Right.setVisible(false);
  }

  // Returns only the searches caused by this one press; those run while the test was setting up
  // are subtracted.
  int clearCounted() {
    const int before = counted();
    press(main.Cmd_CalculateDataClear);
    return counted() - before;
  }
};

TEST_F(ClearTest, LeavesThePanelReadyForTheNextPatient) {
  patientWithOptions();
  main.Cmd_LeftCutBackSearch.setValue(true);
  // Without a cut-back in force here, the later check that LeftIsCutback is down would pass
  // without testing anything.
  ASSERT_TRUE(main.LeftIsCutback);

  press(main.Cmd_CalculateDataClear);

  for (TextBox* b : {&main.Txt_Sphere_Left, &main.Txt_Cylinder_Left, &main.Txt_Axis_Left, &main.Txt_Sphere_Right,
                     &main.Txt_Cylinder_Right, &main.Txt_Axis_Right, &main.Txt_Sphere_Equ_Left,
                     &main.Txt_Sphere_Equ_Right, &main.Txt_LeftReadingPower, &main.Txt_RightReadingPower})
    EXPECT_EQ(b->text(), "") << b->name();
  // The age box ends as a single blank, not as an empty text like the prescription boxes.
  EXPECT_EQ(main.Txt_Age.text(), " ");
  EXPECT_DOUBLE_EQ(num(main.LeftSphereRead), 0);
  EXPECT_DOUBLE_EQ(num(main.RightCylinderRead), 0);
  EXPECT_DOUBLE_EQ(main.LeftSphereEqu, 0);
  EXPECT_EQ(main.RightAxisRead, 0);
  EXPECT_FALSE(main.LeftIsCutback);
  EXPECT_EQ(main.Txt_LeftCutBackCount.text(), "000");
  EXPECT_FALSE(main.ManualEntryFlag);
  EXPECT_EQ(main.Cmd_Default.backColor(), kYellow);
  EXPECT_EQ(main.Cmd_MAX.backColor(), kCyan);

  EXPECT_EQ(main.Chk_BlindLeft.value(), 0);
  EXPECT_EQ(main.Chk_BlindRight.value(), 0);
  EXPECT_EQ(main.Chk_PlusBifocals.value(), 0);
  EXPECT_EQ(main.Chk_OnlyBifocals.value(), 0);
  EXPECT_EQ(main.Chk_Overminus.value(), 1);
  EXPECT_EQ(main.Chk_OverPlus.value(), 1);
  EXPECT_EQ(main.Chk_NOEquiv.value(), 1);
  EXPECT_EQ(main.NOSphericalEquivalentLeft, 1);
  EXPECT_EQ(main.NOSphericalEquivalentRight, 1);
  EXPECT_EQ(main.Chk_DominantLeft.value(), 0);
  EXPECT_EQ(main.Chk_DominantRight.value(), 0);
  EXPECT_TRUE(main.Opt_DoNotCare.value());
  EXPECT_TRUE(main.Opt_LensDoNotCare.value());
  EXPECT_FALSE(main.SkipSearch);

  EXPECT_EQ(main.Lst_LeftSelection.listCount(), 0);
  EXPECT_EQ(main.FoundListCount, 0);
  EXPECT_EQ(main.Txt_Age.backColor(), kSysWindow);
  EXPECT_EQ(main.Lbl_Age.backColor(), kCyan);
  EXPECT_FALSE(main.Lbl_Recommendation.visible());
  EXPECT_EQ(main.Lbl_Recommendation.height(), 645);
  EXPECT_TRUE(main.Txt_Cylinder_Right.visible());

  for (int i = 0; i <= 1; ++i) {
    EXPECT_EQ(capture.Txt_AutoSphere(i).text(), "");
    EXPECT_EQ(capture.Txt_AutoCylinder(i).text(), "");
    EXPECT_EQ(capture.Txt_AutoAxis(i).text(), "");
  }
  EXPECT_DOUBLE_EQ(main.LeftToleranceMultiplier, 1.0);
  EXPECT_DOUBLE_EQ(main.RightToleranceMultiplier, 1.0);
  EXPECT_TRUE(wizard.Opt_Right1.value());
  EXPECT_FALSE(wizard.WizardLeftDone);
  EXPECT_FALSE(wizard.WizardRightDone);
  EXPECT_EQ(wizard.Chk_OrvaneOverCylinder50.value(), 0);

  // What C L E A R leaves alone.
  EXPECT_EQ(main.Txt_PersonNumber.text(), "123");
  EXPECT_EQ(main.Txt_LeftConfidenceValue.text(), "7");
}

TEST_F(ClearTest, TheSummariesAreRebuiltFromTheEmptiedBoxes) {
  patientWithOptions();
  press(main.Cmd_CalculateDataClear);
  // The boxes are empty, but the caption shows the powers as .00 and the axis as 0; only the add
  // is left out.
  EXPECT_EQ(main.Lbl_Left_Prescription.caption(), "OS:.00  .00x0 Add:");
  EXPECT_EQ(main.Lbl_Right_Prescription.caption(), "OD:.00  .00x0 Add:");
}

TEST_F(ClearTest, WithAutomaticSearchOffOnlyACheckedBlindBoxOrRuleChangeSearches) {
  // A panel already in its clear state gives the baseline: clearing it again searches nothing.
  EXPECT_EQ(clearCounted(), 0);
  patientWithOptions();
  // The wizard's rule change was ticked: unticking it searches again.
  EXPECT_EQ(clearCounted(), 1);
  EXPECT_EQ(clearCounted(), 0);
  main.Chk_BlindLeft.setValue(1);
  EXPECT_EQ(clearCounted(), 1);
}

TEST_F(ClearTest, BothMatchOnlyAndOverPlusNeverSearchFromAClear) {
  automaticSearch(true);
  // The first clear brings the panel to its clear state and its count is dropped; the second gives
  // the steady baseline for the comparisons below.
  clearCounted();
  const int clean = clearCounted();
  EXPECT_GE(clean, 1);  // the Default preset at least

  main.Chk_NOEquiv.setValue(0);
  main.Chk_OverPlus.setValue(0);
  EXPECT_EQ(clearCounted(), clean);

  main.Chk_Overminus.setValue(0);  // its re-check searches
  EXPECT_EQ(clearCounted(), clean + 1);
  // The box ticked again by the previous clear adds nothing now, so the one extra search comes
  // from unticking the blind box.
  main.Chk_BlindRight.setValue(1);
  EXPECT_EQ(clearCounted(), clean + 1);
}

TEST_F(ClearTest, TheAgeIsEmptiedTwiceUnlessTheHandyRefIsAttached) {
  recordTexts(main.Txt_Age);
  main.Txt_Age.setText("45");
  // Drops the "45" just set, leaving only the texts written by the clear. Each emptying shows as
  // two entries, an empty text and then the blank, so two emptyings give four.
  recorders[0]->clear();
  press(main.Cmd_CalculateDataClear);
  EXPECT_EQ(*recorders[0], (std::vector<std::string>{"", " ", "", " "}));

  main.AutoRefractorType = "MARCONIDEK HANDYREF";
  main.Txt_Age.setText("45");
  recorders[0]->clear();
  press(main.Cmd_CalculateDataClear);
  EXPECT_EQ(*recorders[0], (std::vector<std::string>{"", " "}));
}

// ------------------------------------------------------------------ restore

TEST_F(SteppersTest, RestorePutsTheLastReadingBackIntoOneEye) {
  capture.Txt_AutoSphere(0).setText("-1.00");
  capture.Txt_AutoCylinder(0).setText("-2.00");
  capture.Txt_AutoAxis(0).setText("90");
  // Gives the right eye a captured sphere as well, so a left restore that also wrote the right eye
  // could show up in the final check.
  capture.Txt_AutoSphere(1).setText("2.00");
  prescribeLeft("-1.00", "-2.00", "90");
  const std::string rightSphere = main.Txt_Sphere_Right.text();
  main.Cmd_LeftCutBackSearch.setValue(true);
  main.Cmd_LeftCutBackSearch.setValue(true);
  // Two cut-back presses take the cylinder from -2.00 to -1.50, which proves the restore has a
  // changed value to undo.
  ASSERT_EQ(main.Txt_Cylinder_Left.text(), "-1.50");

  press(main.Cmd_RestoreLeft);

  EXPECT_FALSE(main.LeftIsCutback);
  EXPECT_EQ(main.Txt_LeftCutBackCount.text(), "000");
  EXPECT_EQ(main.Txt_Sphere_Left.text(), "-1.00");
  EXPECT_EQ(main.Txt_Cylinder_Left.text(), "-2.00");
  EXPECT_DOUBLE_EQ(num(main.LeftCylinderRead), -2.0);
  // Recomputed from the restored powers: -1.00 plus half of -2.00 is -2.00.
  EXPECT_DOUBLE_EQ(main.LeftSphereEqu, -2.0);
  // The texts saved before the cut-back stay until the next first step.
  EXPECT_EQ(main.Txt_Cylinder_LeftSave, "-2.00");
  EXPECT_EQ(main.Txt_Sphere_Right.text(), rightSphere);  // the other eye is not touched
}

TEST_F(SteppersTest, RestoreWithEmptyCaptureBoxesEmptiesTheEye) {
  // The sphere box's design text is "00.00"; C L E A R empties it.
  capture.Txt_AutoSphere(1).setText("");
  main.Txt_Sphere_Right.userSetText("1.25");
  main.Txt_Cylinder_Right.userSetText("-.75");
  main.Txt_Axis_Right.userSetText("180");
  // Set directly, with no cut-back made, so the "000" below shows that a restore resets the count
  // on its own.
  main.Txt_RightCutBackCount.setText("002");

  press(main.Cmd_RestoreRight);

  EXPECT_EQ(main.Txt_Sphere_Right.text(), "");
  EXPECT_EQ(main.Txt_Cylinder_Right.text(), "");
  EXPECT_EQ(main.Txt_Axis_Right.text(), "");
  EXPECT_EQ(main.Txt_RightCutBackCount.text(), "000");
  // The numeric copy follows the emptied box, and an empty text reads as 0.
  EXPECT_DOUBLE_EQ(num(main.RightSphereRead), 0);
}

}  // namespace
}  // namespace lv
