// The prescription entry panel, driven as a volunteer drives it: every
// keystroke is one change of the box.
#include <gtest/gtest.h>

#include "runtime/text.h"
#include "support/test_station.h"

namespace lv {
namespace {

// Types into the prescription, age, person number and confidence boxes and checks what their
// change handlers leave in the copies, the computed boxes, the summaries and the capture window.
// Since a handler runs at every keystroke, a value typed digit by digit can end differently from
// the same text set at once, and several tests rely on that. SetUp blanks the prescription with
// JumpBack raised, so the copies start without values, and lowers it before the remaining boxes
// are written. JumpBack and an eye's cut-back flag hold back parts of this chain, which the tests
// near the end check.
class EntryPanelTest : public ::testing::Test, public test::TestStation {
 protected:
  Frm_ProgramOptions& options = po;

  void SetUp() override {
    skipStartup();
    // The panel as the start-up leaves it.
    main.JumpBack = true;
    // The number of blanks differs by box: four here, five for a cylinder and three for an axis.
    // The double-click test expects these same widths back.
    for (TextBox* b : {&main.Txt_Sphere_Left, &main.Txt_Sphere_Right, &main.Txt_LeftAdd, &main.Txt_RightAdd})
      b->setText("    ");
    main.Txt_Cylinder_Left.setText("     ");
    main.Txt_Cylinder_Right.setText("     ");
    main.Txt_Axis_Left.setText("   ");
    main.Txt_Axis_Right.setText("   ");
    for (TextBox* b : {&main.Txt_Sphere_Equ_Left, &main.Txt_Sphere_Equ_Right, &main.Txt_LeftReadingPower,
                       &main.Txt_RightReadingPower})
      b->setText("");
    main.JumpBack = false;
    // Written after JumpBack is lowered, so these changes go through their handlers. Later tests
    // count on the confidence starting at 10.
    main.Txt_PersonNumber.setText("1");
    main.Txt_LeftConfidenceValue.setText("10");
    main.Txt_RightConfidenceValue.setText("10");
  }

