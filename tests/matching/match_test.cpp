// The pure judgement of a pair: eye scores, rules, closeness and the line.
#include "matching/match.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/control.h"

namespace lv {
namespace {

// "·" in an expected line stands for one blank.
std::string blanks(std::string s) {
  // The dot is two bytes in UTF-8 and turns into one blank; other bytes are copied one by one.
  // "·1.5" goes in as five bytes and comes out as the four characters " 1.5". At the last byte
  // compare() looks at what is left, so it does not read past the end.
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    if (s.compare(i, 2, "\xC2\xB7") == 0) {
      out += ' ';
      i += 2;
    } else {
      out += s[i++];
    }
  }
  return out;
}

// Builds an eye whose derived powers agree with its boxes. For eye(-1, -1.5, 90, 2) the spherical
// equivalent is -1 - 0.75 = -1.75 and the reading power -1.75 + 2 = 0.25. Changing the sphere or
// cylinder afterwards would leave those two stale.
PatientEye eye(double sphere, double cylinder, int axis, double add = 0) {
  PatientEye e;
  e.sphere = e.sphereBox = sphere;
  e.cylinder = e.cylinderBox = cylinder;
  e.axis = static_cast<std::int16_t>(axis);
  e.addBox = add;
  e.sphereEqu = sphere + cylinder * 0.5;
  e.readingPower = e.sphereEqu + add;
  return e;
}

// Age 0 stands for no age given; the over minus rule is then not applied.
Patient patient(PatientEye left, PatientEye right, double age = 0) { return Patient{left, right, age}; }

// The arguments run sphere, cylinder, axis, add, while LensEye takes the add before the axis, so
// the order is changed here on purpose.
LensEye lens(double sphere, double cylinder, int axis, double add = 0) {
  return LensEye{sphere, cylinder, add, static_cast<std::int16_t>(axis)};
}

// Sets what the tests vary most. Lens type flags and rejects keep PairView's defaults, and a test
// that needs others sets them on the result.
PairView pairOf(LensEye left, LensEye right, int bag = 1, std::int16_t gender = 0) {
  PairView p;
  p.bag = bag;
  p.left = left;
  p.right = right;
  p.gender = gender;
  p.pd = "M";
  return p;
}

// ------------------------------------------------------------------ small functions

TEST(AxisDifference, FoldsIntoZeroToNinety) {
  // Axes repeat after 180 degrees, so a difference above 90 is folded back: 10 and 170 are 160
  // apart, which counts as 180 - 160 = 20, and 100 and 5 give 95, so 85. Pairs are listed in both
  // orders because the result must not depend on it.
  struct Case {
    int a, b, d;
  } cases[] = {{10, 170, 20}, {170, 10, 20}, {0, 180, 0}, {180, 0, 0}, {45, 135, 90},
               {135, 45, 90}, {90, 90, 0},   {0, 90, 90}, {1, 180, 1}, {100, 5, 85}};
  for (const Case& c : cases)
    EXPECT_EQ(AxisDifference(static_cast<std::int16_t>(c.a), static_cast<std::int16_t>(c.b)), c.d)
        << c.a << " / " << c.b;
}

TEST(TrueFalse, LetterOrX) {
  EXPECT_EQ(TrueFalse(true, "S"), "S");
  EXPECT_EQ(TrueFalse(false, "S"), "x");
}

TEST(ClosenessText, ByLength) {
  // Values below 10 get one decimal and a leading blank to fill four characters, so 7 becomes "
  // 7.0"; 100 becomes " 100". The whole numbers 10 and 99 stay two characters long, without ".0".
  struct Case {
    double c;
    const char* text;
  } cases[] = {{0, "·0.0"},   {0.5, "·0.5"}, {7, "·7.0"}, {1.5, "·1.5"},  {9.9, "·9.9"}, {12.5, "12.5"},
               {100, "·100"}, {10, "10"},    {99, "99"},  {10.5, "10.5"}, {0.1, "·0.1"}, {0.3, "·0.3"}};
  for (const Case& c : cases) EXPECT_EQ(closenessText(c.c), blanks(c.text)) << c.c;
}

TEST(ClosenessText, SortsByCloseness) {
  // Rising values, so comparing neighbours is enough. The step from 9.9 to 10 matters most: as
  // plain text "9.9" would come after "10", since '9' is greater than '1'.
  const double order[] = {0, 0.5, 1.5, 7, 9.9, 10, 10.5, 12.5};
  for (std::size_t i = 1; i < std::size(order); ++i)
    EXPECT_LT(listSortKey(closenessText(order[i - 1])), listSortKey(closenessText(order[i])))
        << order[i - 1] << " before " << order[i];
}

// Codes outside the known ones, such as 9 and -1, read the same as 0. STREQ compares the
// characters, where EXPECT_EQ on C strings would compare pointers.
TEST(GenderText, Codes) {
  EXPECT_STREQ(genderText(0), " E");
  EXPECT_STREQ(genderText(1), " F");
  EXPECT_STREQ(genderText(2), " M");
  EXPECT_STREQ(genderText(3), " C");
  EXPECT_STREQ(genderText(9), " E");
  EXPECT_STREQ(genderText(-1), " E");
}

TEST(EyeMatchText, RoundTrip) {
  // The text for Empty is not pinned below; it just has to turn back into Empty. The leading blank
  // of the other three is part of the text.
  for (EyeMatch f : {EyeMatch::Empty, EyeMatch::None, EyeMatch::Match, EyeMatch::Equiv})
    EXPECT_EQ(eyeMatchFromText(eyeMatchText(f)), f);
  EXPECT_EQ(eyeMatchText(EyeMatch::None), " -NONE");
  EXPECT_EQ(eyeMatchText(EyeMatch::Match), " -Match");
  EXPECT_EQ(eyeMatchText(EyeMatch::Equiv), " -Equiv");
}

// ------------------------------------------------------------------ the search plan

TEST(PlanSearch, RequiredScoreAndTolerances) {
  // The search is spherical while both cylinders are small: 0.25 of either sign still counts,
  // -0.50 in one eye does not. A spherical search asks for 2 points (sphere and ceiling), an
  // astigmatic one for 3 (sphere, cylinder, axis). "Also" adds one for the net power. "Only" asks
  // for that single point and wins when both are set.
  struct Case {
    double leftCyl, rightCyl;
    bool also, only;
    bool spherical;
    int required;
  } cases[] = {
      {0, 0, false, false, true, 2},     {0, 0, true, false, true, 3},         {0, 0, false, true, true, 1},
      {0, 0, true, true, true, 1},       {-0.25, 0.25, false, false, true, 2}, {-0.50, 0, false, false, false, 3},
      {0, -0.50, true, false, false, 4}, {-1.0, -1.0, false, true, false, 1},  {-1.0, -1.0, true, true, false, 1},
  };
  for (const Case& c : cases) {
    MatchSettings s;
    s.matchReadingAlso = c.also;
    s.matchReadingOnly = c.only;
    // Spheres stay at zero because the cylinders and the reading settings are what these cases
    // vary.
    const SearchPlan plan = planSearch(patient(eye(0, c.leftCyl, 0), eye(0, c.rightCyl, 0)), s);
    EXPECT_EQ(plan.spherical, c.spherical) << c.leftCyl << " " << c.rightCyl;
    EXPECT_EQ(plan.required, c.required) << c.leftCyl << " " << c.rightCyl << " " << c.also << c.only;
  }
  MatchSettings s;
  s.leftMultiplier = 2.5;
  s.maxSphereOverage = -1.0;  // a negative tolerance counts by its size
  const SearchPlan plan = planSearch(patient(eye(0, 0, 0), eye(0, 0, 0)), s);
  // The multiplier widens the left eye alone: 1.0 x 2.5 = 2.5 for the sphere and 15 x 2.5 = 37.5
  // for the axis, while the right eye keeps 1.0. The ceiling is one value for the plan and stays
  // at 0.55.
  EXPECT_DOUBLE_EQ(plan.left.sphere, 2.5);
  EXPECT_DOUBLE_EQ(plan.left.axis, 37.5);
  EXPECT_DOUBLE_EQ(plan.right.sphere, 1.0);
  EXPECT_DOUBLE_EQ(plan.ceiling, 0.55);
}

// ------------------------------------------------------------------ eye scores

struct ScoreCase {
  // One scoreEye call: `patient` and `lens` describe the eye that leftEye names, and score and
  // flag are what it must return. The other eye has no lens here; its cylinder just helps decide
  // which kind of search is planned.
  const char* name;
  PatientEye patient;
  LensEye lens;
  bool leftEye;
  bool astigmatic;  // the other eye carries a strong cylinder
  bool also, only, noEquiv;
  int score;
  EyeMatch flag;
};

// Covers each point on its own and the places where the two kinds of search differ. A plano
// patient gets no sphere point for a +0.25 lens in a spherical search but does in an astigmatic
// one. The ceiling of 0.55 is inside the limit for the left eye and outside it for the right.
TEST(ScoreEye, Cases) {
  // The equivalent cases use patient -1.00 -1.50, equivalent -1.75, against lens -1.75 -0.25,
  // equivalent -1.875. The cylinders are 1.25 apart, too far for a point, yet the close
  // equivalents lift the eye to the full 3. With the equivalent forbidden the same lens keeps the
  // sphere and axis points, so it scores 2 and is flagged as a plain match.
  const ScoreCase cases[] = {
      // Spherical search: sphere and ceiling; the flag is always " -Match".
      {"exact plano pair", eye(-1, 0, 0), lens(-1, 0, 0), true, false, false, false, false, 2, EyeMatch::Match},
      {"left ceiling -0.50", eye(-1, 0, 0), lens(-1, -0.5, 0), true, false, false, false, false, 2, EyeMatch::Match},
      {"left ceiling 0.55 passes", eye(-1, 0, 0), lens(-1, -0.55, 0), true, false, false, false, false, 2,
       EyeMatch::Match},
      {"right ceiling 0.55 fails", eye(-1, 0, 0), lens(-1, -0.55, 0), false, false, false, false, false, 1,
       EyeMatch::Match},
      {"right ceiling 0.50 passes", eye(-1, 0, 0), lens(-1, -0.5, 0), false, false, false, false, false, 2,
       EyeMatch::Match},
      {"plano patient, +0.25 pair: no sphere point", eye(0, 0, 0), lens(0.25, 0, 0), true, false, false, false, false,
       1, EyeMatch::Match},
      {"plano patient, +0.10 pair", eye(0, 0, 0), lens(0.10, 0, 0), true, false, false, false, false, 2,
       EyeMatch::Match},
      {"opposite signs within 1.00", eye(0.5, 0, 0), lens(-0.25, 0, 0), true, false, false, false, false, 1,
       EyeMatch::Match},
      {"sphere beyond tolerance", eye(-1, 0, 0), lens(-2.25, 0, 0), true, false, false, false, false, 1,
       EyeMatch::Match},
      {"also: net power point", eye(-1, 0, 0, 2), lens(-1, 0, 0, 2), true, false, true, false, false, 3,
       EyeMatch::Match},
      {"also: net power too far", eye(-1, 0, 0, 2), lens(-1, 0, 0, 0.5), true, false, true, false, false, 2,
       EyeMatch::Match},
      {"only: net power alone", eye(-1, 0, 0, 2), lens(0.5, 0, 0, 0), true, false, false, true, false, 1,
       EyeMatch::Match},
      {"only: spherical needs a cylinder below 0.25", eye(-1, 0, 0, 2), lens(1.25, -0.25, 0, 0), true, false, false,
       true, false, 0, EyeMatch::Match},
      // Astigmatic search.
      {"plano patient, +0.25 pair: zero counts as plus", eye(0, -1, 90), lens(0.25, -1, 90), true, true, false, false,
       false, 3, EyeMatch::Match},
      {"axis within 15", eye(-1, -1, 90), lens(-1, -1, 100), true, true, false, false, false, 3, EyeMatch::Match},
      {"axis 10/170 is 20 apart", eye(-1, -1, 10), lens(-1, -1, 170), true, true, false, false, false, 2,
       EyeMatch::Match},
      {"cylinder beyond tolerance", eye(-1, -2.5, 90), lens(-1, -1.25, 90), true, true, false, false, false, 2,
       EyeMatch::Match},
      {"equivalent: -0.25 pair cylinder", eye(-1, -1.5, 90), lens(-1.75, -0.25, 10), true, true, false, false, false, 3,
       EyeMatch::Equiv},
      {"equivalent, right eye", eye(-1, -1.5, 90), lens(-1.75, -0.25, 10), false, true, false, false, false, 3,
       EyeMatch::Equiv},
      {"equivalent forbidden: the axis test passes on the small cylinder", eye(-1, -1.5, 90), lens(-1.75, -0.25, 10),
       true, true, false, false, true, 2, EyeMatch::Match},
      {"equivalent with also: needs the net point", eye(-1, -1.5, 90, 2), lens(-1.75, -0.25, 10, 2), true, true, true,
       false, false, 4, EyeMatch::Equiv},
      {"equivalent with also, right eye, no net point", eye(-1, -1.5, 90, 2), lens(-1.75, -0.25, 10, 0), false, true,
       true, false, false, 3, EyeMatch::Equiv},
      {"nothing passes", eye(-1, -1.5, 90), lens(3, -4, 0), true, true, false, false, false, 0, EyeMatch::None},
      {"only, astigmatic: net power too far", eye(-1, -1.5, 90, 1), lens(-1, -3, 0, 0), true, true, false, true, false,
       0, EyeMatch::None},
      {"only, astigmatic: net power within", eye(-1, -1.5, 90, 1), lens(-1.25, -1, 0, 1), true, true, false, true,
       false, 1, EyeMatch::Match},
  };
  for (const ScoreCase& c : cases) {
    MatchSettings s;
    s.matchReadingAlso = c.also;
    s.matchReadingOnly = c.only;
    // Both switches follow the case, since it scores one eye and either side may be the one in
    // use.
    s.noEquivLeft = s.noEquivRight = c.noEquiv;
    // -1.00 is above the 0.25 that still counts as spherical, so it makes the whole plan
    // astigmatic whatever the tested eye holds.
    const PatientEye other = eye(0, c.astigmatic ? -1.0 : 0, 0);
    // The tested eye must sit on its own side, because planSearch reads both eyes of the patient.
    const Patient pt = c.leftEye ? patient(c.patient, other) : patient(other, c.patient);
    const SearchPlan plan = planSearch(pt, s);
    const EyeScore r = scoreEye(plan, s, c.leftEye, c.patient, c.lens);
    EXPECT_EQ(r.score, c.score) << c.name;
    EXPECT_EQ(r.flag, c.flag) << c.name;
  }
}

TEST(ScoreEye, MultiplierWidensOneEye) {
  MatchSettings s;
  s.leftMultiplier = 2;
  const Patient pt = patient(eye(-1, -1, 10), eye(-1, -1, 10));
  const SearchPlan plan = planSearch(pt, s);
  const LensEye far = lens(-1, -1, 170);  // 20 degrees apart
  // The left axis tolerance is 15 x 2 = 30, so 20 degrees earn the axis point; the right eye keeps
  // 15 and loses it.
  EXPECT_EQ(scoreEye(plan, s, true, pt.left, far).score, 3);
  EXPECT_EQ(scoreEye(plan, s, false, pt.right, far).score, 2);
}

TEST(ScoreEye, ToleranceWithoutNumberAllowsOnlyExactValues) {
  MatchSettings s;
  s.maxSphereOverage = 0;  // the text held no number
  const Patient pt = patient(eye(-1, 0, 0), eye(-1, 0, 0));
  const SearchPlan plan = planSearch(pt, s);
  // The exact lens takes the sphere and the ceiling point. At -1.25 the sphere point goes, and the
  // ceiling point remains because the lens has no cylinder.
  EXPECT_EQ(scoreEye(plan, s, true, pt.left, lens(-1, 0, 0)).score, 2);
  EXPECT_EQ(scoreEye(plan, s, true, pt.left, lens(-1.25, 0, 0)).score, 1);
}

TEST(EyesPass, OneEyeModesAndBlindBoxes) {
  const Patient pt = patient(eye(-1, 0, 0), eye(-1, 0, 0));
  // The bad lens misses on both counts of a spherical search: its sphere is 5.00 away and its
  // cylinder of 3.00 is far above the ceiling.
  const LensEye good = lens(-1, 0, 0), bad = lens(4, -3, 0);
  // An eye is excused either by a one-eye mode for the other side or by its own blind box. The
  // last row is the counterpart: the eye that mode still asks for is the bad one, so the pair
  // fails.
  struct Case {
    const char* name;
    bool leftOnly, rightOnly, blindLeft, blindRight;
    LensEye left, right;
    bool pass;
  } cases[] = {
      {"both good", false, false, false, false, good, good, true},
      {"bad right", false, false, false, false, good, bad, false},
      {"bad right, left only", true, false, false, false, good, bad, true},
      {"bad right, right blind", false, false, false, true, good, bad, true},
      {"bad left, right only", false, true, false, false, bad, good, true},
      {"bad left, left blind", false, false, true, false, bad, good, true},
      {"bad left, left only", true, false, false, false, bad, good, false},
  };
  for (const Case& c : cases) {
    MatchSettings s;
    s.leftOnly = c.leftOnly;
    s.rightOnly = c.rightOnly;
    // Derived from the other two, so a case cannot ask for both eyes and one eye at once.
    s.matchBoth = !c.leftOnly && !c.rightOnly;
    s.blindLeft = c.blindLeft;
    s.blindRight = c.blindRight;
    // Filled in by eyesPass. This test looks at the verdict alone; the flags are compared in the
    // grid test below.
    EyeMatch lf, rf;
    EXPECT_EQ(eyesPass(planSearch(pt, s), s, pt, c.left, c.right, lf, rf), c.pass) << c.name;
  }
}

// The search turns most pairs away on the sphere alone: over a grid of
// lenses, patients and modes, the pair passes exactly when each eye that must
// match reaches the score it needs, and a passing pair's flags are the eyes'.
TEST(EyesPass, AgreesWithTheEyeScoresOverAGrid) {
  // One spherical eye and three with cylinders. The right eye takes the first two, which gives
  // eight patients, and just one of them, with the first eye on both sides, is searched as
  // spherical.
  const PatientEye patients[] = {eye(-1, 0, 0), eye(-1, -1.5, 90), eye(2, -0.75, 10), eye(0, -2, 175)};
  int passed = 0;
  // The five low bits of mode are five switches, so the 32 values run through their combinations.
  for (int mode = 0; mode < 32; ++mode) {
    MatchSettings s;
    s.matchReadingAlso = mode & 1;
    // "Only" is left off when "also" is on, so the two never meet here; mode 3 therefore repeats
    // mode 1.
    s.matchReadingOnly = (mode & 2) && !(mode & 1);
    s.noEquivLeft = mode & 4;
    s.noEquivRight = mode & 8;
    s.blindRight = mode & 16;
    for (const PatientEye& pl : patients)
      for (const PatientEye& pr : {patients[0], patients[1]}) {
        const Patient pt = patient(pl, pr);
        // The plan depends on the patient and the settings, not on the lens, so it is built once
        // outside the lens loops.
        const SearchPlan plan = planSearch(pt, s);
        // Steps of 0.25 are exact in binary, so the loop really reaches 3.5 and tries 29 spheres.
        for (double sphere = -3.5; sphere <= 3.5; sphere += 0.25)
          for (double cylinder : {0.0, -0.25, -0.5, -1.25, -1.75, -2.5})
            for (int axis : {0, 10, 90, 100, 170})
              for (double add : {0.0, 1.0}) {
                const LensEye l = lens(sphere, cylinder, axis, add);
                // The right lens differs from the left so that the eyes can disagree: its sphere
                // is 0.25 lower and its axis is turned by 85 and kept below 180, so 170 becomes
                // 255 - 180 = 75.
                const LensEye r = lens(sphere - 0.25, cylinder, (axis + 85) % 180, add);
                const EyeScore sl = scoreEye(plan, s, true, pt.left, l);
                const EyeScore sr = scoreEye(plan, s, false, pt.right, r);
                // The reference result, worked out from both full scores with no shortcut. Just
                // the right eye can be blind in this grid, so the left one always has to reach the
                // required score.
                const bool expected = sl.score == plan.required && (s.blindRight || sr.score == plan.required);
                // Set back for each pair, so flags from an earlier pair cannot satisfy the
                // comparison below.
                EyeMatch lf = EyeMatch::Empty, rf = EyeMatch::Empty;
                // Stops at the first disagreement; otherwise one mistake would print thousands of
                // failures.
                ASSERT_EQ(eyesPass(plan, s, pt, l, r, lf, rf), expected)
                    << "mode " << mode << " sphere " << sphere << " cylinder " << cylinder << " axis " << axis;
                // The flags of a rejected pair are not compared, since eyesPass may turn it away
                // before working them out.
                if (!expected) continue;
                ++passed;
                EXPECT_EQ(lf, sl.flag);
                // Holds for a blind right eye too: it is not required to match, but its flag is
                // still the one scoreEye gives.
                EXPECT_EQ(rf, sr.flag);
              }
      }
  }
  // Keeps the grid from passing emptily. If nothing matched, both sides would agree on false
  // everywhere and prove nothing.
  EXPECT_GT(passed, 1000);
}

// ------------------------------------------------------------------ the match test's rules

struct RuleCase {
  const char* name;
  // A plain function pointer, so the lambdas below may not capture anything. Each receives fresh
  // default settings and changes just the switches its rule needs.
  void (*configure)(MatchSettings&);
  Patient patient;
  PairView pair;
  bool pass;
};

TEST(MatchTest, Rules) {
  // Each patient opens one rule: plus powers for over plus, a cylinder for over cylinder, ages 30
  // and 35 for over minus. The one without an age checks that over minus then stays silent.
  const Patient plus = patient(eye(1, 0, 0), eye(1, 0, 0));
  const Patient cyl = patient(eye(-1, -1, 90), eye(-1, -1, 90));
  const Patient young = patient(eye(-2, 0, 0), eye(-2, 0, 0), 30);
  const Patient at35 = patient(eye(-2, 0, 0), eye(-2, 0, 0), 35);
  const Patient noAge = patient(eye(-2, 0, 0), eye(-2, 0, 0), 0);
  const Patient noAdd = patient(eye(-1, 0, 0), eye(-1, 0, 0));
  const LensEye p125 = lens(1.25, 0, 0), p100 = lens(1, 0, 0);
  // For a +1.00 patient a +1.25 lens is already too much, in either eye. A minus patient is not
  // tested by this rule, so even a +1.00 lens passes it.
  const auto overplus = [](MatchSettings& s) { s.noOverplus = true; };
  const auto overplusBlindLeft = [](MatchSettings& s) {
    s.noOverplus = true;
    s.blindLeft = true;
  };
  const auto overcyl = [](MatchSettings& s) { s.noOverCylinder = true; };
  // The second switch moves the limit. For a -1.00 patient -1.25 passes and -1.50 fails without
  // it; with it -1.50 passes and -1.75 fails.
  const auto overcyl50 = [](MatchSettings& s) {
    s.noOverCylinder = true;
    s.upTo50 = true;
  };
  // The allowance depends on age. For a -2.00 patient aged 30 a lens may go to -2.50 and fails at
  // -2.75; at 35 already -2.25 fails.
  const auto overminus = [](MatchSettings& s) { s.noOverMinus = true; };
  // The add cases need both switches. Their patients are minus, so the over plus test itself stays
  // out and a rejection comes from the adds.
  const auto addRule = [](MatchSettings& s) {
    s.noOverplus = true;
    s.plusBifocals = true;
  };
  // lensDoNotCare has to be cleared, or the chosen type would not be asked for. Cleared with no
  // type chosen, it rejects even a plain pair, as the last case shows.
  const auto single = [](MatchSettings& s) {
    s.lensDoNotCare = false;
    s.lensSingle = true;
  };
  const auto progressiveWanted = [](MatchSettings& s) {
    s.lensDoNotCare = false;
    s.lensProgressive = true;
  };
  const auto readersWanted = [](MatchSettings& s) {
    s.lensDoNotCare = false;
    s.lensReaders = true;
  };
  const auto noLensType = [](MatchSettings& s) { s.lensDoNotCare = false; };

  // The three typed pairs have exactly the patient's power, so the lens type alone decides their
  // cases.
  PairView progressive = pairOf(lens(-1, 0, 0), lens(-1, 0, 0));
  progressive.progressive = true;
  PairView bifocal = pairOf(lens(-1, 0, 0), lens(-1, 0, 0));
  bifocal.bifocal = true;
  PairView reader = pairOf(lens(-1, 0, 0), lens(-1, 0, 0));
  reader.readers = true;

  const RuleCase cases[] = {
      {"over plus: +1.25 left rejected", overplus, plus, pairOf(p125, p100), false},
      {"over plus: +1.25 right rejected", overplus, plus, pairOf(p100, p125), false},
      {"over plus: +1.00 passes", overplus, plus, pairOf(p100, p100), true},
      {"over plus: blind left eye not tested", overplusBlindLeft, plus, pairOf(p125, p100), true},
      {"over plus off", [](MatchSettings&) {}, plus, pairOf(p125, p125), true},
      {"over plus: minus patient not tested", overplus, noAdd, pairOf(p100, p100), true},
      {"over cylinder: -1.50 rejected", overcyl, cyl, pairOf(lens(-1, -1.5, 90), lens(-1, -1, 90)), false},
      {"over cylinder: -1.25 passes", overcyl, cyl, pairOf(lens(-1, -1.25, 90), lens(-1, -1, 90)), true},
      {"over cylinder up to .50: -1.50 passes", overcyl50, cyl, pairOf(lens(-1, -1.5, 90), lens(-1, -1, 90)), true},
      {"over cylinder up to .50: -1.75 rejected", overcyl50, cyl, pairOf(lens(-1, -1.75, 90), lens(-1, -1, 90)), false},
      {"over cylinder: right eye -1.50 rejected", overcyl, cyl, pairOf(lens(-1, -1, 90), lens(-1, -1.5, 90)), false},
      {"over minus, age 30: -2.50 passes", overminus, young, pairOf(lens(-2.5, 0, 0), lens(-2, 0, 0)), true},
      {"over minus, age 30: -2.75 rejected", overminus, young, pairOf(lens(-2.75, 0, 0), lens(-2, 0, 0)), false},
      {"over minus, age 30: right -2.75 rejected", overminus, young, pairOf(lens(-2, 0, 0), lens(-2.75, 0, 0)), false},
      {"over minus, age 35: -2.25 rejected", overminus, at35, pairOf(lens(-2.25, 0, 0), lens(-2, 0, 0)), false},
      {"over minus, age 35: -2.00 passes", overminus, at35, pairOf(lens(-2, 0, 0), lens(-2, 0, 0)), true},
      {"over minus, no age: no rule", overminus, noAge, pairOf(lens(-5, 0, 0), lens(-5, 0, 0)), true},
      {"adds, empty boxes: a right add rejects", addRule, noAdd, pairOf(lens(-1, 0, 0), lens(-1, 0, 0, 1)), false},
      {"adds, empty boxes: a left add alone passes", addRule, noAdd, pairOf(lens(-1, 0, 0, 1), lens(-1, 0, 0)), true},
      {"adds: left above the patient's add rejects", addRule, patient(eye(-1, 0, 0, 1.5), eye(-1, 0, 0, 1.5)),
       pairOf(lens(-1, 0, 0, 2), lens(-1, 0, 0, 1.5)), false},
      {"single: progressive without bifocal passes", single, noAdd, progressive, true},
      {"single: bifocal rejected", single, noAdd, bifocal, false},
      {"progressive wanted: plain pair rejected", progressiveWanted, noAdd, pairOf(lens(-1, 0, 0), lens(-1, 0, 0)),
       false},
      {"progressive wanted: progressive passes", progressiveWanted, noAdd, progressive, true},
      {"readers wanted: reader passes", readersWanted, noAdd, reader, true},
      {"no lens type selected: rejected", noLensType, noAdd, pairOf(lens(-1, 0, 0), lens(-1, 0, 0)), false},
  };
  for (const RuleCase& c : cases) {
    // New settings for each case, so that no switch carries over to the next.
    MatchSettings s;
    c.configure(s);
    // The flags are handed in as matches, so the rules are tested apart from the eye tests. That
    // is why a -5.00 pair can pass for a -2.00 patient without an age: no tolerance is checked
    // here.
    const std::optional<double> r = matchTest(c.patient, s, c.pair, EyeMatch::Match, EyeMatch::Match);
    EXPECT_EQ(r.has_value(), c.pass) << c.name;
  }
}

TEST(MatchTest, GenderFilter) {
  struct Case {
    const char* name;
    bool either, female, male, child, includeEither;
    // Code 7 stands for a code without a meaning of its own and gets the same answer as 0 in each
    // row. Including "either" widens the choice of male or female, but not that of child.
    bool pass[5];  // gender codes 0, 1, 2, 3, 7
  } cases[] = {
      {"either M/F", true, false, false, false, false, {true, true, true, false, true}},
      {"male", false, false, true, false, false, {false, false, true, false, false}},
      {"male, include either", false, false, true, false, true, {true, false, true, false, true}},
      {"female, include either", false, true, false, false, true, {true, true, false, false, true}},
      {"child", false, false, false, true, false, {false, false, false, true, false}},
      {"child, include either", false, false, false, true, true, {false, false, false, true, false}},
  };
  const Patient pt = patient(eye(-1, 0, 0), eye(-1, 0, 0));
  const std::int16_t codes[] = {0, 1, 2, 3, 7};
  for (const Case& c : cases) {
    MatchSettings s;
    // Must be off for the filter to work at all; the defaults tested at the end let every one of
    // these codes through, child and unknown included.
    s.genderDoNotCare = false;
    s.genderEither = c.either;
    s.genderFemale = c.female;
    s.genderMale = c.male;
    s.genderChild = c.child;
    s.includeEither = c.includeEither;
    for (int i = 0; i < 5; ++i) {
      const PairView pair = pairOf(lens(-1, 0, 0), lens(-1, 0, 0), 1, codes[i]);
      EXPECT_EQ(matchTest(pt, s, pair, EyeMatch::Match, EyeMatch::Match).has_value(), c.pass[i])
          << c.name << ", code " << codes[i];
    }
  }
  MatchSettings dontCare;
  for (std::int16_t code : codes)
    EXPECT_TRUE(
        matchTest(pt, dontCare, pairOf(lens(-1, 0, 0), lens(-1, 0, 0), 1, code), EyeMatch::Match, EyeMatch::Match));
}

// ------------------------------------------------------------------ closeness

TEST(Closeness, AxisPoints) {
  // Only the axes differ, so the eye's closeness is its axis points / 3.
  const int differences[] = {5, 10, 11, 30, 50, 70, 90};
  const double small[] = {0, 0, 1, 2, 2, 4, 4};       // patient cylinder up to 2
  const double medium[] = {2, 5, 6, 15, 25, 35, 45};  // above 2, up to 3
  for (std::size_t i = 0; i < std::size(differences); ++i) {
    const int d = differences[i];
    EXPECT_DOUBLE_EQ(eyeCloseness(eye(-1, -1, 0), lens(-1, -1, d), EyeMatch::Match, false) * 3, small[i]) << d;
    EXPECT_DOUBLE_EQ(eyeCloseness(eye(-1, -2.5, 0), lens(-1, -2.5, d), EyeMatch::Match, false) * 3, medium[i]) << d;
    EXPECT_DOUBLE_EQ(eyeCloseness(eye(-1, -3.5, 0), lens(-1, -3.5, d), EyeMatch::Match, false) * 3, d) << d;
  }
  // Difference 15: 7.5 goes to 8; with -2.00 0.75 goes to 1.
  EXPECT_DOUBLE_EQ(eyeCloseness(eye(-1, -2.5, 90), lens(-1, -2.5, 105), EyeMatch::Match, false) * 3, 8);
  EXPECT_DOUBLE_EQ(eyeCloseness(eye(-1, -2, 90), lens(-1, -2, 105), EyeMatch::Match, false) * 3, 1);
  // A pair cylinder below 0.26 gives no axis points: only the 9 cylinder points.
  EXPECT_DOUBLE_EQ(eyeCloseness(eye(-1, -2.5, 90), lens(-1, -0.25, 0), EyeMatch::Match, false) * 3, 9);
}

// The last argument decides whether the add counts: 2.00 against 1.50 is 0.50 / 0.25 = 2 points.
// For an equivalent eye they go on top, 0.5 + 2 = 2.5; for a plain match they become a fourth part
// and the divisor goes from 3 to 4.
TEST(Closeness, EquivalentAndAddPoints) {
  // Equivalent: |patient SE - pair SE| / 0.25, -2.25 against -2.125.
  EXPECT_DOUBLE_EQ(eyeCloseness(eye(-1.5, -1.5, 90), lens(-2, -0.25, 10), EyeMatch::Equiv, false), 0.5);
  // With the add: the add points are added, not averaged.
  EXPECT_DOUBLE_EQ(eyeCloseness(eye(-1.5, -1.5, 90, 2), lens(-2, -0.25, 10, 1.5), EyeMatch::Equiv, true), 2.5);
  // Otherwise four parts averaged: (1 + 0 + 0 + 2) / 4.
  EXPECT_DOUBLE_EQ(eyeCloseness(eye(-1, 0, 0, 2), lens(-1.25, 0, 0, 1.5), EyeMatch::Match, true), 0.75);
}

TEST(Closeness, CombinedAndRoundedDown) {
  // Each eye's closeness is worked out first, then the two are averaged and cut to one decimal. A
  // left lens of -3.25 is 2.25 off, so 9 points / 3 = 3, and with an exact right eye (3 + 0) / 2 =
  // 1.5. In a one-eye mode the other eye does not enter, even at -4.00, and 0.666 is cut to 0.6,
  // not rounded to 0.7.
  struct Case {
    const char* name;
    LensEye left, right;
    bool leftOnly, rightOnly;
    double closeness;
  } cases[] = {
      {"exact", lens(-1, 0, 0), lens(-1, 0, 0), false, false, 0},
      {"1/3 and 2/3 give .5", lens(-1.25, 0, 0), lens(-1.5, 0, 0), false, false, 0.5},
      {"1/3 and 0 give .16, down to .1", lens(-1.25, 0, 0), lens(-1, 0, 0), false, false, 0.1},
      {"3 and 0 give 1.5", lens(-3.25, 0, 0), lens(-1, 0, 0), false, false, 1.5},
      {"left only: the left eye's own, rounded down", lens(-1.25, 0, 0), lens(-4, 0, 0), true, false, 0.3},
      {"right only: the right eye's own", lens(-4, 0, 0), lens(-1.5, 0, 0), false, true, 0.6},
  };
  const Patient pt = patient(eye(-1, 0, 0), eye(-1, 0, 0));
  for (const Case& c : cases) {
    MatchSettings s;
    s.leftOnly = c.leftOnly;
    s.rightOnly = c.rightOnly;
    const std::optional<double> r = matchTest(pt, s, pairOf(c.left, c.right), EyeMatch::Match, EyeMatch::Match);
    // Has to stop the test on failure, because reading an empty optional is undefined.
    ASSERT_TRUE(r) << c.name;
    EXPECT_DOUBLE_EQ(*r, c.closeness) << c.name;
  }
}

// ------------------------------------------------------------------ the result line

PairView examplePair() {
  // The numbers show up in the lines below as follows: bag 12 is padded to 00012, gender 1 prints
  // F, the left net power is -1.25 - 0.25 = -1.50, and the right one is -1 - 0.125 = -1.125,
  // printed as -1.13.
  PairView p = pairOf(lens(-1.25, -0.5, 90, 0), lens(-1, -0.25, 80, 0), 12, 1);
  p.pd = "M";
  p.rejects = 0;
  return p;
}

TEST(ResultLine, TheExample) {
  // Default settings print both eyes with the left one first.
  MatchSettings s;
  EXPECT_EQ(resultLine(s, examplePair(), 1.5, EyeMatch::Match, EyeMatch::Match),
            blanks("·1.5·00012·-1.25·-0.50·090·0.00(-1.50)····M···0···-Match····|··-1.00·-0.25·080·0.00(-1.13)"
                   "······(xxxx)·····F··-Match"));
}

TEST(ResultLine, Layouts) {
  // leftFirst decides which eye stands before the bar, and a one-eye mode replaces the other eye
  // with the blind text. That text differs between the halves: in front it also takes the place of
  // the PD letter, behind the bar the letter group and the gender stay but the match flag goes.
  // Closeness and bag number lead the line in each layout.
  struct Case {
    const char* name;
    bool leftFirst, matchBoth, leftOnly, rightOnly;
    const char* line;
  } cases[] = {
      {"right first, both", false, true, false, false,
       "·1.5·00012·-1.00·-0.25·080·0.00(-1.13)····M···0···-Match····|··-1.25·-0.50·090·0.00(-1.50)······(xxxx)"
       "·····F··-Match"},
      {"left first, right eye blind", true, false, true, false,
       "·1.5·00012·-1.25·-0.50·090·0.00(-1.50)····M···0···-Match····|··-----------·BLIND·Eye.·-----------··"
       "(xxxx)····F"},
      {"left first, left eye blind", true, false, false, true,
       "·1.5·00012···--------------·BLIND·Eye.·----------··0·----------····|··-1.00·-0.25·080·0.00(-1.13)······"
       "(xxxx)·····F··-Match"},
      {"right first, left eye blind", false, false, false, true,
       "·1.5·00012·-1.00·-0.25·080·0.00(-1.13)····M···0···-Match····|··-----------·BLIND·Eye.·-----------··"
       "(xxxx)····F"},
      {"right first, right eye blind", false, false, true, false,
       "·1.5·00012···--------------·BLIND·Eye.·----------··0·----------····|··-1.25·-0.50·090·0.00(-1.50)······"
       "(xxxx)·····F··-Match"},
  };
  for (const Case& c : cases) {
    MatchSettings s;
    s.leftFirst = c.leftFirst;
    s.matchBoth = c.matchBoth;
    s.leftOnly = c.leftOnly;
    s.rightOnly = c.rightOnly;
    // The same pair, closeness and flags go into each case, so a difference in the line comes from
    // the layout alone.
    EXPECT_EQ(resultLine(s, examplePair(), 1.5, EyeMatch::Match, EyeMatch::Match), blanks(c.line)) << c.name;
  }
}

TEST(ResultLine, FlagsLettersRejectsAndNumbers) {
  // Values at the edges of the format: a bag number that already fills five digits, an axis of 5
  // that needs padding to 005, and plus powers, which print without a sign or an extra blank.
  PairView p = pairOf(lens(1, -0.5, 5, 2.5), lens(0.125, -0.75, 180, 2), 31999, 3);
  // With the four flags set the group reads (SRPB); a cleared flag would leave an x in its place.
  p.sunglasses = p.readers = p.progressive = p.bifocal = true;
  p.pd = "L";
  p.rejects = 2;
  MatchSettings s;
  // Net powers: 1 + 2.5 - 0.25 = 3.25; 0.125 + 2 - 0.375 = 1.75. 0.125 shows as 0.13.
  EXPECT_EQ(resultLine(s, p, 10, EyeMatch::Equiv, EyeMatch::None),
            blanks("10·31999·1.00·-0.50·005·2.50(3.25)····L···2···-Equiv····|··0.13·-0.75·180·2.00(1.75)······"
                   "(SRPB)·····C··-NONE"));
}

TEST(JudgePair, EyeTestsThenRules) {
  // The patient has exactly the powers of examplePair(), so the closeness must be 0. The left
  // cylinder of -0.50 makes the search astigmatic. The right lens still counts as equivalent,
  // because its cylinder is just -0.25.
  const Patient pt = patient(eye(-1.25, -0.5, 90), eye(-1, -0.25, 80));
  MatchSettings s;
  const SearchPlan plan = planSearch(pt, s);
  // The right eye matches on its spherical equivalent.
  std::optional<Verdict> v = judgePair(plan, s, pt, examplePair());
  // Has to hold before v is read through the arrow.
  ASSERT_TRUE(v);
  EXPECT_EQ(v->leftFlag, EyeMatch::Match);
  EXPECT_EQ(v->rightFlag, EyeMatch::Equiv);
  EXPECT_DOUBLE_EQ(v->closeness, 0);
  // Female pair, male wanted.
  s.genderDoNotCare = false;
  // The plan built above stays in use: gender belongs to the rules and does not change the eye
  // tests.
  s.genderMale = true;
  EXPECT_FALSE(judgePair(plan, s, pt, examplePair()));
  // An eye out of tolerance never reaches the rules.
  s = MatchSettings{};
  // The settings were reset first, so the gender filter cannot be what rejects this pair. A left
  // sphere of -3.00 is 1.75 away from -1.25, beyond the tolerance of 1.00.
  PairView far = examplePair();
  far.left.sphere = -3;
  EXPECT_FALSE(judgePair(plan, s, pt, far));
}

}  // namespace
}  // namespace lv
