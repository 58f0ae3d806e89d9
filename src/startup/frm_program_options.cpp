// The options window: its design, its loading, and the handlers that copy a
// setting at once into the main window, the capture window and the wizard.
#include "startup/frm_program_options.h"

#include "autorefractor/model_table.h"
#include "platform/folders.h"
#include "runtime/text.h"
#include "startup/station.h"
#include "startup/version.h"
#include "ui/help_documents.h"
#include "ui/languages.h"

namespace lv {

namespace {

// Window heights: at start-up, with the autorefractor frames shown, and with
// them cut off.
constexpr int kHeightCaptureOn = 11800;
constexpr int kHeightCaptureOff = 10050;

int checkedValue(bool on) { return on ? 1 : 0; }

void place(Control& c, Control* frame, int left, int top, int width, int height) {
  if (frame) c.setContainer(*frame);
  c.move(left, top, width, height);
}

}  // namespace

Frm_ProgramOptions::Frm_ProgramOptions(Station& station)
    : Form(station.platform().loop(), "Frm_ProgramOptions"), station_(station) {}

void Frm_ProgramOptions::initializeComponent() {
  designLayout();
  wireHandlers();
}

// ------------------------------------------------------------------ design

void Frm_ProgramOptions::designLayout() {
  setCaption("Program Options" + spaces(87) + "Version " + versionText());
  move(0, 0, 13245, 11040);
  setBackColor(kCyan);
  setBorderStyle(1);
  setControlBox(false);
  setMinButton(false);
  setMaxButton(false);

  // -- help label and frames
  place(Lbl_HelpOptions, nullptr, 120, 0, 9135, 300);
  Lbl_HelpOptions.setCaption("Help with this Options Window (Click for help)");
  Lbl_HelpOptions.setBorderStyle(1);
  Lbl_HelpOptions.setAlignment(2);

  place(Frm_Options, nullptr, 120, 240, 8700, 3800);
  Frm_Options.setCaption("Set Program Options");
  place(Frm_BifocalAdd, nullptr, 9360, 120, 3735, 3800);
  Frm_BifocalAdd.setCaption("BiFocal Add Chart");
  place(Frame1, nullptr, 120, 3960, 12975, 509);
  Frame1.setCaption("Program Language");
  place(Frm_Search_Options, nullptr, 120, 4471, 13020, 4515);
  Frm_Search_Options.setCaption("Change Search Options");
  place(Frm_BothEyeOptions, &Frm_Search_Options, 120, 240, 12705, 1000);
  Frm_BothEyeOptions.setCaption("Both Eye Options");
  place(Frm_GeneralProgramOptions, &Frm_Search_Options, 120, 1320, 12645, 3135);
  Frm_GeneralProgramOptions.setCaption("General Program Options");
  place(Frm_SelectAutorefractor, nullptr, 120, 9480, 8895, 1410);
  Frm_SelectAutorefractor.setCaption("Select your Autorefractor");
  place(Frm_ComPort, nullptr, 9120, 9480, 3960, 1410);
  Frm_ComPort.setCaption("Comm Port?");
  place(Frm_Obsolete, nullptr, 13800, 4920, 2295, 855);
  Frm_Obsolete.setCaption("Remove Obsolete Forms");

  // -- tolerances: labels on the left, 615-twip boxes on the right, the
  // preset buttons in one row below
  struct Row {
    Label& label;
    TextBox& box;
    const char* caption;
    const char* text;
  };
  Row rows[] = {
      {Lbl_Max_Sphere_Overage, Txt_Max_Sphere_Overage, "1. Maximum Sphere Overage allowed to make the list:", "1.00"},
      {Lbl_Max_Cylinder_Overage, Txt_Max_Cylinder_Overage, "2. Maximum  Cylinder Overage allowed to make the list:",
       "1.00"},
      {Lbl_Axis_Deviation, Txt_Axis_Deviation, "3. (+ or -) Axis Deviation allowed to make the list:", "10"},
      {Lbl_Max_Cylinder, Txt_Max_Cylinder, "4. Max Allowed Cylinder when NO Patient Astigmatism:", "0.50"},
      {Lbl_Min_Sphere, Txt_Min_Sphere, "5. Minimum Sphere Value when above parameter is met:", "4.00"},
      {Lbl_CutBack, Txt_CutBack, "6. Amount to Cut-Back Cylinder each time:", "0.25"},
  };
  int top = 300;
  for (Row& r : rows) {
    place(r.label, &Frm_Options, 240, top + 30, 7500, 285);
    r.label.setCaption(r.caption);
    place(r.box, &Frm_Options, 7920, top, 615, 315);
    r.box.setText(r.text);
    r.box.setBackColor(kWhite);
    top += 390;
  }
  place(Lbl_ReaderPower, &Frm_Options, 240, top + 30, 6800, 285);
  Lbl_ReaderPower.setCaption("7. Reader Mininum/Maximum power ====================>");
  place(Txt_MinReader, &Frm_Options, 7200, top, 615, 315);
  Txt_MinReader.setText("1.00");
  place(Txt_MaxReader, &Frm_Options, 7920, top, 615, 315);
  Txt_MaxReader.setText("4.00");

  struct Preset {
    CommandButton& button;
    const char* caption;
  };
  Preset presets[] = {{Cmd_ExactMatch, "Exact Match"},       {Cmd_DefaultsDev4, "Defaults /4"},
                      {Cmd_DefaultsDev2, "Defaults /2"},     {Cmd_RestoreDefaults, "Restore Defaults"},
                      {Cmd_DefaultsTimes2, "Defaults *2"},   {Cmd_MAX, "MAX"}};
  int left = 120;
  for (Preset& p : presets) {
    place(p.button, &Frm_Options, left, 3180, 1380, 495);
    p.button.setCaption(p.caption);
    p.button.setStyle(1);
    p.button.setBackColor(&p.button == &Cmd_RestoreDefaults ? kYellow : kCyan);
    left += 1410;
  }

  // -- age-to-add chart
  place(Lbl_From, &Frm_BifocalAdd, 240, 300, 975, 255);
  Lbl_From.setCaption("From Age");
  place(Lbl_To, &Frm_BifocalAdd, 1320, 300, 975, 255);
  Lbl_To.setCaption("To Age");
  place(Lbl_Add, &Frm_BifocalAdd, 2400, 300, 1095, 255);
  Lbl_Add.setCaption("Add Value");
  const char* const chart[8][3] = {{"0", "37", "0.00"},    {"38", "43", "1.00"},   {"44", "47", "1.50"},
                                   {"48", "55", "2.00"},   {"56", "99", "3.00"},   {"100", "101", "3.25"},
                                   {"102", "103", "3.50"}, {"104", "105", "3.75"}};
  for (int i = 0; i <= 7; ++i) {
    const int rowTop = 600 + i * 390;
    place(Txt_From(i), &Frm_BifocalAdd, 240, rowTop, 975, 315);
    place(Txt_To(i), &Frm_BifocalAdd, 1320, rowTop, 975, 315);
    place(Txt_Add(i), &Frm_BifocalAdd, 2400, rowTop, 1095, 315);
    Txt_From(i).setText(chart[i][0]);
    Txt_To(i).setText(chart[i][1]);
    Txt_Add(i).setText(chart[i][2]);
  }

  // -- language
  place(Chk_English, &Frame1, 2400, 200, 1800, 255);
  Chk_English.setCaption("English");
  Chk_English.setValue(1);
  place(Chk_Spanish, &Frame1, 5400, 200, 1800, 255);
  Chk_Spanish.setCaption("Español");

  // -- both-eye options
  place(Opt_LeftOnly, &Frm_BothEyeOptions, 120, 240, 4200, 255);
  Opt_LeftOnly.setCaption("Match Left Only  (BLIND in right eye)");
  place(Opt_RightOnly, &Frm_BothEyeOptions, 120, 600, 4200, 255);
  Opt_RightOnly.setCaption("Match Right Only (BLIND in left eye)");
  place(Opt_MatchBoth, &Frm_BothEyeOptions, 4440, 240, 3360, 255);
  Opt_MatchBoth.setCaption("Match Both Equally");
  Opt_MatchBoth.setValue(true);
  place(Chk_NOSpherical_Equivalent, &Frm_BothEyeOptions, 4440, 600, 3600, 255);
  Chk_NOSpherical_Equivalent.setCaption("NO match on spherical equivalence.");
  Chk_NOSpherical_Equivalent.setValue(1);
  // Wide enough for "Coincidir con el poder de lectura".
  place(Chk_MatchReadingAlso, &Frm_BothEyeOptions, 7860, 240, 2520, 255);
  Chk_MatchReadingAlso.setCaption("Match Reading Power");
  place(Lbl_Also, &Frm_BothEyeOptions, 10400, 270, 560, 255);
  Lbl_Also.setCaption("also");
  place(Lbl_OR, &Frm_BothEyeOptions, 10980, 270, 380, 255);
  Lbl_OR.setCaption("OR");
  place(Chk_MatchReadingOnly, &Frm_BothEyeOptions, 11380, 240, 1250, 255);
  Chk_MatchReadingOnly.setCaption("only");
  place(Chk_IncludeEither, &Frm_BothEyeOptions, 8160, 600, 4450, 255);
  Chk_IncludeEither.setCaption("Male && Female searches should include \"Either\"");
  Chk_IncludeEither.setValue(1);

  // -- general program options: two columns of boxes, the rules and the
  // printer on the right
  Control* general = &Frm_GeneralProgramOptions;
  struct Box {
    CheckBox& box;
    const char* caption;
    int value;
  };
  Box leftColumn[] = {{Chk_Diagnostic, "Set Program  diagnostic  mode.", 0},
                      {Chk_RefreshAddRemove, "Refresh screen upon Add/Remove", 0},
                      {Chk_PrintPrescription, "Print patient prescription on picklist.", 1},
                      {Chk_NOFocometer, "Disable Focometer Support.(*Gone*)", 1},
                      {Chk_EnableAutorefractorDataCapture, "Enable Autorefractor Data Capture", 0},
                      {Chk_AutoSearch, "Automatic Search when changed.", 0},
                      {Chk_AutoSearchWhenRead, "Enable automatic search when read.", 0},
                      {Chk_ConfidenceLevel, "Display Confidence Level.", 0},
                      {Chk_EnableHome, "Enable HOME button (   ) on main screen.", 0},
                      {Chk_ShowLevel, "Show Correction Intensity Levels for both eyes.", 0}};
  top = 240;
  for (Box& b : leftColumn) {
    place(b.box, general, 120, top, 4800, 255);
    b.box.setCaption(b.caption);
    b.box.setValue(b.value);
    top += 260;
  }
  // The small red square inside the HOME caption's blank parentheses.
  place(Cmd_Sample, general, kSampleButtonLeftEnglish, Chk_EnableHome.top() + 30, 135, 195);
  Cmd_Sample.setStyle(1);
  Cmd_Sample.setBackColor(kRed);
  Cmd_Sample.setTabStop(false);

  Box midColumn[] = {{Chk_PrintGlassesPrescriptions, "Print Glasses List Prescriptions.", 1},
                     {Chk_RecordManual, "Record Manual Prescription Entries", 0},
                     {Chk_EnableAutoRefresh, "Enable Auto Refresh", 1},
                     {Chk_EnableNetJournal, "Enable a Journal file on the network.", 0}};
  top = 240;
  for (Box& b : midColumn) {
    place(b.box, general, 5040, top, 3600, 255);
    b.box.setCaption(b.caption);
    b.box.setValue(b.value);
    top += 280;
  }
  // The notes box and its line count close the left column.
  place(Chk_Notes, general, 120, 240 + 10 * 260, 2400, 255);
  Chk_Notes.setCaption("Enable Notes     Printout");
  Chk_Notes.setValue(1);
  place(Lbl_Line_Count, general, 2540, 240 + 10 * 260 + 30, 1900, 255);
  Lbl_Line_Count.setCaption("Notes Line Count:=======>");
  place(Txt_Notes_Line_count, general, 4460, 240 + 10 * 260 - 15, 420, 285);
  Txt_Notes_Line_count.setText("1");

  place(Frm_NetworkJournalPath, general, 5040, 1660, 3300, 660);
  Frm_NetworkJournalPath.setCaption("Path to Network Journal File");
  Frm_NetworkJournalPath.setVisible(false);
  place(Txt_NetworkJournalPath, &Frm_NetworkJournalPath, 120, 270, 3060, 285);
  Txt_NetworkJournalPath.setText("C:\\NetworkJournal");
  place(Img_PointPath, general, 8400, 1800, 360, 360);
  Img_PointPath.setBorderStyle(1);
  Img_PointPath.setVisible(false);

  place(Frm_HighestAllowableNumber, general, 5040, 2400, 3300, 660);
  Frm_HighestAllowableNumber.setCaption("    Highest Allowable");
  place(Txt_HighestInventoryNumber, &Frm_HighestAllowableNumber, 120, 270, 900, 285);
  Txt_HighestInventoryNumber.setText("32000");
  place(Lbl_InventoryiNumber, &Frm_HighestAllowableNumber, 1140, 300, 2040, 255);
  Lbl_InventoryiNumber.setCaption("Inventory Number");

  place(Frm_OrvaneRules, general, 8880, 120, 3645, 1950);
  Frm_OrvaneRules.setCaption("Orvanes Rules");
  place(Chk_OrvaneRule, &Frm_OrvaneRules, 120, 240, 3400, 255);
  Chk_OrvaneRule.setCaption("Enable Orvanes Rules.");
  Chk_OrvaneRule.setValue(1);
  place(Chk_NoOverCylinder, &Frm_OrvaneRules, 360, 540, 3160, 255);
  Chk_NoOverCylinder.setCaption("NO Over Cylinder.");
  Chk_NoOverCylinder.setValue(1);
  place(Chk_NoOverplus, &Frm_OrvaneRules, 360, 820, 3160, 255);
  Chk_NoOverplus.setCaption("NO Over     plus.");
  Chk_NoOverplus.setValue(1);
  place(Chk_NoOverMinus, &Frm_OrvaneRules, 360, 1100, 1800, 255);
  Chk_NoOverMinus.setCaption("No Over Minus if:");
  Chk_NoOverMinus.setValue(1);
  place(Txt_YearsOverMinus, &Frm_OrvaneRules, 2180, 1085, 420, 285);
  Txt_YearsOverMinus.setText("35");
  place(Lbl_YrsOverMinus, &Frm_OrvaneRules, 2640, 1130, 940, 255);
  Lbl_YrsOverMinus.setCaption("or greater");
  place(Cmd_HelpWithRule, &Frm_OrvaneRules, 120, 1440, 3400, 375);
  Cmd_HelpWithRule.setCaption("HELP with Orvanes Rules");

  place(Frm_Printer, general, 8880, 2160, 3645, 720);
  Frm_Printer.setCaption("Use Printer:");
  place(Cmb_ChoosePrinter, &Frm_Printer, 120, 270, 3405, 315);
  Cmb_ChoosePrinter.setText("Default");

  // -- the closing row
  place(Cmd_SaveContinue, nullptr, 360, 8993, 3000, 450);
  Cmd_SaveContinue.setCaption("Save to File && Continue");
  place(Chk_UpTo50, nullptr, 4560, 9078, 5000, 255);
  Chk_UpTo50.setCaption("Up to -.50 Over Cylinder with Orvanes Rules");
  place(Cmd_Continue, nullptr, 10920, 8993, 2100, 450);
  Cmd_Continue.setCaption("CONTINUE");
  Cmd_Continue.setFontSize(12);
  Cmd_Continue.setFontBold(true);

  // -- autorefractor models, three columns
  for (const AutorefractorModel& m : AutorefractorModelTable()) {
    OptionButton& option = modelOption(m);
    place(option, &Frm_SelectAutorefractor, 120 + m.column * 2920, 240 + m.row * 225, 2860, 225);
    option.setCaption(m.caption);
    option.setToolTipText(m.toolTip);
  }
  Opt_NoAutorefractor.setValue(true);

  // -- ports: 1 to 5 and 16; 6 to 10 and None; 11 to 15
  for (int i = 1; i <= 15; ++i) {
    const int row = (i - 1) / 5, col = (i - 1) % 5;
    place(Opt_Com(i), &Frm_ComPort, 120 + col * 610, 300 + row * 350, 590, 255);
    Opt_Com(i).setCaption(std::to_string(i));
  }
  place(Opt_Com(16), &Frm_ComPort, 3160, 300, 760, 255);
  Opt_Com(16).setCaption("16");
  place(Opt_Com(0), &Frm_ComPort, 3160, 650, 760, 255);
  Opt_Com(0).setCaption("None");
  Opt_Com(0).setValue(true);

  // -- options no longer shown
  place(Chk_ReadingGlasses, &Frm_Obsolete, 120, 240, 2055, 255);
  Chk_ReadingGlasses.setCaption("Reading Glasses.");
  Chk_ReadingGlasses.setValue(1);
  place(Chk_LensFrames, &Frm_Obsolete, 120, 520, 2055, 255);
  Chk_LensFrames.setCaption("Lens && Frames");
  Chk_LensFrames.setValue(1);

  // Everything but the text boxes, buttons and the help label sits on the
  // window's cyan.
  for (Control* c : controls()) {
    switch (c->kind()) {
      case ControlKind::Frame:
      case ControlKind::CheckBox:
      case ControlKind::OptionButton:
        c->setBackColor(kCyan);
        break;
      case ControlKind::Label:
        c->setBackColor(c == &Lbl_HelpOptions ? kWhite : kCyan);
        break;
      default:
        break;
    }
  }
  setToolTips(1);
}

void Frm_ProgramOptions::wireHandlers() {
  onLoad = [this] { Form_Load(); };
  onActivate = [this] { Form_Activate(); };

  Chk_AutoSearchWhenRead.onClick = [this] { Chk_AutoSearchWhenRead_Click(); };
  Chk_ConfidenceLevel.onClick = [this] { Chk_ConfidenceLevel_Click(); };
  Chk_Diagnostic.onClick = [this] { Chk_Diagnostic_Click(); };
  Chk_EnableAutorefractorDataCapture.onClick = [this] { Chk_EnableAutorefractorDataCapture_Click(); };
  Chk_EnableAutoRefresh.onClick = [this] { Chk_EnableAutoRefresh_Click(); };
  Chk_EnableHome.onClick = [this] { Chk_EnableHome_Click(); };
  Chk_EnableNetJournal.onClick = [this] { Chk_EnableNetJournal_Click(); };
  Chk_IncludeEither.onClick = [this] { Chk_IncludeEither_Click(); };
  Chk_LensFrames.onClick = [this] { Chk_LensFrames_Click(); };
  Chk_ReadingGlasses.onClick = [this] { Chk_ReadingGlasses_Click(); };
  Chk_MatchReadingAlso.onClick = [this] { Chk_MatchReadingAlso_Click(); };
  Chk_MatchReadingOnly.onClick = [this] { Chk_MatchReadingOnly_Click(); };
  Chk_NOFocometer.onClick = [this] { Chk_NOFocometer_Click(); };
  Chk_NoOverMinus.onClick = [this] { Chk_NoOverMinus_Click(); };
  Chk_NOSpherical_Equivalent.onClick = [this] { Chk_NOSpherical_Equivalent_Click(); };
  Chk_PrintPrescription.onClick = [this] { Chk_PrintPrescription_Click(); };
  Chk_RefreshAddRemove.onClick = [this] { Chk_RefreshAddRemove_Click(); };
  Chk_OrvaneRule.onClick = [this] { Chk_OrvaneRule_Click(); };
  Chk_ShowLevel.onClick = [this] { Chk_ShowLevel_Click(); };
  Chk_UpTo50.onClick = [this] { Chk_UpTo50_Click(); };
  Opt_LeftOnly.onClick = [this] { Opt_LeftOnly_Click(); };
  Opt_RightOnly.onClick = [this] { Opt_RightOnly_Click(); };
  Opt_MatchBoth.onClick = [this] { Opt_MatchBoth_Click(); };
  Txt_YearsOverMinus.onChange = [this] { Txt_YearsOverMinus_Change(); };
  Chk_English.onClick = [this] { Chk_English_Click(); };
  Chk_Spanish.onClick = [this] { Chk_Spanish_Click(); };
  Cmb_ChoosePrinter.onClick = [this] { Cmb_ChoosePrinter_Click(); };

  Txt_HighestInventoryNumber.onChange = [this] { Txt_HighestInventoryNumber_Change(); };
  Txt_MaxReader.onChange = [this] { Txt_MaxReader_Change(); };
  Txt_MinReader.onChange = [this] { Txt_MinReader_Change(); };

  Lbl_HelpOptions.onClick = [this] { Lbl_HelpOptions_Click(); };
  Cmd_HelpWithRule.onClick = [this] { Cmd_HelpWithRule_Click(); };

  Txt_Max_Sphere_Overage.onChange = [this] { Txt_Max_Sphere_Overage_Change(); };
  Txt_Max_Cylinder_Overage.onChange = [this] { Txt_Max_Cylinder_Overage_Change(); };
  Txt_Axis_Deviation.onChange = [this] { Txt_Axis_Deviation_Change(); };
  Txt_Max_Cylinder.onChange = [this] { Txt_Max_Cylinder_Change(); };
  Txt_Min_Sphere.onChange = [this] { Txt_Min_Sphere_Change(); };
  Txt_CutBack.onChange = [this] { Txt_CutBack_Change(); };
  Cmd_ExactMatch.onClick = [this] { Cmd_ExactMatch_Click(); };
  Cmd_DefaultsDev4.onClick = [this] { Cmd_DefaultsDev4_Click(); };
  Cmd_DefaultsDev2.onClick = [this] { Cmd_DefaultsDev2_Click(); };
  Cmd_RestoreDefaults.onClick = [this] { Cmd_RestoreDefaults_Click(); };
  Cmd_DefaultsTimes2.onClick = [this] { Cmd_DefaultsTimes2_Click(); };
  Cmd_MAX.onClick = [this] { Cmd_MAX_Click(); };

  Cmd_Continue.onClick = [this] { Cmd_Continue_Click(); };
  Cmd_SaveContinue.onClick = [this] { Cmd_SaveContinue_Click(); };
}

// ------------------------------------------------------------------ helpers

OptionButton& Frm_ProgramOptions::modelOption(const AutorefractorModel& model) {
  return *static_cast<OptionButton*>(find(model.optionName));
}

const AutorefractorModel& Frm_ProgramOptions::selectedModel() {
  const auto& table = AutorefractorModelTable();
  for (const AutorefractorModel& m : table)
    if (modelOption(m).value()) return m;
  return table.back();
}

int Frm_ProgramOptions::selectedComPort() {
  for (int i = 1; i <= 16; ++i)
    if (Opt_Com(i).value()) return i;
  return 0;
}

void Frm_ProgramOptions::setToolTips(int language) {
  Frm_Advisor& advisor = station_.Frm_Advisor;
  Cmd_ExactMatch.setToolTipText(advisor.Translate(language, 431));
  Frm_Options.setToolTipText(advisor.Translate(language, 432));
  Frm_Search_Options.setToolTipText(advisor.Translate(language, 433));
  Frm_HighestAllowableNumber.setToolTipText(advisor.Translate(language, 434));
}

// ------------------------------------------------------------------ opening

void Frm_Sightbin::SetOptions_Click() {
  ProgramOptionsFlag = true;
  Frm_ProgramOptions& options = station().Frm_ProgramOptions;
  options.setToolTips(LanguageNumber);
  options.show(true);
  ProgramOptionsFlag = false;
}

void Frm_ProgramOptions::Form_Activate() {
  station_.Frm_Sightbin.SkipSearch = true;
  Form_Load();
}

void Frm_ProgramOptions::Form_Load() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  // Nothing to take over while the start-up loads the options or shows the
  // window after a failed read.
  if (!main.ProgramOptionsFlag) return;
  Showing = true;

