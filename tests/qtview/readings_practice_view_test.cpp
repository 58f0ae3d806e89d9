// The readings list window with a few logged readings, and the main window
// with practice play on, in the Qt view (offscreen), saved as screenshots
// for people to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <memory>

#include "qtview/form_window.h"
#include "qtview/qt_event_loop.h"
#include "support/test_station.h"
#include "view_test_support.h"

namespace lv::qt {
namespace {

class ReadingsPracticeView : public ::testing::Test, public test::TestStation {
 protected:
  ReadingsPracticeView() {
    ownApp = ensureApplication();
    QDir().mkpath(QStringLiteral(LV_BINARY_DIR "/screenshots"));
  }
  void startWithLog(bool spanish) {
    auto f = test::designOptionsFields();
    if (spanish) f[56] = "2";
    writeOptions(f);
    ASSERT_TRUE(start());
    test::writeFile(p.documentsDir() + "/Eyevault/AutoRefractorReadings.txt",
                    "17,45,-1.25,-.5,90,+.75,-1.00,180,12/17/2026,9:05:03 AM\r\n"
                    "2,61,+2.50,,,-1.00,-0.75,85,12/17/2026,11:09:07 AM\r\n"
                    "10,8,-12.75,-4.25,5,-11.50,-3.75,175,12/18/2026,1:15:44 PM\r\n"
                    "00002,62,+2.75,-0.25,90,-1.25,-0.75,80,12/18/2026,2:02:10 PM\r\n");
  }
  QImage shoot(Form& form, const char* file) {
    window = std::make_unique<FormWindow>(loop, form);
    window->show();
    QApplication::processEvents();
    QImage shot = window->grab().toImage();
    EXPECT_TRUE(shot.save(QString(LV_BINARY_DIR "/screenshots/") + file));
    EXPECT_LE(window->frameGeometry().width(), 1280);
    EXPECT_LE(window->frameGeometry().height(), 800);
    return shot;
  }

  std::unique_ptr<QApplication> ownApp;
  QtEventLoop loop;
  std::unique_ptr<FormWindow> window;  // goes before the loop and the station
};

TEST_F(ReadingsPracticeView, ReadingsList) {
  startWithLog(false);
  Frm_AutoReadings& w = st.Frm_AutoReadings;
  w.load();
  w.onActivate();  // what every showing does first
  ASSERT_EQ(w.Lst_AutorefractorReadings.listCount(), 4);
  const int searches = main.searchCount();
  shoot(w, "readings_list.png");
  // Showing the window loads no reading: that takes a person's click.
  EXPECT_EQ(main.searchCount(), searches);
  EXPECT_EQ(w.Lst_AutorefractorReadings.listIndex(), -1);
  // The focus in the list marks no line either; a key that moves to a line
  // loads it, as a click does.
  QWidget* list = window->widget(w.Lst_AutorefractorReadings);
  ASSERT_NE(list, nullptr);
  list->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(main.searchCount(), searches);
  QTest::keyClick(list, Qt::Key_Down);
  QApplication::processEvents();
  const int row = w.Lst_AutorefractorReadings.listIndex();
  ASSERT_GE(row, 0);
  EXPECT_EQ(main.searchCount(), searches + 1);
  EXPECT_EQ(main.Txt_PersonNumber.text(), w.Lst_AutorefractorReadings.list(row).substr(0, 5));
  window.reset();
}

TEST_F(ReadingsPracticeView, ReadingsListSortedInSpanish) {
  startWithLog(true);
  Frm_AutoReadings& w = st.Frm_AutoReadings;
  w.load();
  w.onActivate();
  w.Chk_SortPerson.setValue(1);
  ASSERT_TRUE(w.Lst_AutorefractorReadingsSorted.visible());
  shoot(w, "readings_list_sorted_es.png");
  window.reset();
}

TEST_F(ReadingsPracticeView, PracticeLayout) {
  startWithLog(false);
  Frm_Sightbin& sb = st.Frm_Sightbin;
  sb.EnableDisablePracticePlay_Click();
  sb.Txt_Play_Person_Nr.userSetText("17");
  ASSERT_EQ(sb.Txt_Axis_Left.text(), "180");
  QImage shot = shoot(sb, "practice_layout.png");
  // The entry frame by itself, where the practice row stands.
  QWidget* frame = window->widget(sb.Frm_LeftRight);
  ASSERT_NE(frame, nullptr);
  const QRect area(frame->mapTo(window.get(), QPoint(0, 0)), frame->size());
  EXPECT_TRUE(shot.copy(area).save(QStringLiteral(LV_BINARY_DIR "/screenshots/practice_layout_entry.png")));
  // The arrows are drawn, not left empty.
  auto* back = qobject_cast<QLabel*>(window->widget(sb.Img_Backwards));
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->pixmap().isNull());
  // The wizard's row, where it shows the same person, in the wizard as its
  // opening shows it: loaded and activated, so only the offered cases show.
  // Its activation searches on the main window, whose view is still up.
  Frm_Advisor& wizard = st.Frm_Advisor;
  ASSERT_EQ(wizard.Txt_Play_Person_Nr.text(), "17");
  if (wizard.loadStepDue()) wizard.Form_Load();
  wizard.Form_Activate();
  EXPECT_TRUE(wizard.Txt_Play_Person_Nr.visible());
  EXPECT_EQ(wizard.Txt_Play_Person_Nr.text(), "17");
  window.reset();
  shoot(wizard, "practice_layout_wizard.png");
  window.reset();
}

}  // namespace
}  // namespace lv::qt
