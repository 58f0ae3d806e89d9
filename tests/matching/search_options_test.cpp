// The search options of the main window: every change shows on the other
// window, and the search runs again exactly as often as the option's rule
// says, with automatic search off, on, and on while SkipSearch holds (the
// options window is open).
#include <functional>
#include <ostream>
#include <tuple>

#include "option_station.h"
#include "runtime/colors.h"

namespace lv {
namespace {

using test::OptionStation;

// When an option's change searches.
enum class Rule {
  UnlessSkipped,  // automatic search on and SkipSearch False
  Automatic,      // automatic search on, whatever SkipSearch
  Always,
  Never
};

// The enumerator values 0, 1 and 2 also index the name array in caseName, so a mode added or moved
// here needs the same change there.
enum Mode { AutoOff, AutoOn, AutoOnSkipping };

// Gives the number of searches one change must set off. Rule::Automatic looks only at automatic
// search, so it expects 1 in AutoOnSkipping, where Rule::UnlessSkipped expects 0; the other two
// rules ignore the mode.
int expectedSearches(Rule rule, Mode mode) {
  switch (rule) {
    case Rule::UnlessSkipped: return mode == AutoOn ? 1 : 0;
    case Rule::Automatic: return mode == AutoOff ? 0 : 1;
    case Rule::Always: return 1;
    case Rule::Never: return 0;
  }
  // Reached only by a rule without a case above. No count of searches can equal -1, so such a rule
  // fails its tests instead of passing by chance.
  return -1;
}

using Step = std::function<void(OptionStation&)>;

// One row of the table. The test runs arrange, takes the counts, runs act once, then calls shows
// and compares the new searches with the rule. The steps get the station as an argument because
// the table is built before any fixture exists.
struct OptionCase {
  const char* name;
  Step arrange;  // before the searches are counted
  Step act;
  Step shows;  // what the change did on both windows
  Rule rule;
};

// Exposes the fixture's members to the case table.
struct Access : OptionStation {
  static Frm_Sightbin& m(OptionStation& s) { return static_cast<Access&>(s).main; }
  static Frm_ProgramOptions& o(OptionStation& s) { return static_cast<Access&>(s).options; }
};
// The steps of the table are not members of the fixture and cannot name its protected windows;
// they reach the main window through this function and the options window through the next.
Frm_Sightbin& M(OptionStation& s) { return Access::m(s); }
Frm_ProgramOptions& O(OptionStation& s) { return Access::o(s); }

// Stands in for a step with nothing to do. The test calls arrange and shows without asking whether
// they are set, and calling an empty std::function throws.
void nothing(OptionStation&) {}

// The chosen preset is yellow on both windows.
Step presetShown(CommandButton Frm_Sightbin::*button, CommandButton Frm_ProgramOptions::*twin) {
  // Pointers to members are captured, not buttons: the windows belong to the fixture of the
  // running test, so the buttons can be looked up only when the step runs.
  return [button, twin](OptionStation& s) {
    EXPECT_EQ((M(s).*button).backColor(), kYellow);
    EXPECT_EQ((O(s).*twin).backColor(), kYellow);
  };
}

// An age of 45 gives both eyes the add 1.50; the reading-power boxes are
// then both unchecked.
void age45NoReadingMatch(OptionStation& s) {
  // The age has to come first. Filling the add from it checks "ALSO or", and the next line takes
  // that check away again; in the other order the box would end up checked and the click under
  // test would uncheck it.
  M(s).Txt_Age.setText("45");
  O(s).Chk_MatchReadingAlso.setValue(0);
}

// For arranging: selects by value, without a user click, so that the click under test then moves
// the selection away from this button.
Step selectAndClick(OptionButton Frm_Sightbin::*before) {
  return [before](OptionStation& s) { (M(s).*before).setValue(true); };
}
// Clicks as the operator would, so the button's own handler runs.
Step clickOption(OptionButton Frm_Sightbin::*button) {
  return [button](OptionStation& s) { (M(s).*button).userClick(); };
}
// The same as clickOption for a command button; a pointer to member carries the control's type, so
// one function cannot take both.
Step pressPreset(CommandButton Frm_Sightbin::*button) {
  return [button](OptionStation& s) { (M(s).*button).userClick(); };
}

// Every row runs once in each of the three modes, from a fresh station. A name becomes part of a
// test name, so it must be unique and hold only letters, digits and underscores.
const OptionCase kCases[] = {
    {"BlindRightChecked", nothing, [](OptionStation& s) { M(s).Chk_BlindRight.userClick(); },
     [](OptionStation& s) {
       // A blind right eye leaves the left one to match, so the mode is left only. The mode values
       // are checked as well as the option button, because they are what a search judges by.
       EXPECT_TRUE(O(s).Opt_LeftOnly.value());
       EXPECT_TRUE(M(s).LeftOnlyValue);
       EXPECT_FALSE(M(s).MatchBothValue);
       EXPECT_FALSE(M(s).RightOnlyValue);
     },
     Rule::Always},
    {"BlindRightUnchecked", [](OptionStation& s) { M(s).Chk_BlindRight.setValue(1); },
     [](OptionStation& s) { M(s).Chk_BlindRight.userClick(); },
     [](OptionStation& s) {
       // Unchecking the only BLIND box goes back to both eyes.
       EXPECT_TRUE(O(s).Opt_MatchBoth.value());
       EXPECT_TRUE(M(s).MatchBothValue);
       EXPECT_FALSE(M(s).LeftOnlyValue);
     },
     Rule::Always},
    {"BlindLeftChecked", nothing, [](OptionStation& s) { M(s).Chk_BlindLeft.userClick(); },
     [](OptionStation& s) {
       EXPECT_TRUE(O(s).Opt_RightOnly.value());
       EXPECT_TRUE(M(s).RightOnlyValue);
       EXPECT_FALSE(M(s).MatchBothValue);
     },
     Rule::Always},
    {"BlindLeftUnchecked", [](OptionStation& s) { M(s).Chk_BlindLeft.setValue(1); },
     [](OptionStation& s) { M(s).Chk_BlindLeft.userClick(); },
     [](OptionStation& s) {
       EXPECT_TRUE(O(s).Opt_MatchBoth.value());
       EXPECT_TRUE(M(s).MatchBothValue);
       EXPECT_FALSE(M(s).RightOnlyValue);
     },
     Rule::Always},
    {"DominantLeft", nothing, [](OptionStation& s) { M(s).Chk_DominantLeft.userClick(); },
     [](OptionStation& s) { EXPECT_EQ(M(s).Chk_DominantLeft.value(), 1); }, Rule::Never},
    {"BothMatchOnlyOnMain", nothing, [](OptionStation& s) { M(s).Chk_NOEquiv.userClick(); },
     [](OptionStation& s) {
       // The box starts checked, so the click unchecks it. The station setting, both one-eye boxes
       // and both numeric copies have to follow it down.
       EXPECT_EQ(O(s).Chk_NOSpherical_Equivalent.value(), 0);
       EXPECT_EQ(M(s).Chk_NOEquivLeft.value(), 0);
       EXPECT_EQ(M(s).Chk_NOEquivRight.value(), 0);
       EXPECT_EQ(M(s).NOSphericalEquivalentLeft, 0);
       EXPECT_EQ(M(s).NOSphericalEquivalentRight, 0);
     },
     Rule::UnlessSkipped},
    {"NoSphericalEquivalenceOnOptions", nothing,
     [](OptionStation& s) { O(s).Chk_NOSpherical_Equivalent.userClick(); },
     [](OptionStation& s) {
       // The same change started from the options window.
       EXPECT_EQ(M(s).Chk_NOEquiv.value(), 0);
       EXPECT_EQ(M(s).Chk_NOEquivLeft.value(), 0);
       EXPECT_EQ(M(s).Chk_NOEquivRight.value(), 0);
     },
     Rule::UnlessSkipped},
    {"LeftMatchOnly", nothing, [](OptionStation& s) { M(s).Chk_NOEquivLeft.userClick(); },
     [](OptionStation& s) {
       // With one eye unchecked "both" no longer holds, so that box falls to 0 while the right eye
       // keeps its 1.
       EXPECT_EQ(M(s).Chk_NOEquiv.value(), 0);
       EXPECT_EQ(M(s).NOSphericalEquivalentLeft, 0);
       EXPECT_EQ(M(s).Chk_NOEquivRight.value(), 1);
       EXPECT_EQ(O(s).Chk_NOSpherical_Equivalent.value(), 1);  // the station setting stays
     },
     Rule::Automatic},
    {"RightMatchOnly", nothing, [](OptionStation& s) { M(s).Chk_NOEquivRight.userClick(); },
     [](OptionStation& s) {
       EXPECT_EQ(M(s).Chk_NOEquiv.value(), 0);
       EXPECT_EQ(M(s).NOSphericalEquivalentRight, 0);
       EXPECT_EQ(M(s).Chk_NOEquivLeft.value(), 1);
       EXPECT_EQ(O(s).Chk_NOSpherical_Equivalent.value(), 1);
     },
     Rule::Automatic},
    {"AlsoOnMain", age45NoReadingMatch, [](OptionStation& s) { M(s).Chk_PlusBifocals.userClick(); },
     [](OptionStation& s) {
       // ALSO and ONLY exclude each other: the mirrored pair must read 1 and 0, and so must the
       // mode values.
       EXPECT_EQ(O(s).Chk_MatchReadingAlso.value(), 1);
       EXPECT_EQ(O(s).Chk_MatchReadingOnly.value(), 0);
       EXPECT_EQ(M(s).MatchReadingAlsoValue, 1);
       EXPECT_EQ(M(s).MatchReadingOnlyValue, 0);
     },
     Rule::UnlessSkipped},
    {"MatchReadingPowerOnOptions", age45NoReadingMatch,
     [](OptionStation& s) { O(s).Chk_MatchReadingAlso.userClick(); },
     [](OptionStation& s) {
       EXPECT_EQ(M(s).Chk_PlusBifocals.value(), 1);
       EXPECT_EQ(M(s).MatchReadingAlsoValue, 1);
     },
     Rule::UnlessSkipped},
    {"OnlyOnMain", nothing, [](OptionStation& s) { M(s).Chk_OnlyBifocals.userClick(); },
     [](OptionStation& s) {
       EXPECT_EQ(O(s).Chk_MatchReadingOnly.value(), 1);
       EXPECT_EQ(O(s).Chk_MatchReadingAlso.value(), 0);
       EXPECT_EQ(M(s).MatchReadingOnlyValue, 1);
       EXPECT_EQ(M(s).MatchReadingAlsoValue, 0);
     },
     Rule::UnlessSkipped},
    // The options window's "only" reaches "ONLY." at CONTINUE, not at once.
    {"OnlyOnOptions", nothing, [](OptionStation& s) { O(s).Chk_MatchReadingOnly.userClick(); },
     [](OptionStation& s) {
       EXPECT_EQ(M(s).Chk_OnlyBifocals.value(), 0);
       // The mode value changes at once, ahead of the check box on the main window.
       EXPECT_EQ(M(s).MatchReadingOnlyValue, 1);
     },
     Rule::Never},
    {"OverPlusOnMain", nothing, [](OptionStation& s) { M(s).Chk_OverPlus.userClick(); },
     [](OptionStation& s) { EXPECT_EQ(O(s).Chk_NoOverplus.value(), 0); }, Rule::UnlessSkipped},
    {"OrvaneRulesOnOptions", nothing, [](OptionStation& s) { O(s).Chk_OrvaneRule.userClick(); },
     [](OptionStation& s) {
       // One box on the options window governs both main boxes, so a single click has to clear the
       // two of them and leave both busy guards down.
       EXPECT_EQ(M(s).Chk_OverPlus.value(), 0);
       EXPECT_EQ(M(s).Chk_Overminus.value(), 0);
       EXPECT_FALSE(M(s).PlusBusy);
       EXPECT_FALSE(M(s).MinusBusy);
     },
     Rule::Never},
    {"OverMinusOnMain", nothing, [](OptionStation& s) { M(s).Chk_Overminus.userClick(); },
     [](OptionStation& s) { EXPECT_EQ(O(s).Chk_NoOverMinus.value(), 0); }, Rule::UnlessSkipped},
    {"NoOverMinusOnOptions", nothing, [](OptionStation& s) { O(s).Chk_NoOverMinus.userClick(); },
     [](OptionStation& s) { EXPECT_EQ(M(s).Chk_Overminus.value(), 0); }, Rule::Never},
    {"EitherOnMainForMale",
     [](OptionStation& s) {
       // The gender makes the difference between this case and the next: the same click searches
       // with Male selected and does not search when no gender was chosen.
       O(s).Chk_IncludeEither.setValue(0);
       M(s).Opt_Male.setValue(true);
     },
     [](OptionStation& s) { M(s).Chk_Add_Either.userClick(); },
     [](OptionStation& s) { EXPECT_EQ(O(s).Chk_IncludeEither.value(), 1); }, Rule::UnlessSkipped},
    {"EitherOnMainWithoutGender", [](OptionStation& s) { O(s).Chk_IncludeEither.setValue(0); },
     [](OptionStation& s) { M(s).Chk_Add_Either.userClick(); },
     [](OptionStation& s) { EXPECT_EQ(O(s).Chk_IncludeEither.value(), 1); }, Rule::Never},
    {"IncludeEitherOnOptionsForFemale",
     [](OptionStation& s) {
       // Main starts checked, so the options window's click has something to clear there.
       M(s).Chk_Add_Either.setValue(1);
       M(s).Opt_Female.setValue(true);
     },
     [](OptionStation& s) { O(s).Chk_IncludeEither.userClick(); },
     [](OptionStation& s) { EXPECT_EQ(M(s).Chk_Add_Either.value(), 0); }, Rule::UnlessSkipped},
    {"GenderDoNotCare", selectAndClick(&Frm_Sightbin::Opt_Male), clickOption(&Frm_Sightbin::Opt_DoNotCare), nothing,
     Rule::UnlessSkipped},
    {"GenderEither", nothing, clickOption(&Frm_Sightbin::Opt_EitherMaleFemale), nothing, Rule::UnlessSkipped},
    {"GenderMale", nothing, clickOption(&Frm_Sightbin::Opt_Male), nothing, Rule::UnlessSkipped},
    {"GenderFemale", nothing, clickOption(&Frm_Sightbin::Opt_Female), nothing, Rule::UnlessSkipped},
    {"GenderChild", nothing, clickOption(&Frm_Sightbin::Opt_Child), nothing, Rule::UnlessSkipped},
    {"LensDoNotCare", selectAndClick(&Frm_Sightbin::Opt_Readers), clickOption(&Frm_Sightbin::Opt_LensDoNotCare),
     nothing, Rule::UnlessSkipped},
    {"LensBifocal", nothing, clickOption(&Frm_Sightbin::Opt_LensBiFocal), nothing, Rule::UnlessSkipped},
    {"LensProgressive", nothing, clickOption(&Frm_Sightbin::Opt_Progressive), nothing, Rule::UnlessSkipped},
    {"LensReaders", nothing, clickOption(&Frm_Sightbin::Opt_Readers), nothing, Rule::UnlessSkipped},
    {"LensSingle", nothing, clickOption(&Frm_Sightbin::Opt_LensSingle), nothing, Rule::UnlessSkipped},
    {"PresetExactMatch", nothing, pressPreset(&Frm_Sightbin::Cmd_2Exact_Match),
     presetShown(&Frm_Sightbin::Cmd_2Exact_Match, &Frm_ProgramOptions::Cmd_ExactMatch), Rule::Automatic},
    {"PresetDefaultsDev4", nothing, pressPreset(&Frm_Sightbin::CMD_2DefDev4),
     presetShown(&Frm_Sightbin::CMD_2DefDev4, &Frm_ProgramOptions::Cmd_DefaultsDev4), Rule::Automatic},
    {"PresetDefaultsDev2", nothing, pressPreset(&Frm_Sightbin::CMD_2DefDev2),
     presetShown(&Frm_Sightbin::CMD_2DefDev2, &Frm_ProgramOptions::Cmd_DefaultsDev2), Rule::Automatic},
    {"PresetDefault", [](OptionStation& s) { M(s).Cmd_MAX.setValue(true); }, pressPreset(&Frm_Sightbin::Cmd_Default),
     presetShown(&Frm_Sightbin::Cmd_Default, &Frm_ProgramOptions::Cmd_RestoreDefaults), Rule::Automatic},
    {"PresetDefaultsTimes2", nothing, pressPreset(&Frm_Sightbin::Cmd_2DefTimes2),
     presetShown(&Frm_Sightbin::Cmd_2DefTimes2, &Frm_ProgramOptions::Cmd_DefaultsTimes2), Rule::Automatic},
    {"PresetMax", nothing, pressPreset(&Frm_Sightbin::Cmd_MAX),
     presetShown(&Frm_Sightbin::Cmd_MAX, &Frm_ProgramOptions::Cmd_MAX), Rule::Automatic},
};

// GoogleTest finds this by argument-dependent lookup. Without it a failure would print the row as
// raw bytes.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

// The parameter pairs a row with a mode; the fixture itself is built anew for each pair.
class OptionMirror : public OptionStation, public ::testing::WithParamInterface<std::tuple<OptionCase, Mode>> {};

// Runs one row in one mode and checks three things: what both windows show, how often the search
// ran, and that no handler left a guard up.
TEST_P(OptionMirror, ShowsOnTheOtherWindowAndSearchesByItsRule) {
  const auto& [c, mode] = GetParam();
  c.arrange(*this);
  // The mode is set only after arranging, and the counts are taken after both, so a search set off
  // by the preparation is not charged to the change under test.
  automaticSearch(mode != AutoOff);
  // Automatic search stays on in this mode; only the skip flag tells AutoOnSkipping from AutoOn.
  main.SkipSearch = mode == AutoOnSkipping;
  const int before = counted();
  const std::size_t ranBefore = searches.size();

  c.act(*this);

  c.shows(*this);
  const int expected = expectedSearches(c.rule, mode);
  // Two independent counts must agree: the window's own counter here, and below it the searches
  // that got as far as showing their result in the status box.
  EXPECT_EQ(counted() - before, expected);
  EXPECT_EQ(searches.size() - ranBefore, static_cast<std::size_t>(expected));
  // Every guard is down again.
  for (bool guard : {main.BlindLeft, main.BlindRight, main.DominantLeft, main.DominantRight, main.BothChanged,
                     main.LeftChanged, main.RightChanged, main.MinusBusy, main.PlusBusy})
    EXPECT_FALSE(guard);
}

// Joins the row's name and the mode, for example "OnlyOnMain_AutoOnSkipping". The array follows
// the order of the Mode enumerators.
std::string caseName(const ::testing::TestParamInfo<OptionMirror::ParamType>& info) {
  static const char* const modes[] = {"AutoOff", "AutoOn", "AutoOnSkipping"};
  return std::string(std::get<0>(info.param).name) + "_" + modes[std::get<1>(info.param)];
}

// Combine crosses every row with the three modes, so a new row is tested in all of them without
// further code.
INSTANTIATE_TEST_SUITE_P(Options, OptionMirror,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(AutoOff, AutoOn, AutoOnSkipping)),
                         caseName);

// ------------------------------------------------------------------ edge cases

class SearchOptionsTest : public OptionStation {};

// Checking one BLIND box unchecks the other, and that change searches by itself. The first search
// therefore runs in both-eyes mode, before the clicked box sets left only and searches again.
TEST_F(SearchOptionsTest, BlindRightWhileLeftIsCheckedSearchesWithBothEyesThenLeftOnly) {
  main.Chk_BlindLeft.setValue(1);
  // Checking the left box may have searched already; clearing the record makes index 0 the first
  // search of the click.
  searches.clear();
  const int before = counted();

  main.Chk_BlindRight.userClick();

  EXPECT_EQ(counted() - before, 2);
  ASSERT_EQ(searches.size(), 2u);
  EXPECT_TRUE(searches[0].matchBoth);
  EXPECT_FALSE(searches[0].rightOnly);
  EXPECT_TRUE(searches[1].leftOnly);
  EXPECT_FALSE(searches[1].matchBoth);
  EXPECT_EQ(main.Chk_BlindLeft.value(), 0);
  EXPECT_TRUE(options.Opt_LeftOnly.value());
}

// The options window's button sets the mode only when its selection changes;
// a BLIND box must not search in both-eyes mode when it was already selected.
TEST_F(SearchOptionsTest, BlindSearchesOneEyeWhenItsOptionWasAlreadySelected) {
  struct Case {
    CheckBox& blind;
    OptionButton& option;
    // Also gives the expected right-only mode, as its opposite.
    bool leftOnly;
  } cases[] = {{main.Chk_BlindRight, options.Opt_LeftOnly, true}, {main.Chk_BlindLeft, options.Opt_RightOnly, false}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.blind.name());
    c.option.setValue(true);
    // Puts the mode out of step with the option selected just above. Selecting that option again
    // changes nothing, so the BLIND handler has to set the mode itself before it searches.
    main.MatchBothValue = true;
    main.LeftOnlyValue = main.RightOnlyValue = false;
    searches.clear();

    c.blind.userClick();

    ASSERT_EQ(searches.size(), 1u);
    EXPECT_FALSE(searches[0].matchBoth);
    EXPECT_EQ(searches[0].leftOnly, c.leftOnly);
    EXPECT_EQ(searches[0].rightOnly, !c.leftOnly);
    // Without this the second round would start with the right eye still blind, and its click
    // would search twice, as in the test before.
    c.blind.setValue(0);
  }
}

