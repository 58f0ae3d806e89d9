// The left and right inventory lists, the persons list, the bag-number box
// that scrolls them, the persons-list auto-refresh and the flashing wizard
// button.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "inventory/journal.h"
#include "runtime/flag_scope.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {

// How long the auto-refresh waits for the share to tell the journal's
// length before it counts it as not measurable.
constexpr int kLengthWaitMs = 250;

constexpr Color kWizardGreen = kGreen;
constexpr Color kWizardPale = kLightCyan;

std::string fiveDigits(double v) { return formatNumber(v, "00000"); }
// "+" for 0 and more, at least one integer digit, two decimals.
void appendSignedPower(std::string& out, double v) {
  if (v >= 0) out += '+';
  out += formatNumber(v, "0.00");
}

// The columns both lists start with, built in one text: 64000 lines are
// built for a full inventory.
std::string eyeColumns(int bag, double sphere, double cylinder, int axis, double add) {
  std::string s;
  s.reserve(96);
  s += fiveDigits(bag);
  s += ' ';
  appendSignedPower(s, sphere);
  s += ' ';
  appendSignedPower(s, cylinder);
  s += ' ';
  s += formatNumber(axis, "000");
  s += ' ';
  appendSignedPower(s, add);
  s += '(';
  appendSignedPower(s, add + sphere + cylinder / 2);
  s += ')';
  return s;
}

std::string leftInventoryLine(const Frm_Sightbin& w, int k) {
  std::string s = eyeColumns(w.InventoryNr[k], w.InventorySphereLeft[k], w.InventoryCylinderLeft[k],
                             w.InventoryAxisLeft[k], w.InventoryAddLeft[k]);
  s += "    ";
  s += w.InventoryPD[k];
  s += ' ';
  s += str(w.InventoryRejects[k]);
  return s;
}

std::string genderText(int code) {
  switch (code) {
    case 1: return " F";
    case 2: return " M";
    case 3: return " C";
    default: return " E";
  }
}

std::string rightInventoryLine(const Frm_Sightbin& w, int k) {
  std::string flags = "(";
  flags += w.InventorySunglasses[k] ? 'S' : 'x';
  flags += w.InventoryReaders[k] ? 'R' : 'x';
  flags += w.InventoryProgressive[k] ? 'P' : 'x';
  flags += w.InventoryBifocal[k] ? 'B' : 'x';
  flags += ')';
  std::string s = eyeColumns(w.InventoryNr[k], w.InventorySphereRight[k], w.InventoryCylinderRight[k],
                             w.InventoryAxisRight[k], w.InventoryAddRight[k]);
  s += ' ';
  s += flags;
  s += genderText(w.InventoryGender[k]);
  s += ' ';
  s += w.InventoryComment[k];
  return s;
}

// The operator sees a build progress; a window shown from a dialog's
// wait would come up over the dialog, so it waits for the dialog to go.
void showWhileBuilding(Frm_Sightbin& w) {
  if (!w.visible() && w.loop().modalDepth() == 0) w.show();
}

std::string personsLine(std::int32_t person, int bag) {
  return " " + formatNumber(person, "000000") + spaces(8) + fiveDigits(bag);
}

}  // namespace

// ======================================================== building the lists

void Frm_Sightbin::FillInventoryLists() {
  InventoryListsPending = true;
  runListBuilds();
}

void Frm_Sightbin::RefreshPersonsList() {
  PersonsListPending = true;
  runListBuilds();
}

void Frm_Sightbin::runListBuilds() {
  // A build lets events run; a build asked for meanwhile (a timer, a
  // button, the refresh after a give-out) waits here and runs after it.
  if (ListBuildBusy) return;
  FlagScope busy(ListBuildBusy);
  while (PersonsListPending || InventoryListsPending) {
    // A build that finds a load started elsewhere still running stays asked
    // for; the 200 ms timer starts it once the load is done.
    const bool built = PersonsListPending ? buildPersonsList() : buildInventoryLists();
    if (!built) return;
  }
}

