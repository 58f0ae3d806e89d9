// Writing and replaying the dispensing journals.
#include "inventory/journal.h"
#include "runtime/flag_scope.h"

#include <cmath>
#include <fstream>
#include <map>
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

namespace {

// A saved prescription as the unmatched table tells it apart from others:
// the ten field texts of its record.
template <typename Field>
std::string measurementKey(const std::vector<Field>& f) {
  std::string key;
  for (std::size_t i = 1; i < f.size(); ++i) {
    key += f[i];
    key += '\x1f';
  }
  return key;
}

}  // namespace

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

// The whole records of the outbox in their order; empty when there is none.
// A last line without its line end was cut short and is no record.
std::vector<std::string> readOutbox(Files& files, const std::string& path) {
  std::vector<std::string> lines;
  if (!files.exists(path)) return lines;
  const int n = files.freeFile();
  if (!files.open(n, path, FileMode::Input)) return lines;
  const std::string text(files.pending(n));
  files.close(n);
  LineReader reader(text);
  TextLine line;
  while (reader.next(line))
    if (line.ended && !isBlankLine(line.text)) lines.emplace_back(line.text);
  return lines;
}

// Leaves in the outbox only the records from `from` on; an outbox left with
// none is removed (or, when it cannot be removed, emptied). False when the
// outbox could not be changed.
bool keepOutboxFrom(Files& files, const std::string& path, const std::vector<std::string>& lines,
                    std::size_t from) {
  if (from >= lines.size() && files.remove(path)) return true;
  std::string text;
  for (std::size_t i = from; i < lines.size(); ++i) text += lines[i] + "\r\n";
  // Written beside the outbox and put in its place only when whole: a
  // rewrite cut short (a full disk) must not leave an outbox that has lost
  // records still to be sent.
  const std::string fresh = path + ".new";
  const int n = files.freeFile();
  if (!files.open(n, fresh, FileMode::Output)) return false;
  const bool written = text.empty() || files.write(n, text);
  files.close(n);
  if (written && files.rename(fresh, path)) return true;
  files.remove(fresh);
  return false;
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
  // Records already on the share but still in an outbox that could not be
  // changed: they leave the outbox before anything more is sent.
  std::size_t sent = sb.NetworkOutboxSent;
  if (sent > 0) {
    if (sent > lines.size() || !keepOutboxFrom(files, path, lines, sent)) return false;
    sb.NetworkOutboxSent = 0;
    return flushNetworkOutbox(sb);
  }
  if (lines.empty()) {
    if (files.exists(path)) keepOutboxFrom(files, path, lines, 0);
    return true;
  }
  if (!sb.networkJournalEnabled()) return false;
  // One record at a time, each taken out of the outbox once it is on the
  // share: a send cut short never sends the same record again.
  std::int16_t n = 0;
  while (sent < lines.size()) {
    if (appendJournalLine(files, n, sb.networkJournalPath(), lines[sent]) != 0) break;
    ++sent;
    if (!keepOutboxFrom(files, path, lines, sent)) {
      // The outbox cannot be changed: sending stops here for this run
      // rather than sending these records again.
      sb.NetworkOutboxSent = static_cast<int>(sent);
      return false;
    }
  }
  return sent == lines.size();
}

void showNetworkOutboxState(Frm_Sightbin& sb) {
  if (networkOutboxPending(sb)) sb.Lbl_NetworkJournalDown.setVisible(true);
}

namespace {

// Where a record for the network journal ended up.
enum class NetworkCopy { Sent, Waiting, Lost };

// A record for the network journal: the records still waiting go first, so
// the network journal keeps this station's order; when the share cannot be
// written, the record waits in the outbox too.
NetworkCopy sendToNetwork(Frm_Sightbin& sb, const std::string& line) {
  Files& files = sb.platform().files();
  NetworkCopy copy = NetworkCopy::Lost;
  if (flushNetworkOutbox(sb) &&
      appendJournalLine(files, sb.NetworkJournalFileNum, sb.networkJournalPath(), line) == 0)
    copy = NetworkCopy::Sent;
  if (copy != NetworkCopy::Sent) {
    std::int16_t n = 0;
    if (appendJournalLine(files, n, networkOutboxPath(sb), line) == 0) copy = NetworkCopy::Waiting;
  }
  sb.Lbl_NetworkJournalDown.setVisible(copy == NetworkCopy::Lost || networkOutboxPending(sb));
  return copy;
}

}  // namespace

