// The capture window: its design, the clearing of one or both eyes, Search,
// HIDE, the confidence arrows, and the main window's two procedures that
// serve it (the incoming-data captions and the training entry).
#include "autorefractor/frm_autorefractor.h"

#include "runtime/colors.h"
#include "runtime/design.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {

// The accepted caption of the status label: 21 blanks, then OK.
constexpr const char* kAcceptedCaption = "                     OK";
constexpr const char* kRejectedCaption = "ENTRY ERROR! HIDE && RETRY.";

// Heights of the window: as designed, after HIDE (the description along the
// bottom edge falls outside), and for the training entry (it shows).
constexpr int kDesignHeight = 7905;
constexpr int kHiddenHeight = 7620;
constexpr int kTrainingHeight = 8475;

// Two eye frames with their readings, confidence values and clear buttons;
// between them the status of the last message, the reading number and CLEAR
// ALL; the search options along the bottom; the description along the bottom
// edge, as wide as the window shows with the same margin on either side. The
// window's height and the status label's caption and layout are set by the
// code that changes them at run time.
constexpr const char* kDesign = R"design(
form Caption="Autorefractor Data Captured." Width=12195 BackColor=Cyan BorderStyle=1 ControlBox=false MinButton=false
     MaxButton=false
Frm_LettEyeAuto(0) Move=1320,480,3495,4575 Caption="Left Eye"
                   ToolTipText="Enter left eye data into thiis frame.  Also appears in main form." BackColor=Cyan
                   FontSize=18 FontBold=true
Frm_RightEyeAuto(1) Move=7440,480,3495,4575 Caption="Right Eye"
                    ToolTipText="Enter right  eye data into thiis frame.  Also appears in main form." BackColor=Cyan
                    FontSize=18 FontBold=true
Txt_AutoSphere(0) in=Frm_LettEyeAuto(0) Move=1800,480,1455,555 Text="00.00" FontSize=18 FontBold=true Alignment=2
Txt_AutoSphere(1) in=Frm_RightEyeAuto(1) Move=1800,480,1455,555 Text="00.00" FontSize=18 FontBold=true Alignment=2
Txt_AutoCylinder(0) in=Frm_LettEyeAuto(0) Move=1800,1200,1455,555 FontSize=18 FontBold=true Alignment=2
Txt_AutoCylinder(1) in=Frm_RightEyeAuto(1) Move=1800,1200,1455,555 FontSize=18 FontBold=true Alignment=2
Txt_AutoAxis(0) in=Frm_LettEyeAuto(0) Move=1800,1920,1455,555 FontSize=18 FontBold=true Alignment=2
Txt_AutoAxis(1) in=Frm_RightEyeAuto(1) Move=1800,1920,1455,555 FontSize=18 FontBold=true Alignment=2
Lbl_AutoSphere(0) in=Frm_LettEyeAuto(0) Move=120,570,1620,375 Caption="Sphere:" BackColor=Cyan FontSize=13.5
                  FontBold=true Alignment=1
Lbl_AutoSphere(1) in=Frm_RightEyeAuto(1) Move=120,570,1620,375 Caption="Sphere:" BackColor=Cyan FontSize=13.5
                  FontBold=true Alignment=1
Lbl_AutoCylinder(0) in=Frm_LettEyeAuto(0) Move=120,1290,1620,375 Caption="Cylinder:" BackColor=Cyan FontSize=13.5
                    FontBold=true Alignment=1
Lbl_AutoCylinder(1) in=Frm_RightEyeAuto(1) Move=120,1290,1620,375 Caption="Cylinder:" BackColor=Cyan FontSize=13.5
                    FontBold=true Alignment=1
Lbl_AutoAxis(0) in=Frm_LettEyeAuto(0) Move=120,2010,1620,375 Caption="Axis:" BackColor=Cyan FontSize=13.5
                FontBold=true Alignment=1
Lbl_AutoAxis(1) in=Frm_RightEyeAuto(1) Move=120,2010,1620,375 Caption="Axis:" BackColor=Cyan FontSize=13.5
                FontBold=true Alignment=1
Txt_LeftConfidenceValue in=Frm_LettEyeAuto(0) Move=1800,2640,1270,555 Text="10"
                        ToolTipText="Look into autorefractor Viewfinder  for the left eye and correct thiis if necessary."
                        ForeColor=Red FontSize=18 FontBold=true Alignment=2
Txt_RightConfidenceValue in=Frm_RightEyeAuto(1) Move=1800,2640,1270,555 Text="10"
                         ToolTipText="Look into autorefractor Viewfinder for the right eye and correct thiis if necessary."
                         ForeColor=Red FontSize=18 FontBold=true Alignment=2