// Checking ONLY first unchecks ALSO, and that change sets off its own search while both modes are
// 0. The second search then runs with ONLY in force.
TEST_F(SearchOptionsTest, OnlyWhileAlsoIsCheckedSearchesFirstWithNeitherMode) {
  main.Txt_Age.setText("45");  // the add checks "ALSO or"
  ASSERT_EQ(main.Chk_PlusBifocals.value(), 1);
  automaticSearch(true);
  searches.clear();

  main.Chk_OnlyBifocals.userClick();

  ASSERT_EQ(searches.size(), 2u);
  EXPECT_EQ(searches[0].readingAlso, 0);
  EXPECT_EQ(searches[0].readingOnly, 0);
  EXPECT_EQ(searches[1].readingOnly, 1);
  EXPECT_EQ(searches[1].readingAlso, 0);
  EXPECT_EQ(main.Chk_PlusBifocals.value(), 0);
  EXPECT_EQ(options.Chk_MatchReadingAlso.value(), 0);
  EXPECT_EQ(options.Chk_MatchReadingOnly.value(), 1);
}

TEST_F(SearchOptionsTest, AlsoRefillsTheAddsFromTheAgeBeforeItSearches) {
  main.Txt_Age.setText("45");
  // Unchecked first, so that the click below checks it, and the adds are emptied afterwards so
  // that only the click can fill them.
  main.Chk_PlusBifocals.setValue(0);
  main.Txt_LeftAdd.setText("");
  main.Txt_RightAdd.setText("");
  automaticSearch(true);
  searches.clear();

  main.Chk_PlusBifocals.userClick();

  ASSERT_EQ(searches.size(), 1u);
  // The add was recorded while the search was reporting its result. Reading the box after the
  // click could not tell whether it was filled before or after the search.
  EXPECT_EQ(searches[0].leftAdd, "1.50");
  EXPECT_EQ(main.Txt_RightAdd.text(), "1.50");
  EXPECT_EQ(main.Txt_LeftReadingPower.text(), "1.50");

  // An add that differs from the age's 1.50 shows that the second click, which unchecks the box,
  // saves what was typed and not a value worked out from the age.
  main.Txt_LeftAdd.setText("2.25");
  main.Chk_PlusBifocals.userClick();
  EXPECT_EQ(main.LeftAddSave, "2.25");  // the advice's add
  EXPECT_EQ(main.MatchReadingAlsoValue, 0);
}

