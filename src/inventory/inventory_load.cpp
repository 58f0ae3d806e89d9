// Loading the inventory file into the main window's in-memory inventory.
#include <array>
#include <string>

#include "inventory/inventory_file.h"
#include "runtime/flag_scope.h"
#include "inventory/journal.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {

// The only open failure that stops the program: the data folder's medium is
// not there at all. (The Linux file service reports a vanished medium as a
// path or access error, which reads as an empty inventory.)
constexpr int kDriveNotReady = 71;

// Creates a missing file empty and leaves an existing one as it is.
void touchFile(Files& files, std::int16_t& fileNum, const std::string& path) {
  fileNum = static_cast<std::int16_t>(files.freeFile());
  if (files.open(fileNum, path, FileMode::Append)) files.close(fileNum);
}

}  // namespace

void Frm_Sightbin::Get_Readings() {
  // The load yields to the event loop after every pair; a search or a
  // refresh handled meanwhile finds InventoryLoaded still False and asks
  // again. Only one load ever runs.
  if (InventoryLoading || InventoryLoaded) return;
  FlagScope scope(InventoryLoading);
  Station& st = station();
  Files& files = platform().files();
  EventLoop& loop = platform().loop();

  // 1-2
  InventoryFileNum = static_cast<std::int16_t>(files.freeFile());
  bool atEnd = !files.open(InventoryFileNum, joinPath(InventoryLocation, "Total_Inventory.txt"), FileMode::Input);
  if (atEnd && files.lastError() == kDriveNotReady) {
    loop.msgBox(st.Frm_Advisor.Translate(LanguageNumber, 441) + InventoryLocation, mb::OkOnly);
    ExitProgram_Click();
  }

  // 3-4
  const bool network = networkJournalEnabled();
  JournalFileNum = static_cast<std::int16_t>(files.freeFile());
  if (network) NetworkJournalFileNum = static_cast<std::int16_t>(files.freeFile());
  AutoFileNum = static_cast<std::int16_t>(files.freeFile());
  touchFile(files, AutoFileNum, joinPath(InventoryLocation, "AutoRefractorReadings.txt"));
  touchFile(files, DiagnosticFileNum, joinPath(InventoryLocation, "DiagnosticFile.txt"));

  // 5-6
  Txt_Status.setText("Loading...");
  loop.doEvents();
  InventoryCount = 0;
  ReadingGlassesTotal = 0;
  HighestInventoryNr = 0;
  const double highestAllowed = val(st.Frm_ProgramOptions.Txt_HighestInventoryNumber.text());

  // 7: k counts every record, count records included. A handler run by a
  // yield may use the field reader itself, so the end-of-file state is kept
  // here and not in EOF_Found alone.
  std::array<std::string, InventoryRecord::kFields> fields;
  std::array<std::string, 3> values;
  const auto field = [&] {
    EOF_Found = atEnd;
    std::string f = atEnd ? std::string() : Get_Record(InventoryFileNum);
    atEnd = EOF_Found;
    return f;
  };
  for (int k = 1; !atEnd; ++k) {
    fields[0] = field();
    if (atEnd && fields[0].empty()) break;
    const StockCountKind kind = stockCountKind(fields[0]);
    if (kind != StockCountKind::None) {
      const int n = stockCountValueFields(kind);
      for (int i = 0; i < n; ++i) values[i] = field();
      const StockCountTarget target = locateStockCount(kind, values.data());
      writeStockCount(*this, target);
      if (kind == StockCountKind::Reading && target.found) {
        const TextBox& cell = st.Frm_ReadingGlasses.Txt_NNN(target.readingIndex);
        if (auto total = cint16(ReadingGlassesTotal + val(cell.text()))) ReadingGlassesTotal = *total;
        st.Frm_ReadingGlasses.Txt_Total.setText(formatNumber(ReadingGlassesTotal, "000"));
      }
    } else {
      const std::int16_t bag = wholeField(fields[0]).value_or(0);
      InventoryNr[k] = bag;
      if (highestAllowed < bag) break;  // this pair and the rest of the file stay unread
      if (bag >= 1 && bag <= kMaxInventory) LocationUsed[bag] = true;
      if (bag > HighestInventoryNr) HighestInventoryNr = bag;
      for (int i = 1; i < InventoryRecord::kFields; ++i) fields[i] = field();
      const InventoryRecord r = parseInventoryRecord(fields);
      InventorySphereLeft[k] = r.InventorySphereLeft;
      InventoryCylinderLeft[k] = r.InventoryCylinderLeft;
      InventoryAxisLeft[k] = r.InventoryAxisLeft;
      InventoryAddLeft[k] = r.InventoryAddLeft;
      InventorySphereRight[k] = r.InventorySphereRight;
      InventoryCylinderRight[k] = r.InventoryCylinderRight;
      InventoryAxisRight[k] = r.InventoryAxisRight;
      InventoryAddRight[k] = r.InventoryAddRight;
      InventorySunglasses[k] = r.InventorySunglasses;
      InventoryReaders[k] = r.InventoryReaders;
      InventoryFifthFlag[k] = r.InventoryFifthFlag;
      InventoryProgressive[k] = r.InventoryProgressive;
      InventoryBifocal[k] = r.InventoryBifocal;
      InventoryPD[k] = r.InventoryPD;
      InventoryRejects[k] = r.InventoryRejects;
      InventoryGender[k] = r.InventoryGender;
      InventoryComment[k] = r.InventoryComment;
      InventoryText18[k] = r.InventoryText18;
      InventoryText19[k] = r.InventoryText19;
      InventoryGivenOut[k] = false;
      Txt_Status.setText(" Loading...  " + std::to_string(k));
      loop.doEvents();
      ++InventoryCount;
    }
    if (k >= kMaxInventory) break;
  }

  // 8
  Txt_Status.setText("  Loaded:  " + std::to_string(InventoryCount));
  if (!atEnd) files.close(InventoryFileNum);
  loop.doEvents();

  // 9: the network journal, which collects every station's records, has the
  // last word. Each saved prescription is taken once: from the network
  // journal when it is on, else from the local one.
  const bool networkNow = networkJournalEnabled();
  replayJournal(*this, "LOCAL", !networkNow);
  if (networkNow) replayJournal(*this, "NETWORK", true);

  // 10-11
  st.Frm_LensFrames.ComputeTotalLensFrames(0);
  st.Frm_LensFrames.ComputeTotalLensFrames(1);
  st.Frm_LensFrames.ComputeTotalLensFrames(2);  // the high powers are counted like the others
  st.Frm_ReadingGlasses.ComputeTotalReading();
  InventoryLoaded = true;
  PublicMaximumLocations = HighestInventoryNr;

  // A search that came in during the load found nothing to search; the
  // result list must answer the prescription as it stands now.
  InventoryLoading = false;
  if (SearchAfterLoad) {
    SearchAfterLoad = false;
    Search_Click();
  }
}

}  // namespace lv
