// The main window of the demo station in the Qt view (offscreen): the demo
// inventory loaded and listed, a search result and a few pairs given out,
// saved as a screenshot for people to look at.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListView>
#include <filesystem>
#include <functional>
#include <memory>

#include "inventory/frm_remove_reject_inventory.h"
#include "qtview/form_window.h"
#include "qtview/qt_event_loop.h"
#include "startup/station.h"
#include "support/headless_platform.h"
#include "view_test_support.h"

namespace lv::qt {
namespace {

namespace fs = std::filesystem;

const std::string kSamples = std::string(LV_SOURCE_DIR) + "/samples";

TEST(MainWindowLoadedView, DemoInventorySearchResultAndPersonsList) {
  std::unique_ptr<QApplication> ownApp = ensureApplication();

  test::HeadlessPlatform p;
  const std::string data = p.documentsDir() + "/Eyevault";
  const std::string options = p.allUsersDir() + "/Application Data/Specvault";
  fs::create_directories(data);
  fs::create_directories(options);
  fs::copy_file(kSamples + "/Total_Inventory.txt", data + "/Total_Inventory.txt");
  fs::copy_file(kSamples + "/Eyestock-Options.txt", options + "/Eyestock-Options.txt");
  Station st(p);
  st.start();
  Frm_Sightbin& sb = st.Frm_Sightbin;
  ASSERT_EQ(sb.InventoryCount, 3000);

  // Three pairs go out through the dialog.
  p.headless().onModal("Frm_RemoveRejectInventory", [](Form& f) {
    static_cast<Frm_RemoveRejectInventory&>(f).Cmd_RemoveInventory.userClick();
  });
  for (int person : {17, 18, 19}) {
    sb.Txt_PersonNumber.setText(std::to_string(person));
    sb.Lst_LeftInventory.userClick(person * 7);
  }
  sb.Cmd_ListPersons.userClick();
  EXPECT_EQ(sb.Lst_PersonsList.listCount(), 3);

  // A patient's prescription and its search.
  sb.Txt_Age.setText("45");
  sb.Txt_Sphere_Left.setText("-1.25");
  sb.Txt_Cylinder_Left.setText("-0.50");
  sb.Txt_Axis_Left.setText("90");
  sb.Txt_Sphere_Right.setText("-1.00");
  sb.Txt_Cylinder_Right.setText("-0.25");
  sb.Txt_Axis_Right.setText("85");
  sb.Txt_PersonNumber.setText("20");
  sb.Cmd_Search.userClick();
  EXPECT_GT(sb.Lst_LeftSelection.listCount(), 0);

  QtEventLoop loop;
  auto window = std::make_unique<FormWindow>(loop, sb);
  window->show();
  QApplication::processEvents();

  // Rebuilding the lists while the view turns its loop at every yield, as
  // the station on screen does: the view lays the list out once per turn,
  // and a build does not turn it once per line.
  auto* view = qobject_cast<QListView*>(window->widget(sb.Lst_LeftInventory));
  ASSERT_NE(view, nullptr);
  int resets = 0;
  QObject::connect(view->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
  p.headless().setMsPerDoEvents(1);
  std::function<void()> pump = [&] {
    QApplication::processEvents();
    p.headless().schedule(p.headless().now() + 1, pump);
  };
  p.headless().schedule(p.headless().now() + 1, pump);
  sb.Cmd_ClearReload.userClick();
  p.headless().setMsPerDoEvents(0);
  QApplication::processEvents();
  const int listed = sb.Lst_LeftInventory.listCount();
  EXPECT_GT(listed, 2900);
  EXPECT_GE(resets, 1);
  EXPECT_LT(resets, listed / 32);
  EXPECT_EQ(view->model()->rowCount(), listed);

  sb.Txt_InventoryNr.userSetText("120");
  p.advance(800);
  QApplication::processEvents();

  QDir().mkpath(QStringLiteral(LV_BINARY_DIR "/screenshots"));
  QImage shot = window->picture();
  EXPECT_TRUE(shot.save(QStringLiteral(LV_BINARY_DIR "/screenshots/main_window_loaded.png")));
  window.reset();
}

}  // namespace
}  // namespace lv::qt
