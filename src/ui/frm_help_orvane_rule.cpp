#include "ui/frm_help_orvane_rule.h"

#include "runtime/design.h"
#include "runtime/flag_scope.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {

// Client area 12000 x 8580 twips; CLOSE is the only way out. The rule numbers
// stand left of the rules box, each beside the first line of its block: the
// box's first line is 75 twips below its top, and a block is four lines of the
// box's font (1140 twips). They are hidden until a text of six rules stands
// beside them.
constexpr const char* kDesign = R"design(
form Caption="Help with Orvane's Rule." Move=0,0,12120,9030 BackColor=White BorderStyle=3 ControlBox=false
     MinButton=false MaxButton=false
Lbl_OrvaneRules Move=2400,120,7200,480 BackColor=White ForeColor=Red FontSize=18 FontBold=true FontUnderline=true
                Alignment=2
Cmd_PrintRules Move=9840,120,2040,480 BackColor=Cyan FontSize=13.5 FontBold=true Style=1
Txt_HelpOrvaneRules Move=600,720,11280,7080 BackColor=White FontSize=12 FontBold=true Locked=true MultiLine=true
Lbl_1 Move=120,795,420,330 Caption="1." Visible=false BackColor=White FontSize=12 FontBold=true
Lbl_2 Move=120,1935,420,330 Caption="2." Visible=false BackColor=White FontSize=12 FontBold=true
Lbl_3 Move=120,3075,420,330 Caption="3." Visible=false BackColor=White FontSize=12 FontBold=true
Lbl_4 Move=120,4215,420,330 Caption="4." Visible=false BackColor=White FontSize=12 FontBold=true
Lbl_5 Move=120,5355,420,330 Caption="5." Visible=false BackColor=White FontSize=12 FontBold=true
Lbl_6 Move=120,6495,420,330 Caption="6." Visible=false BackColor=White FontSize=12 FontBold=true
Cmd_CloseOrvaneHelp Move=5040,7920,1920,540 BackColor=Cyan FontSize=12 FontBold=true Style=1 Cancel=true
)design";

// The lines of a text: CR LF, a lone CR or a lone LF each end one.
std::vector<std::string> textLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// A rule begins at one or two hyphens and a blank, at the start of the text,
// of a line, or after a blank or a full stop ("-- Never ...", ".- Nunca ...");
// a hyphen before a digit is a minus sign.
std::vector<std::string> splitRules(const std::string& text) {
  std::vector<std::string> rules;
  std::size_t start = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '-') continue;
    const char before = i == 0 ? ' ' : text[i - 1];
    if (before != ' ' && before != '\n' && before != '\r' && before != '.') continue;
    std::size_t j = i + 1;
    if (j < text.size() && text[j] == '-') ++j;
    if (j >= text.size() || text[j] != ' ') continue;
    if (start != std::string::npos)
      rules.push_back(text.substr(start, i - start));
    else if (!trim(text.substr(0, i)).empty())
      return {};  // text before the first rule
    start = i;
    i = j;
  }
  if (start == std::string::npos) return {};
  rules.push_back(text.substr(start));
  for (std::string& r : rules) {
    for (char& c : r)
      if (c == '\r' || c == '\n') c = ' ';
    r = trim(r);
  }
  return rules;
}

// The words of a text in lines of at most `width` characters (a longer word
// alone on its line).
std::vector<std::string> wrapWords(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(i, end - i);
    i = end + 1;
    if (word.empty()) {
      if (!line.empty()) line += ' ';  // the text's own double blanks stay
      continue;
    }
    if (!line.empty() && charLength(trimRight(line) + " " + word) > width) {
      lines.push_back(trimRight(line));
      line.clear();
    }
    if (!line.empty() && line.back() != ' ') line += ' ';
    line += word;
  }
  if (!trim(line).empty()) lines.push_back(trimRight(line));
  return lines;
}

}  // namespace

std::string rulesBesideNumbers(const std::string& text, int width, int linesPerRule) {
  const std::vector<std::string> rules = splitRules(text);
  if (rules.size() != 6) return "";
  std::string out;
  for (std::size_t r = 0; r < rules.size(); ++r) {
    std::vector<std::string> lines = wrapWords(rules[r], width);
    if (static_cast<int>(lines.size()) > linesPerRule) return "";
    for (const std::string& l : lines)
      if (charLength(l) > width) return "";  // a word the box would break itself
    if (r + 1 < rules.size()) lines.resize(static_cast<std::size_t>(linesPerRule));
    for (std::size_t l = 0; l < lines.size(); ++l) {
      if (!out.empty()) out += "\r\n";
      out += lines[l];
    }
  }
  return out;
}

Frm_HelpOrvaneRule::Frm_HelpOrvaneRule(Station& station)
    : Form(station.platform().loop(), "Frm_HelpOrvaneRule"), station_(station) {}

void Frm_HelpOrvaneRule::initializeComponent() {
  applyDesign(*this, kDesign);
  Txt_HelpOrvaneRules.onChange = [this] { Txt_HelpOrvaneRules_Change(); };
  Cmd_PrintRules.onClick = [this] { Cmd_PrintRules_Click(); };
  Cmd_CloseOrvaneHelp.onClick = [this] { Cmd_CloseOrvaneHelp_Click(); };
}

// The printer falls back to a PDF when no printer is installed, so the
// window stays usable and the program goes on either way.
void Frm_HelpOrvaneRule::Cmd_PrintRules_Click() {
  Printer& printer = station_.platform().printer();
  printer.setOrientation(2);
  printer.setFontBold(true);
  printer.setFontName("MS Sans Serif");
  printer.setFontSize(16);
  printer.print("        ", false);
  printer.setFontUnderline(true);
  printer.print(kPrintedRulesHeading);
  printer.setFontUnderline(false);
  printer.setFontName("Small Fonts");
  printer.setFontSize(8);
  printer.setFontBold(true);
  for (const std::string& line : textLines(rulesText_)) printer.print(line);
  printer.newPage();
  printer.endDoc();
}

void Frm_HelpOrvaneRule::Txt_HelpOrvaneRules_Change() {
  if (layingOut_) return;
  FlagScope busy(layingOut_);
  rulesText_ = Txt_HelpOrvaneRules.text();
  const std::string shown = rulesBesideNumbers(rulesText_, kRulesCharsPerLine, kRulesLinesPerRule);
  if (!shown.empty()) Txt_HelpOrvaneRules.setText(shown);
  for (Label* n : {&Lbl_1, &Lbl_2, &Lbl_3, &Lbl_4, &Lbl_5, &Lbl_6}) n->setVisible(!shown.empty());
}

void Frm_HelpOrvaneRule::Cmd_CloseOrvaneHelp_Click() {
  Showing = false;
  hide();
}

}  // namespace lv
