#include "qtview/bindings.h"

#include "qtview/builtin_pictures.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <algorithm>
#include <utility>

#include "qtview/form_window.h"
#include "qtview/qt_convert.h"
#include "qtview/qt_event_loop.h"
#include "runtime/form.h"

namespace lv::qt {

namespace {

// An event filter made of a function.
class Filter : public QObject {
 public:
  using Fn = std::function<bool(QEvent*)>;
  Filter(QObject* target, Fn fn) : QObject(target), fn_(std::move(fn)) { target->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override { return fn_(e); }

 private:
  Fn fn_;
};

// Text boxes keep CR LF; Qt's editors use "\n".
QString toWidgetText(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
    out += s[i] == '\r' ? '\n' : s[i];
  }
  return qs(out);
}

std::string fromWidgetText(const QString& t, bool multiLine) {
  std::string s = str(t);
  if (!multiLine) return s;
  std::string out;
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

Qt::Alignment alignmentOf(int a) {
  switch (a) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// A model on a runtime list (list box or combo box): rows are read from the
// control itself. Changes in the list's structure are gathered and brought in
// at the next paint (or the next turn of the loop out of the system's code):
// lines added at the end as appended rows, anything else as one reset, so
// filling 32000 lines lays the view out a few times, not once per line.
// Every announcement lays out every row of the view again, so during a long
// fill the appended rows of a big list come in growing batches (each a
// quarter of what is shown): the fill costs in proportion to its lines, and
// a small list still grows at every paint.
class LineModel : public QAbstractListModel, public DeferredUpdate {
 public:
  LineModel(QtEventLoop& loop, Form& form, std::function<int()> count, std::function<std::string(int)> text,
            QObject* parent)
      : QAbstractListModel(parent), loop_(loop), form_(form), count_(std::move(count)), text_(std::move(text)) {}
  ~LineModel() override { loop_.forget(this); }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
  // The view asks for an index per row at each layout: no checks through
  // the virtual counts.
  QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override {
    return !parent.isValid() && column == 0 && row >= 0 && row < rows_ ? createIndex(row, 0) : QModelIndex();
  }
  QVariant data(const QModelIndex& i, int role) const override {
    if (dead_ || role != Qt::DisplayRole || !form_.isLoaded() || i.row() < 0 || i.row() >= rows_) return {};
    return qs(text_(i.row()));
  }

  // A line went in at `at`.
  void inserted(int at) {
    if (!reset_ && at == rows_ + appended_)
      ++appended_;
    else
      reset_ = true;
    schedule();
  }
  // Anything else: the rows are read again.
  void changed() {
    reset_ = true;
    schedule();
  }
  void flush() {
    if (!pending_ || dead_) return;
    pending_ = false;
    const int count = form_.isLoaded() ? count_() : 0;
    if (!reset_ && appended_ > 0 && count == rows_ + appended_) {
      beginInsertRows({}, rows_, count - 1);
      rows_ = count;
      appended_ = 0;
      endInsertRows();
      return;
    }
    reset_ = false;
    appended_ = 0;
    beginResetModel();
    rows_ = count;
    endResetModel();
    if (onReset) onReset();
  }
  void applyDeferred() override { flush(); }
  bool applyAtFrame() override {
    if (pending_ && !dead_ && !reset_ && appended_ > 0 && rows_ >= kLiveRows && appended_ * 4 < rows_) return false;
    flush();
    return true;
  }
  // Up to this many rows a list grows at every paint.
  static constexpr int kLiveRows = 1000;
  void textsChanged() {
    if (rows_ > 0) emit dataChanged(index(0), index(rows_ - 1));
  }
  void kill() {
    dead_ = true;
    loop_.forget(this);
  }

  std::function<void()> onReset;

 private:
  void schedule() {
    if (pending_ || dead_) return;
    pending_ = true;
    if (!loop_.defer(this)) QMetaObject::invokeMethod(this, [this] { flush(); }, Qt::QueuedConnection);
  }

  QtEventLoop& loop_;
  Form& form_;
  std::function<int()> count_;
  std::function<std::string(int)> text_;
  int rows_ = 0, appended_ = 0;
  bool pending_ = false, dead_ = false, reset_ = false;
};

// A model on a runtime grid; fixed rows and columns are grey like headers.
class GridModel : public QAbstractTableModel {
 public:
  GridModel(Grid& g, QObject* parent) : QAbstractTableModel(parent), g_(g) {}
  int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : cols_; }
  QVariant data(const QModelIndex& i, int role) const override {
    if (dead_ || !g_.form().isLoaded() || i.row() >= rows_ || i.column() >= cols_) return {};
    int r = i.row(), c = i.column();
    bool fixed = r < g_.fixedRows() || c < g_.fixedCols();
    switch (role) {
      case Qt::DisplayRole: return qs(g_.textMatrix(r, c));
      case Qt::BackgroundRole: {
        if (fixed) return QBrush(QColor(0xF0, 0xF0, 0xF0).darker(108));
        QColor q = toQColor(g_.cellBackColorAt(r, c));
        return q.isValid() ? QVariant(QBrush(q)) : QVariant();
      }
      case Qt::ForegroundRole: {
        QColor q = toQColor(g_.foreColor());
        return q.isValid() && !fixed ? QVariant(QBrush(q)) : QVariant();
      }
      default: return {};
    }
  }
  // One fixed row is shown as the header, which stays in view while the
  // data scrolls.
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (dead_ || o != Qt::Horizontal || !g_.form().isLoaded() || g_.fixedRows() != 1 || section >= cols_) return {};
    switch (role) {
      case Qt::DisplayRole: return qs(g_.textMatrix(0, section));
      case Qt::BackgroundRole: return QBrush(QColor(0xF0, 0xF0, 0xF0).darker(108));
      case Qt::TextAlignmentRole: return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
      default: return {};
    }
  }
  // Brings the shape and the cells in line with the grid.
  void refresh() {
    if (dead_) return;
    int r = g_.form().isLoaded() ? g_.rows() : 0;
    int c = g_.form().isLoaded() ? g_.cols() : 0;
    if (r != rows_ || c != cols_) {
      beginResetModel();
      rows_ = r;
      cols_ = c;
      endResetModel();
    } else if (rows_ > 0 && cols_ > 0) {
      emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
      emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    }
  }
  void kill() { dead_ = true; }

 private:
  Grid& g_;
  int rows_ = 0, cols_ = 0;
  bool dead_ = false;
};

// Follows a click gesture on a widget that has no click signal: press and
// release give one click; a double-click gives the double-click entry point,
// and the release that ends it gives nothing more.
void trackClicks(QWidget* w, std::function<void()> click, std::function<void()> dblClick) {
  auto suppress = std::make_shared<bool>(false);
  new Filter(w, [=](QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
      *suppress = false;
    } else if (e->type() == QEvent::MouseButtonDblClick) {
      if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        *suppress = true;
        dblClick();
      }
    } else if (e->type() == QEvent::MouseButtonRelease) {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() == Qt::LeftButton && !*suppress && w->rect().contains(m->position().toPoint())) click();
      *suppress = false;
    }
    return false;
  });
}

}  // namespace

