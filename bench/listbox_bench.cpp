// A sorted list box filled with a full inventory: 32000 lines, each starting
// with a five-digit bag number, added in random and in ascending order; then
// every line read back with list(i).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "runtime/control.h"
#include "runtime/form.h"
#include "support/headless_platform.h"

namespace {

// Bag numbers run from 1 to this count and are padded to five digits, so text order and number
// order agree. A count above 99999 would break that, and with it the order check in fill().
constexpr int kLines = 32000;

class Frm_Bench : public lv::Form {
 public:
  explicit Frm_Bench(lv::EventLoop& loop) : Form(loop, "Frm_Bench") {}
  lv::ListBox Lst_Inventory{*this, "Lst_Inventory"};

 protected:
  // Both insert benchmarks depend on this setting. Without it the shuffled lines would stay in
  // arrival order and fail the check in fill(), while the ascending ones would still pass.
  void initializeComponent() override { Lst_Inventory.setSorted(true); }
};

// Inventory lines in ascending bag order: "00001  -2.25  -0.50  175  S".
std::vector<std::string> bagLines() {
  std::vector<std::string> out;
  out.reserve(kLines);
  char buf[64];
  for (int bag = 1; bag <= kLines; ++bag) {
    // Bag 1 gives sphere -6.0 + 0.25 = -5.75, cylinder -0.25, axis 7 and size M; the values repeat
    // in cycles, so the lines are the same on every run.
    std::snprintf(buf, sizeof buf, "%05d  %+.2f  %+.2f  %3d  %c", bag, -6.0 + (bag % 49) * 0.25,
                  -(bag % 13) * 0.25, (bag * 7) % 180, "SMLC"[bag % 4]);
    out.emplace_back(buf);
  }
  return out;
}

std::vector<std::string> shuffled() {
  std::vector<std::string> v = bagLines();
  // A fixed seed, so that runs are compared on the same insertion order.
  std::mt19937 rng(20261218);
  std::shuffle(v.begin(), v.end(), rng);
  return v;
}

void fill(benchmark::State& state, const std::vector<std::string>& lines) {
  lv::test::HeadlessLoop loop;
  Frm_Bench frm(loop);
  lv::ListBox& l = frm.Lst_Inventory;
  for (auto _ : state) {
    // Each iteration must start from an empty list, or the lines would pile up and fail the count
    // check; the clearing is therefore timed too.
    l.clear();
    for (const std::string& s : lines) l.addItem(s);
    benchmark::DoNotOptimize(l.listCount());
  }
  if (l.listCount() != kLines || l.list(0).substr(0, 5) != "00001" || l.list(kLines - 1).substr(0, 5) != "32000")
    state.SkipWithError("the list is not in bag order");
  state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_SortedInsertRandomOrder(benchmark::State& state) { fill(state, shuffled()); }
void BM_SortedInsertAscendingOrder(benchmark::State& state) { fill(state, bagLines()); }

void read(benchmark::State& state, bool randomOrder) {
  lv::test::HeadlessLoop loop;
  Frm_Bench frm(loop);
  lv::ListBox& l = frm.Lst_Inventory;
  for (const std::string& s : shuffled()) l.addItem(s);
  std::vector<int> order(kLines);
  for (int i = 0; i < kLines; ++i) order[i] = i;
  // The same rows are read in both cases, each once; only the order of the indexes differs.
  if (randomOrder) std::shuffle(order.begin(), order.end(), std::mt19937(7));
  for (auto _ : state) {
    std::size_t total = 0;
    for (int i : order) total += l.list(i).size();
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_ListReadsInOrder(benchmark::State& state) { read(state, false); }
void BM_ListReadsRandomOrder(benchmark::State& state) { read(state, true); }

}  // namespace

BENCHMARK(BM_SortedInsertRandomOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortedInsertAscendingOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListReadsInOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListReadsRandomOrder)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
