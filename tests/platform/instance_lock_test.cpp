#include "platform/flock_instance_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace lv {
namespace {

namespace fs = std::filesystem;

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/lv_lock_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root = tmpl;
  }
  void TearDown() override { fs::remove_all(root); }
  std::string root;
};

// flock belongs to the open file, so two objects in one process stand for two
// stations.
TEST_F(InstanceLockTest, SecondInstanceSeesTheFirstUntilItEnds) {
  const std::string path = root + "/lensvault.lock";
  auto first = std::make_unique<FlockInstanceLock>(path);
  EXPECT_FALSE(first->anotherInstanceRunning());
  EXPECT_TRUE(first->held());
  EXPECT_FALSE(first->anotherInstanceRunning());  // asking again changes nothing

  FlockInstanceLock second(path);
  EXPECT_TRUE(second.anotherInstanceRunning());
  EXPECT_FALSE(second.held());

  first.reset();
  FlockInstanceLock third(path);
  EXPECT_FALSE(third.anotherInstanceRunning());
  EXPECT_TRUE(third.held());
}

TEST_F(InstanceLockTest, MissingCacheFolderIsMadeAndAnUnusablePathLocksNothing) {
  FlockInstanceLock fresh(root + "/.cache/lensvault.lock");
  EXPECT_FALSE(fresh.anotherInstanceRunning());
  EXPECT_TRUE(fresh.held());

  FlockInstanceLock nowhere(root + "/no/such/folder/lensvault.lock");
  EXPECT_FALSE(nowhere.anotherInstanceRunning());
  EXPECT_FALSE(nowhere.held());
}

TEST(InstanceLockPath, DefaultsToTheRuntimeFolder) {
  std::string path = FlockInstanceLock::defaultPath();
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime)
    EXPECT_EQ(path, std::string(runtime) + "/lensvault.lock");
  else
    EXPECT_NE(path.find("/.cache/lensvault.lock"), std::string::npos) << path;
}

}  // namespace
}  // namespace lv