// ---------------------------------------------------------------- Binding

Binding::Binding(FormWindow& window, Control& control) : window_(window), control_(control) {
  control.setView(this);
}

Binding::~Binding() { window_.loop().forget(this); }

bool Binding::live() const { return !window_.loop().closing() && window_.live(); }

bool Binding::run(const std::function<void()>& fn) { return window_.loop().dispatch(fn); }

void Binding::setWidget(QWidget* w) {
  widget_ = w;
  // The model keeps one focused control per form.
  new Filter(w, [this](QEvent* e) {
    if (e->type() == QEvent::FocusIn && live()) run([this] { control_.setFocus(); });
    return false;
  });
}

void Binding::modelChanged(Prop what) {
  if (!live()) return;
  // A text set from code lays its widget out again: a loop that sets one
  // per record has it done once per frame instead.
  bool* waits = what == Prop::Text ? &textWaits_ : what == Prop::Caption ? &captionWaits_
              : what == Prop::Colors ? &colorsWait_ : nullptr;
  if (waits && window_.loop().defer(this)) {
    *waits = true;
    return;
  }
  QSignalBlocker block(widget());
  sync(what);
}

void Binding::applyDeferred() {
  const bool text = std::exchange(textWaits_, false), caption = std::exchange(captionWaits_, false),
             colors = std::exchange(colorsWait_, false);
  if (!live()) return;
  QSignalBlocker block(widget());
  if (text) sync(Prop::Text);
  if (caption) sync(Prop::Caption);
  if (colors) sync(Prop::Colors);
}

void Binding::sync(Prop what) {
  QWidget* w = widget();
  if (!w) return;
  switch (what) {
    case Prop::Geometry: syncGeometry(); break;
    case Prop::Visible: w->setHidden(!control_.visible()); break;
    case Prop::Enabled: w->setEnabled(control_.enabled()); break;
    case Prop::ToolTip: w->setToolTip(qs(control_.toolTipText())); break;
    case Prop::Font: w->setFont(toQFont(control_.font())); break;
    case Prop::Colors: syncColors(); break;
    case Prop::Other: syncAll(); break;
    default: break;
  }
}

void Binding::syncAll() {
  QWidget* w = widget();
  if (!w) return;
  syncGeometry();
  w->setHidden(!control_.visible());
  w->setEnabled(control_.enabled());
  w->setToolTip(qs(control_.toolTipText()));
  w->setFont(toQFont(control_.font()));
  syncColors();
  if (control_.hasFocus() && !w->hasFocus() && window_.isVisible()) w->setFocus();
}

void Binding::syncGeometry() {
  QWidget* w = widget();
  QWidget* parent = window_.containerWidget(control_.container());
  if (w->parentWidget() != parent) {
    w->setParent(parent);
    w->setHidden(!control_.visible());
  }
  w->setGeometry(px(control_.left()), px(control_.top()), std::max(1, px(control_.width())),
                 std::max(1, px(control_.height())));
}

void Binding::syncColors() {
  QWidget* w = widget();
  setPaletteColor(w, QPalette::Window, control_.backColor());
  setPaletteColor(w, QPalette::WindowText, control_.foreColor());
  w->setAutoFillBackground(!isSystemColor(control_.backColor()));
}

// ---------------------------------------------------------------- TextBox

