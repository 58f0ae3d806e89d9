// Saving a prescription the inventory cannot serve: the prompt, the checks
// of the entry boxes, the journal line and the unmatched table.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "output/frm_save_prescription.h"
#include "runtime/event_loop.h"
#include "support/test_station.h"

namespace lv {
namespace {

using Boxes = std::array<std::string, 10>;

// Five values for each eye, left first: sphere, cylinder, axis, net power, spherical equivalent.
// The equivalents fit the other values: -1.25 + -0.50 / 2 = -1.50 and 2.00 + -1.00 / 2 = 1.50. The
// left axis has a fraction so that a test can tell the journal's text from the table's whole
// number.
const Boxes kPrescription{"-1.25", "-0.50", "92.7", "-1.50", "-1.50", "+2.00", "-1.00", "180", "1.50", "1.50"};

// A station with a loaded main window and the prompt switched on. A test fills the boxes with
// enter(), decides how the prompt is answered, calls save(), and then looks at the journal, the
// unmatched table and the message boxes.
class SavePrescriptionTest : public ::testing::Test, public test::TestStation {
 protected:
  // The start-up leaves the main window unloaded, so the flags and the inventory file are in place
  // before sb.load() runs.
  SavePrescriptionTest() {
    skipStartup({.loadMain = false, .loadOptions = true});
    sb.SavePrescriptionASK = true;
    sb.SavePrescriptionYesNo = true;
    // Two records, the number that the tests of the load and of the status text expect. They are
    // read by the first save or by Get_Readings(), not by the start-up.
    test::writeFile(sb.InventoryLocation + "/Total_Inventory.txt",
                    "1,-1.25,-0.50,90,0,-1.00,-0.25,85,0,0,0,0,0,0,M,2,ok,,\r\n"
                    "2,-2.25,-0.50,90,0,-2.00,-0.25,85,0,0,0,0,0,0,M,2,ok,,\r\n");
    sb.load();
  }

  // The ten entry boxes in their order, written as they are (the change
  // handlers would recompute the derived boxes).
  void enter(const Boxes& b) {
    // The order has to match that of Boxes, since the two arrays are joined by index alone.
    TextBox* boxes[] = {&sb.Txt_Sphere_Left,  &sb.Txt_Cylinder_Left,  &sb.Txt_Axis_Left,
                        &sb.Txt_LeftReadingPower, &sb.Txt_Sphere_Equ_Left, &sb.Txt_Sphere_Right,
                        &sb.Txt_Cylinder_Right, &sb.Txt_Axis_Right,     &sb.Txt_RightReadingPower,
                        &sb.Txt_Sphere_Equ_Right};
    // The flag covers all ten writes, so a case can combine values that do not fit each other,
    // such as a sphere beside an empty equivalent.
    sb.JumpBack = true;
    for (int i = 0; i < 10; ++i) boxes[i]->setText(b[i]);
    sb.JumpBack = false;
  }
  // Every showing of the prompt is answered by `answer`.
  void answerWith(CommandButton Frm_SavePrescription::*answer) {
    // Showing is checked inside the handler because it holds only while the prompt is up; after
    // save() it is false again. The member pointer lets one helper press either button.
    p.headless().onModal("Frm_SavePrescription", [this, answer](Form&) {
      EXPECT_TRUE(prompt.Showing);
      (prompt.*answer).userClick();
    });
  }
  void save() { sb.Cmd_PrescriptionSave.userClick(); }
  // A journal that does not exist reads as an empty text, so "nothing was written" can be tested
  // without asking whether the file was created.
  std::string journal() const {
    const std::string path = sb.InventoryLocation + "/JournalFile.txt";
    return std::filesystem::exists(path) ? test::readFile(path) : std::string();
  }
  // Counts from the start of the test, so a loop over several cases has to compare with the number
  // taken before its own save.
  int promptsShown() {
    int n = 0;
    for (const std::string& f : p.headless().modalsShown) n += f == "Frm_SavePrescription";
    return n;
  }

