// Giving a pair out, taking it back and recording a reject: the confirmation
// dialog, the change of the pair's state and its journal record; and taking
// every reader out of stock at once.
#include <cmath>

#include "inventory/frm_remove_reject_inventory.h"
#include "inventory/journal.h"
#include "runtime/design.h"
#include "runtime/text.h"
#include "startup/station.h"
#include "startup/station_texts.h"

namespace lv {

// ======================================================== the dialog

namespace {

// Give-out and give-back share one place: one of the two shows.
constexpr const char* kDesign = R"design(
form Caption="Remove or reject   inventory..." Move=2400,1800,7860,6090 BorderStyle=3 MinButton=false MaxButton=false
Lbl_RemoveRejectMessage Move=240,480,7260,2520 FontSize=9.75 FontBold=true WordWrap=true
Txt_Notice Move=240,120,7260,300 Caption="NOTICE" ForeColor=Red FontSize=12 FontBold=true Alignment=2
Removal_Note Move=240,3120,7260,1140 TabStop=false BackColor=PaleYellow ForeColor=Red Locked=true MultiLine=true
Cmd_RemoveInventory Move=240,4440,2280,555
Cmd_ReturnInventory Move=240,4440,2280,555 TabIndex=1
Cmd_RejectInventory Move=2730,4440,2280,555 TabIndex=2
Cmd_Cancel Move=5220,4440,2280,555 TabIndex=3 Cancel=true
)design";

}  // namespace

Frm_RemoveRejectInventory::Frm_RemoveRejectInventory(Station& station)
    : Form(station.platform().loop(), "Frm_RemoveRejectInventory"), station_(station) {}

void Frm_RemoveRejectInventory::initializeComponent() {
  applyDesign(*this, kDesign);

  onLoad = [this] { Form_Load(); };
  onActivate = [this] { Form_Activate(); };
  Cmd_RemoveInventory.onClick = [this] { Cmd_RemoveInventory_Click(); };
  Cmd_ReturnInventory.onClick = [this] { Cmd_ReturnInventory_Click(); };
  Cmd_RejectInventory.onClick = [this] { Cmd_RejectInventory_Click(); };
  Cmd_Cancel.onClick = [this] { Cmd_Cancel_Click(); };
}

void Frm_RemoveRejectInventory::Form_Load() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Frm_Advisor& strings = station_.Frm_Advisor;
  const int language = main.LanguageNumber;
  Showing = true;
  Removal_Note.setText(strings.Translate(language, 127));
  Cmd_ReturnInventory.setCaption(strings.Translate(language, 128));
  Cmd_RemoveInventory.setCaption(strings.Translate(language, 129));
  Cmd_RejectInventory.setCaption(strings.Translate(language, 130));
  Cmd_Cancel.setCaption(strings.Translate(language, 131));
  const bool giveBack = main.ReturnInventoryFlag;
  setCaption(strings.Translate(language, giveBack ? 125 : 124));
  Cmd_ReturnInventory.setVisible(giveBack);
  Cmd_RemoveInventory.setVisible(!giveBack);
  Cmd_RejectInventory.setVisible(!giveBack);
  Cmd_Cancel.setVisible(true);
  // Whatever closes the window without a button (its close box) is Cancel.
  main.Response = 0;
  Showing = false;
}

void Frm_RemoveRejectInventory::Form_Activate() { Form_Load(); }

void Frm_RemoveRejectInventory::Cmd_RemoveInventory_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  main.Response = 6;
  Showing = false;
  main.RefreshList = true;
  hide();
}

void Frm_RemoveRejectInventory::Cmd_ReturnInventory_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  main.Response = 6;
  Showing = false;
  main.RefreshList = true;
  hide();
}

void Frm_RemoveRejectInventory::Cmd_RejectInventory_Click() {
  station_.Frm_Sightbin.Response = 5;
  Showing = false;
  hide();
}

void Frm_RemoveRejectInventory::Cmd_Cancel_Click() {
  station_.Frm_Sightbin.Response = 0;
  hide();
}

// ======================================================== the transaction

namespace {

// The person number of the entry panel: the number its text begins with,
// rounded (halves to even); 0 when there is none or it does not fit.
std::int32_t panelPersonNumber(Frm_Sightbin& sb) { return clng(val(sb.Txt_PersonNumber.text())).value_or(0); }

}  // namespace

