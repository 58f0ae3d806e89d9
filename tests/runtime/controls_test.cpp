// The control rules the windows are written against: handlers run only on a
// real change and may nest, option groups are per container, check boxes hold
// 0-2, sorted lists order as the platform list box does and keep each line's
// item data, and out-of-range values are refused without running a handler.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/control.h"
#include "runtime/form.h"
#include "support/headless_platform.h"

namespace lv {
namespace {

class Frm_Controls : public Form {
 public:
  explicit Frm_Controls(EventLoop& loop) : Form(loop, "Frm_Controls") {}

  TextBox Txt_First{*this, "Txt_First"};
  TextBox Txt_Second{*this, "Txt_Second"};
  Frame Fra_Left{*this, "Fra_Left"};
  Frame Fra_Right{*this, "Fra_Right"};
  OptionButton Opt_Left1{*this, "Opt_Left1"};
  OptionButton Opt_Left2{*this, "Opt_Left2"};
  OptionButton Opt_Right1{*this, "Opt_Right1"};
  OptionButton Opt_Right2{*this, "Opt_Right2"};
  CheckBox Chk_Flag{*this, "Chk_Flag"};
  CommandButton Cmd_Go{*this, "Cmd_Go"};
  ListBox Lst_Bags{*this, "Lst_Bags"};

  std::vector<std::string> events;

