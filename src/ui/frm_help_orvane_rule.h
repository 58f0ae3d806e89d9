#pragma once
// The window that shows Orvane's Rules and prints them. The options window's
// button fills its texts in the current language before each showing.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

// The heading printed above the rules, the same in every language.
inline constexpr const char* kPrintedRulesHeading = "ORVANE'S RULES";

// The rules as the window shows them, each beside its number: every rule
// starts a block of linesPerRule lines, its words wrapped at `width`
// characters. Empty when the text does not hold six rules that fit their
// blocks (the text is then shown as it is, without numbers).
std::string rulesBesideNumbers(const std::string& text, int width, int linesPerRule);
// The window's blocks: four lines of its 12-point font, wrapped short of the box.
inline constexpr int kRulesCharsPerLine = 86, kRulesLinesPerRule = 4;

class Frm_HelpOrvaneRule : public Form {
 public:
  explicit Frm_HelpOrvaneRule(Station& station);

  bool Showing = false;
  Label Lbl_OrvaneRules{*this, "Lbl_OrvaneRules"};
  CommandButton Cmd_PrintRules{*this, "Cmd_PrintRules"};
  TextBox Txt_HelpOrvaneRules{*this, "Txt_HelpOrvaneRules"};
  // The rule numbers down the left margin.
  Label Lbl_1{*this, "Lbl_1"};
  Label Lbl_2{*this, "Lbl_2"};
  Label Lbl_3{*this, "Lbl_3"};
  Label Lbl_4{*this, "Lbl_4"};
  Label Lbl_5{*this, "Lbl_5"};
  Label Lbl_6{*this, "Lbl_6"};
  CommandButton Cmd_CloseOrvaneHelp{*this, "Cmd_CloseOrvaneHelp"};

  // The rules on the printer, landscape: the heading, then the text line by line.
  void Cmd_PrintRules_Click();
  void Cmd_CloseOrvaneHelp_Click();

 protected:
  void initializeComponent() override;

 private:
  // Shows the text set into the box with each rule beside its number.
  void Txt_HelpOrvaneRules_Change();

  Station& station_;
  std::string rulesText_;  // the text as it was set: what is printed
  bool layingOut_ = false;
};

}  // namespace lv
