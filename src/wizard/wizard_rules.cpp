/*
 * Turns ages, eye levels and prescription values into the wizard's colours, advice texts, offered
 * cases and tolerance multipliers. The functions keep no state and touch no window: callers pass
 * in the values and the text table, and apply the result themselves. The last two steer the
 * cut-back series, one taking the cylinder down a step and the other telling when to stop.
 */
#include "wizard/wizard_rules.h"

#include <cmath>

#include "runtime/text.h"
#include "wizard/wizard_series.h"

namespace lv::wizard {

AgeClass ageClass(const std::string& ageText, const std::string& firstAddAge) {
  if (ageText == " ") return AgeClass::None;
  // An age equal to the first-add age is still NotOlder.
  return val(ageText) > val(firstAddAge) ? AgeClass::Older : AgeClass::NotOlder;
}

Color conditionColour(int difference) {
  if (difference <= 2) return kBarOrange;
  if (difference <= 4) return kBarLightRed;
  if (difference <= 6) return kBarRed;
  return kBarDarkRed;
}

// The eye with the higher level gets the worse colour and the other keeps its default. Levels 3
// and 8 differ by 5, so the right eye turns kBarRed.
Condition eyeCondition(double leftLevel, double rightLevel) {
  Condition c;
  if (leftLevel == rightLevel) return c;
  // A difference too large for a whole number counts as the worst.
  const std::optional<int16_t> d = cint16(std::fabs(leftLevel - rightLevel));
  c.difference = d ? *d : 32767;
  const Color worse = conditionColour(c.difference);
  if (leftLevel < rightLevel)
    c.right = worse;
  else
    c.left = worse;
  return c;
}

// The two texts are independent, so both, one or neither may appear. An age of None gets the same
// wording as NotOlder.
std::string adviceGuidance(bool glassesNeeded, bool glassesOptional, AgeClass age, const Strings& t) {
  const bool older = age == AgeClass::Older;
  std::string text;
  if (!glassesNeeded) text += t(older ? 55 : 54);
  if (glassesOptional) text += t(older ? 57 : 56);
  return text;
}

std::string cylinderHint(double leftSphere, double leftCylinder, double rightSphere, double rightCylinder) {
  if (leftSphere != 0 && rightSphere != 0 && leftCylinder == 0 && rightCylinder == 0)
    return " Add -.25 to left and right cylinders for a better match.  ";
  return "";
}

std::string ageGuidance(AgeClass age, const Strings& t) {
  if (age == AgeClass::None) return "Enter the patient's age. ";
  if (age == AgeClass::Older) return t(4);
  return "";
}

// Works on eyeCondition's result, where at most one eye is recoloured; a left eye still green
// therefore means the right one is worse.
std::string multiplierGuidance(const Condition& c, const Strings& t) {
  if (c.left == c.right) return "";
  const bool blindWorth = c.difference >= 20;
  if (c.left == kBarGreen) return t(10) + (blindWorth ? " Or blind right eye. " : "");
  return t(5) + (blindWorth ? " Or blind Left eye. " : "");
}

std::string bifocalGuidance(AgeClass age, const Strings& t) { return age == AgeClass::Older ? t(6) : ""; }

// Signs are ignored. Cylinder -1.00 with sphere -3.00 and equivalent -3.50 offers cases 1 and 2
// together; cases 3 and 4 exclude each other, split by the sphere at 2.00.
CaseOffer offeredCases(double cylinder, double sphere, double sphereEqu) {
  const double cyl = std::fabs(cylinder);
  const double sph = std::fabs(sphere);
  const double se = std::fabs(sphereEqu);
  CaseOffer o;
  o.case1 = cyl <= 1.75 && cyl != 0 && se > 0.25;
  o.case2 = cyl <= 1.00 && cyl != 0;
  o.case3 = cyl >= 2.00 && sph >= 2.00;
  o.case4 = cyl >= 2.00 && sph < 2.00;
  return o;
}

std::string caseHint(int caseNumber, bool leftEye, const Strings& t) {
  static constexpr int left[] = {7, 8, 49, 50};
  static constexpr int right[] = {22, 146, 145, 144};
  // Keeps the index below within the two four-entry tables.
  if (caseNumber < 1 || caseNumber > 4) return "";
  return t(leftEye ? left[caseNumber - 1] : right[caseNumber - 1]);
}

FramePlaces framePlaces(bool leftFirst) { return leftFirst ? FramePlaces{120, 5510} : FramePlaces{5010, 120}; }

std::string foundStatus(const std::string& mainStatus, const std::string& foundCaption) {
  // Before any search the status tells the load or the list build.
  if (mainStatus.find("Listed") != std::string::npos || mainStatus.find("Loaded") != std::string::npos)
    return foundCaption + "0000";
  return mainStatus;
}

bool sameAsReading(const std::string& sphere, const std::string& cylinder, const std::string& axis,
                   const std::string& readSphere, const std::string& readCylinder, const std::string& readAxis) {
  // Compared as numbers, so "-1.00" matches "-1".
  return val(sphere) == val(readSphere) && val(cylinder) == val(readCylinder) && val(axis) == val(readAxis);
}

// The order matters: selectMultiplier picks entries by position, 0 to 5.
const std::array<Multiplier, 6>& multipliers() {
  static const std::array<Multiplier, 6> table{{
      {"*1", 1.0, 0x00FFFF00},    // cyan
      {"*1.5", 1.5, 0x00C0C0FF},  // light red 255, 192, 192
      {"*2", 2.0, 0x0080FFFF},    // light yellow 255, 255, 128
      {"*2.5", 2.5, 0x00FF80FF},  // light magenta 255, 128, 255
      {"*3", 3.0, 0x0000FF00},    // green
      {"*4", 4.0, 0x000080FF},    // orange 255, 128, 0
  }};
  return table;
}

int multiplierIndex(double value) {
  const auto& table = multipliers();
  // Exact comparison works because these values have exact binary forms; a value not in the table
  // falls back to the first entry.
  for (int i = 0; i < static_cast<int>(table.size()); ++i)
    if (table[i].value == value) return i;
  return 0;
}

}  // namespace lv::wizard

// ------------------------------------------------------------------ the cut-back series

namespace lv::wizard {

bool CutBackSeries::halfReached(double cylinder, double capturedCylinder) {
  // With a captured -2.50 the series stops once the cylinder is within 1.25 of zero, on either
  // side.
  return std::fabs(cylinder) <= std::fabs(capturedCylinder) / 2;
}

// The step must be positive and no larger than the cylinder's size for the result to stay on its
// side of zero; caseThreeStep checks the size before calling.
double cylinderTowardZero(double cylinder, double step) { return cylinder > 0 ? cylinder - step : cylinder + step; }

}  // namespace lv::wizard
