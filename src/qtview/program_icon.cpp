/*
 * Collects the embedded pictures into one icon, which windows fetch directly and the application
 * takes as its default.
 */
#include "qtview/program_icon.h"

#include <QApplication>
#include <QDirIterator>

namespace lv::qt {

QIcon programIcon() {
  // Searched once, on the first call; if no picture is found, the icon stays null for good.
  static const QIcon icon = [] {
    QIcon made;
    // One picture per size: <size>x<size>/apps/lensvault.png.
    QDirIterator it(QStringLiteral(":/lensvault/icon"), {QStringLiteral("lensvault.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) made.addFile(it.next());
    return made;
  }();
  return icon;
}

void useProgramIcon() { QApplication::setWindowIcon(programIcon()); }

}  // namespace lv::qt
