// Writing and replaying the dispensing journals.
#include "inventory/journal.h"
#include "runtime/flag_scope.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/folders.h"
#include "runtime/cp1252.h"
#include "runtime/text.h"
#include "startup/field_reader.h"
#include "startup/station.h"
#include "startup/station_texts.h"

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

// ---- The outbox and its stored state
//
// Every record bound for the network journal is first appended to the
// outbox in the data folder, then to the local journal, and then the outbox
// is sent to the share record by record. The outbox only grows while
// records wait; a small stored state beside it says how far it has been
// sent, so a restart after a power cut finishes what was begun:
//   - done: the outbox bytes whose records are finished with (on the
//     share, or damaged and passed over), with a checksum of those bytes so
//     that a state that does not belong to this outbox is never trusted;
//   - localFrom / localLength: the record appended to the outbox at byte
//     localFrom is on its way to the local journal, which was localLength
//     bytes long before it;
//   - shareLength: the record at `done` is on its way to the share, which
//     was shareLength bytes long before it. A restart looks at the share
//     from there: the record is there (sent) or it is not (send it).
// Once every record is on the share the outbox is removed (or emptied) and
// then the state; an outbox that cannot be changed stays, and the state
// keeps what of it has been sent.

// A file's bytes as they are on disk; nothing when it cannot be read. A
// missing file reads as empty when `missingIsEmpty`.
std::optional<std::string> readDiskBytes(const std::string& path, bool missingIsEmpty) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code ec;
    if (missingIsEmpty && !std::filesystem::exists(path, ec) && !ec) return std::string();
    return std::nullopt;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

constexpr std::uint64_t kSumStart = 14695981039346656037ull;

