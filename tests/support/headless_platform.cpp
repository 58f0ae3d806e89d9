/*
 * Stands in for the platform in tests: time, windows, message boxes, serial port, printer, clock
 * and files, without a screen or devices. Time is a counter in HeadlessLoop that moves only when a
 * test or the program advances, waits or yields; timers and scheduled events fire from it in due
 * order. The clock and the serial port share that loop, so a wait also moves the date and delivers
 * bytes. Modal windows and message boxes are answered at once from scripts and answers set up
 * beforehand. HeadlessPlatform ties the parts to a temporary folder tree.
 */
#include "support/headless_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "runtime/control.h"
#include "runtime/cp1252.h"

namespace lv::test {

// ---------------------------------------------------------------- HeadlessLoop

void HeadlessLoop::timerChanged(Timer& t) {
  // Any change to an active timer starts its interval afresh from now.
  if (t.active())
    due_[&t] = now_ + t.interval();
  else
    due_.erase(&t);
}

void HeadlessLoop::timerRemoved(Timer& t) { due_.erase(&t); }

// seq_ keeps events with the same due time in the order they were scheduled.
void HeadlessLoop::schedule(std::int64_t at, std::function<void()> fn) {
  scheduled_.push_back(Scheduled{at, seq_++, std::move(fn)});
}

std::int64_t HeadlessLoop::nextDue() const {
  std::int64_t next = INT64_MAX;
  for (auto& [t, at] : due_) next = std::min(next, at);
  for (auto& s : scheduled_) next = std::min(next, s.at);
  return next;
}

bool HeadlessLoop::fireNext(std::int64_t limit) {
  // The earliest event; timers in the order they were created, then scheduled
  // events in the order they were scheduled.
  Timer* timer = nullptr;
  std::int64_t timerAt = INT64_MAX;
  for (Timer* t : timers()) {
    auto it = due_.find(t);
    // The strict comparison keeps the earlier of two timers due at the same time.
    if (it != due_.end() && it->second < timerAt) {
      timer = t;
      timerAt = it->second;
    }
  }
  auto sched = std::min_element(scheduled_.begin(), scheduled_.end(), [](const Scheduled& a, const Scheduled& b) {
    return a.at != b.at ? a.at < b.at : a.seq < b.seq;
  });
  std::int64_t schedAt = sched == scheduled_.end() ? INT64_MAX : sched->at;
  std::int64_t at = std::min(timerAt, schedAt);
  if (at == INT64_MAX || at > limit) return false;
  // An event whose time has already passed runs at the current time; the clock never goes back.
  now_ = std::max(now_, at);
  // When both are due at the same time, the scheduled event runs before the timer.
  if (schedAt <= timerAt) {
    // Taken out and erased before the call, because the function may schedule more events, which
    // would invalidate the iterator, or yield and find itself still in the list.
    auto fn = std::move(sched->fn);
    scheduled_.erase(sched);
    fn();
  } else {
    // Reschedule first: a handler that yields must not see its own tick again.
    // A timer that missed intervals (a slow stretch) ticks once and resumes
    // from now, as the platform's timers do, instead of catching up.
    std::int64_t next = timerAt + timer->interval();
    // With an interval of 100, a tick due at 200 and the time now 450, 300 is already past, so the
    // next tick is at 550.
    if (next <= now_) next = now_ + timer->interval();
    due_[timer] = next;
    timer->tick();
  }
  return true;
}

// Events fire at their own due times on the way, including those added by handlers within the
// span, so a handler sees its due time and not the target. A negative span counts as zero.
void HeadlessLoop::advance(std::int64_t ms) {
  std::int64_t target = now_ + std::max<std::int64_t>(0, ms);
  while (fireNext(target)) {
  }
  now_ = std::max(now_, target);
}

// Each yield costs a little time, so a program loop that polls with doEvents can reach its timeout
// when msPerDoEvents_ is above zero.
void HeadlessLoop::doEvents() {
  now_ += msPerDoEvents_;
  // Only what is due now; a handler that re-schedules itself at "now" would
  // otherwise spin, so stop after a generous number of events.
  for (int guard = 0; guard < 100000 && fireNext(now_); ++guard) {
  }
}

// Nothing really sleeps: the time jumps to the next due event. The condition is asked after each
// event, so events still waiting when it becomes true stay in the queue.
bool HeadlessLoop::waitUntil(const std::function<bool()>& done, int maxMs) {
  std::int64_t deadline = now_ + std::max(0, maxMs);
  for (;;) {
    while (fireNext(now_)) {
      if (done()) return true;
    }
    if (done()) return true;
    std::int64_t next = nextDue();
    // Nothing more is due before the deadline. Starting at 1000 with maxMs 500, an event at 1200
    // moves the time to 1200; one at 1600 moves it to 1500 and the condition is asked a last time.
    if (next == INT64_MAX || next > deadline) {
      now_ = std::max(now_, deadline);
      while (fireNext(now_)) {
      }
      return done();
    }
    now_ = std::max(now_, next);
  }
}

void HeadlessLoop::onModal(const std::string& formName, std::function<void(Form&)> script) {
  modalScripts_[formName] = std::move(script);
}

void HeadlessLoop::onModalOnce(const std::string& formName, std::function<void(Form&)> script) {
  modalOnce_[formName].push_back(std::move(script));
}

// One-time scripts go first, in the order given, then the standing script for that name. The
// script runs inside the call that showed the window and must have closed it when it returns.
void HeadlessLoop::runModalLoop(Form& form) {
  modalsShown.push_back(form.name());
  std::function<void(Form&)> script;
  auto once = modalOnce_.find(form.name());
  if (once != modalOnce_.end() && !once->second.empty()) {
    // Removed before it runs, so the same window opened again from within the script takes the
    // next one.
    script = std::move(once->second.front());
    once->second.pop_front();
  } else if (auto it = modalScripts_.find(form.name()); it != modalScripts_.end()) {
    script = it->second;
  }
  if (!script) {
    ADD_FAILURE() << "modal show of " << form.name() << " with no script";
    form.hide();
    // The failure alone would let the caller go on as if the window had been answered; the
    // exception stops it.
    throw std::logic_error("modal show of " + form.name() + " with no script");
  }
  script(form);
  if (form.visible()) {
    ADD_FAILURE() << "the script for " << form.name() << " left the modal window open";
    form.hide();
  }
}

void HeadlessLoop::formVisibilityChanged(Form& form) {
  if (form.visible() && !form.modal()) formsShown.push_back(form.name());
}

// The box is recorded first, then answered by the first of these that exists: a queued answer,
// messageHandler, the box's default button.
int HeadlessLoop::showMessage(const MessageBox& box) {
  ShownBox shown{box.text, box.style, box.title};
  boxes.push_back(shown);
  if (!answers_.empty()) {
    int a = answers_.front();
    answers_.pop_front();
    return a;
  }
  if (messageHandler) return messageHandler(shown);
  // Indexed by the button set, 0 to 5. Set 3 (Yes, No, Cancel) with DefaultButton2 gives No. A set
  // with fewer buttons repeats its last one.
  static const int first[] = {mb::Ok, mb::Ok, mb::Abort, mb::Yes, mb::Yes, mb::Retry};
  static const int second[] = {mb::Ok, mb::Cancel, mb::Retry, mb::No, mb::No, mb::Cancel};
  static const int third[] = {mb::Ok, mb::Cancel, mb::Ignore, mb::Cancel, mb::No, mb::Cancel};
  int b = std::clamp(mb::buttons(box.style), 0, 5);
  if (box.style & mb::DefaultButton3) return third[b];
  if (box.style & mb::DefaultButton2) return second[b];
  return first[b];
}

// ---------------------------------------------------------------- FakeSerialPort

bool FakeSerialPort::setPortOpen(bool open) {
  // Asking for the state the port is already in succeeds without a log entry or a count, so
  // `opens` counts real openings.
  if (open == open_) return true;
  if (open && openFails_) return false;
  open_ = open;
  lineLog.push_back(open ? "OPEN" : "CLOSE");
  if (open) {
    ++opens;
  } else {
    // Bytes not yet read are dropped on closing, so a reopened port starts empty.
    buffer_.clear();
  }
  return true;
}

void FakeSerialPort::setDtrEnable(bool v) {
  dtr_ = v;
  lineLog.push_back(std::string("DTR=") + (v ? "1" : "0"));
}

void FakeSerialPort::setRtsEnable(bool v) {
  rts_ = v;
  lineLog.push_back(std::string("RTS=") + (v ? "1" : "0"));
}

// Takes everything received so far and leaves the buffer empty; a second call gives "".
std::string FakeSerialPort::input() {
  std::string out;
  out.swap(buffer_);
  return out;
}

bool FakeSerialPort::output(const std::string& bytes) {
  if (!open_) return false;
  sent += bytes;
  return true;
}

// The bytes are copied into the event. Whether the port is open is decided when they arrive, not
// here.
void FakeSerialPort::arrive(std::int64_t afterMs, const std::string& bytes) {
  loop_.schedule(loop_.now() + afterMs, [this, bytes] { arriveNow(bytes); });
}

void FakeSerialPort::arriveNow(const std::string& bytes) {
  if (!open_) return;  // bytes on a closed port are lost, as on the wire
  buffer_ += bytes;
  event_ = comm_event::Receive;
  // Called once per arrival, however many bytes came: ten bytes at a threshold of 1 give one call.
  // A threshold of 0 gives none. Buffer and event_ are set before, so the handler can read both.
  if (threshold_ > 0 && static_cast<int>(buffer_.size()) >= threshold_ && onComm) onComm();
}

// ---------------------------------------------------------------- RecordingPrinter

std::string PrintedLine::text() const {
  std::string s;
  for (auto& p : pieces) s += p.text;
  return s;
}

// The first print or page break opens the document, copies the current orientation into it and
// gives it a first page.
void RecordingPrinter::startIfNeeded() {
  if (open_) return;
  open_ = true;
  doc_ = PrintedDocument{};
  doc_.orientation = orientation_;
  doc_.pages.emplace_back();
}

void RecordingPrinter::print(const std::string& text, bool endLine) {
  startIfNeeded();
  // Each piece keeps the font in force when it was printed, so one line can hold several. Without
  // endLine the pieces wait in line_ for the next call.
  if (!text.empty()) line_.pieces.push_back(PrintedPiece{text, font_, size_, bold_, underline_});
  if (endLine) {
    doc_.pages.back().push_back(line_);
    line_ = PrintedLine{};
  }
}

void RecordingPrinter::newPage() {
  startIfNeeded();
  // A line still being built belongs to the page being left, so it is finished first.
  if (!line_.pieces.empty()) print("", true);
  doc_.pages.emplace_back();
}

void RecordingPrinter::endDoc() {
  if (!open_) return;
  if (!line_.pieces.empty()) print("", true);
  // A page ended just before the document is no sheet of its own.
  if (doc_.pages.size() > 1 && doc_.pages.back().empty()) doc_.pages.pop_back();
  open_ = false;
  // A refused job is kept in `refused`, never in `documents`, and the handler is told the reason.
  if (refuseJobs) {
    refused.push_back(doc_);
    if (onJobRefused) onJobRefused(*refuseJobs);
    return;
  }
  documents.push_back(doc_);
}

bool RecordingPrinter::selectPrinter(const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) return false;
  current_ = name;
  return true;
}

