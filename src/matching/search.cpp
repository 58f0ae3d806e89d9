// The inventory search: every pair in stock is scored against the patient's
// prescription, the matches go into the found list and the result list,
// best first, and the advice is rebuilt.
#include <optional>

#include "matching/match.h"
#include "runtime/flag_scope.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

// The settings and prescription one search judges by. They are taken once
// when the search starts, so a change made while the search lets events run
// cannot give half the list one rule and half another; such a change asks
// for a new search anyway.
struct Frm_Sightbin::SearchRun {
  MatchSettings settings;
  Patient patient;
  SearchPlan plan;
};

namespace {

MatchSettings readSettings(Frm_Sightbin& w) {
  const Frm_ProgramOptions& o = w.station().Frm_ProgramOptions;
  MatchSettings s;
  s.maxSphereOverage = val(w.Max_Sphere_OverageValue);
  s.maxCylinderOverage = val(w.Max_Cylinder_OverageValue);
  s.axisDeviation = val(w.Axis_DeviationValue);
  s.maxCylinder = val(w.Max_CylinderValue);
  s.leftMultiplier = w.LeftToleranceMultiplier;
  s.rightMultiplier = w.RightToleranceMultiplier;
  s.matchReadingAlso = w.MatchReadingAlsoValue == 1;
  s.matchReadingOnly = w.MatchReadingOnlyValue == 1;
  s.noEquivLeft = w.NOSphericalEquivalentLeft == 1;
  s.noEquivRight = w.NOSphericalEquivalentRight == 1;
  s.matchBoth = w.MatchBothValue;
  s.leftOnly = w.LeftOnlyValue;
  s.rightOnly = w.RightOnlyValue;
  s.blindLeft = w.Chk_BlindLeft.value() == 1;
  s.blindRight = w.Chk_BlindRight.value() == 1;
  s.plusBifocals = w.Chk_PlusBifocals.value() == 1;
  s.noOverplus = o.Chk_NoOverplus.value() == 1;
  s.noOverCylinder = o.Chk_NoOverCylinder.value() == 1;
  s.upTo50 = o.Chk_UpTo50.value() == 1;
  s.noOverMinus = o.Chk_NoOverMinus.value() == 1;
  s.yearsOverMinus = val(o.Txt_YearsOverMinus.text());
  s.includeEither = o.Chk_IncludeEither.value() == 1;
  s.lensDoNotCare = w.Opt_LensDoNotCare.value();
  s.lensProgressive = w.Opt_Progressive.value();
  s.lensBifocal = w.Opt_LensBiFocal.value();
  s.lensSingle = w.Opt_LensSingle.value();
  s.lensReaders = w.Opt_Readers.value();
  s.genderDoNotCare = w.Opt_DoNotCare.value();
  s.genderEither = w.Opt_EitherMaleFemale.value();
  s.genderFemale = w.Opt_Female.value();
  s.genderMale = w.Opt_Male.value();
  s.genderChild = w.Opt_Child.value();
  s.leftFirst = w.FlipLeftFirst;
  return s;
}

// One eye as the entry panel keeps it.
PatientEye readEye(const EyeView& e) {
  PatientEye p;
  p.sphere = num(e.sphereRead);
  p.cylinder = num(e.cylinderRead);
  p.sphereEqu = e.sphereEquValue;
  p.readingPower = num(e.readingPower);
  p.axis = e.axisRead;
  p.sphereBox = val(e.sphere.text());
  p.cylinderBox = val(e.cylinder.text());
  p.addBox = val(e.add.text());
  return p;
}

Patient readPatient(const Frm_Sightbin& w) {
  Patient p;
  p.left = readEye(w.LeftEye);
  p.right = readEye(w.RightEye);
  p.age = val(w.Txt_Age.text());
  return p;
}

LensEye leftLens(const Frm_Sightbin& w, int k) {
  return {w.InventorySphereLeft[k], w.InventoryCylinderLeft[k], w.InventoryAddLeft[k], w.InventoryAxisLeft[k]};
}
LensEye rightLens(const Frm_Sightbin& w, int k) {
  return {w.InventorySphereRight[k], w.InventoryCylinderRight[k], w.InventoryAddRight[k], w.InventoryAxisRight[k]};
}

PairView pairAt(const Frm_Sightbin& w, int k) {
  PairView p;
  p.bag = w.InventoryNr[k];
  p.left = leftLens(w, k);
  p.right = rightLens(w, k);
  p.sunglasses = w.InventorySunglasses[k];
  p.readers = w.InventoryReaders[k];
  p.progressive = w.InventoryProgressive[k];
  p.bifocal = w.InventoryBifocal[k];
  p.gender = w.InventoryGender[k];
  p.rejects = w.InventoryRejects[k];
  // The PD text is for the result line only: it is looked at once the pair is listed.
  return p;
}

}  // namespace

void Frm_Sightbin::wireSearch() {
  Cmd_Search.onClick = [this] { Cmd_Search_Click(); };
}

void Frm_Sightbin::Cmd_Search_Click() {
  countSearch();
  // The persons list is rebuilt by its timer.
  RefreshList = true;
  if (station().Frm_ProgramOptions.Chk_RecordManual.value() == 1 && ManualEntryFlag) {
    ManualEntryFlag = false;
    WriteAutorefractorPrescription();
  }
  Search_Click();
}

