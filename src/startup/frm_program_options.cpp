// The options window: its design, its loading, and the handlers that copy a
// setting at once into the main window, the capture window and the wizard.
#include "startup/frm_program_options.h"

#include "autorefractor/model_table.h"
#include "platform/folders.h"
#include "runtime/design.h"
#include "runtime/text.h"
#include "startup/station.h"
#include "ui/help_documents.h"
#include "ui/languages.h"

namespace lv {

namespace {

// Window heights: at start-up, with the autorefractor frames shown, and with
// them cut off.
constexpr int kHeightCaptureOn = 11800;
// 1750 less than the height above. The design places both autorefractor frames at top 9480 with
// height 1410, so they fill the strip from 9480 to 10890, below the closing row of buttons, which
// ends at 9443. The frames are not hidden when capture is off, only left outside the window, so
// moving them or the closing row in the design means checking both heights again.
constexpr int kHeightCaptureOff = 10050;

// Turns a yes or no into the 0 or 1 a check box holds. Form_Load passes it a comparison with 1, so
// a stored number other than 1 shows as an unticked box.
int checkedValue(bool on) { return on ? 1 : 0; }

// The captions are the language table's English texts (languages.cpp), set
// before this design; the design names only the one caption that differs from
// its table text. The models' options are placed from the model table, the
// sample HOME button's left edge is the language's, the four tooltips are the
// string table's. Everything but the text boxes, buttons and the help label
// sits on the window's cyan.
constexpr const char* kDesign = R"design(
form Move=0,0,13245,11040 BackColor=Cyan BorderStyle=1 ControlBox=false MinButton=false MaxButton=false
Lbl_HelpOptions Move=120,0,9135,300 BackColor=White Alignment=2 BorderStyle=1
Frm_Options Move=120,240,8700,3800 BackColor=Cyan
Frm_BifocalAdd Move=9360,120,3735,3800 BackColor=Cyan
Frame1 Move=120,3960,12975,509 BackColor=Cyan
Frm_Search_Options Move=120,4471,13020,4515 BackColor=Cyan
Frm_BothEyeOptions in=Frm_Search_Options Move=120,240,12705,1000 BackColor=Cyan
Frm_GeneralProgramOptions in=Frm_Search_Options Move=120,1320,12645,3135 BackColor=Cyan
Frm_SelectAutorefractor Move=120,9480,8895,1410 BackColor=Cyan
Frm_ComPort Move=9120,9480,3960,1410 BackColor=Cyan
Frm_Obsolete Move=13800,4920,2295,855 Caption="Remove Obsolete Forms" BackColor=Cyan
Lbl_Max_Sphere_Overage in=Frm_Options Move=240,330,7500,285 BackColor=Cyan
Lbl_Max_Cylinder_Overage in=Frm_Options Move=240,720,7500,285 BackColor=Cyan
Lbl_Axis_Deviation in=Frm_Options Move=240,1110,7500,285 BackColor=Cyan
Lbl_Max_Cylinder in=Frm_Options Move=240,1500,7500,285 BackColor=Cyan
Lbl_Min_Sphere in=Frm_Options Move=240,1890,7500,285 BackColor=Cyan
Lbl_CutBack in=Frm_Options Move=240,2280,7500,285 BackColor=Cyan
Txt_Max_Sphere_Overage in=Frm_Options Move=7920,300,615,315 Text="1.00" BackColor=White
Txt_Max_Cylinder_Overage in=Frm_Options Move=7920,690,615,315 Text="1.00" BackColor=White
Txt_Axis_Deviation in=Frm_Options Move=7920,1080,615,315 Text="10" BackColor=White
Txt_Max_Cylinder in=Frm_Options Move=7920,1470,615,315 Text="0.50" BackColor=White
Txt_Min_Sphere in=Frm_Options Move=7920,1860,615,315 Text="4.00" BackColor=White
Txt_CutBack in=Frm_Options Move=7920,2250,615,315 Text="0.25" BackColor=White
Lbl_ReaderPower in=Frm_Options Move=240,2670,6800,285 BackColor=Cyan
Txt_MinReader in=Frm_Options Move=7200,2640,615,315 Text="1.00"
Txt_MaxReader in=Frm_Options Move=7920,2640,615,315 Text="4.00"
Cmd_ExactMatch in=Frm_Options Move=120,3180,1380,495 BackColor=Cyan Style=1
Cmd_DefaultsDev4 in=Frm_Options Move=1530,3180,1380,495 BackColor=Cyan Style=1
Cmd_DefaultsDev2 in=Frm_Options Move=2940,3180,1380,495 BackColor=Cyan Style=1
Cmd_RestoreDefaults in=Frm_Options Move=4350,3180,1380,495 BackColor=Yellow Style=1
Cmd_DefaultsTimes2 in=Frm_Options Move=5760,3180,1380,495 BackColor=Cyan Style=1
Cmd_MAX in=Frm_Options Move=7170,3180,1380,495 BackColor=Cyan Style=1
Lbl_From in=Frm_BifocalAdd Move=240,300,975,255 BackColor=Cyan
Lbl_To in=Frm_BifocalAdd Move=1320,300,975,255 BackColor=Cyan
Lbl_Add in=Frm_BifocalAdd Move=2400,300,1095,255 BackColor=Cyan
Txt_From(0) in=Frm_BifocalAdd Move=240,600,975,315 Text="0"
Txt_From(1) in=Frm_BifocalAdd Move=240,990,975,315 Text="38"
Txt_From(2) in=Frm_BifocalAdd Move=240,1380,975,315 Text="44"
Txt_From(3) in=Frm_BifocalAdd Move=240,1770,975,315 Text="48"
Txt_From(4) in=Frm_BifocalAdd Move=240,2160,975,315 Text="56"
Txt_From(5) in=Frm_BifocalAdd Move=240,2550,975,315 Text="100"
Txt_From(6) in=Frm_BifocalAdd Move=240,2940,975,315 Text="102"
Txt_From(7) in=Frm_BifocalAdd Move=240,3330,975,315 Text="104"
Txt_To(0) in=Frm_BifocalAdd Move=1320,600,975,315 Text="37"
Txt_To(1) in=Frm_BifocalAdd Move=1320,990,975,315 Text="43"
Txt_To(2) in=Frm_BifocalAdd Move=1320,1380,975,315 Text="47"
Txt_To(3) in=Frm_BifocalAdd Move=1320,1770,975,315 Text="55"
Txt_To(4) in=Frm_BifocalAdd Move=1320,2160,975,315 Text="99"
Txt_To(5) in=Frm_BifocalAdd Move=1320,2550,975,315 Text="101"
Txt_To(6) in=Frm_BifocalAdd Move=1320,2940,975,315 Text="103"
Txt_To(7) in=Frm_BifocalAdd Move=1320,3330,975,315 Text="105"
Txt_Add(0) in=Frm_BifocalAdd Move=2400,600,1095,315 Text="0.00"
Txt_Add(1) in=Frm_BifocalAdd Move=2400,990,1095,315 Text="1.00"
Txt_Add(2) in=Frm_BifocalAdd Move=2400,1380,1095,315 Text="1.50"
Txt_Add(3) in=Frm_BifocalAdd Move=2400,1770,1095,315 Text="2.00"
Txt_Add(4) in=Frm_BifocalAdd Move=2400,2160,1095,315 Text="3.00"
Txt_Add(5) in=Frm_BifocalAdd Move=2400,2550,1095,315 Text="3.25"
Txt_Add(6) in=Frm_BifocalAdd Move=2400,2940,1095,315 Text="3.50"
Txt_Add(7) in=Frm_BifocalAdd Move=2400,3330,1095,315 Text="3.75"
Chk_English in=Frame1 Move=2400,200,1800,255 Caption="English" BackColor=Cyan Value=1
Chk_Spanish in=Frame1 Move=5400,200,1800,255 Caption="Español" BackColor=Cyan
Opt_LeftOnly in=Frm_BothEyeOptions Move=120,240,4200,255 BackColor=Cyan
Opt_RightOnly in=Frm_BothEyeOptions Move=120,600,4200,255 BackColor=Cyan
Opt_MatchBoth in=Frm_BothEyeOptions Move=4440,240,3360,255 BackColor=Cyan Value=true
Chk_NOSpherical_Equivalent in=Frm_BothEyeOptions Move=4440,600,3600,255 BackColor=Cyan Value=1
Chk_MatchReadingAlso in=Frm_BothEyeOptions Move=7860,240,2520,255 BackColor=Cyan
Lbl_Also in=Frm_BothEyeOptions Move=10400,270,560,255 BackColor=Cyan
Lbl_OR in=Frm_BothEyeOptions Move=10980,270,380,255 BackColor=Cyan
Chk_MatchReadingOnly in=Frm_BothEyeOptions Move=11380,240,1250,255 BackColor=Cyan
Chk_IncludeEither in=Frm_BothEyeOptions Move=8160,600,4450,255
                  Caption="Male && Female searches should include \"Either\"" BackColor=Cyan Value=1
Chk_Diagnostic in=Frm_GeneralProgramOptions Move=120,240,4800,255 BackColor=Cyan
Chk_RefreshAddRemove in=Frm_GeneralProgramOptions Move=120,500,4800,255 BackColor=Cyan
Chk_PrintPrescription in=Frm_GeneralProgramOptions Move=120,760,4800,255 BackColor=Cyan Value=1
Chk_NOFocometer in=Frm_GeneralProgramOptions Move=120,1020,4800,255 BackColor=Cyan Value=1
Chk_EnableAutorefractorDataCapture in=Frm_GeneralProgramOptions Move=120,1280,4800,255 BackColor=Cyan
Chk_AutoSearch in=Frm_GeneralProgramOptions Move=120,1540,4800,255 BackColor=Cyan
Chk_AutoSearchWhenRead in=Frm_GeneralProgramOptions Move=120,1800,4800,255 BackColor=Cyan
Chk_ConfidenceLevel in=Frm_GeneralProgramOptions Move=120,2060,4800,255 BackColor=Cyan
Chk_EnableHome in=Frm_GeneralProgramOptions Move=120,2320,4800,255 BackColor=Cyan
Cmd_Sample in=Frm_GeneralProgramOptions Top=2350 Width=135 Height=195 TabStop=false BackColor=Red Style=1
Chk_ShowLevel in=Frm_GeneralProgramOptions Move=120,2580,4800,255 BackColor=Cyan
Chk_PrintGlassesPrescriptions in=Frm_GeneralProgramOptions Move=5040,240,3600,255 BackColor=Cyan Value=1
Chk_RecordManual in=Frm_GeneralProgramOptions Move=5040,520,3600,255 BackColor=Cyan
Chk_EnableAutoRefresh in=Frm_GeneralProgramOptions Move=5040,800,3600,255 BackColor=Cyan Value=1
Chk_Notes in=Frm_GeneralProgramOptions Move=120,2840,2400,255 BackColor=Cyan Value=1
Lbl_Line_Count in=Frm_GeneralProgramOptions Move=2540,2870,1900,255 BackColor=Cyan
Txt_Notes_Line_count in=Frm_GeneralProgramOptions Move=4460,2825,420,285 Text="1"
Chk_EnableNetJournal in=Frm_GeneralProgramOptions Move=5040,1080,3600,255 BackColor=Cyan
Frm_NetworkJournalPath in=Frm_GeneralProgramOptions Move=5040,1660,3300,660 Visible=false BackColor=Cyan
Txt_NetworkJournalPath in=Frm_NetworkJournalPath Move=120,270,3060,285 Text="C:\\NetworkJournal"
Img_PointPath in=Frm_GeneralProgramOptions Move=8400,1800,360,360 Visible=false BorderStyle=1
Frm_HighestAllowableNumber in=Frm_GeneralProgramOptions Move=5040,2400,3300,660 BackColor=Cyan
Txt_HighestInventoryNumber in=Frm_HighestAllowableNumber Move=120,270,900,285 Text="32000"
Lbl_InventoryiNumber in=Frm_HighestAllowableNumber Move=1140,300,2040,255 BackColor=Cyan
Frm_Printer in=Frm_GeneralProgramOptions Move=8880,2160,3645,720 BackColor=Cyan
Cmb_ChoosePrinter in=Frm_Printer Move=120,270,3405,315 Text="Default"
Frm_OrvaneRules in=Frm_GeneralProgramOptions Move=8880,120,3645,1950 BackColor=Cyan
Chk_OrvaneRule in=Frm_OrvaneRules Move=120,240,3400,255 BackColor=Cyan Value=1
Chk_NoOverCylinder in=Frm_OrvaneRules Move=360,540,3160,255 BackColor=Cyan Value=1
Chk_NoOverplus in=Frm_OrvaneRules Move=360,820,3160,255 BackColor=Cyan Value=1
Chk_NoOverMinus in=Frm_OrvaneRules Move=360,1100,1800,255 BackColor=Cyan Value=1
Txt_YearsOverMinus in=Frm_OrvaneRules Move=2180,1085,420,285 Text="35"
Lbl_YrsOverMinus in=Frm_OrvaneRules Move=2640,1130,940,255 BackColor=Cyan
Cmd_HelpWithRule in=Frm_OrvaneRules Move=120,1440,3400,375
Cmd_SaveContinue Move=360,8993,3000,450
Chk_UpTo50 Move=4560,9078,5000,255 BackColor=Cyan
Cmd_Continue Move=10920,8993,2100,450 FontSize=12 FontBold=true
Opt_NikonRetinomax BackColor=Cyan
Opt_NikonRetinomax2 BackColor=Cyan
Opt_NikonRetinomax3 BackColor=Cyan
Opt_Burton2010 BackColor=Cyan
Opt_CanonRK2 BackColor=Cyan
Opt_Humphrey597 BackColor=Cyan
Opt_KR_3000_7000 BackColor=Cyan
Opt_WelchAllynSuresight BackColor=Cyan
Opt_MarcoNidekArk BackColor=Cyan
Opt_MarcoNidekHandyRef BackColor=Cyan
Opt_ShinNippon8001 BackColor=Cyan
Opt_Reichert_RK600 BackColor=Cyan
Opt_NoAutorefractor BackColor=Cyan Value=true
Opt_Com(0) in=Frm_ComPort Move=3160,650,760,255 Caption="None" BackColor=Cyan Value=true
Opt_Com(1) in=Frm_ComPort Move=120,300,590,255 Caption="1" BackColor=Cyan
Opt_Com(2) in=Frm_ComPort Move=730,300,590,255 Caption="2" BackColor=Cyan
Opt_Com(3) in=Frm_ComPort Move=1340,300,590,255 Caption="3" BackColor=Cyan
Opt_Com(4) in=Frm_ComPort Move=1950,300,590,255 Caption="4" BackColor=Cyan
Opt_Com(5) in=Frm_ComPort Move=2560,300,590,255 Caption="5" BackColor=Cyan
Opt_Com(6) in=Frm_ComPort Move=120,650,590,255 Caption="6" BackColor=Cyan
Opt_Com(7) in=Frm_ComPort Move=730,650,590,255 Caption="7" BackColor=Cyan
Opt_Com(8) in=Frm_ComPort Move=1340,650,590,255 Caption="8" BackColor=Cyan
Opt_Com(9) in=Frm_ComPort Move=1950,650,590,255 Caption="9" BackColor=Cyan
Opt_Com(10) in=Frm_ComPort Move=2560,650,590,255 Caption="10" BackColor=Cyan
Opt_Com(11) in=Frm_ComPort Move=120,1000,590,255 Caption="11" BackColor=Cyan
Opt_Com(12) in=Frm_ComPort Move=730,1000,590,255 Caption="12" BackColor=Cyan
Opt_Com(13) in=Frm_ComPort Move=1340,1000,590,255 Caption="13" BackColor=Cyan
Opt_Com(14) in=Frm_ComPort Move=1950,1000,590,255 Caption="14" BackColor=Cyan
Opt_Com(15) in=Frm_ComPort Move=2560,1000,590,255 Caption="15" BackColor=Cyan
Opt_Com(16) in=Frm_ComPort Move=3160,300,760,255 Caption="16" BackColor=Cyan
Chk_ReadingGlasses in=Frm_Obsolete Move=120,240,2055,255 Caption="Reading Glasses." BackColor=Cyan Value=1
Chk_LensFrames in=Frm_Obsolete Move=120,520,2055,255 Caption="Lens && Frames" BackColor=Cyan Value=1
)design";

}  // namespace

