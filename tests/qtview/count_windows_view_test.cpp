// The two count windows in the Qt view (offscreen), with some counts and
// changes in them, saved as screenshots for people to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <memory>

#include "qtview/form_window.h"
#include "qtview/qt_event_loop.h"
#include "startup/station.h"
#include "support/headless_platform.h"
#include "view_test_support.h"

namespace lv::qt {
namespace {

class CountWindowsView : public ::testing::Test {
 protected:
  CountWindowsView() {
    ownApp = ensureApplication();
    st.Frm_Sightbin.EyevaultFlag = true;
    st.Frm_Sightbin.load();
    QDir().mkpath(QStringLiteral(LV_BINARY_DIR "/screenshots"));
  }
  // Shows the form in its own window and saves a picture of it.
  QImage shoot(Form& form, const char* file) {
    window = std::make_unique<FormWindow>(loop, form);
    window->show();
    QApplication::processEvents();
    QImage shot = window->picture();
    EXPECT_TRUE(shot.save(QString(LV_BINARY_DIR "/screenshots/") + file));
    return shot;
  }

  std::unique_ptr<QApplication> ownApp;
  test::HeadlessPlatform p;
  Station st{p};
  QtEventLoop loop;
  std::unique_ptr<FormWindow> window;  // goes before the loop and the station
};

TEST_F(CountWindowsView, ReadingGlasses) {
  Frm_ReadingGlasses& rg = st.Frm_ReadingGlasses;
  for (int i = 0; i <= 19; ++i) rg.Txt_NNN(i).setText(i % 3 == 0 ? "012" : "005");
  rg.ComputeTotalReading();
  rg.Txt_NNN(6).userClick();
  QImage shot = shoot(rg, "reading_glasses.png");
  EXPECT_LE(window->frameGeometry().width(), 1280);
  EXPECT_GE(shot.width(), 300);
  // A click in the view gives one out.
  auto* cell = qobject_cast<QLineEdit*>(window->widget(rg.Txt_NNN(3)));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(), "012");
  window.reset();
}

TEST_F(CountWindowsView, LensFrames) {
  Frm_LensFrames& lf = st.Frm_LensFrames;
  lf.MSF_GridLocked = true;
  for (int g = 0; g <= 2; ++g)
    for (int r = 1; r <= Frm_LensFrames::lastRow(g); ++r)
      for (int c = 1; c <= 13; ++c)
        if ((r + c) % 4 == 0) lf.MSF_LensInventory(g).setTextMatrix(r, c, "004");
  lf.Txt_FrameAdult65.setText("010");
  lf.Txt_FrameChild57.setText("006");
  for (int g = 0; g <= 2; ++g) lf.ComputeTotalLensFrames(g);
  lf.MSF_LensInventory(0).userClick(3, 1);
  lf.Txt_FrameAdult65.userClick();
  lf.Cmd_LensUnlock(1).userClick();
  lf.MSF_LensInventory(1).userClick(4, 3);
  QImage shot = shoot(lf, "lens_frames.png");
  EXPECT_LE(window->frameGeometry().width(), 1280);
  EXPECT_LE(window->frameGeometry().height(), 800);
  auto* view = qobject_cast<QTableView*>(window->widget(lf.MSF_LensInventory(2)));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->model()->index(56, 0).data().toString(), "-10.00");
  EXPECT_EQ(view->model()->index(0, 2).data().toString(), "-0.25");
  window.reset();
}

TEST_F(CountWindowsView, TheLabelRowStaysInViewWhileTheCountsScroll) {
  Frm_LensFrames& lf = st.Frm_LensFrames;
  shoot(lf, "lens_frames_opened.png");
  for (int g = 0; g <= 2; ++g) {
    SCOPED_TRACE(g);
    Grid& grid = lf.MSF_LensInventory(g);
    auto* view = qobject_cast<QTableView*>(window->widget(grid));
    ASSERT_NE(view, nullptr);
    // Opened at the top: the first power under the labels.
    EXPECT_EQ(grid.topRow(), 1);
    EXPECT_EQ(view->rowAt(0), 1);
    ASSERT_TRUE(view->horizontalHeader()->isVisible());
    EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString(), "Power");
    EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(), "0.00");

    // The person scrolls: the labels stay, the grid's top row follows.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + 10);
    QApplication::processEvents();
    EXPECT_TRUE(view->horizontalHeader()->isVisible());
    EXPECT_GT(grid.topRow(), 1);
    EXPECT_EQ(view->rowAt(0), grid.topRow());

    // The program scrolls: the view follows.
    grid.setTopRow(20);
    QApplication::processEvents();
    EXPECT_EQ(view->rowAt(0), 20);
  }
  window.reset();
}

}  // namespace
}  // namespace lv::qt
