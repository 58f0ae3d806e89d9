#include "ui/frm_help_orvane_rule.h"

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

}  // namespace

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

  place(Txt_HelpOrvaneRules, 120, 720, 11760, 7080);
  Txt_HelpOrvaneRules.setMultiLine(true);
  Txt_HelpOrvaneRules.setLocked(true);
  Txt_HelpOrvaneRules.setFontSize(12);
  Txt_HelpOrvaneRules.setFontBold(true);
  Txt_HelpOrvaneRules.setBackColor(kWhite);

  Label* numbers[] = {&Lbl_1, &Lbl_2, &Lbl_3, &Lbl_4, &Lbl_5, &Lbl_6};
  for (int i = 0; i < 6; ++i) {
    Label& n = *numbers[i];
    place(n, 120, 780 + i * 1170, 420, 330);
    n.setCaption(std::to_string(i + 1) + ".");
    n.setBackColor(kWhite);
    n.setFontSize(12);
    n.setFontBold(true);
    // The rules text wraps with the box's font and width and marks each rule
    // with a dash of its own, so numbers at fixed places would stand beside
    // the wrong lines: they are kept but not shown.
    n.setVisible(false);
  }

  place(Cmd_CloseOrvaneHelp, 5040, 7920, 1920, 540);
  cyanButton(Cmd_CloseOrvaneHelp, 12);
  Cmd_CloseOrvaneHelp.setCancel(true);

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
  for (const std::string& line : textLines(Txt_HelpOrvaneRules.text())) printer.print(line);
  printer.newPage();
  printer.endDoc();
}

void Frm_HelpOrvaneRule::Cmd_CloseOrvaneHelp_Click() {
  Showing = false;
  hide();
}

}  // namespace lv