  // The printer list afresh at every activation, so a printer never shows twice.
  Cmb_ChoosePrinter.clear();
  for (const std::string& name : station_.platform().printer().printerNames()) Cmb_ChoosePrinter.addItem(name);

  showTolerances();

  Opt_LeftOnly.setValue(main.LeftOnlyValue);
  Opt_RightOnly.setValue(main.RightOnlyValue);
  Opt_MatchBoth.setValue(main.MatchBothValue);
  Chk_MatchReadingAlso.setValue(checkedValue(main.MatchReadingAlsoValue == 1));
  Chk_MatchReadingOnly.setValue(checkedValue(main.MatchReadingOnlyValue == 1));
  Chk_RefreshAddRemove.setValue(checkedValue(main.RefreshAddRemoveValue == 1));
  Chk_Diagnostic.setValue(checkedValue(main.DiagnosticValue == 1));

  Cmd_RestoreDefaults.setBackColor(main.Cmd_Default.backColor());
  Cmd_DefaultsDev2.setBackColor(main.CMD_2DefDev2.backColor());
  Cmd_DefaultsDev4.setBackColor(main.CMD_2DefDev4.backColor());
  Cmd_DefaultsTimes2.setBackColor(main.Cmd_2DefTimes2.backColor());
  Cmd_MAX.setBackColor(main.Cmd_MAX.backColor());
  Cmd_ExactMatch.setBackColor(main.Cmd_2Exact_Match.backColor());
}

