#pragma once
// The advice rules: a fixed set of optometric rules that turn an entered
// prescription into plain-language advice for the volunteer at the station.
//
// The rules are a pure function of their inputs: the window reads the entry
// boxes, the level boxes and the search's result into an AdviceInput, and
// applies the AdviceOutcome to its label, its advice lines and its verdicts
// (Frm_Sightbin::Make_Recommendation, advice_window.cpp).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace lv {

// Highest advice line; line 0 is never used.
constexpr int kAdviceLines = 20;

struct AdviceInput {
  // Values of the entry boxes (0 for an empty box). Cylinders are in minus
  // form; only their size counts.
  double sphereLeft = 0, cylinderLeft = 0, axisLeft = 0, addLeft = 0;
  double sphereRight = 0, cylinderRight = 0, axisRight = 0, addRight = 0;
  // The add last set from the age chart, taken as the patient's add for both eyes.
  double savedAdd = 0;
  // Years; 0 when the box is empty.
  double age = 0;
  // Correction levels as the level boxes show them.
  double levelLeft = 0, levelRight = 0;
  // Upper age of the age chart's first row: up to it the chart gives no add.
  double firstRowTo = 37;
  // Suggested power of ready-made readers (at least 1, a multiple of 0.25).
  double readingPower = 1;
  // Matches of the search that just ended.
  std::int32_t foundCount = 0;
  // The search also matched the reading power (the "ALSO or" box is ticked).
  bool alsoMatchReading = false;
};

struct AdviceOutcome {
  // Nothing entered (the age aside): hide the analysis with an empty caption
  // and keep the previous advice lines; the verdicts are false.
  bool emptyPrescription = false;
  // The analysis, one paragraph.
  std::string caption;
  // Advice lines 1..20 (index 0 unused); empty strings are lines without advice.
  std::array<std::string, kAdviceLines + 1> lines;
  bool glassesNeeded = false;
  bool glassesOptional = false;
  // Both spheres are given but the age is not: mark the age box.
  bool ageMissing = false;
  // Fewer than 4 pairs matched: flash the wizard button.
  bool flashWizard = false;
  // A level of 0 was replaced by .001 before being divided by; the window
  // shows it in that eye's level box.
  bool leftLevelRaised = false;
  bool rightLevelRaised = false;
  // The run reached the age advice with an age of 31 or over, where the
  // routine lets pending window events run once.
  bool yieldsToEvents = false;
};

// Text n of the string table in the current language.
using AdviceText = std::function<std::string(int number)>;

AdviceOutcome makeAdvice(const AdviceInput& in, const AdviceText& text);

// The reading power as the advice writes it: shortest decimal form, no sign
// or blank ("1", "1.5", "2.25").
std::string readingPowerText(double power);

}  // namespace lv
