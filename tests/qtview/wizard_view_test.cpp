// The prescription modification wizard in the Qt view (offscreen), opened
// as the main window opens it, in both eye orders and with its help panel,
// saved as screenshots for people to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <memory>
#include <string>

#include "qtview/form_window.h"
#include "qtview/qt_event_loop.h"
#include "startup/station.h"
#include "support/headless_platform.h"
#include "view_test_support.h"

namespace lv::qt {
namespace {

class WizardViewTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ownApp = ensureApplication();
    Frm_Sightbin& sb = st.Frm_Sightbin;
    sb.EyevaultFlag = true;  // the design, without the start-up
    sb.load();
    st.Frm_ProgramOptions.load();
    st.Frm_ProgramOptions.Chk_English.setValue(1);
    st.Frm_ProgramOptions.Chk_ShowLevel.setValue(1);
    sb.LanguageNumber = 1;
    sb.LeftToleranceMultiplier = sb.RightToleranceMultiplier = 1.0;
    sb.MatchBothValue = true;
    sb.InventoryLoaded = true;  // an empty stock: every search finds nothing
    sb.FlipLeftFirst = GetParam();
    sb.Txt_Age.setText("52");
    sb.Txt_Sphere_Left.setText("-1.25");
    sb.Txt_Cylinder_Left.setText("-0.50");
    sb.Txt_Axis_Left.setText("090");
    sb.Txt_Sphere_Right.setText("-3.50");
    sb.Txt_Cylinder_Right.setText("-2.25");
    sb.Txt_Axis_Right.setText("175");
    // What the opening does before the window shows, then its activation.
    Frm_Advisor& wizard = st.Frm_Advisor;
    wizard.Cmd_Help.setCaption(wizard.Translate(1, 45));
    if (wizard.loadStepDue()) wizard.Form_Load();
    wizard.Form_Activate();
    window = std::make_unique<FormWindow>(loop, wizard);
    window->show();
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(LV_BINARY_DIR "/screenshots"));
  }
  void TearDown() override { window.reset(); }

  void save(const std::string& name) {
    QApplication::processEvents();
    QImage shot = window->picture();
    EXPECT_TRUE(shot.save(QString::fromStdString(LV_BINARY_DIR "/screenshots/" + name)));
    EXPECT_GE(shot.height(), 650);
  }

  std::unique_ptr<QApplication> ownApp;
  test::HeadlessPlatform p;
  Station st{p};
  QtEventLoop loop;
  std::unique_ptr<FormWindow> window;
};

TEST_P(WizardViewTest, ShowsBothEyeFramesInTheMainWindowsOrder) {
  Frm_Advisor& wizard = st.Frm_Advisor;
  const bool leftFirst = GetParam();
  const int leftX = window->widget(wizard.Frm_Left)->mapTo(window.get(), QPoint(0, 0)).x();
  const int rightX = window->widget(wizard.Frm_Right)->mapTo(window.get(), QPoint(0, 0)).x();
  EXPECT_EQ(leftX < rightX, leftFirst);
  // The options show the colour of the multiplier in force.
  QWidget* option = window->widget(wizard.Opt_Left1);
  EXPECT_EQ(option->grab().toImage().pixelColor(option->width() - 2, 2), QColor(0, 255, 255));
  save(leftFirst ? "wizard_left_first.png" : "wizard_right_first.png");
  if (leftFirst) {
    wizard.Cmd_Help.userClick();
    save("wizard_help.png");
  }
}

// In Spanish, with case 4 offered for the left eye.
TEST_P(WizardViewTest, ShowsTheSpanishCaptions) {
  if (!GetParam()) return;
  Frm_Sightbin& sb = st.Frm_Sightbin;
  st.Frm_ProgramOptions.Chk_Spanish.setValue(1);
  ASSERT_EQ(sb.LanguageNumber, 2);
  sb.Txt_Sphere_Left.setText("-1.00");
  sb.Txt_Cylinder_Left.setText("-2.00");
  st.Frm_Advisor.Form_Activate();
  EXPECT_TRUE(st.Frm_Advisor.Chk_Case4_Left.visible());
  save("wizard_spanish.png");
}

INSTANTIATE_TEST_SUITE_P(EyeOrders, WizardViewTest, ::testing::Bool());

}  // namespace
}  // namespace lv::qt