 protected:
  void initializeComponent() override {
    Txt_First.setText("design");
    Opt_Left1.setContainer(Fra_Left);
    Opt_Left2.setContainer(Fra_Left);
    Opt_Right1.setContainer(Fra_Right);
    Opt_Right2.setContainer(Fra_Right);
    Opt_Left1.setValue(true);
    Opt_Right1.setValue(true);
    Lst_Bags.setSorted(true);

    Txt_First.onChange = [this] { events.push_back("First:" + Txt_First.text()); };
    for (OptionButton* o : {&Opt_Left1, &Opt_Left2, &Opt_Right1, &Opt_Right2})
      o->onClick = [this, o] { events.push_back(o->name()); };
    Chk_Flag.onClick = [this] { events.push_back("Flag:" + std::to_string(Chk_Flag.value())); };
    Cmd_Go.onClick = [this] { events.push_back("Go"); };
    Lst_Bags.onClick = [this] { events.push_back("Bags:" + std::to_string(Lst_Bags.listIndex())); };
  }
};

class ControlsTest : public ::testing::Test {
 protected:
  test::HeadlessLoop loop;
  Frm_Controls frm{loop};
  std::vector<std::string>& events = frm.events;
};

using Strings = std::vector<std::string>;

// ---------------------------------------------------------------- text boxes

TEST_F(ControlsTest, ChangeHandlerRunsOnlyOnARealChange) {
  EXPECT_EQ(frm.Txt_First.text(), "design");
  EXPECT_TRUE(events.empty()) << "design values run no handler";
  frm.Txt_First.setText("design");
  EXPECT_TRUE(events.empty());
  frm.Txt_First.setText("other");
  frm.Txt_First.setText("other");
  EXPECT_EQ(events, Strings{"First:other"});
}

TEST_F(ControlsTest, ChangeHandlersNestAndReEnter) {
  // Each box's handler sets the other; the chain stops where a set is no change.
  frm.load();  // loading wires the design handlers; these replace them
  Strings log;
  frm.Txt_First.onChange = [&] {
    log.push_back("First:" + frm.Txt_First.text());
    frm.Txt_Second.setText(frm.Txt_First.text());
  };
  frm.Txt_Second.onChange = [&] {
    log.push_back("Second:" + frm.Txt_Second.text());
    frm.Txt_First.setText("x");
  };
  frm.Txt_First.setText("hello");
  EXPECT_EQ(log, (Strings{"First:hello", "Second:hello", "First:x", "Second:x"}));
  EXPECT_EQ(frm.Txt_First.text(), "x");
  EXPECT_EQ(frm.Txt_Second.text(), "x");
}

TEST_F(ControlsTest, TypingIsOneChangePerCharacterAndRefusedWhenLocked) {
  frm.Txt_Second.userClick();
  int changes = 0;
  frm.Txt_Second.onChange = [&] { ++changes; };
  EXPECT_TRUE(frm.Txt_Second.userType("ab\xC3\xA9"));  // "abé": three characters
  EXPECT_EQ(frm.Txt_Second.text(), "ab\xC3\xA9");
  EXPECT_EQ(changes, 3);
  frm.Txt_Second.setLocked(true);
  EXPECT_FALSE(frm.Txt_Second.userType("c"));
  EXPECT_FALSE(frm.Txt_Second.userSetText("c"));
  EXPECT_EQ(frm.Txt_Second.text(), "ab\xC3\xA9");
  EXPECT_EQ(changes, 3);
}

// ---------------------------------------------------------------- option buttons

TEST_F(ControlsTest, OptionGroupsArePerContainerWithOneClick) {
  EXPECT_TRUE(frm.Opt_Left1.value());
  EXPECT_TRUE(frm.Opt_Right1.value());

  frm.Opt_Left2.userClick();
  EXPECT_EQ(events, Strings{"Opt_Left2"}) << "the cleared option runs no handler";
  EXPECT_FALSE(frm.Opt_Left1.value());
  EXPECT_TRUE(frm.Opt_Left2.value());
  EXPECT_TRUE(frm.Opt_Right1.value()) << "the other frame's group is untouched";
  EXPECT_FALSE(frm.Opt_Right2.value());

  events.clear();
  frm.Opt_Left2.setValue(true);  // already selected: no change, no click
  EXPECT_TRUE(events.empty());

  frm.Opt_Right2.setValue(true);  // from code: the same rule
  EXPECT_EQ(events, Strings{"Opt_Right2"});
  EXPECT_FALSE(frm.Opt_Right1.value());
  EXPECT_TRUE(frm.Opt_Left2.value());

  events.clear();
  frm.Opt_Right2.setValue(false);  // cleared silently
  EXPECT_FALSE(frm.Opt_Right2.value());
  EXPECT_TRUE(events.empty());
}

// ---------------------------------------------------------------- check boxes

TEST_F(ControlsTest, CheckBoxHoldsZeroToTwoAndRefusesOtherValues) {
  struct Case {
    int set;
    bool accepted;
    int value;            // afterwards
    const char* handler;  // "" when none runs
  };
  const std::vector<Case> cases = {
      {2, true, 2, "Flag:2"}, {2, true, 2, ""},       {-1, false, 2, ""}, {3, false, 2, ""},
      {1, true, 1, "Flag:1"}, {0, true, 0, "Flag:0"}, {0, true, 0, ""},
  };
  for (const Case& c : cases) {
    events.clear();
    EXPECT_EQ(frm.Chk_Flag.setValue(c.set), c.accepted) << c.set;
    EXPECT_EQ(frm.Chk_Flag.value(), c.value) << c.set;
    EXPECT_EQ(events, *c.handler ? Strings{c.handler} : Strings{}) << c.set;
  }
}

TEST_F(ControlsTest, ClickingACheckBoxTogglesAndGrayedBecomesUnchecked) {
  frm.Chk_Flag.userClick();
  EXPECT_EQ(frm.Chk_Flag.value(), 1);
  frm.Chk_Flag.userClick();
  EXPECT_EQ(frm.Chk_Flag.value(), 0);
  frm.Chk_Flag.setValue(2);
  events.clear();
  frm.Chk_Flag.userClick();
  EXPECT_EQ(frm.Chk_Flag.value(), 0);
  EXPECT_EQ(events, Strings{"Flag:0"});
}

// ---------------------------------------------------------------- command buttons

TEST_F(ControlsTest, CommandButtonValueTrueRunsClick) {
  frm.Cmd_Go.setValue(true);
  frm.Cmd_Go.setValue(true);
  frm.Cmd_Go.setValue(false);
  EXPECT_EQ(events, (Strings{"Go", "Go"}));
  EXPECT_FALSE(frm.Cmd_Go.value());
}

// ---------------------------------------------------------------- list boxes

Strings lines(const ListBox& l) {
  Strings out;
  for (int i = 0; i < l.listCount(); ++i) out.push_back(l.list(i));
  return out;
}

TEST_F(ControlsTest, SortedListOrdersAsThePlatformListBox) {
  // Character by character, case-insensitive: a blank sorts before the digits
  // (so padded numbers line up), digits in their order, letters ignoring case;
  // equal lines keep the order they came in.
  for (const char* s : {"abd", "10.5  00003", "ABC", "2  00005", " 9.9  00001", "10  00002", "abc", "Abd x", "10.5"})
    frm.Lst_Bags.addItem(s);
  EXPECT_EQ(lines(frm.Lst_Bags), (Strings{" 9.9  00001", "10  00002", "10.5", "10.5  00003", "2  00005", "ABC",
                                          "abc", "abd", "Abd x"}));
  EXPECT_TRUE(events.empty());
}

TEST_F(ControlsTest, ItemDataAndSelectionFollowTheirLine) {
  ListBox& l = frm.Lst_Bags;
  auto add = [&](const std::string& text, int data) {
    l.addItem(text);
    EXPECT_EQ(l.list(l.newIndex()), text);
    l.setItemData(l.newIndex(), data);
  };
  add("m", 13);
  add("x", 24);
  add("c", 3);
  l.setListIndex(l.listCount() - 1);  // "x"
  add("a", 1);
  add("p", 16);
  add("B", 2);
  l.removeItem(3);  // "m"
  l.removeItem(0);  // "a"

  std::vector<std::pair<std::string, int>> got;
  for (int i = 0; i < l.listCount(); ++i) got.emplace_back(l.list(i), l.itemData(i));
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"B", 2}, {"c", 3}, {"p", 16}, {"x", 24}}));
  EXPECT_EQ(l.text(), "x");
  EXPECT_EQ(l.listIndex(), 3);

  l.removeItem(3);  // the selected line
  EXPECT_EQ(l.listIndex(), -1);
  EXPECT_EQ(l.list(3), "");
  EXPECT_EQ(l.itemData(3), 0);
}

