// Every window as loaded, control by control and property by property, in
// English and in Spanish, pinned by golden files under tests/ui/golden/. A
// change to any window's design shows here as a changed line.
//
// To accept an intended change, look at the diff and at the NAME.actual file
// written beside the golden file, then rename it over the golden file.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/golden.h"
#include "ui/ui_station.h"

namespace lv {
namespace {

using test::UiStation;

// "%g" drops trailing zeros and keeps up to six significant digits, so 12.0 prints as "12" and
// 8.25 as "8.25".
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Padded to eight upper-case digits so that colors line up and compare as text. The cast makes a
// negative value print as its bit pattern, for example -1 as FFFFFFFF.
std::string hex(Color c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(c));
  return buf;
}

// Shows blanks at the ends, line breaks and quotes so every character counts.
std::string quoted(const std::string& s) {
  // The result is built byte by byte, so accented letters in UTF-8 pass through unchanged.
  std::string out = "\"";
  for (char ch : s) {
    // The backslash must be escaped along with the rest. Otherwise a caption holding a real line
    // break and one holding a backslash followed by "n" would give the same dump.
    if (ch == '\r') out += "\\r";
    else if (ch == '\n') out += "\\n";
    else if (ch == '\t') out += "\\t";
    else if (ch == '"') out += "\\\"";
    else if (ch == '\\') out += "\\\\";
    else out += ch;
  }
  return out + "\"";
}

// A style is written only when it is set, so a plain font ends after its size and turning on bold
// adds one word to the line.
std::string fontText(const FontSpec& f) {
  return quoted(f.name) + " " + num(f.size) + (f.bold ? " bold" : "") + (f.italic ? " italic" : "") +
         (f.underline ? " underline" : "");
}

// The names are written into the golden files, so renaming one here changes the first line of each
// control of that kind. The switch has no default, which lets a compiler that checks enum switches
// point out a kind without a case.
const char* kindName(ControlKind k) {
  switch (k) {
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::Label: return "Label";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::OptionButton: return "OptionButton";
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::Frame: return "Frame";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::Timer: return "Timer";
    case ControlKind::Grid: return "Grid";
    case ControlKind::Image: return "Image";
    case ControlKind::Line: return "Line";
    case ControlKind::Menu: return "Menu";
  }
  // Reached only by a value that matches none of the cases above; the caller still gets a string
  // it can print.
  return "?";
}

// Controls in an array share a name and differ by index, so index 0 gives "Name(0)". A negative
// index means there is none to show, and the bare name is used.
std::string controlName(const Control& c) {
  return c.name() + (c.index() >= 0 ? "(" + std::to_string(c.index()) + ")" : "");
}

// Writes what all controls have in common first, then the properties of the one kind. The order
// and spacing are part of the golden files: moving a line here changes the expected text of each
// window that has such a control.
void dumpControl(std::ostream& o, const Control& c) {
  o << controlName(c) << " " << kindName(c.kind());
  // A control without a container gets no "in" part, so moving it into a frame shows as a change
  // of its first line.
  if (c.container()) o << " in " << controlName(*c.container());
  o << "\n";
  // One property to a line, indented by two blanks under its control, so a difference points to a
  // single property.
  auto p = [&o](const char* name, const std::string& v) { o << "  " << name << " " << v << "\n"; };
  p("geometry", std::to_string(c.left()) + "," + std::to_string(c.top()) + "," + std::to_string(c.width()) + "," +
                    std::to_string(c.height()));
  p("visible", std::to_string(c.visible()));
  p("enabled", std::to_string(c.enabled()));
  p("tab", std::to_string(c.tabIndex()) + " stop " + std::to_string(c.tabStop()));
  p("tooltip", quoted(c.toolTipText()));
  p("colors", hex(c.backColor()) + " on " + hex(c.foreColor()));
  p("font", fontText(c.font()));
  // Shared by the list box and the combo box, which pass in how to read a row and what to print
  // after it. The count is written even when it is zero, so an empty list appears as "list 0" with
  // no rows below.
  auto listLines = [&](int count, auto line, auto data) {
    p("list", std::to_string(count));
    for (int i = 0; i < count; ++i) o << "    " << quoted(line(i)) << " " << data(i) << "\n";
  };
  // The casts below are unchecked: each relies on kind() naming the real class of the control. A
  // new kind needs its case here as well as in kindName, or only its common properties are dumped.
  switch (c.kind()) {
    case ControlKind::TextBox: {
      auto& t = static_cast<const TextBox&>(c);
      p("text", quoted(t.text()));
      p("locked", std::to_string(t.locked()));
      p("maxLength", std::to_string(t.maxLength()));
      p("multiLine", std::to_string(t.multiLine()));
      p("alignment", std::to_string(t.alignment()));
      // Start and length, so "0+3" means the first three characters are selected.
      p("selection", std::to_string(t.selStart()) + "+" + std::to_string(t.selLength()));
      break;
    }
    case ControlKind::Label: {
      auto& l = static_cast<const Label&>(c);
      p("caption", quoted(l.caption()));
      p("alignment", std::to_string(l.alignment()));
      p("wordWrap", std::to_string(l.wordWrap()));
      p("autoSize", std::to_string(l.autoSize()));
      p("borderStyle", std::to_string(l.borderStyle()));
      p("transparent", std::to_string(l.transparent()));
      break;
    }
    case ControlKind::CheckBox: {
      auto& b = static_cast<const CheckBox&>(c);
      p("caption", quoted(b.caption()));
      p("value", std::to_string(b.value()));
      p("style", std::to_string(b.style()));
      break;
    }
    case ControlKind::OptionButton: {
      auto& b = static_cast<const OptionButton&>(c);
      p("caption", quoted(b.caption()));
      p("value", std::to_string(b.value()));
      p("style", std::to_string(b.style()));
      break;
    }
    case ControlKind::CommandButton: {
      auto& b = static_cast<const CommandButton&>(c);
      p("caption", quoted(b.caption()));
      p("style", std::to_string(b.style()));
      p("default", std::to_string(b.isDefault()) + " cancel " + std::to_string(b.isCancel()));
      break;
    }
    case ControlKind::Frame: {
      auto& f = static_cast<const Frame&>(c);
      p("caption", quoted(f.caption()));
      p("borderStyle", std::to_string(f.borderStyle()));
      break;
    }
    case ControlKind::ListBox: {
      auto& l = static_cast<const ListBox&>(c);
      p("sorted", std::to_string(l.sorted()) + " multiSelect " + std::to_string(l.multiSelect()));
      p("index", std::to_string(l.listIndex()) + " top " + std::to_string(l.topIndex()));
      // Selection is marked on each row in addition to the index above, since a multi-select list
      // can have several selected rows and one index cannot tell them all.
      listLines(l.listCount(), [&](int i) { return l.list(i); },
                [&](int i) { return std::to_string(l.itemData(i)) + (l.selected(i) ? " selected" : ""); });
      break;
    }
    case ControlKind::ComboBox: {
      auto& b = static_cast<const ComboBox&>(c);
      p("style", std::to_string(b.style()) + " sorted " + std::to_string(b.sorted()));
      p("text", quoted(b.text()));
      p("index", std::to_string(b.listIndex()));
      listLines(b.listCount(), [&](int i) { return b.list(i); }, [&](int i) { return std::to_string(b.itemData(i)); });
      break;
    }
    case ControlKind::Timer: {
      auto& t = static_cast<const Timer&>(c);
      p("interval", std::to_string(t.interval()) + " enabled " + std::to_string(t.enabled()));
      break;
    }
    case ControlKind::Grid: {
      auto& g = static_cast<const Grid&>(c);
      p("cells", std::to_string(g.rows()) + "x" + std::to_string(g.cols()) + " fixed " +
                     std::to_string(g.fixedRows()) + "x" + std::to_string(g.fixedCols()) + " current " +
                     std::to_string(g.row()) + "," + std::to_string(g.col()) + " top " + std::to_string(g.topRow()));
      // Each number brings its own leading blank, so two blanks follow the property name in the
      // dump. The golden files hold them that way.
      std::string widths, heights;
      for (int i = 0; i < g.cols(); ++i) widths += " " + std::to_string(g.colWidth(i));
      for (int i = 0; i < g.rows(); ++i) heights += " " + std::to_string(g.rowHeight(i));
      p("colWidths", widths);
      p("rowHeights", heights);
      // Starts from row 0, so the fixed heading rows are dumped along with the data rows. Each
      // cell is written as its quoted text, a slash and its background color.
      for (int r = 0; r < g.rows(); ++r) {
        o << "    row " << r << ":";
        for (int k = 0; k < g.cols(); ++k) o << " " << quoted(g.textMatrix(r, k)) << "/" << hex(g.cellBackColorAt(r, k));
        o << "\n";
      }
      break;
    }
    case ControlKind::Image: {
      auto& i = static_cast<const Image&>(c);
      p("picture", quoted(i.picture()));
      p("stretch", std::to_string(i.stretch()) + " borderStyle " + std::to_string(i.borderStyle()));
      break;
    }
    case ControlKind::Line: {
      auto& l = static_cast<const Line&>(c);
      p("points", std::to_string(l.x1()) + "," + std::to_string(l.y1()) + "," + std::to_string(l.x2()) + "," +
                      std::to_string(l.y2()));
      p("border", hex(l.borderColor()) + " width " + std::to_string(l.borderWidth()));
      break;
    }
    case ControlKind::Menu: {
      auto& m = static_cast<const Menu&>(c);
      // A menu at the top level has no parent and gets "-", which keeps the line present for each
      // menu.
      p("parent", m.parent() ? controlName(*m.parent()) : "-");
      p("caption", quoted(m.caption()));
      p("checked", std::to_string(m.checked()));
      break;
    }
  }
}

// Loads the window before reading it, so the dump shows the state after loading and not the bare
// design. That is why the form is passed as non-const. The form's own properties come first, then
// its controls.
std::string dumpForm(Form& f) {
  f.load();
  std::ostringstream o;
  o << "form " << f.name() << "\n";
  o << "  caption " << quoted(f.caption()) << "\n";
  o << "  geometry " << f.left() << "," << f.top() << "," << f.width() << "," << f.height() << "\n";
  o << "  colors " << hex(f.backColor()) << "\n";
  o << "  box " << f.controlBox() << " min " << f.minButton() << " max " << f.maxButton() << " border "
    << f.borderStyle() << " state " << f.windowState() << " keyPreview " << f.keyPreview() << "\n";
  o << "  font " << fontText(f.font()) << "\n";
  // The order of controls() is kept and not sorted, so a control that changes its place in that
  // list shows up as moved lines.
  for (const Control* c : f.controls()) dumpControl(o, *c);
  return o.str();
}

// The pointers lead into the station, which must outlive the list. A window added to the program
// is not dumped until it is listed here.
std::vector<Form*> everyWindow(Station& st) {
  return {&st.Frm_Sightbin,       &st.Frm_ProgramOptions, &st.Frm_Autorefractor,        &st.Frm_Advisor,
          &st.Frm_RemoveRejectInventory, &st.Frm_SavePrescription, &st.Frm_LensFrames,  &st.Frm_ReadingGlasses,
          &st.Frm_HelpAreas,      &st.Frm_About,          &st.Frm_HelpOrvaneRule,       &st.Frm_AutoReadings,
          &st.Frm_MenúEspañol,    &st.Frm_CheckForUpdates};
}

// The parameter is the language number stored before the start, so the windows load in that
// language from the beginning.
class WindowDump : public ::testing::TestWithParam<int> {};

TEST_P(WindowDump, EveryWindowAsLoaded) {
  const int language = GetParam();
  UiStation s;
  ASSERT_TRUE(s.startIn(language));
  const std::string suffix = language == 1 ? ".english.txt" : ".spanish.txt";
  // All windows are loaded in one station, one after the other. If loading one window changes
  // another listed later, the later dump shows it, so the order of the list can matter.
  for (Form* f : everyWindow(s.st)) {
    SCOPED_TRACE(f->name());
    // Each window has a file for each language, such as windows/Frm_About.english.txt, so a change
    // in one window leaves the other files alone.
    test::expectGolden(dumpForm(*f), "ui", "windows/" + f->name() + suffix);
  }
}

// The generator names the two runs "English" and "Spanish" in place of the default index, so a
// failure tells at once which set of files differs.
INSTANTIATE_TEST_SUITE_P(Languages, WindowDump, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "English" : "Spanish"; });

}  // namespace
}  // namespace lv
