// What the wizard decides from what it reads: the eye condition, the
// guidance pieces, the cases offered, the frame places and the found box.
#include "wizard/wizard_rules.h"

#include <gtest/gtest.h>

#include "startup/string_table.h"
#include "wizard/wizard_series.h"

namespace lv::wizard {
namespace {

// Looks texts up under language 1, the same table the rules read through the function passed to
// them, so an expectation names a text by number and stays right when its wording changes.
std::string english(int n) { return stringTableText(1, n); }

// The colour follows the rounded difference: 2 is orange, 3 and 4 light red, 5 and 6 red, 7 and up
// dark red. Any inequality already costs the green bar, so 10 against 10.4 rounds to 0 and is
// still orange. A difference of 3.5 rounds to 4, and a huge one stops at 32767 instead of
// overflowing.
TEST(EyeCondition, TheBetterEyeIsGreenAndTheOtherTakesTheColourOfTheDifference) {
  struct Case {
    double left, right;
    Color leftBar, rightBar;
    int difference;
  } cases[] = {
      {10, 10, kBarGreen, kBarGreen, 0},      {10, 10.4, kBarGreen, kBarOrange, 0},
      {10, 12, kBarGreen, kBarOrange, 2},     {10, 12.5, kBarGreen, kBarOrange, 2},  // halves to even
      {10, 13, kBarGreen, kBarLightRed, 3},   {10, 13.5, kBarGreen, kBarLightRed, 4},
      {10, 15, kBarGreen, kBarRed, 5},        {10, 16, kBarGreen, kBarRed, 6},
      {10, 17, kBarGreen, kBarDarkRed, 7},    {10, 31, kBarGreen, kBarDarkRed, 21},
      {31, 10, kBarDarkRed, kBarGreen, 21},   {0, 99, kBarGreen, kBarDarkRed, 99},
      {1e9, 0, kBarDarkRed, kBarGreen, 32767},
  };
  for (const Case& c : cases) {
    const Condition got = eyeCondition(c.left, c.right);
    EXPECT_EQ(got.left, c.leftBar) << c.left << " " << c.right;
    EXPECT_EQ(got.right, c.rightBar) << c.left << " " << c.right;
    EXPECT_EQ(got.difference, c.difference) << c.left << " " << c.right;
  }
}

// Text 10 is for a green left bar, text 5 for a green right one; equal eyes have two green bars
// and get nothing. The limit is inclusive: 30 against 10 differs by exactly 20 and offers blind,
// 10 against 29 differs by 19 and does not.
TEST(Guidance, TheMultiplierAdviceFollowsTheGreenBarAndOffersBlindFromTwentyLevels) {
  EXPECT_EQ(multiplierGuidance(eyeCondition(10, 31), english), english(10) + " Or blind right eye. ");
  EXPECT_EQ(multiplierGuidance(eyeCondition(10, 29), english), english(10));
  EXPECT_EQ(multiplierGuidance(eyeCondition(30, 10), english), english(5) + " Or blind Left eye. ");
  EXPECT_EQ(multiplierGuidance(eyeCondition(12, 10), english), english(5));
  EXPECT_EQ(multiplierGuidance(eyeCondition(10, 10), english), "");
}

// When glasses are not needed, the age picks between texts 54 and 55, and an optional verdict adds
// 56 behind 54. A missing age shares 54 with a younger patient but also asks for the age.
TEST(Guidance, AgeAndAdviceVerdictsPickTheirPieces) {
  struct Case {
    bool needed, optional;
    AgeClass age;
    std::string advice, agePiece, bifocal;
  } cases[] = {
      {false, false, AgeClass::None, english(54), "Enter the patient's age. ", ""},
      {false, true, AgeClass::NotOlder, english(54) + english(56), "", ""},
      {true, true, AgeClass::Older, english(57), english(4), english(6)},
      {false, false, AgeClass::Older, english(55), english(4), english(6)},
      {true, false, AgeClass::NotOlder, "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(adviceGuidance(c.needed, c.optional, c.age, english), c.advice);
    EXPECT_EQ(ageGuidance(c.age, english), c.agePiece);
    EXPECT_EQ(bifocalGuidance(c.age, english), c.bifocal);
  }
}

// A single space means no age was entered, while an empty string counts as an age that is not
// above the limit. The two must not be interchanged.
TEST(Guidance, AgeIsOlderOnlyAboveTheFirstAddAge) {
  EXPECT_EQ(ageClass(" ", "38"), AgeClass::None);
  EXPECT_EQ(ageClass("38", "38"), AgeClass::NotOlder);
  EXPECT_EQ(ageClass("39", "38"), AgeClass::Older);
  EXPECT_EQ(ageClass("", "38"), AgeClass::NotOlder);
  EXPECT_EQ(ageClass("45", "45"), AgeClass::NotOlder);  // the options' from-age counts, not 38
}

// The arguments run sphere then cylinder, left eye first. One zero sphere or one existing cylinder
// is enough to drop the hint.
TEST(Guidance, TheCylinderHintNeedsBothSpheresAndNoCylinder) {
  EXPECT_EQ(cylinderHint(-1, 0, 2, 0), " Add -.25 to left and right cylinders for a better match.  ");
  EXPECT_EQ(cylinderHint(-1, 0, 0, 0), "");
  EXPECT_EQ(cylinderHint(-1, -0.25, 2, 0), "");
}

// The equivalent is the sphere plus half the cylinder: -2.00 and -1.00 give -2.50. At a cylinder
// of 2.00 the sphere decides between cases 3 and 4: -2.00 gets case 3, -1.75 gets case 4.
// Cylinders of 1.80 and 1.90 lie in a gap where no case is offered.
TEST(CaseOffering, EachEyeIsOfferedTheCasesItsCylinderAndSphereAllow) {
  struct Case {
    double cylinder, sphere, equivalent;
    CaseOffer offer;
  } cases[] = {
      {-1.00, -2.00, -2.50, {true, true, false, false}},
      {-1.50, 1.00, 0.25, {false, false, false, false}},   // the equivalent must exceed 0.25
      {-1.75, -0.125, -1.00, {true, false, false, false}},
      {-2.00, -2.00, -3.00, {false, false, true, false}},
      {-2.00, -1.75, -2.75, {false, false, false, true}},
      {2.00, -2.00, -1.00, {false, false, true, false}},    // plus form reads the same
      {-1.80, -3.00, -3.90, {false, false, false, false}},
      {-1.90, -3.00, -3.95, {false, false, false, false}},
      {0, -3.00, -3.00, {false, false, false, false}},
      {-0.25, 0.25, 0.125, {false, true, false, false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(offeredCases(c.cylinder, c.sphere, c.equivalent), c.offer) << c.cylinder << " " << c.sphere;
}

TEST(CaseOffering, HintsNameTheEyeAndCase) {
  EXPECT_EQ(caseHint(1, true, english), "Click Case 1 Left eye then. ");
  EXPECT_EQ(caseHint(2, false, english), "Case 2 Right eye then. ");
  EXPECT_EQ(caseHint(3, false, english), english(145));
  EXPECT_EQ(caseHint(4, true, english), english(50));
}

// The second frame starts at a different place in each order, 5510 or 5010, so the two values
// cannot be swapped.
TEST(Layout, FramesFollowTheMainWindowsEyeOrder) {
  EXPECT_EQ(framePlaces(true).left, 120);
  EXPECT_EQ(framePlaces(true).right, 5510);
  EXPECT_EQ(framePlaces(false).left, 5010);
  EXPECT_EQ(framePlaces(false).right, 120);
}

// The word is matched behind leading spaces too, and the count that follows it is dropped, so 123
// loaded records do not pass for matches.
TEST(FoundStatus, ALoadOrListStatusShowsNoneFoundYet) {
  EXPECT_EQ(foundStatus("  Loaded: 123", "Found:"), "Found:0000");
  EXPECT_EQ(foundStatus("Listed...45", "Found:"), "Found:0000");
  EXPECT_EQ(foundStatus("Enlistados...45", "Encontrado:"), "Enlistados...45");
  EXPECT_EQ(foundStatus("Found:0007", "Found:"), "Found:0007");
  EXPECT_EQ(foundStatus("loaded", "Found:"), "loaded");  // exact case only
}

// Different spellings of one number agree, and blanks agree with empty texts; a single differing
// value makes the reading count as changed.
TEST(Exit, TheReadingIsComparedAsNumbers) {
  EXPECT_TRUE(sameAsReading("-1.00", "-.50", "090", "-1", "-0.5", "90"));
  EXPECT_FALSE(sameAsReading("-1.00", "-.75", "090", "-1", "-0.5", "90"));
  EXPECT_TRUE(sameAsReading("", "     ", "   ", "", "", ""));
}

TEST(Multipliers, EachOptionHasItsValueAndColour) {
  const double values[] = {1.0, 1.5, 2.0, 2.5, 3.0, 4.0};
  const Color colours[] = {0x00FFFF00, 0x00C0C0FF, 0x0080FFFF, 0x00FF80FF, 0x0000FF00, 0x000080FF};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(multipliers()[i].value, values[i]);
    EXPECT_EQ(multipliers()[i].colour, colours[i]);
    EXPECT_EQ(multiplierIndex(values[i]), i);
  }
  // A value outside the table falls back to *1. 1.75 is not moved to its neighbour 1.5 or 2.0.
  EXPECT_EQ(multiplierIndex(0), 0);
  EXPECT_EQ(multiplierIndex(1.75), 0);
}

}  // namespace
}  // namespace lv::wizard