// ------------------------------------------------------------------ copy-at-once handlers

void Frm_ProgramOptions::Chk_AutoSearchWhenRead_Click() {
  station_.Frm_Autorefractor.Chk_AutoEnableAutoSearch.setValue(Chk_AutoSearchWhenRead.value());
}

void Frm_ProgramOptions::Chk_ConfidenceLevel_Click() {
  station_.Frm_Sightbin.ConfidenceVisibility(Chk_ConfidenceLevel.value() == 1);
}

void Frm_ProgramOptions::Chk_Diagnostic_Click() {
  station_.Frm_Sightbin.DiagnosticValue = static_cast<std::int16_t>(Chk_Diagnostic.value());
}

void Frm_ProgramOptions::Chk_EnableAutorefractorDataCapture_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  if (Chk_EnableAutorefractorDataCapture.value() == 1) {
    setHeight(kHeightCaptureOn);
    Opt_NikonRetinomax2.setValue(true);
    main.Lbl_AutorefractorType.setVisible(true);
    Opt_Com(1).setValue(true);
  } else {
    setHeight(kHeightCaptureOff);
    main.Lbl_AutorefractorType.setVisible(false);
    Opt_Com(0).setValue(true);
  }
}

void Frm_ProgramOptions::Chk_EnableAutoRefresh_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  main.Lbl_AutoRefresh.setCaption(
      station_.Frm_Advisor.Translate(main.LanguageNumber, Chk_EnableAutoRefresh.value() == 1 ? 182 : 183));
}

