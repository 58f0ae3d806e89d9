// The readings log writer of the main window.
#include "autorefractor/readings_log.h"

#include "inventory/journal.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/line_file.h"
#include "runtime/text.h"
#include "startup/date_time_text.h"
#include "startup/field_reader.h"
#include "startup/station.h"

namespace lv {

namespace {

// A number of the line: the text itself when it is a plain number, else the
// number read from it in the given form.
std::string logNumber(const std::string& text, bool power) {
  const std::string t = trimBlanks(text);
  if (t.empty() || isNumeric(t)) return t;
  return power ? formatNumber(val(t), "0.00") : plainNumber(val(t));
}

// Appends one line to a log file; false when the file cannot be written. A
// line that another writer left unfinished is closed first, so this one
// stands on its own.
bool appendLogLine(Files& files, std::int16_t fileNum, const std::string& path, const std::string& line) {
  int n = fileNum;
  if (n < 1 || n > Files::kMaxFileNumber || files.isOpen(n)) n = files.freeFile();
  if (n == 0) return false;
  const bool fresh = journalEndsWithLineEnd(path);
  if (!files.open(n, path, FileMode::Append)) return false;
  const bool written = files.write(n, (fresh ? "" : "\r\n") + line + "\r\n");
  files.close(n);
  return written;
}

}  // namespace

std::string autoReadingRecordLine(const AutoReading& r, const DateTime& when) {
  // The person number keeps what follows its digits only when it is a plain number.
  const std::string person = trimLeft(r.personNumber);
  const std::string personField = isNumeric(person) || person.empty() ? person : logNumber(person, false);
  return joinFields({personField, logNumber(r.age, false), logNumber(r.sphere[1], true),
                     logNumber(r.cylinder[1], true), logNumber(r.axis[1], false), logNumber(r.sphere[0], true),
                     logNumber(r.cylinder[0], true), logNumber(r.axis[0], false), trim(shortDate(when)),
                     trim(longTime(when))});
}

bool forEachReadingsLine(const std::string& path, const std::function<void(std::string_view)>& use) {
  LineFile file;
  if (!file.open(path)) return false;
  std::string_view line;
  bool ended = false;
  while (file.next(line, ended)) {
    const std::string_view body = withoutLeadingNuls(line);
    if (!isBlankLine(body)) use(body);
  }
  return !file.failed();
}

void Frm_Sightbin::WriteAutorefractorPrescription() {
  // A box that shows nothing counts as empty.
  bool anyValue = false;
  for (const TextBox* box : {&Txt_Sphere_Left, &Txt_Cylinder_Left, &Txt_Axis_Left, &Txt_Sphere_Right,
                             &Txt_Cylinder_Right, &Txt_Axis_Right})
    if (!trimBlanks(box->text()).empty()) anyValue = true;
  if (!anyValue) return;

  RefreshList = true;
  if (Txt_PersonNumber.text().empty()) Txt_PersonNumber.setText("00001");
  if (val(Txt_Age.text()) > 99) Txt_Age.setText("99");

  AutoReading reading;
  reading.personNumber = Txt_PersonNumber.text();
  reading.age = Txt_Age.text();
  reading.sphere = {Txt_Sphere_Left.text(), Txt_Sphere_Right.text()};
  reading.cylinder = {Txt_Cylinder_Left.text(), Txt_Cylinder_Right.text()};
  reading.axis = {Txt_Axis_Left.text(), Txt_Axis_Right.text()};
  const std::string line = autoReadingRecordLine(reading, platform().clock().now());

  // The network copy first; whatever becomes of it, the local copy follows.
  // Neither shows a message.
  Files& files = platform().files();
  Frm_ProgramOptions& options = station().Frm_ProgramOptions;
  if (options.Chk_EnableNetJournal.value() == 1)
    appendLogLine(files, AutoFileNum, joinPath(options.Txt_NetworkJournalPath.text(), kReadingsLogFileName), line);
  appendLogLine(files, AutoFileNum, joinPath(InventoryLocation, kReadingsLogFileName), line);
}

}  // namespace lv