// Keeps only a reference to the station, which must outlive the window. The controls are built by
// their initialisers in the class, after the Form base they attach to; their captions, places and
// handlers come later, in initializeComponent.
Frm_ProgramOptions::Frm_ProgramOptions(Station& station)
    : Form(station.platform().loop(), "Frm_ProgramOptions"), station_(station) {}

// Builds the window in a fixed order: captions, design, model options, tooltips and last the
// handlers. With the handlers attached at the end, the starting values in the design (such as
// Value=1 on Chk_English) are set while no handler of this window is in place that would copy them
// into the other windows.
void Frm_ProgramOptions::initializeComponent() {
  // A row without a control name carries the caption of the window itself.
  for (const OptionsWindowCaption& row : optionsWindowCaptions()) {
    if (!row.control) {
      setCaption(row.english);
    } else if (Control* c = find(row.control)) {
      // A row whose name matches no control here is passed over, since find then gives null.
      setControlCaption(*c, row.english);
    }
  }
  applyDesign(*this, kDesign);
  // The design line of Cmd_Sample gives top, width and height but no left edge, so the button has
  // its place only after this call.
  Cmd_Sample.setLeft(kSampleButtonLeftEnglish);
  // Autorefractor models, three columns.
  for (const AutorefractorModel& m : AutorefractorModelTable()) {
    // The design gives the model options only a colour, and the last one its selection; frame,
    // place and texts come from the table. The container is set before the move so that the
    // coordinates count from the frame's corner.
    OptionButton& option = modelOption(m);
    option.setContainer(Frm_SelectAutorefractor);
    // Column 1, row 2 gives left 120 + 2920 = 3040 and top 240 + 450 = 690. Column 2 ends at 5960
    // + 2860 = 8820, just inside the frame's width of 8895. Row 4 ends at 1140 + 225 = 1365 of
    // 1410, so rows 0 to 4 fit and a row 5 would run out of the frame.
    option.move(120 + m.column * 2920, 240 + m.row * 225, 2860, 225);
    option.setCaption(m.caption);
    option.setToolTipText(m.toolTip);
  }
  // Language 1 is English, matching the captions set above. SetOptions_Click sets the tooltips
  // again in the current language before it shows the window.
  setToolTips(1);
  wireHandlers();
}

