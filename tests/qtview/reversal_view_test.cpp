// The eye-column reversal in the Qt view (offscreen): the widgets move with
// the model, Tab follows the new order, and both layouts are saved as
// screenshots for people to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "qtview/form_window.h"
#include "qtview/qt_event_loop.h"
#include "startup/station.h"
#include "support/headless_platform.h"
#include "view_test_support.h"

namespace lv::qt {
namespace {

// Drives the main window's reversal button and checks that the widgets follow the model. The
// fixture loads the form without the start-up, sets the left-first layout, fills in readings and
// two inventory lists, and then builds and activates the window. The test compares left edges and
// the boxes Tab reaches, clicks the button, expects the mirror image, and clicks again to get the
// first layout back. Tab steps need an active window, so the fixture waits for that before any
// test runs.
class ReversalViewTest : public ::testing::Test {
 protected:
  ReversalViewTest() {
    ownApp = ensureApplication();

    sb.EyevaultFlag = true;  // the design, without the start-up
    sb.load();
    // The test looks up its expected captions with the same language number.
    sb.LanguageNumber = 1;
    sb.FlipLeftFirst = true;
    sb.TabIndexleft();
    sb.InventoryLoaded = true;  // an empty stock: the reversal's search finds nothing
    sb.Txt_Age.setText("52");
    sb.Txt_Sphere_Left.setText("-1.25");
    sb.Txt_Cylinder_Left.setText("-0.50");
    sb.Txt_Axis_Left.setText("090");
    sb.Txt_Sphere_Right.setText("+0.75");
    sb.Txt_Cylinder_Right.setText("-1.00");
    sb.Txt_Axis_Right.setText("175");
    // Twenty lines a side in quarter steps. Bag 1 gives -3.75 with -4.00 in brackets on the left,
    // and -3.25 with -1.75 on the right; bag 16 on the left prints as +0.00.
    for (int bag = 1; bag <= 20; ++bag) {
      char left[96], right[128];
      std::snprintf(left, sizeof left, "%05d %+.2f -0.50 090 +0.00(%+.2f)    M  0", bag, 0.25 * bag - 4,
                    0.25 * bag - 4.25);
      std::snprintf(right, sizeof right, "%05d %+.2f -1.00 175 +2.00(%+.2f) (xxxB) F", bag, 0.25 * bag - 3.5,
                    0.25 * bag - 2);
      sb.Lst_LeftInventory.addItem(left);
      sb.Lst_RightInventory.addItem(right);
    }
    window = std::make_unique<FormWindow>(loop, sb);
    window->show();
    window->activateWindow();
    // Without an active window the application has no focus widget, and the Tab presses in tabFrom
    // would have no target.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(LV_BINARY_DIR "/screenshots"));
  }
  // Takes the window down while the loop, the form and the station it shows still exist.
  ~ReversalViewTest() override { window.reset(); }

  QWidget* w(const Control& c) { return window->widget(c); }
  // The widget's left edge in window coordinates.
  int x(const Control& c) { return w(c)->mapTo(window.get(), QPoint(0, 0)).x(); }

  void clickReverse() {
    QTest::mouseClick(w(sb.Cmd_Flip), Qt::LeftButton);
    QApplication::processEvents();
  }

  // The boxes Tab reaches from `start`, one per press.
  std::vector<std::string> tabFrom(Control& start, int presses) {
    // The starting box is not part of the result; the list begins with the box reached by the
    // first press.
    w(start)->setFocus();
    QApplication::processEvents();
    std::vector<std::string> reached;
    for (int i = 0; i < presses; ++i) {
      // Sent to whatever has the focus now, so each press goes on from where the last one landed.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QApplication::processEvents();
      // Stays "?" when the focus lands on something that is no control's own widget, which makes
      // the comparison fail visibly.
      std::string name = "?";
      // Controls without a widget give null. The first half of the test below skips them, as null
      // would otherwise match when nothing has the focus.
      for (Control* c : sb.controls())
        if (w(*c) && w(*c) == QApplication::focusWidget()) name = c->name();
      reached.push_back(name);
    }
    return reached;
  }

