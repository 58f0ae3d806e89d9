#pragma once
// A large generated station for the benchmarks: an inventory of 32000 pairs
// and 100000 journal records in each of the local and the network journal,
// written once per run into a temporary folder laid out as a station's.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/folders.h"

namespace lv::bench {

constexpr int kPairs = 32000;
constexpr int kJournalRecords = 100000;

struct StationFiles {
  // root/docs/Eyevault holds the inventory and the local journal,
  // root/all the options, root/network the network journal.
  std::string root, docs, all, data, options, network;

  StationFiles() {
    char pattern[] = "/tmp/lv_station_bench_XXXXXX";
    root = mkdtemp(pattern);
    docs = root + "/docs";
    all = root + "/all";
    data = docs + "/Eyevault";
    options = all + "/Application Data/Specvault";
    network = root + "/network";
    for (const std::string& d : {data, options, network}) std::filesystem::create_directories(d);
    std::mt19937 rng(7);
    const auto quarter = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng) * 0.25; };
    char buf[256];
    std::string inv;
    // Donated glasses: spheres from -6 to +3, most near -1.50, the right eye
    // near the left, mostly small cylinders.
    const auto cylinder = [&] {
      const int r = std::uniform_int_distribution<int>(0, 99)(rng);
      return r < 60 ? -quarter(0, 1) : r < 85 ? -quarter(2, 3) : -quarter(4, 12);
    };
    for (int bag = 1; bag <= kPairs; ++bag) {
      const double sphere = quarter(-8, 4) + quarter(-8, 4) + quarter(-8, 4);
      std::snprintf(buf, sizeof buf, "%d,%+.2f,%.2f,%d,%.2f,%+.2f,%.2f,%d,%.2f,0,%d,0,%d,%d,%c,%d,metal frame,,\r\n",
                    bag, sphere, cylinder(), int(rng() % 181), quarter(0, 8) * (bag % 5 == 0),
                    sphere + quarter(-1, 1), cylinder(), int(rng() % 181), quarter(0, 8) * (bag % 5 == 0),
                    bag % 10 == 0, bag % 13 == 0, bag % 7 == 0, "SML"[rng() % 3], int(rng() % 40));
      inv += buf;
    }
    inv += "Reading,1.50,009\r\nLens,2.50,-0.50,004\r\nFrames,65,012\r\n";
    write(data + "/Total_Inventory.txt", inv);
    write(data + "/JournalFile.txt", journal(rng));
    write(network + "/JournalFile.txt", journal(rng));
    // The demo station's options with the network journal switched on.
    write(options + "/Eyestock-Options.txt",
          "DEFAULT,BOTH-EQUALLY,NONE,YES,NO,YES,NO,NONE, 0,YES,0,37,0.00,38,43,1.00,44,47,1.50,48,55,2.00,56,99,"
          "3.00,100,101,3.25,102,103,3.50,104,105,3.75,YES,YES,NO,YES,YES,YES,35,YES,YES,YES,YES," +
              network + ",1,,0,32000,0,1.00,4.00,1,1,1,1\r\n");
  }
  ~StationFiles() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  // Points a platform's folders at this station.
  void useIn(Folders& folders) const {
    folders.setOverride("XDG_DOCUMENTS_DIR", docs);
    folders.setOverride("ALLUSERSPROFILE", all);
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

inline const StationFiles& stationFiles() {
  static const StationFiles f;
  return f;
}

// The demo station: the sample inventory and options in a fresh folder.
struct DemoFiles {
  std::string root;
  DemoFiles() {
    char pattern[] = "/tmp/lv_demo_bench_XXXXXX";
    root = mkdtemp(pattern);
    const std::string samples = LV_SOURCE_DIR "/samples";
    std::filesystem::create_directories(root + "/docs/Eyevault");
    std::filesystem::create_directories(root + "/all/Application Data/Specvault");
    std::filesystem::copy_file(samples + "/Total_Inventory.txt", root + "/docs/Eyevault/Total_Inventory.txt");
    std::filesystem::copy_file(samples + "/Eyestock-Options.txt",
                               root + "/all/Application Data/Specvault/Eyestock-Options.txt");
  }
  ~DemoFiles() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  DemoFiles(const DemoFiles&) = delete;
  DemoFiles& operator=(const DemoFiles&) = delete;
  void useIn(lv::Folders& folders) const {
    folders.setOverride("XDG_DOCUMENTS_DIR", root + "/docs");
    folders.setOverride("ALLUSERSPROFILE", root + "/all");
  }
};

inline const DemoFiles& demoFiles() {
  static const DemoFiles d;
  return d;
}

}  // namespace lv::bench
