/*
 * Sets up a form's window and controls from a textual design. parse turns the whole text into rows
 * of settings without touching the form, then Applier takes the rows in order, finds the control
 * each one names and passes every value to the matching setter. Values stay as strings until the
 * property is known, because the property decides between number, switch, colour and text. Trouble
 * at either stage surfaces as a DesignError naming the form and the line. Since settings take
 * effect one by one, those before a failing one remain in force.
 */
#include "runtime/design.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

namespace {

// One property setting of a row: the name and its value, read but not yet
// converted (the property decides what form its value takes).
struct Setting {
  std::string name;
  std::vector<std::string> parts;  // comma-separated parts; texts already unquoted
  // Runs parallel to parts, one entry each. It keeps "5" in quotes apart from a bare 5: the
  // number, boolean and colour readers refuse quoted parts, while text takes them as they are.
  std::vector<bool> quotedPart;
};

// line is where the row begins, so a bad value on a continuation line is reported under the row's
// first line. index stays -1 for a control named without parentheses.
struct Row {
  int line = 0;
  std::string control;
  int index = -1;
  std::vector<Setting> settings;
};

// Applies rows to one form. row_ and setting_ point at the row and setting in hand, so the value
// readers and error messages need no arguments for them; both must be set before a reader runs.
// The rows, the form and the text lookup are held by address and have to outlive their use here.
class Applier {
 public:
  Applier(Form& form, const DesignTexts& texts) : form_(form), texts_(texts) {}

  // The name "form" addresses the window itself, so a control of that name can't be reached from a
  // design. Settings run left to right, and a later one sees the effect of those before it.
  void apply(const Row& row) {
    row_ = &row;
    if (row.control == "form") {
      for (const Setting& s : row.settings) formProperty(s);
      return;
    }
    Control* c = form_.find(row.control, row.index);
    if (!c) fail("no control " + label());
    for (const Setting& s : row.settings) property(*c, s);
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw DesignError(form_.name() + " design line " + std::to_string(row_ ? row_->line : 0) + ": " + what);
  }

 private:
  Form& form_;
  const DesignTexts& texts_;
  const Row* row_ = nullptr;
  const Setting* setting_ = nullptr;

  std::string label() const {
    return row_->control + (row_->index >= 0 ? "(" + std::to_string(row_->index) + ")" : "");
  }
  [[noreturn]] void badValue() const { fail("bad value for " + setting_->name + " of " + label()); }

  // Call this before reading parts by number: the readers use at(), which would otherwise throw
  // std::out_of_range instead of a DesignError with the line.
  void expectParts(size_t n) const {
    if (setting_->parts.size() != n) badValue();
  }
  int integer(size_t i) const {
    const std::string& v = setting_->parts.at(i);
    if (setting_->quotedPart.at(i) || v.empty()) badValue();
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    // strtol stops at the first character it can't use, so "12x" leaves end on the x and is
    // refused rather than read as 12.
    if (*end) badValue();
    return static_cast<int>(n);
  }
  int integer() const { return expectParts(1), integer(0); }
  double decimal() const {
    expectParts(1);
    const std::string& v = setting_->parts[0];
    if (setting_->quotedPart[0] || v.empty()) badValue();
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    if (*end) badValue();
    return d;
  }
  bool boolean() const {
    expectParts(1);
    const std::string& v = setting_->parts[0];
    if (!setting_->quotedPart[0] && v == "true") return true;
    if (!setting_->quotedPart[0] && v == "false") return false;
    badValue();
  }
  // A quoted part is the text itself. An unquoted #12 asks the lookup for text 12, and is a bad
  // value when no lookup was given. Any other bare word is refused, so forgotten quotes show up as
  // an error.
  std::string text(size_t i) const {
    const std::string& v = setting_->parts.at(i);
    if (setting_->quotedPart.at(i)) return v;
    if (v.size() > 1 && v[0] == '#') {
      char* end = nullptr;
      long n = std::strtol(v.c_str() + 1, &end, 10);
      if (*end || !texts_) badValue();
      return texts_(static_cast<int>(n));
    }
    badValue();
  }
  std::string text() const { return expectParts(1), text(0); }
  // Accepts a name from kNamedColors, spelled exactly, or &H with exactly eight hex digits:
  // &H000000FF is ten characters long and gives 255. Shorter hex forms are refused.
  Color color() const {
    expectParts(1);
    const std::string& v = setting_->parts[0];
    if (setting_->quotedPart[0]) badValue();
    for (const NamedColor& c : kNamedColors)
      if (v == c.name) return c.value;
    if (v.size() == 10 && v.compare(0, 2, "&H") == 0) {
      char* end = nullptr;
      unsigned long n = std::strtoul(v.c_str() + 2, &end, 16);
      if (!*end) return static_cast<Color>(n);
    }
    badValue();
  }

