// What a person waits for in the real window, each run in a fresh process
// (no application object, fonts, glyph caches or loaded station kept from
// one run to the next):
// - the program itself from exec until its main window is painted with its
//   lists filled: the demo station, the large station (32000 pairs, 100000
//   journal records in each journal), and the large station with every paint
//   slowed by 20 ms;
// - the floor: a process that starts Qt, reads and scans the large station's
//   files line by line and paints one window;
// - in a freshly started large station: a search that lists 2000 pairs and
//   the fill of both inventory lists with all 64000 lines, each until painted,
//   with and without the slowed paint.
//
// Goals: demo under 0.3 s and large station under 1 s from exec; search under
// 50 ms plus one paint; fill under 200 ms; with the slowed paint the large
// station under 3 s and the search under 0.5 s; peak memory under 80 MB.
//
// Run under an X server (xvfb-run -s "-screen 0 1366x768x24") or with
// QT_QPA_PLATFORM=offscreen. Each figure is reported as min, median and max
// of 10 runs.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "qtview/form_window.h"
#include "qtview/qt_convert.h"
#include "qtview/qt_platform.h"
#include "startup/station.h"
#include "station_files.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string selfPath;

struct Run {
  double wallMs = 0;      // from spawn to exit
  double reportedMs = -1;  // what the process printed as "... <ms> ms"
  double peakMB = 0;
  int status = -1;
};

// Runs argv with extra environment entries; its stdout's last number is the
// reported figure.
Run spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  std::vector<std::string> envStrings;
  for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
  for (const std::string& kv : env) {
    const std::string key = kv.substr(0, kv.find('=') + 1);
    std::erase_if(envStrings, [&](const std::string& s) { return s.rfind(key, 0) == 0; });
    envStrings.push_back(kv);
  }
  std::vector<char*> envp, args;
  for (std::string& s : envStrings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> argvCopy = argv;
  for (std::string& s : argvCopy) args.push_back(s.data());
  args.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  Run r;
  if (rc != 0) {
    close(out[0]);
    return r;
  }
  std::string text;
  char buf[512];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  close(out[0]);
  rusage u{};
  int status = 0;
  wait4(pid, &status, 0, &u);
  r.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  r.status = status;
  r.peakMB = static_cast<double>(u.ru_maxrss) / 1024.0;
  const size_t ms = text.rfind(" ms");
  if (ms != std::string::npos) {
    size_t b = text.rfind(' ', ms - 1);
    r.reportedMs = std::atof(text.substr(b == std::string::npos ? 0 : b + 1, ms - b).c_str());
  }
  return r;
}

std::string lockFile() { return fs::temp_directory_path() / ("lv_process_bench_" + std::to_string(getpid()) + ".lock"); }

std::vector<std::string> demoEnv() {
  const std::string& root = lv::bench::demoFiles().root;
  return {"XDG_DOCUMENTS_DIR=" + root + "/docs", "ALLUSERSPROFILE=" + root + "/all", "LENSVAULT_LOCK_FILE=" + lockFile()};
}
std::vector<std::string> largeEnv() {
  const lv::bench::StationFiles& f = lv::bench::stationFiles();
  return {"XDG_DOCUMENTS_DIR=" + f.docs, "ALLUSERSPROFILE=" + f.all, "LENSVAULT_LOCK_FILE=" + lockFile()};
}

// Times runs of a process: wall time from exec (useWall) or the figure it
// reports.
void timeProcess(benchmark::State& state, const std::vector<std::string>& argv, std::vector<std::string> env,
                 bool useWall) {
  double peak = 0;
  for (auto _ : state) {
    Run r = spawn(argv, env);
    const double ms = useWall ? r.wallMs : r.reportedMs;
    if (r.reportedMs < 0 || !WIFEXITED(r.status) || WEXITSTATUS(r.status) != 0) {
      state.SkipWithError("the process did not report its figure");
      break;
    }
    state.SetIterationTime(ms / 1000.0);
    peak = std::max(peak, r.peakMB);
  }
  state.counters["peak_MB"] = peak;
}

std::vector<std::string> withDelay(std::vector<std::string> env, int ms) {
  env.push_back("LENSVAULT_PAINT_DELAY_MS=" + std::to_string(ms));
  return env;
}

const std::string program = LV_BINARY_DIR "/lensvault";

void BM_FloorReadScanPaint(benchmark::State& state) {
  timeProcess(state, {selfPath, "--child=floor"}, largeEnv(), true);
}
void BM_ExecToPaintedDemo(benchmark::State& state) {
  std::vector<std::string> env = demoEnv();
  env.push_back("LENSVAULT_REPORT_PAINTED=1");
  timeProcess(state, {program}, env, true);
}
void BM_ExecToPaintedLarge(benchmark::State& state) {
  std::vector<std::string> env = largeEnv();
  env.push_back("LENSVAULT_REPORT_PAINTED=1");
  timeProcess(state, {program}, withDelay(env, static_cast<int>(state.range(0))), true);
}
void BM_FreshSearchListing2000(benchmark::State& state) {
  timeProcess(state, {selfPath, "--child=search"}, withDelay(largeEnv(), static_cast<int>(state.range(0))), false);
}
void BM_FreshFillBothInventoryLists(benchmark::State& state) {
  timeProcess(state, {selfPath, "--child=fill", "--lines=" + std::to_string(state.range(0))},
              withDelay(largeEnv(), static_cast<int>(state.range(1))), false);
}

double minOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double maxOf(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void tenRuns(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(10)->ReportAggregatesOnly(true);
  b->ComputeStatistics("min", minOf)->ComputeStatistics("max", maxOf);
}

BENCHMARK(BM_FloorReadScanPaint)->Apply(tenRuns);
BENCHMARK(BM_ExecToPaintedDemo)->Apply(tenRuns);
BENCHMARK(BM_ExecToPaintedLarge)->Arg(0)->Arg(20)->ArgName("paint_delay_ms")->Apply(tenRuns);
BENCHMARK(BM_FreshSearchListing2000)->Arg(0)->Arg(20)->ArgName("paint_delay_ms")->Apply(tenRuns);
// 16000, 32000 and 64000 lines: the fill should grow in proportion.
BENCHMARK(BM_FreshFillBothInventoryLists)
    ->ArgsProduct({{16000, 32000, 64000}, {0}})
    ->Args({64000, 20})
    ->ArgNames({"lines", "paint_delay_ms"})
    ->Apply(tenRuns);

// ------------------------------------------------------------ the children

void report(const char* what, qint64 ns) {
  std::printf("%s %.3f ms\n", what, static_cast<double>(ns) / 1e6);
  std::fflush(stdout);
  _exit(0);
}

// Qt, the station's files read and scanned line by line (the fields counted),
// and one window painted.
int floorChild(int argc, char** argv) {
  QElapsedTimer t;
  t.start();
  QApplication app(argc, argv);
  // The parent's station: docs/Eyevault and network under one folder.
  const std::string docs = std::getenv("XDG_DOCUMENTS_DIR");
  const std::string root = fs::path(docs).parent_path();
  long fields = 0;
  for (const std::string& path : {docs + "/Eyevault/Total_Inventory.txt", docs + "/Eyevault/JournalFile.txt",
                                  root + "/network/JournalFile.txt"}) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) fields += 1 + std::count(line.begin(), line.end(), ',');
  }
  QLabel window(QString::number(fields));
  window.resize(800, 600);
  window.show();
  QTimer::singleShot(0, [&] {
    window.repaint();
    QApplication::processEvents();
    std::printf("fields %ld\n", fields);
    report("floor", t.nsecsElapsed());
  });
  return app.exec();
}

// A freshly started large station; then the search or the fill, timed until
// painted.
int stationChild(int argc, char** argv, const std::string& what) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  QApplication::setFont(lv::qt::toQFont(lv::FontSpec{}));
  lv::qt::QtPlatform platform(std::getenv("LENSVAULT_LOCK_FILE"));
  platform.qtLoop().setPaintDelayMs(qEnvironmentVariableIntValue("LENSVAULT_PAINT_DELAY_MS"));
  lv::Station station(platform);
  lv::qt::QtEventLoop& loop = platform.qtLoop();
  lv::Frm_Sightbin& sb = station.Frm_Sightbin;
  const auto paint = [&] {
    QApplication::processEvents();
    if (lv::qt::FormWindow* w = loop.window(sb)) w->repaint();
  };
  loop.dispatch([&] { station.start(); });
  paint();
  if (sb.InventoryCount != lv::bench::kPairs) return 2;
  QElapsedTimer t;
  if (what == "search") {
    t.start();
    loop.dispatch([&] {
      sb.Txt_Sphere_Left.userSetText("-1.50");
      sb.Txt_Sphere_Right.userSetText("-1.50");
      sb.Txt_Cylinder_Left.userSetText("-.25");
      sb.Txt_Cylinder_Right.userSetText("-.25");
      sb.Txt_Axis_Left.userSetText("90");
      sb.Txt_Axis_Right.userSetText("90");
      sb.Cmd_Search.userClick();
    });
    paint();
    const qint64 ns = t.nsecsElapsed();
    if (sb.Lst_LeftSelection.listCount() < 1900) return 3;
    report("search", ns);
  }
  // The first pairs in stock, the others given out: one line per pair in
  // stock in each list.
  int lines = 2 * lv::bench::kPairs;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--lines=", 8) == 0) lines = std::atoi(argv[i] + 8);
  for (int k = 1; k <= sb.InventoryCount; ++k) sb.InventoryGivenOut[k] = k > lines / 2;
  t.start();
  loop.dispatch([&] { sb.FillInventoryLists(); });
  paint();
  const qint64 ns = t.nsecsElapsed();
  if (sb.Lst_LeftInventory.listCount() + sb.Lst_RightInventory.listCount() != lines) return 4;
  report("fill", ns);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  selfPath = fs::canonical("/proc/self/exe");
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--child=", 0) != 0) continue;
    const std::string what = a.substr(8);
    return what == "floor" ? floorChild(argc, argv) : stationChild(argc, argv, what);
  }
  // The station files are written once, before any child runs.
  lv::bench::stationFiles();
  lv::bench::demoFiles();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