  Frm_Sightbin& sb = main;
  Frm_SavePrescription& prompt = st.Frm_SavePrescription;
};

TEST_F(SavePrescriptionTest, YesWritesTheJournalLineAndTheTableEntry) {
  answerWith(&Frm_SavePrescription::Cmd_Yes);
  enter(kPrescription);
  save();
  EXPECT_EQ(promptsShown(), 1);
  EXPECT_FALSE(prompt.Showing);
  // The journal takes the texts of the boxes as they stand: the plus sign of +2.00 and the
  // fraction of 92.7 are kept.
  EXPECT_EQ(journal(), "Measurement,-1.25,-0.50,92.7,-1.50,-1.50,+2.00,-1.00,180,1.50,1.50\r\n");
  EXPECT_EQ(sb.MeasurementsSaved, 1);
  // A save writes the count with a leading blank; before any save the box holds "0" without one.
  EXPECT_EQ(sb.Txt_UnmatchedCount.text(), " 1");
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereLeft[1], -1.25);
  EXPECT_DOUBLE_EQ(sb.UnMatchedCylinderLeft[1], -0.5);
  EXPECT_DOUBLE_EQ(sb.UnMatchedAxisLeft[1], 92);  // the whole part; the journal keeps 92.7
  EXPECT_DOUBLE_EQ(sb.UnMatchedNetPowerLeft[1], -1.5);
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereEquLeft[1], -1.5);
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereRight[1], 2);
  EXPECT_DOUBLE_EQ(sb.UnMatchedCylinderRight[1], -1);
  EXPECT_DOUBLE_EQ(sb.UnMatchedAxisRight[1], 180);
  EXPECT_DOUBLE_EQ(sb.UnMatchedNetPowerRight[1], 1.5);
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereEquRight[1], 1.5);

  // After a restart the replayed entry holds the axis as the journal has it.
  sb.MeasurementsSaved = 0;
  // The count, the record of taken entries and the loaded flag are all reset, so the entry found
  // after Get_Readings() can only have come from the journal file.
  sb.UnmatchedTaken.clear();
  sb.InventoryLoaded = false;
  sb.Get_Readings();
  EXPECT_EQ(sb.MeasurementsSaved, 1);
  EXPECT_DOUBLE_EQ(sb.UnMatchedAxisLeft[1], 92.7);
}

// The answer is kept in SavePrescriptionYesNo, and a No ends the save before the journal, the
// table and the count box are touched. It is not an error, so no message appears.
TEST_F(SavePrescriptionTest, NoSavesNothing) {
  answerWith(&Frm_SavePrescription::Cmd_NOSave);
  enter(kPrescription);
  const std::string countBefore = sb.Txt_UnmatchedCount.text();
  save();
  EXPECT_FALSE(sb.SavePrescriptionYesNo);
  EXPECT_EQ(journal(), "");
  EXPECT_EQ(sb.MeasurementsSaved, 0);
  EXPECT_EQ(sb.Txt_UnmatchedCount.text(), countBefore);
  EXPECT_TRUE(p.messageBoxes().empty());
}