// Ties the events to the member functions. The lambdas hold this, so the window must stay at one
// address for as long as its controls can raise events. A control without an entry here, such as
// Chk_AutoSearch or the age-to-add chart, has no immediate effect: its value simply waits in the
// control until it is read.
void Frm_ProgramOptions::wireHandlers() {
  onLoad = [this] { Form_Load(); };
  // Loading and activation both end in Form_Load, so that function has to give the same result
  // when it runs twice in a row.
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
  // The table's optionName must be the exact name of an OptionButton member of this window,
  // because the result of find is used without a test for null or type. A new model in the table
  // therefore needs a member of that name in the header, and a design line for its colour.
  return *static_cast<OptionButton*>(find(model.optionName));
}

// Asks the option buttons in table order and returns the entry of the first one that is on. The
// result refers into the table itself; nothing is copied.
const AutorefractorModel& Frm_ProgramOptions::selectedModel() {
  const auto& table = AutorefractorModelTable();
  for (const AutorefractorModel& m : table)
    if (modelOption(m).value()) return m;
  // With no option on, the last entry stands for "None". The table must therefore never be empty,
  // and new models go in front of that entry, not behind it.
  return table.back();
}

// The search starts at 1 because option 0 is "None": that option being on and no option being on
// both give 0. The bound of 16 has to follow the size of the Opt_Com array.
int Frm_ProgramOptions::selectedComPort() {
  for (int i = 1; i <= 16; ++i)
    if (Opt_Com(i).value()) return i;
  return 0;
}

