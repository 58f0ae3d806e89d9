// The main window's design layout: every visible control lies inside the
// window and its frame, no two visible controls of one container cover each
// other, and the option groups sit in their frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "startup/station.h"
#include "support/headless_platform.h"

namespace lv {
namespace {

class MainWindowLayoutTest : public ::testing::Test {
 protected:
  MainWindowLayoutTest() : st(p), sb(st.Frm_Sightbin) {
    sb.EyevaultFlag = true;  // design values only, no start-up
    // Loads the form with the flag already set; the tests then read the controls as this call
    // leaves them.
    sb.load();
  }

  // Controls placed on the window (timers and menus have no place).
  std::vector<Control*> placed() const {
    std::vector<Control*> out;
    // Line controls are left out as well, so neither the bounds check nor the overlap checks cover
    // them.
    for (Control* c : sb.controls())
      if (c->kind() != ControlKind::Timer && c->kind() != ControlKind::Menu && c->kind() != ControlKind::Line)
        out.push_back(c);
    return out;
  }

  // The area a control covers. A check box or option button covers its box
  // and its caption, not the blank rest of its width (the language table
  // gives some of them widths that reach under their neighbour).
  static int coveredWidth(const Control& c) {
    std::string caption;
    if (c.kind() == ControlKind::CheckBox) caption = static_cast<const CheckBox&>(c).caption();
    else if (c.kind() == ControlKind::OptionButton) caption = static_cast<const OptionButton&>(c).caption();
    else return c.width();
    int chars = 0;
    // Counts characters, not bytes: UTF-8 continuation bytes have the top bits 10 and are skipped,
    // and so is the & that marks an access key. "Español" is 8 bytes but counts as 7, which gives
    // 270 + 90 * 7 = 900 below.
    for (unsigned char ch : caption)
      if ((ch & 0xC0) != 0x80 && ch != '&') ++chars;
    // The estimate may only narrow a control; a long caption never makes it cover more than its
    // own width.
    return std::min(c.width(), 270 + 90 * chars);
  }

  // The net power heading keeps blanks between its two words for the sphere
  // steppers of the row above, which reach down beside it.
  bool besideHeading(const Control& a, const Control& b) const {
    auto pairs = {std::pair<const Control*, const Control*>{&sb.Lbl_LeftReadingPower, &sb.Cmd_SphereLeftDown},
                  {&sb.Lbl_RightReadingPower, &sb.Cmd_SphereRightDown}};
    // Matches the pair in either order, since callers pass the controls in the order of the
    // window's list.
    for (auto [l, s] : pairs)
      if ((&a == l && &b == s) || (&a == s && &b == l)) return true;
    return false;
  }

  // The comparisons are strict, so controls that share an edge do not overlap: one from 0 to 100
  // and one starting at 100 pass. Lefts and tops count from the container, so both controls must
  // have the same one for the result to mean anything.
  static bool overlap(const Control& a, const Control& b) {
    return a.left() < b.left() + coveredWidth(b) && b.left() < a.left() + coveredWidth(a) &&
           a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
  }

