// Writing and replaying the dispensing journals.
#include "inventory/journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "inventory/inventory_fixture.h"
#include "runtime/text.h"

namespace lv::test {
namespace {

class JournalTest : public InventoryTest {
 protected:
  // Ten pairs, loaded, with no journal yet.
  void load(const std::string& local = "", const std::string& network = "") {
    std::string text;
    for (int bag = 1; bag <= 10; ++bag) text += pair(100 + bag);
    inventory(text);
    if (!local.empty()) localJournal(local);
    if (!network.empty()) networkJournal(network);
    sb.Get_Readings();
  }
  std::string localBytes() { return readBytes(dataFile("JournalFile.txt")); }
};

// ======================================================== replay rules

TEST_F(JournalTest, EmptyOrHeaderOnlyJournalChangesNothing) {
  for (const std::string& journal : {std::string(""), std::string("_JournalFileOrder\r\n"),
                                    std::string("x_JournalFileOrder_v2\r\n")}) {
    localJournal(journal);
    sb.LoadJournalFile("LOCAL");
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(sb.InventoryGivenOut[k]);
  }
}

TEST_F(JournalTest, HeaderIsSkippedAndTheRecordsBehindItApply) {
  load("_JournalFileOrder\r\n" + addRemove(2, "True", 8));
  EXPECT_TRUE(sb.InventoryGivenOut[2]);
  EXPECT_EQ(sb.InventoryPersonNr[2], 8);
}

TEST_F(JournalTest, TheLastRecordOfAPairWins) {
  load(addRemove(1, "True", 5) + addRemove(1, "False", 0) +  // give-out then return
       addRemove(2, "False", 0) + addRemove(2, "True", 6));  // the reverse
  EXPECT_FALSE(sb.InventoryGivenOut[1]);
  EXPECT_EQ(sb.InventoryPersonNr[1], 0);
  EXPECT_TRUE(sb.InventoryGivenOut[2]);
  EXPECT_EQ(sb.InventoryPersonNr[2], 6);
}

TEST_F(JournalTest, StatesAreCaseBlindAndOtherTextIsARejectCount) {
  load(addRemove(1, "true", 3) + addRemove(2, "TRUE", 4) + addRemove(3, "True", 9) + addRemove(3, " 3", 11) +
       addRemove(4, "-2", 12) + addRemove(5, "fAlSe", 0));
  EXPECT_TRUE(sb.InventoryGivenOut[1]);
  EXPECT_TRUE(sb.InventoryGivenOut[2]);
  EXPECT_TRUE(sb.InventoryGivenOut[3]);  // a reject leaves the given-out flag as it was
  EXPECT_EQ(sb.InventoryRejects[3], 3);
  EXPECT_EQ(sb.InventoryPersonNr[3], 11);
  EXPECT_EQ(sb.InventoryRejects[4], 2);
  EXPECT_FALSE(sb.InventoryGivenOut[4]);
  EXPECT_FALSE(sb.InventoryGivenOut[5]);
}

TEST_F(JournalTest, ZeroEmptyOrTextKindIsPassedOver) {
  for (const std::string stop : {"0,True,1\r\n", ",True,1\r\n", "abc,True,1\r\n", "-4,True,1\r\n"}) {
    SpareStation s;
    writeFile(s.dataFile("JournalFile.txt"), addRemove(1, "True", 1) + stop + addRemove(2, "True", 2));
    s.sb.LoadJournalFile("LOCAL");
    EXPECT_TRUE(s.sb.InventoryGivenOut[1]) << stop;
    EXPECT_TRUE(s.sb.InventoryGivenOut[2]) << stop;
    ASSERT_EQ(s.p.messageBoxes().size(), 1u) << stop;
    EXPECT_NE(s.p.messageBoxes()[0].text.find("line(s) 2."), std::string::npos) << s.p.messageBoxes()[0].text;
  }
}

// Damaged lines are told in the operator's language; past twenty, how many more.
TEST_F(JournalTest, DamagedLinesAreToldInTheOperatorsLanguage) {
  struct Case {
    int language;
    std::string told;
  };
  const Case cases[] = {
      {1, "The file %f has 22 damaged line(s), passed over or read only in part: line(s) 1, 2, 3, 4, 5, 6, 7, 8, 9, "
          "10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 and 2 more. All its other lines were read."},
      {2, "El archivo %f tiene 22 línea(s) dañada(s), omitidas o leídas solo en parte: línea(s) 1, 2, 3, 4, 5, 6, "
          "7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 y 2 más. Todas las demás líneas se leyeron."},
  };
  for (const Case& c : cases) {
    SpareStation s;
    s.sb.LanguageNumber = static_cast<std::int16_t>(c.language);
    std::string journal;
    for (int i = 0; i < 22; ++i) journal += "abc,True,1\r\n";
    writeFile(s.dataFile("JournalFile.txt"), journal + addRemove(1, "True", 1));
    s.sb.LoadJournalFile("LOCAL");
    EXPECT_TRUE(s.sb.InventoryGivenOut[1]);
    ASSERT_EQ(s.p.messageBoxes().size(), 1u);
    std::string told = c.told;
    told.replace(told.find("%f"), 2, s.dataFile("JournalFile.txt"));
    EXPECT_EQ(s.p.messageBoxes()[0].text, told);
  }
}

TEST_F(JournalTest, LocalFailuresShowNothingOnTheNetworkLabel) {
  sb.Lbl_NetworkJournalDown.setVisible(false);  // as designed
  load(addRemove(1, "True", 1) + addRemove(32001, "True", 2) + addRemove(3, "True", 3));
  EXPECT_TRUE(sb.InventoryGivenOut[1]);
  EXPECT_TRUE(sb.InventoryGivenOut[3]);
  EXPECT_FALSE(sb.Lbl_NetworkJournalDown.visible());
}

TEST_F(JournalTest, NetworkFailuresShowTheirNumberAndTheRestIsRead) {
  struct Case {
    std::string bad;
    const char* code;
  };
  const Case cases[] = {
      {addRemove(32001, "True", 2), "9"},
      {addRemove(40000, "True", 2), "6"},
      {addRemove(3, "40000", 2), "6"},
      {"3,True,99999999999,0,0,0,0,0,0,0,0,0,0\r\n", "6"},
  };
  enableNetwork();
  load();
  for (const Case& c : cases) {
    networkJournal(addRemove(1, "True", 1) + c.bad + addRemove(4, "True", 4));
    sb.InventoryGivenOut[1] = sb.InventoryGivenOut[4] = false;
    sb.LoadJournalFile("NETWORK");
    EXPECT_TRUE(sb.InventoryGivenOut[1]) << c.bad;
    EXPECT_TRUE(sb.InventoryGivenOut[4]) << c.bad;
    EXPECT_FALSE(sb.InventoryGivenOut[3]) << c.bad;
    EXPECT_TRUE(sb.Lbl_NetworkJournalDown.visible()) << c.bad;
    EXPECT_EQ(sb.Lbl_Code.caption(), c.code) << c.bad;
  }
  // Told once in the run, however often the journal is read.
  EXPECT_EQ(p.messageBoxes().size(), 1u);
  // A good replay hides the label; the code stays until the next failure.
  networkJournal(addRemove(4, "True", 4));
  sb.LoadJournalFile("NETWORK");
  EXPECT_FALSE(sb.Lbl_NetworkJournalDown.visible());
  EXPECT_EQ(sb.Lbl_Code.caption(), "6");
}

TEST_F(JournalTest, MissingNetworkFolderShows76AndWritesStillReachTheLocalJournal) {
  enableNetwork(false);
  load();
  EXPECT_TRUE(sb.Lbl_NetworkJournalDown.visible());
  EXPECT_EQ(sb.Lbl_Code.caption(), "76");
  sb.SelectedRecord = 3;
  sb.PendingJournalState = "True";
  sb.InventoryPersonNr[3] = 15;
  sb.Journal_AddRemove();
  EXPECT_EQ(localBytes(), "3,True,15,0.00,0.00,000,0.00,(0.00),0.00,0.00,000,0.00,(0.00)\r\n");
  EXPECT_TRUE(p.messageBoxes().empty());
  sb.Lbl_Code.setCaption("");
  sb.LoadJournalFile("NETWORK");
  EXPECT_EQ(sb.Lbl_Code.caption(), "76");
}

TEST_F(JournalTest, MissingNetworkFileShows53) {
  enableNetwork();
  load();
  EXPECT_TRUE(sb.Lbl_NetworkJournalDown.visible());
  EXPECT_EQ(sb.Lbl_Code.caption(), "53");
}

TEST_F(JournalTest, NetworkJournalHasTheLastWord) {
  enableNetwork();
  load(addRemove(1, "True", 5) + addRemove(2, "False", 0), addRemove(1, "False", 0) + addRemove(2, "True", 9));
  EXPECT_FALSE(sb.InventoryGivenOut[1]);
  EXPECT_TRUE(sb.InventoryGivenOut[2]);
  EXPECT_EQ(sb.InventoryPersonNr[2], 9);
}

TEST_F(JournalTest, LensRecordOfPlusSevenSelectsTheHighPowerGrid) {
  load("Lens,+7.00,-0.25,3\r\nFrames,70,2\r\nReading,4.75,1\r\n");
  EXPECT_EQ(st.Frm_LensFrames.MSF_LensInventory(2).textMatrix(37, 2), "003");
  EXPECT_EQ(sb.LensGridRow, 37);
  EXPECT_EQ(sb.LensGridCol, 2);
  EXPECT_EQ(st.Frm_LensFrames.Txt_FrameAdult70.text(), "002");
  EXPECT_EQ(st.Frm_ReadingGlasses.Txt_NNN(19).text(), "001");
}

TEST_F(JournalTest, FullUnmatchedTableDropsMeasurementsAndGoesOn) {
  std::string journal;
  for (int i = 0; i < 2001; ++i) journal += measurement(i == 1999 ? "-4.75" : "-1.25");
  load(journal + addRemove(6, "True", 60));
  EXPECT_EQ(sb.MeasurementsSaved, 2000);
  EXPECT_EQ(sb.Txt_UnmatchedCount.text(), " 2000");
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereLeft[2000], -4.75);
  EXPECT_DOUBLE_EQ(sb.UnMatchedCylinderLeft[1], -0.5);
  EXPECT_DOUBLE_EQ(sb.UnMatchedAxisLeft[1], 90);
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereRight[1], -2.0);
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereEquRight[1], -2.0);
  EXPECT_TRUE(sb.InventoryGivenOut[6]);
}

