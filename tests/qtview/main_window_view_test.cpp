// The main window in the Qt view (offscreen), with a few sample lines in its
// lists, saved as a screenshot for people to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <memory>

#include "qtview/form_window.h"
#include "qtview/qt_event_loop.h"
#include "startup/station.h"
#include "support/headless_platform.h"
#include "view_test_support.h"

namespace lv::qt {
namespace {

TEST(MainWindowView, ShowsTheDesignLayoutAndSavesAScreenshot) {
  // Our own application object unless one is running; it goes at the end of
  // the test, after the window.
  std::unique_ptr<QApplication> ownApp = ensureApplication();

  test::HeadlessPlatform p;
  Station st(p);
  Frm_Sightbin& sb = st.Frm_Sightbin;
  sb.EyevaultFlag = true;  // the design, without the start-up
  sb.load();
  sb.Lst_LeftSelection.addItem(
      " 0.5 00012 -1.25 -0.50 090 0.00(-1.50)    M   0   -Match    |  -1.00 -0.25 080 0.00(-1.13)      (xxxx)     F  -Match");
  sb.Lst_LeftSelection.addItem(
      " 1.5 00231 -1.50 -0.75 085 2.00(0.13)    L   1   -Match    |  -1.25 -0.50 095 2.00(0.50)      (xxxB)     E  -Match");
  sb.Lst_LeftSelection.addItem(
      " 2.0 01207 -0.75 0.00 000 0.00(-0.75)    S   0   -Equiv    |  -1.00 0.00 000 0.00(-1.00)      (SxPx)     M  -Equiv");
  for (int bag = 1; bag <= 30; ++bag) {
    char left[96], right[128];
    std::snprintf(left, sizeof left, "%05d %+.2f -0.50 090 +0.00(%+.2f)    M  0", bag, 0.25 * bag - 4,
                  0.25 * bag - 4.25);
    std::snprintf(right, sizeof right, "%05d %+.2f -0.25 085 +2.00(%+.2f) (xxxB) F scratched", bag,
                  0.25 * bag - 3.5, 0.25 * bag - 1.625);
    sb.Lst_LeftInventory.addItem(left);
    sb.Lst_RightInventory.addItem(right);
  }
  sb.Lst_PersonsList.addItem(" 000017        00045");
  sb.Lst_PersonsList.addItem(" 000018        00112");

  QtEventLoop loop;
  auto window = std::make_unique<FormWindow>(loop, sb);
  window->show();
  QApplication::processEvents();
  QDir().mkpath(QStringLiteral(LV_BINARY_DIR "/screenshots"));
  QImage shot = window->picture();
  EXPECT_TRUE(shot.save(QStringLiteral(LV_BINARY_DIR "/screenshots/main_window.png")));
  // The window fits a 1280 x 800 screen.
  EXPECT_LE(window->frameGeometry().width(), 1280);
  EXPECT_LE(window->height(), 760);
  EXPECT_GE(shot.width(), 900);
  window.reset();
}

}  // namespace
}  // namespace lv::qt
