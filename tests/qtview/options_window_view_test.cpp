// The options window in the Qt view (offscreen), with the autorefractor
// frames shown, saved as a screenshot for people to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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
  QImage shot = window->picture();
  EXPECT_TRUE(shot.save(QStringLiteral(LV_BINARY_DIR "/screenshots/options_window.png")));
  // 13245 x 11800 twips at 15 twips a pixel.
  EXPECT_GE(shot.width(), 850);
  EXPECT_GE(shot.height(), 700);

  sb.LanguageNumber = 2;
  sb.SetLanguage();
  QApplication::processEvents();
  EXPECT_EQ(po.Chk_English.caption(), "English");
  EXPECT_TRUE(window->picture().save(QStringLiteral(LV_BINARY_DIR "/screenshots/options_window_spanish.png")));
  window.reset();
}

TEST(OptionsWindowView, AWindowLargerThanTheScreenFitsItAndScrolls) {
  std::unique_ptr<QApplication> ownApp = ensureApplication();
  test::HeadlessPlatform p;
  Station st(p);
  st.Frm_Sightbin.EyevaultFlag = true;
  st.Frm_Sightbin.load();
  Frm_ProgramOptions& po = st.Frm_ProgramOptions;
  po.load();
  po.move(3000, 6000, po.width(), po.height());  // asked for partly below the screen
  QtEventLoop loop;
  auto window = std::make_unique<FormWindow>(loop, po);
  window->show();
  QApplication::processEvents();

  const QRect screen = window->screen()->availableGeometry();
  // The test screen is smaller than the window's design (875 x 757 pixels).
  ASSERT_LT(screen.width(), 875);
  EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->frameGeometry().x() << ","
                                                        << window->frameGeometry().y() << " " << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " in " << screen.width() << "x" << screen.height();
  auto* area = window->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(window->content()->width(), 875);
  // Scrolled to the far side, CONTINUE is in view.
  area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  QApplication::processEvents();
  QWidget* go = window->widget(po.Cmd_Continue);
  ASSERT_NE(go, nullptr);
  const QRect shown(go->mapTo(area->viewport(), QPoint(0, 0)), go->size());
  EXPECT_TRUE(area->viewport()->rect().contains(shown));
  window.reset();
}

}  // namespace
}  // namespace lv::qt
