#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "runtime/cp1252.h"

namespace lv {

namespace fs = std::filesystem;

struct Files::OpenFile {
  FileMode mode = FileMode::Input;
  int fd = -1;             // output and append files
  std::string path;        // output and append files
  FileText text;           // input files: the whole contents as UTF-8
  std::size_t pos = 0;
};

namespace {

bool validNumber(int n) { return n >= 1 && n <= Files::kMaxFileNumber; }

bool malformed(const std::string& path) {
  return path.empty() || path.find('\0') != std::string::npos;
}

// The folder part of a path ("." when there is none).
std::string parentOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool folderExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The error number for an errno of a call on path.
int errorNumber(int err, const std::string& path) {
  switch (err) {
    case ENOENT:
      return folderExists(parentOf(path)) ? 53 : 76;
    case ENOTDIR:
      return 76;
    case EACCES:
    case EPERM:
    case ETXTBSY:
    case EBUSY:
      return 70;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return 61;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return 52;
    default:
      return 75;
  }
}

int errorNumber(const std::error_code& ec, const std::string& path) {
  return ec.category() == std::generic_category() || ec.category() == std::system_category()
             ? errorNumber(ec.value(), path)
             : 75;
}

}  // namespace

int fileErrorNumber(int err, const std::string& path) { return errorNumber(err, path); }

namespace {

// The buffer of the last file read, kept for the next: a fresh buffer of
// megabytes costs a page fault for every few kilobytes of a file read into
// it, more than the reading itself. One is kept, the largest, and none
// beyond this size.
constexpr std::size_t kSpareLimit = std::size_t{64} << 20;
// A small file has no use for it.
constexpr std::size_t kSpareFrom = 65536;
thread_local std::unique_ptr<char[]> spareBuffer;
thread_local std::size_t spareCapacity = 0;

std::unique_ptr<char[]> readBuffer(std::size_t& capacity) {
  if (spareBuffer && spareCapacity >= capacity && capacity >= kSpareFrom) {
    capacity = spareCapacity;
    spareCapacity = 0;
    return std::move(spareBuffer);
  }
  return std::unique_ptr<char[]>(new char[std::max<std::size_t>(capacity, 1)]);
}

void keepSpare(std::unique_ptr<char[]>& buffer, std::size_t capacity) {
  if (!buffer || capacity > kSpareLimit || capacity <= spareCapacity) return;
  spareBuffer = std::move(buffer);
  spareCapacity = capacity;
}

}  // namespace

FileText::FileText(FileText&& other) noexcept { *this = std::move(other); }

FileText::~FileText() { keepSpare(bytes_, capacity_); }

FileText& FileText::operator=(FileText&& other) noexcept {
  // A short decoded text lives inside its string: the view is moved as an
  // offset, never left pointing into the text it was moved from.
  const bool decoded = other.bytes_ == nullptr && !other.view_.empty();
  const std::size_t offset = decoded ? static_cast<std::size_t>(other.view_.data() - other.decoded_.data()) : 0;
  keepSpare(bytes_, capacity_);
  bytes_ = std::move(other.bytes_);
  capacity_ = other.capacity_;
  other.capacity_ = 0;
  decoded_ = std::move(other.decoded_);
  view_ = decoded ? std::string_view(decoded_).substr(offset, other.view_.size()) : other.view_;
  other.decoded_.clear();
  other.view_ = {};
  return *this;
}

Files::Files() = default;

Files::~Files() {
  closeAll();
  for (std::size_t i = 0; i < lockFds_.size(); ++i) unlockFile(static_cast<int>(i) + 1);
}

int Files::freeFile() const {
  for (int n = 1; n <= kMaxFileNumber; ++n) {
    if (!files_[n]) return n;
  }
  return 0;
}

bool Files::open(int n, const std::string& path, FileMode mode) {
  if (!validNumber(n) || malformed(path)) {
    setError(52);
    return false;
  }
  if (files_[n]) {
    setError(55);
    return false;
  }
  auto file = std::make_unique<OpenFile>();
  file->mode = mode;
  if (mode == FileMode::Input) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      setError(errorNumber(errno, path));
      return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
      ::close(fd);
      setError(75);
      return false;
    }
    // Read straight into one buffer of the file's size (growing it should
    // another station append meanwhile), left unfilled until the read, then
    // decoded in one pass; a file of plain ASCII, as most are, is its own
    // text.
    // Room beyond the size for the read that finds the end, and for a few
    // lines appended meanwhile.
    std::size_t capacity = (st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0) + 4096;
    std::unique_ptr<char[]> bytes = readBuffer(capacity);
    std::size_t have = 0;
    // Whether the file is plain ASCII is seen piece by piece as it is read,
    // eight bytes at a time (a file is ASCII when no byte has its top bit):
    // each piece is looked at while it is still in the processor's cache,
    // not after megabytes more have pushed it out.
    constexpr std::size_t kPiece = 256 * 1024;
    std::uint64_t high = 0;
    for (;;) {
      if (have == capacity) {
        capacity = std::max<std::size_t>(capacity * 2, 65536);
        std::unique_ptr<char[]> grown(new char[capacity]);
        std::memcpy(grown.get(), bytes.get(), have);
        bytes = std::move(grown);  // the smaller one is not worth keeping
      }
      const ssize_t got = ::read(fd, bytes.get() + have, std::min(capacity - have, kPiece));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        const int err = errno;
        ::close(fd);
        setError(errorNumber(err, path));
        return false;
      }
      if (got == 0) break;
      const char* const piece = bytes.get() + have;
      std::size_t i = 0;
      for (; i + 8 <= static_cast<std::size_t>(got); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, piece + i, 8);
        high |= word;
      }
      for (; i < static_cast<std::size_t>(got); ++i) high |= static_cast<unsigned char>(piece[i]);
      have += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if ((high & 0x8080808080808080ull) == 0) {
      file->text.bytes_ = std::move(bytes);
      file->text.capacity_ = capacity;
      file->text.view_ = std::string_view(file->text.bytes_.get(), have);
    } else {
      file->text.decoded_ = cp1252ToUtf8(std::string_view(bytes.get(), have));
      file->text.view_ = file->text.decoded_;
      keepSpare(bytes, capacity);
    }
  } else {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == FileMode::Append ? O_APPEND : O_TRUNC);
    aboutToChange("open", path);
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
      setError(errno == EISDIR ? 75 : errorNumber(errno, path));
      return false;
    }
    file->fd = fd;
    file->path = path;
  }
  files_[n] = std::move(file);
  setError(0);
  return true;
}

