// The search options on the main window: blind and dominant eye, matching on
// the spherical equivalent per eye, the net (reading) power, the dispensing
// rules, gender, lens type and the tolerance presets.
//
// Most of them also live in the options window, whose controls are the
// option store. A change on either side is copied to the other at once;
// setting a box from code runs its handler there, which copies back, so the
// guard flags cut the echo. After a change the search runs again by one of
// three rules: only when automatic search is on and SkipSearch is False (most
// controls), when automatic search is on whatever SkipSearch says (the
// per-eye "Match Only" boxes and the presets), or always (the BLIND boxes).
#include "matching/search_rules.h"
#include "startup/station.h"

namespace lv {

namespace {

int checkedIf(bool on) { return on ? 1 : 0; }

// A guard flag set for the length of one handler.
class Guard {
 public:
  explicit Guard(bool& flag) : flag_(flag) { flag_ = true; }
  ~Guard() { flag_ = false; }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

// ------------------------------------------------------------------ search rules

bool automaticSearch(Frm_Sightbin& w) { return w.station().Frm_ProgramOptions.Chk_AutoSearch.value() == 1; }

void searchAgain(Frm_Sightbin& w) {
  w.countSearch();
  w.Search_Click();
}

void searchIfAutomatic(Frm_Sightbin& w) {
  if (automaticSearch(w) && !w.SkipSearch) searchAgain(w);
}

void searchIfAutomaticIgnoringSkip(Frm_Sightbin& w) {
  if (automaticSearch(w)) searchAgain(w);
}

// ------------------------------------------------------------------ blind eye

// A blind eye puts the search into "other eye only" mode; the other BLIND box
// is unchecked first, and its handler runs in full (with its own search).
// These boxes search whatever the automatic-search setting.
namespace {

// The BLIND box of `eye` clicked; `other` is the seeing eye, and
// `otherOnlyOption` the options window's button of matching it alone.
void blindClicked(Frm_Sightbin& w, const EyeView& eye, const EyeView& other, OptionButton& otherOnlyOption) {
  if (eye.blindBusy) return;
  Guard guard(eye.blindBusy);
  if (eye.blind.value() == 1) {
    other.blind.setValue(0);
    other.matchOnly = true;
    eye.matchOnly = false;
    // The option button sets the mode only when its selection changes: the
    // mode must not stay "both eyes" when it was already selected.
    w.MatchBothValue = false;
    otherOnlyOption.setValue(true);
  } else {
    w.LeftOnlyValue = false;
    w.RightOnlyValue = false;
    w.MatchBothValue = true;
    w.station().Frm_ProgramOptions.Opt_MatchBoth.setValue(true);
  }
  w.Cmd_Search_Click();
}

}  // namespace

void Frm_Sightbin::Chk_BlindRight_Click() {
  blindClicked(*this, RightEye, LeftEye, station().Frm_ProgramOptions.Opt_LeftOnly);
}

void Frm_Sightbin::Chk_BlindLeft_Click() {
  blindClicked(*this, LeftEye, RightEye, station().Frm_ProgramOptions.Opt_RightOnly);
}

// ------------------------------------------------------------------ dominant eye

// Read by the wizard only; never searches.
void Frm_Sightbin::Chk_DominantLeft_Click() {
  if (DominantLeft) return;
  Guard guard(DominantLeft);
  if (Chk_DominantLeft.value() == 1) Chk_DominantRight.setValue(0);
}

void Frm_Sightbin::Chk_DominantRight_Click() {
  if (DominantRight) return;
  Guard guard(DominantRight);
  if (Chk_DominantRight.value() == 1) Chk_DominantLeft.setValue(0);
}

// ------------------------------------------------------------------ spherical equivalent

// "BOTH Match Only": both eye boxes and the options window's box follow.
void Frm_Sightbin::Chk_NOEquiv_Click() {
  if (LeftChanged || RightChanged) return;
  Guard guard(BothChanged);
  const int v = checkedIf(Chk_NOEquiv.value() == 1);
  station().Frm_ProgramOptions.Chk_NOSpherical_Equivalent.setValue(v);
  NOSphericalEquivalentLeft = static_cast<std::int16_t>(v);
  NOSphericalEquivalentRight = static_cast<std::int16_t>(v);
  Chk_NOEquivLeft.setValue(v);
  Chk_NOEquivRight.setValue(v);
  searchIfAutomatic(*this);
}

// One eye's box: BOTH follows (checked only when the other eye's box is
// checked too), but the options window's station setting stays as it is.
void Frm_Sightbin::Chk_NOEquivLeft_Click() {
  if (BothChanged) return;
  Guard guard(LeftChanged);
  if (Chk_NOEquivLeft.value() == 1) {
    NOSphericalEquivalentLeft = 1;
    if (Chk_NOEquivRight.value() == 1) Chk_NOEquiv.setValue(1);
  } else {
    NOSphericalEquivalentLeft = 0;
    Chk_NOEquiv.setValue(0);
  }
  searchIfAutomaticIgnoringSkip(*this);
}

void Frm_Sightbin::Chk_NOEquivRight_Click() {
  if (BothChanged) return;
  Guard guard(RightChanged);
  if (Chk_NOEquivRight.value() == 1) {
    NOSphericalEquivalentRight = 1;
    if (Chk_NOEquivLeft.value() == 1) Chk_NOEquiv.setValue(1);
  } else {
    NOSphericalEquivalentRight = 0;
    Chk_NOEquiv.setValue(0);
  }
  searchIfAutomaticIgnoringSkip(*this);
}

// ------------------------------------------------------------------ net (reading) power

// "ALSO or": also match the net power. Checking it refills both adds and net
// powers from the age; unchecking keeps the left add as the advice's add.
void Frm_Sightbin::Chk_PlusBifocals_Click() {
  Frm_ProgramOptions& options = station().Frm_ProgramOptions;
  if (Chk_PlusBifocals.value() == 1) {
    options.Chk_MatchReadingAlso.setValue(1);
    options.Chk_MatchReadingOnly.setValue(0);
    MatchReadingOnlyValue = 0;
    MatchReadingAlsoValue = 1;
    Chk_OnlyBifocals.setValue(0);
    Cmd_SetAdd_Click();
  } else {
    LeftAddSave = Txt_LeftAdd.text();
    if (options.Chk_MatchReadingOnly.value() == 1) MatchReadingOnlyValue = 1;
    MatchReadingAlsoValue = 0;
  }
  searchIfAutomatic(*this);
}

// "ONLY.": match only the net power. Unchecking "Match Reading Power" in the
// options window unchecks "ALSO or" here, whose handler may search first.
void Frm_Sightbin::Chk_OnlyBifocals_Click() {
  Frm_ProgramOptions& options = station().Frm_ProgramOptions;
  if (Chk_OnlyBifocals.value() == 1) {
    options.Chk_MatchReadingAlso.setValue(0);
    options.Chk_MatchReadingOnly.setValue(1);
    MatchReadingOnlyValue = 1;
    MatchReadingAlsoValue = 0;
  } else {
    if (options.Chk_MatchReadingAlso.value() == 1) MatchReadingAlsoValue = 1;
    MatchReadingOnlyValue = 0;
  }
  searchIfAutomatic(*this);
}

// ------------------------------------------------------------------ dispensing rules

void Frm_Sightbin::Chk_OverPlus_Click() {
  // The options window is the writer: nothing to copy back, no search.
  if (PlusBusy) return;
  station().Frm_ProgramOptions.Chk_NoOverplus.setValue(Chk_OverPlus.value());
  searchIfAutomatic(*this);
}

void Frm_Sightbin::Chk_Overminus_Click() {
  if (MinusBusy) return;
  station().Frm_ProgramOptions.Chk_NoOverMinus.setValue(Chk_Overminus.value());
  searchIfAutomatic(*this);
}

// "Either" pairs matter only to a male or female search.
void Frm_Sightbin::Chk_Add_Either_Click() {
  station().Frm_ProgramOptions.Chk_IncludeEither.setValue(Chk_Add_Either.value());
  if (Opt_Male.value() || Opt_Female.value()) searchIfAutomatic(*this);
}

// ------------------------------------------------------------------ gender and lens type

void Frm_Sightbin::Opt_DoNotCare_Click() { searchIfAutomatic(*this); }
void Frm_Sightbin::Opt_EitherMaleFemale_Click() { searchIfAutomatic(*this); }
void Frm_Sightbin::Opt_Male_Click() { searchIfAutomatic(*this); }
void Frm_Sightbin::Opt_Female_Click() { searchIfAutomatic(*this); }
void Frm_Sightbin::Opt_Child_Click() { searchIfAutomatic(*this); }
void Frm_Sightbin::Opt_LensDoNotCare_Click() { searchIfAutomatic(*this); }
void Frm_Sightbin::Opt_LensBiFocal_Click() { searchIfAutomatic(*this); }
void Frm_Sightbin::Opt_Progressive_Click() { searchIfAutomatic(*this); }
void Frm_Sightbin::Opt_Readers_Click() { searchIfAutomatic(*this); }
void Frm_Sightbin::Opt_LensSingle_Click() { searchIfAutomatic(*this); }

// ------------------------------------------------------------------ tolerance presets

// The options window's twin sets the six tolerances, their lock and the
// colours of the preset buttons on both windows.
void Frm_Sightbin::Cmd_2Exact_Match_Click() {
  station().Frm_ProgramOptions.Cmd_ExactMatch_Click();
  searchIfAutomaticIgnoringSkip(*this);
}

void Frm_Sightbin::CMD_2DefDev4_Click() {
  station().Frm_ProgramOptions.Cmd_DefaultsDev4_Click();
  searchIfAutomaticIgnoringSkip(*this);
}

void Frm_Sightbin::CMD_2DefDev2_Click() {
  station().Frm_ProgramOptions.Cmd_DefaultsDev2_Click();
  searchIfAutomaticIgnoringSkip(*this);
}

void Frm_Sightbin::Cmd_Default_Click() {
  // The start-up's settings load presses it while the defaults are not read yet.
  if (JumpBack) return;
  station().Frm_ProgramOptions.Cmd_RestoreDefaults_Click();
  searchIfAutomaticIgnoringSkip(*this);
}

void Frm_Sightbin::Cmd_2DefTimes2_Click() {
  station().Frm_ProgramOptions.Cmd_DefaultsTimes2_Click();
  searchIfAutomaticIgnoringSkip(*this);
}

void Frm_Sightbin::Cmd_MAX_Click() {
  station().Frm_ProgramOptions.Cmd_MAX_Click();
  searchIfAutomaticIgnoringSkip(*this);
}

// ------------------------------------------------------------------ wiring

void Frm_Sightbin::wireSearchOptions() {
  Chk_BlindRight.onClick = [this] { Chk_BlindRight_Click(); };
  Chk_BlindLeft.onClick = [this] { Chk_BlindLeft_Click(); };
  Chk_DominantLeft.onClick = [this] { Chk_DominantLeft_Click(); };
  Chk_DominantRight.onClick = [this] { Chk_DominantRight_Click(); };
  Chk_NOEquiv.onClick = [this] { Chk_NOEquiv_Click(); };
  Chk_NOEquivLeft.onClick = [this] { Chk_NOEquivLeft_Click(); };
  Chk_NOEquivRight.onClick = [this] { Chk_NOEquivRight_Click(); };
  Chk_PlusBifocals.onClick = [this] { Chk_PlusBifocals_Click(); };
  Chk_OnlyBifocals.onClick = [this] { Chk_OnlyBifocals_Click(); };
  Chk_OverPlus.onClick = [this] { Chk_OverPlus_Click(); };
  Chk_Overminus.onClick = [this] { Chk_Overminus_Click(); };
  Chk_Add_Either.onClick = [this] { Chk_Add_Either_Click(); };
  Opt_DoNotCare.onClick = [this] { Opt_DoNotCare_Click(); };
  Opt_EitherMaleFemale.onClick = [this] { Opt_EitherMaleFemale_Click(); };
  Opt_Male.onClick = [this] { Opt_Male_Click(); };
  Opt_Female.onClick = [this] { Opt_Female_Click(); };
  Opt_Child.onClick = [this] { Opt_Child_Click(); };
  Opt_LensDoNotCare.onClick = [this] { Opt_LensDoNotCare_Click(); };
  Opt_LensBiFocal.onClick = [this] { Opt_LensBiFocal_Click(); };
  Opt_Progressive.onClick = [this] { Opt_Progressive_Click(); };
  Opt_Readers.onClick = [this] { Opt_Readers_Click(); };
  Opt_LensSingle.onClick = [this] { Opt_LensSingle_Click(); };
  Cmd_2Exact_Match.onClick = [this] { Cmd_2Exact_Match_Click(); };
  CMD_2DefDev4.onClick = [this] { CMD_2DefDev4_Click(); };
  CMD_2DefDev2.onClick = [this] { CMD_2DefDev2_Click(); };
  Cmd_Default.onClick = [this] { Cmd_Default_Click(); };
  Cmd_2DefTimes2.onClick = [this] { Cmd_2DefTimes2_Click(); };
  Cmd_MAX.onClick = [this] { Cmd_MAX_Click(); };
}

}  // namespace lv
