#pragma once
// The inventory file's two record kinds: a pair of glasses (19 fields) and
// the absolute stock counts of the count windows. The functions here only
// interpret field texts; reading the file and writing the cells is done by
// the loader and the journal replay.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lv {

// One pair of glasses as the loader keeps it.
struct InventoryRecord {
  static constexpr int kFields = 19;

  std::int16_t InventoryNr = 0;  // bag number
  double InventorySphereLeft = 0, InventoryCylinderLeft = 0;
  std::int16_t InventoryAxisLeft = 0;
  double InventoryAddLeft = 0;
  double InventorySphereRight = 0, InventoryCylinderRight = 0;
  std::int16_t InventoryAxisRight = 0;
  double InventoryAddRight = 0;
  bool InventorySunglasses = false, InventoryReaders = false, InventoryFifthFlag = false,
       InventoryProgressive = false, InventoryBifocal = false;
  std::string InventoryPD;
  std::int16_t InventoryRejects = 0, InventoryGender = 0;
  std::string InventoryComment, InventoryText18, InventoryText19;
};

// A whole number read from a field: its leading number rounded halves to
// even; empty when it does not fit in 16 bits (the entry then stays 0).
std::optional<std::int16_t> wholeField(std::string_view field);

// Fields 2-19 of a pair (index 0 holds field 1, the bag number). A value that
// does not fit its entry leaves the entry 0.
InventoryRecord parseInventoryRecord(const std::array<std::string_view, InventoryRecord::kFields>& fields);
InventoryRecord parseInventoryRecord(const std::array<std::string, InventoryRecord::kFields>& fields);

// Field 16: ten times the reject count plus the gender code.
struct RejectsGender {
  std::int16_t rejects = 0;
  std::int16_t gender = 0;
};
RejectsGender splitRejectsGender(std::int16_t v);

// ---- Stock counts ----------------------------------------------------------

enum class StockCountKind { None, Reading, Lens, LensChild, Frames, FramesChild };

// The kind a record's first field begins (compared in upper case); None for
// any other text, which begins a pair or a journal record.
StockCountKind stockCountKind(std::string_view firstField);
// The fields after the kind: power/size and count, or sphere, cylinder and count.
int stockCountValueFields(StockCountKind kind);

// Reading cell Txt_NNN(i) of an exact power text "0.00" ... "4.75".
std::optional<int> readingCell(const std::string& power);

struct LensCell {
  int grid = 0;  // MSF_LensInventory index
  int row = 0;
};
// Grid and row of a lens sphere: 0 (adult) or 1 (child) for +6.00 to -6.00,
// the high-power grid 2 beyond, for both kinds.
std::optional<LensCell> lensRow(StockCountKind kind, const std::string& sphere);
// Column of a lens cylinder, 0.00 (1) down to -3.00 (13).
std::optional<int> lensColumn(const std::string& cylinder);
// Frame box 0-2 of a size: 65/67/70 for adult frames, 57/61/65 for child ones.
std::optional<int> frameBox(StockCountKind kind, const std::string& size);
// A count as the cells show it: a number with at least three digits, any
// other text unchanged.
std::string countText(const std::string& count);

// Where one stock count record writes its count.
struct StockCountTarget {
  StockCountKind kind = StockCountKind::None;
  bool found = false;  // false: no cell belongs to the values, the record changes nothing
  int readingIndex = 0;
  LensCell lens;
  int column = 0;
  int frame = 0;
  std::string count;  // already as countText
  // A value holds a number beyond what any count record can mean: the
  // record is damaged and changes nothing.
  bool outOfRange = false;
};

// The largest magnitude a number in a count record may have (powers,
// sizes and counts alike); anything beyond is a damaged record.
inline constexpr double kCountRecordLimit = 32767;
// values: the record's fields after the kind (stockCountValueFields of them).
StockCountTarget locateStockCount(StockCountKind kind, const std::string* values);
StockCountTarget locateStockCount(StockCountKind kind, const std::string_view* values);

}  // namespace lv