// FNV-1a over bytes.
std::uint64_t checksum(std::string_view bytes) {
  std::uint64_t h = kSumStart;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

std::string hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

// True when `bytes` holds `line` as a whole line (ended) that starts at or
// after `from`. Lines are split as every reader of these files splits them
// (a power cut may keep a record's CR and lose its LF).
bool holdsLineFrom(std::string_view bytes, std::int64_t from, std::string_view line) {
  if (from < 0 || static_cast<std::size_t>(from) > bytes.size()) return false;
  const std::size_t pos = static_cast<std::size_t>(from);
  // In the middle of a line, the next line is the first to look at.
  const bool midLine = pos > 0 && bytes[pos - 1] != '\n' && bytes[pos - 1] != '\r';
  LineReader lines(bytes.substr(pos));
  TextLine text;
  if (midLine && !lines.next(text)) return false;
  while (lines.next(text))
    if (text.ended && text.text == line) return true;
  return false;
}

// One whole line of the outbox (ended by its line end), as on disk.
struct OutboxEntry {
  std::size_t begin = 0, end = 0;  // end: just past its line end
  std::string_view line;           // without the line end
  int number = 0;                  // 1-based line number
  bool whole = false;              // a record as the station writes them
};

bool wholeRecordLine(std::string_view line);  // with the replay, below

std::vector<OutboxEntry> outboxEntries(std::string_view bytes) {
  std::vector<OutboxEntry> entries;
  std::size_t pos = 0;
  LineReader lines(bytes);
  TextLine text;
  // A last line cut short is no record.
  while (lines.next(text) && text.ended) {
    const std::size_t next = lines.position();
    if (!isBlankLine(text.text)) entries.push_back({pos, next, text.text, text.number, wholeRecordLine(text.text)});
    pos = next;
  }
  return entries;
}

struct OutboxState {
  // -1: not known (the state was missing or damaged while records waited);
  // the share then says which of them reached it.
  std::int64_t done = 0;
  std::int64_t localFrom = -1, localLength = -1;
  std::int64_t shareLength = -1;
  bool idle() const { return done == 0 && localFrom < 0 && shareLength < 0; }
  bool operator==(const OutboxState&) const = default;
};

std::string stateText(const OutboxState& st, std::string_view outbox) {
  const std::uint64_t sum = st.done > 0 ? checksum(outbox.substr(0, static_cast<std::size_t>(st.done))) : kSumStart;
  std::string text = "Outbox," + std::to_string(st.done) + "," + hex(sum) + "," + std::to_string(st.localFrom) +
                     "," + std::to_string(st.localLength) + "," + std::to_string(st.shareLength);
  return text + "," + hex(checksum(text)) + "\r\n";
}

std::optional<std::int64_t> wholeNumber(std::string_view f) {
  if (f.empty() || f.size() > 18) return std::nullopt;
  std::size_t i = f[0] == '-' ? 1 : 0;
  if (i == f.size()) return std::nullopt;
  std::int64_t v = 0;
  for (; i < f.size(); ++i) {
    if (f[i] < '0' || f[i] > '9') return std::nullopt;
    v = v * 10 + (f[i] - '0');
  }
  return f[0] == '-' ? -v : v;
}

// The stored state of an outbox holding `outbox`. An empty outbox has no
// records to account for, whatever an old state says; a state that is
// missing, damaged or belongs to other outbox bytes is not known.
OutboxState loadOutboxState(const std::string& statePath, std::string_view outbox) {
  OutboxState st;
  if (outbox.empty()) return st;
  const std::optional<std::string> bytes = readDiskBytes(statePath, false);
  OutboxState unknown;
  unknown.done = -1;
  if (!bytes) return unknown;
  std::string_view text = *bytes;
  if (text.size() < 2 || text.substr(text.size() - 2) != "\r\n") return unknown;
  text.remove_suffix(2);
  const std::size_t lastComma = text.rfind(',');
  if (lastComma == std::string_view::npos || hex(checksum(text.substr(0, lastComma))) != text.substr(lastComma + 1))
    return unknown;
  std::vector<std::string_view> f;
  splitFieldViews(text.substr(0, lastComma), f);
  if (f.size() != 6 || f[0] != "Outbox") return unknown;
  const auto done = wholeNumber(f[1]), localFrom = wholeNumber(f[3]), localLength = wholeNumber(f[4]),
             shareLength = wholeNumber(f[5]);
  if (!done || !localFrom || !localLength || !shareLength) return unknown;
  st.done = *done;
  st.localFrom = *localFrom;
  st.localLength = *localLength;
  st.shareLength = *shareLength;
  if (st.done == -1) {
    st.shareLength = -1;
    return st;
  }
  if (st.done < 0 || static_cast<std::size_t>(st.done) > outbox.size() ||
      hex(checksum(outbox.substr(0, static_cast<std::size_t>(st.done)))) != f[2])
    return unknown;
  if (st.localFrom > static_cast<std::int64_t>(outbox.size())) st.localFrom = st.localLength = -1;
  return st;
}

// Writes the state beside its place and puts it there whole; the idle
// state of an empty outbox is no file at all. False when it could not be
// stored.
bool storeOutboxState(Files& files, const std::string& statePath, const OutboxState& st, std::string_view outbox) {
  if (st.idle() && outbox.empty()) {
    if (!files.exists(statePath) || files.remove(statePath)) return true;
  }
  const std::string fresh = statePath + ".new";
  const int n = files.freeFile();
  if (!files.open(n, fresh, FileMode::Output)) return false;
  const bool written = files.write(n, stateText(st, outbox));
  files.close(n);
  if (written && files.rename(fresh, statePath)) return true;
  files.remove(fresh);
  return false;
}

struct Outbox {
  std::string path, statePath;
  std::string bytes;
  OutboxState state;
  OutboxState stored;  // as it was read
  bool readable = true;
};

Outbox openOutbox(Frm_Sightbin& sb) {
  Outbox box;
  box.path = joinPath(sb.InventoryLocation, kNetworkOutboxFileName);
  box.statePath = joinPath(sb.InventoryLocation, kNetworkOutboxStateFileName);
  const std::optional<std::string> bytes = readDiskBytes(box.path, true);
  box.readable = bytes.has_value();
  if (bytes) box.bytes = *bytes;
  box.state = box.stored = loadOutboxState(box.statePath, box.bytes);
  return box;
}

// Stores the outbox's state when it differs from what is stored.
bool storeState(Files& files, Outbox& box) {
  if (box.state == box.stored) return true;
  if (!storeOutboxState(files, box.statePath, box.state, box.bytes)) return false;
  box.stored = box.state;
  return true;
}

// The record that was on its way to the local journal when the station
// stopped reaches it now, once.
void finishLocalCopy(Frm_Sightbin& sb, Outbox& box) {
  OutboxState& st = box.state;
  if (st.localFrom < 0) return;
  Files& files = sb.platform().files();
  for (const OutboxEntry& e : outboxEntries(box.bytes)) {
    if (e.begin < static_cast<std::size_t>(st.localFrom)) continue;
    if (!e.whole) break;
    const std::string localPath = sb.localJournalPath();
    const std::optional<std::string> local = readDiskBytes(localPath, true);
    if (!local) return;  // tried again later
    if (!holdsLineFrom(*local, st.localLength, e.line)) {
      std::int16_t n = 0;
      if (appendJournalLine(files, n, localPath, cp1252ToUtf8(e.line)) != 0) return;
    }
    break;
  }
  st.localFrom = st.localLength = -1;
  storeState(files, box);
}

// With the stored state lost, the share says which of the waiting records
// reached it: they were sent one by one in their order, so those that went
// are on the share in that order, other stations' lines between them. The
// records found there that way, from the first on, are not sent again; a
// line that only looks like one of them (an older return of the same pair)
// but stands before the record ahead of it in the outbox does not count.
// False when the share cannot be read.
bool recoverDone(Frm_Sightbin& sb, Outbox& box, const std::vector<OutboxEntry>& entries) {
  const std::optional<std::string> share = readDiskBytes(sb.networkJournalPath(), true);
  if (!share) return false;
  // The next whole record to look for, and the outbox bytes finished with
  // up to it (damaged lines in front of it are never sent).
  std::size_t next = 0;
  std::int64_t done = 0;
  const auto passDamaged = [&] {
    for (; next < entries.size() && !entries[next].whole; ++next) done = static_cast<std::int64_t>(entries[next].end);
  };
  passDamaged();
  LineReader lines(*share);
  TextLine text;
  while (next < entries.size() && lines.next(text) && text.ended) {
    if (text.text == entries[next].line) {
      done = static_cast<std::int64_t>(entries[next].end);
      ++next;
      passDamaged();
    }
  }
  box.state.done = done;
  box.state.shareLength = -1;
  return true;
}

// The whole records still to be sent.
std::size_t waitingRecords(const Outbox& box) {
  std::size_t n = 0;
  for (const OutboxEntry& e : outboxEntries(box.bytes))
    if (e.whole && static_cast<std::int64_t>(e.begin) >= box.state.done) ++n;
  return n;
}

// Every record is on the share: the outbox goes, then its state. An outbox
// that can be neither removed nor emptied stays, and the state keeps how
// much of it is sent.
void retireOutbox(Files& files, Outbox& box) {
  bool gone = !files.exists(box.path) || files.remove(box.path);
  if (!gone) {
    const int n = files.freeFile();
    gone = files.open(n, box.path, FileMode::Output);
    files.close(n);
  }
  if (gone) {
    box.bytes.clear();
    box.state = OutboxState{};
  }
  storeState(files, box);
}

// Sends the waiting records in their order; true when none waits after.
bool sendOutbox(Frm_Sightbin& sb, Outbox& box) {
  Files& files = sb.platform().files();
  finishLocalCopy(sb, box);
  const std::vector<OutboxEntry> entries = outboxEntries(box.bytes);
  if (!sb.networkJournalEnabled() || !box.readable) return waitingRecords(box) == 0 && box.state.done >= 0;
  OutboxState& st = box.state;
  // A share that is not there is neither asked nor written to.
  if (!files.isDirectory(sb.station().Frm_ProgramOptions.Txt_NetworkJournalPath.text())) {
    storeState(files, box);
    return waitingRecords(box) == 0 && st.done >= 0;
  }
  if (st.done < 0) {
    const bool recovered = recoverDone(sb, box, entries);
    storeState(files, box);
    if (!recovered) return false;
  }
  const std::string share = sb.networkJournalPath();
  std::vector<int> damaged;
  bool allSent = true;
  for (const OutboxEntry& e : entries) {
    if (static_cast<std::int64_t>(e.begin) < st.done) continue;
    if (!e.whole) {  // never sent: other stations would read it as damaged too
      damaged.push_back(e.number);
      st.done = static_cast<std::int64_t>(e.end);
      continue;
    }
    if (st.shareLength >= 0) {  // it was on its way when the station stopped
      const std::optional<std::string> onShare = readDiskBytes(share, true);
      if (!onShare) {
        allSent = false;
        break;
      }
      const bool there = holdsLineFrom(*onShare, st.shareLength, e.line);
      st.shareLength = -1;
      if (there) {
        st.done = static_cast<std::int64_t>(e.end);
        continue;
      }
    }
    // The share's length before the record, which a restart searches from:
    // 0 for a journal not made yet; a share that cannot be measured (gone
    // since it was looked at) is not written to now.
    const std::int64_t length = files.fileLen(share);
    if (length < 0 && files.lastError() != 53) {
      allSent = false;
      break;
    }
    st.shareLength = std::max<std::int64_t>(length, 0);
    // Sent even when the state cannot be stored: a record that other
    // stations do not see lets them give the pair out again.
    storeState(files, box);
    if (appendJournalLine(files, sb.NetworkJournalFileNum, share, cp1252ToUtf8(e.line)) != 0) {
      // It stays on its way: a network folder can take the bytes and then
      // fail the flush, with the connection gone before the append could be
      // cut back, so the next send looks at the share before sending again.
      allSent = false;
      break;
    }
    st.done = static_cast<std::int64_t>(e.end);
    st.shareLength = -1;
  }
  if (allSent)
    retireOutbox(files, box);
  else
    storeState(files, box);
  // Only now that the state is stored: a refresh while the message shows
  // sends from what is stored.
  tellDamagedLines(sb, box.path, damaged);
  return allSent;
}

}  // namespace

