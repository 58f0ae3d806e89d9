#include "ui/frm_help_orvane_rule.h"

#include "runtime/flag_scope.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {

void place(Control& c, int left, int top, int width, int height) { c.move(left, top, width, height); }

void cyanButton(CommandButton& b, double size) {
  b.setStyle(1);
  b.setBackColor(kCyan);
  b.setFontSize(size);
  b.setFontBold(true);
}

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

// The rules text box, right of the numbers.
constexpr int kTextLeft = 600, kTextTop = 720, kTextWidth = 11280, kTextHeight = 7080;
// Where the first line of each block stands, and a block's height (four
// lines of the box's font).
constexpr int kFirstNumberTop = kTextTop + 75, kRuleStep = 1140;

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
  setCaption("Help with Orvane's Rule.");
  // Client area 12000 x 8580 twips, in the middle of the screen.
  move(0, 0, 12120, 9030);
  setBackColor(kWhite);
  setBorderStyle(3);
  setControlBox(false);  // CLOSE is the only way out
  setMinButton(false);
  setMaxButton(false);

  place(Lbl_OrvaneRules, 2400, 120, 7200, 480);
  Lbl_OrvaneRules.setBackColor(kWhite);
  Lbl_OrvaneRules.setForeColor(kRed);
  Lbl_OrvaneRules.setAlignment(2);
  Lbl_OrvaneRules.setFontSize(18);
  Lbl_OrvaneRules.setFontBold(true);
  Lbl_OrvaneRules.setFontUnderline(true);
  place(Cmd_PrintRules, 9840, 120, 2040, 480);
  cyanButton(Cmd_PrintRules, 13.5);

  place(Txt_HelpOrvaneRules, kTextLeft, kTextTop, kTextWidth, kTextHeight);
  Txt_HelpOrvaneRules.setMultiLine(true);
  Txt_HelpOrvaneRules.setLocked(true);
  Txt_HelpOrvaneRules.setFontSize(12);
  Txt_HelpOrvaneRules.setFontBold(true);
  Txt_HelpOrvaneRules.setBackColor(kWhite);

  Label* numbers[] = {&Lbl_1, &Lbl_2, &Lbl_3, &Lbl_4, &Lbl_5, &Lbl_6};
  for (int i = 0; i < 6; ++i) {
    Label& n = *numbers[i];
    place(n, 120, kFirstNumberTop + i * kRuleStep, 420, 330);
    n.setCaption(std::to_string(i + 1) + ".");
    n.setBackColor(kWhite);
    n.setFontSize(12);
    n.setFontBold(true);
    n.setVisible(false);  // until a text of six rules stands beside them
  }

  place(Cmd_CloseOrvaneHelp, 5040, 7920, 1920, 540);
  cyanButton(Cmd_CloseOrvaneHelp, 12);
  Cmd_CloseOrvaneHelp.setCancel(true);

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