bool Frm_Sightbin::buildInventoryLists() {
  EventLoop& loop = platform().loop();
  Frm_Advisor& strings = station().Frm_Advisor;

  // 1-2
  Lst_LeftInventory.clear();
  Lst_RightInventory.clear();
  HighestInventoryNr = 0;
  std::int32_t givenOut = 0;
  Txt_Used.setText("0000");
  if (InventoryLoaded) {
    Txt_Status.setText(strings.Translate(LanguageNumber, 225) + str(InventoryCount));
  } else {
    Lst_LeftInventory.clear();
    Lst_RightInventory.clear();
    Get_Readings();
    if (!InventoryLoaded) return false;
  }
  // What is listed from here on is read afresh: a request that came in
  // during the load is answered by this build.
  InventoryListsPending = false;

  // 4
  ListedCount = 0;
  for (int k = 1; k <= InventoryCount && k <= kMaxInventory; ++k) {
    if (InventoryNr[k] == 0 || CountRecordPosition[k]) continue;
    loop.doEvents();
    showWhileBuilding(*this);
    Txt_Status.setText(" Loading.. 00000");
    if (InventoryGivenOut[k]) {
      ++givenOut;
      Txt_Used.setText(formatNumber(givenOut, "0000"));
    } else {
      ++ListedCount;
      if (InventoryNr[k] > HighestInventoryNr) HighestInventoryNr = InventoryNr[k];
      Txt_Status.setText(" Listing.. " + fiveDigits(ListedCount));
      Lst_LeftInventory.addItem(leftInventoryLine(*this, k));
      Lst_LeftInventory.setItemData(Lst_LeftInventory.newIndex(), k);
      Lst_RightInventory.addItem(rightInventoryLine(*this, k));
      Lst_RightInventory.setItemData(Lst_RightInventory.newIndex(), k);
    }
    Txt_Status.setText(strings.Translate(LanguageNumber, 225) + formatNumber(ListedCount, "0000"));
  }
  return true;
}

bool Frm_Sightbin::buildPersonsList() {
  EventLoop& loop = platform().loop();

  // 1-2
  if (!InventoryLoaded) Get_Readings();
  if (!InventoryLoaded) return false;
  if (networkJournalEnabled()) LoadJournalFile("NETWORK");
  PersonsListPending = false;

  // 3-5
  Lst_PersonsList.clear();
  GivenOutCount = 0;
  for (int i = 1; i <= InventoryCount && i <= kMaxInventory; ++i) {
    if (!InventoryGivenOut[i]) continue;
    loop.doEvents();
    showWhileBuilding(*this);
    ++GivenOutCount;
    Txt_Used.setText(formatNumber(GivenOutCount, "0000"));
    Lst_PersonsList.addItem(personsLine(InventoryPersonNr[i], InventoryNr[i]));
    Lst_PersonsList.setItemData(Lst_PersonsList.newIndex(), i);
  }
  if (GivenOutCount == 0) Txt_Used.setText("0000");

  // 6: the list is not rebuilt after this replay.
  if (networkJournalEnabled()) LoadJournalFile("NETWORK");
  return true;
}

void Frm_Sightbin::Cmd_ClearReload_Click() { FillInventoryLists(); }

void Frm_Sightbin::Cmd_ListPersons_Click() { RefreshPersonsList(); }

// ======================================================== clicks and scrolling

void Frm_Sightbin::Lst_LeftInventory_Click() {
  ReturnInventoryFlag = false;
  SelectedLine = Lst_LeftInventory.text();
  SelectedRecord = Lst_LeftInventory.itemData(Lst_LeftInventory.listIndex());
  Announce_Selection();
}

void Frm_Sightbin::Lst_RightInventory_Click() {
  ReturnInventoryFlag = false;
  SelectedLine = Lst_RightInventory.text();
  SelectedRecord = Lst_RightInventory.itemData(Lst_RightInventory.listIndex());
  Announce_Selection();
}

