#pragma once
// A window of the forms runtime.
//
// A form's design values are set in initializeComponent(), which also wires the
// handlers. The form loads at first use: the first showing, or the first time
// code reads or writes one of its controls (its own fields are plain members and
// do not load it). Loading applies the design values silently, then runs
// onLoad. Unloading returns every control to its design state (the next use
// loads the form again) but keeps the window's fields.
#include <functional>
#include <string>
#include <vector>

#include "runtime/colors.h"
#include "runtime/control.h"

namespace lv {

class EventLoop;

// Notified by a form so a view can create, show and hide its window.
class FormView {
 public:
  virtual ~FormView() = default;
  virtual void formChanged(Prop what) = 0;
};

// Why a form is being closed (the unloadMode of onQueryUnload).
namespace unload_mode {
constexpr int CloseBox = 0;  // the close box or the system menu
constexpr int Code = 1;      // unload() from code
constexpr int AppEnding = 2;
}  // namespace unload_mode

class Form {
 public:
  Form(EventLoop& loop, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }
  EventLoop& loop() const { return loop_; }

  // Loads the form if it is not loaded (design values, then onLoad).
  void load();
  bool isLoaded() const { return loaded_; }
  // True while the design values are applied (no handler runs then).
  bool applyingDesign() const { return applyingDesign_; }

  // Shows the window; a modal show returns when the window is hidden.
  void show(bool modal = false);
  void hide();
  // Runs onQueryUnload and onUnload (either may cancel), hides the window and
  // returns its controls to their design state. Returns false when cancelled.
  bool unload(int mode = unload_mode::Code);
  // The close box: onQueryUnload with mode CloseBox, then the unload.
  bool userClose();
  bool visible() const { return visible_; }
  bool modal() const { return modal_; }

  const std::string& caption() const;
  void setCaption(const std::string& c);
  int left() const;
  int top() const;
  int width() const;
  int height() const;
  void move(int left, int top, int width, int height);
  void setLeft(int v);
  void setTop(int v);
  void setWidth(int v);
  void setHeight(int v);
  // The client area, in twips (the window less its caption and borders).
  int scaleWidth() const;
  int scaleHeight() const;
  Color backColor() const;
  void setBackColor(Color c);
  bool controlBox() const;
  void setControlBox(bool v);
  bool minButton() const;
  void setMinButton(bool v);
  bool maxButton() const;
  void setMaxButton(bool v);
  int borderStyle() const;  // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog
  void setBorderStyle(int v);
  int windowState() const;  // 0 normal, 1 minimized, 2 maximized
  void setWindowState(int v);
  bool keyPreview() const;
  void setKeyPreview(bool v);
  const FontSpec& font() const;
  void setFont(const FontSpec& f);

  std::function<void()> onLoad;
  std::function<void()> onActivate;
  std::function<void()> onDeactivate;
  std::function<void()> onResize;
  std::function<void(int& cancel, int unloadMode)> onQueryUnload;
  std::function<void(int& cancel)> onUnload;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void(int& keyCode, int shift)> onKeyDown;
  std::function<void()> onClick;

  const std::vector<Control*>& controls() const { return controls_; }
  Control* find(const std::string& name, int index = -1) const;
  // Top-level menu items in their order.
  std::vector<Menu*> menuBar() const;
  Control* focused() const { return focused_; }

  void setView(FormView* v) { view_ = v; }
  FormView* view() const { return view_; }

  // Used by the event loop.
  void fireActivate();
  void markShown(bool visible, bool modal);

 protected:
  virtual void initializeComponent() {}

 private:
  friend class Control;
  void addControl(Control* c) { controls_.push_back(c); }
  void removeControl(Control* c);
  void notify(Prop what) const {
    if (view_) view_->formChanged(what);
  }
  struct State {
    std::string caption;
    int left = 0, top = 0, width = 4800, height = 3600;
    Color back = kSysButtonFace;
    bool controlBox = true, minButton = true, maxButton = true, keyPreview = false;
    int borderStyle = 2, windowState = 0;
    FontSpec font;
  };
  EventLoop& loop_;
  std::string name_;
  State s_;
  std::vector<Control*> controls_;
  Control* focused_ = nullptr;
  FormView* view_ = nullptr;
  bool loaded_ = false, applyingDesign_ = false, visible_ = false, modal_ = false;
  friend class EventLoop;
};

}  // namespace lv