void Frm_Sightbin::Announce_Selection() {
  const std::int32_t k = SelectedRecord;
  // A line without a pair behind it offers nothing to do.
  if (k < 1 || k > InventoryCount || k > kMaxInventory) return;
  Station& st = station();
  Frm_Advisor& strings = st.Frm_Advisor;
  Frm_RemoveRejectInventory& dialog = st.Frm_RemoveRejectInventory;
  const auto text = [&](int n) { return strings.Translate(LanguageNumber, n); };
  const std::string lineBreak = "\r\n";

  // 1-3: the question.
  dialog.Txt_Notice.setCaption(text(137));
  std::string head, person;
  if (ReturnInventoryFlag) {
    head = text(133);
    person = str(InventoryPersonNr[k]);
  } else {
    head = text(132);
    person = Txt_PersonNumber.text();
  }
  dialog.Lbl_RemoveRejectMessage.setCaption(head + str(InventoryNr[k]) + text(134) + lineBreak + lineBreak +
                                            "   [ " + SelectedLine + " ] " + lineBreak + lineBreak + text(135) +
                                            person + lineBreak + lineBreak + text(136));

  // 4: the answer. Timers run while the dialog is open, and a refresh
  // then may change the pair's entry: keep the person the question named.
  const std::int32_t asked = InventoryPersonNr[k];
  dialog.show(true);

  if (Response == 6 && ReturnInventoryFlag) {
    // 5: back to stock. The question named the person this station knew of;
    // when another station has meanwhile taken the pair back and given it
    // to someone else, this return would take it from that person. The
    // lock keeps other stations out from this check to the record.
    NetworkJournalLock lock(*this);
    if (networkJournalEnabled()) LoadJournalFile("NETWORK");
    if (InventoryGivenOut[k] && InventoryPersonNr[k] != asked) {
      const std::string bag = plainNumber(InventoryNr[k]);
      const std::string owner = plainNumber(InventoryPersonNr[k]);
      const std::string shown = plainNumber(asked);
      // Nothing is written: the other stations need not wait while the
      // operator reads the message.
      lock.release();
      platform().loop().msgBox(stationText(LanguageNumber, StationText::GiveOutNowGivenToOther, {bag, owner, shown}),
                               mb::Exclamation);
      RefreshList = true;
      return;
    }
    InventoryGivenOut[k] = false;
    PendingJournalState = "False";
    InventoryPersonNr[k] = 0;
    Journal_AddRemove(asked);
    lock.release();
    if (RefreshAddRemoveValue == 1) RefreshPersonsList();
  } else if (Response == 6) {
    // 6: the give-out. Another station may have given the pair out since
    // this station last read the network journal, or the clicked line may
    // be stale: read the journal now and give out only a pair in stock.
    // The lock keeps a station giving out the same pair at this moment
    // waiting until this record is in the journal.
    NetworkJournalLock lock(*this);
    if (networkJournalEnabled()) LoadJournalFile("NETWORK");
    if (InventoryGivenOut[k]) {
      const std::string bag = plainNumber(InventoryNr[k]);
      const std::string owner = plainNumber(InventoryPersonNr[k]);
      lock.release();
      platform().loop().msgBox(stationText(LanguageNumber, StationText::GiveOutAlreadyGivenOut, {bag, owner}),
                               mb::Exclamation);
      RefreshList = true;
      return;
    }
    InventoryGivenOut[k] = true;
    PendingJournalState = "True";
    InventoryPersonNr[k] = panelPersonNumber(*this);
    Journal_AddRemove();
    lock.release();
    if (RefreshAddRemoveValue == 1) {
      RefreshPersonsList();
      FillInventoryLists();
    }
  } else if (Response == 5) {
    // 7: the pair stays in stock; a count that would pass 32767 stays.
    // The record holds the new count itself, so it is counted on from the
    // share's latest figure: a reject made meanwhile at another station is
    // not written over.
    NetworkJournalLock lock(*this);
    if (networkJournalEnabled()) LoadJournalFile("NETWORK");
    if (auto more = cint16(InventoryRejects[k] + 1.0)) InventoryRejects[k] = *more;
    PendingJournalState = str(InventoryRejects[k]);
    Journal_AddRemove();
  }
  // 8: Cancel changes nothing.
}

// ======================================================== readers

void Frm_Sightbin::SelectReaders() {
  // Lens values are read from text with two decimals; the slack keeps a
  // difference of exactly 0.25 from failing on its binary rounding.
  constexpr double kSlack = 1e-9;
  const Frm_ProgramOptions& options = station().Frm_ProgramOptions;
  if (ReaderLocation.size() < kMaxInventory + 1) ReaderLocation.assign(kMaxInventory + 1, 0);
  if (ReaderRecord.size() < kMaxInventory + 1) ReaderRecord.assign(kMaxInventory + 1, 0);
  const auto plainLens = [&](double cylinder) { return cylinder >= -0.25 - kSlack && cylinder <= 0.25 + kSlack; };
  ReaderCount = 0;
  for (int k = 1; k <= InventoryCount && k <= kMaxInventory; ++k) {
    if (CountRecordPosition[k]) continue;  // no pair there
    const double right = InventorySphereRight[k], left = InventorySphereLeft[k];
    if (InventoryAddRight[k] != 0 || InventoryAddLeft[k] != 0) continue;
    if (right < 0 || left < 0) continue;
    if (std::fabs(right - left) > 0.25 + kSlack) continue;
    if (!plainLens(InventoryCylinderRight[k]) || !plainLens(InventoryCylinderLeft[k])) continue;
    if (right < val(options.Txt_MinReader.text()) - kSlack || right > val(options.Txt_MaxReader.text()) + kSlack)
      continue;
    if (InventoryGivenOut[k]) continue;
    ++ReaderCount;
    ReaderLocation[ReaderCount] = InventoryNr[k];
    ReaderRecord[ReaderCount] = k;
  }
}

void Frm_Sightbin::RemoveReadersFromInventory_Click() {
  // Readers another station has taken out meanwhile are not taken again.
  NetworkJournalLock lock(*this);
  if (networkJournalEnabled()) LoadJournalFile("NETWORK");
  SelectReaders();
  const std::int32_t person = panelPersonNumber(*this);
  for (int n = 1; n <= ReaderCount; ++n) {
    const std::int32_t k = ReaderRecord[n];
    SelectedRecord = k;
    InventoryGivenOut[k] = true;
    PendingJournalState = "True";
    InventoryPersonNr[k] = person;
    Journal_AddRemove();
  }
  lock.release();
  Cmd_ListPersons_Click();
}

}  // namespace lv
