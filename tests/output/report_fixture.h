#pragma once
// A station whose main window is used without its start-up, with a data
// folder and a fixed clock; the tests fill the in-memory tables themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "startup/station.h"
#include "support/headless_platform.h"

namespace lv::test {

class ReportTest : public ::testing::Test {
 protected:
  ReportTest() : st(p), sb(st.Frm_Sightbin) {
    sb.EyevaultFlag = true;  // the window's load then skips the start-up sequence
    sb.load();
    sb.LanguageNumber = 1;
    sb.FlipLeftFirst = true;
    sb.PublicMaximumLocations = 32000;
    sb.InventoryLocation = p.documentsDir() + "/Eyevault";
    std::filesystem::create_directories(sb.InventoryLocation);
    sb.ReportFileName = dataFile("Total_Inventory_Report.txt");
    sb.DeletedFileName = dataFile("Total_Inventory_Deleted_Rejected.txt");
    sb.UnMatchedFileName = dataFile("Total_Inventory_UnMatched.txt");
    // 7 December 2026, 3:04:09 in the afternoon.
    p.headlessClock().set(DateTime{2026, 12, 7, 15, 4, 9});
  }

  std::string dataFile(const std::string& name) const { return sb.InventoryLocation + "/" + name; }

  // A pair at record position k with bag number bag, as the loader keeps it.
  void pair(int k, int bag, bool givenOut = false, int rejects = 0) {
    sb.InventoryNr[k] = static_cast<std::int16_t>(bag);
    sb.InventoryGivenOut[k] = givenOut;
    sb.InventoryRejects[k] = static_cast<std::int16_t>(rejects);
    sb.LocationUsed[bag] = true;
    if (k > sb.InventoryCount) sb.InventoryCount = k;
  }

  // An unmatched entry: per eye sphere, cylinder, axis, net power, spherical equivalent.
  void unmatched(int i, std::vector<double> left, std::vector<double> right) {
    sb.UnMatchedSphereLeft[i] = left[0], sb.UnMatchedCylinderLeft[i] = left[1], sb.UnMatchedAxisLeft[i] = left[2];
    sb.UnMatchedNetPowerLeft[i] = left[3], sb.UnMatchedSphereEquLeft[i] = left[4];
    sb.UnMatchedSphereRight[i] = right[0], sb.UnMatchedCylinderRight[i] = right[1];
    sb.UnMatchedAxisRight[i] = right[2], sb.UnMatchedNetPowerRight[i] = right[3];
    sb.UnMatchedSphereEquRight[i] = right[4];
    if (i > sb.MeasurementsSaved) sb.MeasurementsSaved = static_cast<std::int16_t>(i);
  }

  // The lines of a file as read back (CR LF checked separately).
  static std::vector<std::string> lines(const std::string& path) {
    const std::string text = readFile(path);
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) {
        out.push_back(text.substr(start) + "<no line end>");
        break;
      }
      out.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return out;
  }

  HeadlessPlatform p;
  Station st;
  Frm_Sightbin& sb;
};

}  // namespace lv::test
