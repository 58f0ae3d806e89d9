// The advice rules, as a pure function of the prescription, the levels, the
// search's count and the options. Texts are stood in for by "<n>" so that the
// expected captions and lines show which text goes where.
#include "matching/advice.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "matching/correction_levels.h"
#include "runtime/text.h"

namespace lv {
namespace {

// The brackets keep neighbouring numbers apart in a caption built by plain joining: texts 36 and 3
// would otherwise read the same as text 363, and a reading power such as "1" between two texts
// could not be told from a text number.
std::string tag(int n) { return "<" + std::to_string(n) + ">"; }
// Handed to makeAdvice in place of a translation table, so these tests pin the choice and order of
// texts but not their wording or language.
const AdviceText kTags = [](int n) { return tag(n); };

// A prescription with the levels and the reading power the entry panel would
// give it; the chart's first row ends at 37 and the search found 10 pairs.
class Rx {
 public:
  // Eyes come as sphere and cylinder of the left, then of the right. The defaults keep the other
  // rules quiet: both axes are 0, no add is given, and 10 matches are more than the 3 that still
  // bring the few-matches advice. The first row's end of 37 lies between the tables' usual ages,
  // so 45 counts as past it and 30 does not.
  Rx(double sphL, double cylL, double sphR, double cylR, double age) {
    in_.sphereLeft = sphL;
    in_.cylinderLeft = cylL;
    in_.sphereRight = sphR;
    in_.cylinderRight = cylR;
    in_.axisLeft = in_.axisRight = 0;
    in_.age = age;
    in_.firstRowTo = 37;
    in_.foundCount = 10;
  }
  // Feeds only the suggested reading power, while adds() fills the two add boxes that some rules
  // test by themselves. A case that needs both must call both, as the plano case with readers
  // does. Like the other setters it returns a reference to this object, which for a temporary Rx
  // ends with the full expression, so the result has to be copied there, as the tables do.
  Rx& savedAdd(double add) {
    in_.savedAdd = add;
    return *this;
  }
  Rx& adds(double left, double right) {
    in_.addLeft = left;
    in_.addRight = right;
    return *this;
  }
  // An axis other than 0 is enough to make the prescription count as not empty, even with every
  // power at 0.
  Rx& axes(double left, double right) {
    in_.axisLeft = left;
    in_.axisRight = right;
    return *this;
  }
  // Replaces the computed levels, for cases whose levels must disagree with the spheres and
  // cylinders. The override covers both eyes at once.
  Rx& levels(double left, double right) {
    levelsGiven_ = true;
    in_.levelLeft = left;
    in_.levelRight = right;
    return *this;
  }
  // 3 or fewer brings the few-matches advice and the wizard flash; 4 does not.
  Rx& found(int n) {
    in_.foundCount = n;
    return *this;
  }
  // Swaps the last few-matches text: 346 when on, 347 when off.
  Rx& alsoReading(bool on = true) {
    in_.alsoMatchReading = on;
    return *this;
  }
  Rx& firstRowTo(double age) {
    in_.firstRowTo = age;
    return *this;
  }
  // Works on a copy and derives levels and reading power at the moment of the call, so the setters
  // can be chained in any order and the same Rx can be asked again.
  AdviceInput input() const {
    AdviceInput in = in_;
    // The allowance makes levels depend on age: at 12 a sphere of +1.00 counts as level 0, while
    // at 45 a sphere of +0.75 counts as level 3. Changing only a case's age can therefore change
    // which rules fire.
    const double allowance = ageAllowance(in.age);
    if (!levelsGiven_) {
      in.levelLeft = correctionLevel(in.sphereLeft, in.cylinderLeft, allowance);
      in.levelRight = correctionLevel(in.sphereRight, in.cylinderRight, allowance);
    }
    // The SE boxes show two decimals.
    auto se = [](double s, double c) { return val(formatNumber(s + c * 0.5, "0.00")); };
    // The power is worked out from the rounded figures, not the exact ones: -0.75 / -0.25 gives
    // -0.875, which has to go through two decimals first. With a saved add of 2, the cases expect
    // 2.5 when both eyes are +0.50, and 1.25 when one is plano and the other -0.50 / -0.50, that
    // is -0.75.
    in.readingPower = suggestedReadingPower(in.savedAdd, se(in.sphereLeft, in.cylinderLeft),
                                            se(in.sphereRight, in.cylinderRight));
    return in;
  }

