// The options window: opening from the menu, the copy-at-once handlers, the
// language pair, the printer list and choice, the number-box repairs and
// the help label.
#include <gtest/gtest.h>

#include "support/test_station.h"

namespace lv {
namespace {

// Drives the options window on a headless station with simulated clicks and typed text, and checks
// what its handlers copy into the main, advisor and autorefractor windows. The constructor writes
// an options file at its design values and runs the whole start-up, so each test begins with
// loaded windows and asserts `started` before it touches them. Tests that need the window shown go
// through openFromMenu(), which closes it again with CONTINUE; the others act on a window
// directly, without a modal.
class OptionsWindowTest : public ::testing::Test, public test::TestStation {
 protected:
  // The file has to be written before start(): a start-up that finds no options file shows the
  // options window first and waits for CONTINUE.
  OptionsWindowTest() {
    writeOptions(test::designOptionsFields());
    // gtest's fatal assertions cannot be used in a constructor, so the result is stored and each
    // test asserts it.
    started = start();
  }
  // Opens the window from the menu; `inside` acts while it is shown, then
  // CONTINUE closes it.
  void openFromMenu(const std::function<void(Frm_ProgramOptions&)>& inside = {}) {
    // The handler has to be in place before the menu click below, because that click shows the
    // window modally and returns after it is closed. It holds its own copy of `inside`, so it does
    // not depend on the caller's argument.
    p.headless().onModalOnce("Frm_ProgramOptions", [inside](Form& f) {
      auto& w = static_cast<Frm_ProgramOptions&>(f);
      if (inside) inside(w);
      w.Cmd_Continue.userClick();
    });
    main.SetOptions_Click();
  }
  bool started = false;
};

TEST_F(OptionsWindowTest, DesignValues) {
  ASSERT_TRUE(started);
  // `po` has already been loaded from the options file, so the design values are read from a
  // second window of the same station. For example the axis deviation is "10" here, while the main
  // window holds "15" after a start-up.
  Frm_ProgramOptions fresh(st);  // a window that no load has touched
  fresh.load();
  EXPECT_EQ(fresh.width(), 13245);
  EXPECT_EQ(fresh.height(), 11040);
  EXPECT_FALSE(fresh.controlBox());
  EXPECT_EQ(fresh.backColor(), kCyan);
  for (CheckBox* b : {&fresh.Chk_NoOverCylinder, &fresh.Chk_NoOverplus, &fresh.Chk_NoOverMinus, &fresh.Chk_English,
                      &fresh.Chk_ReadingGlasses, &fresh.Chk_LensFrames, &fresh.Chk_Notes, &fresh.Chk_EnableAutoRefresh,
                      &fresh.Chk_PrintGlassesPrescriptions, &fresh.Chk_NOFocometer, &fresh.Chk_PrintPrescription,
                      &fresh.Chk_OrvaneRule, &fresh.Chk_IncludeEither, &fresh.Chk_NOSpherical_Equivalent})
    EXPECT_EQ(b->value(), 1) << b->name();
  for (CheckBox* b : {&fresh.Chk_Spanish, &fresh.Chk_UpTo50, &fresh.Chk_ShowLevel, &fresh.Chk_Diagnostic,
                      &fresh.Chk_EnableAutorefractorDataCapture, &fresh.Chk_MatchReadingAlso})
    EXPECT_EQ(b->value(), 0) << b->name();
  EXPECT_TRUE(fresh.Opt_MatchBoth.value());
  EXPECT_TRUE(fresh.Opt_NoAutorefractor.value());
  EXPECT_TRUE(fresh.Opt_Com(0).value());
  EXPECT_EQ(fresh.Txt_Axis_Deviation.text(), "10");
  EXPECT_EQ(fresh.Txt_Add(5).text(), "3.25");
  EXPECT_EQ(fresh.Cmb_ChoosePrinter.text(), "Default");
  EXPECT_EQ(fresh.Cmd_RestoreDefaults.backColor(), kYellow);
  EXPECT_EQ(fresh.Cmd_MAX.backColor(), kCyan);
  EXPECT_FALSE(fresh.Frm_NetworkJournalPath.visible());
  // Option groups are exclusive per frame only.
  fresh.Opt_Com(5).setValue(true);
  EXPECT_TRUE(fresh.Opt_NoAutorefractor.value());
  EXPECT_TRUE(fresh.Opt_MatchBoth.value());
  EXPECT_FALSE(fresh.Opt_Com(0).value());
  // Nothing in the window closes it but its two buttons.
  for (Control* c : fresh.controls()) {
    if (c->kind() == ControlKind::CommandButton) {
      EXPECT_FALSE(static_cast<CommandButton*>(c)->isCancel()) << c->name();
    }
  }
}

TEST_F(OptionsWindowTest, OpeningFromTheMenuTakesTheMainWindowsState) {
  ASSERT_TRUE(started);
  // The values are set in the main window only, so finding them in the options window shows that
  // the opening copied them.
  main.Axis_DeviationValue = "15";
  main.MatchReadingAlsoValue = 1;
  main.DiagnosticValue = 1;
  bool skipSearch = false, showing = false;
  std::string axis;
  openFromMenu([&](Frm_ProgramOptions& w) {
    // These are read while the window is shown, since both showing flags are down again once
    // CONTINUE has closed it.
    skipSearch = main.SkipSearch;
    showing = w.Showing && main.ProgramOptionsFlag;
    axis = w.Txt_Axis_Deviation.text();
  });
  EXPECT_TRUE(skipSearch);
  EXPECT_TRUE(showing);
  EXPECT_EQ(axis, "15");
  EXPECT_EQ(po.Chk_MatchReadingAlso.value(), 1);
  EXPECT_EQ(po.Chk_Diagnostic.value(), 1);
  EXPECT_FALSE(main.ProgramOptionsFlag);
  EXPECT_FALSE(po.Showing);
}

TEST_F(OptionsWindowTest, PrinterListIsNeverListedTwice) {
  ASSERT_TRUE(started);
  // The help button shows a second modal window from inside the first; hiding it at once lets the
  // click return so that CONTINUE can follow.
  p.headless().onModal("Frm_HelpOrvaneRule", [](Form& f) { f.hide(); });
  openFromMenu();
  openFromMenu([](Frm_ProgramOptions& w) { w.Cmd_HelpWithRule.userClick(); });
  // Two openings that each appended the two printers would leave 4 names here, so a count of 2
  // shows that the list is not filled again.
  ASSERT_EQ(po.Cmb_ChoosePrinter.listCount(), 2);
  EXPECT_EQ(po.Cmb_ChoosePrinter.list(0), "Clinic Printer");
  EXPECT_EQ(po.Cmb_ChoosePrinter.list(1), "Office Printer");
  EXPECT_EQ(po.Cmb_ChoosePrinter.text(), "Default");
  EXPECT_EQ(st.Frm_HelpOrvaneRule.Lbl_OrvaneRules.caption(), text(115));
}

TEST_F(OptionsWindowTest, PrinterChoiceNeedsAnExactName) {
  ASSERT_TRUE(started);
  po.Cmb_ChoosePrinter.setText("office printer");
  po.Cmb_ChoosePrinter_Click();
  // The comparison is case-sensitive: "office printer" matches no printer, and the current one
  // stays selected.
  EXPECT_EQ(p.printer().currentPrinter(), "Clinic Printer");
  po.Cmb_ChoosePrinter.setText("Office Printer");
  po.Cmb_ChoosePrinter_Click();
  EXPECT_EQ(p.printer().currentPrinter(), "Office Printer");
}

TEST_F(OptionsWindowTest, HighestInventoryNumberRepairs) {
  ASSERT_TRUE(started);
  // Numbers above 32000 drop to 32000, while those below 1, an empty box and plain letters become
  // 1. "12abc" stays as typed, so letters after a number within the range are not repaired.
  struct Case {
    std::string typed, shown;
  } cases[] = {{"40000", "32000"}, {"0", "1"}, {"-5", "1"}, {"abc", "1"}, {"", "1"}, {"12abc", "12abc"}};
  for (const Case& c : cases) {
    po.Txt_HighestInventoryNumber.userSetText(c.typed);
    EXPECT_EQ(po.Txt_HighestInventoryNumber.text(), c.shown) << c.typed;
  }
}

TEST_F(OptionsWindowTest, ReaderRangeRepairs) {
  ASSERT_TRUE(started);
  po.Txt_MinReader.userSetText("0");
  EXPECT_EQ(po.Txt_MinReader.text(), "1.00");
  po.Txt_MaxReader.userSetText("-1");
  EXPECT_EQ(po.Txt_MaxReader.text(), "4.00");
  // The lower maximum is typed first: a minimum of 5 against 3.00 then keeps the 5 and puts the
  // maximum back to "4.00".
  po.Txt_MaxReader.userSetText("3.00");
  po.Txt_MinReader.userSetText("5");
  EXPECT_EQ(po.Txt_MinReader.text(), "5");
  EXPECT_EQ(po.Txt_MaxReader.text(), "4.00");
}

TEST_F(OptionsWindowTest, UncheckingOrvanesRulesClearsTheRulesWithoutSearching) {
  ASSERT_TRUE(started);
  main.Chk_OverPlus.setValue(1);
  main.Chk_Overminus.setValue(1);
  // The count is taken after the two boxes are set, so a search caused by setting them is not held
  // against the click.
  const int searches = main.searchCount();
  po.Chk_OrvaneRule.userClick();
  EXPECT_EQ(po.Chk_NoOverCylinder.value(), 0);
  EXPECT_EQ(po.Chk_NoOverplus.value(), 0);
  EXPECT_EQ(po.Chk_NoOverMinus.value(), 0);
  EXPECT_EQ(main.Chk_OverPlus.value(), 0);
  EXPECT_EQ(main.Chk_Overminus.value(), 0);
  EXPECT_FALSE(main.PlusBusy);
  EXPECT_FALSE(main.MinusBusy);
  EXPECT_EQ(main.searchCount(), searches);
}

TEST_F(OptionsWindowTest, CaptureBoxChoosesModelAndPortAndSizesTheWindow) {
  ASSERT_TRUE(started);
  po.Chk_EnableAutorefractorDataCapture.userClick();
  // Switching capture on picks a model and the port with index 1, and sets the window's height to
  // 11800.
  EXPECT_TRUE(po.Opt_NikonRetinomax2.value());
  EXPECT_TRUE(po.Opt_Com(1).value());
  EXPECT_EQ(po.height(), 11800);
  EXPECT_TRUE(main.Lbl_AutorefractorType.visible());
  // Another model is chosen before capture is switched off, which shows that switching off puts
  // the port back to index 0 but keeps the model.
  po.Opt_CanonRK2.userClick();
  po.Chk_EnableAutorefractorDataCapture.userClick();
  EXPECT_TRUE(po.Opt_Com(0).value());
  EXPECT_TRUE(po.Opt_CanonRK2.value());
  EXPECT_EQ(po.height(), 10050);
  EXPECT_FALSE(main.Lbl_AutorefractorType.visible());
}

TEST_F(OptionsWindowTest, ShowLevelsClearsJumpBackAndShowsTheLevelsOnBothWindows) {
  ASSERT_TRUE(started);
  main.JumpBack = true;
  po.Chk_ShowLevel.userClick();
  EXPECT_FALSE(main.JumpBack);
  for (Control* c : std::initializer_list<Control*>{&main.Txt_Left_AMP, &main.Lbl_Left_Amp, &main.Txt_Right_AMP,
                                                    &main.Lbl_Right_Amp, &st.Frm_Advisor.Txt_Left_AMP,
                                                    &st.Frm_Advisor.Lbl_Right_Amp})
    EXPECT_TRUE(c->visible()) << c->name();
  po.Chk_ShowLevel.userClick();
  EXPECT_FALSE(main.Txt_Right_AMP.visible());
  EXPECT_FALSE(st.Frm_Advisor.Lbl_Left_Amp.visible());
}

TEST_F(OptionsWindowTest, BoxesCopiedAtOnceIntoOtherWindows) {
  ASSERT_TRUE(started);
  struct Case {
    CheckBox& box;
    CheckBox& copy;
  } cases[] = {{po.Chk_IncludeEither, main.Chk_Add_Either},
               {po.Chk_PrintPrescription, main.Chk_Prescription},
               {po.Chk_NOSpherical_Equivalent, main.Chk_NOEquiv},
               {po.Chk_NoOverMinus, main.Chk_Overminus},
               {po.Chk_UpTo50, st.Frm_Advisor.Chk_OrvaneOverCylinder50},
               {po.Chk_AutoSearchWhenRead, st.Frm_Autorefractor.Chk_AutoEnableAutoSearch}};
  for (const Case& c : cases) {
    // Two clicks take each box through both of its states, so a copy that is stuck at one value
    // fails whatever the box started at.
    for (int click = 0; click < 2; ++click) {
      c.box.userClick();
      EXPECT_EQ(c.copy.value(), c.box.value()) << c.box.name();
    }
  }
  EXPECT_FALSE(st.Frm_Advisor.OrvaneCheckRunning);
}

TEST_F(OptionsWindowTest, VisibilityAndCaptionsFollowTheirBoxes) {
  ASSERT_TRUE(started);
  po.Chk_ReadingGlasses.userClick();  // to unchecked: the button shows
  EXPECT_TRUE(main.Cmd_ReadingGlasses.visible());
  po.Chk_ReadingGlasses.userClick();
  EXPECT_FALSE(main.Cmd_ReadingGlasses.visible());
  po.Chk_LensFrames.userClick();
  EXPECT_TRUE(main.Cmd_DisplayLensFrames.visible());
  po.Chk_EnableHome.userClick();
  EXPECT_TRUE(main.Cmd_Sizer.visible());
  po.Chk_EnableNetJournal.userClick();
  EXPECT_TRUE(po.Frm_NetworkJournalPath.visible());
  EXPECT_TRUE(po.Img_PointPath.visible());
  po.Chk_EnableAutoRefresh.userClick();
  EXPECT_EQ(main.Lbl_AutoRefresh.caption(), text(183));
  po.Chk_EnableAutoRefresh.userClick();
  EXPECT_EQ(main.Lbl_AutoRefresh.caption(), text(182));
  po.Txt_YearsOverMinus.userSetText("42");
  EXPECT_EQ(main.Txt_YearsOverMinus.text(), "42");
}

TEST_F(OptionsWindowTest, FlagsCopiedAtOnce) {
  ASSERT_TRUE(started);
  po.Chk_Diagnostic.userClick();
  EXPECT_EQ(main.DiagnosticValue, 1);
  po.Chk_RefreshAddRemove.userClick();
  EXPECT_EQ(main.RefreshAddRemoveValue, 1);
  po.Opt_LeftOnly.userClick();
  EXPECT_TRUE(main.LeftOnlyValue);
  EXPECT_FALSE(main.MatchBothValue);
  po.Opt_RightOnly.userClick();
  EXPECT_TRUE(main.RightOnlyValue);
  EXPECT_FALSE(main.LeftOnlyValue);

  // "ALSO or" runs the age chart, which unchecks it again for an age without
  // an add (an empty age counts as 0, the chart's first row): the patient
  // needs an age with an add. That age already checks both boxes.
  main.Txt_Age.setText("45");
  EXPECT_EQ(po.Chk_MatchReadingAlso.value(), 1);
  po.Chk_MatchReadingAlso.userClick();
  EXPECT_EQ(main.Chk_PlusBifocals.value(), 0);
  EXPECT_EQ(main.MatchReadingAlsoValue, 0);
  po.Chk_MatchReadingAlso.userClick();
  EXPECT_EQ(main.Chk_PlusBifocals.value(), 1);
  EXPECT_EQ(main.MatchReadingAlsoValue, 1);
  po.Chk_MatchReadingOnly.userClick();  // "only" unchecks "also"
  EXPECT_EQ(po.Chk_MatchReadingAlso.value(), 0);
  EXPECT_EQ(main.Chk_PlusBifocals.value(), 0);
  EXPECT_EQ(main.MatchReadingOnlyValue, 1);
  EXPECT_EQ(main.MatchReadingAlsoValue, 0);
  po.Chk_MatchReadingOnly.userClick();
  EXPECT_EQ(main.MatchReadingOnlyValue, 0);
}

TEST_F(OptionsWindowTest, FocometerSupportCannotBeSwitchedBackOn) {
  ASSERT_TRUE(started);
  // The click would uncheck the box; the handler has to check it again before the click returns.
  po.Chk_NOFocometer.userClick();
  EXPECT_EQ(po.Chk_NOFocometer.value(), 1);
}

TEST_F(OptionsWindowTest, LanguagePairStaysExclusive) {
  ASSERT_TRUE(started);
  // Unchecking one language checks the other, so a click cannot leave the station without a
  // language.
  po.Chk_English.userClick();
  EXPECT_EQ(po.Chk_Spanish.value(), 1);
  EXPECT_EQ(main.LanguageNumber, 2);
  EXPECT_EQ(po.Frm_Search_Options.toolTipText(), st.Frm_Advisor.Translate(2, 433));
  po.Chk_Spanish.userClick();
  EXPECT_EQ(po.Chk_English.value(), 1);
  EXPECT_EQ(main.LanguageNumber, 1);
  EXPECT_EQ(po.Frm_HighestAllowableNumber.toolTipText(), text(434));
}

TEST_F(OptionsWindowTest, HelpLabelStartsTheHelpDocument) {
  ASSERT_TRUE(started);
  po.Lbl_HelpOptions.userClick();
  ASSERT_EQ(p.fakeLauncher().requests.size(), 1u);
  EXPECT_EQ(p.fakeLauncher().requests[0].kind, "document");
  EXPECT_EQ(p.fakeLauncher().requests[0].target, p.programFilesDir() + "/Lensvault/Options_Window_Help-1.pdf");
  EXPECT_TRUE(p.messageBoxes().empty());

  // The launcher's answer is replaced between the clicks, so the same label is seen to succeed and
  // then to fail. The message is built from the kind of failure, the opener's name and its status;
  // the words "no viewer" do not appear in it.
  p.fakeLauncher().result = {false, "no viewer", LaunchFailure::NothingOpensIt, "xdg-open", "3"};
  po.Lbl_HelpOptions.userClick();
  ASSERT_EQ(p.messageBoxes().size(), 1u);
  EXPECT_EQ(p.messageBoxes()[0].text, "The help document " + p.programFilesDir() +
                                          "/Lensvault/Options_Window_Help-1.pdf could not be shown: no program on "
                                          "this computer can open it (xdg-open ended with status 3).\r\n\r\nTo "
                                          "read it, install a PDF viewer.");
  EXPECT_EQ(p.messageBoxes()[0].buttons(), mb::OkOnly);
}

}  // namespace
}  // namespace lv
