/*
 * Loads a window at first use, holds its own properties in one State value and reports changes to
 * the view and the event loop. The property getters and setters go through load() first, so a
 * caller sees design values even before the window is shown. Showing and hiding pass through the
 * loop, which keeps the active list. A completed unload puts State and the controls back, and the
 * next use loads again.
 */
#include "runtime/form.h"

#include <algorithm>

#include "runtime/event_loop.h"

namespace lv {

Form::Form(EventLoop& loop, std::string name) : loop_(loop), name_(std::move(name)) {}

Form::~Form() = default;

void Form::removeControl(Control* c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
  // Without this, focused() would go on returning a control that has left the form.
  if (focused_ == c) focused_ = nullptr;
}

void Form::load() {
  if (loaded_) return;
  // Set before initializeComponent because the form's setters call load() themselves; with the
  // flag still false they would start the design again without end.
  loaded_ = true;
  applyingDesign_ = true;
  try {
    initializeComponent();
  } catch (...) {
    applyingDesign_ = false;
    throw;
  }
  applyingDesign_ = false;
  // Timers are reported once the whole design is in place, and before onLoad runs.
  for (Control* c : controls_)
    if (c->kind() == ControlKind::Timer) loop_.timerChanged(*static_cast<Timer*>(c));
  if (onLoad) onLoad();
}

void Form::show(bool modal) {
  load();
  if (modal)
    loop_.showModal(*this);
  else
    loop_.showModeless(*this);
}

void Form::hide() {
  if (!visible_) return;
  // Only visible_ changes here. formHidden still reads modal_ to decide whether to drop the form
  // from the active list or leave that to showModal.
  visible_ = false;
  loop_.formHidden(*this);
  notify(Prop::Visible);
}

bool Form::unload(int mode) {
  if (!loaded_) return true;
  int cancel = 0;
  if (onQueryUnload) onQueryUnload(cancel, mode);
  if (cancel) return false;
  if (onUnload) onUnload(cancel);
  if (cancel) return false;
  hide();
  loaded_ = false;
  focused_ = nullptr;
  // The design is applied on top of these defaults at the next load, so a property it does not set
  // returns to its State default instead of keeping the last value.
  s_ = State{};
  for (Control* c : controls_) c->resetToDefault();
  notify(Prop::Other);
  return true;
}

bool Form::userClose() { return unload(unload_mode::CloseBox); }

void Form::fireActivate() {
  if (onActivate) onActivate();
}

void Form::markShown(bool visible, bool modal) {
  visible_ = visible;
  modal_ = modal;
  notify(Prop::Visible);
}

Control* Form::find(const std::string& name, int index) const {
  for (Control* c : controls_)
    if (c->name() == name && c->index() == index) return c;
  return nullptr;
}

std::vector<Menu*> Form::menuBar() const {
  std::vector<Menu*> out;
  for (Control* c : controls_)
    if (c->kind() == ControlKind::Menu && !static_cast<Menu*>(c)->parent()) out.push_back(static_cast<Menu*>(c));
  return out;
}

// The comma operator loads first and then yields the field; the cast is needed because loading
// changes a const form. The result refers into the state, so a later setCaption or unload changes
// the text behind it.
const std::string& Form::caption() const { return const_cast<Form*>(this)->load(), s_.caption; }
void Form::setCaption(const std::string& c) {
  load();
  if (s_.caption == c) return;
  s_.caption = c;
  notify(Prop::Caption);
}
int Form::left() const { return const_cast<Form*>(this)->load(), s_.left; }
int Form::top() const { return const_cast<Form*>(this)->load(), s_.top; }
int Form::width() const { return const_cast<Form*>(this)->load(), s_.width; }
int Form::height() const { return const_cast<Form*>(this)->load(), s_.height; }
void Form::move(int l, int t, int w, int h) {
  load();
  if (s_.left == l && s_.top == t && s_.width == w && s_.height == h) return;
  bool resized = s_.width != w || s_.height != h;
  s_.left = l;
  s_.top = t;
  s_.width = std::max(0, w);
  s_.height = std::max(0, h);
  notify(Prop::Geometry);
  // A move that keeps the size does not run onResize, nor does a size set by the design. On a form
  // of 4800 by 3600, setWidth(6000) arrives here as a move with the other three values unchanged
  // and does run it.
  if (resized && !applyingDesign_ && onResize) onResize();
}
void Form::setLeft(int v) { move(v, top(), width(), height()); }
void Form::setTop(int v) { move(left(), v, width(), height()); }
void Form::setWidth(int v) { move(left(), top(), v, height()); }
void Form::setHeight(int v) { move(left(), top(), width(), v); }
// A fixed allowance for the caption bar (about 22 px) and borders (4 px a side).
int Form::scaleWidth() const { return std::max(0, width() - 120); }
// The default height of 3600 gives 3150, or 2850 when the form has a top-level menu item; a window
// too low for the allowance gives 0.
int Form::scaleHeight() const { return std::max(0, height() - 450 - (menuBar().empty() ? 0 : 300)); }
Color Form::backColor() const { return const_cast<Form*>(this)->load(), s_.back; }
void Form::setBackColor(Color c) {
  load();
  if (s_.back == c) return;
  s_.back = c;
  notify(Prop::Colors);
}
bool Form::controlBox() const { return const_cast<Form*>(this)->load(), s_.controlBox; }
void Form::setControlBox(bool v) {
  load();
  s_.controlBox = v;
  notify(Prop::Other);
}
bool Form::minButton() const { return const_cast<Form*>(this)->load(), s_.minButton; }
void Form::setMinButton(bool v) {
  load();
  s_.minButton = v;
  notify(Prop::Other);
}
bool Form::maxButton() const { return const_cast<Form*>(this)->load(), s_.maxButton; }
void Form::setMaxButton(bool v) {
  load();
  s_.maxButton = v;
  notify(Prop::Other);
}
int Form::borderStyle() const { return const_cast<Form*>(this)->load(), s_.borderStyle; }
void Form::setBorderStyle(int v) {
  load();
  s_.borderStyle = v;
  notify(Prop::Other);
}
int Form::windowState() const { return const_cast<Form*>(this)->load(), s_.windowState; }
void Form::setWindowState(int v) {
  load();
  if (s_.windowState == v) return;
  s_.windowState = v;
  notify(Prop::Other);
}
bool Form::keyPreview() const { return const_cast<Form*>(this)->load(), s_.keyPreview; }
void Form::setKeyPreview(bool v) {
  load();
  s_.keyPreview = v;
}
const FontSpec& Form::font() const { return const_cast<Form*>(this)->load(), s_.font; }
void Form::setFont(const FontSpec& f) {
  load();
  s_.font = f;
  notify(Prop::Font);
}

}  // namespace lv
