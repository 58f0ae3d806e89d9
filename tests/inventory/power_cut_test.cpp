// A station process that dies (SIGKILL, as a power cut or a flat battery
// does) at every call that changes a file: after a restart on the same
// files, every record the operator was told about is on the local journal
// and on the share exactly once, and nothing else appears.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "inventory/frm_remove_reject_inventory.h"
#include "inventory/journal.h"
#include "startup/station.h"
#include "support/headless_platform.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

// Four plain pairs, then two readers.
const std::string kInventory =
    "101,-1.25,-0.50,90,0,-1.00,-0.25,85,0,0,0,0,0,0,M,2,ok,,\r\n"
    "102,-1.25,-0.50,90,0,-1.00,-0.25,85,0,0,0,0,0,0,M,2,ok,,\r\n"
    "103,-1.25,-0.50,90,0,-1.00,-0.25,85,0,0,0,0,0,0,M,2,ok,,\r\n"
    "104,-1.25,-0.50,90,0,-1.00,-0.25,85,0,0,0,0,0,0,M,2,ok,,\r\n"
    "105,2.00,0,0,0,2.00,0,0,0,0,0,0,0,0,M,2,reader,,\r\n"
    "106,2.50,0,0,0,2.50,0,0,0,0,0,0,0,0,M,2,reader,,\r\n";

std::string record(int position, const std::string& state, int person) {
  return std::to_string(position) + "," + state + "," + std::to_string(person) +
         ",0.00,0.00,000,0.00,(0.00),0.00,0.00,000,0.00,(0.00)";
}

struct Folders {
  std::string data, shareParent, share;
  std::string shareJournal() const { return share + "/JournalFile.txt"; }
  std::string localJournal() const { return data + "/JournalFile.txt"; }
};

// A station on fixed folders, so that a second process can start on the
// same files.
struct CrashStation {
  explicit CrashStation(const Folders& f) : st(p), sb(st.Frm_Sightbin) {
    sb.EyevaultFlag = true;
    sb.load();
    sb.LanguageNumber = 1;
    sb.MsgNewLine = "\r\n";
    sb.InventoryLocation = f.data;
    Frm_ProgramOptions& o = st.Frm_ProgramOptions;
    o.Txt_HighestInventoryNumber.setText("32000");
    o.Chk_EnableAutoRefresh.setValue(0);
    o.Txt_NetworkJournalPath.setText(f.share);
    o.Chk_EnableNetJournal.setValue(1);
  }
  // The start-up's part in the journals: load, replay, send what waits.
  void start() {
    sb.RefreshPersonsList();
    sb.FillInventoryLists();
  }
  // Each true when it is done without a word of warning to the operator.
  bool giveOut(int k, const std::string& person) {
    sb.Txt_PersonNumber.setText(person);
    answer([](Frm_RemoveRejectInventory& d) { d.Cmd_RemoveInventory.userClick(); });
    if (!click(sb.Lst_LeftInventory, k)) return false;
    return quiet() && sb.InventoryGivenOut[k];
  }
  bool reject(int k) {
    answer([](Frm_RemoveRejectInventory& d) { d.Cmd_RejectInventory.userClick(); });
    if (!click(sb.Lst_LeftInventory, k)) return false;
    return quiet();
  }
  bool giveBack(int k) {
    answer([](Frm_RemoveRejectInventory& d) { d.Cmd_ReturnInventory.userClick(); });
    if (!click(sb.Lst_PersonsList, k)) return false;
    return quiet() && !sb.InventoryGivenOut[k];
  }
  bool removeReaders(const std::string& person) {
    sb.Txt_PersonNumber.setText(person);
    sb.RemoveReadersFromInventory_Click();
    return quiet();
  }
  // A prescription saved without a match, its ten boxes as kPrescription.
  bool savePrescription() {
    std::size_t n = 0;
    for (int i = 0; i <= 1; ++i) {
      const EyeView& e = sb.eye(i);
      for (TextBox* box : {&e.sphere, &e.cylinder, &e.axis, &e.netPower, &e.sphereEqu})
        box->setText(kPrescription[n++]);
    }
    return sb.JournalMeasumentData() && quiet();
  }
  static constexpr const char* kPrescription[10] = {"-1.25", "-0.50", "90", "-1.50", "-1.50",
                                                    "-2.00", "0.00",  "0",  "-2.00", "-2.00"};
  bool countReadingGlasses() {
    Frm_ReadingGlasses& rg = st.Frm_ReadingGlasses;
    rg.Txt_NNN(5).setText("012");
    rg.Txt_NNN(5).userClick();  // one pair of readers handed over
    rg.Cmd_SaveCells.userClick();
    return quiet();
  }

