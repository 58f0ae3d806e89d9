// The export files: deleted and rejected pairs in the inventory layout with a
// dated copy of the previous export and the user's batch file, and the
// prescriptions saved without a match.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/golden.h"
#include "output/report_fixture.h"
#include "runtime/event_loop.h"
#include "startup/string_table.h"

namespace lv::test {
namespace {

using Lines = std::vector<std::string>;

class ExportsTest : public ReportTest {
 protected:
  // A pair with every field filled, as the loader would keep it.
  void fullPair(int k, int bag, bool givenOut, int rejects) {
    pair(k, bag, givenOut, rejects);
    sb.InventorySphereLeft[k] = 2.0;  // "+2.00" in the inventory file
    sb.InventoryCylinderLeft[k] = -0.5;
    sb.InventoryAxisLeft[k] = 90;
    sb.InventoryAddLeft[k] = 2.5;
    sb.InventorySphereRight[k] = -0.75;
    sb.InventoryCylinderRight[k] = 0;
    sb.InventoryAxisRight[k] = 0;
    sb.InventoryAddRight[k] = 0;
    sb.InventorySunglasses[k] = true;
    sb.InventoryProgressive[k] = true;
    sb.InventoryPD[k] = "  62";
    sb.InventoryGender[k] = 2;
    sb.InventoryComment[k] = " scratched, left";
    sb.InventoryText18[k] = "";
    sb.InventoryText19[k] = " x";
  }
  std::string backupPath(const std::string& stamp) const {
    return dataFile("Total_Inventory_Deleted_Rejected-" + stamp + ".txt");
  }
};

TEST_F(ExportsTest, DeletedRejectedExportWritesGivenOutAndRejectedPairs) {
  fullPair(1, 15, true, 2);    // given out and rejected: positive bag number
  fullPair(2, 16, false, 0);   // in stock, never rejected: not written
  fullPair(3, 17, false, 1);   // rejected, in stock: negated bag number
  fullPair(30, 4, true, 0);    // given out
  sb.SaveDeletedRejectedInventory.userClick();
  EXPECT_EQ(lines(sb.DeletedFileName),
            (Lines{"15,2,-.5,90,2.5,-.75,0,0,0,1,0,0,1,0,62,22,\"scratched, left\",,x",
                   "-17,2,-.5,90,2.5,-.75,0,0,0,1,0,0,1,0,62,12,\"scratched, left\",,x",
                   "4,2,-.5,90,2.5,-.75,0,0,0,1,0,0,1,0,62,2,\"scratched, left\",,x"}));
  EXPECT_NE(sb.DeletedFileNum, 0);
  EXPECT_FALSE(p.files().isOpen(sb.DeletedFileNum));
}

// A text holding a comma is quoted as in every other record of the station,
// so the field reader gets the line back as its 19 fields.
TEST_F(ExportsTest, ACommentHoldingACommaReadsBackAsOneField) {
  fullPair(1, 15, true, 0);
  sb.InventoryComment[1] = "left lens, scratched";
  sb.InventoryText18[1] = "\"boxed\"";
  sb.SaveDeletedRejectedInventory.userClick();
  const int n = p.files().freeFile();
  ASSERT_TRUE(p.files().open(n, sb.DeletedFileName, FileMode::Input));
  std::vector<std::string> fields;
  sb.EOF_Found = false;
  while (!sb.EOF_Found) fields.push_back(sb.Get_Record(n));
  ASSERT_EQ(fields.size(), 19u);
  EXPECT_EQ(fields[16], "left lens, scratched");
  EXPECT_EQ(fields[17], "'boxed'");
  EXPECT_EQ(fields[18], "x");
}

// Ten times a reject count above 3276 does not fit 16 bits; the pair's line
// is still written, with the whole number.
TEST_F(ExportsTest, AHighRejectCountStillGivesItsLine) {
  fullPair(1, 15, false, 32767);
  sb.InventoryGender[1] = 1;
  sb.SaveDeletedRejectedInventory.userClick();
  const Lines got = lines(sb.DeletedFileName);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_NE(got[0].find(",62,327671,"), std::string::npos) << got[0];
}

TEST_F(ExportsTest, PreviousExportIsKeptUnderADatedName) {
  struct Case {
    DateTime at;
    std::string stamp;
  };
  const std::vector<Case> cases = {
      {{2026, 12, 7, 15, 4, 9}, "12-7-2026-3-04-09-PM"},
      {{2026, 1, 15, 0, 30, 0}, "1-15-2026-12-30-00-AM"},
      {{2026, 1, 15, 12, 0, 5}, "1-15-2026-12-00-05-PM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    writeFile(sb.DeletedFileName, "previous\r\n");
    p.headlessClock().set(c.at);
    sb.SaveDeletedRejectedInventory.userClick();
    EXPECT_EQ(readFile(backupPath(c.stamp)), "previous\r\n");
    EXPECT_EQ(readFile(sb.DeletedFileName), "");  // nothing given out or rejected: empty
  }
}

// The first export has nothing to copy; every later one keeps its own copy,
// also when two come within the same second.
TEST_F(ExportsTest, BackupNeedsAPreviousExportAndKeepsEveryCopyOfTheSameSecond) {
  sb.SaveDeletedRejectedInventory.userClick();
  EXPECT_FALSE(std::filesystem::exists(backupPath("12-7-2026-3-04-09-PM")));
  EXPECT_TRUE(std::filesystem::exists(sb.DeletedFileName));
  EXPECT_EQ(p.messageBoxes().size(), 1u);  // created; the missing script is not mentioned

  writeFile(sb.DeletedFileName, "first\r\n");
  sb.SaveDeletedRejectedInventory.userClick();
  writeFile(sb.DeletedFileName, "second\r\n");
  sb.SaveDeletedRejectedInventory.userClick();
  writeFile(sb.DeletedFileName, "third\r\n");
  sb.SaveDeletedRejectedInventory.userClick();
  EXPECT_EQ(readFile(backupPath("12-7-2026-3-04-09-PM")), "first\r\n");
  EXPECT_EQ(readFile(backupPath("12-7-2026-3-04-09-PM-2")), "second\r\n");
  EXPECT_EQ(readFile(backupPath("12-7-2026-3-04-09-PM-3")), "third\r\n");
}

// A previous export whose copy cannot be made stays as it was, and the
// operator is told that nothing was created.
TEST_F(ExportsTest, APreviousExportThatCannotBeCopiedIsKept) {
  fullPair(1, 15, true, 0);
  writeFile(sb.DeletedFileName, "previous\r\n");
  writeFile(dataFile("MoveDeletedInventory.sh"), "#!/bin/sh\n");
  p.headlessFiles().refuseWritesUnder = sb.InventoryLocation;
  sb.SaveDeletedRejectedInventory.userClick();
  p.headlessFiles().refuseWritesUnder = "";
  EXPECT_EQ(readFile(sb.DeletedFileName), "previous\r\n");
  EXPECT_FALSE(std::filesystem::exists(backupPath("12-7-2026-3-04-09-PM")));
  ASSERT_EQ(p.messageBoxes().size(), 1u);
  EXPECT_EQ(p.messageBoxes()[0].text,
            "The Deleted / Rejected Inventory File was NOT created: the previous file could not be copied to " +
                backupPath("12-7-2026-3-04-09-PM") + " (error 70: Permission denied)\r\nThe previous file is kept: " +
                sb.DeletedFileName);
  EXPECT_EQ(p.messageBoxes()[0].icon(), mb::Exclamation);
  EXPECT_TRUE(p.fakeLauncher().requests.empty());  // no follow-up after a failed export

  sb.LanguageNumber = 2;
  p.headlessFiles().refuseWritesUnder = sb.InventoryLocation;
  sb.SaveDeletedRejectedInventory.userClick();
  p.headlessFiles().refuseWritesUnder = "";
  ASSERT_EQ(p.messageBoxes().size(), 2u);
  EXPECT_EQ(p.messageBoxes()[1].text,
            "El archivo de inventario eliminado / rechazado NO se creó: no se pudo copiar el archivo anterior a " +
                backupPath("12-7-2026-3-04-09-PM") +
                " (error 70: Permiso denegado)\r\nEl archivo anterior se conserva: " + sb.DeletedFileName);
}

TEST_F(ExportsTest, MessagesFollowTheLanguage) {
  for (int language : {1, 2}) {
    SCOPED_TRACE(language);
    sb.LanguageNumber = static_cast<std::int16_t>(language);
    const std::size_t before = p.messageBoxes().size();
    sb.SaveDeletedRejectedInventory.userClick();
    sb.SaveUNMatchedMeasurementsFile.userClick();
    ASSERT_EQ(p.messageBoxes().size(), before + 2);
    const ShownBox& deleted = p.messageBoxes()[before];
    EXPECT_EQ(deleted.text, stringTableText(language, 457) + "Total_Inventory_Deleted_Rejected.txt\r\n" +
                                stringTableText(language, 458) + sb.InventoryLocation);
    EXPECT_EQ(deleted.title, stringTableText(language, 459));
    EXPECT_EQ(deleted.icon(), mb::Information);
    const ShownBox& unmatched = p.messageBoxes()[before + 1];
    EXPECT_EQ(unmatched.text, stringTableText(language, 407) + "\r\n  " + sb.UnMatchedFileName + "\r\n" +
                                  stringTableText(language, 408) + sb.InventoryLocation);
    EXPECT_EQ(unmatched.title, stringTableText(language, 409));
    EXPECT_EQ(unmatched.icon(), mb::Information);
  }
  EXPECT_EQ(p.messageBoxes()[0].text,
            "  The Deleted / Rejected Inventory File named: Total_Inventory_Deleted_Rejected.txt\r\n"
            "  has been created in: " + sb.InventoryLocation);
}

// Only the script of the fixed name in the data folder is run, after the
// message box; the Windows stations' ".bat" is never handed to anything, and
// a missing script, or one that cannot be started, is passed over silently.
TEST_F(ExportsTest, TheUsersScriptRunsFromTheDataFolder) {
  writeFile(dataFile("MoveDeletedInventory.bat"), "@echo off\r\n");
  sb.SaveDeletedRejectedInventory.userClick();
  EXPECT_TRUE(p.fakeLauncher().requests.empty());
  EXPECT_EQ(p.messageBoxes().size(), 1u);

  const std::string script = dataFile("MoveDeletedInventory.sh");
  writeFile(script, "#!/bin/sh\n");
  std::size_t startedWhileBoxShown = 99;
  p.headless().messageHandler = [&](const ShownBox&) {
    startedWhileBoxShown = p.fakeLauncher().requests.size();
    return mb::Ok;
  };
  sb.SaveDeletedRejectedInventory.userClick();
  p.headless().messageHandler = nullptr;
  EXPECT_EQ(startedWhileBoxShown, 0u);  // the script starts once the box is closed
  EXPECT_EQ(p.messageBoxes().size(), 2u);
  ASSERT_EQ(p.fakeLauncher().requests.size(), 1u);
  EXPECT_EQ(p.fakeLauncher().requests[0].kind, "script");
  EXPECT_EQ(p.fakeLauncher().requests[0].target, script);
  EXPECT_EQ(p.fakeLauncher().requests[0].folder, sb.InventoryLocation);

  p.fakeLauncher().result = LaunchResult{false, "not executable", LaunchFailure::NotExecutable, "", ""};
  sb.SaveDeletedRejectedInventory.userClick();
  EXPECT_EQ(p.fakeLauncher().requests.size(), 2u);
  EXPECT_EQ(p.messageBoxes().size(), 3u);
}

// An export file that cannot be written is reported as not created, in the
// language in force, and nothing is left open.
TEST_F(ExportsTest, AnExportThatCannotBeWrittenIsNeverReportedCreated) {
  pair(1, 5, true);
  unmatched(1, {-1, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
  struct Case {
    const char* what;
    int language;
    std::string deletedFile, unmatchedFile, deletedText, unmatchedText;
  };
  const std::string missing = p.root() + "/missing/";
  const Case cases[] = {
      {"missing folder", 1, missing + "Total_Inventory_Deleted_Rejected.txt", missing + "Total_Inventory_UnMatched.txt",
       "The Deleted / Rejected Inventory File was NOT created: " + missing +
           "Total_Inventory_Deleted_Rejected.txt (error 76: Path not found)",
       "The Unmatched Prescriptions File was NOT created: " + missing +
           "Total_Inventory_UnMatched.txt (error 76: Path not found)"},
      {"refused, in Spanish", 2, dataFile("Total_Inventory_Deleted_Rejected.txt"),
       dataFile("Total_Inventory_UnMatched.txt"),
       "El archivo de inventario eliminado / rechazado NO se creó: " +
           dataFile("Total_Inventory_Deleted_Rejected.txt") + " (error 70: Permiso denegado)",
       "El archivo de recetas incomparables NO se creó: " + dataFile("Total_Inventory_UnMatched.txt") +
           " (error 70: Permiso denegado)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sb.LanguageNumber = static_cast<std::int16_t>(c.language);
    sb.DeletedFileName = c.deletedFile;
    sb.UnMatchedFileName = c.unmatchedFile;
    // Only the export file itself refuses writing: the backup copy can be made.
    writeFile(dataFile("Total_Inventory_Deleted_Rejected.txt"), "previous\r\n");
    writeFile(dataFile("MoveDeletedInventory.sh"), "#!/bin/sh\n");
    const std::size_t before = p.messageBoxes().size();
    p.headlessFiles().refuseWritesUnder = dataFile("Total_Inventory_Deleted_Rejected.txt");
    sb.SaveDeletedRejectedInventory.userClick();
    p.headlessFiles().refuseWritesUnder = dataFile("Total_Inventory_UnMatched.txt");
    sb.SaveUNMatchedMeasurementsFile.userClick();
    p.headlessFiles().refuseWritesUnder = "";
    ASSERT_EQ(p.messageBoxes().size(), before + 2);
    EXPECT_EQ(p.messageBoxes()[before].text, c.deletedText);
    EXPECT_EQ(p.messageBoxes()[before].icon(), mb::Exclamation);
    EXPECT_EQ(p.messageBoxes()[before + 1].text, c.unmatchedText);
    EXPECT_FALSE(p.files().isOpen(sb.DeletedFileNum));
    EXPECT_FALSE(p.files().isOpen(sb.UnMatchedFileNum));
    EXPECT_TRUE(p.fakeLauncher().requests.empty());
  }
}

TEST_F(ExportsTest, UnmatchedExportWritesOneLinePerEntry) {
  unmatched(1, {-1.25, -0.5, 90, 1.00, -1.50}, {0.75, 0, 0, 0.75, 0.75});
  unmatched(2, {0, 0, 92.7, 0, 0}, {-3, -1.25, 180, -2.5, -3.625});  // an axis replayed from the journal
  writeFile(sb.UnMatchedFileName, "old line\r\n");
  sb.SaveUNMatchedMeasurementsFile.userClick();
  EXPECT_EQ(readBytes(sb.UnMatchedFileName), "1,-1.25,-.5,90,2.5,.75,0,0,0,\r\n2,0,0,92.7,0,-3,-1.25,180,1.125,\r\n");
  EXPECT_FALSE(p.files().isOpen(sb.UnMatchedFileNum));

  sb.MeasurementsSaved = 0;
  sb.SaveUNMatchedMeasurementsFile.userClick();
  EXPECT_TRUE(std::filesystem::exists(sb.UnMatchedFileName));
  EXPECT_EQ(readBytes(sb.UnMatchedFileName), "");
  EXPECT_EQ(p.messageBoxes().size(), 2u);
}

// Both export files of a small station, byte for byte.
TEST_F(ExportsTest, GoldenExports) {
  fullPair(1, 15, true, 2);
  fullPair(2, 16, false, 0);  // in stock, never rejected: not written
  fullPair(3, 17, false, 1);
  fullPair(4, 250, true, 0);
  sb.InventorySphereLeft[4] = -10.75;
  sb.InventoryCylinderLeft[4] = -2.25;
  sb.InventoryAxisLeft[4] = 180;
  sb.InventoryAddLeft[4] = 0;
  sb.InventorySunglasses[4] = false;
  sb.InventoryReaders[4] = true;
  sb.InventoryFifthFlag[4] = true;
  sb.InventoryBifocal[4] = true;
  sb.InventoryPD[4] = "L";
  sb.InventoryGender[4] = 3;
  sb.InventoryComment[4] = "niño, estuche azul";
  sb.InventoryText18[4] = "box 3";
  unmatched(1, {-1.25, -0.5, 90, 1.00, -1.50}, {0.75, 0, 0, 0.75, 0.75});
  unmatched(2, {0, 0, 92.7, 0, 0}, {-3, -1.25, 180, -2.5, -3.625});
  unmatched(3, {12.5, -6, 45, 14, 9.5}, {-0.25, -0.25, 1, 0, -0.375});
  sb.SaveDeletedRejectedInventory.userClick();
  sb.SaveUNMatchedMeasurementsFile.userClick();
  expectGolden(readBytes(sb.DeletedFileName), "output", "export_deleted_rejected.txt");
  expectGolden(readBytes(sb.UnMatchedFileName), "output", "export_unmatched.txt");
  // The next export keeps that file, byte for byte, under its dated name.
  sb.SaveDeletedRejectedInventory.userClick();
  expectGolden(readBytes(backupPath("12-7-2026-3-04-09-PM")), "output", "export_deleted_rejected.txt");
}

}  // namespace
}  // namespace lv::test