std::string networkOutboxPath(Frm_Sightbin& sb) { return joinPath(sb.InventoryLocation, kNetworkOutboxFileName); }

bool networkOutboxPending(Frm_Sightbin& sb) {
  const Outbox box = openOutbox(sb);
  return waitingRecords(box) > 0;
}

int networkOutboxSentLines(Frm_Sightbin& sb) {
  const Outbox box = openOutbox(sb);
  if (box.state.done <= 0) return 0;
  const auto sent = std::string_view(box.bytes).substr(0, static_cast<std::size_t>(box.state.done));
  LineReader lines(sent);
  TextLine text;
  int count = 0;
  while (lines.next(text) && text.ended) ++count;
  return count;
}

bool flushNetworkOutbox(Frm_Sightbin& sb) {
  Outbox box = openOutbox(sb);
  if (box.bytes.empty() && box.state.idle()) return true;
  return sendOutbox(sb, box);
}

void finishJournalWrites(Frm_Sightbin& sb) {
  Outbox box = openOutbox(sb);
  finishLocalCopy(sb, box);
}

void showNetworkOutboxState(Frm_Sightbin& sb) {
  if (networkOutboxPending(sb)) sb.Lbl_NetworkJournalDown.setVisible(true);
}

namespace {

// Where a record for the network journal ended up.
enum class NetworkCopy { Sent, Waiting, Lost };

// A record for both journals. It is in the outbox before it is anywhere
// else, so that a station stopped at any point finds it at the next start
// and finishes its way to the local journal and to the share; the records
// still waiting go to the share first, so the network journal keeps this
// station's order. The local journal's error number is left in localError.
NetworkCopy writeBothJournals(Frm_Sightbin& sb, const std::string& line, int& localError) {
  Files& files = sb.platform().files();
  const std::string localPath = sb.localJournalPath();
  Outbox box = openOutbox(sb);
  finishLocalCopy(sb, box);
  OutboxState& st = box.state;
  if (box.readable) {
    st.localFrom = static_cast<std::int64_t>(box.bytes.size());
    st.localLength = std::max<std::int64_t>(files.fileLen(localPath), 0);
    storeState(files, box);
  }
  std::int16_t n = 0;
  const bool waiting = box.readable && appendJournalLine(files, n, box.path, line) == 0;
  localError = appendJournalLine(files, sb.JournalFileNum, localPath, line);
  NetworkCopy copy = NetworkCopy::Lost;
  if (waiting) {
    // The local copy is made, or failed and the operator is told so: a
    // restart has no more to do for it.
    st.localFrom = st.localLength = -1;
    const std::optional<std::string> bytes = readDiskBytes(box.path, true);
    if (bytes) box.bytes = *bytes;
    box.readable = bytes.has_value();
    copy = sendOutbox(sb, box) ? NetworkCopy::Sent : NetworkCopy::Waiting;
  } else {
    // The outbox cannot take it (a full data folder, an outbox that cannot
    // be changed): straight to the share behind the records still waiting.
    st.localFrom = st.localLength = -1;
    storeState(files, box);
    if (sendOutbox(sb, box) &&
        appendJournalLine(files, sb.NetworkJournalFileNum, sb.networkJournalPath(), line) == 0)
      copy = NetworkCopy::Sent;
  }
  sb.Lbl_NetworkJournalDown.setVisible(copy == NetworkCopy::Lost || networkOutboxPending(sb));
  return copy;
}

}  // namespace