void Frm_Sightbin::Search_Click() {
  // The search lets events run; a search asked for meanwhile is remembered
  // and runs when this one ends.
  if (SearchBusy) {
    SearchRequested = true;
    return;
  }
  FlagScope busy(SearchBusy);
  EventLoop& loop = platform().loop();
  Frm_Advisor& strings = station().Frm_Advisor;

  const auto once = [&] {
    // 1: cylinders are minus cylinders.
    const double leftCylinder = num(LeftCylinderRead);
    const double rightCylinder = num(RightCylinderRead);
    int message = 0;
    if (leftCylinder > 0 && rightCylinder > 0)
      message = 437;
    else if (leftCylinder > 0)
      message = 439;
    else if (rightCylinder > 0)
      message = 440;
    if (message != 0) {
      loop.msgBox(strings.Translate(LanguageNumber, message), mb::Critical | mb::OkOnly,
                  strings.Translate(LanguageNumber, 438));
      return;
    }

    // 2
    LeftMatchFlag.clear();
    RightMatchFlag.clear();
    Lst_LeftSelection.clear();
    FoundListCount = 0;
    ReturnInventoryFlag = false;
    DisplayPrescription();

    // 3: the inventory. When a load started elsewhere is still running
    // (this search came in through one of its yields), there is nothing
    // whole to search yet: the load runs this search when it ends.
    if (InventoryLoaded)
      Txt_Status.setText(strings.Translate(LanguageNumber, 225) + str(InventoryCount));
    else
      Get_Readings();
    if (!InventoryLoaded) {
      if (InventoryLoading) SearchAfterLoad = true;
      return;
    }

    // 4
    FoundCount = 0;

    // 5-8
    SearchRun run{readSettings(*this), readPatient(*this), {}};
    run.plan = planSearch(run.patient, run.settings);
    searchRun_ = &run;
    struct Reset {
      const SearchRun*& p;
      ~Reset() { p = nullptr; }
    } reset{searchRun_};
    const EyeJudge judge(run.plan, run.settings, run.patient);
    for (int k = 1; k <= InventoryCount && k <= kMaxInventory; ++k) {
      // A count record's position holds no pair. A pair whose bag number
      // reads 0 is stock all the same and is searched.
      if (CountRecordPosition[k] || InventoryGivenOut[k]) continue;
      EyeMatch leftFlag, rightFlag;
      if (!judge.passRead([&] { return leftLens(*this, k); }, [&] { return rightLens(*this, k); }, leftFlag,
                          rightFlag))
        continue;
      LeftMatchFlag = eyeMatchText(leftFlag);
      RightMatchFlag = eyeMatchText(rightFlag);
      MatchFound(static_cast<std::int16_t>(k));
    }

    // 9
    LanguageNumber = station().Frm_ProgramOptions.Chk_English.value() == 1 ? 1 : 2;
    Txt_Status.setText(strings.Translate(LanguageNumber, 26) + formatNumber(FoundCount, "0000"));
    Make_Recommendation();
  };

  do {
    SearchRequested = false;
    once();
  } while (SearchRequested);
}

void Frm_Sightbin::MatchFound(std::int16_t I) {
  if (I < 1 || I > kMaxInventory) return;
  // Outside a search the match test judges by the settings as they stand.
  std::optional<SearchRun> own;
  const SearchRun* run = searchRun_;
  if (run == nullptr) {
    own.emplace(SearchRun{readSettings(*this), readPatient(*this), {}});
    own->plan = planSearch(own->patient, own->settings);
    run = &*own;
  }
  PairView pair = pairAt(*this, I);
  const EyeMatch leftFlag = eyeMatchFromText(LeftMatchFlag);
  const EyeMatch rightFlag = eyeMatchFromText(RightMatchFlag);
  const std::optional<double> closeness = matchTest(run->patient, run->settings, pair, leftFlag, rightFlag);
  if (!closeness) return;
  // The PD of the pair as judged, held across the yield below (which may
  // load the inventory again).
  const std::string pd = InventoryPD[I];

  // 9: counted, shown, and the window gets a turn.
  ++FoundCount;
  Txt_Status.setText("Searching. " + formatNumber(FoundCount, "0000"));
  platform().loop().doEvents();

  // 10: the first 2000 are kept.
  if (FoundListCount >= kMaxFound) return;
  const int j = ++FoundListCount;
  FoundInventoryNr[j] = pair.bag;
  FoundRecord[j] = I;
  FoundCloseness[j] = *closeness;
  FoundGender[j] = pair.gender;
  FoundBifocal[j] = pair.bifocal;
  FoundProgressive[j] = pair.progressive;

  // 11
  pair.pd = pd;
  Lst_LeftSelection.addItem(resultLine(run->settings, pair, *closeness, leftFlag, rightFlag));
  Lst_LeftSelection.setItemData(Lst_LeftSelection.newIndex(), I);
  LeftMatchFlag.clear();
  RightMatchFlag.clear();
}

std::int16_t Frm_Sightbin::AxisDifference(std::int16_t FirstAxis, std::int16_t SecondAxis) {
  return lv::AxisDifference(FirstAxis, SecondAxis);
}

std::string Frm_Sightbin::TrueFalse(bool BigFlag, const std::string& ReplacementValue) {
  return lv::TrueFalse(BigFlag, ReplacementValue);
}

}  // namespace lv
