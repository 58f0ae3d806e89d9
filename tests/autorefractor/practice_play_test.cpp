// Practice play: logged readings replayed person by person from the practice
// copy of the readings log, and the practice row with the panel moved for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "autorefractor/practice_play.h"
#include "readings_station.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

// Replays logged readings through the controls a person would use. A test writes the log, switches
// practice on from the menu item, picks a person in the box or with the arrows, and reads the
// outcome from the main window, the capture window and the wizard. The log has to be in place
// before practice is first used, because the copy and the readings are taken once per run and
// later changes to the log go unseen. Ages in the log lines are chosen to differ, so the age box
// tells which line was loaded.
class PracticePlayTest : public ReadingsStation {
 protected:
  void SetUp() override { startStation(false); }

  std::string dataFolder() const { return p.documentsDir() + "/Eyevault"; }
  std::string practiceFile() const { return dataFolder() + "/AutoRefractorReadings_Practice.txt"; }
  // The menu item is a toggle: a second click switches practice off again, and the assertion
  // catches a call made while it was already on.
  void on() {
    main.EnableDisablePracticePlay.userClick();
    ASSERT_TRUE(main.PracticePlayOn);
  }
  // A person types into the practice box, over what it shows.
  void type(const std::string& typed) {
    TextBox& box = main.Txt_Play_Person_Nr;
    // The old text is selected so that typing replaces it; otherwise 4 typed after 3 would make
    // 34. The characters arrive one at a time and each one can load a person.
    box.setSelStart(0);
    box.setSelLength(charLength(box.text()));
    box.userType(typed);
  }
  // As in the capture window itself, index 0 is the left eye and 1 the right.
  std::vector<std::string> captureLeft() const {
    return {capture.Txt_AutoSphere(0).text(), capture.Txt_AutoCylinder(0).text(), capture.Txt_AutoAxis(0).text()};
  }
  std::vector<std::string> captureRight() const {
    return {capture.Txt_AutoSphere(1).text(), capture.Txt_AutoCylinder(1).text(), capture.Txt_AutoAxis(1).text()};
  }
};

TEST_F(PracticePlayTest, APersonIsLoadedAsIfJustMeasured) {
  // The fields are person, age, right eye, left eye, date and time. Loaded values are reformatted
  // to a fixed width, six characters for sphere and cylinder and three for axis and age: +1.5
  // becomes "  1.50" and 10 becomes " 10".
  writeLog(localLog(), {"7,45,-1.25,-.5,90,+.75,-1.00,180,12/17/2026,9:05:03 AM",
                        "7,52,+1.5,-0.25,10,-2,-0.75,180,12/18/2026,9:05:03 AM"});
  on();
  // Switching practice on has already ticked this box, so it is cleared afterwards; the 1 found at
  // the end then comes from loading the person. The confidence of 3 likewise has to turn into 10.
  main.Chk_AutoBypass.setValue(0);
  main.Txt_LeftConfidenceValue.setText("3");
  const int before = main.searchCount();
  type("7");
  // Loading fills many boxes but causes a single search.
  EXPECT_EQ(main.searchCount(), before + 1);
  EXPECT_TRUE(main.Practice_Loaded);
  // The later line of person 7 wins.
  EXPECT_EQ(main.Txt_PersonNumber.text(), "7");
  EXPECT_EQ(main.Txt_Age.text(), " 52");
  EXPECT_EQ(mainRight(), (std::vector<std::string>{"  1.50", " -0.25", " 10"}));
  // The entry panel keeps 180; the capture window shows it as 0.
  EXPECT_EQ(mainLeft(), (std::vector<std::string>{" -2.00", " -0.75", "180"}));
  EXPECT_EQ(captureLeft(), (std::vector<std::string>{" -2.00", " -0.75", "0"}));
  EXPECT_EQ(captureRight(), (std::vector<std::string>{"  1.50", " -0.25", " 10"}));
  EXPECT_EQ(main.Txt_LeftConfidenceValue.text(), "10");
  EXPECT_EQ(main.Txt_RightConfidenceValue.text(), "10");
  EXPECT_EQ(main.Chk_AutoBypass.value(), 1);
  EXPECT_EQ(main.Txt_LeftAdd.text(), "2.00");  // age 52 in the 48-55 row
  // The copy was made from the log.
  EXPECT_EQ(readBytes(practiceFile()), readBytes(localLog()));
}

