// Translate: texts by number and language, and the entries that move, resize
// or re-font the control showing them.
#include <gtest/gtest.h>

#include "startup/station.h"
#include "support/headless_platform.h"

namespace lv {
namespace {

// The station is built but not started, so no window is loaded until a test does it. `platform` is
// declared before `station` because the station is built on it and must be destroyed first.
class TranslateTest : public ::testing::Test {
 protected:
  test::HeadlessPlatform platform;
  Station station{platform};
  Frm_Advisor& wizard = station.Frm_Advisor;
  Frm_Sightbin& main = station.Frm_Sightbin;
  // Loads the main window without running the start-up sequence.
  void loadMain() {
    main.EyevaultFlag = true;
    main.load();
  }
};

TEST_F(TranslateTest, OutOfRangeNumbersAndLanguagesGiveEmptyText) {
  // Number 26 is a real text, as the last check shows, so the three rows using it are empty
  // because of the language alone.
  struct Case {
    int language, number;
  } cases[] = {{1, 0}, {1, 501}, {2, -1}, {0, 26}, {3, 26}, {-1, 26}};
  for (auto c : cases) EXPECT_EQ(wizard.Translate(c.language, c.number), "") << c.language << "/" << c.number;
  EXPECT_EQ(wizard.Translate(1, 26), "Found:");
}

TEST_F(TranslateTest, RequestingATextNeverLoadsAWindow) {
  // These two entries also move or resize controls, so they are the ones likely to load a window
  // by accident.
  wizard.Translate(2, 156);
  wizard.Translate(1, 142);
  EXPECT_FALSE(main.isLoaded());
  EXPECT_FALSE(wizard.isLoaded());
}

TEST_F(TranslateTest, Entry156MovesTheNetPowerLabelsAndSteppersPerLanguage) {
  loadMain();
  wizard.Translate(2, 156);
  EXPECT_EQ(main.Lbl_LeftReadingPower.left(), 20);
  EXPECT_EQ(main.Lbl_RightReadingPower.left(), 2700);
  EXPECT_EQ(main.Cmd_AddLeftUp.top(), 2180);
  EXPECT_EQ(main.Cmd_SphereRightDown.top(), 1740);
  // Going back to language 1 must restore its own positions, so both languages have to set them
  // rather than one relying on the design layout.
  wizard.Translate(1, 156);
  EXPECT_EQ(main.Lbl_LeftReadingPower.left(), 120);
  EXPECT_EQ(main.Lbl_RightReadingPower.left(), 2760);
  EXPECT_EQ(main.Cmd_AddLeftUp.top(), 2080);
  EXPECT_EQ(main.Cmd_SphereRightDown.top(), 1840);
}

TEST_F(TranslateTest, Entry142WidensTheCase4BoxesAndLeavesCase3Alone) {
  wizard.load();
  // Taken before any Translate call, to show at the end that neither language touched this box.
  int case3Width = wizard.Chk_Case3_Left.width();
  wizard.Translate(2, 142);
  EXPECT_EQ(wizard.Chk_Case4_Left.width(), 5655);
  EXPECT_EQ(wizard.Chk_Case4_Right.width(), 5655);
  wizard.Translate(1, 142);
  EXPECT_EQ(wizard.Chk_Case4_Left.width(), 4095);
  EXPECT_EQ(wizard.Chk_Case3_Left.width(), case3Width);
}

TEST_F(TranslateTest, Entry182SetsTheFontAnd183KeepsIt) {
  loadMain();
  wizard.Translate(1, 182);
  EXPECT_EQ(main.Lbl_AutoRefresh.fontSize(), 10);
  // 183 goes to the same label but sets no size, so the 10 from entry 182 must remain.
  EXPECT_EQ(wizard.Translate(1, 183), "List is NOT Auto Refreshed");
  EXPECT_EQ(main.Lbl_AutoRefresh.fontSize(), 10);
  wizard.Translate(2, 182);
  EXPECT_EQ(main.Lbl_AutoRefresh.fontSize(), 7);
}

TEST_F(TranslateTest, MendedSpanishTextsSayWhatTheEnglishSays) {
  // The ampersand and the leading blanks below are part of the texts and are compared as well.
  EXPECT_EQ(wizard.Translate(2, 45), "&Ayuda.");
  EXPECT_EQ(wizard.Translate(2, 46), "&Sin ayuda.");
  EXPECT_EQ(wizard.Translate(2, 386), " Use la izquierda para leer. La derecha para distancia.");
  EXPECT_EQ(wizard.Translate(2, 388), " Use la derecha para leer. La izquierda para distancia.");
}

}  // namespace
}  // namespace lv
