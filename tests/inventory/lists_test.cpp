// The inventory and persons lists: their lines, the bag-number box, the
// timers, and builds that never overlap.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "inventory/inventory_fixture.h"
#include "runtime/text.h"

namespace lv::test {
namespace {

// A pair put straight into the in-memory inventory.
struct PairValues {
  // Defaults describe a plain pair, so a test names just the fields it cares about. Bag is the
  // number shown in the lists; the position in the inventory arrays comes from the order in the
  // test's list.
  int bag = 1;
  double sphereLeft = 0, cylinderLeft = 0;
  int axisLeft = 0;
  double addLeft = 0;
  double sphereRight = 0, cylinderRight = 0;
  int axisRight = 0;
  double addRight = 0;
  bool sun = false, readers = false, progressive = false, bifocal = false;
  std::string pd = "M";
  // In the right list gender 1 shows as F, 2 as M and 3 as C; other codes fall back to E.
  int gender = 0, rejects = 0;
  std::string comment = "";
};

// Fixture that fills the inventory arrays directly and works the lists through their controls and
// the simulated clock. Automatic refresh starts switched off so that the timer does not rebuild
// the persons list behind a test's back; tests that need it switch it on.
class ListsTest : public InventoryTest {
 protected:
  ListsTest() {
    sb.load();
    st.Frm_ProgramOptions.Chk_EnableAutoRefresh.setValue(0);
  }

