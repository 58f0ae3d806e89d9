// The program: the Qt platform, one station on it, and the Qt loop until the
// program ends.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

#include "qtview/form_window.h"
#include "qtview/qt_convert.h"
#include "qtview/program_icon.h"
#include "qtview/qt_platform.h"
#include "startup/station.h"

namespace {

// For timing the start from outside: with LENSVAULT_REPORT_PAINTED set, the
// program prints how long after main() began the main window was first
// painted with its start-up done (lists filled), and leaves at once.
class PaintedReport : public QObject {
 public:
  PaintedReport(QWidget* window, const QElapsedTimer& sinceMain) : sinceMain_(sinceMain) {
    window->installEventFilter(this);
    window->update();  // the whole window, as it now is
  }
  bool eventFilter(QObject*, QEvent* e) override {
    // Paints held back by the pacing never get here; this one is painted
    // when the event is done.
    if (e->type() == QEvent::UpdateRequest)
      QTimer::singleShot(0, [this] {
        std::printf("painted %lld ms\n", static_cast<long long>(sinceMain_.elapsed()));
        std::fflush(stdout);
        _exit(0);
      });
    return false;
  }

 private:
  const QElapsedTimer& sinceMain_;
};

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  QApplication app(argc, argv);
  // The station decides when it ends (its windows' unload and end()).
  app.setQuitOnLastWindowClosed(false);
  // The installed menu entry (share/applications); the icon is built in.
  QGuiApplication::setDesktopFileName("lensvault");
  lv::qt::useProgramIcon();
  // Message boxes and menus in the windows' own dialog face.
  QApplication::setFont(lv::qt::toQFont(lv::FontSpec{}));

  lv::qt::QtPlatform platform;
  // The arguments as one text; the station reads what it needs from it.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  platform.loop().app().commandLine = commandLine;

  // A slow machine's paints, for measuring the pacing.
  if (qEnvironmentVariableIsSet("LENSVAULT_PAINT_DELAY_MS"))
    platform.qtLoop().setPaintDelayMs(qEnvironmentVariableIntValue("LENSVAULT_PAINT_DELAY_MS"));
  const bool reportPainted = qEnvironmentVariableIsSet("LENSVAULT_REPORT_PAINTED");
  std::unique_ptr<PaintedReport> painted;

  lv::Station station(platform);
  return platform.qtLoop().run([&] {
    station.start();
    if (reportPainted)
      if (QWidget* w = platform.qtLoop().window(station.Frm_Sightbin))
        painted = std::make_unique<PaintedReport>(w, sinceMain);
  });
}