TEST_F(PracticePlayTest, ThePersonBoxAndTheArrows) {
  std::vector<std::string> log;
  // The age is 20 plus the person modulo 50, which gives 21, 22, 32 and 20 for the four persons.
  for (int person : {1, 2, 12, 32000})
    log.push_back(std::to_string(person) + "," + std::to_string(20 + person % 50) + ",1,,,1,,,12/17/2026,9:05:03 AM");
  writeLog(localLog(), log);
  on();

  // Typing 1 then 2 loads person 1, then person 12.
  main.Txt_PersonNumber.setText("99");
  std::vector<std::string> loaded;
  const auto personChange = main.Txt_PersonNumber.onChange;
  // The recorder calls the station's own handler after noting the text, so loading works as usual.
  // The handler is put back before the table below runs.
  main.Txt_PersonNumber.onChange = [&] {
    loaded.push_back(main.Txt_PersonNumber.text());
    if (personChange) personChange();
  };
  type("12");
  main.Txt_PersonNumber.onChange = personChange;
  EXPECT_EQ(loaded, (std::vector<std::string>{"1", "12"}));
  EXPECT_EQ(main.Txt_Age.text(), " 32");

  struct Case {
    const char* action;  // "<", ">" or the text a person puts into the box
    const char* box;     // the box afterwards
    double person;
    const char* age;     // the age shown afterwards
  };
  // The rows share one station and must stay in this order, since an arrow steps from the person
  // the row above left: "wizard <" goes from 5 to 4. Typed numbers are brought into the range 1 to
  // 32000, so 40000 ends at 32000 and 0 at 1.
  const Case cases[] = {
      {"x", "1", 1, " 21"},          // a letter loads person 1
      {"<", "1", 1, " 21"},          // back at person 1: nothing changes
      {">", "2", 2, " 22"},
      {"40000", "32000", 32000, " 20"},
      {">", "32000", 32000, " 20"},  // forward from 32000 loads 32000 again
      {"0", "1", 1, " 21"},
      // A part person is kept as typed and loads the nearest whole one,
      // a half going to the even one.
      {"2.5", "2.5", 2.5, " 22"},
      {"1.5", "1.5", 1.5, " 22"},
      {"5", "5", 5, " "},            // nobody logged as 5
      {"wizard <", "4", 4, " "},     // the wizard's arrows step the same person
      {"wizard >", "5", 5, " "},
  };
  for (const Case& c : cases) {
    const std::string action = c.action;
    // No line has the age 77, so it survives when nothing is loaded.
    main.Txt_Age.setText("77");
    // Counted after the age was written, so that only searches caused by the action are compared.
    const int before = main.searchCount();
    // Typed rows go in as one change through userSetText. Key by key, 40000 would load a person at
    // several keys, as 12 did above, and the count of one search would not hold.
    if (action == "<")
      main.Img_Backwards.userClick();
    else if (action == ">")
      main.Img_Forward.userClick();
    else if (action == "wizard <")
      st.Frm_Advisor.Img_Backwards.userClick();
    else if (action == "wizard >")
      st.Frm_Advisor.Img_Forward.userClick();
    else
      main.Txt_Play_Person_Nr.userSetText(action);
    EXPECT_EQ(main.Txt_Play_Person_Nr.text(), c.box) << action;
    EXPECT_EQ(st.Frm_Advisor.Txt_Play_Person_Nr.text(), c.box) << action;
    EXPECT_EQ(main.Person_Nr, c.person) << action;
    // This holds because the one plain "<" row stands at person 1; a row stepping back from a
    // higher person would load and search.
    const bool unchanged = action == "<";
    // The wizard searches again for the person its arrow loaded.
    if (action.rfind("wizard", 0) == 0)
      EXPECT_GT(main.searchCount(), before) << action;
    else
      EXPECT_EQ(main.searchCount(), before + (unchanged ? 0 : 1)) << action;
    EXPECT_EQ(main.Txt_Age.text(), unchanged ? "77" : c.age) << action;
  }
}