// Empty boxes and design placeholders stand for 0; any other text must be a
// number, and one that is not is named to the operator instead of being
// saved as 0.
TEST_F(SavePrescriptionTest, WhatTheCheckOfTheBoxesLetsThrough) {
  // There are three outcomes, which is why saved and message are separate: stored, refused with a
  // message, and refused silently. The last applies when all ten boxes are blank, although a
  // single blank box beside a number is accepted.
  struct Case {
    const char* name;
    Boxes boxes;
    bool saved;
    std::string message;  // "" when none is shown
  };
  const std::string notSaved = ", which is not a number. The prescription was not saved.";
  // The refused texts include some that a lenient conversion would take: strtod reads 1.5x as 1.5
  // and 1e2 as 100. Each bad text sits in a different box, so the message must also name the right
  // one.
  const Case cases[] = {
      {"all empty or blank", {"", " ", "   ", "", "    ", "", "", " ", "", ""}, false, ""},
      {"design placeholders", {"+XX.XX", "+XX.XX", "XXX", "+XX.XX", "+XX.XX", "+XX.XX", "+XX.XX", "XXX", "+XX.XX",
                               "+XX.XX"}, true, ""},
      {"a number with trailing characters", {"1.5x", "", "", "", "", "", "", "", "", ""}, false,
       "The left sphere box holds \"1.5x\"" + notSaved},
      {"a number with an exponent", {"-1.25", "", "", "", "", "", "", "1e2", "", ""}, false,
       "The right axis box holds \"1e2\"" + notSaved},
      {"a decimal comma", {"-1.25", "0,5", "", "", "", "", "", "", "", ""}, false,
       "The left cylinder box holds \"0,5\"" + notSaved},
      {"a text without a number", {"", "", "", "", "", "", "", "", "abc", ""}, false,
       "The right net power box holds \"abc\"" + notSaved},
      {"blanks around numbers", {" -1.25 ", "", "", "", "", "", "", "", "", "\t2.5"}, true, ""},
  };
  answerWith(&Frm_SavePrescription::Cmd_Yes);
  // The table is not emptied between cases, so this is a running total. Two of the seven cases are
  // stored: the placeholders become entry 1 and the numbers with blanks around them entry 2.
  int expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int prompts = promptsShown();
    // Messages pile up over the loop as well, so each case is judged by the growth since this
    // point.
    const std::size_t boxes = p.messageBoxes().size();
    const std::string journalBefore = journal();
    enter(c.boxes);
    save();
    EXPECT_EQ(promptsShown(), prompts + 1);  // the question comes before the check
    if (c.saved) ++expected;
    EXPECT_EQ(sb.MeasurementsSaved, expected);
    if (!c.saved) {
      EXPECT_EQ(journal(), journalBefore);
    }
    if (c.message.empty()) {
      EXPECT_EQ(p.messageBoxes().size(), boxes);
    } else {
      ASSERT_EQ(p.messageBoxes().size(), boxes + 1);
      EXPECT_EQ(p.messageBoxes().back().text, c.message);
      EXPECT_EQ(p.messageBoxes().back().icon(), mb::Exclamation);
    }
  }
  // The accepted placeholders are stored as zeros.
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereLeft[1], 0);
  EXPECT_DOUBLE_EQ(sb.UnMatchedAxisRight[1], 0);
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereLeft[2], -1.25);
  // The tab in front of 2.5 was skipped like the blanks around -1.25.
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereEquRight[2], 2.5);
}

TEST_F(SavePrescriptionTest, TheMessageForABoxWithoutANumberFollowsTheLanguage) {
  // With the question off, the Yes set by the fixture stands and the save goes straight to the
  // check of the boxes.
  sb.SavePrescriptionASK = false;
  sb.LanguageNumber = 2;
  enter({"", "", "", "", "", "0,5", "", "", "", ""});
  save();
  ASSERT_EQ(p.messageBoxes().size(), 1u);
  EXPECT_EQ(p.messageBoxes()[0].text,
            "La casilla esfera derecha contiene \"0,5\", que no es un número. La receta no se guardó.");
  EXPECT_EQ(sb.MeasurementsSaved, 0);
}

// A prescription the journal did not take would be gone at the next start:
// the count stays and the operator is told.
TEST_F(SavePrescriptionTest, AJournalThatCannotBeWrittenLeavesTheCountAndTellsTheOperator) {
  sb.SavePrescriptionASK = false;
  enter(kPrescription);
  save();
  ASSERT_EQ(sb.MeasurementsSaved, 1);
  // The first save has to come before this line: it loads the inventory and leaves one good entry,
  // so the refused write is the only thing that differs in the second.
  p.headlessFiles().refuseWritesUnder = sb.InventoryLocation;
  enter({"-4.00", "", "", "", "", "", "", "", "", ""});
  save();
  p.headlessFiles().refuseWritesUnder = "";
  EXPECT_EQ(sb.MeasurementsSaved, 1);
  EXPECT_EQ(sb.Txt_UnmatchedCount.text(), " 1");
  // The slot after the last entry is still zero, which shows that a refused prescription leaves no
  // half-made entry behind the count.
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereLeft[2], 0);
  ASSERT_EQ(p.messageBoxes().size(), 1u);
  // With no network journal the record is saved nowhere, and the operator is
  // told to write it down.
  EXPECT_NE(p.messageBoxes()[0].text.find("saved NOWHERE"), std::string::npos) << p.messageBoxes()[0].text;
  EXPECT_EQ(journal().find("-4.00"), std::string::npos);
}