namespace {

class TextBoxBinding : public Binding {
 public:
  TextBoxBinding(FormWindow& w, TextBox& tb) : Binding(w, tb), tb_(tb) {
    QWidget* parent = w.content();
    if (tb.multiLine()) {
      multi_ = new QPlainTextEdit(parent);
      multi_->setTabChangesFocus(true);
      setWidget(multi_);
      QObject::connect(multi_, &QPlainTextEdit::textChanged, [this] {
        if (!syncing_) edited(multi_->toPlainText());
      });
      new Filter(multi_, [this](QEvent* e) { return e->type() == QEvent::KeyPress && key(static_cast<QKeyEvent*>(e)); });
      trackClicks(multi_->viewport(), [this] { run([this] { tb_.userClick(); }); },
                  [this] { run([this] { tb_.userDblClickAfterClick(); }); });
    } else {
      line_ = new QLineEdit(parent);
      line_->setFrame(true);
      setWidget(line_);
      QObject::connect(line_, &QLineEdit::textEdited, [this](const QString& t) { edited(t); });
      new Filter(line_, [this](QEvent* e) { return e->type() == QEvent::KeyPress && key(static_cast<QKeyEvent*>(e)); });
      trackClicks(line_, [this] { run([this] { tb_.userClick(); }); }, [this] { run([this] { tb_.userDblClickAfterClick(); }); });
    }
  }

  void sync(Prop what) override {
    switch (what) {
      case Prop::Text: syncText(true); break;
      case Prop::Locked: setReadOnly(tb_.locked()); break;
      default: Binding::sync(what);
    }
  }
  void syncAll() override {
    Binding::syncAll();
    syncText(true);
    setReadOnly(tb_.locked());
    if (line_) line_->setAlignment(alignmentOf(tb_.alignment()) | Qt::AlignVCenter);
  }
  void syncColors() override {
    setPaletteColor(widget(), QPalette::Base, tb_.backColor());
    setPaletteColor(widget(), QPalette::Text, tb_.foreColor());
  }

 private:
  void setReadOnly(bool v) {
    if (line_) line_->setReadOnly(v);
    if (multi_) multi_->setReadOnly(v);
  }

  QString widgetText() const { return line_ ? line_->text() : multi_->toPlainText(); }

  // The widget shows the model's text; with caret, also its caret and selection.
  void syncText(bool caret) {
    syncing_ = true;
    QSignalBlocker block(widget());
    QString t = toWidgetText(tb_.text());
    if (widgetText() != t) {
      if (line_) line_->setText(t);
      if (multi_) multi_->setPlainText(t);
    }
    if (caret) {
      int start = std::clamp(tb_.selStart(), 0, static_cast<int>(t.size()));
      int len = std::clamp(tb_.selLength(), 0, static_cast<int>(t.size()) - start);
      if (line_) {
        if (len > 0)
          line_->setSelection(start, len);
        else
          line_->setCursorPosition(start);
      } else {
        QTextCursor c = multi_->textCursor();
        c.setPosition(start);
        if (len > 0) c.setPosition(start + len, QTextCursor::KeepAnchor);
        multi_->setTextCursor(c);
      }
    }
    syncing_ = false;
  }

  // The model types at the widget's caret.
  void pushSelection() {
    int start, len;
    if (line_) {
      start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
      len = line_->hasSelectedText() ? static_cast<int>(line_->selectedText().size()) : 0;
    } else {
      QTextCursor c = multi_->textCursor();
      start = c.selectionStart();
      len = c.selectionEnd() - c.selectionStart();
    }
    tb_.setSelStart(start);
    tb_.setSelLength(len);
  }

  // Typing goes to the model one character at a time; the widget then shows
  // what the model made of it. Keys the model does not type (arrows, Delete,
  // shortcuts) are left to Qt; an edit they make comes back through edited().
  bool key(QKeyEvent* k) {
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
    const int code = keyCode(k->key());
    const int shift = shiftState(k->modifiers());
    const bool command = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString text = k->text();
    enum { Pass, Type, Back, Return, Escape } act = Pass;
    if (k->key() == Qt::Key_Backspace)
      act = Back;
    else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
      act = Return;
    else if (k->key() == Qt::Key_Escape)
      act = Escape;
    else if (!command && !text.isEmpty() && text.at(0).isPrint())
      act = Type;
    bool ran = run([&] {
      if (code) tb_.userKeyDown(code, shift);
      switch (act) {
        case Type: pushSelection(); tb_.userType(str(text)); break;
        case Back: pushSelection(); tb_.userType("\b"); break;
        case Return: {
          pushSelection();
          int caret = tb_.selStart();
          if (tb_.userKeyPress(key::Return) == 0) break;
          if (tb_.multiLine()) {
            std::string t = str(toWidgetText(tb_.text()));
            std::string before = str(qs(t).left(caret)), after = str(qs(t).mid(caret + tb_.selLength()));
            if (tb_.userSetText(fromWidgetText(qs(before + "\n" + after), true))) tb_.setSelStart(caret + 1);
          } else {
            window_.pressDefaultButton(false);
          }
          break;
        }
        case Escape:
          if (tb_.userKeyPress(key::Escape) != 0) window_.pressDefaultButton(true);
          break;
        case Pass: break;
      }
    });
    if (act == Pass) return false;
    if (ran && live()) syncText(true);
    return true;
  }

