// The options file: reading its fields at start-up with their checks and
// messages, composing and writing it, and the first start without one.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_station.h"
#include "startup/options_file.h"

namespace lv {
namespace {

using test::TestStation;

// Runs whole station start-ups against options files made for the purpose and checks the controls,
// message boxes and serial port they lead to. Field numbers given to writeOptionsWith count from 1
// while the vectors count from 0, so the port is field 9 but f[8]. Tests that must touch the forms
// before the file is read call preload() and then runStartup() in place of start(). In the other
// direction, composeOptionsLine() turns the window's controls into one line and writeOptionsFile()
// puts that line on disk.
class OptionsFileTest : public ::testing::Test, public TestStation {};

TEST_F(OptionsFileTest, DesignFileStartsAndComposesTheSameLine) {
  writeOptions(test::designOptionsFields());
  ASSERT_TRUE(start());
  EXPECT_TRUE(p.messageBoxes().empty());
  // With a file present the options window must stay closed; it is shown by itself only when there
  // is no file.
  EXPECT_TRUE(p.headless().modalsShown.empty());
  EXPECT_EQ(test::splitOptionsLine(po.composeOptionsLine()), test::designOptionsFields());
}

TEST_F(OptionsFileTest, SevenFieldFileEndsWithTheModelMessage) {
  auto f = test::designOptionsFields();
  // Seven fields stop just short of the model in field 8, which is then read as empty text.
  f.resize(7);
  writeOptions(f);
  EXPECT_FALSE(start());
  ASSERT_EQ(p.messageBoxes().size(), 1u);
  const test::ShownBox& box = p.messageBoxes()[0];
  EXPECT_EQ(box.icon(), mb::Critical);
  EXPECT_EQ(box.title, "Options File Error!");
  // The message quotes the value it rejected, so an empty model shows as a bare pair of quotes.
  EXPECT_NE(box.text.find("\"\""), std::string::npos) << box.text;
  EXPECT_NE(box.text.find(optionsPath()), std::string::npos) << box.text;
  // The model is checked before the port is opened, so a rejected file never touches the serial
  // line.
  EXPECT_EQ(p.fakeSerial().opens, 0);
}

TEST_F(OptionsFileTest, UnsupportedModelMessageNamesTheValueAndTheFile) {
  writeOptionsWith(8, "Acme 3000");
  EXPECT_FALSE(start());
  ASSERT_EQ(p.messageBoxes().size(), 1u);
  EXPECT_EQ(p.messageBoxes()[0].text,
            "Unsupported autorefractor model \"Acme 3000\" was selected in options file!\r\n" + optionsPath() +
                "\r\n-- Exiting");
}

TEST_F(OptionsFileTest, UnsupportedKeywordsEndTheProgram) {
  // Here field counts from 1 and text is the number of the expected message. "DEFAULTS" is one
  // letter longer than a valid keyword, so matching only the beginning would wrongly let it
  // through.
  struct Case {
    int field;
    std::string value;
    int text;
  } cases[] = {{1, "DEFAULTS", 444}, {1, "", 444}, {2, "BOTH", 446}, {3, "READING", 447}};
  for (const Case& c : cases) {
    // A Spanish file: its language field is not read yet, so the box is English.
    TestStation s;
    auto f = test::designOptionsFields();
    f.at(c.field - 1) = c.value;
    f.at(56) = "2";
    s.writeOptions(f);
    EXPECT_FALSE(s.start()) << c.field;
    ASSERT_EQ(s.p.messageBoxes().size(), 1u) << c.field;
    EXPECT_EQ(s.p.messageBoxes()[0].text, s.text(c.text));
    EXPECT_EQ(s.p.messageBoxes()[0].title, s.text(445));
    EXPECT_EQ(s.p.messageBoxes()[0].icon(), mb::Critical);
    // The early exit must close the file as well, not only the successful path.
    EXPECT_FALSE(s.p.files().isOpen(s.main.Filenum));
  }
}

TEST_F(OptionsFileTest, PresetKeywordPressesTheMainWindowButton) {
  struct Case {
    std::string keyword;
    // A pointer to member lets one table serve every station: it is applied to the main window of
    // whichever station the loop has just built.
    CommandButton Frm_Sightbin::*button;
  } cases[] = {{"EXACT-MATCH", &Frm_Sightbin::Cmd_2Exact_Match}, {"default/4", &Frm_Sightbin::CMD_2DefDev4},
               {"DEFAULT/2", &Frm_Sightbin::CMD_2DefDev2},       {"DEFAULT", &Frm_Sightbin::Cmd_Default},
               {"DEFAULT*2", &Frm_Sightbin::Cmd_2DefTimes2},     {"Max", &Frm_Sightbin::Cmd_MAX}};
  for (const Case& c : cases) {
    TestStation s;
    s.writeOptionsWith(1, c.keyword);
    // The forms must exist before the handlers are replaced, and the handlers must be replaced
    // before the file is read, hence the split start.
    s.preload();
    std::string pressed;
    // All six buttons record their name, so comparing the whole string proves that the right one
    // was pressed, once, and no other. The mixed-case keywords "default/4" and "Max" show that
    // case does not matter.
    for (const Case& other : cases) {
      CommandButton& b = s.main.*other.button;
      b.onClick = [&pressed, &b] { pressed += b.name(); };
    }
    ASSERT_TRUE(s.runStartup()) << c.keyword;
    EXPECT_EQ(pressed, (s.main.*c.button).name()) << c.keyword;
  }
}

// The field is converted to a number and back, so "03" selects option 3 and is kept as "3",
// without its zero.
TEST_F(OptionsFileTest, PortNumberIsTheFieldsLeadingNumber) {
  writeOptionsWith(9, "03");
  ASSERT_TRUE(start());
  EXPECT_EQ(main.ComPortNumber, "3");
  EXPECT_TRUE(po.Opt_Com(3).value());
  EXPECT_EQ(p.fakeSerial().commPort(), 3);
  EXPECT_TRUE(p.messageBoxes().empty());
}

TEST_F(OptionsFileTest, PortOutOfRangeIsReportedAndNoneSelected) {
  writeOptionsWith(9, "17");
  ASSERT_TRUE(start());
  ASSERT_EQ(p.messageBoxes().size(), 1u);
  const test::ShownBox& box = p.messageBoxes()[0];
  EXPECT_EQ(box.text, text(448) + "17" + text(449) + "\r\n" + text(450) + "\r\n" + text(451));
  EXPECT_EQ(box.title, text(445));
  EXPECT_EQ(box.icon(), mb::Critical);
  // A bad port does not stop the start. The option falls back to 0 and the serial port stays on 1,
  // while the main window keeps the "17" it read.
  EXPECT_TRUE(po.Opt_Com(0).value());
  EXPECT_EQ(main.ComPortNumber, "17");
  EXPECT_EQ(p.fakeSerial().commPort(), 1);
}

TEST_F(OptionsFileTest, LowerCaseModelIsAcceptedButLowerCaseYesLaterIsNot) {
  auto f = test::designOptionsFields();
  f[6] = "yes";                 // 7: capture, upper-cased
  f[7] = "marconidek ark-20/30";  // 8
  f[41] = "yes";                // 42: compared as written
  writeOptions(f);
  ASSERT_TRUE(start());
  EXPECT_EQ(main.AutoRefractorType, "MARCONIDEK ARK-20/30");
  EXPECT_TRUE(po.Opt_MarcoNidekArk.value());
  EXPECT_EQ(po.Chk_EnableAutorefractorDataCapture.value(), 1);
  // "yes" differs from "YES" in a field compared as written, so the box ends up unchecked,
  // although the same spelling switched capture on in field 7.
  EXPECT_EQ(po.Chk_ReadingGlasses.value(), 0);
  EXPECT_TRUE(main.Cmd_ReadingGlasses.visible());
}

TEST_F(OptionsFileTest, YearsBelowThirtyFiveShowButAreStoredAsThirtyFive) {
  writeOptionsWith(41, "30");
  ASSERT_TRUE(start());
  EXPECT_EQ(po.Txt_YearsOverMinus.text(), "30");
  EXPECT_EQ(main.Txt_YearsOverMinus.text(), "30");
  // The minimum is applied only when the line is composed: 30 stays in both text boxes, but field
  // 41 goes out as 35.
  EXPECT_EQ(test::splitOptionsLine(po.composeOptionsLine()).at(40), "35");
}

TEST_F(OptionsFileTest, HighestInventoryNumberOutsideTheRangeBecomes32000) {
  // Covers too low, empty, too high, zero and not a number. The value 1 is refused too, so the
  // lowest number accepted lies above it.
  for (const std::string value : {"1", "", "40000", "0", "abc"}) {
    TestStation s;
    s.writeOptionsWith(50, value);
    ASSERT_TRUE(s.start()) << value;
    EXPECT_EQ(s.po.Txt_HighestInventoryNumber.text(), "32000") << value;
  }
  writeOptionsWith(50, "250");
  ASSERT_TRUE(start());
  EXPECT_EQ(po.Txt_HighestInventoryNumber.text(), "250");
}

TEST_F(OptionsFileTest, PaddedRetinomax2KeywordIsRecognised) {
  auto f = test::designOptionsFields();
  f[6] = "YES";
  // The keyword has 16 characters, so with 26 spaces the field is 42 long. The main window holds
  // it without the padding.
  f[7] = "NIKON RETINOMAX2" + spaces(26);
  f[8] = " 2";
  writeOptions(f);
  ASSERT_TRUE(start());
  EXPECT_EQ(main.AutoRefractorType, "NIKON RETINOMAX2");
  EXPECT_TRUE(po.Opt_NikonRetinomax2.value());
  EXPECT_EQ(p.fakeSerial().settings(), "9600,n,8,1");
  EXPECT_EQ(p.fakeSerial().commPort(), 2);
  // Written back with its padding.
  EXPECT_EQ(test::splitOptionsLine(po.composeOptionsLine()).at(7), "NIKON RETINOMAX2" + spaces(26));
}

TEST_F(OptionsFileTest, PortNoneKeepsTheLaterFieldsInPlace) {
  writeOptions(test::designOptionsFields());
  ASSERT_TRUE(start());
  po.Chk_EnableAutorefractorDataCapture.userClick();
  po.Opt_NikonRetinomax3.userClick();
  po.Opt_Com(0).userClick();
  auto f = test::splitOptionsLine(po.composeOptionsLine());
  // Port none must still be written as a field of its own. If it were left out, the line would
  // have 56 fields and everything after the port would be read one place too early.
  ASSERT_EQ(f.size(), 57u);
  EXPECT_EQ(f[7], "NIKON RETINOMAX3" + spaces(26));
  EXPECT_EQ(f[8], " 0");
  EXPECT_EQ(f[9], "YES");
  EXPECT_EQ(f[10], "0");
}

TEST_F(OptionsFileTest, SpanishInTheFileSwitchesFromEnglish) {
  writeOptionsWith(57, "2");
  ASSERT_TRUE(start());
  EXPECT_EQ(main.LanguageNumber, 2);
  EXPECT_EQ(po.Chk_Spanish.value(), 1);
  EXPECT_EQ(po.Chk_English.value(), 0);
  EXPECT_EQ(main.Chk_Español.value(), 1);
  // The tooltip is compared with the Spanish text itself, which shows that the captions were
  // changed and not just the language number.
  EXPECT_EQ(po.Cmd_ExactMatch.toolTipText(), st.Frm_Advisor.Translate(2, 431));
}

TEST_F(OptionsFileTest, NotesLineCountSurvivesARestart) {
  writeOptionsWith(56, "5");
  ASSERT_TRUE(start());
  EXPECT_EQ(po.Txt_Notes_Line_count.text(), "5");
}

TEST_F(OptionsFileTest, MissingOrEmptyFieldsKeepOrTakeTheirDefaults) {
  auto f = test::designOptionsFields();
  f[4] = "YES";  // diagnostic on, so a file cut here still shows what it applied
  // Cuts the file after the port, so fields 10 to 57 are missing. The model in field 8 has to
  // remain, since start-up ends without it.
  f.resize(9);
  writeOptions(f);
  ASSERT_TRUE(start());
  EXPECT_EQ(main.DiagnosticValue, 1);
  EXPECT_EQ(po.Txt_From(4).text(), "56");
  EXPECT_EQ(po.Chk_IncludeEither.value(), 1);
  EXPECT_EQ(po.Chk_UpTo50.value(), 1);
  EXPECT_EQ(po.Txt_NetworkJournalPath.text(), "C:\\NetworkJournal");
  EXPECT_EQ(po.Txt_MinReader.text(), "1.00");
  EXPECT_EQ(po.Txt_MaxReader.text(), "4.00");
  EXPECT_EQ(po.Chk_PrintPrescription.value(), 0);
  EXPECT_EQ(main.LanguageNumber, 1);
}

// Every field away from its design value (field 10 cannot be: focometer
// support stays off), texts with commas included.
void changeEveryField(Frm_ProgramOptions& po) {
  // The preset is composed from the button colours, not from a stored value, so changing it means
  // recolouring the buttons.
  po.Cmd_RestoreDefaults.setBackColor(kCyan);
  po.Cmd_MAX.setBackColor(kYellow);
  po.Opt_RightOnly.setValue(true);
  po.Chk_MatchReadingOnly.setValue(1);
  po.Chk_NOSpherical_Equivalent.setValue(0);
  po.Chk_Diagnostic.setValue(1);
  po.Chk_RefreshAddRemove.setValue(1);
  po.Chk_EnableAutorefractorDataCapture.setValue(1);
  po.Opt_MarcoNidekArk.setValue(true);
  po.Opt_Com(7).setValue(true);
  for (int i = 0; i <= 7; ++i) {
    po.Txt_From(i).setText(std::to_string(i * 10 + 1));
    po.Txt_To(i).setText(std::to_string(i * 10 + 9));
    // Row 3, for example, becomes 31 to 39 with "0.3". The last row gets a comma inside its value,
    // which the line must carry without splitting it into two fields.
    po.Txt_Add(i).setText(i == 7 ? "3,80" : "0." + std::to_string(i));
  }
  po.Chk_PrintPrescription.setValue(0);
  po.Chk_AutoSearch.setValue(1);
  po.Chk_ConfidenceLevel.setValue(1);
  po.Chk_AutoSearchWhenRead.setValue(1);
  po.Chk_PrintGlassesPrescriptions.setValue(0);
  po.Chk_OrvaneRule.setValue(0);
  // Must be at least 35, or composing would raise it and the round trip would not compare the
  // value set here.
  po.Txt_YearsOverMinus.setText("50");
  po.Chk_ReadingGlasses.setValue(0);
  po.Chk_LensFrames.setValue(0);
  po.Chk_IncludeEither.setValue(0);
  po.Chk_EnableNetJournal.setValue(1);
  po.Txt_NetworkJournalPath.setText("/srv/clinic,journal");
  po.Chk_UpTo50.setValue(1);
  po.Cmb_ChoosePrinter.setText("Ward 3, Printer");
  po.Chk_ShowLevel.setValue(1);
  po.Txt_HighestInventoryNumber.setText("12000");
  po.Chk_RecordManual.setValue(1);
  po.Txt_MinReader.setText("1.50");
  po.Txt_MaxReader.setText("3.50");
  po.Chk_EnableAutoRefresh.setValue(0);
  po.Chk_Notes.setValue(0);
  po.Txt_Notes_Line_count.setText("4");
  po.Chk_Spanish.setValue(1);
}

TEST_F(OptionsFileTest, WriteReadRoundTripOfEveryChangedField) {
  preload();
  changeEveryField(po);
  const std::string line = po.composeOptionsLine();
  auto written = test::splitOptionsLine(line);
  ASSERT_EQ(written.size(), 57u);
  const auto design = test::designOptionsFields();
  for (int i = 0; i < 57; ++i) {
    if (i != 9) {
      // Guards the test itself: a field that changeEveryField leaves at its design value would
      // pass the round trip without proving anything.
      EXPECT_NE(written[i], design[i]) << "field " << i + 1;
    }
  }
  // A text with a comma is put in quotes, so that the comma is not taken for a field separator.
  EXPECT_NE(line.find("\"Ward 3, Printer\""), std::string::npos);

  ASSERT_TRUE(writeOptionsFile(st, line));
  EXPECT_EQ(test::readFile(optionsPath()), line + "\r\n");
  EXPECT_TRUE(p.files().isReadOnly(optionsPath()));

  // A second station reads the file back.
  TestStation again;
  std::filesystem::create_directories(std::filesystem::path(again.optionsPath()).parent_path());
  std::filesystem::copy_file(optionsPath(), again.optionsPath());
  again.preload();
  bool maxPressed = false, rightOnly = false;
  again.main.Cmd_MAX.onClick = [&] { maxPressed = true; };
  // The original handler is kept and called first, so the wrapper sees the value it has just set
  // in the main window.
  auto rightOnlyClick = again.po.Opt_RightOnly.onClick;
  again.po.Opt_RightOnly.onClick = [&] {
    rightOnlyClick();
    rightOnly = again.main.RightOnlyValue;
  };
  ASSERT_TRUE(again.runStartup());
  EXPECT_TRUE(again.p.messageBoxes().empty());
  EXPECT_TRUE(maxPressed);
  EXPECT_TRUE(rightOnly);
  EXPECT_EQ(again.main.Chk_OnlyBifocals.value(), 1);
  auto read = test::splitOptionsLine(again.po.composeOptionsLine());
  // Starts at field 4 because the first three are proved above by the two flags and
  // Chk_OnlyBifocals. The preset could not be compared here anyway, as the replaced Cmd_MAX
  // handler does none of the button's own work.
  for (int i = 3; i < 57; ++i) EXPECT_EQ(read.at(i), written[i]) << "field " << i + 1;
  EXPECT_EQ(again.main.LanguageNumber, 2);
  EXPECT_EQ(again.p.fakeSerial().commPort(), 7);
  EXPECT_EQ(again.p.fakeSerial().settings(), "9600,o,8,1");
}

TEST_F(OptionsFileTest, FailedWriteLeavesTheOldFile) {
  writeOptions(test::designOptionsFields());
  const std::string before = test::readBytes(optionsPath());
  // The temporary file's place is taken by a folder, so nothing can be written.
  std::filesystem::create_directories(optionsPath() + ".new");
  preload();
  // The line goes to the ".new" file first, and the old file is replaced only once that has
  // worked, so a failure here costs nothing.
  EXPECT_FALSE(writeOptionsFile(st, "MAX"));
  EXPECT_EQ(test::readBytes(optionsPath()), before);
}

TEST_F(OptionsFileTest, WriteCreatesTheFolderAndLeavesNoTemporaryFile) {
  preload();
  // No options file was written beforehand, so this call has to create the folder too.
  ASSERT_TRUE(writeOptionsFile(st, po.composeOptionsLine()));
  EXPECT_TRUE(std::filesystem::exists(optionsPath()));
  EXPECT_FALSE(std::filesystem::exists(optionsPath() + ".new"));
  // A read-only file from an earlier save is replaced too.
  ASSERT_TRUE(writeOptionsFile(st, "MAX"));
  EXPECT_EQ(test::readFile(optionsPath()), "MAX\r\n");
}

TEST_F(OptionsFileTest, FirstStartShowsTheWindowWritesTheFileAndLoadsIt) {
  ASSERT_FALSE(std::filesystem::exists(optionsPath()));
  bool designState = false;
  p.headless().onModal("Frm_ProgramOptions", [&](Form& f) {
    auto& w = static_cast<Frm_ProgramOptions&>(f);
    // Shown without its load (no printer list), but with the tolerances in force.
    designState = w.Cmb_ChoosePrinter.listCount() == 0 && w.Txt_Axis_Deviation.text() == "15";
    w.Chk_EnableAutorefractorDataCapture.userClick();
    w.Opt_NikonRetinomax.userClick();
    w.Opt_Com(4).userClick();
    w.Txt_Notes_Line_count.userSetText("3");
    w.Cmd_Continue.userClick();
  });
  ASSERT_TRUE(start());
  // One entry only: loading the file just written must not open the window a second time.
  EXPECT_EQ(p.headless().modalsShown, std::vector<std::string>{"Frm_ProgramOptions"});
  EXPECT_TRUE(designState);
  // Choosing a new model brings no restart notice here, because the settings are loaded straight
  // after the window closes.
  EXPECT_TRUE(p.messageBoxes().empty());
  ASSERT_TRUE(std::filesystem::exists(optionsPath()));
  // Drops the closing "\r\n", two characters, which would otherwise stick to the last field.
  auto f = test::splitOptionsLine(test::readFile(optionsPath()).substr(0, test::readFile(optionsPath()).size() - 2));
  ASSERT_EQ(f.size(), 57u);
  EXPECT_EQ(f[7], "NIKON RETINOMAX");
  EXPECT_EQ(f[8], " 4");
  // The load ran again from the file.
  EXPECT_EQ(main.AutoRefractorType, "NIKON RETINOMAX");
  // The port is written as " 4" with a leading space and comes back as "4", a sign that it was
  // read from the file.
  EXPECT_EQ(main.ComPortNumber, "4");
  EXPECT_EQ(p.fakeSerial().commPort(), 4);
  EXPECT_EQ(p.fakeSerial().settings(), "1200,n,8,2");
  EXPECT_TRUE(p.fakeSerial().portOpen());
  EXPECT_TRUE(main.visible());
  EXPECT_FALSE(main.FirstLoad);
}

}  // namespace
}  // namespace lv
