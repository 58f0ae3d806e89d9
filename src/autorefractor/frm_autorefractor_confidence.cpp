// The capture window's confidence boxes: each keeps its value within 1 to 10
// and hands it on to the main window's box of the same name.
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {

// Out-of-range values are pulled in first (a text that is not a number
// counts as 0 and so becomes "1"); the main box then shows the same text.
void confidenceChanged(TextBox& box, TextBox& mainBox) {
  if (val(box.text()) > 10) box.setText("10");
  if (val(box.text()) < 1) box.setText("1");
  mainBox.setText(box.text());
}

}  // namespace

void Frm_Autorefractor::Txt_LeftConfidenceValue_Change() {
  confidenceChanged(Txt_LeftConfidenceValue, station_.Frm_Sightbin.Txt_LeftConfidenceValue);
}

void Frm_Autorefractor::Txt_RightConfidenceValue_Change() {
  confidenceChanged(Txt_RightConfidenceValue, station_.Frm_Sightbin.Txt_RightConfidenceValue);
}

void Frm_Autorefractor::wireConfidence() {
  Txt_LeftConfidenceValue.onChange = [this] { Txt_LeftConfidenceValue_Change(); };
  Txt_RightConfidenceValue.onChange = [this] { Txt_RightConfidenceValue_Change(); };
}

}  // namespace lv
