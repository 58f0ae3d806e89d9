#include "platform/linux_launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace lv {
namespace {

namespace fs = std::filesystem;

class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/lv_launcher_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root = tmpl;
  }
  void TearDown() override { fs::remove_all(root); }

  void write(const std::string& path, const std::string& text, bool executable = false) {
    std::ofstream(path) << text;
    if (executable) ::chmod(path.c_str(), 0755);
  }
  // Started programs are not waited for: wait (bounded) for what they leave.
  std::string waitForFile(const std::string& path) {
    for (int i = 0; i < 500; ++i) {
      if (fs::exists(path + ".done")) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
      }
      ::usleep(10000);
    }
    return "<never written>";
  }
  // An opener that records its arguments, one a line, into <root>/opened.
  std::string fakeOpener() {
    std::string opener = root + "/fake-open";
    write(opener, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + root +
                      "/opened'\ntouch '" + root + "/opened.done'\n",
          true);
    return opener;
  }

  std::string root;
};

// A script is run as the program it is, by the interpreter its first line
// names, in the working folder.
TEST_F(LauncherTest, RunScriptRunsItInTheWorkingFolder) {
  fs::create_directory(root + "/work");
  write(root + "/move.sh", "#!/bin/sh\npwd > where.txt\ntouch where.txt.done\n", true);
  LinuxLauncher launcher;
  LaunchResult r = launcher.runScript(root + "/move.sh", root + "/work");
  ASSERT_TRUE(r.ok) << r.reason;
  EXPECT_EQ(waitForFile(root + "/work/where.txt"), fs::canonical(root + "/work").string() + "\n");
}

// A file that is not executable is refused, never handed to a shell to be
// read as commands.
TEST_F(LauncherTest, RunScriptRefusesAFileThatIsNotExecutable) {
  write(root + "/move.bat", "touch ran.txt\n");
  LinuxLauncher launcher;
  LaunchResult r = launcher.runScript(root + "/move.bat", root);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.reason.find("Not executable"), std::string::npos) << r.reason;
  EXPECT_FALSE(fs::exists(root + "/ran.txt"));
}

TEST_F(LauncherTest, NamesAreNeverInterpretedByAShell) {
  // A script whose name is full of shell characters runs as itself, and
  // nothing else runs.
  const std::string tricky = root + "/my script; touch pwned $(id) `id` & 'q'.bat";
  write(tricky, "#!/bin/sh\necho ran > ran.txt\ntouch ran.txt.done\n", true);
  LinuxLauncher launcher;
  LaunchResult r = launcher.runScript(tricky, root);
  ASSERT_TRUE(r.ok) << r.reason;
  EXPECT_EQ(waitForFile(root + "/ran.txt"), "ran\n");
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists(root + "/pwned"));

  // The opener gets each path or address as one argument, unchanged.
  LinuxLauncher opener(fakeOpener());
  r = opener.openDocument(tricky);
  ASSERT_TRUE(r.ok) << r.reason;
  EXPECT_EQ(waitForFile(root + "/opened"), tricky + "\n");
  fs::remove(root + "/opened.done");
  const std::string url = "https://example.org/get?a=1&b=$(id);x";
  r = opener.openWebAddress(url);
  ASSERT_TRUE(r.ok) << r.reason;
  EXPECT_EQ(waitForFile(root + "/opened"), url + "\n");
}

TEST_F(LauncherTest, FailuresComeWithAReason) {
  write(root + "/report.txt", "report\n");
  write(root + "/move.sh", "#!/bin/sh\n", true);
  LinuxLauncher launcher;
  LinuxLauncher noOpener(root + "/no-such-opener");
  LinuxLauncher notInstalled("lensvault-no-such-program");
  // The kind and the program let the station word the failure for the
  // operator; the reason stays for the technical record.
  struct Case {
    const char* what;
    LaunchResult result;
    std::string reasonHas;
    LaunchFailure kind;
    std::string program, detail;
  } cases[] = {
      {"missing report", launcher.openInTextEditor(root + "/missing.txt"), "File not found: " + root + "/missing.txt",
       LaunchFailure::FileMissing, "", ""},
      {"missing document", launcher.openDocument(root + "/help.pdf"), "File not found", LaunchFailure::FileMissing,
       "", ""},
      {"missing script", launcher.runScript(root + "/none.sh", root), "File not found", LaunchFailure::FileMissing,
       "", ""},
      {"missing folder", launcher.runScript(root + "/move.sh", root + "/nowhere"), "Folder not found",
       LaunchFailure::FolderMissing, "", root + "/nowhere"},
      {"no opener", noOpener.openInTextEditor(root + "/report.txt"), "not installed", LaunchFailure::NoOpener,
       root + "/no-such-opener", ""},
      {"opener not on PATH", notInstalled.openWebAddress("https://example.org"),
       "lensvault-no-such-program is not installed", LaunchFailure::NoOpener, "lensvault-no-such-program", ""},
      {"option for an address", launcher.openWebAddress("--help"), "Not a web address",
       LaunchFailure::NotAWebAddress, "", ""},
      {"no shell", LinuxLauncher::start({root + "/report.txt"}), "Cannot start", LaunchFailure::CannotStart,
       root + "/report.txt", "not found or not executable"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.result.ok) << c.what;
    EXPECT_NE(c.result.reason.find(c.reasonHas), std::string::npos) << c.what << ": " << c.result.reason;
    EXPECT_EQ(c.result.failure, c.kind) << c.what;
    EXPECT_EQ(c.result.program, c.program) << c.what;
    EXPECT_EQ(c.result.detail, c.detail) << c.what;
  }
}

TEST_F(LauncherTest, AnOpenerThatCannotOpenTheFileIsAFailureNamingItsFullPath) {
  write(root + "/printout.pdf", "%PDF-1.4\n");
  // xdg-open exits 3 when no program is bound to the file's type.
  const std::string opener = root + "/xdg-open";
  write(opener, "#!/bin/sh\nexit 3\n", true);
  LinuxLauncher launcher(opener);
  LaunchResult r = launcher.openDocument(root + "/printout.pdf");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.reason.find(root + "/printout.pdf"), std::string::npos) << r.reason;
  EXPECT_NE(r.reason.find("exit status 3"), std::string::npos) << r.reason;
  EXPECT_EQ(r.failure, LaunchFailure::NothingOpensIt);
  EXPECT_EQ(r.program, opener);
  EXPECT_EQ(r.detail, "3");

  // One that hands the file on and succeeds, or is still running when the
  // wait ends, is a success.
  const std::string slow = root + "/slow-open";
  write(slow, "#!/bin/sh\nsleep 5\n", true);
  EXPECT_TRUE(LinuxLauncher(fakeOpener()).openDocument(root + "/printout.pdf").ok);
  EXPECT_TRUE(LinuxLauncher(slow).openDocument(root + "/printout.pdf").ok);
}

TEST_F(LauncherTest, StartedProgramsLeaveNoZombies) {
  LinuxLauncher launcher;
  for (int i = 0; i < 5; ++i) {
    std::string name = root + "/quick" + std::to_string(i);
    write(name + ".sh", "#!/bin/sh\necho " + std::to_string(i) + " > '" + name + "'\ntouch '" + name + ".done'\n",
          true);
    ASSERT_TRUE(launcher.runScript(name + ".sh", root).ok);
  }
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(waitForFile(root + "/quick" + std::to_string(i)), std::to_string(i) + "\n");
  // Every direct child was reaped; the scripts belong to no one here.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace lv
