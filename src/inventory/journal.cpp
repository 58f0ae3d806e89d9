// Writing and replaying the dispensing journals.
#include "inventory/journal.h"
#include "runtime/flag_scope.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/folders.h"
#include "runtime/text.h"
#include "startup/field_reader.h"
#include "startup/station.h"

namespace lv {

// ======================================================== record texts

namespace {

void appendEye(std::string& line, const PanelEye& e) {
  line += ',';
  line += formatNumber(num(e.sphere), "0.00");
  line += ',';
  line += formatNumber(num(e.cylinder), "0.00");
  line += ',';
  line += formatNumber(e.axis, "000");
  line += ',';
  line += formatNumber(num(e.netPower), "0.00");
  line += ",(";
  line += formatNumber(e.sphereEqu, "0.00");
  line += ')';
}

}  // namespace

std::string addRemoveRecordLine(std::int32_t position, const std::string& state, std::int32_t person,
                                const PanelEye& left, const PanelEye& right) {
  std::string line = plainNumber(position) + "," + state + "," + plainNumber(person);
  appendEye(line, left);
  appendEye(line, right);
  return line;
}

std::string measurementRecordLine(const std::array<std::string, 10>& boxes) {
  std::vector<std::string> fields{"Measurement"};
  for (const std::string& b : boxes) fields.push_back(trim(b));
  return joinFields(fields);
}

// ======================================================== paths and switches

bool Frm_Sightbin::networkJournalEnabled() { return station().Frm_ProgramOptions.Chk_EnableNetJournal.value() == 1; }

std::string Frm_Sightbin::localJournalPath() { return joinPath(InventoryLocation, kJournalFileName); }

std::string Frm_Sightbin::networkJournalPath() {
  return joinPath(station().Frm_ProgramOptions.Txt_NetworkJournalPath.text(), kJournalFileName);
}

// ======================================================== writing

bool journalEndsWithLineEnd(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;
  in.seekg(0, std::ios::end);
  if (!in || in.tellg() <= 0) return true;
  in.seekg(-1, std::ios::end);
  const int last = in.get();
  return last == std::char_traits<char>::eof() || last == '\n' || last == '\r';
}

namespace {

// Appends whole lines (one flushed write) to a journal under a fresh file
// number; the error number of the file service on failure, else 0. A torn
// last line is closed first, so the new record starts a line of its own.
int appendJournalLines(Files& files, std::int16_t& fileNum, const std::string& path,
                       const std::vector<std::string>& lines) {
  std::string text = journalEndsWithLineEnd(path) ? std::string() : std::string("\r\n");
  for (const std::string& line : lines) text += line + "\r\n";
  fileNum = static_cast<std::int16_t>(files.freeFile());
  if (!files.open(fileNum, path, FileMode::Append)) return files.lastError() ? files.lastError() : 75;
  const bool written = files.write(fileNum, text);
  const int error = written ? 0 : (files.lastError() ? files.lastError() : 75);
  files.close(fileNum);
  return error;
}

int appendJournalLine(Files& files, std::int16_t& fileNum, const std::string& path, const std::string& line) {
  return appendJournalLines(files, fileNum, path, {line});
}

// The records of the outbox in their order; empty when there is none.
std::vector<std::string> readOutbox(Files& files, const std::string& path) {
  std::vector<std::string> lines;
  if (!files.exists(path)) return lines;
  const int n = files.freeFile();
  if (!files.open(n, path, FileMode::Input)) return lines;
  std::string line;
  while (files.readLine(n, line))
    if (!trimBlanks(line).empty()) lines.push_back(line);
  files.close(n);
  return lines;
}

}  // namespace

std::string networkOutboxPath(Frm_Sightbin& sb) { return joinPath(sb.InventoryLocation, kNetworkOutboxFileName); }

bool networkOutboxPending(Frm_Sightbin& sb) {
  return sb.platform().files().fileLen(networkOutboxPath(sb)) > 0;
}

bool flushNetworkOutbox(Frm_Sightbin& sb) {
  Files& files = sb.platform().files();
  const std::string path = networkOutboxPath(sb);
  const std::vector<std::string> lines = readOutbox(files, path);
  if (lines.empty()) {
    if (files.exists(path)) files.remove(path);
    return true;
  }
  if (!sb.networkJournalEnabled()) return false;
  std::int16_t n = 0;
  if (appendJournalLines(files, n, sb.networkJournalPath(), lines) != 0) return false;
  files.remove(path);
  return true;
}

void showNetworkOutboxState(Frm_Sightbin& sb) {
  if (networkOutboxPending(sb)) sb.Lbl_NetworkJournalDown.setVisible(true);
}

namespace {

// A record for the network journal: the records still waiting go first, so
// the network journal keeps this station's order; when the share cannot be
// written, the record waits in the outbox too.
void sendToNetwork(Frm_Sightbin& sb, const std::string& line) {
  Files& files = sb.platform().files();
  bool sent = false;
  if (flushNetworkOutbox(sb))
    sent = appendJournalLine(files, sb.NetworkJournalFileNum, sb.networkJournalPath(), line) == 0;
  if (!sent) {
    std::int16_t n = 0;
    appendJournalLine(files, n, networkOutboxPath(sb), line);
  }
  sb.Lbl_NetworkJournalDown.setVisible(networkOutboxPending(sb));
}

}  // namespace

// A record goes to the local journal and, when enabled, to the network one.
// The local copy is the station's own record of what was given out, so its
// loss is never silent: the operator is told, after the network copy (which
// still holds the record) has been written. True when the local copy was
// written.
static bool writeJournalRecord(Frm_Sightbin& sb, const std::string& line) {
  Files& files = sb.platform().files();
  const std::string localPath = sb.localJournalPath();
  const int localError = appendJournalLine(files, sb.JournalFileNum, localPath, line);
  if (sb.networkJournalEnabled()) sendToNetwork(sb, line);
  if (localError != 0) {
    const std::string text =
        sb.LanguageNumber == 2
            ? "El registro NO se guardó en el diario local " + localPath + " (error " + std::to_string(localError) +
                  "):" + sb.MsgNewLine + line
            : "The record was NOT saved in the local journal " + localPath + " (error " +
                  std::to_string(localError) + "):" + sb.MsgNewLine + line;
    sb.platform().loop().msgBox(text, mb::Exclamation);
  }
  return localError == 0;
}

void Frm_Sightbin::Journal_AddRemove() {
  const std::int32_t person =
      SelectedRecord >= 1 && SelectedRecord <= kMaxInventory ? InventoryPersonNr[SelectedRecord] : 0;
  const PanelEye left{LeftSphereRead, LeftCylinderRead, LeftAxisRead, LeftReadingPower, LeftSphereEqu};
  const PanelEye right{RightSphereRead, RightCylinderRead, RightAxisRead, RightReadingPower, RightSphereEqu};
  writeJournalRecord(*this, addRemoveRecordLine(SelectedRecord, PendingJournalState, person, left, right));
}

bool Frm_Sightbin::JournalMeasumentData() {
  return writeJournalRecord(*this, measurementRecordLine({Txt_Sphere_Left.text(), Txt_Cylinder_Left.text(),
                                                   Txt_Axis_Left.text(), Txt_LeftReadingPower.text(),
                                                   Txt_Sphere_Equ_Left.text(), Txt_Sphere_Right.text(),
                                                   Txt_Cylinder_Right.text(), Txt_Axis_Right.text(),
                                                   Txt_RightReadingPower.text(), Txt_Sphere_Equ_Right.text()}));
}

// ======================================================== stock counts

void writeStockCount(Frm_Sightbin& sb, const StockCountTarget& t) {
  if (!t.found) return;
  Station& st = sb.station();
  switch (t.kind) {
    case StockCountKind::Reading:
      st.Frm_ReadingGlasses.Txt_NNN(t.readingIndex).setText(t.count);
      break;
    case StockCountKind::Lens:
    case StockCountKind::LensChild: {
      Grid& grid = st.Frm_LensFrames.MSF_LensInventory(t.lens.grid);
      const int rows = t.lens.grid == 2 ? 81 : 50;
      if (grid.rows() < rows) grid.setRows(rows);
      if (grid.cols() < 14) grid.setCols(14);
      sb.LensGridRow = static_cast<std::int16_t>(t.lens.row);
      sb.LensGridCol = static_cast<std::int16_t>(t.column);
      grid.setRow(t.lens.row);
      grid.setCol(t.column);
      grid.setText(t.count);
      break;
    }
    case StockCountKind::Frames: {
      TextBox* boxes[] = {&st.Frm_LensFrames.Txt_FrameAdult65, &st.Frm_LensFrames.Txt_FrameAdult67,
                          &st.Frm_LensFrames.Txt_FrameAdult70};
      boxes[t.frame]->setText(t.count);
      break;
    }
    case StockCountKind::FramesChild: {
      TextBox* boxes[] = {&st.Frm_LensFrames.Txt_FrameChild57, &st.Frm_LensFrames.Txt_FrameChild61,
                          &st.Frm_LensFrames.Txt_FrameChild65};
      boxes[t.frame]->setText(t.count);
      break;
    }
    case StockCountKind::None:
      break;
  }
}

// ======================================================== damaged lines

namespace {

// "4, 9, 12", at most twenty numbers and then how many more.
std::string lineList(const std::vector<int>& lines, int language) {
  constexpr std::size_t kShown = 20;
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(lines[i]);
  }
  if (lines.size() > kShown) {
    const std::string more = std::to_string(lines.size() - kShown);
    text += language == 2 ? " y " + more + " más" : " and " + more + " more";
  }
  return text;
}

}  // namespace

