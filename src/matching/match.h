#pragma once
// Judging one pair of glasses against the patient's prescription: the per-eye
// tolerance scores of the search, the dispensing rules, the lens-type and
// gender filters, the closeness and the result line.
//
// Everything here is pure: it takes the pair, the patient and the settings
// and gives a verdict, so the search, the wizard and the pick list judge
// pairs the same way, and the rules are tested without a window.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/text.h"

namespace lv {

// The per-eye result of the eye tests, shown at the end of the eye's part of
// the result line.
enum class EyeMatch : std::uint8_t {
  Empty,  // "" (after the pair was listed)
  None,   // " -NONE": the eye is not matched (it need not be)
  Match,  // " -Match"
  Equiv,  // " -Equiv": matched on the spherical equivalent
};
const std::string& eyeMatchText(EyeMatch flag);
// The flag a text stands for; anything unknown counts as Empty.
EyeMatch eyeMatchFromText(const std::string& text);

// The angle between two cylinder axes, folded into 0..90 degrees.
inline std::int16_t AxisDifference(std::int16_t FirstAxis, std::int16_t SecondAxis);
// The letter when the lens-type flag is set, else "x".
std::string TrueFalse(bool BigFlag, const std::string& ReplacementValue);
// The closeness as the result line shows it: " 0.0", " 1.5", "10", "12.5".
std::string closenessText(double closeness);
// " E" either, " F" female, " M" male, " C" child; " E" for anything else.
const char* genderText(std::int16_t code);

// One eye of a pair, as loaded.
struct LensEye {
  double sphere = 0;
  double cylinder = 0;
  double add = 0;
  std::int16_t axis = 0;
};

// One pair of glasses.
struct PairView {
  std::int32_t bag = 0;
  LensEye left, right;
  bool sunglasses = false, readers = false, progressive = false, bifocal = false;
  std::int16_t gender = 0;
  std::int16_t rejects = 0;
  std::string_view pd;
};

// One eye of the patient: the numeric copies the entry panel keeps, and the
// values of the entry boxes' texts, which the dispensing rules read.
struct PatientEye {
  double sphere = 0;
  double cylinder = 0;  // minus form
  double sphereEqu = 0;
  double readingPower = 0;  // net power
  std::int16_t axis = 0;
  double sphereBox = 0, cylinderBox = 0, addBox = 0;
};

struct Patient {
  PatientEye left, right;
  double age = 0;  // value of the age box, 0 when none
};

// Everything the judgement depends on besides the pair and the patient.
struct MatchSettings {
  // Values of the tolerance texts.
  double maxSphereOverage = 1.0, maxCylinderOverage = 1.0, axisDeviation = 15, maxCylinder = 0.5;
  double leftMultiplier = 1.0, rightMultiplier = 1.0;
  // Reading-power modes: also match the net power, or match only it.
  bool matchReadingAlso = false, matchReadingOnly = false;
  // Forbid the spherical-equivalent match for that eye.
  bool noEquivLeft = false, noEquivRight = false;
  // Eye-match mode.
  bool matchBoth = true, leftOnly = false, rightOnly = false;
  // The BLIND boxes.
  bool blindLeft = false, blindRight = false;
  // The main window's "also match the reading add" box.
  bool plusBifocals = false;
  // Dispensing rules.
  bool noOverplus = false, noOverCylinder = false, upTo50 = false, noOverMinus = false;
  double yearsOverMinus = 35;
  bool includeEither = false;
  // Lens type wanted (the option buttons, as they stand).
  bool lensDoNotCare = true, lensProgressive = false, lensBifocal = false, lensSingle = false, lensReaders = false;
  // Gender wanted.
  bool genderDoNotCare = true, genderEither = false, genderFemale = false, genderMale = false, genderChild = false;
  // The left eye comes first in the result line.
  bool leftFirst = true;
};

// What the eye tests of one search need, worked out once from the settings
// and the patient's cylinders.
struct EyeTolerance {
  double sphere = 0, cylinder = 0, axis = 0;
};
struct SearchPlan {
  EyeTolerance left, right;
  double ceiling = 0;      // largest pair cylinder when the patient has none
  bool spherical = false;  // neither eye has astigmatism
  int required = 0;        // score an eye needs
};
SearchPlan planSearch(const Patient& patient, const MatchSettings& settings);

// One eye's score and flag.
struct EyeScore {
  int score = 0;
  EyeMatch flag = EyeMatch::None;
};
inline EyeScore scoreEye(const SearchPlan& plan, const MatchSettings& settings, bool leftEye, const PatientEye& patient,
                         const LensEye& lens);

// The eye tests of the search for one pair: true when both eyes pass (an eye
// that need not match always passes). The flags are those the result line
// shows, set when the pair passes.
inline bool eyesPass(const SearchPlan& plan, const MatchSettings& settings, const Patient& patient, const LensEye& left,
                     const LensEye& right, EyeMatch& leftFlag, EyeMatch& rightFlag);

// One eye's tests with everything that stays the same for a whole search
// (the patient's eye, its tolerances, the modes) taken out of the settings
// once, by value, so the tests over 32000 pairs read only the pair.
struct EyeTest {
  double sphere = 0, cylinder = 0, sphereEqu = 0, readingPower = 0;
  std::int16_t axis = 0;
  EyeTolerance tol;
  double ceiling = 0;
  bool strictCeiling = false;  // the right eye's ceiling is strict
  bool spherical = false, reading = false, readingOnly = false, noEquiv = false;
  // Without the reading power, an eye can only reach its score with a sphere
  // within tolerance, or (astigmatic, equivalent allowed) a spherical
  // equivalent within it: the few comparisons that turn most pairs away.
  double equivTol = -1;  // -1: no equivalent match
  bool sphereNear(double lensSphere) const {
    return (std::fabs(sphere - lensSphere) <= tol.sphere) | (std::fabs(sphereEqu - lensSphere) <= equivTol);
  }
  EyeTest() = default;
  EyeTest(const SearchPlan& plan, const MatchSettings& settings, bool leftEye, const PatientEye& patient);
};

// The eye tests of one search, worked out once: pass() is eyesPass for one
// pair.
class EyeJudge {
 public:
  EyeJudge(const SearchPlan& plan, const MatchSettings& settings, const Patient& patient);
  bool pass(const LensEye& left, const LensEye& right, EyeMatch& leftFlag, EyeMatch& rightFlag) const {
    return passRead([&] { return left; }, [&] { return right; }, leftFlag, rightFlag);
  }
  // The same with each eye read in place from the inventory when it is
  // looked at: most pairs fail on the left eye, whose right eye is not read.
  template <typename ReadLeft, typename ReadRight>
  bool passRead(ReadLeft&& readLeft, ReadRight&& readRight, EyeMatch& leftFlag, EyeMatch& rightFlag) const;

