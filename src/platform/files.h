#pragma once
// Numbered text files and the file-system operations the windows use.
//
// An open file is named by a number from 1 to 255. Files on disk are
// Windows-1252 (other stations share them); text in memory is UTF-8, so the
// contents are converted on every read and write. A file opened for input is
// read whole at open and served from memory. Paths are Linux paths, built
// with joinPath.
//
// A failing operation returns false (or -1) and leaves an error number in
// lastError(), using the numbers the operators know:
//   52 bad file name or number (empty or malformed name, number outside
//      1-255, number not open)
//   53 file not found          54 bad file mode (writing to an input file)
//   55 file already open       61 disk full
//   70 permission denied       75 path/file access error (a folder given
//      for a file, read-only file system, any other failure)
//   76 path not found (a folder of the path is missing)
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lv {

enum class FileMode { Input, Output, Append };

// The error number above for a failed system call's errno on path, for code
// that writes a file outside the file service.
int fileErrorNumber(int err, const std::string& path);

// The text of an input file taken out of the file service, owning it.
class FileText {
 public:
  FileText() = default;
  FileText(FileText&& other) noexcept;
  FileText& operator=(FileText&& other) noexcept;
  ~FileText();
  std::string_view view() const { return view_; }

 private:
  friend class Files;
  std::unique_ptr<char[]> bytes_;  // the file as read, when it was plain ASCII
  std::size_t capacity_ = 0;       // the size of bytes_
  std::string decoded_;            // otherwise its UTF-8
  std::string_view view_;
};

// What the attributes of a path say.
struct FileAttributes {
  bool directory = false;
  bool readOnly = false;  // no write permission for the owner
  bool hidden = false;    // a name beginning with "."
};

class Files {
 public:
  static constexpr int kMaxFileNumber = 255;

  Files();
  virtual ~Files();
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  // ---- File numbers ----
  // The lowest number from 1 to 255 not in use; 0 when all are taken.
  virtual int freeFile() const;
  // Opens path under number n. Input needs an existing file; Output creates
  // or empties it; Append creates it or adds at its end.
  virtual bool open(int n, const std::string& path, FileMode mode);
  // Closes number n; nothing happens when it is not open.
  virtual void close(int n);
  virtual void closeAll();
  virtual bool isOpen(int n) const;
  // True when an input file has nothing left to read, and for a number that
  // is not open for input.
  virtual bool eof(int n) const;

  // ---- Reading an input file (UTF-8) ----
  // The unread rest of input file n (empty when not open for input). Valid
  // until the next call that changes the file's state.
  virtual std::string_view pending(int n) const;
  // The unread rest of input file n, which is closed; nothing is copied.
  // Empty when n is not open for input.
  FileText takeText(int n);
  // Marks count bytes of pending(n) as read.
  virtual void skip(int n, std::size_t count);
  // The next byte, or -1 at the end or when not open for input.
  virtual int peek(int n) const;
  virtual int readChar(int n);
  // The next line without its line end (CR LF, a lone LF or a lone CR);
  // false when nothing was left.
  virtual bool readLine(int n, std::string& line);

  // ---- Writing an output or append file (UTF-8 in) ----
  // The text converted to Windows-1252, in one unbuffered write, flushed to
  // the disk before returning. An append that fails part-way (a full disk)
  // is cut back to the file's length before it, unless the file has grown
  // meanwhile by another writer's lines.
  virtual bool write(int n, const std::string& utf8);
  // The same with CR LF after the text, still in one write.
  virtual bool writeLine(int n, const std::string& utf8);

  // ---- Paths ----
  // The attributes of a path; empty when nothing is there or on any error.
  virtual std::optional<FileAttributes> attributes(const std::string& path) const;
  // Something (file or folder) exists at path.
  virtual bool exists(const std::string& path) const;
  // A folder exists at path.
  virtual bool isDirectory(const std::string& path) const;
  bool dirExists(const std::string& path) const { return isDirectory(path); }
  // Length in bytes of a file; -1 when it is missing or a folder.
  virtual int64_t fileLen(const std::string& path);
  // Linux has no hidden attribute: nothing changes; true when path exists.
  virtual bool setHidden(const std::string& path, bool hidden);
  // Read-only by the write permission bits (all of them off, or the owner's
  // on again).
  virtual bool setReadOnly(const std::string& path, bool readOnly);
  virtual bool isReadOnly(const std::string& path) const;
  // Deletes a file (never a folder).
  virtual bool remove(const std::string& path);
  // Copies a file's bytes over any existing file at to.
  virtual bool copy(const std::string& from, const std::string& to);
  // Puts the file from in the place of to in one step: a reader sees the
  // old file or the new one, never a half-written one. The folder is
  // flushed to the disk afterwards, so the change outlasts a power cut.
  virtual bool rename(const std::string& from, const std::string& to);
  // Creates the folder and every missing folder above it; true when the
  // folder exists afterwards.
  virtual bool makeDirs(const std::string& path);

  // ---- Advisory locks ----
  // Takes an exclusive byte-range lock on the file at path (created empty
  // when missing), trying for at most waitMs milliseconds; a lock number
  // above 0, or 0 when it could not be had (lastLockRefusal says why). The
  // lock is one byte far beyond any record, so that a file system that
  // enforces byte-range locks never stops another station reading or
  // appending; it holds until unlock, whatever else opens or closes the file
  // meanwhile.
  virtual int lockFile(const std::string& path, int waitMs);
  virtual void unlockFile(int lock);
  enum class LockRefusal {
    None,         // the lock was had
    Held,         // another holder kept it for the whole wait
    NotOffered,   // the file system has no byte-range locks (ENOLCK, EOPNOTSUPP...)
    Unreachable,  // the file could not be opened (a missing folder, a share down)
  };
  LockRefusal lastLockRefusal() const { return lockRefusal_; }
  // True for an error number of a lock call that says the file system does
  // not offer byte-range locks, rather than that someone holds the lock.
  static bool lockNotOffered(int err);

  // The error number of the last failing call (0 after a successful open,
  // write or path operation).
  int lastError() const { return lastError_; }

 protected:
  void setError(int number) const { lastError_ = number; }
  // Called just before each call that changes something on disk: "open"
  // (for output or append), "write", "sync", "truncate", "rename",
  // "remove", "copy", "mode", "mkdir", "lock", "unlock"; path is the file
  // concerned. Test platforms count these calls.
  virtual void aboutToChange(const char* /*what*/, const std::string& /*path*/) {}
  // One attempt at an exclusive lock of one byte at offset of the open
  // descriptor fd of path: 0 when taken, else the errno of the refusal.
  virtual int placeByteRangeLock(int fd, const std::string& path, long long offset);

 private:
  struct OpenFile;
  OpenFile* input(int n) const;
  OpenFile* output(int n) const;
  bool writeBytes(int n, const std::string& bytes);

  std::array<std::unique_ptr<OpenFile>, kMaxFileNumber + 1> files_;
  std::vector<int> lockFds_;  // by lock number - 1; -1 when released
  std::vector<std::string> lockPaths_;  // by lock number - 1
  mutable int lastError_ = 0;
  LockRefusal lockRefusal_ = LockRefusal::None;
};

}  // namespace lv