// ======================================================== unmatched prescriptions taken once

TEST_F(JournalTest, MeasurementsComeFromTheLocalJournalWhenTheNetworkIsOff) {
  load(measurement() + measurement("-2.00"));
  EXPECT_EQ(sb.MeasurementsSaved, 2);
  EXPECT_EQ(sb.Txt_UnmatchedCount.text(), " 2");
  sb.LoadJournalFile("LOCAL");
  EXPECT_EQ(sb.MeasurementsSaved, 2);
}

TEST_F(JournalTest, MeasurementsComeFromTheNetworkJournalWhenItIsOn) {
  enableNetwork();
  load(measurement(), measurement() + measurement("-3.00"));
  EXPECT_EQ(sb.MeasurementsSaved, 2);
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereLeft[2], -3.0);
  sb.LoadJournalFile("NETWORK");  // a refresh
  sb.LoadJournalFile("NETWORK");
  EXPECT_EQ(sb.MeasurementsSaved, 2);
}

TEST_F(JournalTest, MeasurementsSavedLocallyCountWhenTheShareIsDownAtLoad) {
  enableNetwork(false);  // the share cannot be reached at load
  load(measurement("-1.00") + measurement("-2.00"));
  EXPECT_EQ(sb.MeasurementsSaved, 2);
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereLeft[1], -1.0);
  // The share comes back holding these two and another station's.
  std::filesystem::create_directories(p.root() + "/network");
  networkJournal(measurement("-1.00") + measurement("-5.00") + measurement("-2.00"));
  for (int refresh = 0; refresh < 3; ++refresh) sb.LoadJournalFile("NETWORK");
  EXPECT_EQ(sb.MeasurementsSaved, 3);
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereLeft[3], -5.0);
  EXPECT_EQ(sb.Txt_UnmatchedCount.text(), " 3");

  // The export lists every one of them once.
  sb.UnMatchedFileName = dataFile("Total_Inventory_UnMatched.txt");
  sb.SaveUNMatchedMeasurementsFile_Click();
  const std::string exported = readFile(sb.UnMatchedFileName);
  EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 3) << exported;
}

