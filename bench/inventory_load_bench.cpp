// Loading a full station: an inventory of 32000 pairs and 100000 journal
// records in each of the local and the network journal, through Get_Readings
// on the headless platform; against the floor of merely reading the same
// bytes and finding every field in them (no allocation, like a memory scan),
// and against the file service's own record reader.
//
// Goal: the whole load within 3x the raw read-and-scan time, with the
// per-pair turn of the event loop a small part of it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "station_files.h"

#include "platform/files.h"
#include "startup/field_reader.h"
#include "startup/station.h"
#include "support/headless_platform.h"

namespace {

using lv::bench::kPairs;
using lv::bench::StationFiles;

const StationFiles& files() { return lv::bench::stationFiles(); }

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

// The floor: each file read whole into one buffer and every field and line
// end found, doing nothing with them.
void BM_RawReadAndScan(benchmark::State& state) {
  const StationFiles& f = files();
  const std::string paths[] = {f.data + "/Total_Inventory.txt", f.data + "/JournalFile.txt",
                               f.network + "/JournalFile.txt"};
  std::vector<char> buf;
  for (auto _ : state) {
    std::size_t fields = 0;
    for (const std::string& path : paths) {
      const int fd = ::open(path.c_str(), O_RDONLY);
      if (fd < 0) state.SkipWithError("cannot open");
      const off_t size = ::lseek(fd, 0, SEEK_END);
      ::lseek(fd, 0, SEEK_SET);
      buf.resize(static_cast<std::size_t>(size));
      if (::read(fd, buf.data(), buf.size()) != size) state.SkipWithError("short read");
      ::close(fd);
      const char* p = buf.data();
      const char* end = p + buf.size();
      while (p < end) {
        const char* field = p;
        while (p < end && *p != ',' && *p != '\r' && *p != '\n') ++p;
        benchmark::DoNotOptimize(field);
        ++fields;
        if (p < end && *p == '\r') ++p;
        ++p;
      }
    }
    benchmark::DoNotOptimize(fields);
  }
  pairCounter(state);
}
BENCHMARK(BM_RawReadAndScan)->Unit(benchmark::kMillisecond);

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