Lbl_LeftConfidenceValue in=Frm_LettEyeAuto(0) Move=120,2520,1620,735 Caption="Confidence          value:"
                        BackColor=Cyan FontSize=9.75 FontBold=true Alignment=1 WordWrap=true
Lbl_RightConfidenceValue in=Frm_RightEyeAuto(1) Move=120,2520,1620,735 Caption="Confidence          value:"
                         BackColor=Cyan FontSize=9.75 FontBold=true Alignment=1 WordWrap=true
Cmd_LeftConfidenceUP in=Frm_LettEyeAuto(0) Move=3080,2640,300,278 Caption="▲" TabStop=false FontSize=6.75
Cmd_LeftConfidenceDOWN in=Frm_LettEyeAuto(0) Move=3080,2918,300,277 Caption="▼" TabStop=false FontSize=6.75
Cmd_RightConfidenceUP in=Frm_RightEyeAuto(1) Move=3080,2640,300,278 Caption="▲" TabStop=false FontSize=6.75
Cmd_RightConfidenceDOWN in=Frm_RightEyeAuto(1) Move=3080,2918,300,277 Caption="▼" TabStop=false FontSize=6.75
Cmd_AutoClearLeft in=Frm_LettEyeAuto(0) Move=300,3600,2895,855 Caption="CLEAR LEFT"
                  ToolTipText="Click to clear the Left Lens Data" FontSize=13.5 FontBold=true
Cmd_AutoClearRight in=Frm_RightEyeAuto(1) Move=300,3600,2895,855 Caption="CLEAR RIGHT"
                   ToolTipText="Click to clear the Right Lens Data" FontSize=13.5 FontBold=true
Frm_AutoPerson Move=5000,2880,2295,1335 Caption="Reading Number" BackColor=Cyan FontSize=12 FontBold=true
Txt_AutoReading in=Frm_AutoPerson Move=240,420,1815,735 Text="1" ToolTipText="Locked Field" BackColor=LightGrey
                FontSize=24 FontBold=true Locked=true Alignment=2
Cmd_AutoClearAll Move=5000,4320,2295,735 Caption="CLEAR ALL"
                 ToolTipText="Click to clear both left and right values from this and the main form." FontSize=13.5
                 FontBold=true
frm_AutoSearchOptions Move=840,5040,10575,1935 Caption="Search Options" BackColor=Cyan FontSize=13.5 FontBold=true
Frm_Notice in=frm_AutoSearchOptions Move=120,360,4455,1455 Caption=" NOTICE" BackColor=Cyan ForeColor=Red FontSize=24
           FontBold=true
Lbl_VerifyLeftRightConfidenceValues in=Frm_Notice Move=120,540,4215,855
     Caption="Verify the above left && right \"Confidence Values\" BEFORE search." BackColor=Cyan FontSize=9.75
     FontBold=true WordWrap=true
Cmd_AutoSearch in=frm_AutoSearchOptions Move=4785,480,2295,975 Caption="Search"
               ToolTipText="Click to search for glasses using main form." FontSize=24 FontBold=true
Cmd_HideAutorefractorDataCaptureForm in=frm_AutoSearchOptions Move=7200,480,3015,975 Caption="HIDE" FontSize=24
     FontBold=true Cancel=true
Chk_AutoEnableAutoSearch in=frm_AutoSearchOptions Move=4800,1560,5415,300 Caption="Enable Automatic Search"
                         ToolTipText="Click to cause the search to automatically occur 3 seconds after autorefractor acquisition."
                         BackColor=Cyan FontSize=9.75 FontBold=true
Lbl_AutoIncoming Move=4560,120,3135,375 Caption="   Incoming Data...." Visible=false BackColor=LightOrange FontSize=12
                 FontBold=true
Lbl_ErrorStatus Move=5040,915,2295,1815 Visible=false BackColor=Cyan FontSize=18 FontBold=true
Lbl_Describe Move=120,7320,11835,615 Caption="Form appears when transmitting from autorefractor to P.C."
             BackColor=Yellow FontSize=18 FontBold=true FontUnderline=true Alignment=2 BorderStyle=1
Tmr_CountDataFlow Interval=200
)design";

}  // namespace

Frm_Autorefractor::Frm_Autorefractor(Station& station)
    : Form(station.platform().loop(), "Frm_Autorefractor"), MSComm1(station.platform().serial()), station_(station) {}

Frm_Autorefractor::~Frm_Autorefractor() {
  // The port outlives the window; no event may reach a window that is gone.
  MSComm1.onComm = nullptr;
}

