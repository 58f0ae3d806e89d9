// The two export files of the File menu: the pairs given out or rejected, in
// the inventory file's own record layout (after a dated copy of the previous
// export), followed by the user's follow-up script; and the prescriptions saved
// without a match. Nothing in the program reads them back.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "runtime/text.h"
#include "startup/frm_sightbin.h"
#include "startup/station.h"
#include "startup/station_texts.h"

namespace lv {
namespace {

// The user's follow-up script in the data folder: only this file is ever
// started, and it is run as a program of its own, never handed to a shell
// (the ".bat" of the same name belongs to Windows stations).
constexpr const char* kMoveDeletedScript = "MoveDeletedInventory.sh";

std::string flag(bool set) { return set ? "1" : "0"; }

// The export's name with "-month-day-year-hour-minutes-seconds-AM/PM" in
// front of the first "." of its file name; from the second copy within the
// same second on, "-2", "-3" ... after the stamp, so that no earlier copy
// is replaced.
std::string backupName(Files& files, const std::string& path, const DateTime& t) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::size_t dot = path.find('.', nameStart);
  if (dot == std::string::npos) dot = path.size();
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  const std::string stamp = plainNumber(t.month) + "-" + plainNumber(t.day) + "-" + formatNumber(t.year, "0000") + "-" +
                            plainNumber(hour12) + "-" + formatNumber(t.minute, "00") + "-" +
                            formatNumber(t.second, "00") + "-" + (t.hour < 12 ? "AM" : "PM");
  const std::string front = path.substr(0, dot) + "-" + stamp, rest = path.substr(dot);
  std::string name = front + rest;
  for (int n = 2; files.exists(name) && n < 10000; ++n) name = front + "-" + std::to_string(n) + rest;
  return name;
}

// The lines written into a file opened anew; false at the first operation
// that fails (its error number stays in the file service). The file is
// closed either way.
bool writeExport(Files& files, int fileNum, const std::string& path, const std::vector<std::string>& lines) {
  if (!files.open(fileNum, path, FileMode::Output)) return false;
  bool ok = true;
  for (const std::string& line : lines)
    if (!(ok = files.writeLine(fileNum, line))) break;
  files.close(fileNum);
  return ok;
}

std::string failure(int language, const Files& files) {
  const int error = files.lastError();
  return stationText(language, StationText::FileError, {std::to_string(error), fileErrorWords(language, error)});
}

}  // namespace

// One pair in the inventory file's 19-field layout. The texts are written as
// every record of the station writes them: one holding a comma goes between
// double quotes, so that the line still reads as 19 fields.
static std::string deletedRejectedLine(const Frm_Sightbin& w, int k) {
  const bool rejectedInStock = !w.InventoryGivenOut[k] && w.InventoryRejects[k] >= 1;
  const double bag = rejectedInStock ? -static_cast<double>(w.InventoryNr[k]) : w.InventoryNr[k];
  // Worked out in 32 bits: a reject count above 3276 still gives its line.
  const std::int32_t rejectsGender = static_cast<std::int32_t>(w.InventoryRejects[k]) * 10 + w.InventoryGender[k];
  std::string line = plainNumber(bag);
  for (double v : {w.InventorySphereLeft[k], w.InventoryCylinderLeft[k], static_cast<double>(w.InventoryAxisLeft[k]),
                   w.InventoryAddLeft[k], w.InventorySphereRight[k], w.InventoryCylinderRight[k],
                   static_cast<double>(w.InventoryAxisRight[k]), w.InventoryAddRight[k]})
    line += "," + plainNumber(v);
  for (bool f : {static_cast<bool>(w.InventorySunglasses[k]), static_cast<bool>(w.InventoryReaders[k]),
                 static_cast<bool>(w.InventoryFifthFlag[k]), static_cast<bool>(w.InventoryProgressive[k]),
                 static_cast<bool>(w.InventoryBifocal[k])})
    line += "," + flag(f);
  line += "," + quoteField(trimLeft(w.InventoryPD[k]));
  line += "," + plainNumber(rejectsGender);
  line += "," + quoteField(trimLeft(w.InventoryComment[k]));
  line += "," + quoteField(trimLeft(w.InventoryText18[k]));
  line += "," + quoteField(trimLeft(w.InventoryText19[k]));
  return line;
}

