// The small windows of the Help menu and the Spanish menu window in the Qt
// view (offscreen), saved as screenshots for people to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <functional>
#include <set>
#include <memory>
#include <string>

#include "qtview/builtin_pictures.h"
#include "qtview/form_window.h"
#include "qtview/qt_event_loop.h"
#include "startup/station.h"
#include "support/headless_platform.h"
#include "ui/frm_about.h"
#include "view_test_support.h"

namespace lv::qt {
namespace {

// Shows the form in the view as filled by prepare, in the language, and saves it.
QImage screenshot(int language, Form& (*pick)(Station&), const std::function<void(Station&)>& prepare,
                  const std::string& file) {
  // Platform, station, loop and window are all local, so each call starts from a fresh station and
  // no text or language carries over from the screenshot before.
  test::HeadlessPlatform p;
  Station st(p);
  st.Frm_Sightbin.EyevaultFlag = true;  // the design, without the start-up
  st.Frm_Sightbin.load();
  // Set before prepare runs, because fillRules reads the language back from the main window.
  st.Frm_Sightbin.LanguageNumber = static_cast<std::int16_t>(language);
  Form& form = pick(st);
  prepare(st);
  form.load();
  QtEventLoop loop;
  // Made only after prepare and load, so the window is built over a form that already has its
  // texts.
  auto window = std::make_unique<FormWindow>(loop, form);
  window->show();
  // Handles the events that showing the window has queued, before the picture is taken.
  QApplication::processEvents();
  // QImage::save makes no folders, so the path must exist first; mkpath also succeeds when it is
  // already there.
  QDir().mkpath(QStringLiteral(LV_BINARY_DIR "/screenshots"));
  QImage shot = window->picture();
  EXPECT_TRUE(shot.save(QString::fromStdString(std::string(LV_BINARY_DIR "/screenshots/") + file)));
  // The frame counts too, not just the contents: 1280 by 800 still passes, 1281 wide fails.
  EXPECT_LE(window->frameGeometry().width(), 1280);
  EXPECT_LE(window->frameGeometry().height(), 800);
  // The window goes while the form and loop it was given still exist; the image holds its own
  // pixels and outlives it.
  window.reset();
  return shot;
}

void fillRules(Station& st) {
  // As the options window's button fills it.
  Frm_HelpOrvaneRule& w = st.Frm_HelpOrvaneRule;
  const int language = st.Frm_Sightbin.LanguageNumber;
  w.setCaption(st.Frm_Advisor.Translate(language, 114));
  w.Lbl_OrvaneRules.setCaption(st.Frm_Advisor.Translate(language, 115));
  w.Cmd_PrintRules.setCaption(st.Frm_Advisor.Translate(language, 116));
  w.Txt_HelpOrvaneRules.setText(st.Frm_Advisor.Translate(language, 117));
  w.Cmd_CloseOrvaneHelp.setCaption(st.Frm_Advisor.Translate(language, 70));
}

TEST(SmallWindowsView, SavesAScreenshotOfEachWindowInBothLanguages) {
  // Declared first so that it is destroyed last, after the windows, which are gone when each
  // screenshot call returns.
  std::unique_ptr<QApplication> ownApp = ensureApplication();
  for (int language : {1, 2}) {
    const std::string tag = language == 1 ? "english" : "spanish";
    // The return type is spelled out because a plain lambda would return the form by value, and it
    // captures nothing so that it converts to the function pointer. The tag keeps the Spanish
    // round from overwriting the English files.
    screenshot(language, [](Station& st) -> Form& { return st.Frm_About; }, [](Station&) {},
               "about_" + tag + ".png");
    screenshot(language, [](Station& st) -> Form& { return st.Frm_CheckForUpdates; },
               [](Station& st) { st.Frm_CheckForUpdates.Form_Activate(); }, "version_" + tag + ".png");
    screenshot(language, [](Station& st) -> Form& { return st.Frm_HelpAreas; },
               [](Station& st) { st.Frm_HelpAreas.setTexts(); }, "help_areas_" + tag + ".png");
    screenshot(language, [](Station& st) -> Form& { return st.Frm_HelpOrvaneRule; }, fillRules,
               "rules_help_" + tag + ".png");
  }
  screenshot(1, [](Station& st) -> Form& { return st.Frm_MenúEspañol; }, [](Station&) {}, "spanish_menu.png");
  // Its texts are English whatever the language.
  screenshot(1, [](Station& st) -> Form& { return st.Frm_SavePrescription; }, [](Station&) {},
             "save_prescription.png");
}

TEST(SmallWindowsView, TheAboutPicturesAreDrawnAndUnknownNamesShowNothing) {
  std::unique_ptr<QApplication> ownApp = ensureApplication();
  for (const char* name : {kPictureLady, kPictureMan}) {
    QImage img = builtinPicture(name, QSize(120, 118)).toImage();
    ASSERT_FALSE(img.isNull()) << name;
    EXPECT_EQ(img.size(), QSize(120, 118));
    // A picture, not a blank: many colours.
    std::set<QRgb> colours;
    // Every fourth pixel each way: 30 rows of 30, so 900 samples. A flat fill would give one
    // colour.
    for (int y = 0; y < img.height(); y += 4)
      for (int x = 0; x < img.width(); x += 4) colours.insert(img.pixel(x, y));
    EXPECT_GT(colours.size(), 20u) << name;
  }
  // A good size with an unknown name, then a known name with an empty size: either alone must give
  // a null picture.
  EXPECT_TRUE(builtinPicture("no-such-picture", QSize(50, 50)).isNull());
  EXPECT_TRUE(builtinPicture(kPictureLady, QSize(0, 0)).isNull());
}

}  // namespace
}  // namespace lv::qt