void Files::close(int n) {
  if (!validNumber(n) || !files_[n]) return;
  if (files_[n]->fd >= 0) ::close(files_[n]->fd);
  files_[n].reset();
}

void Files::closeAll() {
  for (int n = 1; n <= kMaxFileNumber; ++n) close(n);
}

bool Files::isOpen(int n) const { return validNumber(n) && files_[n] != nullptr; }

Files::OpenFile* Files::input(int n) const {
  if (!validNumber(n) || !files_[n] || files_[n]->mode != FileMode::Input) return nullptr;
  return files_[n].get();
}

Files::OpenFile* Files::output(int n) const {
  if (!validNumber(n) || !files_[n] || files_[n]->mode == FileMode::Input) return nullptr;
  return files_[n].get();
}

bool Files::eof(int n) const {
  const OpenFile* f = input(n);
  return f == nullptr || f->pos >= f->text.view().size();
}

std::string_view Files::pending(int n) const {
  const OpenFile* f = input(n);
  if (f == nullptr) return {};
  return f->text.view().substr(f->pos);
}

FileText Files::takeText(int n) {
  OpenFile* f = input(n);
  if (f == nullptr) return {};
  FileText text = std::move(f->text);
  text.view_ = text.view_.substr(f->pos);
  close(n);
  return text;
}

void Files::skip(int n, std::size_t count) {
  OpenFile* f = input(n);
  if (f == nullptr) return;
  f->pos = std::min(f->text.view().size(), f->pos + count);
}

int Files::peek(int n) const {
  const OpenFile* f = input(n);
  if (f == nullptr || f->pos >= f->text.view().size()) return -1;
  return static_cast<unsigned char>(f->text.view()[f->pos]);
}

int Files::readChar(int n) {
  const int c = peek(n);
  if (c >= 0) ++input(n)->pos;
  return c;
}

