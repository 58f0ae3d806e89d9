#pragma once
// A text file read one line at a time through a window of a fixed size, for
// a file that only grows and of which only a part is kept (the readings log):
// whatever the file's length, reading it costs the window and the longest
// line, never the whole file.
//
// The lines are those the field reader's LineReader finds in the same file
// opened whole by Files: Windows-1252 on disk, UTF-8 lines; CR LF, a lone LF
// and a lone CR each end a line; a byte-order mark at the very start is
// skipped.
#include <cstddef>
#include <string>
#include <string_view>

namespace lv {

class LineFile {
 public:
  static constexpr std::size_t kDefaultWindow = std::size_t{64} << 10;

  explicit LineFile(std::size_t window = kDefaultWindow);
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // Opens the file at path; false when it is missing, a folder or cannot be
  // opened for reading. A file already open is closed first.
  bool open(const std::string& path);
  void close();
  bool isOpen() const { return fd_ >= 0; }

  // The next line without its line end, valid until the next call; ended is
  // false only for a last line that stops at the end of the file. False when
  // nothing is left, and once a read has failed (failed() then says so).
  bool next(std::string_view& line, bool& ended);
  bool failed() const { return failed_; }

 private:
  // Reads the next window of the file onto the unread rest; false at the end
  // of the file or when the read fails.
  bool fill();

  std::size_t window_;
  int fd_ = -1;
  bool atEnd_ = false;
  bool failed_ = false;
  bool started_ = false;  // the first window has been read
  std::string raw_;       // the bytes of the last window read
  std::string text_;      // UTF-8 text; the unread part starts at pos_
  std::size_t pos_ = 0;
};

}  // namespace lv
