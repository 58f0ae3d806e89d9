// Helpers shared by the two count windows.
#include "inventory/count_cells.h"

#include "inventory/journal.h"
#include "platform/files.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

bool isTypedCount(const std::string& text) {
  if (static_cast<int>(text.size()) > kCountMaxDigits) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string typedCountText(const std::string& text) {
  const std::string t = trim(text);
  if (isTypedCount(t)) return formatNumber(val(t), "000");
  // Anything else (a text the inventory file brought) as the whole number
  // of at least 0 that the totals count it as.
  const auto n = clng(val(t));
  return formatNumber(n && *n > 0 ? *n : 0, "000");
}

void CountBoxGuard::attach(TextBox& box, std::function<void()> afterChange) {
  box.setMaxLength(kCountMaxDigits);
  box.onKeyPress = [](int& k) {
    if (k != key::Back && (k < '0' || k > '9')) k = 0;
  };
  box.onChange = [this, &box, afterChange] {
    if (restoring_) return;
    if (box.locked() || isTypedCount(box.text())) {
      // The program writes what it likes (loaded counts); a person only
      // types into an unlocked box.
      lastGood_ = box.text();
      if (afterChange) afterChange();
      return;
    }
    restoring_ = true;
    box.setText(lastGood_);
    restoring_ = false;
  };
}

CountJournal::CountJournal(Frm_Sightbin& sb) : sb_(sb) {
  Files& files = sb.platform().files();
  // Counts never join a line that an earlier append left torn.
  freshLine_ = !journalEndsWithLineEnd(sb.localJournalPath());
  fileNum_ = files.freeFile();
  sb.JournalFileNum = static_cast<std::int16_t>(fileNum_);
  ok_ = files.open(fileNum_, sb.localJournalPath(), FileMode::Append);
}

CountJournal::~CountJournal() { sb_.platform().files().close(fileNum_); }

bool CountJournal::append(const std::string& line) {
  if (ok_) ok_ = sb_.platform().files().writeLine(fileNum_, freshLine_ ? "\r\n" + line : line);
  freshLine_ = false;
  return ok_;
}

}  // namespace lv