// Reads the four texts afresh for the given language, 1 for English or 2 for Spanish. It changes
// nothing else, so it can be called at any time and as often as needed.
void Frm_ProgramOptions::setToolTips(int language) {
  Frm_Advisor& advisor = station_.Frm_Advisor;
  Cmd_ExactMatch.setToolTipText(advisor.Translate(language, 431));
  Frm_Options.setToolTipText(advisor.Translate(language, 432));
  Frm_Search_Options.setToolTipText(advisor.Translate(language, 433));
  Frm_HighestAllowableNumber.setToolTipText(advisor.Translate(language, 434));
}

// ------------------------------------------------------------------ opening

void Frm_Sightbin::SetOptions_Click() {
  // The flag must be up before the window is shown, because Form_Load returns at once without it
  // and the controls would not take over the main window's values. It goes down again when show
  // returns, so an activation outside this call leaves the controls as they are.
  ProgramOptionsFlag = true;
  Frm_ProgramOptions& options = station().Frm_ProgramOptions;
  // Done before showing, since the language may have changed after the tooltips were first set in
  // English.
  options.setToolTips(LanguageNumber);
  options.show(true);
  ProgramOptionsFlag = false;
}

// Runs at every activation, not just the first. SkipSearch goes up before Form_Load starts
// changing boxes, and it goes up even when Form_Load then finds the flag down and does nothing. It
// is still up when this handler returns.
void Frm_ProgramOptions::Form_Activate() {
  station_.Frm_Sightbin.SkipSearch = true;
  Form_Load();
}

