#pragma once
// The event loop the system runs on: the Qt loop for people, a virtual clock
// for tests. Every wait the system makes is bounded.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "startup/version.h"

namespace lv {

class Form;
class Timer;

// Message box styles and answers, with the values the windows combine.
namespace mb {
constexpr int OkOnly = 0;
constexpr int OkCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int DefaultButton2 = 256;
constexpr int DefaultButton3 = 512;

constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;

inline int buttons(int style) { return style & 7; }
inline int icon(int style) { return style & 0x70; }
}  // namespace mb

struct MessageBox {
  std::string text;
  int style = mb::OkOnly;
  std::string title;
};

// Thrown by EventLoop::end(); the platform catches it and quits.
struct ProgramEnded : std::exception {
  const char* what() const noexcept override { return "program ended"; }
};

// Facts about the running program.
struct AppInfo {
  std::string title = "Lensvault";
  int major = kVersionMajor, minor = kVersionMinor, revision = kVersionRevision;
  std::string commandLine;  // the arguments as one text
  bool prevInstance = false;
  std::string exeName = "lensvault";
};

class EventLoop {
 public:
  virtual ~EventLoop();

  // Delivers what is already due (timers, serial data, a person's input).
  // Never advances the virtual clock by itself.
  virtual void doEvents() = 0;
  // Delivers events until done() is true or maxMs have passed; returns done().
  virtual bool waitUntil(const std::function<bool()>& done, int maxMs) = 0;
  // Milliseconds on a monotonic clock.
  virtual std::int64_t now() const = 0;

  // A message box; an empty title is the application title. Returns the answer.
  int msgBox(const std::string& text, int style = mb::OkOnly, const std::string& title = "");

  // Shows a form modally and returns when it is hidden. Timers keep running.
  void showModal(Form& form);
  void showModeless(Form& form);
  void formHidden(Form& form);
  Form* activeForm() const { return active_.empty() ? nullptr : active_.back(); }
  int modalDepth() const { return modalDepth_; }

  // Closes files and the serial port (the registered end hooks) and unwinds
  // with ProgramEnded.
  [[noreturn]] void end();
  void addEndHook(std::function<void()> hook) { endHooks_.push_back(std::move(hook)); }
  bool ended() const { return ended_; }

  AppInfo& app() { return app_; }
  const AppInfo& app() const { return app_; }

  // Timers register themselves; the loop is told when one's schedule changes.
  void addTimer(Timer* t);
  void removeTimer(Timer* t);
  virtual void timerChanged(Timer& t) = 0;
  virtual void timerRemoved(Timer& /*t*/) {}
  const std::vector<Timer*>& timers() const { return timers_; }

 protected:
  virtual int showMessage(const MessageBox& box) = 0;
  // Runs until form.visible() is false.
  virtual void runModalLoop(Form& form) = 0;
  // A form was shown or hidden (the view creates or hides its window).
  virtual void formVisibilityChanged(Form& /*form*/) {}

 private:
  std::vector<Timer*> timers_;
  std::vector<Form*> active_;
  std::vector<std::function<void()>> endHooks_;
  AppInfo app_;
  int modalDepth_ = 0;
  bool ended_ = false;
};

}  // namespace lv
