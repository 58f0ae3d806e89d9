// The pure judgement of a pair: eye scores, dispensing rules, filters,
// closeness and the result line.
#include "matching/match.h"

#include <cmath>
#include <cstdlib>

#include "runtime/text.h"

namespace lv {

namespace {

const std::string kFlagTexts[] = {"", " -NONE", " -Match", " -Equiv"};

// Powers in the result line: at least one digit before the point.
std::string power(double v) { return formatNumber(v, "#0.00"); }

// Axis points from an axis difference: small cylinders barely care about the
// axis, strong ones a lot. Halves go to the even neighbour.
double axisPoints(double patientCylinder, std::int16_t difference) {
  const double c = std::fabs(patientCylinder);
  if (c <= 2) return std::nearbyint(difference * 0.05);
  if (c <= 3) return std::nearbyint(difference * 0.5);
  return difference;
}

std::string lensLetters(const PairView& p) {
  return TrueFalse(p.sunglasses, "S") + TrueFalse(p.readers, "R") + TrueFalse(p.progressive, "P") +
         TrueFalse(p.bifocal, "B");
}

// An eye's values as both eye pieces show them: sphere, cylinder, axis, add
// and, in brackets, the net power.
void appendEyeValues(std::string& s, const LensEye& e) {
  s += power(e.sphere);
  s += ' ';
  s += power(e.cylinder);
  s += ' ';
  s += formatNumber(e.axis, "000");
  s += ' ';
  s += power(e.add);
  s += '(';
  s += power(match_detail::netPower(e));
  s += ')';
}

std::string firstEyeMatched(const std::string& closeness, const PairView& p, const LensEye& e, EyeMatch flag) {
  std::string s;
  s.reserve(80);
  s += closeness;
  s += ' ';
  s += formatNumber(p.bag, "00000");
  s += ' ';
  appendEyeValues(s, e);
  s += "    ";
  s += p.pd;
  s += "  ";
  s += str(p.rejects);
  s += "  ";
  s += eyeMatchText(flag);
  return s;
}

std::string firstEyeBlind(const std::string& closeness, const PairView& p) {
  return closeness + " " + formatNumber(p.bag, "00000") + "   -------------- BLIND Eye. ---------- " + str(p.rejects) +
         " ----------";
}

std::string secondEyeMatched(const PairView& p, const LensEye& e, EyeMatch flag) {
  std::string s;
  s.reserve(80);
  s += "    |  ";
  appendEyeValues(s, e);
  s += "      (";
  s += lensLetters(p);
  s += ")    ";
  s += genderText(p.gender);
  s += ' ';
  s += eyeMatchText(flag);
  return s;
}

std::string secondEyeBlind(const PairView& p) {
  return "    |  ----------- BLIND Eye. -----------  (" + lensLetters(p) + ")   " + genderText(p.gender);
}

}  // namespace

const std::string& eyeMatchText(EyeMatch flag) { return kFlagTexts[static_cast<int>(flag)]; }

EyeMatch eyeMatchFromText(const std::string& text) {
  if (text == kFlagTexts[1]) return EyeMatch::None;
  if (text == kFlagTexts[2]) return EyeMatch::Match;
  if (text == kFlagTexts[3]) return EyeMatch::Equiv;
  return EyeMatch::Empty;
}

std::string TrueFalse(bool BigFlag, const std::string& ReplacementValue) { return BigFlag ? ReplacementValue : "x"; }

std::string closenessText(double closeness) {
  std::string t = plainNumber(closeness);
  switch (t.size()) {
    case 1:
      return " " + t + ".0";
    case 2:
      return closeness < 1 ? " 0" + t : t;
    case 3:
      return " " + t;
    default:
      return t;
  }
}

const char* genderText(std::int16_t code) {
  switch (code) {
    case 1:
      return " F";
    case 2:
      return " M";
    case 3:
      return " C";
    default:
      return " E";
  }
}

SearchPlan planSearch(const Patient& patient, const MatchSettings& s) {
  SearchPlan plan;
  plan.left = {std::fabs(s.maxSphereOverage * s.leftMultiplier), std::fabs(s.maxCylinderOverage * s.leftMultiplier),
               std::fabs(s.axisDeviation * s.leftMultiplier)};
  plan.right = {std::fabs(s.maxSphereOverage * s.rightMultiplier), std::fabs(s.maxCylinderOverage * s.rightMultiplier),
                std::fabs(s.axisDeviation * s.rightMultiplier)};
  plan.ceiling = std::fabs(s.maxCylinder + 0.05);
  plan.spherical = std::fabs(patient.left.cylinder) <= 0.25 && std::fabs(patient.right.cylinder) <= 0.25;
  if (s.matchReadingOnly)
    plan.required = 1;
  else
    plan.required = (plan.spherical ? 2 : 3) + (s.matchReadingAlso ? 1 : 0);
  return plan;
}

namespace {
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
}  // namespace

double eyeCloseness(const PatientEye& pt, const LensEye& lens, EyeMatch flag, bool plusBifocals) {
  return closenessOfEye(pt, lens, flag, plusBifocals);
}

std::optional<double> matchTest(const Patient& patient, const MatchSettings& s, const PairView& pair, EyeMatch leftFlag,
                                EyeMatch rightFlag) {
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
  double left = closenessOfEye(pl, pair.left, leftFlag, s.plusBifocals);
  double right = closenessOfEye(pr, pair.right, rightFlag, s.plusBifocals);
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

std::string resultLine(const MatchSettings& s, const PairView& pair, double closeness, EyeMatch leftFlag,
                       EyeMatch rightFlag) {
  const std::string c = closenessText(closeness);
  std::string line;
  if (s.leftFirst) {
    if (s.matchBoth || s.leftOnly) line = firstEyeMatched(c, pair, pair.left, leftFlag);
    if (s.rightOnly) line = firstEyeBlind(c, pair);
    if (s.matchBoth || s.rightOnly) line += secondEyeMatched(pair, pair.right, rightFlag);
    if (s.leftOnly) line += secondEyeBlind(pair);
  } else {
    if (s.matchBoth || s.rightOnly) line = firstEyeMatched(c, pair, pair.right, rightFlag);
    if (s.leftOnly) line = firstEyeBlind(c, pair);
    if (s.matchBoth || s.leftOnly) line += secondEyeMatched(pair, pair.left, leftFlag);
    if (s.rightOnly) line += secondEyeBlind(pair);
  }
  return line;
}

std::optional<Verdict> judgePair(const SearchPlan& plan, const MatchSettings& s, const Patient& patient,
                                 const PairView& pair) {
  Verdict v;
  if (!eyesPass(plan, s, patient, pair.left, pair.right, v.leftFlag, v.rightFlag)) return std::nullopt;
  const std::optional<double> c = matchTest(patient, s, pair, v.leftFlag, v.rightFlag);
  if (!c) return std::nullopt;
  v.closeness = *c;
  return v;
}

}  // namespace lv
