#pragma once
// The program's icon, built into the program: the same pictures the desktop's
// menu entry uses, at every size drawn.
#include <QIcon>

namespace lv::qt {

// The icon at each built-in size (48 to 256 pixels).
QIcon programIcon();
// Makes it the icon of the application, so message boxes and every window
// without one of its own show it.
void useProgramIcon();

}  // namespace lv::qt