  // An edit Qt made itself (paste, cut, Delete, undo): one whole-text change.
  void edited(const QString& t) {
    bool ran = run([&] { tb_.userSetText(fromWidgetText(t, tb_.multiLine())); });
    if (!ran || !live()) return;
    if (widgetText() == toWidgetText(tb_.text()))
      pushSelection();  // taken as it is: the caret stays where the person left it
    else
      syncText(true);
  }

  TextBox& tb_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
  bool syncing_ = false;
};

// ---------------------------------------------------------------- Label

class LabelBinding : public Binding {
 public:
  LabelBinding(FormWindow& w, Label& l) : Binding(w, l), l_(l) {
    label_ = new QLabel(w.content());
    label_->setTextFormat(Qt::PlainText);
    setWidget(label_);
    trackClicks(label_, [this] { run([this] { l_.userClick(); }); }, [this] { run([this] { l_.userDblClickAfterClick(); }); });
  }
  void sync(Prop what) override {
    if (what == Prop::Caption)
      label_->setText(qs(l_.displayText()));
    else
      Binding::sync(what);
  }
  void syncAll() override {
    Binding::syncAll();
    label_->setText(qs(l_.displayText()));
    label_->setWordWrap(l_.wordWrap());
    label_->setAlignment(alignmentOf(l_.alignment()) | Qt::AlignTop);
    label_->setFrameStyle(l_.borderStyle() == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
  }
  void syncColors() override {
    setPaletteColor(label_, QPalette::Window, l_.backColor());
    setPaletteColor(label_, QPalette::WindowText, l_.foreColor());
    label_->setAutoFillBackground(!l_.transparent() && !isSystemColor(l_.backColor()));
  }

 private:
  Label& l_;
  QLabel* label_;
};

// Keeps an item view's mouse state: whether a button is down (selection moves
// made then are a click's, not the keys'), and a fresh press clears the mark
// that a double-click left so its own click is not delivered twice.
void trackMouseButton(QWidget* viewport, bool& mouseDown, bool& suppressClick) {
  new Filter(viewport, [&mouseDown, &suppressClick](QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
      mouseDown = true;
      suppressClick = false;
    } else if (e->type() == QEvent::MouseButtonDblClick) {
      mouseDown = true;
    } else if (e->type() == QEvent::MouseButtonRelease) {
      mouseDown = false;
    }
    return false;
  });
}

// Marks, while the view handles it, a key that moves an item view's current
// item, so only such a move (or the mouse) counts as the person's choice; the
// current item Qt sets when focus arrives is no choice, and is taken back.
void trackNavigationKeys(QAbstractItemView* view, bool& keyMove, bool& syncing, std::function<bool()> hasChoice) {
  new Filter(view, [view, &keyMove, &syncing, hasChoice](QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
      switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
          keyMove = true;
          QMetaObject::invokeMethod(view, [&keyMove] { keyMove = false; }, Qt::QueuedConnection);
          break;
        default: break;
      }
    } else if (e->type() == QEvent::FocusIn) {
      QPointer<QAbstractItemView> v(view);
      QMetaObject::invokeMethod(view, [v, &syncing, hasChoice] {
        if (!v || hasChoice()) return;
        syncing = true;
        v->selectionModel()->clearCurrentIndex();
        syncing = false;
      }, Qt::QueuedConnection);
    }
    return false;
  });
}

// Breaks a caption at its blanks into lines no wider than room ("&" marks
// are not counted); a caption that fits stays one line.
QString wrapAtBlanks(const QString& caption, const QFontMetrics& fm, int room) {
  auto width = [&](const QString& t) { return fm.horizontalAdvance(QString(t).remove('&')); };
  if (room <= 0 || width(caption) <= room) return caption;
  QString text, line;
  for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
    QString tryLine = line.isEmpty() ? word : line + ' ' + word;
    if (!line.isEmpty() && width(tryLine) > room) {
      text += (text.isEmpty() ? "" : "\n") + line;
      line = word;
    } else {
      line = tryLine;
    }
  }
  if (!line.isEmpty()) text += (text.isEmpty() ? "" : "\n") + line;
  return text;
}

int widestLine(const QFontMetrics& fm, const QString& text) {
  int w = 0;
  for (const QString& line : text.split('\n')) w = std::max(w, fm.horizontalAdvance(QString(line).remove('&')));
  return w;
}

// A caption wider than its box wraps at its blanks when the box has room for
// the lines; only then, as the last resort, it is shown in a slightly smaller
// font (down to four fifths of the design size) rather than cut off.
QString fitText(const QString& caption, QFont& font, int room, int roomHeight) {
  const double design = font.pointSizeF() > 0 ? font.pointSizeF() : 8.25;
  QString text = caption;
  for (double size = design; size >= design * 0.8; size -= 0.25) {
    font.setPointSizeF(size);
    QFontMetrics fm(font);
    text = wrapAtBlanks(caption, fm, room);
    const int lines = static_cast<int>(text.count('\n')) + 1;
    if (room <= 0 || (widestLine(fm, text) <= room && (lines - 1) * fm.lineSpacing() + fm.height() <= roomHeight))
      break;
  }
  return text;
}

void fitCaption(QAbstractButton* w, const QString& text, const FontSpec& face, int indicatorPx) {
  QFont font = toQFont(face);
  const QString shown = fitText(text, font, w->width() - indicatorPx, w->height());
  w->setFont(font);
  w->setText(shown);
}

