// The event loop on the virtual clock: timers in order and during modal shows,
// a handler that yields is not re-entered, doEvents() never lets time pass,
// every wait is bounded, end() unwinds everything, and message boxes and modal
// dialogs are answered from the test's script.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/control.h"
#include "runtime/event_loop.h"
#include "runtime/form.h"
#include "support/headless_platform.h"

namespace lv {
namespace {

using Tick = std::pair<std::string, std::int64_t>;  // who, when
using Ticks = std::vector<Tick>;

// The handlers note who ticked and at what virtual time, so a test can compare order and timing in
// one vector. They are assigned at load: a test that wants its own onTimer has to load the window
// first, by show() or by using a control, or initializeComponent would overwrite it.
class Frm_Clock : public Form {
 public:
  explicit Frm_Clock(EventLoop& loop) : Form(loop, "Frm_Clock") {}
  Timer Tmr_Fast{*this, "Tmr_Fast"};
  Timer Tmr_Slow{*this, "Tmr_Slow"};
  CommandButton Cmd_Open{*this, "Cmd_Open"};
  Ticks ticks;
  std::function<void()> openHandler;

 protected:
  void initializeComponent() override {
    Tmr_Fast.setInterval(300);
    Tmr_Slow.setInterval(500);
    Tmr_Fast.onTimer = [this] { ticks.emplace_back("Fast", loop().now()); };
    Tmr_Slow.onTimer = [this] { ticks.emplace_back("Slow", loop().now()); };
    Cmd_Open.onClick = [this] {
      if (openHandler) openHandler();
    };
  }
};

// okHandler runs before hide(), and hiding is what ends a modal show. If okHandler throws, hide()
// is not reached and the modal show has to clean up by itself.
class Frm_Dialog : public Form {
 public:
  explicit Frm_Dialog(EventLoop& loop) : Form(loop, "Frm_Dialog") {}
  CommandButton Cmd_OK{*this, "Cmd_OK"};
  std::function<void()> okHandler;

