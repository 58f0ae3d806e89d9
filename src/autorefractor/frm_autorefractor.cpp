// The capture window: its design, the clearing of one or both eyes, Search,
// HIDE, the confidence arrows, and the main window's two procedures that
// serve it (the incoming-data captions and the training entry).
#include "autorefractor/frm_autorefractor.h"

#include "runtime/colors.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {

constexpr const char* kUp = "\u25B2";
constexpr const char* kDown = "\u25BC";
// The accepted caption of the status label: 21 blanks, then OK.
constexpr const char* kAcceptedCaption = "                     OK";
constexpr const char* kRejectedCaption = "ENTRY ERROR! HIDE && RETRY.";

// Heights of the window: as designed, after HIDE (the description along the
// bottom edge falls outside), and for the training entry (it shows).
constexpr int kDesignHeight = 7905;
constexpr int kHiddenHeight = 7620;
constexpr int kTrainingHeight = 8475;

FontSpec boldFont(double size, bool underline = false) {
  FontSpec f;
  f.name = "MS Sans Serif";
  f.size = size;
  f.bold = true;
  f.underline = underline;
  return f;
}

void place(Control& c, Control& frame, int left, int top, int width, int height) {
  c.setContainer(frame);
  c.move(left, top, width, height);
}

}  // namespace

Frm_Autorefractor::Frm_Autorefractor(Station& station)
    : Form(station.platform().loop(), "Frm_Autorefractor"), MSComm1(station.platform().serial()), station_(station) {}

Frm_Autorefractor::~Frm_Autorefractor() {
  // The port outlives the window; no event may reach a window that is gone.
  MSComm1.onComm = nullptr;
}