// Brings the controls that have a counterpart in the main window into line with it: the printer
// list, tolerances, eye choice, reading options, two switches and the preset colours. The other
// settings are left alone, since their value lives in the controls here and there is nothing to
// fetch.
void Frm_ProgramOptions::Form_Load() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  // Nothing to take over while the start-up loads the options or shows the
  // window after a failed read.
  if (!main.ProgramOptionsFlag) return;
  // Set only past the flag test, so a load during start-up does not count as showing.
  Showing = true;

  // The printer list afresh at every activation, so a printer never shows twice.
  Cmb_ChoosePrinter.clear();
  // The names go in unchanged because Cmb_ChoosePrinter_Click later finds the printer by comparing
  // the chosen text with this same list.
  for (const std::string& name : station_.platform().printer().printerNames()) Cmb_ChoosePrinter.addItem(name);

  // This runs the boxes' edit handlers. The preset colours are copied at the very end, after all
  // boxes are filled, so the six buttons finish with the colours the main window has at that
  // moment.
  showTolerances();

  // The three values come from the option handlers below, each of which sets one and clears the
  // other two, so one option is on here once any of them has run.
  Opt_LeftOnly.setValue(main.LeftOnlyValue);
  Opt_RightOnly.setValue(main.RightOnlyValue);
  Opt_MatchBoth.setValue(main.MatchBothValue);
  // Also and Only exclude each other, as their click handlers see to; both may be 0, which is the
  // state without either reading option.
  Chk_MatchReadingAlso.setValue(checkedValue(main.MatchReadingAlsoValue == 1));
  Chk_MatchReadingOnly.setValue(checkedValue(main.MatchReadingOnlyValue == 1));
  Chk_RefreshAddRemove.setValue(checkedValue(main.RefreshAddRemoveValue == 1));
  Chk_Diagnostic.setValue(checkedValue(main.DiagnosticValue == 1));

  // Each preset button takes the colour of its counterpart in the main window, so the preset
  // marked there is marked here too. The names differ between the windows: CMD_2DefDev4 there is
  // Cmd_DefaultsDev4 here.
  Cmd_RestoreDefaults.setBackColor(main.Cmd_Default.backColor());
  Cmd_DefaultsDev2.setBackColor(main.CMD_2DefDev2.backColor());
  Cmd_DefaultsDev4.setBackColor(main.CMD_2DefDev4.backColor());
  Cmd_DefaultsTimes2.setBackColor(main.Cmd_2DefTimes2.backColor());
  Cmd_MAX.setBackColor(main.Cmd_MAX.backColor());
  Cmd_ExactMatch.setBackColor(main.Cmd_2Exact_Match.backColor());
}