TEST_F(SavePrescriptionTest, TheCountBoxShowsZeroBeforeAnySave) {
  // The fixture's own main window is already loaded, so a second station on its own platform shows
  // the box as a first load leaves it.
  test::HeadlessPlatform fresh;
  Station station(fresh);
  station.Frm_Sightbin.EyevaultFlag = true;
  station.Frm_Sightbin.load();
  EXPECT_EQ(station.Frm_Sightbin.Txt_UnmatchedCount.text(), "0");
}

// The window has a caption bar: every control, the explanation at the
// bottom included, must still lie inside what the window shows.
TEST_F(SavePrescriptionTest, EveryControlOfThePromptLiesInsideItsWindow) {
  prompt.load();
  // Without this check an empty list of controls would let the loop pass with nothing tested.
  ASSERT_FALSE(prompt.controls().empty());
  for (const Control* c : prompt.controls()) {
    SCOPED_TRACE(c->name());
    EXPECT_GE(c->left(), 0);
    EXPECT_GE(c->top(), 0);
    // Left plus width is the right edge, compared with the inner size of the window and not with
    // its outer size, which includes the caption bar.
    EXPECT_LE(c->left() + c->width(), prompt.scaleWidth());
    EXPECT_LE(c->top() + c->height(), prompt.scaleHeight());
  }
}

// Ticking the box and answering are two steps. The No drops only the save that asked; the two
// later saves show no prompt and count as Yes, so three saves give one prompt and two entries.
TEST_F(SavePrescriptionTest, DoNotAskThenNoDropsThisSaveAndAssumesYesAfter) {
  p.headless().onModalOnce("Frm_SavePrescription", [this](Form&) {
    prompt.Chk_DoNotAsk.userClick();
    EXPECT_TRUE(prompt.visible());  // the prompt waits for YES or NO
    prompt.Cmd_NOSave.userClick();
  });
  enter(kPrescription);
  save();
  EXPECT_FALSE(sb.SavePrescriptionASK);
  EXPECT_EQ(sb.MeasurementsSaved, 0);

  save();
  save();
  EXPECT_EQ(promptsShown(), 1);
  EXPECT_TRUE(sb.SavePrescriptionYesNo);
  EXPECT_EQ(sb.MeasurementsSaved, 2);
}

// Hiding the prompt sets no new answer, so the last one is used again. The first save finds the
// initial Yes and is stored; the second is answered No; the third is closed without an answer,
// inherits that No, and the count stays at 1.
TEST_F(SavePrescriptionTest, APromptClosedOtherwiseKeepsTheAnswerInForce) {
  enter(kPrescription);
  p.headless().onModalOnce("Frm_SavePrescription", [](Form& f) { f.hide(); });
  save();
  EXPECT_EQ(sb.MeasurementsSaved, 1);  // True at the first save of a run
  EXPECT_FALSE(prompt.Showing);

  p.headless().onModalOnce("Frm_SavePrescription", [this](Form&) { prompt.Cmd_NOSave.userClick(); });
  // The one-time handlers are used up in the order they were added, one for each showing.
  p.headless().onModalOnce("Frm_SavePrescription", [](Form& f) { f.hide(); });
  save();
  save();
  EXPECT_EQ(sb.MeasurementsSaved, 1);
}

TEST_F(SavePrescriptionTest, LoadsTheInventoryFirstOrShowsWhatIsListed) {
  sb.SavePrescriptionASK = false;
  enter(kPrescription);
  // An item left in the list shows that the load triggered by the save empties it.
  sb.Lst_LeftInventory.addItem("stale");
  save();
  EXPECT_TRUE(sb.InventoryLoaded);
  EXPECT_EQ(sb.InventoryCount, 2);
  EXPECT_EQ(sb.Lst_LeftInventory.listCount(), 0);
  EXPECT_EQ(sb.Lst_RightInventory.listCount(), 0);
  EXPECT_EQ(sb.MeasurementsSaved, 1);

  // The inventory is loaded by now, so this save takes the other path and reports the two listed
  // records.
  save();
  EXPECT_EQ(sb.Txt_Status.text(), "Listed... 2");
  EXPECT_EQ(sb.MeasurementsSaved, 2);
}