void Frm_ProgramOptions::Chk_EnableHome_Click() {
  station_.Frm_Sightbin.Cmd_Sizer.setVisible(Chk_EnableHome.value() == 1);
}

void Frm_ProgramOptions::Chk_EnableNetJournal_Click() {
  const bool on = Chk_EnableNetJournal.value() == 1;
  Frm_NetworkJournalPath.setVisible(on);
  Img_PointPath.setVisible(on);
}

void Frm_ProgramOptions::Chk_IncludeEither_Click() {
  station_.Frm_Sightbin.Chk_Add_Either.setValue(Chk_IncludeEither.value());
}

void Frm_ProgramOptions::Chk_LensFrames_Click() {
  station_.Frm_Sightbin.Cmd_DisplayLensFrames.setVisible(Chk_LensFrames.value() != 1);
}

void Frm_ProgramOptions::Chk_ReadingGlasses_Click() {
  station_.Frm_Sightbin.Cmd_ReadingGlasses.setVisible(Chk_ReadingGlasses.value() != 1);
}

void Frm_ProgramOptions::Chk_MatchReadingAlso_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  if (Chk_MatchReadingAlso.value() == 1) {
    main.Chk_PlusBifocals.setValue(1);
    Chk_MatchReadingOnly.setValue(0);
    main.MatchReadingOnlyValue = 0;
    main.MatchReadingAlsoValue = 1;
  } else {
    main.Chk_PlusBifocals.setValue(0);
    if (Chk_MatchReadingOnly.value() == 1) main.MatchReadingOnlyValue = 1;
    main.MatchReadingAlsoValue = 0;
  }
}

