// Escape in the Qt view, over every window of the station: it presses the
// window's cancel or hide button, and nothing at all where a window has none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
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

TEST(EscapeView, PressesTheCancelOrHideButtonOfEveryWindowThatHasOne) {
  std::unique_ptr<QApplication> ownApp = ensureApplication();
  test::HeadlessPlatform p;
  Station st(p);
  st.Frm_Sightbin.EyevaultFlag = true;  // the design, without the start-up
  st.Frm_Sightbin.load();
  QtEventLoop loop;
  struct Case {
    Form& form;
    const char* button;  // "" where the window has no cancel or hide button
  };
  const Case cases[] = {
      {st.Frm_Sightbin, ""},
      {st.Frm_ProgramOptions, ""},
      {st.Frm_Autorefractor, "Cmd_HideAutorefractorDataCaptureForm"},
      {st.Frm_Advisor, "Cmd_Exit"},
      {st.Frm_RemoveRejectInventory, "Cmd_Cancel"},
      {st.Frm_SavePrescription, ""},  // a question: NO is an answer, not a way out
      {st.Frm_LensFrames, "Cmd_LensFrameHide"},
      {st.Frm_ReadingGlasses, "Cmd_HideReading"},
      {st.Frm_HelpAreas, "Cmd_Close"},
      {st.Frm_About, "Cmd_AboutClose"},
      {st.Frm_HelpOrvaneRule, "Cmd_CloseOrvaneHelp"},
      {st.Frm_AutoReadings, "Cmd_Exit"},
      {st.Frm_MenúEspañol, ""},
      {st.Frm_CheckForUpdates, "Cmd_Exit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form.name());
    c.form.load();
    // Every button reports its press, then does what it does.
    std::vector<std::string> pressed;
    for (Control* control : c.form.controls()) {
      if (control->kind() != ControlKind::CommandButton) continue;
      auto* b = static_cast<CommandButton*>(control);
      b->onClick = [&pressed, b, original = b->onClick] {
        pressed.push_back(b->name());
        if (original) original();
      };
    }
    c.form.show();
    auto window = std::make_unique<FormWindow>(loop, c.form);
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QApplication::processEvents();
    if (*c.button) {
      EXPECT_EQ(pressed, std::vector<std::string>{c.button});
      EXPECT_FALSE(c.form.visible());
    } else {
      EXPECT_TRUE(pressed.empty()) << pressed.front();
      EXPECT_TRUE(c.form.visible());
    }
    window.reset();
    c.form.hide();
  }
}

}  // namespace
}  // namespace lv::qt