void Frm_Autorefractor::initializeComponent() {
  applyDesign(*this, kDesign);
  Lbl_ErrorStatus.setCaption(kAcceptedCaption);
  okLayout();
  setWindowHeight(kDesignHeight);

  MSComm1.onComm = [this] { MSComm1_OnComm(); };
  Tmr_CountDataFlow.onTimer = [this] { Tmr_CountDataFlow_Timer(); };
  Tmr_Delay.onTimer = [this] { Tmr_Delay_Timer(); };
  onLoad = [this] { Form_Load(); };
  onActivate = [this] { Form_GotFocus(); };

  Cmd_AutoClearAll.onClick = [this] { Cmd_AutoClearAll_Click(); };
  Cmd_AutoClearLeft.onClick = [this] { Clear_Eye(0); };
  Cmd_AutoClearRight.onClick = [this] { Clear_Eye(1); };
  Cmd_AutoSearch.onClick = [this] { Cmd_AutoSearch_Click(); };
  Cmd_HideAutorefractorDataCaptureForm.onClick = [this] { Cmd_HideAutorefractorDataCaptureForm_Click(); };
  Cmd_LeftConfidenceUP.onClick = [this] { stepConfidence(Txt_LeftConfidenceValue, 1); };
  Cmd_LeftConfidenceDOWN.onClick = [this] { stepConfidence(Txt_LeftConfidenceValue, -1); };
  Cmd_RightConfidenceUP.onClick = [this] { stepConfidence(Txt_RightConfidenceValue, 1); };
  Cmd_RightConfidenceDOWN.onClick = [this] { stepConfidence(Txt_RightConfidenceValue, -1); };
  for (int i = 0; i <= 1; ++i) Txt_AutoSphere(i).onDblClick = [this, i] { Txt_AutoSphere_DblClick(i); };
  Txt_AutoReading.onChange = [this] { Txt_AutoReading_Change(); };
  wireConfidence();
}

// The description along the bottom edge shows whole or not at all: at a
// height that would cut it to a bare yellow strip it is left out.
void Frm_Autorefractor::setWindowHeight(int height) {
  setHeight(height);
  Lbl_Describe.setVisible(Lbl_Describe.top() + Lbl_Describe.height() <= scaleHeight());
}

// ======================================================== status label

// The OK after its leading blanks stays on one line against the right edge,
// whatever the width of a blank in the font; the longer rejected caption
// wraps inside the label.
void Frm_Autorefractor::okLayout() {
  Lbl_ErrorStatus.setWordWrap(false);
  Lbl_ErrorStatus.setAlignment(1);
}

void Frm_Autorefractor::showAccepted() {
  okLayout();
  Lbl_ErrorStatus.setBackColor(kCyan);
  Lbl_ErrorStatus.setBorderStyle(0);
  Lbl_ErrorStatus.setForeColor(kBlack);
  Lbl_ErrorStatus.setCaption(kAcceptedCaption);
  Lbl_ErrorStatus.setVisible(true);
}

void Frm_Autorefractor::showRejected() {
  Lbl_ErrorStatus.setWordWrap(true);
  Lbl_ErrorStatus.setAlignment(0);
  Lbl_ErrorStatus.setBackColor(kWhite);
  Lbl_ErrorStatus.setBorderStyle(1);
  Lbl_ErrorStatus.setForeColor(kRed);
  Lbl_ErrorStatus.setCaption(kRejectedCaption);
  Lbl_ErrorStatus.setVisible(true);
}

// ======================================================== load and focus

void Frm_Autorefractor::Form_Load() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  if (main.JumpBack) return;
  if (station_.Frm_ProgramOptions.Chk_ConfidenceLevel.value() == 1) {
    Frm_Notice.setVisible(true);
    Lbl_ErrorStatus.setVisible(false);
    Txt_LeftConfidenceValue.setText("10");
    Txt_RightConfidenceValue.setText("10");
    main.Txt_LeftConfidenceValue.setText("10");
    main.Txt_RightConfidenceValue.setText("10");
  } else {
    Frm_Notice.setVisible(false);
  }
  Frm_Advisor& wizard = station_.Frm_Advisor;
  wizard.WizardLeftDone = false;
  wizard.WizardRightDone = false;
  wizard.Opt_Left1.setValue(true);
  wizard.Opt_Right1.setValue(true);
}

void Frm_Autorefractor::Form_GotFocus() {
  Showing = true;
  station_.Frm_Sightbin.ManualEntryFlag = false;
}

// ======================================================== clearing

