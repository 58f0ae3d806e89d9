// The program: the Qt platform, one station on it, and the Qt loop until the
// program ends.
#include <QApplication>
#include <string>

#include "qtview/qt_convert.h"
#include "qtview/program_icon.h"
#include "qtview/qt_platform.h"
#include "startup/station.h"

int main(int argc, char** argv) {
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

  lv::Station station(platform);
  return platform.qtLoop().run([&] { station.start(); });
}
