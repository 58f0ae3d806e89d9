// The station in the real window (Qt, offscreen platform): start-up of a
// large station until its lists are filled and painted, a search that lists
// about 2000 pairs including the paint that shows them, and filling both
// inventory lists (64000 lines) with the window on screen; the demo station's
// start-up for comparison.
//
// Goals: the large station's start-up under 1 s, the demo's under 0.3 s, the
// search under 50 ms plus one paint, the fill under 200 ms.
// Run with QT_QPA_PLATFORM=offscreen.
//
// These keep one application, its fonts and glyph caches and one loaded
// station across iterations: the view's own cost, warm. What a person waits
// for (each run a fresh process, from exec) is in window_process_bench.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "qtview/form_window.h"
#include "qtview/qt_platform.h"
#include "startup/station.h"
#include "station_files.h"

namespace {

namespace fs = std::filesystem;

// A station on the Qt platform, started the way the program starts it.
struct WindowStation {
  std::unique_ptr<lv::qt::QtPlatform> platform;
  std::unique_ptr<lv::Station> station;

  explicit WindowStation(const std::function<void(lv::Folders&)>& placeFiles, const std::string& lock) {
    platform = std::make_unique<lv::qt::QtPlatform>(lock);
    placeFiles(platform->folders());
    station = std::make_unique<lv::Station>(*platform);
  }
  void start() {
    platform->qtLoop().dispatch([this] { station->start(); });
    paint();
  }
  // Delivers what is due and paints the window now.
  void paint() {
    QApplication::processEvents();
    if (lv::qt::FormWindow* w = platform->qtLoop().window(station->Frm_Sightbin)) w->repaint();
  }
  lv::Frm_Sightbin& sb() { return station->Frm_Sightbin; }
  ~WindowStation() {
    station.reset();
    platform.reset();
  }
};

std::string lockPath() { return fs::temp_directory_path() / ("lv_window_bench_" + std::to_string(getpid()) + ".lock"); }

void peakMemory(benchmark::State& state) {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  state.counters["peak_MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}

void useLargeStation(lv::Folders& folders) { lv::bench::stationFiles().useIn(folders); }

void BM_StartLargeStation(benchmark::State& state) {
  int listed = 0;
  for (auto _ : state) {
    auto ws = std::make_unique<WindowStation>(useLargeStation, lockPath());
    ws->start();
    state.PauseTiming();
    listed = ws->sb().Lst_LeftInventory.listCount();
    if (ws->sb().InventoryCount != lv::bench::kPairs || listed == 0) state.SkipWithError("the station did not load");
    ws.reset();  // taking the windows down is not part of the start
    state.ResumeTiming();
  }
  state.counters["listed"] = listed;
  peakMemory(state);
}
BENCHMARK(BM_StartLargeStation)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartDemoStation(benchmark::State& state) {
  int listed = 0;
  for (auto _ : state) {
    WindowStation ws([](lv::Folders& f) { lv::bench::demoFiles().useIn(f); }, lockPath());
    ws.start();
    listed = ws.sb().Lst_LeftInventory.listCount();
  }
  if (listed == 0) state.SkipWithError("the demo station did not load");
  state.counters["listed"] = listed;
}
BENCHMARK(BM_StartDemoStation)->Unit(benchmark::kMillisecond)->Iterations(5);

// One large station on screen for the search and the fill.
WindowStation& largeStation() {
  static WindowStation* ws = [] {
    auto* s = new WindowStation(useLargeStation, lockPath());
    s->start();
    return s;
  }();
  return *ws;
}

// A prescription that lists 2000 pairs of the generated inventory (the most a
// search lists).
void BM_SearchListing2000(benchmark::State& state) {
  WindowStation& ws = largeStation();
  lv::Frm_Sightbin& sb = ws.sb();
  int listed = 0;
  for (auto _ : state) {
    static const char* const r[3] = {"-1.50", "-.25", "90"};
    ws.platform->qtLoop().dispatch([&] {
      sb.Txt_Sphere_Left.userSetText(r[0]);
      sb.Txt_Sphere_Right.userSetText(r[0]);
      sb.Txt_Cylinder_Left.userSetText(r[1]);
      sb.Txt_Cylinder_Right.userSetText(r[1]);
      sb.Txt_Axis_Left.userSetText(r[2]);
      sb.Txt_Axis_Right.userSetText(r[2]);
      sb.Cmd_Search.userClick();
    });
    ws.paint();
    listed = sb.Lst_LeftSelection.listCount();
  }
  state.counters["listed"] = listed;
}
BENCHMARK(BM_SearchListing2000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every pair in stock, so each list gets all 32000 lines.
void BM_FillBothInventoryLists(benchmark::State& state) {
  WindowStation& ws = largeStation();
  lv::Frm_Sightbin& sb = ws.sb();
  for (int k = 1; k <= sb.InventoryCount; ++k) sb.InventoryGivenOut[k] = false;
  int listed = 0;
  for (auto _ : state) {
    ws.platform->qtLoop().dispatch([&] { sb.FillInventoryLists(); });
    ws.paint();
    listed = sb.Lst_LeftInventory.listCount() + sb.Lst_RightInventory.listCount();
  }
  state.counters["lines"] = listed;
}
BENCHMARK(BM_FillBothInventoryLists)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
