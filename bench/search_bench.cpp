// The inventory search over a full inventory of 32000 pairs on the headless
// platform, for three prescriptions: few matches, about 2000 and more than
// 2000. Then the scoring alone (eye tests and match test over the same
// tables, no window) against a plain loop doing the same arithmetic inline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "matching/match.h"
#include "runtime/text.h"
#include "support/test_station.h"

namespace {

constexpr int kPairs = 32000;

struct Eye {
  const char* sphere;
  const char* cylinder;
  const char* axis;
};
struct Prescription {
  const char* name;
  Eye left, right;
};
const Prescription kPrescriptions[] = {
    {"few", {"-8.50", "-1.50", "90"}, {"-8.50", "-1.50", "90"}},
    {"about2000", {"-1.00", "-.75", "90"}, {"-1.00", "-.75", "90"}},
    {"over2000", {"-1.00", "", ""}, {"-1.25", "", ""}},
};

// Tables shaped like the main window's: index 1..kPairs.
struct Tables {
  // Bag numbers are held in 16 bits, so kPairs can't go above 32767.
  std::vector<std::int16_t> nr, axisL, axisR, gender, rejects;
  std::vector<double> sphereL, cylL, addL, sphereR, cylR, addR;
  std::vector<bool> bifocal, progressive, readers, sunglasses;
  std::vector<std::string> pd;
};

// Donated glasses: spheres -8 to +6 in quarter steps, the right eye near the
// left, mostly small cylinders, some bifocals.
Tables makeInventory() {
  Tables t;
  // One slot more than there are pairs, because index 0 is left unused.
  const std::size_t n = kPairs + 1;
  t.nr.resize(n), t.axisL.resize(n), t.axisR.resize(n), t.gender.resize(n), t.rejects.resize(n);
  t.sphereL.resize(n), t.cylL.resize(n), t.addL.resize(n), t.sphereR.resize(n), t.cylR.resize(n), t.addR.resize(n);
  t.bifocal.resize(n), t.progressive.resize(n), t.readers.resize(n), t.sunglasses.resize(n);
  t.pd.resize(n);
  std::mt19937 rng(20261218);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Sixty in a hundred get 0 or -0.25, twenty-five get -0.50 or -0.75, and the other fifteen -1.00
  // to -3.00.
  auto cylinder = [&] {
    const int r = pick(0, 99);
    if (r < 60) return -0.25 * pick(0, 1);
    if (r < 85) return -0.25 * pick(2, 3);
    return -0.25 * pick(4, 12);
  };
  for (int k = 1; k <= kPairs; ++k) {
    t.nr[k] = static_cast<std::int16_t>(k);
    // Up to 56 quarter steps from -8 reach +6. The right eye then lies at most one step away, so
    // it can fall just outside that range, at -8.25 or +6.25.
    t.sphereL[k] = -8 + 0.25 * pick(0, 56);
    t.sphereR[k] = t.sphereL[k] + 0.25 * pick(-1, 1);
    t.cylL[k] = cylinder();
    t.cylR[k] = cylinder();
    t.axisL[k] = static_cast<std::int16_t>(pick(0, 180));
    t.axisR[k] = static_cast<std::int16_t>(pick(0, 180));
    // About one pair in five is a bifocal, with the same add of 1.00 to 3.00 in both eyes; the
    // others have an add of 0.
    const bool bifocal = pick(0, 4) == 0;
    t.bifocal[k] = bifocal;
    t.addL[k] = t.addR[k] = bifocal ? 0.25 * pick(4, 12) : 0;
    t.progressive[k] = pick(0, 9) == 0;
    t.readers[k] = pick(0, 19) == 0;
    t.sunglasses[k] = pick(0, 19) == 0;
    t.gender[k] = static_cast<std::int16_t>(pick(0, 3));
    t.pd[k] = "SML"[pick(0, 2)];
  }
  return t;
}

const Tables& inventory() {
  // Built on the first call and shared from then on, so the window search, the scoring and the
  // plain loop all judge the same pairs.
  static const Tables t = makeInventory();
  return t;
}

// A station whose main window holds the inventory and one prescription.
struct BenchStation : lv::test::TestStation {
  lv::Frm_Sightbin& sb = main;

