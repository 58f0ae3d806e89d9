/*
 * Keeps the list of active windows, runs modal showings and ends the program. The last entry of
 * active_ is the active window. Both ways of showing load the form before adding it there, and a
 * modal showing then blocks in runModalLoop until the form is hidden. A hidden modeless form
 * leaves the list in formHidden, a modal one when showModal unwinds.
 */
#include "runtime/event_loop.h"

#include <algorithm>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

EventLoop::~EventLoop() = default;

int EventLoop::msgBox(const std::string& text, int style, const std::string& title) {
  return showMessage(MessageBox{text, style, title.empty() ? app_.title : title});
}

void EventLoop::showModal(Form& form) {
  form.load();
  if (form.visible() && form.modal()) return;  // already up
  Form* previous = activeForm();
  active_.push_back(&form);
  ++modalDepth_;
  form.markShown(true, true);
  formVisibilityChanged(form);
  // Undoes the showing on a normal return and also when ProgramEnded unwinds through the modal
  // loop. A form closed by hide() has already reported its change, so only one that is still
  // visible is reported here.
  struct Done {
    EventLoop& loop;
    Form& form;
    ~Done() {
      loop.active_.erase(std::remove(loop.active_.begin(), loop.active_.end(), &form), loop.active_.end());
      --loop.modalDepth_;
      bool wasVisible = form.visible();
      form.markShown(false, false);
      if (wasVisible) loop.formVisibilityChanged(form);
    }
  };
  {
    Done done{*this, form};
    form.fireActivate();
    if (form.visible()) runModalLoop(form);
  }
  // The window under the dialog becomes active again.
  if (previous && previous->visible() && activeForm() == previous) previous->fireActivate();
}

void EventLoop::showModeless(Form& form) {
  form.load();
  bool wasActive = activeForm() == &form;
  if (!form.visible()) {
    form.markShown(true, false);
    formVisibilityChanged(form);
  }
  active_.erase(std::remove(active_.begin(), active_.end(), &form), active_.end());
  active_.push_back(&form);
  if (!wasActive) form.fireActivate();
}

void EventLoop::formHidden(Form& form) {
  if (!form.modal()) active_.erase(std::remove(active_.begin(), active_.end(), &form), active_.end());
  formVisibilityChanged(form);
}

void EventLoop::end() {
  if (!ended_) {
    // Set before the hooks run, so a hook that calls end() again does not start them a second
    // time.
    ended_ = true;
    for (auto& hook : endHooks_) {
      try {
        hook();
      } catch (...) {
      }
    }
  }
  throw ProgramEnded{};
}

void EventLoop::addTimer(Timer* t) { timers_.push_back(t); }

void EventLoop::removeTimer(Timer* t) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
  timerRemoved(*t);
}

}  // namespace lv
