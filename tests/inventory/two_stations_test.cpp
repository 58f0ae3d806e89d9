// Two stations, each with its own data folder, working on one inventory
// through one network journal.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "inventory/clinic_station.h"
#include "inventory/journal.h"
#include "startup/station.h"
#include "support/headless_platform.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

class TwoStationsTest : public ::testing::Test {
 protected:
  TwoStationsTest() {
    std::random_device r;
    share = (fs::temp_directory_path() / ("lensvault-share-" + std::to_string(r()))).string();
    network = share + "/NetworkJournal";
    fs::create_directories(network);
    std::string text;
    for (int bag = 101; bag <= 110; ++bag)
      text += std::to_string(bag) + ",-1.25,-0.50,90,0,-1.00,-0.25,85,0,0,0,0,0,0,M,2,ok,,\r\n";
    a = std::make_unique<ClinicStation>(network, text);
    b = std::make_unique<ClinicStation>(network, text);
  }
  ~TwoStationsTest() override {
    a.reset();
    b.reset();
    std::error_code ignored;
    fs::remove_all(share, ignored);
  }
  std::string networkJournal() { return readFile(network + "/JournalFile.txt"); }

  std::string share, network;
  std::unique_ptr<ClinicStation> a, b;
};

TEST_F(TwoStationsTest, AGiveOutAndAReturnReachTheOtherStation) {
  a->giveOut(3, "17");
  EXPECT_TRUE(a->sb.InventoryGivenOut[3]);

  b->sb.Cmd_ListPersons.userClick();
  EXPECT_TRUE(b->sb.InventoryGivenOut[3]);
  EXPECT_EQ(b->personsLine(3), " 000017        00103");
  b->sb.Cmd_ClearReload.userClick();
  EXPECT_FALSE(b->listed(3)) << "B no longer offers the pair";

  b->giveBack(3);
  a->sb.Cmd_ListPersons.userClick();
  EXPECT_FALSE(a->sb.InventoryGivenOut[3]);
  EXPECT_EQ(a->personsLine(3), "");
  a->sb.Cmd_ClearReload.userClick();
  EXPECT_TRUE(a->listed(3)) << "A has the pair back";
}

TEST_F(TwoStationsTest, AShareThatIsDownBetweenTwoGiveOutsLosesNothing) {
  // The pair had been out and was returned: a replay without this
  // station's new record would put it back in stock.
  a->giveOut(2, "5");
  a->sb.RefreshPersonsList();
  a->giveBack(2);

  fs::rename(network, network + ".down");
  a->giveOut(2, "21");
  EXPECT_TRUE(a->sb.Lbl_NetworkJournalDown.visible());
  a->sb.RefreshPersonsList();  // the replay fails; the record waits
  EXPECT_TRUE(a->sb.InventoryGivenOut[2]);

  fs::rename(network + ".down", network);
  a->giveOut(4, "22");
  EXPECT_FALSE(a->sb.Lbl_NetworkJournalDown.visible());
  const std::string journal = networkJournal();
  const auto second = journal.find("2,True,21,");
  const auto fourth = journal.find("4,True,22,");
  ASSERT_NE(second, std::string::npos);
  ASSERT_NE(fourth, std::string::npos);
  EXPECT_LT(second, fourth) << "the network journal keeps A's order";

  a->sb.RefreshPersonsList();
  EXPECT_TRUE(a->sb.InventoryGivenOut[2]);
  b->sb.RefreshPersonsList();
  EXPECT_TRUE(b->sb.InventoryGivenOut[2]);
  EXPECT_EQ(b->sb.InventoryPersonNr[2], 21);
  EXPECT_TRUE(b->sb.InventoryGivenOut[4]);
}

