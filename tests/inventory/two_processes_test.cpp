// Two station processes giving out the same bag at the same instant through
// one network journal: one of them gets it, the other is told who has it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "inventory/clinic_station.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 20;

// Gives position k out to person at the station; 'S' when the pair is
// the person's now, 'T' when the operator was told another has it, '?'
// otherwise.
char giveOut(ClinicStation& station, int k, int person) {
  const std::size_t boxes = station.p.messageBoxes().size();
  station.giveOut(k, std::to_string(person));
  if (station.p.messageBoxes().size() == boxes) return station.sb.InventoryPersonNr[k] == person ? 'S' : '?';
  return station.p.messageBoxes().back().text.find("has already been given out") != std::string::npos ? 'T' : '?';
}

bool readByte(int fd, char& c, int timeoutMs) {
  pollfd pfd{fd, POLLIN, 0};
  return ::poll(&pfd, 1, timeoutMs) == 1 && ::read(fd, &c, 1) == 1;
}

TEST(TwoProcessesTest, OneOfTwoSimultaneousGiveOutsOfABagWinsAndTheOtherIsTold) {
  std::random_device r;
  const std::string share = (fs::temp_directory_path() / ("lensvault-race-" + std::to_string(r()))).string();
  const std::string network = share + "/NetworkJournal";
  fs::create_directories(network);
  std::string inventory;
  for (int bag = 1; bag <= kRounds; ++bag)
    inventory += std::to_string(500 + bag) + ",-1.25,-0.50,90,0,-1.00,-0.25,85,0,0,0,0,0,0,M,2,ok,,\r\n";

  int toChild[2], fromChild[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(fromChild), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(toChild[1]);
    ::close(fromChild[0]);
    int code = 0;
    {
      ClinicStation station(network, inventory);
      char c = 'R';
      if (::write(fromChild[1], &c, 1) != 1) code = 1;
      for (int round = 1; round <= kRounds && code == 0; ++round) {
        if (!readByte(toChild[0], c, 20000)) {
          code = 2;
          break;
        }
        c = giveOut(station, round, 200 + round);
        if (::write(fromChild[1], &c, 1) != 1) code = 3;
      }
    }
    ::_exit(code);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  {
    ClinicStation station(network, inventory);
    char c = 0;
    ASSERT_TRUE(readByte(fromChild[0], c, 20000)) << "the other station did not start";
    for (int round = 1; round <= kRounds; ++round) {
      c = 'G';
      ASSERT_EQ(::write(toChild[1], &c, 1), 1);
      const char mine = giveOut(station, round, 100 + round);
      char theirs = 0;
      ASSERT_TRUE(readByte(fromChild[0], theirs, 20000)) << "round " << round;
      EXPECT_TRUE((mine == 'S' && theirs == 'T') || (mine == 'T' && theirs == 'S'))
          << "round " << round << ": this station " << mine << ", the other " << theirs;
    }
  }
  ::close(toChild[1]);
  int status = 0;
  pid_t ended = 0;
  for (int waited = 0; (ended = ::waitpid(child, &status, WNOHANG)) == 0 && waited < 10000; waited += 10)
    ::usleep(10000);
  if (ended == 0) {  // it hangs: end it
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other station ended with " << status;

  // The network journal holds one give-out per bag.
  const std::string journal = readFile(network + "/JournalFile.txt");
  for (int round = 1; round <= kRounds; ++round) {
    int records = 0;
    const std::string head = std::to_string(round) + ",True,";
    for (std::size_t at = journal.find(head); at != std::string::npos; at = journal.find(head, at + 1))
      if (at == 0 || journal[at - 1] == '\n') ++records;
    EXPECT_EQ(records, 1) << "bag of round " << round;
  }
  std::error_code ignored;
  fs::remove_all(share, ignored);
}

}  // namespace
}  // namespace lv::test
