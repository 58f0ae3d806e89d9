/*
 * Writes and reads back the options files that a real start-up runs on, and sets up stations that
 * bypass it. An options file must be written before start() or runStartup(), both of which turn a
 * ProgramEnded exception into false. The other route, skipStartup(), assigns the main window's
 * state directly, including the InventoryLocation that dataFile() builds its paths on.
 */
#include "support/test_station.h"

#include <filesystem>
#include <functional>
#include <tuple>

namespace lv::test {

// The order is the file format: 10 leading fields, 24 from the chart and 23 trailing ones make 57,
// and writeOptionsWith() addresses them by position.
std::vector<std::string> designOptionsFields() {
  std::vector<std::string> f = {"DEFAULT", "BOTH-EQUALLY", "NONE", "NO", "NO", "NO", "NO", "NONE", " 0", "YES"};
  const char* const chart[8][3] = {{"0", "37", "0.00"},    {"38", "43", "1.00"},   {"44", "47", "1.50"},
                                   {"48", "55", "2.00"},   {"56", "99", "3.00"},   {"100", "101", "3.25"},
                                   {"102", "103", "3.50"}, {"104", "105", "3.75"}};
  // Row r, counted from 0, starts at field 11 + 3r, so "38" is field 14 and the chart ends at
  // field 34.
  for (auto& row : chart) f.insert(f.end(), {row[0], row[1], row[2]});
  f.insert(f.end(), {"YES", "NO", "NO", "NO", "YES", "YES", "35", "YES", "YES", "YES", "NO", "C:\\NetworkJournal",
                     "0", "Default", "0", "32000", "0", "1.00", "4.00", "1", "1", "1", "1"});
  return f;
}

std::vector<std::string> splitOptionsLine(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false;
  for (char c : line) {
    // Quotes only switch the state and are dropped: "a,b",c gives a,b and then c.
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last field has no comma after it, so an empty line still gives one empty field.
  out.push_back(cur);
  return out;
}

std::vector<std::string> fileLines(const std::string& path) {
  const std::string text = readFile(path);
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    // A closing CR LF adds no empty line: "a\r\n" gives one entry, while "a\r\nb" gives a and
    // "b<no line end>".
    if (end == std::string::npos) {
      out.push_back(text.substr(start) + "<no line end>");
      break;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

std::string TestStation::optionsPath() const {
  return p.allUsersDir() + "/Application Data/Specvault/Eyestock-Options.txt";
}

void TestStation::writeOptions(const std::vector<std::string>& fields) const {
  std::string line;
  // Nothing is quoted here, so a value holding a comma must bring its own quotes or the later
  // fields shift.
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  writeFile(optionsPath(), line + "\r\n");
}

void TestStation::writeOptionsWith(int n, const std::string& value) const {
  auto f = designOptionsFields();
  // at() throws when n is outside 1 to 57.
  f.at(n - 1) = value;
  writeOptions(f);
}

namespace {

// Runs a step of the start-up; false when it ended the program.
bool runsOn(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const ProgramEnded&) {
    // Any other exception passes through and fails the test.
    return false;
  }
}

}  // namespace

bool TestStation::start() { return runsOn([this] { st.start(); }); }

void TestStation::preload() {
  main.EyevaultFlag = true;
  main.load();
  // Cleared again so that Form_Load, called by runStartup(), does not skip the sequence.
  main.EyevaultFlag = false;
  po.load();
}

bool TestStation::runStartup() { return runsOn([this] { main.Form_Load(); }); }

void TestStation::skipStartup(const SkipStartup& how) {
  main.EyevaultFlag = true;  // the window's load then skips the start-up sequence
  // Unlike in preload(), the flag stays set, so a main window loaded later skips the sequence too.
  if (how.loadMain) main.load();
  main.LanguageNumber = 1;
  main.MsgNewLine = "\r\n";
  main.PublicMaximumLocations = 32000;
  main.InventoryLocation = p.documentsDir() + "/Eyevault";
  std::filesystem::create_directories(main.InventoryLocation);
  if (how.loadOptions) po.load();
  if (how.loadCapture) capture.load();
  if (how.plainMatching) {
    // The rows hold pointers, so one assignment sets both the value in force and its default.
    for (auto [value, fallback, text] :
         {std::tuple{&main.Max_Sphere_OverageValue, &main.Max_Sphere_OverageValueDefault, "1.00"},
          {&main.Max_Cylinder_OverageValue, &main.Max_Cylinder_OverageValueDefault, "1.00"},
          {&main.Axis_DeviationValue, &main.Axis_DeviationValueDefault, "15"},
          {&main.Max_CylinderValue, &main.Max_CylinderValueDefault, ".5"},
          {&main.Min_SphereValue, &main.Min_SphereValueDefault, "0"},
          {&main.Txt_CutBackValue, &main.Txt_CutBackValueDefault, "0.25"}}) {
      *value = *fallback = text;
    }
    main.LeftToleranceMultiplier = main.RightToleranceMultiplier = 1.0;
    main.MatchBothValue = true;
    main.LeftOnlyValue = main.RightOnlyValue = false;
    main.FlipLeftFirst = true;
    main.InventoryLoaded = true;
    main.InventoryCount = 0;
  }
  if (how.rulesOff) {
    po.Chk_English.setValue(1);
    for (CheckBox* rule : {&po.Chk_OrvaneRule, &po.Chk_NoOverplus, &po.Chk_NoOverCylinder, &po.Chk_NoOverMinus,
                           &po.Chk_UpTo50, &po.Chk_IncludeEither, &po.Chk_AutoSearch})
      rule->setValue(0);
  }
}

std::string TestStation::dataFile(const std::string& name) const { return main.InventoryLocation + "/" + name; }

std::string TestStation::enableNetwork(bool folderExists) {
  const std::string folder = p.root() + "/network";
  if (folderExists) std::filesystem::create_directories(folder);
  // With folderExists false, the journal is switched on with a path that was not created.
  po.Txt_NetworkJournalPath.setText(folder);
  po.Chk_EnableNetJournal.setValue(1);
  return folder;
}

}  // namespace lv::test