void Frm_ProgramOptions::Chk_MatchReadingOnly_Click() {
  // The main window's ONLY. box follows at CONTINUE, not here.
  Frm_Sightbin& main = station_.Frm_Sightbin;
  if (Chk_MatchReadingOnly.value() == 1) {
    Chk_MatchReadingAlso.setValue(0);
    main.MatchReadingOnlyValue = 1;
    main.MatchReadingAlsoValue = 0;
  } else {
    main.MatchReadingOnlyValue = 0;
    if (Chk_MatchReadingAlso.value() == 1) main.MatchReadingAlsoValue = 1;
  }
}

void Frm_ProgramOptions::Chk_NOFocometer_Click() {
  // The option can no longer be switched off.
  if (Chk_NOFocometer.value() == 0) Chk_NOFocometer.setValue(1);
}

void Frm_ProgramOptions::Chk_NoOverMinus_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  main.MinusBusy = true;
  main.Chk_Overminus.setValue(Chk_NoOverMinus.value());
  main.MinusBusy = false;
}

void Frm_ProgramOptions::Chk_NOSpherical_Equivalent_Click() {
  station_.Frm_Sightbin.Chk_NOEquiv.setValue(Chk_NOSpherical_Equivalent.value());
}

void Frm_ProgramOptions::Chk_PrintPrescription_Click() {
  station_.Frm_Sightbin.Chk_Prescription.setValue(Chk_PrintPrescription.value());
}