namespace {

// What a lost record must be written down as, in words: a volunteer copying
// it by hand needs the bag and the person, not the record's position.
std::string addRemoveWords(int language, std::int32_t bag, const std::string& state, std::int32_t person,
                           std::int32_t returnedBy) {
  const std::string bagText = std::to_string(bag);
  if (state == "True") return stationText(language, StationText::JournalRecordGivenOut, {bagText, std::to_string(person)});
  if (state == "False")
    return stationText(language, StationText::JournalRecordReturned, {bagText, std::to_string(returnedBy)});
  const std::string count = trim(state);
  if (person != 0)
    return stationText(language, StationText::JournalRecordRejected, {bagText, count, std::to_string(person)});
  return stationText(language, StationText::JournalRecordRejectedNoPerson, {bagText, count});
}

}  // namespace

// The message for a record the local journal refused: where it still is, what
// it records in words (what), and the line itself to copy.
static std::string journalNotSavedText(int language, const std::string& localPath, int localError, bool network,
                                       NetworkCopy copy, const std::string& what, const std::string& newLine,
                                       const std::string& line) {
  const std::string error = std::to_string(localError);
  if (copy == NetworkCopy::Lost)
    return stationText(language, StationText::JournalSavedNowhere,
                       {localPath, error,
                        network ? stationText(language, StationText::JournalNorNetworkNorOutbox) : std::string(),
                        what}) +
           newLine + line;
  const StationText where =
      copy == NetworkCopy::Sent ? StationText::JournalInNetwork : StationText::JournalWaitsInOutbox;
  return stationText(language, StationText::JournalNotSavedLocally,
                     {localPath, error, what, stationText(language, where)}) +
         newLine + line;
}