void tellDamagedLines(Frm_Sightbin& sb, const std::string& path, const std::vector<int>& lines) {
  if (lines.empty()) return;
  for (const std::string& told : sb.DamagedLinesTold)
    if (told == path) return;
  sb.DamagedLinesTold.push_back(path);
  const std::string count = std::to_string(lines.size());
  const std::string where = lineList(lines, sb.LanguageNumber);
  const std::string text =
      sb.LanguageNumber == 2
          ? "El archivo " + path + " tiene " + count +
                " línea(s) dañada(s), omitidas o leídas solo en parte: línea(s) " + where +
                ". Todas las demás líneas se leyeron."
          : "The file " + path + " has " + count + " damaged line(s), passed over or read only in part: line(s) " +
                where + ". All its other lines were read.";
  sb.platform().loop().msgBox(text, mb::Exclamation);
}

// ======================================================== replay

namespace {

// What one journal line did: applied, or passed over as damaged (with the
// failure number the network label shows for it, 0 for none).
struct LineOutcome {
  bool applied = false;
  int failure = 0;
};
constexpr LineOutcome kApplied{true, 0};
constexpr LineOutcome kDamaged{false, 0};

LineOutcome applyMeasurement(Frm_Sightbin& sb, const std::vector<std::string>& f, bool takeMeasurements) {
  if (f.size() != 11) return kDamaged;
  if (!takeMeasurements) return kApplied;
  if (sb.MeasurementsSaved < kMaxUnmatched) {
    const int m = ++sb.MeasurementsSaved;
    sb.UnMatchedSphereLeft[m] = val(f[1]);
    sb.UnMatchedCylinderLeft[m] = val(f[2]);
    sb.UnMatchedAxisLeft[m] = val(f[3]);
    sb.UnMatchedNetPowerLeft[m] = val(f[4]);
    sb.UnMatchedSphereEquLeft[m] = val(f[5]);
    sb.UnMatchedSphereRight[m] = val(f[6]);
    sb.UnMatchedCylinderRight[m] = val(f[7]);
    sb.UnMatchedAxisRight[m] = val(f[8]);
    sb.UnMatchedNetPowerRight[m] = val(f[9]);
    sb.UnMatchedSphereEquRight[m] = val(f[10]);
  }
  sb.Txt_UnmatchedCount.setText(str(sb.MeasurementsSaved));
  return kApplied;
}

// A give-out, return or reject: the pair's position, its state and person.
LineOutcome applyAddRemove(Frm_Sightbin& sb, const std::vector<std::string>& f) {
  const double value = val(f[0]);
  const auto position = cint16(value);
  if (f.size() != 13) return kDamaged;
  if (!position) return {false, value > 0 ? journal_error::Overflow : 0};
  if (*position < 1) return kDamaged;
  if (*position > kMaxInventory) return {false, journal_error::PositionBeyondTable};
  const auto person = clng(val(f[2]));
  if (!person) return {false, journal_error::Overflow};
  const std::string state = upperCase(f[1]);
  std::optional<std::int16_t> rejects;
  if (state != "TRUE" && state != "FALSE") {
    rejects = cint16(std::fabs(val(f[1])));
    if (!rejects) return {false, journal_error::Overflow};
  }
  const int p = *position;
  sb.InventoryPersonNr[p] = *person;
  if (state == "TRUE")
    sb.InventoryGivenOut[p] = true;
  else if (state == "FALSE")
    sb.InventoryGivenOut[p] = false;
  else
    sb.InventoryRejects[p] = *rejects;
  return kApplied;
}

LineOutcome applyJournalLine(Frm_Sightbin& sb, const std::vector<std::string>& f, bool takeMeasurements) {
  const StockCountKind countKind = stockCountKind(f[0]);
  if (countKind != StockCountKind::None) {
    if (static_cast<int>(f.size()) != 1 + stockCountValueFields(countKind)) return kDamaged;
    writeStockCount(sb, locateStockCount(countKind, f.data() + 1));
    return kApplied;
  }
  if (upperCase(f[0]) == "MEASUREMENT") return applyMeasurement(sb, f, takeMeasurements);
  return applyAddRemove(sb, f);
}

}  // namespace

