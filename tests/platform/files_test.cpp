/*
 * Exercises numbered file access on a real temporary folder: a number is opened in a mode, read or
 * written, and closed, while a failed call returns false, 0 or -1 and leaves its reason in
 * lastError(). The tests prepare and inspect bytes through the standard streams, so the class
 * under test does not vouch for itself. They also cover the change of code page between disk and
 * memory, whole-file operations, and locks held against a second Files object. The last two tests
 * override virtual hooks of Files to force lock refusals and to record announced disk changes.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lv {
namespace {

// Gives each test an empty folder of its own and one Files object, so numbers, locks and files
// left by one test cannot reach the next.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the six X characters in place; the finished name
    // is copied to dir_ afterwards.
    char pattern[] = "/tmp/lv_files_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // Open numbers are closed before the folder goes. The error code overloads keep a failed
    // clean-up from throwing, and the owner's rights are added back first so that the removal can
    // enter the folder.
    files_.closeAll();
    std::error_code ec;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the test opens it. Binary mode keeps CR LF as given.
  void putBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string bytesOf(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Root is not held back by permission bits, so a test that relies on them proves nothing there.
  static bool runningAsRoot() { return geteuid() == 0; }

  std::string dir_;
  Files files_;
};

TEST_F(FilesTest, FreeFileIsTheLowestNumberNotInUse) {
  putBytes("a.txt", "x");
  EXPECT_EQ(files_.freeFile(), 1);
  ASSERT_TRUE(files_.open(1, path("a.txt"), FileMode::Input));
  ASSERT_TRUE(files_.open(2, path("a.txt"), FileMode::Input));
  EXPECT_EQ(files_.freeFile(), 3);
  // Closing 1 while 2 stays open leaves a gap, and the gap is handed out again before 3.
  files_.close(1);
  EXPECT_EQ(files_.freeFile(), 1);
  // Number 2 is still open from above and is passed over. Once the whole range is taken freeFile()
  // gives 0, which is itself no valid number.
  for (int n = 1; n <= Files::kMaxFileNumber; ++n) {
    if (!files_.isOpen(n)) {
      ASSERT_TRUE(files_.open(n, path("a.txt"), FileMode::Input)) << n;
    }
  }
  EXPECT_EQ(files_.freeFile(), 0);
  files_.closeAll();
  EXPECT_EQ(files_.freeFile(), 1);
}

TEST_F(FilesTest, OpenFailuresGiveTheKnownErrorNumbers) {
  putBytes("a.txt", "x");
  ASSERT_TRUE(std::filesystem::create_directory(path("folder")));
  struct Case {
    int number;
    std::string path;
    FileMode mode;
    int error;
  };
  // A missing file in an existing folder gives 53, a missing folder or a file used as one gives
  // 76, a folder opened as a file 75, and an unusable name or number 52. The explicit length 3
  // keeps the zero byte inside the name; without it the string would end after the a.
  const std::vector<Case> cases = {
      {1, path("missing.txt"), FileMode::Input, 53},
      {1, path("nofolder/a.txt"), FileMode::Input, 76},
      {1, path("nofolder/a.txt"), FileMode::Output, 76},
      {1, path("nofolder/a.txt"), FileMode::Append, 76},
      {1, path("a.txt/b.txt"), FileMode::Input, 76},
      {1, "", FileMode::Input, 52},
      {1, std::string("a\0b", 3), FileMode::Output, 52},
      {0, path("a.txt"), FileMode::Input, 52},
      {256, path("a.txt"), FileMode::Input, 52},
      {1, path("folder"), FileMode::Input, 75},
      {1, path("folder"), FileMode::Output, 75},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(files_.open(c.number, c.path, c.mode)) << c.path;
    EXPECT_EQ(files_.lastError(), c.error) << c.path;
    EXPECT_FALSE(files_.isOpen(c.number));
  }
  // A successful open sets the error back to 0, so the 55 that follows belongs to the second open
  // of the number in use.
  ASSERT_TRUE(files_.open(1, path("a.txt"), FileMode::Input));
  EXPECT_EQ(files_.lastError(), 0);
  EXPECT_FALSE(files_.open(1, path("a.txt"), FileMode::Input));
  EXPECT_EQ(files_.lastError(), 55);
}

TEST_F(FilesTest, ReadOnlyFileRefusesOutputWithPermissionDenied) {
  if (runningAsRoot()) GTEST_SKIP() << "root may write to read-only files";
  putBytes("ro.txt", "keep\r\n");
  ASSERT_TRUE(files_.setReadOnly(path("ro.txt"), true));
  EXPECT_FALSE(files_.open(1, path("ro.txt"), FileMode::Output));
  EXPECT_EQ(files_.lastError(), 70);
  EXPECT_FALSE(files_.open(1, path("ro.txt"), FileMode::Append));
  // The refused Output must not have emptied the file on its way to failing.
  EXPECT_EQ(bytesOf("ro.txt"), "keep\r\n");
}

TEST_F(FilesTest, DiskFullIsReportedByTheWrite) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  // The device opens like a file and refuses each write for lack of space, so the failure has to
  // come back from writeLine() itself and not only from a later close.
  ASSERT_TRUE(files_.open(1, "/dev/full", FileMode::Append));
  EXPECT_FALSE(files_.writeLine(1, "record"));
  EXPECT_EQ(files_.lastError(), 61);
}

TEST_F(FilesTest, CloseAndEofOfNumbersNotOpen) {
  // Closing a number that is unused or out of range does nothing, so clean-up code may close
  // without asking first.
  files_.close(7);
  files_.close(0);
  files_.close(300);
  // An unopened number counts as at its end, so a loop that reads until eof() stops at once.
  EXPECT_TRUE(files_.eof(7));
  EXPECT_TRUE(files_.eof(0));
  EXPECT_EQ(files_.peek(7), -1);
  EXPECT_EQ(files_.readChar(7), -1);
  EXPECT_TRUE(files_.pending(7).empty());
  // Filled beforehand to show that a failed read empties the line and does not leave the previous
  // one to be used again.
  std::string line = "old";
  EXPECT_FALSE(files_.readLine(7, line));
  EXPECT_EQ(line, "");
  EXPECT_FALSE(files_.writeLine(7, "x"));
  EXPECT_EQ(files_.lastError(), 52);
}

TEST_F(FilesTest, TakenTextIsTheUnreadRestAndClosesTheFile) {
  // Short and long, plain and Windows-1252; the long ones one after the
  // other, the second shorter, so that a reused buffer shows any leftover.
  const std::string longA(200000, 'a');
  const std::string longB = std::string(70000, 'b') + "\r\n";
  struct Case {
    std::string bytes, rest;
  } cases[] = {
      {"xab,c\r\n", "ab,c\r\n"},
      {"xa\xE9", "a\xC3\xA9"},
      {"x" + longA, longA},
      {"x" + longB, longB},
      {"x\xE9" + longB, "\xC3\xA9" + longB},
      {"x", ""},
  };
  for (const Case& c : cases) {
    putBytes("t.txt", c.bytes);
    ASSERT_TRUE(files_.open(3, path("t.txt"), FileMode::Input));
    // One character is read first, so the text taken has to start at the reading position and not
    // at the start of the file.
    EXPECT_EQ(files_.readChar(3), 'x');
    FileText taken = files_.takeText(3);
    EXPECT_FALSE(files_.isOpen(3));
    const FileText moved = std::move(taken);
    // The text belongs to one object at a time: after the move the source gives an empty view.
    EXPECT_TRUE(taken.view().empty());
    // A failure prints the length, since the text itself may run to 200000 characters.
    EXPECT_EQ(std::string(moved.view()), c.rest) << c.rest.size();
  }
  EXPECT_TRUE(files_.takeText(3).view().empty());  // not open
}

TEST_F(FilesTest, OutputEmptiesAppendAdds) {
  putBytes("j.txt", "old\r\n");
  ASSERT_TRUE(files_.open(1, path("j.txt"), FileMode::Append));
  EXPECT_TRUE(files_.writeLine(1, "A,1"));
  // write() adds no line end; the record B,2 is put together from two calls and brings its own CR
  // LF.
  EXPECT_TRUE(files_.write(1, "B"));
  EXPECT_TRUE(files_.write(1, ",2\r\n"));
  files_.close(1);
  EXPECT_EQ(bytesOf("j.txt"), "old\r\nA,1\r\nB,2\r\n");

  ASSERT_TRUE(files_.open(1, path("j.txt"), FileMode::Output));
  EXPECT_TRUE(files_.writeLine(1, "new"));
  files_.close(1);
  EXPECT_EQ(bytesOf("j.txt"), "new\r\n");

  // Append creates a missing file, even when nothing is written before the close.
  ASSERT_TRUE(files_.open(1, path("created.txt"), FileMode::Append));
  files_.close(1);
  EXPECT_TRUE(files_.exists(path("created.txt")));
}

TEST_F(FilesTest, TwoWritersAppendingToOneFileKeepEveryLine) {
  // Two stations appending to one shared journal, alternately.
  Files other;
  ASSERT_TRUE(files_.open(1, path("shared.txt"), FileMode::Append));
  // Numbers belong to their Files object, so both can use 1 for the same file.
  ASSERT_TRUE(other.open(1, path("shared.txt"), FileMode::Append));
  EXPECT_TRUE(files_.writeLine(1, "a1"));
  EXPECT_TRUE(other.writeLine(1, "b1"));
  EXPECT_TRUE(files_.writeLine(1, "a2"));
  EXPECT_TRUE(other.writeLine(1, "b2"));
  // Read while both are still open: each line is already on disk, and it went to the end as it was
  // at that moment. A writer that kept its own position would have overwritten the other's lines.
  EXPECT_EQ(bytesOf("shared.txt"), "a1\r\nb1\r\na2\r\nb2\r\n");
}

TEST_F(FilesTest, WritingToAnInputNumberIsABadFileMode) {
  putBytes("in.txt", "x");
  ASSERT_TRUE(files_.open(1, path("in.txt"), FileMode::Input));
  EXPECT_FALSE(files_.writeLine(1, "y"));
  EXPECT_EQ(files_.lastError(), 54);
  EXPECT_EQ(bytesOf("in.txt"), "x");
}

TEST_F(FilesTest, TextIsWindows1252OnDiskAndUtf8InMemory) {
  ASSERT_TRUE(files_.open(1, path("t.txt"), FileMode::Output));
  // The rupee sign has no place in Windows-1252 and becomes a question mark. That loss is final:
  // reading the file back gives the question mark, while the ñ returns as its two UTF-8 bytes.
  EXPECT_TRUE(files_.writeLine(1, "ni\xC3\xB1o \xE2\x82\xB9"));  // "niño" and a rupee sign
  files_.close(1);
  EXPECT_EQ(bytesOf("t.txt"), "ni\xF1o ?\r\n");

  ASSERT_TRUE(files_.open(1, path("t.txt"), FileMode::Input));
  std::string line;
  EXPECT_TRUE(files_.readLine(1, line));
  EXPECT_EQ(line, "ni\xC3\xB1o ?");
  // The CR LF after the only line does not count as the start of another, empty one.
  EXPECT_TRUE(files_.eof(1));
}

TEST_F(FilesTest, ReadLineAndCharacters) {
  // CR LF, LF alone and CR alone each end a line, and CR LF counts once. The pair directly after
  // another gives an empty line, and the last line is returned although nothing ends it.
  putBytes("l.txt", "one\r\ntwo\nthree\rfour\r\n\r\nlast");
  ASSERT_TRUE(files_.open(1, path("l.txt"), FileMode::Input));
  EXPECT_FALSE(files_.eof(1));
  // peek() leaves the character in place, so readChar() gives the same one; only then does the
  // first line shrink to "ne".
  EXPECT_EQ(files_.peek(1), 'o');
  EXPECT_EQ(files_.readChar(1), 'o');
  std::vector<std::string> lines;
  std::string line;
  while (files_.readLine(1, line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"ne", "two", "three", "four", "", "last"}));
  EXPECT_TRUE(files_.eof(1));
  EXPECT_EQ(files_.readChar(1), -1);
}

TEST_F(FilesTest, EmptyFileIsAtEndAtOnce) {
  putBytes("empty.txt", "");
  ASSERT_TRUE(files_.open(1, path("empty.txt"), FileMode::Input));
  // True before any read, so a loop that tests eof() first never enters its body.
  EXPECT_TRUE(files_.eof(1));
  EXPECT_TRUE(files_.pending(1).empty());
}

TEST_F(FilesTest, AttributesLengthAndReadOnly) {
  putBytes("f.txt", "12345");
  ASSERT_TRUE(std::filesystem::create_directory(path("sub")));
  EXPECT_EQ(files_.fileLen(path("f.txt")), 5);
  EXPECT_EQ(files_.fileLen(path("missing")), -1);
  EXPECT_EQ(files_.lastError(), 53);
  // A folder has no length here and gives the same -1 as a missing file.
  EXPECT_EQ(files_.fileLen(path("sub")), -1);

  EXPECT_TRUE(files_.exists(path("f.txt")));
  EXPECT_TRUE(files_.exists(path("sub")));
  EXPECT_FALSE(files_.exists(path("missing")));
  EXPECT_FALSE(files_.exists(""));
  EXPECT_TRUE(files_.isDirectory(path("sub")));
  EXPECT_TRUE(files_.dirExists(path("sub")));
  EXPECT_FALSE(files_.isDirectory(path("f.txt")));
  EXPECT_FALSE(files_.dirExists(path("missing")));

  EXPECT_FALSE(files_.isReadOnly(path("f.txt")));
  EXPECT_TRUE(files_.setReadOnly(path("f.txt"), true));
  EXPECT_TRUE(files_.isReadOnly(path("f.txt")));
  struct stat st {};
  ASSERT_EQ(::stat(path("f.txt").c_str(), &st), 0);
  // 0222 covers the write bits of owner, group and others: read-only means that none of the three
  // is left.
  EXPECT_EQ(st.st_mode & 0222, 0u);
  EXPECT_TRUE(files_.setReadOnly(path("f.txt"), false));
  EXPECT_FALSE(files_.isReadOnly(path("f.txt")));
  EXPECT_FALSE(files_.setReadOnly(path("missing"), true));

  EXPECT_TRUE(files_.setHidden(path("f.txt"), true));
  EXPECT_TRUE(files_.exists(path("f.txt")));
  EXPECT_FALSE(files_.setHidden(path("missing"), true));
  // setHidden() succeeded on this file, yet it is not reported as hidden: the attribute follows
  // from a leading dot in the name, and the call does not rename the file. For a missing file the
  // call still fails.
  EXPECT_FALSE(files_.attributes(path("f.txt"))->hidden);
  putBytes(".dot", "");
  EXPECT_TRUE(files_.attributes(path(".dot"))->hidden);
}

TEST_F(FilesTest, RenameReplacesTheTargetWhole) {
  putBytes("new.txt", "b\r\n");
  putBytes("old.txt", "a longer old text\r\n");
  EXPECT_TRUE(files_.rename(path("new.txt"), path("old.txt")));
  // The new content is shorter than the old, so any remainder of the old text would show.
  EXPECT_EQ(bytesOf("old.txt"), "b\r\n");
  EXPECT_FALSE(files_.exists(path("new.txt")));
  // The source was moved away by the first call, so this one finds nothing to rename.
  EXPECT_FALSE(files_.rename(path("new.txt"), path("old.txt")));
  EXPECT_EQ(files_.lastError(), 53);
  EXPECT_EQ(bytesOf("old.txt"), "b\r\n") << "a failed rename leaves the target as it was";
  EXPECT_FALSE(files_.rename(path("old.txt"), path("nofolder/old.txt")));
  EXPECT_EQ(files_.lastError(), 76);
}

TEST_F(FilesTest, RemoveCopyAndMakeDirs) {
  putBytes("a.txt", "abc\r\n");
  EXPECT_TRUE(files_.copy(path("a.txt"), path("b.txt")));
  EXPECT_EQ(bytesOf("b.txt"), "abc\r\n");
  // 19 bytes are replaced by 5, which shows that the copy cuts the target to its new length.
  putBytes("c.txt", "longer old contents");
  EXPECT_TRUE(files_.copy(path("a.txt"), path("c.txt")));
  EXPECT_EQ(bytesOf("c.txt"), "abc\r\n");
  EXPECT_FALSE(files_.copy(path("missing"), path("d.txt")));
  EXPECT_EQ(files_.lastError(), 53);
  EXPECT_FALSE(files_.copy(path("a.txt"), path("nofolder/d.txt")));
  EXPECT_EQ(files_.lastError(), 76);

  EXPECT_TRUE(files_.remove(path("b.txt")));
  EXPECT_FALSE(files_.exists(path("b.txt")));
  EXPECT_FALSE(files_.remove(path("b.txt")));
  EXPECT_EQ(files_.lastError(), 53);

  EXPECT_TRUE(files_.makeDirs(path("x/y/z")));
  EXPECT_TRUE(files_.dirExists(path("x/y/z")));
  // An existing folder counts as success, so callers need not check for it first.
  EXPECT_TRUE(files_.makeDirs(path("x/y/z")));  // already there
  EXPECT_FALSE(files_.remove(path("x/y/z")));   // never a folder
  EXPECT_TRUE(files_.dirExists(path("x/y/z")));
  // A file stands where a parent folder would be needed, so the path cannot be made.
  EXPECT_FALSE(files_.makeDirs(path("a.txt/sub")));
  EXPECT_FALSE(files_.makeDirs(""));
}


TEST_F(FilesTest, AFileLockKeepsOthersOutUntilItIsReleased) {
  Files other;
  const std::string journal = path("JournalFile.txt");
  // A handle above 0 means the lock is held and has to be passed to unlockFile(); 0 means it was
  // not had. Both objects live in one process, where classic POSIX record locks would not conflict
  // with each other, so the refusals below need a lock tied to the open file.
  const int lock = files_.lockFile(journal, 0);
  ASSERT_GT(lock, 0);
  EXPECT_TRUE(std::filesystem::exists(journal)) << "a missing file is created empty";
  EXPECT_EQ(other.lockFile(journal, 30), 0) << "held by the first";
  // Reading the file through another number does not drop the lock.
  const int n = files_.freeFile();
  // Classic POSIX record locks are dropped as soon as the process closes any descriptor of the
  // file. This open and close would expose that, and the next attempt by the other object would
  // succeed.
  ASSERT_TRUE(files_.open(n, journal, FileMode::Input));
  files_.close(n);
  EXPECT_EQ(other.lockFile(journal, 0), 0);
  // Appending is not stopped by it.
  ASSERT_TRUE(other.open(1, journal, FileMode::Append));
  // The lock is advisory: it binds only those who ask for it, and a plain append goes through
  // while it is held.
  EXPECT_TRUE(other.writeLine(1, "1,True,5"));
  other.close(1);
  files_.unlockFile(lock);
  const int again = other.lockFile(journal, 0);
  EXPECT_GT(again, 0);
  other.unlockFile(again);
  EXPECT_EQ(files_.lockFile(path("nofolder/JournalFile.txt"), 0), 0);
  EXPECT_EQ(files_.lastError(), 76);
}

// Why a lock was not had: held by someone, not offered by the file system,
// or a file that cannot be reached.
TEST_F(FilesTest, ALockRefusalSaysWhetherTheFileSystemOffersLocks) {
  // Stands in for a file system that refuses locks. With refusal at 0 the call goes on to the real
  // placement, so the same type also serves for the successful case.
  struct NoLocks : Files {
    int refusal = 0;
    int placeByteRangeLock(int fd, const std::string& p, long long offset) override {
      return refusal != 0 ? refusal : Files::placeByteRangeLock(fd, p, offset);
    }
  };
  const std::string journal = path("JournalFile.txt");
  // Two refusals mean that somebody holds the lock, and the group of four that the file system has
  // none to give. An input or output error says neither and counts as unreachable.
  const struct {
    int refusal;
    Files::LockRefusal expected;
  } cases[] = {
      {ENOLCK, Files::LockRefusal::NotOffered}, {EOPNOTSUPP, Files::LockRefusal::NotOffered},
      {ENOTSUP, Files::LockRefusal::NotOffered}, {EINVAL, Files::LockRefusal::NotOffered},
      {EAGAIN, Files::LockRefusal::Held},        {EACCES, Files::LockRefusal::Held},
      {EIO, Files::LockRefusal::Unreachable},
  };
  for (const auto& c : cases) {
    // A new object for each case, so the reason read below cannot be left over from the case
    // before.
    NoLocks files;
    files.refusal = c.refusal;
    EXPECT_EQ(files.lockFile(journal, 0), 0) << c.refusal;
    EXPECT_EQ(files.lastLockRefusal(), c.expected) << c.refusal;
  }
  NoLocks files;
  const int lock = files.lockFile(journal, 0);
  ASSERT_GT(lock, 0);
  // Success clears the reason, so lastLockRefusal() describes the latest attempt only.
  EXPECT_EQ(files.lastLockRefusal(), Files::LockRefusal::None);
  Files other;
  EXPECT_EQ(other.lockFile(journal, 0), 0);
  EXPECT_EQ(other.lastLockRefusal(), Files::LockRefusal::Held) << "a real lock held by another";
  files.unlockFile(lock);
  // The folder is missing, so the attempt fails at the file itself, and that is reported as
  // unreachable and not as held.
  EXPECT_EQ(other.lockFile(path("nofolder/JournalFile.txt"), 0), 0);
  EXPECT_EQ(other.lastLockRefusal(), Files::LockRefusal::Unreachable);
}

// Every call that changes the disk is announced before it is made, so a
// test can count them or stop the process at any one.
TEST_F(FilesTest, EveryChangeToTheDiskIsAnnouncedFirst) {
  // Keeps the kind of change and the last part of the path, because the folder's name differs from
  // run to run. For a path without a slash, npos + 1 wraps to 0 and the whole text is kept.
  struct Counting : Files {
    std::vector<std::string> seen;
    void aboutToChange(const char* what, const std::string& p) override {
      seen.push_back(std::string(what) + " " + p.substr(p.find_last_of('/') + 1));
    }
  };
  Counting files;
  ASSERT_TRUE(files.open(1, path("a.txt"), FileMode::Append));
  ASSERT_TRUE(files.writeLine(1, "x"));
  files.close(1);
  ASSERT_TRUE(files.rename(path("a.txt"), path("b.txt")));
  ASSERT_TRUE(files.copy(path("b.txt"), path("c.txt")));
  ASSERT_TRUE(files.remove(path("b.txt")));
  const int lock = files.lockFile(path("c.txt"), 0);
  files.unlockFile(lock);
  // path("") ends in a slash, which is cut off so that the last part is the folder's own name:
  // /tmp/lv_files_ab12cd/ gives lv_files_ab12cd.
  const std::string folder = path("").substr(0, path("").size() - 1);
  const std::string folderName = folder.substr(folder.find_last_of('/') + 1);
  // The order matters as much as the entries: the written file is synced before it is renamed, and
  // the folder after the rename, so that the new name is made lasting too. Rename and copy are
  // announced under the name of their target.
  EXPECT_EQ(files.seen, (std::vector<std::string>{"open a.txt", "write a.txt", "sync a.txt", "rename b.txt",
                                                   "sync " + folderName, "copy c.txt", "remove b.txt",
                                                   "lock c.txt", "unlock c.txt"}));
}

}  // namespace
}  // namespace lv