// A record goes to the local journal and, when enabled, to the network one.
// The local copy is the station's own record of what was given out, so its
// loss is never silent: the operator is told, after the network copy (which
// still holds the record) has been written, and told plainly when the record
// is saved nowhere at all and must be written down. True when the local
// copy was written.
static bool writeJournalRecord(Frm_Sightbin& sb, const std::string& line, const std::string& what) {
  Files& files = sb.platform().files();
  const std::string localPath = sb.localJournalPath();
  const bool network = sb.networkJournalEnabled();
  int localError = 0;
  NetworkCopy copy = NetworkCopy::Lost;
  if (network)
    copy = writeBothJournals(sb, line, localError);
  else
    localError = appendJournalLine(files, sb.JournalFileNum, localPath, line);
  if (localError == 0) {
    // Neither the outbox nor the share took it: nothing will ever send it,
    // and the other stations would go on offering the pair.
    if (network && copy == NetworkCopy::Lost)
      sb.platform().loop().msgBox(stationText(sb.LanguageNumber, StationText::JournalOnlyLocal,
                                              {sb.networkJournalPath(), networkOutboxPath(sb), what}) +
                                      sb.MsgNewLine + line,
                                  mb::Exclamation);
    return true;
  }
  sb.platform().loop().msgBox(
      journalNotSavedText(sb.LanguageNumber, localPath, localError, network, copy, what, sb.MsgNewLine, line),
      mb::Exclamation);
  return false;
}