void Frm_ProgramOptions::Chk_RefreshAddRemove_Click() {
  station_.Frm_Sightbin.RefreshAddRemoveValue = static_cast<std::int16_t>(Chk_RefreshAddRemove.value());
}

void Frm_ProgramOptions::Chk_OrvaneRule_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  const int state = Chk_OrvaneRule.value();
  main.PlusBusy = true;
  main.Chk_OverPlus.setValue(state);
  Chk_NoOverplus.setValue(state);
  Chk_NoOverCylinder.setValue(state);
  Chk_NoOverMinus.setValue(state);
  main.PlusBusy = false;
}

void Frm_ProgramOptions::Chk_ShowLevel_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Frm_Advisor& wizard = station_.Frm_Advisor;
  main.JumpBack = false;
  const bool on = Chk_ShowLevel.value() == 1;
  main.Txt_Left_AMP.setVisible(on);
  main.Lbl_Left_Amp.setVisible(on);
  main.Txt_Right_AMP.setVisible(on);
  main.Lbl_Right_Amp.setVisible(on);
  wizard.Txt_Left_AMP.setVisible(on);
  wizard.Lbl_Left_Amp.setVisible(on);
  wizard.Txt_Right_AMP.setVisible(on);
  wizard.Lbl_Right_Amp.setVisible(on);
}