// ------------------------------------------------------------------ copy-at-once handlers

void Frm_ProgramOptions::Chk_AutoSearchWhenRead_Click() {
  // The box in the capture window gets the state itself, 0 or 1, not a yes or no.
  station_.Frm_Autorefractor.Chk_AutoEnableAutoSearch.setValue(Chk_AutoSearchWhenRead.value());
}

void Frm_ProgramOptions::Chk_ConfidenceLevel_Click() {
  station_.Frm_Sightbin.ConfidenceVisibility(Chk_ConfidenceLevel.value() == 1);
}

void Frm_ProgramOptions::Chk_Diagnostic_Click() {
  // The main window keeps this as a 16-bit number, which a check box state fits without loss.
  // Form_Load compares it with 1 when it fills the box again.
  station_.Frm_Sightbin.DiagnosticValue = static_cast<std::int16_t>(Chk_Diagnostic.value());
}

void Frm_ProgramOptions::Chk_EnableAutorefractorDataCapture_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  // Switching capture on also chooses a model and port 1, replacing whatever was selected before.
  // Code that restores a stored model or port must do so after this handler has run, or the choice
  // is lost.
  if (Chk_EnableAutorefractorDataCapture.value() == 1) {
    setHeight(kHeightCaptureOn);
    Opt_NikonRetinomax2.setValue(true);
    main.Lbl_AutorefractorType.setVisible(true);
    Opt_Com(1).setValue(true);
  } else {
    // Switching off resets the port to "None" but leaves the model option as it was:
    // selectedComPort then gives 0 while selectedModel can still name a device. Test the port or
    // the check box, not the model, to learn whether capture is on.
    setHeight(kHeightCaptureOff);
    main.Lbl_AutorefractorType.setVisible(false);
    Opt_Com(0).setValue(true);
  }
}

void Frm_ProgramOptions::Chk_EnableAutoRefresh_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  // Text 182 belongs to the ticked box and 183 to the cleared one. The wording is fixed at the
  // click, in the language current at that moment.
  main.Lbl_AutoRefresh.setCaption(
      station_.Frm_Advisor.Translate(main.LanguageNumber, Chk_EnableAutoRefresh.value() == 1 ? 182 : 183));
}

void Frm_ProgramOptions::Chk_EnableHome_Click() {
  station_.Frm_Sightbin.Cmd_Sizer.setVisible(Chk_EnableHome.value() == 1);
}

void Frm_ProgramOptions::Chk_EnableNetJournal_Click() {
  // The path box and the picture beside it appear and vanish together. Hiding them does not clear
  // the path, so it is back when the box is ticked again. The design starts with both hidden, to
  // match the box being unticked there.
  const bool on = Chk_EnableNetJournal.value() == 1;
  Frm_NetworkJournalPath.setVisible(on);
  Img_PointPath.setVisible(on);
}

void Frm_ProgramOptions::Chk_IncludeEither_Click() {
  station_.Frm_Sightbin.Chk_Add_Either.setValue(Chk_IncludeEither.value());
}

void Frm_ProgramOptions::Chk_LensFrames_Click() {
  // The sense is reversed: the box stands in the "Remove Obsolete Forms" frame, so a tick hides
  // the main window's button and clearing it brings the button back.
  station_.Frm_Sightbin.Cmd_DisplayLensFrames.setVisible(Chk_LensFrames.value() != 1);
}