  // Selects the box's text and types over it, one change per character.
  static void typeOver(TextBox& box, const std::string& typed) {
    box.setFocus();
    box.setSelStart(0);
    box.setSelLength(charLength(box.text()));
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(box.userType(typed));
  }
  // Clicking into the age box empties it; then the age is typed.
  void typeAge(const std::string& typed) {
    main.Txt_Age.userClick();
    ASSERT_TRUE(main.Txt_Age.userType(typed));
  }
  void typeLeft(const std::string& sphere, const std::string& cylinder, const std::string& axis,
                const std::string& add) {
    // The add goes first so that the sphere and cylinder changes compute the net power from the
    // unrounded equivalent. Typed last, an add of 2.00 would meet the shown -1.13 and give .87
    // instead of .88. An empty argument types no character, so it causes no change.
    typeOver(main.Txt_LeftAdd, add);
    typeOver(main.Txt_Sphere_Left, sphere);
    typeOver(main.Txt_Cylinder_Left, cylinder);
    typeOver(main.Txt_Axis_Left, axis);
  }
};

TEST_F(EntryPanelTest, SphereAndCylinderGiveCopiesSeNetPowerAndSummary) {
  typeOver(main.Txt_LeftAdd, "2.00");
  typeOver(main.Txt_Sphere_Left, "-1.00");
  typeOver(main.Txt_Cylinder_Left, "-.25");

  EXPECT_DOUBLE_EQ(num(main.LeftSphereRead), -1.0);
  EXPECT_DOUBLE_EQ(num(main.LeftCylinderRead), -0.25);
  // -1.00 plus half of -.25 is -1.125. The box shows it rounded away from zero, while the value
  // keeps its third decimal.
  EXPECT_DOUBLE_EQ(main.LeftSphereEqu, -1.125);
  EXPECT_EQ(main.Txt_Sphere_Equ_Left.text(), "-1.13");
  EXPECT_EQ(main.Txt_LeftReadingPower.text(), ".88");  // from the unrounded SE
  // Unlike the equivalent, the net power is kept as rounded: 2.00 - 1.125 = 0.875 is held as 0.88.
  EXPECT_DOUBLE_EQ(num(main.LeftReadingPower), 0.88);
  EXPECT_EQ(main.Lbl_Left_Prescription.caption(), "OS:-1.00  -.25x0 Add:2.00");
  EXPECT_EQ(main.Lbl_Right_Prescription.caption(), "OD:.00  .00x0 Add:");
  // No right box has changed since the quiet start, so this copy is still without a value,
  // although the right summary already prints .00.
  EXPECT_FALSE(main.RightSphereRead.has_value());
}

TEST_F(EntryPanelTest, AnAddChangeUsesTheSeAsShown) {
  typeLeft("-1.00", "-.25", "", "2.00");
  ASSERT_EQ(main.Txt_LeftReadingPower.text(), ".88");
  // An add change starts from the text -1.13: 2.25 - 1.13 = 1.12, where the unrounded equivalent
  // would give 1.125. Going back to 2.00 therefore ends at .87, not at the .88 from before.
  typeOver(main.Txt_LeftAdd, "2.25");
  EXPECT_EQ(main.Txt_LeftReadingPower.text(), "1.12");
  typeOver(main.Txt_LeftAdd, "2.00");
  EXPECT_EQ(main.Txt_LeftReadingPower.text(), ".87");
  EXPECT_DOUBLE_EQ(num(main.LeftReadingPower), 0.87);
  // The next sphere change goes back to the unrounded SE.
  typeOver(main.Txt_Sphere_Left, "-1.00");
  EXPECT_EQ(main.Txt_LeftReadingPower.text(), ".88");
}

TEST_F(EntryPanelTest, AnAddEqualToMinusTheSeEmptiesTheNetPower) {
  typeOver(main.Txt_Sphere_Right, "-2.00");
  typeOver(main.Txt_RightAdd, "2.00");
  EXPECT_EQ(main.Txt_RightReadingPower.text(), "");
  // A net power of zero is shown as an empty box but held as a value of 0, which differs from one
  // not computed yet. The ASSERT must come first, since reading an optional without a value is
  // undefined.
  ASSERT_TRUE(main.RightReadingPower.has_value());
  EXPECT_EQ(*main.RightReadingPower, 0);
  // Also when the add was there first and the sphere is typed afterwards.
  typeOver(main.Txt_Sphere_Left, "1.00");
  typeOver(main.Txt_LeftAdd, "1.00");
  typeOver(main.Txt_Sphere_Left, "-1.00");
  EXPECT_EQ(main.Txt_LeftReadingPower.text(), "");
  EXPECT_EQ(num(main.LeftReadingPower), 0);
}

TEST_F(EntryPanelTest, TypedNetPowerStaysUntilTheNextSphereChange) {
  typeLeft("-1.00", "", "", "2.00");
  typeOver(main.Txt_LeftReadingPower, "1.75");
  EXPECT_DOUBLE_EQ(num(main.LeftReadingPower), 1.75);
  // An axis change does not recompute the net power, so the typed 1.75 survives it. The sphere
  // change below replaces it with 2.00 - 1.50 = .50.
  typeOver(main.Txt_Axis_Left, "10");
  EXPECT_EQ(main.Txt_LeftReadingPower.text(), "1.75");
  typeOver(main.Txt_Sphere_Left, "-1.50");
  EXPECT_EQ(main.Txt_LeftReadingPower.text(), ".50");
  EXPECT_DOUBLE_EQ(num(main.LeftReadingPower), 0.5);
}

TEST_F(EntryPanelTest, SummariesFormatEachBox) {
  struct Case {
    const char *sphere, *cylinder, *axis, *add, *summary;
  } cases[] = {
      {"-1.25", "-.5", "90", "2", "OS:-1.25  -.50x90 Add:2.00"},
      {"3", "-1", "180", "0", "OS:3.00  -1.00x180 Add:"},
      {"+.875", "abc", "7.5", ".004", "OS:.88  .00x8 Add:"},  // the add rounds to .00
      {"-12.25", "-2.25", "45", "3.25", "OS:-12.25  -2.25x45 Add:3.25"},
  };
  // The cases run one after another on the same panel. Each types over all four left boxes, so
  // nothing of the previous case remains, and the right summary must stay untouched throughout.
  for (const Case& c : cases) {
    typeLeft(c.sphere, c.cylinder, c.axis, c.add);
    EXPECT_EQ(main.Lbl_Left_Prescription.caption(), c.summary);
    EXPECT_EQ(main.Lbl_Right_Prescription.caption(), "OD:.00  .00x0 Add:");
  }
  typeOver(main.Txt_Sphere_Right, "-1.25");
  typeOver(main.Txt_Cylinder_Right, "-.5");
  typeOver(main.Txt_Axis_Right, "90");
  typeOver(main.Txt_RightAdd, "2");
  EXPECT_EQ(main.Lbl_Right_Prescription.caption(), "OD:-1.25  -.50x90 Add:2.00");
}

TEST_F(EntryPanelTest, DoubleClicksBlankTheEyeAgain) {
  typeLeft("-1.25", "-.5", "90", "2");
  main.Txt_Sphere_Left.userDblClick();
  // This also blanks the axis, which gets no double-click of its own; the right eye's part below
  // shows the same link.
  main.Txt_Cylinder_Left.userDblClick();
  main.Txt_LeftAdd.userDblClick();
  EXPECT_EQ(main.Txt_Sphere_Left.text(), "    ");
  EXPECT_EQ(main.Txt_Cylinder_Left.text(), "     ");
  EXPECT_EQ(main.Txt_Axis_Left.text(), "   ");
  EXPECT_EQ(main.Txt_LeftAdd.text(), "    ");
  EXPECT_EQ(num(main.LeftSphereRead), 0);
  EXPECT_EQ(num(main.LeftCylinderRead), 0);
  EXPECT_EQ(main.LeftAxisRead, 0);
  // An equivalent of zero is written as 0.00, whereas a net power of zero leaves its box empty.
  EXPECT_EQ(main.Txt_Sphere_Equ_Left.text(), "0.00");
  EXPECT_EQ(main.Txt_LeftReadingPower.text(), "");
  EXPECT_EQ(main.Lbl_Left_Prescription.caption(), "OS:.00  .00x0 Add:");
  // The right clearers work on the right eye only.
  typeOver(main.Txt_Cylinder_Right, "-1.00");
  typeOver(main.Txt_Axis_Right, "30");
  main.Txt_Cylinder_Right.userDblClick();
  EXPECT_EQ(main.Txt_Axis_Right.text(), "   ");
  EXPECT_EQ(main.Txt_Cylinder_Right.text(), "     ");
  EXPECT_EQ(main.Lbl_Right_Prescription.caption(), "OD:.00  .00x0 Add:");
}

TEST_F(EntryPanelTest, AxisCopyRoundsHalvesToEvenAndKeepsOutOfRangeValues) {
  struct Case {
    const char* text;
    std::int16_t copy;
  } cases[] = {{"90", 90}, {"45.5", 46}, {"44.5", 44}, {"70000", 44}, {"-40000", 44}, {"", 0}, {"x", 0},
               {"32767", 32767}};
  // The order of the cases matters: 70000 and -40000 do not fit the 16-bit copy, so it keeps the
  // 44 left by 44.5. An empty or unreadable text does set it to 0.
  for (const Case& c : cases) {
    main.Txt_Axis_Left.userSetText(c.text);
    EXPECT_EQ(main.LeftAxisRead, c.copy) << "axis '" << c.text << "'";
  }
  // Typed digit by digit the copy follows each value that fits.
  typeOver(main.Txt_Axis_Right, "99999");
  // The copy follows 9, 99, 999 and 9999, then stops because 99999 is above 32767. The summary is
  // made from the box's text and so still shows the full number.
  EXPECT_EQ(main.RightAxisRead, 9999);
  EXPECT_EQ(main.Lbl_Right_Prescription.caption(), "OD:.00  .00x99999 Add:");
}

TEST_F(EntryPanelTest, LevelsFollowSphereCylinderAddAndAge) {
  typeOver(main.Txt_Sphere_Left, "3.00");
  EXPECT_EQ(main.Txt_Left_AMP.text(), "0");  // no age: the allowance 3.00 absorbs it
  typeAge("5");
  // For age 5 the allowance falls to 2.875, leaving 3.00 - 2.875 = 0.125, and 0.125 / 0.25 = .5.
  // The age handler thus recomputes the levels without a prescription box changing.
  EXPECT_EQ(main.Txt_Left_AMP.text(), ".5");
  EXPECT_EQ(wizard.Txt_Left_AMP.text(), ".5");
  typeOver(main.Txt_Cylinder_Right, "-.75");
  EXPECT_EQ(main.Txt_Right_AMP.text(), "3");
  EXPECT_EQ(wizard.Txt_Right_AMP.text(), "3");
  // A value the calculation would not give here, so the return to .5 proves that the add change
  // recomputed the level.
  main.Txt_Left_AMP.setText(".001");  // as the advice may leave it
  typeOver(main.Txt_LeftAdd, "1.00");
  EXPECT_EQ(main.Txt_Left_AMP.text(), ".5");
}

// ------------------------------------------------------------------ age and chart

TEST_F(EntryPanelTest, Age45FillsBothAddsFromTheChart) {
  typeAge("45");
  // The click leaves a single blank in the box before the digits are typed, so the text is trimmed
  // before comparing.
  EXPECT_EQ(trim(main.Txt_Age.text()), "45");
  EXPECT_EQ(main.Txt_LeftAdd.text(), "1.50");
  EXPECT_EQ(main.Txt_RightAdd.text(), "1.50");
  EXPECT_EQ(wizard.Txt_LeftAdd.text(), "1.50");
  EXPECT_EQ(wizard.Txt_RightAdd.text(), "1.50");
  EXPECT_EQ(main.Txt_LeftReadingPower.text(), "1.50");
  EXPECT_EQ(main.Txt_RightReadingPower.text(), "1.50");
  EXPECT_EQ(main.LeftAddSave, "1.50");
  EXPECT_EQ(main.Chk_PlusBifocals.value(), 1);
  EXPECT_TRUE(main.Opt_LensDoNotCare.value());
  EXPECT_EQ(main.Lbl_Left_Prescription.caption(), "OS:.00  .00x0 Add:1.50");
  // The button writes the net power as "0.00" when the add does not change.
  typeOver(main.Txt_Sphere_Left, "-1.00");
  EXPECT_EQ(main.Txt_LeftReadingPower.text(), ".50");
  main.Cmd_SetAdd.userClick();
  EXPECT_EQ(main.Txt_LeftReadingPower.text(), "0.50");
}

TEST_F(EntryPanelTest, Age30GivesNoAddAndSingleVision) {
  // Starting from 45 gives adds of 1.50 and a checked bifocal box, so the zeros and single vision
  // below must come from the change to 30.
  typeAge("45");
  typeOver(main.Txt_Sphere_Left, "-1.00");
  typeAge("30");
  EXPECT_EQ(main.Txt_LeftAdd.text(), "0.00");
  EXPECT_EQ(main.Txt_RightAdd.text(), "0.00");
  EXPECT_EQ(main.Txt_LeftReadingPower.text(), "-1.00");  // the SE alone
  EXPECT_EQ(main.Txt_RightReadingPower.text(), "");
  EXPECT_EQ(main.LeftAddSave, "0.00");
  EXPECT_EQ(main.Chk_PlusBifocals.value(), 0);
  EXPECT_TRUE(main.Opt_LensSingle.value());
  EXPECT_FALSE(main.Opt_LensDoNotCare.value());
}

TEST_F(EntryPanelTest, Age150EndsAs99WithTheLastAdultRow) {
  typeAge("45");
  main.Txt_Age.userSetText("150");
  EXPECT_EQ(main.Txt_Age.text(), "99");
  EXPECT_EQ(main.Txt_LeftAdd.text(), "3.00");
  EXPECT_EQ(main.Txt_RightAdd.text(), "3.00");
  // Typed digit by digit the same.
  typeAge("150");
  // Typing passes through 1 and 15 before 150 is cut to 99, and the adds must still end on the
  // last row.
  EXPECT_EQ(main.Txt_Age.text(), "99");
  EXPECT_EQ(main.Txt_LeftAdd.text(), "3.00");
}

TEST_F(EntryPanelTest, AgesBelowOneBecomeABlankAndTakeTheFirstRow) {
  struct Case {
    const char* age;
    // The -5 and .5 are set in one go. Typed, the lone minus or point would first be blanked, and
    // the 5 after it would count as a proper age.
    bool typed;
  } cases[] = {{"0", true}, {"", true}, {"abc", true}, {"-5", false}, {".5", false}};
  for (const Case& c : cases) {
    const char* age = c.age;
    // Puts 1.50 into the adds before each case, so the 0.00 afterwards must come from the age
    // under test.
    typeAge("45");
    ASSERT_EQ(main.Txt_LeftAdd.text(), "1.50");
    if (c.typed)
      typeAge(age);
    else
      main.Txt_Age.userSetText(age);
    EXPECT_EQ(main.Txt_Age.text(), " ") << "age '" << age << "'";
    EXPECT_EQ(main.Txt_LeftAdd.text(), "0.00") << "age '" << age << "'";
    EXPECT_EQ(main.Txt_RightAdd.text(), "0.00") << "age '" << age << "'";
    EXPECT_EQ(main.Chk_PlusBifocals.value(), 0) << "age '" << age << "'";
  }
}

TEST_F(EntryPanelTest, AProperAgeUndoesTheYellowWarning) {
  main.Txt_Age.setBackColor(kYellow);
  main.Lbl_Age.setBackColor(kYellow);
  typeAge("0");
  // A 0 is blanked rather than accepted as an age, so the warning colour stays until a proper age
  // arrives.
  EXPECT_EQ(main.Txt_Age.backColor(), kYellow);
  typeAge("60");
  EXPECT_EQ(main.Txt_Age.backColor(), kSysWindow);
  EXPECT_EQ(main.Lbl_Age.backColor(), kCyan);
}

TEST_F(EntryPanelTest, ClickEmptiesTheAgeAndDoubleClickAlsoUnchecksAlso) {
  // A first row with an add, so emptying the age leaves "ALSO" checked.
  options.Txt_Add(0).setText("0.50");
  typeAge("45");
  main.Txt_Age.userClick();
  EXPECT_EQ(main.Txt_Age.text(), " ");
  EXPECT_EQ(main.Txt_LeftAdd.text(), "0.50");
  EXPECT_EQ(main.Chk_PlusBifocals.value(), 1);
  typeAge("45");
  // The first row's 0.50 alone would leave the box checked, as the single click has just shown, so
  // the 0 below is the double-click's own work.
  main.Txt_Age.userDblClick();
  EXPECT_EQ(main.Txt_Age.text(), " ");
  EXPECT_EQ(main.Chk_PlusBifocals.value(), 0);
}

TEST_F(EntryPanelTest, ChartRowWithoutANumberCountsAsAddZero) {
  // Age 50 reads its add from the row at index 3. The unreadable text counts as zero, so the net
  // powers are the equivalents alone: empty on the left, -1.00 on the right.
  options.Txt_Add(3).setText("two");
  typeOver(main.Txt_Sphere_Right, "-1.00");
  typeAge("50");
  EXPECT_EQ(main.Txt_LeftAdd.text(), "0.00");
  EXPECT_EQ(main.Txt_RightAdd.text(), "0.00");
  EXPECT_EQ(main.Txt_LeftReadingPower.text(), "");
  EXPECT_EQ(main.Txt_RightReadingPower.text(), "-1.00");
  EXPECT_EQ(main.Chk_PlusBifocals.value(), 0);
}

TEST_F(EntryPanelTest, AnAgeOutsideEveryRowKeepsTheAdds) {
  options.Txt_To(4).setText("80");  // nobody from 81 to 99
  typeAge("45");
  // Set in one go, because typeAge would first empty the box, and an emptied age takes the first
  // row, replacing the 1.50 that has to survive.
  main.Txt_Age.userSetText("85");
  EXPECT_EQ(main.Txt_Age.text(), "85");
  EXPECT_EQ(main.Txt_LeftAdd.text(), "1.50");
  EXPECT_EQ(main.Txt_RightAdd.text(), "1.50");
}

// ------------------------------------------------------------------ person number

TEST_F(EntryPanelTest, PersonNumberBelowOneEmptiesTheBox) {
  struct Case {
    const char* text;
    bool typed;
    const char* box;
  } cases[] = {
      {"0", true, ""},    {"-3", false, ""},  {"0", false, ""},     {"12", true, "12"},
      {"-3", true, "3"},  // the minus alone empties the box, then the 3 is typed
      {"32001", true, "32001"},
  };
  for (const Case& c : cases) {
    if (c.typed)
      typeOver(main.Txt_PersonNumber, c.text);
    else
      main.Txt_PersonNumber.userSetText(c.text);
    EXPECT_EQ(main.Txt_PersonNumber.text(), c.box) << "'" << c.text << "' typed " << c.typed;
  }
  // The last case leaves 32001 in the box, so the 1 comes from the double-click.
  main.Txt_PersonNumber.userDblClick();
  EXPECT_EQ(main.Txt_PersonNumber.text(), "1");
}

// ------------------------------------------------------------------ confidence

TEST_F(EntryPanelTest, ConfidenceStaysWithinOneToTen) {
  struct Case {
    const char* typed;
    const char* box;
  } cases[] = {{"15", "10"}, {"0", "1"}, {"\b", "1"}, {"x", "1"}, {"7", "7"},
               {"-2", "10"}};  // the minus alone becomes 1, then the 2 makes it 12
  // The limits apply at every keystroke: for 15 the 1 is accepted, then 15 is cut to 10. The
  // backspace deletes the selected text, and the empty box is raised to 1.
  for (const Case& c : cases) {
    typeOver(main.Txt_LeftConfidenceValue, c.typed);
    EXPECT_EQ(main.Txt_LeftConfidenceValue.text(), c.box) << "typed '" << c.typed << "'";
    EXPECT_EQ(capture.Txt_LeftConfidenceValue.text(), c.box) << "typed '" << c.typed << "'";
  }
  typeOver(main.Txt_RightConfidenceValue, "15");
  EXPECT_EQ(main.Txt_RightConfidenceValue.text(), "10");
  EXPECT_EQ(capture.Txt_RightConfidenceValue.text(), "10");
}

TEST_F(EntryPanelTest, CaptureWindowConfidenceCopiesIntoTheMainBox) {
  typeOver(capture.Txt_RightConfidenceValue, "12");
  EXPECT_EQ(capture.Txt_RightConfidenceValue.text(), "10");
  EXPECT_EQ(main.Txt_RightConfidenceValue.text(), "10");
  // The main box already starts at 10, so this 4 is the value that proves the copying.
  typeOver(capture.Txt_RightConfidenceValue, "4");
  EXPECT_EQ(main.Txt_RightConfidenceValue.text(), "4");
  EXPECT_EQ(main.Txt_LeftConfidenceValue.text(), "10");
}

TEST_F(EntryPanelTest, ConfidenceVisibilityShowsBothWindowsControlsUnlessLoading) {
  std::vector<Control*> all = {&main.Lbl_LeftConfidenceValue,     &main.Txt_LeftConfidenceValue,
                               &main.Cmd_LeftConfidenceUP,        &main.Cmd_LeftConfidenceDown,
                               &main.Lbl_RightConfidenceValue,    &main.Txt_RightConfidenceValue,
                               &main.Cmd_RightConfidenceUP,       &main.Cmd_RightConfidenceDown,
                               &capture.Frm_Notice,               &capture.Lbl_LeftConfidenceValue,
                               &capture.Txt_LeftConfidenceValue,  &capture.Cmd_LeftConfidenceUP,
                               &capture.Cmd_LeftConfidenceDOWN,   &capture.Lbl_RightConfidenceValue,
                               &capture.Txt_RightConfidenceValue, &capture.Cmd_RightConfidenceUP,
                               &capture.Cmd_RightConfidenceDOWN};
  // Hides the controls first, so that the call made while JumpBack is raised has something it
  // could wrongly show.
  main.ConfidenceVisibility(false);
  for (Control* c : all) EXPECT_FALSE(c->visible()) << c->form().name() << "." << c->name();
  main.JumpBack = true;
  main.ConfidenceVisibility(true);
  for (Control* c : all) EXPECT_FALSE(c->visible()) << c->form().name() << "." << c->name();
  main.JumpBack = false;
  main.ConfidenceVisibility(true);
  for (Control* c : all) EXPECT_TRUE(c->visible()) << c->form().name() << "." << c->name();
}

// ------------------------------------------------------------------ guards

TEST_F(EntryPanelTest, TypingWhileAnEyeIsCutBackOnlyRecomputesTheLevels) {
  typeLeft("-2.00", "-1.00", "90", "2.00");
  const std::string summary = main.Lbl_Left_Prescription.caption();
  // Raised directly, without a cut-back step, so that only the effect of typing is tested. The
  // copies, the equivalent of -2.00 - 0.50 = -2.50 and the net power must all stay as they were.
  main.LeftIsCutback = true;
  typeOver(main.Txt_Sphere_Left, "-3.00");
  typeOver(main.Txt_Cylinder_Left, "-.50");
  EXPECT_DOUBLE_EQ(num(main.LeftSphereRead), -2.0);
  EXPECT_DOUBLE_EQ(num(main.LeftCylinderRead), -1.0);
  EXPECT_DOUBLE_EQ(main.LeftSphereEqu, -2.5);
  EXPECT_EQ(main.Txt_Sphere_Equ_Left.text(), "-2.50");
  EXPECT_EQ(main.Txt_LeftReadingPower.text(), "-.50");
  EXPECT_EQ(main.Lbl_Left_Prescription.caption(), summary);
  EXPECT_EQ(main.Txt_Left_AMP.text(), "14");  // (0.5 + 3) / 0.25
  // The other eye is not held.
  typeOver(main.Txt_Sphere_Right, "-1.00");
  EXPECT_DOUBLE_EQ(num(main.RightSphereRead), -1.0);
  EXPECT_EQ(main.Lbl_Right_Prescription.caption(), "OD:-1.00  .00x0 Add:");
}

TEST_F(EntryPanelTest, WritingDuringJumpBackChangesNoCopyOrSummary) {
  typeLeft("-1.00", "-.25", "90", "2.00");
  // The boxes do take the new texts, but what is derived from them must not follow. Had the levels
  // been recomputed, the left one would be (2.00 + 4.00) / 0.25 = 24 instead of 5.
  main.JumpBack = true;
  main.Txt_Sphere_Left.setText("-4.00");
  main.Txt_Cylinder_Left.setText("-2.00");
  main.Txt_Axis_Left.setText("10");
  main.Txt_LeftAdd.setText("3.00");
  main.Txt_LeftReadingPower.setText("5.00");
  main.Txt_Sphere_Right.setText("1.00");
  main.JumpBack = false;
  EXPECT_DOUBLE_EQ(num(main.LeftSphereRead), -1.0);
  EXPECT_DOUBLE_EQ(num(main.LeftCylinderRead), -0.25);
  EXPECT_DOUBLE_EQ(main.LeftSphereEqu, -1.125);
  EXPECT_EQ(main.LeftAxisRead, 90);
  EXPECT_DOUBLE_EQ(num(main.LeftReadingPower), 0.88);
  EXPECT_EQ(main.Txt_Sphere_Equ_Left.text(), "-1.13");
  EXPECT_FALSE(main.RightSphereRead.has_value());
  EXPECT_EQ(main.Lbl_Left_Prescription.caption(), "OS:-1.00  -.25x90 Add:2.00");
  EXPECT_EQ(main.Lbl_Right_Prescription.caption(), "OD:.00  .00x0 Add:");
  EXPECT_EQ(main.Txt_Left_AMP.text(), "5");  // from before: (0.25 + 1) / 0.25
}

TEST_F(EntryPanelTest, CaptureHandOverRunsTheSameHandlers) {
  // The capture window writes the boxes from code; the copies follow.
  main.Txt_Sphere_Left.setText("-1.75");
  // Half of -.50 added to -1.75 gives -2.0, so writes made from code must run the change handlers
  // just as typing does.
  main.Txt_Cylinder_Left.setText("-.50");
  main.Txt_Axis_Left.setText("175");
  EXPECT_DOUBLE_EQ(main.LeftSphereEqu, -2.0);
  EXPECT_EQ(main.LeftAxisRead, 175);
  EXPECT_EQ(main.Lbl_Left_Prescription.caption(), "OS:-1.75  -.50x175 Add:");
}

}  // namespace
}  // namespace lv
