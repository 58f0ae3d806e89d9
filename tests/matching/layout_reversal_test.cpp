// Eye-column reversal (positions, captions, tab order, the search it runs)
// and the HOME button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/test_station.h"

namespace lv {
namespace {

// The tests act on the window itself: they click its buttons through userClick() and read back
// positions, captions, tab indexes and message boxes. SetUp leaves the left eye first, so the
// first reverse() in a test goes to right first and the second comes back.
class LayoutReversalTest : public ::testing::Test, public test::TestStation {
 protected:
  void SetUp() override {
    // The searches the reversal runs load the inventory from the data folder.
    skipStartup();
    // What the start-up leaves: left eye first, in the matching tab order.
    main.FlipLeftFirst = true;
    // The flag and the tab order have to describe the same state, because the first click starts
    // from both.
    main.TabIndexleft();
  }

  // The text is looked up in the language set at the moment of the call, so a test must set
  // main.LanguageNumber before it asks for an expected caption.
  std::string text(int n) { return st.Frm_Advisor.Translate(main.LanguageNumber, n); }

  // The window's controls in tab order (controls sharing a place keep their
  // declaration order, as the view keeps them).
  std::vector<std::string> tabSequence() {
    // A copy of the list, so the sort below leaves the window's own order alone.
    std::vector<Control*> all = main.controls();
    // The sort has to be stable: std::sort may put controls with equal tab indexes in another
    // order, and the sequence would no longer be the view's.
    std::stable_sort(all.begin(), all.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    std::vector<std::string> names;
    for (Control* c : all) names.push_back(c->name());
    return names;
  }

  // The n controls that follow `from` in tab order.
  std::vector<std::string> tabsAfter(const std::string& from, int n) {
    std::vector<std::string> seq = tabSequence();
    auto it = std::find(seq.begin(), seq.end(), from);
    EXPECT_NE(it, seq.end()) << from;
    std::vector<std::string> next;
    // Starts one place past `from`. If the sequence ends early, the list is shorter than n and the
    // caller's comparison fails.
    for (++it; it != seq.end() && static_cast<int>(next.size()) < n; ++it) next.push_back(*it);
    return next;
  }

  // The left control comes first in each pair whichever eye is shown first, and the order of the
  // pairs is fixed, so an index means the same pair in two calls. The Chk_NOEquiv boxes are left
  // out because they go to fixed places instead of exchanging theirs; they have a test of their
  // own.
  std::vector<std::pair<Control*, Control*>> twins() {
    Frm_Sightbin& w = main;
    return {{&w.Frm_LeftInventory, &w.Frm_RightInventory},
            {&w.Cmd_RestoreLeft, &w.Cmd_RestoreRight},
            {&w.Chk_BlindLeft, &w.Chk_BlindRight},
            {&w.Chk_DominantLeft, &w.Chk_DominantRight},
            {&w.Txt_LeftConfidenceValue, &w.Txt_RightConfidenceValue},
            {&w.Cmd_LeftConfidenceUP, &w.Cmd_RightConfidenceUP},
            {&w.Cmd_LeftConfidenceDown, &w.Cmd_RightConfidenceDown},
            {&w.Txt_Sphere_Left, &w.Txt_Sphere_Right},
            {&w.Cmd_SphereLeftUp, &w.Cmd_SphereRightUp},
            {&w.Cmd_SphereLeftDown, &w.Cmd_SphereRightDown},
            {&w.Txt_Cylinder_Left, &w.Txt_Cylinder_Right},
            {&w.Cmd_CylinderLeftUp, &w.Cmd_CylinderRightUp},
            {&w.Cmd_CylinderLeftDown, &w.Cmd_CylinderRightDown},
            {&w.Txt_Axis_Left, &w.Txt_Axis_Right},
            {&w.Txt_LeftReadingPower, &w.Txt_RightReadingPower},
            {&w.Txt_LeftAdd, &w.Txt_RightAdd},
            {&w.Cmd_AddLeftUp, &w.Cmd_AddRightUp},
            {&w.Cmd_AddLeftDown, &w.Cmd_AddRightDown},
            {&w.Txt_Sphere_Equ_Left, &w.Txt_Sphere_Equ_Right},
            {&w.Lbl_LeftCover, &w.Lbl_RightCover}};
  }

  // One click toggles the order, so two clicks are a full round trip.
  void reverse() { main.Cmd_Flip.userClick(); }
};

TEST_F(LayoutReversalTest, TabOrderFollowsTheEyeShownFirst) {
  using V = std::vector<std::string>;
  // The seven stops after the first eye's sphere box: the rest of that eye, then the other eye's
  // sphere, cylinder and axis, then the two add boxes with the first eye's in front.
  const V leftFirstEntry = {"Txt_Cylinder_Left", "Txt_Axis_Left",    "Txt_Sphere_Right", "Txt_Cylinder_Right",
                            "Txt_Axis_Right",    "Txt_LeftAdd",      "Txt_RightAdd"};
  const V rightFirstEntry = {"Txt_Cylinder_Right", "Txt_Axis_Right", "Txt_Sphere_Left", "Txt_Cylinder_Left",
                             "Txt_Axis_Left",      "Txt_RightAdd",   "Txt_LeftAdd"};
  // Net powers and SE boxes come later, in pairs, first eye first.
  const V leftFirstLater = {"Txt_LeftReadingPower", "Txt_RightReadingPower", "Txt_Sphere_Equ_Left",
                            "Txt_Sphere_Equ_Right"};
  const V rightFirstLater = {"Txt_RightReadingPower", "Txt_LeftReadingPower", "Txt_Sphere_Equ_Right",
                             "Txt_Sphere_Equ_Left"};
  // Walks the whole tab sequence and keeps just the wanted names, in tab order. Other controls may
  // stand between them, and a name that is missing makes the result shorter, so the comparison
  // fails.
  auto later = [&](const V& names) {
    V seq = tabSequence(), found;
    for (const std::string& n : seq)
      if (std::find(names.begin(), names.end(), n) != names.end()) found.push_back(n);
    return found;
  };

  EXPECT_EQ(tabsAfter("Txt_Sphere_Left", 7), leftFirstEntry);
  EXPECT_EQ(later(leftFirstLater), leftFirstLater);

  reverse();
  EXPECT_EQ(tabsAfter("Txt_Sphere_Right", 7), rightFirstEntry);
  EXPECT_EQ(later(rightFirstLater), rightFirstLater);
  // The tab places belong to the position, not to the eye: 10 is the sphere box of the eye shown
  // first and 91 the SE box of the eye shown second. After the next reversal the same two numbers
  // are held by the other eye's boxes.
  EXPECT_EQ(main.Txt_Sphere_Right.tabIndex(), 10);
  EXPECT_EQ(main.Txt_Sphere_Equ_Left.tabIndex(), 91);

  reverse();
  EXPECT_EQ(tabsAfter("Txt_Sphere_Left", 7), leftFirstEntry);
  EXPECT_EQ(later(leftFirstLater), leftFirstLater);
  EXPECT_EQ(main.Txt_Sphere_Left.tabIndex(), 10);
  EXPECT_EQ(main.Txt_Sphere_Equ_Right.tabIndex(), 91);
}

TEST_F(LayoutReversalTest, TwinsExchangeTheirLeftEdgesAndComeBack) {
  struct Place {
    int left, top, width;
  };
  // The places must be noted before the first click, as both later loops compare against them.
  std::vector<std::pair<Place, Place>> before;
  for (auto [l, r] : twins())
    before.push_back({{l->left(), l->top(), l->width()}, {r->left(), r->top(), r->width()}});

  reverse();
  EXPECT_FALSE(main.FlipLeftFirst);
  // The pointers stay good for the second loop too, since a reversal moves the controls and does
  // not replace them.
  auto pairs = twins();
  for (size_t i = 0; i < pairs.size(); ++i) {
    auto [l, r] = pairs[i];
    SCOPED_TRACE(l->name());
    // Each twin must stand where the other one stood, so the left control is compared with the
    // right one's old edge and the reverse.
    EXPECT_EQ(l->left(), before[i].second.left);
    EXPECT_EQ(r->left(), before[i].first.left);
    // Only the left edges move.
    EXPECT_EQ(l->top(), before[i].first.top);
    EXPECT_EQ(r->top(), before[i].second.top);
    // The right twin's width is covered by the comparison with the left one's below.
    EXPECT_EQ(l->width(), before[i].first.width);
    // Twins are the same size, so the swapped columns never overlap.
    EXPECT_EQ(l->width(), r->width());
  }

  reverse();
  EXPECT_TRUE(main.FlipLeftFirst);
  for (size_t i = 0; i < pairs.size(); ++i) {
    auto [l, r] = pairs[i];
    SCOPED_TRACE(l->name());
    // The way back must give the exact starting values, so an offset that builds up from click to
    // click would show here.
    EXPECT_EQ(l->left(), before[i].first.left);
    EXPECT_EQ(r->left(), before[i].second.left);
  }
}

TEST_F(LayoutReversalTest, MatchOnlyBoxesEndAtFixedPlacesWhateverTheirEarlierOnes) {
  // Odd starting places tell fixed targets from an exchange: swapping would give 7000 and 100, but
  // the boxes must end at 4560 and 2600.
  main.Chk_NOEquivLeft.setLeft(100);
  main.Chk_NOEquivRight.setLeft(7000);
  reverse();
  EXPECT_EQ(main.Chk_NOEquivLeft.left(), 4560);
  EXPECT_EQ(main.Chk_NOEquivRight.left(), 2600);
  // Moved again before the way back, to show that this direction ignores the earlier place as
  // well.
  main.Chk_NOEquivLeft.setLeft(300);
  reverse();
  EXPECT_EQ(main.Chk_NOEquivLeft.left(), 2600);
  EXPECT_EQ(main.Chk_NOEquivRight.left(), 4560);
}

TEST_F(LayoutReversalTest, CaptionsFollowTheOrderInTheCurrentLanguage) {
  // Blank spheres: no search, which would reset the language.
  main.Txt_Sphere_Left.setText("    ");
  main.Txt_Sphere_Right.setText("    ");
  for (std::int16_t language : {std::int16_t{1}, std::int16_t{2}}) {
    main.LanguageNumber = language;
    SCOPED_TRACE(language);
    // The two reset buttons trade captions with the order but stay put, so the left one's place is
    // noted to compare with.
    const int resetLeftX = main.Cmd_LeftResetCutBack.left();
    // Filled first, so that an empty caption afterwards proves the reversal cleared it.
    main.Frm_LeftRight.setCaption("Data");
    reverse();
    EXPECT_EQ(main.Frm_LeftSelection.caption(), text(491));
    EXPECT_EQ(main.Cmd_LeftResetCutBack.caption(), text(494));
    EXPECT_EQ(main.Cmd_RightResetCutBack.caption(), text(495));
    EXPECT_EQ(main.Frm_LeftRight.caption(), "");
    EXPECT_EQ(main.Cmd_LeftResetCutBack.left(), resetLeftX);

    // Text 494 is expected in both directions. Overwriting it shows that the way back writes the
    // caption again and does not just leave it.
    main.Cmd_LeftResetCutBack.setCaption("x");
    reverse();
    EXPECT_EQ(main.Frm_LeftSelection.caption(), text(202));
    EXPECT_EQ(main.Cmd_LeftResetCutBack.caption(), text(494));
    EXPECT_EQ(main.Cmd_RightResetCutBack.caption(), text(495));
  }
  // The loop ends in language 2, so this pins the actual Spanish wording; the checks above would
  // also pass if both languages gave the same text.
  EXPECT_EQ(text(491).substr(0, 5), "Derec");
}

TEST_F(LayoutReversalTest, SearchesOnlyWhenBothSpheresAreFilled) {
  // The search starts by emptying the result list, so a line left in it
  // shows whether one ran. The stock is empty and counts as loaded.
  main.InventoryLoaded = true;
  st.Frm_ProgramOptions.Chk_AutoSearch.setValue(0);
  // A zero counts as a filled sphere, while an empty text or blanks do not, and one unfilled eye
  // is enough to prevent the search.
  struct Case {
    const char *left, *right;
    bool searches;
  } cases[] = {
      {"-1.00", "-1.25", true}, {"+.50", "0", true},    {"", "-1.25", false},
      {"    ", "-1.25", false}, {"-1.00", "   ", false}, {"", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.left + "' / '" + c.right + "'");
    main.Txt_Sphere_Left.setText(c.left);
    main.Txt_Sphere_Right.setText(c.right);
    // Two rounds check both directions and bring the window back to left first for the next case.
    for (int round = 0; round < 2; ++round) {  // to right first and back
      main.Lst_LeftSelection.clear();
      // The marker goes in after the sphere texts are set, so nothing those changes set off can
      // remove it before the click.
      main.Lst_LeftSelection.addItem("earlier result");
      const int counted = main.searchCount();
      reverse();
      EXPECT_EQ(main.Lst_LeftSelection.listCount() == 0, c.searches);
      // The reversal runs the search itself, not the SEARCH button.
      EXPECT_EQ(main.searchCount(), counted);
    }
  }
}

TEST_F(LayoutReversalTest, HomeSetsTheDesignSizeAtTheCornerAndReportsIt) {
  struct Case {
    int left, top, width, height;
    std::int16_t language;
    // The first half repeats the case's own numbers; the second is the design size at 0, 0
    // whatever the start. The second case already stands there and must still report.
    std::string expected;
  } cases[] = {
      {1545, 735, 16230, 10755, 1,
       "Size was: 16230 wide x 10755 high\r\n         1545 left 735 from top\r\n\r\n"
       "Size now: 14295 wide x 10830 high\r\n         0 left 0 from top"},
      {0, 0, 14295, 10830, 1,
       "Size was: 14295 wide x 10830 high\r\n         0 left 0 from top\r\n\r\n"
       "Size now: 14295 wide x 10830 high\r\n         0 left 0 from top"},
      // Far out on a wide desktop: the real values, not wrapped.
      {40000, -1200, 9000, 6000, 1,
       "Size was: 9000 wide x 6000 high\r\n         40000 left -1200 from top\r\n\r\n"
       "Size now: 14295 wide x 10830 high\r\n         0 left 0 from top"},
      {1545, 735, 16230, 10755, 2,
       "El tamaño era:16230 ancho x10755 alto\r\n         1545 Izquierdo 735 Desde arriba\r\n\r\n"
       "Tamaño ahora: 14295 ancho x10830 alto\r\n         0 Izquierdo 0 Desde arriba"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    main.LanguageNumber = c.language;
    main.move(c.left, c.top, c.width, c.height);
    // Counted before the click, because boxes from earlier cases stay in the list.
    const size_t shown = p.messageBoxes().size();
    main.Cmd_Sizer.setVisible(true);
    main.Cmd_Sizer.userClick();
    EXPECT_EQ(main.left(), 0);
    EXPECT_EQ(main.top(), 0);
    EXPECT_EQ(main.width(), 14295);
    EXPECT_EQ(main.height(), 10830);
    // Has to stop the test on failure: back() on an empty list is undefined.
    ASSERT_EQ(p.messageBoxes().size(), shown + 1);
    const test::ShownBox& box = p.messageBoxes().back();
    EXPECT_EQ(box.text, c.expected);
    EXPECT_EQ(box.title, text(442));
    EXPECT_EQ(box.buttons(), mb::OkOnly);
    EXPECT_EQ(box.icon(), 0);
  }
}

}  // namespace
}  // namespace lv