// A record goes to the local journal and, when enabled, to the network one.
// The local copy is the station's own record of what was given out, so its
// loss is never silent: the operator is told, after the network copy (which
// still holds the record) has been written, and told plainly when the record
// is saved nowhere at all and must be written down. True when the local
// copy was written.
static bool writeJournalRecord(Frm_Sightbin& sb, const std::string& line) {
  Files& files = sb.platform().files();
  const std::string localPath = sb.localJournalPath();
  const int localError = appendJournalLine(files, sb.JournalFileNum, localPath, line);
  const bool network = sb.networkJournalEnabled();
  const NetworkCopy copy = network ? sendToNetwork(sb, line) : NetworkCopy::Lost;
  if (localError == 0) return true;
  const bool spanish = sb.LanguageNumber == 2;
  const std::string error = " (error " + std::to_string(localError) + ")";
  std::string text;
  if (copy == NetworkCopy::Lost) {
    text = spanish ? "Este registro NO se guardó en ninguna parte: ni en el diario local " + localPath +
                         error + (network ? ", ni en el diario de red, ni en la bandeja de salida" : "") +
                         ". Anote en papel el registro, con el número de bolsa y de persona:" + sb.MsgNewLine + line
                   : "This record was saved NOWHERE: not in the local journal " + localPath + error +
                         (network ? ", not in the network journal, not in the outbox" : "") +
                         ". Write the record down on paper, with the bag and person numbers:" + sb.MsgNewLine + line;
  } else {
    const std::string where =
        copy == NetworkCopy::Sent
            ? (spanish ? "Está en el diario de red." : "It is in the network journal.")
            : (spanish ? "Espera en la bandeja de salida para el diario de red." : "It waits in the outbox for the network journal.");
    text = spanish ? "El registro NO se guardó en el diario local " + localPath + error + ". " + where + sb.MsgNewLine + line
                   : "The record was NOT saved in the local journal " + localPath + error + ". " + where + sb.MsgNewLine +
                         line;
  }
  sb.platform().loop().msgBox(text, mb::Exclamation);
  return false;
}

void Frm_Sightbin::Journal_AddRemove() {
  const std::int32_t person =
      SelectedRecord >= 1 && SelectedRecord <= kMaxInventory ? InventoryPersonNr[SelectedRecord] : 0;
  const auto panel = [](const EyeView& e) {
    return PanelEye{.sphere = e.sphereRead,
                    .cylinder = e.cylinderRead,
                    .axis = e.axisRead,
                    .netPower = e.readingPower,
                    .sphereEqu = e.sphereEquValue};
  };
  writeJournalRecord(*this,
                     addRemoveRecordLine(SelectedRecord, PendingJournalState, person, panel(LeftEye), panel(RightEye)));
}

bool Frm_Sightbin::JournalMeasumentData() {
  // Per eye, left first: sphere, cylinder, axis, net power, SE.
  std::array<std::string, 10> boxes;
  std::size_t n = 0;
  for (int i = 0; i <= 1; ++i) {
    const EyeView& e = eye(i);
    for (const TextBox* box : {&e.sphere, &e.cylinder, &e.axis, &e.netPower, &e.sphereEqu}) boxes[n++] = box->text();
  }
  const std::string line = measurementRecordLine(boxes);
  const bool written = writeJournalRecord(*this, line);
  // The save enters this prescription into the table itself, so the
  // journals that hold it add it no more; a load still to replay the
  // journals takes it from there instead. A record the local journal refused
  // is not entered by the save either.
  if (written && !(InventoryLoading && !InventoryLoaded)) ++UnmatchedTaken[measurementKey(splitFields(line))];
  return written;
}

// ======================================================== the lock

NetworkJournalLock::NetworkJournalLock(Frm_Sightbin& sb) : files_(sb.platform().files()) {
  if (sb.networkJournalEnabled()) lock_ = files_.lockFile(sb.networkJournalPath(), kNetworkJournalLockWaitMs);
}