void Frm_Autorefractor::Clear_Eye(int Index) {
  if (Index < 0 || Index > 1) return;
  Txt_AutoSphere(Index).setText("00.00");
  Txt_AutoCylinder(Index).setText("");
  Txt_AutoAxis(Index).setText("");
  // Both eyes go back into the main window, so clearing one eye also
  // restores the other eye's captured values there.
  Frm_Sightbin& main = station_.Frm_Sightbin;
  for (int i = 0; i <= 1; ++i) {
    const EyeBoxes from = eye(i);
    const EyeView& to = main.eye(i);
    to.sphere.setText(from.sphere.text());
    to.cylinder.setText(from.cylinder.text());
    to.axis.setText(from.axis.text());
  }
  main.Txt_ReadingNr.setText(Txt_AutoReading.text());
}

void Frm_Autorefractor::Cmd_AutoClearAll_Click() {
  Txt_AutoReading.setText("1");
  Clear_Eye(0);
  Clear_Eye(1);
}

// ======================================================== Search and HIDE

void Frm_Autorefractor::Cmd_AutoSearch_Click() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  if (main.SkipSearch) return;
  hide();
  Showing = false;
  // Straight to the search, not through the search button: a capture is
  // never recorded as a manual entry.
  main.Search_Click();
}

void Frm_Autorefractor::Cmd_HideAutorefractorDataCaptureForm_Click() {
  setWindowHeight(kHiddenHeight);
  okLayout();
  Lbl_ErrorStatus.setVisible(true);
  Lbl_ErrorStatus.setForeColor(kBlack);
  Lbl_ErrorStatus.setCaption(kAcceptedCaption);
  hide();
  Showing = false;
}

// ======================================================== small handlers

void Frm_Autorefractor::stepConfidence(TextBox& box, int step) {
  // The change handler then keeps the value within 1 to 10.
  box.setText(str(val(box.text()) + step));
}

void Frm_Autorefractor::Txt_AutoSphere_DblClick(int Index) { Txt_AutoSphere(Index).setText(""); }

void Frm_Autorefractor::Txt_AutoReading_Change() {
  station_.Frm_Sightbin.Txt_ReadingNr.setText(Txt_AutoReading.text());
}

void Frm_Autorefractor::Tmr_Delay_Timer() {
  DelayDone = true;
  Tmr_Delay.setEnabled(false);
}

// ======================================================== main window

void Frm_Sightbin::Mark_Incoming() {
  Frm_Autorefractor& capture = station().Frm_Autorefractor;
  Frm_Advisor& tr = station().Frm_Advisor;
  auto t = [&](int n) { return tr.Translate(LanguageNumber, n); };
  capture.Lbl_AutoIncoming.setVisible(true);
  capture.Lbl_AutoIncoming.setCaption(t(97));
  // Left eye, then right eye.
  struct Eye {
    Frame& frame;
    int frameText;
    Label& confidence;
    CommandButton& clear;
    int clearText;
  };
  const Eye eyes[2] = {{capture.Frm_LettEyeAuto(0), 89, capture.Lbl_LeftConfidenceValue, capture.Cmd_AutoClearLeft, 94},
                       {capture.Frm_RightEyeAuto(1), 95, capture.Lbl_RightConfidenceValue, capture.Cmd_AutoClearRight,
                        96}};
  for (int i = 0; i <= 1; ++i) {
    const Eye& e = eyes[i];
    e.frame.setCaption(t(e.frameText));
    capture.Lbl_AutoSphere(i).setCaption(t(90));
    capture.Lbl_AutoCylinder(i).setCaption(t(91));
    capture.Lbl_AutoAxis(i).setCaption(t(92));
    e.confidence.setCaption(t(93));
    e.clear.setCaption(t(e.clearText));
  }
  capture.Cmd_AutoClearAll.setCaption(t(99));
  capture.Cmd_AutoSearch.setCaption(t(100));
  capture.Chk_AutoEnableAutoSearch.setCaption(t(101));
  capture.Cmd_HideAutorefractorDataCaptureForm.setCaption(t(102));
  capture.Frm_Notice.setCaption(t(103));
  capture.frm_AutoSearchOptions.setCaption(t(105));
  capture.Lbl_VerifyLeftRightConfidenceValues.setCaption(t(106));
  capture.Lbl_Describe.setCaption(t(107));
}

void Frm_Sightbin::AutoRefractorDataCapture_Click() {
  Frm_Autorefractor& capture = station().Frm_Autorefractor;
  Mark_Incoming();
  capture.setWindowHeight(kTrainingHeight);
  capture.Showing = true;
  capture.show(true);
  capture.Showing = false;
}

void Frm_Sightbin::wireAutorefractor() {
  AutoRefractorDataCapture.onClick = [this] { AutoRefractorDataCapture_Click(); };
}

}  // namespace lv