  void answer(void (*button)(Frm_RemoveRejectInventory&)) {
    p.headless().onModalOnce("Frm_RemoveRejectInventory",
                             [button](Form& f) { button(static_cast<Frm_RemoveRejectInventory&>(f)); });
  }
  static bool click(ListBox& list, int k) {
    for (int i = 0; i < list.listCount(); ++i)
      if (list.itemData(i) == k) {
        list.userClick(i);
        return true;
      }
    return false;
  }
  bool quiet() const { return p.messageBoxes().empty(); }

  HeadlessPlatform p;
  Station st;
  Frm_Sightbin& sb;
};

// One kind of run that is cut short.
struct Scenario {
  std::string name;
  // What came before, in an earlier run that ended normally.
  std::function<void(CrashStation&)> before;
  bool shareDownBefore = false;
  bool shareDown = false;   // while the cut-short run works
  bool fromStartUp = false;  // its start-up is cut short too
  std::function<bool(CrashStation&)> act;
  std::vector<std::string> records;  // what the act writes
  bool recordsToldBefore = false;     // ... or what the earlier run wrote
  bool localOnly = false;             // count records stay at the station
};

std::vector<std::string> linesOf(const std::string& path) {
  std::vector<std::string> lines;
  const std::string bytes = readFile(path);
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back("<cut short>" + bytes.substr(pos));
      break;
    }
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

std::map<std::string, std::string> snapshot(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files[e.path().string()] = readFile(e.path().string());
  return files;
}

