// The save-prescription prompt and the save of an unmatched prescription:
// the prescription in the entry panel goes to the journal (so that it comes
// back at every later load) and into the unmatched table that the no-match
// report and the unmatched export read.
#include "output/frm_save_prescription.h"

#include <array>
#include <cmath>

#include "runtime/colors.h"
#include "runtime/design.h"
#include "runtime/text.h"
#include "startup/station.h"
#include "startup/station_texts.h"

namespace lv {

namespace {

// Its texts are fixed English: no language applies to this window. The prompt
// was laid out as a window of 6105 by 3045 twips without a caption bar; this
// one has a caption bar and borders, so it is 270 by 450 twips larger: the
// explanation at the bottom and the question's right edge must not be cut off.
// The buttons are graphical, so their colour shows.
constexpr const char* kDesign = R"design(
form Caption="Save Prescription" Move=0,0,6375,3495 BackColor=LightYellow ControlBox=false MinButton=false
     MaxButton=false
Lbl_SavePrescription Move=240,120,5895,855
                     Caption="Do You Want to Save this prescription as one you could not find in your inventory?"
                     BackColor=LightYellow FontSize=13.5 FontBold=true WordWrap=true
Cmd_Yes Move=1440,960,1215,735 Caption="&YES" BackColor=Cyan FontSize=18 FontBold=true Style=1
Cmd_NOSave Move=3720,960,1215,735 Caption="&NO" BackColor=Cyan FontSize=18 FontBold=true Style=1
Chk_DoNotAsk Move=240,1920,4815,255 Caption="Don't ask this question again." BackColor=Yellow FontSize=12
             FontBold=true
Lbl_Explanation Move=560,2205,4455,780
                Caption="(This question will not be asked again until you later restart the program.  Therefore, YES will always be assumed.)"
                BackColor=Yellow ForeColor=Red FontSize=9.75 FontBold=true Alignment=2 WordWrap=true
)design";

}  // namespace

// ======================================================== the prompt

Frm_SavePrescription::Frm_SavePrescription(Station& station)
    : Form(station.platform().loop(), "Frm_SavePrescription"), station_(station) {}

void Frm_SavePrescription::initializeComponent() {
  applyDesign(*this, kDesign);
  Cmd_Yes.onClick = [this] { Cmd_Yes_Click(); };
  Cmd_NOSave.onClick = [this] { Cmd_NOSave_Click(); };
  Chk_DoNotAsk.onClick = [this] { Chk_DoNotAsk_Click(); };
}

void Frm_SavePrescription::Cmd_Yes_Click() {
  station_.Frm_Sightbin.SavePrescriptionYesNo = true;
  Showing = false;
  hide();
}

void Frm_SavePrescription::Cmd_NOSave_Click() {
  station_.Frm_Sightbin.SavePrescriptionYesNo = false;
  Showing = false;
  hide();
}

// Either way the box turns: there is no asking again before a restart.
void Frm_SavePrescription::Chk_DoNotAsk_Click() { station_.Frm_Sightbin.SavePrescriptionASK = false; }

// ======================================================== the save

bool Frm_Sightbin::IsValidReading(const std::string& Value) {
  // An empty box and a box still showing its design placeholder hold no
  // value and stand for 0; anything else must be a number as a whole. A
  // text such as "0,5" or "abc" reads 0 too, but saving it as 0 would keep
  // a prescription the patient does not have.
  const std::string text = trimBlanks(Value);
  return text.empty() || text == "+XX.XX" || text == "XXX" || text == "X.XX" || isNumeric(text);
}