// ---------------------------------------------------------------- CheckBox

class CheckBoxBinding : public Binding {
 public:
  CheckBoxBinding(FormWindow& w, CheckBox& c) : Binding(w, c), c_(c) {
    box_ = new QCheckBox(w.content());
    // Its back colour fills it (a button's background role would not).
    box_->setBackgroundRole(QPalette::Window);
    box_->setTristate(true);  // value 2 shows grayed
    setWidget(box_);
    QObject::connect(box_, &QCheckBox::clicked, [this] {
      bool ran = run([this] { c_.userClick(); });
      if (ran && live()) {
        QSignalBlocker block(box_);
        syncValue();
      }
    });
  }
  void sync(Prop what) override {
    if (what == Prop::Value)
      syncValue();
    else if (what == Prop::Caption)
      syncCaption();
    else
      Binding::sync(what);
    if (what == Prop::Geometry || what == Prop::Font) syncCaption();
  }
  void syncAll() override {
    Binding::syncAll();
    syncCaption();
    syncValue();
  }
  void syncCaption() {
    // A box made tall enough for more lines shows a long caption wrapped at
    // its blanks, as the desktop's check boxes do. The room is what its
    // container leaves visible of it.
    const QWidget* parent = box_->parentWidget();
    const int shown = parent ? std::min(box_->width(), parent->width() - box_->x()) : box_->width();
    QFont font = toQFont(c_.font());
    const QString text = fitText(qs(c_.caption()), font, shown - 20, box_->height());
    box_->setFont(font);
    box_->setText(text);
  }


 private:
  void syncValue() {
    int v = c_.value();
    box_->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  }
  CheckBox& c_;
  QCheckBox* box_;
};

// ---------------------------------------------------------------- OptionButton

class OptionBinding : public Binding {
 public:
  OptionBinding(FormWindow& w, OptionButton& o) : Binding(w, o), o_(o) {
    radio_ = new QRadioButton(w.content());
    radio_->setBackgroundRole(QPalette::Window);
    radio_->setAutoExclusive(false);  // the model keeps options exclusive per container
    setWidget(radio_);
    QObject::connect(radio_, &QRadioButton::clicked, [this] {
      bool ran = run([this] { o_.userClick(); });
      if (ran && live()) window_.syncOptions();
    });
  }
  void sync(Prop what) override {
    if (what == Prop::Value)
      radio_->setChecked(o_.value());
    else if (what == Prop::Caption)
      syncCaption();
    else
      Binding::sync(what);
    if (what == Prop::Geometry || what == Prop::Font) syncCaption();
  }
  void syncAll() override {
    Binding::syncAll();
    syncCaption();
    radio_->setChecked(o_.value());
  }
  void syncCaption() { fitCaption(radio_, qs(o_.caption()), o_.font(), 20); }

 private:
  OptionButton& o_;
  QRadioButton* radio_;
};

// ---------------------------------------------------------------- CommandButton

class ButtonBinding : public Binding {
 public:
  ButtonBinding(FormWindow& w, CommandButton& b) : Binding(w, b), b_(b) {
    button_ = new QPushButton(w.content());
    button_->setAutoDefault(false);
    setWidget(button_);
    QObject::connect(button_, &QPushButton::clicked, [this] { run([this] { b_.userClick(); }); });
  }
  void sync(Prop what) override {
    if (what != Prop::Caption) Binding::sync(what);
    if (what == Prop::Caption || what == Prop::Geometry || what == Prop::Font) syncCaption();
  }
  void syncAll() override {
    Binding::syncAll();
    syncCaption();
    button_->setDefault(b_.isDefault());
  }
  void syncCaption() {
    // "&" stays the access key; a caption wider than the button wraps at its
    // blanks, as the desktop's buttons do, in a slightly smaller font when the
    // lines would not fit the button's height.
    QFont font = toQFont(b_.font());
    // The margins of a small stepper button are small too.
    const int margin = std::min(8, button_->width() / 4);
    const QString text = fitText(qs(b_.caption()), font, button_->width() - margin, button_->height() - 2);
    button_->setFont(font);
    button_->setText(text);
  }
  void syncColors() override {
    // Only a graphical button shows its back colour.
    Color back = b_.style() == 1 ? b_.backColor() : kSysButtonFace;
    setPaletteColor(button_, QPalette::Button, back);
    setPaletteColor(button_, QPalette::ButtonText, b_.foreColor());
  }

 private:
  CommandButton& b_;
  QPushButton* button_;
};

// ---------------------------------------------------------------- Frame

class FrameBinding : public Binding {
 public:
  FrameBinding(FormWindow& w, Frame& f) : Binding(w, f), f_(f) {
    box_ = new QGroupBox(w.content());
    setWidget(box_);
  }
  void sync(Prop what) override {
    if (what == Prop::Caption)
      box_->setTitle(qs(f_.caption()));
    else
      Binding::sync(what);
  }
  void syncAll() override {
    Binding::syncAll();
    box_->setTitle(qs(f_.caption()));
    box_->setFlat(f_.borderStyle() == 0);
  }

 private:
  Frame& f_;
  QGroupBox* box_;
};

// ---------------------------------------------------------------- ListBox

