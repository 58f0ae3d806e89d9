#include "qtview/qt_event_loop.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdio>
#include <vector>

#include "qtview/form_window.h"
#include "qtview/qt_convert.h"
#include "runtime/control.h"
#include "runtime/form.h"

namespace lv::qt {

namespace {

// Message text keeps CR LF line ends; Qt wants "\n".
QString messageText(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      out += '\n';
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      out += s[i];
    }
  }
  return qs(out);
}

struct Choice {
  QMessageBox::StandardButton button;
  int answer;
};

std::vector<Choice> choicesOf(int style) {
  switch (mb::buttons(style)) {
    case mb::OkCancel: return {{QMessageBox::Ok, mb::Ok}, {QMessageBox::Cancel, mb::Cancel}};
    case mb::AbortRetryIgnore:
      return {{QMessageBox::Abort, mb::Abort}, {QMessageBox::Retry, mb::Retry}, {QMessageBox::Ignore, mb::Ignore}};
    case mb::YesNoCancel:
      return {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}, {QMessageBox::Cancel, mb::Cancel}};
    case mb::YesNo: return {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}};
    case mb::RetryCancel: return {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}};
    default: return {{QMessageBox::Ok, mb::Ok}};
  }
}

QMessageBox::Icon iconOf(int style) {
  switch (mb::icon(style)) {
    case mb::Critical: return QMessageBox::Critical;
    case mb::Question: return QMessageBox::Question;
    case mb::Exclamation: return QMessageBox::Warning;
    case mb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

// Holds back the paint requests of the windows while a yield falls between
// two frames; the loop sends them again once the yield is over.
class PaintPacer : public QObject {
 public:
  explicit PaintPacer(QtEventLoop& loop) : loop_(loop) { QCoreApplication::instance()->installEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::UpdateRequest) return false;
    if (!loop_.holdPaints_) {
      if (loop_.paintDelayMs_ > 0 && o->isWidgetType())
        std::this_thread::sleep_for(std::chrono::milliseconds(loop_.paintDelayMs_));
      return false;
    }
    if (std::find(loop_.heldPaints_.begin(), loop_.heldPaints_.end(), o) == loop_.heldPaints_.end())
      loop_.heldPaints_.emplace_back(o);
    return true;
  }

 private:
  QtEventLoop& loop_;
};

QtEventLoop::QtEventLoop() { clock_.start(); }

QtEventLoop::~QtEventLoop() {
  // The forms may already be gone: from here on nothing reaches the model.
  closing_ = true;
  pacer_.reset();
  deferred_.clear();
  for (auto& [fd, n] : notifiers_) delete n;
  for (auto& [t, q] : timers_) delete q;
  windows_.clear();
}

bool QtEventLoop::dispatch(const std::function<void()>& fn) {
  if (closing_ || ended()) return false;
  bool ran = true;
  ++depth_;
  // A handler that a yield runs (a click, a timer) is work, not the cost of
  // the yield's frame: its time is taken out of the frame's.
  std::int64_t* const handlerNs = yielding_ > 0 && depth_ == yieldDepth_ + 1 ? handlerNs_ : nullptr;
  const std::int64_t startNs = handlerNs ? clock_.nsecsElapsed() : 0;
  try {
    fn();
  } catch (const ProgramEnded&) {
    ran = false;
  } catch (const std::exception& e) {
    // A fault in a handler must not take the station down with the work on
    // screen; it is reported and the loop carries on.
    std::fprintf(stderr, "lensvault: unexpected error in an event handler: %s\n", e.what());
  }
  if (handlerNs) *handlerNs += clock_.nsecsElapsed() - startNs;
  --depth_;
  // What the handler changed reaches the widgets now, unless it ran inside a
  // yield: then the yield brings it in with its next frame.
  if (yielding_ == 0) {
    applyDeferred();
    if (!holdPaints_) releasePaints();
  }
  if (ended()) {
    quitApp();
    return false;
  }
  if (running_ && depth_ == 0 && modalDepth() == 0 && !anyWindowVisible()) quitApp();
  return ran;
}

void QtEventLoop::quitApp() {
  quitting_ = true;
  for (auto& [form, loop] : modalLoops_) loop->exit(0);
  QCoreApplication::exit(0);
}

int QtEventLoop::run(const std::function<void()>& start) {
  dispatch(start);
  if (ended() || quitting_ || !anyWindowVisible()) return 0;
  running_ = true;
  int rc = QCoreApplication::exec();
  running_ = false;
  return rc;
}

namespace {

// Sets a value for the life of a scope and puts the old one back.
template <typename T>
class Keep {
 public:
  Keep(T& v, T now) : v_(v), old_(v) { v_ = now; }
  ~Keep() { v_ = old_; }
  Keep(const Keep&) = delete;
  Keep& operator=(const Keep&) = delete;

 private:
  T& v_;
  T old_;
};

}  // namespace

void QtEventLoop::doEvents() {
  if (ended()) throw ProgramEnded{};
  // The system yields per record and per match: input, timers and serial
  // data are delivered every time, the windows painted once per frame. A
  // frame starts when a frame's time has passed since the last one began
  // and the work since the last one ended has had at least as long as that
  // frame took: a slow paint makes frames rarer, never the work slower than
  // half its speed.
  if (!pacer_ && QCoreApplication::instance()) pacer_ = std::make_unique<PaintPacer>(*this);
  const std::int64_t t = now();
  const std::int64_t startNs = clock_.nsecsElapsed();
  const bool frame = t - lastFrame_ >= kFrameMs && startNs - lastFrameEndNs_ >= lastFrameCostNs_;
  std::int64_t handlerNs = 0;
  if (frame) {
    lastFrame_ = t;
    applyDeferred(true);
    releasePaints();
  }
  {
    Keep<bool> hold(holdPaints_, !frame);
    Keep<int> yielding(yielding_, yielding_ + 1);
    Keep<int> yieldDepth(yieldDepth_, depth_);
    Keep<std::int64_t*> handlers(handlerNs_, &handlerNs);
    // Asking the window system, the timers and the serial port costs more
    // than most turns of the system's loops: that is done once a millisecond
    // (and at every frame); in between, what is already queued is delivered.
    const std::int64_t ns = clock_.nsecsElapsed();
    if (frame || ns - lastPoll_ >= kPollNs) {
      lastPoll_ = ns;
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    } else {
      QCoreApplication::sendPostedEvents();
    }
  }
  if (frame) {
    lastFrameEndNs_ = clock_.nsecsElapsed();
    lastFrameCostNs_ = std::max<std::int64_t>(0, lastFrameEndNs_ - startNs - handlerNs);
  }
  // Held paints wait for the next frame, or for the end of the handler that
  // yields; a yield from outside any handler lets them go at once.
  if (depth_ == 0 && !holdPaints_) releasePaints();
  if (ended()) throw ProgramEnded{};
}

void QtEventLoop::setPaintDelayMs(int ms) {
  paintDelayMs_ = std::max(0, ms);
  if (!pacer_ && QCoreApplication::instance()) pacer_ = std::make_unique<PaintPacer>(*this);
}

void QtEventLoop::releasePaints() {
  std::vector<QPointer<QObject>> held;
  held.swap(heldPaints_);
  for (const QPointer<QObject>& o : held)
    if (o) QCoreApplication::postEvent(o, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

bool QtEventLoop::defer(DeferredUpdate* u) {
  if (depth_ == 0 || closing_) return false;
  if (!u->waiting_) {
    u->waiting_ = true;
    deferred_.push_back(u);
  }
  return true;
}

void QtEventLoop::forget(DeferredUpdate* u) {
  if (!u->waiting_) return;
  u->waiting_ = false;
  std::replace(deferred_.begin(), deferred_.end(), u, static_cast<DeferredUpdate*>(nullptr));
}

void QtEventLoop::applyDeferred(bool atFrame) {
  // Applying one may ask for another; each is taken off before it runs.
  std::vector<DeferredUpdate*> kept;
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    DeferredUpdate* u = deferred_[i];
    if (!u) continue;
    deferred_[i] = nullptr;
    u->waiting_ = false;
    if (!atFrame)
      u->applyDeferred();
    else if (!u->applyAtFrame())
      kept.push_back(u);
  }
  deferred_.clear();
  for (DeferredUpdate* u : kept)
    if (!u->waiting_) {
      u->waiting_ = true;
      deferred_.push_back(u);
    }
}

bool QtEventLoop::waitUntil(const std::function<bool()>& done, int maxMs) {
  const std::int64_t deadline = now() + std::max(0, maxMs);
  // A wait paints freely, also when it runs inside a yield.
  Keep<bool> hold(holdPaints_, false);
  Keep<int> yielding(yielding_, 0);
  releasePaints();
  for (;;) {
    applyDeferred();
    if (done()) return true;
    if (ended()) throw ProgramEnded{};
    std::int64_t left = deadline - now();
    if (left <= 0 || quitting_) return done();
    // Sleep in the loop until something happens, waking at least every few
    // milliseconds to look at the condition again.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(static_cast<int>(std::min<std::int64_t>(left, 10)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

std::int64_t QtEventLoop::now() const { return clock_.elapsed(); }

void QtEventLoop::timerChanged(Timer& t) {
  auto it = timers_.find(&t);
  if (!t.active()) {
    if (it != timers_.end()) it->second->stop();
    return;
  }
  QTimer* q;
  if (it == timers_.end()) {
    q = new QTimer;
    q->setTimerType(Qt::PreciseTimer);
    Timer* tp = &t;
    QObject::connect(q, &QTimer::timeout, [this, tp] { dispatch([tp] { tp->tick(); }); });
    timers_[&t] = q;
  } else {
    q = it->second;
  }
  q->start(t.interval());
}

void QtEventLoop::timerRemoved(Timer& t) {
  auto it = timers_.find(&t);
  if (it == timers_.end()) return;
  it->second->stop();
  it->second->deleteLater();
  timers_.erase(it);
}

void QtEventLoop::watchFd(int fd, std::function<void()> onReadable) {
  unwatchFd(fd);
  if (fd < 0) return;
  auto* n = new QSocketNotifier(fd, QSocketNotifier::Read);
  QObject::connect(n, &QSocketNotifier::activated, [this, fn = std::move(onReadable)] { dispatch(fn); });
  notifiers_[fd] = n;
}

void QtEventLoop::unwatchFd(int fd) {
  auto it = notifiers_.find(fd);
  if (it == notifiers_.end()) return;
  // It may be the notifier whose signal is running now.
  it->second->setEnabled(false);
  it->second->deleteLater();
  notifiers_.erase(it);
}

FormWindow* QtEventLoop::window(const Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

bool QtEventLoop::anyWindowVisible() const {
  return std::any_of(windows_.begin(), windows_.end(), [](auto& w) { return w.second && w.second->isVisible(); });
}

int QtEventLoop::showMessage(const MessageBox& box) {
  if (ended()) throw ProgramEnded{};
  // A message box runs its own loop: it paints freely, and the window under
  // it shows what the system has set so far.
  Keep<bool> hold(holdPaints_, false);
  Keep<int> yielding(yielding_, 0);
  applyDeferred();
  releasePaints();
  QWidget* parent = nullptr;
  if (Form* f = activeForm())
    if (FormWindow* w = window(*f); w && w->isVisible()) parent = w;
  QMessageBox m(parent);
  m.setIcon(iconOf(box.style));
  m.setWindowTitle(qs(box.title));
  m.setTextFormat(Qt::PlainText);
  m.setText(messageText(box.text));
  std::vector<Choice> choices = choicesOf(box.style);
  QMessageBox::StandardButtons buttons;
  for (const Choice& c : choices) buttons |= c.button;
  m.setStandardButtons(buttons);
  size_t def = (box.style & mb::DefaultButton3) ? 2 : (box.style & mb::DefaultButton2) ? 1 : 0;
  m.setDefaultButton(choices[std::min(def, choices.size() - 1)].button);
  int r = m.exec();
  if (ended()) throw ProgramEnded{};
  for (const Choice& c : choices)
    if (c.button == r) return c.answer;
  // Closed another way: the cancelling answer, else the first.
  for (const Choice& c : choices)
    if (c.answer == mb::Cancel) return c.answer;
  return choices.front().answer;
}

void QtEventLoop::runModalLoop(Form& form) {
  Keep<bool> hold(holdPaints_, false);
  Keep<int> yielding(yielding_, 0);
  applyDeferred();
  releasePaints();
  QEventLoop loop;
  modalLoops_[&form] = &loop;
  while (form.visible() && !quitting_ && !closing_) loop.exec();
  modalLoops_.erase(&form);
  if (ended()) throw ProgramEnded{};
}

void QtEventLoop::formVisibilityChanged(Form& form) {
  auto it = windows_.find(&form);
  if (form.visible()) {
    FormWindow* w;
    if (it == windows_.end() || !it->second) {
      auto made = std::make_unique<FormWindow>(*this, form);
      w = made.get();
      windows_[&form] = std::move(made);
    } else {
      w = it->second.get();
      w->syncAll();
    }
    Qt::WindowModality modality = form.modal() ? Qt::ApplicationModal : Qt::NonModal;
    if (w->windowModality() != modality) {
      if (w->isVisible()) w->hide();
      w->setWindowModality(modality);
    }
    switch (form.windowState()) {
      case 1: w->showMinimized(); break;
      case 2: w->showMaximized(); break;
      default: w->show(); break;
    }
    w->raise();
    w->activateWindow();
  } else {
    if (it != windows_.end() && it->second) it->second->hide();
    if (auto m = modalLoops_.find(&form); m != modalLoops_.end()) m->second->quit();
  }
}

}  // namespace lv::qt
