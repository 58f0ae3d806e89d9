/*
 * Ends the program loop while a LinuxPlatform has a journal file and a serial port open, and
 * checks that both get closed. A pseudo-terminal named through an environment variable serves as
 * port 7, so no hardware is needed.
 */
#include "platform/linux_platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "support/headless_platform.h"

namespace lv {
namespace {

TEST(LinuxPlatform, EndClosesFilesAndTheSerialPort) {
  char tmpl[] = "/tmp/lv_platform_XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const std::string root = tmpl;
  int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  // The slave side cannot be opened until the master has been unlocked.
  ASSERT_EQ(::unlockpt(master), 0);
  ::setenv("LENSVAULT_COM7", ::ptsname(master), 1);

  // Declared outside the block so that the loop and printer outlive the platform that refers to
  // them.
  test::HeadlessLoop loop;
  test::RecordingPrinter printer;
  {
    LinuxPlatform platform(loop, printer, root + "/lensvault.lock");
    EXPECT_EQ(&platform.loop(), &loop);
    EXPECT_EQ(&platform.printer(), &printer);
    EXPECT_EQ(&platform.serial(), &platform.linuxSerial());
    EXPECT_FALSE(platform.instanceLock().anotherInstanceRunning());

    platform.serial().setCommPort(7);
    ASSERT_TRUE(platform.serial().setPortOpen(true));
    ASSERT_TRUE(platform.files().open(1, root + "/journal.txt", FileMode::Append));
    // Both checks below run with the platform still alive, so the closing is done by ending the
    // loop, not by the destructor.
    EXPECT_THROW(loop.end(), ProgramEnded);
    EXPECT_FALSE(platform.files().isOpen(1));
    EXPECT_FALSE(platform.serial().portOpen());
  }
  ::unsetenv("LENSVAULT_COM7");
  ::close(master);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace lv
