// The text reports of the Reports menu: deleted, rejected and vacant bag
// numbers, the reading glasses in stock and the prescriptions saved without
// a match. Each one rewrites the one report file from the tables in memory
// and opens it in the text editor; none of them shows a message.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "runtime/text.h"
#include "startup/date_time_text.h"
#include "startup/frm_sightbin.h"
#include "startup/station.h"
#include "ui/launch_messages.h"

namespace lv {
namespace {

// Items written one after another on the report's lines, a fixed number per
// line; a full line is closed with its line-break text before the next item.
class ItemLines {
 public:
  ItemLines(Files& files, int fileNum, int perLine, std::string lineBreakText)
      : files_(files), fileNum_(fileNum), perLine_(perLine), lineBreakText_(std::move(lineBreakText)) {}

  void add(const std::string& item) {
    if (onLine_ >= perLine_) {
      files_.writeLine(fileNum_, current_ + lineBreakText_);
      current_.clear();
      onLine_ = 0;
    }
    current_ += item;
    ++onLine_;
    ++count_;
  }
  // The first ending line closes the current item line.
  void end(const std::string& firstEndingLine) { files_.writeLine(fileNum_, current_ + firstEndingLine); }
  int count() const { return count_; }

 private:
  Files& files_;
  int fileNum_;
  int perLine_;
  std::string lineBreakText_;
  std::string current_;
  int onLine_ = 0;
  int count_ = 0;
};

}  // namespace

void Frm_Sightbin::wireReports() {
  DeletedReport.onClick = [this] { DeletedReport_Click(); };
  RejectedReport.onClick = [this] { RejectedReport_Click(); };
  VacantLocationsReport.onClick = [this] { VacantLocationsReport_Click(); };
  DisplayNoMatchMeasurements.onClick = [this] { DisplayNoMatchMeasurements_Click(); };
  DisplayListOfReadersInInventory.onClick = [this] { DisplayListOfReadersInInventory_Click(); };
  SaveDeletedRejectedInventory.onClick = [this] { SaveDeletedRejectedInventory_Click(); };
  SaveUNMatchedMeasurementsFile.onClick = [this] { SaveUNMatchedMeasurementsFile_Click(); };
}

namespace {

// The frame every report shares: the file deleted and created anew, the
// lines written, the file closed and shown in the editor. A file that cannot
// be created writes nothing; the editor is still asked for it.
template <typename WriteLines>
void runReport(Frm_Sightbin& w, WriteLines writeLines) {
  Files& files = w.platform().files();
  w.ReportFileNum = static_cast<std::int16_t>(files.freeFile());
  files.remove(w.ReportFileName);
  files.open(w.ReportFileNum, w.ReportFileName, FileMode::Append);
  writeLines(files, static_cast<int>(w.ReportFileNum));
  files.close(w.ReportFileNum);
  // A report nothing can show is no silent success: the operator learns
  // where the file is.
  const LaunchResult shown = w.platform().launcher().openInTextEditor(w.ReportFileName);
  if (!shown.ok)
    w.platform().loop().msgBox(notShownMessage(w.LanguageNumber, StationText::ReportNotShown, w.ReportFileName, shown,
                                               StationText::InstallTextEditor),
                               mb::Exclamation);
}

std::string asOfLine(Frm_Sightbin& w, int blanks) {
  const DateTime now = w.platform().clock().now();
  return spaces(blanks) + w.station().Frm_Advisor.Translate(w.LanguageNumber, 478) + shortDate(now) + " " +
         longTime(now);
}

}  // namespace

void Frm_Sightbin::DeletedReport_Click() {
  runReport(*this, [this](Files& files, int n) {
    auto t = [this](int s) { return station().Frm_Advisor.Translate(LanguageNumber, s); };
    files.writeLine(n, " ");
    files.writeLine(n, " ");
    files.writeLine(n, t(477));
    files.writeLine(n, asOfLine(*this, 17));
    ItemLines items(files, n, 10, " ");
    for (int k = 1; k <= kMaxInventory; ++k)
      if (InventoryGivenOut[k]) items.add(formatNumber(InventoryNr[k], "00000") + "  ");
    items.end(" ");
    files.writeLine(n, " ");
    files.writeLine(n, t(479) + formatNumber(items.count(), "###0"));
  });
}

void Frm_Sightbin::RejectedReport_Click() {
  runReport(*this, [this](Files& files, int n) {
    auto t = [this](int s) { return station().Frm_Advisor.Translate(LanguageNumber, s); };
    files.writeLine(n, t(480));
    files.writeLine(n, asOfLine(*this, 17));
    ItemLines items(files, n, 8, " ");
    for (int k = 1; k <= kMaxInventory; ++k)
      if (InventoryRejects[k] >= 1 && !InventoryGivenOut[k])
        items.add(formatNumber(InventoryNr[k], "00000") + " " + formatNumber(InventoryRejects[k], "00") + "  ");
    items.end(" ");
    files.writeLine(n, " ");
    files.writeLine(n, t(481) + formatNumber(items.count(), "###0"));
  });
}

void Frm_Sightbin::VacantLocationsReport_Click() {
  runReport(*this, [this](Files& files, int n) {
    auto t = [this](int s) { return station().Frm_Advisor.Translate(LanguageNumber, s); };
    // A location is taken while a loaded pair carrying its number is in
    // stock. Worked out afresh for each report and kept to itself: a pair
    // returned to stock fills its location again, and a given-out pair does
    // not empty a location that another record with the same number holds.
    std::vector<bool> inStock(static_cast<std::size_t>(kMaxInventory) + 1, false);
    for (int k = 1; k <= kMaxInventory; ++k) {
      const int bag = InventoryNr[k];
      if (!InventoryGivenOut[k] && bag >= 1 && bag <= kMaxInventory && LocationUsed[bag])
        inStock[static_cast<std::size_t>(bag)] = true;
    }
    files.writeLine(n, t(482));
    files.writeLine(n, asOfLine(*this, 17));
    ItemLines items(files, n, 10, " ");
    const int highest = PublicMaximumLocations < kMaxInventory ? PublicMaximumLocations : kMaxInventory;
    for (int location = 1; location <= highest; ++location)
      if (!inStock[static_cast<std::size_t>(location)]) items.add(formatNumber(location, "00000") + "  ");
    items.end(" ");
    files.writeLine(n, t(483) + formatNumber(items.count(), "###0"));
  });
}

void Frm_Sightbin::DisplayListOfReadersInInventory_Click() {
  SelectReaders();
  platform().loop().doEvents();
  ReadersReport();
}

void Frm_Sightbin::ReadersReport() {
  runReport(*this, [this](Files& files, int n) {
    auto t = [this](int s) { return station().Frm_Advisor.Translate(LanguageNumber, s); };
    files.writeLine(n, t(489));
    files.writeLine(n, asOfLine(*this, 17));
    ItemLines items(files, n, 10, "");
    const int count = ReaderCount < static_cast<int>(ReaderLocation.size())
                          ? ReaderCount
                          : static_cast<int>(ReaderLocation.size()) - 1;
    for (int r = 1; r <= count; ++r) items.add(formatNumber(ReaderLocation[r], "00000") + " ");
    items.end(" ");
    files.writeLine(n, " ");
    files.writeLine(n, t(490) + formatNumber(ReaderCount, "###0"));
  });
}

std::string Frm_Sightbin::PadField(double Value, const std::string& Pattern, std::int16_t& Width,
                                   const std::string& Side) {
  std::string text = trim(formatNumber(Value, Pattern));
  if (Width < 1) Width = 1;
  return upperCase(Side) == "RIGHT" ? padLeft(text, Width) : padRight(text, Width);
}

namespace {

// One eye group of a no-match row: sphere, cylinder, axis and add, each
// right-aligned by pad(value, pattern, width).
template <typename Pad>
std::string noMatchGroup(Pad pad, double sphere, double cylinder, double axis, double netPower, double sphereEqu) {
  const double add = netPower - sphereEqu < 0 ? sphereEqu - netPower : netPower - sphereEqu;
  return pad(sphere, "##.00", 6) + "  " + pad(cylinder, "##.00", 6) + "   " + pad(axis, "##0", 3) + " " +
         pad(add, "##.00", 6) + "    ";
}

}  // namespace

void Frm_Sightbin::WriteNoMatchLeft(const std::int16_t& Index) {
  const int i = Index;
  if (i < 1 || i > kMaxUnmatched) return;
  const auto pad = [this](double v, const std::string& pattern, std::int16_t width) {
    return PadField(v, pattern, width, "RIGHT");
  };
  noMatchRow_ += noMatchGroup(pad, UnMatchedSphereLeft[i], UnMatchedCylinderLeft[i], UnMatchedAxisLeft[i],
                              UnMatchedNetPowerLeft[i], UnMatchedSphereEquLeft[i]);
}

void Frm_Sightbin::WriteNoMatchRight(const std::int16_t& Index) {
  const int i = Index;
  if (i < 1 || i > kMaxUnmatched) return;
  const auto pad = [this](double v, const std::string& pattern, std::int16_t width) {
    return PadField(v, pattern, width, "RIGHT");
  };
  noMatchRow_ += noMatchGroup(pad, UnMatchedSphereRight[i], UnMatchedCylinderRight[i], UnMatchedAxisRight[i],
                              UnMatchedNetPowerRight[i], UnMatchedSphereEquRight[i]);
}

void Frm_Sightbin::DisplayNoMatchMeasurements_Click() {
  runReport(*this, [this](Files& files, int n) {
    auto t = [this](int s) { return station().Frm_Advisor.Translate(LanguageNumber, s); };
    files.writeLine(n, " ");
    files.writeLine(n, spaces(5) + t(484));
    files.writeLine(n, asOfLine(*this, 23));
    const std::string left = t(485), right = t(486);
    files.writeLine(n, spaces(10) + (FlipLeftFirst ? left : right) + spaces(5) + (FlipLeftFirst ? right : left));
    files.writeLine(n, "     #    " + t(487) + spaces(5) + t(487));
    const int saved = MeasurementsSaved < kMaxUnmatched ? MeasurementsSaved : kMaxUnmatched;
    for (std::int16_t i = 1; i <= saved; ++i) {
      std::int16_t four = 4;
      noMatchRow_ = spaces(5) + PadField(i, "##0", four, "LEFT");
      if (FlipLeftFirst) {
        WriteNoMatchLeft(i);
        WriteNoMatchRight(i);
      } else {
        WriteNoMatchRight(i);
        WriteNoMatchLeft(i);
      }
      files.writeLine(n, noMatchRow_ + "  ");
    }
    files.writeLine(n, " ");
    files.writeLine(n, " ");
    files.writeLine(n, t(488) + formatNumber(MeasurementsSaved, "###0"));
  });
}

}  // namespace lv