// `fromPath`, when given, replays that file with the local journal's
// handling (the outbox of records still waiting for the network journal).
static void replayJournalFile(Frm_Sightbin& sb, const std::string& JournalType, bool takeMeasurements,
                              const std::string& fromPath = "") {
  Files& files = sb.platform().files();
  const bool network = JournalType != "LOCAL";
  const std::string path = !fromPath.empty() ? fromPath : network ? sb.networkJournalPath() : sb.localJournalPath();

  if (network) sb.Lbl_NetworkJournalDown.setVisible(false);
  const auto fail = [&](int number) {
    if (!network) return;
    sb.Lbl_NetworkJournalDown.setVisible(true);
    sb.Lbl_Code.setCaption(std::to_string(number));
  };

  std::int16_t& fileNum = network ? sb.NetworkJournalFileNum : sb.JournalFileNum;
  fileNum = static_cast<std::int16_t>(files.freeFile());
  if (!files.open(fileNum, path, FileMode::Input)) {
    fail(files.lastError() ? files.lastError() : 75);
    return;
  }
  if (network) sb.Lbl_NetworkJournalDown.setVisible(false);
  // The whole file is in memory once it is open; other stations may go on
  // appending to it meanwhile.
  const std::string text(files.pending(fileNum));
  files.close(fileNum);
  sb.EOF_Found = true;

  // Each line is one record, read on its own: a line that is damaged (cut
  // short, junk, a field too many, two records run together) is passed
  // over and never takes fields from the lines around it.
  std::vector<int> damaged;
  LineReader lines(text);
  TextLine line;
  bool first = true;
  while (lines.next(line)) {
    // A last line without its line end is an append still being written
    // (or one cut short); it is read once it is whole.
    if (!line.ended) break;
    if (isBlankLine(line.text)) continue;
    const std::string_view body = withoutLeadingNuls(line.text);
    if (isBlankLine(body)) {  // a record lost to a run of NULs
      damaged.push_back(line.number);
      continue;
    }
    std::vector<std::string> f = splitFields(body);
    if (first) {
      first = false;
      if (f[0].find(kJournalHeaderMark) != std::string::npos) {
        f.erase(f.begin());
        if (f.empty()) continue;
      }
    }
    const LineOutcome outcome = applyJournalLine(sb, f, takeMeasurements);
    if (outcome.applied) continue;
    damaged.push_back(line.number);
    if (outcome.failure != 0) fail(outcome.failure);
  }
  tellDamagedLines(sb, path, damaged);
}

void replayJournal(Frm_Sightbin& sb, const std::string& JournalType, bool takeMeasurements) {
  if (sb.JournalReplaying) return;
  FlagScope scope(sb.JournalReplaying);
  // This station's records that could not reach the network journal go
  // there first: replaying without them would undo its own give-outs.
  const bool network = JournalType != "LOCAL";
  const bool outboxSent = !network || flushNetworkOutbox(sb);
  replayJournalFile(sb, JournalType, takeMeasurements);
  // A share that can be read but not written keeps them waiting: they are
  // this station's latest records, so they win over what the share says.
  if (!outboxSent && networkOutboxPending(sb)) replayJournalFile(sb, "LOCAL", false, networkOutboxPath(sb));
  if (network) showNetworkOutboxState(sb);
}

void Frm_Sightbin::LoadJournalFile(const std::string& JournalType) {
  // A replay asked for while the load runs (a refresh during one of its
  // yields) would work on a half-built inventory; the load replays the
  // journals itself when it has read the file. Replays outside the load
  // never take measurement records: the load has taken each saved
  // prescription once, and the save adds its own.
  if (InventoryLoading) return;
  replayJournal(*this, JournalType, false);
}

}  // namespace lv
