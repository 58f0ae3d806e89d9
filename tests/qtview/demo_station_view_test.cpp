// The demo station as run.sh sets it up, in the Qt view (offscreen): its
// readings log in the readings list and in practice play, and the program's
// icon on every window; saved as screenshots for people to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "qtview/form_window.h"
#include "qtview/program_icon.h"
#include "qtview/qt_event_loop.h"
#include "startup/station.h"
#include "support/headless_platform.h"
#include "view_test_support.h"

namespace lv::qt {
namespace {

namespace fs = std::filesystem;

const std::string kSamples = std::string(LV_SOURCE_DIR) + "/samples";

class DemoStationView : public ::testing::Test {
 protected:
  DemoStationView() {
    ownApp = ensureApplication();
    QDir().mkpath(QStringLiteral(LV_BINARY_DIR "/screenshots"));
    // What run.sh copies into the demo's folders.
    const std::string data = p.documentsDir() + "/Eyevault";
    const std::string options = p.allUsersDir() + "/Application Data/Specvault";
    fs::create_directories(data);
    fs::create_directories(options);
    for (const char* file : {"Total_Inventory.txt", "AutoRefractorReadings.txt"})
      fs::copy_file(kSamples + "/" + file, data + "/" + file);
    fs::copy_file(kSamples + "/Eyestock-Options.txt", options + "/Eyestock-Options.txt");
    st.start();
  }

  std::unique_ptr<QApplication> ownApp;
  test::HeadlessPlatform p;
  Station st{p};
  Frm_Sightbin& sb = st.Frm_Sightbin;
  QtEventLoop loop;
};

TEST_F(DemoStationView, TheReadingsLogFillsTheReadingsListAndPracticePlay) {
  ASSERT_TRUE(sb.InventoryLoaded);
  Frm_AutoReadings& list = st.Frm_AutoReadings;
  list.load();
  list.onActivate();  // what every showing does first
  ASSERT_EQ(list.Lst_AutorefractorReadings.listCount(), 42);
  std::set<std::string> persons;
  int withAge = 0;
  for (int i = 0; i < list.Lst_AutorefractorReadings.listCount(); ++i) {
    const std::string line = list.Lst_AutorefractorReadings.list(i);
    SCOPED_TRACE(line);
    ASSERT_EQ(line.size(), 78u);  // every field fits its column
    persons.insert(line.substr(0, 5));
    withAge += line.substr(7, 3) != "   ";
    EXPECT_NE(line.substr(12, 6), "      ");  // both eyes
    EXPECT_NE(line.substr(35, 6), "      ");
  }
  EXPECT_EQ(persons.size(), 40u);
  EXPECT_GT(withAge, 20);
  EXPECT_LT(withAge, 42);
  {
    auto window = std::make_unique<FormWindow>(loop, list);
    window->show();
    QApplication::processEvents();
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_TRUE(window->picture().save(QStringLiteral(LV_BINARY_DIR "/screenshots/demo_readings_list.png")));
  }

  // Practice play replays the persons: a reading, not a blank person, and a
  // search of it that finds pairs of the demo inventory.
  sb.EnableDisablePracticePlay_Click();
  sb.Txt_Play_Person_Nr.userSetText("3");
  EXPECT_EQ(sb.Txt_Sphere_Right.text(), " -0.75");
  EXPECT_EQ(sb.Txt_Cylinder_Right.text(), " -1.75");
  EXPECT_EQ(sb.Txt_Axis_Left.text(), "152");
  EXPECT_GT(sb.FoundCount, 0);
  // A person measured twice plays the later reading.
  sb.Txt_Play_Person_Nr.userSetText("7");
  EXPECT_EQ(sb.Txt_Sphere_Right.text(), "  3.25");
}

TEST_F(DemoStationView, EveryWindowShowsTheBuiltInIcon) {
  const QIcon icon = programIcon();
  ASSERT_FALSE(icon.isNull());
  // Drawn at each size, from the program itself, not the desktop's theme.
  std::set<int> sizes;
  for (const QSize& s : icon.availableSizes()) sizes.insert(s.width());
  EXPECT_EQ(sizes, (std::set<int>{48, 64, 128, 256}));
  const QImage reference = icon.pixmap(64).toImage();
  std::set<QRgb> colours;
  for (int y = 0; y < reference.height(); y += 2)
    for (int x = 0; x < reference.width(); x += 2) colours.insert(reference.pixel(x, y));
  EXPECT_GT(colours.size(), 8u);  // a picture, not a blank

  useProgramIcon();
  EXPECT_EQ(QApplication::windowIcon().pixmap(64).toImage(), reference);
  Form* forms[] = {&st.Frm_Sightbin,   &st.Frm_ProgramOptions, &st.Frm_Autorefractor,
                   &st.Frm_Advisor,    &st.Frm_RemoveRejectInventory, &st.Frm_SavePrescription,
                   &st.Frm_LensFrames, &st.Frm_ReadingGlasses, &st.Frm_HelpAreas,
                   &st.Frm_About,      &st.Frm_HelpOrvaneRule, &st.Frm_AutoReadings,
                   &st.Frm_MenúEspañol, &st.Frm_CheckForUpdates};
  for (Form* f : forms) {
    SCOPED_TRACE(f->name());
    f->load();  // as its first showing does, before its window is made
    FormWindow window(loop, *f);
    EXPECT_EQ(window.windowIcon().pixmap(64).toImage(), reference);
  }

  // The icon beside the main window's title, as a desktop shows it.
  FormWindow main(loop, sb);
  main.show();
  QApplication::processEvents();
  const QImage body = main.picture();
  QImage shot(body.width(), body.height() + 72, QImage::Format_ARGB32);
  shot.fill(Qt::white);
  QPainter paint(&shot);
  paint.drawPixmap(4, 4, main.windowIcon().pixmap(64));
  paint.drawText(QRect(80, 0, shot.width() - 80, 72), Qt::AlignVCenter, main.windowTitle());
  paint.drawImage(0, 72, body);
  paint.end();
  EXPECT_TRUE(shot.save(QStringLiteral(LV_BINARY_DIR "/screenshots/demo_icon_and_title.png")));
}

}  // namespace
}  // namespace lv::qt
