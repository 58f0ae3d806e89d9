// The pure judgement of a pair: eye scores, dispensing rules, filters,
// closeness and the result line.
#include "matching/match.h"

#include <cmath>
#include <cstdlib>

#include "runtime/text.h"

namespace lv {

namespace {

// Indexed by the numeric value of EyeMatch, so the order here must follow the enum.
const std::string kFlagTexts[] = {"", " -NONE", " -Match", " -Equiv"};

// Powers in the result line: at least one digit before the point.
std::string power(double v) { return formatNumber(v, "#0.00"); }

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
  // Half the cylinder counts: sphere 1.00, cylinder -0.50 and add 2.00 show 2.75 in the brackets.
  s += power(match_detail::netPower(e));
  s += ')';
}

// The first piece also carries what belongs to the whole pair: closeness, bag, pd and rejects.
// Lens letters and gender come with the second piece.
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

// Pads by the length of the shortest decimal form, which has no zero before the point. With
// closeness in tenths, as matchTest gives it, 0 becomes " 0.0", .5 becomes " 0.5" and 1.5 becomes
// " 1.5".
std::string closenessText(double closeness) {
  std::string t = plainNumber(closeness);
  switch (t.size()) {
    case 1:
      return " " + t + ".0";
    case 2:
      // Two characters are either a fraction such as ".5" or a whole number such as "10"; the
      // value tells them apart.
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
  // The absolute value makes a tolerance or multiplier entered with a minus sign work like the
  // positive one.
  plan.left = {std::fabs(s.maxSphereOverage * s.leftMultiplier), std::fabs(s.maxCylinderOverage * s.leftMultiplier),
               std::fabs(s.axisDeviation * s.leftMultiplier)};
  plan.right = {std::fabs(s.maxSphereOverage * s.rightMultiplier), std::fabs(s.maxCylinderOverage * s.rightMultiplier),
                std::fabs(s.axisDeviation * s.rightMultiplier)};
  // The extra 0.05 keeps a cylinder equal to the limit inside it, even under the right eye's
  // strict comparison: 0.50 is tested against 0.55.
  plan.ceiling = std::fabs(s.maxCylinder + 0.05);
  // Both eyes must be within 0.25; one stronger cylinder puts both eyes through the astigmatic
  // tests.
  plan.spherical = std::fabs(patient.left.cylinder) <= 0.25 && std::fabs(patient.right.cylinder) <= 0.25;
  // One point for each test: sphere and ceiling in a spherical search; sphere, cylinder and axis
  // in an astigmatic one; and one more for the net power. An eye must reach this score exactly, so
  // a new scoring test needs a matching change here. Reading-only wins when both reading modes are
  // set.
  if (s.matchReadingOnly)
    plan.required = 1;
  else
    plan.required = (plan.spherical ? 2 : 3) + (s.matchReadingAlso ? 1 : 0);
  return plan;
}


// Uses the same formula as matchTest. An Equiv flag gives the undivided distance in quarter steps,
// so an equivalent 0.50 off scores 2 without add points; other flags average the sphere, cylinder
// and axis points, and the add points when they count.
double eyeCloseness(const PatientEye& pt, const LensEye& lens, EyeMatch flag, bool plusBifocals) {
  return match_detail::closenessOfEye(pt, lens, flag, plusBifocals);
}

std::string resultLine(const MatchSettings& s, const PairView& pair, double closeness, EyeMatch leftFlag,
                       EyeMatch rightFlag) {
  const std::string c = closenessText(closeness);
  std::string line;
  if (s.leftFirst) {
    // The first piece is assigned and the second appended, so this order must stay. In a one-eye
    // mode the other eye gets the BLIND text in its own place; the blindLeft and blindRight
    // settings play no part here.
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
  // The eye tests come first because matchTest needs their flags to choose the closeness formula.
  // They may set the flags even when the pair fails, but then the verdict is dropped.
  if (!eyesPass(plan, s, patient, pair.left, pair.right, v.leftFlag, v.rightFlag)) return std::nullopt;
  const std::optional<double> c = matchTest(patient, s, pair, v.leftFlag, v.rightFlag);
  if (!c) return std::nullopt;
  v.closeness = *c;
  return v;
}

}  // namespace lv
