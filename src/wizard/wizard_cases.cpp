// The wizard's cases, the rule change, the bifocal removal and the blind
// boxes. Each is a check box whose reaction changes the main window's
// prescription or settings through the main window's own handlers, searches
// again and refreshes the wizard's copy of the eye.
#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/flag_scope.h"
#include "runtime/text.h"
#include "wizard/advisor_eye.h"
#include "wizard/wizard_rules.h"
#include "wizard/wizard_series.h"

namespace lv {

using namespace wizard;

namespace {

std::int16_t asCount(std::int32_t found) {
  return static_cast<std::int16_t>(std::min<std::int32_t>(found, std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

// ------------------------------------------------------------------ the frame of cases 1 to 4

// A raised skip flag lets exactly one change of the box pass without acting;
// acted or not, the eye is copied from the main window afterwards.
void Frm_Advisor::caseClicked(bool left, int caseNumber) {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Eye e = eye(left);
  bool& skip = *e.skips[caseNumber - 1];
  if (!skip) {
    const bool checked = e.cases[caseNumber - 1]->value() == 1;
    if (caseNumber >= 3) Foundstart = asCount(main.FoundCount);
    // The right eye's case 3 takes the main window's eye in first.
    if (caseNumber == 3 && !left) copyMainEye(false);
    if (checked) {
      rememberAtTick(left, caseNumber);
      if (caseNumber == 1) {
        // The eye may match on its spherical equivalent.
        (left ? main.Chk_NOEquivLeft : main.Chk_NOEquivRight).setValue(0);
        main.Cmd_Search_Click();
      } else if (caseNumber == 2) {
        if (left)
          Txt_Cylinder_Left_DblClick();
        else
          Txt_Cylinder_Right_DblClick();
        e.done = true;
        main.Cmd_Search_Click();
      } else {
        cutBackSeries(left, caseNumber);
      }
    } else if (caseNumber == 1) {
      (left ? main.Chk_NOEquivLeft : main.Chk_NOEquivRight).setValue(1);
      main.Cmd_Search_Click();
    } else {
      restoreAtTick(left, caseNumber);
      if (caseNumber == 2) main.Cmd_Search_Click();
    }
  }
  skip = false;
  copyMainEye(left);
}

void Frm_Advisor::Chk_Case1_Left_Click() { caseClicked(true, 1); }
void Frm_Advisor::Chk_Case1_Right_Click() { caseClicked(false, 1); }
void Frm_Advisor::Chk_Case2_Left_Click() { caseClicked(true, 2); }
void Frm_Advisor::Chk_Case2_Right_Click() { caseClicked(false, 2); }
void Frm_Advisor::Chk_Case3_Left_Click() { caseClicked(true, 3); }
void Frm_Advisor::Chk_Case3_Right_Click() { caseClicked(false, 3); }
void Frm_Advisor::Chk_Case4_Left_Click() { caseClicked(true, 4); }
void Frm_Advisor::Chk_Case4_Right_Click() { caseClicked(false, 4); }

// ------------------------------------------------------------------ unticking puts the eye back

void Frm_Advisor::rememberAtTick(bool left, int caseNumber) {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  const EyeView& m = mainEye(main, left);
  EyeAtTick& s = atTick_[left ? 0 : 1][caseNumber - 1];
  s = {true, m.sphere.text(), m.cylinder.text(), m.axis.text(), eye(left).done,
       left ? main.LeftIsCutback : main.RightIsCutback};
}

// Unticking a case that changed the eye brings back the eye as it was when
// the case was ticked (not the captured reading, which may be blank when
// the prescription was typed in), with its adjusted mark as it was then.
void Frm_Advisor::restoreAtTick(bool left, int caseNumber) {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  EyeAtTick& s = atTick_[left ? 0 : 1][caseNumber - 1];
  if (!s.saved) {
    restoreEye(left);
    return;
  }
  Eye e = eye(left);
  // A cut-back the case started ends with it; one made before stays.
  if (!s.cutBack) {
    if (left)
      main.Cmd_LeftResetCutBack_Click();
    else
      main.Cmd_RightResetCutBack_Click();
  }
  e.sphere.setText(s.sphere);
  e.cylinder.setText(s.cylinder);
  e.axis.setText(s.axis);
  main.Cmd_Search_Click();
  copyMainEye(left);
  e.done = s.done;
  s.saved = false;
}

// ------------------------------------------------------------------ cases 3 and 4: the cut-back series

// One step of case 3: the cylinder toward zero by the cut-back step, the
// spherical equivalent kept, then the search. A minus cylinder goes through
// the main window's cut-back; a plus one is stepped here the same way
// toward zero (the main window's cut-back would move it away).
void Frm_Advisor::caseThreeStep(bool left) {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Eye e = eye(left);
  const EyeView& m = mainEye(main, left);
  const double cylinder = val(m.cylinder.text());
  if (cylinder <= 0) {
    if (left)
      main.Cmd_LeftCutBackSearch_Click();
    else
      main.Cmd_RightCutBackSearch_Click();
    return;
  }
  const double step = val(station_.Frm_ProgramOptions.Txt_CutBack.text());
  if (std::fabs(step) > cylinder) return;
  const double sphereEqu = left ? main.LeftSphereEqu : main.RightSphereEqu;
  const double newCylinder = cylinderTowardZero(cylinder, std::fabs(step));
  // The boxes' own handlers forward each text and search.
  e.sphere.setText(formatNumber(sphereEqu - newCylinder * 0.5, "0.00"));
  e.cylinder.setText(formatNumber(newCylinder, "0.00"));
}

// One step of case 4: the cylinder alone toward zero by a quarter, then the
// wizard's search.
void Frm_Advisor::caseFourStep(bool left) {
  Eye e = eye(left);
  e.cylinder.setText(formatNumber(cylinderTowardZero(val(e.cylinder.text()), 0.25), "##.00"));
  Cmd_Search_Click();
}

void Frm_Advisor::cutBackSeries(bool left, int caseNumber) {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Eye e = eye(left);
  const EyeView& m = mainEye(main, left);
  const double captured = val(station_.Frm_Autorefractor.Txt_AutoCylinder(left ? 0 : 1).text());
  const std::string startCylinder = m.cylinder.text();
  const std::string startSphere = m.sphere.text();
  auto step = [&] {
    if (caseNumber == 3)
      caseThreeStep(left);
    else
      caseFourStep(left);
  };

  CutBackSeries series(Foundstart);
  const std::string savedSphere = e.sphere.text();
  const std::string savedCylinder = e.cylinder.text();
  for (int n = 1; n <= kMostSeriesSteps; ++n) {
    step();
    series.stepFound(n, main.FoundCount);
    copyMainEye(left);
    if (CutBackSeries::halfReached(val(e.cylinder.text()), captured)) break;
  }
  // Back to the start, then the best step again.
  if (caseNumber == 3) e.sphere.setText(savedSphere);
  e.cylinder.setText(savedCylinder);
  if (caseNumber == 3) m.cutBackCount.setText("000");
  for (int n = 1; n <= std::max(1, series.bestStep()); ++n) step();

  // The eye is the wizard's change when the series found more, or when the
  // step left in force changed the prescription.
  if (series.foundMore() || m.cylinder.text() != startCylinder || m.sphere.text() != startSphere) e.done = true;
}

// ------------------------------------------------------------------ cases 5 and 6

// Each applies its preset and then searches, whatever automatic search says,
// so the count and the list answer the preset now in force.
void Frm_Advisor::Chk_Case5_Still_no_match_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  if (Chk_Case5_Still_no_match.value() == 1) {
    main.Cmd_2DefTimes2_Click();
    Chk_Case6_Desperate.setValue(0);
  } else if (Chk_Case6_Desperate.value() != 1) {
    main.Cmd_Default_Click();
  }
  Cmd_Search_Click();
}

void Frm_Advisor::Chk_Case6_Desperate_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  if (Chk_Case6_Desperate.value() == 1) {
    main.Cmd_MAX_Click();
    Chk_Case5_Still_no_match.setValue(0);
  } else if (Chk_Case5_Still_no_match.value() == 1) {
    Chk_Case5_Still_no_match_Click();
  } else {
    main.Cmd_Default_Click();
  }
  Cmd_Search_Click();
}

// ------------------------------------------------------------------ rule change

void Frm_Advisor::Chk_OrvaneOverCylinder50_Click() {
  if (OrvaneCheckRunning) return;
  OrvaneCheckRunning = true;
  // The options box's handler mirrors it back here and lowers the guard.
  station_.Frm_ProgramOptions.Chk_UpTo50.setValue(Chk_OrvaneOverCylinder50.value() == 1 ? 1 : 0);
  Cmd_Search_Click();
  OrvaneCheckRunning = false;
}

// ------------------------------------------------------------------ bifocal removal

void Frm_Advisor::Chk_BiFocal_Remove_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  if (ChangeALSO) {
    const bool hasAge = !main.Txt_Age.text().empty();
    if (Chk_BiFocal_Remove.value() == 1) {
      if (hasAge) main.Chk_PlusBifocals.setValue(0);
    } else if (hasAge) {
      main.Cmd_SetAdd_Click();
    }
    // Searched either way, so the list answers the reading-add setting now
    // in force.
    Cmd_Search_Click();
  }
  RefreshFoundStatus();
  ChangeALSO = true;
}

// ------------------------------------------------------------------ blind boxes

void Frm_Advisor::blindClicked(bool left) {
  Eye e = eye(left);
  // The opening's own reset of these boxes leaves the main window's marks.
  if (!blindResetRunning_) mainEye(station_.Frm_Sightbin, left).blind.setValue(e.blind.value() == 1 ? 1 : 0);
  RefreshFoundStatus();
}

void Frm_Advisor::Chk_BlindLeft_Click() { blindClicked(true); }
void Frm_Advisor::Chk_BlindRight_Click() { blindClicked(false); }

}  // namespace lv
