#pragma once
// A station whose main window is used without its start-up: the tests set the
// data folder and the options themselves and call the loading procedures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/headless_platform.h"
#include "startup/station.h"

namespace lv::test {

// A fresh station of its own for one case of a table: its platform and
// data folder, English, every bag number allowed, the network journal off.
struct SpareStation {
  SpareStation() : st(p), sb(st.Frm_Sightbin) {
    sb.EyevaultFlag = true;
    sb.LanguageNumber = 1;
    sb.MsgNewLine = "\r\n";
    sb.InventoryLocation = p.documentsDir() + "/Eyevault";
    std::filesystem::create_directories(sb.InventoryLocation);
    st.Frm_ProgramOptions.Txt_HighestInventoryNumber.setText("32000");
  }
  std::string dataFile(const std::string& name) const { return sb.InventoryLocation + "/" + name; }
  // Turns the network journal on in an existing folder of its own; its path.
  std::string enableNetwork() {
    const std::string folder = p.root() + "/network";
    std::filesystem::create_directories(folder);
    st.Frm_ProgramOptions.Txt_NetworkJournalPath.setText(folder);
    st.Frm_ProgramOptions.Chk_EnableNetJournal.setValue(1);
    return folder;
  }

  HeadlessPlatform p;
  Station st;
  Frm_Sightbin& sb;
};

class InventoryTest : public ::testing::Test {
 protected:
  InventoryTest() : st(p), sb(st.Frm_Sightbin) {
    sb.EyevaultFlag = true;  // the window's load then skips the start-up sequence
    sb.LanguageNumber = 1;
    sb.MsgNewLine = "\r\n";
    sb.PublicMaximumLocations = 32000;
    sb.InventoryLocation = p.documentsDir() + "/Eyevault";
    std::filesystem::create_directories(sb.InventoryLocation);
    st.Frm_ProgramOptions.Txt_HighestInventoryNumber.setText("32000");
    st.Frm_ProgramOptions.Chk_EnableNetJournal.setValue(0);
  }

  std::string dataFile(const std::string& name) const { return sb.InventoryLocation + "/" + name; }
  void inventory(const std::string& text) { writeFile(dataFile("Total_Inventory.txt"), text); }
  void localJournal(const std::string& text) { writeFile(dataFile("JournalFile.txt"), text); }

  // Turns the network journal on, in a folder that exists unless told otherwise.
  std::string enableNetwork(bool folderExists = true) {
    const std::string folder = p.root() + "/network";
    if (folderExists) std::filesystem::create_directories(folder);
    st.Frm_ProgramOptions.Txt_NetworkJournalPath.setText(folder);
    st.Frm_ProgramOptions.Chk_EnableNetJournal.setValue(1);
    return folder;
  }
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

  HeadlessPlatform p;
  Station st;
  Frm_Sightbin& sb;
};

}  // namespace lv::test
