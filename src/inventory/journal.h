#pragma once
// The dispensing journal: the records a station appends (give-outs,
// returns, rejects, unmatched prescriptions, stock counts) and their replay
// into the in-memory inventory. The main window's procedures Journal_AddRemove,
// JournalMeasumentData and LoadJournalFile are declared with the window; the
// pieces here are shared with the loader and testable on their own.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "inventory/inventory_file.h"
#include "platform/files.h"
#include "startup/frm_sightbin.h"

namespace lv {

// The file name of both journals.
inline constexpr const char* kJournalFileName = "JournalFile.txt";
// A field holding this text, as the very first field of a journal, is a header.
inline constexpr const char* kJournalHeaderMark = "_JournalFileOrder";

// Records that could not reach the network journal wait in this file of
// the data folder, in their order, until the share can be written again.
inline constexpr const char* kNetworkOutboxFileName = "NetworkJournalOutbox.txt";
// Beside it, how much of the outbox has been sent and which record was on
// its way when the station last stopped.
inline constexpr const char* kNetworkOutboxStateFileName = "NetworkJournalOutboxState.txt";

// Failure numbers shown in Lbl_Code besides those of the file service.
namespace journal_error {
constexpr int PositionBeyondTable = 9;  // a pair position above 32000
constexpr int Overflow = 6;             // a number too large for its field
}  // namespace journal_error

// One eye of the entry panel as a give-out record carries it.
struct PanelEye {
  Variant sphere, cylinder;
  std::int16_t axis = 0;
  Variant netPower;
  double sphereEqu = 0;
};

// The 13 fields of a give-out, return or reject record, without a line end:
// position, state ("True", "False" or the reject count " 2"), person, then per
// eye (left first) sphere, cylinder, axis "000", net power and the spherical
// equivalent in brackets.
std::string addRemoveRecordLine(std::int32_t position, const std::string& state, std::int32_t person,
                                const PanelEye& left, const PanelEye& right);

// "Measurement" and the ten entry-box texts (left sphere, cylinder, axis,
// net power, spherical equivalent, then the right ones), blanks at the ends
// removed; without a line end.
std::string measurementRecordLine(const std::array<std::string, 10>& boxes);

// False when the file's last byte is not a line end: an append of this or
// another station was cut short there, and the next append must start a
// fresh line. A missing or empty file, or one that cannot be read, ends a line.
bool journalEndsWithLineEnd(const std::string& path);

// Replays one journal ("LOCAL" exactly for the local one, anything else for
// the network one). A saved prescription enters the unmatched table once,
// whichever journals hold it. Does nothing while another replay runs. Before
// the network journal is read, the records waiting in the outbox are sent.
void replayJournal(Frm_Sightbin& sb, const std::string& JournalType);

// The outbox in the data folder, and whether records wait in it.
std::string networkOutboxPath(Frm_Sightbin& sb);
bool networkOutboxPending(Frm_Sightbin& sb);
// How many lines at the head of the outbox are already on the share (an
// outbox that could not be removed keeps them).
int networkOutboxSentLines(Frm_Sightbin& sb);
// Sends the waiting records to the network journal in their order, one at
// a time, each marked sent in the outbox's stored state, so that none is
// ever sent twice, also across a power cut; true when nothing waits
// afterwards. A damaged line of the outbox is never sent; the operator is
// told of it. Nothing is sent while the network journal is off.
bool flushNetworkOutbox(Frm_Sightbin& sb);
// Finishes a record's way to the local journal that a stopped station had
// begun (it was in the outbox, not yet in the local journal).
void finishJournalWrites(Frm_Sightbin& sb);
// Shows Lbl_NetworkJournalDown while records wait in the outbox.
void showNetworkOutboxState(Frm_Sightbin& sb);

// Tells the operator, once per file and run, which lines of the file were
// damaged and passed over (or read only in part); nothing when none were.
void tellDamagedLines(Frm_Sightbin& sb, const std::string& path, const std::vector<int>& lines);

// While a give-out, return or reject checks the network journal and appends
// its record, it holds this lock on the network journal, so that two
// stations never both give out one pair. It waits about two seconds at most;
// when the lock cannot be had (the share is down, another station hangs
// on to it, the network journal is off) the transaction goes on without.
// When the share's file system offers no such lock at all, the operator is
// told so once per run.
class NetworkJournalLock {
 public:
  explicit NetworkJournalLock(Frm_Sightbin& sb);
  ~NetworkJournalLock() { release(); }
  NetworkJournalLock(const NetworkJournalLock&) = delete;
  NetworkJournalLock& operator=(const NetworkJournalLock&) = delete;
  void release();
  bool held() const { return lock_ != 0; }

 private:
  Files& files_;
  int lock_ = 0;
};
inline constexpr int kNetworkJournalLockWaitMs = 2000;

// Writes one stock count into its cell of the count windows (nothing when no
// cell belongs to it); a lens cell becomes its grid's current cell and is
// kept in LensGridRow / LensGridCol.
void writeStockCount(Frm_Sightbin& sb, const StockCountTarget& target);

}  // namespace lv
