// Loading the inventory file into the main window's in-memory inventory.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "inventory/inventory_file.h"
#include "runtime/flag_scope.h"
#include "inventory/journal.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "runtime/text.h"
#include "startup/field_reader.h"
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

  // 7: one record per line, k counting every record (count records
  // included, blank lines not). A line is split on its own, so a line with
  // a field too many or too few never shifts the lines behind it: a pair
  // line takes empty fields for those it lacks and drops extra ones, a count
  // line of the wrong length is passed over. The text is taken whole first:
  // a handler run by a yield may use the file service itself.
  FileText text = atEnd ? FileText() : files.takeText(InventoryFileNum);
  EOF_Found = true;
  std::vector<int> damaged;
  LineReader lines(text.view());
  TextLine line;
  std::array<std::string_view, InventoryRecord::kFields> fields;
  std::vector<std::string_view> f;
  std::string status;  // kept from pair to pair: its room is reused
  for (int k = 1; lines.next(line);) {
    if (isBlankLine(line.text)) continue;
    const std::string_view body = withoutLeadingNuls(line.text);
    if (isBlankLine(body)) {  // a run of NULs where a line should be
      damaged.push_back(line.number);
      continue;
    }
    splitFieldViews(body, f);
    const StockCountKind kind = stockCountKind(f[0]);
    CountRecordPosition[k] = kind != StockCountKind::None;
    if (kind != StockCountKind::None) {
      // A line of the wrong length is as damaged as one out of range.
      StockCountTarget target;
      target.outOfRange = true;
      if (static_cast<int>(f.size()) == 1 + stockCountValueFields(kind)) target = locateStockCount(kind, f.data() + 1);
      if (target.outOfRange) {
        damaged.push_back(line.number);
      } else {
        writeStockCount(*this, target);
        if (kind == StockCountKind::Reading && target.found) {
          const TextBox& cell = st.Frm_ReadingGlasses.Txt_NNN(target.readingIndex);
          if (auto total = cint16(ReadingGlassesTotal + val(cell.text()))) ReadingGlassesTotal = *total;
          st.Frm_ReadingGlasses.Txt_Total.setText(formatNumber(ReadingGlassesTotal, "000"));
        }
      }
    } else {
      // The last line may lack its final fields: they read empty, and so do
      // those of any other short line.
      if (f.size() != InventoryRecord::kFields && line.ended) damaged.push_back(line.number);
      for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = i < f.size() ? f[i] : std::string_view();
      // The record read whole first (reading has no effects): its bag
      // number is read once.
      InventoryRecord r = parseInventoryRecord(fields);
      const std::int16_t bag = r.InventoryNr;
      InventoryNr[k] = bag;
      if (highestAllowed < bag) break;  // this pair and the rest of the file stay unread
      if (bag >= 1 && bag <= kMaxInventory) LocationUsed[bag] = true;
      if (bag > HighestInventoryNr) HighestInventoryNr = bag;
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
      InventoryPD[k] = std::move(r.InventoryPD);
      InventoryRejects[k] = r.InventoryRejects;
      InventoryGender[k] = r.InventoryGender;
      InventoryComment[k] = std::move(r.InventoryComment);
      InventoryText18[k] = std::move(r.InventoryText18);
      InventoryText19[k] = std::move(r.InventoryText19);
      InventoryGivenOut[k] = false;
      status.assign(" Loading...  ").append(std::to_string(k));
      Txt_Status.setText(status);
      loop.doEvents();
      ++InventoryCount;
    }
    if (k >= kMaxInventory) break;
    ++k;
  }
  // The text goes once its lines are read (the pairs hold copies): the
  // journals read next can have its buffer.
  text = FileText();

  // 8
  Txt_Status.setText("  Loaded:  " + std::to_string(InventoryCount));
  loop.doEvents();
  tellDamagedLines(*this, joinPath(InventoryLocation, "Total_Inventory.txt"), damaged);

  // 9: the network journal, which collects every station's records, has the
  // last word. Each saved prescription enters the unmatched table once,
  // from whichever journal holds it.
  const bool networkNow = networkJournalEnabled();
  replayJournal(*this, "LOCAL");
  if (networkNow) replayJournal(*this, "NETWORK");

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
