#pragma once
// What the wizard decides, as pure functions of what it reads: the eye
// condition from the two correction levels, the pieces of the guidance text,
// the cases offered for one eye, the frame places, the found status and the
// multiplier table. The window only gathers the inputs and shows the results.
#include <array>
#include <functional>
#include <string>

#include "runtime/colors.h"

namespace lv::wizard {

// Colours the wizard compares and shows, by their use.
constexpr Color kBarGreen = kGreen;
constexpr Color kBarOrange = kOrange;
constexpr Color kBarLightRed = kLightRed;
constexpr Color kBarRed = kRed;
constexpr Color kBarDarkRed = kDeepRed;
constexpr Color kWindowCyan = kCyan;
constexpr Color kGuideYellow = kChangedYellow;
constexpr Color kHelpCyan = kLightCyan;
constexpr Color kButtonOrange = kLightOrange;

// A string-table lookup in the language in force.
using Strings = std::function<std::string(int)>;

// The patient's age against the first reading-add age.
enum class AgeClass {
  None,      // the main window's age box holds its single blank
  NotOlder,  // at most the first add age
  Older,     // above it
};
// ageText: the main window's age box; firstAddAge: the options window's
// from-age of row 1 (both read by their leading number).
AgeClass ageClass(const std::string& ageText, const std::string& firstAddAge);

// Which eye needs less correction, and how much more the other needs.
struct Condition {
  Color left = kBarGreen;
  Color right = kBarGreen;
  // |L - R| as a whole number (halves to even); 0 when the levels are equal.
  int difference = 0;
};
Condition eyeCondition(double leftLevel, double rightLevel);
// The colour of the worse eye's bar for a level difference.
Color conditionColour(int difference);

// Guidance pieces, each appended as it stands.
std::string adviceGuidance(bool glassesNeeded, bool glassesOptional, AgeClass age, const Strings& t);  // rows 1, 2
std::string cylinderHint(double leftSphere, double leftCylinder, double rightSphere,
                         double rightCylinder);                                                      // row 4
std::string ageGuidance(AgeClass age, const Strings& t);                                             // row 5
std::string multiplierGuidance(const Condition& c, const Strings& t);                                // row 6
std::string bifocalGuidance(AgeClass age, const Strings& t);                                         // row 7

// The cases 1 to 4 offered for an eye (values as read from its boxes; the
// signs do not matter).
struct CaseOffer {
  bool case1 = false, case2 = false, case3 = false, case4 = false;
  bool operator==(const CaseOffer&) const = default;
};
CaseOffer offeredCases(double cylinder, double sphere, double sphereEqu);
// The hint of an offered case for one eye (case 1 to 4).
std::string caseHint(int caseNumber, bool leftEye, const Strings& t);

// Left edges of the two eye frames, in the main window's eye order.
struct FramePlaces {
  int left, right;
};
FramePlaces framePlaces(bool leftFirst);

// What the found box shows for the main window's status text.
std::string foundStatus(const std::string& mainStatus, const std::string& foundCaption);

// The eye's boxes equal the captured reading, as numbers.
bool sameAsReading(const std::string& sphere, const std::string& cylinder, const std::string& axis,
                   const std::string& readSphere, const std::string& readCylinder, const std::string& readAxis);

// The six tolerance multipliers of an eye, in the order of their options.
struct Multiplier {
  const char* caption;
  double value;
  Color colour;
};
const std::array<Multiplier, 6>& multipliers();
// The option that stands for a multiplier value; the first (*1) for any
// value that is not one of the six.
int multiplierIndex(double value);

}  // namespace lv::wizard
