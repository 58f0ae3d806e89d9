// The two export files of the File menu: the pairs given out or rejected, in
// the inventory file's own record layout (after a dated copy of the previous
// export), followed by the user's batch file; and the prescriptions saved
// without a match. Nothing in the program reads them back.
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "runtime/text.h"
#include "startup/frm_sightbin.h"
#include "startup/station.h"

namespace lv {
namespace {

// The name of the user's batch file; only this file, in the data folder, is
// ever started.
constexpr const char* kMoveDeletedBatch = "MoveDeletedInventory.bat";

std::string flag(bool set) { return set ? "1" : "0"; }

// The export's name with "-month-day-year-hour-minutes-seconds-AM/PM" in
// front of the first "." of its file name.
std::string backupName(const std::string& path, const DateTime& t) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::size_t dot = path.find('.', nameStart);
  if (dot == std::string::npos) dot = path.size();
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  const std::string stamp = plainNumber(t.month) + "-" + plainNumber(t.day) + "-" + formatNumber(t.year, "0000") + "-" +
                            plainNumber(hour12) + "-" + formatNumber(t.minute, "00") + "-" +
                            formatNumber(t.second, "00") + "-" + (t.hour < 12 ? "AM" : "PM");
  return path.substr(0, dot) + "-" + stamp + path.substr(dot);
}

}  // namespace

// One pair in the inventory file's 19-field layout. The fields are written
// as they are held in memory, without quoting: a comma in a text field shows
// as an extra field to whoever reads the file.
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
  line += "," + trimLeft(w.InventoryPD[k]);
  line += "," + plainNumber(rejectsGender);
  line += "," + trimLeft(w.InventoryComment[k]);
  line += "," + trimLeft(w.InventoryText18[k]);
  line += "," + trimLeft(w.InventoryText19[k]);
  return line;
}

void Frm_Sightbin::SaveDeletedRejectedInventory_Click() {
  Files& files = platform().files();
  auto t = [this](int s) { return station().Frm_Advisor.Translate(LanguageNumber, s); };
  DeletedFileNum = static_cast<std::int16_t>(files.freeFile());
  const std::string backup = backupName(DeletedFileName, platform().clock().now());
  if (FileExists(DeletedFileName)) files.copy(DeletedFileName, backup);
  files.remove(DeletedFileName);
  files.open(DeletedFileNum, DeletedFileName, FileMode::Append);
  for (int k = 1; k <= kMaxInventory; ++k)
    if (InventoryGivenOut[k] || InventoryRejects[k] >= 1)
      files.writeLine(DeletedFileNum, deletedRejectedLine(*this, k));
  files.close(DeletedFileNum);

  EventLoop& loop = platform().loop();
  loop.msgBox(t(457) + "Total_Inventory_Deleted_Rejected.txt" + "\r\n" + t(458) + InventoryLocation,
              mb::Information | mb::OkOnly, t(459));

  // The batch file of that fixed name in the data folder, nothing else. It
  // is the user's own optional step: a missing file, or one that cannot be
  // started, is passed over without a word.
  const std::string batch = joinPath(InventoryLocation, kMoveDeletedBatch);
  if (FileExists(batch)) platform().launcher().runScript(batch, InventoryLocation);
}

void Frm_Sightbin::SaveUNMatchedMeasurementsFile_Click() {
  Files& files = platform().files();
  auto t = [this](int s) { return station().Frm_Advisor.Translate(LanguageNumber, s); };
  UnMatchedFileNum = static_cast<std::int16_t>(files.freeFile());
  files.remove(UnMatchedFileName);
  files.open(UnMatchedFileNum, UnMatchedFileName, FileMode::Append);
  const int saved = MeasurementsSaved < kMaxUnmatched ? MeasurementsSaved : kMaxUnmatched;
  const auto add = [](double netPower, double sphereEqu) {
    return netPower > sphereEqu ? netPower - sphereEqu : sphereEqu - netPower;
  };
  for (int i = 1; i <= saved; ++i) {
    std::string line;
    for (double v :
         {static_cast<double>(i), UnMatchedSphereLeft[i], UnMatchedCylinderLeft[i], UnMatchedAxisLeft[i],
          add(UnMatchedNetPowerLeft[i], UnMatchedSphereEquLeft[i]), UnMatchedSphereRight[i], UnMatchedCylinderRight[i],
          UnMatchedAxisRight[i], add(UnMatchedNetPowerRight[i], UnMatchedSphereEquRight[i])})
      line += plainNumber(v) + ",";
    files.writeLine(UnMatchedFileNum, line);
  }
  files.close(UnMatchedFileNum);
  platform().loop().msgBox(t(407) + "\r\n" + "  " + UnMatchedFileName + "\r\n" + t(408) + InventoryLocation,
                           mb::Information | mb::OkOnly, t(409));
}

}  // namespace lv