void Frm_Sightbin::Lst_LeftSelection_Click() {
  ReturnInventoryFlag = false;
  SelectedLine = Lst_LeftSelection.text();
  SelectedRecord = Lst_LeftSelection.itemData(Lst_LeftSelection.listIndex());
  Announce_Selection();
}

void Frm_Sightbin::Lst_PersonsList_Click() {
  ReturnInventoryFlag = true;
  SelectedLine = Lst_PersonsList.text();
  SelectedRecord = Lst_PersonsList.itemData(Lst_PersonsList.listIndex());
  Announce_Selection();
}

// Setting a top line only runs the other list's handler when it changes,
// so the two copies settle at once.
void Frm_Sightbin::Lst_LeftInventory_Scroll() { Lst_RightInventory.setTopIndex(Lst_LeftInventory.topIndex()); }

void Frm_Sightbin::Lst_RightInventory_Scroll() { Lst_LeftInventory.setTopIndex(Lst_RightInventory.topIndex()); }

// ======================================================== the bag-number box

void Frm_Sightbin::Txt_InventoryNr_Change() {
  // 1: the handler's own edits of the box come back here.
  if (InventoryNrBusy) return;
  InventoryNrBusy = true;
  struct Done {
    Frm_Sightbin& w;
    ~Done() {
      w.InventoryNrBusy = false;
      w.InventoryNrFromTimer = false;
    }
  } done{*this};

  // 2: a keystroke only arms the pause; the timer's call scrolls.
  if (!InventoryNrFromTimer) InventoryNrCountdown = 3;

  // 3-4
  if (!isNumeric(Txt_InventoryNr.text()) || val(Txt_InventoryNr.text()) < 0) Txt_InventoryNr.setText("");
  const double value = val(Txt_InventoryNr.text());
  const double n = intFloor(value);

  if (n > HighestInventoryNr) {
    // 5
    Txt_InventoryNr.setText(LastInventoryNrText);
  } else {
    // 6: the top at once; any other number after the pause.
    if (value <= 0) {
      Lst_RightInventory.setTopIndex(0);
    } else {
      const int lines = Lst_LeftInventory.listCount();
      for (int i = 0; i < lines; ++i) {
        const double bag = val(leftChars(Lst_LeftInventory.list(i), 5));
        if (bag < value) continue;
        if (InventoryNrCountdown == 0) Lst_LeftInventory.setTopIndex(bag == value || i == 0 ? i : i - 1);
        break;
      }
    }
    // 7
    LastInventoryNrText = str(n);
  }
  // 8-9
  Lst_LeftInventory.setTopIndex(Lst_RightInventory.topIndex());
}

void Frm_Sightbin::Txt_InventoryNr_DblClick() { Txt_InventoryNr.setText(""); }

// ======================================================== timers

void Frm_Sightbin::Tmr_InventoryMovement_Timer() {
  // 1: the wizard button changes colour every third tick while it flashes.
  if (WizardFlash) {
    --WizardFlashCounter;
    if (WizardFlashCounter <= 0) {
      WizardFlashCounter = 3;
      Cmd_RunAdvisor.setBackColor(Cmd_RunAdvisor.backColor() == kWizardGreen ? kWizardPale : kWizardGreen);
    }
  } else {
    Cmd_RunAdvisor.setBackColor(kWizardGreen);
  }

  // 2: the pause after the last keystroke in the bag-number box.
  if (InventoryNrCountdown != 0) {
    --InventoryNrCountdown;
    if (InventoryNrCountdown <= 0) {
      InventoryNrCountdown = 0;
      InventoryNrFromTimer = true;
      Txt_InventoryNr_Change();
    }
  }

  // List builds that had to wait for a load started elsewhere.
  if ((PersonsListPending || InventoryListsPending) && InventoryLoaded && !ListBuildBusy) runListBuilds();
}

// A length probe runs on its own thread, so a share that does not answer
// holds the window up for kLengthWaitMs at most. While a probe is still
// stuck, no second one is started.
struct Frm_Sightbin::LengthProbe {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::int64_t length = -1;
};

