// The readings list window: its design, the listing of the readings log at
// every activation, the two orders, and loading a clicked line back into the
// main window and the capture window. Also the File menu item that opens it.
#include "autorefractor/frm_auto_readings.h"

#include <array>

#include "autorefractor/readings_log.h"
#include "platform/folders.h"
#include "runtime/colors.h"
#include "runtime/design.h"
#include "runtime/text.h"
#include "startup/field_reader.h"
#include "startup/station.h"
#include "startup/string_table.h"

namespace lv {

namespace {

// The fields of one reading in the log.
constexpr std::size_t kRecordFields = 10;

// Tall enough that the sort box and Exit along the bottom edge show whole
// inside the window's borders and title. The two lists share one place: the
// sorted one shows while the sort box is checked.
constexpr const char* kDesign = R"design(
form Caption=#80 Move=0,0,11985,8145 BackColor=Cyan BorderStyle=3 MinButton=false MaxButton=false
Lbl_Information Move=1200,120,9615,735 Caption=#81 BackColor=Cyan FontSize=13.5 FontBold=true Alignment=2
                WordWrap=true
Lbl_Right_Left Move=600,960,9495,375 Caption=#82 BackColor=Cyan FontSize=12 FontBold=true
Lbl_Heading Move=460,1320,10575,375 Caption=#83 BackColor=Cyan FontSize=12 FontBold=true
Lst_AutorefractorReadings Move=600,1680,11055,4905
                          ToolTipText="Click a line to load it into the Autorefractor Readings Fields in the Main Window."
                          FontName="Courier New" FontSize=11.25 FontBold=true
Lst_AutorefractorReadingsSorted Move=600,1680,11055,4905
     ToolTipText="Click a line to load it into the Autorefractor Readings Fields in the Main Window." Visible=false
     BackColor=White FontName="Courier New" FontSize=11.25 FontBold=true Sorted=true
Lbl_SortType Move=600,6600,11055,375 Caption=#84 BackColor=Cyan FontSize=13.5 FontBold=true Alignment=2
Chk_SortPerson Move=720,6960,9375,615 Caption=#85 BackColor=Cyan FontSize=12 FontBold=true
Cmd_Exit Move=10200,7080,1455,495 Caption=#86 BackColor=LightOrange FontSize=13.5 FontBold=true Style=1 Cancel=true
)design";

// The number the power columns show: at least one digit before the point and
// two after it; a text that is not a number, or an empty one, unchanged.
std::string powerText(const std::string& field) { return formatText(field, "#0.00"); }

}  // namespace

std::string SizedField(const std::string& InitialField, int FieldSize) { return padLeft(InitialField, FieldSize); }

std::string withoutBlanks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

std::string readingsListLine(const std::vector<std::string>& fields) {
  std::array<std::string, kRecordFields> f;
  for (std::size_t i = 0; i < f.size() && i < fields.size(); ++i) f[i] = withoutBlanks(fields[i]);
  std::string person = formatText(f[0], "00000");
  if (person.empty()) person = "00000";
  std::string line;
  line.reserve(80);
  line += person;
  line += "  " + SizedField(f[1], 3);
  line += "  " + SizedField(powerText(f[2]), 6);
  line += " " + SizedField(powerText(f[3]), 6);
  line += "    " + SizedField(f[4], 3);
  line += "   " + SizedField(powerText(f[5]), 6);
  line += " " + SizedField(powerText(f[6]), 6);
  line += "  " + SizedField(f[7], 3);
  line += "    " + SizedField(f[8], 10);
  line += " " + SizedField(f[9], 10);
  return line;
}

bool newestReadingsListLines(const std::string& path, std::size_t keep, std::vector<std::string>& lines) {
  // The newest records as read, in a ring: past `keep`, each record takes
  // the place of the oldest, whose slot (and its memory) it reuses.
  std::vector<std::string> ring;
  std::size_t count = 0;
  const bool whole = forEachReadingsLine(path, [&](std::string_view record) {
    if (keep == 0) return;
    if (ring.size() < keep)
      ring.emplace_back(record);
    else
      ring[count % keep].assign(record);
    ++count;
  });
  if (!whole) return false;
  const std::size_t oldest = ring.empty() || ring.size() < keep ? 0 : count % keep;
  lines.clear();
  lines.reserve(ring.size());
  for (std::size_t i = 0; i < ring.size(); ++i)
    lines.push_back(readingsListLine(splitFields(ring[(oldest + i) % ring.size()])));
  return true;
}

Frm_AutoReadings::Frm_AutoReadings(Station& station)
    : Form(station.platform().loop(), "Frm_AutoReadings"), station_(station) {}

void Frm_AutoReadings::initializeComponent() {
  applyDesign(*this, kDesign, designText);

  onActivate = [this] { Form_Activate(); };
  Chk_SortPerson.onClick = [this] { Chk_SortPerson_Click(); };
  Cmd_Exit.onClick = [this] { Cmd_Exit_Click(); };
  Lst_AutorefractorReadings.onClick = [this] { Lst_AutorefractorReadings_Click(); };
  Lst_AutorefractorReadingsSorted.onClick = [this] { Lst_AutorefractorReadingsSorted_Click(); };
}

