// The main window's advice: what a run shows in the label, the advice lines,
// the verdicts, the age box and the wizard button.
#include <gtest/gtest.h>

#include <string>

#include "runtime/colors.h"
#include "support/test_station.h"

namespace lv {
namespace {

class AdviceWindowTest : public ::testing::Test, public test::TestStation {
 protected:
  void SetUp() override {
    skipStartup();
    main.FoundCount = 10;
  }
  std::string t(int n) { return st.Frm_Advisor.Translate(1, n); }
  // The entry panel's handlers keep the levels and the SE boxes current.
  void enter(const std::string& sphL, const std::string& sphR, const std::string& age) {
    main.Txt_Sphere_Left.setText(sphL);
    main.Txt_Sphere_Right.setText(sphR);
    main.Txt_Age.setText(age);
  }
};

TEST_F(AdviceWindowTest, ASearchFillsTheAnalysisAndTheLines) {
  main.InventoryLoaded = true;  // an empty inventory: nothing matches
  main.InventoryCount = 0;
  enter("-2.00", "-2.00", "45");
  main.Chk_PlusBifocals.setValue(0);
  main.Search_Click();

  EXPECT_EQ(main.FoundCount, 0);
  EXPECT_TRUE(main.Lbl_Recommendation.visible());
  EXPECT_EQ(main.Lbl_Recommendation.caption(), t(344) + t(345) + t(347) + t(362) + t(364));
  EXPECT_EQ(main.RecommendationLines[1], "");
  EXPECT_EQ(main.RecommendationLines[2], "-  Few or no BiFocal matches made.");  // "- " and the text's own blank
  EXPECT_EQ(main.RecommendationLines[3], "- Add may be wrong on any listed.");
  EXPECT_EQ(main.RecommendationLines[4], "- Use Wizard for more matches.");
  EXPECT_EQ(main.RecommendationLines[5], "- Nearsighted both eyes.");
  EXPECT_EQ(main.RecommendationLines[6], "- Glasses are needed.");
  EXPECT_EQ(main.RecommendationLines[7], "-    And cylinder is low to moderate <= 1.00.");
  for (int i = 8; i <= 20; ++i) EXPECT_EQ(main.RecommendationLines[i], "") << i;
  EXPECT_TRUE(main.GlassesNeeded);
  EXPECT_FALSE(main.GlassesOptional);
  EXPECT_TRUE(main.WizardFlash);
  EXPECT_EQ(main.WizardFlashCounter, 3);
  EXPECT_EQ(main.Cmd_RunAdvisor.backColor(), kGreen);
  EXPECT_FALSE(main.RecommendationBusy);

  // Only the wizard clears the flash request: a later run with enough matches keeps it.
  main.WizardFlashCounter = 1;
  main.FoundCount = 10;
  main.Make_Recommendation();
  EXPECT_EQ(main.Lbl_Recommendation.caption(), t(362) + t(364));
  EXPECT_TRUE(main.WizardFlash);
  EXPECT_EQ(main.WizardFlashCounter, 1);
}

TEST_F(AdviceWindowTest, SpanishTexts) {
  main.LanguageNumber = 2;
  enter("-2.00", "-2.00", "45");
  main.Make_Recommendation();
  EXPECT_EQ(main.Lbl_Recommendation.caption(),
            st.Frm_Advisor.Translate(2, 362) + st.Frm_Advisor.Translate(2, 364));
  EXPECT_EQ(main.RecommendationLines[3], st.Frm_Advisor.Translate(2, 365));
}

TEST_F(AdviceWindowTest, MissingAgeMarksTheAgeBox) {
  enter("-2.00", "-2.00", "");
  main.Make_Recommendation();
  EXPECT_EQ(main.Lbl_Recommendation.caption(), "ENTER AGE for accurate glasses list. " + t(362) + t(364));
  EXPECT_EQ(main.RecommendationLines[2], "ENTER AGE for accurate glasses list.");
  EXPECT_EQ(main.Txt_Age.backColor(), kYellow);
  EXPECT_EQ(main.Lbl_Age.backColor(), kYellow);
  EXPECT_FALSE(main.WizardFlash);  // 10 matches
}

TEST_F(AdviceWindowTest, EmptyPrescriptionHidesTheAnalysisAndKeepsTheLines) {
  enter("-2.00", "-2.00", "45");
  main.Make_Recommendation();
  ASSERT_EQ(main.RecommendationLines[2], "- Nearsighted both eyes.");

  // Only the age: the add boxes the age chart filled are emptied as well.
  enter("", "", "45");
  main.Txt_LeftAdd.setText("");
  main.Txt_RightAdd.setText("");
  main.Make_Recommendation();
  EXPECT_FALSE(main.Lbl_Recommendation.visible());
  EXPECT_EQ(main.Lbl_Recommendation.caption(), "");
  EXPECT_EQ(main.RecommendationLines[2], "- Nearsighted both eyes.");
  EXPECT_FALSE(main.GlassesNeeded);
  EXPECT_FALSE(main.GlassesOptional);
}

TEST_F(AdviceWindowTest, LazyEyeShowsTheRaisedLevel) {
  enter("-5.00", "0", "45");
  ASSERT_EQ(main.Txt_Right_AMP.text(), "0");
  main.Make_Recommendation();
  EXPECT_EQ(main.Txt_Right_AMP.text(), ".001");
  EXPECT_EQ(main.Txt_Left_AMP.text(), "20");
  EXPECT_EQ(main.RecommendationLines[2], "- Ask if left eye blind. May be lazy eye.");
}

TEST_F(AdviceWindowTest, AdviceAskedForWhileItLetsEventsRunRunsAgain) {
  // At 45 the advice lets pending events run once. A search ending then asks
  // for the advice: it is not dropped, and the last prescription wins.
  enter("-2.00", "-2.00", "45");
  int calls = 0;
  p.headless().schedule(p.headless().now(), [&] {
    ++calls;
    enter("0.50", "0.50", "38");  // the age chart's add 1.00 makes the reading power 1.5
    main.FoundCount = 2;
    main.Make_Recommendation();
    EXPECT_TRUE(main.RecommendationBusy);  // it only asked
  });
  main.Make_Recommendation();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(main.RecommendationBusy);
  EXPECT_EQ(main.Lbl_Recommendation.caption(),
            "+1.5" + t(381) + t(344) + t(345) + t(346) + t(363) + t(367) + t(369) + "1.5" + t(368));
  EXPECT_TRUE(main.GlassesOptional);
  EXPECT_TRUE(main.WizardFlash);
}

}  // namespace
}  // namespace lv