class ListBoxBinding : public Binding {
 public:
  ListBoxBinding(FormWindow& w, ListBox& lb) : Binding(w, lb), lb_(lb) {
    view_ = new QListView(w.content());
    model_ = new LineModel(
        w.loop(), lb.form(), [this] { return lb_.listCount(); }, [this](int i) { return lb_.list(i); }, view_);
    view_->setModel(model_);
    view_->setUniformItemSizes(true);
    view_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(view_);
    model_->onReset = [this] {
      if (!live()) return;
      syncSelection();
      syncTop();
    };
    QObject::connect(view_, &QListView::clicked, [this](const QModelIndex& i) {
      if (suppressClick_) {
        suppressClick_ = false;
        return;
      }
      int row = i.row();
      if (run([this, row] { lb_.userClick(row); }) && live()) syncSelection();
    });
    QObject::connect(view_, &QListView::doubleClicked, [this](const QModelIndex& i) {
      suppressClick_ = true;
      int row = i.row();
      if (run([this, row] { lb_.userDblClickAfterClick(row); }) && live()) syncSelection();
    });
    // Keys that move the selection (arrows, Page Down, ...) select like a click.
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentChanged,
                     [this](const QModelIndex& cur, const QModelIndex&) {
                       if (syncing_ || mouseDown_ || !keyMove_ || !cur.isValid()) return;
                       int row = cur.row();
                       if (run([this, row] { lb_.userClick(row); }) && live()) syncSelection();
                     });
    QObject::connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, [this](int v) {
      if (syncing_) return;
      run([this, v] { lb_.userScroll(v); });
    });
    trackMouseButton(view_->viewport(), mouseDown_, suppressClick_);
    trackNavigationKeys(view_, keyMove_, syncing_, [this] { return live() && lb_.listIndex() >= 0; });
  }
  void detach() override { model_->kill(); }

  void listInserted(int at) override { model_->inserted(at); }
  void listRemoved(int) override { model_->changed(); }
  void listReset() override { model_->changed(); }

  void sync(Prop what) override {
    switch (what) {
      case Prop::List: model_->textsChanged(); break;
      case Prop::ListIndex:
        model_->flush();
        syncSelection();
        break;
      case Prop::TopIndex:
        model_->flush();
        syncTop();
        break;
      default: Binding::sync(what);
    }
  }
  void syncAll() override {
    Binding::syncAll();
    model_->changed();
    model_->flush();  // also brings the selection and the top line
  }
  void syncColors() override {
    setPaletteColor(view_, QPalette::Base, lb_.backColor());
    setPaletteColor(view_, QPalette::Text, lb_.foreColor());
  }

  LineModel* model() const { return model_; }

 private:
  void syncSelection() {
    syncing_ = true;
    int i = lb_.listIndex();
    if (i >= 0 && i < model_->rowCount()) {
      QModelIndex idx = model_->index(i);
      view_->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
      view_->scrollTo(idx, QAbstractItemView::EnsureVisible);
    } else {
      view_->selectionModel()->clear();
    }
    syncing_ = false;
  }
  void syncTop() {
    syncing_ = true;
    view_->doItemsLayout();  // the scroll range follows the lines at once
    view_->verticalScrollBar()->setValue(lb_.topIndex());
    syncing_ = false;
  }

  ListBox& lb_;
  QListView* view_;
  LineModel* model_;
  bool syncing_ = false, mouseDown_ = false, suppressClick_ = false, keyMove_ = false;
};

// ---------------------------------------------------------------- ComboBox

class ComboBinding : public Binding {
 public:
  ComboBinding(FormWindow& w, ComboBox& cb) : Binding(w, cb), cb_(cb) {
    combo_ = new QComboBox(w.content());
    model_ = new LineModel(
        w.loop(), cb.form(), [this] { return cb_.listCount(); }, [this](int i) { return cb_.list(i); }, combo_);
    combo_->setModel(model_);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    setWidget(combo_);
    model_->onReset = [this] {
      if (live()) syncSelection();
    };
    QObject::connect(combo_, &QComboBox::activated, [this](int i) {
      if (run([this, i] { cb_.userSelect(i); }) && live()) syncSelection();
    });
  }
  void detach() override { model_->kill(); }

  void listInserted(int at) override { model_->inserted(at); }
  void listRemoved(int) override { model_->changed(); }
  void listReset() override { model_->changed(); }

  void sync(Prop what) override {
    switch (what) {
      case Prop::ListIndex:
      case Prop::Text:
        model_->flush();
        syncSelection();
        break;
      default: Binding::sync(what);
    }
  }
  void syncAll() override {
    Binding::syncAll();
    setEditable(cb_.style() == 0);
    model_->changed();
    model_->flush();
  }
  void syncColors() override {
    setPaletteColor(combo_, QPalette::Base, cb_.backColor());
    setPaletteColor(combo_, QPalette::Text, cb_.foreColor());
  }

 private:
  void setEditable(bool v) {
    if (combo_->isEditable() == v) return;
    combo_->setEditable(v);
    if (v) {
      combo_->lineEdit()->blockSignals(false);
      QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, [this](const QString& t) {
        if (run([this, t] { cb_.userSetText(str(t)); }) && live() && qs(cb_.text()) != t) syncSelection();
      });
    }
  }
  void syncSelection() {
    QSignalBlocker block(combo_);
    int i = cb_.listIndex();
    combo_->setCurrentIndex(i < model_->rowCount() ? i : -1);
    if (combo_->isEditable() && combo_->currentText() != qs(cb_.text())) {
      QSignalBlocker blockEdit(combo_->lineEdit());
      combo_->setEditText(qs(cb_.text()));
    }
  }

  ComboBox& cb_;
  QComboBox* combo_;
  LineModel* model_;
};

