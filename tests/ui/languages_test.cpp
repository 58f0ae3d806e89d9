// The interface language on screen: the main window's texts from the string
// table, the options window's own captions, and the two mirrored language
// pairs that switch between them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "runtime/text.h"
#include "support/test_station.h"
#include "startup/version.h"
#include "ui/languages.h"

namespace lv {
namespace {

using test::TestStation;
using Target = MainWindowText::Target;

// The control base is not asked for a caption itself, so the kind decides which class to cast to;
// each cast is valid only because the kind matches it. Kinds without a caption give a marker text,
// which tests can tell apart from a caption that is merely empty.
std::string captionOf(const Control& c) {
  switch (c.kind()) {
    case ControlKind::Label: return static_cast<const Label&>(c).caption();
    case ControlKind::CheckBox: return static_cast<const CheckBox&>(c).caption();
    case ControlKind::OptionButton: return static_cast<const OptionButton&>(c).caption();
    case ControlKind::CommandButton: return static_cast<const CommandButton&>(c).caption();
    case ControlKind::Frame: return static_cast<const Frame&>(c).caption();
    case ControlKind::Menu: return static_cast<const Menu&>(c).caption();
    default: return "<no caption>";
  }
}

// The fixture is itself a station, so tests use main, po and st directly. Nothing is started until
// a test calls startIn, which lets some tests work on loaded but unstarted windows.
class LanguagesTest : public ::testing::Test, public TestStation {
 protected:
  // Starts with the language stored in the options file (1 or 2).
  void startIn(int language) {
    // The option must be written before the start, which reads it. A failed ASSERT here leaves
    // only this helper; the calling test goes on.
    writeOptionsWith(57, std::to_string(language));
    ASSERT_TRUE(start());
    ASSERT_EQ(main.LanguageNumber, language);
  }

  // Reads the same table the program uses. Comparing with it proves that a control got the right
  // string number, not that the string is right, so some tests also compare with literal texts.
  std::string t(int language, int n) { return st.Frm_Advisor.Translate(language, n); }

  // What a row shows now.
  std::string shown(const MainWindowText& row) {
    // The two titles belong to windows and have no control to look up. The default covers plain
    // captions and the auto-refresh caption. The row's control must exist, since the result of
    // find is used directly.
    switch (row.target) {
      case Target::MainTitle: return main.caption();
      case Target::CaptureTitle: return st.Frm_Autorefractor.caption();
      case Target::ToolTip: return main.find(row.control)->toolTipText();
      default: return captionOf(*main.find(row.control));
    }
  }

  // Every listed text of the main window and both titles are in this language.
  void expectMainWindowIn(int language) {
    // Read from the options window at the time of the check, because one row of the list depends
    // on it.
    const bool autoRefresh = po.Chk_EnableAutoRefresh.value() == 1;
    for (const MainWindowText& row : mainWindowTexts()) {
      // The auto-refresh caption has two neighbouring strings. A row numbered 182 is expected to
      // show string 182 with the box checked and 183 without it; for other rows the box makes no
      // difference.
      const int n = row.target == Target::AutoRefreshCaption && !autoRefresh ? row.number + 1 : row.number;
      EXPECT_EQ(shown(row), t(language, n)) << row.control << " string " << n;
    }
  }

  void expectOptionsWindowIn(int language) {
    // These captions carry both languages in the row itself, so the string table is not involved.
    // A row without a control stands for the window's own caption.
    for (const OptionsWindowCaption& row : optionsWindowCaptions()) {
      const std::string expected = language == 1 ? row.english : row.spanish;
      EXPECT_EQ(row.control ? captionOf(*po.find(row.control)) : po.caption(), expected)
          << (row.control ? row.control : "window caption");
    }
    // The sample button also moves with the language, so its position is part of the state to
    // check.
    EXPECT_EQ(po.Cmd_Sample.left(), language == 1 ? kSampleButtonLeftEnglish : kSampleButtonLeftSpanish);
  }

