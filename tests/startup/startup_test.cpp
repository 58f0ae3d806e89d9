// The start-up sequence and the exit routine, as a station shows them.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_station.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

// Runs whole start-ups and exits of a station on the headless platform and checks the state they
// leave: folders, files, port, searches, flags and message boxes. Tests write an options file
// first, or leave it out on purpose, then prepare the fakes and call start(), which returns false
// when the program ended on the way. A repeated start-up does nothing more, so tests that try
// several cases build a fresh station for each. `main` and `po` refer to windows of `s`, so `s`
// must stay declared before them.
class StartupTest : public ::testing::Test {
 protected:
  TestStation s;
  Frm_Sightbin& main = s.main;
  Frm_ProgramOptions& po = s.po;
  std::string dataFolder() const { return s.p.documentsDir() + "/Eyevault"; }
};

TEST_F(StartupTest, AStartFromAGoodOptionsFileSetsUpTheStation) {
  s.writeOptions(designOptionsFields());
  ASSERT_TRUE(s.start());

  EXPECT_TRUE(fs::is_directory(dataFolder()));
  EXPECT_EQ(main.InventoryLocation, dataFolder());
  EXPECT_EQ(main.ReportFileName, dataFolder() + "/Total_Inventory_Report.txt");
  EXPECT_EQ(main.DeletedFileName, dataFolder() + "/Total_Inventory_Deleted_Rejected.txt");
  EXPECT_EQ(main.UnMatchedFileName, dataFolder() + "/Total_Inventory_UnMatched.txt");
  EXPECT_EQ(main.ProgramFilesLocation, s.p.programFilesDir());
  // Step 30: the blind box is checked and unchecked, two searches, the first
  // of which loads the inventory.
  EXPECT_EQ(main.searchCount(), 2);
  // No Total_Inventory.txt is put into the data folder here, and the inventory still counts as
  // loaded.
  EXPECT_TRUE(main.InventoryLoaded);
  EXPECT_EQ(main.Chk_BlindRight.value(), 0);
  // Step 28: the port is opened for every model, "NONE" included.
  EXPECT_EQ(s.p.fakeSerial().opens, 1);
  EXPECT_FALSE(main.FirstLoad);
  EXPECT_FALSE(main.JumpBack);
  EXPECT_EQ(main.Lst_LeftSelection.listCount(), 0);
  EXPECT_EQ(s.p.loop().app().title, "Lensvault");
  EXPECT_EQ(main.Txt_PersonNumber.text(), "1");
  // The cleared box holds four blanks, not an empty text.
  EXPECT_EQ(main.Txt_Sphere_Left.text(), "    ");
  EXPECT_EQ(main.Axis_DeviationValue, "15");
  EXPECT_EQ(main.Axis_DeviationValueDefault, "15");
  EXPECT_TRUE(main.visible());
  EXPECT_TRUE(s.p.messageBoxes().empty());
  EXPECT_TRUE(s.p.headless().modalsShown.empty());
  // The options file is closed again.
  EXPECT_FALSE(s.p.files().isOpen(main.Filenum));
}

TEST_F(StartupTest, TheStepsComeInTheirOrder) {
  s.writeOptions(designOptionsFields());
  fs::create_directories(dataFolder());
  fs::copy_file(std::string(LV_SOURCE_DIR) + "/samples/Total_Inventory.txt", dataFolder() + "/Total_Inventory.txt");
  // preload() builds the windows without the start-up, so the handlers can be replaced before
  // runStartup() reaches them.
  s.preload();
  std::vector<std::string> seen;
  // Field 1 presses the default preset: the data folder is there, the entry
  // panel is cleared and the handlers hold still; the port is not open yet.
  main.Cmd_Default.onClick = [&] {
    seen.push_back("options");
    EXPECT_TRUE(fs::is_directory(dataFolder()));
    EXPECT_TRUE(main.JumpBack);
    EXPECT_EQ(main.Txt_PersonNumber.text(), "1");
    EXPECT_EQ(s.p.fakeSerial().opens, 0);
  };
  // Step 30: both searches run with the port open and before the lists are built.
  auto blind = main.Chk_BlindRight.onClick;
  main.Chk_BlindRight.onClick = [&] {
    seen.push_back("blind");
    EXPECT_EQ(s.p.fakeSerial().opens, 1);
    EXPECT_FALSE(main.JumpBack);
    EXPECT_EQ(s.p.loop().app().title, "Lensvault");
    EXPECT_EQ(main.Lst_LeftInventory.listCount(), 0);
    blind();
  };
  ASSERT_TRUE(s.runStartup());
  EXPECT_EQ(seen, (std::vector<std::string>{"options", "blind", "blind"}));
  EXPECT_EQ(main.searchCount(), 2);
  EXPECT_TRUE(main.InventoryLoaded);
  // Step 32: the lists are built last.
  EXPECT_GT(main.Lst_LeftInventory.listCount(), 0);
  EXPECT_GT(main.Lst_RightInventory.listCount(), 0);
}

