// Age allowance, correction levels and the suggested reading power.
#include <gtest/gtest.h>

#include "matching/correction_levels.h"
#include "support/test_station.h"

namespace lv {
namespace {

// Checks how the age, sphere and cylinder boxes turn into correction levels, and how an add and
// two spherical equivalents turn into a reading power. The chart and rounding functions are called
// directly, while the fixture's tests write the main window's boxes and then call one routine.
// Prescription boxes go in through setQuietly, which raises JumpBack for a single write and lowers
// it again, since a flag left up would also silence the handlers of later writes. The cases of a
// table share one station, so a case writes each box it depends on.
class CorrectionLevelsTest : public ::testing::Test, public test::TestStation {
 protected:
  void SetUp() override { skipStartup(); }
  // Writes the boxes without their change handlers, so only the routine
  // under test computes.
  void setQuietly(TextBox& box, const std::string& text) {
    main.JumpBack = true;
    box.setText(text);
    main.JumpBack = false;
  }
};

// The ages sit on both sides of the band edges: 2.9 still takes 3.00 while 3 takes 2.875, and 35
// still has 1.00 while 36 has none.
TEST(AgeAllowance, FirstMatchingRowOfTheChart) {
  struct Case {
    double age, allowance;
  } cases[] = {{0, 3.00},  {2.9, 3.00}, {3, 2.875}, {5, 2.875}, {6, 2.75},  {10, 2.75}, {11, 2.50},
               {15, 2.50}, {20, 2.25},  {25, 2.00}, {30, 1.50}, {35, 1.00},  {36, 0},    {99, 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ageAllowance(c.age), c.allowance) << "age " << c.age;
}

TEST_F(CorrectionLevelsTest, GetAgeAdjustmentReadsTheAgeBox) {
  struct Case {
    const char* age;
    double allowance;
  } cases[] = {{"", 3.00}, {" ", 3.00}, {"3", 2.875}, {"5", 2.875}, {"6", 2.75}, {"35", 1.00}, {"36", 0}};
  for (const Case& c : cases) {
    main.Txt_Age.setText(c.age);
    EXPECT_DOUBLE_EQ(main.GetAgeAdjustment(), c.allowance) << "age '" << c.age << "'";
  }
}

TEST_F(CorrectionLevelsTest, LevelsInBothBoxesAndTheWizardsCopies) {
  struct Case {
    const char *age, *sphere, *cylinder, *level;
  } cases[] = {
      {"", "2.75", "-.50", "2"},      // the sphere is absorbed by the child's allowance
      {"5", "3.00", "", ".5"},        // 3.00 - 2.875
      {"36", "1.00", "", "4"},        // no allowance past 35
      {"", "-2.00", "-1.00", "12"},   // minus spheres count whole, at any age
      {"80", "-2.00", "-1.00", "12"},
      {"", "0", "-.75", "3"},
      {"", "", "", "0"},
      {"36", "1.125", "", "4.5"},
      {"40", "X.XX", "-.25", "1"},    // a text that is not a number reads as 0
  };
  for (const Case& c : cases) {
    // The age goes in with its handler running, while the boxes still hold the previous case.
    // Calculate_AMP must therefore come after the last box is written.
    main.Txt_Age.setText(c.age);
    setQuietly(main.Txt_Sphere_Left, c.sphere);
    setQuietly(main.Txt_Cylinder_Left, c.cylinder);
    setQuietly(main.Txt_Sphere_Right, c.sphere);
    setQuietly(main.Txt_Cylinder_Right, c.cylinder);
    main.Calculate_AMP();
    SCOPED_TRACE(std::string("age '") + c.age + "' sphere '" + c.sphere + "' cylinder '" + c.cylinder + "'");
    EXPECT_EQ(main.Txt_Left_AMP.text(), c.level);
    EXPECT_EQ(main.Txt_Right_AMP.text(), c.level);
    EXPECT_EQ(wizard.Txt_Left_AMP.text(), c.level);
    EXPECT_EQ(wizard.Txt_Right_AMP.text(), c.level);
  }
}

// One eye gets only a sphere and the other only a cylinder, so swapped boxes would show: 1.00 /
// 0.25 = 4 on the left, 1.50 / 0.25 = 6 on the right.
TEST_F(CorrectionLevelsTest, EachEyeUsesItsOwnBoxes) {
  main.Txt_Age.setText("36");
  setQuietly(main.Txt_Sphere_Left, "1.00");
  setQuietly(main.Txt_Cylinder_Right, "-1.50");
  main.Calculate_AMP();
  EXPECT_EQ(main.Txt_Left_AMP.text(), "4");
  EXPECT_EQ(main.Txt_Right_AMP.text(), "6");
  EXPECT_EQ(wizard.Txt_Left_AMP.text(), "4");
  EXPECT_EQ(wizard.Txt_Right_AMP.text(), "6");
}

TEST_F(CorrectionLevelsTest, ReadingPowerIsTheWeakerNetPowerRoundedDown) {
  struct Case {
    const char *add, *seLeft, *seRight;
    double power;
  } cases[] = {
      {"2.00", "-0.88", "0.00", 1},    // 1.12 rounds down to 1
      {"2.50", "0.13", "0.50", 2.5},   // 2.63 rounds down to 2.5
      {"", "0.00", "0.00", 1},         // raised to the minimum
      {"2.00", "-2.00", "-3.00", 1},
      {"2.00", "0.50", "0.25", 2.25},  // the right eye is the weaker
      {"3.00", "0.87", "0.99", 3.75},
  };
  for (const Case& c : cases) {
    // The one saved add serves both eyes. With 3.00 and equivalents 0.87 and 0.99, the weaker sum
    // 3.87 rounds down to 3.75.
    main.LeftAddSave = c.add;
    main.Txt_Sphere_Equ_Left.setText(c.seLeft);
    main.Txt_Sphere_Equ_Right.setText(c.seRight);
    EXPECT_DOUBLE_EQ(main.GetReadingPower(), c.power)
        << "add '" << c.add << "' SE " << c.seLeft << " / " << c.seRight;
  }
}

TEST(SuggestedReadingPower, NeverBelowOneAndAlwaysOnAQuarterStep) {
  for (double m = -4; m <= 6; m += 0.01) {
    double p = suggestedReadingPower(0, m, m);
    EXPECT_GE(p, 1) << m;
    // The tiny margin allows for the error that builds up in m from adding 0.01 repeatedly.
    EXPECT_LE(p, std::max(1.0, m) + 1e-9) << m;
    // Quarter steps are exact in binary, so four times the power must equal its own truncated
    // value.
    EXPECT_DOUBLE_EQ(p * 4, static_cast<int>(p * 4)) << m;
  }
}

}  // namespace
}  // namespace lv