  // The four boxes of both language pairs: main English, main Español,
  // options English, options Spanish.
  std::tuple<int, int, int, int> boxes() {
    // The order matters: the expected tuples below are written as main pair first, then options
    // pair, English before Spanish in both.
    return {main.Chk_English.value(), main.Chk_Español.value(), po.Chk_English.value(), po.Chk_Spanish.value()};
  }

  // The state after a complete switch: the language number, both pairs of boxes in agreement, and
  // the texts of both windows. For Spanish the boxes read 0, 1, 0, 1.
  void expectEndState(int language) {
    EXPECT_EQ(main.LanguageNumber, language);
    if (language == 1) {
      EXPECT_EQ(boxes(), std::make_tuple(1, 0, 1, 0));
    } else {
      EXPECT_EQ(boxes(), std::make_tuple(0, 1, 0, 1));
    }
    expectMainWindowIn(language);
    expectOptionsWindowIn(language);
    // A tooltip of the options window that comes from the string table, so neither of the two
    // lists above covers it.
    EXPECT_EQ(po.Cmd_ExactMatch.toolTipText(), t(language, 431));
  }
};

TEST_F(LanguagesTest, EveryRowNamesAControlThatShowsIt) {
  // The window is loaded directly, without a start-up, since only its controls are needed. The
  // flag is set before the load.
  main.EyevaultFlag = true;
  main.load();
  std::set<std::string> controls;
  for (const MainWindowText& row : mainWindowTexts()) {
    if (row.target == Target::MainTitle || row.target == Target::CaptureTitle) continue;
    Control* c = main.find(row.control);
    ASSERT_NE(c, nullptr) << row.control;
    // A tooltip may belong to a control without a caption, such as a text box, so only the other
    // rows must name a control that has one.
    if (row.target != Target::ToolTip) {
      EXPECT_NE(captionOf(*c), "<no caption>") << row.control;
    }
    EXPECT_FALSE(t(1, row.number).empty()) << row.number;
    EXPECT_FALSE(t(2, row.number).empty()) << row.number;
    // A set, so a control with both a caption and a tooltip counts once. The total below is
    // therefore the number of distinct control names, not of rows, and has to change when the list
    // gains or loses a control.
    controls.insert(row.control);
  }
  EXPECT_EQ(controls.size(), 157u);
  for (const OptionsWindowCaption& row : optionsWindowCaptions()) {
    // The row for the window's own caption names no control.
    if (!row.control) continue;
    Control* c = po.find(row.control);
    ASSERT_NE(c, nullptr) << row.control;
    EXPECT_NE(captionOf(*c), "<no caption>") << row.control;
  }
}

// The list checks show that each control has its listed string; the literals after them catch a
// row that lists the wrong number, which the list checks would accept.
TEST_F(LanguagesTest, StartupWithSpanishStoredShowsEverythingInSpanish) {
  startIn(2);
  expectMainWindowIn(2);
  expectOptionsWindowIn(2);
  // The boxes show the language in force.
  EXPECT_EQ(boxes(), std::make_tuple(0, 1, 0, 1));
  // A few texts as the table holds them, so a wrong number shows.
  EXPECT_EQ(main.Lbl_LeftCover.caption(), "IZQUIERDO");
  EXPECT_EQ(main.Cmd_CloseProgram.caption(), "&Salir");
  EXPECT_EQ(main.Cmd_Search.caption(), "BUSCAR");
  EXPECT_EQ(main.Chk_BlindRight.toolTipText(), "Haga clic para indicar que el ojo derecho está ciego.");
  EXPECT_EQ(main.Lbl_LeftNrInv.caption(), "Número");
  EXPECT_EQ(main.Lbl_NetworkJournalDown.caption(), "Network Journal no funciona!");
  EXPECT_EQ(main.caption(), "Lensvault" + spaces(20) + "Misiones de Cuidado Visual" + spaces(20) + "Versión " + versionText());
  // Compares only the first 34 characters, the length of the expected text; the rest of the title
  // is not checked here.
  EXPECT_EQ(st.Frm_Autorefractor.caption().substr(0, 34), "Datos Capturador del Autorefractor");
  // The larger Spanish texts come with their smaller fonts.
  EXPECT_EQ(main.Lbl_LeftCover.fontSize(), 16);
  EXPECT_EQ(main.Lbl_Used.fontSize(), 10);
}

TEST_F(LanguagesTest, StartupInEnglishShowsTheTableTextsExactly) {
  startIn(1);
  expectMainWindowIn(1);
  expectOptionsWindowIn(1);
  EXPECT_EQ(main.Cmd_CalculateDataClear.caption(), "CLEAR");
  EXPECT_EQ(main.Cmd_Search.caption(), "SEARCH");
  EXPECT_EQ(main.Cmd_CloseProgram.caption(), "&Exit");
  EXPECT_EQ(main.Cmd_Flip.caption(), "<-Reverse->");
  EXPECT_EQ(main.Lbl_OrvaneRule.caption(), "(Orvane Rules)");
  // The trailing blanks belong to the table's text and are not trimmed on the way to the control.
  EXPECT_EQ(main.Lbl_NetworkJournalDown.caption(), "Network Journal is down!" + spaces(11));
  EXPECT_EQ(main.Lbl_LeftCutBackCount.caption(), "\r\nLeft Cut-Back Count:");
  EXPECT_EQ(main.Lbl_RightCutBackCount.caption(), "Right Cut-\r\nBack Count:");
  EXPECT_EQ(main.Lbl_LeftAddInv.caption(), " Add (Pwr)");
  EXPECT_EQ(main.Lbl_Gender.caption(), "Gender");
  EXPECT_EQ(main.Lbl_LeftConfidenceValue.caption(), "Confidence value: ");
  EXPECT_EQ(main.Chk_BlindLeft.toolTipText(), "Click to indicate left eye is blind.");
  EXPECT_EQ(main.Chk_BlindRight.toolTipText(), "Click to indicate right eye is blind.");
  EXPECT_EQ(main.Lbl_RightNrInv.toolTipText(), "Glasses Bag number");
  EXPECT_EQ(main.Cmd_PrescriptionSave.caption(), "Save UN-Matched Prescription");
  // The version in this title is part of the table's text, while the options window's title below
  // takes it from versionText().
  EXPECT_EQ(st.Frm_Autorefractor.caption(), "Autorefractor Data Captured." + spaces(132) + "Version 5.3-2");
  // The options window's own English, not its design texts.
  EXPECT_EQ(po.Lbl_Also.caption(), "also");
  EXPECT_EQ(po.Cmd_RestoreDefaults.caption(), "Restore Defaults");
  EXPECT_EQ(po.Lbl_Line_Count.caption(), "Notes Line Count:=======>");
  EXPECT_EQ(po.Lbl_ReaderPower.caption(), "7. Reader Mininum/Maximum power ====================>");
  EXPECT_EQ(po.Chk_Notes.caption(), "Enable Notes" + spaces(5) + "Printout");
  EXPECT_EQ(po.Chk_EnableHome.caption(), "Enable HOME button (   ) on main screen.");
  EXPECT_EQ(po.caption(), "Program Options" + spaces(87) + "Version " + versionText());
}

TEST_F(LanguagesTest, CheckingTheOtherBoxOnTheMainWindowSwitchesEverything) {
  for (int from : {1, 2}) {
    SCOPED_TRACE(from);
    // Two starting languages need two stations, so each pass builds its own and the fixture's
    // station stays unstarted.
    TestStation s;
    // A fresh station per case; the fixture's own one is not used here.
    s.writeOptionsWith(57, std::to_string(from));
    ASSERT_TRUE(s.start());
    CheckBox& other = from == 1 ? s.main.Chk_Español : s.main.Chk_English;
    other.userClick();
    // Gives the other language: 3 - 1 = 2 and 3 - 2 = 1.
    const int to = 3 - from;
    EXPECT_EQ(s.main.LanguageNumber, to);
    EXPECT_EQ(std::make_tuple(s.main.Chk_English.value(), s.main.Chk_Español.value(), s.po.Chk_English.value(),
                              s.po.Chk_Spanish.value()),
              to == 1 ? std::make_tuple(1, 0, 1, 0) : std::make_tuple(0, 1, 0, 1));
    EXPECT_EQ(s.main.Cmd_Search.caption(), to == 1 ? "SEARCH" : "BUSCAR");
    EXPECT_EQ(s.main.Cmd_LeftCutBackSearch.caption(), s.st.Frm_Advisor.Translate(to, 214));
    EXPECT_EQ(s.main.Txt_Sphere_Left.toolTipText(), s.st.Frm_Advisor.Translate(to, 268));
    EXPECT_EQ(s.po.Cmd_Continue.caption(), to == 1 ? "CONTINUE" : "CONTINUAR");
    EXPECT_EQ(s.po.Cmd_Sample.left(), to == 1 ? kSampleButtonLeftEnglish : kSampleButtonLeftSpanish);
  }
}

// Goes both ways on one station, so a text that is set in only one of the languages would be left
// over and show up in the second full check.
TEST_F(LanguagesTest, SwitchingToSpanishAndBackReachesTheFullEndStates) {
  startIn(1);
  main.Chk_Español.userClick();
  expectEndState(2);
  main.Chk_English.userClick();
  expectEndState(1);
}

// Clicking the checked box unchecks it, which leaves the main pair empty. The language stays, and
// the options pair still shows it, so the two pairs differ until another box is clicked.
TEST_F(LanguagesTest, UncheckingTheCheckedBoxKeepsTheLanguageAndAppliesTheTextsAgain) {
  for (int language : {1, 2}) {
    SCOPED_TRACE(language);
    TestStation s;
    s.writeOptionsWith(57, std::to_string(language));
    ASSERT_TRUE(s.start());
    // Marker captions: if they are gone afterwards, the texts were really applied again and not
    // just left as they were.
    s.main.Cmd_Search.setCaption("changed");
    s.po.Cmd_Continue.setCaption("changed");
    (language == 1 ? s.main.Chk_English : s.main.Chk_Español).userClick();
    EXPECT_EQ(s.main.LanguageNumber, language);
    EXPECT_EQ(s.main.Chk_English.value(), 0);
    EXPECT_EQ(s.main.Chk_Español.value(), 0);
    EXPECT_EQ(s.po.Chk_English.value(), language == 1 ? 1 : 0);
    EXPECT_EQ(s.po.Chk_Spanish.value(), language == 2 ? 1 : 0);
    EXPECT_EQ(s.main.Cmd_Search.caption(), s.st.Frm_Advisor.Translate(language, 217));
    EXPECT_EQ(s.po.Cmd_Continue.caption(), language == 1 ? "CONTINUE" : "CONTINUAR");
  }
}

TEST_F(LanguagesTest, AfterBothBoxesAreUncheckedEitherBoxGivesItsEndState) {
  startIn(2);
  main.Chk_Español.userClick();  // both unchecked, still Spanish
  ASSERT_EQ(main.LanguageNumber, 2);
  main.Chk_English.userClick();
  expectEndState(1);
  // Box and language are the other way round from the first half, so both ways out of the empty
  // pair are covered.
  main.Chk_English.userClick();  // both unchecked, still English
  ASSERT_EQ(main.LanguageNumber, 1);
  main.Chk_Español.userClick();
  expectEndState(2);
}

TEST_F(LanguagesTest, AutoRefreshCaptionFollowsTheOptionsBoxWhenApplied) {
  struct Case {
    int language;
    int autoRefresh;
    const char* caption;
    double fontSize;
  };
  // 183 leaves the font as 182 last set it.
  for (const Case& c : {Case{1, 1, "List is Autorefreshed", 10}, Case{1, 0, "List is NOT Auto Refreshed", 10},
                        Case{2, 1, "Lista Automaticamente Actualizada", 7},
                        Case{2, 0, "Lista NO Automaticamente Actualizada", 7}}) {
    SCOPED_TRACE(c.caption);
    TestStation s;
    s.writeOptionsWith(57, std::to_string(c.language));
    ASSERT_TRUE(s.start());
    // The value is set on a station that has already started, and the marker caption on the next
    // line makes sure that the text checked comes from the ApplyLanguages call.
    s.po.Chk_EnableAutoRefresh.setValue(c.autoRefresh);
    s.main.Lbl_AutoRefresh.setCaption("stale");
    s.main.ApplyLanguages();
    EXPECT_EQ(s.main.Lbl_AutoRefresh.caption(), c.caption);
    EXPECT_EQ(s.main.Lbl_AutoRefresh.fontSize(), c.fontSize);
  }
}

TEST_F(LanguagesTest, TextsOutsideTheListKeepTheirDesignInSpanish) {
  main.EyevaultFlag = true;
  main.load();
  // Kept apart because a control may have its caption in the list but not its tooltip, or the
  // reverse; the unlisted half must then stay as designed.
  std::set<std::string> captioned, tipped;
  for (const MainWindowText& row : mainWindowTexts()) {
    if (row.target == Target::ToolTip) tipped.insert(row.control);
    if (row.target == Target::Caption || row.target == Target::AutoRefreshCaption) captioned.insert(row.control);
  }
  std::map<const Control*, std::pair<std::string, std::string>> design;
  // Keyed by the control and not by its name, because the elements of a control array share one
  // name while each has its own design texts.
  for (const Control* c : main.controls()) design[c] = {captionOf(*c), c->toolTipText()};

  main.LanguageNumber = 2;
  main.ApplyLanguages();
  int menus = 0;
  for (const Control* c : main.controls()) {
    // An array element is reported with its index, as in Name(2), and a single control, whose
    // index is negative, by its name alone.
    const std::string id = c->name() + (c->index() >= 0 ? "(" + std::to_string(c->index()) + ")" : "");
    if (!captioned.count(c->name())) {
      EXPECT_EQ(captionOf(*c), design[c].first) << id;
    }
    if (!tipped.count(c->name())) {
      EXPECT_EQ(c->toolTipText(), design[c].second) << id;
    }
    // Adds 1 for each menu. The check after the loop needs at least one, so that the comparison is
    // known to have reached the menus.
    menus += c->kind() == ControlKind::Menu;
  }
  EXPECT_GT(menus, 0);
  EXPECT_EQ(main.Chk_English.caption(), "English");
  EXPECT_EQ(main.Chk_Español.caption(), "Español");
  ASSERT_FALSE(main.menuBar().empty());
  EXPECT_EQ(main.Cmd_Search.caption(), "BUSCAR");  // the listed ones did change
}

TEST_F(LanguagesTest, OptionsCaptionsChangeOnlyForTheTwoLanguages) {
  po.load();
  main.LanguageNumber = 2;
  main.SetLanguage();
  expectOptionsWindowIn(2);
  EXPECT_EQ(po.Chk_EnableHome.caption(), "Habilite el botón INICIO (  ) en la pantalla principal.");
  EXPECT_EQ(po.caption(), "Opciones de programa" + spaces(84) + "Versiones " + versionText());
  EXPECT_EQ(po.Chk_Notes.caption(), "Habilitar la impre-" + spaces(3) + "sión de notas");
  EXPECT_EQ(po.Chk_English.caption(), "English");
  EXPECT_EQ(po.Chk_Spanish.caption(), "Español");
  // Any other number leaves the captions as they were last set. The test comes from Spanish so
  // that a fallback to English would be noticed.
  for (int other : {0, 3, -1}) {
    main.LanguageNumber = static_cast<std::int16_t>(other);
    main.SetLanguage();
    expectOptionsWindowIn(2);
  }
  main.LanguageNumber = 1;
  main.SetLanguage();
  expectOptionsWindowIn(1);
  EXPECT_EQ(po.Chk_English.caption(), "English");
  EXPECT_EQ(po.Chk_Spanish.caption(), "Español");
}

}  // namespace
}  // namespace lv
