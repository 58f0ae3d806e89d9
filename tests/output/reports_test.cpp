// The text reports: the one report file rewritten from the in-memory tables
// and opened in the text editor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/golden.h"
#include "output/report_fixture.h"
#include "runtime/text.h"
#include "startup/string_table.h"

namespace lv::test {
namespace {

using Lines = std::vector<std::string>;

const std::string kAsOf17 = "                 As of:12/7/2026 3:04:09 PM";
const std::string kAsOf23 = "                       As of:12/7/2026 3:04:09 PM";
const std::string kDeletedHeading = "---------- Numbers of deleted Glasses in Inventory. ----------- ";

class ReportsTest : public ReportTest {
 protected:
  Lines report() { return lines(sb.ReportFileName); }
  void expectEditorOpened(std::size_t times = 1) {
    ASSERT_EQ(p.fakeLauncher().requests.size(), times);
    EXPECT_EQ(p.fakeLauncher().requests.back().kind, "editor");
    EXPECT_EQ(p.fakeLauncher().requests.back().target, sb.ReportFileName);
    EXPECT_TRUE(p.messageBoxes().empty());
  }
};

TEST_F(ReportsTest, AReportNothingCanShowSaysWhereTheFileIs) {
  pair(1, 1, true);
  const LaunchResult nothingOpensIt{false, "xdg-open could not open " + sb.ReportFileName + " (exit status 3)",
                                    LaunchFailure::NothingOpensIt, "xdg-open", "3"};
  const LaunchResult noOpener{false, "xdg-open is not installed", LaunchFailure::NoOpener, "xdg-open", ""};
  struct Case {
    int language;
    LaunchResult result;
    std::string expected;
  };
  const Case cases[] = {
      {1, nothingOpensIt,
       "The report was written to " + sb.ReportFileName +
           ", but it could not be shown: no program on this computer can open it (xdg-open ended with status "
           "3).\r\n\r\nTo read it, install a text editor."},
      {2, noOpener,
       "El informe se escribió en " + sb.ReportFileName +
           ", pero no se pudo mostrar: este equipo no tiene ningún programa para abrir archivos (xdg-open no está "
           "instalado).\r\n\r\nPara leerlo, instale un editor de texto."},
  };
  for (const Case& c : cases) {
    p.headless().boxes.clear();
    sb.LanguageNumber = static_cast<std::int16_t>(c.language);
    p.fakeLauncher().result = c.result;
    sb.DeletedReport.userClick();
    ASSERT_EQ(p.messageBoxes().size(), 1u);
    EXPECT_EQ(p.messageBoxes()[0].text, c.expected);
    EXPECT_EQ(p.messageBoxes()[0].icon(), mb::Exclamation);
    EXPECT_FALSE(report().empty());  // the report itself was written
  }
}

// Ten items fill a line that the first ending line closes; the eleventh
// starts a second line after the line-break text.
TEST_F(ReportsTest, DeletedReportPutsTenBagNumbersOnALine) {
  const std::string ten = "00001  00002  00003  00004  00005  00006  00007  00008  00009  00010  ";
  struct Case {
    int given;
    Lines items;
  };
  const std::vector<Case> cases = {
      {0, {" ", " ", "Number of deletions 0"}},
      {10, {ten + " ", " ", "Number of deletions 10"}},
      {11, {ten + " ", "00011   ", " ", "Number of deletions 11"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    for (int k = 1; k <= 12; ++k) pair(k, k, k <= c.given);
    pair(20, 300);  // in stock: not listed
    sb.DeletedReport.userClick();
    Lines expected = {" ", " ", kDeletedHeading, kAsOf17};
    expected.insert(expected.end(), c.items.begin(), c.items.end());
    EXPECT_EQ(report(), expected);
    p.fakeLauncher().requests.clear();
  }
  EXPECT_EQ(readBytes(sb.ReportFileName).substr(0, 6), " \r\n \r\n");
}

TEST_F(ReportsTest, RejectedReportListsRejectsInStockEightToALine) {
  for (int k = 1; k <= 9; ++k) pair(k, 100 + k, false, k == 9 ? 12 : 2);
  pair(10, 7, true, 3);  // given out as well: only in the deleted report
  pair(11, 8, false, 0);
  sb.RejectedReport.userClick();
  EXPECT_EQ(report(), (Lines{"-Inventory Numbers and Occurances of Rejected Glasses in Inventory. --", kAsOf17,
                             "00101 02  00102 02  00103 02  00104 02  00105 02  00106 02  00107 02  00108 02   ",
                             "00109 12   ", " ", "Number of rejections 9"}));
  expectEditorOpened();

  sb.DeletedReport.userClick();
  EXPECT_EQ(report()[4], "00007   ");
}

// A location is vacant while no pair carrying its number is in stock: a
// given-out bag shows, a returned one no longer does, and a number that
// another record still holds in stock is not vacant. The report changes no
// flag of its own; the count line follows the item line directly.
TEST_F(ReportsTest, VacantReportListsLocationsNoPairInStockHolds) {
  int k = 0;
  for (int bag = 1; bag <= 12; ++bag)
    if (bag != 4 && bag != 9) pair(++k, bag, bag == 6 || bag == 11);
  pair(++k, 11);             // a second pair numbered 11, in stock
  sb.InventoryNr[++k] = -5;  // a bag number outside the locations is skipped
  sb.InventoryGivenOut[k] = true;
  sb.PublicMaximumLocations = 12;
  const std::vector<bool> flagsBefore = sb.LocationUsed;
  sb.VacantLocationsReport.userClick();
  EXPECT_EQ(report(), (Lines{"---------- Numbers of Vacant Locations in Inventory. -----------", kAsOf17,
                             "00004  00006  00009   ", "Number of vacancies 3"}));
  EXPECT_EQ(sb.LocationUsed, flagsBefore);

  for (int j = 1; j <= k; ++j) sb.InventoryGivenOut[j] = false;  // returned to stock
  sb.VacantLocationsReport.userClick();
  EXPECT_EQ(report(), (Lines{"---------- Numbers of Vacant Locations in Inventory. -----------", kAsOf17,
                             "00004  00009   ", "Number of vacancies 2"}));
  expectEditorOpened(2);
}

// The readers report rebuilds the readers list; its items are separated by
// one blank and a full line gets nothing more.
TEST_F(ReportsTest, ReadersReportListsTheReadersInStock) {
  st.Frm_ProgramOptions.Txt_MinReader.setText("1.00");
  st.Frm_ProgramOptions.Txt_MaxReader.setText("4.00");
  for (int k = 1; k <= 12; ++k) {
    pair(k, k, k == 12);  // the twelfth is given out
    sb.InventorySphereLeft[k] = sb.InventorySphereRight[k] = 1.5;
  }
  pair(13, 13);
  sb.InventorySphereLeft[13] = sb.InventorySphereRight[13] = -1.0;  // not a reader
  sb.DisplayListOfReadersInInventory.userClick();
  EXPECT_EQ(report(), (Lines{"---------- Numbers of Reading Glasses in Inventory. -----------", kAsOf17,
                             "00001 00002 00003 00004 00005 00006 00007 00008 00009 00010 ", "00011  ", " ",
                             "Number of readers = 11"}));
  EXPECT_EQ(sb.ReaderCount, 11);
  expectEditorOpened();
}

TEST_F(ReportsTest, NoMatchReportRowsFollowTheEyeOrder) {
  unmatched(1, {-1.25, -0.5, 90, 1.00, -1.50}, {0.75, 0, 0, 0.75, 0.75});
  const std::string left = " -1.25    -.50    90   2.50    ";
  const std::string right = "   .75     .00     0    .00    ";
  const std::string titles = "<------- Left Eye ------->     <------- Right Eye ------>";
  const std::string reversed = "<------- Right Eye ------>     <------- Left Eye ------->";
  const std::string columns = "     #    Sphere Cylinder Axis   Add     Sphere Cylinder Axis   Add";
  for (bool leftFirst : {true, false}) {
    SCOPED_TRACE(leftFirst);
    sb.FlipLeftFirst = leftFirst;
    sb.DisplayNoMatchMeasurements.userClick();
    EXPECT_EQ(report(), (Lines{" ", "     Prescriptions of patients whose glasses were not found in inventory.", kAsOf23,
                               "          " + (leftFirst ? titles : reversed), columns,
                               "     1   " + (leftFirst ? left + right : right + left) + "  ", " ", " ",
                               "Number of No Matches = 1"}));
  }
  expectEditorOpened(2);
}

TEST_F(ReportsTest, NoMatchReportWithoutEntriesHasHeadingsAndCount) {
  sb.DisplayNoMatchMeasurements.userClick();
  const Lines got = report();
  ASSERT_EQ(got.size(), 8u);
  EXPECT_EQ(Lines(got.begin() + 5, got.end()), (Lines{" ", " ", "Number of No Matches = 0"}));
}

// Values too wide for their columns are shown whole, never cut.
TEST_F(ReportsTest, NoMatchReportNeverCutsAWideValue) {
  for (int i = 1; i <= 1000; ++i) unmatched(i, {-112.25, -10.5, 1800, 0, 0}, {0, 0, 0, 0, 0});
  sb.DisplayNoMatchMeasurements.userClick();
  const Lines got = report();
  EXPECT_EQ(got[5].substr(0, 42), "     1   -112.25  -10.50   1800    .00    ");
  EXPECT_EQ(got[1004].substr(0, 16), "     1000-112.25");
}

TEST_F(ReportsTest, HeadingsFollowTheLanguageAndReplaceTheEarlierFile) {
  pair(1, 1, true);
  sb.DeletedReport.userClick();
  sb.LanguageNumber = 2;
  sb.DeletedReport.userClick();
  const Lines got = report();
  ASSERT_EQ(got.size(), 7u);
  EXPECT_EQ(got[2], stringTableText(2, 477));
  EXPECT_EQ(got[3], spaces(17) + "A partir de:12/7/2026 3:04:09 PM");
  EXPECT_EQ(got[6], "Número de eliminaciones 1");
  // Written in the 8-bit code page: ú is one byte.
  EXPECT_NE(readBytes(sb.ReportFileName).find("N\xFAmero"), std::string::npos);
}

// A report file that cannot be created writes nothing and shows nothing;
// the editor is still asked for it.
TEST_F(ReportsTest, MissingDataFolderStillOpensTheEditor) {
  sb.ReportFileName = p.root() + "/missing/Total_Inventory_Report.txt";
  sb.DeletedReport.userClick();
  EXPECT_FALSE(std::filesystem::exists(sb.ReportFileName));
  expectEditorOpened();
  EXPECT_FALSE(p.files().isOpen(sb.ReportFileNum));
}

// Each report of a small station, byte for byte: eleven pairs given out (so
// the deleted list runs onto a second line), pairs rejected in stock, vacant
// numbers, readers and three prescriptions without a match.
TEST_F(ReportsTest, GoldenReports) {
  st.Frm_ProgramOptions.Txt_MinReader.setText("1.00");
  st.Frm_ProgramOptions.Txt_MaxReader.setText("4.00");
  int k = 0;
  for (int bag = 1; bag <= 30; ++bag) {
    if (bag == 17 || bag == 23) continue;  // never in the inventory
    ++k;
    pair(k, bag, bag <= 11, bag >= 12 && bag <= 20 ? bag - 11 : 0);
    if (bag >= 21) sb.InventorySphereLeft[k] = sb.InventorySphereRight[k] = 1.0 + 0.25 * (bag - 21);
  }
  pair(++k, 2, true, 1);  // given out and rejected: a deletion only
  sb.PublicMaximumLocations = 32;
  unmatched(1, {-1.25, -0.5, 90, 1.00, -1.50}, {0.75, 0, 0, 0.75, 0.75});
  unmatched(2, {-3, -1.25, 180, -2.5, -3.625}, {-2.75, -1, 5, -1.25, -3.25});
  unmatched(3, {0, 0, 92.7, 0, 0}, {12.5, -6, 45, 14, 9.5});

  struct Case {
    Menu* item;
    const char* golden;
  } cases[] = {
      {&sb.DeletedReport, "report_deleted.txt"},
      {&sb.RejectedReport, "report_rejected.txt"},
      {&sb.VacantLocationsReport, "report_vacant.txt"},
      {&sb.DisplayListOfReadersInInventory, "report_readers.txt"},
      {&sb.DisplayNoMatchMeasurements, "report_no_match.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    c.item->userClick();
    expectGolden(readBytes(sb.ReportFileName), "output", c.golden);
  }
}

}  // namespace
}  // namespace lv::test
