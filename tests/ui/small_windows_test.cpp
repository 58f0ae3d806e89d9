// The About, version and rules-help windows.
#include <gtest/gtest.h>

#include <string>

#include "startup/version.h"
#include "support/golden.h"
#include "ui/frm_check_for_updates.h"
#include "ui/ui_station.h"

namespace lv {
namespace {

using test::UiStation;

// Both showings are expected in English although the main window goes to Spanish between them, so
// the captions are fixed by the first showing and the second reuses them. A change that set them
// again at each showing would make the second entry Spanish and fail here.
TEST(About, KeepsTheLanguageOfItsFirstShowing) {
  UiStation s;
  ASSERT_TRUE(s.startIn(1));
  Frm_About& about = s.st.Frm_About;
  std::vector<std::string> seen;
  std::vector<bool> showing;
  // The handler runs while the window is up, so it can read the captions and the flag as the
  // operator would meet them. It has to close the window itself, because the menu click returns
  // only after the modal showing ends.
  s.p.headless().onModal("Frm_About", [&](Form& f) {
    seen.push_back(f.caption() + "|" + about.Lbl_About0.caption() + "|" + about.Cmd_AboutClose.caption() + "|" +
                   about.Frm_Man.caption());
    showing.push_back(about.Showing);
    about.Cmd_AboutClose.userClick();
  });
  s.main.TellAbout.userClick();
  s.main.Chk_Español.userClick();
  ASSERT_EQ(s.main.LanguageNumber, 2);
  s.main.TellAbout.userClick();
  const std::string english =
      "About this program.|These are the people we try to help.|Close|Information about Man";
  EXPECT_EQ(seen, (std::vector<std::string>{english, english}));
  EXPECT_EQ(showing, (std::vector<bool>{true, true}));
  // The flag was true inside both showings, so finding it false here proves that the Close button
  // lowers it again.
  EXPECT_FALSE(about.Showing);
  EXPECT_FALSE(about.visible());
  // The two pictures, side by side, as drawn for it.
  EXPECT_EQ(about.Img_Lady.picture(), kPictureLady);
  EXPECT_EQ(about.Img_Man.picture(), kPictureMan);
  EXPECT_EQ(about.Img_Lady.left(), 100);
  EXPECT_EQ(about.Img_Lady.width(), 5940);
  EXPECT_EQ(about.Img_Lady.height(), 5850);
  EXPECT_EQ(about.Img_Man.left(), 6100);
  EXPECT_EQ(about.Img_Man.width(), 5280);
  EXPECT_FALSE(about.controlBox());
}

// The mirror of the test above: the first showing is in Spanish and is closed by the handler that
// startIn installed. The language then changes to English, and the second showing must still have
// its Spanish caption.
TEST(About, AFirstShowingInSpanishStaysSpanish) {
  UiStation s;
  ASSERT_TRUE(s.startIn(2));
  s.main.TellAbout.userClick();
  s.main.Chk_English.userClick();
  ASSERT_EQ(s.main.LanguageNumber, 1);
  std::string story;
  // Registered only after the first showing, so the one use of this handler falls on the second.
  s.p.headless().onModalOnce("Frm_About", [&](Form&) {
    story = s.st.Frm_About.Frm_Lady.caption();
    s.st.Frm_About.Cmd_AboutClose.userClick();
  });
  s.main.TellAbout.userClick();
  EXPECT_EQ(story, "Información acerca de la mujer.");
}

// Major and minor are joined by a dot and the revision by a hyphen, without padding: 7, 5 and 11
// give "7.5-11", and zeros are written out as "0.0-0".
TEST(Version, TheVersionIsThreePlainNumbers) {
  struct Case {
    int major, minor, revision;
    const char* text;
  };
  for (const Case& c : {Case{7, 6, 6, "7.6-6"}, Case{7, 5, 11, "7.5-11"}, Case{10, 0, 12, "10.0-12"},
                        Case{0, 0, 0, "0.0-0"}})
    EXPECT_EQ(versionText(c.major, c.minor, c.revision), c.text);
}

TEST(Version, ShowsTheOneVersionOfTheBuild) {
  UiStation s;
  ASSERT_TRUE(s.startIn(1));
  std::string shown;
  s.p.headless().onModalOnce("Frm_CheckForUpdates", [&](Form&) {
    shown = s.st.Frm_CheckForUpdates.Lbl_CurVers.caption();
    s.st.Frm_CheckForUpdates.Cmd_Exit.userClick();
  });
  s.main.UpdateProgram.userClick();
  EXPECT_EQ(shown, versionText());
}

TEST(Version, FollowsTheLanguageAtEveryShowingAndShowsTheRunningVersion) {
  UiStation s;
  ASSERT_TRUE(s.startIn(1));
  // Set after the start and before the first showing, so "7.6-6" can appear only if the window
  // reads the running program's numbers when it is shown.
  s.p.headless().app().major = 7;
  s.p.headless().app().minor = 6;
  s.p.headless().app().revision = 6;
  Frm_CheckForUpdates& version = s.st.Frm_CheckForUpdates;
  // One entry for each showing, in order. The outer captions must change with the language while
  // the version between them stays the same.
  std::vector<std::string> seen;
  s.p.headless().onModal("Frm_CheckForUpdates", [&](Form& f) {
    seen.push_back(f.caption() + "|" + version.Lbl_CurVers.caption() + "|" + version.Cmd_Exit.caption());
    version.Cmd_Exit.userClick();
  });
  s.main.UpdateProgram.userClick();
  s.main.Chk_Español.userClick();
  s.main.UpdateProgram.userClick();
  EXPECT_EQ(seen, (std::vector<std::string>{"Check for Program Updates|7.6-6|&Exit",
                                            "Checar Actualización del Programa|7.6-6|&Salir"}));
  EXPECT_FALSE(version.visible());
  // No network: nothing was started.
  EXPECT_TRUE(s.p.fakeLauncher().requests.empty());
}

// The parameter is the language number given to startIn: 1 for English, 2 for Spanish. It also
// picks the expected window heading and the golden file.
class RulesPrint : public ::testing::TestWithParam<int> {};

// Opened from the options window's button, printed, then closed.
TEST_P(RulesPrint, PrintsTheEnglishHeadingAboveTheRulesOfTheLanguage) {
  const int language = GetParam();
  UiStation s;
  ASSERT_TRUE(s.startIn(language));
  Frm_HelpOrvaneRule& rules = s.st.Frm_HelpOrvaneRule;
  std::string shownHeading;
  // Both handlers must be in place before the menu click below, which does not return until the
  // windows are closed. They run nested: the options handler clicks the help button, this one
  // prints and closes the rules, and then the options window hides itself.
  s.p.headless().onModalOnce("Frm_HelpOrvaneRule", [&](Form&) {
    shownHeading = rules.Lbl_OrvaneRules.caption();
    rules.Cmd_PrintRules.userClick();
    rules.Cmd_CloseOrvaneHelp.userClick();
  });
  s.p.headless().onModalOnce("Frm_ProgramOptions", [&](Form& f) {
    s.po.Cmd_HelpWithRule.userClick();
    f.hide();
  });
  s.main.SetOptions.userClick();

  EXPECT_EQ(shownHeading, language == 1 ? "ORVANE'S RULES" : "REGLAS DE ORVANE");
  const auto& docs = s.p.recordingPrinter().documents;
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].orientation, 2);
  ASSERT_FALSE(docs[0].pages.empty());
  // The printed heading is the same for both languages, eight leading blanks included, even when
  // the label on the window is Spanish.
  EXPECT_EQ(docs[0].pages[0][0].text(), "        ORVANE'S RULES");

