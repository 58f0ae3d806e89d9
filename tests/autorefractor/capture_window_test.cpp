// The capture window's own controls: clearing, Search, HIDE, the confidence
// arrows, the training entry and the incoming-data captions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "capture_station.h"

namespace lv::test {
namespace {

// Each test gets a freshly started station whose options name the model "NONE", with automatic
// search off and language 1. The tests fill the capture boxes themselves, so no serial message or
// decoder takes part.
class CaptureWindowTest : public CaptureStation {
 protected:
  void SetUp() override { startWith("NONE"); }
  // The two eyes differ in all three texts, so a handler that mixed up left and right would show
  // in the comparisons.
  void captured() { setBoxes({"-1.00", "-0.50", "90"}, {"2.00", "-1.25", "45"}); }
};

TEST_F(CaptureWindowTest, DesignValues) {
  EXPECT_EQ(capture.width(), 12195);
  EXPECT_EQ(capture.height(), 7905);
  EXPECT_EQ(capture.backColor(), kCyan);
  EXPECT_FALSE(capture.controlBox());
  EXPECT_FALSE(capture.minButton());
  EXPECT_FALSE(capture.maxButton());
  // Index 0 is the left eye and 1 the right. The frames have names of their own but still take the
  // matching index.
  for (int i = 0; i <= 1; ++i) {
    EXPECT_EQ(capture.Txt_AutoSphere(i).container(), i == 0 ? &capture.Frm_LettEyeAuto(0) : &capture.Frm_RightEyeAuto(1));
    EXPECT_EQ(capture.Txt_AutoSphere(i).fontSize(), 18);
  }
  // An empty eye reads "00.00" in the sphere box and nothing in the cylinder box; the clearing
  // tests below expect the same texts back.
  EXPECT_EQ(capture.Txt_AutoSphere(0).text(), "00.00");
  EXPECT_EQ(capture.Txt_AutoCylinder(1).text(), "");
  EXPECT_EQ(capture.Txt_AutoReading.text(), "1");
  EXPECT_TRUE(capture.Txt_AutoReading.locked());
  EXPECT_FALSE(capture.Lbl_AutoIncoming.visible());
  EXPECT_FALSE(capture.Lbl_ErrorStatus.visible());
  EXPECT_EQ(capture.Lbl_VerifyLeftRightConfidenceValues.displayText(),
            "Verify the above left & right \"Confidence Values\" BEFORE search.");
  // CaptureStation advances the clock 200 ms per tick; with another interval here, its ticks() and
  // syncToLook() would no longer step from one timer event to the next.
  EXPECT_EQ(capture.Tmr_CountDataFlow.interval(), 200);
  EXPECT_TRUE(capture.Tmr_CountDataFlow.active());
  EXPECT_FALSE(capture.Tmr_Delay.active());
  // The description lies along the bottom edge.
  EXPECT_EQ(capture.Lbl_Describe.top(), 7320);
}

// The main window first gets typed values unlike the captured ones, 3.00 right and -6.00 left.
// Clearing the left eye must then turn the right box into the captured 2.00, so the remaining
// capture is carried over and not only the emptied eye.
TEST_F(CaptureWindowTest, ClearingOneEyePutsTheOtherEyesCaptureBackIntoTheMainWindow) {
  captured();
  main.Txt_Sphere_Right.userSetText("3.00");
  main.Txt_Sphere_Left.userSetText("-6.00");
  capture.Cmd_AutoClearLeft.userClick();
  EXPECT_EQ(capture.Txt_AutoSphere(0).text(), "00.00");
  EXPECT_EQ(capture.Txt_AutoCylinder(0).text(), "");
  EXPECT_EQ(capture.Txt_AutoAxis(0).text(), "");
  EXPECT_EQ(mainLeft(), (std::vector<std::string>{"00.00", "", ""}));
  EXPECT_EQ(mainRight(), (std::vector<std::string>{"2.00", "-1.25", "45"}));
  EXPECT_DOUBLE_EQ(num(main.RightSphereRead), 2.0);
  EXPECT_EQ(capture.Txt_AutoSphere(1).text(), "2.00");
}

TEST_F(CaptureWindowTest, ClearAllEmptiesBothEyesOnBothWindows) {
  captured();
  // 42 reaches the main window at once, without a button. It also differs from the starting "1",
  // so the last two checks hold only if the button resets the number.
  capture.Txt_AutoReading.setText("42");
  EXPECT_EQ(main.Txt_ReadingNr.text(), "42");
  capture.Cmd_AutoClearAll.userClick();
  for (int i = 0; i <= 1; ++i) {
    EXPECT_EQ(capture.Txt_AutoSphere(i).text(), "00.00");
    EXPECT_EQ(capture.Txt_AutoCylinder(i).text(), "");
    EXPECT_EQ(capture.Txt_AutoAxis(i).text(), "");
  }
  EXPECT_EQ(mainLeft(), (std::vector<std::string>{"00.00", "", ""}));
  EXPECT_EQ(mainRight(), (std::vector<std::string>{"00.00", "", ""}));
  EXPECT_EQ(capture.Txt_AutoReading.text(), "1");
  EXPECT_EQ(main.Txt_ReadingNr.text(), "1");
}

TEST_F(CaptureWindowTest, ADoubleClickEmptiesOnlyThatSphereBox) {
  captured();
  // Set so that a double click which also emptied the main window's box would be noticed.
  main.Txt_Sphere_Left.setText("-1.00");
  capture.Txt_AutoSphere(0).userDblClick();
  EXPECT_EQ(capture.Txt_AutoSphere(0).text(), "");
  EXPECT_EQ(capture.Txt_AutoSphere(1).text(), "2.00");
  EXPECT_EQ(main.Txt_Sphere_Left.text(), "-1.00");
  // The cylinder box does not react to the same gesture and keeps its -0.50.
  capture.Txt_AutoCylinder(0).userDblClick();
  EXPECT_EQ(capture.Txt_AutoCylinder(0).text(), "-0.50");
}

TEST_F(CaptureWindowTest, SearchHidesTheWindowAndSearchesUnlessSearchesAreHeld) {
  capture.Showing = true;
  capture.show();
  // A click while searches are held must change nothing: the window stays open, Showing stays set
  // and the count stays 0.
  main.SkipSearch = true;
  capture.Cmd_AutoSearch.userClick();
  EXPECT_TRUE(capture.visible());
  EXPECT_TRUE(capture.Showing);
  EXPECT_EQ(searches, 0);
  main.SkipSearch = false;
  // Set after show(), because showing the window can clear this mark. With the mark on, the empty
  // log below proves that this button does not log a manual entry.
  main.ManualEntryFlag = true;
  capture.Cmd_AutoSearch.userClick();
  EXPECT_FALSE(capture.visible());
  EXPECT_FALSE(capture.Showing);
  EXPECT_EQ(searches, 1);
  // Never through the search button: nothing is logged as a manual entry.
  EXPECT_EQ(readBytes(localLog()), "");
}

TEST_F(CaptureWindowTest, HideShortensTheWindowAndResetsTheStatusText) {
  capture.Showing = true;
  capture.show();
  // Puts the rejection status up first, so that the OK text and the black colour must come from
  // the click on HIDE.
  capture.showRejected();
  capture.Cmd_HideAutorefractorDataCaptureForm.userClick();
  EXPECT_FALSE(capture.visible());
  EXPECT_FALSE(capture.Showing);
  // 285 less than the design height of 7905. The window keeps this height while hidden, so the
  // training entry has to set its own.
  EXPECT_EQ(capture.height(), 7620);
  EXPECT_TRUE(capture.Lbl_ErrorStatus.visible());
  EXPECT_EQ(capture.Lbl_ErrorStatus.caption(), "                     OK");
  EXPECT_EQ(capture.Lbl_ErrorStatus.foreColor(), kBlack);
}

TEST_F(CaptureWindowTest, ConfidenceArrowsAndTypingStayWithinOneToTen) {
  struct Case {
    const char* typed;
    int arrow;  // 1 up, -1 down, 0 none
    bool left;
    const char* end;
  };
  // A step writes the number with a leading blank: 5 up gives " 6". At the limits no step is
  // taken, and the typed "10" or "1" stays as it is. Typing alone is brought into range, 15 to 10
  // and 0, letters or nothing to 1, while a fraction inside the range stays as typed.
  const Case cases[] = {{"10", 1, true, "10"},  {"1", -1, true, "1"},    {"5", 1, false, " 6"},
                        {"5", -1, false, " 4"}, {"15", 0, true, "10"},   {"0", 0, false, "1"},
                        {"x", 0, true, "1"},    {"", 0, false, "1"},     {"7.5", 0, true, "7.5"}};
  // The arrows show with the confidence display.
  po.Chk_ConfidenceLevel.setValue(1);
  ASSERT_TRUE(capture.Cmd_RightConfidenceUP.visible());
  for (const Case& c : cases) {
    TextBox& box = c.left ? capture.Txt_LeftConfidenceValue : capture.Txt_RightConfidenceValue;
    TextBox& mainBox = c.left ? main.Txt_LeftConfidenceValue : main.Txt_RightConfidenceValue;
    CommandButton& up = c.left ? capture.Cmd_LeftConfidenceUP : capture.Cmd_RightConfidenceUP;
    CommandButton& down = c.left ? capture.Cmd_LeftConfidenceDOWN : capture.Cmd_RightConfidenceDOWN;
    box.userSetText(c.typed);
    if (c.arrow != 0) (c.arrow > 0 ? up : down).userClick();
    EXPECT_EQ(box.text(), c.end) << c.typed << " " << c.arrow;
    EXPECT_EQ(mainBox.text(), box.text()) << c.typed << " " << c.arrow;
  }
}

TEST_F(CaptureWindowTest, TheTrainingEntryShowsTheWholeWindowModally) {
  bool incomingShown = false;
  int heightShown = 0;
  bool showingWhileOpen = false;
  // The handler runs while the window is open modally, so the state is copied out here for the
  // checks after the click. Hiding the form ends the modal showing and lets userClick() return.
  p.headless().onModal("Frm_Autorefractor", [&](Form& f) {
    incomingShown = capture.Lbl_AutoIncoming.visible();
    heightShown = f.height();
    showingWhileOpen = capture.Showing;
    f.hide();
  });
  main.AutoRefractorDataCapture.userClick();
  EXPECT_EQ(p.headless().modalsShown, (std::vector<std::string>{"Frm_Autorefractor"}));
  EXPECT_TRUE(incomingShown);
  EXPECT_EQ(heightShown, 8475);
  EXPECT_TRUE(showingWhileOpen);
  EXPECT_FALSE(capture.Showing);
  // The description along the bottom edge (top 7320) lies inside the window.
  EXPECT_GT(capture.height(), capture.Lbl_Describe.top() + capture.Lbl_Describe.height());
}

TEST_F(CaptureWindowTest, TheBottomDescriptionShowsWholeOrNotAtAll) {
  // As designed the window would show only a strip of the description; after
  // HIDE none of it; after the training entry all of it.
  p.headless().onModal("Frm_Autorefractor", [](Form& f) { f.hide(); });
  struct Case {
    const char* step;
    std::function<void()> act;
    bool shown;
  };
  // The steps run in order on one station, each from the state the one before left. The second
  // training entry shows that the description comes back after HIDE has shortened the window.
  const Case cases[] = {{"design", [] {}, false},
                        {"training entry", [&] { main.AutoRefractorDataCapture.userClick(); }, true},
                        {"HIDE", [&] { capture.Cmd_HideAutorefractorDataCaptureForm.userClick(); }, false},
                        {"training again", [&] { main.AutoRefractorDataCapture.userClick(); }, true}};
  for (const Case& c : cases) {
    c.act();
    const Label& d = capture.Lbl_Describe;
    EXPECT_EQ(d.visible(), c.shown) << c.step;
    if (c.shown) {
      EXPECT_LE(d.top() + d.height(), capture.scaleHeight()) << c.step;
    }
    EXPECT_LE(d.left() + d.width(), capture.scaleWidth()) << c.step;
  }
}

TEST_F(CaptureWindowTest, IncomingDataSetsTheCaptionsInTheCurrentLanguage) {
  // The language must be set before Mark_Incoming(), which fills the captions in the language then
  // in force; the list below copies them afterwards.
  main.LanguageNumber = 2;
  main.Mark_Incoming();
  EXPECT_TRUE(capture.Lbl_AutoIncoming.visible());
  const std::vector<std::pair<std::string, int>> captions = {
      {capture.Lbl_AutoIncoming.caption(), 97},     {capture.Frm_LettEyeAuto(0).caption(), 89},
      {capture.Lbl_AutoSphere(0).caption(), 90},    {capture.Lbl_AutoCylinder(1).caption(), 91},
      {capture.Lbl_AutoAxis(0).caption(), 92},      {capture.Lbl_RightConfidenceValue.caption(), 93},
      {capture.Cmd_AutoClearLeft.caption(), 94},    {capture.Frm_RightEyeAuto(1).caption(), 95},
      {capture.Cmd_AutoClearRight.caption(), 96},   {capture.Cmd_AutoClearAll.caption(), 99},
      {capture.Cmd_AutoSearch.caption(), 100},      {capture.Chk_AutoEnableAutoSearch.caption(), 101},
      {capture.Cmd_HideAutorefractorDataCaptureForm.caption(), 102},
      {capture.Frm_Notice.caption(), 103},          {capture.frm_AutoSearchOptions.caption(), 105},
      {capture.Lbl_VerifyLeftRightConfidenceValues.caption(), 106},
      {capture.Lbl_Describe.caption(), 107}};
  for (const auto& [caption, n] : captions) EXPECT_EQ(caption, wizard.Translate(2, n)) << n;
  // The exception: this caption stays English in language 2.
  EXPECT_EQ(capture.Frm_AutoPerson.caption(), "Reading Number");
}

TEST_F(CaptureWindowTest, ShowingTheWindowClearsTheManualEntryMark) {
  main.ManualEntryFlag = true;
  // Both values start opposite to what is expected, so show() itself has to change them.
  capture.Showing = false;
  capture.show();
  EXPECT_TRUE(capture.Showing);
  EXPECT_FALSE(main.ManualEntryFlag);
}

}  // namespace
}  // namespace lv::test
