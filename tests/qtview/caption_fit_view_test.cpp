// Every caption of the windows a volunteer works in fits its box, in English
// and in Spanish, measured with the fonts the view really uses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qtview/form_window.h"
#include "qtview/qt_event_loop.h"
#include "startup/station.h"
#include "support/headless_platform.h"
#include "view_test_support.h"

namespace lv::qt {
namespace {

QString plain(QString t) {
  // "&&" shows one ampersand, a single "&" marks the access key.
  t.replace("&&", "\x01");
  t.remove('&');
  t.replace('\x01', '&');
  return t;
}

int widestLine(const QFontMetrics& fm, const QString& text) {
  int w = 0;
  for (const QString& line : text.split('\n')) w = std::max(w, fm.horizontalAdvance(line));
  return w;
}

QString captionOf(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  return {};
}

// Words, not a stepper's arrow or an empty caption.
bool isText(const QString& caption) {
  const QString t = caption.trimmed();
  return t.size() > 1 || (t.size() == 1 && t.at(0).isLetterOrNumber());
}

// The width a check box's or an option's mark and its gap take.
int indicatorRoom(QWidget* w) {
  const bool check = qobject_cast<QCheckBox*>(w);
  QStyle* s = w->style();
  return s->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
         s->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
}

// What does not fit in one control's widget, or "" when all of it shows.
std::string misfit(const Control& c, QWidget* w) {
  const QFontMetrics fm(w->font());
  auto report = [&](const QString& text, int needW, int needH) {
    return c.name() + ": \"" + text.toStdString() + "\" needs " + std::to_string(needW) + "x" +
           std::to_string(needH) + ", has " + std::to_string(w->width()) + "x" + std::to_string(w->height());
  };
  if (auto* l = qobject_cast<QLabel*>(w)) {
    const QString text = l->text();
    if (text.trimmed().isEmpty()) return "";
    const int frame = l->frameWidth() * 2;
    if (l->wordWrap()) {
      const QRect r = fm.boundingRect(QRect(0, 0, w->width() - frame, 100000), Qt::TextWordWrap | l->alignment(), text);
      if (r.width() > w->width() - frame || r.height() > w->height() - frame) return report(text, r.width(), r.height());
      return "";
    }
    const int lines = static_cast<int>(text.count('\n')) + 1;
    const int needW = widestLine(fm, text.trimmed()), needH = (lines - 1) * fm.lineSpacing() + fm.height();
    // A label's trailing blanks may run out of its box; its words may not.
    if (needW > w->width() - frame || needH > w->height() - frame) return report(text, needW, needH);
    return "";
  }
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    const QString text = plain(b->text());
    if (text.trimmed().isEmpty()) return "";
    int room = w->width(), roomH = w->height();
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      room -= indicatorRoom(w);
    } else {
      room -= 4;
      roomH -= 1;
    }
    const int lines = static_cast<int>(text.count('\n')) + 1;
    const int needW = widestLine(fm, text), needH = (lines - 1) * fm.lineSpacing() + fm.height();
    if (needW > room || needH > roomH) return report(text, needW, needH);
    return "";
  }
  if (auto* g = qobject_cast<QGroupBox*>(w)) {
    const QString text = g->title();
    if (text.trimmed().isEmpty()) return "";
    const int needW = fm.horizontalAdvance(text.trimmed());
    if (needW > w->width() - 8) return report(text, needW, fm.height());
  }
  return "";
}

// The part of a label's or a box's widget its text is painted in, in its
// parent's coordinates (one line; a wrapping label's whole box).
QRect textRect(QWidget* w) {
  const QFontMetrics fm(w->font());
  QString text;
  int indent = 0;
  Qt::Alignment align = Qt::AlignLeft;
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (l->wordWrap() || l->text().contains('\n')) {
      const QRect r = fm.boundingRect(QRect(0, 0, w->width(), 100000), Qt::TextWordWrap | l->alignment(), l->text());
      return QRect(w->x() + r.x(), w->y(), r.width(), std::min(w->height(), r.height()));
    }
    text = l->text().trimmed().isEmpty() ? QString() : l->text();
    align = l->alignment();
    // Blanks at the end show nothing.
    while (text.endsWith(' ')) text.chop(1);
  } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
    text = plain(static_cast<QAbstractButton*>(w)->text());
    indent = indicatorRoom(w);
  } else {
    return {};
  }
  if (text.isEmpty()) return {};
  // A box's caption wrapped at its blanks is as wide as its widest line.
  const int width = widestLine(fm, text);
  const int lines = static_cast<int>(text.count('\n')) + 1;
  int left = indent;
  if (align & Qt::AlignHCenter) left = (w->width() - width) / 2;
  if (align & Qt::AlignRight) left = w->width() - width;
  return QRect(w->x() + left, w->y(), width, std::min(w->height(), (lines - 1) * fm.lineSpacing() + fm.height()));
}

// A captionless sample button may stand in a caption's "(   )".
bool inBlankParentheses(QWidget* box, QWidget* sample) {
  auto* b = qobject_cast<QAbstractButton*>(box);
  auto* s = qobject_cast<QAbstractButton*>(sample);
  if (!b || !s || !s->text().isEmpty()) return false;
  const QString text = plain(b->text());
  const int open = static_cast<int>(text.indexOf('(')), close = static_cast<int>(text.indexOf(')'));
  if (open < 0 || close < open || !text.mid(open + 1, close - open - 1).trimmed().isEmpty()) return false;
  const QFontMetrics fm(b->font());
  const int indent = indicatorRoom(b);
  const int left = b->x() + indent + fm.horizontalAdvance(text.left(open + 1));
  const int right = b->x() + indent + fm.horizontalAdvance(text.left(close));
  const bool inside = s->x() >= left - 2 && s->geometry().right() <= right + 2;
  if (!inside)
    ADD_FAILURE() << "the gap of \"" << text.toStdString() << "\" is at " << left << ".." << right << " px, the sample at "
                  << s->x() << ".." << s->geometry().right() << " px";
  return inside;
}

