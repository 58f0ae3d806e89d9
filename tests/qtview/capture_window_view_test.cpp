// The capture window in the Qt view (offscreen) after a reading came in,
// saved as screenshots for people to look at: an accepted reading with the
// confidence display in English, a rejected one in Spanish, and the whole
// window as the training entry shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <memory>

#include "qtview/form_window.h"
#include "qtview/qt_event_loop.h"
#include "autorefractor/capture_station.h"
#include "view_test_support.h"

namespace lv::qt {
namespace {

class CaptureWindowView : public ::testing::Test, public test::TestStation {
 protected:
  CaptureWindowView() {
    ownApp = ensureApplication();
    QDir().mkpath(QStringLiteral(LV_BINARY_DIR "/screenshots"));
  }
  void startWith(bool spanish) {
    writeOptions(test::captureOptions("NONE", /*autoSearch=*/true, /*confidence=*/true, spanish ? 2 : 1));
    ASSERT_TRUE(start());
  }
  // A message arrives and is checked with the capture boxes as given.
  void receive(const std::vector<std::string>& left, const std::vector<std::string>& right) {
    Frm_Autorefractor& c = st.Frm_Autorefractor;
    test::setCaptureBoxes(c, left, right);
    p.fakeSerial().arriveNow("reading\r\n");
    p.advance(4400);
    ASSERT_TRUE(c.buffer.empty());
  }
  QImage shoot(const char* file) {
    window = std::make_unique<FormWindow>(loop, st.Frm_Autorefractor);
    window->show();
    QApplication::processEvents();
    QImage shot = window->picture();
    EXPECT_TRUE(shot.save(QString(LV_BINARY_DIR "/screenshots/") + file));
    return shot;
  }

  // What the training entry does before its modal showing, then the shot:
  // the description shows, and its yellow reaches neither the window's right
  // nor its bottom edge.
  void shootTraining(const char* file) {
    Frm_Autorefractor& c = st.Frm_Autorefractor;
    main.Mark_Incoming();
    c.setWindowHeight(8475);
    ASSERT_TRUE(c.Lbl_Describe.visible());
    QImage shot = shoot(file);
    const QRgb yellow = qRgb(255, 255, 0);
    for (int y = 0; y < shot.height(); ++y) EXPECT_NE(shot.pixel(shot.width() - 1, y), yellow) << y;
    for (int x = 0; x < shot.width(); ++x) EXPECT_NE(shot.pixel(x, shot.height() - 1), yellow) << x;
    window.reset();
  }

  std::unique_ptr<QApplication> ownApp;
  QtEventLoop loop;
  std::unique_ptr<FormWindow> window;  // goes before the loop and the station
};

TEST_F(CaptureWindowView, AcceptedReading) {
  startWith(false);
  receive({"-1.25", "-0.50", "90"}, {"+2.00", "-1.75", "180"});
  Frm_Autorefractor& c = st.Frm_Autorefractor;
  ASSERT_FALSE(c.EntryError);
  c.Txt_AutoReading.setText("7");
  QImage shot = shoot("capture_window_accepted.png");
  EXPECT_LE(window->frameGeometry().width(), 1280);
  EXPECT_LE(window->frameGeometry().height(), 800);
  auto* axis = qobject_cast<QLineEdit*>(window->widget(c.Txt_AutoAxis(1)));
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->text(), "0");
  EXPECT_GE(shot.width(), 600);
  window.reset();
}

TEST_F(CaptureWindowView, RejectedReadingInSpanish) {
  startWith(true);
  ASSERT_EQ(main.LanguageNumber, 2);
  receive({"-1.25", "abc", "90"}, {"+2.00", "-1.75", "45"});
  Frm_Autorefractor& c = st.Frm_Autorefractor;
  ASSERT_TRUE(c.EntryError);
  main.Mark_Incoming();
  c.Lbl_AutoIncoming.setVisible(false);
  shoot("capture_window_rejected_es.png");
  window.reset();
}

TEST_F(CaptureWindowView, TrainingEntryShowsTheDescriptionWhole) {
  startWith(false);
  shootTraining("capture_window_training.png");
}

TEST_F(CaptureWindowView, TrainingEntryShowsTheDescriptionWholeInSpanish) {
  startWith(true);
  shootTraining("capture_window_training_es.png");
}

}  // namespace
}  // namespace lv::qt
