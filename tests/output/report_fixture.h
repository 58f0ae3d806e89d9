#pragma once
// A station whose main window is used without its start-up, with a data
// folder and a fixed clock; the tests fill the in-memory tables themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_station.h"

namespace lv::test {

class ReportTest : public ::testing::Test, public TestStation {
 protected:
  ReportTest() {
    skipStartup();
    sb.FlipLeftFirst = true;
    sb.ReportFileName = dataFile("Total_Inventory_Report.txt");
    sb.DeletedFileName = dataFile("Total_Inventory_Deleted_Rejected.txt");
    sb.UnMatchedFileName = dataFile("Total_Inventory_UnMatched.txt");
    // 7 December 2026, 3:04:09 in the afternoon.
    p.headlessClock().set(DateTime{2026, 12, 7, 15, 4, 9});
  }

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
  static std::vector<std::string> lines(const std::string& path) { return fileLines(path); }

  Frm_Sightbin& sb = main;
};

}  // namespace lv::test
