// Writing and replaying the dispensing journals.
#include "inventory/journal.h"
#include "runtime/flag_scope.h"

#include <cmath>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/folders.h"
#include "runtime/text.h"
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

// ======================================================== replay

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Fields of one open journal through the field reader, with two guards
// against what unlocked appends of several stations can leave behind: the
// blank or NUL-filled lines of an interrupted append are passed over between
// records, and a last line without its line end (an append still being
// written, or torn) is never applied.
class JournalReader {
 public:
  JournalReader(Frm_Sightbin& sb, int fileNum) : sb_(sb), files_(sb.platform().files()), n_(fileNum) {
    const std::string_view text = files_.pending(n_);
    const std::size_t lastEnd = text.find_last_of("\r\n");
    tail_ = lastEnd == std::string_view::npos ? text.size() : text.size() - lastEnd - 1;
  }

  // Passes over blanks, NULs and line ends before a record.
  void skipToRecord() {
    const std::string_view text = files_.pending(n_);
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\0' || isLineEnd(text[i]))) ++i;
    if (i > 0) files_.skip(n_, i);
  }

  // The next field; torn() turns true when it came from the unfinished last line.
  std::string next() {
    const std::size_t left = files_.pending(n_).size();
    if (tail_ > 0 && left <= tail_) torn_ = true;
    return sb_.Get_Record(n_);
  }
  bool torn() const { return torn_; }

 private:
  Frm_Sightbin& sb_;
  Files& files_;
  int n_;
  std::size_t tail_ = 0;  // bytes after the last line end
  bool torn_ = false;
};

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

  JournalReader reader(sb, fileNum);
  sb.EOF_Found = false;
  reader.skipToRecord();
  std::string kind = reader.next();
  if (kind.find(kJournalHeaderMark) != std::string::npos) {
    reader.skipToRecord();
    kind = reader.next();
  }

  std::array<std::string, 12> f;
  for (;;) {
    if (reader.torn()) break;
    const StockCountKind countKind = stockCountKind(kind);
    if (countKind != StockCountKind::None) {
      const int n = stockCountValueFields(countKind);
      for (int i = 0; i < n; ++i) f[i] = reader.next();
      if (reader.torn()) break;
      writeStockCount(sb, locateStockCount(countKind, f.data()));
    } else if (upperCase(kind) == "MEASUREMENT") {
      for (int i = 0; i < 10; ++i) f[i] = reader.next();
      if (reader.torn()) break;
      if (takeMeasurements) {
        if (sb.MeasurementsSaved < kMaxUnmatched) {
          const int m = ++sb.MeasurementsSaved;
          sb.UnMatchedSphereLeft[m] = val(f[0]);
          sb.UnMatchedCylinderLeft[m] = val(f[1]);
          sb.UnMatchedAxisLeft[m] = val(f[2]);
          sb.UnMatchedNetPowerLeft[m] = val(f[3]);
          sb.UnMatchedSphereEquLeft[m] = val(f[4]);
          sb.UnMatchedSphereRight[m] = val(f[5]);
          sb.UnMatchedCylinderRight[m] = val(f[6]);
          sb.UnMatchedAxisRight[m] = val(f[7]);
          sb.UnMatchedNetPowerRight[m] = val(f[8]);
          sb.UnMatchedSphereEquRight[m] = val(f[9]);
        }
        sb.Txt_UnmatchedCount.setText(str(sb.MeasurementsSaved));
      }
    } else {
      // A pair's position; anything that does not round to 1 or more ends
      // the replay, as does the empty field at the end of the file.
      const double value = val(kind);
      const auto position = cint16(value);
      if (!position) {
        if (value > 0) fail(journal_error::Overflow);
        break;
      }
      if (*position < 1) break;
      for (int i = 0; i < 12; ++i) f[i] = reader.next();
      if (reader.torn()) break;
      if (*position > kMaxInventory) {
        fail(journal_error::PositionBeyondTable);
        break;
      }
      const auto person = clng(val(f[1]));
      if (!person) {
        fail(journal_error::Overflow);
        break;
      }
      const int p = *position;
      sb.InventoryPersonNr[p] = *person;
      const std::string state = upperCase(f[0]);
      if (state == "TRUE") {
        sb.InventoryGivenOut[p] = true;
      } else if (state == "FALSE") {
        sb.InventoryGivenOut[p] = false;
      } else {
        const auto rejects = cint16(std::fabs(val(f[0])));
        if (!rejects) {
          fail(journal_error::Overflow);
          break;
        }
        sb.InventoryRejects[p] = *rejects;
      }
    }
    if (sb.EOF_Found) break;
    reader.skipToRecord();
    kind = reader.next();
  }
  files.close(fileNum);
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
