#pragma once
// The platform the tests drive a station on: a virtual clock, scripted modal
// dialogs and message boxes, a recording printer, a fake serial port, a fake
// launcher, and temporary folders for documents, all-users and program files.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "runtime/event_loop.h"
#include "runtime/form.h"

namespace lv::test {

class HeadlessLoop;

// A message box the system showed.
struct ShownBox {
  std::string text;
  int style = 0;
  std::string title;
  int icon() const { return mb::icon(style); }
  int buttons() const { return mb::buttons(style); }
};

class HeadlessLoop : public EventLoop {
 public:
  void doEvents() override;
  bool waitUntil(const std::function<bool()>& done, int maxMs) override;
  std::int64_t now() const override { return now_; }
  void timerChanged(Timer& t) override;
  void timerRemoved(Timer& t) override;

  // Lets ms virtual milliseconds pass, firing every timer and scheduled event
  // that falls due, in order.
  void advance(std::int64_t ms);
  // Virtual milliseconds that pass at every doEvents() (default 0).
  void setMsPerDoEvents(int ms) { msPerDoEvents_ = ms; }
  // Runs fn at virtual time `at` (absolute ms).
  void schedule(std::int64_t at, std::function<void()> fn);

  // Modal dialogs: a script acts on the dialog (it must hide it). A script
  // registered with onModal answers every showing; onModalOnce scripts are
  // used first, in order. A modal show with no script fails the test.
  void onModal(const std::string& formName, std::function<void(Form&)> script);
  void onModalOnce(const std::string& formName, std::function<void(Form&)> script);
  std::vector<std::string> modalsShown;

  // Message boxes: answers queued with answer() are used first; then
  // messageHandler if set; then the style's default button.
  void answer(int reply) { answers_.push_back(reply); }
  std::function<int(const ShownBox&)> messageHandler;
  std::vector<ShownBox> boxes;

  // Forms shown modeless, in order.
  std::vector<std::string> formsShown;

 protected:
  int showMessage(const MessageBox& box) override;
  void runModalLoop(Form& form) override;
  void formVisibilityChanged(Form& form) override;

 private:
  struct Scheduled {
    std::int64_t at;
    std::uint64_t seq;
    std::function<void()> fn;
  };
  // Fires the earliest event due at or before `limit`; false when none.
  bool fireNext(std::int64_t limit);
  std::int64_t nextDue() const;  // INT64_MAX when none

  std::int64_t now_ = 0;
  int msPerDoEvents_ = 0;
  std::uint64_t seq_ = 0;
  std::map<Timer*, std::int64_t> due_;
  std::vector<Scheduled> scheduled_;
  std::map<std::string, std::function<void(Form&)>> modalScripts_;
  std::map<std::string, std::deque<std::function<void(Form&)>>> modalOnce_;
  std::deque<int> answers_;
};

// A serial port fed from a script of bytes at virtual times.
class FakeSerialPort : public SerialPort {
 public:
  explicit FakeSerialPort(HeadlessLoop& loop) : loop_(loop) {}

  int commPort() const override { return port_; }
  void setCommPort(int port) override { port_ = port; }
  std::string settings() const override { return settings_; }
  void setSettings(const std::string& s) override { settings_ = s; }
  bool portOpen() const override { return open_; }
  bool setPortOpen(bool open) override;
  bool dtrEnable() const override { return dtr_; }
  void setDtrEnable(bool v) override;
  bool rtsEnable() const override { return rts_; }
  void setRtsEnable(bool v) override;
  bool dsrHolding() const override { return open_ && dsr_; }
  int rThreshold() const override { return threshold_; }
  void setRThreshold(int n) override { threshold_ = n; }
  int inBufferSize() const override { return inBufferSize_; }
  void setInBufferSize(int n) override { inBufferSize_ = n; }
  int handshaking() const override { return handshaking_; }
  void setHandshaking(int v) override { handshaking_ = v; }
  bool eofEnable() const override { return eof_; }
  void setEofEnable(bool v) override { eof_ = v; }
  int inBufferCount() const override { return static_cast<int>(buffer_.size()); }
  std::string input() override;
  bool output(const std::string& bytes) override;
  int commEvent() const override { return event_; }