TEST_F(StartupTest, TheSequenceRunsOncePerProcess) {
  s.writeOptions(designOptionsFields());
  ASSERT_TRUE(s.start());
  // A second run would clear the entry panel and put "1" back, and its searches would raise the
  // count above 2.
  main.Txt_PersonNumber.setText("7");
  main.Form_Load();
  EXPECT_EQ(main.Txt_PersonNumber.text(), "7");
  EXPECT_EQ(main.searchCount(), 2);
}

TEST_F(StartupTest, ASecondStationShowsItsMessageInTheFilesLanguageAndEnds) {
  auto fields = designOptionsFields();
  // Index 56 is field 57 of the line, the language number. The message comes out in language 2, so
  // the file is read before the second station is turned away.
  fields.at(56) = "2";
  s.writeOptions(fields);
  s.p.fakeLock().another = true;
  EXPECT_FALSE(s.start());
  ASSERT_EQ(s.p.messageBoxes().size(), 1u);
  const ShownBox& box = s.p.messageBoxes()[0];
  EXPECT_EQ(box.text, s.st.Frm_Advisor.Translate(2, 443));
  EXPECT_EQ(box.icon(), mb::Critical);
  EXPECT_EQ(main.LanguageNumber, 2);
  // It ended before the serial port was opened and the inventory loaded.
  EXPECT_EQ(s.p.fakeSerial().opens, 0);
  EXPECT_FALSE(main.InventoryLoaded);
}

TEST_F(StartupTest, TheCommandLineOverridesTheHighestBagNumber) {
  struct Case {
    const char* commandLine;
    const char* expected;
  } cases[] = {{"5000", "5000"}, {"0", "1"}, {"", "32000"}};
  for (const Case& c : cases) {
    // Each case needs its own station, since the sequence runs once. The command line must be set
    // before start(); "0" is raised to 1 like a typed number, and an empty one leaves the file's
    // 32000 in place.
    TestStation station;
    station.writeOptions(designOptionsFields());
    station.p.loop().app().commandLine = c.commandLine;
    ASSERT_TRUE(station.start()) << c.commandLine;
    EXPECT_EQ(station.po.Txt_HighestInventoryNumber.text(), c.expected) << "command line " << c.commandLine;
  }
}

TEST_F(StartupTest, TheEyeMatchModeEndsAsBothEyesWhateverTheFileSays) {
  // writeOptionsWith() counts fields from 1, while at() elsewhere in these tests counts from 0.
  s.writeOptionsWith(2, "LEFT-ONLY");
  ASSERT_TRUE(s.start());
  EXPECT_TRUE(main.MatchBothValue);
  EXPECT_FALSE(main.LeftOnlyValue);
  EXPECT_FALSE(main.RightOnlyValue);
  EXPECT_TRUE(po.Opt_MatchBoth.value());
}

TEST_F(StartupTest, AnUnreachableNetworkJournalLeavesItsLengthAtZero) {
  auto fields = designOptionsFields();
  // Index 44 switches the network journal on and index 45 holds its folder, here one that was
  // never made.
  fields.at(44) = "YES";
  fields.at(45) = s.p.root() + "/no-such-share/journals";
  s.writeOptions(fields);
  ASSERT_TRUE(s.start());
  EXPECT_EQ(po.Chk_EnableNetJournal.value(), 1);
  EXPECT_EQ(main.JournalFileLength, 0);
  EXPECT_TRUE(main.visible());
}

