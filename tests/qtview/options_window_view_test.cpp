// The options window in the Qt view (offscreen), with the autorefractor
// frames shown, saved as a screenshot for people to look at.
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

TEST(OptionsWindowView, ShowsTheLayoutAndSavesAScreenshot) {
  std::unique_ptr<QApplication> ownApp = ensureApplication();

  test::HeadlessPlatform p;
  Station st(p);
  Frm_Sightbin& sb = st.Frm_Sightbin;
  sb.EyevaultFlag = true;  // the design, without the start-up
  sb.load();
  Frm_ProgramOptions& po = st.Frm_ProgramOptions;
  po.load();
  for (const std::string& printer : p.printer().printerNames()) po.Cmb_ChoosePrinter.addItem(printer);
  po.Chk_EnableAutorefractorDataCapture.setValue(1);  // the model and port frames show
  po.Chk_EnableNetJournal.setValue(1);

  QtEventLoop loop;
  auto window = std::make_unique<FormWindow>(loop, po);
  window->show();
  QApplication::processEvents();
  QDir().mkpath(QStringLiteral(LV_BINARY_DIR "/screenshots"));
  QImage shot = window->grab().toImage();
  EXPECT_TRUE(shot.save(QStringLiteral(LV_BINARY_DIR "/screenshots/options_window.png")));
  // 13245 x 11800 twips at 15 twips a pixel.
  EXPECT_GE(shot.width(), 850);
  EXPECT_GE(shot.height(), 700);
  window.reset();
}

}  // namespace
}  // namespace lv::qt