  // The kind test is what makes the static_cast valid, so k must be the kind that belongs to T. A
  // control of another kind ends in an error naming the property.
  template <typename T>
  T& as(Control& c, ControlKind k) const {
    if (c.kind() != k) fail(label() + " has no property " + setting_->name);
    return static_cast<T&>(c);
  }

  void formProperty(const Setting& s) {
    setting_ = &s;
    const std::string& n = s.name;
    Form& f = form_;
    if (n == "Caption") f.setCaption(text());
    else if (n == "Move") expectParts(4), f.move(integer(0), integer(1), integer(2), integer(3));
    else if (n == "Left") f.setLeft(integer());
    else if (n == "Top") f.setTop(integer());
    else if (n == "Width") f.setWidth(integer());
    else if (n == "Height") f.setHeight(integer());
    else if (n == "BackColor") f.setBackColor(color());
    else if (n == "BorderStyle") f.setBorderStyle(integer());
    else if (n == "ControlBox") f.setControlBox(boolean());
    else if (n == "MinButton") f.setMinButton(boolean());
    else if (n == "MaxButton") f.setMaxButton(boolean());
    else if (n == "KeyPreview") f.setKeyPreview(boolean());
    else if (n == "WindowState") f.setWindowState(integer());
    else if (n == "FontName" || n == "FontSize" || n == "FontBold" || n == "FontItalic" || n == "FontUnderline") {
      // A design sets one font property at a time but the setter takes a whole font, so the
      // current one is copied, changed in one field and set again. The other fields keep what
      // earlier settings gave them.
      FontSpec font = f.font();
      fontProperty(font);
      f.setFont(font);
    } else fail("the window has no property " + n);
  }

  // One of the font's properties into `font`.
  void fontProperty(FontSpec& font) const {
    // Both callers let only the five font names through, which is why the last branch can take
    // FontUnderline without testing for it.
    const std::string& n = setting_->name;
    if (n == "FontName") font.name = text();
    else if (n == "FontSize") font.size = decimal();
    else if (n == "FontBold") font.bold = boolean();
    else if (n == "FontItalic") font.italic = boolean();
    else font.underline = boolean();
  }