  // The order of these members matters: the station is built on the platform and sb refers to a
  // form inside the station, so each must exist before the next is initialised.
  test::HeadlessPlatform p;
  Station st;
  Frm_Sightbin& sb;
};

TEST_F(MainWindowLayoutTest, WindowHasTheHomeSizeAndAFixedBorder) {
  EXPECT_EQ(sb.width(), 14295);
  EXPECT_EQ(sb.height(), 10830);
  EXPECT_EQ(sb.borderStyle(), 1);
}

TEST_F(MainWindowLayoutTest, EveryVisibleControlLiesInsideItsContainer) {
  for (Control* c : placed()) {
    // Hidden controls may lie anywhere here; those that are shown later have their own overlap
    // test.
    if (!c->visible()) continue;
    SCOPED_TRACE(c->name());
    EXPECT_GT(c->width(), 0);
    EXPECT_GT(c->height(), 0);
    EXPECT_GE(c->left(), 0);
    EXPECT_GE(c->top(), 0);
    // A control without a container is measured against the window's inner area, which leaves out
    // border and title, and any other against its frame.
    const int w = c->container() ? c->container()->width() : sb.scaleWidth();
    const int h = c->container() ? c->container()->height() : sb.scaleHeight();
    // Uses the full width and not coveredWidth, so even the blank rest of a check box has to stay
    // inside.
    EXPECT_LE(c->left() + c->width(), w);
    EXPECT_LE(c->top() + c->height(), h);
  }
}

TEST_F(MainWindowLayoutTest, NoTwoVisibleControlsOfOneContainerOverlap) {
  auto all = placed();
  // Starting j after i takes each pair once and never compares a control with itself.
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) {
      Control& a = *all[i];
      Control& b = *all[j];
      // Pairs in different containers are skipped because their positions have different origins;
      // the heading and stepper pairs are the one accepted overlap.
      if (!a.visible() || !b.visible() || a.container() != b.container() || besideHeading(a, b)) continue;
      EXPECT_FALSE(overlap(a, b)) << a.name() << " and " << b.name();
    }
}

TEST_F(MainWindowLayoutTest, ControlsShownLaterDoNotCoverVisibleOnes) {
  // Shown by options: the confidence, level and reading-number controls; shown
  // on failures: the network label. Practice play moves the panel, so its row
  // is left out.
  std::vector<Control*> later = {&sb.Lbl_LeftConfidenceValue, &sb.Txt_LeftConfidenceValue,
                                 &sb.Cmd_LeftConfidenceUP,    &sb.Cmd_LeftConfidenceDown,
                                 &sb.Lbl_RightConfidenceValue, &sb.Txt_RightConfidenceValue,
                                 &sb.Cmd_RightConfidenceUP,   &sb.Cmd_RightConfidenceDown,
                                 &sb.Lbl_Left_Amp,            &sb.Txt_Left_AMP,
                                 &sb.Lbl_Right_Amp,           &sb.Txt_Right_AMP,
                                 &sb.Lbl_ReadingNr,           &sb.Txt_ReadingNr,
                                 &sb.Lbl_AutorefractorType,   &sb.Lbl_NetworkJournalDown,
                                 &sb.Lbl_Code,                &sb.Lbl_Recommendation,
                                 &sb.Cmd_Sizer};
  for (Control* h : later) {
    // Guards the list itself: a control that became visible at design belongs in the test above,
    // not here.
    EXPECT_FALSE(h->visible()) << h->name();
    // Each listed control is held against the visible ones and against the others in the list,
    // because several may be shown at once. Hidden controls outside the list are ignored. The
    // heading exception is not applied here.
    for (Control* c : placed())
      if (c != h && c->container() == h->container() &&
          (c->visible() || std::find(later.begin(), later.end(), c) != later.end())) {
        EXPECT_FALSE(overlap(*h, *c)) << h->name() << " and " << c->name();
      }
  }
}

TEST_F(MainWindowLayoutTest, OptionGroupsSitInTheirFrames) {
  // The container decides which options exclude each other, so an option placed in the wrong frame
  // would clear a choice in the other group.
  for (Control* c : {static_cast<Control*>(&sb.Opt_DoNotCare), static_cast<Control*>(&sb.Opt_EitherMaleFemale),
                     static_cast<Control*>(&sb.Opt_Male), static_cast<Control*>(&sb.Opt_Female),
                     static_cast<Control*>(&sb.Opt_Child)})
    EXPECT_EQ(c->container(), &sb.frm_Gender) << c->name();
  for (Control* c : {static_cast<Control*>(&sb.Opt_LensDoNotCare), static_cast<Control*>(&sb.Opt_LensBiFocal),
                     static_cast<Control*>(&sb.Opt_Progressive), static_cast<Control*>(&sb.Opt_Readers),
                     static_cast<Control*>(&sb.Opt_LensSingle)})
    EXPECT_EQ(c->container(), &sb.Frm_LensType) << c->name();
  // Both groups start on their "do not care" option, which the checks after the selection rely on:
  // one must stay set and the other must be cleared.
  EXPECT_TRUE(sb.Opt_DoNotCare.value());
  EXPECT_TRUE(sb.Opt_LensDoNotCare.value());
  // Selecting a lens type leaves the gender alone: separate groups.
  sb.Opt_Readers.setValue(true);
  EXPECT_TRUE(sb.Opt_DoNotCare.value());
  // Selecting another option of the same frame clears this one without a call on it.
  EXPECT_FALSE(sb.Opt_LensDoNotCare.value());
}

TEST_F(MainWindowLayoutTest, EyeTwinsHaveTheSameSizeAndRowSoTheReversalKeepsTheLayout) {
  // The left eye's control stands first in each pair; the last check in the loop depends on that
  // order.
  std::pair<Control*, Control*> twins[] = {
      {&sb.Frm_LeftInventory, &sb.Frm_RightInventory}, {&sb.Cmd_RestoreLeft, &sb.Cmd_RestoreRight},
      {&sb.Chk_BlindLeft, &sb.Chk_BlindRight},         {&sb.Chk_DominantLeft, &sb.Chk_DominantRight},
      {&sb.Txt_LeftConfidenceValue, &sb.Txt_RightConfidenceValue},
      {&sb.Cmd_LeftConfidenceUP, &sb.Cmd_RightConfidenceUP},
      {&sb.Cmd_LeftConfidenceDown, &sb.Cmd_RightConfidenceDown},
      {&sb.Txt_Sphere_Left, &sb.Txt_Sphere_Right},     {&sb.Cmd_SphereLeftUp, &sb.Cmd_SphereRightUp},
      {&sb.Cmd_SphereLeftDown, &sb.Cmd_SphereRightDown}, {&sb.Txt_Cylinder_Left, &sb.Txt_Cylinder_Right},
      {&sb.Cmd_CylinderLeftUp, &sb.Cmd_CylinderRightUp}, {&sb.Cmd_CylinderLeftDown, &sb.Cmd_CylinderRightDown},
      {&sb.Txt_Axis_Left, &sb.Txt_Axis_Right},         {&sb.Txt_LeftReadingPower, &sb.Txt_RightReadingPower},
      {&sb.Txt_LeftAdd, &sb.Txt_RightAdd},             {&sb.Cmd_AddLeftUp, &sb.Cmd_AddRightUp},
      {&sb.Cmd_AddLeftDown, &sb.Cmd_AddRightDown},     {&sb.Txt_Sphere_Equ_Left, &sb.Txt_Sphere_Equ_Right},
      {&sb.Lbl_LeftCover, &sb.Lbl_RightCover},         {&sb.Chk_NOEquivLeft, &sb.Chk_NOEquivRight},
  };
  for (auto [l, r] : twins) {
    SCOPED_TRACE(l->name());
    // Tops and lefts can be compared only within one container, so this has to hold for the checks
    // below to mean anything.
    EXPECT_EQ(l->container(), r->container());
    // With equal row and size, two twins can trade their left positions and each fills exactly the
    // place the other had.
    EXPECT_EQ(l->top(), r->top());
    EXPECT_EQ(l->width(), r->width());
    EXPECT_EQ(l->height(), r->height());
    EXPECT_LT(l->left(), r->left());  // left eye first at design
  }
  // Pins both exact positions, since the loop would accept any two places with the left one first.
  EXPECT_EQ(sb.Chk_NOEquivLeft.left(), 2600);
  EXPECT_EQ(sb.Chk_NOEquivRight.left(), 4560);
}

// These values come from the loaded design with no start-up behind them, so a change in the design
// data shows up here even when the layout still fits.
TEST_F(MainWindowLayoutTest, DesignValuesTheWindowReliesOn) {
  EXPECT_TRUE(sb.Lst_LeftSelection.sorted());
  EXPECT_TRUE(sb.Lst_LeftInventory.sorted());
  EXPECT_TRUE(sb.Lst_RightInventory.sorted());
  // The persons list keeps the order in which its entries are added, unlike the three lists above.
  EXPECT_FALSE(sb.Lst_PersonsList.sorted());
  EXPECT_FALSE(sb.Lbl_Recommendation.visible());
  EXPECT_FALSE(sb.Txt_ReadingNr.visible());
  EXPECT_FALSE(sb.Lbl_AutorefractorType.visible());
  EXPECT_FALSE(sb.Cmd_Sizer.visible());
  EXPECT_TRUE(sb.Txt_ReadingNr.locked());
  EXPECT_TRUE(sb.Txt_Sphere_Equ_Left.locked());
  // The counter's text is compared as written, with its leading zeros; a plain "0" would fail.
  EXPECT_EQ(sb.Txt_LeftCutBackCount.text(), "000");
  EXPECT_TRUE(sb.Txt_LeftCutBackCount.locked());
  EXPECT_EQ(sb.Tmr_InventoryMovement.interval(), 200);
  EXPECT_EQ(sb.Tmr_RefreshPersonList.interval(), 1000);
  EXPECT_EQ(sb.Cmd_Default.backColor(), kYellow);
  EXPECT_EQ(sb.Cmd_MAX.backColor(), kCyan);
  EXPECT_EQ(sb.Chk_English.value(), 1);
  EXPECT_EQ(sb.Chk_Español.value(), 0);
  EXPECT_EQ(sb.Lst_LeftSelection.fontName(), "Courier New");
  // Captions are collected in menu bar order, so the comparison checks order, access key marks and
  // the leading blanks of the last entry together.
  std::vector<std::string> bar;
  for (Menu* m : sb.menuBar()) bar.push_back(m->caption());
  EXPECT_EQ(bar, (std::vector<std::string>{"&File", "&Reports", "&Options", "&Help", "&Exit",
                                           "           &Menú Español"}));
}

}  // namespace
}  // namespace lv
