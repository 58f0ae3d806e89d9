// The rules-help window shows each rule beside its number: the rules of both
// languages split into six blocks of four lines; other texts as they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text.h"
#include "ui/ui_station.h"

namespace lv {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\r\n") == 0) {
      out.emplace_back();
      ++i;
    } else {
      out.back() += text[i];
    }
  }
  return out;
}

TEST(RulesLayout, EachRuleOfBothLanguagesStartsItsOwnBlockOfFourLines) {
  test::UiStation s;
  ASSERT_TRUE(s.startIn(1));
  struct Case {
    int language;
    std::vector<std::string> starts;  // each rule's first words
  } cases[] = {
      {1, {"-- It is OK to have Myopia", "-- Never over correct cylinder.", "-- You can decrease cylinder",
           "-- Never over correct hyperopia.", "-- It is OK to under correct", "-- Never over minus Miopic"}},
      {2, {"- Está bien tener Miopía", "- Nunca sobre corrija el cilindro.", "- Puede reducir el cilindro",
           "- Nunca sobre corrija la hipermetropía.", "- Está bien corregir baja", "- Nunca sobrepasen"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const std::string text = s.st.Frm_Advisor.Translate(c.language, 117);
    const std::string shown = rulesBesideNumbers(text, kRulesCharsPerLine, kRulesLinesPerRule);
    const std::vector<std::string> lines = linesOf(shown);
    ASSERT_GT(lines.size(), 20u);
    ASSERT_LE(lines.size(), 24u);
    for (std::size_t r = 0; r < 6; ++r) EXPECT_EQ(lines[4 * r].rfind(c.starts[r], 0), 0u) << lines[4 * r];
    std::string words;
    for (const std::string& l : lines) {
      EXPECT_LE(charLength(l), kRulesCharsPerLine) << l;
      if (!l.empty()) words += (words.empty() ? "" : " ") + l;
    }
    // Nothing lost or added but the breaks: the same words in the same order.
    std::string flat = text;
    for (char& ch : flat)
      if (ch == '\r' || ch == '\n') ch = ' ';
    auto squeeze = [](std::string t) {
      std::string out;
      for (char ch : t)
        if (ch != ' ') out += ch;
      return out;
    };
    EXPECT_EQ(squeeze(words), squeeze(flat));
  }
  // A text that is not six rules, or a rule too long for its block, is shown as it is.
  EXPECT_EQ(rulesBesideNumbers("one\r\ntwo", 80, 4), "");
  EXPECT_EQ(rulesBesideNumbers("-- a -- b -- c -- d -- e", 80, 4), "");
  std::string long6 = "-- a -- b -- c -- d -- e --";
  for (int w = 0; w < 60; ++w) long6 += " words";  // five lines of 80
  EXPECT_EQ(rulesBesideNumbers(long6, 80, 4), "");
  EXPECT_EQ(rulesBesideNumbers("-- a -- b -- c -- d -- e -- " + std::string(81, 'x'), 80, 4), "");
  EXPECT_NE(rulesBesideNumbers("-- a -- b -- c -- d -- e -- f", 80, 4), "");
}

TEST(RulesLayout, TheWindowShowsTheNumbersBesideTheRulesAndPrintsTheTextAsSet) {
  test::UiStation s;
  ASSERT_TRUE(s.startIn(1));
  Frm_HelpOrvaneRule& rules = s.st.Frm_HelpOrvaneRule;
  const std::string text = s.st.Frm_Advisor.Translate(1, 117);
  rules.Txt_HelpOrvaneRules.setText(text);
  EXPECT_EQ(rules.Txt_HelpOrvaneRules.text(), rulesBesideNumbers(text, kRulesCharsPerLine, kRulesLinesPerRule));
  for (Label* n : {&rules.Lbl_1, &rules.Lbl_2, &rules.Lbl_3, &rules.Lbl_4, &rules.Lbl_5, &rules.Lbl_6})
    EXPECT_TRUE(n->visible()) << n->name();
  rules.Cmd_PrintRules.userClick();
  const auto& page = s.p.recordingPrinter().documents.at(0).pages.at(0);
  ASSERT_EQ(page.size(), 2u);  // the heading, and the text as one line, as it was set
  EXPECT_EQ(page[1].text(), text);
  // Another text: shown as it is, without numbers.
  rules.Txt_HelpOrvaneRules.setText("one\r\ntwo");
  EXPECT_EQ(rules.Txt_HelpOrvaneRules.text(), "one\r\ntwo");
  EXPECT_FALSE(rules.Lbl_1.visible());
}

}  // namespace
}  // namespace lv