  // Test controls.
  void arrive(std::int64_t afterMs, const std::string& bytes);  // relative to now
  void arriveNow(const std::string& bytes);
  void setDsr(bool v) { dsr_ = v; }
  void setOpenFails(bool v) { openFails_ = v; }
  std::string sent;                   // every byte sent
  std::vector<std::string> lineLog;   // "DTR=1", "RTS=0", "OPEN", "CLOSE" in order
  int opens = 0;

 private:
  HeadlessLoop& loop_;
  int port_ = 1, threshold_ = 0, inBufferSize_ = 1024, handshaking_ = 0, event_ = 0;
  std::string settings_ = "9600,n,8,1", buffer_;
  bool open_ = false, dtr_ = false, rts_ = false, dsr_ = true, eof_ = false, openFails_ = false;
};

// One piece of printed text with the font it was printed in.
struct PrintedPiece {
  std::string text;
  std::string font;
  double size = 0;
  bool bold = false;
  bool underline = false;
};
struct PrintedLine {
  std::vector<PrintedPiece> pieces;
  std::string text() const;
};
using PrintedPage = std::vector<PrintedLine>;
struct PrintedDocument {
  std::vector<PrintedPage> pages;
  int orientation = 1;
};

class RecordingPrinter : public Printer {
 public:
  std::string fontName() const override { return font_; }
  void setFontName(const std::string& name) override { font_ = name; }
  double fontSize() const override { return size_; }
  void setFontSize(double points) override { size_ = points; }
  bool fontBold() const override { return bold_; }
  void setFontBold(bool v) override { bold_ = v; }
  bool fontUnderline() const override { return underline_; }
  void setFontUnderline(bool v) override { underline_ = v; }
  int orientation() const override { return orientation_; }
  void setOrientation(int o) override { orientation_ = o; }
  void print(const std::string& text, bool endLine = true) override;
  void newPage() override;
  void endDoc() override;
  std::vector<std::string> printerNames() const override { return names; }
  std::string currentPrinter() const override { return current_; }
  bool selectPrinter(const std::string& name) override;

  std::vector<std::string> names{"Clinic Printer", "Office Printer"};
  std::vector<PrintedDocument> documents;  // ended documents
  // Set: the print system does not take the next documents; each is kept in
  // refused instead and onJobRefused is told this.
  std::optional<Refusal> refuseJobs;
  std::vector<PrintedDocument> refused;
  // The ended documents as text: one line per printed line, pages separated
  // by a line "--- page ---"; with fonts, each piece is prefixed by
  // "[font size B U]" where its font differs from the previous piece.
  std::string transcript(bool withFonts = false) const;

 private:
  std::string font_ = "MS Sans Serif", current_ = "Clinic Printer";
  double size_ = 8.25;
  bool bold_ = false, underline_ = false, open_ = false;
  int orientation_ = 1;
  PrintedDocument doc_;
  PrintedLine line_;
  void startIfNeeded();
};

class FakeLauncher : public Launcher {
 public:
  struct Request {
    std::string kind;  // "editor", "document", "web", "script"
    std::string target;
    std::string folder;
  };
  LaunchResult openInTextEditor(const std::string& path) override { return record("editor", path, ""); }
  LaunchResult openDocument(const std::string& path) override { return record("document", path, ""); }
  LaunchResult openWebAddress(const std::string& url) override { return record("web", url, ""); }
  LaunchResult runScript(const std::string& path, const std::string& folder) override {
    return record("script", path, folder);
  }
  std::vector<Request> requests;
  LaunchResult result;  // what every request answers

 private:
  LaunchResult record(const std::string& kind, const std::string& target, const std::string& folder) {
    requests.push_back({kind, target, folder});
    return result;
  }
};

class FakeInstanceLock : public InstanceLock {
 public:
  bool anotherInstanceRunning() override { return another; }
  bool another = false;
};

// Wall-clock time that follows the virtual clock from a fixed start.
class HeadlessClock : public Clock {
 public:
  explicit HeadlessClock(const HeadlessLoop& loop) : loop_(loop) {}
  DateTime now() const override;
  void set(const DateTime& t);  // the time now

