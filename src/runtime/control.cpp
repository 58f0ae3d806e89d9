/*
 * Holds the state behind a form's controls and the rules by which code and a person may change it.
 * A property access typically calls touch() first, so the form is asked to load before the value
 * is read or written. A typical setter then stores the value, tells the view through notify() what
 * kind of thing changed, and fires the handler last, so that the handler finds finished state. The
 * user... methods stand for a person's input: they test enabled() and call handlers directly.
 * Lists and combos keep their rows in a LineStore and report row changes to view_, while timers
 * register with the form's event loop.
 */
#include "runtime/control.h"

#include <algorithm>

#include "runtime/event_loop.h"
#include "runtime/form.h"

namespace lv {

namespace {

// Number of UTF-8 characters in s.
int utf8Length(const std::string& s) {
  // Continuation bytes have the form 10xxxxxx, so the mask 0xC0 leaves 0x80 and they are not
  // counted: "é" is the bytes C3 A9 and counts as 1.
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Byte offset of character position pos (clamped to the end).
size_t utf8Offset(const std::string& s, int pos) {
  // The position counts characters and the result counts bytes. For "aéb" and pos 2 the scan meets
  // a at 0, é at 1, skips byte 2 and returns 3, where b starts. A position past the end gives
  // s.size(), which substr still accepts.
  if (pos <= 0) return 0;
  int n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (n == pos) return i;
      ++n;
    }
  }
  return s.size();
}

// Splits UTF-8 text into characters.
std::vector<std::string> utf8Chars(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    // Starting one past i takes at least one byte each round, so the loop ends even on a stray
    // continuation byte, and the pieces joined again give s.
    size_t j = i + 1;
    while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
    out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(Form& form, std::string name, int index) : form_(&form), name_(std::move(name)), index_(index) {
  // The derived part of the control is not built yet here, so addControl may keep the pointer but
  // cannot use the derived class's overrides through it.
  form.addControl(this);
}

// The form is used here, so it has to outlive its controls. The derived part is already gone at
// this point.
Control::~Control() { form_->removeControl(this); }

// Const, yet it calls load() on the form: form_ is a pointer, so constness stops at the control.
// Even reading a property can therefore set off loading.
void Control::touch() const { form_->load(); }
bool Control::quiet() const { return form_->applyingDesign(); }

// The frame is kept by address. OptionButton::setValue compares these pointers, so the container
// also decides which option buttons exclude one another.
void Control::setContainer(Control& frame) {
  container_ = &frame;
  notify(Prop::Geometry);
}

// The comma operator finishes touch() before the field is read, so a value that loading puts there
// is the one returned. The other getters written this way rely on the same order.
int Control::left() const { return touch(), c_.left; }
int Control::top() const { return touch(), c_.top; }
int Control::width() const { return touch(), c_.width; }
int Control::height() const { return touch(), c_.height; }

// The setters for one edge pass the other three values on unchanged, so clamping, comparison and
// the notice stay in one place.
void Control::setLeft(int v) { move(v, top(), width(), height()); }
void Control::setTop(int v) { move(left(), v, width(), height()); }
void Control::setWidth(int v) { move(left(), top(), v, height()); }
void Control::setHeight(int v) { move(left(), top(), width(), v); }
void Control::move(int l, int t) { move(l, t, width(), height()); }

void Control::move(int l, int t, int w, int h) {
  touch();
  // Negative sizes become 0 before the comparison, so asking for width -5 on a control already 0
  // wide counts as no change and sends no notice.
  if (w < 0) w = 0;
  if (h < 0) h = 0;
  if (c_.left == l && c_.top == t && c_.width == w && c_.height == h) return;
  c_.left = l;
  c_.top = t;
  c_.width = w;
  c_.height = h;
  notify(Prop::Geometry);
}

bool Control::visible() const { return touch(), c_.visible; }
void Control::setVisible(bool v) { assign(c_.visible, v, Prop::Visible); }

bool Control::enabled() const { return touch(), c_.enabled; }
void Control::setEnabled(bool v) { assign(c_.enabled, v, Prop::Enabled); }

const std::string& Control::toolTipText() const { return touch(), c_.toolTip; }
void Control::setToolTipText(const std::string& v) { assign(c_.toolTip, v, Prop::ToolTip); }

Color Control::backColor() const { return touch(), c_.back; }
void Control::setBackColor(Color c) { assign(c_.back, c, Prop::Colors); }
Color Control::foreColor() const { return touch(), c_.fore; }
void Control::setForeColor(Color c) { assign(c_.fore, c, Prop::Colors); }

const FontSpec& Control::font() const { return touch(), c_.font; }
void Control::setFont(const FontSpec& f) { assign(c_.font, f, Prop::Font); }
// The font parts are set on a copy, because font() refers to the stored value: setFont needs the
// old font still in place beside the new one.
void Control::setFontName(const std::string& v) {
  FontSpec f = font();
  f.name = v;
  setFont(f);
}
void Control::setFontSize(double v) {
  FontSpec f = font();
  f.size = v;
  setFont(f);
}
void Control::setFontBold(bool v) {
  FontSpec f = font();
  f.bold = v;
  setFont(f);
}
void Control::setFontItalic(bool v) {
  FontSpec f = font();
  f.italic = v;
  setFont(f);
}
void Control::setFontUnderline(bool v) {
  FontSpec f = font();
  f.underline = v;
  setFont(f);
}

int Control::tabIndex() const { return touch(), c_.tabIndex; }
void Control::setTabIndex(int v) {
  touch();
  c_.tabIndex = v;
  notify(Prop::Other);
}
bool Control::tabStop() const { return touch(), c_.tabStop; }
void Control::setTabStop(bool v) {
  touch();
  c_.tabStop = v;
}

void Control::setFocus() {
  touch();
  Control* old = form_->focused_;
  if (old == this) return;
  // Focus moves before either handler runs, so in onLostFocus the old control already answers
  // false to hasFocus() and the new one true. Focusing the control that has the focus returns
  // earlier and runs nothing.
  form_->focused_ = this;
  if (old) old->fire(old->onLostFocus);
  fire(onGotFocus);
  notify(Prop::Other);
}

bool Control::hasFocus() const { return form_->focused_ == this; }

// With keyPreview on, the form's handler comes first. A handler can replace the key, or set it to
// 0 to swallow it, and then the control's own handler is skipped. The result is what is left of
// the key: TextBox::userType drops the character on 0.
int Control::userKeyPress(int keyAscii) {
  touch();
  int k = keyAscii;
  if (form_->keyPreview() && form_->onKeyPress) form_->onKeyPress(k);
  if (k != 0 && onKeyPress) onKeyPress(k);
  return k;
}

// Same order as for a key press, but nothing is returned: a caller does not learn that the form
// swallowed the key.
void Control::userKeyDown(int keyCode, int shift) {
  touch();
  int k = keyCode;
  if (form_->keyPreview() && form_->onKeyDown) form_->onKeyDown(k, shift);
  if (k != 0 && onKeyDown) onKeyDown(k, shift);
}

void Control::userMouseDown(int button, int shift, double x, double y) {
  touch();
  if (onMouseDown) onMouseDown(button, shift, x, y);
}

// Writes the fields without touch() or notify(), so constructors can use it without asking a form
// that is still being built to load.
void Control::setDefaultColors(Color back, Color fore) {
  c_.back = back;
  c_.fore = fore;
}

// Puts the common properties back but keeps the control in its frame. Derived classes call this
// first and then reset their own fields.
void Control::resetToDefault() {
  Control* keepContainer = container_;
  c_ = Common{};
  container_ = keepContainer;
  notify(Prop::Other);
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
  setDefaultColors(kSysWindow, kSysWindowText);
}

void TextBox::resetToDefault() {
  // The base reset has to come first: it puts back the common defaults, colours included, and
  // would wipe the window colours set below.
  Control::resetToDefault();
  s_ = State{};
  setDefaultColors(kSysWindow, kSysWindowText);
}

const std::string& TextBox::text() const { return touch(), s_.text; }

// The one path by which setText and typing change the text. The caret, counted in characters, is
// clamped to the new text and the selection dropped before onChange runs. Nothing is written after
// fire(), so a handler that sets the text again is not overwritten.
void TextBox::replaceText(const std::string& t, int caret) {
  s_.text = t;
  s_.selStart = std::clamp(caret, 0, utf8Length(t));
  s_.selLength = 0;
  notify(Prop::Text);
  fire(onChange);
}

void TextBox::setText(const std::string& t) {
  touch();
  // Copied only when it must be cut: a status text set for every record of
  // a load costs no allocation.
  if (s_.maxLength > 0 && utf8Length(t) > s_.maxLength) {
    // maxLength counts characters, so the cut is turned into a byte offset: with a limit of 3,
    // "añob" becomes "año", which is 4 bytes.
    const std::string v = t.substr(0, utf8Offset(t, s_.maxLength));
    // The cut text is what gets compared, so setting the same overlong text twice runs onChange at
    // most once.
    if (v == s_.text) return;
    replaceText(v, utf8Length(v));
    return;
  }
  if (t == s_.text) return;
  replaceText(t, utf8Length(t));
}

bool TextBox::locked() const { return touch(), s_.locked; }
void TextBox::setLocked(bool v) { assign(s_.locked, v, Prop::Locked); }
int TextBox::maxLength() const { return touch(), s_.maxLength; }
void TextBox::setMaxLength(int v) {
  touch();
  // 0 means no limit, and negative values become 0. Text already in the box is not cut here; the
  // limit counts from the next setText or typed character.
  s_.maxLength = std::max(0, v);
}
bool TextBox::multiLine() const { return touch(), s_.multiLine; }
void TextBox::setMultiLine(bool v) {
  touch();
  s_.multiLine = v;
  notify(Prop::Other);
}
int TextBox::alignment() const { return touch(), s_.alignment; }
void TextBox::setAlignment(int v) {
  touch();
  s_.alignment = v;
  notify(Prop::Other);
}
int TextBox::selStart() const { return touch(), s_.selStart; }
int TextBox::selLength() const { return touch(), s_.selLength; }
// Moving the start drops the selection, so code that selects a range must set selStart first and
// selLength second.
void TextBox::setSelStart(int v) {
  touch();
  s_.selStart = std::clamp(v, 0, utf8Length(s_.text));
  s_.selLength = 0;
}
void TextBox::setSelLength(int v) {
  touch();
  // The length is limited to what follows the start: in "hello" with selStart 3, a length of 10
  // becomes 2.
  s_.selLength = std::clamp(v, 0, utf8Length(s_.text) - s_.selStart);
}
std::string TextBox::selText() const {
  touch();
  // Both ends are turned from characters into bytes, so the cut falls between characters and does
  // not split one.
  size_t a = utf8Offset(s_.text, s_.selStart);
  size_t b = utf8Offset(s_.text, s_.selStart + s_.selLength);
  return s_.text.substr(a, b - a);
}

// Feeds typed text in one character at a time, as key presses would arrive. Returns false if the
// box is locked or disabled at the start or becomes so on the way; characters taken before that
// stay in. True does not mean that text was inserted, since a handler or maxLength may have
// refused it.
bool TextBox::userType(const std::string& typed) {
  touch();
  if (s_.locked || !enabled()) return false;
  for (const std::string& ch : utf8Chars(typed)) {
    int k = static_cast<unsigned char>(ch[0]);
    // Only single-byte characters go through the key handlers. A character of several bytes has no
    // one-byte key code and is inserted as it is.
    if (ch.size() == 1) {
      k = userKeyPress(k);
      if (k == 0) continue;
    }
    if (s_.locked || !enabled()) return false;  // a handler may lock the box
    // Text and selection are read afresh for each character, after the key handlers and the
    // previous onChange, since these may have changed them.
    const std::string& cur = s_.text;
    int len = utf8Length(cur);
    int a = std::clamp(s_.selStart, 0, len);
    int b = std::clamp(a + s_.selLength, a, len);
    if (ch == "\b") {
      // With nothing selected, a backspace takes the character before the caret: "abc" with the
      // caret at 2 gives a = 1, b = 2, and so "ac" with the caret at 1. At the start of the text
      // there is nothing to take.
      if (a == b && a > 0) --a;
      if (a == b) continue;
      std::string next = cur.substr(0, utf8Offset(cur, a)) + cur.substr(utf8Offset(cur, b));
      replaceText(next, a);
      continue;
    }
    // In a single-line box Return has already reached the key handlers above, but inserts nothing.
    if (k == key::Return && !s_.multiLine) continue;
    // Built from k and not from ch, so a key handler that changes the key, say to upper case,
    // changes what is inserted.
    std::string piece = ch.size() == 1 ? std::string(1, static_cast<char>(k)) : ch;
    // The selected characters are about to go, so they free room: 5 characters with 2 selected and
    // a limit of 4 give 5 - 2 + 1 = 4, which fits.
    if (s_.maxLength > 0 && len - (b - a) + 1 > s_.maxLength) continue;
    // The new text is complete before replaceText runs, because cur refers to the stored text that
    // replaceText overwrites.
    std::string next = cur.substr(0, utf8Offset(cur, a)) + piece + cur.substr(utf8Offset(cur, b));
    replaceText(next, a + 1);
  }
  return true;
}

// Takes a whole new text at once, without key handlers. setText still applies maxLength, and the
// result is true even when the text did not change.
bool TextBox::userSetText(const std::string& t) {
  touch();
  if (s_.locked || !enabled()) return false;
  setText(t);
  return true;
}

void TextBox::userClick() {
  touch();
  if (!enabled()) return;
  setFocus();
  if (onClick) onClick();
}

void TextBox::userDblClick() {
  touch();
  if (!enabled()) return;
  // A double click includes a full click here: focus, onClick, then onDblClick.
  userClick();
  if (onDblClick) onDblClick();
}

void TextBox::userDblClickAfterClick() { dblClickAfterClick(); }

// ---------------------------------------------------------------- Label

Label::Label(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}

void Label::resetToDefault() {
  Control::resetToDefault();
  s_ = State{};
}
const std::string& Label::caption() const { return touch(), s_.caption; }
void Label::setCaption(const std::string& c) {
  if (assign(s_.caption, c, Prop::Caption)) fire(onChange);
}
int Label::alignment() const { return touch(), s_.alignment; }
void Label::setAlignment(int v) {
  touch();
  s_.alignment = v;
  notify(Prop::Other);
}
bool Label::wordWrap() const { return touch(), s_.wordWrap; }
void Label::setWordWrap(bool v) {
  touch();
  s_.wordWrap = v;
  notify(Prop::Other);
}
bool Label::autoSize() const { return touch(), s_.autoSize; }
void Label::setAutoSize(bool v) {
  touch();
  s_.autoSize = v;
}
int Label::borderStyle() const { return touch(), s_.borderStyle; }
void Label::setBorderStyle(int v) {
  touch();
  s_.borderStyle = v;
  notify(Prop::Other);
}
bool Label::transparent() const { return touch(), s_.transparent; }
void Label::setTransparent(bool v) {
  touch();
  s_.transparent = v;
  notify(Prop::Colors);
}

// A single & is dropped and a doubled one stands for the sign itself: "&File" gives "File" and
// "R&&D" gives "R&D". An & at the very end is dropped too.
std::string Label::displayText() const {
  const std::string& c = caption();
  std::string out;
  for (size_t i = 0; i < c.size(); ++i) {
    if (c[i] == '&') {
      if (i + 1 < c.size() && c[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += c[i];
  }
  return out;
}

// Clicking a label leaves the focus where it was.
void Label::userClick() {
  touch();
  if (enabled() && onClick) onClick();
}
void Label::userDblClick() {
  touch();
  if (!enabled()) return;
  if (onClick) onClick();
  if (onDblClick) onDblClick();
}

void Label::userDblClickAfterClick() { dblClickAfterClick(); }

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}

void CheckBox::resetToDefault() {
  Control::resetToDefault();
  s_ = State{};
}
const std::string& CheckBox::caption() const { return touch(), s_.caption; }
void CheckBox::setCaption(const std::string& c) { assign(s_.caption, c, Prop::Caption); }
int CheckBox::value() const { return touch(), s_.value; }
// Accepts 0 to 2. False means the value was out of range and nothing changed; setting the present
// value again returns true without a notice or onClick.
bool CheckBox::setValue(int v) {
  touch();
  if (v < 0 || v > 2) return false;
  if (s_.value == v) return true;
  s_.value = v;
  notify(Prop::Value);
  fire(onClick);
  return true;
}
int CheckBox::style() const { return touch(), s_.style; }
void CheckBox::setStyle(int v) {
  touch();
  s_.style = v;
  notify(Prop::Other);
}
void CheckBox::userClick() {
  touch();
  if (!enabled()) return;
  setFocus();
  // A click turns 0 into 1, and both 1 and 2 into 0. onClick comes from setValue, so calling it
  // here as well would run it twice.
  setValue(s_.value == 0 ? 1 : 0);
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}

void OptionButton::resetToDefault() {
  Control::resetToDefault();
  s_ = State{};
}
const std::string& OptionButton::caption() const { return touch(), s_.caption; }
void OptionButton::setCaption(const std::string& c) { assign(s_.caption, c, Prop::Caption); }
bool OptionButton::value() const { return touch(), s_.value; }
void OptionButton::setValue(bool v) {
  touch();
  if (s_.value == v) return;
  // Switching a button off directly leaves its group with none chosen and runs no onClick.
  if (!v) {
    s_.value = false;
    notify(Prop::Value);
    return;
  }
  // The group is the form's option buttons with the same container. The others are switched off,
  // with a notice but no onClick, before this one goes on, so two are not shown as chosen
  // together. The kind test is what makes the cast below valid.
  for (Control* c : form().controls()) {
    if (c == this || c->kind() != ControlKind::OptionButton || c->container() != container()) continue;
    auto* o = static_cast<OptionButton*>(c);
    if (o->s_.value) {
      o->s_.value = false;
      o->notify(Prop::Value);
    }
  }
  s_.value = true;
  notify(Prop::Value);
  fire(onClick);
}
int OptionButton::style() const { return touch(), s_.style; }
void OptionButton::setStyle(int v) {
  touch();
  s_.style = v;
  notify(Prop::Other);
}
void OptionButton::userClick() {
  touch();
  if (!enabled()) return;
  setFocus();
  // Clicking the button already chosen only moves the focus: setValue returns before onClick.
  setValue(true);
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}

void CommandButton::resetToDefault() {
  Control::resetToDefault();
  s_ = State{};
}
const std::string& CommandButton::caption() const { return touch(), s_.caption; }
void CommandButton::setCaption(const std::string& c) { assign(s_.caption, c, Prop::Caption); }
// Setting the value to true presses the button from code, without the enabled and visible tests or
// the focus change of userClick. Setting it to false does nothing.
void CommandButton::setValue(bool v) {
  touch();
  if (v) fire(onClick);
}
int CommandButton::style() const { return touch(), s_.style; }
void CommandButton::setStyle(int v) {
  touch();
  s_.style = v;
  notify(Prop::Colors);
}
bool CommandButton::isDefault() const { return touch(), s_.isDefault; }
void CommandButton::setDefault(bool v) {
  touch();
  s_.isDefault = v;
}
bool CommandButton::isCancel() const { return touch(), s_.isCancel; }
void CommandButton::setCancel(bool v) {
  touch();
  s_.isCancel = v;
}
void CommandButton::userClick() {
  touch();
  if (!enabled() || !visible()) return;
  setFocus();
  if (onClick) onClick();
}

// ---------------------------------------------------------------- Frame

Frame::Frame(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}
void Frame::resetToDefault() {
  Control::resetToDefault();
  caption_.clear();
  borderStyle_ = 1;
}
const std::string& Frame::caption() const { return touch(), caption_; }
void Frame::setCaption(const std::string& c) { assign(caption_, c, Prop::Caption); }
int Frame::borderStyle() const { return touch(), borderStyle_; }
void Frame::setBorderStyle(int v) {
  touch();
  borderStyle_ = v;
  notify(Prop::Other);
}

// ---------------------------------------------------------------- LineStore

std::string listSortKey(const std::string& text) {
  // Folds only A to Z, byte by byte, so "Banana" sorts after "apple". Other letters keep their
  // bytes and, as std::string compares bytes as unsigned, come after the ASCII ones: "é" follows
  // "z".
  std::string k = text;
  for (char& c : k)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return k;
}

// Finds line i by walking over whole blocks. With blocks of 100, 100 and 50 lines, i = 210 passes
// starts 100 and 200 and ends in block 2 at offset 10. An i at or past the end yields a block that
// does not exist, so callers check the range first. Though const, it writes the cache, so
// concurrent reads are not independent.
void LineStore::locate(int i, int& block, int& offset) const {
  // Lists are mostly walked in order: start from the last block found.
  int b = cacheBlock_, start = cacheStart_;
  // The remembered block helps only if it still exists and starts at or before i; the walk goes
  // forward only, so otherwise it begins at the first block.
  if (b >= static_cast<int>(blocks_.size()) || i < start) b = 0, start = 0;
  while (b < static_cast<int>(blocks_.size()) && i >= start + static_cast<int>(blocks_[b].size())) {
    start += static_cast<int>(blocks_[b].size());
    ++b;
  }
  cacheBlock_ = b;
  cacheStart_ = start;
  block = b;
  offset = i - start;
}

// No range check here: the list and combo methods test the index before they call it.
LineStore::Line& LineStore::at(int i) {
  int b, o;
  locate(i, b, o);
  return blocks_[b][o];
}

void LineStore::insert(int i, Line line) {
  // A list filled at its end (as nearly every list is) gets blocks of
  // exactly kBlock lines: a block left to grow past that by doubling holds
  // room for twice its lines, and a big list pays for that room in every
  // block. The first block grows from nothing (a small list stays small,
  // and doubling reaches kBlock exactly); the next ones are reserved whole.
  if (blocks_.empty()) {
    blocks_.emplace_back();
  } else if (i >= size_ && static_cast<int>(blocks_.back().size()) >= kBlock) {
    blocks_.emplace_back().reserve(kBlock);
  }
  int b, o;
  // Appending must not go through locate(), which for i equal to size_ would give the block after
  // the last one.
  if (i >= size_) {
    b = static_cast<int>(blocks_.size()) - 1;
    o = static_cast<int>(blocks_[b].size());
  } else {
    locate(i, b, o);
  }
  auto& blk = blocks_[b];
  blk.insert(blk.begin() + o, std::move(line));
  ++size_;
  // Only insertions inside the list bring a block this far, as appending opens a new block at
  // kBlock. At 2 * kBlock + 1 lines the first kBlock stay and the other kBlock + 1 move to a new
  // block right behind.
  if (static_cast<int>(blk.size()) > 2 * kBlock) {
    std::vector<Line> tail(std::make_move_iterator(blk.begin() + kBlock), std::make_move_iterator(blk.end()));
    blk.resize(kBlock);
    blk.shrink_to_fit();  // the room it grew for went with the tail
    // This may move the blocks in memory, so blk must not be used after it.
    blocks_.insert(blocks_.begin() + b + 1, std::move(tail));
  }
  // The starts of later blocks have shifted, so the remembered position no longer holds.
  cacheBlock_ = 0;
  cacheStart_ = 0;
}

void LineStore::erase(int i) {
  if (i < 0 || i >= size_) return;
  int b, o;
  locate(i, b, o);
  blocks_[b].erase(blocks_[b].begin() + o);
  // Emptied blocks are removed, except a last remaining one. So while size_ is above 0 no block is
  // empty, which upperBound relies on when it reads the last line of the last block.
  if (blocks_[b].empty() && blocks_.size() > 1) blocks_.erase(blocks_.begin() + b);
  --size_;
  cacheBlock_ = 0;
  cacheStart_ = 0;
}

void LineStore::clear() {
  blocks_.clear();
  size_ = 0;
  cacheBlock_ = 0;
  cacheStart_ = 0;
}

// Gives the place after the last line whose key is not greater, so equal keys stay in the order
// they were added: for keys a, b, b, d and a new b the result is 3. The lines must already be in
// key order.
int LineStore::upperBound(const std::string& key) const {
  // A list filled in its own order: the new line goes after the last one.
  if (size_ > 0 && !(key < blocks_.back().back().key)) return size_;
  // Find the block by its last line, then the place inside it.
  int start = 0;
  for (const auto& blk : blocks_) {
    if (!blk.empty() && !(key < blk.back().key)) {
      start += static_cast<int>(blk.size());
      continue;
    }
    // This is the first block whose last key is greater than the new one, so the place lies inside
    // it and a binary search finds it.
    auto it = std::upper_bound(blk.begin(), blk.end(), key,
                               [](const std::string& k, const Line& l) { return k < l.key; });
    return start + static_cast<int>(it - blk.begin());
  }
  return start;
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
  setDefaultColors(kSysWindow, kSysWindowText);
}

void ListBox::resetToDefault() {
  Control::resetToDefault();
  setDefaultColors(kSysWindow, kSysWindowText);
  lines_.clear();
  sorted_ = multiSelect_ = false;
  newIndex_ = listIndex_ = -1;
  topIndex_ = 0;
  if (view_) view_->listReset();
}

bool ListBox::sorted() const { return touch(), sorted_; }
// Set this before filling the list: lines already there are neither reordered nor given sort keys.
void ListBox::setSorted(bool v) {
  touch();
  sorted_ = v;
}

void ListBox::addItem(const std::string& text) {
  touch();
  LineStore::Line line{text, sorted_ ? listSortKey(text) : std::string(), 0, false};
  int at = sorted_ ? lines_.upperBound(line.key) : lines_.size();
  lines_.insert(at, std::move(line));
  // In a sorted list the caller can't know the place beforehand; newIndex tells it, for instance
  // to attach a number with setItemData.
  newIndex_ = at;
  if (listIndex_ >= at) ++listIndex_;
  if (view_) view_->listInserted(at);
}

void ListBox::addItem(const std::string& text, int index) {
  touch();
  // A sorted list chooses the place itself, and an index out of range is ignored as well; an index
  // equal to the count is valid and appends.
  if (sorted_ || index < 0 || index > lines_.size()) {
    addItem(text);
    return;
  }
  lines_.insert(index, LineStore::Line{text, {}, 0, false});
  newIndex_ = index;
  if (listIndex_ >= index) ++listIndex_;
  if (view_) view_->listInserted(index);
}

int ListBox::newIndex() const { return touch(), newIndex_; }
int ListBox::listCount() const { return touch(), lines_.size(); }
std::string ListBox::list(int i) const {
  touch();
  if (i < 0 || i >= lines_.size()) return {};
  return lines_.at(i).text;
}
void ListBox::setList(int i, const std::string& text) {
  touch();
  if (i < 0 || i >= lines_.size()) return;
  lines_.at(i).text = text;
  if (sorted_) lines_.at(i).key = listSortKey(text);
  notify(Prop::List);
}
std::int32_t ListBox::itemData(int i) const {
  touch();
  if (i < 0 || i >= lines_.size()) return 0;
  return lines_.at(i).data;
}
void ListBox::setItemData(int i, std::int32_t v) {
  touch();
  if (i < 0 || i >= lines_.size()) return;
  lines_.at(i).data = v;
}
void ListBox::removeItem(int i) {
  touch();
  if (i < 0 || i >= lines_.size()) return;
  lines_.erase(i);
  if (listIndex_ == i)
    listIndex_ = -1;
  else if (listIndex_ > i)
    --listIndex_;
  if (topIndex_ >= lines_.size()) topIndex_ = std::max(0, lines_.size() - 1);
  if (view_) view_->listRemoved(i);
}
void ListBox::clear() {
  touch();
  lines_.clear();
  listIndex_ = -1;
  newIndex_ = -1;
  topIndex_ = 0;
  if (view_) view_->listReset();
}
int ListBox::listIndex() const { return touch(), listIndex_; }
bool ListBox::setListIndex(int i) {
  touch();
  // -1 is valid and clears the selection. The result tells whether the index was valid, not
  // whether it changed.
  if (i < -1 || i >= lines_.size()) return false;
  if (listIndex_ == i) return true;
  listIndex_ = i;
  notify(Prop::ListIndex);
  fire(onClick);
  return true;
}
std::string ListBox::text() const { return list(listIndex()); }
int ListBox::topIndex() const { return touch(), topIndex_; }
void ListBox::setTopIndex(int i) {
  touch();
  // The inner max keeps the range valid for an empty list, where 0 is the one position left.
  i = std::clamp(i, 0, std::max(0, lines_.size() - 1));
  if (topIndex_ == i) return;
  topIndex_ = i;
  notify(Prop::TopIndex);
  fire(onScroll);
}
bool ListBox::multiSelect() const { return touch(), multiSelect_; }
void ListBox::setMultiSelect(bool v) {
  touch();
  multiSelect_ = v;
}
bool ListBox::selected(int i) const {
  touch();
  if (i < 0 || i >= lines_.size()) return false;
  // With single selection the per-line flags are not used: the selected line is the one at
  // listIndex_.
  return multiSelect_ ? lines_.at(i).selected : i == listIndex_;
}
void ListBox::setSelected(int i, bool v) {
  touch();
  if (i < 0 || i >= lines_.size()) return;
  // With single selection, true selects through setListIndex and its onClick, while false is
  // ignored; setListIndex(-1) clears the selection. With multiple selection just the line's flag
  // changes, without onClick.
  if (!multiSelect_) {
    if (v) setListIndex(i);
    return;
  }
  lines_.at(i).selected = v;
  notify(Prop::List);
}
int ListBox::visibleLines() const {
  // 195 twips a line in the default font.
  return std::max(1, height() / 195);
}
void ListBox::userClick(int i) {
  touch();
  if (!enabled() || i < 0 || i >= lines_.size()) return;
  setFocus();
  // Not done through setListIndex, because a person's click runs onClick even on the line already
  // selected.
  if (listIndex_ != i) {
    listIndex_ = i;
    notify(Prop::ListIndex);
  }
  if (onClick) onClick();
}
void ListBox::userDblClick(int i) {
  touch();
  if (!enabled() || i < 0 || i >= lines_.size()) return;
  userClick(i);
  if (onDblClick) onDblClick();
}
void ListBox::userDblClickAfterClick(int i) {
  touch();
  if (!enabled() || i < 0 || i >= lines_.size()) return;
  // Leaves out the focus change and onClick that userDblClick performs through userClick, so a
  // click already delivered is not repeated.
  if (onDblClick) onDblClick();
}
void ListBox::userScroll(int top) { setTopIndex(top); }

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
  setDefaultColors(kSysWindow, kSysWindowText);
}

void ComboBox::resetToDefault() {
  Control::resetToDefault();
  setDefaultColors(kSysWindow, kSysWindowText);
  lines_.clear();
  style_ = 0;
  listIndex_ = newIndex_ = -1;
  sorted_ = false;
  text_.clear();
  if (view_) view_->listReset();
}
int ComboBox::style() const { return touch(), style_; }
void ComboBox::setStyle(int v) {
  touch();
  style_ = v;
  notify(Prop::Other);
}
bool ComboBox::sorted() const { return touch(), sorted_; }
void ComboBox::setSorted(bool v) {
  touch();
  sorted_ = v;
}
void ComboBox::addItem(const std::string& text) {
  touch();
  LineStore::Line line{text, sorted_ ? listSortKey(text) : std::string(), 0, false};
  int at = sorted_ ? lines_.upperBound(line.key) : lines_.size();
  lines_.insert(at, std::move(line));
  newIndex_ = at;
  if (listIndex_ >= at) ++listIndex_;
  if (view_) view_->listInserted(at);
}
int ComboBox::listCount() const { return touch(), lines_.size(); }
std::string ComboBox::list(int i) const {
  touch();
  if (i < 0 || i >= lines_.size()) return {};
  return lines_.at(i).text;
}
std::int32_t ComboBox::itemData(int i) const {
  touch();
  if (i < 0 || i >= lines_.size()) return 0;
  return lines_.at(i).data;
}
void ComboBox::setItemData(int i, std::int32_t v) {
  touch();
  if (i >= 0 && i < lines_.size()) lines_.at(i).data = v;
}
int ComboBox::newIndex() const { return touch(), newIndex_; }
void ComboBox::removeItem(int i) {
  touch();
  if (i < 0 || i >= lines_.size()) return;
  lines_.erase(i);
  if (listIndex_ == i)
    listIndex_ = -1;
  else if (listIndex_ > i)
    --listIndex_;
  if (view_) view_->listRemoved(i);
}
void ComboBox::clear() {
  touch();
  lines_.clear();
  listIndex_ = -1;
  if (view_) view_->listReset();
}
int ComboBox::listIndex() const { return touch(), listIndex_; }
bool ComboBox::setListIndex(int i) {
  touch();
  if (i < -1 || i >= lines_.size()) return false;
  if (listIndex_ == i) return true;
  listIndex_ = i;
  // Choosing a line brings its text into the box before the ListIndex notice and onClick. onChange
  // is fired for style 0, the style in which userSetText accepts typed text. Clearing the choice
  // with -1 leaves the text as it is.
  if (i >= 0 && text_ != lines_.at(i).text) {
    text_ = lines_.at(i).text;
    notify(Prop::Text);
    if (style_ == 0) fire(onChange);
  }
  notify(Prop::ListIndex);
  fire(onClick);
  return true;
}
const std::string& ComboBox::text() const { return touch(), text_; }
// Sets the text alone: the lines are not searched for a match and listIndex_ does not move.
void ComboBox::setText(const std::string& t) {
  touch();
  if (text_ == t) return;
  text_ = t;
  notify(Prop::Text);
  fire(onChange);
}
void ComboBox::userSelect(int i) {
  touch();
  if (!enabled() || i < 0 || i >= lines_.size()) return;
  setListIndex(i);
}
bool ComboBox::userSetText(const std::string& t) {
  touch();
  if (!enabled() || style_ != 0) return false;
  setText(t);
  return true;
}

// ---------------------------------------------------------------- Timer

Timer::Timer(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
  form.loop().addTimer(this);
}

// The loop holds this timer by pointer, so it must be told before the timer goes. Both form and
// loop must still exist then.
Timer::~Timer() { form().loop().removeTimer(this); }

void Timer::resetToDefault() {
  Control::resetToDefault();
  interval_ = 0;
  enabled_ = true;
  changedSchedule();
}

void Timer::changedSchedule() { form().loop().timerChanged(*this); }

int Timer::interval() const { return touch(), interval_; }
void Timer::setInterval(int ms) {
  touch();
  if (ms < 0) ms = 0;
  // Setting the same interval again does not reach the loop, so it is no way to restart the
  // period.
  if (interval_ == ms) return;
  interval_ = ms;
  changedSchedule();
}
// The timer has its own enabled_, apart from the common enabled property of other controls,
// because a change must reach the loop.
bool Timer::enabled() const { return touch(), enabled_; }
void Timer::setEnabled(bool v) {
  touch();
  if (enabled_ == v) return;
  enabled_ = v;
  changedSchedule();
}
// Reads the fields without touch(), so asking whether a timer should run does not load its form.
bool Timer::active() const { return form().isLoaded() && enabled_ && interval_ > 0; }

void Timer::tick() {
  // A handler that yields to the event loop can meet its own next tick; running_ drops that tick
  // instead of nesting the handler.
  if (running_ || !active()) return;
  running_ = true;
  // Clears running_ on leaving by exception too, such as the ProgramEnded that dispatch() catches;
  // without this the timer could stay blocked.
  struct Reset {
    bool& r;
    ~Reset() { r = false; }
  } reset{running_};
  if (onTimer) onTimer();
}

// ---------------------------------------------------------------- Grid

Grid::Grid(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
  resize(rows_, cols_);
}

void Grid::resetToDefault() {
  Control::resetToDefault();
  // The old cells and sizes are emptied before resize(), which would otherwise carry them over
  // into the fresh 2 by 2 grid.
  rows_ = cols_ = 2;
  fixedRows_ = fixedCols_ = 1;
  row_ = col_ = topRow_ = 1;
  cells_.clear();
  colWidths_.clear();
  rowHeights_.clear();
  resize(2, 2);
}

void Grid::resize(int rows, int cols) {
  rows = std::max(0, rows);
  cols = std::max(0, cols);
  std::vector<Cell> next(static_cast<size_t>(rows) * cols);
  // Cells lie row by row, so their index depends on the column count and they are copied one at a
  // time: going from 2 to 3 columns moves cell (1, 0) from index 2 to 3. The size test covers
  // calls where rows_ and cols_ are set but cells_ is still empty.
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c)
      if (static_cast<size_t>(r) * cols_ + c < cells_.size())
        next[static_cast<size_t>(r) * cols + c] = cells_[static_cast<size_t>(r) * cols_ + c];
  cells_ = std::move(next);
  rows_ = rows;
  cols_ = cols;
  // Columns and rows that remain keep their sizes; new ones get 975 and 240.
  colWidths_.resize(cols, 975);
  rowHeights_.resize(rows, 240);
  // Shrinking pulls the current cell back inside without cell events. In a grid with no rows or
  // columns it rests at 0, where cell() returns nullptr.
  row_ = std::clamp(row_, 0, std::max(0, rows - 1));
  col_ = std::clamp(col_, 0, std::max(0, cols - 1));
  notify(Prop::Cells);
}

// Returns nullptr outside the grid, which callers must test. The pointer holds until the next
// resize(), which replaces the cells.
Grid::Cell* Grid::cell(int r, int c) {
  if (r < 0 || c < 0 || r >= rows_ || c >= cols_) return nullptr;
  return &cells_[static_cast<size_t>(r) * cols_ + c];
}
const Grid::Cell* Grid::cell(int r, int c) const { return const_cast<Grid*>(this)->cell(r, c); }

int Grid::rows() const { return touch(), rows_; }
int Grid::cols() const { return touch(), cols_; }
void Grid::setRows(int n) {
  touch();
  resize(n, cols_);
}
void Grid::setCols(int n) {
  touch();
  resize(rows_, n);
}
int Grid::fixedRows() const { return touch(), fixedRows_; }
int Grid::fixedCols() const { return touch(), fixedCols_; }
void Grid::setFixedRows(int n) {
  touch();
  fixedRows_ = std::clamp(n, 0, rows_);
  notify(Prop::Cells);
}
void Grid::setFixedCols(int n) {
  touch();
  fixedCols_ = std::clamp(n, 0, cols_);
  notify(Prop::Cells);
}
int Grid::row() const { return touch(), row_; }
int Grid::col() const { return touch(), col_; }
void Grid::setRow(int r) {
  touch();
  if (r < 0 || r >= rows_ || r == row_) return;
  // onLeaveCell runs while row_ still names the old cell, so a handler can store an edit there;
  // the enter and change handlers see the new one.
  fire(onLeaveCell);
  row_ = r;
  notify(Prop::ListIndex);
  fire(onEnterCell);
  fire(onRowColChange);
}
void Grid::setCol(int c) {
  touch();
  if (c < 0 || c >= cols_ || c == col_) return;
  fire(onLeaveCell);
  col_ = c;
  notify(Prop::ListIndex);
  fire(onEnterCell);
  fire(onRowColChange);
}
std::string Grid::text() const { return textMatrix(row(), col()); }
void Grid::setText(const std::string& t) { setTextMatrix(row(), col(), t); }
std::string Grid::textMatrix(int r, int c) const {
  touch();
  const Cell* x = cell(r, c);
  return x ? x->text : std::string();
}
void Grid::setTextMatrix(int r, int c, const std::string& t) {
  touch();
  Cell* x = cell(r, c);
  if (!x || x->text == t) return;
  x->text = t;
  notify(Prop::Cells);
}
Color Grid::cellBackColor() const { return cellBackColorAt(row(), col()); }
Color Grid::cellBackColorAt(int r, int c) const {
  touch();
  const Cell* x = cell(r, c);
  return x ? x->back : kSysWindow;
}
void Grid::setCellBackColor(Color color) {
  touch();
  Cell* x = cell(row_, col_);
  if (!x || x->back == color) return;
  x->back = color;
  notify(Prop::Cells);
}
int Grid::colWidth(int c) const {
  touch();
  return c >= 0 && c < cols_ ? colWidths_[c] : 0;
}
void Grid::setColWidth(int c, int w) {
  touch();
  if (c >= 0 && c < cols_) colWidths_[c] = w;
  notify(Prop::Cells);
}
int Grid::rowHeight(int r) const {
  touch();
  return r >= 0 && r < rows_ ? rowHeights_[r] : 0;
}
void Grid::setRowHeight(int r, int h) {
  touch();
  if (r >= 0 && r < rows_) rowHeights_[r] = h;
  notify(Prop::Cells);
}
int Grid::topRow() const { return touch(), topRow_; }
void Grid::setTopRow(int r) {
  touch();
  const int before = topRow_;
  // The scrolling part starts below the fixed rows: with 10 rows and 1 fixed, 0 becomes 1 and 20
  // becomes 9. The inner max keeps the range valid when every row is fixed.
  topRow_ = std::clamp(r, fixedRows_, std::max(fixedRows_, rows_ - 1));
  notify(Prop::TopIndex);
  if (topRow_ != before) fire(onScroll);
}
void Grid::userScroll(int top) {
  touch();
  const int before = topRow_;
  // Same limits as setTopRow, but no TopIndex notice goes to the view, and onScroll is called
  // directly.
  topRow_ = std::clamp(top, fixedRows_, std::max(fixedRows_, rows_ - 1));
  if (topRow_ != before && onScroll) onScroll();
}
int Grid::cellLeft() const {
  touch();
  int x = 0;
  for (int c = 0; c < col_; ++c)
    if (c < fixedCols_ || c >= 0) x += colWidths_[c];
  return x;
}
int Grid::cellTop() const {
  touch();
  int y = 0;
  for (int r = 0; r < fixedRows_; ++r) y += rowHeights_[r];
  // Rows scrolled off above topRow_ take no space. With rows of 240, 1 fixed, topRow_ 5 and row_
  // 7, the top is 240 + 2 * 240 = 720.
  for (int r = std::max(fixedRows_, topRow_); r < row_; ++r) y += rowHeights_[r];
  return y;
}
int Grid::cellWidth() const { return colWidth(col()); }
int Grid::cellHeight() const { return rowHeight(row()); }
void Grid::userClick(int r, int c) {
  touch();
  if (!enabled() || r < 0 || c < 0 || r >= rows_ || c >= cols_) return;
  // The clicked cell is recorded even in the fixed rows and columns, where the current cell does
  // not move but onClick still runs.
  mouseRow_ = r;
  mouseCol_ = c;
  setFocus();
  if (r >= fixedRows_ && c >= fixedCols_) {
    if (r != row_ || c != col_) {
      if (onLeaveCell) onLeaveCell();
      // Row and column change together, so a diagonal move runs the leave and enter handlers once;
      // setRow followed by setCol would run them twice.
      row_ = r;
      col_ = c;
      notify(Prop::ListIndex);
      if (onEnterCell) onEnterCell();
      if (onRowColChange) onRowColChange();
    }
  }
  if (onClick) onClick();
}
void Grid::userDblClickAfterClick(int r, int c) {
  touch();
  if (enabled() && r >= 0 && c >= 0 && r < rows_ && c < cols_ && onDblClick) onDblClick();
}
void Grid::userDblClick(int r, int c) {
  userClick(r, c);
  if (enabled() && onDblClick) onDblClick();
}

// ---------------------------------------------------------------- Image, Line, Menu

Image::Image(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}
void Image::resetToDefault() {
  Control::resetToDefault();
  picture_.clear();
  stretch_ = false;
  borderStyle_ = 0;
}
const std::string& Image::picture() const { return touch(), picture_; }
void Image::setPicture(const std::string& p) { assign(picture_, p, Prop::Other); }
bool Image::stretch() const { return touch(), stretch_; }
void Image::setStretch(bool v) {
  touch();
  stretch_ = v;
  notify(Prop::Other);
}
int Image::borderStyle() const { return touch(), borderStyle_; }
void Image::setBorderStyle(int v) {
  touch();
  borderStyle_ = v;
  notify(Prop::Other);
}
void Image::userClick() {
  touch();
  if (enabled() && onClick) onClick();
}

Line::Line(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}
void Line::resetToDefault() {
  Control::resetToDefault();
  x1_ = y1_ = x2_ = y2_ = 0;
  borderWidth_ = 1;
  borderColor_ = kBlack;
}
int Line::x1() const { return touch(), x1_; }
int Line::y1() const { return touch(), y1_; }
int Line::x2() const { return touch(), x2_; }
int Line::y2() const { return touch(), y2_; }
// Takes both ends at once, so the view gets one Geometry notice and no half-moved line.
void Line::setPoints(int a, int b, int c, int d) {
  touch();
  x1_ = a;
  y1_ = b;
  x2_ = c;
  y2_ = d;
  notify(Prop::Geometry);
}
Color Line::borderColor() const { return touch(), borderColor_; }
void Line::setBorderColor(Color c) {
  touch();
  borderColor_ = c;
  notify(Prop::Colors);
}
int Line::borderWidth() const { return touch(), borderWidth_; }
void Line::setBorderWidth(int w) {
  touch();
  borderWidth_ = w;
  notify(Prop::Geometry);
}

Menu::Menu(Form& form, std::string name, Menu* parent, int index)
    : Control(form, std::move(name), index), parent_(parent) {
  // The parent keeps plain pointers in order of construction, so it has to be built before its
  // entries.
  if (parent_) parent_->children_.push_back(this);
}
void Menu::resetToDefault() {
  Control::resetToDefault();
  caption_.clear();
  checked_ = false;
}
const std::string& Menu::caption() const { return touch(), caption_; }
void Menu::setCaption(const std::string& c) { assign(caption_, c, Prop::Caption); }
bool Menu::checked() const { return touch(), checked_; }
void Menu::setChecked(bool v) { assign(checked_, v, Prop::Value); }
void Menu::userClick() {
  touch();
  // A hidden entry is refused like a disabled one, and the focus does not move.
  if (!enabled() || !visible()) return;
  if (onClick) onClick();
}

}  // namespace lv
