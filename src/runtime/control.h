#pragma once
// Controls of the forms runtime.
//
// A control's properties are plain values. Setting one from code runs the
// matching event handler synchronously, and only when the value really changes,
// exactly as an operator's change would: handlers may nest and re-enter, and the
// windows rely on that chaining (and on guard flags to cut it).
//
// A person's actions come in through the user...() entry points, which the Qt
// view and the tests use alike.
//
// Reading or writing any control of a form that is not loaded loads it first
// (its design values, then its load handler), as the windows expect.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/colors.h"

namespace lv {

class Form;
class Control;

enum class ControlKind {
  TextBox,
  Label,
  CheckBox,
  OptionButton,
  CommandButton,
  Frame,
  ListBox,
  ComboBox,
  Timer,
  Grid,
  Image,
  Line,
  Menu
};

// What changed, so a view can refresh only that.
enum class Prop {
  Text,
  Caption,
  Value,
  Geometry,
  Visible,
  Enabled,
  Colors,
  Font,
  ToolTip,
  Locked,
  List,
  ListIndex,
  TopIndex,
  Cells,
  Other
};

// A view (the Qt widgets) observes one control.
class ControlView {
 public:
  virtual ~ControlView() = default;
  virtual void modelChanged(Prop what) = 0;
  // List boxes and combo boxes: fine-grained list changes.
  virtual void listInserted(int /*index*/) {}
  virtual void listRemoved(int /*index*/) {}
  virtual void listReset() {}
};

struct FontSpec {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const FontSpec&) const = default;
};

// Key codes and mouse buttons the windows use.
namespace key {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Up = 38;
constexpr int Down = 40;
}  // namespace key

class Control {
 public:
  Control(Form& form, std::string name, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  virtual ControlKind kind() const = 0;
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 outside a control array
  Form& form() const { return *form_; }

  // The control's container: its form (nullptr) or a Frame.
  Control* container() const { return container_; }
  void setContainer(Control& frame);

  int left() const;
  int top() const;
  int width() const;
  int height() const;
  void setLeft(int v);
  void setTop(int v);
  void setWidth(int v);
  void setHeight(int v);
  void move(int left, int top, int width, int height);
  void move(int left, int top);

  bool visible() const;
  void setVisible(bool v);
  bool enabled() const;
  void setEnabled(bool v);
  const std::string& toolTipText() const;
  void setToolTipText(const std::string& v);
  Color backColor() const;
  void setBackColor(Color c);
  Color foreColor() const;
  void setForeColor(Color c);

  const FontSpec& font() const;
  void setFont(const FontSpec& f);
  const std::string& fontName() const { return font().name; }
  double fontSize() const { return font().size; }
  bool fontBold() const { return font().bold; }
  bool fontUnderline() const { return font().underline; }
  void setFontName(const std::string& v);
  void setFontSize(double v);
  void setFontBold(bool v);
  void setFontItalic(bool v);
  void setFontUnderline(bool v);

  int tabIndex() const;
  void setTabIndex(int v);
  bool tabStop() const;
  void setTabStop(bool v);

  // Focus: the runtime keeps one focused control per form.
  void setFocus();
  bool hasFocus() const;

  // Events common to most kinds.
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void(int& keyCode, int shift)> onKeyDown;
  std::function<void(int& keyCode, int shift)> onKeyUp;
  std::function<void(int button, int shift, double x, double y)> onMouseDown;
  std::function<void(int button, int shift, double x, double y)> onMouseUp;
  std::function<void(int button, int shift, double x, double y)> onMouseMove;

  // A person's key press into this control (runs onKeyDown and onKeyPress).
  // Returns the key after the handlers (0 when a handler swallowed it).
  int userKeyPress(int keyAscii);
  void userKeyDown(int keyCode, int shift = 0);
  void userMouseDown(int button = 1, int shift = 0, double x = 0, double y = 0);

  void setView(ControlView* v) { view_ = v; }
  ControlView* view() const { return view_; }

  // Back to the state before the design values were applied (used by unload).
  virtual void resetToDefault();

 protected:
  // Loads the form at first use.
  void touch() const;
  // True while design values are applied: no handler runs then.
  bool quiet() const;
  void notify(Prop what) const {
    if (view_) view_->modelChanged(what);
  }
  void fire(const std::function<void()>& handler) {
    if (handler && !quiet()) handler();
  }

  // The kind's own default colours (text boxes and lists are white).
  void setDefaultColors(Color back, Color fore);
  // Loads the form, then stores v and tells the view, only when it differs;
  // true when it changed (the caller then runs its handler, if any).
  template <typename T>
  bool assign(T& field, const T& v, Prop what) {
    touch();
    if (field == v) return false;
    field = v;
    notify(what);
    return true;
  }
  // The second half of a real double-click whose first click was already
  // delivered (the Qt view): only the double-click handler runs.
  void dblClickAfterClick() {
    touch();
    if (enabled() && onDblClick) onDblClick();
  }

  ControlView* view_ = nullptr;

 private:
  struct Common {
    int left = 0, top = 0, width = 1215, height = 375;
    bool visible = true, enabled = true, tabStop = true;
    int tabIndex = 0;
    std::string toolTip;
    Color back = kSysButtonFace;
    Color fore = kSysButtonText;
    FontSpec font;
  };
  Form* form_;
  std::string name_;
  int index_;
  Control* container_ = nullptr;
  Common c_;
  friend class Form;
};

class TextBox : public Control {
 public:
  TextBox(Form& form, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::TextBox; }

