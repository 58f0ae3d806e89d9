// Form life cycle: load at first use of a control, activate at each showing
// and when a modal child closes, unload back to the design values while the
// window's own fields stay, and a close the window may cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/control.h"
#include "runtime/form.h"
#include "support/headless_platform.h"

namespace lv {
namespace {

using Strings = std::vector<std::string>;

// A window with a plain public field, as the windows keep their flags.
class Frm_Main : public Form {
 public:
  Frm_Main(EventLoop& loop, Strings& log) : Form(loop, "Frm_Main"), log_(log) {}

  TextBox Txt_Name{*this, "Txt_Name"};
  CheckBox Chk_Keep{*this, "Chk_Keep"};
  // A plain member outside the control system: setting it neither loads the window nor is undone
  // by an unload.
  bool Showing = false;
  bool allowClose = true;
  int lastUnloadMode = -1;

 protected:
  void initializeComponent() override {
    setCaption("Main");
    Txt_Name.setText("design name");
    Chk_Keep.setValue(1);
    onLoad = [this] { log_.push_back("Main.Load"); };
    onActivate = [this] { log_.push_back("Main.Activate"); };
    // Runs before onUnload and can stop the close by setting cancel to a non-zero value. The mode
    // tells whether code or the close box asked for it.
    onQueryUnload = [this](int& cancel, int mode) {
      lastUnloadMode = mode;
      log_.push_back("Main.QueryUnload");
      if (!allowClose) cancel = 1;
    };
    onUnload = [this](int&) { log_.push_back("Main.Unload"); };
    // Assigned after the design text is set, so on the first load that text cannot reach the
    // handler.
    Txt_Name.onChange = [this] { log_.push_back("Main.Txt_Name_Change"); };
  }

 private:
  Strings& log_;
};

class Frm_Child : public Form {
 public:
  Frm_Child(EventLoop& loop, Strings& log) : Form(loop, "Frm_Child"), log_(log) {}
  CommandButton Cmd_Close{*this, "Cmd_Close"};

 protected:
  void initializeComponent() override {
    onLoad = [this] { log_.push_back("Child.Load"); };
    onActivate = [this] { log_.push_back("Child.Activate"); };
    Cmd_Close.onClick = [this] { hide(); };
  }

 private:
  Strings& log_;
};

// The log comes before the windows because they keep a reference to it, and both share it, so the
// entries show the order of events across windows.
class FormsTest : public ::testing::Test {
 protected:
  test::HeadlessLoop loop;
  Strings log;
  Frm_Main main{loop, log};
  Frm_Child child{loop, log};
};

TEST_F(FormsTest, LoadsAtTheFirstUseOfAControlNotOfAField) {
  main.Showing = true;
  main.allowClose = false;
  EXPECT_FALSE(main.isLoaded());
  EXPECT_TRUE(log.empty());

  // The first touch of a control loads the window, so even a read returns the design text and
  // leaves Main.Load in the log.
  EXPECT_EQ(main.Txt_Name.text(), "design name");
  EXPECT_TRUE(main.isLoaded());
  EXPECT_EQ(log, Strings{"Main.Load"}) << "design values run no change handler";
  EXPECT_FALSE(main.visible()) << "loading does not show the window";

  main.Chk_Keep.value();
  main.show();
  EXPECT_EQ(log, (Strings{"Main.Load", "Main.Activate"})) << "loaded once";
}

TEST_F(FormsTest, WritingAControlLoadsTheFormFirst) {
  main.Txt_Name.setText("typed");
  // The load comes first, so the design text cannot overwrite "typed"; after that the write counts
  // as a change like any other and runs the handler.
  EXPECT_EQ(log, (Strings{"Main.Load", "Main.Txt_Name_Change"}));
  EXPECT_EQ(main.Txt_Name.text(), "typed");
}

TEST_F(FormsTest, ActivatesWhenAModalChildClosesButNotAfterAMessageBox) {
  main.show();
  // The cast is unchecked; it holds because the script is registered under the name of the one
  // Frm_Child in this fixture.
  loop.onModal("Frm_Child", [](Form& f) { static_cast<Frm_Child&>(f).Cmd_Close.userClick(); });
  child.show(true);
  // The last Main.Activate comes from the child closing: the window below it becomes active again.
  // The message box further down must not cause another.
  EXPECT_EQ(log, (Strings{"Main.Load", "Main.Activate", "Child.Load", "Child.Activate", "Main.Activate"}));
  EXPECT_FALSE(child.visible());
  EXPECT_TRUE(child.isLoaded()) << "hiding ends the modal show without unloading";
  EXPECT_EQ(loop.modalDepth(), 0);
  EXPECT_EQ(loop.activeForm(), &main);

  log.clear();
  loop.msgBox("Saved.", mb::Information);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(loop.boxes.size(), 1u);
}

TEST_F(FormsTest, UnloadRestoresDesignValuesAndKeepsFields) {
  main.show();
  main.Txt_Name.setText("changed");
  main.Chk_Keep.setValue(0);
  main.setCaption("Other");
  main.Showing = true;
  log.clear();

  // The close is asked for by code, so the query runs with unload_mode::Code, and as allowClose is
  // true the unload goes through and returns true.
  EXPECT_TRUE(main.unload());
  EXPECT_EQ(log, (Strings{"Main.QueryUnload", "Main.Unload"}));
  EXPECT_EQ(main.lastUnloadMode, unload_mode::Code);
  EXPECT_FALSE(main.isLoaded());
  EXPECT_FALSE(main.visible());
  EXPECT_TRUE(main.Showing) << "the window's fields stay";

  log.clear();
  // This read loads the window a second time, which runs initializeComponent again and so also
  // restores the check box and the caption checked below.
  EXPECT_EQ(main.Txt_Name.text(), "design name");
  EXPECT_EQ(log, Strings{"Main.Load"}) << "the next use loads it again";
  EXPECT_EQ(main.Chk_Keep.value(), 1);
  EXPECT_EQ(main.caption(), "Main");
}

TEST_F(FormsTest, CloseBoxCanBeCancelledByQueryUnload) {
  main.show();
  main.Txt_Name.setText("kept");
  main.allowClose = false;
  log.clear();

  // Goes through the same query as unload() but with the close box as its mode. The cancel makes
  // it return false and leaves the window loaded, visible and with its edited text.
  EXPECT_FALSE(main.userClose());
  EXPECT_EQ(log, Strings{"Main.QueryUnload"}) << "a cancelled close runs no unload";
  EXPECT_EQ(main.lastUnloadMode, unload_mode::CloseBox);
  EXPECT_TRUE(main.isLoaded());
  EXPECT_TRUE(main.visible());
  EXPECT_EQ(main.Txt_Name.text(), "kept");

  main.allowClose = true;
  EXPECT_TRUE(main.userClose());
  EXPECT_FALSE(main.isLoaded());
  EXPECT_FALSE(main.visible());
}

}  // namespace
}  // namespace lv
