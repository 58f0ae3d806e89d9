// The six tolerance boxes: the presets computed from the twins, the lock and
// the colours on both windows, typing into unlocked boxes, and the main
// window's preset buttons.
#include <gtest/gtest.h>

#include <array>

#include "support/test_station.h"

namespace lv {
namespace {

using Texts = std::array<std::string, 6>;

// The order here (sphere overage, cylinder overage, axis deviation, maximum cylinder, minimum
// sphere, cut back) is the order of every Texts in these tests. Comparison is by text, not by
// number, so ".5" and " .5" count as different.
const Texts kStartValues = {"1.00", "1.00", "15", ".5", "4.00", "0.25"};

// The options are written before start(), so the station starts with them in place. The
// constructor only stores the result in `started`, because gtest's ASSERT macros cannot be used in
// a constructor; each test asserts it first.
class TolerancesTest : public ::testing::Test, public test::TestStation {
 protected:
  TolerancesTest() {
    writeOptions(test::designOptionsFields());
    started = start();
  }

  // The order must match values() and twins(), since the tests compare the three index by index.
  std::array<TextBox*, 6> boxes() {
    return {&po.Txt_Max_Sphere_Overage, &po.Txt_Max_Cylinder_Overage, &po.Txt_Axis_Deviation,
            &po.Txt_Max_Cylinder,       &po.Txt_Min_Sphere,           &po.Txt_CutBack};
  }
  Texts boxTexts() {
    Texts t;
    for (std::size_t i = 0; i < 6; ++i) t[i] = boxes()[i]->text();
    return t;
  }
  Texts values() {
    return {main.Max_Sphere_OverageValue, main.Max_Cylinder_OverageValue, main.Axis_DeviationValue,
            main.Max_CylinderValue,       main.Min_SphereValue,           main.Txt_CutBackValue};
  }
  // The twins are the base the presets calculate from. A preset click changes boxes and values but
  // leaves these alone; typing into an unlocked box changes them too.
  Texts twins() {
    return {main.Max_Sphere_OverageValueDefault, main.Max_Cylinder_OverageValueDefault,
            main.Axis_DeviationValueDefault,     main.Max_CylinderValueDefault,
            main.Min_SphereValueDefault,         main.Txt_CutBackValueDefault};
  }
  // The two buttons of a preset: yellow, and every other preset button of
  // both windows cyan.
  void expectOnlyYellow(CommandButton& mainButton, CommandButton& optionsButton) {
    // Buttons are told apart by address, so the two passed in must belong to the same preset and
    // be in these lists; otherwise a window would be expected to show no yellow at all.
    for (CommandButton* b : {&main.Cmd_Default, &main.CMD_2DefDev2, &main.CMD_2DefDev4, &main.Cmd_2DefTimes2,
                             &main.Cmd_MAX, &main.Cmd_2Exact_Match})
      EXPECT_EQ(b->backColor(), b == &mainButton ? kYellow : kCyan) << b->name();
    for (CommandButton* b : {&po.Cmd_RestoreDefaults, &po.Cmd_DefaultsDev2, &po.Cmd_DefaultsDev4,
                             &po.Cmd_DefaultsTimes2, &po.Cmd_MAX, &po.Cmd_ExactMatch})
      EXPECT_EQ(b->backColor(), b == &optionsButton ? kYellow : kCyan) << b->name();
  }
  // Lock and colour are checked together because they must change together: light grey when
  // locked, white when typing is allowed.
  void expectLocked(bool locked) {
    for (TextBox* b : boxes()) {
      EXPECT_EQ(b->locked(), locked) << b->name();
      EXPECT_EQ(b->backColor(), locked ? kLightGrey : kWhite) << b->name();
    }
  }