TEST_F(PracticePlayTest, APersonWithoutALineEmptiesThePrescription) {
  writeLog(localLog(), {"3,45,-1.25,-.5,90,+.75,-1.00,180,12/17/2026,9:05:03 AM"});
  on();
  // Person 3 is loaded first so that there are values for person 4 to clear.
  type("3");
  type("4");
  // The age becomes a single blank, while the prescription boxes become truly empty.
  EXPECT_EQ(main.Txt_Age.text(), " ");
  for (const auto& eye : {mainLeft(), mainRight(), captureLeft(), captureRight()})
    EXPECT_EQ(eye, (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(main.Txt_LeftConfidenceValue.text(), "10");
  EXPECT_EQ(main.Txt_PersonNumber.text(), "4");
}

TEST_F(PracticePlayTest, ALineWithABadPersonIsPassedOver) {
  // The unusable lines stand between persons 5 and 6, so person 6 is found only if reading goes on
  // past them.
  writeLog(localLog(), {"5,40,1,,,1,,,12/17/2026,9:05:03 AM", "0,41,2,,,2,,,12/17/2026,9:05:03 AM",
                        "40000,42,3,,,3,,,12/17/2026,9:05:03 AM", "abc,43,4,,,4,,,12/17/2026,9:05:03 AM",
                        "6,44,5,,,5,,,12/17/2026,9:05:03 AM", ",45,6,,,6,,,12/17/2026,9:05:03 AM"});
  on();
  type("5");
  EXPECT_EQ(main.Txt_Age.text(), " 40");
  type("6");
  EXPECT_EQ(main.Txt_Age.text(), " 44");
  // An empty person is person 1.
  type("1");
  EXPECT_EQ(main.Txt_Age.text(), " 45");
}

TEST_F(PracticePlayTest, EachLineStandsAloneAndTheLastLineNeedsNoLineEnd) {
  // A line cut short, a blank line, a run of NULs and a line with a field
  // too many lend nothing to their neighbours; person 8's later line wins
  // even after a damaged one; the log's last line has no line end.
  writeFile(localLog(), std::string("8,30,1,,,1,,,12/17/2026,9:05:03 AM\r\n9,31\r\n\r\n") + std::string(3, '\0') +
                            "\r\n8,33,2,-.5,90,,,,12/17/2026,9:05:03 AM\r\n10,50,3,,,3,,,d,t,extra\r\n11,60,-1");
  on();
  struct Case {
    const char* person;
    const char* age;
    std::vector<std::string> right;
  };
  // A person whose line lacks values gets blanks of the column width, six or three, unlike a
  // person with no line at all, whose boxes are empty. The surplus field of person 10 changes
  // nothing.
  const Case cases[] = {{"8", " 33", {"  2.00", " -0.50", " 90"}},
                        {"9", " 31", {"      ", "      ", "   "}},
                        {"10", " 50", {"  3.00", "      ", "   "}},
                        {"11", " 60", {" -1.00", "      ", "   "}}};
  for (const Case& c : cases) {
    type(c.person);
    EXPECT_EQ(main.Txt_Age.text(), c.age) << c.person;
    EXPECT_EQ(mainRight(), c.right) << c.person;
  }
}

TEST_F(PracticePlayTest, TheReadingsAreReadOncePerRunAndTheCopyMadeOnce) {
  // Neither file at the first use: nothing to copy, nothing loaded.
  fs::remove(localLog());
  on();
  type("2");
  EXPECT_FALSE(fs::exists(practiceFile()));
  // The log appears only after the first use, when the readings have already been taken as empty.
  writeLog(localLog(), {"2,40,1,,,1,,,12/17/2026,9:05:03 AM"});
  // Another person comes in between, so that the 2 typed next is a real change and looks the
  // person up again.
  type("3");
  type("2");
  EXPECT_EQ(main.Txt_Age.text(), " ");
  EXPECT_FALSE(fs::exists(practiceFile()));
}

TEST_F(PracticePlayTest, AnExistingPracticeCopyIsNotRefreshed) {
  writeLog(localLog(), {"2,40,1,,,1,,,12/17/2026,9:05:03 AM"});
  // The copy gives person 2 a different age from the log, 66 against 40, so the result shows which
  // file was read.
  writeLog(practiceFile(), {"2,66,1,,,1,,,12/17/2026,9:05:03 AM"});
  on();
  type("2");
  EXPECT_EQ(main.Txt_Age.text(), " 66");
}

TEST_F(PracticePlayTest, TheLayoutMovesThePanelAndRestoresIt) {
  struct Case {
    const Control* control;
    int base;
  };
  // The tops before practice is switched on. They are asserted first, so a moved design shows up
  // here and not as a wrong shift later.
  const Case cases[] = {{&main.Lbl_Sphere_Left, 1440},      {&main.Txt_Axis_Right, 1680},
                        {&main.Cmd_CylinderRightUp, 1600},  {&main.Cmd_SphereLeftDown, 1840},
                        {&main.Lbl_Sphere_Equ_Right, 1965}, {&main.Cmd_AddLeftUp, 2080},
                        {&main.Txt_RightAdd, 2160},         {&main.Cmd_AddRightDown, 2320},
                        {&main.Cmd_Flip, 2430},             {&main.Chk_AutoBypass, 2480}};
  for (const Case& c : cases) ASSERT_EQ(c.control->top(), c.base) << c.control->name();
  ASSERT_EQ(main.Line1.y2(), 2640);

  on();
  for (const Case& c : cases) {
    // This box moves by its own amount and is checked separately, between its old place and the
    // bottom edge of the button above it.
    if (c.control == &main.Chk_AutoBypass) continue;
    EXPECT_EQ(c.control->top(), c.base - kPracticeShift) << c.control->name();
  }
  // The bypass box moves up, but not into the age-chart button.
  EXPECT_LT(main.Chk_AutoBypass.top(), 2480);
  EXPECT_GE(main.Chk_AutoBypass.top(), main.Cmd_SetAdd.top() + main.Cmd_SetAdd.height());
  EXPECT_EQ(main.Line1.y2(), 2380);
  // The list type is written out because the addresses belong to different control types, from
  // which no common type could be deduced.
  for (const Control* c : std::initializer_list<const Control*>{&main.Img_Backwards, &main.Txt_Play_Person_Nr,
                                                                  &main.Img_Forward, &main.Lbl_PracticePlay})
    EXPECT_TRUE(c->visible()) << c->name();
  EXPECT_EQ(main.Img_Backwards.top(), 2380);
  EXPECT_EQ(main.Txt_Play_Person_Nr.left(), 2320);
  EXPECT_EQ(main.Img_Forward.left(), 3100);
  EXPECT_EQ(main.Img_Backwards.picture(), kPictureArrowLeft);
  EXPECT_EQ(main.Img_Forward.picture(), kPictureArrowRight);
  EXPECT_EQ(main.Chk_AutoBypass.value(), 1);
  // The wizard shows the row too, at its own places.
  Frm_Advisor& wizard = st.Frm_Advisor;
  for (const Control* c : std::initializer_list<const Control*>{&wizard.Img_Backwards, &wizard.Txt_Play_Person_Nr,
                                                                  &wizard.Img_Forward, &wizard.Lbl_PracticePlay})
    EXPECT_TRUE(c->visible()) << c->name();
  EXPECT_EQ(wizard.Img_Backwards.top(), 2340);

  main.EnableDisablePracticePlay.userClick();
  EXPECT_FALSE(main.PracticePlayOn);
  // The bypass box is included this time: it too must return exactly to its starting place.
  for (const Case& c : cases) EXPECT_EQ(c.control->top(), c.base) << c.control->name();
  EXPECT_EQ(main.Line1.y2(), 2640);
  EXPECT_FALSE(main.Img_Forward.visible());
  EXPECT_FALSE(main.Lbl_PracticePlay.visible());
  EXPECT_FALSE(wizard.Txt_Play_Person_Nr.visible());
  EXPECT_EQ(main.Chk_AutoBypass.value(), 0);
}

TEST_F(PracticePlayTest, ALanguageChangeKeepsThePanelMoved) {
  on();
  po.Chk_Spanish.setValue(1);
  ASSERT_EQ(main.LanguageNumber, 2);
  // Changing the language must neither lose the shift nor apply it twice; either would give
  // another value than 1600 less one shift.
  EXPECT_EQ(main.Cmd_SphereLeftUp.top(), 1600 - kPracticeShift);
  EXPECT_EQ(main.Cmd_AddRightDown.top(), 2320 - kPracticeShift);
  po.Chk_English.setValue(1);
  EXPECT_EQ(main.Cmd_AddLeftUp.top(), 2080 - kPracticeShift);
  main.EnableDisablePracticePlay.userClick();
  // Back at the base after two language changes, so the shift was taken off once and did not add
  // up.
  EXPECT_EQ(main.Cmd_AddLeftUp.top(), 2080);
}

TEST_F(PracticePlayTest, TheConfidenceControlsComeBackOnlyWithTheirOption) {
  // Both settings run on the same station, which works because each round ends with practice
  // switched off.
  for (int option : {0, 1}) {
    po.Chk_ConfidenceLevel.setValue(option);
    main.ConfidenceVisibility(option == 1);
    on();
    // During practice the controls are hidden under both settings, even when the option had just
    // made them visible.
    EXPECT_FALSE(main.Txt_LeftConfidenceValue.visible());
    EXPECT_FALSE(main.Cmd_RightConfidenceUP.visible());
    main.EnableDisablePracticePlay.userClick();
    for (const Control* c : std::initializer_list<const Control*>{
             &main.Lbl_LeftConfidenceValue, &main.Lbl_RightConfidenceValue, &main.Txt_LeftConfidenceValue,
             &main.Txt_RightConfidenceValue, &main.Cmd_LeftConfidenceDown, &main.Cmd_RightConfidenceDown,
             &main.Cmd_LeftConfidenceUP, &main.Cmd_RightConfidenceUP})
      EXPECT_EQ(c->visible(), option == 1) << c->name() << " option " << option;
  }
}

class NetworkPracticePlayTest : public PracticePlayTest {
 protected:
  // Keeps the base class from starting a local station, so each test can arrange the share first
  // and then start with the network log.
  void SetUp() override {}
};

TEST_F(NetworkPracticePlayTest, TheSharedLogIsPractisedWhenItCanBeRead) {
  fs::create_directories(share());
  startStation(true);
  // The two logs give the same person different ages, so 61 proves that the shared one was used.
  writeLog(networkLog(), {"2,61,1,,,1,,,12/17/2026,9:05:03 AM"});
  writeLog(localLog(), {"2,40,1,,,1,,,12/17/2026,9:05:03 AM"});
  on();
  type("2");
  EXPECT_EQ(main.Txt_Age.text(), " 61");
  // The copy is made beside the log it came from, and the data folder gets none.
  EXPECT_TRUE(fs::exists(share() + "/AutoRefractorReadings_Practice.txt"));
  EXPECT_FALSE(fs::exists(practiceFile()));
}

TEST_F(NetworkPracticePlayTest, AMissingShareFallsBackToTheDataFolder) {
  // The share folder is deliberately not created before this start.
  startStation(true);
  writeLog(localLog(), {"2,40,1,,,1,,,12/17/2026,9:05:03 AM"});
  on();
  type("2");
  EXPECT_EQ(main.Txt_Age.text(), " 40");
  // Falling back happens silently, with no message box for the user.
  EXPECT_TRUE(p.headless().boxes.empty());
}

}  // namespace
}  // namespace lv::test