bool isInput(QWidget* w) {
  return !qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w) && w->focusPolicy() != Qt::NoFocus;
}

// The smallest share of its design size a caption may be shown at.
constexpr double kLeastShrink = 0.9;

class CaptionFit : public ::testing::TestWithParam<int> {
 protected:
  CaptionFit() {
    ownApp = ensureApplication();
    sb.EyevaultFlag = true;  // the design, without the start-up
    sb.load();
    if (GetParam() == 2) sb.Chk_Español.userClick();
    EXPECT_EQ(sb.LanguageNumber == 2, GetParam() == 2);
  }
  // The captions that do not fit, of the form shown in its window.
  std::vector<std::string> misfits(Form& form) {
    if (!form.isLoaded()) form.load();
    std::unique_ptr<FormWindow>& window = windows[&form];
    if (!window) window = std::make_unique<FormWindow>(loop, form);
    window->syncAll();
    window->show();
    QApplication::processEvents();
    // A picture of each window as measured, for people to look at.
    QDir().mkpath(QStringLiteral(LV_BINARY_DIR "/screenshots"));
    window->picture().save(QString(LV_BINARY_DIR "/screenshots/captions_%1_%2.png")
                               .arg(QString::fromStdString(form.name()), GetParam() == 2 ? "es" : "en"));
    std::vector<std::string> out;
    for (Control* c : form.controls()) {
      QWidget* w = window->widget(*c);
      if (!w || !c->visible()) continue;
      if (std::string m = misfit(*c, w); !m.empty()) out.push_back(form.name() + "." + m);
      // A smaller font is the last resort, and a small step at that.
      const double design = c->font().size > 0 ? c->font().size : 8.25;
      if (w->font().pointSizeF() < design * kLeastShrink && isText(captionOf(w)))
        out.push_back(form.name() + "." + c->name() + ": shown at " + std::to_string(w->font().pointSizeF()) +
                      " points instead of " + std::to_string(design));
      // No control of the window sits on the text, and the text lies inside
      // the window (and inside its frame).
      const QRect text = textRect(w);
      if (text.isEmpty()) continue;
      if (!w->parentWidget()->rect().contains(text))
        out.push_back(form.name() + "." + c->name() + ": text runs out of its " +
                      (w->parentWidget() == window->content() ? "window" : "frame"));
      for (Control* other : form.controls()) {
        QWidget* o = window->widget(*other);
        if (!o || o == w || !other->visible() || o->parentWidget() != w->parentWidget() || !isInput(o)) continue;
        if (o->geometry().intersects(text) && !inBlankParentheses(w, o))
          out.push_back(form.name() + "." + c->name() + ": \"" + c->name() + "\" text is covered by " + other->name());
      }
    }
    return out;
  }

  std::unique_ptr<QApplication> ownApp;
  test::HeadlessPlatform p;
  Station st{p};
  Frm_Sightbin& sb = st.Frm_Sightbin;
  QtEventLoop loop;
  std::map<Form*, std::unique_ptr<FormWindow>> windows;  // go before the loop and the station
};

TEST_P(CaptionFit, MainWindow) {
  for (const std::string& m : misfits(sb)) ADD_FAILURE() << m;
}

TEST_P(CaptionFit, OptionsWindow) {
  for (const std::string& m : misfits(st.Frm_ProgramOptions)) ADD_FAILURE() << m;
}

TEST_P(CaptionFit, GiveOutAndReturnWindow) {
  for (bool giveBack : {false, true}) {
    sb.ReturnInventoryFlag = giveBack;
    if (st.Frm_RemoveRejectInventory.isLoaded()) st.Frm_RemoveRejectInventory.Form_Load();
    for (const std::string& m : misfits(st.Frm_RemoveRejectInventory)) ADD_FAILURE() << m;
  }
}

TEST_P(CaptionFit, SavePrescriptionWindow) {
  for (const std::string& m : misfits(st.Frm_SavePrescription)) ADD_FAILURE() << m;
}

TEST_P(CaptionFit, CountWindows) {
  for (const std::string& m : misfits(st.Frm_ReadingGlasses)) ADD_FAILURE() << m;
  for (const std::string& m : misfits(st.Frm_LensFrames)) ADD_FAILURE() << m;
}

TEST_P(CaptionFit, ReadingsListWindow) {
  Frm_AutoReadings& w = st.Frm_AutoReadings;
  sb.LanguageNumber = GetParam();  // what the start-up sets, English included
  w.load();
  w.onActivate();  // its captions follow the language at every showing
  ASSERT_FALSE(w.Cmd_Exit.caption().empty());
  for (const std::string& m : misfits(w)) ADD_FAILURE() << m;
  // The long Spanish sort caption wraps in its two-line box at the design
  // size rather than shrinking to a size hard to read.
  QWidget* sort = windows[&w]->widget(w.Chk_SortPerson);
  ASSERT_NE(sort, nullptr);
  EXPECT_GE(sort->font().pointSizeF(), 12 * kLeastShrink);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CaptionFit, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "English" : "Spanish"; });

}  // namespace
}  // namespace lv::qt
