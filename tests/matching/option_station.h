#pragma once
// A main window loaded without the start-up sequence, with an empty
// inventory, for the handlers around the entry panel: every search they set
// off is counted, and the modes in force at each search are recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "startup/station.h"
#include "support/headless_platform.h"

namespace lv::test {

// What one search judged by.
struct SearchSeen {
  bool matchBoth, leftOnly, rightOnly;
  int readingAlso, readingOnly;
  std::string leftAdd;
};

class OptionStation : public ::testing::Test {
 protected:
  HeadlessPlatform p;
  Station st{p};
  Frm_Sightbin& main = st.Frm_Sightbin;
  Frm_ProgramOptions& options = st.Frm_ProgramOptions;
  Frm_Autorefractor& capture = st.Frm_Autorefractor;
  Frm_Advisor& wizard = st.Frm_Advisor;
  std::vector<SearchSeen> searches;

  void SetUp() override {
    main.EyevaultFlag = true;  // the load then skips the start-up sequence
    main.load();
    options.load();
    // Whatever the handlers write (journal, readings log) goes to the test's
    // own folder, never to the folder the tests run in.
    main.InventoryLocation = p.documentsDir() + "/Eyevault";
    std::filesystem::create_directories(main.InventoryLocation);
    main.LanguageNumber = 1;
    main.Max_Sphere_OverageValue = "1.00";
    main.Max_Cylinder_OverageValue = "1.00";
    main.Axis_DeviationValue = "15";
    main.Max_CylinderValue = ".5";
    main.LeftToleranceMultiplier = main.RightToleranceMultiplier = 1.0;
    main.MatchBothValue = true;
    main.FlipLeftFirst = true;
    main.InventoryLoaded = true;
    main.InventoryCount = 0;
    // Each search ends by showing its count after "Found:".
    const std::string found = wizard.Translate(1, 26);
    main.Txt_Status.onChange = [this, found] {
      if (main.Txt_Status.text().rfind(found, 0) == 0)
        searches.push_back({main.MatchBothValue, main.LeftOnlyValue, main.RightOnlyValue,
                            main.MatchReadingAlsoValue, main.MatchReadingOnlyValue, main.Txt_LeftAdd.text()});
    };
  }

  void automaticSearch(bool on) { options.Chk_AutoSearch.setValue(on ? 1 : 0); }
  int counted() const { return main.searchCount(); }
};

}  // namespace lv::test
