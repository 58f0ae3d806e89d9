#pragma once
// A capture station whose readings log a test writes itself, with the
// shared network folder on or off.
#include <string>
#include <vector>

#include "capture_station.h"

namespace lv::test {

class ReadingsStation : public CaptureStation {
 protected:
  std::string share() const { return p.root() + "/share"; }
  std::string networkLog() const { return share() + "/AutoRefractorReadings.txt"; }

  // No autorefractor; the network journal, in share(), as asked.
  void startStation(bool network) {
    auto f = designOptionsFields();
    f[6] = "YES";
    f[7] = "NONE";
    f[44] = network ? "YES" : "NO";
    f[45] = share();
    writeOptions(f);
    ASSERT_TRUE(start());
  }
  // A log file holding these records, one a line.
  static void writeLog(const std::string& path, const std::vector<std::string>& records) {
    std::string text;
    for (const std::string& r : records) text += r + "\r\n";
    writeFile(path, text);
  }
};

}  // namespace lv::test
