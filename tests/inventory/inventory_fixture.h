#pragma once
// The station of the inventory tests, which call the loading procedures
// themselves.
#include <gtest/gtest.h>

#include <string>

#include "support/test_station.h"

namespace lv::test {

// A station for the inventory tests: the start-up skipped, the main window
// loaded at its first use, the options window loaded (every bag number
// allowed, the network journal off).
struct InventoryStation : TestStation {
  InventoryStation() { skipStartup({.loadMain = false, .loadOptions = true}); }

  void inventory(const std::string& text) { writeFile(dataFile("Total_Inventory.txt"), text); }
  void localJournal(const std::string& text) { writeFile(dataFile("JournalFile.txt"), text); }
  void networkJournal(const std::string& text) { writeFile(p.root() + "/network/JournalFile.txt", text); }

  // A pair line with the given bag number and otherwise plain values.
  static std::string pair(int bag, const std::string& tail = "-1.25,-0.50,90,0,-1.00,-0.25,85,0,0,0,0,0,0,M,2,ok,,") {
    return std::to_string(bag) + "," + tail + "\r\n";
  }
  // A give-out (or return, reject) record of a position.
  static std::string addRemove(int position, const std::string& state, int person) {
    return std::to_string(position) + "," + state + "," + std::to_string(person) +
           ",0.00,0.00,000,0.00,(0.00),0.00,0.00,000,0.00,(0.00)\r\n";
  }
  static std::string measurement(const std::string& leftSphere = "-1.25") {
    return "Measurement," + leftSphere + ",-0.50,90,-1.50,-1.50,-2.00,0.00,0,-2.00,-2.00\r\n";
  }

  Frm_Sightbin& sb = main;
};

// A fresh station of its own for one case of a table.
using SpareStation = InventoryStation;

class InventoryTest : public ::testing::Test, public InventoryStation {};

}  // namespace lv::test