 private:
  EyeTest left_, right_;
  int required_ = 0;
  bool leftNeedNot_ = false, rightNeedNot_ = false;  // that eye need not match
  bool leftGate_ = false, rightGate_ = false;        // sphereNear() decides a failure
};

// The match test: the dispensing rules, lens type and gender, then the
// closeness rounded down to tenths; empty when the pair is rejected.
inline std::optional<double> matchTest(const Patient& patient, const MatchSettings& settings, const PairView& pair,
                                       EyeMatch leftFlag, EyeMatch rightFlag);

// One eye's closeness before the eyes are combined.
double eyeCloseness(const PatientEye& patient, const LensEye& lens, EyeMatch flag, bool plusBifocals);

// The result-list line of a listed pair.
std::string resultLine(const MatchSettings& settings, const PairView& pair, double closeness, EyeMatch leftFlag,
                       EyeMatch rightFlag);

// A pair that passed the eye tests and the match test.
struct Verdict {
  double closeness = 0;
  EyeMatch leftFlag = EyeMatch::None, rightFlag = EyeMatch::None;
};
// The whole judgement of one pair in stock.
std::optional<Verdict> judgePair(const SearchPlan& plan, const MatchSettings& settings, const Patient& patient,
                                 const PairView& pair);

// ---------------------------------------------------------------------------
// The eye tests are defined here, inline: the search runs them for every pair
// of a 32000-pair inventory, and they must cost no more than the comparisons.

namespace match_detail {

// The pair's net power for one eye.
inline double netPower(const LensEye& e) { return e.sphere + e.add + e.cylinder / 2; }

// The eye tests below combine their conditions with & and | rather than &&
// and ||: the outcomes depend on the data, and evaluating every condition is
// cheaper than guessing branches wrong for most of 32000 pairs.

// The spherical search's eye test (the patient has no astigmatism).
[[gnu::always_inline]] inline EyeScore scoreSpherical(const EyeTest& t, const LensEye& lens) {
  EyeScore r;
  if (!t.readingOnly) {
    const double d = std::fabs(t.sphere - lens.sphere);
    const bool sphereOk = (d <= t.tol.sphere) &
                          (((t.sphere < 0) & (lens.sphere < 0)) | ((t.sphere > 0) & (lens.sphere > 0)) | (d < 0.125));
    const double c = std::fabs(lens.cylinder);
    const bool ceilingOk = t.strictCeiling ? c < t.ceiling : c <= t.ceiling;
    r.score = sphereOk + ceilingOk;
  }
  if (t.reading) {
    if (std::fabs(t.readingPower - netPower(lens)) <= t.tol.sphere && (!t.readingOnly || std::fabs(lens.cylinder) < 0.25))
      ++r.score;
  }
  // The spherical search always shows " -Match".
  r.flag = EyeMatch::Match;
  return r;
}

// The astigmatic search's eye test.
[[gnu::always_inline]] inline EyeScore scoreAstigmatic(const EyeTest& t, const LensEye& lens) {
  EyeScore r;
  if (!t.readingOnly) {
    const double d = std::fabs(t.sphere - lens.sphere);
    // Zero counts as plus here.
    const bool sphereOk = (d <= t.tol.sphere) & (((t.sphere < 0) & (lens.sphere < 0)) |
                                                 ((t.sphere >= 0) & (lens.sphere >= 0)) | (d < 0.125));
    const bool cylinderOk = std::fabs(t.cylinder - lens.cylinder) <= t.tol.cylinder;
    const bool smallCylinder = std::fabs(lens.cylinder) <= 0.25;
    // Both outcomes are worked out and one is picked, without a branch: a
    // small cylinder is as likely as not.
    const bool equiv = smallCylinder & !t.noEquiv & (std::fabs(t.sphereEqu - lens.sphere) <= t.tol.sphere);
    const bool axisOk = smallCylinder | (AxisDifference(t.axis, lens.axis) <= t.tol.axis);
    const int score = sphereOk + cylinderOk + axisOk;
    const EyeMatch flag = (sphereOk | cylinderOk | axisOk) ? EyeMatch::Match : EyeMatch::None;
    r.score = equiv ? 3 : score;
    r.flag = equiv ? EyeMatch::Equiv : flag;
  }
  if (t.reading) {
    if (std::fabs(t.readingPower - netPower(lens)) <= t.tol.sphere) {
      ++r.score;
      if (r.flag != EyeMatch::Equiv) r.flag = EyeMatch::Match;
    }
  }
  return r;
}

[[gnu::always_inline]] inline EyeScore scoreWith(const EyeTest& t, const LensEye& lens) {
  return t.spherical ? scoreSpherical(t, lens) : scoreAstigmatic(t, lens);
}

}  // namespace match_detail

[[gnu::always_inline]] inline std::int16_t AxisDifference(std::int16_t FirstAxis, std::int16_t SecondAxis) {
  // Past 90 degrees the angle is measured the other way round (180 added to
  // the smaller axis).
  const int d = std::abs(FirstAxis - SecondAxis);
  return static_cast<std::int16_t>(d > 90 ? std::abs(180 - d) : d);
}

inline EyeTest::EyeTest(const SearchPlan& plan, const MatchSettings& s, bool leftEye, const PatientEye& p)
    : sphere(p.sphere),
      cylinder(p.cylinder),
      sphereEqu(p.sphereEqu),
      readingPower(p.readingPower),
      axis(p.axis),
      tol(leftEye ? plan.left : plan.right),
      ceiling(plan.ceiling),
      strictCeiling(!leftEye),
      spherical(plan.spherical),
      reading(s.matchReadingAlso || s.matchReadingOnly),
      readingOnly(s.matchReadingOnly),
      noEquiv(leftEye ? s.noEquivLeft : s.noEquivRight),
      equivTol(plan.spherical || noEquiv ? -1 : tol.sphere) {}

inline EyeJudge::EyeJudge(const SearchPlan& plan, const MatchSettings& s, const Patient& patient)
    : left_(plan, s, true, patient.left),
      right_(plan, s, false, patient.right),
      required_(plan.required),
      leftNeedNot_(s.rightOnly || s.blindLeft),
      rightNeedNot_(s.leftOnly || s.blindRight),
      leftGate_(!leftNeedNot_ && !left_.reading),
      rightGate_(!rightNeedNot_ && !right_.reading) {}

template <typename ReadLeft, typename ReadRight>
[[gnu::always_inline]] inline bool EyeJudge::passRead(ReadLeft&& readLeft, ReadRight&& readRight, EyeMatch& leftFlag,
                                                      EyeMatch& rightFlag) const {
  // A pair whose left eye fails needs no look at its right eye: its flags
  // are shown only for pairs that pass (and set only for them).
  const LensEye leftLens = readLeft();
  if (leftGate_ && !left_.sphereNear(leftLens.sphere)) return false;
  const EyeScore l = match_detail::scoreWith(left_, leftLens);
  leftFlag = l.flag;
  if (!(leftNeedNot_ || l.score == required_)) return false;
  const LensEye rightLens = readRight();
  if (rightGate_ && !right_.sphereNear(rightLens.sphere)) return false;
  const EyeScore r = match_detail::scoreWith(right_, rightLens);
  rightFlag = r.flag;
  return rightNeedNot_ || r.score == required_;
}

inline EyeScore scoreEye(const SearchPlan& plan, const MatchSettings& s, bool leftEye, const PatientEye& patient,
                         const LensEye& lens) {
  return match_detail::scoreWith(EyeTest(plan, s, leftEye, patient), lens);
}

inline bool eyesPass(const SearchPlan& plan, const MatchSettings& s, const Patient& patient, const LensEye& left,
                     const LensEye& right, EyeMatch& leftFlag, EyeMatch& rightFlag) {
  return EyeJudge(plan, s, patient).pass(left, right, leftFlag, rightFlag);
}

// The match test is defined here too: it runs for every pair that passes the
// eye tests, inside the search's loop, where a call the compiler cannot see
// into would make it read the inventory tables' places again for every pair.
namespace match_detail {

// Axis points from an axis difference: small cylinders barely care about the
// axis, strong ones a lot. Halves go to the even neighbour.
[[gnu::always_inline]] inline double axisPoints(double patientCylinder, std::int16_t difference) {
  const double c = std::fabs(patientCylinder);
  if (c <= 2) return std::nearbyint(difference * 0.05);
  if (c <= 3) return std::nearbyint(difference * 0.5);
  return difference;
}

// Inlined into the match test, which takes it for both eyes of every pair
// that passes the eye tests.
[[gnu::always_inline]] inline double closenessOfEye(const PatientEye& pt, const LensEye& lens, EyeMatch flag,
                                                    bool plusBifocals) {
  const double addPoints = plusBifocals ? std::fabs(pt.addBox - lens.add) / 0.25 : 0;
  if (flag == EyeMatch::Equiv) return std::fabs(pt.sphereEqu - (lens.sphere + lens.cylinder / 2)) / 0.25 + addPoints;
  const double spherePoints = std::fabs(pt.sphere - lens.sphere) / 0.25;
  const double cylinderPoints = std::fabs(pt.cylinder - lens.cylinder) / 0.25;
  const double axis = std::fabs(lens.cylinder) < 0.26 ? 0 : axisPoints(pt.cylinder, AxisDifference(pt.axis, lens.axis));
  if (plusBifocals) return (spherePoints + cylinderPoints + axis + addPoints) / 4;
  return (spherePoints + cylinderPoints + axis) / 3;
}
}  // namespace match_detail

inline std::optional<double> matchTest(const Patient& patient, const MatchSettings& s, const PairView& pair,
                                       EyeMatch leftFlag, EyeMatch rightFlag) {
  const PatientEye& pl = patient.left;
  const PatientEye& pr = patient.right;

  // No over plus: a pair may not be more plus than a plus (or plano) sphere.
  if (s.noOverplus) {
    if (!s.blindLeft && pl.sphereBox >= 0 && pair.left.sphere > pl.sphereBox) return std::nullopt;
    if (!s.blindRight && pr.sphereBox >= 0 && pair.right.sphere > pr.sphereBox) return std::nullopt;
    if (s.plusBifocals) {
      if (!s.blindLeft && pl.addBox > 0 && pair.left.add > pl.addBox) return std::nullopt;
      if (!s.blindRight && pr.addBox >= 0 && pair.right.add > pr.addBox) return std::nullopt;
    }
  }

  // No over cylinder, with a small allowance.
  if (s.noOverCylinder) {
    const double allowance = s.upTo50 ? 0.55 : 0.30;
    if (!s.blindLeft && std::fabs(pair.left.cylinder) - allowance > std::fabs(pl.cylinderBox)) return std::nullopt;
    if (!s.blindRight && std::fabs(pair.right.cylinder) - allowance > std::fabs(pr.cylinderBox)) return std::nullopt;
  }

  // No over minus; younger patients may take half a diopter more.
  if (s.noOverMinus && patient.age > 0) {
    const double margin = s.yearsOverMinus > patient.age ? 0.50 : 0;
    if (!s.blindLeft && pl.sphereBox < 0 && pair.left.sphere < pl.sphereBox - margin) return std::nullopt;
    if (!s.blindRight && pr.sphereBox < 0 && pair.right.sphere < pr.sphereBox - margin) return std::nullopt;
  }

  // Lens type.
  if (!(s.lensDoNotCare || (s.lensProgressive && pair.progressive) || (s.lensBifocal && pair.bifocal) ||
        (s.lensSingle && !pair.bifocal) || (s.lensReaders && pair.readers)))
    return std::nullopt;

  // Closeness.
  double left = match_detail::closenessOfEye(pl, pair.left, leftFlag, s.plusBifocals);
  double right = match_detail::closenessOfEye(pr, pair.right, rightFlag, s.plusBifocals);
  if (s.rightOnly) left = right;
  if (s.leftOnly) right = left;
  const double closeness = intFloor((std::fabs(right) + std::fabs(left)) / 2 * 10) / 10;

  // Gender.
  if (!s.genderDoNotCare) {
    const std::int16_t g = pair.gender;
    const bool either = g != 1 && g != 2 && g != 3;
    if (s.genderEither) {
      if (g == 3) return std::nullopt;
    } else {
      const bool pass = (s.includeEither && (s.genderFemale || s.genderMale) && either) || (s.genderFemale && g == 1) ||
                        (s.genderMale && g == 2) || (s.genderChild && g == 3);
      if (!pass) return std::nullopt;
    }
  }
  return closeness;
}

}  // namespace lv