TEST_F(SearchOptionsTest, OneEyeBoxChecksBothWhenTheOtherIsCheckedButLeavesTheStationSetting) {
  // Clears both eyes and the station setting together, so the two clicks that follow build up from
  // nothing.
  main.Chk_NOEquiv.setValue(0);
  ASSERT_EQ(options.Chk_NOSpherical_Equivalent.value(), 0);
  main.Chk_NOEquivRight.userClick();
  EXPECT_EQ(main.Chk_NOEquiv.value(), 0);

  // The second eye completes the pair, so the "both" box checks itself. The station setting must
  // still read 0, unlike after a click on the "both" box in the next test.
  main.Chk_NOEquivLeft.userClick();

  EXPECT_EQ(main.Chk_NOEquiv.value(), 1);
  EXPECT_EQ(main.NOSphericalEquivalentLeft, 1);
  EXPECT_EQ(main.NOSphericalEquivalentRight, 1);
  EXPECT_EQ(options.Chk_NOSpherical_Equivalent.value(), 0);
}

TEST_F(SearchOptionsTest, BothMatchOnlyChecksBothEyesAndTheStationSetting) {
  // Unchecked by value, so the click turns everything on; the table covers the opposite direction.
  main.Chk_NOEquiv.setValue(0);

  main.Chk_NOEquiv.userClick();

  EXPECT_EQ(main.Chk_NOEquivLeft.value(), 1);
  EXPECT_EQ(main.Chk_NOEquivRight.value(), 1);
  EXPECT_EQ(main.NOSphericalEquivalentLeft, 1);
  EXPECT_EQ(main.NOSphericalEquivalentRight, 1);
  EXPECT_EQ(options.Chk_NOSpherical_Equivalent.value(), 1);
}