TEST_F(SavePrescriptionTest, AFullTableStillGetsTheJournalLine) {
  sb.SavePrescriptionASK = false;
  // With the flag set, save() does not load the inventory first, and the count given below is the
  // one it works with.
  sb.InventoryLoaded = true;
  // One below the limit: the next save fills slot 2000, the last one, and the save after it finds
  // no room.
  sb.MeasurementsSaved = 1999;
  enter(kPrescription);
  save();
  EXPECT_EQ(sb.MeasurementsSaved, 2000);
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereLeft[2000], -1.25);
  enter({"-3.00", "", "", "", "", "", "", "", "", ""});
  save();
  EXPECT_EQ(sb.MeasurementsSaved, 2000);
  EXPECT_EQ(sb.Txt_UnmatchedCount.text(), " 2000");
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereLeft[2000], -1.25);
  // Empty boxes go into the journal as empty fields, not as zeros.
  EXPECT_NE(journal().find("Measurement,-3.00,,,,,,,,,\r\n"), std::string::npos);
  ASSERT_EQ(p.messageBoxes().size(), 1u);  // why the count stands still
  EXPECT_EQ(p.messageBoxes()[0].text,
            "The prescription was saved in the journal, but the list of unmatched prescriptions already holds 2000 "
            "and does not show it in the report or the export.");
  // The boxes still hold -3.00, so this save meets the full table again; the message comes with
  // this one too, now in Spanish.
  sb.LanguageNumber = 2;
  save();
  ASSERT_EQ(p.messageBoxes().size(), 2u);
  EXPECT_EQ(p.messageBoxes()[1].text,
            "La receta se guardó en el diario, pero la lista de recetas sin coincidencia ya tiene 2000 y no la "
            "muestra en el informe ni en la exportación.");
}

// The box that holds no number is named in the operator's language.
TEST_F(SavePrescriptionTest, TheBoxWithoutANumberIsNamedInSpanish) {
  sb.LanguageNumber = 2;
  answerWith(&Frm_SavePrescription::Cmd_Yes);
  struct Case {
    Boxes boxes;
    std::string message;
  };
  // The first and the last of the ten boxes, so the check has to run through to the end and pick
  // the name from the right eye's half.
  const Case cases[] = {
      {{"1.5x", "", "", "", "", "", "", "", "", ""},
       "La casilla esfera izquierda contiene \"1.5x\", que no es un número. La receta no se guardó."},
      {{"", "", "", "", "", "", "", "", "", "2,5"},
       "La casilla equivalente esférico derecho contiene \"2,5\", que no es un número. La receta no se guardó."},
  };
  for (const Case& c : cases) {
    const std::size_t boxes = p.messageBoxes().size();
    enter(c.boxes);
    save();
    ASSERT_EQ(p.messageBoxes().size(), boxes + 1);
    EXPECT_EQ(p.messageBoxes().back().text, c.message);
  }
}

TEST_F(SavePrescriptionTest, ASaveDuringALoadIsTakenOnceByItsReplay) {
  test::writeFile(sb.InventoryLocation + "/JournalFile.txt",
                  "Measurement,-1.00,-0.50,90,-1.25,-1.25,-2.00,0.00,0,-2.00,-2.00\r\n");
  sb.SavePrescriptionASK = false;
  enter(kPrescription);
  // Each DoEvents moves the clock on by 1 ms, so the call scheduled for 1 ms runs while
  // Get_Readings() is still at work.
  p.headless().setMsPerDoEvents(1);
  bool savedDuringLoad = false;
  p.headless().schedule(1, [&] {
    // Noted before the save, to prove that the call really fell inside the load and the test did
    // not pass for another reason.
    savedDuringLoad = sb.InventoryLoading;
    save();
  });
  sb.Get_Readings();
  EXPECT_TRUE(savedDuringLoad);
  EXPECT_TRUE(sb.InventoryLoaded);
  // One entry from the line already in the journal and one from the save. If the save added its
  // entry and the replay then read the new line as well, this would be 3.
  EXPECT_EQ(sb.MeasurementsSaved, 2);
  EXPECT_DOUBLE_EQ(sb.UnMatchedSphereLeft[2], -1.25);
  EXPECT_EQ(sb.Txt_UnmatchedCount.text(), " 2");
}

}  // namespace
}  // namespace lv