class PowerCutTest : public ::testing::Test {
 protected:
  PowerCutTest() {
    std::random_device r;
    // Memory-backed where there is such a folder: a process killed keeps
    // what it wrote without waiting on the disk for every flush.
    const fs::path tmp = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    base_ = (tmp / ("lensvault-powercut-" + std::to_string(r()))).string();
    // The stations' own temporary folders too, for the length of the test.
    if (const char* was = std::getenv("TMPDIR")) tmpdirWas_ = was;
    fs::create_directories(base_ + "/tmp");
    ::setenv("TMPDIR", (base_ + "/tmp").c_str(), 1);
    f_.data = base_ + "/data/Eyevault";
    f_.shareParent = base_ + "/share";
    f_.share = f_.shareParent + "/NetworkJournal";
  }
  ~PowerCutTest() override {
    if (tmpdirWas_)
      ::setenv("TMPDIR", tmpdirWas_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    std::error_code ignored;
    fs::remove_all(base_, ignored);
  }

  void fresh() {
    std::error_code ignored;
    fs::remove_all(base_ + "/data", ignored);
    fs::remove_all(f_.shareParent, ignored);
    fs::create_directories(f_.data);
    fs::create_directories(f_.share);
    writeFile(f_.data + "/Total_Inventory.txt", kInventory);
  }
  void shareUp(bool up) {
    std::error_code ignored;
    if (up && !fs::exists(f_.share)) fs::rename(f_.share + ".down", f_.share, ignored);
    if (!up && fs::exists(f_.share)) fs::rename(f_.share, f_.share + ".down", ignored);
  }
  void restore(const std::map<std::string, std::string>& files) {
    fresh();
    fs::remove(f_.shareJournal());
    for (const auto& [path, bytes] : files) {
      fs::create_directories(fs::path(path).parent_path());
      writeFile(path, bytes);
    }
  }

  // Runs the scenario cut short at the n-th file-changing call in a child
  // process. 1: killed there; 0: the run ended before; the child's told
  // flag in `told`.
  int runCutShortAt(const Scenario& s, int n, bool& told) {
    int pipeFd[2];
    if (::pipe(pipeFd) != 0) return -1;
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
      ::close(pipeFd[0]);
      int calls = 0;
      CrashStation station(f_);
      const auto arm = [&] {
        station.p.headlessFiles().onChange = [&](const char*, const std::string&) {
          if (++calls == n) ::kill(::getpid(), SIGKILL);
        };
      };
      if (s.fromStartUp) arm();
      station.start();
      if (!s.fromStartUp) arm();
      const char c = s.act(station) ? 'T' : 'N';
      if (::write(pipeFd[1], &c, 1) != 1) ::_exit(3);
      ::_exit(0);
    }
    ::close(pipeFd[1]);
    char c = 0;
    told = ::read(pipeFd[0], &c, 1) == 1 && c == 'T';
    ::close(pipeFd[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return 1;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return 0;
    return -1;
  }

  // Every kill point of the scenario; the number tried.
  int tryEveryKillPoint(const Scenario& s) {
    fresh();
    if (s.before) {
      shareUp(!s.shareDownBefore);
      CrashStation earlier(f_);
      earlier.start();
      s.before(earlier);
      EXPECT_TRUE(earlier.quiet()) << s.name << ": " << earlier.p.messageBoxes()[0].text;
      shareUp(true);
    }
    std::map<std::string, std::string> baseline = snapshot(base_ + "/data");
    for (auto& [path, bytes] : snapshot(f_.shareParent)) baseline[path] = bytes;
    const std::vector<std::string> localBefore = linesOf(f_.localJournal());
    const std::vector<std::string> shareBefore = linesOf(f_.shareJournal());

    int tried = 0;
    for (int n = 1;; ++n) {
      restore(baseline);
      shareUp(!s.shareDown);
      bool told = false;
      const int outcome = runCutShortAt(s, n, told);
      if (outcome < 0) {
        ADD_FAILURE() << s.name << ": the station failed at kill point " << n;
        return tried;
      }
      if (outcome == 0) {
        EXPECT_TRUE(told || s.recordsToldBefore) << s.name << ": the run that was not cut short told nothing";
        return tried;
      }
      ++tried;
      shareUp(true);
      {
        CrashStation restarted(f_);
        restarted.start();
        EXPECT_TRUE(restarted.quiet()) << s.name << " at " << n << ": " << restarted.p.messageBoxes()[0].text;
        EXPECT_FALSE(networkOutboxPending(restarted.sb)) << s.name << " at " << n;
      }
      const std::vector<std::string> local = linesOf(f_.localJournal()), share = linesOf(f_.shareJournal());
      {
        CrashStation again(f_);  // and once more: nothing is sent twice
        again.start();
      }
      EXPECT_EQ(linesOf(f_.localJournal()), local) << s.name << " at " << n;
      EXPECT_EQ(linesOf(f_.shareJournal()), share) << s.name << " at " << n;

      const bool mustBeThere = told || s.recordsToldBefore;
      const auto check = [&](const std::vector<std::string>& lines, const std::vector<std::string>& before,
                             bool holds, const char* where) {
        for (const std::string& r : s.records) {
          const auto copies = std::count(lines.begin(), lines.end(), r) - std::count(before.begin(), before.end(), r);
          if (mustBeThere && holds)
            EXPECT_EQ(copies, 1) << s.name << " at kill point " << n << ", " << where << ": " << r;
          else
            EXPECT_LE(copies, holds ? 1 : 0) << s.name << " at kill point " << n << ", " << where << ": " << r;
        }
        // Nothing else: the lines that were there, then the act's records.
        std::vector<std::string> rest = lines;
        for (const std::string& b : before) {
          const auto it = std::find(rest.begin(), rest.end(), b);
          if (it != rest.end()) rest.erase(it);
        }
        for (const std::string& line : rest)
          EXPECT_NE(std::find(s.records.begin(), s.records.end(), line), s.records.end())
              << s.name << " at kill point " << n << ", " << where << " holds another line: " << line;
      };
      check(local, s.recordsToldBefore ? std::vector<std::string>{} : localBefore, true, "local journal");
      check(share, shareBefore, !s.localOnly, "network journal");
      // What was begun is finished: a record this station keeps is on the
      // share too, or other stations offer a pair this one shows given out.
      const auto added = [](const std::vector<std::string>& lines, const std::vector<std::string>& before,
                            const std::string& r) {
        return std::count(lines.begin(), lines.end(), r) - std::count(before.begin(), before.end(), r);
      };
      for (const std::string& r : s.records) {
        if (s.localOnly) continue;
        EXPECT_EQ(added(local, s.recordsToldBefore ? std::vector<std::string>{} : localBefore, r),
                  added(share, shareBefore, r))
            << s.name << " at kill point " << n << ": on one journal and not the other: " << r;
      }
      if (::testing::Test::HasFailure()) return tried;
    }
  }

  std::string base_;
  std::optional<std::string> tmpdirWas_;
  Folders f_;
};

TEST_F(PowerCutTest, NoKillPointLosesOrDoublesARecord) {
  std::vector<Scenario> scenarios;
  for (const bool down : {false, true}) {
    const std::string share = down ? " (share down)" : " (share up)";
    scenarios.push_back({"give-out" + share, {}, false, down, false,
                         [](CrashStation& s) { return s.giveOut(2, "21"); }, {record(2, "True", 21)}});
    scenarios.push_back({"return" + share, [](CrashStation& s) { s.giveOut(3, "30"); }, false, down, false,
                         [](CrashStation& s) { return s.giveBack(3); }, {record(3, "False", 0)}});
    scenarios.push_back({"reject" + share, {}, false, down, false, [](CrashStation& s) { return s.reject(4); },
                         {record(4, " 1", 0)}});
    scenarios.push_back({"readers taken out" + share, {}, false, down, false,
                         [](CrashStation& s) { return s.removeReaders("40"); },
                         {record(5, "True", 40), record(6, "True", 40)}});
    scenarios.push_back({"prescription saved" + share, {}, false, down, false,
                         [](CrashStation& s) { return s.savePrescription(); },
                         {"Measurement,-1.25,-0.50,90,-1.50,-1.50,-2.00,0.00,0,-2.00,-2.00"}});
    Scenario count{"reading-glasses count" + share, {}, false, down, false,
                   [](CrashStation& s) { return s.countReadingGlasses(); }, {"Reading,1.25,011"}};
    count.localOnly = true;
    scenarios.push_back(count);
    // Records that waited for the share, sent by the start-up.
    Scenario waiting{"start-up sending the outbox" + share,
                     [](CrashStation& s) {
                       s.giveOut(1, "11");
                       s.reject(4);
                       s.giveOut(2, "12");
                     },
                     true, down, true, [](CrashStation&) { return true; },
                     {record(1, "True", 11), record(4, " 1", 0), record(2, "True", 12)}};
    waiting.recordsToldBefore = true;
    scenarios.push_back(waiting);
  }
  int total = 0;
  for (const Scenario& s : scenarios) {
    const int tried = tryEveryKillPoint(s);
    std::printf("  %-40s %3d kill points\n", s.name.c_str(), tried);
    EXPECT_GT(tried, 0) << s.name;
    total += tried;
    if (HasFailure()) break;
  }
  std::printf("  %d kill points tried in all\n", total);
}

// An outbox that cannot be removed, or not changed at all, across three
// restarts, with another station's return between two of them: each record
// reaches the share once, and the return stands.
TEST_F(PowerCutTest, AStuckOutboxSendsEachRecordOnceAcrossRestarts) {
  enum class Stuck { NotRemovable, NotChangeable };
  for (const Stuck stuck : {Stuck::NotRemovable, Stuck::NotChangeable}) {
    SCOPED_TRACE(stuck == Stuck::NotRemovable ? "not removable" : "not changeable");
    fresh();
    const std::string outbox = f_.data + "/" + kNetworkOutboxFileName;
    const auto makeStuck = [&](CrashStation& s) {
      HeadlessFiles& files = s.p.headlessFiles();
      files.removeFault = [outbox](const std::string& path) { return path == outbox; };
      files.renameFault = [outbox](const std::string& to) { return to == outbox; };
      if (stuck == Stuck::NotChangeable)
        files.openFault = [outbox](const std::string& path, FileMode) { return path == outbox ? 70 : 0; };
    };
    {
      shareUp(false);
      CrashStation a(f_);
      a.start();
      ASSERT_TRUE(a.giveOut(1, "11"));
      ASSERT_TRUE(a.giveOut(2, "12"));
      shareUp(true);
    }
    ASSERT_EQ(linesOf(outbox).size(), 2u);
    Folders other = f_;
    other.data = base_ + "/data/Other";
    fs::create_directories(other.data);
    writeFile(other.data + "/Total_Inventory.txt", kInventory);

    for (int restart = 1; restart <= 3; ++restart) {
      CrashStation a(f_);
      makeStuck(a);
      a.start();
      EXPECT_TRUE(a.quiet()) << "restart " << restart << ": " << a.p.messageBoxes()[0].text;
      EXPECT_FALSE(networkOutboxPending(a.sb)) << "restart " << restart;
      EXPECT_FALSE(a.sb.Lbl_NetworkJournalDown.visible()) << "restart " << restart;
      if (restart == 1) {
        // Another station takes pair 1 back.
        CrashStation b(other);
        b.start();
        ASSERT_TRUE(b.giveBack(1));
      } else {
        EXPECT_FALSE(a.sb.InventoryGivenOut[1]) << "restart " << restart << ": the return stands";
      }
      if (restart == 2) {
        EXPECT_TRUE(a.giveOut(3, "13"));
      }
    }
    const std::vector<std::string> share = linesOf(f_.shareJournal());
    EXPECT_EQ(share, (std::vector<std::string>{record(1, "True", 11), record(2, "True", 12),
                                               record(1, "False", 0), record(3, "True", 13)}));
    CrashStation third(other);
    third.start();
    EXPECT_FALSE(third.sb.InventoryGivenOut[1]);
    EXPECT_TRUE(third.sb.InventoryGivenOut[2]);
    EXPECT_TRUE(third.sb.InventoryGivenOut[3]);
  }
}

}  // namespace
}  // namespace lv::test