void Frm_Sightbin::Journal_AddRemove(std::int32_t returnedBy) {
  const bool known = SelectedRecord >= 1 && SelectedRecord <= kMaxInventory;
  const std::int32_t person = known ? InventoryPersonNr[SelectedRecord] : 0;
  const std::int32_t bag = known ? InventoryNr[SelectedRecord] : 0;
  const auto panel = [](const EyeView& e) {
    return PanelEye{.sphere = e.sphereRead,
                    .cylinder = e.cylinderRead,
                    .axis = e.axisRead,
                    .netPower = e.readingPower,
                    .sphereEqu = e.sphereEquValue};
  };
  writeJournalRecord(*this,
                     addRemoveRecordLine(SelectedRecord, PendingJournalState, person, panel(LeftEye), panel(RightEye)),
                     addRemoveWords(LanguageNumber, bag, PendingJournalState, person, returnedBy));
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
  const bool written =
      writeJournalRecord(*this, line, stationText(LanguageNumber, StationText::JournalRecordMeasurement));
  // The save enters this prescription into the table itself, so the
  // journals that hold it add it no more; a load still to replay the
  // journals takes it from there instead. A record the local journal refused
  // is not entered by the save either.
  if (written && !(InventoryLoading && !InventoryLoaded)) ++UnmatchedTaken[measurementKey(splitFields(line))];
  return written;
}

// ======================================================== the lock

NetworkJournalLock::NetworkJournalLock(Frm_Sightbin& sb) : files_(sb.platform().files()) {
  if (!sb.networkJournalEnabled()) return;
  lock_ = files_.lockFile(sb.networkJournalPath(), kNetworkJournalLockWaitMs);
  // Not a station holding it, nor a share that is down (which the network
  // label shows): the file system itself refuses, every time.
  if (lock_ == 0 && files_.lastLockRefusal() == Files::LockRefusal::NotOffered && !sb.NetworkLockNoticeTold) {
    sb.NetworkLockNoticeTold = true;
    sb.platform().loop().msgBox(stationText(sb.LanguageNumber, StationText::JournalLockNotOffered), mb::Exclamation);
  }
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
  if (lines.size() > kShown)
    text += stationText(language, StationText::DamagedLinesMore, {std::to_string(lines.size() - kShown)});
  return text;
}

}  // namespace

