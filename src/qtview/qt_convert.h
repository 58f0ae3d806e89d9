#pragma once
// Conversions between the runtime's values and Qt's: twips and pixels,
// &H00BBGGRR colours, fonts, UTF-8 text and key codes.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string>

#include "runtime/colors.h"
#include "runtime/control.h"

class QWidget;
class QKeyEvent;

namespace lv::qt {

// Pixels per twip on the primary screen: 15 twips a pixel at 96 dpi, scaled
// with the screen's logical dpi.
double pixelsPerTwip();
int px(int twips);
int twips(int pixels);

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string str(const QString& s) { return s.toStdString(); }

// An explicit colour as Qt's; system colours give an invalid QColor (the
// desktop palette's own colour is used then).
QColor toQColor(Color c);
// Sets (or, for a system colour, restores) one role of the widget's palette.
void setPaletteColor(QWidget* w, QPalette::ColorRole role, Color c);

// The installed family that stands for a design's font name ("MS Sans Serif"
// is "Liberation Sans", "Courier New" "Liberation Mono", ...); names without
// a stand-in are asked for as they are.
QString installedFamily(const std::string& designName);
// The design font as the installed family at its size in points.
QFont toQFont(const FontSpec& f);

// The key code of a Qt key (letters and digits as their capitals, arrows 37-40,
// F1 112, ...), 0 for keys the windows never see.
int keyCode(int qtKey);
// The shift state of a key or mouse event: 1 shift, 2 control, 4 alt.
int shiftState(Qt::KeyboardModifiers m);

}  // namespace lv::qt
