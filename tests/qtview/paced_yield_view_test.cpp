// A long loop of the system's code in the real window (offscreen): it yields
// after every match, as the search does, and each turn is slow. The window is
// painted at most once per frame, yet it keeps showing the count as it grows,
// and a person's click gets through at the very next yield.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "qtview/form_window.h"
#include "qtview/qt_event_loop.h"
#include "runtime/control.h"
#include "runtime/form.h"
#include "view_test_support.h"

namespace lv::qt {
namespace {

class SearchForm : public Form {
 public:
  explicit SearchForm(EventLoop& loop) : Form(loop, "Frm_Search") {}

  TextBox Txt_Status{*this, "Txt_Status"};
  CommandButton Cmd_Stop{*this, "Cmd_Stop"};
  ListBox Lst_Found{*this, "Lst_Found"};

  bool stopped = false;
  int turns = 0;
  // Called at each turn before it yields, with the count it has just shown.
  std::function<void(int)> atTurn;

  // Lists up to `matches` lines, each after a slow piece of work, showing the
  // count and yielding after each one; a click on Stop ends it.
  void search(int matches, int msPerMatch) {
    for (int i = 1; i <= matches && !stopped; ++i) {
      QElapsedTimer work;
      work.start();
      while (work.elapsed() < msPerMatch) {
      }
      Lst_Found.addItem("Pair " + std::to_string(10000 + i));
      Txt_Status.setText("Found " + std::to_string(i));
      turns = i;
      if (atTurn) atTurn(i);
      loop().doEvents();
    }
  }

 protected:
  void initializeComponent() override {
    setCaption("Search");
    move(0, 0, 6000, 4500);
    Txt_Status.move(120, 120, 3000, 315);
    Cmd_Stop.move(3300, 120, 1200, 375);
    Cmd_Stop.setCaption("Stop");
    Cmd_Stop.onClick = [this] { stopped = true; };
    Lst_Found.move(120, 600, 4500, 3000);
  }
};

TEST(PacedYieldView, SlowSearchShowsItsCountAndTakesAClickWithinAFrame) {
  std::unique_ptr<QApplication> ownApp = ensureApplication();
  QtEventLoop loop;
  SearchForm form(loop);
  form.show();
  FormWindow* window = loop.window(form);
  ASSERT_NE(window, nullptr);
  QApplication::processEvents();
  auto* status = qobject_cast<QLineEdit*>(window->widget(form.Txt_Status));
  auto* stop = qobject_cast<QPushButton*>(window->widget(form.Cmd_Stop));
  auto* list = qobject_cast<QListView*>(window->widget(form.Lst_Found));
  ASSERT_TRUE(status && stop && list);
  PaintCounter paints(status);

  // What the status box shows at each turn, before the turn's yield.
  std::vector<std::string> shown;
  constexpr int kClickAt = 60;
  form.atTurn = [&](int turn) {
    shown.push_back(status->text().toStdString());
    if (turn == kClickAt) queueClick(stop);
  };
  QElapsedTimer took;
  took.start();
  // 2 ms per match: eight matches per frame.
  EXPECT_TRUE(loop.dispatch([&] { form.search(400, 2); }));
  const qint64 ms = took.elapsed();

  // The click came through at the yield right after it was made.
  EXPECT_TRUE(form.stopped);
  EXPECT_EQ(form.turns, kClickAt);
  // Once the handler is done the widgets show the model as it is.
  EXPECT_EQ(status->text(), "Found 60");
  QApplication::processEvents();
  EXPECT_EQ(list->model()->rowCount(), kClickAt);

  // Along the way the box was brought up to date at the frames, not at each
  // set: it lagged behind the count but never by much more than one frame.
  int updates = 0;
  for (int turn = 2; turn <= kClickAt; ++turn)
    if (shown[turn - 1] != shown[turn - 2]) ++updates;
  EXPECT_GE(updates, 2);
  EXPECT_LT(updates, kClickAt / 2);
  const std::string last = shown.back();
  ASSERT_EQ(last.rfind("Found ", 0), 0u) << last;
  EXPECT_GE(std::stoi(last.substr(6)), kClickAt / 2);
  // Painted, but at most once per frame (and the paint after the end).
  EXPECT_GE(paints.paints, 1);
  EXPECT_LE(paints.paints, ms / QtEventLoop::kFrameMs + 2);

  QDir().mkpath(QStringLiteral(LV_BINARY_DIR "/screenshots"));
  EXPECT_TRUE(window->picture().save(QStringLiteral(LV_BINARY_DIR "/screenshots/paced_search_stopped.png")));
}

}  // namespace
}  // namespace lv::qt