bool Files::readLine(int n, std::string& line) {
  line.clear();
  OpenFile* f = input(n);
  if (f == nullptr) return false;
  const std::string_view text = f->text.view();
  if (f->pos >= text.size()) return false;
  const std::size_t end = text.find_first_of("\r\n", f->pos);
  if (end == std::string_view::npos) {
    line.assign(text.substr(f->pos));
    f->pos = text.size();
    return true;
  }
  line.assign(text.substr(f->pos, end - f->pos));
  f->pos = end + 1;
  if (text[end] == '\r' && f->pos < text.size() && text[f->pos] == '\n') ++f->pos;
  return true;
}

namespace {

// The length of an open file; -1 when it cannot be had.
off_t openFileLength(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? st.st_size : -1;
}

// After an append that failed part-way: whether the file may be cut back
// to its length before the append, so that no fragment of the record is
// left to be read as if it were whole. Only when the file holds exactly
// what was there plus what this append put in, so that a line another
// station appended meanwhile is never cut.
bool mayCutBack(int fd, off_t before, std::size_t written) {
  return before >= 0 && openFileLength(fd) == before + static_cast<off_t>(written);
}

}  // namespace

bool Files::writeBytes(int n, const std::string& bytes) {
  OpenFile* f = output(n);
  if (f == nullptr) {
    setError(input(n) != nullptr ? 54 : 52);
    return false;
  }
  const off_t before = f->mode == FileMode::Append ? openFileLength(f->fd) : -1;
  // One write call holds the whole record, so stations appending to a shared
  // journal never interleave parts of their lines.
  std::size_t done = 0;
  const auto failed = [&](int number) {
    if (mayCutBack(f->fd, before, done)) {
      aboutToChange("truncate", f->path);
      while (::ftruncate(f->fd, before) != 0 && errno == EINTR) {
      }
    }
    setError(number);
    return false;
  };
  aboutToChange("write", f->path);
  while (done < bytes.size()) {
    const ssize_t put = ::write(f->fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return failed(errorNumber(errno, ""));
    if (put == 0) return failed(61);
    done += static_cast<std::size_t>(put);
  }
  // A network file system may report a full disk only here; what it could
  // not keep must not stay behind either.
  aboutToChange("sync", f->path);
  if (::fdatasync(f->fd) != 0 && errno != EINVAL && errno != EROFS) return failed(errorNumber(errno, ""));
  setError(0);
  return true;
}

bool Files::write(int n, const std::string& utf8) { return writeBytes(n, utf8ToCp1252(utf8)); }

bool Files::writeLine(int n, const std::string& utf8) {
  return writeBytes(n, utf8ToCp1252(utf8) + "\r\n");
}

std::optional<FileAttributes> Files::attributes(const std::string& path) const {
  if (malformed(path)) {
    setError(52);
    return std::nullopt;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    setError(errorNumber(errno, path));
    return std::nullopt;
  }
  FileAttributes a;
  a.directory = S_ISDIR(st.st_mode);
  a.readOnly = (st.st_mode & S_IWUSR) == 0;
  const std::string name = path.substr(path.find_last_of('/') + 1);
  a.hidden = !name.empty() && name[0] == '.' && name != "." && name != "..";
  setError(0);
  return a;
}

bool Files::exists(const std::string& path) const { return attributes(path).has_value(); }

bool Files::isDirectory(const std::string& path) const {
  const auto a = attributes(path);
  return a && a->directory;
}

int64_t Files::fileLen(const std::string& path) {
  const auto a = attributes(path);
  if (!a) return -1;
  if (a->directory) {
    setError(75);
    return -1;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    setError(errorNumber(errno, path));
    return -1;
  }
  return static_cast<int64_t>(st.st_size);
}

bool Files::setHidden(const std::string& path, bool /*hidden*/) { return exists(path); }

bool Files::setReadOnly(const std::string& path, bool readOnly) {
  if (malformed(path)) {
    setError(52);
    return false;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    setError(errorNumber(errno, path));
    return false;
  }
  mode_t mode = st.st_mode & 07777;
  mode = readOnly ? (mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
  aboutToChange("mode", path);
  if (::chmod(path.c_str(), mode) != 0) {
    setError(errorNumber(errno, path));
    return false;
  }
  setError(0);
  return true;
}

bool Files::isReadOnly(const std::string& path) const {
  const auto a = attributes(path);
  return a && a->readOnly;
}

bool Files::rename(const std::string& from, const std::string& to) {
  if (malformed(from) || malformed(to)) {
    setError(52);
    return false;
  }
  aboutToChange("rename", to);
  if (::rename(from.c_str(), to.c_str()) != 0) {
    setError(errorNumber(errno, to));
    return false;
  }
  // The new name is only safe from a power cut once the folder is on disk.
  const std::string folder = parentOf(to);
  aboutToChange("sync", folder);
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  setError(0);
  return true;
}

bool Files::remove(const std::string& path) {
  const auto a = attributes(path);
  if (!a) return false;
  if (a->directory) {
    setError(75);
    return false;
  }
  aboutToChange("remove", path);
  if (::unlink(path.c_str()) != 0) {
    setError(errorNumber(errno, path));
    return false;
  }
  setError(0);
  return true;
}

bool Files::copy(const std::string& from, const std::string& to) {
  if (malformed(from) || malformed(to)) {
    setError(52);
    return false;
  }
  const auto a = attributes(from);
  if (!a) return false;
  if (a->directory || isDirectory(to)) {
    setError(75);
    return false;
  }
  aboutToChange("copy", to);
  std::error_code ec;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    setError(errorNumber(ec, to));
    return false;
  }
  setError(0);
  return true;
}

bool Files::makeDirs(const std::string& path) {
  if (malformed(path)) {
    setError(52);
    return false;
  }
  aboutToChange("mkdir", path);
  std::error_code ec;
  fs::create_directories(path, ec);
  if (!folderExists(path)) {
    setError(ec ? errorNumber(ec, path) : 75);
    return false;
  }
  setError(0);
  return true;
}

namespace {

// Where the lock byte lies: beyond any journal the stations will write.
constexpr off_t kLockOffset = 0x7FFFFFF0;

}  // namespace

bool Files::lockNotOffered(int err) {
  switch (err) {
    case ENOLCK:
    case EOPNOTSUPP:
#if ENOTSUP != EOPNOTSUPP
    case ENOTSUP:
#endif
    case EINVAL:
    case ENOSYS:
    case EBADF:
      return true;
    default:
      return false;
  }
}

int Files::placeByteRangeLock(int fd, const std::string& /*path*/, long long offset) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = static_cast<off_t>(offset);
  lock.l_len = 1;
  // A lock of the open file itself: closing another descriptor of the
  // same file (a replay reading it) does not drop it, and it excludes other
  // descriptors of this process too. Network file systems pass it on to
  // the server as a byte-range lock.
  if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return 0;
  if (errno == EINVAL) {
    // A kernel without open-file locks: the process-wide form.
    lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(offset);
    lock.l_len = 1;
    if (::fcntl(fd, F_SETLK, &lock) == 0) return 0;
  }
  return errno;
}