TEST_F(TwoStationsTest, AShareThatCanBeReadButNotWrittenDoesNotUndoTheWaitingRecords) {
  // Given out and returned, so the share says "in stock" for the pair.
  a->giveOut(2, "5");
  a->sb.RefreshPersonsList();
  a->giveBack(2);

  a->p.headlessFiles().refuseWritesUnder = network;
  a->giveOut(2, "21");
  EXPECT_TRUE(a->sb.Lbl_NetworkJournalDown.visible());
  // The replay reads the share, which does not have the new give-out yet.
  a->sb.RefreshPersonsList();
  EXPECT_TRUE(a->sb.InventoryGivenOut[2]);
  EXPECT_EQ(a->sb.InventoryPersonNr[2], 21);
  EXPECT_TRUE(a->sb.Lbl_NetworkJournalDown.visible());

  a->p.headlessFiles().refuseWritesUnder.clear();
  a->sb.RefreshPersonsList();
  EXPECT_FALSE(a->sb.Lbl_NetworkJournalDown.visible());
  EXPECT_NE(networkJournal().find("2,True,21,"), std::string::npos);
}

TEST_F(TwoStationsTest, BCannotGiveOutAPairAHasJustGivenOut) {
  a->giveOut(6, "30");
  a->giveOut(7, "32");
  // B's lists are a minute old and still offer the pairs.
  ASSERT_TRUE(b->listed(6));
  ASSERT_TRUE(b->listed(7));
  b->giveOut(6, "31");
  ASSERT_EQ(b->p.messageBoxes().size(), 1u);
  EXPECT_EQ(b->p.messageBoxes()[0].text,
            "Pair number 106 has already been given out to person 30 (at another station or earlier). It is not "
            "given out again.");
  b->sb.LanguageNumber = 2;
  b->giveOut(7, "31");
  ASSERT_EQ(b->p.messageBoxes().size(), 2u);
  EXPECT_EQ(b->p.messageBoxes()[1].text,
            "El par número 107 ya fue entregado a la persona 32 (en otra estación o antes). No se entrega otra vez.");
  EXPECT_EQ(b->sb.InventoryPersonNr[6], 30);
  EXPECT_FALSE(fs::exists(b->sb.InventoryLocation + "/JournalFile.txt"));
  EXPECT_EQ(networkJournal().find("6,True,31"), std::string::npos);
}

TEST_F(TwoStationsTest, BCannotReturnAPairThatAHasSinceGivenToSomeoneElse) {
  a->giveOut(5, "17");
  b->sb.Cmd_ListPersons.userClick();
  ASSERT_EQ(b->personsLine(5), " 000017        00105");
  // A takes the pair back and gives it to person 30; B's line still says 17.
  a->sb.RefreshPersonsList();
  a->giveBack(5);
  a->sb.Cmd_ClearReload.userClick();
  a->giveOut(5, "30");

  b->giveBack(5);
  ASSERT_EQ(b->p.messageBoxes().size(), 1u);
  EXPECT_EQ(b->p.messageBoxes()[0].text,
            "Pair number 105 is now given out to person 30, not to person 17 (changed at another station). It is not "
            "returned.");
  EXPECT_TRUE(b->sb.InventoryGivenOut[5]);
  EXPECT_EQ(b->sb.InventoryPersonNr[5], 30);
  EXPECT_EQ(networkJournal().find("5,False,0", networkJournal().find("5,True,30")), std::string::npos);

  // A return of the person the question named goes through.
  b->sb.Cmd_ListPersons.userClick();
  b->giveBack(5);
  EXPECT_EQ(b->p.messageBoxes().size(), 1u);
  EXPECT_FALSE(b->sb.InventoryGivenOut[5]);
  a->sb.Cmd_ListPersons.userClick();
  EXPECT_FALSE(a->sb.InventoryGivenOut[5]);
}

TEST_F(TwoStationsTest, RejectsAtTwoStationsAddUp) {
  // The journal holds the new reject count, not a step: a station that
  // counted from its own old figure would write over the other's reject.
  const auto reject = [](ClinicStation& s, int k) {
    s.p.headless().onModalOnce("Frm_RemoveRejectInventory", [](Form& f) {
      static_cast<Frm_RemoveRejectInventory&>(f).Cmd_RejectInventory.userClick();
    });
    for (int i = 0; i < s.sb.Lst_LeftInventory.listCount(); ++i)
      if (s.sb.Lst_LeftInventory.itemData(i) == k) return s.sb.Lst_LeftInventory.userClick(i);
    ADD_FAILURE() << "position " << k << " is not listed";
  };
  reject(*a, 4);
  reject(*b, 4);
  reject(*a, 4);
  EXPECT_NE(networkJournal().find("4, 1,"), std::string::npos);
  EXPECT_NE(networkJournal().find("4, 2,"), std::string::npos);
  EXPECT_NE(networkJournal().find("4, 3,"), std::string::npos);
  EXPECT_EQ(a->sb.InventoryRejects[4], 3);
  b->sb.RefreshPersonsList();
  EXPECT_EQ(b->sb.InventoryRejects[4], 3);
}