TEST_F(SearchOptionsTest, DefaultDoesNothingWhileTheSettingsLoad) {
  automaticSearch(true);
  // This flag marks that settings are loading. Automatic search is on, so only the flag can hold
  // the search back.
  main.JumpBack = true;
  // A working press would turn Default yellow. Starting it cyan, with MAX yellow, makes any
  // recolouring visible.
  main.Cmd_MAX.setBackColor(kYellow);
  main.Cmd_Default.setBackColor(kCyan);
  const int before = counted();

  main.Cmd_Default.userClick();

  EXPECT_EQ(counted(), before);
  EXPECT_EQ(main.Cmd_MAX.backColor(), kYellow);
  EXPECT_EQ(main.Cmd_Default.backColor(), kCyan);
}

TEST_F(SearchOptionsTest, ADominantEyeUnchecksTheOtherAndNeverSearches) {
  automaticSearch(true);
  const int before = counted();

  main.Chk_DominantLeft.userClick();
  // The right eye is checked while the left still is, so the left must give way; the third click
  // tests the same in the other direction.
  main.Chk_DominantRight.userClick();
  EXPECT_EQ(main.Chk_DominantRight.value(), 1);
  EXPECT_EQ(main.Chk_DominantLeft.value(), 0);
  main.Chk_DominantLeft.userClick();
  EXPECT_EQ(main.Chk_DominantRight.value(), 0);

  // One count covers all three clicks, including the unchecking each of the last two causes, with
  // automatic search on.
  EXPECT_EQ(counted(), before);
}

}  // namespace
}  // namespace lv
