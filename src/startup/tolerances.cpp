// The six matching tolerances of the options window: their edit rule, their
// lock, and the six presets. The preset in force is known only by the colour
// of its button (yellow among cyan) on both windows; the presets are computed
// from the Default twins, so pressing one twice, or several in a row, gives
// the same texts as pressing the last one alone.
#include <array>

#include "runtime/colors.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {

// One tolerance: the options window's box, the main window's value and the
// twin the presets are computed from. In the fixed order of every loop.
struct ToleranceRow {
  TextBox Frm_ProgramOptions::*box;
  std::string Frm_Sightbin::*value;
  std::string Frm_Sightbin::*twin;
};

const std::array<ToleranceRow, 6> kRows = {{
    {&Frm_ProgramOptions::Txt_Max_Sphere_Overage, &Frm_Sightbin::Max_Sphere_OverageValue,
     &Frm_Sightbin::Max_Sphere_OverageValueDefault},
    {&Frm_ProgramOptions::Txt_Max_Cylinder_Overage, &Frm_Sightbin::Max_Cylinder_OverageValue,
     &Frm_Sightbin::Max_Cylinder_OverageValueDefault},
    {&Frm_ProgramOptions::Txt_Axis_Deviation, &Frm_Sightbin::Axis_DeviationValue,
     &Frm_Sightbin::Axis_DeviationValueDefault},
    {&Frm_ProgramOptions::Txt_Max_Cylinder, &Frm_Sightbin::Max_CylinderValue, &Frm_Sightbin::Max_CylinderValueDefault},
    {&Frm_ProgramOptions::Txt_Min_Sphere, &Frm_Sightbin::Min_SphereValue, &Frm_Sightbin::Min_SphereValueDefault},
    {&Frm_ProgramOptions::Txt_CutBack, &Frm_Sightbin::Txt_CutBackValue, &Frm_Sightbin::Txt_CutBackValueDefault},
}};

// The presets, in the order of their buttons on both windows.
enum Preset { kExactMatch, kDev4, kDev2, kDefault, kTimes2, kMax, kPresetCount };

const std::array<CommandButton Frm_Sightbin::*, kPresetCount> kMainButtons = {
    &Frm_Sightbin::Cmd_2Exact_Match, &Frm_Sightbin::CMD_2DefDev4,   &Frm_Sightbin::CMD_2DefDev2,
    &Frm_Sightbin::Cmd_Default,      &Frm_Sightbin::Cmd_2DefTimes2, &Frm_Sightbin::Cmd_MAX};
const std::array<CommandButton Frm_ProgramOptions::*, kPresetCount> kOptionButtons = {
    &Frm_ProgramOptions::Cmd_ExactMatch,      &Frm_ProgramOptions::Cmd_DefaultsDev4,
    &Frm_ProgramOptions::Cmd_DefaultsDev2,    &Frm_ProgramOptions::Cmd_RestoreDefaults,
    &Frm_ProgramOptions::Cmd_DefaultsTimes2,  &Frm_ProgramOptions::Cmd_MAX};

// A tolerance text that is a decimal number (a leading point counts, an
// exponent may follow), or the start of one while it is being typed: "-",
// ".", "1.", "5e-". The edit rule empties any other text. Without the
// starts, typing ".5" one key at a time would empty the box at the point and
// silently leave "5", ten times the tolerance meant; a start left as it is
// reads as 0, like an empty box.
bool isNumberOrItsStart(const std::string& text) {
  const std::string t = trimBlanks(text);
  if (t.empty()) return false;
  const std::size_t n = t.size();
  auto digit = [&](std::size_t i) { return i < n && t[i] >= '0' && t[i] <= '9'; };
  std::size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  int digits = 0;
  while (digit(i)) ++i, ++digits;
  if (i < n && t[i] == '.') {
    ++i;
    while (digit(i)) ++i, ++digits;
  }
  if (i == n) return true;
  if (digits == 0 || (t[i] != 'e' && t[i] != 'E')) return false;
  ++i;
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  while (digit(i)) ++i;
  return i == n;
}

// How a computed preset derives one row's text from the row's twin.
using RowRule = std::string (*)(double d);
std::string half(double d) { return str(d / 2); }
std::string quarter(double d) { return str(d / 4); }
std::string twice(double d) { return str(d * 2); }
std::string fourTimes(double d) { return str(d * 4); }
std::string tenTimes(double d) { return str(d * 10); }
// The maximum cylinder under D/4 is always a quarter diopter.
std::string quarterDiopter(double) { return "0.25"; }

const std::array<RowRule, 6> kDev2Rules = {half, half, half, half, half, half};
const std::array<RowRule, 6> kDev4Rules = {quarter, quarter, quarter, quarterDiopter, quarter, quarter};
const std::array<RowRule, 6> kTimes2Rules = {twice, twice, twice, twice, twice, twice};
const std::array<RowRule, 6> kMaxRules = {tenTimes, tenTimes, fourTimes, twice, twice, twice};