TEST_F(JournalTest, MeasurementsSavedWhileTheNetworkWasOffCountOnceItIsOn) {
  enableNetwork();
  // This station saved -1.00 with the network journal off, and -3.00 with
  // it on; another station saved -4.00, and also a -3.00 of its own.
  load(measurement("-1.00") + measurement("-3.00"), measurement("-3.00") + measurement("-4.00") + measurement("-3.00"));
  EXPECT_EQ(sb.MeasurementsSaved, 4);
  std::vector<double> spheres;
  for (int i = 1; i <= sb.MeasurementsSaved; ++i) spheres.push_back(sb.UnMatchedSphereLeft[i]);
  EXPECT_EQ(spheres, (std::vector<double>{-1.0, -3.0, -4.0, -3.0}));
}

TEST_F(JournalTest, APrescriptionSavedInThisRunIsNotTakenAgainFromTheJournals) {
  const std::string folder = enableNetwork();
  load();
  sb.Txt_Sphere_Left.setText("-6.00");
  sb.SavePrescriptionASK = false;
  sb.Cmd_PrescriptionSave_Click();
  ASSERT_EQ(sb.MeasurementsSaved, 1);
  ASSERT_NE(readFile(folder + "/JournalFile.txt").find("Measurement,-6.00"), std::string::npos);
  for (int refresh = 0; refresh < 3; ++refresh) sb.LoadJournalFile("NETWORK");
  sb.LoadJournalFile("LOCAL");
  EXPECT_EQ(sb.MeasurementsSaved, 1);
}

// ======================================================== damaged journals

// Damaged journals: every record but the damaged line is applied, at every
// station and at every read; the notice names the file and the line.
TEST_F(JournalTest, ADamagedLineLosesOnlyItself) {
  const std::string r1 = addRemove(1, "True", 11), r2 = addRemove(2, "True", 22), r3 = addRemove(3, "True", 33);
  const std::string counts = "Reading,1.00,005\r\nReading,1.25,006\r\nReading,1.50,007\r\n";
  const std::string body = r1.substr(0, r1.size() - 2);
  struct Case {
    const char* name;
    std::string journal;
    std::string toldLines;  // "" when no line is damaged
    bool countsToo = false;
  };
  const Case cases[] = {
      {"torn middle line", "4,True,44,0.00,0.00\r\n" + r1 + r2 + r3, "line(s) 1."},
      {"torn line before count records", r1 + r2 + r3 + "4,True,44,0.00,0.00\r\n" + counts, "line(s) 4.", true},
      {"junk line", r1 + "*** junk @@@ \x01\x02\r\n" + r2 + r3, "line(s) 2."},
      {"extra field", r1 + r2.substr(0, r2.size() - 2) + ",x\r\n" + r2 + r3, "line(s) 2."},
      {"two records on one line", "4,True,44,0.00,0.00,000,0.00,(0.00),0.00,0.00,000,0.00,(0.00)," + body + "\r\n" +
                                      r1 + r2 + r3,
       "line(s) 1."},
      {"byte-order mark", "\xEF\xBB\xBF" + r1 + r2 + r3, ""},
      {"NUL run", r1 + std::string(300, '\0') + "\r\n" + r2 + r3, "line(s) 2."},
      {"CR-only line ends", body + "\r" + r2.substr(0, r2.size() - 2) + "\r" + r3, ""},
      {"LF-only line ends", body + "\n" + r2.substr(0, r2.size() - 2) + "\n" + r3, ""},
      {"1 MB line", r1 + std::string(1 << 20, '7') + "\r\n" + r2 + r3, "line(s) 2."},
  };
  for (const Case& c : cases) {
    for (const bool network : {false, true}) {
      SpareStation s;
      std::string text;
      for (int bag = 1; bag <= 5; ++bag) text += pair(100 + bag);
      writeFile(s.dataFile("Total_Inventory.txt"), text);
      const std::string path = network ? s.enableNetwork() + "/JournalFile.txt" : s.dataFile("JournalFile.txt");
      std::ofstream(path, std::ios::binary) << c.journal;
      s.sb.Get_Readings();
      const std::string where = std::string(c.name) + (network ? " (network)" : " (local)");
      EXPECT_TRUE(s.sb.InventoryGivenOut[1]) << where;
      EXPECT_EQ(s.sb.InventoryPersonNr[2], 22) << where;
      EXPECT_TRUE(s.sb.InventoryGivenOut[3]) << where;
      EXPECT_FALSE(s.sb.InventoryGivenOut[4]) << where;
      EXPECT_EQ(s.sb.InventoryPersonNr[4], 0) << where;
      if (c.countsToo) {
        EXPECT_EQ(s.st.Frm_ReadingGlasses.Txt_NNN(4).text(), "005") << where;
        EXPECT_EQ(s.st.Frm_ReadingGlasses.Txt_NNN(5).text(), "006") << where;
        EXPECT_EQ(s.st.Frm_ReadingGlasses.Txt_NNN(6).text(), "007") << where;
      }
      if (network) {
        EXPECT_FALSE(s.sb.Lbl_NetworkJournalDown.visible()) << where;
      }
      if (c.toldLines.empty()) {
        EXPECT_TRUE(s.p.messageBoxes().empty()) << where;
      } else {
        ASSERT_EQ(s.p.messageBoxes().size(), 1u) << where;
        const std::string& told = s.p.messageBoxes()[0].text;
        EXPECT_NE(told.find(path), std::string::npos) << told;
        EXPECT_NE(told.find(" 1 damaged line(s)"), std::string::npos) << told;
        EXPECT_NE(told.find(c.toldLines), std::string::npos) << told;
      }
      // A refresh reads the journal again: the same state, not told again.
      if (network) {
        s.sb.LoadJournalFile("NETWORK");
        EXPECT_EQ(s.sb.InventoryPersonNr[2], 22) << where;
        EXPECT_LE(s.p.messageBoxes().size(), 1u) << where;
      }
    }
  }
}

TEST_F(JournalTest, ACountRecordWithAHugeNumberIsPassedOver) {
  load("Lens,99999999999999999999,0.00,5\r\nReading,1.00,99999999999999999999\r\nReading,1.25,004\r\n" +
       addRemove(2, "True", 2));
  EXPECT_EQ(st.Frm_ReadingGlasses.Txt_NNN(4).text(), "000");
  EXPECT_EQ(st.Frm_ReadingGlasses.Txt_NNN(5).text(), "004");
  EXPECT_TRUE(sb.InventoryGivenOut[2]);
  ASSERT_EQ(p.messageBoxes().size(), 1u);
  EXPECT_NE(p.messageBoxes()[0].text.find("line(s) 1, 2."), std::string::npos) << p.messageBoxes()[0].text;
}

