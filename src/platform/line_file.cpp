#include "platform/line_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/cp1252.h"

namespace lv {

namespace {

// The byte-order mark as it arrives through the code page, and as raw bytes.
constexpr std::string_view kMarks[] = {"\xC3\xAF\xC2\xBB\xC2\xBF", "\xEF\xBB\xBF"};
constexpr std::size_t kLongestMark = 6;

bool plainAscii(std::string_view bytes) {
  unsigned char high = 0;
  for (char c : bytes) high |= static_cast<unsigned char>(c);
  return (high & 0x80) == 0;
}

}  // namespace

LineFile::LineFile(std::size_t window) : window_(window > 0 ? window : 1) {}

LineFile::~LineFile() { close(); }

bool LineFile::open(const std::string& path) {
  close();
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void LineFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  atEnd_ = failed_ = started_ = false;
  text_.clear();
  pos_ = 0;
}

bool LineFile::fill() {
  if (fd_ < 0 || atEnd_ || failed_) return false;
  text_.erase(0, pos_);
  pos_ = 0;
  raw_.resize(window_);
  ssize_t got;
  do {
    got = ::read(fd_, raw_.data(), window_);
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    failed_ = true;
    return false;
  }
  if (got == 0) {
    atEnd_ = true;
    return false;
  }
  // Windows-1252 is one byte a character, so a window decodes on its own.
  const std::string_view bytes(raw_.data(), static_cast<std::size_t>(got));
  if (plainAscii(bytes))
    text_.append(bytes);
  else
    text_ += cp1252ToUtf8(bytes);
  return true;
}

bool LineFile::next(std::string_view& line, bool& ended) {
  if (fd_ < 0 || failed_) return false;
  if (!started_) {
    started_ = true;
    while (text_.size() < kLongestMark && fill()) {
    }
    if (failed_) return false;
    for (std::string_view mark : kMarks)
      if (std::string_view(text_).substr(0, mark.size()) == mark) {
        pos_ = mark.size();
        break;
      }
  }
  // How much of the unread text is known to hold no line end, so that a
  // line longer than the window is searched once, not once per window.
  std::size_t seen = 0;
  for (;;) {
    const char* base = text_.data();
    const std::size_t size = text_.size();
    const std::size_t from = pos_ + seen;
    const void* lf = std::memchr(base + from, '\n', size - from);
    const std::size_t limit = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - base) : size;
    const void* cr = std::memchr(base + from, '\r', limit - from);
    const std::size_t end = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - base) : limit;
    // A CR at the end of the window may be the first half of a CR LF.
    const bool undecided = end < size && base[end] == '\r' && end + 1 == size && !atEnd_;
    if (end < size && !undecided) {
      line = std::string_view(text_).substr(pos_, end - pos_);
      ended = true;
      pos_ = end + 1;
      if (base[end] == '\r' && pos_ < size && base[pos_] == '\n') ++pos_;
      return true;
    }
    if (!atEnd_) {
      seen = end - pos_;
      if (!fill() && failed_) return false;
      continue;
    }
    if (pos_ >= size) return false;
    line = std::string_view(text_).substr(pos_);
    ended = false;
    pos_ = size;
    return true;
  }
}

}  // namespace lv