const std::array<const char*, 6> kExactMatchTexts = {"0.00", "0.00", "0", "0.00", "4.00", "0.25"};


// The main window's six buttons, then the options window's six: the preset's
// own button yellow, the others cyan.
void colourPreset(Station& st, Preset chosen) {
  for (int i = 0; i < kPresetCount; ++i) (st.Frm_Sightbin.*kMainButtons[i]).setBackColor(i == chosen ? kYellow : kCyan);
  for (int i = 0; i < kPresetCount; ++i)
    (st.Frm_ProgramOptions.*kOptionButtons[i]).setBackColor(i == chosen ? kYellow : kCyan);
}

// A computed preset once the boxes are locked: each box its row's text from
// the twin (the locked boxes' edit handlers do nothing, so the twins stay),
// then each value the text of its box.
void applyComputedPreset(Station& st, const std::array<RowRule, 6>& rules, Preset preset) {
  Frm_ProgramOptions& po = st.Frm_ProgramOptions;
  Frm_Sightbin& main = st.Frm_Sightbin;
  for (std::size_t r = 0; r < kRows.size(); ++r) (po.*kRows[r].box).setText(rules[r](val(main.*kRows[r].twin)));
  for (const ToleranceRow& row : kRows) main.*row.value = (po.*row.box).text();
  colourPreset(st, preset);
}

}  // namespace

// ------------------------------------------------------------------ edit rule and lock

namespace {

// The edit rule of one box: a locked box holds still; otherwise a text that
// is not a number (nor the start of one) empties the box, and the value and
// its twin follow the box.
void editTolerance(Station& st, const ToleranceRow& row) {
  TextBox& box = st.Frm_ProgramOptions.*row.box;
  if (box.locked()) return;
  if (!isNumberOrItsStart(box.text())) box.setText("");
  Frm_Sightbin& main = st.Frm_Sightbin;
  main.*row.value = box.text();
  main.*row.twin = main.*row.value;
}

}  // namespace

void Frm_ProgramOptions::Txt_Max_Sphere_Overage_Change() { editTolerance(station_, kRows[0]); }
void Frm_ProgramOptions::Txt_Max_Cylinder_Overage_Change() { editTolerance(station_, kRows[1]); }
void Frm_ProgramOptions::Txt_Axis_Deviation_Change() { editTolerance(station_, kRows[2]); }
void Frm_ProgramOptions::Txt_Max_Cylinder_Change() { editTolerance(station_, kRows[3]); }
void Frm_ProgramOptions::Txt_Min_Sphere_Change() { editTolerance(station_, kRows[4]); }
void Frm_ProgramOptions::Txt_CutBack_Change() { editTolerance(station_, kRows[5]); }

void Frm_ProgramOptions::LockToleranceBoxes(bool Lock) {
  for (const ToleranceRow& row : kRows) {
    TextBox& box = this->*row.box;
    box.setBackColor(Lock ? kLightGrey : kWhite);
    box.setLocked(Lock);
  }
}

// ------------------------------------------------------------------ presets

void Frm_ProgramOptions::Cmd_DefaultsDev2_Click() {
  LockToleranceBoxes(true);
  applyComputedPreset(station_, kDev2Rules, kDev2);
}

void Frm_ProgramOptions::Cmd_DefaultsDev4_Click() {
  LockToleranceBoxes(true);
  applyComputedPreset(station_, kDev4Rules, kDev4);
}

void Frm_ProgramOptions::Cmd_DefaultsTimes2_Click() {
  LockToleranceBoxes(true);
  applyComputedPreset(station_, kTimes2Rules, kTimes2);
}

void Frm_ProgramOptions::Cmd_MAX_Click() {
  LockToleranceBoxes(true);
  applyComputedPreset(station_, kMaxRules, kMax);
}

void Frm_ProgramOptions::Cmd_ExactMatch_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  LockToleranceBoxes(true);
  for (std::size_t r = 0; r < kRows.size(); ++r) {
    main.*kRows[r].value = kExactMatchTexts[r];
    (this->*kRows[r].box).setText(kExactMatchTexts[r]);
  }
  colourPreset(station_, kExactMatch);
}

void Frm_ProgramOptions::Cmd_RestoreDefaults_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  LockToleranceBoxes(false);
  // The boxes are unlocked now: a box whose text changes copies it back into
  // its value and twin, which leaves both equal.
  for (const ToleranceRow& row : kRows) {
    main.*row.value = main.*row.twin;
    (this->*row.box).setText(main.*row.value);
  }
  colourPreset(station_, kDefault);
}

}  // namespace lv