  explicit BenchStation(const Prescription& rx) {
    // Default tolerances, no dispensing rules: the pure scoring below judges
    // by the same settings.
    skipStartup({.plainMatching = true, .rulesOff = true});
    // The tables are copied straight into the window, with the count and the loaded flag set by
    // hand, so no inventory file is read.
    const Tables& t = inventory();
    for (int k = 1; k <= kPairs; ++k) {
      sb.InventoryNr[k] = t.nr[k];
      sb.InventorySphereLeft[k] = t.sphereL[k];
      sb.InventoryCylinderLeft[k] = t.cylL[k];
      sb.InventoryAxisLeft[k] = t.axisL[k];
      sb.InventoryAddLeft[k] = t.addL[k];
      sb.InventorySphereRight[k] = t.sphereR[k];
      sb.InventoryCylinderRight[k] = t.cylR[k];
      sb.InventoryAxisRight[k] = t.axisR[k];
      sb.InventoryAddRight[k] = t.addR[k];
      sb.InventoryBifocal[k] = t.bifocal[k];
      sb.InventoryProgressive[k] = t.progressive[k];
      sb.InventoryReaders[k] = t.readers[k];
      sb.InventorySunglasses[k] = t.sunglasses[k];
      sb.InventoryGender[k] = t.gender[k];
      sb.InventoryPD[k] = t.pd[k];
    }
    sb.InventoryCount = kPairs;
    sb.InventoryLoaded = true;
    for (auto [eye, typed] : {std::pair<const lv::EyeView&, const Eye&>{sb.LeftEye, rx.left}, {sb.RightEye, rx.right}}) {
      eye.sphere.userSetText(typed.sphere);
      eye.cylinder.userSetText(typed.cylinder);
      eye.axis.userSetText(typed.axis);
    }
    // A second pass, after all six boxes are typed, so that the values set here stand whatever the
    // typing itself has done to them.
    for (auto [eye, typed] : {std::pair<const lv::EyeView&, const Eye&>{sb.LeftEye, rx.left}, {sb.RightEye, rx.right}})
      setCopies(typed, eye);
  }
  // Sets the numeric values that go with the typed texts. The spherical equivalent is the sphere
  // plus half the cylinder: -8.50 with -1.50 gives -9.25. patientOf() does the same sums for the
  // scoring without a window, so the two must be changed together.
  static void setCopies(const Eye& e, const lv::EyeView& to) {
    to.sphereRead = lv::val(e.sphere);
    to.cylinderRead = lv::val(e.cylinder);
    to.sphereEquValue = lv::val(e.sphere) + lv::val(e.cylinder) * 0.5;
    to.axisRead = lv::cint16(lv::val(e.axis)).value_or(0);
    to.readingPower = to.sphereEquValue;
  }
};

void BM_SearchClick(benchmark::State& state) {
  const Prescription& rx = kPrescriptions[state.range(0)];
  // The station is built and filled before the timed loop, so only the repeated search is
  // measured.
  BenchStation bs(rx);
  for (auto _ : state) {
    bs.sb.Search_Click();
    benchmark::DoNotOptimize(bs.sb.FoundCount);
  }
  state.SetLabel(rx.name);
  state.counters["found"] = bs.sb.FoundCount;
  state.counters["listed"] = bs.sb.Lst_LeftSelection.listCount();
}
// The arguments are indexes into kPrescriptions; a prescription added there needs a wider range
// here and in the two benchmarks below.
BENCHMARK(BM_SearchClick)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The patient and settings the window would read for a prescription.
lv::Patient patientOf(const Prescription& rx) {
  // The value read and the value in the box are the same here, as if nothing had been changed
  // after typing.
  auto eye = [](const Eye& e) {
    lv::PatientEye p;
    p.sphere = p.sphereBox = lv::val(e.sphere);
    p.cylinder = p.cylinderBox = lv::val(e.cylinder);
    p.axis = lv::cint16(lv::val(e.axis)).value_or(0);
    p.sphereEqu = p.sphere + p.cylinder * 0.5;
    p.readingPower = p.sphereEqu;
    return p;
  };
  return lv::Patient{eye(rx.left), eye(rx.right), 0};
}

// The scoring as the search does it: the eye tests per pair, the match test
// and closeness for the pairs that pass.
void BM_Scoring(benchmark::State& state) {
  const Prescription& rx = kPrescriptions[state.range(0)];
  const Tables& t = inventory();
  const lv::Patient pt = patientOf(rx);
  const lv::MatchSettings s;
  const lv::SearchPlan plan = lv::planSearch(pt, s);
  int found = 0;
  for (auto _ : state) {
    found = 0;
    double sum = 0;
    // Made inside the loop, so its set-up counts as part of every search; the plan is made once,
    // outside the timing.
    const lv::EyeJudge judge(plan, s, pt);
    for (int k = 1; k <= kPairs; ++k) {
      // Handed over as callables, so an eye's table entries are read when passRead() asks for
      // them. Pairs that pass call them again to fill the PairView.
      const auto left = [&] { return lv::LensEye{t.sphereL[k], t.cylL[k], t.addL[k], t.axisL[k]}; };
      const auto right = [&] { return lv::LensEye{t.sphereR[k], t.cylR[k], t.addR[k], t.axisR[k]}; };
      lv::EyeMatch lf, rf;
      if (!judge.passRead(left, right, lf, rf)) continue;
      lv::PairView pair;
      pair.bag = t.nr[k];
      pair.left = left();
      pair.right = right();
      pair.bifocal = t.bifocal[k];
      pair.progressive = t.progressive[k];
      pair.readers = t.readers[k];
      pair.sunglasses = t.sunglasses[k];
      pair.gender = t.gender[k];
      pair.rejects = t.rejects[k];
      // The PD text is only for the result line of a listed pair.
      if (const auto c = lv::matchTest(pt, s, pair, lf, rf)) {
        ++found;
        sum += *c;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetLabel(rx.name);
  state.counters["found"] = found;
  state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(BM_Scoring)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The same tests and closeness written out in one loop for the default
// settings: the baseline the scoring is measured against.
void BM_PlainLoop(benchmark::State& state) {
  const Prescription& rx = kPrescriptions[state.range(0)];
  const Tables& t = inventory();
  const lv::Patient pt = patientOf(rx);
  // The tolerances as the search has them at run time (not folded in).
  const lv::SearchPlan plan = lv::planSearch(pt, lv::MatchSettings{});
  benchmark::DoNotOptimize(&plan);
  // The left eye's tolerances serve for both eyes in this loop.
  const double tol = plan.left.sphere, cylTol = plan.left.cylinder, axisTol = plan.left.axis, ceiling = plan.ceiling;
  const bool spherical = plan.spherical;
  const int required = plan.required;
  // Axes repeat every 180 degrees, so the difference is never more than 90: 175 against 5 is 170
  // apart, which becomes 10.
  auto axisDiff = [](int a, int b) {
    int d = std::abs(a - b);
    return d > 90 ? 180 - d : d;
  };
  // Counts the tests an eye passes, at most 2 for a spherical search and 3 otherwise; the caller
  // compares the count with the plan's required number. equiv is written on every path, so the
  // caller needn't set it.
  auto score = [&](const lv::PatientEye& p, double s, double c, int a, bool left, bool& equiv) {
    equiv = false;
    const double d = std::fabs(p.sphere - s);
    int n = 0;
    if (spherical) {
      // Spheres must be within tolerance and of the same sign, unless they are less than 0.125
      // apart. Zero has no sign here, whereas the test further down counts it with the positive
      // ones.
      if (d <= tol && ((p.sphere < 0 && s < 0) || (p.sphere > 0 && s > 0) || d < 0.125)) ++n;
      // A cylinder exactly at the ceiling passes for the left eye but not for the right.
      if (left ? std::fabs(c) <= ceiling : std::fabs(c) < ceiling) ++n;
      return n;
    }
    if (d <= tol && ((p.sphere < 0 && s < 0) || (p.sphere >= 0 && s >= 0) || d < 0.125)) n = 1;
    if (std::fabs(p.cylinder - c) <= cylTol) ++n;
    // A nearly spherical lens may stand in for the whole prescription and gets full marks whatever
    // the earlier tests gave. For -1.00 with -0.75 the equivalent is -1.375, so a lens sphere of
    // -1.50 is only 0.125 off.
    if (std::fabs(c) <= 0.25 && std::fabs(p.sphereEqu - s) <= tol) {
      equiv = true;
      return 3;
    }
    // With so little cylinder the axis hardly matters, so it passes without being compared.
    if (std::fabs(c) <= 0.25 || axisDiff(p.axis, a) <= axisTol) ++n;
    return n;
  };
  // Zero is a perfect fit and larger is worse, counted in quarter steps. For -1.00, -0.75, axis 90
  // against -1.25, -0.50, axis 60, sphere and cylinder give 1 each and the axis 30 * 0.05 = 1.5,
  // rounded to 2, so the result is 4 / 3, about 1.33.
  auto closeness = [](const lv::PatientEye& p, double s, double c, int a, bool equiv) {
    if (equiv) return std::fabs(p.sphereEqu - (s + c / 2)) / 0.25;
    const double d = std::abs(p.axis - a) > 90 ? 180 - std::abs(p.axis - a) : std::abs(p.axis - a);
    const double pc = std::fabs(p.cylinder);
    // The stronger the patient's cylinder, the more a turned axis costs: 30 degrees count 2 up to
    // a cylinder of 2, 15 up to 3, and the full 30 beyond that.
    double ax = pc <= 2 ? std::nearbyint(d * 0.05) : pc <= 3 ? std::nearbyint(d * 0.5) : d;
    if (std::fabs(c) < 0.26) ax = 0;
    return (std::fabs(p.sphere - s) / 0.25 + std::fabs(p.cylinder - c) / 0.25 + ax) / 3;
  };
  int found = 0;
  for (auto _ : state) {
    found = 0;
    double sum = 0;
    for (int k = 1; k <= kPairs; ++k) {
      bool el, er;
      // A pair that fails on the left eye is dropped before its right eye is looked at.
      if (score(pt.left, t.sphereL[k], t.cylL[k], t.axisL[k], true, el) != required) continue;
      if (score(pt.right, t.sphereR[k], t.cylR[k], t.axisR[k], false, er) != required) continue;
      ++found;
      // The mean of both eyes, cut down to tenths rather than rounded: 1.33 and 1.00 average
      // 1.165, which becomes 1.1.
      sum += std::floor((closeness(pt.right, t.sphereR[k], t.cylR[k], t.axisR[k], er) +
                         closeness(pt.left, t.sphereL[k], t.cylL[k], t.axisL[k], el)) /
                        2 * 10) /
             10;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetLabel(rx.name);
  state.counters["found"] = found;
  // Counted in pairs as in BM_Scoring, so the two rates can be compared directly.
  state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(BM_PlainLoop)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
