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
// shows.
inline bool eyesPass(const SearchPlan& plan, const MatchSettings& settings, const Patient& patient, const LensEye& left,
                     const LensEye& right, EyeMatch& leftFlag, EyeMatch& rightFlag);

// The match test: the dispensing rules, lens type and gender, then the
// closeness rounded down to tenths; empty when the pair is rejected.
std::optional<double> matchTest(const Patient& patient, const MatchSettings& settings, const PairView& pair,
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
inline EyeScore scoreSpherical(const SearchPlan& plan, const MatchSettings& s, bool leftEye, const PatientEye& pt,
                               const LensEye& lens, const EyeTolerance& tol) {
  EyeScore r;
  if (!s.matchReadingOnly) {
    const double d = std::fabs(pt.sphere - lens.sphere);
    const bool sphereOk = (d <= tol.sphere) &
                          (((pt.sphere < 0) & (lens.sphere < 0)) | ((pt.sphere > 0) & (lens.sphere > 0)) | (d < 0.125));
    // The right eye's ceiling is strict, the left eye's is not.
    const double c = std::fabs(lens.cylinder);
    const bool ceilingOk = leftEye ? c <= plan.ceiling : c < plan.ceiling;
    r.score = sphereOk + ceilingOk;
  }
  if (s.matchReadingAlso || s.matchReadingOnly) {
    if (std::fabs(pt.readingPower - netPower(lens)) <= tol.sphere &&
        (!s.matchReadingOnly || std::fabs(lens.cylinder) < 0.25))
      ++r.score;
  }
  // The spherical search always shows " -Match".
  r.flag = EyeMatch::Match;
  return r;
}

// The astigmatic search's eye test.
inline EyeScore scoreAstigmatic(const MatchSettings& s, bool leftEye, const PatientEye& pt, const LensEye& lens,
                                const EyeTolerance& tol) {
  EyeScore r;
  if (!s.matchReadingOnly) {
    const double d = std::fabs(pt.sphere - lens.sphere);
    // Zero counts as plus here.
    const bool sphereOk = (d <= tol.sphere) & (((pt.sphere < 0) & (lens.sphere < 0)) |
                                               ((pt.sphere >= 0) & (lens.sphere >= 0)) | (d < 0.125));
    const bool cylinderOk = std::fabs(pt.cylinder - lens.cylinder) <= tol.cylinder;
    const bool smallCylinder = std::fabs(lens.cylinder) <= 0.25;
    const bool noEquiv = leftEye ? s.noEquivLeft : s.noEquivRight;
    if (smallCylinder & !noEquiv & (std::fabs(pt.sphereEqu - lens.sphere) <= tol.sphere)) {
      r.score = 3;
      r.flag = EyeMatch::Equiv;
    } else {
      const bool axisOk = smallCylinder || AxisDifference(pt.axis, lens.axis) <= tol.axis;
      r.score = sphereOk + cylinderOk + axisOk;
      if (sphereOk | cylinderOk | axisOk) r.flag = EyeMatch::Match;
    }
  }
  if (s.matchReadingAlso || s.matchReadingOnly) {
    if (std::fabs(pt.readingPower - netPower(lens)) <= tol.sphere) {
      ++r.score;
      if (r.flag != EyeMatch::Equiv) r.flag = EyeMatch::Match;
    }
  }
  return r;
}

inline EyeScore scoreOneEye(const SearchPlan& plan, const MatchSettings& s, bool leftEye, const PatientEye& patient,
                            const LensEye& lens) {
  const EyeTolerance& tol = leftEye ? plan.left : plan.right;
  if (plan.spherical) return scoreSpherical(plan, s, leftEye, patient, lens, tol);
  return scoreAstigmatic(s, leftEye, patient, lens, tol);
}

}  // namespace match_detail

inline std::int16_t AxisDifference(std::int16_t FirstAxis, std::int16_t SecondAxis) {
  int first = FirstAxis, second = SecondAxis;
  int d = std::abs(first - second);
  if (d > 90) {
    if (first <= second)
      first += 180;
    else
      second += 180;
    d = std::abs(first - second);
  }
  return static_cast<std::int16_t>(d);
}

inline EyeScore scoreEye(const SearchPlan& plan, const MatchSettings& s, bool leftEye, const PatientEye& patient,
                         const LensEye& lens) {
  return match_detail::scoreOneEye(plan, s, leftEye, patient, lens);
}

inline bool eyesPass(const SearchPlan& plan, const MatchSettings& s, const Patient& patient, const LensEye& left,
                     const LensEye& right, EyeMatch& leftFlag, EyeMatch& rightFlag) {
  // A pair whose left eye fails needs no look at its right eye: its flags
  // are shown only for pairs that pass.
  const EyeScore l = match_detail::scoreOneEye(plan, s, true, patient.left, left);
  leftFlag = l.flag;
  if (!(s.rightOnly || s.blindLeft || l.score == plan.required)) return false;
  const EyeScore r = match_detail::scoreOneEye(plan, s, false, patient.right, right);
  rightFlag = r.flag;
  return s.leftOnly || s.blindRight || r.score == plan.required;
}

}  // namespace lv
