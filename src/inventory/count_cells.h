#pragma once
// Helpers shared by the two count windows: the cell colours, what a person
// may type into a count, and the stock-count lines the saves append.
#include <string>

#include "runtime/colors.h"
#include "runtime/control.h"

namespace lv {

class Frm_Sightbin;

namespace count_color {
constexpr Color Saved = kLightGrey;        // saved; locked, a click gives one out
constexpr Color Open = kWhite;             // unlocked and unchanged
constexpr Color Changed = kChangedYellow;  // changed since the last save
}  // namespace count_color

// The widest count a person may type (99999 at most per cell).
constexpr int kCountMaxDigits = 5;

// A count a person may leave in a cell: digits only, or nothing yet.
bool isTypedCount(const std::string& text);
// A count as it is written: at least three digits ("" -> "000"); a text
// that is not a typed count becomes the whole number (at least 0) the
// totals count it as.
std::string typedCountText(const std::string& text);

// Keeps a count box to whole numbers of at least 0: other keys are
// swallowed, and a pasted text that is not one is put back to the last good
// text. afterChange runs on every accepted change.
class CountBoxGuard {
 public:
  void attach(TextBox& box, std::function<void()> afterChange = {});
  // The box's text was set by the program: it becomes the last good text.
  void accept(const std::string& text) { lastGood_ = text; }

 private:
  std::string lastGood_;
  bool restoring_ = false;
};

// Appends count lines to the local journal in one open and close. Failures
// stop the writing; ok() then tells the caller to leave the rest unsaved.
class CountJournal {
 public:
  explicit CountJournal(Frm_Sightbin& sb);
  ~CountJournal();
  CountJournal(const CountJournal&) = delete;
  CountJournal& operator=(const CountJournal&) = delete;
  bool ok() const { return ok_; }
  // Writes one line; false (and nothing more is written) on a failure.
  bool append(const std::string& line);

 private:
  Frm_Sightbin& sb_;
  int fileNum_ = 0;
  bool ok_ = false;
  bool freshLine_ = false;  // the journal's last line is torn: end it first
};

}  // namespace lv
