// Help: every label, button and menu item opens its document in the language
// in force, from the help folder; the help-areas window and its download link.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "startup/string_table.h"
#include "ui/help_documents.h"
#include "ui/ui_station.h"

namespace lv {
namespace {

using test::UiStation;

struct HelpCase {
  const char* what;
  std::function<void(UiStation&)> click;
  const char* document;  // without the language's "-1.pdf" / "-2.pdf"
};

// The help-areas window's labels are clicked while it is open.
std::function<void(UiStation&)> inHelpAreas(Label Frm_HelpAreas::*label) {
  return [label](UiStation& s) {
    s.p.headless().onModalOnce("Frm_HelpAreas", [&s, label](Form&) {
      (s.st.Frm_HelpAreas.*label).userClick();
      s.st.Frm_HelpAreas.Cmd_Close.userClick();
    });
    s.main.HelpProgram.userClick();
  };
}

const HelpCase kHelp[] = {
    {"data-entry label", [](UiStation& s) { s.main.Lbl_DataEntry.userClick(); }, "Data_Entry_Help"},
    {"find label", [](UiStation& s) { s.main.Lbl_HelpMeFindSomething.userClick(); }, "Find_Glasses_Help"},
    {"results label", [](UiStation& s) { s.main.Lbl_SearchDataEntryArea.userClick(); }, "Search_Results_Help"},
    {"inventory label", [](UiStation& s) { s.main.Lbl_TotalInventoryList.userClick(); }, "Total_Inventory_List_Help"},
    {"used label", [](UiStation& s) { s.main.Lbl_UsedGlasses.userClick(); }, "Glasses_Used_Help"},
    {"?? button", [](UiStation& s) { s.main.Cmd_Wizard_Help.userClick(); }, "Prescription_Modification_Wizard_Help"},
    {"wizard menu", [](UiStation& s) { s.main.HelpPrescriptionModificationWizard.userClick(); },
     "Prescription_Modification_Wizard_Help"},
    {"file menu", [](UiStation& s) { s.main.HelpFileDropdown.userClick(); }, "File_Dropdown_Help"},
    {"reports menu", [](UiStation& s) { s.main.HelpReportsDropdown.userClick(); }, "Reports_Dropdown_Help"},
    {"options label",
     [](UiStation& s) {
       s.p.headless().onModalOnce("Frm_ProgramOptions", [&s](Form& f) {
         s.po.Lbl_HelpOptions.userClick();
         f.hide();
       });
       s.main.SetOptions.userClick();
     },
     "Options_Window_Help"},
    {"areas: data entry", inHelpAreas(&Frm_HelpAreas::Lbl_DataEntry), "Data_Entry_Help"},
    {"areas: find", inHelpAreas(&Frm_HelpAreas::Lbl_HelpMeFindSomething), "Find_Glasses_Help"},
    {"areas: results", inHelpAreas(&Frm_HelpAreas::Lbl_SearchDataEntryArea), "Search_Results_Help"},
    {"areas: inventory", inHelpAreas(&Frm_HelpAreas::Lbl_TotalInventoryList), "Total_Inventory_List_Help"},
    {"areas: used", inHelpAreas(&Frm_HelpAreas::Lbl_UsedGlasses), "Glasses_Used_Help"},
};

class HelpCommand : public ::testing::TestWithParam<int> {};

TEST_P(HelpCommand, OpensTheDocumentOfTheLanguageFromTheHelpFolder) {
  const int language = GetParam();
  for (const HelpCase& c : kHelp) {
    SCOPED_TRACE(c.what);
    UiStation s;
    ASSERT_TRUE(s.startIn(language));
    s.forgetStartup();
    c.click(s);
    ASSERT_EQ(s.p.fakeLauncher().requests.size(), 1u);
    EXPECT_EQ(s.p.fakeLauncher().requests[0].kind, "document");
    EXPECT_EQ(s.p.fakeLauncher().requests[0].target,
              s.helpFolder() + "/" + c.document + "-" + std::to_string(language) + ".pdf");
    EXPECT_TRUE(s.p.messageBoxes().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpCommand, ::testing::Values(1, 2));

TEST(Help, ADocumentThatCannotBeOpenedSaysWhichAndWhy) {
  UiStation s;
  ASSERT_TRUE(s.startIn(2));
  s.forgetStartup();
  s.p.fakeLauncher().result = LaunchResult{false, "File not found: somewhere"};
  s.main.Lbl_DataEntry.userClick();
  ASSERT_EQ(s.p.messageBoxes().size(), 1u);
  EXPECT_EQ(s.p.messageBoxes()[0].text, " Data_Entry_Help-2.pdfFile not found: somewhere");
  EXPECT_EQ(s.p.messageBoxes()[0].buttons(), mb::OkOnly);
  // The station goes on: the next help is asked for as usual.
  s.main.HelpFileDropdown.userClick();
  EXPECT_EQ(s.p.fakeLauncher().requests.size(), 2u);
}

TEST(Help, AFolderNameWithShellCharactersStaysOnePath) {
  UiStation s;
  ASSERT_TRUE(s.startIn(1));
  s.forgetStartup();
  s.main.ProgramFilesLocation = "/opt/a\" & del x; $(y)";
  s.main.Lbl_UsedGlasses.userClick();
  ASSERT_EQ(s.p.fakeLauncher().requests.size(), 1u);
  EXPECT_EQ(s.p.fakeLauncher().requests[0].target, "/opt/a\" & del x; $(y)/Lensvault/Glasses_Used_Help-1.pdf");
}

TEST(Help, TheHelpAreasWindowShowsTheLanguageInForceAtEachOpening) {
  UiStation s;
  ASSERT_TRUE(s.startIn(1));
  Frm_HelpAreas& areas = s.st.Frm_HelpAreas;
  std::vector<std::string> captions;
  std::vector<bool> showing;
  s.p.headless().onModal("Frm_HelpAreas", [&](Form& f) {
    captions.push_back(f.caption() + "|" + areas.Cmd_Close.caption() + "|" + areas.Lbl_Adobe0.caption());
    showing.push_back(areas.Showing);
    areas.Cmd_Close.userClick();
  });
  s.main.HelpProgram.userClick();
  EXPECT_FALSE(areas.Showing);
  s.main.Chk_Español.userClick();
  s.main.HelpProgram.userClick();
  EXPECT_EQ(captions, (std::vector<std::string>{"Help for Areas of Screen.|CLOSE|PLEASE NOTE",
                                                "Ayuda para las áreas de la pantalla.|CERRAR|NOTA IMPORTANTE"}));
  EXPECT_EQ(showing, (std::vector<bool>{true, true}));
  EXPECT_FALSE(areas.Showing);
}

TEST(Help, TheCloseBoxOfTheHelpAreasWindowAlsoEndsItsShowing) {
  UiStation s;
  ASSERT_TRUE(s.startIn(1));
  s.p.headless().onModalOnce("Frm_HelpAreas", [&](Form& f) { f.userClose(); });
  s.main.HelpProgram.userClick();
  EXPECT_FALSE(s.st.Frm_HelpAreas.Showing);
  EXPECT_FALSE(s.st.Frm_HelpAreas.visible());
}

TEST(Help, TheNoticeOpensTheReadersDownloadPageButItsHintDoesNot) {
  struct Case {
    Label Frm_HelpAreas::*label;
    bool opens;
  };
  for (const Case& c : {Case{&Frm_HelpAreas::Lbl_Adobe0, true}, Case{&Frm_HelpAreas::Lbl_Adobe, true},
                        Case{&Frm_HelpAreas::Lbl_Adobe2, true}, Case{&Frm_HelpAreas::Lbl_Adobe3, false},
                        Case{&Frm_HelpAreas::Lbl_HellpInstroduction, false}, Case{&Frm_HelpAreas::Label1, false}}) {
    UiStation s;
    ASSERT_TRUE(s.startIn(1));
    s.forgetStartup();
    s.p.headless().onModalOnce("Frm_HelpAreas", [&](Form&) {
      (s.st.Frm_HelpAreas.*c.label).userClick();
      s.st.Frm_HelpAreas.Cmd_Close.userClick();
    });
    s.main.HelpProgram.userClick();
    if (c.opens) {
      ASSERT_EQ(s.p.fakeLauncher().requests.size(), 1u);
      EXPECT_EQ(s.p.fakeLauncher().requests[0].kind, "web");
      EXPECT_EQ(s.p.fakeLauncher().requests[0].target, kPdfReaderDownloadAddress);
    } else {
      EXPECT_TRUE(s.p.fakeLauncher().requests.empty());
    }
  }
}

TEST(Help, TheOrvaneRulesLinkShowsTheRulesInTheLanguageInForce) {
  UiStation s;
  ASSERT_TRUE(s.startIn(2));
  s.forgetStartup();
  std::string heading;
  s.p.headless().onModalOnce("Frm_HelpOrvaneRule", [&](Form&) {
    heading = s.st.Frm_HelpOrvaneRule.Lbl_OrvaneRules.caption();
    s.st.Frm_HelpOrvaneRule.Cmd_CloseOrvaneHelp.userClick();
  });
  s.main.Lbl_OrvaneRule.userClick();
  EXPECT_EQ(heading, "REGLAS DE ORVANE");
  EXPECT_EQ(s.p.headless().modalsShown, std::vector<std::string>{"Frm_HelpOrvaneRule"});
}

TEST(Help, TheWizardHelpButtonIsGreen) {
  UiStation s;
  ASSERT_TRUE(s.startIn(1));
  EXPECT_EQ(s.main.Cmd_Wizard_Help.caption(), "??");
  EXPECT_EQ(s.main.Cmd_Wizard_Help.style(), 1);
  EXPECT_EQ(s.main.Cmd_Wizard_Help.backColor(), kGreen);
}

}  // namespace
}  // namespace lv
