/*
 * Checks how folder lookups choose between overrides, environment variables, the user-dirs file
 * and folders on disk, and how path pieces are joined. Each fixture test gets a fresh temporary
 * directory as HOME and a map that plays the environment. A test fills the map or the directory,
 * then asks a Folders built by the fixture, whose lookups by name go to that map.
 */
#include "platform/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace lv {
namespace {

namespace fs = std::filesystem;

class FoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/lv_folders_XXXXXX";
    // mkdtemp replaces the X's in place, so the template has to be a writable array.
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root = tmpl;
    vars["HOME"] = root;
  }
  void TearDown() override { fs::remove_all(root); }

  // The lookup reads vars when it is called, through this, so a Folders must not outlive the
  // fixture. An absent name gives nullopt, which is distinct from a variable set to "".
  Folders folders() {
    return Folders([this](const std::string& name) -> std::optional<std::string> {
      auto it = vars.find(name);
      if (it == vars.end()) return std::nullopt;
      return it->second;
    });
  }
  void writeUserDirs(const std::string& text) {
    fs::create_directories(root + "/.config");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a lookup reads it. Opening truncates, so a second call replaces the earlier
    // text.
    std::ofstream(root + "/.config/user-dirs.dirs") << text;
  }

  std::string root;
  std::map<std::string, std::string> vars;
};

TEST_F(FoldersTest, DocumentsFromTheEnvironmentFirst) {
  vars["XDG_DOCUMENTS_DIR"] = "/data/docs";
  writeUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
  EXPECT_EQ(folders().documents(), "/data/docs");
}

TEST_F(FoldersTest, DocumentsFromTheUserDirsSetting) {
  writeUserDirs(
      "# written by xdg-user-dirs-update\n"
      "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
  EXPECT_EQ(folders().documents(), root + "/Papers");
  writeUserDirs("XDG_DOCUMENTS_DIR=\"/srv/shared docs\"\n");
  EXPECT_EQ(folders().documents(), "/srv/shared docs");
}

TEST_F(FoldersTest, DocumentsFallBackToAnExistingDocumentsFolder) {
  // With neither a setting nor a Documents folder on disk the answer is empty, not a path that
  // does not exist.
  EXPECT_EQ(folders().documents(), "");
  // A user-dirs line pointing at the home folder itself means "not set".
  writeUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/\"\n");
  EXPECT_EQ(folders().documents(), "");
  fs::create_directory(root + "/Documents");
  EXPECT_EQ(folders().documents(), root + "/Documents");
}

TEST_F(FoldersTest, AllUsersAndProgramFiles) {
  EXPECT_EQ(folders().allUsers(), root + "/.config");
  // An empty variable counts as unset, so the answer stays at .config under HOME.
  vars["ALLUSERSPROFILE"] = "";
  EXPECT_EQ(folders().allUsers(), root + "/.config");
  vars["ALLUSERSPROFILE"] = "/shared/all";
  EXPECT_EQ(folders().allUsers(), "/shared/all");

  // Variables are added from weakest to strongest and none is removed, so each expectation shows
  // the newest one beating those before it.
  vars["LENSVAULT_DATA_DIR"] = "/opt/lv/share";
  EXPECT_EQ(folders().programFiles(), "/opt/lv/share");
  vars["ProgramFiles"] = "/pf";
  EXPECT_EQ(folders().programFiles(), "/pf");
  vars["ProgramFiles(x86)"] = "/pf86";
  EXPECT_EQ(folders().programFiles(), "/pf86");
}

TEST_F(FoldersTest, OverridesWinOverTheEnvironment) {
  vars["ALLUSERSPROFILE"] = "/shared/all";
  Folders f = folders();
  f.setOverride("ALLUSERSPROFILE", root + "/mine");
  EXPECT_EQ(f.allUsers(), root + "/mine");
}

TEST_F(FoldersTest, DataFolderOfAnInstallAndOfABuildTree) {
  fs::create_directories(root + "/usr/bin");
  fs::create_directories(root + "/usr/share/lensvault");
  // The existing share/lensvault beside bin selects /usr/share, without the program's own
  // subfolder. The build tree has no such folder, so the answer is share next to the program,
  // though nothing has created it.
  EXPECT_EQ(installDataFolder(root + "/usr/bin/lensvault"), root + "/usr/share");
  fs::create_directories(root + "/build");
  EXPECT_EQ(installDataFolder(root + "/build/lensvault"), root + "/build/share");
  // Without a variable, the running program decides.
  EXPECT_EQ(folders().programFiles(), installDataFolder(runningExecutable()));
  EXPECT_FALSE(runningExecutable().empty());
}

TEST(JoinPath, OneSeparatorWhicheverStyleThePiecesUse) {
  // A trailing separator in the second piece is kept, but an empty second piece adds none: "/data"
  // with "" stays "/data", while "/data" with a lone backslash becomes "/data/".
  struct Case {
    const char *a, *b, *joined;
  } cases[] = {
      {"/home/ann/Documents", "\\Eyevault", "/home/ann/Documents/Eyevault"},
      {"/home/ann/Documents/", "Eyevault", "/home/ann/Documents/Eyevault"},
      {"/home/ann/Documents", "/Eyevault", "/home/ann/Documents/Eyevault"},
      {"/usr/share", "\\Lensvault\\", "/usr/share/Lensvault/"},
      {"/data", "sub\\file name.txt", "/data/sub/file name.txt"},
      {"/", "etc", "/etc"},
      {"", "\\Eyevault", "/Eyevault"},
      {"/data", "", "/data"},
      {"/data", "\\", "/data/"},
  };
  for (const auto& c : cases) EXPECT_EQ(joinPath(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

}  // namespace
}  // namespace lv