 private:
  // Holds what the case set. Its reading power is left alone here, and its levels too unless
  // levels() was called; input() fills them in on its copy.
  AdviceInput in_;
  // A separate flag is needed because 0 is a valid level and cannot mean "not given".
  bool levelsGiven_ = false;
};

using Lines = std::vector<std::pair<int, std::string>>;

// One row of a table. The flags default to false and are still compared, so a row that leaves one
// out asserts that it stays off. The designated initializers in the tables must follow the order
// of these members.
struct Case {
  std::string name;
  Rx rx;
  std::string caption;
  Lines lines;  // every other line 1..20 is empty
  bool needed = false;
  bool optional = false;
  bool flash = false;
};

// Compares the whole outcome rather than the parts a case mentions, so an extra line, a shifted
// position or a stray flag fails as well. The checks do not stop at the first difference, which
// lets one run show how far the lines have moved.
void expectOutcome(const Case& c) {
  SCOPED_TRACE(c.name);
  const AdviceOutcome out = makeAdvice(c.rx.input(), kTags);
  // Every table case must therefore hold some prescription; the empty one has its own test.
  EXPECT_FALSE(out.emptyPrescription);
  EXPECT_EQ(out.caption, c.caption);
  // One element more than the advice lines because positions count from 1. Element 0 is compared
  // too and must stay empty. The positions in a case are used as indexes without a check, so they
  // must not go above kAdviceLines.
  std::array<std::string, kAdviceLines + 1> expected;
  for (const auto& [position, text] : c.lines) expected[position] = text;
  for (int i = 0; i <= kAdviceLines; ++i) EXPECT_EQ(out.lines[i], expected[i]) << "line " << i;
  EXPECT_EQ(out.glassesNeeded, c.needed);
  EXPECT_EQ(out.glassesOptional, c.optional);
  EXPECT_EQ(out.flashWizard, c.flash);
}

TEST(Advice, OpeningDecisions) {
  const Case cases[] = {
      {.name = "minus both eyes, no age: age reminder, then the verdicts",
       .rx = Rx(-2, 0, -2, 0, 0),
       .caption = tag(390) + tag(362) + tag(364),
       .lines = {{2, tag(429)}, {3, "-" + tag(362)}, {4, tag(365)}},
       .needed = true},
      {.name = "plano with a saved add: no distance glasses but readers",
       .rx = Rx(0, 0, 0, 0, 45).savedAdd(2).adds(2, 2),
       .caption = tag(389) + tag(375) + "2" + tag(376),
       .lines = {{1, "-" + tag(389)}, {2, "-" + tag(375) + "2" + tag(376)}}},
      {.name = "levels 0 and 2 at 12: near perfect for a young person, no follow-up checks",
       .rx = Rx(1, 0, 1.5, -0.5, 12).found(2),
       .caption = tag(389) + tag(374),
       .lines = {{1, "-" + tag(389)}, {2, "-" + tag(374)}}},
      {.name = "near perfect at 30 and over",
       .rx = Rx(0.25, 0, 0, -0.25, 30),
       .caption = tag(389) + tag(377),
       .lines = {{1, "-" + tag(389)}, {2, "-" + tag(377)}}},
      {.name = "near perfect replaces the age reminder and its line",
       .rx = Rx(0.25, 0, -0.25, 0, 0),
       .caption = tag(389) + tag(374),
       .lines = {{2, "-" + tag(389)}, {3, "-" + tag(374)}}},
      {.name = "cylinders -1.00 and -0.75 at 45 are tolerable",
       .rx = Rx(0, -1, 0, -0.75, 45),
       .caption = tag(378),
       .lines = {{2, "-" + tag(378)}, {3, tag(379)}, {4, tag(380)}}},
      {.name = "cylinders -1.50 at 8 are tolerable",
       .rx = Rx(0, -1.5, 0, -1.5, 8),
       .caption = tag(378),
       .lines = {{2, "-" + tag(378)}, {3, tag(379)}, {4, tag(380)}}},
      {.name = "cylinders -1.25 at 45: needed, nearsighted although both spheres are 0",
       .rx = Rx(0, -1.25, 0, -1.25, 45),
       .caption = tag(362) + tag(364),
       .lines = {{2, "-" + tag(362)}, {3, tag(365)}},
       .needed = true},
  };
  for (const Case& c : cases) expectOutcome(c);
}

TEST(Advice, CorrectionRules) {
  const Case cases[] = {
      {.name = "a: both +0.50 with a saved add, readers may suffice (RP 2.5)",
       .rx = Rx(0.5, 0, 0.5, 0, 45).savedAdd(2),
       .caption = "+2.5" + tag(381) + tag(363) + tag(367) + tag(369) + "2.5" + tag(368),
       .lines = {{2, "- +2.5" + tag(381)},
                 {3, "-" + tag(363)},
                 {4, "-" + tag(367)},
                 {5, "-" + tag(369) + "2.5" + tag(368)},
                 {6, tag(370)},
                 {7, tag(373)}},
       .needed = true,
       .optional = true},
      {.name = "b: levels 28 and 4, the left eye may be lazy",
       .rx = Rx(-6, -1, -1, 0, 45),
       .caption = tag(382) + tag(362) + tag(364),
       .lines = {{2, "-" + tag(382)}, {3, tag(383)}, {4, "-" + tag(362)}, {5, tag(365)}, {6, tag(373)}},
       .needed = true},
      {.name = "b: the right eye may be lazy",
       .rx = Rx(-1, 0, -6, -1, 45),
       .caption = tag(384) + tag(362) + tag(364),
       .lines = {{2, "-" + tag(384)}, {3, tag(385)}, {4, "-" + tag(362)}, {5, tag(365)}, {6, tag(373)}},
       .needed = true},
      {.name = "b and c: left -5.00, right plano; the right level 0 is divided by as .001",
       .rx = Rx(-5, 0, 0, 0, 45),
       .caption = tag(382) + tag(386) + tag(360) + "1" + tag(361) + tag(362) + tag(364),
       .lines = {{2, "-" + tag(382)},
                 {3, tag(383)},
                 {5, "-" + tag(386)},
                 {6, tag(360) + "1" + tag(361)},
                 {7, "-" + tag(362)},
                 {8, tag(365)},
                 {9, tag(373)}},
       .needed = true},
      {.name = "c: an empty line, then left for reading and readers (RP 1)",
       .rx = Rx(-1.5, -0.5, 0, 0, 45).savedAdd(2).adds(2, 0),
       .caption = tag(386) + " +1" + tag(387) + tag(362) + tag(367),
       .lines = {{3, "-" + tag(386)}, {4, "- +1" + tag(387)}, {5, "-" + tag(362)}, {6, "-" + tag(367)}, {7, tag(373)}},
       .needed = true,
       .optional = true},
      {.name = "c: without an add in the left box and at most the first row's age, no readers line",
       .rx = Rx(-0.5, -0.5, 0, 0, 30).savedAdd(2),
       .caption = tag(386) + tag(359) + tag(362) + tag(366),
       .lines = {{3, "-" + tag(386)}, {4, "-" + tag(359)}, {5, "-" + tag(362)}, {6, "-" + tag(367)}},
       .needed = true,
       .optional = true},
      {.name = "d: the right readers line tests neither both-minus nor the left add",
       .rx = Rx(0, 0, -0.5, -0.5, 30).savedAdd(2),
       .caption = tag(388) + " +1.25" + tag(387) + tag(359) + tag(362) + tag(366),
       .lines = {{3, "-" + tag(388)},
                 {4, "- +1.25" + tag(387)},
                 {5, "-" + tag(359)},
                 {6, "-" + tag(362)},
                 {7, "-" + tag(367)}},
       .needed = true,
       .optional = true},
      {.name = "d and e: right -1.00 / -2.00, left plano",
       .rx = Rx(0, 0, -1, -2, 45),
       .caption = tag(388) + tag(392) + tag(337) + "1" + tag(340) + tag(362) + tag(364),
       .lines = {{3, "-" + tag(388)},
                 {4, tag(336)},
                 {5, tag(338)},
                 {6, tag(339) + "1" + tag(340)},
                 {7, "-" + tag(362)},
                 {8, tag(365)}},
       .needed = true},
      {.name = "c and e: high astigmatism left after an empty line, right eye perfect",
       .rx = Rx(0, -2, 0, 0, 45),
       .caption = tag(341) + tag(342) + tag(339) + "1" + tag(340) + tag(362) + tag(367),
       .lines = {{3, "-" + tag(341)}, {4, "-" + tag(342)}, {5, tag(339) + "1" + tag(340)}, {6, "-" + tag(362)},
                 {7, "-" + tag(367)}},
       .needed = true,
       .optional = true},
      {.name = "e: high astigmatism both eyes ends the rule",
       .rx = Rx(-0.5, -2, -0.5, -2, 45),
       .caption = tag(335) + tag(362) + tag(364),
       .lines = {{2, "-" + tag(335)}, {3, "-" + tag(362)}, {4, tag(365)}},
       .needed = true},
  };
  for (const Case& c : cases) expectOutcome(c);
}

TEST(Advice, FollowUpChecks) {
  // The cases sit on both sides of each limit: 3 and 4 matches, ages 30 and 31, right axis 3 and
  // 10. Axis 180 is the same meridian as 0, so 180 with 3 and 0 with 178 both count as nearly
  // level, although the numbers are far apart. Texts 344 and 345 appear at 45 but not at 30
  // without an add, where only the wizard line is left. In the last two cases the young-person
  // advice takes the place of the needed verdict, so all flags stay false.
  const Case cases[] = {
      {.name = "3 matches at 45 with an add, ALSO ticked",
       .rx = Rx(-2, 0, -2, 0, 45).adds(2, 2).found(2).alsoReading(),
       .caption = tag(344) + tag(345) + tag(346) + tag(362) + tag(364),
       .lines = {{2, "- " + tag(344)}, {3, "-" + tag(345)}, {4, "-" + tag(346)}, {5, "-" + tag(362)}, {6, tag(365)},
                 {7, tag(373)}},
       .needed = true,
       .flash = true},
      {.name = "FoundCount 3 gives the few-matches advice",
       .rx = Rx(-2, 0, -2, 0, 45).found(3),
       .caption = tag(344) + tag(345) + tag(347) + tag(362) + tag(364),
       .lines = {{2, "- " + tag(344)}, {3, "-" + tag(345)}, {4, "-" + tag(347)}, {5, "-" + tag(362)}, {6, tag(365)},
                 {7, tag(373)}},
       .needed = true,
       .flash = true},
      {.name = "FoundCount 4 gives none",
       .rx = Rx(-2, 0, -2, 0, 45).found(4),
       .caption = tag(362) + tag(364),
       .lines = {{2, "-" + tag(362)}, {3, tag(365)}, {4, tag(373)}},
       .needed = true},
      {.name = "few matches, no add and age 30: only the wizard line; age 30 remembers dilation",
       .rx = Rx(-2, 0, -2, 0, 30).found(0),
       .caption = tag(347) + tag(359) + tag(362) + tag(364),
       .lines = {{2, "-" + tag(347)}, {3, "-" + tag(359)}, {4, "-" + tag(362)}, {5, tag(365)}},
       .needed = true,
       .flash = true},
      {.name = "age 31: no age advice",
       .rx = Rx(-2, 0, -2, 0, 31),
       .caption = tag(362) + tag(364),
       .lines = {{2, "-" + tag(362)}, {3, tag(365)}},
       .needed = true},
      {.name = "squinting: axes 180 and 3",
       .rx = Rx(-1, -0.75, -1, -0.75, 45).axes(180, 3),
       .caption = tag(348) + tag(362) + tag(364) + tag(371),
       .lines = {{2, tag(349)}, {3, tag(350)}, {4, tag(351)}, {5, tag(352)}, {6, "-" + tag(362)}, {7, tag(365)},
                 {8, "-" + tag(371)}, {9, tag(372)}, {10, tag(373)}},
       .needed = true},
      {.name = "squinting: a cylinder larger than its sphere passes the difference test",
       .rx = Rx(-1, -2, -1, -2, 45).axes(0, 178),
       .caption = tag(335) + tag(348) + tag(362) + tag(364),
       .lines = {{2, "-" + tag(335)}, {3, tag(349)}, {4, tag(350)}, {5, tag(351)}, {6, tag(352)}, {7, "-" + tag(362)},
                 {8, tag(365)}},
       .needed = true},
      {.name = "no squinting with the right axis at 10",
       .rx = Rx(-1, -0.75, -1, -0.75, 45).axes(180, 10),
       .caption = tag(362) + tag(364) + tag(371),
       .lines = {{2, "-" + tag(362)}, {3, tag(365)}, {4, "-" + tag(371)}, {5, tag(372)}, {6, tag(373)}},
       .needed = true},
      {.name = "age 19, small minus spheres: check acuity; glasses optional with this young person",
       .rx = Rx(-1, -0.25, -1, 0, 19),
       .caption = tag(353) + tag(362) + tag(366),
       .lines = {{2, tag(354)}, {3, tag(355)}, {4, tag(356)}, {5, "-" + tag(362)}, {6, "-" + tag(367)}},
       .needed = true,
       .optional = true},
      {.name = "age 19, +1.00 / -0.50: the young person will not need glasses, the verdict is withdrawn",
       .rx = Rx(1, -0.5, 1, -0.5, 19),
       .caption = tag(391),
       .lines = {{2, tag(357)}, {3, tag(358)}}},
      {.name = "age 19, +0.25 / -0.50: tolerable first, then the same young-person advice",
       .rx = Rx(0.25, -0.5, 0.25, -0.5, 19),
       .caption = tag(378) + tag(391),
       .lines = {{2, "-" + tag(378)}, {3, tag(379)}, {4, tag(380)}, {5, tag(357)}, {6, tag(358)}}},
  };
  for (const Case& c : cases) expectOutcome(c);
}

TEST(Advice, Summary) {
  // Ages 36, 37 and 38 walk across the first row's end: at 36 the caption uses 366, at 37 it uses
  // 367, and only at 38 do the readers lines join in. Text 373 closes the needed cases that are
  // past that age with no cylinder beyond 1.00. The rules are not symmetric between the eyes:
  // swapping them changes the dash in the unequal-eye line, and in the last two cases decides
  // whether the readers hint appears.
  const Case cases[] = {
      {.name = "very unequal eyes, right the better (levels 16 and 3), RP 1, no dash",
       .rx = Rx(-3, -1, 0.75, 0, 45).savedAdd(2),
       .caption = tag(360) + "1" + tag(361) + tag(364),
       .lines = {{2, tag(360) + "1" + tag(361)}, {3, tag(365)}, {4, tag(373)}},
       .needed = true},
      {.name = "very unequal eyes, left the better",
       .rx = Rx(0.75, 0, -3, -1, 45).savedAdd(2),
       .caption = tag(361) + "1" + tag(360) + tag(364),
       .lines = {{2, "-" + tag(361) + "1" + tag(360)}, {3, tag(365)}, {4, tag(373)}},
       .needed = true},
      {.name = "age equal to the first row's end: glasses optional, no readers, no unequal-eye advice",
       .rx = Rx(0.5, 0, 0.5, 0, 37),
       .caption = tag(363) + tag(367),
       .lines = {{2, "-" + tag(363)}, {3, "-" + tag(367)}},
       .needed = true,
       .optional = true},
      {.name = "one year younger than the first row's end: optional with this young person",
       .rx = Rx(0.5, 0, 0.5, 0, 36),
       .caption = tag(363) + tag(366),
       .lines = {{2, "-" + tag(363)}, {3, "-" + tag(367)}},
       .needed = true,
       .optional = true},
      {.name = "one year past the first row's end: readers",
       .rx = Rx(0.5, 0, 0.5, 0, 38),
       .caption = "+1" + tag(381) + tag(363) + tag(367) + tag(369) + "1" + tag(368),
       .lines = {{2, "- +1" + tag(381)}, {3, "-" + tag(363)}, {4, "-" + tag(367)}, {5, "-" + tag(369) + "1" + tag(368)},
                 {6, tag(370)}, {7, tag(373)}},
       .needed = true,
       .optional = true},
      {.name = "unequal levels at the first row's end give nothing",
       .rx = Rx(-3, -1, 0.75, 0, 37),
       .caption = tag(364),
       .lines = {{2, tag(365)}},
       .needed = true},
      {.name = "the left sphere may be 0 for the plus readers hint (after rule d's empty line)",
       .rx = Rx(0, -0.75, 0.75, 0, 45),
       .caption = tag(367) + tag(369) + "1" + tag(368),
       .lines = {{3, "-" + tag(367)}, {4, "-" + tag(369) + "1" + tag(368)}, {5, tag(370)}, {6, tag(373)}},
       .needed = true,
       .optional = true},
      {.name = "the right sphere may not (after rule c's empty line)",
       .rx = Rx(0.75, 0, 0, -0.75, 45),
       .caption = tag(367),
       .lines = {{3, "-" + tag(367)}, {4, tag(373)}},
       .needed = true,
       .optional = true},
  };
  for (const Case& c : cases) expectOutcome(c);
}

// The case is set up with 0 matches, which for a filled prescription would bring the few-matches
// advice and the flash. Blank results thus show that the empty check comes before the other rules.
TEST(Advice, EmptyPrescriptionKeepsEverythingElse) {
  // The age alone does not count.
  const AdviceOutcome out = makeAdvice(Rx(0, 0, 0, 0, 45).found(0).input(), kTags);
  EXPECT_TRUE(out.emptyPrescription);
  EXPECT_EQ(out.caption, "");
  EXPECT_FALSE(out.glassesNeeded);
  EXPECT_FALSE(out.glassesOptional);
  EXPECT_FALSE(out.flashWizard);
  EXPECT_FALSE(out.ageMissing);
  EXPECT_FALSE(out.yieldsToEvents);
  // An axis or an add alone is a prescription.
  EXPECT_FALSE(makeAdvice(Rx(0, 0, 0, 0, 45).axes(90, 0).input(), kTags).emptyPrescription);
  // One eye's value is enough; the other may stay 0.
  EXPECT_FALSE(makeAdvice(Rx(0, 0, 0, 0, 45).adds(0, 1).input(), kTags).emptyPrescription);
}

// Either sign counts, but a sphere of 0 in one eye holds the reminder back. Only age 0 means
// missing: age 1 is taken as given. The reminder rows avoid near-perfect prescriptions, since
// there the caption replaces the reminder.
TEST(Advice, AgeReminderNeedsBothSpheres) {
  struct {
    double sphL, sphR, age;
    bool reminder;
  } cases[] = {{-0.25, -2, 0, true}, {3.5, 4, 0, true}, {-2, 0, 0, false}, {0, -2, 0, false}, {-2, -2, 1, false}};
  for (const auto& c : cases) {
    const AdviceOutcome out = makeAdvice(Rx(c.sphL, 0, c.sphR, 0, c.age).input(), kTags);
    SCOPED_TRACE(std::to_string(c.sphL) + " / " + std::to_string(c.sphR) + " age " + std::to_string(c.age));
    EXPECT_EQ(out.ageMissing, c.reminder);
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // reminder is the caption's first text.
    EXPECT_EQ(out.caption.rfind(tag(390), 0) == 0, c.reminder);
  }
}

// A sphere of -5.00 at 45 is level 20, the lowest that wakes the rule; -4.50 is 18 and does not.
// The raised flag belongs to the other eye, the one at level 0, and is what lets the window show
// .001 in that eye's box.
TEST(Advice, LazyEyeRaisesOnlyALevelOfZero) {
  AdviceOutcome out = makeAdvice(Rx(-5, 0, 0, 0, 45).input(), kTags);
  EXPECT_TRUE(out.rightLevelRaised);
  EXPECT_FALSE(out.leftLevelRaised);
  out = makeAdvice(Rx(0, 0, -5, 0, 45).input(), kTags);
  EXPECT_TRUE(out.leftLevelRaised);
  EXPECT_FALSE(out.rightLevelRaised);
  // Below 20 on both eyes the rule does not look at the levels.
  out = makeAdvice(Rx(-4.5, 0, 0, 0, 45).input(), kTags);
  EXPECT_FALSE(out.leftLevelRaised || out.rightLevelRaised);
  // A raised level counts as .001 in the unequal-eye advice.
  EXPECT_NE(makeAdvice(Rx(-5, 0, 0, 0, 45).input(), kTags).caption.find(tag(360) + "1" + tag(361)),
            std::string::npos);
}

// makeAdvice only reports that events may run; the window acts on it. Ages 30 and 19 get advice of
// their own and so do not yield, while 31 does. A near-perfect result yields only with readers,
// because without them the follow-up checks are skipped.
TEST(Advice, YieldsOnlyWhereTheAgeAdviceHasNothingToSay) {
  struct {
    Rx rx;
    bool yields;
  } cases[] = {
      {Rx(-2, 0, -2, 0, 31), true},
      {Rx(-2, 0, -2, 0, 30), false},
      {Rx(-2, 0, -2, 0, 19), false},
      {Rx(0, 0, 0, 0, 45).savedAdd(2).adds(2, 2), true},  // near perfect with readers: follow-up checks run
      {Rx(0.25, 0, 0, 0, 45), false},           // near perfect without: straight to the summary
  };
  for (const auto& c : cases) EXPECT_EQ(makeAdvice(c.rx.input(), kTags).yieldsToEvents, c.yields);
}

TEST(Advice, TheMostCrowdedRunFitsTheTwentyLines) {
  // Levels that no longer match the prescription and a chart whose first row
  // ends below 0 bring every rule in at once.
  const Case c{.name = "every position used",
               .rx = Rx(-1, -0.75, -0.75, -0.25, 0).levels(20, 1).firstRowTo(-1).axes(0, 3).found(0),
               .caption = tag(390) + tag(382) + tag(344) + tag(345) + tag(347) + tag(348) + tag(353) + tag(360) + "1" +
                          tag(361) + tag(362) + tag(364) + tag(371),
               .lines = {{2, tag(429)},         {3, "-" + tag(382)}, {4, tag(383)},
                         {5, "- " + tag(344)},  {6, "-" + tag(345)}, {7, "-" + tag(347)},
                         {8, tag(349)},         {9, tag(350)},       {10, tag(351)},
                         {11, tag(352)},        {12, tag(354)},      {13, tag(355)},
                         {14, tag(356)},        {15, tag(360) + "1" + tag(361)},
                         {16, "-" + tag(362)},  {17, tag(365)},      {18, "-" + tag(371)},
                         {19, tag(372)},        {20, tag(373)}},
               .needed = true,
               .flash = true};
  // Position 20 is already taken by the last text, so a rule that adds a line to this run needs a
  // larger kAdviceLines first.
  expectOutcome(c);
}

// Whole powers carry no decimal point and fractions no padding zeros. The captions and lines
// expected in the tables, such as "+1" and "+2.5", depend on this form.
TEST(Advice, ReadingPowerText) {
  EXPECT_EQ(readingPowerText(1), "1");
  EXPECT_EQ(readingPowerText(1.5), "1.5");
  EXPECT_EQ(readingPowerText(2.25), "2.25");
}

}  // namespace
}  // namespace lv
