#pragma once
// The station every window test drives: its own headless platform and temporary
// folders, made ready in one of two ways. start() runs the real start-up on an
// options file the test wrote; skipStartup() leaves the station as a start-up
// would, without running it, so a test sets only what it is about.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text.h"
#include "startup/station.h"
#include "support/headless_platform.h"

namespace lv::test {

// What differs between the stations that skip their start-up.
struct SkipStartup {
  bool loadMain = true;      // load the main window now (else at its first use)
  bool loadOptions = false;  // load the options window now
  // Load the capture window now: a station loads it at start-up with the
  // serial port, and its load resets the wizard's multipliers, so it must not
  // happen first in the middle of a test.
  bool loadCapture = false;
  // The design tolerances in force and as defaults, both eyes at multiplier
  // 1, both eyes matched, the left eye first, an empty inventory loaded.
  bool plainMatching = false;
  // English checked, every dispensing rule and the automatic search off.
  bool rulesOff = false;
};

// The fields of an options file written from the options window at its
// design values.
std::vector<std::string> designOptionsFields();
// Splits an options line as the field reader does (a quoted field whole).
std::vector<std::string> splitOptionsLine(const std::string& line);
// The lines of a file as read back; a last line with no CR LF is marked
// "<no line end>".
std::vector<std::string> fileLines(const std::string& path);

class TestStation {
 public:
  HeadlessPlatform p;
  Station st{p};
  Frm_Sightbin& main = st.Frm_Sightbin;
  Frm_ProgramOptions& po = st.Frm_ProgramOptions;
  Frm_Autorefractor& capture = st.Frm_Autorefractor;
  Frm_Advisor& wizard = st.Frm_Advisor;

  // --- With the start-up
  std::string optionsPath() const;
  void writeOptions(const std::vector<std::string>& fields) const;
  // A design options file with field n (1-based) replaced.
  void writeOptionsWith(int n, const std::string& value) const;
  // Runs the start-up; false when the program ended.
  bool start();
  // Loads the main window without its start-up, so a test can set things up
  // before running the start-up with runStartup().
  void preload();
  bool runStartup();

  // --- Without it: English, CR LF message lines, every bag number allowed,
  // and the data folder (documents/Eyevault) made, so whatever the handlers
  // write goes to the test's own folder.
  void skipStartup(const SkipStartup& how = {});
  std::string dataFile(const std::string& name) const;
  // Turns the network journal on, in a folder of its own (made unless told
  // otherwise); its path.
  std::string enableNetwork(bool folderExists = true);

  // String-table text n in English.
  std::string text(int n) { return wizard.Translate(1, n); }
};

}  // namespace lv::test
