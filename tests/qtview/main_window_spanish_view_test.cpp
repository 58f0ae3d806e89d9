// The main window in Spanish in the Qt view (offscreen), saved as a screenshot
// so people can check that the longer Spanish captions stay readable.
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

TEST(MainWindowSpanishView, SwitchesToSpanishAndSavesAScreenshot) {
  std::unique_ptr<QApplication> ownApp = ensureApplication();

  test::HeadlessPlatform p;
  Station st(p);
  Frm_Sightbin& sb = st.Frm_Sightbin;
  sb.EyevaultFlag = true;  // the design, without the start-up
  sb.load();
  sb.Lst_LeftSelection.addItem(
      " 0.5 00012 -1.25 -0.50 090 0.00(-1.50)    M   0   -Match    |  -1.00 -0.25 080 0.00(-1.13)      (xxxx)     F  -Match");
  for (int bag = 1; bag <= 12; ++bag) {
    char left[96];
    std::snprintf(left, sizeof left, "%05d %+.2f -0.50 090 +0.00(%+.2f)    M  0", bag, 0.25 * bag - 4,
                  0.25 * bag - 4.25);
    sb.Lst_LeftInventory.addItem(left);
    sb.Lst_RightInventory.addItem(left);
  }

  QtEventLoop loop;
  auto window = std::make_unique<FormWindow>(loop, sb);
  window->show();
  sb.Chk_Español.userClick();  // as the operator does, with the window on screen
  QApplication::processEvents();
  ASSERT_EQ(sb.LanguageNumber, 2);
  EXPECT_EQ(sb.Cmd_Search.caption(), "BUSCAR");

  QDir().mkpath(QStringLiteral(LV_BINARY_DIR "/screenshots"));
  QImage shot = window->picture();
  EXPECT_TRUE(shot.save(QStringLiteral(LV_BINARY_DIR "/screenshots/main_window_spanish.png")));
  EXPECT_LE(window->frameGeometry().width(), 1280);
  window.reset();
}

}  // namespace
}  // namespace lv::qt
