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

// One row of the help table. The click is a function that receives the station, because the table
// is built before any station exists and each row later runs on a station of its own.
struct HelpCase {
  const char* what;
  std::function<void(UiStation&)> click;
  const char* document;  // without the language's "-1.pdf" / "-2.pdf"
};

// The help-areas window's labels are clicked while it is open.
std::function<void(UiStation&)> inHelpAreas(Label Frm_HelpAreas::*label) {
  // The pointer to member is captured by value, so the returned function can outlive this call. It
  // names a label of the window's type, and the actual window is found only when a station is
  // passed in.
  return [label](UiStation& s) {
    // The handler is registered before the click that opens the window, since it runs while the
    // modal window is up and that click does not return until the window is closed.
    s.p.headless().onModalOnce("Frm_HelpAreas", [&s, label](Form&) {
      (s.st.Frm_HelpAreas.*label).userClick();
      // The label leaves the window open, so the handler has to close it for the menu click below
      // to come back.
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
       // This label sits on the options window, so it can be clicked only from a handler that runs
       // while that window is shown. Hiding the form then lets the menu click return.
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

// The parameter is the language number, 1 for English and 2 for Spanish, which is also the number
// at the end of the document's file name.
class HelpCommand : public ::testing::TestWithParam<int> {};

// Each row gets a fresh station, so the single request expected below can come only from that
// row's click and not from an earlier one.
TEST_P(HelpCommand, OpensTheDocumentOfTheLanguageFromTheHelpFolder) {
  const int language = GetParam();
  for (const HelpCase& c : kHelp) {
    // All rows run in one test body, so the trace is what tells which row a failure belongs to.
    SCOPED_TRACE(c.what);
    UiStation s;
    ASSERT_TRUE(s.startIn(language));
    // The checks below count requests and message boxes from zero, so whatever the start-up left
    // in those records must be gone before the click.
    s.forgetStartup();
    c.click(s);
    // This is an ASSERT because the next lines read element 0, which does not exist when nothing
    // was requested.
    ASSERT_EQ(s.p.fakeLauncher().requests.size(), 1u);
    EXPECT_EQ(s.p.fakeLauncher().requests[0].kind, "document");
    // For the "find label" row in Spanish the expected target is the help folder followed by
    // "/Find_Glasses_Help-2.pdf".
    EXPECT_EQ(s.p.fakeLauncher().requests[0].target,
              s.helpFolder() + "/" + c.document + "-" + std::to_string(language) + ".pdf");
    // A document that opens does so silently; a message box appears only on failure.
    EXPECT_TRUE(s.p.messageBoxes().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpCommand, ::testing::Values(1, 2));

// The document's name and the reason stand apart, in the operator's
// language, with what to install when a viewer would help.
TEST(Help, ADocumentThatCannotBeOpenedSaysWhichAndWhy) {
  // The expected text keeps a %s where the document's full path belongs, because the help folder
  // is known only once the station of that case is running.
  struct Case {
    int language;
    LaunchResult result;
    std::string document, expected;
  };
  // The last two fields are the program's name and its exit status. The expected texts are built
  // from them and from the kind of failure, not from the sentence in the second field.
  const LaunchResult noOpener{false, "xdg-open is not installed", LaunchFailure::NoOpener, "xdg-open", ""};
  const LaunchResult nothingOpensIt{false, "xdg-open could not open it (exit status 3)", LaunchFailure::NothingOpensIt,
                                    "xdg-open", "3"};
  // The word "somewhere" must not turn up in the message. The path shown to the operator is the
  // one the help command asked for, not the one in the launcher's reason.
  const LaunchResult missing{false, "File not found: somewhere", LaunchFailure::FileMissing, "", ""};
  const Case cases[] = {
      {1, nothingOpensIt, "Reports_Dropdown_Help-1.pdf",
       "The help document %s could not be shown: no program on this computer can open it (xdg-open ended with "
       "status 3).\r\n\r\nTo read it, install a PDF viewer."},
      {2, nothingOpensIt, "Reports_Dropdown_Help-2.pdf",
       "No se pudo mostrar el documento de ayuda %s: ningún programa de este equipo puede abrirlo (xdg-open terminó "
       "con el estado 3).\r\n\r\nPara leerlo, instale un visor de PDF."},
      {1, noOpener, "Reports_Dropdown_Help-1.pdf",
       "The help document %s could not be shown: this computer has no program to open files with (xdg-open is not "
       "installed).\r\n\r\nTo read it, install a PDF viewer."},
      {2, noOpener, "Reports_Dropdown_Help-2.pdf",
       "No se pudo mostrar el documento de ayuda %s: este equipo no tiene ningún programa para abrir archivos "
       "(xdg-open no está instalado).\r\n\r\nPara leerlo, instale un visor de PDF."},
      // A viewer would not help a document that is not there.
      {1, missing, "Reports_Dropdown_Help-1.pdf", "The help document %s could not be shown: the file is not there."},
      {2, missing, "Reports_Dropdown_Help-2.pdf",
       "No se pudo mostrar el documento de ayuda %s: el archivo no existe."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    UiStation s;
    ASSERT_TRUE(s.startIn(c.language));
    s.forgetStartup();
    // Set after the start-up, so only the help commands below meet the failure. The fake launcher
    // still records the request it fails.
    s.p.fakeLauncher().result = c.result;
    s.main.HelpReportsDropdown.userClick();
    ASSERT_EQ(s.p.messageBoxes().size(), 1u);
    std::string expected = c.expected;
    // Replaces the two characters of %s, so every expected text must contain it: without one, find
    // gives npos and replace throws. For the first case the result reads "The help document <help
    // folder>/Reports_Dropdown_Help-1.pdf could not be shown: ...".
    expected.replace(expected.find("%s"), 2, s.helpFolder() + "/" + c.document);
    EXPECT_EQ(s.p.messageBoxes()[0].text, expected);
    EXPECT_EQ(s.p.messageBoxes()[0].buttons(), mb::OkOnly);
    // The station goes on: the next help is asked for as usual.
    s.main.HelpFileDropdown.userClick();
    // Two, because the failed first request was recorded as well. The launcher's result is still
    // the failure here; only the fact that the second request was made is checked.
    EXPECT_EQ(s.p.fakeLauncher().requests.size(), 2u);
  }
}

// Quotes, ampersands, semicolons and $( ) have a meaning to a shell. The launcher must receive the
// path as one unchanged string, with nothing quoted, escaped or cut off.
TEST(Help, AFolderNameWithShellCharactersStaysOnePath) {
  UiStation s;
  ASSERT_TRUE(s.startIn(1));
  s.forgetStartup();
  // Changed after the start-up, so the test also relies on the help folder being worked out from
  // this value at the time of the click.
  s.main.ProgramFilesLocation = "/opt/a\" & del x; $(y)";
  s.main.Lbl_UsedGlasses.userClick();
  ASSERT_EQ(s.p.fakeLauncher().requests.size(), 1u);
  EXPECT_EQ(s.p.fakeLauncher().requests[0].target, "/opt/a\" & del x; $(y)/Lensvault/Glasses_Used_Help-1.pdf");
}

// One station opens the window twice with a language switch in between, so captions set only at
// the first opening would fail the second comparison.
TEST(Help, TheHelpAreasWindowShowsTheLanguageInForceAtEachOpening) {
  UiStation s;
  ASSERT_TRUE(s.startIn(1));
  Frm_HelpAreas& areas = s.st.Frm_HelpAreas;
  std::vector<std::string> captions;
  std::vector<bool> showing;
  // Uses onModal and not onModalOnce, because the same handler has to serve both openings.
  s.p.headless().onModal("Frm_HelpAreas", [&](Form& f) {
    captions.push_back(f.caption() + "|" + areas.Cmd_Close.caption() + "|" + areas.Lbl_Adobe0.caption());
    // Sampled while the window is up, since the flag is false again by the time the menu click
    // returns.
    showing.push_back(areas.Showing);
    areas.Cmd_Close.userClick();
  });
  s.main.HelpProgram.userClick();
  EXPECT_FALSE(areas.Showing);
  // Switches the running station to Spanish; nothing else happens between the two openings.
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
  // Closes the window by its own close box in place of the CLOSE button, a separate way out that
  // has to clear the Showing flag and the visibility too.
  s.p.headless().onModalOnce("Frm_HelpAreas", [&](Form& f) { f.userClose(); });
  s.main.HelpProgram.userClick();
  EXPECT_FALSE(s.st.Frm_HelpAreas.Showing);
  EXPECT_FALSE(s.st.Frm_HelpAreas.visible());
}

// Labels that must not react are listed beside those that must, so a click handler attached to the
// wrong label is caught in either direction.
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
    // The window is closed after the click in every case, so the labels that do nothing also let
    // the menu click return.
    s.p.headless().onModalOnce("Frm_HelpAreas", [&](Form&) {
      (s.st.Frm_HelpAreas.*c.label).userClick();
      s.st.Frm_HelpAreas.Cmd_Close.userClick();
    });
    s.main.HelpProgram.userClick();
    if (c.opens) {
      ASSERT_EQ(s.p.fakeLauncher().requests.size(), 1u);
      // The kind is "web", not "document", and the target is the plain address: unlike the help
      // files it carries no language number.
      EXPECT_EQ(s.p.fakeLauncher().requests[0].kind, "web");
      EXPECT_EQ(s.p.fakeLauncher().requests[0].target, kPdfReaderDownloadAddress);
    } else {
      EXPECT_TRUE(s.p.fakeLauncher().requests.empty());
    }
  }
}

// A download page nothing could open is told, with the browser to install;
// the window stays open for the address to be copied.
TEST(Help, ADownloadPageThatCannotBeOpenedIsTold) {
  // The address is a constant, so the expected texts can be complete here, with no placeholder to
  // fill in once the station runs.
  struct Case {
    int language;
    LaunchResult result;
    std::string expected;
  };
  // Held as a std::string so that it can be joined to the literals below with +.
  const std::string address = kPdfReaderDownloadAddress;
  const Case cases[] = {
      {1, {false, "xdg-open could not open it (exit status 4)", LaunchFailure::NothingOpensIt, "xdg-open", "4"},
       "The download page " + address +
           " could not be opened: no program on this computer can open it (xdg-open ended with status 4).\r\n\r\n"
           "To open it, install a web browser."},
      {2, {false, "xdg-open is not installed", LaunchFailure::NoOpener, "xdg-open", ""},
       "No se pudo abrir la página de descarga " + address +
           ": este equipo no tiene ningún programa para abrir archivos (xdg-open no está instalado).\r\n\r\n"
           "Para abrirla, instale un navegador web."},
  };
  for (const Case& c : cases) {
    UiStation s;
    ASSERT_TRUE(s.startIn(c.language));
    s.forgetStartup();
    s.p.fakeLauncher().result = c.result;
    // Starts as false, so the check at the end also fails if the handler never ran.
    bool stillShown = false;
    s.p.headless().onModalOnce("Frm_HelpAreas", [&](Form&) {
      s.st.Frm_HelpAreas.Lbl_Adobe2.userClick();
      // Read after the failed click and before the close button, the only moment that shows
      // whether the failure itself closed the window.
      stillShown = s.st.Frm_HelpAreas.Showing;
      s.st.Frm_HelpAreas.Cmd_Close.userClick();
    });
    s.main.HelpProgram.userClick();
    ASSERT_EQ(s.p.messageBoxes().size(), 1u);
    EXPECT_EQ(s.p.messageBoxes()[0].text, c.expected);
    EXPECT_EQ(s.p.messageBoxes()[0].icon(), mb::Exclamation);
    EXPECT_TRUE(stillShown);
  }
}

// With no printer, the station says where the printout went, in the
// operator's language, and what to install when nothing could show it.
TEST(Help, APrintoutSavedAsPdfIsToldInTheOperatorsLanguage) {
  // The opened field is the outcome of showing the saved PDF. An empty LaunchResult stands for no
  // failure: the message then has no second paragraph and the icon is Information; with a failure
  // the reason and the advice follow and the icon is Exclamation.
  struct Case {
    int language;
    LaunchResult opened;
    int icon;
    std::string expected;
  };
  const Case cases[] = {
      {1, {}, mb::Information, "No printer is available: the printout was saved as\r\n/data/printout-1.pdf"},
      {2, {}, mb::Information, "No hay ninguna impresora: la impresión se guardó como\r\n/data/printout-1.pdf"},
      {1, {false, "xdg-open could not open it (exit status 3)", LaunchFailure::NothingOpensIt, "xdg-open", "3"},
       mb::Exclamation,
       "No printer is available: the printout was saved as\r\n/data/printout-1.pdf\r\n\r\nIt could not be "
       "opened: no program on this computer can open it (xdg-open ended with status 3).\r\n\r\nTo read it, "
       "install a PDF viewer."},
      {2, {false, "xdg-open is not installed", LaunchFailure::NoOpener, "xdg-open", ""}, mb::Exclamation,
       "No hay ninguna impresora: la impresión se guardó como\r\n/data/printout-1.pdf\r\n\r\nNo se pudo "
       "abrir: este equipo no tiene ningún programa para abrir archivos (xdg-open no está instalado).\r\n\r\n"
       "Para leerlo, instale un visor de PDF."},
  };
  for (const Case& c : cases) {
    UiStation s;
    ASSERT_TRUE(s.startIn(c.language));
    s.forgetStartup();
    // The next line calls this callback directly, so the test must stop here if the station did
    // not set it.
    ASSERT_TRUE(s.p.printer().onPdfWritten) << "the station listens to its printer";
    // Plays the printer's part: nothing is printed and no PDF is written, the station is only told
    // the path and the outcome. That is why the fixed path can appear in the expected texts.
    s.p.printer().onPdfWritten("/data/printout-1.pdf", c.opened);
    ASSERT_EQ(s.p.messageBoxes().size(), 1u);
    EXPECT_EQ(s.p.messageBoxes()[0].text, c.expected);
    EXPECT_EQ(s.p.messageBoxes()[0].icon(), c.icon);
  }
}

TEST(Help, TheOrvaneRulesLinkShowsTheRulesInTheLanguageInForce) {
  UiStation s;
  ASSERT_TRUE(s.startIn(2));
  s.forgetStartup();
  std::string heading;
  // The heading is copied while the window is shown and compared after the click. If the handler
  // never ran, it stays empty and the comparison fails.
  s.p.headless().onModalOnce("Frm_HelpOrvaneRule", [&](Form&) {
    heading = s.st.Frm_HelpOrvaneRule.Lbl_OrvaneRules.caption();
    s.st.Frm_HelpOrvaneRule.Cmd_CloseOrvaneHelp.userClick();
  });
  s.main.Lbl_OrvaneRule.userClick();
  EXPECT_EQ(heading, "REGLAS DE ORVANE");
  // The whole list is compared, so the link must open this window once and no other.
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