// The station's own reproduction: another station's give-out behind a
// torn line is seen by a third station.
TEST_F(JournalTest, AGiveOutBehindATornLineReachesEveryStation) {
  enableNetwork();
  load("", "4,True,44,0.00,0.00\r\n" + addRemove(2, "True", 7));
  EXPECT_TRUE(sb.InventoryGivenOut[2]);
  EXPECT_EQ(sb.InventoryPersonNr[2], 7);
  EXPECT_FALSE(sb.InventoryGivenOut[4]);
}

TEST_F(JournalTest, TornLastLineIsNotApplied) {
  enableNetwork();
  const std::string torn = "4,True,44,0.00,0.00";  // an append still being written
  load(addRemove(1, "True", 1) + torn, addRemove(2, "True", 2) + "5,Tr");
  EXPECT_TRUE(sb.InventoryGivenOut[1]);
  EXPECT_FALSE(sb.InventoryGivenOut[4]);
  EXPECT_EQ(sb.InventoryPersonNr[4], 0);
  EXPECT_TRUE(sb.InventoryGivenOut[2]);
  EXPECT_FALSE(sb.InventoryGivenOut[5]);
  EXPECT_FALSE(sb.Lbl_NetworkJournalDown.visible());
  // Once the line is complete, the next replay applies it.
  networkJournal(addRemove(2, "True", 2) + addRemove(5, "True", 55));
  sb.LoadJournalFile("NETWORK");
  EXPECT_TRUE(sb.InventoryGivenOut[5]);
}

TEST_F(JournalTest, TornLastCountOrMeasurementIsNotApplied) {
  load(measurement() + "Reading,1.00,5\r\nReading,2.00,");
  EXPECT_EQ(st.Frm_ReadingGlasses.Txt_NNN(4).text(), "005");
  EXPECT_EQ(st.Frm_ReadingGlasses.Txt_NNN(8).text(), "000");
  EXPECT_EQ(sb.MeasurementsSaved, 1);
}

TEST_F(JournalTest, BlankAndNulLinesArePassedOver) {
  const std::string nuls(40, '\0');
  const std::string journal = addRemove(1, "True", 1) + "\r\n" + "   \r\n" + addRemove(2, "True", 2) + nuls + "\r\n" +
                              addRemove(3, "True", 3) + nuls + addRemove(4, "True", 4) + "\r\n\r\n";
  enableNetwork();
  load(journal, journal);
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(sb.InventoryGivenOut[k]) << k;
  EXPECT_FALSE(sb.Lbl_NetworkJournalDown.visible());
}

TEST_F(JournalTest, TrailingNulsWithoutLineEndEndTheReplayQuietly) {
  load(addRemove(1, "True", 1) + std::string(16, '\0'));
  EXPECT_TRUE(sb.InventoryGivenOut[1]);
}

// ======================================================== writing

TEST_F(JournalTest, GiveOutRecordCarriesThePanelValues) {
  load();
  sb.SelectedRecord = 7;
  sb.PendingJournalState = " 2";
  sb.InventoryPersonNr[7] = 123;
  sb.LeftSphereRead = -1.125;
  sb.LeftCylinderRead = -0.5;
  sb.LeftAxisRead = 5;
  sb.LeftReadingPower = 1.0;
  sb.LeftSphereEqu = -1.375;
  sb.RightSphereRead = 0.5;
  sb.RightAxisRead = 175;
  sb.RightSphereEqu = 0.5;
  sb.Journal_AddRemove();
  EXPECT_EQ(localBytes(), "7, 2,123,-1.13,-0.50,005,1.00,(-1.38),0.50,0.00,175,0.00,(0.50)\r\n");
}

TEST_F(JournalTest, MeasurementRecordCarriesTheBoxTexts) {
  load();
  sb.Txt_Sphere_Left.setText("  -1.25 ");
  sb.Txt_Cylinder_Left.setText("-0.50");
  sb.Txt_Axis_Left.setText("90");
  sb.Txt_Sphere_Right.setText("+2.00");
  sb.JournalMeasumentData();
  // The derived boxes hold whatever the entry panel computed; the record
  // carries each box's text, trimmed, in its place.
  const std::string expected =
      "Measurement,-1.25,-0.50,90," + trim(sb.Txt_LeftReadingPower.text()) + "," +
      trim(sb.Txt_Sphere_Equ_Left.text()) + ",+2.00," + trim(sb.Txt_Cylinder_Right.text()) + "," +
      trim(sb.Txt_Axis_Right.text()) + "," + trim(sb.Txt_RightReadingPower.text()) + "," +
      trim(sb.Txt_Sphere_Equ_Right.text()) + "\r\n";
  EXPECT_EQ(localBytes(), expected);
}

TEST_F(JournalTest, RecordsAreAppendedAndBothJournalsGetThem) {
  const std::string folder = enableNetwork();
  load(addRemove(9, "True", 1), addRemove(9, "True", 1));
  sb.SelectedRecord = 2;
  sb.PendingJournalState = "True";
  sb.Journal_AddRemove();
  sb.PendingJournalState = "False";
  sb.Journal_AddRemove();
  const std::string rec = ",0,0.00,0.00,000,0.00,(0.00),0.00,0.00,000,0.00,(0.00)\r\n";
  const std::string expected = addRemove(9, "True", 1) + "2,True" + rec + "2,False" + rec;
  EXPECT_EQ(localBytes(), expected);
  EXPECT_EQ(readBytes(folder + "/JournalFile.txt"), expected);
  EXPECT_FALSE(p.files().isOpen(sb.JournalFileNum));
}

TEST_F(JournalTest, LocalJournalNotWritableIsToldAndTheNetworkStillGetsTheRecord) {
  const std::string folder = enableNetwork();
  load();
  sb.InventoryLocation = p.root() + "/gone";  // the data folder has disappeared
  sb.SelectedRecord = 4;
  sb.PendingJournalState = "True";
  sb.InventoryPersonNr[4] = 31;
  sb.Journal_AddRemove();
  ASSERT_EQ(p.messageBoxes().size(), 1u);
  EXPECT_NE(p.messageBoxes()[0].text.find(p.root() + "/gone/JournalFile.txt"), std::string::npos);
  EXPECT_NE(p.messageBoxes()[0].text.find("NOT saved"), std::string::npos);
  EXPECT_EQ(readBytes(folder + "/JournalFile.txt"),
            "4,True,31,0.00,0.00,000,0.00,(0.00),0.00,0.00,000,0.00,(0.00)\r\n");

  sb.LanguageNumber = 2;
  sb.Txt_Sphere_Left.setText("-1.00");
  sb.JournalMeasumentData();
  ASSERT_EQ(p.messageBoxes().size(), 2u);
  EXPECT_NE(p.messageBoxes()[1].text.find("NO se guard"), std::string::npos);
}