void Frm_Autorefractor::initializeComponent() {
  designLayout();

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

void Frm_Autorefractor::designLayout() {
  setCaption("Autorefractor Data Captured.");
  setBackColor(kCyan);
  setControlBox(false);
  setMinButton(false);
  setMaxButton(false);
  setBorderStyle(1);
  setWidth(12195);

  // The two eye frames, each with its sphere, cylinder and axis, its
  // confidence value and its clear button.
  struct Eye {
    Frame& frame;
    const char* caption;
    const char* tip;
    int left;
    TextBox& confidence;
    Label& confidenceLabel;
    CommandButton& up;
    CommandButton& down;
    CommandButton& clear;
    const char* clearCaption;
    const char* clearTip;
    const char* confidenceTip;
  };
  const Eye eyes[2] = {
      {Frm_LettEyeAuto(0), "Left Eye", "Enter left eye data into thiis frame.  Also appears in main form.", 1320,
       Txt_LeftConfidenceValue, Lbl_LeftConfidenceValue, Cmd_LeftConfidenceUP, Cmd_LeftConfidenceDOWN,
       Cmd_AutoClearLeft, "CLEAR LEFT", "Click to clear the Left Lens Data",
       "Look into autorefractor Viewfinder  for the left eye and correct thiis if necessary."},
      {Frm_RightEyeAuto(1), "Right Eye", "Enter right  eye data into thiis frame.  Also appears in main form.", 7440,
       Txt_RightConfidenceValue, Lbl_RightConfidenceValue, Cmd_RightConfidenceUP, Cmd_RightConfidenceDOWN,
       Cmd_AutoClearRight, "CLEAR RIGHT", "Click to clear the Right Lens Data",
       "Look into autorefractor Viewfinder for the right eye and correct thiis if necessary."},
  };
  for (int i = 0; i <= 1; ++i) {
    const Eye& e = eyes[i];
    e.frame.move(e.left, 480, 3495, 4575);
    e.frame.setCaption(e.caption);
    e.frame.setFont(boldFont(18));
    e.frame.setBackColor(kCyan);
    e.frame.setToolTipText(e.tip);

    struct Row {
      TextBox& box;
      Label& label;
      const char* caption;
      const char* text;
      int top;
    };
    const Row rows[3] = {{Txt_AutoSphere(i), Lbl_AutoSphere(i), "Sphere:", "00.00", 480},
                         {Txt_AutoCylinder(i), Lbl_AutoCylinder(i), "Cylinder:", "", 1200},
                         {Txt_AutoAxis(i), Lbl_AutoAxis(i), "Axis:", "", 1920}};
    for (const Row& r : rows) {
      place(r.box, e.frame, 1800, r.top, 1455, 555);
      r.box.setFont(boldFont(18));
      r.box.setAlignment(2);
      r.box.setText(r.text);
      place(r.label, e.frame, 120, r.top + 90, 1620, 375);
      r.label.setCaption(r.caption);
      r.label.setFont(boldFont(13.5));
      r.label.setBackColor(kCyan);
      r.label.setAlignment(1);
    }

    place(e.confidence, e.frame, 1800, 2640, 1270, 555);
    e.confidence.setFont(boldFont(18));
    e.confidence.setForeColor(kRed);
    e.confidence.setAlignment(2);
    e.confidence.setText("10");
    e.confidence.setToolTipText(e.confidenceTip);
    place(e.confidenceLabel, e.frame, 120, 2520, 1620, 735);
    e.confidenceLabel.setCaption("Confidence          value:");
    e.confidenceLabel.setFont(boldFont(9.75));
    e.confidenceLabel.setBackColor(kCyan);
    e.confidenceLabel.setWordWrap(true);
    e.confidenceLabel.setAlignment(1);
    // The arrows share the height of the value box, one above the other.
    place(e.up, e.frame, 3080, 2640, 300, 278);
    place(e.down, e.frame, 3080, 2918, 300, 277);
    for (CommandButton* b : {&e.up, &e.down}) {
      b->setFontSize(6.75);
      b->setTabStop(false);
    }
    e.up.setCaption(kUp);
    e.down.setCaption(kDown);

    place(e.clear, e.frame, 300, 3600, 2895, 855);
    e.clear.setCaption(e.clearCaption);
    e.clear.setFont(boldFont(13.5));
    e.clear.setToolTipText(e.clearTip);
  }

  // Between the eye frames: the status of the last message, the reading
  // number and CLEAR ALL.
  Lbl_AutoIncoming.move(4560, 120, 3135, 375);
  Lbl_AutoIncoming.setCaption("   Incoming Data....");
  Lbl_AutoIncoming.setFont(boldFont(12));
  Lbl_AutoIncoming.setBackColor(kLightOrange);
  Lbl_AutoIncoming.setVisible(false);

  Lbl_ErrorStatus.move(5040, 915, 2295, 1815);
  Lbl_ErrorStatus.setCaption(kAcceptedCaption);
  Lbl_ErrorStatus.setFont(boldFont(18));
  okLayout();
  Lbl_ErrorStatus.setBackColor(kCyan);
  Lbl_ErrorStatus.setVisible(false);

  Frm_AutoPerson.move(5000, 2880, 2295, 1335);
  Frm_AutoPerson.setCaption("Reading Number");
  Frm_AutoPerson.setFont(boldFont(12));
  Frm_AutoPerson.setBackColor(kCyan);
  place(Txt_AutoReading, Frm_AutoPerson, 240, 420, 1815, 735);
  Txt_AutoReading.setFont(boldFont(24));
  Txt_AutoReading.setAlignment(2);
  Txt_AutoReading.setLocked(true);
  Txt_AutoReading.setBackColor(kLightGrey);
  Txt_AutoReading.setToolTipText("Locked Field");
  Txt_AutoReading.setText("1");

  Cmd_AutoClearAll.move(5000, 4320, 2295, 735);
  Cmd_AutoClearAll.setCaption("CLEAR ALL");
  Cmd_AutoClearAll.setFont(boldFont(13.5));
  Cmd_AutoClearAll.setToolTipText("Click to clear both left and right values from this and the main form.");

  // Search options along the bottom.
  frm_AutoSearchOptions.move(840, 5040, 10575, 1935);
  frm_AutoSearchOptions.setCaption("Search Options");
  frm_AutoSearchOptions.setFont(boldFont(13.5));
  frm_AutoSearchOptions.setBackColor(kCyan);

  place(Frm_Notice, frm_AutoSearchOptions, 120, 360, 4455, 1455);
  Frm_Notice.setCaption(" NOTICE");
  Frm_Notice.setFont(boldFont(24));
  Frm_Notice.setForeColor(kRed);
  Frm_Notice.setBackColor(kCyan);
  // Three lines in either language fit under the large caption.
  place(Lbl_VerifyLeftRightConfidenceValues, Frm_Notice, 120, 540, 4215, 855);
  Lbl_VerifyLeftRightConfidenceValues.setCaption(
      "Verify the above left && right \"Confidence Values\" BEFORE search.");
  Lbl_VerifyLeftRightConfidenceValues.setFont(boldFont(9.75));
  Lbl_VerifyLeftRightConfidenceValues.setWordWrap(true);
  Lbl_VerifyLeftRightConfidenceValues.setBackColor(kCyan);

  place(Cmd_AutoSearch, frm_AutoSearchOptions, 4785, 480, 2295, 975);
  Cmd_AutoSearch.setCaption("Search");
  Cmd_AutoSearch.setFont(boldFont(24));
  Cmd_AutoSearch.setToolTipText("Click to search for glasses using main form.");

  place(Cmd_HideAutorefractorDataCaptureForm, frm_AutoSearchOptions, 7200, 480, 3015, 975);
  Cmd_HideAutorefractorDataCaptureForm.setCaption("HIDE");
  Cmd_HideAutorefractorDataCaptureForm.setFont(boldFont(24));
  Cmd_HideAutorefractorDataCaptureForm.setCancel(true);  // Escape hides the window

  place(Chk_AutoEnableAutoSearch, frm_AutoSearchOptions, 4800, 1560, 5415, 300);
  Chk_AutoEnableAutoSearch.setCaption("Enable Automatic Search");
  Chk_AutoEnableAutoSearch.setFont(boldFont(9.75));
  Chk_AutoEnableAutoSearch.setBackColor(kCyan);
  Chk_AutoEnableAutoSearch.setToolTipText(
      "Click to cause the search to automatically occur 3 seconds after autorefractor acquisition.");

  // As wide as the window shows, with the same margin on either side.
  Lbl_Describe.move(120, 7320, scaleWidth() - 240, 615);
  Lbl_Describe.setCaption("Form appears when transmitting from autorefractor to P.C.");
  Lbl_Describe.setFont(boldFont(18, true));
  Lbl_Describe.setBackColor(kYellow);
  Lbl_Describe.setBorderStyle(1);
  Lbl_Describe.setAlignment(2);

  Tmr_CountDataFlow.setInterval(200);
  Tmr_CountDataFlow.setEnabled(true);
  Tmr_Delay.setInterval(0);
  setWindowHeight(kDesignHeight);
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
