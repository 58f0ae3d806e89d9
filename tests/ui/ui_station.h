#pragma once
// A started station for the menu, help and small-window tests: a few pairs
// (one of them a reader), the language stored in the options file, and every
// window a menu can open answered by closing it as an operator would.
#include <gtest/gtest.h>

#include <string>

#include "support/test_station.h"

namespace lv::test {

class UiStation : public TestStation {
 public:
  // Starts in language 1 or 2; false when the start-up ended the program.
  bool startIn(int language) {
    writeFile(p.documentsDir() + "/Eyevault/Total_Inventory.txt",
              "1,-1.25,-0.50,90,0,-1.00,-0.25,85,0,0,0,0,0,0,M,2,ok,,\r\n"
              "2,+2.00,0.00,0,0,+2.00,0.00,0,0,0,1,0,0,0,M,0,reader,,\r\n"
              "5,-3.75,-0.75,165,0,-3.75,0.00,0,0,0,0,0,0,0,S,13,scratch,,\r\n");
    writeOptionsWith(57, std::to_string(language));
    closeEveryWindow();
    if (!start()) return false;
    return main.LanguageNumber == language;
  }

  // Each window closes itself the way its own button does.
  void closeEveryWindow() {
    HeadlessLoop& loop = p.headless();
    loop.onModal("Frm_About", [this](Form&) { st.Frm_About.Cmd_AboutClose.userClick(); });
    loop.onModal("Frm_CheckForUpdates", [this](Form&) { st.Frm_CheckForUpdates.Cmd_Exit.userClick(); });
    loop.onModal("Frm_HelpAreas", [this](Form&) { st.Frm_HelpAreas.Cmd_Close.userClick(); });
    loop.onModal("Frm_HelpOrvaneRule", [this](Form&) { st.Frm_HelpOrvaneRule.Cmd_CloseOrvaneHelp.userClick(); });
    for (const char* name : {"Frm_ProgramOptions", "Frm_AutoReadings", "Frm_Autorefractor"})
      loop.onModal(name, [](Form& f) { f.hide(); });
  }

  // Forgets what the start-up showed and started.
  void forgetStartup() {
    p.headless().modalsShown.clear();
    p.headless().boxes.clear();
    p.fakeLauncher().requests.clear();
  }

  // The help folder of this station.
  std::string helpFolder() const { return p.programFilesDir() + "/Lensvault"; }
};

}  // namespace lv::test