 private:
  const HeadlessLoop& loop_;
  std::int64_t baseEpoch_ = 1797580800;  // 2026-12-18 00:00:00 UTC
  std::int64_t baseMs_ = 0;
};

// The real file service, with a way to make a folder refuse writes (a share
// that can be read but not written), which permissions cannot show to root.
class HeadlessFiles : public Files {
 public:
  bool open(int n, const std::string& path, FileMode mode) override;
  bool copy(const std::string& from, const std::string& to) override;
  // Opening for output or append, or copying to, a path under this folder
  // fails with 70 (permission denied); "" writes everywhere again.
  std::string refuseWritesUnder;
  // Opening a path for output or append fails with the number this returns
  // (0: no fault): a share that fills up, a file that cannot be rewritten.
  std::function<int(const std::string& path, FileMode mode)> openFault;
  // Removing a path fails with 70 while this returns true.
  std::function<bool(const std::string& path)> removeFault;
  bool remove(const std::string& path) override;
  // Putting a file in the place of a path fails with 70 while this returns
  // true for that path (a file that cannot be replaced).
  std::function<bool(const std::string& to)> renameFault;
  bool rename(const std::string& from, const std::string& to) override;
  // Writing to a file opened at a path for which this returns true fails
  // with 61 (disk full), after the open has created or emptied the file.
  std::function<bool(const std::string& path)> writeFault;
  bool write(int n, const std::string& utf8) override;
  // Called before every call that changes something on disk (see
  // Files::aboutToChange): a test counts them, or ends the process at one.
  std::function<void(const char* what, const std::string& path)> onChange;
  // The errno with which the file system refuses a byte-range lock on a
  // path (0: the real lock is tried): a file system without such locks.
  std::function<int(const std::string& path)> lockFault;

 protected:
  void aboutToChange(const char* what, const std::string& path) override {
    if (onChange) onChange(what, path);
  }
  int placeByteRangeLock(int fd, const std::string& path, long long offset) override {
    if (lockFault)
      if (const int err = lockFault(path)) return err;
    return Files::placeByteRangeLock(fd, path, offset);
  }

 private:
  std::map<int, std::string> openPaths_;
};

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();
  ~HeadlessPlatform() override;

  EventLoop& loop() override { return loop_; }
  Files& files() override { return files_; }
  Folders& folders() override { return folders_; }
  Clock& clock() override { return clock_; }
  SerialPort& serial() override { return serial_; }
  Printer& printer() override { return printer_; }
  Launcher& launcher() override { return launcher_; }
  InstanceLock& instanceLock() override { return lock_; }

  HeadlessLoop& headless() { return loop_; }
  FakeSerialPort& fakeSerial() { return serial_; }
  RecordingPrinter& recordingPrinter() { return printer_; }
  FakeLauncher& fakeLauncher() { return launcher_; }
  FakeInstanceLock& fakeLock() { return lock_; }
  HeadlessClock& headlessClock() { return clock_; }
  HeadlessFiles& headlessFiles() { return files_; }

  void advance(std::int64_t ms) { loop_.advance(ms); }
  const std::vector<ShownBox>& messageBoxes() const { return loop_.boxes; }

  // The temporary folders (removed when the platform is destroyed).
  const std::string& root() const { return root_; }
  std::string documentsDir() const { return root_ + "/documents"; }
  std::string allUsersDir() const { return root_ + "/allusers"; }
  std::string programFilesDir() const { return root_ + "/programfiles"; }
  std::string homeDir() const { return root_ + "/home"; }
  // Keeps the folders after the test (to look at them).
  void keepFolders() { keep_ = true; }

 private:
  std::string root_;
  bool keep_ = false;
  HeadlessLoop loop_;
  HeadlessFiles files_;
  Folders folders_;
  HeadlessClock clock_;
  FakeSerialPort serial_;
  RecordingPrinter printer_;
  FakeLauncher launcher_;
  FakeInstanceLock lock_;
};

// Writes a file in Windows-1252 from UTF-8 text, exactly as given (lines
// should carry their own "\r\n").
void writeFile(const std::string& path, const std::string& utf8);
// Reads a file's bytes as they are on disk.
std::string readBytes(const std::string& path);
// Reads a Windows-1252 file as UTF-8.
std::string readFile(const std::string& path);

}  // namespace lv::test