std::int64_t Frm_Sightbin::networkJournalLength() {
  if (lengthProbe_) {
    std::lock_guard<std::mutex> lock(lengthProbe_->mutex);
    if (!lengthProbe_->done) return -1;
  }
  auto probe = std::make_shared<LengthProbe>();
  lengthProbe_ = probe;
  const std::string path = networkJournalPath();
  std::thread([probe, path] {
    std::error_code error;
    std::int64_t length = -1;
    if (std::filesystem::is_regular_file(path, error)) {
      const auto size = std::filesystem::file_size(path, error);
      if (!error) length = static_cast<std::int64_t>(size);
    }
    std::lock_guard<std::mutex> lock(probe->mutex);
    probe->length = length;
    probe->done = true;
    probe->finished.notify_all();
  }).detach();
  std::unique_lock<std::mutex> lock(probe->mutex);
  probe->finished.wait_for(lock, std::chrono::milliseconds(kLengthWaitMs), [&] { return probe->done; });
  return probe->done ? probe->length : -1;
}

void Frm_Sightbin::Tmr_RefreshPersonList_Timer() {
  Frm_ProgramOptions& options = station().Frm_ProgramOptions;
  // 1-2
  if (options.Chk_EnableAutoRefresh.value() != 1) return;
  --NetworkJournalRefreshCounter;
  if (NetworkJournalRefreshCounter > 0) return;

  // 3
  if (RefreshList) Cmd_ListPersons_Click();
  RefreshList = false;

  // 4: growth of the network journal means another station wrote to it.
  // Only a journal in use is measured, and never at the cost of a window
  // that hangs on a share that does not answer.
  if (networkJournalEnabled()) {
    const std::int64_t length = networkJournalLength();
    if (length > JournalFileLength && length <= INT32_MAX) {
      JournalFileLength = static_cast<std::int32_t>(length);
      Cmd_ListPersons_Click();
    }
  }

  // 5
  NetworkJournalRefreshCounter = 2;
}

void Frm_Sightbin::Lbl_AutoRefresh_Click() {
  Station& st = station();
  CheckBox& autoRefresh = st.Frm_ProgramOptions.Chk_EnableAutoRefresh;
  if (autoRefresh.value() == 1) {
    Lbl_AutoRefresh.setCaption(st.Frm_Advisor.Translate(LanguageNumber, 183));
    autoRefresh.setValue(0);
  } else {
    Lbl_AutoRefresh.setCaption(st.Frm_Advisor.Translate(LanguageNumber, 182));
    autoRefresh.setValue(1);
  }
}

// ======================================================== wiring

void Frm_Sightbin::wireInventory() {
  Cmd_ClearReload.onClick = [this] { Cmd_ClearReload_Click(); };
  Cmd_ListPersons.onClick = [this] { Cmd_ListPersons_Click(); };
  Lst_LeftInventory.onClick = [this] { Lst_LeftInventory_Click(); };
  Lst_RightInventory.onClick = [this] { Lst_RightInventory_Click(); };
  Lst_LeftSelection.onClick = [this] { Lst_LeftSelection_Click(); };
  Lst_PersonsList.onClick = [this] { Lst_PersonsList_Click(); };
  Lst_LeftInventory.onScroll = [this] { Lst_LeftInventory_Scroll(); };
  Lst_RightInventory.onScroll = [this] { Lst_RightInventory_Scroll(); };
  Txt_InventoryNr.onChange = [this] { Txt_InventoryNr_Change(); };
  Txt_InventoryNr.onDblClick = [this] { Txt_InventoryNr_DblClick(); };
  Tmr_InventoryMovement.onTimer = [this] { Tmr_InventoryMovement_Timer(); };
  Tmr_RefreshPersonList.onTimer = [this] { Tmr_RefreshPersonList_Timer(); };
  Lbl_AutoRefresh.onClick = [this] { Lbl_AutoRefresh_Click(); };
  RemoveReadersFromInventory.onClick = [this] { RemoveReadersFromInventory_Click(); };
}

}  // namespace lv
