/*
 * Turns the texts of the entry boxes into a correction level for each eye and a suggested reading
 * power. The free functions do the arithmetic on plain numbers; the window's procedures read the
 * boxes and write the levels to the window first, then copy them to the wizard.
 */
#include "matching/correction_levels.h"

#include <cmath>

#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

double ageAllowance(double age) {
  // Exactly 3 already falls into the next band, while the later limits belong to the band they
  // close: 10 gives 2.75, 10.5 gives 2.50.
  if (age < 3) return 3.00;
  if (age <= 5) return 2.875;
  if (age <= 10) return 2.75;
  if (age <= 15) return 2.50;
  if (age <= 20) return 2.25;
  if (age <= 25) return 2.00;
  if (age <= 30) return 1.50;
  if (age <= 35) return 1.00;
  return 0;
}

double correctionLevel(double sphere, double cylinder, double allowance) {
  double s = sphere;
  if (s > 0) {
    s -= allowance;
    if (s < 0) s = 0;
  }
  // Sphere 2.00, cylinder -0.50 and allowance 1.50 give (0.50 + 0.50) / 0.25 = 4.
  return (std::fabs(cylinder) + std::fabs(s)) / 0.25;
}

std::string levelText(double level) { return plainNumber(level); }

double suggestedReadingPower(double add, double seLeft, double seRight) {
  const double a = add + seLeft;
  const double b = add + seRight;
  double m = a >= b ? b : a;
  if (m < 1) m = 1;
  // Cut to hundredths first, then down to the quarter step, so a net power
  // that shows as 1.12 suggests 1, never 1.25.
  return intFloor(intFloor(intFloor(m * 200) / 200 * 100) / 25) * 0.25;
}

// ------------------------------------------------------------------ the window's procedures

double Frm_Sightbin::GetAgeAdjustment() { return ageAllowance(val(Txt_Age.text())); }

void Frm_Sightbin::Calculate_AMP() {
  auto levelOf = [this](const EyeView& e) {
    const double sphere = val(e.sphere.text());
    // The allowance matters only for a plus sphere.
    const double allowance = sphere > 0 ? GetAgeAdjustment() : 0;
    return levelText(correctionLevel(sphere, val(e.cylinder.text()), allowance));
  };
  Txt_Left_AMP.setText(levelOf(LeftEye));
  Txt_Right_AMP.setText(levelOf(RightEye));
  Frm_Advisor& wizard = station().Frm_Advisor;
  wizard.Txt_Left_AMP.setText(Txt_Left_AMP.text());
  wizard.Txt_Right_AMP.setText(Txt_Right_AMP.text());
}

double Frm_Sightbin::GetReadingPower() {
  // The add is the left one as Cmd_SetAdd_Click stored it, and it serves both eyes.
  return suggestedReadingPower(val(LeftAddSave), val(Txt_Sphere_Equ_Left.text()), val(Txt_Sphere_Equ_Right.text()));
}

}  // namespace lv