namespace {

// The ten boxes that are saved, in their order, with the names the operator
// is told when one of them holds no number.
struct SavedBox {
  const TextBox* box;
  StationText name;
};

std::array<SavedBox, 10> savedBoxes(const Frm_Sightbin& w) {
  return {{{&w.Txt_Sphere_Left, StationText::SaveBoxLeftSphere},
           {&w.Txt_Cylinder_Left, StationText::SaveBoxLeftCylinder},
           {&w.Txt_Axis_Left, StationText::SaveBoxLeftAxis},
           {&w.Txt_LeftReadingPower, StationText::SaveBoxLeftNetPower},
           {&w.Txt_Sphere_Equ_Left, StationText::SaveBoxLeftSphereEqu},
           {&w.Txt_Sphere_Right, StationText::SaveBoxRightSphere},
           {&w.Txt_Cylinder_Right, StationText::SaveBoxRightCylinder},
           {&w.Txt_Axis_Right, StationText::SaveBoxRightAxis},
           {&w.Txt_RightReadingPower, StationText::SaveBoxRightNetPower},
           {&w.Txt_Sphere_Equ_Right, StationText::SaveBoxRightSphereEqu}}};
}

}  // namespace

bool Frm_Sightbin::PrescriptionIsValid() {
  bool anyText = false;
  for (const SavedBox& b : savedBoxes(*this)) {
    const std::string& text = b.box->text();
    if (!IsValidReading(text)) {
      const std::string shown = "\"" + text + "\"";
      platform().loop().msgBox(stationText(LanguageNumber, StationText::SaveBoxNotANumber,
                                           {stationText(LanguageNumber, b.name), shown}),
                               mb::Exclamation);
      return false;
    }
    if (text.find_first_not_of(' ') != std::string::npos) anyText = true;
  }
  return anyText;
}

void Frm_Sightbin::Cmd_PrescriptionSave_Click() {
  Station& st = station();
  Frm_SavePrescription& prompt = st.Frm_SavePrescription;

  // 1-2: the question, or YES assumed once it is switched off.
  if (SavePrescriptionASK) {
    prompt.Showing = true;
    prompt.show(true);
    prompt.Showing = false;
  } else {
    SavePrescriptionYesNo = true;
  }
  if (!SavePrescriptionYesNo) return;

  // 3
  if (InventoryLoaded) {
    Txt_Status.setText(st.Frm_Advisor.Translate(LanguageNumber, 225) + str(InventoryCount));
  } else {
    Lst_LeftInventory.clear();
    Lst_RightInventory.clear();
    Get_Readings();
  }

  // 4: a box that holds no number is named to the operator.
  if (!PrescriptionIsValid()) return;

  // 5. When the click came in while a load started elsewhere is still
  // running, that load replays the journal after it and takes this line
  // into the table itself; adding it here as well would list it twice.
  const bool replayStillToCome = !InventoryLoaded && InventoryLoading;
  // A record the journal did not take would be gone at the next start;
  // the journal write has told the operator, and the count stays.
  if (!JournalMeasumentData()) return;
  if (replayStillToCome) return;

  // 6-8. A full table takes no more entries; the line in the journal
  // keeps the prescription all the same, and the operator learns why the
  // count stands still.
  if (MeasurementsSaved >= kMaxUnmatched) {
    const std::string most = std::to_string(kMaxUnmatched);
    platform().loop().msgBox(stationText(LanguageNumber, StationText::SaveTableFull, {most}), mb::Exclamation);
    return;
  }
  const int m = ++MeasurementsSaved;
  Txt_UnmatchedCount.setText(str(MeasurementsSaved));
  UnMatchedSphereLeft[m] = val(Txt_Sphere_Left.text());
  UnMatchedCylinderLeft[m] = val(Txt_Cylinder_Left.text());
  UnMatchedAxisLeft[m] = std::floor(val(Txt_Axis_Left.text()));
  UnMatchedNetPowerLeft[m] = val(Txt_LeftReadingPower.text());
  UnMatchedSphereEquLeft[m] = val(Txt_Sphere_Equ_Left.text());
  UnMatchedSphereRight[m] = val(Txt_Sphere_Right.text());
  UnMatchedCylinderRight[m] = val(Txt_Cylinder_Right.text());
  UnMatchedAxisRight[m] = std::floor(val(Txt_Axis_Right.text()));
  UnMatchedNetPowerRight[m] = val(Txt_RightReadingPower.text());
  UnMatchedSphereEquRight[m] = val(Txt_Sphere_Equ_Right.text());
}

}  // namespace lv
