#pragma once
// The real event loop: Qt's, with QTimers for the runtime's timers, nested
// event loops for modal forms, QMessageBoxes, and watched descriptors.
//
// Every call from Qt into the model goes through dispatch(), which catches
// ProgramEnded (end() was called) and quits the application.
#include <QElapsedTimer>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/event_loop.h"

class QTimer;
class QEventLoop;
class QSocketNotifier;

namespace lv::qt {

class FormWindow;

// A widget update the view holds back while the system runs, to bring in at
// the next paint: texts and colours set from code, rows added to a list.
class DeferredUpdate {
 public:
  virtual ~DeferredUpdate() = default;
  virtual void applyDeferred() = 0;
  // At a frame inside a yield: may bring in only part of the update and
  // return false to wait for a later frame; the rest comes in at the latest
  // when the system's handler returns.
  virtual bool applyAtFrame() {
    applyDeferred();
    return true;
  }

 private:
  friend class QtEventLoop;
  bool waiting_ = false;
};

class QtEventLoop : public EventLoop {
 public:
  QtEventLoop();
  ~QtEventLoop() override;

  void doEvents() override;
  bool waitUntil(const std::function<bool()>& done, int maxMs) override;
  std::int64_t now() const override;
  void timerChanged(Timer& t) override;
  void timerRemoved(Timer& t) override;

  // Runs fn, a call from Qt into the model. ProgramEnded quits the
  // application; after the end nothing more is delivered. Once run() has
  // started, the application also quits when a person's action leaves no
  // window on screen.
  // Returns true when fn ran (false after the end, or while closing down).
  bool dispatch(const std::function<void()>& fn);

  // Runs start (the station's start-up) and then the Qt loop until the
  // program ends; returns the exit code.
  int run(const std::function<void()>& start);

  // Calls onReadable (through dispatch) whenever fd has data; one watcher per fd.
  void watchFd(int fd, std::function<void()> onReadable);
  void unwatchFd(int fd);

  // While the system's code runs (inside dispatch), updates wait for the next
  // paint: defer() takes u (once until it is applied) and returns true. Out
  // of the system's code it returns false and the caller updates at once.
  bool defer(DeferredUpdate* u);
  // u is going away: it is not applied.
  void forget(DeferredUpdate* u);
  // Applies every waiting update now; at a frame, those that choose to wait
  // stay for the next.
  void applyDeferred(bool atFrame = false);

  // A yield paints at most once per this many milliseconds.
  static constexpr int kFrameMs = 16;

  // Makes every paint of a window take ms longer, as on a slow machine or a
  // remote display (0: as fast as it goes). For tests and benchmarks.
  void setPaintDelayMs(int ms);
  int paintDelayMs() const { return paintDelayMs_; }

  // The window showing form, nullptr before its first showing.
  FormWindow* window(const Form& form) const;
  // True when any form's window is on screen.
  bool anyWindowVisible() const;
  // True once the loop is being taken down: nothing reaches the model then.
  bool closing() const { return closing_; }

 protected:
  int showMessage(const MessageBox& box) override;
  void runModalLoop(Form& form) override;
  void formVisibilityChanged(Form& form) override;

 private:
  void quitApp();
  // Paint requests held back by a yield between frames go out again.
  void releasePaints();
  friend class PaintPacer;

  QElapsedTimer clock_;
  std::unique_ptr<QObject> pacer_;
  std::vector<DeferredUpdate*> deferred_;
  std::vector<QPointer<QObject>> heldPaints_;
  std::int64_t lastFrame_ = -kFrameMs;
  // The pacing: the end of the last frame and what it cost the view (its
  // updates and paints, not the handlers a person's input ran inside it).
  std::int64_t lastFrameEndNs_ = 0;
  std::int64_t lastFrameCostNs_ = 0;
  // While a yield delivers events: the handler depth it runs at, and where
  // the time of the handlers it runs is added up.
  int yieldDepth_ = -1;
  std::int64_t* handlerNs_ = nullptr;
  static constexpr std::int64_t kPollNs = 1000000;
  std::int64_t lastPoll_ = 0;  // ns
  int yielding_ = 0;       // doEvents calls under way
  bool holdPaints_ = false;
  int paintDelayMs_ = 0;
  std::map<Timer*, QTimer*> timers_;
  std::map<const Form*, std::unique_ptr<FormWindow>> windows_;
  std::map<const Form*, QEventLoop*> modalLoops_;
  std::map<int, QSocketNotifier*> notifiers_;
  int depth_ = 0;
  bool running_ = false;
  bool quitting_ = false;
  bool closing_ = false;
};

}  // namespace lv::qt
