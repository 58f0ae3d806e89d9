// CONTINUE and "Save to File && Continue": the settings taken into the main
// and capture windows, the restart notice, when the file is written, and the
// first start.
#include <gtest/gtest.h>

#include <filesystem>

#include "autorefractor/model_table.h"
#include "support/test_station.h"

namespace lv {
namespace {

class OptionsContinueTest : public ::testing::Test, public test::TestStation {
 protected:
  OptionsContinueTest() {
    writeOptions(test::designOptionsFields());
    started = start();
    // From here a written file shows as a file that exists again.
    std::filesystem::permissions(optionsPath(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    std::filesystem::remove(optionsPath());
  }
  // Opens the window from the menu; `inside` acts while it is shown, then
  // `close` (CONTINUE by default) closes it.
  void openFromMenu(const std::function<void(Frm_ProgramOptions&)>& inside = {}, bool saveToFile = false) {
    p.headless().onModalOnce("Frm_ProgramOptions", [inside, saveToFile](Form& f) {
      auto& w = static_cast<Frm_ProgramOptions&>(f);
      if (inside) inside(w);
      (saveToFile ? w.Cmd_SaveContinue : w.Cmd_Continue).userClick();
    });
    main.SetOptions_Click();
  }
  bool written() const { return std::filesystem::exists(optionsPath()); }
  void forgetFile() {
    if (!written()) return;
    std::filesystem::permissions(optionsPath(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    std::filesystem::remove(optionsPath());
  }
  std::vector<std::string> fileFields() {
    const std::string all = test::readFile(optionsPath());
    return test::splitOptionsLine(all.substr(0, all.size() - 2));
  }
  int restartNotices() {
    int n = 0;
    for (const auto& b : p.messageBoxes())
      if (b.title == text(397)) ++n;
    return n;
  }

  bool started = false;
};

TEST_F(OptionsContinueTest, WithoutChangesNothingIsWrittenAndTheWindowCloses) {
  ASSERT_TRUE(started);
  main.Axis_DeviationValue = "15";
  openFromMenu();
  EXPECT_FALSE(written());
  EXPECT_TRUE(p.messageBoxes().empty());
  EXPECT_FALSE(po.visible());
  EXPECT_FALSE(po.Showing);
  EXPECT_FALSE(main.ProgramOptionsFlag);
  EXPECT_FALSE(main.SkipSearch);
}

TEST_F(OptionsContinueTest, SaveToFileWritesAndEveryLaterContinueToo) {
  ASSERT_TRUE(started);
  openFromMenu({}, /*saveToFile=*/true);
  ASSERT_TRUE(written());
  EXPECT_EQ(fileFields(), test::designOptionsFields());
  forgetFile();
  openFromMenu();
  EXPECT_TRUE(written());
  EXPECT_TRUE(p.messageBoxes().empty());
}

TEST_F(OptionsContinueTest, TheBoxesBecomeTheValuesAndTheTwinsStay) {
  ASSERT_TRUE(started);
  openFromMenu([](Frm_ProgramOptions& w) {
    w.Cmd_DefaultsDev2.userClick();
    // A locked box set by code keeps its value until CONTINUE takes it.
    w.Txt_Axis_Deviation.setText("12");
  });
  EXPECT_EQ(main.Axis_DeviationValue, "12");
  EXPECT_EQ(main.Max_Sphere_OverageValue, " .5");
  EXPECT_EQ(main.Axis_DeviationValueDefault, "15");
  // The preset goes into the file by its button's colour once a save is due.
  openFromMenu({}, /*saveToFile=*/true);
  EXPECT_EQ(fileFields()[0], "DEFAULT/2");
}

TEST_F(OptionsContinueTest, ReadingPowerAndEquivalentReachTheMainWindow) {
  ASSERT_TRUE(started);
  openFromMenu([](Frm_ProgramOptions& w) {
    w.Chk_MatchReadingOnly.userClick();
    w.Chk_NOSpherical_Equivalent.userClick();
  });
  EXPECT_EQ(main.Chk_OnlyBifocals.value(), 1);
  EXPECT_EQ(main.MatchReadingOnlyValue, 1);
  EXPECT_EQ(main.Chk_NOEquiv.value(), 0);

  // Unchecking "only" unchecks the main window's ONLY. box too.
  openFromMenu([](Frm_ProgramOptions& w) { w.Chk_MatchReadingOnly.userClick(); });
  EXPECT_EQ(main.Chk_OnlyBifocals.value(), 0);
  EXPECT_EQ(main.MatchReadingOnlyValue, 0);
}

TEST_F(OptionsContinueTest, AnotherModelGivesTheNoticeOnceAndAppliesAtOnce) {
  ASSERT_TRUE(started);
  ASSERT_EQ(main.AutoRefractorType, "NONE");
  p.fakeSerial().setPortOpen(false);
  main.ComPortNumber = "1";
  openFromMenu([](Frm_ProgramOptions& w) {
    w.Chk_EnableAutorefractorDataCapture.userClick();  // Retinomax 2, port 1
    w.Opt_CanonRK2.userClick();
  });
  ASSERT_EQ(p.messageBoxes().size(), 1u);
  const auto& notice = p.messageBoxes()[0];
  EXPECT_EQ(notice.text, text(393) + "\r\n" + text(394) + "\r\n" + text(395) + "\r\n" + text(396));
  EXPECT_EQ(notice.title, text(397));
  EXPECT_EQ(notice.icon(), mb::Critical);
  EXPECT_EQ(notice.buttons(), mb::OkOnly);
  EXPECT_EQ(main.AutoRefractorType, "CANON RK-2");
  EXPECT_EQ(main.Lbl_AutorefractorType.caption(), text(190) + " Canon RK-2");
  EXPECT_TRUE(main.Lbl_AutorefractorType.visible());
  EXPECT_FALSE(main.Txt_ReadingNr.visible());
  EXPECT_FALSE(main.Lbl_ReadingNr.visible());
  // The notice asked for a save.
  ASSERT_TRUE(written());
  EXPECT_EQ(fileFields()[7], "CANON RK-2");
  EXPECT_EQ(fileFields()[8], " 1");

  // No further notice for the same model, but the file is written again.
  forgetFile();
  openFromMenu();
  EXPECT_EQ(restartNotices(), 1);
  EXPECT_TRUE(written());
}

TEST_F(OptionsContinueTest, ReadingNumberControlsFollowTheModel) {
  ASSERT_TRUE(started);
  main.AutoRefractorType = "NONE";
  main.ComPortNumber = "1";
  for (const AutorefractorModel& m : AutorefractorModelTable()) {
    if (m.keyword == kNoAutorefractor) continue;
    SCOPED_TRACE(m.keyword);
    // Start each model from the opposite state, so "unchanged" shows.
    const bool before = m.continueReadingNr == ReadingNrDisplay::Shown ? false : true;
    main.Lbl_ReadingNr.setVisible(before);
    main.Txt_ReadingNr.setVisible(before);
    openFromMenu([&m](Frm_ProgramOptions& w) {
      if (w.Chk_EnableAutorefractorDataCapture.value() == 0) w.Chk_EnableAutorefractorDataCapture.userClick();
      w.modelOption(m).userClick();
    });
    const bool expected = m.continueReadingNr == ReadingNrDisplay::Unchanged ? before
                          : m.continueReadingNr == ReadingNrDisplay::Shown   ? true
                                                                             : false;
    EXPECT_EQ(main.Txt_ReadingNr.visible(), expected);
    EXPECT_EQ(main.Lbl_ReadingNr.visible(), expected);
    EXPECT_EQ(main.AutoRefractorType, m.keyword);
    EXPECT_EQ(main.Lbl_AutorefractorType.caption(), text(190) + m.labelText);
  }
}

TEST_F(OptionsContinueTest, NoneWithCaptureOnEmptiesTheLabel) {
  ASSERT_TRUE(started);
  main.AutoRefractorType = "HUMPHREY 597";
  main.Lbl_AutorefractorType.setCaption("x");
  main.Lbl_AutorefractorType.setVisible(true);
  openFromMenu([](Frm_ProgramOptions& w) {
    w.Chk_EnableAutorefractorDataCapture.userClick();
    w.Opt_NoAutorefractor.userClick();
    w.Opt_Com(0).userClick();
  });
  EXPECT_EQ(restartNotices(), 1);
  EXPECT_EQ(main.AutoRefractorType, "NONE");
  EXPECT_EQ(main.Lbl_AutorefractorType.caption(), "");
  EXPECT_TRUE(main.Lbl_AutorefractorType.visible());

  // "None" again: no notice.
  openFromMenu();
  EXPECT_EQ(restartNotices(), 1);
}

TEST_F(OptionsContinueTest, ChangedPortGivesTheNoticeAtEveryContinue) {
  ASSERT_TRUE(started);
  ASSERT_EQ(main.ComPortNumber, "0");
  main.AutoRefractorType = "NIKON RETINOMAX2";
  p.fakeSerial().setPortOpen(false);
  openFromMenu([](Frm_ProgramOptions& w) {
    w.Chk_EnableAutorefractorDataCapture.userClick();  // Retinomax 2, port 1
    w.Opt_Com(5).userClick();
  });
  EXPECT_EQ(restartNotices(), 1);
  // A closed port takes the new number; the number read at start-up stays.
  EXPECT_EQ(p.fakeSerial().commPort(), 5);
  EXPECT_EQ(main.ComPortNumber, "0");
  openFromMenu();
  EXPECT_EQ(restartNotices(), 2);

  // An open port keeps its number until the restart.
  p.fakeSerial().setPortOpen(true);
  openFromMenu([](Frm_ProgramOptions& w) { w.Opt_Com(7).userClick(); });
  EXPECT_EQ(restartNotices(), 3);
  EXPECT_EQ(p.fakeSerial().commPort(), 5);
}

TEST_F(OptionsContinueTest, UncheckedCaptureKeepsTheModelAndWritesNone) {
  ASSERT_TRUE(started);
  main.AutoRefractorType = "HUMPHREY 597";
  main.Lbl_AutorefractorType.setCaption("kept");
  po.Opt_Humphrey597.setValue(true);
  openFromMenu({}, /*saveToFile=*/true);
  EXPECT_EQ(restartNotices(), 0);
  EXPECT_EQ(main.AutoRefractorType, "HUMPHREY 597");
  EXPECT_EQ(main.Lbl_AutorefractorType.caption(), "kept");
  EXPECT_EQ(fileFields()[7], "NONE");
  EXPECT_EQ(fileFields()[8], " 0");
}

TEST_F(OptionsContinueTest, CaptureConfidenceAndNetworkJournalFollowTheBoxes) {
  ASSERT_TRUE(started);
  // The boxes' own handlers copy at once; the targets are then moved away
  // behind their backs, so only CONTINUE can bring them in line again.
  openFromMenu([this](Frm_ProgramOptions& w) {
    w.Chk_AutoSearchWhenRead.setValue(1);
    w.Chk_EnableNetJournal.setValue(1);
    w.Chk_ConfidenceLevel.setValue(1);
    st.Frm_Autorefractor.Chk_AutoEnableAutoSearch.setValue(0);
    w.Frm_NetworkJournalPath.setVisible(false);
    w.Img_PointPath.setVisible(false);
    main.Txt_LeftConfidenceValue.setVisible(false);
  });
  EXPECT_EQ(st.Frm_Autorefractor.Chk_AutoEnableAutoSearch.value(), 1);
  EXPECT_TRUE(po.Frm_NetworkJournalPath.visible());
  EXPECT_TRUE(po.Img_PointPath.visible());
  EXPECT_TRUE(main.Txt_LeftConfidenceValue.visible());
  EXPECT_EQ(po.NewLine, "\r\n");

  openFromMenu([this](Frm_ProgramOptions& w) {
    w.Chk_AutoSearchWhenRead.setValue(0);
    w.Chk_EnableNetJournal.setValue(0);
    w.Chk_ConfidenceLevel.setValue(0);
    st.Frm_Autorefractor.Chk_AutoEnableAutoSearch.setValue(1);
    w.Frm_NetworkJournalPath.setVisible(true);
    w.Img_PointPath.setVisible(true);
    main.Txt_LeftConfidenceValue.setVisible(true);
  });
  EXPECT_EQ(st.Frm_Autorefractor.Chk_AutoEnableAutoSearch.value(), 0);
  EXPECT_FALSE(po.Frm_NetworkJournalPath.visible());
  EXPECT_FALSE(po.Img_PointPath.visible());
  EXPECT_FALSE(main.Txt_LeftConfidenceValue.visible());
}

// The first start: no options file, the window shown without its load.
class FirstStartTest : public ::testing::Test {
 protected:
  struct Values {
    std::array<std::string, 12> texts;
    bool operator==(const Values&) const = default;
  };
  static Values valuesOf(Frm_Sightbin& m) {
    return {{m.Max_Sphere_OverageValue, m.Max_Cylinder_OverageValue, m.Axis_DeviationValue, m.Max_CylinderValue,
             m.Min_SphereValue, m.Txt_CutBackValue, m.Max_Sphere_OverageValueDefault,
             m.Max_Cylinder_OverageValueDefault, m.Axis_DeviationValueDefault, m.Max_CylinderValueDefault,
             m.Min_SphereValueDefault, m.Txt_CutBackValueDefault}};
  }
  // Starts a station without a file, lets `inside` act in the window, then
  // starts a second station on the same folders from the file it wrote.
  void firstThenLater(const std::function<void(Frm_ProgramOptions&)>& inside) {
    first.p.headless().onModal("Frm_ProgramOptions", [&](Form& f) {
      auto& w = static_cast<Frm_ProgramOptions&>(f);
      designAxis = w.Txt_Axis_Deviation.text();
      if (inside) inside(w);
      w.Cmd_Continue.userClick();
    });
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(std::filesystem::exists(first.optionsPath()));
    later.writeFile(first.optionsPath());
    ASSERT_TRUE(later.start());
  }
  struct Later : test::TestStation {
    void writeFile(const std::string& from) { test::writeFile(optionsPath(), test::readFile(from)); }
  };
  test::TestStation first;
  Later later;
  std::string designAxis;
};

TEST_F(FirstStartTest, FirstRunSearchesWithTheValuesOfEveryLaterStart) {
  firstThenLater({});
  // The window shows the tolerances in force, not its design "10".
  EXPECT_EQ(designAxis, "15");
  EXPECT_TRUE(first.p.messageBoxes().empty());
  EXPECT_EQ(first.main.Axis_DeviationValue, "15");
  EXPECT_EQ(first.main.Max_CylinderValue, ".5");
  EXPECT_EQ(valuesOf(first.main), valuesOf(later.main));
  EXPECT_FALSE(first.main.SkipSearch);
}

TEST_F(FirstStartTest, ChoicesMadeInTheWindowHoldAfterTheRestartToo) {
  firstThenLater([](Frm_ProgramOptions& w) {
    w.Chk_EnableAutorefractorDataCapture.userClick();
    w.Opt_MarcoNidekArk.userClick();  // a new model, but no notice at the first start
    w.Cmd_DefaultsTimes2.userClick();
  });
  EXPECT_TRUE(first.p.messageBoxes().empty());
  EXPECT_EQ(first.main.Axis_DeviationValue, " 30");
  EXPECT_EQ(valuesOf(first.main), valuesOf(later.main));
  EXPECT_EQ(first.main.AutoRefractorType, "MARCONIDEK ARK-20/30");
  EXPECT_EQ(later.main.AutoRefractorType, "MARCONIDEK ARK-20/30");
}

TEST_F(FirstStartTest, ATypedToleranceIsKept) {
  firstThenLater([](Frm_ProgramOptions& w) { w.Txt_Max_Sphere_Overage.userSetText("0.75"); });
  EXPECT_EQ(first.main.Max_Sphere_OverageValue, "0.75");
  EXPECT_EQ(first.main.Axis_DeviationValue, "15");
}

}  // namespace
}  // namespace lv