TEST_F(JournalTest, ARecordSavedNowhereIsToldPlainly) {
  struct Case {
    bool network;
    int language;
    const char* told;
  };
  const Case cases[] = {
      {true, 1, "saved NOWHERE"}, {false, 1, "saved NOWHERE"}, {true, 2, "NO se guardó en ninguna parte"}};
  for (const Case& c : cases) {
    SpareStation s;
    s.sb.LanguageNumber = c.language;
    s.sb.InventoryLocation = s.p.root() + "/gone";  // the data folder cannot be written
    if (c.network) {
      s.st.Frm_ProgramOptions.Txt_NetworkJournalPath.setText(s.p.root() + "/share-down");
      s.st.Frm_ProgramOptions.Chk_EnableNetJournal.setValue(1);
    }
    s.sb.Lbl_NetworkJournalDown.setVisible(false);
    s.sb.SelectedRecord = 4;
    s.sb.PendingJournalState = "True";
    s.sb.InventoryPersonNr[4] = 31;
    s.sb.Journal_AddRemove();
    ASSERT_EQ(s.p.messageBoxes().size(), 1u);
    const std::string& told = s.p.messageBoxes()[0].text;
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    EXPECT_NE(told.find("4,True,31,0.00"), std::string::npos) << "the record to write down: " << told;
    EXPECT_EQ(s.sb.Lbl_NetworkJournalDown.visible(), c.network);
  }
}

// A saved prescription lost everywhere is named for what it is, with its line.
TEST_F(JournalTest, ALostMeasurementIsNamedForWhatItIs) {
  struct Case {
    int language;
    std::string told;
  };
  const Case cases[] = {
      {1, "This record was saved NOWHERE: not in the local journal %p (error 76), not in the network journal, not in "
          "the outbox.\r\nWrite it down on paper: the prescription saved without a match.\r\nThe record line, to "
          "copy as well:\r\n"},
      {2, "Este registro NO se guardó en ninguna parte: ni en el diario local %p (error 76), ni en el diario de red, "
          "ni en la bandeja de salida.\r\nAnótelo en papel: la receta guardada sin coincidencia.\r\nLa línea del "
          "registro, para copiarla también:\r\n"},
  };
  for (const Case& c : cases) {
    SpareStation s;
    s.sb.LanguageNumber = static_cast<std::int16_t>(c.language);
    s.sb.InventoryLocation = s.p.root() + "/gone";
    s.st.Frm_ProgramOptions.Txt_NetworkJournalPath.setText(s.p.root() + "/share-down");
    s.st.Frm_ProgramOptions.Chk_EnableNetJournal.setValue(1);
    s.sb.Txt_Sphere_Left.setText("-1.00");
    EXPECT_FALSE(s.sb.JournalMeasumentData());
    ASSERT_EQ(s.p.messageBoxes().size(), 1u);
    std::string told = c.told;
    told.replace(told.find("%p"), 2, s.p.root() + "/gone/JournalFile.txt");
    EXPECT_EQ(s.p.messageBoxes()[0].text.substr(0, told.size()), told);
    EXPECT_EQ(s.p.messageBoxes()[0].text.substr(told.size(), 18), "Measurement,-1.00,");
  }
}

TEST_F(JournalTest, CountSaveAfterATornLineStartsAFreshLine) {
  sb.load();
  const std::string torn = "4,True,44,0.00";
  localJournal(torn);
  Frm_ReadingGlasses& rg = st.Frm_ReadingGlasses;
  rg.Txt_NNN(5).setText("012");
  rg.Txt_NNN(5).userClick();  // one given out
  rg.Cmd_SaveCells.userClick();
  rg.Txt_NNN(5).userClick();
  rg.Cmd_SaveCells.userClick();
  EXPECT_EQ(localBytes(), torn + "\r\nReading,1.25,011\r\nReading,1.25,010\r\n");
}

// ======================================================== the outbox

// Records that waited in the outbox reach the network journal exactly once
// and in their order, whatever stopped the sending on the way.
TEST_F(JournalTest, TheOutboxIsSentOnceInOrder) {
  enum class Fault {
    ShareFillsHalfWay,
    OutboxCannotBeRemoved,
    OutboxCannotBeChangedUntilMended,
    OutboxRewriteCutShortUntilMended  // the data folder is full
  };
  for (const Fault fault : {Fault::ShareFillsHalfWay, Fault::OutboxCannotBeRemoved,
                            Fault::OutboxCannotBeChangedUntilMended, Fault::OutboxRewriteCutShortUntilMended}) {
    SpareStation s;
    std::string text;
    for (int bag = 1; bag <= 10; ++bag) text += pair(100 + bag);
    writeFile(s.dataFile("Total_Inventory.txt"), text);
    const std::string shared = s.enableNetwork() + "/JournalFile.txt";
    const std::string outbox = s.dataFile(kNetworkOutboxFileName);
    writeFile(shared, "");
    s.sb.Get_Readings();

    bool shareDown = true, outboxStuck = false;
    int sendsBeforeFull = -1;  // -1: the share takes every record
    HeadlessFiles& files = s.p.headlessFiles();
    files.openFault = [&](const std::string& path, FileMode mode) {
      if (path == shared) {
        if (shareDown) return 76;
        if (sendsBeforeFull == 0) return 61;
        if (sendsBeforeFull > 0) --sendsBeforeFull;
      }
      // The outbox and the file it is rewritten through.
      if (path.rfind(outbox, 0) == 0 && mode == FileMode::Output && outboxStuck) return 70;
      return 0;
    };
    bool outboxFull = false;
    files.writeFault = [&](const std::string& path) { return path.rfind(outbox, 0) == 0 && outboxFull; };
    files.removeFault = [&](const std::string& path) {
      return path == outbox && fault != Fault::ShareFillsHalfWay;
    };

    std::string expected;
    for (int k = 1; k <= 6; ++k) {
      s.sb.SelectedRecord = k;
      s.sb.PendingJournalState = "True";
      s.sb.InventoryPersonNr[k] = 10 * k;
      s.sb.InventoryGivenOut[k] = true;
      s.sb.Journal_AddRemove();
      expected += addRemove(k, "True", 10 * k);
    }
    ASSERT_EQ(readFile(outbox), expected);
    EXPECT_TRUE(s.sb.Lbl_NetworkJournalDown.visible());

    shareDown = false;
    if (fault == Fault::ShareFillsHalfWay) sendsBeforeFull = 3;
    if (fault == Fault::OutboxCannotBeChangedUntilMended) outboxStuck = true;
    if (fault == Fault::OutboxRewriteCutShortUntilMended) outboxFull = true;
    for (int refresh = 0; refresh < 3; ++refresh) s.sb.LoadJournalFile("NETWORK");
    // Whatever reached the share is there once; the rest still waits. An
    // outbox that cannot be changed is sent whole all the same: its stored
    // state keeps what has gone.
    const std::string got = readFile(shared);
    EXPECT_EQ(got, expected.substr(0, got.size())) << static_cast<int>(fault);
    if (fault == Fault::ShareFillsHalfWay) {
      EXPECT_LT(got.size(), expected.size()) << static_cast<int>(fault);
      EXPECT_TRUE(s.sb.Lbl_NetworkJournalDown.visible()) << "records still wait";
      for (int k = 1; k <= 6; ++k) EXPECT_TRUE(s.sb.InventoryGivenOut[k]) << "the waiting records still count";
    } else {
      EXPECT_EQ(got, expected) << static_cast<int>(fault);
      EXPECT_FALSE(networkOutboxPending(s.sb)) << static_cast<int>(fault);
    }

    // The share has room again and the outbox can be changed.
    sendsBeforeFull = -1;
    outboxStuck = false;
    outboxFull = false;
    for (int refresh = 0; refresh < 3; ++refresh) s.sb.LoadJournalFile("NETWORK");
    EXPECT_EQ(readFile(shared), expected) << static_cast<int>(fault);
    EXPECT_FALSE(networkOutboxPending(s.sb)) << static_cast<int>(fault);
    EXPECT_FALSE(s.sb.Lbl_NetworkJournalDown.visible()) << static_cast<int>(fault);
  }
}

