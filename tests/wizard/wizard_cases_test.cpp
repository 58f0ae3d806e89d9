// The wizard's cases, the rule change, the bifocal removal, and the state
// the pick list reports after them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/golden.h"
#include "wizard/wizard_series.h"
#include "wizard_station.h"

namespace lv::test {
namespace {

using namespace wizard;

// Adds two helpers to the wizard station. One listens to the main window's status line to learn
// which sphere tolerance each search used, the other strips blanks from a box before it is
// compared. The tests set up eyes with captured and prescribe, then act inside openWizard, whose
// function runs while the wizard is open.
class WizardCases : public WizardStation {
 protected:
  // The sphere tolerance in force at every search, in order.
  std::vector<std::string> tolerances;
  // Call it before the searches of interest, as earlier ones are not recorded. The status message
  // is fetched once, in the language of that moment, so a later change of language would stop the
  // matches.
  void recordTolerances() {
    const std::string found = t(26);
    main.Txt_Status.onChange = [this, found] {
      // Searching backwards from position 0 can match only at the start, so this is a test for the
      // prefix. The tolerance is read at the moment the message appears, while the search's own
      // setting is in force.
      if (main.Txt_Status.text().rfind(found, 0) == 0) tolerances.push_back(main.Max_Sphere_OverageValue);
    };
  }
  static std::string trimmed(const std::string& s) {
    // Text of blanks only, or none, has no first character to find. It must return early, because
    // substr would throw on npos.
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
  }
};

// The series starts from the count before the first step, here 2. Only a strictly higher count
// replaces the best one, so of steps 3 and 4, which both find 7, step 3 stays: the smaller change
// to the cylinder wins.
TEST(CutBackSeriesRule, TheFirstStepWithTheHighestCountIsKept) {
  CutBackSeries series(2);
  const int counts[] = {2, 4, 7, 7, 3};
  for (int step = 1; step <= 5; ++step) series.stepFound(step, counts[step - 1]);
  EXPECT_EQ(series.bestStep(), 3);
  EXPECT_EQ(series.bestCount(), 7);
  EXPECT_TRUE(series.foundMore());

  // No step beats the starting count of 5, so foundMore is false. The best step is still 1, which
  // is why the wizard keeps one step even when nothing improves.
  CutBackSeries flat(5);
  for (int step = 1; step <= 4; ++step) flat.stepFound(step, 5);
  EXPECT_EQ(flat.bestStep(), 1);
  EXPECT_FALSE(flat.foundMore());

  // The first value is the present cylinder and the second the reading. Half of -3.00 is -1.50, so
  // -1.50 has reached it and -1.75 has not.
  EXPECT_TRUE(CutBackSeries::halfReached(-1.50, -3.00));
  EXPECT_FALSE(CutBackSeries::halfReached(-1.75, -3.00));
  EXPECT_TRUE(CutBackSeries::halfReached(0, 0));  // no reading: down to zero
  // The step shrinks the size of the cylinder whatever its sign: -2.00 goes up to -1.75 and 2.00
  // goes down to 1.75.
  EXPECT_DOUBLE_EQ(cylinderTowardZero(-2.00, 0.25), -1.75);
  EXPECT_DOUBLE_EQ(cylinderTowardZero(2.00, 0.25), 1.75);
}

TEST_F(WizardCases, ARaisedSkipFlagSwallowsOneChangeAndTouchesNothingOnTheMainWindow) {
  prescribe(true, "-2.00", "-1.00", "90");
  openWizard([&] {
    // The flags are raised by hand here. Each one absorbs the next change of its box and is
    // lowered by it, so a second change would act as usual.
    wizard.Case1SkipLeft = true;
    wizard.Case2SkipLeft = true;
    wizard.Chk_Case1_Left.setValue(1);
    wizard.Chk_Case2_Left.setValue(1);
    EXPECT_EQ(main.Chk_NOEquivLeft.value(), 1);
    EXPECT_EQ(main.Txt_Cylinder_Left.text(), "-1.00");
    EXPECT_FALSE(wizard.Case1SkipLeft);
    EXPECT_FALSE(wizard.Case2SkipLeft);
  });
}

// Ticking the case unticks the main window's box against the equivalent, and unticking ticks it
// again. The eye is not marked as done by this.
TEST_F(WizardCases, CaseOneLetsTheEyeMatchOnItsEquivalentAndBack) {
  prescribe(true, "-2.00", "-1.00", "90");
  openWizard([&] {
    wizard.Chk_Case1_Left.userClick();
    EXPECT_EQ(main.Chk_NOEquivLeft.value(), 0);
    EXPECT_EQ(main.NOSphericalEquivalentLeft, 0);
    EXPECT_FALSE(wizard.WizardLeftDone);
    wizard.Chk_Case1_Left.userClick();
    EXPECT_EQ(main.Chk_NOEquivLeft.value(), 1);
  });
}

TEST_F(WizardCases, CaseTwoClearsTheCylinderAndUntickingPutsTheEyeBackAsItWas) {
  // Typed in: the capture window holds no reading.
  prescribe(false, "-2.00", "-0.75", "45");
  openWizard([&] {
    // The cleared boxes are compared after trimming, because blanks count as empty here. Unticking
    // must bring back cylinder, axis and the wizard's own copy from what stood there at the tick,
    // as there is no reading to take them from.
    wizard.Chk_Case2_Right.userClick();
    EXPECT_EQ(trimmed(main.Txt_Cylinder_Right.text()), "");
    EXPECT_EQ(trimmed(main.Txt_Axis_Right.text()), "");
    EXPECT_TRUE(wizard.WizardRightDone);
    wizard.Chk_Case2_Right.userClick();
    EXPECT_EQ(main.Txt_Sphere_Right.text(), "-2.00");
    EXPECT_EQ(main.Txt_Cylinder_Right.text(), "-0.75");
    EXPECT_EQ(main.Txt_Axis_Right.text(), "45");
    EXPECT_EQ(wizard.Txt_Cylinder_Right.text(), "-0.75");
    EXPECT_FALSE(wizard.WizardRightDone);
  });
}

// The limit comes from the captured -3.00 and not from the prescribed -2.00. Half of it is -1.50,
// so two steps are tried, and since neither finds more, the first is kept.
TEST_F(WizardCases, CaseThreeStopsAtHalfTheCapturedCylinderAndKeepsOneStepWhenNothingImproves) {
  captured(true, "-2.00", "-3.00", "90");
  prescribe(true, "-2.00", "-2.00", "90");  // already cut back from -3.00
  openWizard([&] {
    ASSERT_TRUE(wizard.Chk_Case3_Left.visible());
    const int before = searches();
    wizard.Chk_Case3_Left.userClick();
    // Two steps (-1.75, -1.50), back to the start, then the best step.
    EXPECT_EQ(main.Txt_Cylinder_Left.text(), "-1.75");
    // The starting equivalent is -2.00 plus half of -2.00, which is -3.00. With the cylinder at
    // -1.75 the sphere must be -3.00 + 0.875 = -2.125, shown with two decimals as -2.13.
    EXPECT_EQ(main.Txt_Sphere_Left.text(), "-2.13");  // the equivalent -3.00 kept
    EXPECT_EQ(main.Txt_LeftCutBackCount.text(), "001");
    EXPECT_EQ(wizard.Txt_Cylinder_Left.text(), "-1.75");
    EXPECT_TRUE(main.LeftIsCutback);
    EXPECT_TRUE(wizard.WizardLeftDone);
    EXPECT_GT(searches(), before);
    // Unticked: the eye as it was when ticked.
    wizard.Chk_Case3_Left.userClick();
    EXPECT_EQ(main.Txt_Cylinder_Left.text(), "-2.00");
    EXPECT_EQ(main.Txt_Sphere_Left.text(), "-2.00");
    EXPECT_EQ(main.Txt_LeftCutBackCount.text(), "000");
    EXPECT_FALSE(main.LeftIsCutback);
  });
}

// Half of the captured -4.50 is -2.25, and the prescribed -2.00 is already past it. The case still
// takes a single step, to -1.75, because the limit is not allowed to prevent the first one.
TEST_F(WizardCases, CaseThreeAtOrBelowHalfRunsOneStep) {
  captured(false, "-3.00", "-4.50", "10");
  prescribe(false, "-3.00", "-2.00", "10");
  openWizard([&] {
    wizard.Chk_Case3_Right.userClick();
    EXPECT_EQ(main.Txt_Cylinder_Right.text(), "-1.75");
    EXPECT_EQ(main.Txt_RightCutBackCount.text(), "001");
  });
}

TEST_F(WizardCases, CaseThreeKeepsTheStepThatFoundTheMost) {
  captured(true, "-2.00", "-3.00", "90");
  prescribe(true, "-2.00", "-3.00", "90");
  prescribe(false, "-1.00", "", "");
  // Pairs that suit different amounts of cut-back.
  for (int bag = 1; bag <= 2; ++bag) addPair(bag, {-2.25, -2.50, 90}, {-1.00, 0, 0});
  for (int bag = 3; bag <= 5; ++bag) addPair(bag, {-2.75, -1.50, 90}, {-1.00, 0, 0});
  addPair(6, {-2.00, -3.00, 90}, {-1.00, 0, 0});
  // What each of the six steps down to half the reading finds, through the
  // main window's own cut-back.
  main.Cmd_Search.userClick();
  // The count before the cut-back is what the wizard should store in Foundstart, and what each
  // step has to beat.
  const std::int32_t start = main.FoundCount;
  std::int32_t best = start;
  int bestStep = 1;
  // From -3.00 to half of it, -1.50, there are six steps of 0.25.
  for (int step = 1; step <= 6; ++step) {
    main.Cmd_LeftCutBackSearch.userClick();
    // Strictly greater, as in CutBackSeries, so that equal counts keep the earlier step and both
    // ways of choosing agree.
    if (main.FoundCount > best) {
      best = main.FoundCount;
      bestStep = step;
    }
  }
  ASSERT_GT(best, start);  // the fixture must make a later step better
  // Puts the eye back to -3.00. Without it the wizard would start from the end of the trial run,
  // at -1.50, and the comparison below would mean nothing.
  main.Cmd_LeftResetCutBack.userClick();
  ASSERT_EQ(main.Txt_Cylinder_Left.text(), "-3.00");

  openWizard([&] {
    wizard.Chk_Case3_Left.userClick();
    EXPECT_EQ(wizard.Foundstart, start);
    EXPECT_EQ(main.FoundCount, best);
    // The kept step gives the cylinder directly: step 2, for example, would leave -2.50 and a
    // counter of "002".
    EXPECT_DOUBLE_EQ(std::stod(main.Txt_Cylinder_Left.text()), -3.00 + 0.25 * bestStep);
    EXPECT_EQ(main.Txt_LeftCutBackCount.text(), "00" + std::to_string(bestStep));
    EXPECT_TRUE(wizard.WizardLeftDone);
  });
}

// Unlike case three, the sphere stays at -1.00 while the cylinder goes from -2.00 to -1.75. The
// equivalent therefore moves, from -2.00 to -1.875.
TEST_F(WizardCases, CaseFourReducesTheCylinderAloneUntilHalfTheReading) {
  captured(true, "-1.00", "-2.00", "90");
  prescribe(true, "-1.00", "-2.00", "90");
  openWizard([&] {
    ASSERT_TRUE(wizard.Chk_Case4_Left.visible());
    wizard.Chk_Case4_Left.userClick();
    EXPECT_EQ(main.Txt_Cylinder_Left.text(), "-1.75");
    EXPECT_EQ(main.Txt_Sphere_Left.text(), "-1.00");
    EXPECT_TRUE(wizard.WizardLeftDone);
    wizard.Chk_Case4_Left.userClick();
    EXPECT_EQ(main.Txt_Cylinder_Left.text(), "-2.00");
  });
}

TEST_F(WizardCases, APlusCylinderIsSteppedTowardZeroToo) {
  p.headless().messageHandler = [](const ShownBox&) { return mb::Ok; };  // the search refuses plus cylinders
  captured(true, "-1.00", "2.00", "90");
  prescribe(true, "-1.00", "2.00", "90");
  openWizard([&] {
    wizard.Chk_Case4_Left.userClick();
    EXPECT_EQ(main.Txt_Cylinder_Left.text(), "1.75");
    wizard.Chk_Case4_Left.userClick();
    EXPECT_EQ(main.Txt_Cylinder_Left.text(), "2.00");
  });
  // The right eye's equivalent is -3.00 plus half of 2.00, which is -2.00. At 1.75 the exact
  // sphere is -2.875, and the box holds two decimals, hence the tolerance in the last check.
  captured(false, "-3.00", "2.00", "90");
  prescribe(false, "-3.00", "2.00", "90");
  openWizard([&] {
    ASSERT_TRUE(wizard.Chk_Case3_Right.visible());
    wizard.Chk_Case3_Right.userClick();
    EXPECT_EQ(main.Txt_Cylinder_Right.text(), "1.75");
    // The spherical equivalent -2.00 is kept.
    EXPECT_NEAR(std::stod(main.Txt_Sphere_Right.text()) + std::stod(main.Txt_Cylinder_Right.text()) / 2, -2.0, 0.01);
  });
}

TEST_F(WizardCases, CasesFiveAndSixLeaveThePresetOfTheTableAndSearchAfterIt) {
  recordTolerances();
  // Each row is one click, the state of both boxes after it and the preset that must be lit. The
  // rows run in order on one open wizard and depend on the ones before: the third ticks case five
  // while case six is on, which must untick six, and the fourth unticks it and returns to the
  // default.
  struct Step {
    CheckBox Frm_Advisor::*box;
    int case5, case6;
    CommandButton Frm_Sightbin::*preset;
  } steps[] = {
      {&Frm_Advisor::Chk_Case5_Still_no_match, 1, 0, &Frm_Sightbin::Cmd_2DefTimes2},
      {&Frm_Advisor::Chk_Case6_Desperate, 0, 1, &Frm_Sightbin::Cmd_MAX},
      {&Frm_Advisor::Chk_Case5_Still_no_match, 1, 0, &Frm_Sightbin::Cmd_2DefTimes2},
      {&Frm_Advisor::Chk_Case5_Still_no_match, 0, 0, &Frm_Sightbin::Cmd_Default},
      {&Frm_Advisor::Chk_Case6_Desperate, 0, 1, &Frm_Sightbin::Cmd_MAX},
      {&Frm_Advisor::Chk_Case6_Desperate, 0, 0, &Frm_Sightbin::Cmd_Default},
  };
  openWizard([&] {
    for (const Step& s : steps) {
      (wizard.*s.box).userClick();
      EXPECT_EQ(wizard.Chk_Case5_Still_no_match.value(), s.case5);
      EXPECT_EQ(wizard.Chk_Case6_Desperate.value(), s.case6);
      EXPECT_EQ((main.*s.preset).backColor(), kYellow) << (main.*s.preset).name();
      // Automatic search is off, yet the last search used the preset in force.
      ASSERT_FALSE(tolerances.empty());
      // This catches a wrong order of steps: if the search ran before the preset was applied, the
      // last recorded tolerance would be the previous one.
      EXPECT_EQ(tolerances.back(), main.Max_Sphere_OverageValue);
    }
  });
}

TEST_F(WizardCases, ReopeningUnticksALeftCaseFiveAndPutsDefaultBack) {
  // The box is left ticked on purpose when the wizard closes, and the preset stays in force on the
  // main window. The next opening has to undo both.
  openWizard([&] { wizard.Chk_Case5_Still_no_match.userClick(); });
  EXPECT_EQ(main.Cmd_2DefTimes2.backColor(), kYellow);
  openWizard([&] {
    EXPECT_EQ(wizard.Chk_Case5_Still_no_match.value(), 0);
    EXPECT_EQ(main.Cmd_Default.backColor(), kYellow);
  });
}

TEST_F(WizardCases, TheRuleChangeMirrorsTheOptionsBox) {
  openWizard([&] {
    const int before = searches();
    wizard.Chk_OrvaneOverCylinder50.userClick();
    EXPECT_EQ(options.Chk_UpTo50.value(), 1);
    // Exactly one search: the wizard's box and the options box change each other, and the echo
    // must not start a second one.
    EXPECT_EQ(searches(), before + 1);
    EXPECT_FALSE(wizard.OrvaneCheckRunning);
  });
  const int before = searches();
  // The other direction: changing the options box moves the wizard's box along without a search.
  options.Chk_UpTo50.setValue(0);
  EXPECT_EQ(wizard.Chk_OrvaneOverCylinder50.value(), 0);
  EXPECT_EQ(searches(), before);  // no search from the wizard
}

TEST_F(WizardCases, RemovingTheBifocalRequirementSearchesAfterIt) {
  // An age of 52 ticks the bifocal box on the main window, and the wizard offers to remove the
  // requirement only as a result of such a setting.
  main.Txt_Age.setText("52");
  ASSERT_EQ(main.Chk_PlusBifocals.value(), 1);
  openWizard([&] {
    ASSERT_TRUE(wizard.Chk_BiFocal_Remove.visible());
    // Counted anew before each click, so that removing and restoring the requirement must each
    // bring exactly one search.
    int before = searches();
    wizard.Chk_BiFocal_Remove.userClick();
    EXPECT_EQ(main.Chk_PlusBifocals.value(), 0);
    EXPECT_EQ(main.MatchReadingAlsoValue, 0);
    EXPECT_EQ(searches(), before + 1);
    before = searches();
    wizard.Chk_BiFocal_Remove.userClick();
    EXPECT_EQ(main.Chk_PlusBifocals.value(), 1);
    EXPECT_EQ(searches(), before + 1);
    EXPECT_TRUE(wizard.ChangeALSO);
  });
}

TEST_F(WizardCases, OpeningAndLookingIsNoAdjustment) {
  // Typed in, no reading: the copies into the wizard change nothing.
  prescribe(true, "-1.00", "-0.50", "90");
  prescribe(false, "-2.00", "-0.25", "180");
  // The two eyes are copied into the wizard's boxes at opening. Those changes must not count as
  // the operator's, or each list printed after a mere look would be marked as adjusted.
  openWizard();
  EXPECT_FALSE(wizard.WizardLeftDone);
  EXPECT_FALSE(wizard.WizardRightDone);
  EXPECT_FALSE(wizard.wizardAdjusted());
  main.Cmd_PrintList.userClick();
  // The transcript holds everything printed so far, so the absence has to be checked before the
  // second list is printed.
  EXPECT_EQ(p.recordingPrinter().transcript().find("Wizard adjusted from:"), std::string::npos);

  openWizard([&] { wizard.Chk_Case2_Left.userClick(); });
  EXPECT_TRUE(wizard.wizardAdjusted());
  main.Cmd_PrintList.userClick();
  EXPECT_NE(p.recordingPrinter().transcript().find("Wizard adjusted from:"), std::string::npos);
}

// A volunteer's whole use of the wizard: open it, tick a case, raise a
// multiplier, print, exit; every search counted and the printed list kept.
TEST_F(WizardCases, AScriptedUsePrintsTheAdjustedPickList) {
  // Clock, version, town and person are fixed so that whatever part of them reaches the list is
  // the same on each run of the golden comparison.
  p.headlessClock().set(DateTime{2026, 12, 17, 14, 5, 9});
  p.headless().app().major = 2;
  p.headless().app().minor = 3;
  p.headless().app().revision = 14;
  main.PickListTown = "Riverside";
  main.AutoRefractorType = "NONE";
  main.Txt_PersonNumber.setText("1042");
  main.Txt_Age.setText("30");
  captured(true, "-1.50", "-0.75", "90");
  captured(false, "-2.00", "-0.50", "180");
  prescribe(true, "-1.50", "-0.75", "90");
  prescribe(false, "-2.00", "-0.50", "180");
  // This pair equals the adjusted prescription: its left lens is -1.50 without cylinder, which is
  // what remains once case 2 has cleared the left eye. The other two differ from it in one eye or
  // both.
  addPair(101, {-1.50, 0, 0}, {-2.00, -0.50, 180});
  addPair(102, {-1.75, -0.25, 80}, {-3.25, -0.50, 175});
  addPair(103, {-4.00, 0, 0}, {-2.00, -0.50, 170});
  main.Txt_PrintNr.setText("5");

  // Taken after the setup, whose edits can search as well, so that only the searches made while
  // the wizard is used are counted.
  const int before = searches();
  openWizard([&] {
    wizard.Chk_Case2_Left.userClick();  // clear the left cylinder
    wizard.Opt_Right15.userClick();     // widen the right eye
    wizard.Cmd_Print.userClick();
  });
  // The first opening copies both eyes in (three searches each), the
  // activation searches once; case 2 clears the cylinder and axis (two) and
  // searches; the multiplier searches once.
  EXPECT_EQ(searches() - before, 11);
  // Only the left eye counts as adjusted, by case 2. The multiplier widens what the right eye
  // accepts but leaves its prescription as it was.
  EXPECT_TRUE(wizard.WizardLeftDone);
  EXPECT_FALSE(wizard.WizardRightDone);

  const std::string got = p.recordingPrinter().transcript(true);
  expectGolden(got, "wizard", "scripted_use.txt");
}

}  // namespace
}  // namespace lv::test