  // Tries the properties by name. Where several kinds share one, the first kinds are tested by
  // hand and the last goes through as(), which also produces the error for every kind that lacks
  // the property.
  void property(Control& c, const Setting& s) {
    setting_ = &s;
    const std::string& n = s.name;
    using K = ControlKind;
    const K k = c.kind();
    if (n == "in") {
      expectParts(1);
      // NAME or NAME(index), an element of an array of frames.
      std::string name = s.parts[0];
      int index = -1;
      // For fra(2), strtol reads 2 and must stop on the closing parenthesis; the name is then cut
      // back to fra. Without an index, -1 is passed to find, the same value a row without one
      // carries.
      if (size_t open = name.find('('); open != std::string::npos && name.back() == ')') {
        char* end = nullptr;
        index = static_cast<int>(std::strtol(name.c_str() + open + 1, &end, 10));
        if (*end != ')') badValue();
        name.resize(open);
      }
      // A quoted name is treated like an unknown one, and a control that isn't a frame is refused
      // too, so only a frame can become the container.
      Control* frame = s.quotedPart[0] ? nullptr : form_.find(name, index);
      if (!frame || frame->kind() != K::Frame) badValue();
      c.setContainer(*frame);
    } else if (n == "Move") {
      expectParts(4);
      c.move(integer(0), integer(1), integer(2), integer(3));
    } else if (n == "Left") c.setLeft(integer());
    else if (n == "Top") c.setTop(integer());
    else if (n == "Width") c.setWidth(integer());
    else if (n == "Height") c.setHeight(integer());
    else if (n == "Visible") c.setVisible(boolean());
    else if (n == "Enabled") {
      if (k == K::Timer) static_cast<Timer&>(c).setEnabled(boolean());
      else c.setEnabled(boolean());
    } else if (n == "ToolTipText") c.setToolTipText(text());
    else if (n == "BackColor") c.setBackColor(color());
    else if (n == "ForeColor") c.setForeColor(color());
    else if (n == "FontName" || n == "FontSize" || n == "FontBold" || n == "FontItalic" || n == "FontUnderline") {
      FontSpec font = c.font();
      fontProperty(font);
      c.setFont(font);
    } else if (n == "TabIndex") c.setTabIndex(integer());
    else if (n == "TabStop") c.setTabStop(boolean());
    else if (n == "Caption") caption(c);
    else if (n == "Text") {
      if (k == K::TextBox) static_cast<TextBox&>(c).setText(text());
      else if (k == K::ComboBox) static_cast<ComboBox&>(c).setText(text());
      else as<Grid>(c, K::Grid).setText(text());
    } else if (n == "Alignment") {
      if (k == K::TextBox) static_cast<TextBox&>(c).setAlignment(integer());
      else as<Label>(c, K::Label).setAlignment(integer());
    } else if (n == "Style") style(c);
    else if (n == "BorderStyle") {
      if (k == K::Label) static_cast<Label&>(c).setBorderStyle(integer());
      else if (k == K::Frame) static_cast<Frame&>(c).setBorderStyle(integer());
      else as<Image>(c, K::Image).setBorderStyle(integer());
    } else if (n == "Value") {
      if (k == K::CheckBox) {
        // The setter reports through its result whether it took the number; a refusal becomes a
        // design error with the line.
        if (!static_cast<CheckBox&>(c).setValue(integer())) badValue();
      } else as<OptionButton>(c, K::OptionButton).setValue(boolean());
    } else if (n == "Sorted") {
      if (k == K::ComboBox) static_cast<ComboBox&>(c).setSorted(boolean());
      else as<ListBox>(c, K::ListBox).setSorted(boolean());
    } else if (n == "Locked") as<TextBox>(c, K::TextBox).setLocked(boolean());
    else if (n == "MaxLength") as<TextBox>(c, K::TextBox).setMaxLength(integer());
    else if (n == "MultiLine") as<TextBox>(c, K::TextBox).setMultiLine(boolean());
    else if (n == "SelStart") as<TextBox>(c, K::TextBox).setSelStart(integer());
    else if (n == "SelLength") as<TextBox>(c, K::TextBox).setSelLength(integer());
    else if (n == "WordWrap") as<Label>(c, K::Label).setWordWrap(boolean());
    else if (n == "AutoSize") as<Label>(c, K::Label).setAutoSize(boolean());
    else if (n == "Transparent") as<Label>(c, K::Label).setTransparent(boolean());
    else if (n == "Default") as<CommandButton>(c, K::CommandButton).setDefault(boolean());
    else if (n == "Cancel") as<CommandButton>(c, K::CommandButton).setCancel(boolean());
    else if (n == "MultiSelect") as<ListBox>(c, K::ListBox).setMultiSelect(boolean());
    else if (n == "Interval") as<Timer>(c, K::Timer).setInterval(integer());
    else if (n == "Picture") as<Image>(c, K::Image).setPicture(text());
    else if (n == "Stretch") as<Image>(c, K::Image).setStretch(boolean());
    else if (n == "Points") {
      Line& l = as<Line>(c, K::Line);
      expectParts(4);
      l.setPoints(integer(0), integer(1), integer(2), integer(3));
    } else if (n == "BorderColor") as<Line>(c, K::Line).setBorderColor(color());
    else if (n == "BorderWidth") as<Line>(c, K::Line).setBorderWidth(integer());
    else if (n == "Checked") as<Menu>(c, K::Menu).setChecked(boolean());
    else if (n == "Rows") as<Grid>(c, K::Grid).setRows(integer());
    else if (n == "Cols") as<Grid>(c, K::Grid).setCols(integer());
    else if (n == "FixedRows") as<Grid>(c, K::Grid).setFixedRows(integer());
    else if (n == "FixedCols") as<Grid>(c, K::Grid).setFixedCols(integer());
    else if (n == "Row") as<Grid>(c, K::Grid).setRow(integer());
    else if (n == "Col") as<Grid>(c, K::Grid).setCol(integer());
    else if (n == "TopRow") as<Grid>(c, K::Grid).setTopRow(integer());
    else if (n == "CellBackColor") as<Grid>(c, K::Grid).setCellBackColor(color());
    else if (n == "ColWidth") {
      // The kind is checked before the number of parts, so a control without this property is
      // reported as such even when its value is malformed too.
      Grid& g = as<Grid>(c, K::Grid);
      expectParts(2);
      g.setColWidth(integer(0), integer(1));
    } else if (n == "RowHeight") {
      Grid& g = as<Grid>(c, K::Grid);
      expectParts(2);
      g.setRowHeight(integer(0), integer(1));
    } else if (n == "TextMatrix") {
      Grid& g = as<Grid>(c, K::Grid);
      expectParts(3);
      g.setTextMatrix(integer(0), integer(1), text(2));
    } else fail(label() + " has no property " + n);
  }

  // The text is read before the kind is looked at, so a malformed value is reported ahead of a
  // missing property. A new kind with a caption needs its own case here.
  void caption(Control& c) {
    const std::string t = text();
    switch (c.kind()) {
      case ControlKind::Label: static_cast<Label&>(c).setCaption(t); break;
      case ControlKind::CheckBox: static_cast<CheckBox&>(c).setCaption(t); break;
      case ControlKind::OptionButton: static_cast<OptionButton&>(c).setCaption(t); break;
      case ControlKind::CommandButton: static_cast<CommandButton&>(c).setCaption(t); break;
      case ControlKind::Frame: static_cast<Frame&>(c).setCaption(t); break;
      case ControlKind::Menu: static_cast<Menu&>(c).setCaption(t); break;
      default: fail(label() + " has no property Caption");
    }
  }