  const std::string got = s.p.recordingPrinter().transcript(true);
  // Each language has its own golden file because the rules below the common heading differ.
  test::expectGolden(got, "ui", std::string("rules_print_") + (language == 1 ? "english" : "spanish") + ".txt");

  EXPECT_FALSE(rules.Showing);
  EXPECT_FALSE(rules.visible());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, RulesPrint, ::testing::Values(1, 2));

TEST(Rules, EachLineBreakOfTheTextStartsAPrintedLine) {
  UiStation s;
  ASSERT_TRUE(s.startIn(1));
  Frm_HelpOrvaneRule& rules = s.st.Frm_HelpOrvaneRule;
  // The text mixes the break styles: "\r\n" counts as one break, a lone "\n" or "\r" as one each.
  // After "three" come a lone "\r" and then "\r\n", which makes two breaks and so one empty
  // printed line before "five".
  rules.Txt_HelpOrvaneRules.setText("one\r\ntwo\nthree\r\r\nfive");
  rules.Cmd_PrintRules.userClick();
  const auto& page = s.p.recordingPrinter().documents.at(0).pages.at(0);
  std::vector<std::string> lines;
  for (const test::PrintedLine& l : page) lines.push_back(l.text());
  EXPECT_EQ(lines, (std::vector<std::string>{"        ORVANE'S RULES", "one", "two", "three", "", "five"}));
}

}  // namespace
}  // namespace lv
