#pragma once
// A station on the headless platform with an options file of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text.h"
#include "startup/station.h"
#include "support/headless_platform.h"

namespace lv::test {

// The fields of a file written from the options window at its design values.
inline std::vector<std::string> designOptionsFields() {
  std::vector<std::string> f = {"DEFAULT", "BOTH-EQUALLY", "NONE", "NO", "NO", "NO", "NO", "NONE", " 0", "YES"};
  const char* const chart[8][3] = {{"0", "37", "0.00"},    {"38", "43", "1.00"},   {"44", "47", "1.50"},
                                   {"48", "55", "2.00"},   {"56", "99", "3.00"},   {"100", "101", "3.25"},
                                   {"102", "103", "3.50"}, {"104", "105", "3.75"}};
  for (auto& row : chart) f.insert(f.end(), {row[0], row[1], row[2]});
  f.insert(f.end(), {"YES", "NO", "NO", "NO", "YES", "YES", "35", "YES", "YES", "YES", "NO", "C:\\NetworkJournal",
                     "0", "Default", "0", "32000", "0", "1.00", "4.00", "1", "1", "1", "1"});
  return f;
}

// Splits an options line as the field reader does (a quoted field whole).
inline std::vector<std::string> splitOptionsLine(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

class OptionsStation {
 public:
  HeadlessPlatform p;
  Station st{p};
  Frm_Sightbin& main = st.Frm_Sightbin;
  Frm_ProgramOptions& po = st.Frm_ProgramOptions;

  std::string path() const { return p.allUsersDir() + "/Application Data/Specvault/Eyestock-Options.txt"; }
  void writeOptions(const std::vector<std::string>& fields) const {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
    writeFile(path(), line + "\r\n");
  }
  // A design file with field n (1-based) replaced.
  void writeOptionsWith(int n, const std::string& value) const {
    auto f = designOptionsFields();
    f.at(n - 1) = value;
    writeOptions(f);
  }
  // Runs the start-up; false when the program ended.
  bool start() {
    try {
      st.start();
      return true;
    } catch (const ProgramEnded&) {
      return false;
    }
  }
  // Loads the main window without its start-up, so a test can set things up
  // before running the start-up with runStartup().
  void preload() {
    main.EyevaultFlag = true;
    main.load();
    main.EyevaultFlag = false;
    po.load();
  }
  bool runStartup() {
    try {
      main.Form_Load();
      return true;
    } catch (const ProgramEnded&) {
      return false;
    }
  }
  std::string text(int n) { return st.Frm_Advisor.Translate(1, n); }
};

}  // namespace lv::test