TEST_F(ControlsTest, ListIndexOutsideTheListIsRefusedWithoutHandler) {
  ListBox& l = frm.Lst_Bags;
  for (const char* s : {"a", "b", "c"}) l.addItem(s);
  EXPECT_TRUE(l.setListIndex(1));
  EXPECT_EQ(events, Strings{"Bags:1"});
  events.clear();
  for (int bad : {3, 4, -2, 32000}) {
    EXPECT_FALSE(l.setListIndex(bad)) << bad;
    EXPECT_EQ(l.listIndex(), 1) << bad;
  }
  EXPECT_TRUE(l.setListIndex(1));  // no change: no handler
  EXPECT_TRUE(events.empty());
}

TEST_F(ControlsTest, ClickOnTheSelectedLineRunsClickAgain) {
  ListBox& l = frm.Lst_Bags;
  for (const char* s : {"a", "b", "c"}) l.addItem(s);
  l.userClick(2);
  l.userClick(2);
  l.userClick(5);  // not a line: nothing
  EXPECT_EQ(events, (Strings{"Bags:2", "Bags:2"}));
  EXPECT_EQ(l.listIndex(), 2);
}

// A long list keeps every line in its place and with its data however it was
// filled: at its end, in front, in the middle, across the store's blocks,
// with lines taken out between, against a plain vector of the same lines.
TEST(LineStoreTest, LongListsKeepTheirOrderAcrossBlocks) {
  struct Case {
    const char* name;
    int lines;
    // Where line k goes, given the lines so far; -1 for the end.
    int (*where)(int k, int size);
    int eraseEvery;  // 0: none taken out
  };
  const Case cases[] = {
      {"appended", 5000, [](int, int) { return -1; }, 0},
      {"in front", 3000, [](int, int) { return 0; }, 0},
      {"in the middle", 4000, [](int, int size) { return size / 2; }, 0},
      {"scattered", 4000, [](int k, int size) { return size == 0 ? 0 : (k * 7919) % (size + 1); }, 0},
      {"appended, some taken out", 5000, [](int, int) { return -1; }, 3},
      {"scattered, some taken out", 4000, [](int k, int size) { return size == 0 ? 0 : (k * 104729) % (size + 1); },
       5},
  };
  for (const Case& c : cases) {
    LineStore store;
    std::vector<std::pair<std::string, int>> want;
    for (int k = 0; k < c.lines; ++k) {
      const int at = c.where(k, store.size());
      const int i = at < 0 ? store.size() : at;
      store.insert(i, LineStore::Line{"line " + std::to_string(k) + " of a long list", {}, k, false});
      want.insert(want.begin() + i, {"line " + std::to_string(k) + " of a long list", k});
      if (c.eraseEvery > 0 && k % c.eraseEvery == 0) {
        const int gone = (k * 31) % store.size();
        store.erase(gone);
        want.erase(want.begin() + gone);
      }
    }
    ASSERT_EQ(store.size(), static_cast<int>(want.size())) << c.name;
    for (int i = 0; i < store.size(); ++i) {
      ASSERT_EQ(store.at(i).text, want[static_cast<std::size_t>(i)].first) << c.name << " line " << i;
      ASSERT_EQ(store.at(i).data, want[static_cast<std::size_t>(i)].second) << c.name << " line " << i;
    }
    // Read backwards too: the block found last is no help there.
    for (int i = store.size() - 1; i >= 0; i -= 97)
      ASSERT_EQ(store.at(i).data, want[static_cast<std::size_t>(i)].second) << c.name << " line " << i;
  }
}

}  // namespace
}  // namespace lv
