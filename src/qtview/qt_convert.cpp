#include "qtview/qt_convert.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace lv::qt {

double pixelsPerTwip() {
  double dpi = 96.0;
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    if (QScreen* s = app->primaryScreen()) dpi = s->logicalDotsPerInch();
  if (dpi <= 0) dpi = 96.0;
  return dpi / 1440.0;
}

int px(int twips) { return static_cast<int>(std::lround(twips * pixelsPerTwip())); }
int twips(int pixels) { return static_cast<int>(std::lround(pixels / pixelsPerTwip())); }

QColor toQColor(Color c) {
  if (isSystemColor(c)) return {};
  Color rgb = resolveColor(c);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void setPaletteColor(QWidget* w, QPalette::ColorRole role, Color c) {
  QPalette p = w->palette();
  QColor q = toQColor(c);
  if (q.isValid()) {
    p.setColor(QPalette::Active, role, q);
    p.setColor(QPalette::Inactive, role, q);
    p.setColor(QPalette::Disabled, role, role == QPalette::Text || role == QPalette::WindowText ||
                                               role == QPalette::ButtonText
                                           ? QGuiApplication::palette().color(QPalette::Disabled, role)
                                           : q);
  } else {
    QPalette base = QGuiApplication::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      p.setColor(group, role, base.color(group, role));
  }
  w->setPalette(p);
}

QString installedFamily(const std::string& designName) {
  std::string lower;
  for (char ch : designName) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // The set-up installs these families (fonts-liberation); each has the
  // advance widths of the face the windows and printouts were laid out in,
  // or the nearest one where the design face was a screen font.
  static const struct {
    const char* design;
    const char* installed;
  } map[] = {
      {"", "Liberation Sans"},
      {"ms sans serif", "Liberation Sans"},
      {"ms shell dlg", "Liberation Sans"},
      {"microsoft sans serif", "Liberation Sans"},
      {"arial", "Liberation Sans"},
      {"helvetica", "Liberation Sans"},
      {"small fonts", "Liberation Sans Narrow"},
      {"arial narrow", "Liberation Sans Narrow"},
      {"ms serif", "Liberation Serif"},
      {"times new roman", "Liberation Serif"},
      {"times", "Liberation Serif"},
      {"courier new", "Liberation Mono"},
      {"courier", "Liberation Mono"},
  };
  for (const auto& m : map)
    if (lower == m.design) return QString::fromLatin1(m.installed);
  return qs(designName);
}

namespace {
bool isDialogFace(const std::string& name) {
  std::string lower;
  for (char ch : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return lower.empty() || lower == "ms sans serif" || lower == "ms shell dlg";
}
}  // namespace

QFont toQFont(const FontSpec& f) {
  QFont font;
  const QString family = installedFamily(f.name);
  // Only the named family: layout and pagination must not change with
  // whatever other fonts a machine has.
  font.setFamilies({family});
  const bool mono = family == QLatin1String("Liberation Mono");
  const bool serif = family == QLatin1String("Liberation Serif");
  font.setStyleHint(mono ? QFont::Monospace : serif ? QFont::Serif : QFont::SansSerif);
  // Hinting may move glyphs up and down but never changes advance widths, so
  // a caption is as wide on every desktop as it is here.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  // The windows' dialog face was narrower than Arial: its captions were laid
  // out for advances about nine tenths of Liberation Sans's.
  if (isDialogFace(f.name)) font.setStretch(90);
  font.setPointSizeF(8.25);
  if (f.size > 0) font.setPointSizeF(f.size);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return font;
}

int keyCode(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // same codes
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

int shiftState(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= 1;
  if (m & Qt::ControlModifier) s |= 2;
  if (m & Qt::AltModifier) s |= 4;
  return s;
}

}  // namespace lv::qt