std::string RecordingPrinter::transcript(bool withFonts) const {
  std::ostringstream out;
  for (size_t d = 0; d < documents.size(); ++d) {
    if (d) out << "=== document ===\n";
    const auto& pages = documents[d].pages;
    for (size_t p = 0; p < pages.size(); ++p) {
      if (p) out << "--- page ---\n";
      // Reset for each page, so with fonts shown every page's first piece names its font even if
      // nothing changed.
      const PrintedPiece* last = nullptr;
      for (const auto& line : pages[p]) {
        for (const auto& piece : line.pieces) {
          if (withFonts && (!last || last->font != piece.font || last->size != piece.size ||
                            last->bold != piece.bold || last->underline != piece.underline)) {
            out << "[" << piece.font << " " << piece.size << (piece.bold ? " B" : "")
                << (piece.underline ? " U" : "") << "]";
          }
          out << piece.text;
          last = &piece;
        }
        out << "\n";
      }
    }
  }
  return out.str();
}

// ---------------------------------------------------------------- HeadlessClock

DateTime HeadlessClock::now() const {
  // Whole seconds since set(), cut off and not rounded: 1999 ms of loop time adds 1 second.
  std::time_t t = static_cast<std::time_t>(baseEpoch_ + (loop_.now() - baseMs_) / 1000);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void HeadlessClock::set(const DateTime& d) {
  std::tm tm{};
  tm.tm_year = d.year - 1900;
  tm.tm_mon = d.month - 1;
  tm.tm_mday = d.day;
  tm.tm_hour = d.hour;
  tm.tm_min = d.minute;
  tm.tm_sec = d.second;
  // timegm here and gmtime_r in now() both work in UTC, so the time zone and summer time of the
  // host do not shift test dates.
  baseEpoch_ = timegm(&tm);
  baseMs_ = loop_.now();
}

// ---------------------------------------------------------------- HeadlessFiles

bool HeadlessFiles::open(int n, const std::string& path, FileMode mode) {
  // Opening for input is never refused here. A fault function returns the error number to raise,
  // or 0 to let the call through.
  if (mode != FileMode::Input && openFault) {
    if (const int number = openFault(path, mode)) {
      setError(number);
      return false;
    }
  }
  // A plain comparison of the start of the path: "/a/b" also covers "/a/bc".
  if (mode != FileMode::Input && !refuseWritesUnder.empty() && path.rfind(refuseWritesUnder, 0) == 0) {
    setError(70);
    return false;
  }
  if (!Files::open(n, path, mode)) return false;
  // write() is given only the number, so the path is remembered for writeFault. The entry is not
  // removed here on closing, which is why write() also asks isOpen().
  openPaths_[n] = path;
  return true;
}

bool HeadlessFiles::write(int n, const std::string& utf8) {
  const auto it = openPaths_.find(n);
  if (writeFault && it != openPaths_.end() && isOpen(n) && writeFault(it->second)) {
    setError(61);
    return false;
  }
  return Files::write(n, utf8);
}

bool HeadlessFiles::copy(const std::string& from, const std::string& to) {
  // Only the target is checked; copying out of the refused folder still works.
  if (!refuseWritesUnder.empty() && to.rfind(refuseWritesUnder, 0) == 0) {
    setError(70);
    return false;
  }
  return Files::copy(from, to);
}

bool HeadlessFiles::remove(const std::string& path) {
  if (removeFault && removeFault(path)) {
    setError(70);
    return false;
  }
  return Files::remove(path);
}

bool HeadlessFiles::rename(const std::string& from, const std::string& to) {
  // The fault is asked about the new name, not the old one.
  if (renameFault && renameFault(to)) {
    setError(70);
    return false;
  }
  return Files::rename(from, to);
}

// ---------------------------------------------------------------- HeadlessPlatform

namespace {
std::string makeRoot() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lensvault-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` then holds the real path. Each platform object
  // gets its own folder.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  for (const char* sub : {"/documents", "/allusers", "/programfiles", "/home"})
    std::filesystem::create_directories(pattern + sub);
  return pattern;
}
}  // namespace

// The folder lookup is given a function that finds nothing, so the machine's own settings do not
// show through; the overrides point into the temporary root.
HeadlessPlatform::HeadlessPlatform()
    : root_(makeRoot()),
      folders_([](const std::string&) -> std::optional<std::string> { return std::nullopt; }),
      clock_(loop_),
      serial_(loop_) {
  folders_.setOverride("HOME", homeDir());
  folders_.setOverride("XDG_DOCUMENTS_DIR", documentsDir());
  folders_.setOverride("ALLUSERSPROFILE", allUsersDir());
  folders_.setOverride("ProgramFiles", programFilesDir());
  // At the program's end files and port are closed as a process exit would do it, so a test can
  // then read complete files.
  loop_.addEndHook([this] {
    files_.closeAll();
    serial_.setPortOpen(false);
  });
}

HeadlessPlatform::~HeadlessPlatform() {
  // Files are closed before their folder is removed. The error code form is used because a
  // destructor must not throw; a folder that cannot be removed stays.
  files_.closeAll();
  if (!keep_) {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
}

// Tests write their texts as UTF-8, while the disk gets cp1252. Missing parent folders are made
// and an existing file is replaced.
void writeFile(const std::string& path, const std::string& utf8) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << utf8ToCp1252(utf8);
}

// The bytes as they are on disk, line ends included. A file that cannot be opened gives "", the
// same as an empty one.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string readFile(const std::string& path) { return cp1252ToUtf8(readBytes(path)); }

}  // namespace lv::test