  const std::string& text() const;
  // Runs onChange when the text differs.
  void setText(const std::string& t);
  bool locked() const;
  void setLocked(bool v);
  int maxLength() const;  // 0: no limit (characters)
  void setMaxLength(int v);
  bool multiLine() const;
  void setMultiLine(bool v);
  int alignment() const;  // 0 left, 1 right, 2 centre
  void setAlignment(int v);
  int selStart() const;  // in characters
  int selLength() const;
  void setSelStart(int v);
  void setSelLength(int v);
  std::string selText() const;

  std::function<void()> onChange;

  // A person types: one change per character, at the caret (replacing the
  // selection); "\b" deletes the character before the caret. Refused (false)
  // when the box is locked or disabled.
  bool userType(const std::string& typed);
  // A person replaces the whole text (paste, the view's edit); one change.
  bool userSetText(const std::string& t);
  // A click / double-click into the box.
  void userClick();
  void userDblClick();
  // The second half of a real double-click, whose first click was already
  // delivered (the Qt view): only the double-click handler runs.
  void userDblClickAfterClick();

  void resetToDefault() override;

 private:
  struct State {
    std::string text;
    bool locked = false, multiLine = false;
    int maxLength = 0, alignment = 0;
    int selStart = 0, selLength = 0;
  };
  State s_;
  void replaceText(const std::string& t, int caret);
};

class Label : public Control {
 public:
  Label(Form& form, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::Label; }
  const std::string& caption() const;
  void setCaption(const std::string& c);
  int alignment() const;
  void setAlignment(int v);
  bool wordWrap() const;
  void setWordWrap(bool v);
  bool autoSize() const;
  void setAutoSize(bool v);
  int borderStyle() const;  // 0 none, 1 fixed single
  void setBorderStyle(int v);
  bool transparent() const;  // back style 0
  void setTransparent(bool v);
  // The label's text as shown: "&&" shows one "&", a single "&" marks an access key.
  std::string displayText() const;

  std::function<void()> onChange;
  void userClick();
  void userDblClick();
  void userDblClickAfterClick();
  void resetToDefault() override;

 private:
  struct State {
    std::string caption;
    int alignment = 0, borderStyle = 0;
    bool wordWrap = false, autoSize = false, transparent = false;
  };
  State s_;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& form, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::CheckBox; }
  const std::string& caption() const;
  void setCaption(const std::string& c);
  int value() const;  // 0 unchecked, 1 checked, 2 grayed
  // Runs onClick when the value changes; values other than 0-2 are refused (false).
  bool setValue(int v);
  bool checked() const { return value() == 1; }
  int style() const;  // 0 standard, 1 graphical
  void setStyle(int v);

  // A person's click toggles the box (grayed becomes unchecked).
  void userClick();
  void resetToDefault() override;

 private:
  struct State {
    std::string caption;
    int value = 0, style = 0;
  };
  State s_;
};

class OptionButton : public Control {
 public:
  OptionButton(Form& form, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::OptionButton; }
  const std::string& caption() const;
  void setCaption(const std::string& c);
  bool value() const;
  // true: the other options of the same container are cleared silently and
  // onClick of this one runs (only when it was not selected). false: cleared
  // silently.
  void setValue(bool v);
  int style() const;
  void setStyle(int v);
  void userClick();
  void resetToDefault() override;

 private:
  struct State {
    std::string caption;
    bool value = false;
    int style = 0;
  };
  State s_;
};

class CommandButton : public Control {
 public:
  CommandButton(Form& form, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::CommandButton; }
  const std::string& caption() const;
  void setCaption(const std::string& c);
  bool value() const { return false; }
  // setValue(true) runs onClick, as pressing the button does.
  void setValue(bool v);
  int style() const;  // 1 graphical: the back colour shows
  void setStyle(int v);
  bool isDefault() const;
  void setDefault(bool v);
  bool isCancel() const;
  void setCancel(bool v);
  // A person clicks: runs onClick when the button is enabled and visible.
  void userClick();
  void resetToDefault() override;