  // Puts pairs at positions 1.. and marks the inventory loaded.
  void pairs(const std::vector<PairValues>& list) {
    int k = 0;
    for (const PairValues& v : list) {
      // Positions start at 1, so k is raised before the first write and ends as the number of
      // pairs.
      ++k;
      sb.InventoryNr[k] = static_cast<std::int16_t>(v.bag);
      sb.InventorySphereLeft[k] = v.sphereLeft;
      sb.InventoryCylinderLeft[k] = v.cylinderLeft;
      sb.InventoryAxisLeft[k] = static_cast<std::int16_t>(v.axisLeft);
      sb.InventoryAddLeft[k] = v.addLeft;
      sb.InventorySphereRight[k] = v.sphereRight;
      sb.InventoryCylinderRight[k] = v.cylinderRight;
      sb.InventoryAxisRight[k] = static_cast<std::int16_t>(v.axisRight);
      sb.InventoryAddRight[k] = v.addRight;
      sb.InventorySunglasses[k] = v.sun;
      sb.InventoryReaders[k] = v.readers;
      sb.InventoryProgressive[k] = v.progressive;
      sb.InventoryBifocal[k] = v.bifocal;
      sb.InventoryPD[k] = v.pd;
      sb.InventoryGender[k] = static_cast<std::int16_t>(v.gender);
      sb.InventoryRejects[k] = static_cast<std::int16_t>(v.rejects);
      sb.InventoryComment[k] = v.comment;
    }
    sb.InventoryCount = k;
    // With this flag set the list builders use the arrays as they are instead of reading the
    // inventory file over them.
    sb.InventoryLoaded = true;
  }
  // Bags 10, 20, ..., 10 * n.
  void bagsByTen(int n) {
    std::vector<PairValues> list;
    for (int i = 1; i <= n; ++i) list.push_back({.bag = 10 * i});
    pairs(list);
    sb.FillInventoryLists();
  }
  // Lines begin with a five-digit bag number, so the top line "00040 ..." gives 40.
  int topBag() const { return static_cast<int>(val(leftChars(sb.Lst_LeftInventory.list(sb.Lst_LeftInventory.topIndex()), 5))); }
};

TEST_F(ListsTest, LinesOfBothInventoryListsAndOfThePersonsList) {
  pairs({{.bag = 12, .sphereLeft = 1.25, .cylinderLeft = -0.5, .axisLeft = 90, .sphereRight = 0.75,
          .cylinderRight = -1.0, .axisRight = 175, .addRight = 2.0, .bifocal = true, .gender = 1,
          .comment = "scratched"},
         {.bag = 7, .sphereLeft = 0, .cylinderLeft = -1.0, .axisLeft = 5, .addLeft = 0, .sphereRight = -2.0,
          .sun = true, .readers = true, .progressive = true, .pd = "L", .gender = 3, .rejects = 3},
         {.bag = 45, .gender = 7}});
  // A pair that is given out moves from the inventory lists to the persons list. That is why bag
  // 45 is missing from the counts below and the highest number is 12.
  sb.InventoryGivenOut[3] = true;
  sb.InventoryPersonNr[3] = 123;
  sb.FillInventoryLists();
  sb.RefreshPersonsList();

  ASSERT_EQ(sb.Lst_LeftInventory.listCount(), 2);
  // Sorted by the bag number the lines begin with; item data is the position.
  EXPECT_EQ(sb.Lst_LeftInventory.list(0), "00007 +0.00 -1.00 005 +0.00(-0.50)    L  3");
  // The value in brackets is sphere + cylinder / 2 + add: here 1.25 - 0.25 + 0.00 = +1.00, and for
  // the right lens of the same pair 0.75 - 0.50 + 2.00 = +2.25.
  EXPECT_EQ(sb.Lst_LeftInventory.list(1), "00012 +1.25 -0.50 090 +0.00(+1.00)    M  0");
  EXPECT_EQ(sb.Lst_RightInventory.list(0), "00007 -2.00 +0.00 000 +0.00(-2.00) (SRPx) C ");
  EXPECT_EQ(sb.Lst_RightInventory.list(1), "00012 +0.75 -1.00 175 +2.00(+2.25) (xxxB) F scratched");
  EXPECT_EQ(sb.Lst_LeftInventory.itemData(0), 2);
  EXPECT_EQ(sb.Lst_RightInventory.itemData(1), 1);
  ASSERT_EQ(sb.Lst_PersonsList.listCount(), 1);
  EXPECT_EQ(sb.Lst_PersonsList.list(0), " 000123        00045");
  EXPECT_EQ(sb.Lst_PersonsList.itemData(0), 3);
  EXPECT_EQ(sb.Txt_Used.text(), "0001");
  EXPECT_EQ(sb.ListedCount, 2);
  EXPECT_EQ(sb.HighestInventoryNr, 12);
  EXPECT_EQ(sb.Txt_Status.text(), "Listed...0002");
}

TEST_F(ListsTest, AnyOtherGenderCodeShowsAsE) {
  pairs({{.bag = 1, .gender = 0}, {.bag = 2, .gender = 2}, {.bag = 3, .gender = 9}});
  sb.FillInventoryLists();
  EXPECT_NE(sb.Lst_RightInventory.list(0).find("(xxxx) E "), std::string::npos);
  EXPECT_NE(sb.Lst_RightInventory.list(1).find("(xxxx) M "), std::string::npos);
  EXPECT_NE(sb.Lst_RightInventory.list(2).find("(xxxx) E "), std::string::npos);
}

TEST_F(ListsTest, EmptyInventoryAndBagNumberZero) {
  inventory("");
  sb.FillInventoryLists();
  EXPECT_TRUE(sb.InventoryLoaded);
  EXPECT_EQ(sb.Lst_LeftInventory.listCount(), 0);
  EXPECT_EQ(sb.Txt_Used.text(), "0000");
  // An empty file still counts as loaded, so this second call skips the load and leaves a
  // differently formatted status text.
  sb.FillInventoryLists();  // loaded now: the count with its leading blank
  EXPECT_EQ(sb.Txt_Status.text(), "Listed... 0");

  pairs({{.bag = 0}, {.bag = 5}});
  sb.FillInventoryLists();
  ASSERT_EQ(sb.Lst_LeftInventory.listCount(), 1);
  // Bag number 0 marks a position that is not listed, but the position still counts: bag 5 keeps
  // item data 2.
  EXPECT_EQ(sb.Lst_LeftInventory.itemData(0), 2);
  EXPECT_EQ(sb.ListedCount, 1);
}

TEST_F(ListsTest, TheListsLoadTheInventoryFileWhenItIsNotLoaded) {
  inventory(pair(3) + pair(1) + pair(2));
  // The journal names a pair by its position in the file, not by its bag number. Position 2 holds
  // bag 1, so that is the bag the persons list shows.
  localJournal(addRemove(2, "True", 55));
  sb.RefreshPersonsList();
  EXPECT_TRUE(sb.InventoryLoaded);
  ASSERT_EQ(sb.Lst_PersonsList.listCount(), 1);
  EXPECT_EQ(sb.Lst_PersonsList.list(0), " 000055        00001");
  sb.FillInventoryLists();
  ASSERT_EQ(sb.Lst_LeftInventory.listCount(), 2);
  EXPECT_EQ(leftChars(sb.Lst_LeftInventory.list(0), 5), "00002");
}

TEST_F(ListsTest, ScrollingEitherInventoryListScrollsTheOther) {
  bagsByTen(50);
  sb.Lst_LeftInventory.userScroll(17);
  EXPECT_EQ(sb.Lst_RightInventory.topIndex(), 17);
  sb.Lst_RightInventory.userScroll(4);
  EXPECT_EQ(sb.Lst_LeftInventory.topIndex(), 4);
  // The lists must also follow each other when code moves one of them, since the bag-number box
  // scrolls that way.
  sb.Lst_RightInventory.setTopIndex(30);  // set by the program
  EXPECT_EQ(sb.Lst_LeftInventory.topIndex(), 30);
}

TEST_F(ListsTest, TypingScrollsOnceAfterThePause) {
  bagsByTen(60);  // bags 10 .. 600
  p.advance(50);
  sb.Txt_InventoryNr.setFocus();
  sb.Txt_InventoryNr.userType("4");
  p.advance(100);
  sb.Txt_InventoryNr.userType("5");  // "45": bag 45 is not listed, 40 is the nearest lower one
  // Now 450 ms have passed since the 4 but 350 ms since the 5. The list must still be at the top,
  // because a new keystroke starts the wait again.
  p.advance(350);
  EXPECT_EQ(sb.Lst_LeftInventory.topIndex(), 0) << "not before the pause";
  p.advance(250);
  EXPECT_EQ(topBag(), 40);
  EXPECT_EQ(sb.Lst_RightInventory.topIndex(), sb.Lst_LeftInventory.topIndex());
  // The accepted number is kept with a leading blank, and that form is what later goes back into
  // the box.
  EXPECT_EQ(sb.LastInventoryNrText, " 45");

  // A listed number scrolls to its own line.
  sb.Txt_InventoryNr.userSetText("310");
  p.advance(600);
  EXPECT_EQ(topBag(), 310);
}

TEST_F(ListsTest, BagNumberBoxEdgeCases) {
  bagsByTen(60);
  struct Case {
    const char* typed;
    const char* boxAfter;  // right after the edit
    int topBagAfterPause;
    const char* lastAccepted;
  };
  const Case cases[] = {
      {"127", "127", 120, " 127"},
      {"12.7", "12.7", 10, " 12"},      // scrolls to 12 or the nearest lower bag
      {"abc", "", 10, " 0"},            // not a number: emptied, to the top
      {"-5", "", 10, " 0"},             // negative: emptied
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Starting at index 20 (bag 210) makes a scroll to the top visible as a change.
    sb.Lst_LeftInventory.setTopIndex(20);
    sb.Txt_InventoryNr.userSetText(c.typed);
    EXPECT_EQ(sb.Txt_InventoryNr.text(), c.boxAfter);
    p.advance(800);
    EXPECT_EQ(topBag(), c.topBagAfterPause);
    EXPECT_EQ(sb.LastInventoryNrText, c.lastAccepted);
  }
}

// The highest bag is 600, so 4500 is refused at once and the box gets the last accepted text.
// Putting it back counts as an edit too, so the list moves from index 50 to bag 40 after the
// pause.
TEST_F(ListsTest, ANumberAboveTheHighestBagPutsTheLastTextBack) {
  bagsByTen(60);
  sb.Txt_InventoryNr.userSetText("45");
  p.advance(800);
  sb.Lst_LeftInventory.setTopIndex(50);
  sb.Txt_InventoryNr.userSetText("4500");
  EXPECT_EQ(sb.Txt_InventoryNr.text(), " 45");
  EXPECT_EQ(sb.Lst_LeftInventory.topIndex(), 50);
  p.advance(800);  // the restored text scrolls after the pause
  EXPECT_EQ(topBag(), 40);
}

TEST_F(ListsTest, ZeroEmptyOrDoubleClickScrollToTheTopAtOnce) {
  bagsByTen(60);
  sb.load();
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    sb.Txt_InventoryNr.userSetText("300");
    p.advance(800);
    ASSERT_EQ(topBag(), 300);
    if (way == 0) sb.Txt_InventoryNr.userSetText("0");
    if (way == 1) sb.Txt_InventoryNr.userSetText("");
    if (way == 2) sb.Txt_InventoryNr.userDblClick();
    // No time passes between the edit and this check: going to the top does not wait for the
    // typing pause.
    EXPECT_EQ(sb.Lst_LeftInventory.topIndex(), 0);
    EXPECT_EQ(sb.Lst_RightInventory.topIndex(), 0);
  }
  EXPECT_EQ(sb.Txt_InventoryNr.text(), "");
}

TEST_F(ListsTest, WizardButtonFlashesEvery600Ms) {
  sb.WizardFlash = true;
  // Ticks come every 200 ms and the colour changes on the third. Starting at 3 gives two green
  // ticks, pale on ticks 3 to 5, and green again from tick 6.
  sb.WizardFlashCounter = 3;
  sb.Cmd_RunAdvisor.setBackColor(0x0000FF00);
  std::vector<Color> colours;
  for (int tick = 0; tick < 7; ++tick) {
    p.advance(200);
    colours.push_back(sb.Cmd_RunAdvisor.backColor());
  }
  const Color g = 0x0000FF00, pale = 0x00FFFFC0;
  EXPECT_EQ(colours, (std::vector<Color>{g, g, pale, pale, pale, g, g}));
  sb.WizardFlash = false;
  p.advance(200);
  EXPECT_EQ(sb.Cmd_RunAdvisor.backColor(), g);
  p.advance(1000);
  EXPECT_EQ(sb.Cmd_RunAdvisor.backColor(), g);
}

TEST_F(ListsTest, AutoRefreshComesOnTheFifthTickThenEverySecondOne) {
  pairs({{.bag = 1}, {.bag = 2}});
  st.Frm_ProgramOptions.Chk_EnableAutoRefresh.setValue(1);
  // The counter drops by one per second and a refresh is due when it runs out. It then restarts at
  // 2, which makes the later refreshes come on every second tick.
  sb.NetworkJournalRefreshCounter = 5;
  sb.RefreshList = true;
  sb.InventoryGivenOut[2] = true;
  p.advance(4500);
  EXPECT_EQ(sb.Lst_PersonsList.listCount(), 0) << "four ticks: not yet";
  p.advance(500);
  EXPECT_EQ(sb.Lst_PersonsList.listCount(), 1);
  EXPECT_FALSE(sb.RefreshList);

  sb.InventoryGivenOut[1] = true;
  sb.RefreshList = true;
  p.advance(1000);
  EXPECT_EQ(sb.Lst_PersonsList.listCount(), 1) << "the counter is at 1 after one tick";
  p.advance(1000);
  EXPECT_EQ(sb.Lst_PersonsList.listCount(), 2);

  // Off: nothing happens, and the counter stands still.
  st.Frm_ProgramOptions.Chk_EnableAutoRefresh.setValue(0);
  sb.InventoryGivenOut[1] = false;
  sb.RefreshList = true;
  p.advance(5000);
  // A rebuild would have dropped pair 1, which is no longer given out, so a count of 2 shows that
  // none ran.
  EXPECT_EQ(sb.Lst_PersonsList.listCount(), 2);
  EXPECT_EQ(sb.NetworkJournalRefreshCounter, 2);
}

TEST_F(ListsTest, AGrowingNetworkJournalRefreshesThePersonsList) {
  pairs({{.bag = 1}, {.bag = 2}, {.bag = 3}});
  enableNetwork();
  networkJournal(addRemove(1, "True", 9));
  st.Frm_ProgramOptions.Chk_EnableAutoRefresh.setValue(1);
  sb.NetworkJournalRefreshCounter = 1;
  // With no refresh requested, a change in the journal's length is the one thing left that can
  // trigger the rebuild.
  sb.RefreshList = false;
  p.advance(1000);
  EXPECT_EQ(sb.JournalFileLength, static_cast<std::int32_t>(std::filesystem::file_size(p.root() + "/network/JournalFile.txt")));
  ASSERT_EQ(sb.Lst_PersonsList.listCount(), 1);

  // Another station appends: the next check sees it.
  networkJournal(addRemove(1, "True", 9) + addRemove(3, "True", 11));
  p.advance(2000);
  EXPECT_EQ(sb.Lst_PersonsList.listCount(), 2);

  // Unchanged length: no rebuild.
  sb.Lst_PersonsList.addItem("marker");
  p.advance(2000);
  EXPECT_EQ(sb.Lst_PersonsList.listCount(), 3);
}

TEST_F(ListsTest, TheLengthIsNotMeasuredWhileTheNetworkJournalIsOff) {
  pairs({{.bag = 1}});
  const std::string folder = enableNetwork();
  networkJournal(addRemove(1, "True", 9));
  st.Frm_ProgramOptions.Chk_EnableNetJournal.setValue(0);
  st.Frm_ProgramOptions.Chk_EnableAutoRefresh.setValue(1);
  sb.NetworkJournalRefreshCounter = 1;
  p.advance(3000);
  EXPECT_EQ(sb.JournalFileLength, 0);
  EXPECT_EQ(sb.Lst_PersonsList.listCount(), 0);

  // A missing folder counts as length 0 and does not stop the timer.
  st.Frm_ProgramOptions.Txt_NetworkJournalPath.setText(folder + "/gone");
  st.Frm_ProgramOptions.Chk_EnableNetJournal.setValue(1);
  // The function reports a missing folder as -1, but the timer stores 0, so the two values must
  // not be mixed up.
  EXPECT_EQ(sb.networkJournalLength(), -1);
  p.advance(3000);
  EXPECT_EQ(sb.JournalFileLength, 0);
}

TEST_F(ListsTest, TheAutoRefreshLabelSwitchesTheOption) {
  CheckBox& box = st.Frm_ProgramOptions.Chk_EnableAutoRefresh;
  box.setValue(1);
  sb.Lbl_AutoRefresh.userClick();
  EXPECT_EQ(box.value(), 0);
  EXPECT_EQ(sb.Lbl_AutoRefresh.caption(), "List is NOT Auto Refreshed");
  sb.Lbl_AutoRefresh.userClick();
  EXPECT_EQ(box.value(), 1);
  EXPECT_EQ(sb.Lbl_AutoRefresh.caption(), "List is Autorefreshed");
}

// Records what a list box's view is told: "R" for a reset, "+" per line.
class ListRecorder : public ControlView {
 public:
  void modelChanged(Prop) override {}
  // Lines are counted into the latest run, so the vector must never be empty; it starts with one
  // zero for lines that arrive before the first reset.
  void listInserted(int) override { ++runs.back(); }
  void listReset() override { runs.push_back(0); }
  std::vector<int> runs{0};
};

TEST_F(ListsTest, ARebuildAskedForDuringABuildRunsOnceAfterIt) {
  std::vector<PairValues> list;
  for (int i = 1; i <= 300; ++i) list.push_back({.bag = i});
  pairs(list);
  ListRecorder left;
  sb.Lst_LeftInventory.setView(&left);
  // Each time the build lets events through, the clock moves on 10 ms. The calls scheduled at 15
  // and 25 ms therefore arrive while the 300 lines are still being added.
  p.headless().setMsPerDoEvents(10);
  int asked = 0;
  // A click on the button and the refresh after a give-out, both while
  // the first build runs.
  p.headless().schedule(p.headless().now() + 15, [&] {
    ++asked;
    sb.Cmd_ClearReload.userClick();
  });
  p.headless().schedule(p.headless().now() + 25, [&] {
    ++asked;
    sb.FillInventoryLists();
  });
  sb.FillInventoryLists();
  // The recorder is local to this test and the list box outlives it, so the view is detached
  // before the recorder goes away.
  sb.Lst_LeftInventory.setView(nullptr);
  EXPECT_EQ(asked, 2);
  // Every build ran whole: no build cleared the list in the middle of
  // another; the two requests made one more build.
  ASSERT_GE(left.runs.size(), 2u);
  std::vector<int> builds;
  // Runs of zero come from the starting entry or from resets with no lines after them, and are not
  // builds. A build cut short would leave a number below 300 here.
  for (int n : left.runs)
    if (n > 0) builds.push_back(n);
  EXPECT_EQ(builds, (std::vector<int>{300, 300}));
  EXPECT_EQ(sb.Lst_LeftInventory.listCount(), 300);
  EXPECT_FALSE(sb.ListBuildBusy);
}

TEST_F(ListsTest, ABuildAskedForDuringALoadStartedElsewhereRunsWhenTheLoadEnds) {
  std::string text;
  for (int bag = 1; bag <= 40; ++bag) text += pair(bag);
  inventory(text);
  bool askedDuringLoad = false;
  // The load also lets events through, and 1 ms per turn puts the call scheduled at 5 ms in the
  // middle of it.
  p.headless().setMsPerDoEvents(1);
  p.headless().schedule(5, [&] {
    askedDuringLoad = sb.InventoryLoading;
    sb.FillInventoryLists();  // the timer's refresh or a button during the load
    sb.RefreshPersonsList();
  });
  sb.Get_Readings();  // as a search starts it
  p.headless().setMsPerDoEvents(0);
  EXPECT_TRUE(askedDuringLoad);
  EXPECT_EQ(sb.Lst_LeftInventory.listCount(), 0) << "nothing listed from a half-loaded inventory";
  // Automatic refresh is off in this fixture, so the lists appear here because the refused
  // requests were remembered as pending and the timer carries them out once the load is over.
  p.advance(400);
  EXPECT_EQ(sb.Lst_LeftInventory.listCount(), 40);
  EXPECT_FALSE(sb.InventoryListsPending);
  EXPECT_FALSE(sb.PersonsListPending);
}

}  // namespace
}  // namespace lv::test