// A damaged line of the outbox (a record cut short by a power cut, then
// closed by the next record's line end) never reaches the share, where every
// station would report it; the operator is told which file and line.
TEST_F(JournalTest, ADamagedOutboxLineIsNeverSentAndIsNamed) {
  const std::string folder = enableNetwork();
  const std::string outbox = dataFile(kNetworkOutboxFileName);
  writeFile(outbox, addRemove(1, "True", 11) + "2,True,12,0.0\r\n" + addRemove(3, "True", 13) + "zz\r\n" +
                        measurement());
  load();
  EXPECT_EQ(readBytes(folder + "/JournalFile.txt"), addRemove(1, "True", 11) + addRemove(3, "True", 13) + measurement());
  ASSERT_EQ(p.messageBoxes().size(), 1u);
  const std::string& told = p.messageBoxes()[0].text;
  EXPECT_NE(told.find(outbox), std::string::npos) << told;
  EXPECT_NE(told.find("line(s) 2, 4."), std::string::npos) << told;
  EXPECT_FALSE(networkOutboxPending(sb));
  EXPECT_FALSE(std::filesystem::exists(outbox));
  EXPECT_TRUE(sb.InventoryGivenOut[1]);
  EXPECT_FALSE(sb.InventoryGivenOut[2]);
}

// When the outbox's stored state is missing, damaged or belongs to other
// outbox bytes, the share says which waiting records reached it: those
// are not sent again, the rest is.
TEST_F(JournalTest, WithoutItsStoredStateTheOutboxSendsOnlyWhatTheShareLacks) {
  // A state as the station stores it: done bytes with their checksum, and
  // a checksum of the line.
  const auto fnv = [](const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return std::string(text);
  };
  const auto state = [&](const std::string& doneBytes) {
    const std::string line = "Outbox," + std::to_string(doneBytes.size()) + "," + fnv(doneBytes) + ",-1,-1,-1";
    return line + "," + fnv(line) + "\r\n";
  };
  const std::string onlyTheFirstSent = state(addRemove(1, "True", 11));
  ASSERT_EQ(onlyTheFirstSent.rfind("Outbox,63,", 0), 0u);
  const struct {
    const char* what;
    std::string state;  // empty: none
  } cases[] = {
      {"missing", ""},
      {"damaged", "Outbox,12,zz\r\n"},
      {"cut short", onlyTheFirstSent.substr(0, 30)},
      {"with a line checksum that does not match", "Outbox,0,cbf29ce484222325,-1,-1,-1,0000000000000000\r\n"},
      {"of other outbox bytes", state(addRemove(9, "True", 99))},
  };
  for (const bool downAtStart : {false, true}) {
    for (const auto& c : cases) {
      SpareStation s;
      std::string text;
      for (int bag = 1; bag <= 10; ++bag) text += pair(100 + bag);
      writeFile(s.dataFile("Total_Inventory.txt"), text);
      const std::string folder = s.enableNetwork();
      const std::string shared = folder + "/JournalFile.txt";
      // Two of the three waiting records reached the share before the
      // station stopped; another station's return followed.
      writeFile(shared, addRemove(1, "True", 11) + addRemove(2, "True", 12) + addRemove(1, "False", 0));
      writeFile(s.dataFile(kNetworkOutboxFileName),
                addRemove(1, "True", 11) + addRemove(2, "True", 12) + addRemove(3, "True", 13));
      if (!c.state.empty()) writeFile(s.dataFile(kNetworkOutboxStateFileName), c.state);
      if (downAtStart) {
        // A share that is down says nothing of what reached it.
        std::filesystem::rename(folder, folder + ".down");
        s.sb.Get_Readings();
        std::filesystem::rename(folder + ".down", folder);
        s.sb.LoadJournalFile("NETWORK");
      } else {
        s.sb.Get_Readings();
      }
      EXPECT_EQ(readBytes(shared), addRemove(1, "True", 11) + addRemove(2, "True", 12) + addRemove(1, "False", 0) +
                                       addRemove(3, "True", 13))
          << c.what << (downAtStart ? ", share down at the start" : "");
      EXPECT_FALSE(s.sb.InventoryGivenOut[1]) << c.what << ": the return stands";
      EXPECT_TRUE(s.sb.InventoryGivenOut[3]) << c.what;
      EXPECT_FALSE(networkOutboxPending(s.sb)) << c.what;
    }
  }
  // A sound state is believed over the share: what it says is still to
  // send is sent.
  SpareStation s;
  writeFile(s.dataFile("Total_Inventory.txt"), pair(101) + pair(102) + pair(103));
  const std::string shared = s.enableNetwork() + "/JournalFile.txt";
  writeFile(shared, addRemove(1, "True", 11) + addRemove(2, "True", 12));
  writeFile(s.dataFile(kNetworkOutboxFileName), addRemove(1, "True", 11) + addRemove(2, "True", 12));
  writeFile(s.dataFile(kNetworkOutboxStateFileName), onlyTheFirstSent);
  s.sb.Get_Readings();
  EXPECT_EQ(readBytes(shared), addRemove(1, "True", 11) + addRemove(2, "True", 12) + addRemove(2, "True", 12));
}