TEST_F(StartupTest, AReachableNetworkJournalIsMeasured) {
  std::string share = s.p.root() + "/share";
  // Ten characters with CR LF make 12 bytes, the length expected below.
  writeFile(share + "/JournalFile.txt", "12,ADD,1,5\r\n");
  auto fields = designOptionsFields();
  fields.at(44) = "YES";
  fields.at(45) = share;
  s.writeOptions(fields);
  ASSERT_TRUE(s.start());
  EXPECT_EQ(main.JournalFileLength, 12);
}

TEST_F(StartupTest, WithoutADocumentsFolderTheDataFolderGoesInTheHomeFolder) {
  s.p.folders().setOverride("XDG_DOCUMENTS_DIR", "");
  s.writeOptions(designOptionsFields());
  ASSERT_TRUE(s.start());
  EXPECT_TRUE(fs::is_directory(s.p.homeDir() + "/Eyevault")) << main.InventoryLocation;
}

TEST_F(StartupTest, ADataFolderThatCannotBeMadeIsReportedAndEnds) {
  // A file where the documents folder should be: nothing can be made in it.
  fs::remove_all(s.p.documentsDir());
  writeFile(s.p.documentsDir(), "not a folder");
  s.writeOptions(designOptionsFields());
  EXPECT_FALSE(s.start());
  ASSERT_FALSE(s.p.messageBoxes().empty());
  EXPECT_NE(s.p.messageBoxes()[0].text.find("Eyevault"), std::string::npos);
  EXPECT_EQ(s.p.messageBoxes()[0].icon(), mb::Critical);
}

TEST_F(StartupTest, AFirstStartShowsTheOptionsWindowAndLoadsWhatItWrote) {
  int shown = 0;
  // No options file was written, so the start-up shows the window; CONTINUE writes the file and
  // the start-up reads it. One showing is enough, since that reading succeeds.
  s.p.headless().onModal("Frm_ProgramOptions", [&](Form&) {
    ++shown;
    EXPECT_FALSE(main.visible());
    po.Cmd_Continue.userClick();
  });
  ASSERT_TRUE(s.start());
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(fs::exists(s.optionsPath()));
  EXPECT_TRUE(main.visible());
  EXPECT_EQ(main.searchCount(), 2);
}

TEST_F(StartupTest, AnOptionsFileThatStaysUnreadableDoesNotTrapTheOperator) {
  // The folder cannot hold the file: CONTINUE cannot write it.
  fs::create_directories(s.optionsPath());
  int shown = 0;
  s.p.headless().onModal("Frm_ProgramOptions", [&](Form&) {
    ++shown;
    po.Cmd_Continue.userClick();
  });
  EXPECT_FALSE(s.start());
  // The window is offered once; a start-up that kept offering it would never get here.
  EXPECT_EQ(shown, 1);
  ASSERT_FALSE(s.p.messageBoxes().empty());
  const ShownBox& last = s.p.messageBoxes().back();
  EXPECT_NE(last.text.find("Eyestock-Options.txt"), std::string::npos);
  EXPECT_EQ(last.icon(), mb::Critical);
}

TEST_F(StartupTest, EveryWayOutRunsTheExitRoutine) {
  struct Way {
    const char* name;
    std::function<void(Frm_Sightbin&)> leave;
  } ways[] = {{"button", [](Frm_Sightbin& m) { m.Cmd_CloseProgram.userClick(); }},
              {"menu", [](Frm_Sightbin& m) { m.ExitProgram.userClick(); }},
              {"close box", [](Frm_Sightbin& m) { m.userClose(); }}};
  for (const Way& way : ways) {
    TestStation station;
    station.writeOptions(designOptionsFields());
    ASSERT_TRUE(station.start());
    // Asserted open first, so that a closed port below shows the exit routine at work.
    ASSERT_TRUE(station.p.fakeSerial().portOpen());
    // The exit leaves through an exception, which travels out of the click itself.
    EXPECT_THROW(way.leave(station.main), ProgramEnded) << way.name;
    EXPECT_FALSE(station.p.fakeSerial().portOpen()) << way.name;
    EXPECT_TRUE(station.p.loop().ended()) << way.name;
  }
}

}  // namespace
}  // namespace lv::test
