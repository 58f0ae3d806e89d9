// The readings log at a long-running clinic: a log of 1,000,000 readings
// (about 60 MB), listed by the readings list window (its activation, which
// reads the log and fills both lists with the newest 32767 lines) and read by
// practice play's first load (from its practice copy), on the headless
// platform.
//
// Goal: memory that does not grow with the log (the peak a few megabytes
// above the station's own), and a listing well under a second.
//
// Peak memory is the process's high-water mark, so run one benchmark per
// process and compare peak_MB with base_MB (the mark before the first run):
//   readings_bench --benchmark_filter=ReadingsList/1000000
//   readings_bench --benchmark_filter=ReadingsList/40000
//   readings_bench --benchmark_filter=PracticeLoad/1000000
// Each reports min, median and max over its repetitions.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "autorefractor/frm_auto_readings.h"
#include "autorefractor/practice_play.h"
#include "autorefractor/readings_log.h"
#include "support/test_station.h"
#include "support/headless_platform.h"

namespace {

namespace fs = std::filesystem;

// The log of a long-running clinic, and one just past what the list shows:
// the same peak for both is memory that does not grow with the log.
constexpr int kReadings = 1000000;
constexpr int kJustPastTheList = 40000;

double peakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// A station with no autorefractor and the network journal off, whose data
// folder holds a readings log of the given number of lines, written a line
// at a time so the writing itself costs no memory.
struct ReadingsBenchStation : lv::test::TestStation {
  std::string dataFolder() const { return p.documentsDir() + "/Eyevault"; }
  double logMegabytes() const {
    return static_cast<double>(fs::file_size(dataFolder() + "/" + lv::kReadingsLogFileName)) / (1024.0 * 1024.0);
  }

  explicit ReadingsBenchStation(int readings) {
    auto f = lv::test::designOptionsFields();
    f[6] = "YES";
    f[7] = "NONE";
    f[44] = "NO";
    writeOptions(f);
    if (!start()) throw std::runtime_error("the station did not start");
    fs::create_directories(dataFolder());
    std::FILE* out = std::fopen((dataFolder() + "/" + lv::kReadingsLogFileName).c_str(), "wb");
    std::mt19937 rng(11);
    const auto quarter = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng) * 0.25; };
    for (int i = 0; i < readings; ++i) {
      std::fprintf(out, "%d,%d,%.2f,%.2f,%d,%.2f,%.2f,%d,12/%d/2026,%d:%02d:%02d %s\r\n",
                   1 + static_cast<int>(rng() % lv::kMaxPracticePerson), 5 + static_cast<int>(rng() % 90),
                   quarter(-24, 16), -quarter(0, 12), static_cast<int>(rng() % 181), quarter(-24, 16),
                   -quarter(0, 12), static_cast<int>(rng() % 181), 1 + i % 28, 1 + i % 12, i % 60, (i / 60) % 60,
                   i % 2 ? "PM" : "AM");
    }
    std::fclose(out);
  }
};

template <typename Stat>
void withMinMax(Stat* b) {
  b->Arg(kJustPastTheList)
      ->Arg(kReadings)
      ->Repetitions(5)
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
}

void BM_ReadingsList(benchmark::State& state) {
  ReadingsBenchStation s(static_cast<int>(state.range(0)));
  lv::Frm_AutoReadings& readings = s.st.Frm_AutoReadings;
  const double base = peakMegabytes();
  int listed = 0;
  for (auto _ : state) {
    // From the menu, as a volunteer opens it; Exit at once.
    s.p.headless().onModalOnce("Frm_AutoReadings", [&](lv::Form&) {
      listed = readings.Lst_AutorefractorReadings.listCount();
      readings.Cmd_Exit.userClick();
    });
    s.main.LoadPreviousAutorefractorMeasurements.userClick();
  }
  if (listed != lv::kMaxListedReadings) state.SkipWithError("the list does not hold the newest readings");
  state.counters["lines"] = listed;
  state.counters["log_MB"] = s.logMegabytes();
  state.counters["base_MB"] = base;
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_ReadingsList)->Apply([](benchmark::internal::Benchmark* b) { withMinMax(b); });

void BM_PracticeLoad(benchmark::State& state) {
  ReadingsBenchStation s(static_cast<int>(state.range(0)));
  // The practice copy is made once in a station's life; its making is not
  // part of the load.
  fs::copy_file(s.dataFolder() + "/" + lv::kReadingsLogFileName, s.dataFolder() + "/" + lv::kPracticeFileName);
  s.main.EnableDisablePracticePlay.userClick();
  const double base = peakMegabytes();
  int n = 0;
  for (auto _ : state) {
    // Every load reads the copy again; the box's change loads it and the
    // person, whose search runs on an empty inventory.
    s.main.Practice_Loaded = false;
    s.main.Txt_Play_Person_Nr.setText(std::to_string(1 + n++ % 2));
  }
  if (s.main.Txt_Age.text().empty()) state.SkipWithError("the person was not loaded");
  state.counters["base_MB"] = base;
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_PracticeLoad)->Apply([](benchmark::internal::Benchmark* b) { withMinMax(b); });

}  // namespace

BENCHMARK_MAIN();