// Every showing starts from the chronological list, listed afresh from the log.
void Frm_AutoReadings::Form_Activate() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Frm_Advisor& strings = station_.Frm_Advisor;
  main.ManualEntryFlag = false;

  Lst_AutorefractorReadings.setVisible(true);
  Lst_AutorefractorReadingsSorted.setVisible(false);
  Chk_SortPerson.setValue(0);
  Lbl_SortType.setCaption(strings.Translate(main.LanguageNumber, 84));

  setCaption(strings.Translate(main.LanguageNumber, 80));
  Lbl_Information.setCaption(strings.Translate(main.LanguageNumber, 81));
  Lbl_Right_Left.setCaption(strings.Translate(main.LanguageNumber, 82));
  Lbl_Heading.setCaption(strings.Translate(main.LanguageNumber, 83));
  Lbl_SortType.setCaption(strings.Translate(main.LanguageNumber, 84));
  Chk_SortPerson.setCaption(strings.Translate(main.LanguageNumber, 85));
  Cmd_Exit.setCaption(strings.Translate(main.LanguageNumber, 86));

  fillLists();
}

// The network copy holds every station's readings, so it is listed whenever
// it can be read; the local copy stands in when it cannot.
bool Frm_AutoReadings::fillLists() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Frm_ProgramOptions& options = station_.Frm_ProgramOptions;
  std::vector<std::string> lines;
  bool opened = false;
  if (options.Chk_EnableNetJournal.value() == 1)
    opened = newestReadingsListLines(joinPath(options.Txt_NetworkJournalPath.text(), kReadingsLogFileName),
                                     kMaxListedReadings, lines);
  if (!opened)
    opened = newestReadingsListLines(joinPath(main.InventoryLocation, kReadingsLogFileName), kMaxListedReadings, lines);
  if (!opened) return false;

  Lst_AutorefractorReadings.clear();
  Lst_AutorefractorReadingsSorted.clear();
  main.EOF_Found = true;
  for (const std::string& line : lines) {
    Lst_AutorefractorReadingsSorted.addItem(line);
    Lst_AutorefractorReadings.addItem(line);
  }
  return true;
}

void Frm_AutoReadings::Chk_SortPerson_Click() {
  const Frm_Sightbin& main = station_.Frm_Sightbin;
  const bool sorted = Chk_SortPerson.value() == 1;
  Lst_AutorefractorReadingsSorted.setVisible(sorted);
  Lst_AutorefractorReadings.setVisible(!sorted);
  Lbl_SortType.setCaption(station_.Frm_Advisor.Translate(main.LanguageNumber, sorted ? 87 : 84));
}

void Frm_AutoReadings::Cmd_Exit_Click() {
  hide();
  Showing = false;
}

void Frm_AutoReadings::Lst_AutorefractorReadings_Click() {
  const int i = Lst_AutorefractorReadings.listIndex();
  if (i < 0) return;
  loadLine(Lst_AutorefractorReadings.list(i));
}

// A line of the sorted list starts a fresh patient. The prescription then
// came from the log, so the steppers do not mark it as typed by hand; the
// flag is raised after C L E A R, which lowers it for every new patient.
void Frm_AutoReadings::Lst_AutorefractorReadingsSorted_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  const int i = Lst_AutorefractorReadingsSorted.listIndex();
  if (i < 0) return;
  const std::string L = Lst_AutorefractorReadingsSorted.list(i);
  main.Cmd_CalculateDataClear_Click();
  main.FileEntryFlag = true;
  loadLine(L);
}

// The main window's boxes get the column texts as they stand (an axis of
// 180 stays 180 there); the capture window keeps the reading before any
// change, with 180 written as 0.
void Frm_AutoReadings::loadLine(const std::string& L) {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Frm_Autorefractor& capture = station_.Frm_Autorefractor;
  const auto col = [&L](int start, int count) { return midChars(L, start, count); };

  main.Txt_PersonNumber.setText(col(1, 5));
  main.Txt_Age.setText(col(8, 3));
  main.Txt_Sphere_Right.setText(col(13, 6));
  main.Txt_Cylinder_Right.setText(col(20, 6));
  main.Txt_Axis_Right.setText(col(30, 3));
  main.Txt_Sphere_Left.setText(col(36, 6));
  main.Txt_Cylinder_Left.setText(col(43, 6));
  main.Txt_Axis_Left.setText(col(51, 3));

  capture.Txt_AutoSphere(0).setText(col(36, 6));
  capture.Txt_AutoCylinder(0).setText(col(43, 6));
  capture.Txt_AutoAxis(0).setText(col(51, 3));
  if (val(capture.Txt_AutoAxis(0).text()) == 180) capture.Txt_AutoAxis(0).setText("0");
  main.Txt_LeftConfidenceValue.setText("10");

  capture.Txt_AutoSphere(1).setText(col(13, 6));
  capture.Txt_AutoCylinder(1).setText(col(20, 6));
  capture.Txt_AutoAxis(1).setText(col(30, 3));
  if (val(capture.Txt_AutoAxis(1).text()) == 180) capture.Txt_AutoAxis(1).setText("0");
  main.Txt_RightConfidenceValue.setText("10");

  main.Cmd_SetAdd_Click();
  main.Chk_AutoBypass.setValue(1);
  main.Cmd_Search_Click();
  station_.platform().loop().doEvents();
}

void Frm_Sightbin::LoadPreviousAutorefractorMeasurements_Click() {
  Frm_AutoReadings& readings = station().Frm_AutoReadings;
  readings.Showing = true;
  readings.show(true);
  readings.Showing = false;
}

}  // namespace lv