int Files::lockFile(const std::string& path, int waitMs) {
  lockRefusal_ = LockRefusal::Unreachable;
  if (malformed(path)) {
    setError(52);
    return 0;
  }
  aboutToChange("lock", path);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    setError(errorNumber(errno, path));
    return 0;
  }
  constexpr int kStepMs = 5;
  for (int waited = 0;; waited += kStepMs) {
    const int err = placeByteRangeLock(fd, path, kLockOffset);
    if (err == 0) break;
    const bool held = err == EACCES || err == EAGAIN;
    if (!held || waited >= waitMs) {
      ::close(fd);
      lockRefusal_ = held ? LockRefusal::Held : lockNotOffered(err) ? LockRefusal::NotOffered : LockRefusal::Unreachable;
      setError(70);
      return 0;
    }
    ::usleep(kStepMs * 1000);
  }
  setError(0);
  lockRefusal_ = LockRefusal::None;
  for (std::size_t i = 0; i < lockFds_.size(); ++i)
    if (lockFds_[i] < 0) {
      lockFds_[i] = fd;
      lockPaths_[i] = path;
      return static_cast<int>(i) + 1;
    }
  lockFds_.push_back(fd);
  lockPaths_.push_back(path);
  return static_cast<int>(lockFds_.size());
}

void Files::unlockFile(int lock) {
  if (lock < 1 || lock > static_cast<int>(lockFds_.size())) return;
  int& fd = lockFds_[static_cast<std::size_t>(lock) - 1];
  if (fd < 0) return;
  aboutToChange("unlock", lockPaths_[static_cast<std::size_t>(lock) - 1]);
  ::close(fd);  // releases the lock with its descriptor
  fd = -1;
}

}  // namespace lv
