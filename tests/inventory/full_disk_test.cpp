// A station whose data folder fills up while it gives pairs out: what the
// operator was told is saved comes back after a restart, and nothing that
// failed is left behind to be read as a record.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "inventory/inventory_fixture.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

constexpr int kPairs = 120;

class FullDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/lv_fulldisk_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    mountPoint_ = pattern;
    if (::mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, "size=32k") != 0) {
      const std::string why = std::strerror(errno);
      fs::remove(mountPoint_);
      mountPoint_.clear();
      GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << why << "); the full-disk test needs one";
    }
  }
  void TearDown() override {
    if (mountPoint_.empty()) return;
    ::umount2(mountPoint_.c_str(), MNT_DETACH);
    std::error_code ignored;
    fs::remove(mountPoint_, ignored);
  }

  // A station whose data folder is on the small file system.
  struct OnDisk : InventoryStation {
    explicit OnDisk(const std::string& folder) { sb.InventoryLocation = folder; }
    // Gives position k out to person k; true when the operator was told
    // nothing (the record is saved).
    bool giveOut(int k) {
      const std::size_t boxes = p.messageBoxes().size();
      sb.SelectedRecord = k;
      sb.InventoryGivenOut[k] = true;
      sb.PendingJournalState = "True";
      sb.InventoryPersonNr[k] = 1000 + k;
      sb.LeftSphereRead = -1.125 * k;  // records of different lengths
      sb.Journal_AddRemove();
      return p.messageBoxes().size() == boxes;
    }
  };

  std::string mountPoint_;
};

TEST_F(FullDiskTest, WhatWasToldSavedComesBackAndNoFragmentStays) {
  const std::string folder = mountPoint_ + "/Eyevault";
  fs::create_directories(folder);
  {
    std::ofstream inv(folder + "/Total_Inventory.txt", std::ios::binary);
    for (int bag = 1; bag <= kPairs; ++bag)
      inv << bag << ",-1.25,-0.50,90,0,-1.00,-0.25,85,0,0,0,0,0,0,M,2,ok,,\r\n";
  }
  std::vector<bool> saved(kPairs + 1, false);
  {
    OnDisk station(folder);
    station.sb.Get_Readings();
    ASSERT_EQ(station.sb.InventoryCount, kPairs);
    // Fill the rest of the disk, leaving the journal a little room.
    saved[1] = station.giveOut(1);
    ASSERT_TRUE(saved[1]);
    {
      std::ofstream filler(mountPoint_ + "/filler", std::ios::binary);
      const std::string block(512, 'x');
      while (filler.write(block.data(), block.size()) && filler.flush()) {
      }
    }
    int failures = 0;
    for (int k = 2; k <= kPairs - 1; ++k) {
      saved[k] = station.giveOut(k);
      if (!saved[k]) ++failures;
    }
    ASSERT_GT(failures, 0) << "the disk never filled up";
    // Room again: the operator goes on.
    fs::remove(mountPoint_ + "/filler");
    saved[kPairs] = station.giveOut(kPairs);
    ASSERT_TRUE(saved[kPairs]);
  }

  OnDisk restarted(folder);
  restarted.sb.Get_Readings();
  for (int k = 1; k <= kPairs; ++k) {
    EXPECT_EQ(restarted.sb.InventoryGivenOut[k], saved[k]) << "position " << k;
    EXPECT_EQ(restarted.sb.InventoryPersonNr[k], saved[k] ? 1000 + k : 0) << "position " << k;
  }
  EXPECT_TRUE(restarted.p.messageBoxes().empty()) << "no damaged line: " << restarted.p.messageBoxes()[0].text;
  // Every line of the journal is a whole record.
  std::ifstream in(folder + "/JournalFile.txt", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  std::size_t start = 0, lines = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    const std::string line = bytes.substr(start, end - start);
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 12) << line;
    start = end + 2;
    ++lines;
  }
  EXPECT_EQ(lines, static_cast<std::size_t>(std::count(saved.begin(), saved.end(), true)));
}

}  // namespace
}  // namespace lv::test