void Frm_ProgramOptions::Chk_UpTo50_Click() {
  Frm_Advisor& wizard = station_.Frm_Advisor;
  wizard.OrvaneCheckRunning = true;
  wizard.Chk_OrvaneOverCylinder50.setValue(Chk_UpTo50.value());
  wizard.OrvaneCheckRunning = false;
}

void Frm_ProgramOptions::Opt_LeftOnly_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  main.LeftOnlyValue = true;
  main.RightOnlyValue = main.MatchBothValue = false;
}

void Frm_ProgramOptions::Opt_RightOnly_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  main.RightOnlyValue = true;
  main.LeftOnlyValue = main.MatchBothValue = false;
}

void Frm_ProgramOptions::Opt_MatchBoth_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  main.MatchBothValue = true;
  main.LeftOnlyValue = main.RightOnlyValue = false;
}

void Frm_ProgramOptions::Txt_YearsOverMinus_Change() {
  station_.Frm_Sightbin.Txt_YearsOverMinus.setText(Txt_YearsOverMinus.text());
}

// ------------------------------------------------------------------ language pair

void Frm_ProgramOptions::Chk_English_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  setToolTips(main.LanguageNumber);
  Chk_Spanish.setValue(Chk_English.value() == 1 ? 0 : 1);
  main.LanguageNumber = Chk_English.value() == 1 ? 1 : 2;
  main.SetLanguage();
  main.ApplyLanguages();
}