void NetworkJournalLock::release() {
  if (lock_ != 0) files_.unlockFile(lock_);
  lock_ = 0;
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

// The unmatched table takes every saved prescription once, whichever
// journals hold it: a source holding a prescription n times adds it only as
// far as the table does not hold it n times yet. The local journal holds
// this station's saves (with the network journal on or off), the network
// journal every station's, the outbox this station's still on the way; so
// the table gets what any one of them holds, counted once.
// A line's fields: views into the journal's text.
using Fields = std::vector<std::string_view>;

LineOutcome applyMeasurement(Frm_Sightbin& sb, const Fields& f, std::map<std::string, int>& seenHere) {
  if (f.size() != 11) return kDamaged;
  const std::string key = measurementKey(f);
  const int occurrence = ++seenHere[key];
  int& taken = sb.UnmatchedTaken[key];
  if (occurrence > taken && sb.MeasurementsSaved < kMaxUnmatched) {
    taken = occurrence;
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
LineOutcome applyAddRemove(Frm_Sightbin& sb, const Fields& f) {
  const double value = val(f[0]);
  const auto position = cint16(value);
  if (f.size() != 13) return kDamaged;
  if (!position) return {false, value > 0 ? journal_error::Overflow : 0};
  if (*position < 1) return kDamaged;
  if (*position > kMaxInventory) return {false, journal_error::PositionBeyondTable};
  const auto person = clng(val(f[2]));
  if (!person) return {false, journal_error::Overflow};
  // The state in any case, compared without an upper-cased copy.
  const bool given = isWordNoCase(f[1], "TRUE"), returned = isWordNoCase(f[1], "FALSE");
  std::optional<std::int16_t> rejects;
  if (!given && !returned) {
    rejects = cint16(std::fabs(val(f[1])));
    if (!rejects) return {false, journal_error::Overflow};
  }
  const int p = *position;
  sb.InventoryPersonNr[p] = *person;
  if (given)
    sb.InventoryGivenOut[p] = true;
  else if (returned)
    sb.InventoryGivenOut[p] = false;
  else
    sb.InventoryRejects[p] = *rejects;
  return kApplied;
}

LineOutcome applyJournalLine(Frm_Sightbin& sb, const Fields& f, std::map<std::string, int>& measurementsHere) {
  const StockCountKind countKind = stockCountKind(f[0]);
  if (countKind != StockCountKind::None) {
    if (static_cast<int>(f.size()) != 1 + stockCountValueFields(countKind)) return kDamaged;
    const StockCountTarget target = locateStockCount(countKind, f.data() + 1);
    if (target.outOfRange) return kDamaged;
    writeStockCount(sb, target);
    return kApplied;
  }
  if (isWordNoCase(f[0], "MEASUREMENT")) return applyMeasurement(sb, f, measurementsHere);
  return applyAddRemove(sb, f);
}

}  // namespace

// `fromPath`, when given, replays that file with the local journal's
// handling (the outbox of records still waiting for the network journal).
// `skipRecords` records at its start are passed over (outbox records
// already on the share).
static void replayJournalFile(Frm_Sightbin& sb, const std::string& JournalType, const std::string& fromPath = "",
                              int skipRecords = 0) {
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
  const FileText text = files.takeText(fileNum);
  sb.EOF_Found = true;

  // Each line is one record, read on its own: a line that is damaged (cut
  // short, junk, a field too many, two records run together) is passed
  // over and never takes fields from the lines around it.
  std::vector<int> damaged;
  std::map<std::string, int> measurementsHere;
  LineReader lines(text.view());
  TextLine line;
  Fields f;
  bool first = true;
  while (lines.next(line)) {
    // A last line without its line end is an append still being written
    // (or one cut short); it is read once it is whole.
    if (!line.ended) break;
    if (isBlankLine(line.text)) continue;
    if (skipRecords > 0) {
      --skipRecords;
      continue;
    }
    const std::string_view body = withoutLeadingNuls(line.text);
    if (isBlankLine(body)) {  // a record lost to a run of NULs
      damaged.push_back(line.number);
      continue;
    }
    splitFieldViews(body, f);
    if (first) {
      first = false;
      if (f[0].find(kJournalHeaderMark) != std::string::npos) {
        f.erase(f.begin());
        if (f.empty()) continue;
      }
    }
    const LineOutcome outcome = applyJournalLine(sb, f, measurementsHere);
    if (outcome.applied) continue;
    damaged.push_back(line.number);
    if (outcome.failure != 0) fail(outcome.failure);
  }
  tellDamagedLines(sb, path, damaged);
}

void replayJournal(Frm_Sightbin& sb, const std::string& JournalType) {
  if (sb.JournalReplaying) return;
  FlagScope scope(sb.JournalReplaying);
  // This station's records that could not reach the network journal go
  // there first: replaying without them would undo its own give-outs.
  const bool network = JournalType != "LOCAL";
  const bool outboxSent = !network || flushNetworkOutbox(sb);
  replayJournalFile(sb, JournalType);
  // A share that can be read but not written keeps them waiting: they are
  // this station's latest records, so they win over what the share says.
  if (!outboxSent && networkOutboxPending(sb))
    replayJournalFile(sb, "LOCAL", networkOutboxPath(sb), sb.NetworkOutboxSent);
  if (network) showNetworkOutboxState(sb);
}

void Frm_Sightbin::LoadJournalFile(const std::string& JournalType) {
  // A replay asked for while the load runs (a refresh during one of its
  // yields) would work on a half-built inventory; the load replays the
  // journals itself when it has read the file.
  if (InventoryLoading) return;
  replayJournal(*this, JournalType);
}

}  // namespace lv