void Frm_ProgramOptions::Chk_ReadingGlasses_Click() {
  // Reversed in the same way as for the lens and frames button.
  station_.Frm_Sightbin.Cmd_ReadingGlasses.setVisible(Chk_ReadingGlasses.value() != 1);
}

void Frm_ProgramOptions::Chk_MatchReadingAlso_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  // Ticking Also clears Only; clearing Also does not tick Only, so neither may be chosen. The
  // bifocal box of the main window follows Also in both directions.
  if (Chk_MatchReadingAlso.value() == 1) {
    main.Chk_PlusBifocals.setValue(1);
    // The other box is cleared before the two main window values are written. Should this start
    // the Only handler, it finds Only at 0 and Also at 1 and stores just that, which the next two
    // lines store again, so the result is the same either way.
    Chk_MatchReadingOnly.setValue(0);
    main.MatchReadingOnlyValue = 0;
    main.MatchReadingAlsoValue = 1;
  } else {
    main.Chk_PlusBifocals.setValue(0);
    // Covers the case where Also was cleared because Only has just been ticked: Only is 1 by then,
    // and its value must end as 1.
    if (Chk_MatchReadingOnly.value() == 1) main.MatchReadingOnlyValue = 1;
    main.MatchReadingAlsoValue = 0;
  }
}

void Frm_ProgramOptions::Chk_MatchReadingOnly_Click() {
  // The main window's ONLY. box follows at CONTINUE, not here.
  Frm_Sightbin& main = station_.Frm_Sightbin;
  if (Chk_MatchReadingOnly.value() == 1) {
    // If this starts the Also handler, that one takes its second branch: it clears the bifocal box
    // and stores Only 1 and Also 0, the same pair as the two lines below.
    Chk_MatchReadingAlso.setValue(0);
    main.MatchReadingOnlyValue = 1;
    main.MatchReadingAlsoValue = 0;
  } else {
    main.MatchReadingOnlyValue = 0;
    // The mirror case: Only was cleared by a tick on Also, so Also has to end as 1.
    if (Chk_MatchReadingAlso.value() == 1) main.MatchReadingAlsoValue = 1;
  }
}

// A cleared box is ticked again at once. Should that start the handler a second time, it finds 1
// and does nothing, so it cannot go round in circles.
void Frm_ProgramOptions::Chk_NOFocometer_Click() {
  // The option can no longer be switched off.
  if (Chk_NOFocometer.value() == 0) Chk_NOFocometer.setValue(1);
}

void Frm_ProgramOptions::Chk_NoOverMinus_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  // The flag is up just for the one assignment, so that anything it sets off in the main window
  // can tell this copy from a click by the user. Keep the three lines together: a flag left up
  // would mark later clicks as copies too.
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
  // The state is read once, so the four boxes get the same value whatever their handlers do in
  // between. The rule box drives the three boxes below it and not the other way round: clearing
  // Chk_NoOverMinus alone leaves the rule box ticked.
  const int state = Chk_OrvaneRule.value();
  main.PlusBusy = true;
  main.Chk_OverPlus.setValue(state);
  Chk_NoOverplus.setValue(state);
  Chk_NoOverCylinder.setValue(state);
  // Where this starts Chk_NoOverMinus_Click, the state also reaches the main window's
  // Chk_Overminus, under that handler's own flag MinusBusy.
  Chk_NoOverMinus.setValue(state);
  main.PlusBusy = false;
}

void Frm_ProgramOptions::Chk_ShowLevel_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Frm_Advisor& wizard = station_.Frm_Advisor;
  main.JumpBack = false;
  // One state governs eight controls, a box and its label for each eye in both the main window and
  // the wizard, so the two windows cannot disagree. Only visibility changes; the texts stay.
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
  // The same bracket as for MinusBusy, here for the wizard: raised for the assignment alone and
  // lowered right after it.
  wizard.OrvaneCheckRunning = true;
  wizard.Chk_OrvaneOverCylinder50.setValue(Chk_UpTo50.value());
  wizard.OrvaneCheckRunning = false;
}

void Frm_ProgramOptions::Opt_LeftOnly_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  // The three values in the main window are kept so that exactly one is true. A click here gives
  // left true, right false, both false.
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
  // Copied as text at every keystroke, so the main window also receives an empty or half-typed
  // number; whoever uses it has to allow for that.
  station_.Frm_Sightbin.Txt_YearsOverMinus.setText(Txt_YearsOverMinus.text());
}

// ------------------------------------------------------------------ language pair