void tellDamagedLines(Frm_Sightbin& sb, const std::string& path, const std::vector<int>& lines) {
  if (lines.empty()) return;
  for (const std::string& told : sb.DamagedLinesTold)
    if (told == path) return;
  sb.DamagedLinesTold.push_back(path);
  sb.platform().loop().msgBox(stationText(sb.LanguageNumber, StationText::DamagedLines,
                                          {path, std::to_string(lines.size()), lineList(lines, sb.LanguageNumber)}),
                              mb::Exclamation);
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

// A give-out, return or reject as read from its fields.
struct AddRemove {
  int position = 0;
  std::int32_t person = 0;
  bool given = false, returned = false;
  std::int16_t rejects = 0;
};

// f holds at least the record's first three fields when it has 13 in all.
LineOutcome readAddRemove(const Fields& f, std::size_t fieldCount, AddRemove& r) {
  const auto position = cint16Text(f[0]);
  if (fieldCount != 13) return kDamaged;
  if (!position) return {false, val(f[0]) > 0 ? journal_error::Overflow : 0};
  if (*position < 1) return kDamaged;
  if (*position > kMaxInventory) return {false, journal_error::PositionBeyondTable};
  const auto person = clngText(f[2]);
  if (!person) return {false, journal_error::Overflow};
  // The state in any case, compared without an upper-cased copy.
  r.given = isWordNoCase(f[1], "TRUE");
  r.returned = isWordNoCase(f[1], "FALSE");
  if (!r.given && !r.returned) {
    const auto rejects = cint16(std::fabs(val(f[1])));
    if (!rejects) return {false, journal_error::Overflow};
    r.rejects = *rejects;
  }
  r.position = *position;
  r.person = *person;
  return kApplied;
}

// A give-out, return or reject: the pair's position, its state and person.
LineOutcome applyAddRemove(Frm_Sightbin& sb, const Fields& f, std::size_t fieldCount) {
  AddRemove r;
  const LineOutcome outcome = readAddRemove(f, fieldCount, r);
  if (!outcome.applied) return outcome;
  sb.InventoryPersonNr[r.position] = r.person;
  if (r.given)
    sb.InventoryGivenOut[r.position] = true;
  else if (r.returned)
    sb.InventoryGivenOut[r.position] = false;
  else
    sb.InventoryRejects[r.position] = r.rejects;
  return kApplied;
}

}  // namespace

namespace {

// A line of the outbox is sent only when it is a record as the station
// writes them for the network journal: a give-out, return or reject, or a
// saved prescription, each with its fields.
bool wholeRecordLine(std::string_view line) {
  const std::string_view body = withoutLeadingNuls(line);
  if (body.size() != line.size() || isBlankLine(body)) return false;
  Fields f;
  splitFieldViews(body, f);
  if (isWordNoCase(f[0], "MEASUREMENT")) return f.size() == 11;
  AddRemove r;
  return readAddRemove(f, f.size(), r).applied;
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
  return applyAddRemove(sb, f, f.size());
}

// Most records of a journal give out, return or reject a pair: those are
// judged by their first three fields and their length, so only those three
// are cut out; any other record is split whole.
LineOutcome applyJournalRecord(Frm_Sightbin& sb, std::string_view record, Fields& f,
                               std::map<std::string, int>& measurementsHere) {
  const std::size_t fieldCount = splitLeadingFieldViews(record, 3, f);
  if (stockCountKind(f[0]) == StockCountKind::None && !isWordNoCase(f[0], "MEASUREMENT"))
    return applyAddRemove(sb, f, fieldCount);
  splitFieldViews(record, f);
  return applyJournalLine(sb, f, measurementsHere);
}

}  // namespace

// `fromPath`, when given, replays that file with the local journal's
// handling (the outbox of records still waiting for the network journal).
// Its first `skipLines` lines are passed over (outbox records already on
// the share).
static void replayJournalFile(Frm_Sightbin& sb, const std::string& JournalType, const std::string& fromPath = "",
                              int skipLines = 0) {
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
    if (line.number <= skipLines || isBlankLine(line.text)) continue;
    const std::string_view body = withoutLeadingNuls(line.text);
    if (isBlankLine(body)) {  // a record lost to a run of NULs
      damaged.push_back(line.number);
      continue;
    }
    LineOutcome outcome;
    if (first) {
      first = false;
      splitFieldViews(body, f);
      if (f[0].find(kJournalHeaderMark) != std::string::npos) {
        f.erase(f.begin());
        if (f.empty()) continue;
      }
      outcome = applyJournalLine(sb, f, measurementsHere);
    } else {
      outcome = applyJournalRecord(sb, body, f, measurementsHere);
    }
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
  // A record on its way to the local journal when the station stopped
  // reaches it first.
  if (!network) finishJournalWrites(sb);
  const bool outboxSent = !network || flushNetworkOutbox(sb);
  replayJournalFile(sb, JournalType);
  // A share that can be read but not written keeps them waiting: they are
  // this station's latest records, so they win over what the share says.
  if (!outboxSent && networkOutboxPending(sb))
    replayJournalFile(sb, "LOCAL", networkOutboxPath(sb), networkOutboxSentLines(sb));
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
