#include "qtview/form_window.h"

#include <QPushButton>
#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "qtview/bindings.h"
#include "qtview/program_icon.h"
#include "qtview/qt_convert.h"
#include "qtview/qt_event_loop.h"

namespace lv::qt {

namespace {

bool takesFocus(ControlKind k) {
  switch (k) {
    case ControlKind::TextBox:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::Grid: return true;
    default: return false;
  }
}

}  // namespace

FormWindow::FormWindow(QtEventLoop& loop, Form& form) : QWidget(nullptr, Qt::Window), loop_(loop), form_(form) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The controls lie on a surface of the form's size; a window the screen
  // cannot hold shows it scrollable, so every control stays reachable.
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(false);
  content_ = new QWidget;
  scroll_->setWidget(content_);
  layout->addWidget(scroll_);
  std::vector<Menu*> bar = form.menuBar();
  if (!bar.empty()) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setFont(toQFont(FontSpec{}));  // the dialog face, as on every machine
    layout->setMenuBar(menuBar_);
  }
  // Every widget first, so a control inside a frame finds the frame's widget.
  for (Control* c : form.controls())
    if (c->kind() != ControlKind::Menu) add(Binding::make(*this, *c));
  for (Menu* m : bar) buildMenu(*m, menuBar_);
  form.setView(this);
  setWindowIcon(programIcon());
  syncAll();
}

FormWindow::~FormWindow() {
  // The widgets go while their bindings still exist (signals sent while they
  // are taken down find their receivers); nothing reaches the model any more.
  for (auto& b : bindings_) b->detach();
  // A window closed while the station goes on (not the loop's own closing
  // down, when the forms may be gone already): its form and controls must not
  // tell the widgets that are gone about their next change.
  if (!loop_.closing()) {
    for (auto& b : bindings_)
      if (b->control().view() == b.get()) b->control().setView(nullptr);
    if (form_.view() == this) form_.setView(nullptr);
  }
  delete scroll_;
  delete menuBar_;
  scroll_ = nullptr;
  content_ = nullptr;
  menuBar_ = nullptr;
}

void FormWindow::add(std::unique_ptr<Binding> b) {
  if (!b) return;
  byControl_[&b->control()] = b.get();
  bindings_.push_back(std::move(b));
}

void FormWindow::buildMenu(Menu& m, QWidget* parent) {
  auto b = std::make_unique<MenuBinding>(*this, m, parent);
  QMenu* sub = b->menu();
  add(std::move(b));
  for (Menu* child : m.children()) buildMenu(*child, sub);
}

QWidget* FormWindow::widget(const Control& c) const {
  auto it = byControl_.find(&c);
  return it == byControl_.end() ? nullptr : it->second->widget();
}

QAction* FormWindow::action(const Menu& m) const {
  auto it = byControl_.find(&m);
  return it == byControl_.end() ? nullptr : it->second->action();
}

QWidget* FormWindow::containerWidget(const Control* container) const {
  if (container)
    if (QWidget* w = widget(*container)) return w;
  return content_;
}

void FormWindow::syncAll() {
  if (!live()) return;
  syncing_ = true;
  syncWindow();
  for (auto& b : bindings_) {
    QSignalBlocker block(b->widget());
    b->syncAll();
  }
  applyTabOrder();
  syncing_ = false;
}

void FormWindow::syncOptions() {
  for (auto& b : bindings_)
    if (b->control().kind() == ControlKind::OptionButton) {
      QSignalBlocker block(b->widget());
      b->syncAll();
    }
}

void FormWindow::syncMenus() {
  for (auto& b : bindings_)
    if (b->control().kind() == ControlKind::Menu) b->syncAll();
}

void FormWindow::formChanged(Prop what) {
  if (!live()) return;
  syncing_ = true;
  switch (what) {
    case Prop::Caption: setWindowTitle(qs(form_.caption())); break;
    case Prop::Geometry:
      syncSize();
      // Once placed, the window goes where the model says, 0, 0 included.
      if (placed_ || form_.left() != 0 || form_.top() != 0) moveOnScreen(px(form_.left()), px(form_.top()));
      break;
    case Prop::Colors:
      setPaletteColor(content_, QPalette::Window, form_.backColor());
      content_->setAutoFillBackground(!isSystemColor(form_.backColor()));
      break;
    case Prop::Visible: break;  // the loop shows and hides the window
    default: syncWindow(); break;
  }
  syncing_ = false;
}

void FormWindow::syncWindow() {
  setWindowTitle(qs(form_.caption()));
  setPaletteColor(content_, QPalette::Window, form_.backColor());
  content_->setAutoFillBackground(!isSystemColor(form_.backColor()));
  syncFlags();
  syncSize();
  if (form_.left() != 0 || form_.top() != 0) {
    moveOnScreen(px(form_.left()), px(form_.top()));
  } else if (!placed_) {
    // No position given: the middle of the screen.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
      QRect r = s->availableGeometry();
      moveOnScreen(r.center().x() - width() / 2, r.center().y() - height() / 2);
    }
  }
  placed_ = true;
}

void FormWindow::syncFlags() {
  Qt::WindowFlags f = Qt::Window;
  if (form_.borderStyle() == 0) {
    f |= Qt::FramelessWindowHint;
  } else {
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form_.controlBox()) {
      f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (form_.minButton()) f |= Qt::WindowMinimizeButtonHint;
      if (form_.maxButton() && form_.borderStyle() == 2) f |= Qt::WindowMaximizeButtonHint;
    }
  }
  if (windowFlags() == f) return;
  bool shown = isVisible();
  setWindowFlags(f);  // hides the window
  if (shown) show();
}