  bool started = false;
};

// The buttons are held as pointers to members because the table is built before any fixture
// exists. A test binds them to its own windows with po.*c.button and main.*c.mainTwin.
struct PresetCase {
  const char* name;
  CommandButton Frm_ProgramOptions::*button;
  CommandButton Frm_Sightbin::*mainTwin;
  // Expected in the boxes and in the values alike. The leading blank of a calculated text such as
  // " .5" is part of the expectation, while texts like "0.25" have none.
  Texts texts;
  bool locked;
};

// From the start values: what each preset shows and puts into the values.
const PresetCase kPresets[] = {
    {"D/2", &Frm_ProgramOptions::Cmd_DefaultsDev2, &Frm_Sightbin::CMD_2DefDev2,
     {" .5", " .5", " 7.5", " .25", " 2", " .125"}, true},
    {"D/4", &Frm_ProgramOptions::Cmd_DefaultsDev4, &Frm_Sightbin::CMD_2DefDev4,
     {" .25", " .25", " 3.75", "0.25", " 1", " .0625"}, true},
    {"D*2", &Frm_ProgramOptions::Cmd_DefaultsTimes2, &Frm_Sightbin::Cmd_2DefTimes2,
     {" 2", " 2", " 30", " 1", " 8", " .5"}, true},
    {"MAX", &Frm_ProgramOptions::Cmd_MAX, &Frm_Sightbin::Cmd_MAX, {" 10", " 10", " 60", " 1", " 8", " .5"}, true},
    {"Exact Match", &Frm_ProgramOptions::Cmd_ExactMatch, &Frm_Sightbin::Cmd_2Exact_Match,
     {"0.00", "0.00", "0", "0.00", "4.00", "0.25"}, true},
    {"Default", &Frm_ProgramOptions::Cmd_RestoreDefaults, &Frm_Sightbin::Cmd_Default, kStartValues, false},
};

// Since the twins stay at the start values, no preset builds on the one before: D/4 straight after
// D/2 must show 1.00 / 4 = " .25", not .5 / 4. The second pass also runs D/2 after Default has
// unlocked the boxes.
TEST_F(TolerancesTest, EveryPresetFromTheStartValues) {
  ASSERT_TRUE(started);
  // Exact Match first, so Default has something to restore.
  for (int pass = 0; pass < 2; ++pass) {
    for (const PresetCase& c : kPresets) {
      SCOPED_TRACE(c.name);
      (po.*c.button).userClick();
      EXPECT_EQ(boxTexts(), c.texts);
      EXPECT_EQ(values(), c.texts);
      EXPECT_EQ(twins(), kStartValues);
      expectLocked(c.locked);
      expectOnlyYellow(main.*c.mainTwin, po.*c.button);
    }
  }
  // Twelve preset clicks must not have touched the two multipliers.
  EXPECT_EQ(main.LeftToleranceMultiplier, 1.0);
  EXPECT_EQ(main.RightToleranceMultiplier, 1.0);
}

TEST_F(TolerancesTest, PresetsTwiceOrInSequenceEqualTheLastAlone) {
  ASSERT_TRUE(started);
  // The second click must again halve the twin, 1.00 / 2 = " .5"; halving the shown value would
  // give " .25".
  po.Cmd_DefaultsDev2.userClick();
  po.Cmd_DefaultsDev2.userClick();
  EXPECT_EQ(po.Txt_Max_Sphere_Overage.text(), " .5");
  EXPECT_EQ(boxTexts(), kPresets[0].texts);

  // Only the last click may count: D*2 gives 2 * 15 = " 30" for the axis, whatever MAX, Exact
  // Match and D/4 left in the box.
  po.Cmd_MAX.userClick();
  po.Cmd_ExactMatch.userClick();
  po.Cmd_DefaultsDev4.userClick();
  po.Cmd_DefaultsTimes2.userClick();
  EXPECT_EQ(boxTexts(), kPresets[2].texts);
  EXPECT_EQ(values(), kPresets[2].texts);
  EXPECT_EQ(twins(), kStartValues);
}

TEST_F(TolerancesTest, TypingIntoUnlockedBoxesMovesValueAndTwin) {
  ASSERT_TRUE(started);
  expectLocked(false);
  // One change by the user must reach three places: the box, the value in use and the twin that
  // later presets start from.
  EXPECT_TRUE(po.Txt_Max_Sphere_Overage.userSetText("2"));
  EXPECT_EQ(main.Max_Sphere_OverageValue, "2");
  EXPECT_EQ(main.Max_Sphere_OverageValueDefault, "2");

  // Not a number: box, value and twin empty.
  EXPECT_TRUE(po.Txt_Axis_Deviation.userSetText("abc"));
  EXPECT_EQ(po.Txt_Axis_Deviation.text(), "");
  EXPECT_EQ(main.Axis_DeviationValue, "");
  EXPECT_EQ(main.Axis_DeviationValueDefault, "");

  // Typed one key at a time, the start of a number stays as typed, so ".5"
  // and an exponent arrive whole.
  po.Txt_Min_Sphere.setText("");
  // The text is kept as typed and not rewritten as .5, in the twin as well.
  EXPECT_TRUE(po.Txt_Min_Sphere.userType("5e-1"));
  EXPECT_EQ(po.Txt_Min_Sphere.text(), "5e-1");
  EXPECT_EQ(main.Min_SphereValueDefault, "5e-1");
  po.Txt_CutBack.setText("");
  EXPECT_TRUE(po.Txt_CutBack.userType(".5"));
  EXPECT_EQ(main.Txt_CutBackValue, ".5");
  // The key is added to the ".5" already there. ".5x" cannot begin a number, so the whole box is
  // emptied, not just the last key.
  EXPECT_TRUE(po.Txt_CutBack.userType("x"));
  EXPECT_EQ(po.Txt_CutBack.text(), "");
  EXPECT_EQ(main.Txt_CutBackValueDefault, "");
  // "-." is no number yet but could become one, so it stays.
  EXPECT_TRUE(po.Txt_CutBack.userType("-."));
  EXPECT_EQ(main.Txt_CutBackValue, "-.");

  // With 3 here, D/4's fixed "0.25" can be told from a real quarter, which would be .75.
  EXPECT_TRUE(po.Txt_Max_Cylinder.userSetText("3"));

  // The next preset starts from what was typed; D/4 keeps its fixed text.
  po.Cmd_DefaultsDev2.userClick();
  // Halved from the typed twins: 2 gives " 1" and 5e-1 gives " .25". The empty axis and the
  // unfinished "-." count as zero, so both give " 0".
  EXPECT_EQ(po.Txt_Max_Sphere_Overage.text(), " 1");
  EXPECT_EQ(po.Txt_Axis_Deviation.text(), " 0");
  EXPECT_EQ(po.Txt_Min_Sphere.text(), " .25");
  EXPECT_EQ(po.Txt_CutBack.text(), " 0");
  po.Cmd_DefaultsDev4.userClick();
  EXPECT_EQ(po.Txt_Max_Cylinder.text(), "0.25");
  EXPECT_EQ(main.Max_CylinderValue, "0.25");
  EXPECT_EQ(main.Max_CylinderValueDefault, "3");

  // Default brings the typed values back into the boxes.
  po.Cmd_RestoreDefaults.userClick();
  // Default copies the twins as text, so the empty axis and "-." come back as they were typed,
  // although D/2 had just calculated with them as zero. The cylinder overage was never typed into
  // and keeps "1.00".
  EXPECT_EQ(boxTexts(), (Texts{"2", "1.00", "", "3", "5e-1", "-."}));
  EXPECT_EQ(values(), twins());
}

TEST_F(TolerancesTest, LockedBoxesRefuseTypingUntilDefault) {
  ASSERT_TRUE(started);
  po.Cmd_ExactMatch.userClick();
  expectLocked(true);
  // userType reports false when the box refuses the key; the text and the twin must then be
  // unchanged.
  EXPECT_FALSE(po.Txt_Max_Sphere_Overage.userType("9"));
  EXPECT_EQ(po.Txt_Max_Sphere_Overage.text(), "0.00");
  EXPECT_EQ(main.Max_Sphere_OverageValueDefault, "1.00");
  // Even a text set by code leaves a locked box's value and twin alone.
  po.Txt_CutBack.setText("abc");
  EXPECT_EQ(po.Txt_CutBack.text(), "abc");
  EXPECT_EQ(main.Txt_CutBackValue, "0.25");
  EXPECT_EQ(main.Txt_CutBackValueDefault, "0.25");

  po.Cmd_RestoreDefaults.userClick();
  expectLocked(false);
  // The "abc" put into the cut back box is gone too, since Default refills all six boxes from the
  // twins.
  EXPECT_EQ(boxTexts(), kStartValues);
  EXPECT_TRUE(po.Txt_Max_Sphere_Overage.userSetText("1.50"));
  EXPECT_EQ(main.Max_Sphere_OverageValueDefault, "1.50");
}

TEST_F(TolerancesTest, MainWindowPresetSetsTheOptionsWindowAndSearchesOnceWhenAutomatic) {
  ASSERT_TRUE(started);
  // An unwired button would make the later checks fail for no clear reason, so the test stops here
  // with a message.
  ASSERT_TRUE(main.CMD_2DefDev2.onClick) << "the main window's preset buttons are not wired";
  po.Chk_AutoSearch.setValue(1);
  // Counted as a difference, so searches made during start-up do not matter.
  const int before = main.searchCount();
  main.CMD_2DefDev2.userClick();
  // Six boxes change, yet there must be one search for the click, not one per box.
  EXPECT_EQ(main.searchCount() - before, 1);
  EXPECT_EQ(boxTexts(), kPresets[0].texts);
  EXPECT_EQ(main.Max_Sphere_OverageValue, " .5");
  expectLocked(true);
  expectOnlyYellow(main.CMD_2DefDev2, po.Cmd_DefaultsDev2);

  // Without automatic search the preset still applies, and nothing searches.
  po.Chk_AutoSearch.setValue(0);
  main.Cmd_MAX.userClick();
  // Still measured from the same starting count: the one search is D/2's, and MAX has added none.
  EXPECT_EQ(main.searchCount() - before, 1);
  EXPECT_EQ(boxTexts(), kPresets[3].texts);
}

TEST_F(TolerancesTest, MainWindowDefaultDoesNothingWhileValuesAreLoaded) {
  ASSERT_TRUE(started);
  ASSERT_TRUE(main.Cmd_Default.onClick) << "the main window's preset buttons are not wired";
  po.Chk_AutoSearch.setValue(1);
  // D/4 goes first so that a Default which wrongly ran would show in the texts and colours. Its
  // own search happens before the count is taken.
  main.CMD_2DefDev4.userClick();
  const int before = main.searchCount();
  main.JumpBack = true;
  main.Cmd_Default.userClick();
  EXPECT_EQ(main.searchCount(), before);
  EXPECT_EQ(boxTexts(), kPresets[1].texts);
  expectOnlyYellow(main.CMD_2DefDev4, po.Cmd_DefaultsDev4);
  main.JumpBack = false;
  // The same click now works, which shows that JumpBack alone was holding it back.
  main.Cmd_Default.userClick();
  EXPECT_EQ(main.searchCount() - before, 1);
  EXPECT_EQ(boxTexts(), kStartValues);
  expectOnlyYellow(main.Cmd_Default, po.Cmd_RestoreDefaults);
}

TEST_F(TolerancesTest, FirstOpeningFromTheMenuShowsTheValues) {
  ASSERT_TRUE(started);
  EXPECT_EQ(po.Txt_Axis_Deviation.text(), "10");  // the design text
  std::string axis;
  // The script must be registered before SetOptions_Click(), which runs it while the window is
  // open. The text is read before Cmd_Continue is clicked, as the window has to be closed when the
  // script returns.
  p.headless().onModalOnce("Frm_ProgramOptions", [&](Form& f) {
    auto& w = static_cast<Frm_ProgramOptions&>(f);
    axis = w.Txt_Axis_Deviation.text();
    w.Cmd_Continue.userClick();
  });
  main.SetOptions_Click();
  EXPECT_EQ(axis, "15");
  // Filling the window must not let the design text "10" flow back into the value or its twin.
  EXPECT_EQ(main.Axis_DeviationValueDefault, "15");
  EXPECT_EQ(main.Axis_DeviationValue, "15");
}

}  // namespace
}  // namespace lv
