// The rules-help window in the Qt view (offscreen): each number "1." to "6."
// stands beside the first line of its rule, in both languages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <memory>

#include "qtview/form_window.h"
#include "qtview/qt_event_loop.h"
#include "startup/station.h"
#include "support/headless_platform.h"
#include "view_test_support.h"

namespace lv::qt {
namespace {

TEST(RulesHelpView, EachNumberStandsBesideTheFirstLineOfItsRule) {
  std::unique_ptr<QApplication> ownApp = ensureApplication();
  for (int language : {1, 2}) {
    SCOPED_TRACE(language);
    test::HeadlessPlatform p;
    Station st(p);
    st.Frm_Sightbin.EyevaultFlag = true;  // the design, without the start-up
    st.Frm_Sightbin.load();
    Frm_HelpOrvaneRule& w = st.Frm_HelpOrvaneRule;
    w.Txt_HelpOrvaneRules.setText(st.Frm_Advisor.Translate(language, 117));  // as the options window's button does
    QtEventLoop loop;
    FormWindow window(loop, w);
    window.show();
    QApplication::processEvents();
    auto* box = qobject_cast<QPlainTextEdit*>(window.widget(w.Txt_HelpOrvaneRules));
    ASSERT_NE(box, nullptr);
    // The box wraps none of the lines it is given: one line of text per block.
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
      EXPECT_LE(b.layout()->lineCount(), 1) << b.text().toStdString();
    Label* numbers[] = {&w.Lbl_1, &w.Lbl_2, &w.Lbl_3, &w.Lbl_4, &w.Lbl_5, &w.Lbl_6};
    for (int r = 0; r < 6; ++r) {
      SCOPED_TRACE(r + 1);
      QWidget* number = window.widget(*numbers[r]);
      ASSERT_NE(number, nullptr);
      ASSERT_TRUE(number->isVisible());
      // The rule's first line and its number share a text line on screen.
      QTextCursor first(box->document()->findBlockByNumber(r * kRulesLinesPerRule));
      ASSERT_FALSE(first.block().text().isEmpty());
      const QRect line = box->cursorRect(first);
      const int lineMiddle = box->viewport()->mapTo(&window, line.center()).y();
      const int numberMiddle = number->mapTo(&window, number->rect().center()).y();
      EXPECT_NEAR(numberMiddle, lineMiddle, 4);
      // In the margin, left of the text.
      EXPECT_LE(number->mapTo(&window, number->rect().topRight()).x(), box->mapTo(&window, QPoint(0, 0)).x());
    }
  }
}

}  // namespace
}  // namespace lv::qt
