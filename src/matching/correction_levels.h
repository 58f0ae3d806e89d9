#pragma once
// Age allowance, correction levels and the suggested reading power: the
// numbers the advice rests on. The window procedures read the boxes and call
// these.
#include <string>

namespace lv {

// Diopters of plus sphere a patient of this age is taken to manage without
// glasses (an empty age reads as 0 and gets the child's 3.00).
double ageAllowance(double age);

// The correction still needed, in quarter-diopter steps: a plus sphere is
// first reduced by the allowance (never below 0); minus or zero spheres count
// as they are.
double correctionLevel(double sphere, double cylinder, double allowance);

// A level as its box shows it: shortest decimal form ("12", "4.5", ".5", "0").
std::string levelText(double level);

// The reading power suggested for ready-made readers: the weaker of the two
// net powers (add plus each eye's SE), at least 1, rounded down to a multiple
// of 0.25.
double suggestedReadingPower(double add, double seLeft, double seRight);

}  // namespace lv