  void save(const char* file) {
    QImage shot = window->picture();
    EXPECT_TRUE(shot.save(QStringLiteral(LV_BINARY_DIR "/screenshots/") + file));
  }

  std::unique_ptr<QApplication> ownApp;  // goes last, after the window
  // Declared before the station, which is built on it and so must be destroyed first.
  test::HeadlessPlatform p;
  Station st{p};
  Frm_Sightbin& sb = st.Frm_Sightbin;
  QtEventLoop loop;
  std::unique_ptr<FormWindow> window;
};

TEST_F(ReversalViewTest, RightEyeFirstEverywhereAndBack) {
  using V = std::vector<std::string>;
  // Both captions come from the form's own lookup, so the test does not depend on their wording.
  const std::string leftFirstCaption = st.Frm_Advisor.Translate(1, 202);
  const std::string rightFirstCaption = st.Frm_Advisor.Translate(1, 491);

  EXPECT_LT(x(sb.Txt_Sphere_Left), x(sb.Txt_Sphere_Right));
  EXPECT_LT(x(sb.Frm_LeftInventory), x(sb.Frm_RightInventory));
  // Seven presses cover the rest of the left eye (2), the right eye (3) and the two additions (2).
  EXPECT_EQ(tabFrom(sb.Txt_Sphere_Left, 7), (V{"Txt_Cylinder_Left", "Txt_Axis_Left", "Txt_Sphere_Right",
                                              "Txt_Cylinder_Right", "Txt_Axis_Right", "Txt_LeftAdd",
                                              "Txt_RightAdd"}));
  save("main_left_first.png");

  clickReverse();
  EXPECT_FALSE(sb.FlipLeftFirst);
  // Each pair names the right-eye control first, and after the reversal that one must have the
  // smaller left edge.
  for (auto [right, left] : {std::pair<Control*, Control*>{&sb.Txt_Sphere_Right, &sb.Txt_Sphere_Left},
                             {&sb.Txt_Sphere_Equ_Right, &sb.Txt_Sphere_Equ_Left},
                             {&sb.Lbl_RightCover, &sb.Lbl_LeftCover},
                             {&sb.Chk_BlindRight, &sb.Chk_BlindLeft},
                             {&sb.Frm_RightInventory, &sb.Frm_LeftInventory},
                             {&sb.Chk_NOEquivRight, &sb.Chk_NOEquivLeft}})
    EXPECT_LT(x(*right), x(*left)) << right->name();
  // The same frame is asked in both layouts; its name says left, but its title has to change with
  // the order.
  EXPECT_EQ(qobject_cast<QGroupBox*>(w(sb.Frm_LeftSelection))->title().toStdString(), rightFirstCaption);
  EXPECT_EQ(tabFrom(sb.Txt_Sphere_Right, 7), (V{"Txt_Cylinder_Right", "Txt_Axis_Right", "Txt_Sphere_Left",
                                               "Txt_Cylinder_Left", "Txt_Axis_Left", "Txt_RightAdd",
                                               "Txt_LeftAdd"}));
  save("main_right_first.png");

  clickReverse();
  EXPECT_TRUE(sb.FlipLeftFirst);
  EXPECT_LT(x(sb.Txt_Sphere_Left), x(sb.Txt_Sphere_Right));
  EXPECT_EQ(qobject_cast<QGroupBox*>(w(sb.Frm_LeftSelection))->title().toStdString(), leftFirstCaption);
  // Three presses are enough here: the third crosses from the left eye to the right.
  EXPECT_EQ(tabFrom(sb.Txt_Sphere_Left, 3), (V{"Txt_Cylinder_Left", "Txt_Axis_Left", "Txt_Sphere_Right"}));
}

}  // namespace
}  // namespace lv::qt