 private:
  struct State {
    std::string caption;
    int style = 0;
    bool isDefault = false, isCancel = false;
  };
  State s_;
};

class Frame : public Control {
 public:
  Frame(Form& form, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::Frame; }
  const std::string& caption() const;
  void setCaption(const std::string& c);
  int borderStyle() const;
  void setBorderStyle(int v);
  void resetToDefault() override;

 private:
  std::string caption_;
  int borderStyle_ = 1;
};

// Ordered list storage that stays fast for 32000 lines: blocks of lines, so an
// insert in the middle copies one block, not the whole list.
class LineStore {
 public:
  struct Line {
    std::string text;
    std::string key;  // comparison key (case-folded)
    std::int32_t data = 0;
    bool selected = false;
  };
  int size() const { return size_; }
  Line& at(int i);
  const Line& at(int i) const { return const_cast<LineStore*>(this)->at(i); }
  void insert(int i, Line line);
  void erase(int i);
  void clear();
  // Position a sorted insert of `key` goes to (after equal keys).
  int upperBound(const std::string& key) const;

 private:
  static constexpr int kBlock = 512;
  std::vector<std::vector<Line>> blocks_;
  int size_ = 0;
  mutable int cacheBlock_ = 0, cacheStart_ = 0;
  void locate(int i, int& block, int& offset) const;
};

// The platform list box's text comparison: case-insensitive, character by
// character (blanks before digits, digits in their order).
std::string listSortKey(const std::string& text);

class ListBox : public Control {
 public:
  ListBox(Form& form, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::ListBox; }

  bool sorted() const;
  void setSorted(bool v);  // design time
  void addItem(const std::string& text);
  void addItem(const std::string& text, int index);  // unsorted lists only
  int newIndex() const;
  int listCount() const;
  std::string list(int i) const;  // "" outside the list
  void setList(int i, const std::string& text);
  std::int32_t itemData(int i) const;
  void setItemData(int i, std::int32_t v);
  void removeItem(int i);
  void clear();
  int listIndex() const;
  // Selecting a line from code runs onClick when the index changes; an index
  // outside -1..listCount()-1 is refused (false).
  bool setListIndex(int i);
  std::string text() const;  // the selected line
  int topIndex() const;
  void setTopIndex(int i);
  bool multiSelect() const;
  void setMultiSelect(bool v);
  bool selected(int i) const;
  void setSelected(int i, bool v);
  // Number of lines that fit the box's height (for scrolling).
  int visibleLines() const;

  std::function<void()> onScroll;

  // A person clicks line i: selects it and always runs onClick (also on the
  // line already selected).
  void userClick(int i);
  void userDblClick(int i);
  void userDblClickAfterClick(int i);
  void userScroll(int top);
  void resetToDefault() override;

 private:
  LineStore lines_;
  bool sorted_ = false, multiSelect_ = false;
  int newIndex_ = -1, listIndex_ = -1, topIndex_ = 0;
};

class ComboBox : public Control {
 public:
  ComboBox(Form& form, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::ComboBox; }
  int style() const;  // 0 drop-down combo (editable), 2 drop-down list
  void setStyle(int v);
  void addItem(const std::string& text);
  int listCount() const;
  std::string list(int i) const;
  std::int32_t itemData(int i) const;
  void setItemData(int i, std::int32_t v);
  int newIndex() const;
  void removeItem(int i);
  void clear();
  int listIndex() const;
  bool setListIndex(int i);  // runs onClick on a change; sets the text
  const std::string& text() const;
  void setText(const std::string& t);  // runs onChange on a change
  bool sorted() const;
  void setSorted(bool v);

  std::function<void()> onChange;

  void userSelect(int i);                   // picks a line: onClick
  bool userSetText(const std::string& t);  // typing (style 0 only): onChange
  void resetToDefault() override;

 private:
  LineStore lines_;
  int style_ = 0, listIndex_ = -1, newIndex_ = -1;
  bool sorted_ = false;
  std::string text_;
};

class Timer : public Control {
 public:
  Timer(Form& form, std::string name, int index = -1);
  ~Timer() override;
  ControlKind kind() const override { return ControlKind::Timer; }
  int interval() const;  // ms; 0 disables
  void setInterval(int ms);
  bool enabled() const;
  void setEnabled(bool v);
  // Ticking: enabled, a positive interval and the form loaded.
  bool active() const;

  std::function<void()> onTimer;

  // Called by the event loop when the timer falls due. A tick that falls due
  // while the handler still runs (it may yield) is dropped.
  void tick();
  bool running() const { return running_; }
  void resetToDefault() override;

 private:
  int interval_ = 0;
  bool enabled_ = true;
  bool running_ = false;
  void changedSchedule();
};