QRect FormWindow::screenArea() const {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
}

void FormWindow::moveOnScreen(int x, int y) {
  // The title bar (and so the window's move handle) never starts off-screen.
  const QRect area = screenArea();
  const int frameW = std::max(0, frameGeometry().width() - width());
  const int frameH = std::max(0, frameGeometry().height() - height());
  // move() places the frame's corner; the frame's left and top edges are
  // part of frameW and frameH.
  x = std::max(area.left(), std::min(x, area.right() + 1 - width() - frameW));
  y = std::max(area.top(), std::min(y, area.bottom() + 1 - height() - frameH));
  move(x, y);
}

void FormWindow::syncSize() {
  const int cw = px(form_.scaleWidth()), ch = px(form_.scaleHeight());
  content_->setFixedSize(std::max(1, cw), std::max(1, ch));
  // The bar's size hint is not settled before it is first laid out; never
  // take less than one line of its font.
  int bar = menuBar_ ? std::max(menuBar_->sizeHint().height(), menuBar_->fontMetrics().height() + 8) : 0;
  // Room the desktop's title bar and borders take (an estimate until shown).
  const int frameW = isVisible() ? std::max(0, frameGeometry().width() - width()) : 8;
  const int frameH = isVisible() ? std::max(0, frameGeometry().height() - height()) : 32;
  const QRect area = screenArea();
  const int roomW = area.width() - frameW, roomH = area.height() - frameH - bar;
  int w = cw, h = ch;
  const int bars = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
  if (w > roomW || h > roomH) {
    // Too large for the screen: as large as it can be, with scroll bars.
    const bool across = w > roomW, down = h > roomH;
    w = std::min(w + (down ? bars : 0), roomW);
    h = std::min(h + (across ? bars : 0), roomH);
  }
  h += bar;
  if (form_.borderStyle() == 2) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(w, h);
  } else {
    setFixedSize(w, h);
  }
}

void FormWindow::applyTabOrder() {
  std::vector<Binding*> order;
  for (auto& b : bindings_)
    if (b->widget() && takesFocus(b->control().kind())) {
      b->widget()->setFocusPolicy(b->control().tabStop() ? Qt::StrongFocus : Qt::ClickFocus);
      order.push_back(b.get());
    }
  std::stable_sort(order.begin(), order.end(),
                   [](Binding* a, Binding* b) { return a->control().tabIndex() < b->control().tabIndex(); });
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

bool FormWindow::focusNextPrevChild(bool next) {
  if (live()) applyTabOrder();
  return QWidget::focusNextPrevChild(next);
}

void FormWindow::pressDefaultButton(bool cancel) {
  for (Control* c : form_.controls()) {
    if (c->kind() != ControlKind::CommandButton) continue;
    auto* b = static_cast<CommandButton*>(c);
    if ((cancel ? b->isCancel() : b->isDefault()) && b->visible() && b->enabled()) {
      b->userClick();
      return;
    }
  }
}

QImage FormWindow::picture() const {
  const int bar = menuBar_ ? menuBar_->height() : 0;
  QImage image(content_->width(), content_->height() + bar, QImage::Format_ARGB32);
  image.fill(palette().color(QPalette::Window));
  QPainter p(&image);
  if (menuBar_) menuBar_->render(&p, QPoint(0, 0));
  content_->render(&p, QPoint(0, bar));
  return image;
}

void FormWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The desktop's frame is known once the window is up: fit it again.
  QMetaObject::invokeMethod(this, [this] {
    if (!live() || !isVisible()) return;
    const QRect area = screenArea();
    if (area.contains(frameGeometry())) return;
    syncing_ = true;
    syncSize();
    moveOnScreen(x(), y());
    syncing_ = false;
  }, Qt::QueuedConnection);
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  const bool escape = e->key() == Qt::Key_Escape;
  if ((enter || escape) && e->modifiers() == Qt::NoModifier && live()) {
    // A focused button takes Return itself, as a desktop dialog's does.
    if (enter)
      if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isEnabled()) {
        focused->click();
        return;
      }
    loop_.dispatch([this, escape] { pressDefaultButton(escape); });
    return;
  }
  QWidget::keyPressEvent(e);
}

void FormWindow::closeEvent(QCloseEvent* e) {
  // The model decides: its unload hides the window; a cancelled unload keeps it.
  e->ignore();
  if (!live()) return;
  // A window designed without a close box may still get one from the desktop;
  // closing it then does what its cancel button does (nothing without one).
  if (!form_.controlBox()) {
    loop_.dispatch([this] { pressDefaultButton(true); });
    return;
  }
  loop_.dispatch([this] { form_.userClose(); });
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (syncing_ || !live() || !isVisible() || form_.borderStyle() != 2 || isMinimized()) return;
  int cw = scroll_->viewport()->width(), ch = scroll_->viewport()->height();
  if (cw == px(form_.scaleWidth()) && ch == px(form_.scaleHeight())) return;
  // The person resized the window: the form takes the new size (and its resize handler runs).
  int w = twips(cw) + (form_.width() - form_.scaleWidth());
  int h = twips(ch) + (form_.height() - form_.scaleHeight());
  loop_.dispatch([this, w, h] { form_.move(form_.left(), form_.top(), w, h); });
}

}  // namespace lv::qt