 protected:
  void initializeComponent() override {
    Cmd_OK.onClick = [this] {
      if (okHandler) okHandler();
      hide();
    };
  }
};

// The loop is declared first because both windows are built with a reference to it; members are
// destroyed in reverse order, so it also outlives them.
class EventLoopTest : public ::testing::Test {
 protected:
  test::HeadlessLoop loop;
  Frm_Clock clock{loop};
  Frm_Dialog dialog{loop};
};

// ---------------------------------------------------------------- timers

TEST_F(EventLoopTest, TimersFireInOrderOnTheVirtualClock) {
  clock.show();
  // Stops 1 ms before both timers fall due together: 300 goes into 1500 five times and 500 three
  // times, so the ticks at 1500 are still outstanding.
  loop.advance(1499);
  EXPECT_EQ(clock.ticks, (Ticks{{"Fast", 300}, {"Slow", 500}, {"Fast", 600}, {"Fast", 900}, {"Slow", 1000},
                                {"Fast", 1200}}));
  EXPECT_EQ(loop.now(), 1499);
  clock.ticks.clear();
  loop.advance(1);
  EXPECT_EQ(clock.ticks, (Ticks{{"Fast", 1500}, {"Slow", 1500}})) << "due together: in creation order";
}

TEST_F(EventLoopTest, TimersDoNotTickBeforeTheFormLoadsOrWhenDisabled) {
  // The intervals are set in initializeComponent, so before the load no timer has anything to
  // count.
  loop.advance(1000);
  EXPECT_TRUE(clock.ticks.empty());
  clock.Tmr_Slow.setEnabled(false);  // loads the form at t=1000
  loop.advance(600);
  // The rhythm starts at the load and not at time zero: 1000 + 300 = 1300, then 1600, which is
  // also the end of the advance.
  EXPECT_EQ(clock.ticks, (Ticks{{"Fast", 1300}, {"Fast", 1600}}));
}

TEST_F(EventLoopTest, TimersFireDuringAModalShow) {
  clock.show();
  std::vector<int> depths;
  // Replaced after show(), since loading assigns the recording handler.
  clock.Tmr_Slow.onTimer = [&] { depths.push_back(loop.modalDepth()); };
  clock.Tmr_Fast.setEnabled(false);
  // The script runs inside show(true), so time advanced here passes while the dialog is open; the
  // click on OK then hides it and lets show(true) return.
  loop.onModal("Frm_Dialog", [&](Form&) {
    loop.advance(1000);  // the operator looks at the dialog for a second
    dialog.Cmd_OK.userClick();
  });
  dialog.show(true);
  // The slow timer ticks at 500 and 1000, both times with one modal window open.
  EXPECT_EQ(depths, (std::vector<int>{1, 1}));
  EXPECT_EQ(loop.now(), 1000);
  EXPECT_EQ(loop.modalsShown, std::vector<std::string>{"Frm_Dialog"});
}

TEST_F(EventLoopTest, ATimerHandlerThatYieldsIsNotReEntered) {
  clock.Tmr_Slow.setEnabled(false);
  clock.Tmr_Fast.setInterval(100);  // due at 100, 200, ...
  int entries = 0, depth = 0, maxDepth = 0;
  std::vector<std::int64_t> starts;
  clock.Tmr_Fast.onTimer = [&] {
    ++entries;
    maxDepth = std::max(maxDepth, ++depth);
    starts.push_back(loop.now());
    // Only the first entry waits, from 100 to 450. The handler is still running during that time,
    // so a loop that re-entered it would raise maxDepth to 2.
    if (entries == 1) loop.waitUntil([] { return false; }, 350);  // ticks at 200-400 fall due meanwhile
    --depth;
  };
  loop.advance(100);
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(loop.now(), 450);
  loop.advance(50);
  // The ticks of 200, 300 and 400 are neither run during the wait nor made up afterwards; the next
  // one comes at 500, on the original rhythm of 100.
  EXPECT_EQ(starts, (std::vector<std::int64_t>{100, 500})) << "the ticks during the wait are dropped";
  EXPECT_EQ(maxDepth, 1);
}

TEST_F(EventLoopTest, DoEventsDeliversWhatIsDueWithoutLettingTimePass) {
  clock.show();
  int scheduled = 0;
  // A delay of 0 is due at the current time, so doEvents() can run it without moving the clock.
  loop.schedule(0, [&] { ++scheduled; });
  loop.doEvents();
  EXPECT_EQ(scheduled, 1);
  EXPECT_EQ(loop.now(), 0);
  for (int i = 0; i < 10; ++i) loop.doEvents();
  EXPECT_EQ(loop.now(), 0);
  EXPECT_TRUE(clock.ticks.empty());
  loop.advance(300);
  // The tick at 300 was already delivered by advance(); a further doEvents() at the same time must
  // not deliver it again.
  loop.doEvents();
  EXPECT_EQ(clock.ticks, (Ticks{{"Fast", 300}}));
}

TEST_F(EventLoopTest, AnOverdueTimerTicksOnceNotOncePerMissedInterval) {
  // A slow stretch (every doEvents costs 1000 ms here) lets several intervals
  // pass; like the platform's timers, the timer then ticks once and resumes
  // its rhythm from now.
  clock.show();
  clock.Tmr_Slow.setEnabled(false);
  loop.setMsPerDoEvents(1000);
  loop.doEvents();
  // Ticks were due at 300, 600 and 900, but one call jumps from 0 to 1000 and gives a single tick
  // there. The next is due at 1000 + 300 = 1300 and not at 1200.
  EXPECT_EQ(clock.ticks, (Ticks{{"Fast", 1000}}));
  loop.setMsPerDoEvents(0);
  loop.advance(300);
  EXPECT_EQ(clock.ticks, (Ticks{{"Fast", 1000}, {"Fast", 1300}}));
}

// ---------------------------------------------------------------- waitUntil

TEST_F(EventLoopTest, WaitUntilStopsAtTheDeadline) {
  clock.show();
  EXPECT_FALSE(loop.waitUntil([] { return false; }, 1000));
  EXPECT_EQ(loop.now(), 1000);
  // The slow tick at exactly 1000 is included: what falls due at the deadline is still delivered
  // before the wait gives up.
  EXPECT_EQ(clock.ticks, (Ticks{{"Fast", 300}, {"Slow", 500}, {"Fast", 600}, {"Fast", 900}, {"Slow", 1000}}));

  // A wait of 0 ms asks the predicate and returns at once, with the clock left where it was.
  EXPECT_FALSE(loop.waitUntil([] { return false; }, 0));
  EXPECT_EQ(loop.now(), 1000);
}

TEST_F(EventLoopTest, WaitUntilReturnsWhenATimerMakesThePredicateTrue) {
  clock.show();
  bool done = false;
  clock.Tmr_Slow.onTimer = [&] { done = true; };
  EXPECT_TRUE(loop.waitUntil([&] { return done; }, 5000));
  // The predicate is asked again after the tick at 500, so the wait ends there instead of running
  // on to its limit of 5000.
  EXPECT_EQ(loop.now(), 500);
  EXPECT_TRUE(loop.waitUntil([&] { return done; }, 5000)) << "already true: no wait";
  EXPECT_EQ(loop.now(), 500);
}

// ---------------------------------------------------------------- end()

TEST_F(EventLoopTest, EndUnwindsNestedHandlersAndAModalShowRunningTheHooksOnce) {
  // The nesting is the click on Cmd_Open, openHandler, show(true), the script, the click on OK,
  // okHandler and then end(). The two flags stand right after the calls that must not return
  // normally.
  int hooks = 0;
  loop.addEndHook([&] { ++hooks; });
  bool afterEnd = false, afterModal = false;
  clock.show();
  clock.openHandler = [&] {
    dialog.show(true);
    afterModal = true;
  };
  dialog.okHandler = [&] {
    loop.end();
    afterEnd = true;
  };
  loop.onModal("Frm_Dialog", [&](Form&) { dialog.Cmd_OK.userClick(); });

  // end() leaves by throwing ProgramEnded, which passes through both click handlers and the modal
  // show. A handler that swallowed it would let the program carry on after its end.
  EXPECT_THROW(clock.Cmd_Open.userClick(), ProgramEnded);
  EXPECT_FALSE(afterEnd);
  EXPECT_FALSE(afterModal);
  EXPECT_EQ(hooks, 1);
  EXPECT_TRUE(loop.ended());
  EXPECT_EQ(loop.modalDepth(), 0);
  // Cmd_OK's own hide() was skipped by the exception, so it is the unwinding of the modal show
  // that took the dialog off the screen.
  EXPECT_FALSE(dialog.visible());

  // A second end() throws again, so its caller is unwound too, but the hooks do not run twice.
  EXPECT_THROW(loop.end(), ProgramEnded);
  EXPECT_EQ(hooks, 1);
}

// ---------------------------------------------------------------- modal scripts

TEST_F(EventLoopTest, AModalShowWithNoScriptFailsTheTest) {
  bool threw = false;
  // The macro wants exactly one non-fatal failure containing the given text. The logic_error that
  // stops the show is caught inside the statement, so it does not escape past the macro's own
  // check.
  EXPECT_NONFATAL_FAILURE(
      {
        try {
          dialog.show(true);
        } catch (const std::logic_error&) {
          threw = true;
        }
      },
      "Frm_Dialog with no script");
  EXPECT_TRUE(threw);
  EXPECT_FALSE(dialog.visible());
  EXPECT_EQ(loop.modalDepth(), 0);
}

// The permanent script is registered first on purpose: the one-time script is used before it
// whatever the order of registration, and is gone after one show.
TEST_F(EventLoopTest, OnceScriptsAnswerFirstThenThePermanentOne) {
  std::vector<std::string> used;
  loop.onModal("Frm_Dialog", [&](Form& f) {
    used.push_back("always");
    f.hide();
  });
  loop.onModalOnce("Frm_Dialog", [&](Form& f) {
    used.push_back("once");
    f.hide();
  });
  dialog.show(true);
  dialog.show(true);
  EXPECT_EQ(used, (std::vector<std::string>{"once", "always"}));
}

// ---------------------------------------------------------------- message boxes

TEST_F(EventLoopTest, MessageBoxesAreRecordedWithTitleAndIcon) {
  // Boxes without a title of their own take this one, so it has to be set before the first call.
  loop.app().title = "Lensvault Station";
  loop.msgBox("Saved.", mb::Information);
  loop.msgBox("Cannot open the file.", mb::Critical, "Inventory");
  loop.msgBox("Check the port.", mb::Exclamation);
  loop.msgBox("Plain.");
  ASSERT_EQ(loop.boxes.size(), 4u);
  EXPECT_EQ(loop.boxes[0].text, "Saved.");
  EXPECT_EQ(loop.boxes[0].icon(), mb::Information);
  EXPECT_EQ(loop.boxes[0].title, "Lensvault Station") << "no title: the application title";
  EXPECT_EQ(loop.boxes[1].icon(), mb::Critical);
  EXPECT_EQ(loop.boxes[1].title, "Inventory");
  EXPECT_EQ(loop.boxes[2].icon(), mb::Exclamation);
  EXPECT_EQ(loop.boxes[3].icon(), 0);
  EXPECT_EQ(loop.boxes[3].buttons(), mb::OkOnly);
}

TEST_F(EventLoopTest, MessageBoxAnswersComeFromTheScript) {
  loop.answer(mb::No);
  EXPECT_EQ(loop.msgBox("Replace?", mb::YesNo | mb::Question), mb::No) << "queued answer";
  // The queued No was used up by the call before, so this falls back to the default button, which
  // is the first unless the flags say otherwise. In the next call DefaultButton3 moves it to the
  // third of Yes, No and Cancel.
  EXPECT_EQ(loop.msgBox("Replace?", mb::YesNo | mb::Question), mb::Yes) << "default: first button";
  EXPECT_EQ(loop.msgBox("Replace?", mb::YesNoCancel | mb::DefaultButton3), mb::Cancel);
  loop.messageHandler = [](const test::ShownBox& b) { return b.text == "Retry?" ? mb::Retry : mb::Ok; };
  EXPECT_EQ(loop.msgBox("Retry?", mb::RetryCancel), mb::Retry);
  // Answered boxes are recorded like the others: three "Replace?" and one "Retry?".
  EXPECT_EQ(loop.boxes.size(), 4u);
}

}  // namespace
}  // namespace lv
