// Cylinder cut-back: one eye's cylinder is made smaller by a fixed step while
// its spherical equivalent stays, so the sphere moves by half the step the
// other way; then the search runs again. The texts from before the first step
// are kept for the reset and for the pick list.
#include <cmath>
#include <string>

#include "matching/search_rules.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {

// One step from the cylinder now on the screen; a cylinder smaller than the
// step is left alone.
void stepCutBack(Frm_Sightbin& w, const EyeView& e) {
  const double step = val(w.station().Frm_ProgramOptions.Txt_CutBack.text());
  if (std::fabs(step) > std::fabs(val(e.cylinder.text()))) return;
  if (!e.isCutBack) {
    e.cylinderSave = e.cylinder.text();
    e.sphereSave = e.sphere.text();
  }
  // Before any box changes, so the change handlers keep the stored SE.
  e.isCutBack = true;
  e.cylinder.setText(formatNumber(val(e.cylinder.text()) + step, "0.00"));
  e.cylinderRead = val(e.cylinder.text());
  e.sphere.setText(formatNumber(e.sphereEquValue - val(e.cylinder.text()) * 0.5, "0.00"));
  e.sphereRead = val(e.sphere.text());
  e.cutBackCount.setText(formatNumber(val(e.cutBackCount.text()) + 1, "000"));
}

// Back to the texts saved at the first step. The flag is cleared last, so the
// change handlers the restored texts run keep the stored SE.
void resetCutBack(const EyeView& e) {
  if (e.isCutBack) {
    e.cutBackCount.setText("000");
    e.cylinder.setText(e.cylinderSave);
    e.sphere.setText(e.sphereSave);
    e.cylinderRead = val(e.cylinder.text());
    e.sphereRead = val(e.sphere.text());
  }
  e.isCutBack = false;
}

}  // namespace

void Frm_Sightbin::Cmd_LeftCutBackSearch_Click() {
  stepCutBack(*this, LeftEye);
  // The both-eyes button asks for the one search after the right eye.
  if (!SkipSearch) searchAgain(*this);
  SkipSearch = false;
}

void Frm_Sightbin::Cmd_RightCutBackSearch_Click() {
  stepCutBack(*this, RightEye);
  searchAgain(*this);
}

void Frm_Sightbin::Cmd_BothCutBackSearch_Click() {
  SkipSearch = true;
  Cmd_LeftCutBackSearch_Click();
  Cmd_RightCutBackSearch_Click();
}

void Frm_Sightbin::Cmd_LeftResetCutBack_Click() { resetCutBack(LeftEye); }

void Frm_Sightbin::Cmd_RightResetCutBack_Click() { resetCutBack(RightEye); }

void Frm_Sightbin::Cmd_BothReset_Click() {
  Cmd_LeftResetCutBack_Click();
  Cmd_RightResetCutBack_Click();
}

void Frm_Sightbin::wireCutBack() {
  Cmd_LeftCutBackSearch.onClick = [this] { Cmd_LeftCutBackSearch_Click(); };
  Cmd_RightCutBackSearch.onClick = [this] { Cmd_RightCutBackSearch_Click(); };
  Cmd_BothCutBackSearch.onClick = [this] { Cmd_BothCutBackSearch_Click(); };
  Cmd_LeftResetCutBack.onClick = [this] { Cmd_LeftResetCutBack_Click(); };
  Cmd_RightResetCutBack.onClick = [this] { Cmd_RightResetCutBack_Click(); };
  Cmd_BothReset.onClick = [this] { Cmd_BothReset_Click(); };
}

}  // namespace lv