  void style(Control& c) {
    const int v = integer();
    switch (c.kind()) {
      case ControlKind::CheckBox: static_cast<CheckBox&>(c).setStyle(v); break;
      case ControlKind::OptionButton: static_cast<OptionButton&>(c).setStyle(v); break;
      case ControlKind::CommandButton: static_cast<CommandButton&>(c).setStyle(v); break;
      case ControlKind::ComboBox: static_cast<ComboBox&>(c).setStyle(v); break;
      default: fail(label() + " has no property Style");
    }
  }
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Splits the design into rows; a line starting with a blank continues the row
// above, "#" starts a comment line.
std::vector<Row> parse(std::string_view design) {
  std::vector<Row> rows;
  int lineNo = 0;
  size_t pos = 0;
  // The <= lets the last line through without a newline at its end. A design that ends in one
  // yields an extra empty line, which is skipped below.
  while (pos <= design.size()) {
    size_t end = design.find('\n', pos);
    if (end == std::string_view::npos) end = design.size();
    std::string_view line = design.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    // Blank and comment lines are dropped before the row logic, so they may stand between a row
    // and its continuation. The # may be indented; inside a setting it has no such meaning.
    if (i == line.size() || line[i] == '#') continue;
    auto err = [&](const std::string& what) {
      throw DesignError("design line " + std::to_string(lineNo) + ": " + what);
    };
    // Text in the first column opens a new row. For lst(2) Move=10,20,30,40 the control is lst,
    // the index 2, and the rest becomes one setting with four parts.
    if (i == 0) {
      Row row;
      row.line = lineNo;
      while (i < line.size() && !isBlank(line[i]) && line[i] != '(') row.control += line[i++];
      if (i < line.size() && line[i] == '(') {
        size_t close = line.find(')', i);
        if (close == std::string_view::npos) err("unclosed index");
        row.index = std::atoi(std::string(line.substr(i + 1, close - i - 1)).c_str());
        i = close + 1;
      }
      rows.push_back(std::move(row));
    } else if (rows.empty()) {
      err("a continuation line before any row");
    }
    // Taken after the push, since adding a row may move the others in memory. No row is added
    // while this reference is in use.
    Row& row = rows.back();
    while (true) {
      while (i < line.size() && isBlank(line[i])) ++i;
      if (i == line.size()) break;
      Setting s;
      while (i < line.size() && line[i] != '=' && !isBlank(line[i])) s.name += line[i++];
      if (i == line.size() || line[i] != '=') err("no value for " + s.name);
      ++i;
      // Parts up to the next blank outside quotes.
      while (true) {
        // Inside quotes, blanks and commas belong to the text: "a, b",3 gives the parts a, b
        // (quoted) and 3 (unquoted). An empty unquoted part is stored too and left for the value
        // readers to refuse.
        std::string part;
        bool quoted = false;
        if (i < line.size() && line[i] == '"') {
          quoted = true;
          ++i;
          while (true) {
            if (i == line.size()) err("unclosed text for " + s.name);
            char ch = line[i++];
            if (ch == '"') break;
            if (ch == '\\' && i < line.size()) {
              char e = line[i++];
              // Besides r, n and t, a backslash yields the character after it, which is how a
              // quote or a backslash gets into a text.
              part += e == 'r' ? '\r' : e == 'n' ? '\n' : e == 't' ? '\t' : e;
            } else {
              part += ch;
            }
          }
        } else {
          while (i < line.size() && line[i] != ',' && !isBlank(line[i])) part += line[i++];
        }
        s.parts.push_back(std::move(part));
        s.quotedPart.push_back(quoted);
        if (i < line.size() && line[i] == ',') {
          ++i;
          continue;
        }
        break;
      }
      // Only a quoted part can lead here, as in "a"b: an unquoted one runs on until a comma, a
      // blank or the end of the line.
      if (i < line.size() && !isBlank(line[i])) err("text after the value of " + s.name);
      row.settings.push_back(std::move(s));
    }
  }
  return rows;
}

}  // namespace

void applyDesign(Form& form, std::string_view design, const DesignTexts& texts) {
  Applier applier(form, texts);
  std::vector<Row> rows;
  try {
    // The whole design is parsed before the first setter runs, so a syntax error leaves the form
    // as it was.
    rows = parse(design);
  } catch (const DesignError& e) {
    // parse doesn't know the form, so its name is put in front here. Errors from apply already
    // carry it through fail, which is why they stay outside this try.
    throw DesignError(form.name() + " " + e.what());
  }
  for (const Row& row : rows) applier.apply(row);
}

}  // namespace lv
