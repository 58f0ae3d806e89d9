// Give-out, return and reject through the confirmation dialog; the readers
// taken out of stock; what the journal writer does with torn journals and a
// network journal that cannot be reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "inventory/frm_remove_reject_inventory.h"
#include "inventory/inventory_fixture.h"
#include "inventory/journal.h"

namespace lv::test {
namespace {

// Ten fields that follow the first three in a journal line, as written when the test has put no
// reading on the station. It opens with the comma that joins it to the third field and ends with
// the line break, so "1,True,123" + kEmptyPanel is one whole record of 13 fields.
const std::string kEmptyPanel = ",0.00,0.00,000,0.00,(0.00),0.00,0.00,000,0.00,(0.00)\r\n";

// Three pairs in stock: bags 45, 46 and 47 at positions 1, 2 and 3. Clicks, arrays and journal
// lines go by position, while the questions to the operator name the bag. Automatic refresh is
// off, so a line stays listed after its pair is given out unless the test rebuilds the lists.
class GiveOutTest : public InventoryTest {
 protected:
  GiveOutTest() {
    sb.load();
    st.Frm_ProgramOptions.Chk_EnableAutoRefresh.setValue(0);
    inventory(pair(45) + pair(46) + pair(47));
    // The lists are filled from the arrays that Get_Readings loads, so the inventory must be in
    // place before it and the list calls must come after it.
    sb.Get_Readings();
    sb.FillInventoryLists();
    sb.RefreshPersonsList();
    sb.Txt_PersonNumber.setText("123");
  }

  // The dialog answers with the button the script presses.
  void answer(std::function<void(Frm_RemoveRejectInventory&)> press) {
    // The script serves one dialog, so it has to be set again before each click that opens one.
    // The lambda runs after answer() has returned, which is why press is captured by value. Texts
    // and button visibility are copied before the press, since the press may end the dialog.
    p.headless().onModalOnce("Frm_RemoveRejectInventory", [press, this](Form& f) {
      auto& d = static_cast<Frm_RemoveRejectInventory&>(f);
      question = d.Lbl_RemoveRejectMessage.caption();
      caption = d.caption();
      removeShown = d.Cmd_RemoveInventory.visible();
      rejectShown = d.Cmd_RejectInventory.visible();
      returnShown = d.Cmd_ReturnInventory.visible();
      press(d);
    });
  }
  // These three are static so that their addresses fit both the std::function taken by answer()
  // and the plain function pointer that ALostRecordNamesTheBagAndThePersonInWords passes on for a
  // station of its own.
  static void remove(Frm_RemoveRejectInventory& d) { d.Cmd_RemoveInventory.userClick(); }
  static void reject(Frm_RemoveRejectInventory& d) { d.Cmd_RejectInventory.userClick(); }
  static void giveBack(Frm_RemoveRejectInventory& d) { d.Cmd_ReturnInventory.userClick(); }

  // Clicks the inventory line of position k.
  void clickInventory(int k) {
    // The row is looked up by its item data because row numbers shift once given-out pairs leave
    // the list: with position 1 gone, position 2 moves to another row.
    for (int i = 0; i < sb.Lst_LeftInventory.listCount(); ++i)
      if (sb.Lst_LeftInventory.itemData(i) == k) return sb.Lst_LeftInventory.userClick(i);
    // FAIL() leaves this helper and not the calling test, which goes on to its own checks.
    FAIL() << "position " << k << " is not listed";
  }
  std::string journal() { return readFile(dataFile("JournalFile.txt")); }