// ---------------------------------------------------------------- Grid

class GridBinding : public Binding {
 public:
  GridBinding(FormWindow& w, Grid& g) : Binding(w, g), g_(g) {
    view_ = new QTableView(w.content());
    model_ = new GridModel(g, view_);
    view_->setModel(model_);
    view_->horizontalHeader()->hide();
    view_->verticalHeader()->hide();
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setWordWrap(false);
    setWidget(view_);
    QObject::connect(view_, &QTableView::clicked, [this](const QModelIndex& i) {
      if (suppressClick_) {
        suppressClick_ = false;
        return;
      }
      int r = i.row(), c = i.column();
      if (run([this, r, c] { g_.userClick(r, c); }) && live()) syncCurrent();
    });
    QObject::connect(view_, &QTableView::doubleClicked, [this](const QModelIndex& i) {
      suppressClick_ = true;
      int r = i.row(), c = i.column();
      if (run([this, r, c] { g_.userDblClickAfterClick(r, c); }) && live()) syncCurrent();
    });
    // Moving the current cell with the keys moves the grid's.
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentChanged,
                     [this](const QModelIndex& cur, const QModelIndex&) {
                       if (syncing_ || mouseDown_ || !keyMove_ || !cur.isValid()) return;
                       int r = cur.row(), c = cur.column();
                       if (run([this, r, c] {
                             g_.setRow(r);
                             g_.setCol(c);
                           }) &&
                           live())
                         syncCurrent();
                     });
    // The first data row in view is the grid's top row, so cell positions
    // computed by the model match what is on the screen. With one fixed row
    // (the labels, shown as the header) the labels never scroll away; more
    // fixed rows scroll with the others.
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->horizontalHeader()->setSectionsClickable(false);
    QObject::connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, [this](int value) {
      if (syncing_) return;
      const int shown = view_->rowAt(0);
      const int top = headerRow() && shown >= 0 ? shown : value + g_.fixedRows();
      run([this, top] { g_.userScroll(top); });
    });
    trackMouseButton(view_->viewport(), mouseDown_, suppressClick_);
    // The grid always has a current cell: focus arriving keeps the one shown.
    trackNavigationKeys(view_, keyMove_, syncing_, [] { return true; });
  }
  void detach() override { model_->kill(); }

  void sync(Prop what) override {
    switch (what) {
      case Prop::Cells: cellsChanged(); break;
      case Prop::ListIndex:
        flush();
        syncCurrent();
        break;
      case Prop::TopIndex:
        flush();
        syncTop();
        break;
      default: Binding::sync(what);
    }
  }
  void syncAll() override {
    Binding::syncAll();
    pending_ = true;
    flush();
  }
  void syncColors() override {
    setPaletteColor(view_, QPalette::Base, g_.backColor());
    setPaletteColor(view_, QPalette::Text, g_.foreColor());
    model_->refresh();
  }

 private:
  // Cells often change many at a time: one refresh at the next turn of the loop.
  void cellsChanged() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(view_, [this] {
      if (live()) flush();
    }, Qt::QueuedConnection);
  }
  void flush() {
    if (!pending_) return;
    pending_ = false;
    model_->refresh();
    const bool header = headerRow();
    view_->horizontalHeader()->setVisible(header);
    if (header) {
      view_->horizontalHeader()->setFont(view_->font());
      view_->horizontalHeader()->setFixedHeight(std::max(1, px(g_.rowHeight(0))));
    }
    for (int c = 0; c < g_.cols(); ++c) view_->setColumnWidth(c, px(g_.colWidth(c)));
    for (int r = 0; r < g_.rows(); ++r) {
      view_->setRowHeight(r, std::max(1, px(g_.rowHeight(r))));
      view_->setRowHidden(r, header && r == 0);
    }
    syncCurrent();
    syncTop();
  }
  bool headerRow() const { return g_.form().isLoaded() && g_.fixedRows() == 1 && g_.rows() > 1; }
  // The grid's top row first in view (or, with more fixed rows, the row as
  // many rows above it as there are fixed rows).
  void syncTop() {
    syncing_ = true;
    const int row = headerRow() ? g_.topRow() : std::max(0, g_.topRow() - g_.fixedRows());
    view_->scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtTop);
    syncing_ = false;
  }
  void syncCurrent() {
    syncing_ = true;
    QModelIndex idx = model_->index(g_.row(), g_.col());
    if (idx.isValid()) view_->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
    syncing_ = false;
  }

  Grid& g_;
  QTableView* view_;
  GridModel* model_;
  bool syncing_ = false, mouseDown_ = false, suppressClick_ = false, pending_ = false, keyMove_ = false;
};

// ---------------------------------------------------------------- Image