void Frm_ProgramOptions::Chk_Spanish_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Chk_English.setValue(Chk_Spanish.value() == 1 ? 0 : 1);
  main.LanguageNumber = Chk_Spanish.value() == 1 ? 2 : 1;
  setToolTips(main.LanguageNumber);
  main.SetLanguage();
  main.ApplyLanguages();
}

// ------------------------------------------------------------------ printer

void Frm_ProgramOptions::Cmb_ChoosePrinter_Click() {
  Printer& printer = station_.platform().printer();
  for (const std::string& name : printer.printerNames()) {
    if (name == Cmb_ChoosePrinter.text()) {
      printer.selectPrinter(name);
      return;
    }
  }
}

// ------------------------------------------------------------------ number boxes

void Frm_ProgramOptions::Txt_HighestInventoryNumber_Change() {
  const double n = val(Txt_HighestInventoryNumber.text());
  if (n > 32000)
    Txt_HighestInventoryNumber.setText("32000");
  else if (n <= 0)
    Txt_HighestInventoryNumber.setText("1");
}

void Frm_ProgramOptions::Txt_MaxReader_Change() {
  if (val(Txt_MaxReader.text()) <= 0) Txt_MaxReader.setText("4.00");
}

void Frm_ProgramOptions::Txt_MinReader_Change() {
  if (val(Txt_MinReader.text()) <= 0) Txt_MinReader.setText("1.00");
  if (val(Txt_MaxReader.text()) < val(Txt_MinReader.text())) Txt_MaxReader.setText("4.00");
}

// ------------------------------------------------------------------ help

void Frm_ProgramOptions::Lbl_HelpOptions_Click() { OpenHelpDocument(station_, kOptionsWindowHelp); }

void Frm_ProgramOptions::Cmd_HelpWithRule_Click() {
  Frm_HelpOrvaneRule& help = station_.Frm_HelpOrvaneRule;
  Frm_Advisor& advisor = station_.Frm_Advisor;
  const int language = station_.Frm_Sightbin.LanguageNumber;
  help.setCaption(advisor.Translate(language, 114));
  help.Lbl_OrvaneRules.setCaption(advisor.Translate(language, 115));
  help.Cmd_PrintRules.setCaption(advisor.Translate(language, 116));
  help.Txt_HelpOrvaneRules.setText(advisor.Translate(language, 117));
  help.Cmd_CloseOrvaneHelp.setCaption(advisor.Translate(language, 70));
  help.show(true);
}

void Frm_ProgramOptions::showTolerances() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Txt_Max_Sphere_Overage.setText(main.Max_Sphere_OverageValue);
  Txt_Max_Cylinder_Overage.setText(main.Max_Cylinder_OverageValue);
  Txt_Axis_Deviation.setText(main.Axis_DeviationValue);
  Txt_Max_Cylinder.setText(main.Max_CylinderValue);
  Txt_Min_Sphere.setText(main.Min_SphereValue);
  Txt_CutBack.setText(main.Txt_CutBackValue);
}

}  // namespace lv