  std::string question, caption;
  bool removeShown = false, rejectShown = false, returnShown = false;
};

TEST_F(GiveOutTest, AGiveOutAsksThenRecordsThePairForThePerson) {
  answer(remove);
  clickInventory(1);
  // The expected question quotes row 0 after the give-out; this works because the lists were not
  // rebuilt and the row still shows bag 45.
  EXPECT_EQ(question,
            "You have selected to REMOVE or REJECT number: 45 Showing: \r\n\r\n   [ " + sb.Lst_LeftInventory.list(0) +
                " ] \r\n\r\n from the list for person: 123\r\n\r\n            Is this OK?");
  EXPECT_EQ(caption, "Remove or reject   inventory...");
  EXPECT_TRUE(removeShown);
  EXPECT_TRUE(rejectShown);
  EXPECT_FALSE(returnShown);
  EXPECT_TRUE(sb.InventoryGivenOut[1]);
  EXPECT_EQ(sb.InventoryPersonNr[1], 123);
  // Response tells the outcomes apart: 6 after Remove Pair, and 0 after a dialog closed without an
  // answer, as CancelAndTheCloseBoxChangeNothing checks.
  EXPECT_EQ(sb.Response, 6);
  EXPECT_TRUE(sb.RefreshList);
  // The line opens with position 1, not with bag 45, followed by the given-out state and the
  // person.
  EXPECT_EQ(journal(), "1,True,123" + kEmptyPanel);
  // Refresh off: the lists stay as they were.
  EXPECT_EQ(sb.Lst_LeftInventory.listCount(), 3);
  EXPECT_EQ(sb.Lst_PersonsList.listCount(), 0);
}

TEST_F(GiveOutTest, WithRefreshOnAGiveOutRebuildsBothListsAndAReturnOnlyThePersonsList) {
  // Switches on the rebuild after a give-out that the fixture had left off; without it both list
  // counts below would stay at their starting values.
  sb.RefreshAddRemoveValue = 1;
  answer(remove);
  clickInventory(2);
  EXPECT_EQ(sb.Lst_LeftInventory.listCount(), 2);
  ASSERT_EQ(sb.Lst_PersonsList.listCount(), 1);
  EXPECT_EQ(sb.Txt_Used.text(), "0001");

  answer(giveBack);
  sb.Lst_PersonsList.userClick(0);
  EXPECT_EQ(caption, "Return Inventory...");
  EXPECT_FALSE(removeShown);
  EXPECT_FALSE(rejectShown);
  EXPECT_TRUE(returnShown);
  EXPECT_NE(question.find("RETURN number:  46 Showing: "), std::string::npos);
  // The question still names person 123 although the number is 0 once the return is done, so the
  // text has to be built before the array entry is cleared.
  EXPECT_NE(question.find(" from the list for person:  123\r\n"), std::string::npos);
  EXPECT_FALSE(sb.InventoryGivenOut[2]);
  EXPECT_EQ(sb.InventoryPersonNr[2], 0);
  EXPECT_EQ(sb.Lst_PersonsList.listCount(), 0);
  EXPECT_EQ(sb.Lst_LeftInventory.listCount(), 2) << "back in the lists only after CLEAR & RELOAD";
  sb.Cmd_ClearReload.userClick();
  EXPECT_EQ(sb.Lst_LeftInventory.listCount(), 3);
  // A return adds a second line for position 2 and leaves the give-out line in place; CLEAR &
  // RELOAD does not rewrite the file either.
  EXPECT_EQ(journal(), "2,True,123" + kEmptyPanel + "2,False,0" + kEmptyPanel);
}

TEST_F(GiveOutTest, CancelAndTheCloseBoxChangeNothing) {
  answer([](Frm_RemoveRejectInventory& d) { d.Cmd_Cancel.userClick(); });
  clickInventory(1);
  // The close box right after a dialog answered Remove Pair is still Cancel.
  answer(remove);
  clickInventory(2);
  // Snapshot after the one real give-out. The two dialogs that follow must leave the journal
  // exactly like this.
  const std::string givenOut = journal();
  answer([](Frm_RemoveRejectInventory& d) { d.userClose(); });
  // If the Remove Pair answer of the previous dialog survived, this click would give out position
  // 1.
  clickInventory(1);
  // A persons-list line offers no Remove Pair: pressing it does nothing.
  sb.InventoryGivenOut[3] = true;
  // Position 3 was marked by hand, without a journal record, so the rebuild gives the persons list
  // a line for it while the journal still holds just the record of position 2.
  sb.RefreshPersonsList();
  // The press on the hidden button does not end the dialog, so the script has to close it as well.
  answer([](Frm_RemoveRejectInventory& d) {
    d.Cmd_RemoveInventory.userClick();
    d.userClose();
  });
  sb.Lst_PersonsList.userClick(0);
  EXPECT_EQ(p.headless().modalsShown.size(), 4u);
  EXPECT_EQ(sb.Response, 0);
  EXPECT_FALSE(sb.InventoryGivenOut[1]);
  EXPECT_TRUE(sb.InventoryGivenOut[3]);
  EXPECT_EQ(journal(), givenOut);
  EXPECT_EQ(givenOut, "2,True,123" + kEmptyPanel);
}

TEST_F(GiveOutTest, RejectsCountUpAndThePairStaysInStock) {
  answer(reject);
  clickInventory(3);
  // A reject leaves the line in the list, so position 3 can be clicked again without a rebuild.
  answer(reject);
  clickInventory(3);
  EXPECT_EQ(sb.InventoryRejects[3], 2);
  EXPECT_FALSE(sb.InventoryGivenOut[3]);
  EXPECT_EQ(sb.InventoryPersonNr[3], 0);
  // In a reject record the second field holds the running count with a leading space instead of
  // True or False, and the third is 0 although the person box says 123.
  EXPECT_EQ(journal(), "3, 1,0" + kEmptyPanel + "3, 2,0" + kEmptyPanel);

  // A count that would pass 32767 stays; the record is still written.
  sb.InventoryRejects[2] = 32767;
  answer(reject);
  clickInventory(2);
  EXPECT_EQ(sb.InventoryRejects[2], 32767);
  EXPECT_EQ(journal(), "3, 1,0" + kEmptyPanel + "3, 2,0" + kEmptyPanel + "2, 32767,0" + kEmptyPanel);
}

TEST_F(GiveOutTest, ThePersonNumberIsRoundedHalvesToEven) {
  struct Case {
    const char* box;
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. An empty box counts as 0,
    // and text after the leading digits is dropped.
    int person;
  } cases[] = {{"12.5", 12}, {"13.5", 14}, {"", 0}, {"77abc", 77}};
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    // Runs through positions 1, 2, 3 and then 1 again, as there are four cases for three pairs.
    k = k % 3 + 1;
    // The fourth case reuses position 1, which the first case gave out. The flag has to be cleared
    // before the lists are filled, or the position would be missing from them and the click would
    // find no line.
    sb.InventoryGivenOut[k] = false;
    sb.FillInventoryLists();
    sb.Txt_PersonNumber.setText(c.box);
    answer(remove);
    clickInventory(k);
    EXPECT_EQ(sb.InventoryPersonNr[k], c.person);
  }
}

TEST_F(GiveOutTest, AStaleLineIsNotGivenOutTwice) {
  answer(remove);
  clickInventory(1);
  sb.Txt_PersonNumber.setText("124");
  answer(remove);
  clickInventory(1);  // still listed: the lists were not rebuilt
  ASSERT_EQ(p.messageBoxes().size(), 1u);
  EXPECT_NE(p.messageBoxes()[0].text.find("Pair number 45 has already been given out to person 123"),
            std::string::npos);
  // Neither the person nor the journal may change: person 124 must not replace 123, and no second
  // record is added.
  EXPECT_EQ(sb.InventoryPersonNr[1], 123);
  EXPECT_EQ(journal(), "1,True,123" + kEmptyPanel);
}

TEST_F(GiveOutTest, AResultLineGivesOutThePairOfItsItemData) {
  sb.Lst_LeftSelection.addItem(" 0.5 00047 a result line");
  // Item data 3 is the position of bag 47, and it decides which pair is given out.
  sb.Lst_LeftSelection.setItemData(0, 3);
  answer(remove);
  sb.Lst_LeftSelection.userClick(0);
  // Two spaces follow the bracket: one belongs to the question's own text, the other is the first
  // character of the line.
  EXPECT_NE(question.find("[  0.5 00047 a result line ]"), std::string::npos);
  EXPECT_TRUE(sb.InventoryGivenOut[3]);
  // A line with no pair behind it asks nothing.
  sb.Lst_LeftSelection.addItem(" 9.9 no pair");
  sb.Lst_LeftSelection.userClick(1);
  // The one dialog counted here is from the first click.
  EXPECT_EQ(p.headless().modalsShown.size(), 1u);
}

// ---- readers

class ReadersTest : public InventoryTest {
 protected:
  ReadersTest() {
    sb.load();
    st.Frm_ProgramOptions.Txt_MinReader.setText("1.00");
    st.Frm_ProgramOptions.Txt_MaxReader.setText("4.00");
  }
  // Left sphere, cylinder, add, then the right ones.
  static std::string reader(int bag, const std::string& sl, const std::string& cl, const std::string& al,
                            const std::string& sr, const std::string& cr, const std::string& ar) {
    // The fixed fields are the same in each line, so the lens values alone decide whether a pair
    // counts as a reader.
    return pair(bag, sl + "," + cl + ",0," + al + "," + sr + "," + cr + ",0," + ar + ",0,1,0,0,0,M,0,,,");
  }
};

TEST_F(ReadersTest, APairIsAReaderByItsLensValues) {
  // Pair 1 passes at the limits, with spheres 0.25 apart and a cylinder of -0.25. Pairs 4 and 5
  // mirror each other: 0.75 left with 1.00 right is a reader and the reverse is not, so the range
  // is checked on the right sphere.
  inventory(reader(1, "2.25", "0", "0", "2.00", "-0.25", "0") +   // reader
            reader(2, "2.50", "0", "0", "2.00", "-0.25", "0") +   // spheres differ by 0.50
            reader(3, "2.00", "0", "1.00", "2.00", "0", "0") +    // an add
            reader(4, "0.75", "0", "0", "1.00", "0", "0") +       // right sphere in the range
            reader(5, "1.00", "0", "0", "0.75", "0", "0") +       // right sphere below it
            reader(6, "2.00", "-0.50", "0", "2.00", "0", "0") +   // cylinder beyond 0.25
            reader(7, "-0.25", "0", "0", "0", "0", "0") +         // minus sphere
            reader(8, "4.00", "0.25", "0", "4.00", "0.25", "0") + // both ends inclusive
            reader(9, "4.25", "0", "0", "4.25", "0", "0"));       // above the range
  sb.Get_Readings();
  // Pair 2 fails on its spheres, so it would show up in the count if the flag had a say.
  sb.InventoryReaders[2] = true;  // the flag is not consulted
  sb.SelectReaders();
  ASSERT_EQ(sb.ReaderCount, 3);
  // The results are packed from index 1 in the order of the inventory: positions 1, 4 and 8.
  EXPECT_EQ(sb.ReaderRecord[1], 1);
  EXPECT_EQ(sb.ReaderRecord[2], 4);
  EXPECT_EQ(sb.ReaderRecord[3], 8);
  EXPECT_EQ(sb.ReaderLocation[2], 4);
}

TEST_F(ReadersTest, RemovingTheReadersTwiceWritesRecordsOnlyTheFirstTime) {
  inventory(reader(11, "2.25", "0", "0", "2.00", "0", "0") + reader(12, "-3.00", "0", "0", "-3.00", "0", "0") +
            reader(13, "1.50", "0", "0", "1.50", "0", "0"));
  sb.Get_Readings();
  sb.Txt_PersonNumber.setText("900");
  sb.RemoveReadersFromInventory.userClick();
  EXPECT_TRUE(sb.InventoryGivenOut[1]);
  EXPECT_FALSE(sb.InventoryGivenOut[2]);
  EXPECT_TRUE(sb.InventoryGivenOut[3]);
  EXPECT_EQ(sb.Lst_PersonsList.listCount(), 2);
  // Bags 11 and 13 appear under their positions 1 and 3.
  const std::string once = "1,True,900" + kEmptyPanel + "3,True,900" + kEmptyPanel;
  EXPECT_EQ(readFile(dataFile("JournalFile.txt")), once);
  sb.RemoveReadersFromInventory.userClick();
  // Pairs already given out are passed over by the selection, so the second run finds no reader
  // and has nothing to write.
  EXPECT_EQ(sb.ReaderCount, 0);
  EXPECT_EQ(readFile(dataFile("JournalFile.txt")), once);
}

TEST_F(ReadersTest, WithNoReaderTheRemovalWritesNothingAndStillRebuildsThePersonsList) {
  inventory(reader(1, "-2.00", "0", "0", "-2.00", "0", "0"));
  sb.Get_Readings();
  // A marker row: if the list were not rebuilt, the count would stay at 1.
  sb.Lst_PersonsList.addItem("stale");
  sb.RemoveReadersFromInventory.userClick();
  EXPECT_EQ(sb.Lst_PersonsList.listCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(dataFile("JournalFile.txt")));
}

// ---- the journal writer

using JournalWriterTest = GiveOutTest;

TEST_F(JournalWriterTest, AnAppendAfterATornLineStartsAFreshLine) {
  // The last line has no line break. Appended directly, the new record would fuse with it into
  // "3,Tr1,True,123"; the writer ends the fragment first and leaves it as a line of its own.
  writeFile(dataFile("JournalFile.txt"), "2,True,7" + kEmptyPanel + "3,Tr");
  answer(remove);
  clickInventory(1);
  EXPECT_EQ(journal(), "2,True,7" + kEmptyPanel + "3,Tr\r\n1,True,123" + kEmptyPanel);
}

TEST_F(JournalWriterTest, RecordsTheShareDidNotTakeWaitInTheOutboxInTheirOrder) {
  const std::string folder = enableNetwork(false);  // the share is down
  answer(remove);
  clickInventory(1);
  answer(reject);
  clickInventory(2);
  const std::string outbox = dataFile(kNetworkOutboxFileName);
  // The outbox keeps the order of the clicks, and later lines for a position override earlier ones
  // when a journal is replayed.
  EXPECT_EQ(readFile(outbox), "1,True,123" + kEmptyPanel + "2, 1,0" + kEmptyPanel);
  EXPECT_TRUE(sb.Lbl_NetworkJournalDown.visible());
  EXPECT_EQ(journal(), readFile(outbox)) << "the local journal has every record";

  // The share is back: the waiting records go first, then the new one.
  std::filesystem::create_directories(folder);
  answer(remove);
  clickInventory(3);
  EXPECT_EQ(readFile(folder + "/JournalFile.txt"),
            "1,True,123" + kEmptyPanel + "2, 1,0" + kEmptyPanel + "3,True,123" + kEmptyPanel);
  // Once its records have been sent the outbox file is removed, so nothing is left to be sent a
  // second time.
  EXPECT_FALSE(std::filesystem::exists(outbox));
  EXPECT_FALSE(sb.Lbl_NetworkJournalDown.visible());
}

TEST_F(JournalWriterTest, TheOutboxIsSentBeforeTheNetworkJournalIsReplayed) {
  // The network journal says pair 1 was returned; this station then gave it
  // out again while the share was down.
  const std::string folder = enableNetwork();
  networkJournal("1,True,5" + kEmptyPanel + "1,False,0" + kEmptyPanel);
  // Renaming the folder takes the share away but keeps its journal, so the old lines are there
  // again when it comes back.
  std::filesystem::rename(folder, folder + ".away");
  answer(remove);
  clickInventory(1);
  sb.RefreshPersonsList();
  EXPECT_TRUE(sb.Lbl_NetworkJournalDown.visible());
  EXPECT_TRUE(sb.InventoryGivenOut[1]);

  std::filesystem::rename(folder + ".away", folder);
  // This call has to send first and replay second. The replay then reads True for person 5, False,
  // and True for person 123, and ends with the pair given out. In the opposite order it would stop
  // at False and put the pair back in stock.
  sb.RefreshPersonsList();
  EXPECT_TRUE(sb.InventoryGivenOut[1]) << "the replay does not undo this station's own give-out";
  EXPECT_EQ(sb.InventoryPersonNr[1], 123);
  EXPECT_FALSE(sb.Lbl_NetworkJournalDown.visible());
  EXPECT_EQ(readFile(folder + "/JournalFile.txt"),
            "1,True,5" + kEmptyPanel + "1,False,0" + kEmptyPanel + "1,True,123" + kEmptyPanel);
}

// A record the local journal refused names the bag (not the record's
// position, which opens the line) and the person in words, in the
// operator's language, and keeps the line to copy. Bag 46 stands second in
// the file, so its records begin "2,".
TEST_F(GiveOutTest, ALostRecordNamesTheBagAndThePersonInWords) {
  enum class Step { GiveOut, Return, Reject };
  // The share: none, up, or down with the record waiting in the outbox.
  enum class Share { None, Up, Outbox };
  struct Case {
    Step step;
    int language;
    Share share;
    std::string record, told;  // told: "%p" stands for the local journal's path
  };
  // The wording follows where the record ended up: nowhere, in the network journal, or in the
  // outbox. Each step appears in both languages. Error 76 goes with the missing folder and 70 with
  // the refused write. A return names person 123 in words although its record line carries 0.
  const Case cases[] = {
      {Step::GiveOut, 1, Share::None, "2,True,123",
       "This record was saved NOWHERE: not in the local journal %p (error 76).\r\n"
       "Write it down on paper: bag number 46, given out to person number 123.\r\n"
       "The record line, to copy as well:"},
      {Step::GiveOut, 2, Share::None, "2,True,123",
       "Este registro NO se guardó en ninguna parte: ni en el diario local %p (error 76).\r\n"
       "Anótelo en papel: la bolsa número 46, entregada a la persona número 123.\r\n"
       "La línea del registro, para copiarla también:"},
      {Step::Return, 1, Share::None, "2,False,0",
       "This record was saved NOWHERE: not in the local journal %p (error 76).\r\n"
       "Write it down on paper: bag number 46, returned to stock by person number 123.\r\n"
       "The record line, to copy as well:"},
      {Step::Reject, 2, Share::None, "2, 1,0",
       "Este registro NO se guardó en ninguna parte: ni en el diario local %p (error 76).\r\n"
       "Anótelo en papel: la bolsa número 46, rechazada (rechazo número 1).\r\n"
       "La línea del registro, para copiarla también:"},
      {Step::GiveOut, 1, Share::Up, "2,True,123",
       "The record was NOT saved in the local journal %p (error 76): bag number 46, given out to person number "
       "123. It is in the network journal."},
      {Step::Return, 2, Share::Up, "2,False,0",
       "El registro NO se guardó en el diario local %p (error 76): la bolsa número 46, devuelta al inventario por "
       "la persona número 123. Está en el diario de red."},
      {Step::Reject, 1, Share::Up, "2, 1,0",
       "The record was NOT saved in the local journal %p (error 76): bag number 46, rejected (reject number 1). It "
       "is in the network journal."},
      {Step::GiveOut, 1, Share::Outbox, "2,True,123",
       "The record was NOT saved in the local journal %p (error 70): bag number 46, given out to person number "
       "123. It waits in the outbox for the network journal."},
      {Step::GiveOut, 2, Share::Outbox, "2,True,123",
       "El registro NO se guardó en el diario local %p (error 70): la bolsa número 46, entregada a la persona "
       "número 123. Espera en la bandeja de salida para el diario de red."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told);
    // A fresh station for each case, so that message boxes, stock and journals do not carry over
    // and the check for exactly one message holds.
    SpareStation s;
    s.sb.PublicMaximumLocations = 32000;
    s.st.Frm_ProgramOptions.Chk_EnableAutoRefresh.setValue(0);
    writeFile(s.dataFile("Total_Inventory.txt"), pair(45) + pair(46) + pair(47));
    if (c.share == Share::Up) s.enableNetwork();
    if (c.share == Share::Outbox) {  // the share's folder is missing
      s.st.Frm_ProgramOptions.Txt_NetworkJournalPath.setText(s.p.root() + "/share-down");
      s.st.Frm_ProgramOptions.Chk_EnableNetJournal.setValue(1);
    }
    s.sb.Get_Readings();
    s.sb.FillInventoryLists();
    s.sb.Txt_PersonNumber.setText("123");
    // answer() scripts the fixture's own station, so this one needs its own. The button is
    // captured by value because the dialog opens after press has returned.
    const auto press = [&](void (*button)(Frm_RemoveRejectInventory&)) {
      s.p.headless().onModalOnce("Frm_RemoveRejectInventory",
                                 [button](Form& f) { button(static_cast<Frm_RemoveRejectInventory&>(f)); });
    };
    const auto clickPosition2 = [&] {
      for (int i = 0; i < s.sb.Lst_LeftInventory.listCount(); ++i)
        if (s.sb.Lst_LeftInventory.itemData(i) == 2) return s.sb.Lst_LeftInventory.userClick(i);
      FAIL() << "position 2 is not listed";
    };
    // A return needs a pair that is out. Giving it out before the journal is broken keeps that
    // step free of messages, and the persons list is rebuilt by hand because automatic refresh is
    // off.
    if (c.step == Step::Return) {  // given out while the journal could still be written
      press(remove);
      clickPosition2();
      s.sb.RefreshPersonsList();
    }
    s.sb.LanguageNumber = static_cast<std::int16_t>(c.language);
    // The local journal cannot be written: its folder is gone, or (the outbox
    // beside it still taking the record) the journal alone is refused.
    std::string localPath = s.p.root() + "/gone/JournalFile.txt";
    // The outbox lies in the same data folder as the journal, so the folder has to stay usable
    // here; moving it away would lose the outbox too and lead to a different message.
    if (c.share == Share::Outbox) {
      localPath = s.dataFile("JournalFile.txt");
      s.p.headlessFiles().refuseWritesUnder = localPath;
    } else {
      // Changed only after the inventory was read and listed, so the clicks still find their pair
      // and just the writing fails.
      s.sb.InventoryLocation = s.p.root() + "/gone";
    }
    if (c.step == Step::Return) {
      press(giveBack);
      ASSERT_EQ(s.sb.Lst_PersonsList.listCount(), 1);
      s.sb.Lst_PersonsList.userClick(0);
    } else {
      press(c.step == Step::GiveOut ? remove : reject);
      clickPosition2();
    }
    ASSERT_EQ(s.p.messageBoxes().size(), 1u);
    std::string told = c.told;
    // The path depends on the station's temporary root, so it can be filled in only here; 2 is the
    // length of "%p".
    told.replace(told.find("%p"), 2, localPath);
    // The message ends with the full record line but without its line break, hence the two
    // characters cut from kEmptyPanel.
    EXPECT_EQ(s.p.messageBoxes()[0].text, told + "\r\n" + c.record + kEmptyPanel.substr(0, kEmptyPanel.size() - 2));
    EXPECT_EQ(s.p.messageBoxes()[0].icon(), mb::Exclamation);
  }
}

}  // namespace
}  // namespace lv::test