class ImageBinding : public Binding {
 public:
  ImageBinding(FormWindow& w, Image& im) : Binding(w, im), im_(im) {
    label_ = new QLabel(w.content());
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(label_);
    trackClicks(label_, [this] { run([this] { im_.userClick(); }); }, [] {});
  }
  void syncAll() override {
    Binding::syncAll();
    const std::string& path = im_.picture();
    QPixmap pix;
    if (!path.empty() && QFileInfo::exists(qs(path)))
      pix.load(qs(path));
    else
      pix = builtinPicture(path, QSize(px(im_.width()), px(im_.height())));
    label_->setPixmap(pix);  // a missing picture shows nothing
    label_->setScaledContents(im_.stretch());
    label_->setFrameStyle(im_.borderStyle() == 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  }
  void syncColors() override {}  // an image is transparent

 private:
  Image& im_;
  QLabel* label_;
};

// ---------------------------------------------------------------- Line

class LineWidget : public QWidget {
 public:
  using QWidget::QWidget;
  QPoint a, b;
  QColor color = Qt::black;
  int width = 1;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(a, b);
  }
};

class LineBinding : public Binding {
 public:
  LineBinding(FormWindow& w, Line& l) : Binding(w, l), l_(l) {
    line_ = new LineWidget(w.content());
    line_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setWidget(line_);
  }
  void syncGeometry() override {
    QWidget* parent = window_.containerWidget(l_.container());
    if (line_->parentWidget() != parent) {
      line_->setParent(parent);
      line_->setHidden(!l_.visible());
    }
    int w = std::max(1, l_.borderWidth());  // the width is in pixels, as the desktop draws lines
    QPoint p1(px(l_.x1()), px(l_.y1())), p2(px(l_.x2()), px(l_.y2()));
    QRect box = QRect(p1, p2).normalized().adjusted(-w, -w, w, w);
    line_->a = p1 - box.topLeft();
    line_->b = p2 - box.topLeft();
    line_->width = w;
    line_->setGeometry(box);
    line_->update();
  }
  void syncColors() override {
    QColor c = toQColor(l_.borderColor());
    line_->color = c.isValid() ? c : QColor(Qt::black);
    line_->update();
  }

 private:
  Line& l_;
  LineWidget* line_;
};

}  // namespace

// ---------------------------------------------------------------- Menu

MenuBinding::MenuBinding(FormWindow& w, Menu& m, QWidget* parent) : Binding(w, m), m_(m) {
  if (!m.children().empty()) {
    menu_ = new QMenu(parent);
    action_ = menu_->menuAction();
    // Opening a drop-down is its item's click, so its handler can set the
    // items below before they show.
    QObject::connect(menu_, &QMenu::aboutToShow, [this] {
      if (run([this] { m_.userClick(); }) && live()) window_.syncMenus();
    });
  } else {
    action_ = new QAction(parent);
    QObject::connect(action_, &QAction::triggered, [this] {
      if (run([this] { m_.userClick(); }) && live()) syncAll();
    });
  }
  parent->addAction(action_);
}

MenuBinding::~MenuBinding() = default;

void MenuBinding::sync(Prop what) {
  switch (what) {
    case Prop::Caption: action_->setText(qs(m_.caption())); break;
    case Prop::Value: syncChecked(); break;
    case Prop::Visible: action_->setVisible(m_.visible()); break;
    case Prop::Enabled: action_->setEnabled(m_.enabled()); break;
    case Prop::Other: syncAll(); break;
    default: break;
  }
}

void MenuBinding::syncAll() {
  QSignalBlocker block(action_);
  action_->setSeparator(m_.caption() == "-");
  action_->setText(qs(m_.caption()));
  action_->setVisible(m_.visible());
  action_->setEnabled(m_.enabled());
  syncChecked();
}

void MenuBinding::syncChecked() {
  QSignalBlocker block(action_);
  if (menu_) return;
  action_->setCheckable(m_.checked());
  action_->setChecked(m_.checked());
}

void MenuBinding::modelChanged(Prop what) {
  if (!live()) return;
  sync(what);
}

// ---------------------------------------------------------------- make

std::unique_ptr<Binding> Binding::make(FormWindow& w, Control& c) {
  switch (c.kind()) {
    case ControlKind::TextBox: return std::make_unique<TextBoxBinding>(w, static_cast<TextBox&>(c));
    case ControlKind::Label: return std::make_unique<LabelBinding>(w, static_cast<Label&>(c));
    case ControlKind::CheckBox: return std::make_unique<CheckBoxBinding>(w, static_cast<CheckBox&>(c));
    case ControlKind::OptionButton: return std::make_unique<OptionBinding>(w, static_cast<OptionButton&>(c));
    case ControlKind::CommandButton: return std::make_unique<ButtonBinding>(w, static_cast<CommandButton&>(c));
    case ControlKind::Frame: return std::make_unique<FrameBinding>(w, static_cast<Frame&>(c));
    case ControlKind::ListBox: return std::make_unique<ListBoxBinding>(w, static_cast<ListBox&>(c));
    case ControlKind::ComboBox: return std::make_unique<ComboBinding>(w, static_cast<ComboBox&>(c));
    case ControlKind::Grid: return std::make_unique<GridBinding>(w, static_cast<Grid&>(c));
    case ControlKind::Image: return std::make_unique<ImageBinding>(w, static_cast<Image&>(c));
    case ControlKind::Line: return std::make_unique<LineBinding>(w, static_cast<Line&>(c));
    case ControlKind::Timer:
    case ControlKind::Menu: return nullptr;  // timers have no widget; menus are built by the window
  }
  return nullptr;
}

}  // namespace lv::qt