TEST_F(TwoStationsTest, TheRefusalMessageDoesNotKeepTheNetworkJournalLocked) {
  // While B's operator reads why a give-out or return was refused (and may
  // leave the message open for minutes), A must get the lock at once.
  a->giveOut(6, "30");
  a->giveOut(7, "40");
  b->sb.Cmd_ListPersons.userClick();
  a->sb.RefreshPersonsList();
  a->giveBack(7);
  a->sb.Cmd_ClearReload.userClick();
  a->giveOut(7, "41");
  const std::string journal = network + "/JournalFile.txt";
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"return of a pair given to someone else", [&] { b->giveBack(7); }},
      {"give-out of a pair already out", [&] { b->giveOut(6, "31"); }},
  };
  for (const auto& c : cases) {
    int lockedOut = -1;
    b->p.headless().messageHandler = [&](const ShownBox&) {
      const int lock = a->p.files().lockFile(journal, 0);
      lockedOut = lock == 0 ? 1 : 0;
      a->p.files().unlockFile(lock);
      return mb::Ok;
    };
    const std::size_t before = b->p.messageBoxes().size();
    c.act();
    ASSERT_EQ(b->p.messageBoxes().size(), before + 1) << c.what;
    EXPECT_EQ(lockedOut, 0) << c.what << ": the lock was still held while the message showed";
  }
  b->p.headless().messageHandler = nullptr;
}

// A share whose file system offers no byte-range locks: the double
// give-out guard is off, so the operator is told once per run, in the
// station's language; giving out still works.
TEST_F(TwoStationsTest, ALockTheFileSystemRefusesIsToldOncePerRun) {
  const struct {
    ClinicStation* station;
    int language;
    int refusal;
    const char* told;
  } cases[] = {
      {a.get(), 1, ENOLCK, "two stations could give out one bag at the same moment"},
      {b.get(), 2, EOPNOTSUPP, "dos estaciones podrían entregar la misma bolsa en el mismo momento"},
  };
  int k = 1;
  for (const auto& c : cases) {
    ClinicStation& s = *c.station;
    s.sb.LanguageNumber = c.language;
    s.p.headlessFiles().lockFault = [&](const std::string&) { return c.refusal; };
    for (int round = 0; round < 3; ++round, ++k) {
      s.sb.Cmd_ClearReload.userClick();
      s.giveOut(k, std::to_string(50 + k));
      EXPECT_TRUE(s.sb.InventoryGivenOut[k]) << c.told;
      EXPECT_NE(networkJournal().find(std::to_string(k) + ",True," + std::to_string(50 + k) + ","), std::string::npos);
    }
    ASSERT_EQ(s.p.messageBoxes().size(), 1u) << c.told;
    EXPECT_NE(s.p.messageBoxes()[0].text.find(c.told), std::string::npos) << s.p.messageBoxes()[0].text;
  }
}

TEST_F(TwoStationsTest, AStationStartsBySendingTheWaitingRecords) {
  fs::rename(network, network + ".down");
  a->giveOut(8, "40");
  fs::rename(network + ".down", network);
  // A starts again later: its load sends what waited before it reads the
  // network journal.
  const std::string waiting = a->sb.InventoryLocation + "/" + kNetworkOutboxFileName;
  ASSERT_TRUE(fs::exists(waiting));
  ClinicStation again(network, readFile(a->sb.InventoryLocation + "/Total_Inventory.txt"),
                      [&](const std::string& data) { fs::copy_file(waiting, data + "/" + kNetworkOutboxFileName); });
  EXPECT_TRUE(again.sb.InventoryGivenOut[8]);
  EXPECT_NE(networkJournal().find("8,True,40,"), std::string::npos);
  b->sb.RefreshPersonsList();
  EXPECT_TRUE(b->sb.InventoryGivenOut[8]);
}

}  // namespace
}  // namespace lv::test