void Frm_Sightbin::SaveDeletedRejectedInventory_Click() {
  Files& files = platform().files();
  EventLoop& loop = platform().loop();
  auto t = [this](int s) { return station().Frm_Advisor.Translate(LanguageNumber, s); };
  DeletedFileNum = static_cast<std::int16_t>(files.freeFile());
  const std::string backup = backupName(files, DeletedFileName, platform().clock().now());

  // The previous export is only replaced once its copy is safe.
  if (FileExists(DeletedFileName) && !files.copy(DeletedFileName, backup)) {
    loop.msgBox(stationText(LanguageNumber, StationText::ExportDeletedNotCopied,
                            {backup, failure(LanguageNumber, files), DeletedFileName}),
                mb::Exclamation);
    return;
  }

  std::vector<std::string> lines;
  for (int k = 1; k <= kMaxInventory; ++k)
    if (InventoryGivenOut[k] || InventoryRejects[k] >= 1) lines.push_back(deletedRejectedLine(*this, k));
  if (!writeExport(files, DeletedFileNum, DeletedFileName, lines)) {
    loop.msgBox(stationText(LanguageNumber, StationText::ExportDeletedNotCreated,
                            {DeletedFileName, failure(LanguageNumber, files)}),
                mb::Exclamation);
    return;
  }

  loop.msgBox(t(457) + "Total_Inventory_Deleted_Rejected.txt" + "\r\n" + t(458) + InventoryLocation,
              mb::Information | mb::OkOnly, t(459));

  // The user's own optional step, after a complete export only: a missing
  // script, or one that cannot be started (not executable), is passed over
  // without a word.
  const std::string script = joinPath(InventoryLocation, kMoveDeletedScript);
  if (FileExists(script)) platform().launcher().runScript(script, InventoryLocation);
}

void Frm_Sightbin::SaveUNMatchedMeasurementsFile_Click() {
  Files& files = platform().files();
  auto t = [this](int s) { return station().Frm_Advisor.Translate(LanguageNumber, s); };
  UnMatchedFileNum = static_cast<std::int16_t>(files.freeFile());
  const int saved = MeasurementsSaved < kMaxUnmatched ? MeasurementsSaved : kMaxUnmatched;
  const auto add = [](double netPower, double sphereEqu) {
    return netPower > sphereEqu ? netPower - sphereEqu : sphereEqu - netPower;
  };
  std::vector<std::string> lines;
  for (int i = 1; i <= saved; ++i) {
    std::string line;
    for (double v :
         {static_cast<double>(i), UnMatchedSphereLeft[i], UnMatchedCylinderLeft[i], UnMatchedAxisLeft[i],
          add(UnMatchedNetPowerLeft[i], UnMatchedSphereEquLeft[i]), UnMatchedSphereRight[i], UnMatchedCylinderRight[i],
          UnMatchedAxisRight[i], add(UnMatchedNetPowerRight[i], UnMatchedSphereEquRight[i])})
      line += plainNumber(v) + ",";
    lines.push_back(line);
  }
  if (!writeExport(files, UnMatchedFileNum, UnMatchedFileName, lines)) {
    platform().loop().msgBox(stationText(LanguageNumber, StationText::ExportUnmatchedNotCreated,
                                         {UnMatchedFileName, failure(LanguageNumber, files)}),
                             mb::Exclamation);
    return;
  }
  platform().loop().msgBox(t(407) + "\r\n" + "  " + UnMatchedFileName + "\r\n" + t(408) + InventoryLocation,
                           mb::Information | mb::OkOnly, t(409));
}

}  // namespace lv
