/*
 * Checks that one FlockInstanceLock on a path makes another on the same path report a running
 * instance until the first is destroyed. Asking is also what takes the lock, so a false answer on
 * a usable path leaves the asker holding it. Other tests cover a path that cannot be locked and
 * the choice of default path from the environment.
 */
#include "platform/flock_instance_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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

  // Destroying the holder releases the lock. The refused second object is still alive here, but it
  // holds nothing and so does not block the third.
  first.reset();
  FlockInstanceLock third(path);
  EXPECT_FALSE(third.anotherInstanceRunning());
  EXPECT_TRUE(third.held());
}

TEST_F(InstanceLockTest, MissingCacheFolderIsMadeAndAnUnusablePathLocksNothing) {
  FlockInstanceLock fresh(root + "/.cache/lensvault.lock");
  EXPECT_FALSE(fresh.anotherInstanceRunning());
  EXPECT_TRUE(fresh.held());

  // Several folder levels are missing here, and they are not made. The answer is still false, so
  // only held() tells that no lock was taken.
  FlockInstanceLock nowhere(root + "/no/such/folder/lensvault.lock");
  EXPECT_FALSE(nowhere.anotherInstanceRunning());
  EXPECT_FALSE(nowhere.held());
}

// Sets or clears one environment variable for a scope.
class EnvScope {
 public:
  // The old value is copied before the change because setenv may invalidate the pointer from
  // getenv. An empty old_ records that the variable was unset, so the destructor removes it again.
  // Only the pointer to the name is kept, so the name must outlive the scope.
  EnvScope(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~EnvScope() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(InstanceLockPath, ANamedLockFileWinsAndTwoNamesDoNotBlockEachOther) {
  // The process id keeps test runs at the same time from sharing lock files.
  const std::string dir = ::testing::TempDir() + "lv_named_" + std::to_string(::getpid()) + "_";
  {
    EnvScope named("LENSVAULT_LOCK_FILE", (dir + "demo.lock").c_str());
    EXPECT_EQ(FlockInstanceLock::defaultPath(), dir + "demo.lock");
    FlockInstanceLock demo;
    EXPECT_FALSE(demo.anotherInstanceRunning());
    EXPECT_EQ(demo.path(), dir + "demo.lock");
    FlockInstanceLock station(dir + "station.lock");
    EXPECT_FALSE(station.anotherInstanceRunning());
    FlockInstanceLock secondDemo;
    EXPECT_TRUE(secondDemo.anotherInstanceRunning());
  }
  // The locks and the variable ended with the block above, so the files are removed only after
  // their release.
  fs::remove(dir + "demo.lock");
  fs::remove(dir + "station.lock");
  // An empty name counts as none: the default path is used, not "".
  EnvScope empty("LENSVAULT_LOCK_FILE", "");
  EXPECT_NE(FlockInstanceLock::defaultPath(), "");
  EXPECT_NE(FlockInstanceLock::defaultPath(), dir + "demo.lock");
}

TEST(InstanceLockPath, DefaultsToTheRuntimeFolder) {
  EnvScope unnamed("LENSVAULT_LOCK_FILE", nullptr);
  std::string path = FlockInstanceLock::defaultPath();
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // Either outcome is valid on the machine running the test; an empty runtime folder is treated
  // like a missing one.
  if (runtime && *runtime)
    EXPECT_EQ(path, std::string(runtime) + "/lensvault.lock");
  else
    EXPECT_NE(path.find("/.cache/lensvault.lock"), std::string::npos) << path;
}

}  // namespace
}  // namespace lv