class Grid : public Control {
 public:
  Grid(Form& form, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::Grid; }
  int rows() const;
  int cols() const;
  void setRows(int n);
  void setCols(int n);
  int fixedRows() const;
  int fixedCols() const;
  void setFixedRows(int n);
  void setFixedCols(int n);
  int row() const;
  int col() const;
  // Moving the current cell runs onLeaveCell, then onEnterCell (and onRowColChange).
  void setRow(int r);
  void setCol(int c);
  std::string text() const;  // the current cell
  void setText(const std::string& t);
  std::string textMatrix(int r, int c) const;
  void setTextMatrix(int r, int c, const std::string& t);
  Color cellBackColor() const;  // the current cell
  void setCellBackColor(Color c);
  Color cellBackColorAt(int r, int c) const;
  int colWidth(int c) const;
  void setColWidth(int c, int w);
  int rowHeight(int r) const;
  void setRowHeight(int r, int h);
  int topRow() const;
  void setTopRow(int r);
  int cellLeft() const;  // twips, of the current cell within the grid
  int cellTop() const;
  int cellWidth() const;
  int cellHeight() const;
  int mouseRow() const { return mouseRow_; }
  int mouseCol() const { return mouseCol_; }

  std::function<void()> onEnterCell;
  std::function<void()> onLeaveCell;
  std::function<void()> onRowColChange;
  // The rows shown moved (a person scrolled, or topRow was set to another row).
  std::function<void()> onScroll;

  // A person clicks a cell: moves there, then onClick.
  void userClick(int r, int c);
  void userDblClick(int r, int c);
  void userDblClickAfterClick(int r, int c);
  // A person scrolls so that row `top` is the first scrollable row shown.
  void userScroll(int top);
  void resetToDefault() override;

 private:
  struct Cell {
    std::string text;
    Color back = kSysWindow;
  };
  int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1, row_ = 1, col_ = 1, topRow_ = 1;
  int mouseRow_ = 0, mouseCol_ = 0;
  std::vector<Cell> cells_;
  std::vector<int> colWidths_, rowHeights_;
  void resize(int rows, int cols);
  Cell* cell(int r, int c);
  const Cell* cell(int r, int c) const;
};

class Image : public Control {
 public:
  Image(Form& form, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::Image; }
  const std::string& picture() const;  // a file path, or a name of a built-in picture
  void setPicture(const std::string& p);
  bool stretch() const;
  void setStretch(bool v);
  int borderStyle() const;
  void setBorderStyle(int v);
  void userClick();
  void resetToDefault() override;

 private:
  std::string picture_;
  bool stretch_ = false;
  int borderStyle_ = 0;
};

class Line : public Control {
 public:
  Line(Form& form, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::Line; }
  int x1() const;
  int y1() const;
  int x2() const;
  int y2() const;
  void setPoints(int x1, int y1, int x2, int y2);
  Color borderColor() const;
  void setBorderColor(Color c);
  int borderWidth() const;
  void setBorderWidth(int w);
  void resetToDefault() override;

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, borderWidth_ = 1;
  Color borderColor_ = kBlack;
};

// A menu item. Items without a parent form the window's menu bar, in the order
// they are created; an item with children is a drop-down.
class Menu : public Control {
 public:
  Menu(Form& form, std::string name, Menu* parent = nullptr, int index = -1);
  ControlKind kind() const override { return ControlKind::Menu; }
  Menu* parent() const { return parent_; }
  const std::vector<Menu*>& children() const { return children_; }
  const std::string& caption() const;  // "-" is a separator
  void setCaption(const std::string& c);
  bool checked() const;
  void setChecked(bool v);
  void userClick();
  void resetToDefault() override;

 private:
  Menu* parent_;
  std::vector<Menu*> children_;
  std::string caption_;
  bool checked_ = false;
};

// A control array: elements by index, e.g. Txt_AutoSphere(0), Txt_From[3].
template <typename T>
class ControlArray {
 public:
  ControlArray(Form& form, std::string name, std::initializer_list<int> indexes)
      : form_(form), name_(std::move(name)) {
    for (int i : indexes) load(i);
  }
  ControlArray(Form& form, std::string name, int first, int last) : form_(form), name_(std::move(name)) {
    for (int i = first; i <= last; ++i) load(i);
  }
  T& operator()(int i) const { return *items_.at(i); }
  T& operator[](int i) const { return *items_.at(i); }
  bool has(int i) const { return items_.count(i) != 0; }
  T& load(int i) {
    auto& p = items_[i];
    if (!p) p = std::make_unique<T>(form_, name_, i);
    return *p;
  }
  int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  int count() const { return static_cast<int>(items_.size()); }
  const std::string& name() const { return name_; }
  template <typename F>
  void forEach(F f) const {
    for (auto& [i, p] : items_) f(i, *p);
  }

 private:
  Form& form_;
  std::string name_;
  std::map<int, std::unique_ptr<T>> items_;
};

}  // namespace lv