void Frm_ProgramOptions::Chk_English_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  setToolTips(main.LanguageNumber);
  // The two language boxes are always opposites: ticking English clears Spanish, and clearing
  // English ticks Spanish, so some language is always chosen. If this starts the other handler, it
  // works out the same pair and the same language number.
  Chk_Spanish.setValue(Chk_English.value() == 1 ? 0 : 1);
  main.LanguageNumber = Chk_English.value() == 1 ? 1 : 2;
  // The new number must be stored before these two calls, which put the main window's language
  // into effect.
  main.SetLanguage();
  main.ApplyLanguages();
}

void Frm_ProgramOptions::Chk_Spanish_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  // The mirror of the English handler: a cleared Spanish box ticks English and gives language 1.
  Chk_English.setValue(Chk_Spanish.value() == 1 ? 0 : 1);
  main.LanguageNumber = Chk_Spanish.value() == 1 ? 2 : 1;
  // Comes after the number is stored, so the tooltips are in the language just chosen.
  setToolTips(main.LanguageNumber);
  main.SetLanguage();
  main.ApplyLanguages();
}

// ------------------------------------------------------------------ printer

void Frm_ProgramOptions::Cmb_ChoosePrinter_Click() {
  Printer& printer = station_.platform().printer();
  // Goes by name, not by position in the list, and asks for the printers again, so one removed
  // since the list was filled is not selected. A text that matches no printer leaves the current
  // selection alone; the "Default" of the design is such a text unless a printer bears that name.
  for (const std::string& name : printer.printerNames()) {
    if (name == Cmb_ChoosePrinter.text()) {
      printer.selectPrinter(name);
      return;
    }
  }
}

// ------------------------------------------------------------------ number boxes

void Frm_ProgramOptions::Txt_HighestInventoryNumber_Change() {
  // Keeps the number from above 0 up to 32000: 40000 becomes 32000, and 0 or -5 becomes 1. This
  // happens while typing, not on leaving the box. Both replacements lie within the range, so a
  // further run of the handler caused by them changes nothing.
  const double n = val(Txt_HighestInventoryNumber.text());
  if (n > 32000)
    Txt_HighestInventoryNumber.setText("32000");
  else if (n <= 0)
    Txt_HighestInventoryNumber.setText("1");
}

void Frm_ProgramOptions::Txt_MaxReader_Change() {
  // Looks at the maximum alone. It is compared with the minimum only when the minimum is edited,
  // in the next handler.
  if (val(Txt_MaxReader.text()) <= 0) Txt_MaxReader.setText("4.00");
}

void Frm_ProgramOptions::Txt_MinReader_Change() {
  if (val(Txt_MinReader.text()) <= 0) Txt_MinReader.setText("1.00");
  // The minimum just typed is kept and the maximum gives way: with a minimum of 3.00 and a maximum
  // of 2.50, the maximum becomes 4.00. This follows the line above, so the comparison never sees a
  // minimum of 0 or less.
  if (val(Txt_MaxReader.text()) < val(Txt_MinReader.text())) Txt_MaxReader.setText("4.00");
}

// ------------------------------------------------------------------ help

void Frm_ProgramOptions::Lbl_HelpOptions_Click() { OpenHelpDocument(station_, kOptionsWindowHelp); }

void Frm_ProgramOptions::Cmd_HelpWithRule_Click() {
  Frm_HelpOrvaneRule& help = station_.Frm_HelpOrvaneRule;
  Frm_Advisor& advisor = station_.Frm_Advisor;
  // The help window gets its texts anew at each opening and before it is shown, so it follows a
  // language change made since the last time.
  const int language = station_.Frm_Sightbin.LanguageNumber;
  help.setCaption(advisor.Translate(language, 114));
  help.Lbl_OrvaneRules.setCaption(advisor.Translate(language, 115));
  help.Cmd_PrintRules.setCaption(advisor.Translate(language, 116));
  help.Txt_HelpOrvaneRules.setText(advisor.Translate(language, 117));
  help.Cmd_CloseOrvaneHelp.setCaption(advisor.Translate(language, 70));
  help.show(true);
}

void Frm_ProgramOptions::showTolerances() {
  // The main window holds the tolerances as text, so they arrive here exactly as written there,
  // decimals included. The boxes are filled one after the other, and an edit handler that runs
  // midway sees new values in the boxes above its own and old ones in those below.
  Frm_Sightbin& main = station_.Frm_Sightbin;
  Txt_Max_Sphere_Overage.setText(main.Max_Sphere_OverageValue);
  Txt_Max_Cylinder_Overage.setText(main.Max_Cylinder_OverageValue);
  Txt_Axis_Deviation.setText(main.Axis_DeviationValue);
  Txt_Max_Cylinder.setText(main.Max_CylinderValue);
  Txt_Min_Sphere.setText(main.Min_SphereValue);
  Txt_CutBack.setText(main.Txt_CutBackValue);
}

}  // namespace lv
