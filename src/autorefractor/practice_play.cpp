// Practice play, the main window's part: switching it on and off, the
// practice row and the panel moved for it, the practice copy of the readings
// log read into the practice tables, and loading a person as if the reading
// had just come from the autorefractor.
#include "autorefractor/practice_play.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "autorefractor/frm_auto_readings.h"
#include "autorefractor/readings_log.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "runtime/text.h"
#include "startup/field_reader.h"
#include "startup/station.h"

namespace lv {

namespace {

// Where the practice row stands on the main window.
constexpr int kRowTop = 2380;
// The design top of the autorefractor bypass box.
constexpr int kBypassTop = 2480;

// A field of a record, empty when the record is too short.
std::string field(const std::vector<std::string>& record, std::size_t i) {
  return i < record.size() ? withoutBlanks(record[i]) : std::string();
}

// A stored power: two decimals, no plus sign, right-aligned to six.
std::string storedPower(const std::string& text) { return SizedField(formatText(text, "#0.00"), 6); }

// The practice person of a record's first field: its whole number, or 0
// when the field (zero-filled, an empty one standing for person 1) is not a
// number or not one of 1 to 32000.
std::size_t practicePerson(const std::string& first) {
  const std::string formatted = formatText(withoutBlanks(first), "00000");
  const std::string person = formatted.empty() ? std::string("1") : formatted;
  if (!isNumeric(person)) return 0;
  const double whole = intFloor(val(person));
  if (whole < 1 || whole > kMaxPracticePerson) return 0;
  return static_cast<std::size_t>(whole);
}

}  // namespace

void Frm_Sightbin::EnableDisablePracticePlay_Click() {
  const bool confidenceShown = station().Frm_ProgramOptions.Chk_ConfidenceLevel.value() == 1;
  bool showConfidence = false;
  if (PracticePlayOn) {
    PracticePlayOn = false;
    showConfidence = confidenceShown;
  } else {
    PracticePlayOn = true;
  }
  for (Control* c : std::initializer_list<Control*>{
           &Lbl_LeftConfidenceValue, &Lbl_RightConfidenceValue, &Txt_LeftConfidenceValue, &Txt_RightConfidenceValue,
           &Cmd_LeftConfidenceDown, &Cmd_RightConfidenceDown, &Cmd_LeftConfidenceUP, &Cmd_RightConfidenceUP})
    c->setVisible(showConfidence);
  PracticePlayLayout();
}

void Frm_Sightbin::PracticePlayLayout() {
  const bool on = PracticePlayOn;
  // The wizard shows the same row, at its own places.
  Frm_Advisor& wizard = station().Frm_Advisor;
  for (Control* c : std::initializer_list<Control*>{&Img_Backwards, &Txt_Play_Person_Nr, &Img_Forward, &Lbl_PracticePlay,
                                                    &wizard.Img_Backwards, &wizard.Txt_Play_Person_Nr,
                                                    &wizard.Img_Forward, &wizard.Lbl_PracticePlay})
    c->setVisible(on);
  Chk_AutoBypass.setValue(on ? 1 : 0);

  // Each control at its design top, less the shift: switching off restores
  // the panel as designed.
  const int shift = on ? kPracticeShift : 0;
  struct Row {
    int base;
    std::initializer_list<Control*> controls;
  };
  const Row rows[] = {
      {1440, {&Lbl_Sphere_Left, &Lbl_Cylinder_Left, &Lbl_Axis_Left, &Lbl_Sphere_Right, &Lbl_Cylinder_Right,
              &Lbl_Axis_Right}},
      {1680, {&Txt_Sphere_Left, &Txt_Cylinder_Left, &Txt_Axis_Left, &Txt_Sphere_Right, &Txt_Cylinder_Right,
              &Txt_Axis_Right}},
      {1600, {&Cmd_SphereLeftUp, &Cmd_CylinderLeftUp, &Cmd_SphereRightUp, &Cmd_CylinderRightUp}},
      {1840, {&Cmd_SphereLeftDown, &Cmd_CylinderLeftDown, &Cmd_SphereRightDown, &Cmd_CylinderRightDown}},
      {1965, {&Lbl_LeftReadingPower, &Lbl_Sphere_Equ_Left, &Lbl_RightReadingPower, &Lbl_Sphere_Equ_Right}},
      {2080, {&Cmd_AddLeftUp, &Cmd_AddRightUp}},
      {2160, {&Txt_LeftReadingPower, &Txt_LeftAdd, &Txt_Sphere_Equ_Left, &Txt_RightReadingPower, &Txt_RightAdd,
              &Txt_Sphere_Equ_Right}},
      {2320, {&Cmd_AddLeftDown, &Cmd_AddRightDown}},
      {2430, {&Cmd_Flip}},
  };
  for (const Row& row : rows)
    for (Control* c : row.controls) c->setTop(row.base - shift);
  // The bypass box moves up with the panel, but not into the age-chart
  // button above it, which stays where it is.
  Chk_AutoBypass.setTop(std::max(kBypassTop - shift, Cmd_SetAdd.top() + Cmd_SetAdd.height()));
  // The divider between the eyes ends above the practice row.
  Line1.setPoints(Line1.x1(), Line1.y1(), Line1.x2(), 2640 - shift);

  Img_Backwards.setTop(kRowTop);
  Img_Backwards.setLeft(1700);
  Txt_Play_Person_Nr.setTop(kRowTop);
  Txt_Play_Person_Nr.setLeft(2320);
  Img_Forward.setTop(kRowTop);
  Img_Forward.setLeft(3100);
  Lbl_PracticePlay.setLeft(0);
}

// Made and read once per run: a load that fails is not tried again, and
// later readings reach practice play only once the practice copy has been
// removed. A line whose person number is not one of 1 to 32000 is passed
// over; the lines after it still load.
void Frm_Sightbin::LoadPracticeReadings() {
  Practice_Loaded = true;
  Files& files = platform().files();
  Frm_ProgramOptions& options = station().Frm_ProgramOptions;

  // False when the practice copy of the folder could not be read.
  const auto loadFrom = [&](const std::string& folder) {
    const std::string log = joinPath(folder, kReadingsLogFileName);
    const std::string practice = joinPath(folder, kPracticeFileName);
    if (FileExists(log) && !FileExists(practice)) files.copy(log, practice);
    // Each line sets every text of its person, so only a person's last line
    // counts: that one alone is kept while the copy is read, whatever its
    // length.
    std::vector<std::string> last(kMaxPracticePerson + 1);
    std::vector<std::string_view> fields;
    const bool whole = forEachReadingsLine(practice, [&](std::string_view record) {
      splitFieldViews(record, fields);
      if (const std::size_t n = practicePerson(fields.empty() ? std::string() : std::string(fields[0])))
        last[n].assign(record);
    });
    if (!whole) return false;
    EOF_Found = true;
    for (std::size_t n = 1; n < last.size(); ++n) {
      if (last[n].empty()) continue;
      const std::vector<std::string> record = splitFields(last[n]);
      PracticeAge[n] = SizedField(field(record, 1), 3);
      PracticeSphereRight[n] = storedPower(field(record, 2));
      PracticeCylinderRight[n] = storedPower(field(record, 3));
      PracticeAxisRight[n] = SizedField(field(record, 4), 3);
      PracticeSphereLeft[n] = storedPower(field(record, 5));
      PracticeCylinderLeft[n] = storedPower(field(record, 6));
      PracticeAxisLeft[n] = SizedField(field(record, 7), 3);
    }
    return true;
  };
  // The network folder holds every station's readings; the data folder
  // stands in when its practice copy cannot be read.
  if (options.Chk_EnableNetJournal.value() == 1 && loadFrom(options.Txt_NetworkJournalPath.text())) return;
  loadFrom(InventoryLocation);
}

namespace {

// The practice person number one step on; never below 1. The box's change
// applies the upper limit.
void stepPerson(Frm_Sightbin& w, double step) {
  w.Person_Nr += step;
  if (w.Person_Nr < 1) w.Person_Nr = 1;
  w.Txt_Play_Person_Nr.setText(plainNumber(w.Person_Nr));
}

}  // namespace

void Frm_Sightbin::Img_Backwards_Click() { stepPerson(*this, -1); }
void Frm_Sightbin::Img_Forward_Click() { stepPerson(*this, 1); }

void Frm_Sightbin::Txt_Play_Person_Nr_Change() {
  if (!Practice_Loaded) LoadPracticeReadings();

  // A text that is not a person number is rewritten as the nearest one; the
  // change that rewriting sets off loads that person.
  const std::string typed = Txt_Play_Person_Nr.text();
  double person = 1;
  bool rewrite = true;
  if (isNumeric(typed)) {
    person = val(typed);
    rewrite = person < 1 || person > kMaxPracticePerson;
    if (person < 1) person = 1;
    if (person > kMaxPracticePerson) person = kMaxPracticePerson;
  }
  Person_Nr = person;
  if (rewrite) {
    Txt_Play_Person_Nr.setText(plainNumber(person));
    return;
  }

  Cmd_CalculateDataClear_Click();
  Txt_PersonNumber.setText(plainNumber(Person_Nr));
  const std::size_t n = static_cast<std::size_t>(cint16(Person_Nr).value_or(1));
  Txt_Age.setText(PracticeAge[n]);
  Txt_Sphere_Right.setText(PracticeSphereRight[n]);
  Txt_Cylinder_Right.setText(PracticeCylinderRight[n]);
  Txt_Axis_Right.setText(PracticeAxisRight[n]);
  Txt_Sphere_Left.setText(PracticeSphereLeft[n]);
  Txt_Cylinder_Left.setText(PracticeCylinderLeft[n]);
  Txt_Axis_Left.setText(PracticeAxisLeft[n]);

  // The capture window stands for the reading before any change: an axis
  // of 180 is 0 there, while the entry panel keeps 180.
  Frm_Autorefractor& capture = station().Frm_Autorefractor;
  const auto toCapture = [&capture](int eye, const std::string& sphere, const std::string& cylinder,
                                    const std::string& axis) {
    capture.Txt_AutoSphere(eye).setText(sphere);
    capture.Txt_AutoCylinder(eye).setText(cylinder);
    capture.Txt_AutoAxis(eye).setText(axis);
    if (val(axis) == 180) capture.Txt_AutoAxis(eye).setText("0");
  };
  toCapture(0, PracticeSphereLeft[n], PracticeCylinderLeft[n], PracticeAxisLeft[n]);
  Txt_LeftConfidenceValue.setText("10");
  toCapture(1, PracticeSphereRight[n], PracticeCylinderRight[n], PracticeAxisRight[n]);
  Txt_RightConfidenceValue.setText("10");

  Cmd_SetAdd_Click();
  Chk_AutoBypass.setValue(1);
  Cmd_Search_Click();
  station().Frm_Advisor.Txt_Play_Person_Nr.setText(Txt_Play_Person_Nr.text());
}

void Frm_Sightbin::wirePracticePlay() {
  Img_Backwards.onClick = [this] { Img_Backwards_Click(); };
  Img_Forward.onClick = [this] { Img_Forward_Click(); };
  Txt_Play_Person_Nr.onChange = [this] { Txt_Play_Person_Nr_Change(); };
}

}  // namespace lv
