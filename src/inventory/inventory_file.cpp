/*
 * Turns the field texts of one inventory record into typed values or a target cell. The loader
 * asks stockCountKind about the first field: None leads to parseInventoryRecord, the other kinds
 * to locateStockCount with the fields behind it. That function checks the size of the numbers
 * first, then lets the lookup for the kind turn powers or sizes into indexes. No state is kept
 * between calls, and unusable text comes back as 0, an empty optional or a target with found still
 * false.
 */
#include "inventory/inventory_file.h"

#include <cmath>

#include "runtime/text.h"

namespace lv {

std::optional<std::int16_t> wholeField(std::string_view field) { return cint16Text(field); }

RejectsGender splitRejectsGender(std::int16_t v) {
  RejectsGender out;
  // From 4 up the last decimal digit is the gender and the rest the rejects: 23 gives 2 and 3, 7
  // gives 0 and 7. Smaller values, negative ones included, go whole into gender with 0 rejects.
  if (v >= 4) {
    out.rejects = static_cast<std::int16_t>(v / 10);
    out.gender = static_cast<std::int16_t>(v - 10 * out.rejects);
  } else {
    out.gender = v;
  }
  return out;
}

InventoryRecord parseInventoryRecord(const std::array<std::string, InventoryRecord::kFields>& fields) {
  std::array<std::string_view, InventoryRecord::kFields> views;
  // The views point into the caller's strings, which is enough because the record takes its own
  // copies of the texts before the call returns.
  for (std::size_t i = 0; i < fields.size(); ++i) views[i] = fields[i];
  return parseInventoryRecord(views);
}

InventoryRecord parseInventoryRecord(const std::array<std::string_view, InventoryRecord::kFields>& f) {
  InventoryRecord r;
  const auto whole = [](std::string_view text) { return wholeField(text).value_or(0); };
  const auto flag = [](std::string_view text) { return val(text) != 0; };
  r.InventoryNr = whole(f[0]);
  r.InventorySphereLeft = val(f[1]);
  r.InventoryCylinderLeft = val(f[2]);
  r.InventoryAxisLeft = whole(f[3]);
  r.InventoryAddLeft = val(f[4]);
  r.InventorySphereRight = val(f[5]);
  r.InventoryCylinderRight = val(f[6]);
  r.InventoryAxisRight = whole(f[7]);
  r.InventoryAddRight = val(f[8]);
  r.InventorySunglasses = flag(f[9]);
  r.InventoryReaders = flag(f[10]);
  r.InventoryFifthFlag = flag(f[11]);
  r.InventoryProgressive = flag(f[12]);
  r.InventoryBifocal = flag(f[13]);
  r.InventoryPD = f[14];
  // Both parts come from one number, so a field that does not fit in 16 bits leaves rejects and
  // gender at 0 together.
  if (auto v = wholeField(f[15])) {
    const RejectsGender rg = splitRejectsGender(*v);
    r.InventoryRejects = rg.rejects;
    r.InventoryGender = rg.gender;
  }
  r.InventoryComment = f[16];
  r.InventoryText18 = f[17];
  r.InventoryText19 = f[18];
  return r;
}

StockCountKind stockCountKind(std::string_view firstField) {
  // Cheap rejection first: nearly every record of a file is a pair.
  if (firstField.empty() || (firstField[0] >= '0' && firstField[0] <= '9')) return StockCountKind::None;
  if (isWordNoCase(firstField, "READING")) return StockCountKind::Reading;
  if (isWordNoCase(firstField, "LENS")) return StockCountKind::Lens;
  if (isWordNoCase(firstField, "LENSCHILD")) return StockCountKind::LensChild;
  if (isWordNoCase(firstField, "FRAMES")) return StockCountKind::Frames;
  if (isWordNoCase(firstField, "FRAMESCHILD")) return StockCountKind::FramesChild;
  return StockCountKind::None;
}

// locateStockCount reads this many values and the loader checks the line length against it, so a
// new kind needs its number here; above 3 the copies array there must grow too.
int stockCountValueFields(StockCountKind kind) {
  switch (kind) {
    case StockCountKind::Lens:
    case StockCountKind::LensChild:
      return 3;
    case StockCountKind::None:
      return 0;
    default:
      return 2;
  }
}

// The match is by text: "1.50" gives 6, while "1.5" finds no cell.
std::optional<int> readingCell(const std::string& power) {
  for (int i = 0; i <= 19; ++i)
    if (power == formatNumber(i * 0.25, "0.00")) return i;
  return std::nullopt;
}

namespace {

// Quarter steps of a sphere or cylinder field taken to two decimals, as the
// count windows write them; empty for a text that is not a number or a value
// between the quarter steps.
std::optional<int> quarterSteps(const std::string& field) {
  // The limit also keeps four times the value well inside an int for the cast below.
  if (!isNumeric(field) || std::fabs(val(field)) > kCountRecordLimit) return std::nullopt;
  const double v = val(formatText(field, "0.00"));
  const double q = v * 4;
  const double whole = std::round(q);
  // 1.25 becomes 5 steps; 1.30 becomes 5.2 and is refused. The small tolerance only absorbs
  // floating-point error.
  if (std::fabs(q - whole) > 1e-9) return std::nullopt;
  return static_cast<int>(whole);
}

}  // namespace

std::optional<LensCell> lensRow(StockCountKind kind, const std::string& sphere) {
  if (kind != StockCountKind::Lens && kind != StockCountKind::LensChild) return std::nullopt;
  const auto q = quarterSteps(sphere);
  if (!q) return std::nullopt;
  const int s = *q;  // sphere x 4
  // Rows run from plus to minus: +6.00 (24) is row 1, 0.00 is row 25, -6.00 (-24) is row 49.
  if (s <= 24 && s >= -24) return LensCell{kind == StockCountKind::Lens ? 0 : 1, 1 + (24 - s)};
  // Grid 2 holds the plus powers first: +16.00 (64) is row 1 and +6.25 (25) is row 40.
  if (s <= 64 && s >= 25) return LensCell{2, 1 + (64 - s)};
  // The minus powers continue below them: -6.25 is row 41, -16.00 is row 80. Spheres further out
  // have no row.
  if (s <= -25 && s >= -64) return LensCell{2, 41 + (-25 - s)};
  return std::nullopt;
}

std::optional<int> lensColumn(const std::string& cylinder) {
  const auto q = quarterSteps(cylinder);
  // Plus cylinders have no column; -0.75 is -3 steps and lands in column 4.
  if (!q || *q > 0 || *q < -12) return std::nullopt;
  return 1 - *q;
}

// The kind must be known, since "65" is box 0 for adult frames but box 2 for child ones.
std::optional<int> frameBox(StockCountKind kind, const std::string& size) {
  static const char* const adult[] = {"65", "67", "70"};
  static const char* const child[] = {"57", "61", "65"};
  const char* const* sizes = kind == StockCountKind::Frames        ? adult
                             : kind == StockCountKind::FramesChild ? child
                                                                   : nullptr;
  if (sizes == nullptr) return std::nullopt;
  for (int i = 0; i < 3; ++i)
    if (size == sizes[i]) return i;
  return std::nullopt;
}

std::string countText(const std::string& count) { return formatText(count, "000"); }

StockCountTarget locateStockCount(StockCountKind kind, const std::string_view* values) {
  // Count records are few: their values are copied for the text helpers.
  std::string copies[3];
  for (int i = 0; i < stockCountValueFields(kind); ++i) copies[i] = values[i];
  return locateStockCount(kind, copies);
}

StockCountTarget locateStockCount(StockCountKind kind, const std::string* values) {
  StockCountTarget t;
  t.kind = kind;
  // Checked before any value is converted or formatted.
  for (int i = 0; i < stockCountValueFields(kind); ++i)
    if (!(std::fabs(val(values[i])) <= kCountRecordLimit)) {
      // Returning here leaves found false and count empty. The negated comparison above also
      // catches a NaN, which would pass a plain "greater than" test.
      t.outOfRange = true;
      return t;
    }
  switch (kind) {
    case StockCountKind::Reading:
      if (auto i = readingCell(values[0])) {
        t.found = true;
        t.readingIndex = *i;
      }
      t.count = countText(values[1]);
      break;
    case StockCountKind::Lens:
    case StockCountKind::LensChild: {
      const auto row = lensRow(kind, values[0]);
      const auto col = lensColumn(values[1]);
      // A lens cell needs both coordinates; if one is missing, found stays false although count is
      // still filled in.
      if (row && col) {
        t.found = true;
        t.lens = *row;
        t.column = *col;
      }
      t.count = countText(values[2]);
      break;
    }
    case StockCountKind::Frames:
    case StockCountKind::FramesChild:
      if (auto b = frameBox(kind, values[0])) {
        t.found = true;
        t.frame = *b;
      }
      t.count = countText(values[1]);
      break;
    case StockCountKind::None:
      break;
  }
  return t;
}

}  // namespace lv
