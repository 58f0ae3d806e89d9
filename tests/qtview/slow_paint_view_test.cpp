// A long loop of the system's code in the real window (offscreen) on a slow
// machine: every paint of a window takes 20 ms longer. The loop yields
// thousands of times with little work between yields, as the list fill and
// the search do; the window must still be painted only now and then, so the
// work goes on, and a person's click must still get through at once.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>
#include <set>
#include <string>

#include "qtview/form_window.h"
#include "qtview/qt_event_loop.h"
#include "runtime/control.h"
#include "runtime/form.h"
#include "view_test_support.h"

namespace lv::qt {
namespace {

class BusyForm : public Form {
 public:
  explicit BusyForm(EventLoop& loop) : Form(loop, "Frm_Busy") {}

  TextBox Txt_Status{*this, "Txt_Status"};
  CommandButton Cmd_Stop{*this, "Cmd_Stop"};
  ListBox Lst_Lines{*this, "Lst_Lines"};

  bool stopped = false;
  int turns = 0;
  // Called at each turn before it yields.
  std::function<void(int)> atTurn;

  // Up to `lines` turns of about usPerTurn microseconds each: a line added,
  // the count shown, a yield; a click on Stop ends it.
  void fill(int lines, int usPerTurn) {
    for (int i = 1; i <= lines && !stopped; ++i) {
      QElapsedTimer work;
      work.start();
      while (work.nsecsElapsed() < usPerTurn * 1000LL) {
      }
      Lst_Lines.addItem("Line " + std::to_string(100000 + i));
      Txt_Status.setText("Listing " + std::to_string(i));
      turns = i;
      if (atTurn) atTurn(i);
      loop().doEvents();
    }
  }

 protected:
  void initializeComponent() override {
    setCaption("Busy");
    move(0, 0, 6000, 4500);
    Txt_Status.move(120, 120, 3000, 315);
    Cmd_Stop.move(3300, 120, 1200, 375);
    Cmd_Stop.setCaption("Stop");
    Cmd_Stop.onClick = [this] { stopped = true; };
    Lst_Lines.move(120, 600, 4500, 3000);
  }
};

TEST(SlowPaintView, ThousandsOfYieldsPaintAFewTimesAndAClickStillGetsThrough) {
  std::unique_ptr<QApplication> ownApp = ensureApplication();
  QtEventLoop loop;
  constexpr int kPaintDelayMs = 20;
  loop.setPaintDelayMs(kPaintDelayMs);
  BusyForm form(loop);
  form.show();
  FormWindow* window = loop.window(form);
  ASSERT_NE(window, nullptr);
  QApplication::processEvents();
  auto* status = qobject_cast<QLineEdit*>(window->widget(form.Txt_Status));
  auto* stop = qobject_cast<QPushButton*>(window->widget(form.Cmd_Stop));
  auto* list = qobject_cast<QListView*>(window->widget(form.Lst_Lines));
  ASSERT_TRUE(status && stop && list);
  // The status box changes at every turn: each paint of the window paints it.
  PaintCounter paints(status);

  constexpr int kTurns = 5000, kClickAt = 3000;
  // A pacing that paints at every yield would take a minute here: the loop
  // gives up long before that.
  constexpr int kGiveUpAt = 300;
  std::set<std::string> shown;
  form.atTurn = [&](int turn) {
    shown.insert(status->text().toStdString());
    if (turn == kClickAt) queueClick(stop);
    if (paints.paints > kGiveUpAt) form.stopped = true;
  };
  QElapsedTimer took;
  took.start();
  EXPECT_TRUE(loop.dispatch([&] { form.fill(kTurns, 100); }));
  const qint64 ms = took.elapsed();

  // The click came through at the yield right after it was made.
  EXPECT_TRUE(form.stopped);
  EXPECT_EQ(form.turns, kClickAt);
  QApplication::processEvents();
  EXPECT_EQ(status->text(), "Listing 3000");
  EXPECT_EQ(list->model()->rowCount(), kClickAt);

  // Between two paints the work got at least as long as a paint takes, so at
  // most half the time went to painting: a few paints for thousands of yields.
  EXPECT_GE(paints.paints, 2);
  EXPECT_LE(paints.paints, ms / (2 * kPaintDelayMs) + 3) << "in " << ms << " ms";
  EXPECT_LT(paints.paints * 20, kClickAt);
  // The window still followed the work along the way.
  EXPECT_GE(shown.size(), 3u);
}

// Each time rows are announced the view lays out all of its rows again: a
// long fill announces them in growing batches, so the rows laid out stay in
// proportion to the lines, while the list still grows on screen.
TEST(SlowPaintView, ALongFillLaysOutItsRowsInProportionToTheLines) {
  std::unique_ptr<QApplication> ownApp = ensureApplication();
  QtEventLoop loop;
  BusyForm form(loop);
  form.show();
  FormWindow* window = loop.window(form);
  ASSERT_NE(window, nullptr);
  QApplication::processEvents();
  auto* list = qobject_cast<QListView*>(window->widget(form.Lst_Lines));
  ASSERT_TRUE(list);
  int announcements = 0;
  long long laidOut = 0;
  QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, [&] {
    ++announcements;
    laidOut += list->model()->rowCount();
  });

  // About a second of work: some sixty frames.
  constexpr int kLines = 20000;
  EXPECT_TRUE(loop.dispatch([&] { form.fill(kLines, 50); }));
  QApplication::processEvents();

  EXPECT_EQ(list->model()->rowCount(), kLines);
  EXPECT_EQ(list->model()->index(kLines - 1, 0).data().toString(), "Line 120000");
  EXPECT_GE(announcements, 3);
  EXPECT_LE(laidOut, 7LL * kLines) << announcements << " announcements";
}

}  // namespace
}  // namespace lv::qt
