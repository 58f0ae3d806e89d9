// Loading a full station: an inventory of 32000 pairs and 100000 journal
// records in each of the local and the network journal, through Get_Readings
// on the headless platform; against merely reading the same bytes and
// splitting them into fields.
//
// Goal: the whole load within 3x the read-and-split time, with the per-pair
// turn of the event loop a small part of it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/files.h"
#include "startup/field_reader.h"
#include "startup/station.h"
#include "support/headless_platform.h"

namespace {

constexpr int kPairs = 32000;
constexpr int kJournalRecords = 100000;

// The generated station, written once per run.
struct StationFiles {
  std::string root, data, network;

  StationFiles() {
    char pattern[] = "/tmp/lv_inventory_bench_XXXXXX";
    root = mkdtemp(pattern);
    data = root + "/Eyevault";
    network = root + "/network";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(network);
    std::mt19937 rng(7);
    const auto quarter = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng) * 0.25; };
    char buf[256];
    std::string inv;
    for (int bag = 1; bag <= kPairs; ++bag) {
      std::snprintf(buf, sizeof buf, "%d,%+.2f,%.2f,%d,%.2f,%+.2f,%.2f,%d,%.2f,0,%d,0,%d,%d,%c,%d,metal frame,,\r\n",
                    bag, quarter(-32, 24), -quarter(0, 8), int(rng() % 181), quarter(0, 8) * (bag % 5 == 0),
                    quarter(-32, 24), -quarter(0, 8), int(rng() % 181), quarter(0, 8) * (bag % 5 == 0),
                    bag % 10 == 0, bag % 13 == 0, bag % 7 == 0, "SML"[rng() % 3], int(rng() % 40));
      inv += buf;
    }
    inv += "Reading,1.50,009\r\nLens,2.50,-0.50,004\r\nFrames,65,012\r\n";
    write(data + "/Total_Inventory.txt", inv);
    write(data + "/JournalFile.txt", journal(rng));
    write(network + "/JournalFile.txt", journal(rng));
  }
  ~StationFiles() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  static std::string journal(std::mt19937& rng) {
    static const char* const states[] = {"True", "False", " 1", " 2"};
    std::string out;
    char buf[256];
    for (int i = 0; i < kJournalRecords; ++i) {
      if (i % 500 == 0) {
        out += "Measurement,-1.25,-0.50,90,-1.50,-1.50,-2.00,0.00,0,-2.00,-2.00\r\n";
        continue;
      }
      std::snprintf(buf, sizeof buf, "%d,%s,%d,-1.25,-0.50,090,0.00,(-1.50),-2.00,0.00,000,0.00,(-2.00)\r\n",
                    int(rng() % kPairs) + 1, states[rng() % 4], int(rng() % 32000) + 1);
      out += buf;
    }
    return out;
  }
  static void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
};

const StationFiles& files() {
  static const StationFiles f;
  return f;
}

void pairCounter(benchmark::State& state) {
  state.counters["per_pair"] =
      benchmark::Counter(kPairs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Get_Readings with both journals; arg 1 runs a ticking refresh timer whose
// handler asks for the load again, as a station's would.
void BM_GetReadings(benchmark::State& state) {
  const StationFiles& f = files();
  for (auto _ : state) {
    state.PauseTiming();
    {
      lv::test::HeadlessPlatform p;
      lv::Station st(p);
      lv::Frm_Sightbin& sb = st.Frm_Sightbin;
      sb.EyevaultFlag = true;
      sb.InventoryLocation = f.data;
      st.Frm_ProgramOptions.Txt_HighestInventoryNumber.setText("32000");
      st.Frm_ProgramOptions.Txt_NetworkJournalPath.setText(f.network);
      st.Frm_ProgramOptions.Chk_EnableNetJournal.setValue(1);
      if (state.range(0) == 1) {
        p.headless().setMsPerDoEvents(1);
        sb.Tmr_RefreshPersonList.setInterval(1000);
        sb.Tmr_RefreshPersonList.onTimer = [&] {
          sb.Get_Readings();
          sb.LoadJournalFile("NETWORK");
        };
        sb.Tmr_RefreshPersonList.setEnabled(true);
      }
      sb.Txt_Status.setText("");  // the window's load is not part of the work
      state.ResumeTiming();
      sb.Get_Readings();
      benchmark::DoNotOptimize(sb.InventoryCount);
      state.PauseTiming();
      if (sb.InventoryCount != kPairs) state.SkipWithError("not every pair was loaded");
    }
    state.ResumeTiming();
  }
  pairCounter(state);
}
BENCHMARK(BM_GetReadings)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same three files read through the file service and split into fields
// by the field reader, doing nothing with the fields.
void BM_ReadAndSplit(benchmark::State& state) {
  const StationFiles& f = files();
  lv::Files fs;
  const std::string paths[] = {f.data + "/Total_Inventory.txt", f.data + "/JournalFile.txt",
                               f.network + "/JournalFile.txt"};
  for (auto _ : state) {
    std::size_t fields = 0;
    for (const std::string& path : paths) {
      if (!fs.open(1, path, lv::FileMode::Input)) state.SkipWithError("cannot open");
      bool eof = false;
      while (!eof) {
        benchmark::DoNotOptimize(lv::Get_Record(fs, 1, eof));
        ++fields;
      }
    }
    benchmark::DoNotOptimize(fields);
  }
  pairCounter(state);
}
BENCHMARK(BM_ReadAndSplit)->Unit(benchmark::kMillisecond);

// The event loop's share: one status text and one turn per pair.
void BM_StatusAndYieldPerPair(benchmark::State& state) {
  lv::test::HeadlessPlatform p;
  lv::Station st(p);
  lv::Frm_Sightbin& sb = st.Frm_Sightbin;
  sb.EyevaultFlag = true;
  sb.Tmr_RefreshPersonList.setInterval(1000);
  sb.Tmr_RefreshPersonList.onTimer = [] {};
  sb.Tmr_RefreshPersonList.setEnabled(true);
  for (auto _ : state) {
    for (int k = 1; k <= kPairs; ++k) {
      sb.Txt_Status.setText(" Loading...  " + std::to_string(k));
      p.loop().doEvents();
    }
  }
  pairCounter(state);
}
BENCHMARK(BM_StatusAndYieldPerPair)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