// Without its stored state, the outbox's records count as on the share only
// where the share holds them in the order they were sent: a return that
// looks like an older one (same pair, person 0, an empty panel) is not taken
// for sent because that older one is on the share before the record ahead
// of it in the outbox.
TEST_F(JournalTest, WithoutItsStoredStateAnOlderLookAlikeOnTheShareDoesNotCountAsSent) {
  const struct {
    const char* what;
    std::vector<std::string> share, outbox, sentAfter;
  } cases[] = {
      {"an older return of the pair, then the give-out that was sent",
       {addRemove(3, "True", 30), addRemove(3, "False", 0), addRemove(3, "True", 31)},
       {addRemove(3, "True", 31), addRemove(3, "False", 0)},
       {addRemove(3, "False", 0)}},
      {"another station's look-alike ahead of both",
       {addRemove(5, " 1", 0), addRemove(2, "True", 20)},
       {addRemove(2, "True", 20), addRemove(5, " 1", 0), addRemove(6, "True", 60)},
       {addRemove(5, " 1", 0), addRemove(6, "True", 60)}},
      {"both sent in their order, behind another station's lines",
       {addRemove(4, "False", 0), addRemove(3, "True", 31), addRemove(9, "True", 90), addRemove(4, "False", 0)},
       {addRemove(3, "True", 31), addRemove(4, "False", 0)},
       {}},
  };
  for (const auto& c : cases) {
    SpareStation s;
    std::string text;
    for (int bag = 1; bag <= 10; ++bag) text += pair(100 + bag);
    writeFile(s.dataFile("Total_Inventory.txt"), text);
    const std::string shared = s.enableNetwork() + "/JournalFile.txt";
    std::string share, outbox;
    for (const std::string& r : c.share) share += r;
    for (const std::string& r : c.outbox) outbox += r;
    writeFile(shared, share);
    writeFile(s.dataFile(kNetworkOutboxFileName), outbox);  // and no stored state
    s.sb.Get_Readings();
    std::string expected = share;
    for (const std::string& r : c.sentAfter) expected += r;
    EXPECT_EQ(readBytes(shared), expected) << c.what;
    EXPECT_FALSE(networkOutboxPending(s.sb)) << c.what;
  }
}

// An outbox that cannot take a record sends it straight to the share; when
// the share cannot take it either, the record is in the local journal only
// and no restart will send it, so other stations go on offering the pair:
// the operator is told, with the bag and the person, in either language.
TEST_F(JournalTest, ARecordNeitherTheOutboxNorTheShareTakesIsTold) {
  enum class Share { Up, Down, ReadOnly };
  const struct {
    Share share;
    int language;
    const char* told;  // nullptr: nothing to tell
  } cases[] = {
      {Share::Up, 1, nullptr},
      {Share::Down, 1, "bag number 104, given out to person number 31"},
      {Share::ReadOnly, 1, "bag number 104, given out to person number 31"},
      {Share::Down, 2, "la bolsa número 104, entregada a la persona número 31"},
  };
  for (const auto& c : cases) {
    SpareStation s;
    std::string text;
    for (int bag = 1; bag <= 10; ++bag) text += pair(100 + bag);
    writeFile(s.dataFile("Total_Inventory.txt"), text);
    const std::string folder = s.enableNetwork();
    const std::string shared = folder + "/JournalFile.txt";
    writeFile(shared, "");
    s.sb.Get_Readings();
    s.sb.LanguageNumber = c.language;
    const std::string outbox = s.dataFile(kNetworkOutboxFileName);
    HeadlessFiles& files = s.p.headlessFiles();
    // A read-only outbox; a share that is down or cannot be written.
    files.openFault = [&](const std::string& path, FileMode) {
      if (path.rfind(outbox, 0) == 0) return 70;
      if (path == shared && c.share == Share::ReadOnly) return 70;
      return 0;
    };
    if (c.share == Share::Down) std::filesystem::rename(folder, folder + ".down");
    s.sb.SelectedRecord = 4;
    s.sb.PendingJournalState = "True";
    s.sb.InventoryPersonNr[4] = 31;
    s.sb.InventoryGivenOut[4] = true;
    s.sb.Journal_AddRemove();
    const std::string record = addRemove(4, "True", 31);
    EXPECT_EQ(readBytes(s.dataFile("JournalFile.txt")), record) << c.told;
    if (c.share == Share::Down) std::filesystem::rename(folder + ".down", folder);
    files.openFault = nullptr;
    s.sb.LoadJournalFile("NETWORK");
    if (c.told == nullptr) {
      EXPECT_EQ(readBytes(shared), record);
      EXPECT_TRUE(s.p.messageBoxes().empty());
      continue;
    }
    EXPECT_EQ(readBytes(shared), "") << c.told;
    EXPECT_EQ(s.p.messageBoxes().size(), 1u) << c.told;
    if (s.p.messageBoxes().empty()) continue;
    const std::string& told = s.p.messageBoxes()[0].text;
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    EXPECT_NE(told.find(record.substr(0, record.size() - 2)), std::string::npos) << told;
  }
}

