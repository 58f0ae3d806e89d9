#pragma once
// A main window loaded without the start-up sequence, with an empty
// inventory, for the handlers around the entry panel: every search they set
// off is counted, and the modes in force at each search are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_station.h"

namespace lv::test {

// What one search judged by.
struct SearchSeen {
  bool matchBoth, leftOnly, rightOnly;
  int readingAlso, readingOnly;
  std::string leftAdd;
};

class OptionStation : public ::testing::Test, public TestStation {
 protected:
  Frm_ProgramOptions& options = po;
  std::vector<SearchSeen> searches;

  void SetUp() override {
    skipStartup({.loadOptions = true, .plainMatching = true});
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
