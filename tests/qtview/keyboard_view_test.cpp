// The keyboard in the Qt view: focus arriving in a list chooses nothing, the
// arrow keys do; Return and Escape press the default and cancel buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QTest>
#include <memory>

#include "qtview/form_window.h"
#include "qtview/qt_event_loop.h"
#include "startup/station.h"
#include "support/headless_platform.h"
#include "view_test_support.h"

namespace lv::qt {
namespace {

class KeyboardView : public ::testing::Test {
 protected:
  KeyboardView() {
    ownApp = ensureApplication();
    sb.EyevaultFlag = true;  // the design, without the start-up
    sb.load();
    for (ListBox* l : {&sb.Lst_LeftInventory, &sb.Lst_RightInventory, &sb.Lst_PersonsList, &sb.Lst_LeftSelection}) {
      l->addItem("00001 -3.75 -0.50 090 +0.00(-4.00)    M  0");
      l->addItem("00002 -3.50 -0.50 090 +0.00(-3.75)    M  0");
    }
  }
  FormWindow& show(Form& form) {
    window = std::make_unique<FormWindow>(loop, form);
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    return *window;
  }

  std::unique_ptr<QApplication> ownApp;
  test::HeadlessPlatform p;
  Station st{p};
  Frm_Sightbin& sb = st.Frm_Sightbin;
  QtEventLoop loop;
  std::unique_ptr<FormWindow> window;  // goes before the loop and the station
};

TEST_F(KeyboardView, TabbingIntoAListChoosesNothingAndAnArrowKeyChooses) {
  FormWindow& w = show(sb);
  for (ListBox* l : {&sb.Lst_LeftInventory, &sb.Lst_RightInventory, &sb.Lst_PersonsList, &sb.Lst_LeftSelection}) {
    SCOPED_TRACE(l->name());
    auto* view = qobject_cast<QListView*>(w.widget(*l));
    ASSERT_NE(view, nullptr);
    int clicks = 0;
    l->onClick = [&] { ++clicks; };
    w.widget(sb.Cmd_PrintList)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    view->setFocus(Qt::TabFocusReason);  // as Tab brings it
    QApplication::processEvents();
    ASSERT_TRUE(view->hasFocus());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(l->listIndex(), -1);
    EXPECT_FALSE(st.Frm_RemoveRejectInventory.isLoaded());
    // Space on a list with nothing chosen gives nothing either.
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(clicks, 0);

    QTest::keyClick(view, Qt::Key_Down);  // the first line, not the second
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(l->listIndex(), 0);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(l->listIndex(), 1);
    l->onClick = nullptr;
    l->setListIndex(-1);
  }
}

TEST_F(KeyboardView, TabKeysFromPrintReachAListWithoutAClick) {
  FormWindow& w = show(sb);
  int clicks = 0;
  for (ListBox* l : {&sb.Lst_LeftInventory, &sb.Lst_RightInventory, &sb.Lst_PersonsList, &sb.Lst_LeftSelection})
    l->onClick = [&] { ++clicks; };
  w.widget(sb.Cmd_PrintList)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QListView* reached = nullptr;
  for (int tab = 0; tab < 60 && !reached; ++tab) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached = qobject_cast<QListView*>(QApplication::focusWidget());
  }
  ASSERT_NE(reached, nullptr);
  QTest::keyClick(reached, Qt::Key_Space);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(st.Frm_RemoveRejectInventory.isLoaded());
}

TEST_F(KeyboardView, EscapeOnTheGiveOutWindowIsCancel) {
  Frm_RemoveRejectInventory& give = st.Frm_RemoveRejectInventory;
  sb.ReturnInventoryFlag = false;
  give.load();
  FormWindow& w = show(give);
  for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key);
    give.show();
    w.show();
    QApplication::processEvents();
    sb.Response = 99;
    // Focus on the give-out button: Escape still cancels; Return presses the
    // focused button, as on any desktop dialog.
    w.widget(give.Cmd_RemoveInventory)->setFocus();
    QApplication::processEvents();
    QTest::keyClick(w.focusWidget(), static_cast<Qt::Key>(key));
    EXPECT_EQ(sb.Response, key == Qt::Key_Escape ? 0 : 6);
    EXPECT_FALSE(give.visible());
  }
}

TEST_F(KeyboardView, TitleBarsOfferOnlyWhatTheWindowsAllow) {
  st.Frm_ProgramOptions.load();
  st.Frm_RemoveRejectInventory.load();
  st.Frm_SavePrescription.load();
  st.Frm_ReadingGlasses.load();
  st.Frm_LensFrames.load();
  struct Case {
    Form& form;
    bool close, maximize, fixed;
  } cases[] = {
      {sb, true, false, true},
      {st.Frm_ProgramOptions, false, false, true},
      {st.Frm_SavePrescription, false, false, false},
      {st.Frm_ReadingGlasses, true, false, true},
      {st.Frm_LensFrames, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form.name());
    FormWindow& w = show(c.form);
    EXPECT_EQ(static_cast<bool>(w.windowFlags() & Qt::WindowCloseButtonHint), c.close);
    EXPECT_EQ(static_cast<bool>(w.windowFlags() & Qt::WindowMaximizeButtonHint), c.maximize);
    if (c.fixed) {
      EXPECT_EQ(w.minimumSize(), w.maximumSize());  // nothing to resize or maximize to
    }
    window.reset();
  }
}

TEST_F(KeyboardView, TheLensAndFrameWindowsCloseRequestHidesItAsHideDoes) {
  Frm_LensFrames& lf = st.Frm_LensFrames;
  lf.load();
  lf.show();
  FormWindow& w = show(lf);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
  w.close();  // a desktop that still shows a close box
  QApplication::processEvents();
  EXPECT_FALSE(lf.visible());
  EXPECT_TRUE(lf.isLoaded());  // its counts stay
}

}  // namespace
}  // namespace lv::qt