// An append to the share that reports a failure may still have left the
// record there (a network folder that took the bytes and then lost the
// connection before the flush could be confirmed or the append cut back):
// the next send looks at the share before it sends the record again.
TEST_F(JournalTest, ARecordWhoseSendReportedAFailureIsLookedForBeforeItIsSentAgain) {
  const std::string record = addRemove(4, "True", 31);
  const struct {
    const char* what;
    std::string leftOnShare;  // by the append that reported the failure
    std::string shareAfter;
    std::size_t told;  // the piece is a damaged line of the share
  } cases[] = {
      {"the whole record", record, record, 0},
      {"nothing", "", record, 0},
      {"a piece of it", record.substr(0, 10), record.substr(0, 10) + "\r\n" + record, 1},
      // A lone CR ends a line for every reader, so the record is there.
      {"all of it but its LF", record.substr(0, record.size() - 1), record.substr(0, record.size() - 1), 0},
  };
  for (const auto& c : cases) {
    SpareStation s;
    std::string text;
    for (int bag = 1; bag <= 10; ++bag) text += pair(100 + bag);
    writeFile(s.dataFile("Total_Inventory.txt"), text);
    const std::string shared = s.enableNetwork() + "/JournalFile.txt";
    writeFile(shared, "");
    s.sb.Get_Readings();
    bool failing = true;
    s.p.headlessFiles().writeFault = [&](const std::string& path) {
      if (path != shared || !failing) return false;
      failing = false;
      std::ofstream(shared, std::ios::binary | std::ios::app) << c.leftOnShare;
      return true;
    };
    s.sb.SelectedRecord = 4;
    s.sb.PendingJournalState = "True";
    s.sb.InventoryPersonNr[4] = 31;
    s.sb.InventoryGivenOut[4] = true;
    s.sb.Journal_AddRemove();
    EXPECT_TRUE(networkOutboxPending(s.sb)) << c.what;
    for (int refresh = 0; refresh < 2; ++refresh) s.sb.LoadJournalFile("NETWORK");
    EXPECT_EQ(readBytes(shared), c.shareAfter) << c.what;
    EXPECT_FALSE(networkOutboxPending(s.sb)) << c.what;
    EXPECT_EQ(s.p.messageBoxes().size(), c.told) << c.what;
  }
}

// A power cut can keep a record's CR and lose its LF. Every reader takes a
// lone CR for a line end, and so must the outbox: the records on either
// side of it are each sent once, neither taken for a damaged line.
TEST_F(JournalTest, AnOutboxRecordCutBetweenItsCrAndLfIsSentOnceWithTheNextOne) {
  const std::string folder = enableNetwork();
  const std::string shared = folder + "/JournalFile.txt";
  writeFile(shared, "");
  load();
  const std::string first = addRemove(3, "True", 30);
  writeFile(dataFile(kNetworkOutboxFileName), first.substr(0, first.size() - 1));
  std::filesystem::rename(folder, folder + ".down");
  sb.SelectedRecord = 4;
  sb.PendingJournalState = "True";
  sb.InventoryPersonNr[4] = 31;
  sb.InventoryGivenOut[4] = true;
  sb.Journal_AddRemove();
  std::filesystem::rename(folder + ".down", folder);
  for (int refresh = 0; refresh < 2; ++refresh) sb.LoadJournalFile("NETWORK");
  EXPECT_EQ(readBytes(shared), first + addRemove(4, "True", 31));
  EXPECT_FALSE(networkOutboxPending(sb));
  EXPECT_TRUE(p.messageBoxes().empty());
}

// A share journal that cannot be measured (here a link that leads nowhere;
// on a station, a share gone between two steps) is not written to: the send
// would have no length to look from afterwards, and looking from the start
// would take an older look-alike for the record.
TEST_F(JournalTest, AShareThatCannotBeMeasuredIsNotSentTo) {
  const std::string folder = enableNetwork();
  const std::string shared = folder + "/JournalFile.txt";
  load();
  std::filesystem::create_symlink("JournalFile.txt", shared);  // a loop
  sb.SelectedRecord = 3;
  sb.PendingJournalState = "False";
  sb.InventoryPersonNr[3] = 0;
  sb.Journal_AddRemove();
  EXPECT_TRUE(networkOutboxPending(sb));
  // The share is back, holding an older return of the same pair.
  std::filesystem::remove(shared);
  const std::string older = addRemove(3, "True", 30) + addRemove(3, "False", 0) + addRemove(3, "True", 31);
  writeFile(shared, older);
  sb.LoadJournalFile("NETWORK");
  EXPECT_EQ(readBytes(shared), older + addRemove(3, "False", 0));
  EXPECT_FALSE(networkOutboxPending(sb));
  EXPECT_FALSE(sb.InventoryGivenOut[3]) << "the return stands";
}

// The stored state says what of an outbox that cannot be taken away has
// been sent; the next record behind it is sent alone.
TEST_F(JournalTest, TheStoredStateKeepsWhatAStuckOutboxHasSent) {
  const std::string folder = enableNetwork();
  const std::string outbox = dataFile(kNetworkOutboxFileName);
  writeFile(outbox, addRemove(1, "True", 11));
  HeadlessFiles& files = p.headlessFiles();
  files.removeFault = [&](const std::string& path) { return path == outbox; };
  files.openFault = [&](const std::string& path, FileMode mode) {
    return path == outbox && mode == FileMode::Output ? 70 : 0;
  };
  load();
  const std::string state = readBytes(dataFile(kNetworkOutboxStateFileName));
  const std::string sent = "Outbox," + std::to_string(addRemove(1, "True", 11).size()) + ",";
  EXPECT_EQ(state.rfind(sent, 0), 0u) << state;
  sb.SelectedRecord = 2;
  sb.PendingJournalState = "True";
  sb.InventoryPersonNr[2] = 12;
  sb.Journal_AddRemove();
  for (int refresh = 0; refresh < 2; ++refresh) sb.LoadJournalFile("NETWORK");
  EXPECT_EQ(readBytes(folder + "/JournalFile.txt"), addRemove(1, "True", 11) + addRemove(2, "True", 12));
  EXPECT_EQ(readBytes(outbox), addRemove(1, "True", 11) + addRemove(2, "True", 12)) << "an outbox that only grows";
  EXPECT_FALSE(networkOutboxPending(sb));
  EXPECT_FALSE(sb.Lbl_NetworkJournalDown.visible());
}

TEST(JournalRecordTest, AddRemoveLineFormsItsNumbers) {
  EXPECT_EQ(addRemoveRecordLine(31999, "False", 0, PanelEye{}, PanelEye{-6.0, -2.75, 180, 0.625, -7.375}),
            "31999,False,0,0.00,0.00,000,0.00,(0.00),-6.00,-2.75,180,0.63,(-7.38)");
}

TEST(JournalRecordTest, MeasurementFieldWithACommaIsQuoted) {
  EXPECT_EQ(measurementRecordLine({"1,5", "", "", "", "", "", "", "", "", ""}),
            "Measurement,\"1,5\",,,,,,,,,");
}

}  // namespace
}  // namespace lv::test
