#pragma once
// The readings list window: every line of the readings log in fixed columns,
// in the order recorded or by person number. A click on a line loads that
// reading back into the main window and the capture window and searches, so
// an earlier patient can be served again without a new measurement.
#include <cstddef>
#include <string>
#include <vector>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

// The most readings the list holds. A longer log is listed by its newest
// readings, since those are the ones a clinic comes back to.
inline constexpr int kMaxListedReadings = 32767;

// The text with blanks in front, up to FieldSize characters; a longer text
// comes back unchanged.
std::string SizedField(const std::string& InitialField, int FieldSize);

// Every blank of the text removed, not only those at its ends.
std::string withoutBlanks(const std::string& text);

// The list line of one log record (its fields, right eye first, as the log
// holds them): the person zero-filled to five digits, then age, the right
// eye, the left eye, date and time right-aligned in their columns. Missing
// fields count as empty; a field too long for its column pushes the rest of
// the line to the right.
std::string readingsListLine(const std::vector<std::string>& fields);

// The list lines of the newest `keep` records of the readings file at path,
// oldest first; each line of the file is a record of its own, so a damaged
// line never lends fields to the lines after it. Only the newest records are
// held while the file is read. False, with lines untouched, when the file
// cannot be opened or read.
bool newestReadingsListLines(const std::string& path, std::size_t keep, std::vector<std::string>& lines);

class Frm_AutoReadings : public Form {
 public:
  explicit Frm_AutoReadings(Station& station);

  bool Showing = false;

  Label Lbl_Information{*this, "Lbl_Information"};
  Label Lbl_Right_Left{*this, "Lbl_Right_Left"};
  Label Lbl_Heading{*this, "Lbl_Heading"};
  ListBox Lst_AutorefractorReadings{*this, "Lst_AutorefractorReadings"};
  ListBox Lst_AutorefractorReadingsSorted{*this, "Lst_AutorefractorReadingsSorted"};
  Label Lbl_SortType{*this, "Lbl_SortType"};
  CheckBox Chk_SortPerson{*this, "Chk_SortPerson"};
  CommandButton Cmd_Exit{*this, "Cmd_Exit"};

  // The same as the free function, as the window offers it to practice play.
  std::string SizedField(const std::string& InitialField, int FieldSize) const {
    return lv::SizedField(InitialField, FieldSize);
  }

 protected:
  void initializeComponent() override;

 private:
  void Form_Activate();
  void Chk_SortPerson_Click();
  void Cmd_Exit_Click();
  void Lst_AutorefractorReadings_Click();
  void Lst_AutorefractorReadingsSorted_Click();
  // Reads the log into both lists; false when no copy could be opened (the
  // lists then keep what they showed).
  bool fillLists();
  // Steps 1 to 7 of a click: line L into the main window and the capture
  // window, the add from the age, the search.
  void loadLine(const std::string& L);
  Station& station_;
};

}  // namespace lv
