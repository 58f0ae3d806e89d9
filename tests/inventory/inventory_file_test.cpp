/*
 * Feeds plain text fields to the functions that read inventory and stock-count records and checks
 * what they return; no station or data file takes part. The first tests turn the fields of a pair
 * into a typed record, including numbers that do not fit. The later ones follow a count record
 * through its kind word, the cell its power or frame size selects, and the text of its count.
 * locateStockCount joins these steps, and its tests also tell a number out of range from one that
 * merely has no cell.
 */
#include "inventory/inventory_file.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace lv {
namespace {

// Fills the array from the front and leaves the remaining fields as empty strings, so a test can
// stop after the last field it needs. The index is not checked: the list must hold no more than
// kFields values.
std::array<std::string, InventoryRecord::kFields> fieldsOf(std::initializer_list<std::string> values) {
  std::array<std::string, InventoryRecord::kFields> f;
  int i = 0;
  for (const auto& v : values) f[i++] = v;
  return f;
}

TEST(InventoryRecordTest, ReadsEveryField) {
  const InventoryRecord r = parseInventoryRecord(fieldsOf({"17", "-1.25", "-.5", "92.5", "2.00", "+0.75", "-2.25",
                                                           "180", "1.5", "1", "0", "-1", "0", "1", "M", "21",
                                                           "blue frame", "x18", "x19"}));
  EXPECT_EQ(r.InventoryNr, 17);
  EXPECT_DOUBLE_EQ(r.InventorySphereLeft, -1.25);
  EXPECT_DOUBLE_EQ(r.InventoryCylinderLeft, -0.5);
  EXPECT_EQ(r.InventoryAxisLeft, 92);  // halves to even
  EXPECT_DOUBLE_EQ(r.InventoryAddLeft, 2.0);
  EXPECT_DOUBLE_EQ(r.InventorySphereRight, 0.75);
  EXPECT_DOUBLE_EQ(r.InventoryCylinderRight, -2.25);
  EXPECT_EQ(r.InventoryAxisRight, 180);
  EXPECT_DOUBLE_EQ(r.InventoryAddRight, 1.5);
  EXPECT_TRUE(r.InventorySunglasses);
  EXPECT_FALSE(r.InventoryReaders);
  // The field holds -1: a negative number sets a flag just as 1 does.
  EXPECT_TRUE(r.InventoryFifthFlag);
  EXPECT_FALSE(r.InventoryProgressive);
  EXPECT_TRUE(r.InventoryBifocal);
  EXPECT_EQ(r.InventoryPD, "M");
  EXPECT_EQ(r.InventoryRejects, 2);
  EXPECT_EQ(r.InventoryGender, 1);
  EXPECT_EQ(r.InventoryComment, "blue frame");
  EXPECT_EQ(r.InventoryText18, "x18");
  EXPECT_EQ(r.InventoryText19, "x19");
}

TEST(InventoryRecordTest, ValuesThatDoNotFitStayZero) {
  // 40000, 99999, -40000 and 70000 lie outside the 16-bit range of -32768 to 32767. The result
  // must be 0, neither a wrapped value (40000 would become -25536) nor the nearest limit.
  const InventoryRecord r = parseInventoryRecord(fieldsOf({"40000", "abc", "", "99999", "", "", "", "-40000", "",
                                                           "S", "", "", "", "", "", "70000"}));
  EXPECT_EQ(r.InventoryNr, 0);
  EXPECT_EQ(r.InventorySphereLeft, 0);
  EXPECT_EQ(r.InventoryAxisLeft, 0);
  EXPECT_EQ(r.InventoryAxisRight, 0);
  EXPECT_FALSE(r.InventorySunglasses);  // "S" has no leading number
  EXPECT_EQ(r.InventoryRejects, 0);
  EXPECT_EQ(r.InventoryGender, 0);
}

TEST(InventoryRecordTest, RejectsAndGender) {
  struct Case {
    std::int16_t v, rejects, gender;
  };
  // The last digit is the gender and the digits before it are the rejects, so 125 gives 12 and 5.
  // The split truncates toward zero and the remainder keeps its sign: -5 gives 0 and -5.
  for (const Case& c : {Case{23, 2, 3}, Case{3, 0, 3}, Case{10, 1, 0}, Case{7, 0, 7}, Case{0, 0, 0},
                        Case{4, 0, 4}, Case{-5, 0, -5}, Case{125, 12, 5}}) {
    const RejectsGender rg = splitRejectsGender(c.v);
    EXPECT_EQ(rg.rejects, c.rejects) << c.v;
    EXPECT_EQ(rg.gender, c.gender) << c.v;
  }
}

TEST(StockCountTest, KindsWhateverTheirCase) {
  EXPECT_EQ(stockCountKind("Reading"), StockCountKind::Reading);
  EXPECT_EQ(stockCountKind("LENS"), StockCountKind::Lens);
  EXPECT_EQ(stockCountKind("lensChild"), StockCountKind::LensChild);
  EXPECT_EQ(stockCountKind("Frames"), StockCountKind::Frames);
  EXPECT_EQ(stockCountKind("FramesChild"), StockCountKind::FramesChild);
  EXPECT_EQ(stockCountKind("Measurement"), StockCountKind::None);
  // A bag number in the first field is no count kind, which is how a pair line differs from a
  // count record.
  EXPECT_EQ(stockCountKind("12"), StockCountKind::None);
  EXPECT_EQ(stockCountKind(""), StockCountKind::None);
}

TEST(StockCountTest, ReadingCellNeedsTheExactPowerText) {
  EXPECT_EQ(readingCell("0.00"), 0);
  // Cells rise in steps of 0.25 from cell 0 at 0.00, so 1.50 is cell 6 and 4.75 is the last
  // tested, cell 19.
  EXPECT_EQ(readingCell("1.50"), 6);
  EXPECT_EQ(readingCell("4.75"), 19);
  for (const char* other : {"1.5", "+1.50", "5.00", "-0.25", "", "1.55"}) EXPECT_FALSE(readingCell(other)) << other;
}

TEST(StockCountTest, LensSphereSelectsGridAndRow) {
  struct Case {
    StockCountKind kind;
    const char* sphere;
    int grid, row;
  };
  // In grids 0 (Lens) and 1 (LensChild) the row is 25 - 4 * sphere: 2.5 gives 15 and -1.25 gives
  // 30. Beyond 6.00 either way both kinds share grid 2, where plus powers run down from 16.00 at
  // row 1 to 6.25 at row 40, and minus powers go on from -6.25 at row 41 to -16.00 at row 80.
  const Case cases[] = {
      {StockCountKind::Lens, "2.5", 0, 15},        {StockCountKind::Lens, "+2.5", 0, 15},
      {StockCountKind::Lens, "6.00", 0, 1},        {StockCountKind::Lens, "0", 0, 25},
      {StockCountKind::Lens, "-6", 0, 49},         {StockCountKind::LensChild, "-1.25", 1, 30},
      {StockCountKind::LensChild, "+8.00", 2, 33}, {StockCountKind::Lens, "7.00", 2, 37},
      {StockCountKind::Lens, "16", 2, 1},          {StockCountKind::Lens, "6.25", 2, 40},
      {StockCountKind::Lens, "-6.25", 2, 41},      {StockCountKind::LensChild, "-16.00", 2, 80},
  };
  for (const Case& c : cases) {
    const auto cell = lensRow(c.kind, c.sphere);
    ASSERT_TRUE(cell) << c.sphere;
    EXPECT_EQ(cell->grid, c.grid) << c.sphere;
    EXPECT_EQ(cell->row, c.row) << c.sphere;
  }
  // 2.13 lies between two quarter steps. 1e1 would be 10, a power with a row, so it is the
  // exponent notation that is refused.
  for (const char* none : {"16.25", "-16.25", "2.13", "abc", "", "1e1"})
    EXPECT_FALSE(lensRow(StockCountKind::Lens, none)) << none;
}

TEST(StockCountTest, LensCylinderSelectsColumn) {
  // The column is 1 + 4 times the size of the minus cylinder: -.5 gives 3 and -3.00 gives 13. A
  // plus cylinder has no column.
  EXPECT_EQ(lensColumn("0"), 1);
  EXPECT_EQ(lensColumn("-.5"), 3);
  EXPECT_EQ(lensColumn("-3.00"), 13);
  for (const char* none : {"0.25", "-3.25", "-0.3", "x"}) EXPECT_FALSE(lensColumn(none)) << none;
}

TEST(StockCountTest, FrameSizesPerKind) {
  EXPECT_EQ(frameBox(StockCountKind::Frames, "67"), 1);
  EXPECT_EQ(frameBox(StockCountKind::FramesChild, "65"), 2);
  EXPECT_FALSE(frameBox(StockCountKind::Frames, "66"));
  EXPECT_FALSE(frameBox(StockCountKind::FramesChild, "70"));
}

TEST(StockCountTest, CountsShowAtLeastThreeDigits) {
  EXPECT_EQ(countText("7"), "007");
  EXPECT_EQ(countText("12"), "012");
  EXPECT_EQ(countText("1234"), "1234");
  EXPECT_EQ(countText("lots"), "lots");
}

TEST(StockCountTest, LocatesTheRecordsCell) {
  const std::string lens[] = {"2.5", "-.5", "4"};
  const StockCountTarget t = locateStockCount(StockCountKind::Lens, lens);
  EXPECT_TRUE(t.found);
  EXPECT_EQ(t.lens.grid, 0);
  EXPECT_EQ(t.lens.row, 15);
  EXPECT_EQ(t.column, 3);
  EXPECT_EQ(t.count, "004");
  // The sphere still has its row, but -3.5 has no column; a cell counts as found only when both
  // exist.
  const std::string unlisted[] = {"2.5", "-3.5", "4"};
  EXPECT_FALSE(locateStockCount(StockCountKind::Lens, unlisted).found);
}


TEST(StockCountTest, NumbersOutOfRangeAreRejectedWhole) {
  struct Case {
    StockCountKind kind;
    std::array<std::string, 3> values;
    bool outOfRange;
  };
  // The limits are those of a 16-bit number, so a count of 32767 passes and 32768 does not. Any of
  // the numbers can fail the record: sphere, cylinder or count.
  const Case cases[] = {
      {StockCountKind::Lens, {"99999999999999999999", "0.00", "5"}, true},
      {StockCountKind::Lens, {"-1e308", "0.00", "5"}, true},
      {StockCountKind::LensChild, {"1.00", "-40000", "5"}, true},
      {StockCountKind::Lens, {"1.00", "-0.50", "99999999999999999999"}, true},
      {StockCountKind::Reading, {"1e300", "5", ""}, true},
      {StockCountKind::Reading, {"1.00", "32768", ""}, true},
      {StockCountKind::Frames, {"65", "-1e20", ""}, true},
      {StockCountKind::Lens, {"1.00", "-0.50", "32767"}, false},
      {StockCountKind::Reading, {"1.00", "abc", ""}, false},  // a count that is no number is kept as text
      {StockCountKind::Lens, {"99", "0.00", "5"}, false},     // in range, but no cell
  };
  for (const Case& c : cases) {
    const StockCountTarget t = locateStockCount(c.kind, c.values.data());
    EXPECT_EQ(t.outOfRange, c.outOfRange) << c.values[0] << "," << c.values[1] << "," << c.values[2];
    // This holds in one direction only: a record out of range is never found, while one that is
    // not found may still be in range, like the sphere 99.
    if (c.outOfRange) {
      EXPECT_FALSE(t.found);
    }
  }
  EXPECT_FALSE(lensRow(StockCountKind::Lens, "99999999999999999999"));
  EXPECT_FALSE(lensColumn("-1e300"));
}

}  // namespace
}  // namespace lv
